#include "cli/apply.h"

namespace vetrana::cli {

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

}  // namespace vetrana::cli
