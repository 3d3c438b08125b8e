// The graph copy window's drawing and size sets: the chart's font size rounded halves to even, the
// style from bold and italic, the legend and a white unframed backdrop; the duration layouts'
// parts of the day and axes, the diagram routine of each graph type, the redirection ended in
// every case; the size sets saved, overwritten, loaded, deleted, refused beyond 100, clamped, and
// kept through the settings file.
#include "dialogs/results/graph_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/diagram_pane.h"
#include "common/app_state.h"
#include "platform/canvas.h"
#include "printing/diagram_routines.h"
#include "settings/copy_size_class.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class GraphCopy : public test::StateTest {
 protected:
  void TearDown() override {
    diagramRoutineHooks() = {};
    prepareDiagramPaneHook() = nullptr;
    diagramPaneSurfaces().CopyPane = nullptr;
    test::StateTest::TearDown();
  }
};

TEST_F(GraphCopy, TheChartTakesTheChosenFontLegendAndAWhiteBackdrop) {
  const struct {
    std::string size;
    double points;
  } sizes[] = {{"10.5", 10}, {"11.5", 12}, {"12", 12}, {"10,5", 10}, {"9.49", 9}, {"tolv", 0}, {"-3", 0}, {"", 0}};
  for (const auto& s : sizes) EXPECT_EQ(GraphCopyChartPoints(s.size), s.points) << s.size;

  const struct {
    bool bold, italic;
    int style;
  } styles[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
  for (const auto& s : styles) {
    RecordingChart chart;
    GraphCopyChoices c;
    c.fontName = "Courier New";
    c.fontSize = "11.5";
    c.bold = s.bold;
    c.italic = s.italic;
    c.legend = false;
    ApplyGraphCopyLook(chart, c);
    const ChartFont expected{"Courier New", 12, s.style};
    EXPECT_EQ(chart.LegendFont(), expected);
    for (int axis = 0; axis < kChartFontAxes; ++axis) {
      EXPECT_EQ(chart.AxisTitleFont(axis), expected);
      EXPECT_EQ(chart.AxisLabelFont(axis), expected);
    }
    EXPECT_FALSE(chart.ShowLegend());
    EXPECT_EQ(chart.Backdrop(), (ChartBackdrop{1, 0xFFFFFF, 0, 0}));
  }
  // A size that is no number leaves the chart's size as it was.
  RecordingChart chart;
  GraphCopyChoices c;
  c.fontSize = "14";
  ApplyGraphCopyLook(chart, c);
  c.fontSize = "stor";
  ApplyGraphCopyLook(chart, c);
  EXPECT_EQ(chart.LegendFont().size, 14);
  EXPECT_TRUE(chart.ShowLegend());
}

TEST_F(GraphCopy, EachDurationLayoutDrawsItsPartsOfTheDayIntoTheCopyPicture) {
  RecordingCanvas picture(9000, 6000);
  picture.Line(0, 0, 100, 100);
  diagramPaneSurfaces().CopyPane = [&picture]() -> Canvas* { return &picture; };
  std::vector<std::string> calls;
  prepareDiagramPaneHook() = [&](Integer, Long, Long, Long) {
    calls.push_back("pane " + std::to_string(appState().Pv_DayPart) + " type " + std::to_string(popt().VarakPropType));
  };
  DiagramRoutineHooks& h = diagramRoutineHooks();
  h.Axlar = [&](Integer& part, Long, Long, Long) { calls.push_back("axes " + std::to_string(part)); };
  h.DrawBuilding = [&](Long, Integer) { calls.push_back("power"); };
  h.Draw_Klimat_FTemp = [&](Long, Integer flag) { calls.push_back("climate " + std::to_string(flag)); };
  h.Draw_Build_Temp = [&](Long, Integer) { calls.push_back("building"); };
  h.DrawBuildingTemperatur = [&](const Variant&, Integer) { calls.push_back("indoor"); };
  const struct {
    int layout;
    Integer type;
    std::vector<std::string> expected;
  } cases[] = {
      {1, 1, {"pane 1 type 1", "axes 1", "power"}},
      {2, 1, {"pane 2 type 2", "axes 2", "power"}},
      {3, -1, {"pane 1 type 3", "axes 1", "building", "pane 2 type 3", "axes 2", "building"}},
      {4, 0, {"pane 1 type 4", "axes 1", "climate -1", "pane 2 type 4", "axes 2", "climate -1"}},
      // One diagram for both parts: the axes of the whole day, twice.
      {5, -2, {"pane 1 type 5", "axes 0", "indoor", "pane 2 type 5", "axes 0", "indoor"}},
      {6, 1, {"pane 0 type 6", "axes 0", "power"}},
      // A diagram type without a button: the axes alone.
      {1, 3, {"pane 1 type 1", "axes 1"}},
      {7, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    calls.clear();
    appState().DiagramType = c.type;
    popt().prints().ActivePrint = 1;
    GraphCopyChoices choices;
    choices.fontName = "Times New Roman";
    choices.fontSize = "10,5";
    choices.italic = true;
    ScreenGraph(c.layout, choices);
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(popt().VarakPropType, 0) << "the main window's routines draw on their own panes again";
    EXPECT_EQ(popt().prints().ActivePrint, 0);
    if (c.layout <= 6) {
      EXPECT_FLOAT_EQ(popt().VarakPropFontsize, 10.5f);
      EXPECT_EQ(popt().VarakPropFontName, "Times New Roman");
      EXPECT_TRUE(popt().VarakPropFontitalic);
      EXPECT_TRUE(picture.Ops().empty()) << "the picture is cleared first";
    }
  }
  // A routine that fails still hands the drawing back.
  h.DrawBuilding = [](Long, Integer) { throw std::runtime_error("fel"); };
  appState().DiagramType = 1;
  EXPECT_THROW(ScreenGraph(1, {}), std::runtime_error);
  EXPECT_EQ(popt().VarakPropType, 0);
}

TEST_F(GraphCopy, SizeSetsAreSavedLoadedDeletedAndKeptInTheSettingsFile) {
  ProgramSettings& ps = popt();
  ASSERT_EQ(ps.stapleSizeDataNrOf, 3);
  EXPECT_EQ(SizeSetInfo(0), "Ett nytt set. Nytt nr = 4");
  EXPECT_EQ(SizeSetInfo(2), "Ett använt set. Nr = 2");
  EXPECT_EQ(SizeSetQuestion(SizeSetMode::Save, 2), "Vill du spara aktuella data på plats (gamla värden skrivs över)2");
  EXPECT_EQ(SizeSetQuestion(SizeSetMode::Save, 0), "Vill du spara aktuella data på plats 4");
  EXPECT_EQ(SizeSetQuestion(SizeSetMode::Load, 3), "Vill du hämta värden från plats 3 med namn " + ps.StapleSizeData(3)->Name);
  EXPECT_EQ(SizeSetQuestion(SizeSetMode::Delete, 1), "Vill du ta bort värden från plats 1 med namn " + ps.StapleSizeData(1)->Name);
  EXPECT_EQ(SizeSetQuestionTitle(SizeSetMode::Load), "HÄMTA");

  GraphCopySize f;
  f.name = "New";
  f.fontSize = "9";
  f.fontName = "Courier New";
  f.bold = true;
  f.width = "8000";
  f.height = "6000";
  f.legend = false;
  EXPECT_EQ(SaveSizeSet(0, f), 4);
  EXPECT_EQ(ps.stapleSizeDataNrOf, 4);
  const CopySizeClass* saved = ps.StapleSizeData(4);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->Name, "New");
  EXPECT_FLOAT_EQ(saved->Fontsize, 9);
  EXPECT_FLOAT_EQ(saved->Width, 8000);
  EXPECT_FLOAT_EQ(saved->Height, 6000);
  EXPECT_FALSE(saved->Legend);
  EXPECT_FALSE(saved->BW) << "a named set keeps no black-and-white option";
  // Overwriting set 2 with a typed name; sizes a window cannot take are clamped.
  f.name = "Typed";
  f.width = "100";
  f.height = "99999";
  EXPECT_EQ(SaveSizeSet(2, f), 2);
  EXPECT_EQ(ps.StapleSizeData(2)->Name, "Typed");
  EXPECT_FLOAT_EQ(ps.StapleSizeData(2)->Width, kGraphCopyMinWidth);
  EXPECT_FLOAT_EQ(ps.StapleSizeData(2)->Height, kGraphCopyMaxHeight);
  const GraphCopySize loaded = LoadSizeSet(4);
  EXPECT_EQ(loaded.fontName, "Courier New");
  EXPECT_EQ(loaded.width, "8000");
  EXPECT_EQ(loaded.height, "6000");
  EXPECT_TRUE(loaded.bold);

  // Set 0 with the black-and-white option, through the settings file.
  f.width = "9000";
  StoreLastGraphCopy(f, true);
  test::ScratchFolder folder;
  ps.SaveIniFile(folder.path().string());
  ps.StapleSizeDataDelete(4);
  StoreLastGraphCopy(GraphCopySize{}, false);
  ASSERT_EQ(ps.Load_ProgramImage_ADM((folder.path() / "QN7.INI").string()), 1);
  ASSERT_EQ(ps.stapleSizeDataNrOf, 4);
  EXPECT_EQ(ps.StapleSizeData(4)->FontName, "Courier New");
  EXPECT_EQ(ps.StapleSizeData(2)->Name, "Typed");
  GraphCopySize last;
  bool blackWhite = false;
  ASSERT_TRUE(ReadLastGraphCopy(last, blackWhite));
  EXPECT_TRUE(blackWhite);
  EXPECT_EQ(last.width, "9000");

  // Deleting set 2 of 4 moves 3 and 4 down and selects the row before.
  const std::string third = ps.StapleSizeData(3)->Name;
  EXPECT_EQ(DeleteSizeSet(2), 1);
  EXPECT_EQ(ps.stapleSizeDataNrOf, 3);
  EXPECT_EQ(ps.StapleSizeData(2)->Name, third);
  EXPECT_EQ(DeleteSizeSet(0), 0) << "row New deletes nothing";
  EXPECT_EQ(ps.stapleSizeDataNrOf, 3);

  // The 101st set is refused and nothing changes.
  while (ps.stapleSizeDataNrOf < ProgramSettings::kStapleSizeDataMax) ASSERT_GT(SaveSizeSet(0, f), 0);
  EXPECT_EQ(SaveSizeSet(0, f), 0);
  EXPECT_EQ(ps.stapleSizeDataNrOf, ProgramSettings::kStapleSizeDataMax);
}

}  // namespace
}  // namespace qn7
