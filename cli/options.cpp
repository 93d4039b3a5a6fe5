#include "cli/options.h"

#include <string_view>

#include "controls/numeric/text/text_number.h"

namespace vetrana::cli {

namespace {

struct FieldOption {
    std::string_view name;
    Field field;
};

constexpr FieldOption kFieldOptions[] = {
    {"--freq", Field::Fr},        {"--wavelength", Field::WL},
    {"--period", Field::P},       {"--cap", Field::CC},
    {"--ind", Field::LC},         {"--coil-diameter", Field::DL},
    {"--wire", Field::DW},        {"--length", Field::LE},
    {"--former", Field::DM},      {"--winding-length", Field::LM},
    {"--wire-multi", Field::DWM},
};

UsageError Bad(std::string_view option, std::string_view value, std::string_view why) {
    return UsageError{std::string(option) + ": '" + std::string(value) + "' " + std::string(why)};
}

int Choose(std::string_view option, std::string_view value,
           std::initializer_list<std::string_view> names, std::string_view why) {
    int index = 0;
    for (std::string_view name : names) {
        if (value == name) return index;
        ++index;
    }
    throw Bad(option, value, why);
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError{name + ": needs a value"};
            return args[++i];
        };
        auto noValue = [&] {
            if (inlineValue) throw Bad(name, *inlineValue, "takes no value");
        };

        if (name == "--help" || name == "-h") {
            noValue();
            options.help = true;
        } else if (name == "--version") {
            noValue();
            options.version = true;
        } else if (name == "--json") {
            noValue();
            options.json = true;
        } else if (name == "--khz" || name == "--mhz") {
            noValue();
            options.actions.push_back({Action::Kind::Unit, Field::Fr, {}, name == "--khz"});
        } else if (name == "--metal") {
            const std::string v = takeValue();
            const int metal = Choose(name, v, {"cu", "ag"}, "is not a metal (cu or ag)") + 1;
            options.actions.push_back({Action::Kind::Metal, Field::Fr, {}, metal});
        } else if (name == "--wire-kind") {
            const std::string v = takeValue();
            const int kind =
                Choose(name, v, {"1", "2", "3", "4"}, "is not a wire kind (1, 2, 3 or 4)") + 1;
            options.actions.push_back({Action::Kind::WireKind, Field::Fr, {}, kind});
        } else if (name == "--lang") {
            const std::string v = takeValue();
            const int lang =
                Choose(name, v, {"en", "de", "ru"}, "is not a language (en, de or ru)");
            options.actions.push_back({Action::Kind::Language, Field::Fr, {}, lang});
        } else if (name == "--settings") {
            const std::string v = takeValue();
            if (v.empty()) throw Bad(name, v, "is not a file name");
            options.settingsFile = v;
        } else {
            const FieldOption* match = nullptr;
            for (const FieldOption& o : kFieldOptions)
                if (name == o.name) match = &o;
            if (!match) throw UsageError{arg + ": unknown option (see --help)"};
            const std::string v = takeValue();
            std::optional<std::string> text;
            if (!v.empty() || !inlineValue) {
                try {
                    if (!TCStr::TryStrToReal(v)) throw Bad(name, v, "is not a number");
                } catch (const FloatOverflowError&) {
                    throw Bad(name, v, "is beyond the range of a double (floating point overflow)");
                }
                text = v;
            }
            options.actions.push_back({Action::Kind::EnterField, match->field, text, 0});
        }
    }
    return options;
}

const char* HelpText() {
    return R"(Usage: vetrana-cli [OPTION]...
Designs the coil of an LC circuit as the Vetrana window does. Starts with the
window's defaults, then takes every option in the order given as typing the
value into that field and pressing Enter (the value is clamped to the field's
limits, then the field's handler brings the circuit into agreement).
Values are read as the window's fields read them: a decimal point or comma.
OPTION=VALUE works too; an empty value (--cap=) presses Enter without typing.

Circuit:
  --freq V             frequency, in the unit shown at that moment (MHz at start)
  --khz, --mhz         show the frequency in kHz or MHz (presses the unit button
                       only when the shown unit differs)
  --wavelength V       wavelength, m
  --period V           period, microseconds
  --cap V              circuit capacitance C, pF
  --ind V              circuit inductance L, microhenry (C follows)
Single-layer coil:
  --coil-diameter V    coil diameter D, mm
  --wire V             bare wire diameter d, mm
  --length V           winding length, mm (held between the close-wound length
                       and four times that)
  --metal cu|ag        wire metal: copper or silver
Multi-layer coil:
  --former V           former diameter D, mm
  --winding-length V   winding length, mm
  --wire-multi V       wire diameter over the insulation, mm
  --wire-kind 1..4     1 single-strand varnished, 2 single-strand silk-covered,
                       3 multiple-strand single silk, 4 multiple-strand double silk
Output:
  --lang en|de|ru      language of the result texts
  --json               print every value of the calculation as JSON
  --settings FILE      read this settings file (CONTOUR.INI) at start-up, as the
                       window reads its own; the file is never written
  --help               show this text
  --version            show the version

Without --json the first line shows the five circuit values as the fields
show them, then come the ten result texts of the window, one a line.
Exit status: 0 on success, 2 for a bad option or value (message on stderr).
)";
}

}  // namespace vetrana::cli
