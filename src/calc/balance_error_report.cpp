/*
 * Turns an error caught in the energy balance into a failed-run mark and at most one message box
 * per run. The mark comes first and the box last, so an error whose message is held back still
 * counts against the run.
 */
#include "calc/balance_error_report.h"

#include "calc/run_error_advice.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

constexpr int kBalanceErrorText = 2715;
constexpr int kBalanceStepText = 1322;
constexpr const char* kBalanceErrorTitle = "Module:GLOBAL.BAS-Df_MainFlowCalc";

}  // namespace

void ReportBalanceError(const std::string& description, Integer nivo, Single stepValue, bool advise) {
  runTables().Ps_RunErrorMet = true;
  if (appState().RunMode == 0) SetMainWindowPointer(kPointerDefault);
  // Must stay below the failure mark and the pointer reset: returning here skips only the message,
  // so a second error in the same run still does both.
  if (!FirstRunErrorMessage()) return;
  const auto& texts = popt().Language();
  MsgBox(texts.Strings(kBalanceErrorText) + " : " + description + "\n" + texts.Strings(kBalanceStepText) +
             CStr(stepValue) + "  nivo = " + CStr(nivo) + (advise ? RunErrorAdvice() : std::string()),
         vbOKOnly + vbExclamation, kBalanceErrorTitle);
}

}  // namespace qn7
