// The month sets a run makes take their names from one set named at the run's start, in the
// language of that time: a set a later run makes after the texts changed carries the new names.
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

void RunOnce() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0); }

TEST(MonthResultSets, ASetALaterRunMakesIsNamedInTheLanguageOfThatRun) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes shown;
  RunOnce();
  bool madeBefore[MonthResultTable::kUserDays][MonthResultTable::kMonths] = {};
  for (int u = 0; u < MonthResultTable::kUserDays; ++u)
    for (int m = 0; m < MonthResultTable::kMonths; ++m) madeBefore[u][m] = MonthResultsTable().has(u, m);
  const std::string before(MonthResults(1, 1).Part(ResultPart::TotalHeat).Namn());

  popt().Language().SetStrings(1487, "Värme enligt nya texter");
  const ResultatClass fresh;
  const std::string renamed(const_cast<ResultatClass&>(fresh).Part(ResultPart::TotalHeat).Namn());
  ASSERT_NE(renamed, before);
  // The first user day's sets gone, as a table that never held them: the run makes them anew.
  MonthResultsTable().Drop(1);
  for (int m = 0; m < MonthResultTable::kMonths; ++m) madeBefore[1][m] = false;
  RunOnce();
  int made = 0;
  for (int u = 0; u < MonthResultTable::kUserDays; ++u)
    for (int m = 0; m < MonthResultTable::kMonths; ++m) {
      if (madeBefore[u][m] || !MonthResultsTable().has(u, m)) continue;
      ++made;
      EXPECT_EQ(std::string(MonthResults(u, m).Part(ResultPart::TotalHeat).Namn()), renamed) << u << ", " << m;
    }
  EXPECT_GT(made, 0) << "the second run made no set";
}

}  // namespace
}  // namespace qn7
