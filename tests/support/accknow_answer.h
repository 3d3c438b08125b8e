#pragma once
// The approval dialog answered on its window logic, the way the shape editor's hand-over meets
// it: loaded on the plan's computed and revised records (every box shows the computed value),
// then OK, which stores what the boxes show into the revised record, or Cancel; or closed before
// either answer.
#include <memory>

#include "dialogs/building/accknow_values.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "platform/form_access.h"

namespace qn7::test {

enum class AccknowAnswer { Ok, Cancel, NoAnswer };

inline void AnswerAccknow(PlanModel& plan, AccknowAnswer answer) {
  MapFormAccess form{kAccknowFormName};
  for (const Integer item : AccknowItems()) {
    form.Add("Data", "Label", item);
    form.Add("DataOut", "TextBox", item);
    form.Add("DataCC", "CheckBox", item);
  }
  form.Add("Intervalllist", "ListBox");
  if (!plan.Rev) plan.Rev = std::make_shared<GraphResultClass>();
  AccknowDialog dialog;
  dialog.Calc = &plan.Results();
  dialog.Reviderat = plan.Rev.get();
  dialog.Form_Load(form);
  if (answer == AccknowAnswer::Ok) dialog.Acnolige_Click(form);
  if (answer == AccknowAnswer::Cancel) dialog.Cancel_Click();
}

}  // namespace qn7::test
