/*
 * Writes three members of the inputs from the project and the typed flow, which is narrowed to
 * single precision before the unit conversion.
 */
#include "dialogs/hvac/duct_wall_flow.h"

#include "calc/air_flow_units.h"
#include "model/hvac/duct_wall_transmission.h"
#include "model/input/bv_input.h"

namespace qn7 {

void FillDuctWallProjectInputs(DuctWallInputs& in, Integer unitSort, double typedFlow) {
  const BvInput& bv = Bv();
  in.floorArea = bv.Bv_Totalyta;
  in.groundTemp = bv.Bv_Base[3];
  in.q = ConvertAirFlowUnit(unitSort, static_cast<Single>(typedFlow), bv.Bv_Totalyta, bv.Bv_VOLYM, 1.0f);
}

}  // namespace qn7
