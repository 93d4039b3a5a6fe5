#include "ui/texts/report.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ui/texts/language_texts.h"
#include "ui/texts/result_presenter.h"

namespace vetrana {

namespace {

// The result labels in the order the window shows them: single-layer panel, then multi-layer.
constexpr ResultLabel kLabelOrder[] = {
    ResultLabel::Label10, ResultLabel::Label8,  ResultLabel::Label2, ResultLabel::Label14,
    ResultLabel::Label11, ResultLabel::Label5,  ResultLabel::Label9, ResultLabel::Label6,
    ResultLabel::Label15, ResultLabel::Label12,
};

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

#define STATE_COLUMN(name, integer)                                                            \
    {                                                                                          \
#name, [](const TCalcState& s, const CoilResults&) { return double(s.name); }, integer \
    }
#define RESULT_COLUMN(name)                                                          \
    {                                                                                \
#name, [](const TCalcState&, const CoilResults& r) { return r.name; }, false \
    }

const std::vector<ReportColumn> kColumns = {
    STATE_COLUMN(Fr, false),
    STATE_COLUMN(FrScale, false),
    STATE_COLUMN(WL, false),
    STATE_COLUMN(P, false),
    STATE_COLUMN(CC, false),
    STATE_COLUMN(LC, false),
    STATE_COLUMN(LE, false),
    STATE_COLUMN(LEMin, false),
    STATE_COLUMN(LEMax, false),
    STATE_COLUMN(DL, false),
    STATE_COLUMN(DW, false),
    STATE_COLUMN(DM, false),
    STATE_COLUMN(LM, false),
    STATE_COLUMN(DWM, false),
    STATE_COLUMN(WireType1, true),
    STATE_COLUMN(WireTypeMulti, true),
    STATE_COLUMN(RhoOne, false),
    STATE_COLUMN(Language, true),
    STATE_COLUMN(WireLen1, false),
    STATE_COLUMN(WireLenMulti, false),
    STATE_COLUMN(Q1, false),
    STATE_COLUMN(QMulti, false),
    STATE_COLUMN(Band1, false),
    STATE_COLUMN(BandMulti, false),
    STATE_COLUMN(HelpX, true),
    STATE_COLUMN(HelpY, true),
    STATE_COLUMN(AboutX, true),
    STATE_COLUMN(AboutY, true),
    RESULT_COLUMN(turns1),
    RESULT_COLUMN(pitch1),
    RESULT_COLUMN(turnsMulti),
    RESULT_COLUMN(thickness),
    RESULT_COLUMN(r1),
    RESULT_COLUMN(rMulti),
};
constexpr std::size_t kStateColumns = 28;

#undef STATE_COLUMN
#undef RESULT_COLUMN

}  // namespace

// Both with a point whatever the locale: JSON and CSV have no decimal comma.
std::string ExactNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buffer[40];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string ShortestNumber(double v) {
    if (!std::isfinite(v)) return "";
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string ColumnValue(const ReportColumn& column, const TCalcState& s, const CoilResults& r) {
    const double v = column.value(s, r);
    return column.integer ? std::to_string(static_cast<long long>(v)) : ExactNumber(v);
}

std::string CsvValue(const ReportColumn& column, const TCalcState& s, const CoilResults& r) {
    const double v = column.value(s, r);
    return column.integer ? std::to_string(static_cast<long long>(v)) : ShortestNumber(v);
}

const std::vector<ReportColumn>& ReportColumns() {
    return kColumns;
}

const ReportColumn* FindReportColumn(std::string_view name) {
    for (const ReportColumn& c : kColumns)
        if (c.name == name) return &c;
    return nullptr;
}

std::string TextReport(const ReportInputs& in) {
    const int language = in.state.Language;
    const auto caption = [language](Component c) {
        return TrimRight(std::string(CaptionText(c, language)));
    };
    std::string out;
    out += caption(Component::StaticText1) + " " + in.circuitTexts[0] + " " +
           TrimRight(in.unitCaption);
    out += "; " + caption(Component::StaticText3) + " " + in.circuitTexts[1] + " m";
    out += "; " + caption(Component::StaticText13) + " " + in.circuitTexts[2] + " mks";
    out += "; C = " + in.circuitTexts[3] + " pF";
    out += "; L = " + in.circuitTexts[4] + " " +
           std::string(CaptionText(Component::StaticText24, language)) + "\n";
    for (ResultLabel label : kLabelOrder) out += ResultText(label, in.state, in.results) + "\n";
    return out;
}

std::string JsonReport(const ReportInputs& in) {
    std::string out = "{\n  \"state\": {";
    for (std::size_t i = 0; i < kStateColumns; ++i) {
        out += i == 0 ? "\n" : ",\n";
        out += "    \"" + std::string(kColumns[i].name) +
               "\": " + ColumnValue(kColumns[i], in.state, in.results);
    }
    out += "\n  },\n";
    for (std::size_t i = kStateColumns; i < kColumns.size(); ++i)
        out += "  \"" + std::string(kColumns[i].name) +
               "\": " + ColumnValue(kColumns[i], in.state, in.results) + ",\n";
    out += "  \"labels\": {";
    bool first = true;
    for (ResultLabel label : kLabelOrder) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "    " + JsonString(ComponentName(ComponentOf(label))) + ": " +
               JsonString(ResultText(label, in.state, in.results));
    }
    out += "\n  }\n}\n";
    return out;
}

std::string CsvHeader(const std::vector<const ReportColumn*>& columns) {
    std::string out;
    for (const ReportColumn* c : columns) out += (out.empty() ? "" : ",") + std::string(c->name);
    return out + "\n";
}

std::string CsvRow(const std::vector<const ReportColumn*>& columns, const TCalcState& s,
                   const CoilResults& r) {
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += (i == 0 ? "" : ",") + CsvValue(*columns[i], s, r);
    return out + "\n";
}

}  // namespace vetrana
