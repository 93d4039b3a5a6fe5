#include "cli/report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace vetrana::cli {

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

std::string JsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    // Shortest-exact digits with a point whatever the locale: JSON has no decimal comma.
    char buffer[40];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 17);
    return std::string(buffer, ec == std::errc() ? end : buffer);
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

}  // namespace

std::string TextReport(const HeadlessDesigner& designer) {
    const HeadlessForm& form = designer.form();
    const HeadlessFields& fields = designer.fields();
    std::string out;
    out += TrimRight(form.Caption(Component::StaticText1)) + " " + fields.Text(Field::Fr) + " " +
           TrimRight(form.UnitButtonCaption());
    out += "; " + TrimRight(form.Caption(Component::StaticText3)) + " " + fields.Text(Field::WL) +
           " m";
    out += "; " + TrimRight(form.Caption(Component::StaticText13)) + " " + fields.Text(Field::P) +
           " mks";
    out += "; C = " + fields.Text(Field::CC) + " pF";
    out += "; L = " + fields.Text(Field::LC) + " " + form.Caption(Component::StaticText24) + "\n";
    for (ResultLabel label : kLabelOrder) out += form.LabelText(label) + "\n";
    return out;
}

std::string JsonReport(const HeadlessDesigner& designer) {
    const TCalcState& s = designer.state();
    const CoilResults& r = designer.calculator().results();
    std::string out = "{\n  \"state\": {";
    bool first = true;
    auto add = [&](const char* name, const std::string& value) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "    \"" + std::string(name) + "\": " + value;
    };
    auto real = [&](const char* name, double v) { add(name, JsonNumber(v)); };
    auto integer = [&](const char* name, int v) { add(name, std::to_string(v)); };
    real("Fr", s.Fr);
    real("FrScale", s.FrScale);
    real("WL", s.WL);
    real("P", s.P);
    real("CC", s.CC);
    real("LC", s.LC);
    real("LE", s.LE);
    real("LEMin", s.LEMin);
    real("LEMax", s.LEMax);
    real("DL", s.DL);
    real("DW", s.DW);
    real("DM", s.DM);
    real("LM", s.LM);
    real("DWM", s.DWM);
    integer("WireType1", s.WireType1);
    integer("WireTypeMulti", s.WireTypeMulti);
    real("RhoOne", s.RhoOne);
    integer("Language", s.Language);
    real("WireLen1", s.WireLen1);
    real("WireLenMulti", s.WireLenMulti);
    real("Q1", s.Q1);
    real("QMulti", s.QMulti);
    real("Band1", s.Band1);
    real("BandMulti", s.BandMulti);
    integer("HelpX", s.HelpX);
    integer("HelpY", s.HelpY);
    integer("AboutX", s.AboutX);
    integer("AboutY", s.AboutY);
    out += "\n  },\n";
    out += "  \"turns1\": " + JsonNumber(r.turns1) + ",\n";
    out += "  \"pitch1\": " + JsonNumber(r.pitch1) + ",\n";
    out += "  \"turnsMulti\": " + JsonNumber(r.turnsMulti) + ",\n";
    out += "  \"thickness\": " + JsonNumber(r.thickness) + ",\n";
    out += "  \"r1\": " + JsonNumber(r.r1) + ",\n";
    out += "  \"rMulti\": " + JsonNumber(r.rMulti) + ",\n";
    out += "  \"labels\": {";
    first = true;
    for (ResultLabel label : kLabelOrder) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "    " + JsonString(ComponentName(ComponentOf(label))) + ": " +
               JsonString(designer.form().LabelText(label));
    }
    out += "\n  }\n}\n";
    return out;
}

}  // namespace vetrana::cli
