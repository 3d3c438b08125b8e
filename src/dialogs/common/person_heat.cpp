/*
 * Lists the people library's activities, puts a chosen heat value into the project and shows the
 * gains of the last calculation. Inserting a value changes the shared project input and then runs
 * the calculation, which the diagrams and the gains texts depend on. The gains texts and the
 * schedule test both look at the current user day of the run tables.
 */
#include "dialogs/common/person_heat.h"

#include <algorithm>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/lv_input.h"
#include "model/loads/shema_grupp.h"
#include "model/reference_libraries.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "results/window/bar_choice.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr const char* kPerListOperation = "Personbelastningslista";

// A library that was never read has only empty rows: it lists nothing rather than 100 blanks.
bool PerListEnd(const std::string& activity) {
  return activity.empty() || activity == "end" || activity == popt().Language().Strings(1427);
}

// Takes Wh/m2 and shows kWh/m2: 12340 gives 12.3.
std::string PersolLine(const char* lead, double wattHoursPerM2) {
  return std::string(lead) + Format(wattHoursPerM2 / 1000.0, "0.0") + " kWh/m2";
}

}  // namespace

int PerListRowCount() {
  const auto& table = PeopleLibrary();
  int n = 0;
  while (n < ReferenceLibraries::kLastActivity && !PerListEnd(table[n].Activity)) ++n;
  return n;
}

// The end is counted from the given position even when that is negative: -3 starts at row 0 and
// stops after row 4.
std::vector<PerListRow> PerListRows(int first) {
  std::vector<PerListRow> rows;
  const int count = PerListRowCount();
  for (int i = std::max(0, first); i < count && i < first + kPerListShownRows; ++i)
    rows.push_back({PeopleLibrary()[i].Activity, PeopleLibrary()[i].HeatText});
  return rows;
}

// With 20 rows the last position is 13, which lists rows 13 to 19 and leaves the eighth line
// blank. Seven rows or fewer need no bar.
PerListScroll PerListScrollOf(int rows) {
  if (rows > kPerListScrollRows) return {true, rows - kPerListScrollRows};
  return {};
}

bool PerList_Insert(const std::string& heatText) {
  const double value = NumValue(std::string_view(heatText)).ToDouble();
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negatives.
  if (!(value > 0.0)) {
    MsgBox("Kan inte lägga in värdet 0", vbOKOnly);
    return false;
  }
  Lv().Lv_PersonVärmeValue = static_cast<Single>(value);
  MarkProjectChanged();
  appState().CurrentOperation = kPerListOperation;
  // The input must be stored before this run, and the diagrams drawn after it, or they would show
  // the earlier result.
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
  select_staple();
  return true;
}

bool PerListSchedulesInUse() {
  // Settings without a schedule group count as having no schedules.
  if (!popt().HasGS()) return false;
  const ShemaGrupp& schedules = popt().GS();
  const int day = runTables().USERDAY_I;
  for (int type = 0; type <= 3; ++type)
    for (int part = 1; part <= 2; ++part)
      for (int room = 0; room <= 100; ++room)
        if (schedules.ExistShema(day, type, part, room) != 0) return true;
  return false;
}

std::array<std::string, 6> PersolTexts() {
  const std::string dayLead = CaptionByLanguage("Dag-tid: ", "Daytime: ");
  const std::string nightLead = CaptionByLanguage("Natt-tid: ", "Night-time: ");
  const std::string totalLead = CaptionByLanguage("Totalt: ", "Total: ");
  const int u = runTables().USERDAY_I;
  const auto& g = runTables().Lv_FreeGainTotals;
  std::array<std::string, 6> texts;
  for (int group = 0; group < 2; ++group) {
    const int item = group == 0 ? 8 : 4;  // the solar energy, then the persons' energy
    const double day = g.at(u, item, 1);
    const double night = g.at(u, item, 2);
    texts[static_cast<std::size_t>(3 * group)] = PersolLine(dayLead.c_str(), day);
    texts[static_cast<std::size_t>(3 * group + 1)] = PersolLine(nightLead.c_str(), night);
    // The total is added before rounding, so it can differ from the sum of the lines shown: 40 and
    // 40 Wh/m2 show as 0.0 and 0.0, their total as 0.1.
    texts[static_cast<std::size_t>(3 * group + 2)] = PersolLine(totalLead.c_str(), day + night);
  }
  return texts;
}

}  // namespace qn7
