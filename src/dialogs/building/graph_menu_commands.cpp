#include "dialogs/building/graph_menu_commands.h"

#include <exception>
#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/plan_calculation.h"
#include "model/geometry/plan_handover.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "results/system_view_refresh.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

std::string GraphMenuText(Integer n) { return popt().Language().Strings(n); }

std::string GraphMenuErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeError& e) {
    return std::to_string(e.Number()) + " " + e.Description();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

PlanCalculationHook& planCalculationHook() {
  static PlanCalculationHook hook;
  return hook;
}

Integer GraphMenuCalculate(PlanModel& plan, const std::function<void(Integer)>& progress,
                           const std::function<void()>& approve, Canvas* picture) {
  try {
    if (plan.Document().CubeNr == 0) return 0;
    const PlanCalculationHook& hook = planCalculationHook();
    const Integer why = hook ? hook(plan, progress, picture) : CalculatePlan(plan, progress, picture);
    if (why != 0) {
      MsgBox(GraphMenuText(why), vbOKOnly);
      return 0;
    }
    // The run reads the input in place: should it fail, the input goes back to what it was.
    HandoverInputCopy before;
    if (SetQN7_Data(plan, approve) == 0) return 0;
    MarkProjectChanged();
    AppState& app = appState();
    app.Ps_StoreResultPending = 1;
    app.CurrentOperation = "Grafisk meny 1";
    D____M_A_I_N(Variant(Integer{0}), Variant(Integer{1}), true, MyPrimEnergy(), 1, 0);
    before.Commit();
    DrawResultDiagrams();
    RefreshSystemView();
    return 1;
  } catch (...) {
    const std::string detail = GraphMenuErrorText(std::current_exception());
    MsgBox(GraphMenuText(kGraphMenuHandoverFailedText) + (detail.empty() ? "" : "\n" + detail), vbOKOnly);
    return 0;
  }
}

Integer NewBodyCommand(PlanModel& plan) {
  MarkProjectChanged();
  QN7ArchFile& document = plan.Document();
  const Integer n = static_cast<Integer>(document.CubeNr + 1);
  // Checked before the count moves, so a full list leaves the document as it was.
  CheckSubscript(n, 1, QN7ArchFile::kCubeMax);
  document.SetCube(n, nullptr);
  document.CubeNr = n;
  CubeClass& body = document.Cube(n);
  body.MyNr = n;
  body.Name = GraphMenuText(4070) + " " + std::to_string(n);
  body.SetPunktsAndLines();
  return n;
}

Integer CopyBodyCommand(PlanModel& plan, Integer nr) {
  QN7ArchFile& document = plan.Document();
  CheckSubscript(nr, 1, document.CubeNr);
  const Integer n = static_cast<Integer>(document.CubeNr + 1);
  CheckSubscript(n, 1, QN7ArchFile::kCubeMax);
  MarkProjectChanged();
  document.SetCube(n, nullptr);
  document.CubeNr = n;
  document.Cube(n).MyNr = n;
  document.Cube(nr).CopyTo(n);
  document.Cube(n).SetPunktsAndLines();
  return n;
}

bool DeleteBodyCommand(PlanModel& plan, Integer nr) {
  QN7ArchFile& document = plan.Document();
  CheckSubscript(nr, 1, document.CubeNr);
  const std::string question =
      GraphMenuText(4048) + " " + std::to_string(nr) + "(" + document.Cube(nr).Name + GraphMenuText(4049);
  if (MsgBox(question, vbYesNo, GraphMenuText(4050)) != vbYes) return false;
  MarkProjectChanged();
  const Integer last = document.CubeNr;
  for (Integer k = nr; k < last; ++k) document.SetCube(k, document.CubeAt(k + 1));
  document.SetCube(last, nullptr);
  document.CubeNr = static_cast<Integer>(last - 1);
  for (Integer k = 1; k <= document.CubeNr; ++k) document.Cube(k).MyNr = k;
  plan.PstrecknrX.Fill(0);
  BoundedArray<Single>& edges = plan.PStreckXToWrite();
  for (Long i = 0; i <= 256; ++i)
    for (Long j = 0; j <= 256; ++j)
      for (Long c = 1; c <= 4; ++c) edges(i, j, c) = 0;
  plan.StreckNr = 0;
  return true;
}

}  // namespace qn7
