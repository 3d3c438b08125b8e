#include <gtest/gtest.h>

#include <vector>

#include "app/result_bar_links.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "platform/chart_control.h"
#include "results/output/bar_charts.h"
#include "results/window/bar_choice.h"
#include "results/window/presentation_modes.h"
#include "results/window/res_form_fixture.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_vars.h"
#include "settings/first_project_choice.h"

namespace qn7 {
namespace {

TEST(DisplayModeTest, DerivedFromPresentationFiguresAndSupplyQuantity) {
  struct Case {
    Long G, D, PE;
    Integer expected;
  };
  const Case cases[] = {{0, 3, 1, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {1, 2, 1, 2}, {2, 1, 0, 1}, {2, 6, 1, 6},
                        {3, 1, 1, 3}, {3, 3, 1, 3}, {3, 2, 1, 4}, {3, 4, 1, 4}, {3, 0, 1, 0}, {3, 6, 1, 0},
                        {6, 1, 0, 5}, {6, 1, 3, 6}, {4, 1, 1, 7}, {5, 2, 1, 7}, {-1, 1, 1, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(DisplayModeFor(c.G, c.D, c.PE, 7), c.expected) << c.G << " " << c.D << " " << c.PE;
}

TEST(DisplayModeTest, StartModes) {
  // The start's working modes open the duration, energy-bar and supply views.
  const std::pair<Integer, Long> modes[] = {{1, kViewDuration}, {2, kViewEnergyBars}, {3, kViewSupply}, {0, 9}, {4, 9}};
  for (auto [working, expected] : modes) EXPECT_EQ(StartPresentationMode(working, 9), expected) << working;
}

class ViewsTest : public test::ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    ResultRefreshLinks& links = resultRefreshLinks();
    links.Form_Resize = [this](FormAccess&) { ++layouts; };
    links.DrawResultDiagrams = [this] { charts.push_back("duration"); };
    // The window's own bar charts and stored bars.
    InstallResultChartLinks();
    InstallResultBarLinks();
    main = &forms.Open("Grunden");
    main->Add("MNUHelp_ShowResInSiff", "Menu");
    main->Add("MNUHelp_ShowEnergy", "Menu");
  }
  Long G() const { return popt().Precentation_Mode_G; }
  Long D() const { return popt().Precentation_Mode_D; }
  Integer Display() const { return ResVars().myPrecentation_Mode_D; }
  // The value axis title of ChartEP tells which bar chart was drawn last.
  std::string ChartTitle() { return ChartOf(res, "ChartEP").AxisTitle(ChartAxis::Y); }

  MapForms forms;
  ScopedForms scopedForms{forms};
  MapFormAccess* main = nullptr;
  int layouts = 0;
  std::vector<std::string> charts;  // duration diagram redraws
};

TEST_F(ViewsTest, FiguresKindFollowsBetweenBarAndDurationViews) {
  popt().Precentation_Mode_G = 3;
  popt().Precentation_Mode_D = 3;  // energy figures in the duration view
  ViewPowerStapleSelect_Click(res);
  EXPECT_EQ(G(), 2);
  EXPECT_EQ(D(), 1);
  // The bars' unit is the power unit, and the energy unit again for energy figures.
  ASSERT_NE(popt().StaplesPropPSortText, popt().StaplesPropESortText);
  EXPECT_EQ(ResVars().BarUnitText, popt().StaplesPropPSortText);
  EXPECT_FALSE(res.Visible("TypeOfDuration"));
  TypeOfDurSelV_Click(res, 0);
  EXPECT_EQ(G(), 3);
  EXPECT_EQ(D(), 3);
  EXPECT_EQ(Display(), 3);
  EXPECT_EQ(ResVars().BarUnitText, popt().StaplesPropESortText);

  popt().Precentation_Mode_G = 1;
  popt().Precentation_Mode_D = 2;
  TypeOfDurSelH_Click(res, 1);
  EXPECT_EQ(D(), 4);
  EXPECT_EQ(Display(), 4);
  EXPECT_EQ(appState().DiagramType, 1);
  EXPECT_EQ(appState().Ps_DiagramUserDay, 2);
  EXPECT_TRUE(res.Visible("ViewPowerFr"));
  EXPECT_FALSE(res.Visible("ViewEnergyFr"));
  ViewEnergyStapleSelect_Click(res);
  EXPECT_EQ(G(), 1);
  EXPECT_EQ(D(), 2);
}

TEST_F(ViewsTest, FiguresSwitchedOffStayOffInTheDurationView) {
  popt().Precentation_Mode_G = 1;
  popt().Precentation_Mode_D = 0;
  TypeOfDurSelV_Click(res, 3);
  EXPECT_EQ(D(), 0);
  EXPECT_EQ(Display(), 0);
  EXPECT_FALSE(res.Visible("ViewResInSiff"));
  EXPECT_EQ(main->Value("MNUHelp_ShowResInSiff"), 0);
}

TEST_F(ViewsTest, DurationChoiceSetsTypeMenuAndRedraws) {
  struct Case {
    Integer index;
    Integer type;
    bool showEnergy;
  };
  const Case cases[] = {{0, -1, false}, {1, 1, false}, {2, 0, true}, {3, -2, false}, {4, 4, false}};
  for (const Case& c : cases) {
    charts.clear();
    res.SetVisible("TypeOfDuration", true);
    TypeOfDurSelV_Click(res, c.index);
    EXPECT_EQ(appState().DiagramType, c.type) << c.index;
    EXPECT_EQ(main->Enabled("MNUHelp_ShowEnergy"), c.showEnergy) << c.index;
    EXPECT_EQ(appState().Ps_DiagramUserDay, 1);
    EXPECT_FALSE(res.Visible("TypeOfDuration"));
    // The refresh draws the diagrams once, the choice once more in its new type.
    EXPECT_EQ(charts, (std::vector<std::string>{"duration", "duration"})) << c.index;
  }
  TypeOfDurSelV_Click(res, 7);  // outside the buttons: type and menu stay
  EXPECT_EQ(appState().DiagramType, 4);
  EXPECT_FALSE(main->Enabled("MNUHelp_ShowEnergy"));
}

TEST_F(ViewsTest, DurationPanelCaptionsByUserDays) {
  test::SetTexts({544, 5370, 3336, 1050, 1010, 7578, 7579});
  res.SetCaption({"TypeOfDurSelH", 0}, "Temperatur Helg");
  runTables().Bl_TwoUserDays = false;
  ViewDurationSelect_Click(res);
  EXPECT_TRUE(res.Visible("TypeOfDuration"));
  EXPECT_EQ(res.Caption({"TypeOfDurSelV", 0}), "T544");
  EXPECT_EQ(res.Caption({"TypeOfDurSelV", 4}), "T1010");
  EXPECT_EQ(res.Caption({"TypeOfDurSelH", 0}), "Temperatur Helg");
  runTables().Bl_TwoUserDays = true;
  ViewDurationSelect_Click(res);
  EXPECT_EQ(res.Caption({"TypeOfDurSelV", 2}), "T3336 T7578");
  EXPECT_EQ(res.Caption({"TypeOfDurSelH", 0}), "T544 T7579");
}

TEST_F(ViewsTest, EnergyAndPowerFiguresKeepTheView) {
  popt().Precentation_Mode_G = 3;
  popt().Precentation_Mode_D = 3;
  ViewPower_Click(res);
  EXPECT_EQ(G(), 3);
  EXPECT_EQ(D(), 4);
  ViewEnergy_Click(res);
  EXPECT_EQ(D(), 3);
  ViewSystemSelect_Click(res);
  EXPECT_EQ(G(), 6);
  EXPECT_EQ(D(), 3);  // the supply view keeps the figures mode
  res.SetVisible("TypeOfDuration", true);
  ViewPowerStapleSelect_MouseMove(res);
  EXPECT_FALSE(res.Visible("TypeOfDuration"));
}

TEST_F(ViewsTest, StoredHeatCheckBoxRunsTheCalculationTwice) {
  int runs = 0;
  runDriverHook() = [&](const Variant&, const Variant&, bool show, Primärenergi*&, Integer aggregate, Integer last) {
    ++runs;
    EXPECT_TRUE(show);
    EXPECT_EQ(aggregate, 1);
    EXPECT_EQ(last, 0);
  };
  res.SetValue("ViewInput", 0);
  ViewInput_MouseUp(res);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().Bl_ShowStoredHeat, 0);
  EXPECT_EQ(appState().CurrentOperation, "Res");
  res.SetValue("ViewInput", 1);
  ViewInput_MouseUp(res);
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(appState().Bl_ShowStoredHeat, 1);
  runDriverHook() = nullptr;
}

class RefreshTest : public ViewsTest {};

TEST_F(RefreshTest, EnergyTableClosesTheGapsOfHiddenRows) {
  struct Case {
    bool row20, row40, row38;
    int A, B, C, D, E;
  };
  const Case cases[] = {{false, false, false, 0, -300, 795, 795, 2160},
                        {true, true, true, 300, 300, 1395, 1950, 3315},
                        {true, false, false, 300, 0, 1095, 1095, 2460},
                        {false, true, false, 0, 0, 1095, 1095, 2460},
                        {false, false, true, 0, -300, 795, 1350, 2715}};
  for (const Case& c : cases) {
    const EnergyTableOffsets o = EnergyTableOffsetsFor(c.row20, c.row40, c.row38);
    EXPECT_EQ(o.A, c.A);
    EXPECT_EQ(o.B, c.B);
    EXPECT_EQ(o.C, c.C);
    EXPECT_EQ(o.D, c.D);
    EXPECT_EQ(o.E, c.E);
  }
}

TEST_F(RefreshTest, RowsPlacedWithoutAndWithTheOptionalRows) {
  SetDataTo_Screen_Click(res);
  EXPECT_DOUBLE_EQ(res.Top({"Restot_E", 3}), 1260);
  EXPECT_DOUBLE_EQ(res.Top({"Desc_E", 11}), 3660);
  EXPECT_DOUBLE_EQ(res.Top("PrimEnergy_Shape"), 6255);
  EXPECT_DOUBLE_EQ(res.Top({"HelpE", 21}), 7940);
  EXPECT_DOUBLE_EQ(res.Height("EnergiInSiff"), 7710);
  EXPECT_FALSE(res.Visible({"Resdag_E", 20}));
  EXPECT_FALSE(res.Visible({"Resdag_E", 40}));
  EXPECT_FALSE(res.Visible({"Resdag_E", 38}));
  EXPECT_FALSE(res.Visible("BBRShape"));

  YearResult().PrimEnergy_SolarCollector().SetEne(0, 5);
  YearResult().CoolDistrict().SetEne(0, 5);
  appState().Bl_SolarCellUnit = 1;
  res.LookOf("EnergiInSiff").top = 500;
  res.LookOf("EnergiInSiff").left = 120;
  ResVars().ShowBBRFrame = true;
  SetDataTo_Screen_Click(res);
  EXPECT_DOUBLE_EQ(res.Top({"Restot_E", 20}), 1260);
  EXPECT_DOUBLE_EQ(res.Top({"Restot_E", 3}), 1560);
  EXPECT_DOUBLE_EQ(res.Top({"Restot_E", 11}), 4260);
  EXPECT_DOUBLE_EQ(res.Top({"Restot_E", 38}), 7175);
  EXPECT_DOUBLE_EQ(res.Top({"Restot_E", 21}), 9095);
  EXPECT_DOUBLE_EQ(res.Height("EnergiInSiff"), 8865);
  EXPECT_TRUE(res.Visible({"Resdag_E", 20}));
  EXPECT_TRUE(res.Visible({"Resdag_E", 40}));
  EXPECT_TRUE(res.Visible("BBR_Frame"));
  EXPECT_DOUBLE_EQ(res.Top("BBR_Frame"), 500 + 8865);
  EXPECT_DOUBLE_EQ(res.Left("BBR_Frame"), 120);
  EXPECT_DOUBLE_EQ(res.Top("BuildingNetNeed"), 8820);
}

TEST_F(RefreshTest, QuantityOptionsPerSquareMetre) {
  popt().Language().SetStrings(4343, "Producerad värme [kWh]");
  popt().Language().SetStrings(4344, "Köpt bränsle [kWh] kWh");
  popt().Language().SetStrings(4345, "Bränslekostnad [kr]");
  appState().Ps_PerM2Index = 1;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Graf", 1}), "Producerad värme [kWh/m²]");
  EXPECT_EQ(res.Caption({"Graf", 2}), "Köpt bränsle [kWh/m²] kWh/m²");
  EXPECT_EQ(res.Caption({"Graf", 3}), "Bränslekostnad [kr/m²]");
  EXPECT_EQ(res.Caption({"Graf", 4}), "CO2 [kg/m²]");
  appState().Ps_PerM2Index = 0;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Graf", 2}), "Köpt bränsle [kWh] kWh");
  EXPECT_EQ(res.Caption({"Graf", 4}), "CO2 [kg]");
}

TEST_F(RefreshTest, OneBarStoresTheFirstResultAndHidesTheList) {
  popt().StaplesPropNrOfCol = 1;
  runTables().Ps_RunSummary(1, 0) = 2.5f;  // the cooling factor, slot 6 of a stored bar
  SetDataTo_Screen_Click(res);
  EXPECT_FLOAT_EQ(ResultBars().StapelValue(Variant(Integer{1})), 2.5f);
  EXPECT_FALSE(res.Visible("SERIE"));
  runTables().Ps_RunSummary(1, 0) = 3.0f;
  SetDataTo_Screen_Click(res);  // bar 1 holds a result now: not stored again
  EXPECT_FLOAT_EQ(ResultBars().StapelValue(Variant(Integer{1})), 2.5f);
}

TEST_F(RefreshTest, SeveralBarsFillTheListAndSelectTheFirst) {
  popt().StaplesPropNrOfCol = 3;
  for (Integer b = 1; b <= 3; ++b) ResultBars().SetStaplename(b, "Bar " + std::to_string(b));
  appState().AutoCalcActive = 1;  // the bar choice returns at once, leaving its request
  appState().Ps_StoreResultPending = 1;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(BarChoice().Witch_do, 1);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
  ASSERT_EQ(res.ListCount("SERIE"), 3);
  EXPECT_EQ(res.List("SERIE", 2), "Bar 3");
  EXPECT_EQ(res.ListIndex("SERIE"), 0);
  EXPECT_TRUE(res.Visible("SERIE"));
  EXPECT_FALSE(res.Visible("Diag"));
  res.SetListIndex("SERIE", 2);
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.ListIndex("SERIE"), 2);
  popt().StaplesPropNrOfCol = 2;  // the list got shorter than the remembered entry
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.ListIndex("SERIE"), 0);
  // In the supply view the pending result waits for a view with the bar list.
  appState().Ps_StoreResultPending = 1;
  popt().Precentation_Mode_G = 6;
  MyPrimEnergy()->UnitNr = 0;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RefreshTest, FiguresAreaAndMenuMarkFollowTheDisplayMode) {
  popt().Precentation_Mode_D = 0;
  SetDataTo_Screen_Click(res);
  EXPECT_FALSE(res.Visible("ViewResInSiff"));
  EXPECT_EQ(main->Value("MNUHelp_ShowResInSiff"), 0);
  popt().Precentation_Mode_D = 1;
  SetDataTo_Screen_Click(res);
  EXPECT_TRUE(res.Visible("ViewResInSiff"));
  EXPECT_EQ(main->Value("MNUHelp_ShowResInSiff"), -1);
}

TEST_F(RefreshTest, ProjectLabels) {
  test::SetTexts({2893, 5258, 4357, 4352});
  Pv().Pv_ChangeTime = 230101120000;
  appState().StartOriginStamp = 230101120000;
  appState().StartOrigin = 4;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text1", 0}), "T2893");
  EXPECT_EQ(res.Caption({"Text2", 0}), "T5258");
  appState().StartOrigin = 3;
  appState().StartOriginName = "Kontor.qn7";
  appState().Ps_AktuelProjectFile = "/p/Kontor.qn7";
  appState().Ps_ProjectFileTitle = "Kontor";
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text1", 0}), "Kontor");
  EXPECT_EQ(res.Caption({"Text2", 0}), "T4352Kontor.qn7");
  // Edited since the start: the label beside "Ändrad:" is the time of the edit, 2 January 2023
  // 08:30:00, as yymmddhhmmss.
  Pv().Pv_ChangeTime = 230102083000;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text2", 0}), "2023/01/02 08:30:00");
  // A new project without a name yet.
  appState().Ps_AktuelProjectFile.clear();
  appState().Ps_ProjectFileTitle.clear();
  Pv().Pv_ChangeTime = 999999999999;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text2", 0}), "T4357");
}

// The start's office from an unedited type file carries the same stamp as any type building
// opened after it: File > New > Residence and School are new projects, not "Kontorshus".
TEST_F(RefreshTest, ATypeBuildingOpenedAfterTheStartIsANewProjectNotTheStartsOffice) {
  test::SetTexts({2893, 5258, 5259, 5260, 4357});
  appState().StartOriginStamp = 999999999999;
  appState().StartOrigin = 1;
  appState().StartOriginName = "Kontorshus";
  appState().Ps_StartProjectFileName = "Kontorshus";
  appState().Ps_AktuelProjectFile.clear();
  Pv().Pv_ChangeTime = 999999999999;
  appState().Ps_ProjectFileName = appState().Ps_ProjectFileTitle = "Kontorshus";
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text2", 0}), "Kontorshus");
  for (const char* name : {"Ny bostad", "Ny skola", "Nytt kontor"}) {
    appState().Ps_ProjectFileName = appState().Ps_ProjectFileTitle = name;
    SetDataTo_Screen_Click(res);
    EXPECT_EQ(res.Caption({"Text2", 0}), "T4357") << name;
    EXPECT_EQ(res.Caption({"Text1", 0}), "T2893");
  }
}

// A type building the start made has no file: its origin label names it until the first edit,
// then carries the edit's time; a project with a file shows its name beside that time.
TEST_F(RefreshTest, AnEditedProjectWithoutAFileShowsTheTimeOfItsEdit) {
  test::SetTexts({2893, 5258, 4357});
  appState().StartOriginStamp = 230101120000;
  appState().StartOrigin = 4;
  appState().Ps_AktuelProjectFile.clear();
  appState().Ps_ProjectFileTitle = "Ny bostad";
  Pv().Pv_ChangeTime = 230101120000;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text1", 0}), "T2893");
  EXPECT_EQ(res.Caption({"Text2", 0}), "T5258");
  Pv().Pv_ChangeTime = 230102083000;  // edited, and the run refreshes the window
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text1", 0}), "T2893");
  EXPECT_EQ(res.Caption({"Text2", 0}), "2023/01/02 08:30:00");
  SetDataTo_Screen_Click(res);  // a second run changes nothing
  EXPECT_EQ(res.Caption({"Text2", 0}), "2023/01/02 08:30:00");
  // Saved under a file: the name in the project label, the time of the edit beside it.
  appState().Ps_AktuelProjectFile = "/p/Villa.qn7";
  appState().Ps_ProjectFileTitle = "Villa";
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text1", 0}), "Villa");
  EXPECT_EQ(res.Caption({"Text2", 0}), "2023/01/02 08:30:00");
  // File-new: the new project's text, as before.
  appState().Ps_AktuelProjectFile.clear();
  appState().Ps_ProjectFileTitle.clear();
  Pv().Pv_ChangeTime = 999999999999;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(res.Caption({"Text2", 0}), "T4357");
}

TEST_F(RefreshTest, LayoutRunsAgainOnlyWhenViewOrDisplayModeChanged) {
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(layouts, 2);
  EXPECT_EQ(ResVars().LastLayoutKey, 11);
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(layouts, 3);
  popt().Precentation_Mode_G = 2;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(layouts, 5);
  EXPECT_EQ(ResVars().LastLayoutKey, 21);
}

TEST_F(RefreshTest, ContentByView) {
  test::SetTexts({7023, 7024});
  struct Case {
    Long G, D, PE;
    const char* title;  // of the bar chart; empty: the duration diagrams
    bool chartHolder;
    const char* boldButton;
  };
  const Case cases[] = {{1, 1, 1, "T7024 [kWh/m²,", true, "ViewEnergyStapleSelect"},
                        {2, 1, 1, "T7023 [W/m²]", true, "ViewPowerStapleSelect"},
                        {3, 3, 1, "", false, "ViewDurationSelect"},
                        {6, 1, 4, "CO2 [kg]", true, "ViewSystemSelect"}};
  MyPrimEnergy()->UnitNr = 0;
  popt().StaplesPropPSort = 0;
  for (const Case& c : cases) {
    charts.clear();
    ChartOf(res, "ChartEP").SetAxisTitle(ChartAxis::Y, "");
    popt().Precentation_Mode_G = c.G;
    popt().Precentation_Mode_D = c.D;
    popt().Precentation_Mode_PE = c.PE;
    SetDataTo_Screen_Click(res);
    EXPECT_EQ(ChartTitle().rfind(c.title, 0), 0u) << c.G << ": " << ChartTitle();
    EXPECT_EQ(charts.size(), c.G == 3 ? 1u : 0u) << c.G;
    EXPECT_EQ(res.Visible("ChartHolder"), c.chartHolder) << c.G;
    EXPECT_EQ(res.Visible({"Varak", 1}), !c.chartHolder) << c.G;
    for (const char* b : {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"})
      EXPECT_EQ(res.FontBold(b), std::string(b) == c.boldButton) << c.G << " " << b;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RefreshTest, WelcomeDurationCurvesModeShowsTheEnergyBarsInOnePass) {
  test::SetTexts({7024});
  popt().Precentation_Mode_G = 0;
  popt().Precentation_Mode_D = 0;
  SetDataTo_Screen_Click(res);
  EXPECT_EQ(G(), 1);
  EXPECT_EQ(D(), 1);
  EXPECT_EQ(Display(), 1);
  EXPECT_EQ(ChartTitle().rfind("T7024", 0), 0u);
  EXPECT_EQ(layouts, 2);  // one refresh: the layout of its own pass and of the new view
  EXPECT_TRUE(res.Visible("ViewResInSiff"));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(RefreshTest, AFailureIsReportedAndEndsTheRefresh) {
  test::SetTexts({1307});
  res.Remove({"Text1", 0});
  res.SetCaption({"Graf", 1}, "kept");
  SetDataTo_Screen_Click(res);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "ResSiff-FormLoad");
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("T1307", 0), 0u);
  EXPECT_EQ(ChartTitle(), "");  // the steps after the failing one are skipped
}

}  // namespace
}  // namespace qn7
