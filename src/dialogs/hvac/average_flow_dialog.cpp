#include "dialogs/hvac/average_flow_dialog.h"

#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

AverageFlowCell AverageFlowCellOf(int label) {
  // Rows weekdays, holidays, mean; columns day, night, whole day: the table keeps the mean and
  // the whole day first.
  const int row = label / 3;
  const int column = label % 3;
  return AverageFlowCell{(row + 1) % 3, (column + 1) % 3};
}

std::array<std::string, 9> AverageFlowValueTexts(Integer kind) {
  if (kind < 0 || kind >= kAverageFlowKinds) kind = 0;
  const RunTables& rt = runTables();
  std::array<std::string, 9> texts;
  for (int label = 0; label < 9; ++label) {
    const AverageFlowCell cell = AverageFlowCellOf(label);
    // A part of the day that has hours in the year but none of this kind has no mean: a dash,
    // where a 0 would read as fans standing still. Before any run there are no hours at all.
    const bool noHoursOfKind = rt.Bv_MeanFlowHours(cell.userDay, cell.dayPart, kind) <= 0.0f &&
                               rt.Bv_MeanFlowHours(cell.userDay, cell.dayPart, 0) > 0.0f;
    texts[label] = noHoursOfKind ? "-" : Format(rt.Bv_MeanFlow(cell.userDay, cell.dayPart, kind), "0.00");
  }
  return texts;
}

namespace {

void ShowAverageFlowValues(FormAccess& form, Integer kind) {
  const std::array<std::string, 9> texts = AverageFlowValueTexts(kind);
  for (int label = 0; label < 9; ++label) form.SetCaption(ControlId("Value", label), texts[label]);
}

}  // namespace

void AverageFlow_Form_Load(FormAccess& form) {
  form.Clear("TypeOfFlowS");
  for (int kind = 0; kind < kAverageFlowKinds; ++kind)
    form.AddItem("TypeOfFlowS", popt().Language().Strings(kAverageFlowFirstKindText + kind));
  form.SetListIndex("TypeOfFlowS", 0);
  ShowAverageFlowValues(form, 0);
}

void AverageFlow_TypeOfFlowS_Click(FormAccess& form) {
  ShowAverageFlowValues(form, static_cast<Integer>(form.ListIndex("TypeOfFlowS")));
}

}  // namespace qn7
