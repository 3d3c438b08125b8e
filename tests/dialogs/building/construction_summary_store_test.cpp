// The construction summary's OK on a shipped type building: what a stored OK takes into the
// project and runs, the refusals that leave the whole project as it was, and the borders of its
// rules (air flows after a new floor area, the leakage factor and question, the heat capacity,
// an OK without any touched input, openings larger than their facade).
#include "dialogs/building/construction_summary_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "calc/run_driver.h"
#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/geometry/omgivning.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "settings/main_window_services.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"

namespace qn7 {
namespace {

class ConstructionSummaryStore : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    Language& texts = popt().Language();
    for (Integer n : {388, 408, 409, 411, 412, 413, 414, 7542, 7543, 7544})
      texts.SetStrings(n, "<text " + std::to_string(n) + ">");
    mainWindowServices().SetMousePointer = [this](Integer p) { pointers_.push_back(p); };
    runDriverHook() = [this](const Variant&, const Variant&, bool show, Primärenergi*&, Integer aggregate,
                             Integer last) {
      runs_.push_back({closed_, show, aggregate, last});
    };
    // A fresh project's first save changes a value it stores; from the second on the bytes of
    // an unchanged project are the same.
    ProjectBytes();
    LoadConstructionWorkSet();
    appState().Ps_InputTouched = true;
    appState().Ps_ActiveEnvelopeDialog = 1;
    appState().Ps_StoreResultPending = 0;
    appState().Ps_EditedParts = "Fasad Tak";
    boxes_.Clear();
  }
  void TearDown() override {
    mainWindowServices().SetMousePointer = nullptr;
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }

  // The controls as the summary's load fills them from the project.
  static ConstructionSummaryControls ControlsOfTheProject() {
    const ProjectInput& in = projectInput();
    ConstructionSummaryControls c;
    c.AreaPerPlane0 = in.bl.Bl_AreaPerPlane;
    c.FlAsSurr = in.bl.Bl_FloorInEnvelope;
    c.refl = Str(in.Kv_MarkReflektion);
    c.floor_ov = Str(in.bv.Bv_Floor.at(3));
    c.floor_un = Str(in.bv.Bv_Floor.at(2));
    c.totyta = Str(in.bv.Bv_Totalyta);
    c.vink = Str(Omgivning().ByggnadsVinkel);
    c.leaking = Str(in.bv.Bv_Leaking);
    c.leakfakt = Str(in.bv.Bv_Leaking2);
    c.voltext = Str(in.bv.Bv_VOLYM);
    c.fleffekt = Str(in.lv.Lv_MaxStoreEffekt);
    for (int i = 0; i <= 4; ++i) c.Defval[static_cast<std::size_t>(i)] = std::abs(in.pv.Pl_stdkomp.at(i));
    return c;
  }

  // What the project writer makes of the project, and the input it does not store.
  std::string ProjectBytes() {
    const std::filesystem::path scratch = folder_.path() / "project.bin";
    WriteSystemFile(scratch.string(), [](int fn) { WriteProjectFields(fn); });
    return test::ReadFile(scratch);
  }
  std::string WholeInput() {
    const ProjectInput& in = projectInput();
    std::string s = ProjectBytes();
    s += "|" + std::to_string(in.bl.Bl_AreaPerPlane) + "|" + std::to_string(in.bl.Bl_FloorInEnvelope) + "|" +
         std::to_string(in.bl.Bl_ShadeData) + "|" + std::to_string(in.lv.Lv_InternalShade);
    for (int i = 0; i <= 3; ++i) s += "|" + std::to_string(in.bv.Bv_Base_Wall.at(i));
    return s;
  }

  ConstructionSummaryOk Ok(ConstructionSummaryControls& c) {
    return Bygg_kon_ok_Click(c, [this] { closed_ = true; });
  }

  struct RunCall {
    bool closedBefore, show;
    Integer aggregate, last;
  };
  std::vector<Integer> pointers_;
  std::vector<RunCall> runs_;
  bool closed_ = false;
};

TEST_F(ConstructionSummaryStore, AStoredOkTakesThePendingSetAndTheBoxesThenRunsTwiceAfterClosing) {
  ConstructionWorkSet& w = Work();
  w.Bvtt_Wall(2, 2) = 0.123f;
  w.Bvtt_Window(3, 0) = 7.5f;
  w.Bvtt_Roof[8] = 0.42f;
  w.Bvtt_Base[4] = 6.5f;
  w.Bvtt_Base_Wall.at(1) = 3.25f;
  w.Bvtt_PortFlag.at(0) = 4;
  w.Bltt_Avskuggning.at(2) = 1;
  w.Bvtt_ShadeFaktorDir(4, 1) = 0.31f;
  w.Bvtt_Roofalfa = 0.77f;
  w.Lvtt_InternalShade = 0.55f;
  w.Bltt_ShadeData = 3;
  w.Pltt_NoSimp = 1;
  w.LocalSheild->Base.FloorHeat.UpperUVAL = 0.37f;
  w.LocalCooldbrige->SetPoint_Bridge_Nr(1);
  w.LocalCooldbrige->SetPoint_Bridge_Uvalue(1, 0.8f);
  w.LocalCooldbrige->Exist = 0;
  const Integer stdkomp2 = Pv().Pl_stdkomp.at(2);
  const double stamp = Pv().Pv_ChangeTime;

  ConstructionSummaryControls c = ControlsOfTheProject();
  c.AreaPerPlane0 = 1;
  c.FlAsSurr = 1 - Bl().Bl_FloorInEnvelope;
  c.refl = "0,3";
  c.floor_ov = "2.5";
  c.floor_un = "1";
  c.vink = "-30";
  c.leaking = "0.5";
  c.leakfakt = "1.0";
  c.voltext = "5000";
  c.Defval = {0, 0, static_cast<Integer>(1 - stdkomp2), 0, 0};
  ASSERT_EQ(Ok(c), ConstructionSummaryOk::StoredAndRun);

  EXPECT_EQ(Bv().Bv_Wall(2, 2), 0.123f);
  EXPECT_EQ(Bv().Bv_Window(3, 0), 7.5f);
  EXPECT_EQ(Bv().Bv_Roof.at(8), 0.42f);
  EXPECT_EQ(Bv().Bv_Base.at(4), 6.5f);
  EXPECT_EQ(Bv().Bv_Base_Wall.at(1), 3.25f);
  EXPECT_EQ(Bv().Bv_PortFlag.at(0), 4);
  EXPECT_EQ(Bl().Bl_Avskuggning.at(2), 1);
  EXPECT_EQ(Bv().Bv_ShadeFaktorDir(4, 1), 0.31f);
  EXPECT_EQ(Bv().Bv_Roofalfa, 0.77f);
  EXPECT_EQ(Lv().Lv_InternalShade, 0.55f);
  EXPECT_EQ(Bl().Bl_ShadeData, 3);
  EXPECT_EQ(Pv().Pl_NoSimp, 1);
  EXPECT_EQ(Bl().Bl_AreaPerPlane, 1);
  EXPECT_FLOAT_EQ(projectInput().Kv_MarkReflektion, 0.3f);
  // The storey boxes overwrite elements 3 (above ground) and 2 (below ground).
  EXPECT_EQ(Bv().Bv_Floor.at(3), 2.5f);
  EXPECT_EQ(Bv().Bv_Floor.at(2), 1.0f);
  EXPECT_EQ(Omgivning().ByggnadsVinkel, -30.0f);
  EXPECT_EQ(Bv().Bv_Leaking, 0.5f);
  EXPECT_EQ(Bv().Bv_Leaking2, 1.0f);
  EXPECT_NEAR(Bv().Bv_Leakfakt, 100.0 / std::sqrt(20.0), 1e-4);  // (1.0 / 0.5 - 1) / √20 · 100
  EXPECT_EQ(Bv().Bv_VOLYM, 5000.0f);
  // The default flags 0, 1, 3 and 4 are taken; element 2 keeps its value.
  EXPECT_EQ(Pv().Pl_stdkomp.at(0), 0);
  EXPECT_EQ(Pv().Pl_stdkomp.at(2), stdkomp2);
  // The floor choice changed, so the pressure test's remembered slab box (Choice 9) follows it
  // and its east facade box (Choice 5) does not.
  EXPECT_EQ(Bl().Bl_FloorInEnvelope, c.FlAsSurr);
  EXPECT_EQ(Bv().LeakTestInput.Choice.at(9), c.FlAsSurr);
  EXPECT_EQ(Bv().LeakTestInput.Choice.at(5), 0);
  // The summary's shield and bridges are the project's now, its bridges' Exist included.
  EXPECT_EQ(BS().Base.FloorHeat.UpperUVAL, 0.37f);
  EXPECT_EQ(Um().Point_Bridge_Nr(), 1);
  EXPECT_EQ(Um().Point_Bridge_Uvalue(1), 0.8f);
  EXPECT_EQ(Um().Exist, 0);
  w.LocalCooldbrige->SetPoint_Bridge_Uvalue(1, 9.0f);
  EXPECT_EQ(Um().Point_Bridge_Uvalue(1), 0.8f);

  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 0);
  EXPECT_EQ(appState().CurrentOperation, "Byggnadskonstruktion Fasad Tak");
  ASSERT_EQ(runs_.size(), 2u);
  for (const RunCall& r : runs_) {
    EXPECT_TRUE(r.closedBefore);
    EXPECT_TRUE(r.show);
    EXPECT_EQ(r.aggregate, 1);
    EXPECT_EQ(r.last, 0);
  }
  ASSERT_FALSE(pointers_.empty());
  EXPECT_EQ(pointers_.back(), kPointerDefault);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ConstructionSummaryStore, ARefusalLeavesTheWholeProjectAsItWas) {
  struct Case {
    const char* name;
    void (*edit)(ConstructionSummaryControls&, ConstructionWorkSet&);
    const char* prompt;
    const char* title;  // empty: the program's title
  };
  const Case cases[] = {
      {"no roof and no walls",
       [](ConstructionSummaryControls&, ConstructionWorkSet& w) {
         // Without openings too, so that the area check passes without its warning.
         w.Bvtt_Roof[0] = 0;
         w.Bvtt_Roof[3] = 0;
         for (int d = 0; d <= 3; ++d) {
           w.Bvtt_Wall(d, 0) = 0;
           w.Bvtt_Window(d, 0) = 0;
           w.Bvtt_PortArea[d] = 0;
         }
       },
       "<text 408>0m²\n<text 409>", ""},
      {"negative reflection", [](ConstructionSummaryControls& c, ConstructionWorkSet&) { c.refl = "-0.2"; },
       "<text 411>\n<text 412>", ""},
      {"floor area changed to 0", [](ConstructionSummaryControls& c, ConstructionWorkSet&) { c.totyta = "0"; },
       "<text 413>", "<text 414>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LoadConstructionWorkSet();
    boxes_.Clear();
    runs_.clear();
    pointers_.clear();
    closed_ = false;
    const std::string before = WholeInput();
    const Integer pending = appState().Ps_StoreResultPending;
    // Edits in the pending set and boxes that an OK would store if it got that far.
    ConstructionWorkSet& w = Work();
    w.Bvtt_Wall(1, 2) = 0.9f;
    w.Bvtt_Roof[2] = 0.8f;
    w.Bvtt_Base_Wall.at(0) = 4.0f;
    w.Lvtt_InternalShade = 0.33f;
    w.LocalSheild->Base.FloorHeat.UpperUVAL = 0.99f;
    w.LocalCooldbrige->SetLength_Bridge_Nr(2);
    ConstructionSummaryControls c = ControlsOfTheProject();
    c.AreaPerPlane0 = 1 - c.AreaPerPlane0;
    c.FlAsSurr = 1 - c.FlAsSurr;
    c.floor_ov = "7";
    c.vink = "12";
    c.voltext = "1234";
    k.edit(c, w);

    EXPECT_EQ(Ok(c), ConstructionSummaryOk::StayOpen);
    EXPECT_TRUE(WholeInput() == before) << "the project changed";
    EXPECT_EQ(appState().Ps_StoreResultPending, pending);
    EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
    EXPECT_TRUE(runs_.empty());
    EXPECT_FALSE(closed_);
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes_.Records()[0].prompt, k.prompt);
    if (*k.title != '\0') {
      EXPECT_EQ(boxes_.Records()[0].title, k.title);
    }
    ASSERT_FALSE(pointers_.empty());
    EXPECT_EQ(pointers_.back(), kPointerDefault);
    // The pending edits are still there for a correction.
    EXPECT_EQ(Work().Bvtt_Wall(1, 2), 0.9f);
  }
}

TEST_F(ConstructionSummaryStore, AnOkWithoutATouchedInputClosesWithoutARun) {
  appState().Ps_InputTouched = false;
  const std::string before = WholeInput();
  ConstructionSummaryControls c = ControlsOfTheProject();
  EXPECT_EQ(Ok(c), ConstructionSummaryOk::CloseWithoutStoring);
  EXPECT_TRUE(runs_.empty());
  EXPECT_FALSE(closed_);  // the window closes itself, with its closed-by-OK mark
  EXPECT_TRUE(WholeInput() == before);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(ConstructionSummaryStore, OpeningsLargerThanTheirFacadeWarnAndEverythingIsStored) {
  // South: 1000 m² of windows in a facade of far less.
  Work().Bvtt_Window(0, 0) = 1000;
  // The floor choice stays as it was, so the pressure test's remembered slab box is left alone.
  Bv().LeakTestInput.Choice.at(9) = 7;
  ConstructionSummaryControls c = ControlsOfTheProject();
  c.voltext = "4321";
  EXPECT_EQ(Ok(c), ConstructionSummaryOk::StoredAndRun);
  ASSERT_GE(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "<text 7542>");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbOKOnly);
  EXPECT_EQ(Bv().Bv_Window(0, 0), 1000.0f);
  EXPECT_EQ(Bv().Bv_VOLYM, 4321.0f);
  EXPECT_EQ(Bv().LeakTestInput.Choice.at(9), 7);
  EXPECT_EQ(runs_.size(), 2u);
}

TEST_F(ConstructionSummaryStore, ALeakageAboveTheOneAt20KAsksAndNoTakesItForBoth) {
  const struct {
    int answer;
    Single at20;
    double factor;  // (at20 / 1.0 - 1) / √20 · 100
  } cases[] = {{vbNo, 1.0f, 0.0}, {vbYes, 0.8f, -20.0 / std::sqrt(20.0)}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.answer);
    boxes_.Clear();
    boxes_.QueueAnswer(k.answer);
    ConstructionSummaryControls c = ControlsOfTheProject();
    c.leaking = "1.0";
    c.leakfakt = "0.8";
    EXPECT_EQ(Ok(c), ConstructionSummaryOk::StoredAndRun);
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes_.Records()[0].prompt, "<text 388>\r\n<text 7543>");
    EXPECT_EQ(boxes_.Records()[0].title, "<text 7544>");
    EXPECT_EQ(boxes_.Records()[0].buttons, vbYesNo);
    EXPECT_EQ(c.leakfakt, k.answer == vbNo ? "1.0" : "0.8");
    EXPECT_EQ(Bv().Bv_Leaking, 1.0f);
    EXPECT_EQ(Bv().Bv_Leaking2, k.at20);
    EXPECT_NEAR(Bv().Bv_Leakfakt, k.factor, 1e-4);
    LoadConstructionWorkSet();
  }
}

TEST_F(ConstructionSummaryStore, ANewFloorAreaRescalesTheFlowsTypedInAbsoluteUnits) {
  // 100 m² become 200 m²: a flow typed in l/s (sort 3) keeps its size, so its value per m² halves;
  // one typed per m² (sort 1) stays. A change of 0.01 m² or less is none.
  BvInput& bv = Bv();
  const struct {
    const char* typed;
    Single area;
    Single absoluteFlow, perSquareMetreFlow;
  } cases[] = {{"200", 200, 1.0f, 2.0f}, {"100,009", 100, 2.0f, 2.0f}, {"100.02", 100.02f, 2.0f * 100 / 100.02f, 2.0f}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    bv.Bv_Totalyta = 100;
    bv.Bv_FlowExcSort(1, 1) = 3;
    bv.Bv_FlowExcSort(2, 1) = 1;
    bv.Bv_SupplyAirFlow_Max.at(1) = 2.0f;
    bv.Bv_SupplyAirFlow_Max.at(2) = 2.0f;
    ConstructionSummaryControls c = ControlsOfTheProject();
    c.totyta = k.typed;
    EXPECT_EQ(Ok(c), ConstructionSummaryOk::StoredAndRun);
    EXPECT_EQ(bv.Bv_Totalyta, k.area);
    EXPECT_FLOAT_EQ(bv.Bv_SupplyAirFlow_Max.at(1), k.absoluteFlow);
    EXPECT_EQ(bv.Bv_SupplyAirFlow_Max.at(2), k.perSquareMetreFlow);
  }
}

TEST(ConstructionSummaryRules, WhichFlowsARescaleMultiplies) {
  // Per item k and system choice, the flow that follows the floor area when it was typed in an
  // absolute unit (sorts 3 to 11); items 7 to 12 and sorts 0 to 2 follow nothing.
  struct Case {
    Integer item, system, sort;
    int changed;  // 0 none, 1 supply maximum, 2 minimum flow, 3 hygiene 1, 4 hygiene 2
  };
  const Case cases[] = {{1, 3, 3, 1},  {1, 1, 11, 1}, {1, 1, 2, 0},  {2, 1, 4, 2}, {2, 2, 4, 0},
                        {3, 2, 5, 2},  {3, 4, 5, 3},  {3, 1, 5, 0},  {4, 4, 6, 4}, {4, 5, 6, 0},
                        {5, 5, 7, 3},  {6, 5, 8, 4},  {7, 5, 9, 0},  {12, 1, 9, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "item " << k.item << " system " << k.system << " sort " << k.sort);
    ResetAllState();
    BvInput& bv = Bv();
    bv.Bv_Systemval.at(2) = k.system;
    bv.Bv_FlowExcSort(2, k.item) = k.sort;
    bv.Bv_SupplyAirFlow_Max.at(2) = 1.0f;
    bv.Bv_MinFlow(2, 0) = 1.0f;
    bv.Bv_HygienFlow(2, 1) = 1.0f;
    bv.Bv_HygienFlow(2, 2) = 1.0f;
    RescaleAbsoluteAirFlows(0.5f);
    EXPECT_EQ(bv.Bv_SupplyAirFlow_Max.at(2), k.changed == 1 ? 0.5f : 1.0f);
    EXPECT_EQ(bv.Bv_MinFlow(2, 0), k.changed == 2 ? 0.5f : 1.0f);
    EXPECT_EQ(bv.Bv_HygienFlow(2, 1), k.changed == 3 ? 0.5f : 1.0f);
    EXPECT_EQ(bv.Bv_HygienFlow(2, 2), k.changed == 4 ? 0.5f : 1.0f);
  }
  ResetAllState();
}

TEST(ConstructionSummaryRules, LeakageFactorAndHeatCapacity) {
  // (1.0 / 0.5 - 1) / √20 · 100 = 22.36; equal figures and a leakage of 0 give 0.
  EXPECT_EQ(LeakageVariationFactor(0.5f, 0.5f), 0.0f);
  EXPECT_NEAR(LeakageVariationFactor(0.5f, 1.0f), 22.3607, 1e-3);
  EXPECT_EQ(LeakageVariationFactor(0.0f, 3.0f), 0.0f);
  EXPECT_EQ(LeakageVariationFactor(0.01f, 3.0f), 0.0f);
  // An own value of 10 hours is 10 · 36000; 0 hours and an empty class value never go below 1.
  EXPECT_EQ(InternalHeatCapacity(3, 10, "2000000"), 360000.0f);
  EXPECT_EQ(InternalHeatCapacity(3, 0, "2000000"), 1.0f);
  EXPECT_EQ(InternalHeatCapacity(1, 10, "500000"), 500000.0f);
  EXPECT_EQ(InternalHeatCapacity(2, 0, ""), 1.0f);
}

}  // namespace
}  // namespace qn7
