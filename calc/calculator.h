// The calculation state, the handlers that keep the five circuit values in
// agreement, and the recalculation driver that designs both coils.
//
// The window and the command-line designer call the very same handlers; they
// differ only in the FieldBinding and ResultView they supply.
#pragma once

#include <functional>

#include "calc/calc_state.h"
#include "calc/field_binding.h"
#include "calc/result_view.h"
#include "calc/results.h"

namespace vetrana {

class Calculator {
  public:
    Calculator(FieldBinding& fields, ResultView& view) : fields_(fields), view_(view) {}
    Calculator(const Calculator&) = delete;  // the fields hold addresses inside state_
    Calculator& operator=(const Calculator&) = delete;

    TCalcState& state() { return state_; }
    const TCalcState& state() const { return state_; }
    const CoilResults& results() const { return results_; }

    // Start-up of the main window: start values, bindings, the stored settings
    // (read by `loadSettings`), refreshes and one recalculation. The values agree
    // only after the first focus runs InV_FrEnter.
    void FormCreate(const std::function<void(TCalcState&)>& loadSettings);

    // Circuit handlers.
    void InV_FrEnter();
    void InV_WLEnter();
    void InV_PEnter();
    void InV_CCEnter();
    void InV_LCEnter();
    void SpeedButton3Click();  // MHz <-> kHz
    // The six coil fields only recalculate.
    void InV_DLEnter();
    // The one handler that all five events of a field run.
    void FieldHandler(Field field);
    // Wire selections.
    void Image6Click();   // single-layer metal: copper <-> silver
    void Image10Click();  // next multi-layer wire kind
    // The language button: English, Deutsch, Russian and round again.
    void SpeedButton6Click();

    void UpdateLC();
    void Recalculate();
    void CalcOneLayer();
    void CalcMultiLayer();
    void CalcWireQ();

  private:
    TCalcState state_;
    CoilResults results_;
    FieldBinding& fields_;
    ResultView& view_;
};

}  // namespace vetrana
