#include "calc/fields.h"

namespace vetrana {

const std::array<FieldInfo, kFieldCount>& FieldTable() {
    static const std::array<FieldInfo, kFieldCount> table{{
        {Field::Fr,
         "InV_Fr",
         &TCalcState::Fr,
         "0.0000",
         1e-5,
         1e6,
         {"2", "3,65", "7,1", "14,35", "21,45", "29,7", "100", "1000"}},
        {Field::WL, "InV_WL", &TCalcState::WL, "0.000", 1e-6, 3e12, {"200", "500", "800", "2000"}},
        {Field::P, "InV_P", &TCalcState::P, "0.0000", 1e-6, 1e8, {}},
        {Field::CC, "InV_CC", &TCalcState::CC, "0.000", 0.01, 1e12, {}},
        {Field::LC, "InV_LC", &TCalcState::LC, "0.000", 1e-6, 1e14, {}},
        // The winding length gets its real range from the first recalculation.
        {Field::LE, "InV_LE", &TCalcState::LE, "0.0", 1e-6, 1e6, {}},
        {Field::DL, "InV_DL", &TCalcState::DL, "0.0", 1e-6, 10000, {}},
        {Field::DW, "InV_DW", &TCalcState::DW, "0.00", 0.01, 10, {}},
        {Field::DM, "InV_DM", &TCalcState::DM, "0.0", 0.01, 10000, {}},
        {Field::LM, "InV_LM", &TCalcState::LM, "0.0", 0.1, 10000, {}},
        {Field::DWM, "InV_DWM", &TCalcState::DWM, "0.00", 0.02, 2, {""}},
    }};
    return table;
}

}  // namespace vetrana
