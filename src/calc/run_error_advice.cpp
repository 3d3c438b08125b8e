/*
 * Shows the message of the first calculation error reported and keeps quiet about later ones,
 * using flags in the shared run tables, and adds the advice text for errors 6 and 11.
 */
#include "calc/run_error_advice.h"

#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
constexpr int kRunErrorAdviceText = 9534;
}  // namespace

std::string RunErrorAdvice() {
  const std::string advice = popt().Language().Strings(kRunErrorAdviceText);
  return advice.empty() ? std::string() : "\n\n" + advice;
}

bool FirstRunErrorMessage() {
  RunTables& rt = runTables();
  if (rt.Ps_ErrorShown != 0) return false;
  rt.Ps_ErrorShown = -1;
  return true;
}

void ReportCalcError(const RuntimeError& e, const std::string& text, int buttons, const std::string& title) {
  // Set ahead of the early return, so a later error still marks the run failed without a message.
  runTables().Ps_RunErrorMet = true;
  if (!FirstRunErrorMessage()) return;
  MsgBox(text + (IsFigureError(e.Number()) ? RunErrorAdvice() : std::string()), buttons, title);
}

}  // namespace qn7
