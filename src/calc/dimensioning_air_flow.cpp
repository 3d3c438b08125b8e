/*
 * Settles the dimensioning and low supply flows of the current user day according to its system
 * choice. SetDimensioningAirFlow holds a reference into Bv_SupplyAirFlow_Dim and passes it to the
 * helpers, so they change the table entry directly and a path that assigns nothing keeps the
 * earlier value. The selection comes first, the low flow next and the hygiene raise last.
 */
#include "calc/dimensioning_air_flow.h"

#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kUnknownFlowSelectionText = 1194;
constexpr int kUnknownMinFlowUnitText = 1306;
constexpr Integer kMinFlowUnitNotChosen = 9;
constexpr const char* kDimensioningTitle = "Modul: Zadivi Dovavude";

void DimensioningMessage(int text) {
  MsgBox(popt().Language().Strings(text), vbOKOnly + vbQuestion, kDimensioningTitle);
}

// The flow by the user's selection; an unknown selection is reported and leaves it as it was.
void SelectedFlow(Single& dim, Integer u, double computed, bool takeAsMaximum) {
  BvInput& bv = Bv();
  // Tested before the selection, so an unknown selection goes unreported here.
  if (bv.Bv_SupplyAirTemp_high.at(u) <= -900.0f) {
    dim = bv.Bv_SupplyAirFlow_Max.at(u);
    return;
  }
  switch (Bl().Bl_UserFlowSel.at(u)) {
    case -1:
      dim = static_cast<Single>(computed);
      if (takeAsMaximum) {
        bv.Bv_SupplyAirFlow_Max.at(u) = static_cast<Single>(computed);
        bv.Bv_CalcFlowMem.at(u) = static_cast<Single>(computed);
      }
      break;
    case 1:
      dim = bv.Bv_SupplyAirFlow_Max.at(u);
      break;
    case 0:
      dim = static_cast<Single>(computed);
      // With a maximum of 2.0, a computed 2.5 becomes 2.0 while 1.5 stays.
      if (dim > bv.Bv_SupplyAirFlow_Max.at(u)) dim = bv.Bv_SupplyAirFlow_Max.at(u);
      break;
    default:
      DimensioningMessage(kUnknownFlowSelectionText);
      break;
  }
}

// Applied after the cap, so the hygiene flows win over the maximum: a cap of 2.0 and a day hygiene
// flow of 2.4 give 2.4.
void RaiseToHygieneFlows(Single& dim, Integer u) {
  const BvInput& bv = Bv();
  if (dim < bv.Bv_HygienFlow.at(u, 1)) dim = bv.Bv_HygienFlow.at(u, 1);
  if (dim < bv.Bv_HygienFlow.at(u, 2)) dim = bv.Bv_HygienFlow.at(u, 2);
}

}  // namespace

void SetDimensioningAirFlow(double computed) {
  RunTables& rt = runTables();
  BvInput& bv = Bv();
  const Integer u = rt.USERDAY_I;
  Single& dim = bv.Bv_SupplyAirFlow_Dim.at(u);
  switch (bv.Bv_Systemval.at(u)) {
    case 0:
      dim = 0.0f;
      rt.LowSupplyAirFlow = 0.0f;
      break;
    case 1:
      SelectedFlow(dim, u, computed, false);
      // Element 0 is used here as the flow itself, whereas system 2 with unit 0 reads it as a
      // percentage.
      rt.LowSupplyAirFlow = bv.Bv_MinFlow.at(u, 0);
      RaiseToHygieneFlows(dim, u);
      break;
    case 2:
      SelectedFlow(dim, u, computed, true);
      // The percentage is of the flow before the hygiene raise.
      switch (bv.Bv_FlowSort.at(4)) {
        case 0:
          // 30 percent of a flow of 2.0 gives 0.6, even if the hygiene raise then lifts the flow
          // to 2.4.
          rt.LowSupplyAirFlow = static_cast<Single>(static_cast<double>(bv.Bv_MinFlow.at(u, 0)) * dim / 100.0);
          break;
        case 1:
        // The type buildings ship 9: no unit chosen yet, which is no fault to report at every run.
        case kMinFlowUnitNotChosen:
          rt.LowSupplyAirFlow = bv.Bv_MinFlow.at(u, 1);
          break;
        default:
          DimensioningMessage(kUnknownMinFlowUnitText);
          rt.LowSupplyAirFlow = bv.Bv_MinFlow.at(u, 1);
          break;
      }
      RaiseToHygieneFlows(dim, u);
      break;
    // These systems ignore the computed flow: the stored one is only raised, and LowSupplyAirFlow
    // keeps its value.
    case 3:
    case 4:
    case 5:
      RaiseToHygieneFlows(dim, u);
      break;
    default:
      break;
  }
}

}  // namespace qn7
