// What the calculation tells the window besides the fields.
#pragma once

#include <string_view>

#include "calc/calc_state.h"
#include "calc/results.h"

namespace vetrana {

class ResultView {
  public:
    virtual ~ResultView() = default;

    // After every recalculation: the state and the figures just computed. The
    // view turns them into texts (captions in the state's language, result
    // labels, the metal button, the wire pictures).
    virtual void ShowResults(const TCalcState& state, const CoilResults& results) = 0;
    // The frequency unit button ("MHz"/"KHz"), pressed by the user.
    virtual void SetUnitButtonCaption(std::string_view caption) = 0;
};

}  // namespace vetrana
