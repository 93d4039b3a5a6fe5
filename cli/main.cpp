// vetrana-cli: the coil designer for scripts and batch work, running the
// window's own calculation through the same handlers.
#include <cstdio>
#include <string>
#include <vector>

#include "options.h"
#include "report.h"
#include "text_number.h"

namespace {

using vetrana::HeadlessDesigner;
using vetrana::cli::Action;

void Apply(HeadlessDesigner& designer, const Action& action) {
    switch (action.kind) {
        case Action::Kind::EnterField:
            return designer.Enter(action.field, action.text);
        case Action::Kind::Unit:
            return designer.ShowKilohertz(action.choice == 1);
        case Action::Kind::Metal:
            return designer.ChooseMetal(action.choice);
        case Action::Kind::WireKind:
            return designer.ChooseWireKind(action.choice);
        case Action::Kind::Language:
            return designer.ChooseLanguage(action.choice);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    vetrana::cli::Options options;
    try {
        options = vetrana::cli::ParseOptions(args);
    } catch (const vetrana::cli::UsageError& e) {
        std::fprintf(stderr, "vetrana-cli: %s\n", e.message.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(vetrana::cli::HelpText(), stdout);
        return 0;
    }

    HeadlessDesigner designer;
    designer.Start();
    for (const Action& action : options.actions) Apply(designer, action);

    const std::string report =
        options.json ? vetrana::cli::JsonReport(designer) : vetrana::cli::TextReport(designer);
    std::fputs(report.c_str(), stdout);
    return 0;
}
