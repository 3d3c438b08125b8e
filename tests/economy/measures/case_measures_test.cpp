// Cases of an analysis applied side by side: the workers only read the measures as they were
// taken, each case applies its own copies of them, and the records entered in the cases' order,
// after all are made or as each is done, leave the analysis, the boxes and the cases as measures
// applied one after the other on the calling thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "calc/side_run_hook.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "economy/measures/cost_groups.h"
#include "economy/measures/measure_apply.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/program_settings.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

constexpr Integer kBadCostKind = 99;

// Measure 1 halves the roof's U-value; measure 2 would too, but its cost is in a kind outside the
// tables, an input error shown once for the measure. An input error stops the analysis.
void RoofAndBadCost(TotalAnalysClass& a) {
  a.ExitIfError_Auto = 1;
  for (Integer m = 1; m <= 2; ++m) {
    TotalAnalysÅtgärdClass& roof = a.Åtgärd(m);
    roof.typ = 4;
    roof.UnderTyp = 1;
    roof.Data(1, "0,5");
    roof.KostnadSort = m == 1 ? 0 : kBadCostKind;
  }
}

struct Applied {
  std::vector<std::vector<std::string>> prompts;  // the boxes of each case, in case order
  std::vector<Single> roofU;
};

// The analysis above with its cases applied side by side, each on its own copies of the measures.
struct SideBySide {
  TotalAnalysClass analysis;
  std::optional<MeasuresRead> read;
  std::vector<CaseMeasures> measures;
  Applied entered;

  explicit SideBySide(std::size_t cases) {
    RoofAndBadCost(analysis);
    read.emplace(analysis);
    for (std::size_t k = 0; k < cases; ++k) measures.emplace_back(*read);
  }
  bool Apply(std::size_t k) {
    EXPECT_TRUE(measures[k].Apply(1));
    EXPECT_FALSE(measures[k].Apply(2));
    return true;
  }
  // Case k's record entered into the analysis, its boxes and roof kept.
  void Enter(std::size_t k, const SideRunCopy& copy) {
    std::vector<std::string> prompts;
    for (const ScriptedMessageBoxProvider::Record& box : measures[k].Enter(analysis)) prompts.push_back(box.prompt);
    entered.prompts.push_back(prompts);
    const ContextScope scope(copy.Context());
    entered.roofU.push_back(Bv().Bv_Roof[2]);
  }
};

TEST(CaseMeasures, CasesAppliedSideBySideEnterTheAnalysisAsOneAfterAnother) {
  test::StartedProgram program("Kontor.QN7");
  ASSERT_TRUE(program.loaded());
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  const Single roofU = Bv().Bv_Roof[2];
  // Type 4, subtype 1, share 1: U × (0.5 × 1 + (1 − 1)).
  const Single halved = static_cast<Single>(static_cast<double>(roofU) * 0.5);
  const std::string badCost = "Åtgärd nr 2: " + popt().Language().Strings(kMissingCostKindText) + " " +
                              std::to_string(kBadCostKind);
  constexpr std::size_t kCases = 8;

  // One after the other on the calling thread, into the analysis itself.
  TotalAnalysClass alone;
  RoofAndBadCost(alone);
  Applied oneByOne;
  for (std::size_t k = 0; k < kCases; ++k) {
    std::unique_ptr<SideRunCopy> copy = CopyCurrentCase();
    const ContextScope scope(copy->Context());
    ScriptedMessageBoxes shown;
    EXPECT_TRUE(SetTotalAnalysFaktorer(alone, 1));
    EXPECT_FALSE(SetTotalAnalysFaktorer(alone, 2));
    oneByOne.prompts.push_back(shown.Prompts());
    oneByOne.roofU.push_back(Bv().Bv_Roof[2]);
  }
  ASSERT_EQ(oneByOne.prompts[0], std::vector<std::string>{badCost});
  EXPECT_EQ(alone.ÅtgärdFelText(2), badCost);
  EXPECT_EQ(alone.AnalysisAbort, -1);

  for (const unsigned threads : {1u, 8u}) {
    SCOPED_TRACE(threads);
    std::unique_ptr<SideRunCopy> start = CopyCurrentCase();
    SideBySide all(kCases);
    const auto prepare = [&](std::size_t k) { return all.Apply(k); };
    std::vector<std::unique_ptr<SideRunCopy>> spares;
    std::vector<std::unique_ptr<SideRunCopy>> copies =
        sideRunner().MakeRunCopies(*start, kCases, prepare, 1, spares, threads);
    ASSERT_EQ(copies.size(), kCases);
    // The workers wrote nothing of the analysis: no message marked shown, no stop, no outcome.
    TotalAnalysClass& a = all.analysis;
    EXPECT_EQ(a.FelVisad(2, 4), 0);
    EXPECT_EQ(a.AnalysisAbort, 0);
    EXPECT_TRUE(a.ÅtgärdFelText(2).empty());

    for (std::size_t k = 0; k < kCases; ++k) all.Enter(k, *copies[k]);
    EXPECT_EQ(all.entered.prompts, oneByOne.prompts);
    EXPECT_EQ(all.entered.roofU, oneByOne.roofU);
    EXPECT_EQ(all.entered.roofU, std::vector<Single>(kCases, halved));
    EXPECT_EQ(a.ÅtgärdOK(1), 1);
    EXPECT_EQ(a.ÅtgärdOK(2), 0);
    EXPECT_EQ(a.ÅtgärdFelText(2), badCost);
    EXPECT_EQ(a.FelVisad(2, 4), 1);
    EXPECT_EQ(a.AnalysisAbort, -1);
    for (auto& copy : copies) spares.push_back(std::move(copy));

    // Collected as they are done, each case entered while later ones are applied: the same
    // boxes and figures. The analysis changed after each entry (measure 1 now a quarter of the
    // U-value) leaves what the later cases apply as it was when the measures were read.
    SideBySide each(kCases);
    const auto prepareEach = [&](std::size_t k) { return each.Apply(k); };
    const auto collect = [&](std::size_t k, SideRunCopy& copy) {
      each.Enter(k, copy);
      each.analysis.Åtgärd(1).Data(1, "0,25");
    };
    sideRunner().MakeAndCollectRunCopies(*start, kCases, prepareEach, 1, collect, spares, 2, threads);
    EXPECT_EQ(each.entered.prompts, oneByOne.prompts);
    EXPECT_EQ(each.entered.roofU, std::vector<Single>(kCases, halved));
    EXPECT_EQ(each.analysis.ÅtgärdFelText(2), badCost);
    EXPECT_EQ(each.analysis.FelVisad(2, 4), 1);
    EXPECT_EQ(each.analysis.AnalysisAbort, -1);
    sideRunner().Release(spares, threads);
  }
  EXPECT_EQ(Bv().Bv_Roof[2], roofU) << "the open project was changed";
}

}  // namespace
}  // namespace qn7
