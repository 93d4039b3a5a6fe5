// What the calculation needs of the numeric fields: the window's fields, or a
// headless stand-in for the command-line designer and the tests.
#pragma once

#include "calc/fields.h"

namespace vetrana {

class FieldBinding {
  public:
    virtual ~FieldBinding() = default;

    // From now on the field edits `variable` within [lower, upper] and shows it.
    virtual void BindVar(Field field, double& variable, double lower, double upper) = 0;
    // Refresh after the calculation changed the variable: clamp, show, read the
    // shown text back and clamp again, so the variable holds the value as shown.
    virtual void FixVar(Field field) = 0;
    // New limits act at the next clamp.
    virtual void SetMinVal(Field field, double value) = 0;
    virtual void SetMaxVal(Field field, double value) = 0;
};

}  // namespace vetrana
