// The eleven numeric fields of the main window and what each one edits.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/calc_state.h"

namespace vetrana {

enum class Field { Fr, WL, P, CC, LC, LE, DL, DW, DM, LM, DWM };
inline constexpr std::size_t kFieldCount = 11;

struct FieldInfo {
    Field field;
    std::string_view name;      // the control's name, e.g. "InV_Fr"
    double TCalcState::*value;  // the state field it is bound to
    std::string_view mask;      // display mask
    double minVal;              // limits set by the start-up binding
    double maxVal;
    std::vector<std::string_view> presets;  // drop-down entries at start
};

// In the order of the enumeration; the presets are written with a decimal comma
// as they stand in the window layout.
const std::array<FieldInfo, kFieldCount>& FieldTable();

inline const FieldInfo& InfoOf(Field f) {
    return FieldTable()[static_cast<std::size_t>(f)];
}

}  // namespace vetrana
