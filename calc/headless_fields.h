// The eleven numeric fields without a window: each keeps its shown text, its
// limits and its drop-down list, and stores and shows values exactly as the
// field widget does for real numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/field_binding.h"

namespace vetrana {

class HeadlessFields : public FieldBinding {
  public:
    explicit HeadlessFields(char decimalSeparator = '.');

    void BindVar(Field field, double& variable, double lower, double upper) override;
    void FixVar(Field field) override;
    void SetMinVal(Field field, double value) override { at(field).minVal = value; }
    void SetMaxVal(Field field, double value) override { at(field).maxVal = value; }

    // Typing: the text replaces what the field shows; nothing is stored yet.
    void SetText(Field field, std::string text) { at(field).text = std::move(text); }
    // Stores the shown text into the variable (unreadable text keeps the value),
    // clamps, shows the result and remembers it in the list.
    // Throws FloatOverflowError, storing nothing, for a number beyond the double range.
    void CommitText(Field field);
    // Clamps the variable and shows it.
    void ShowVar(Field field);

    const std::string& Text(Field field) const { return at(field).text; }
    const std::vector<std::string>& Items(Field field) const { return at(field).items; }
    double MinVal(Field field) const { return at(field).minVal; }
    double MaxVal(Field field) const { return at(field).maxVal; }

  private:
    struct State {
        double* value = nullptr;
        double minVal = -1e38;
        double maxVal = 1e38;
        std::string_view mask;
        std::string text;
        std::vector<std::string> items;
    };
    State& at(Field f) { return fields_[static_cast<std::size_t>(f)]; }
    const State& at(Field f) const { return fields_[static_cast<std::size_t>(f)]; }
    void Clamp(State& s);

    char decimalSeparator_;
    std::array<State, kFieldCount> fields_;
};

}  // namespace vetrana
