/*
 * Works out a full supply flow from the design-point load and the temperature typed in the dialog,
 * then relates the fan schedule to it. CalcDesignAirFlowForDialog starts from the user day's
 * maximum flow and replaces it when the supply air is colder than the typed limit. The result is
 * stored before SetDialogFanScheduleFactors runs, so an error there still returns the flow.
 */
#include "calc/dialog_design_air_flow.h"

#include "calc/class_air_flow.h"
#include "calc/supply_air_calc.h"
#include "calc/ventilation_air_flow.h"
#include "common/app_state.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/input/bv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// An upper indoor temperature above this means none is set.
constexpr double kNoDialogUpperTemp = 100.0;

void SetDialogFanScheduleFactors(Integer u, Single flow) {
  BvInput& bv = Bv();
  auto& factor = runTables().Lv_FanScheduleFactor;
  ShemaGrupp& group = popt().GS();
  const Integer system = bv.Bv_Systemval.at(u);
  if (group.ExistShema(u, 0, 1, 1) == 0 || system == 3) {
    factor.at(1) = factor.at(2) = 1.0f;
    return;
  }
  const Shema* fan = group.LShema(u, 0, 1, 1);
  if (fan == nullptr) Raise(Err::ObjectNotSet);
  for (int i = 1; i <= 2; ++i) {
    // A schedule average of 1.2 against a flow of 2.0 gives the factor 0.6; for system 1 the
    // hygiene flow then comes back as 2.0 * 0.6 = 1.2.
    factor.at(i) = CSng(Divide(fan->Avg(i), flow));
    if (system == 1) bv.Bv_HygienFlow.at(u, i) = CSng(static_cast<double>(flow) * factor.at(i));
  }
}

}  // namespace

Single CalcDesignAirFlowForDialog(Integer /*mode*/, Single supplyTemp, Single /*refTemp*/, Integer c, Integer dayPart,
                                  FormAccess* dialog) {
  Single result = 0.0f;
  try {
    const Integer u = runTables().USERDAY_I;
    const Single load = DesignPointLoad(c);

    FormAccess* form = dialog != nullptr ? dialog : appState().CurrentForm;
    if (form == nullptr) Raise(Err::ObjectNotSet);
    const double tLimit = CDbl(NumValue(form->Text(ControlId("tvarde", 1))));

    Single flow = Bv().Bv_SupplyAirFlow_Max.at(u);
    if (tLimit <= kNoDialogUpperTemp) {
      const double underTemp = tLimit - supplyTemp;
      // With a limit of 26 and supply air at 16, a flow-per-kelvin figure of 20 gives 20 / 10 = 2.
      // A difference of zero or less keeps the maximum flow.
      if (underTemp > 0.0) flow = CSng(DesignFlowPerKelvin(tLimit, c, dayPart, load) / underTemp);
      SupplyAirCalc(c);
    }
    // Written as a negation so that NaN is replaced too, not just negative flows.
    if (!(flow >= 0.0f)) flow = 1.0f;
    result = flow;
    SetDialogFanScheduleFactors(u, flow);
  } catch (const RuntimeError&) {
    // Silent by design: the dialog shows whatever flow was found before the failure.
  }
  return result;
}

}  // namespace qn7
