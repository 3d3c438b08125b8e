// The chart options window's logic over a map-backed form: which edits reach the definition,
// its diagram files, the preview table, the chart's own events and the movable panels.
#include <gtest/gtest.h>

#include "dialogs/common/graph_option.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/charts/chart_file_lines.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/graph_option_controls.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A click on a list entry, also on the one already selected.
void Pick(MapFormAccess& form, const char* list, int item) {
  // Written straight into the control's state, past SetListIndex, so that the call below is a
  // change even when the item was already the current one.
  form.At(list).listIndex = -1;
  form.SetListIndex(list, item);
}

// Three report variables in two runs, as the report generator fills them.
void FillThreeVariablesTwoRuns(Graph& g) {
  // Variables are numbered from 1 but files from 0, which is why the loop below passes v + 1
  // beside a plain f.
  g.SetVariablelistData(1, "Värme");
  g.SetVariablelistData(2, "El");
  g.SetVariablelistData(3, "Kyla");
  g.SetNameVariable(1, "Uppvärmning");
  g.SetNameVariable(2, "Fastighetsel");
  g.SetNameVariable(3, "Komfortkyla");
  g.SetFilelistData(0, "Bas.QN7");
  g.SetFilelistData(1, "Tillägg.QN7");
  // One row for each variable, one column for each run. Decimal comma and decimal point are mixed
  // on purpose of the checks further down: both "120,5" and "25.25" have to come out with a point.
  const char* values[3][2] = {{"120,5", "100"}, {"30", "25.25"}, {"4", "6"}};
  for (int v = 0; v < 3; ++v)
    for (int f = 0; f < 2; ++f) g.SetVariableValue(v + 1, f, values[v][f]);
}

// The form raises its events into the core and the core writes back to the same form, so a test
// acts by setting controls and then looks at the definition, the form or the recorded chart.
// GotFocus and LostFocus are called on the core directly, because setting a control does not move
// the focus.
class GraphOptionWindow : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // These placeholder texts let a test recognise a message by its number, as in the prompt "text
    // 9400".
    for (int n : {9400, 9401}) popt().Language().SetStrings(static_cast<Integer>(n), "text " + std::to_string(n));
    test::AddGraphOptionControls(form);
    // Connected before FormLoad and InitMe, so the writes these two make to the form also come
    // back as events. The first test relies on that when it checks that set-up changed nothing.
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      core.ControlEvent(name, index, event);
    });
    core.FormLoad();
    // The variables and files have to be in the definition before InitMe, which fills the window's
    // lists from it.
    FillThreeVariablesTwoRuns(core.GraphDefinition());
    core.InitMe({"Arial", "Times New Roman"});
  }
  Graph& g() { return core.GraphDefinition(); }
  // The cast is unchecked: it holds only while the form's "mschart" is a RecordingChart.
  RecordingChart& chart() { return static_cast<RecordingChart&>(*form.Chart("mschart")); }

  ScriptedMessageBoxes boxes;
  ScopedLocaleSigns point{defaultLocaleSigns()};
  // Declared before the core, which is built on it. Members are constructed in this order and
  // destroyed in reverse, so the form outlives the core.
  MapFormAccess form{"GraphOption"};
  GraphOptionCore core{form};
};

TEST_F(GraphOptionWindow, EditsReachTheDefinitionOnlyWhileTheirGroupHasTheFocus) {
  ASSERT_EQ(core.ProgramStatus, 1);
  EXPECT_EQ(form.ListCount("FontNameList"), 2);
  EXPECT_EQ(form.ListCount("VariableList"), 3);
  // Set-up wrote every box; none of its writes fed back.
  EXPECT_EQ(g().SerieCount, 4);
  form.SetText("SerieCount", "5");
  EXPECT_EQ(g().SerieCount, 4);  // no focus: a programmatic write
  core.GotFocus("SerieCount");
  struct Count {
    const char* typed;
    int series;
  };
  // The leading number with a point: "2,5" is 2; halves round to even.
  for (const Count c : {Count{"3", 3}, Count{"2.5", 2}, Count{"3.5", 4}, Count{"2,5", 2}}) {
    SCOPED_TRACE(c.typed);
    form.SetText("SerieCount", c.typed);
    // One typed text has to move the definition and the series list together, and the list starts
    // again at its first entry.
    EXPECT_EQ(g().SerieCount, c.series);
    EXPECT_EQ(form.ListCount("SelectedSerie"), c.series);
    EXPECT_EQ(form.ListIndex("SelectedSerie"), 0);
  }
  core.LostFocus("SerieCount");
  EXPECT_EQ(core.SerieStatus, 0);

  core.GotFocus("FileCount");
  // The box keeps the typed 0 while the definition and the list stop at one file, so text and
  // stored count differ here.
  form.SetText("FileCount", "0");
  EXPECT_EQ(form.Text("FileCount"), "0");
  EXPECT_EQ(form.ListCount("SelectedFileIndex"), 1);
  EXPECT_EQ(g().FileCount, 1);

  struct Font {
    // Style adds 1 for bold and 2 for italic; effect adds 512 for underline and 256 for
    // strike-through. The third case gives style 2 and effect 512 + 256 = 768.
    int bold, italic, underline, strike;
    Long style, effect;
  };
  core.GotFocus("GFontBold");
  for (const Font f : {Font{1, 1, 0, 0, 3, 0}, Font{1, 1, 1, 0, 3, 512}, Font{0, 1, 1, 1, 2, 768},
                       Font{0, 0, 0, 0, 0, 0}}) {
    // The focus was given to GFontBold alone, yet all four boxes are stored: focus counts for the
    // group, not for the single control.
    form.SetValue("GFontBold", f.bold);
    form.SetValue("GFontItalic", f.italic);
    form.SetValue("GFontUnderLine", f.underline);
    form.SetValue("GFontStrikeThrue", f.strike);
    EXPECT_EQ(g().Font.style, f.style);
    EXPECT_EQ(g().Font.effect, f.effect);
  }

  // A typed major division unticks its Auto and is kept; the other ticked fields get the chart's
  // automatic scale (the chart's default 100 .. 0 by 5, no minor division).
  const auto autoBefore = g().PrimAxisAuto;
  for (int i = 0; i < 4; ++i) form.SetValue(ControlId("Axis1Auto", i), 1);  // no focus: nothing stored
  EXPECT_EQ(g().PrimAxisAuto, autoBefore);
  // Ticking Auto hides its field even without focus; it is the storing that waits for the focus.
  EXPECT_FALSE(form.Visible(ControlId("Axis1", 0)));
  core.GotFocus("Axis1");
  form.SetText(ControlId("Axis1", 2), "7");
  EXPECT_EQ(form.Value(ControlId("Axis1Auto", 2)), 0);
  EXPECT_TRUE(form.Visible(ControlId("Axis1", 2)));
  // Control i is kept in slot i + 1 and slot 0 stays 0. The typed division is control 2, so slot 3
  // loses its Auto here and holds the 7 in the values below, between the automatic 100, 0 and 0.
  EXPECT_EQ(g().PrimAxisAuto, (std::array<Integer, 5>{0, 1, 1, 0, 1}));
  EXPECT_EQ(g().PrimAxisValue, (std::array<Single, 5>{0, 100, 0, 7, 0}));
  EXPECT_EQ(form.Text(ControlId("Axis1", 0)), "100");
  EXPECT_EQ(core.AxisStatus, 1);

  // Picture box size and plot area only from the option group.
  form.SetText(ControlId("PictureboxSize", 2), "7500");
  // Index 2 of the size boxes is slot 3, the width. It still has its starting 9000 because the
  // 7500 was typed without focus.
  EXPECT_EQ(g().Size[3], 9000);
  core.GotFocus("PictureboxSize");
  form.SetText(ControlId("PictureboxSize", 2), "7000");
  EXPECT_EQ(g().Size[3], 7000);
  EXPECT_DOUBLE_EQ(chart().Width(), 7000);  // redrawn at the new width
}

TEST_F(GraphOptionWindow, TheLegendBoxTakesTheShownStyleAndUntickingClearsItsName) {
  // An empty name means no legend. No group is given the focus in this test, and the tick still
  // reaches the definition, unlike the edits of the test before.
  ASSERT_TRUE(g().LegendName.empty());
  EXPECT_EQ(form.Text(ControlId("LegentList", 0)), "Standard");
  form.SetValue("Legent", 1);
  EXPECT_EQ(g().LegendName, "Standard");
  EXPECT_TRUE(form.Visible("EditLegend"));
  EXPECT_TRUE(chart().ShowLegend());
  form.SetValue("Legent", 0);
  EXPECT_TRUE(g().LegendName.empty());
  EXPECT_FALSE(form.Visible(ControlId("LegentList", 0)));
  EXPECT_FALSE(form.Visible("EditLegend"));
}

TEST_F(GraphOptionWindow, ASeriesVariableShowsItsValueInTheChosenFilesColumnAndItsNameAsLegend) {
  core.GotFocus("VariableList");
  Pick(form, "VariableList", 0);  // "Värme"
  EXPECT_EQ(g().SerieRefText(1), "Värme");
  EXPECT_EQ(form.Text("presentValue"), "120.5");  // "120,5" read with the comma
  // The definition counts these choices from 1, so list position 2 is stored as 3.
  Pick(form, "SerieInfo", 2);
  EXPECT_EQ(g().SerieInfoIndex(1), 3);
  EXPECT_EQ(form.Text("SerieInfoText"), "Uppvärmning");
  // With this choice the text is the variable's own name, shown but locked against typing.
  EXPECT_FALSE(form.Enabled("SerieInfoText"));
  Pick(form, "SerieInfo", 0);
  EXPECT_FALSE(form.Visible("SerieInfoText"));
}

TEST_F(GraphOptionWindow, ADefinitionEditedInTheWindowIsSavedAndReadBackByTheChartReader) {
  test::ScratchFolder folder;
  // This folder is what the save dialog is expected to open in, checked below as initialFolder.
  popt().Adress().Reports().Dir = folder.path().string();
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scoped(dialogs);
  // Save before any Save As names no file: refused, nothing written.
  EXPECT_FALSE(core.Save());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "text 9400");

  core.GotFocus("SerieCount");
  form.SetText("SerieCount", "3");
  core.GotFocus("VariableList");
  // The series is picked before its variable, because a variable goes to the series selected at
  // that moment. The file picks below follow the same order.
  Pick(form, "SelectedSerie", 1);
  Pick(form, "VariableList", 2);  // series 2 shows "Kyla"
  core.GotFocus("FileCount");
  form.SetText("FileCount", "2");
  Pick(form, "SelectedFileIndex", 1);
  Pick(form, "SelectedFile", 1);  // file 2 is the second run
  core.GotFocus("Stacking");
  form.SetValue("Stacking", 1);
  form.SetValue("ScaleAuto", 0);
  // Box 0 is slot 1 of the scale, read back below as Scale[1].
  form.SetText(ControlId("PictureBoxScale", 0), "250");
  core.GotFocus("GFontBold");
  form.SetValue("GFontBold", 1);

  const auto file = folder / "Värme.QN7ReportDiagram";
  // The answer has to be queued before SaveAs asks for it.
  dialogs.QueueSave(file);
  ASSERT_TRUE(core.SaveAs());
  const auto& asked = dialogs.Records().back().file;
  EXPECT_EQ(asked.filter, "Diagramfiler f\u00F6r rapporter (*.QN7ReportDiagram)|*.QN7ReportDiagram|Alla filer (*.*)|*.*");
  EXPECT_EQ(asked.title, "Diagramfiler f\u00F6r rapporter");
  EXPECT_EQ(asked.defaultExt, "QN7ReportDiagram");
  EXPECT_EQ(asked.initialFolder, folder.path());
  EXPECT_EQ(core.CurrentFile(), file);
  const std::string first = test::ReadFile(file);
  ASSERT_TRUE(core.Save());
  EXPECT_EQ(test::ReadFile(file), first);  // the same file, the same bytes

  FileReader reader;
  Graph back;
  Legends styles;
  // Read into a fresh Graph, so the values below can come only from the file and not from the
  // window's own definition.
  ASSERT_TRUE(LoadChartDefinition(file, reader, back, styles));
  EXPECT_EQ(back.SerieCount, 3);
  EXPECT_EQ(back.SerieRefText(2), "Kyla");
  // "Kyla" was position 2 in the list and is stored with its number from 1, here 3.
  EXPECT_EQ(back.SerieRefIndex(2), 3);
  EXPECT_EQ(back.FileCount, 2);
  EXPECT_EQ(back.FileRefIndex(2), 2);
  EXPECT_EQ(back.Stacking, 1);
  EXPECT_EQ(back.ScaleAuto, 0);
  EXPECT_EQ(back.Scale[1], 250);
  EXPECT_EQ(back.Font.style, 1);

  // Cancel writes nothing and keeps the current file.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
  // The current file is the one a plain Save writes to, so a cancelled dialog must not clear or
  // replace it.
  EXPECT_FALSE(core.SaveAs());
  EXPECT_EQ(core.CurrentFile(), file);
}

// The lists show the program's language and the definition stores positions and keys: the same
// picks in Swedish and in English save the same file, the empty file list's entry as "noData".
TEST_F(GraphOptionWindow, ThePicksOfTheListsAreStoredTheSameInEitherLanguage) {
  test::ScratchFolder folder;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scoped(dialogs);
  struct Language {
    const char* file;
    const char* noData;
    const char* dialogFilter;
  };
  const Language languages[] = {
      {"svenska", "Inga data", "Diagramfiler f\u00F6r rapporter (*.QN7ReportDiagram)|*.QN7ReportDiagram|Alla filer (*.*)|*.*"},
      {"english", "No data", "Diagram files for reports (*.QN7ReportDiagram)|*.QN7ReportDiagram|All files (*.*)|*.*"}};
  std::string saved[2];
  std::string shown[2];
  for (int l = 0; l < 2; ++l) {
    const Language& language = languages[l];
    SCOPED_TRACE(language.file);
    ASSERT_EQ(test::LoadSourceTreeLanguage(language.file), 2);
    // A fresh definition for each language. Without it the second round would start with the first
    // round's picks, and equal files would prove little.
    core.GraphDefinition() = Graph();
    FillThreeVariablesTwoRuns(core.GraphDefinition());
    core.InitMe({"Arial"});
    core.GotFocus("GraphType");
    Pick(form, "GraphType", 3);
    EXPECT_EQ(g().GraphType, 3);  // the window's own choice: the file holds no chart type
    core.GotFocus("TextOrientCatLabel");
    Pick(form, "TextOrientCatLabel", 2);
    core.GotFocus("SerieInfo");
    Pick(form, "SerieInfo", 1);
    core.GotFocus("DefStapleInfoChoise");
    Pick(form, "DefStapleInfoChoise", 4);
    // A definition whose files are gone: the list's one entry.
    form.Clear("SelectedFile");
    // With the list emptied, ViewFile puts in the entry for missing data, in the language just
    // loaded.
    g().ViewFile(form, 1);
    ASSERT_EQ(form.ListCount("SelectedFile"), 1);
    EXPECT_EQ(form.List("SelectedFile", 0), language.noData);
    Pick(form, "SelectedFile", 0);
    // Gathers what the user sees at the picked positions. The two languages must differ here, or
    // the equal files below would say nothing about the texts staying out of them.
    shown[l] = form.List("GraphType", 3) + "|" + form.List("TextOrientCatLabel", 2) + "|" + form.List("SerieInfo", 1) +
               "|" + form.List("DefStapleInfoChoise", 4) + "|" + form.List("SelectedSerie", 0);
    const auto file = folder / (std::string(language.file) + ".QN7ReportDiagram");
    dialogs.QueueSave(file);
    ASSERT_TRUE(core.SaveAs());
    EXPECT_EQ(dialogs.Records().back().file.filter, language.dialogFilter);
    saved[l] = test::ReadFile(file);
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_EQ(saved[0], saved[1]);
  EXPECT_NE(saved[0].find("noData"), std::string::npos);
  FileReader reader;
  Graph back;
  Legends styles;
  ASSERT_TRUE(LoadChartDefinition(folder / "english.QN7ReportDiagram", reader, back, styles));
  // The label direction is stored as its list position, 2 for 2, while the series information and
  // the file number count from 1: position 1 becomes 2 and position 0 becomes 1.
  EXPECT_EQ(back.CatAxLabOrient, 2);
  EXPECT_EQ(back.SerieInfoIndex(1), 2);
  EXPECT_EQ(back.FileRefIndex(1), 1);
}

TEST_F(GraphOptionWindow, ADamagedOrMissingFileIsRefusedAndTheWindowKeepsItsDefinition) {
  test::ScratchFolder folder;
  const auto file = folder / "trasig.QN7ReportDiagram";
  // The literal is split after \xA4 because a hex escape takes in each hex digit that follows;
  // joined, the 65 would become part of the character.
  test::WriteFile(file, "SerieCount\xA4" "65\r\n");  // more than 64 series
  core.GotFocus("SerieCount");
  // Two differs from the four series the window starts with, so a refused load that reset the
  // definition would show.
  form.SetText("SerieCount", "2");
  core.LostFocus("SerieCount");
  for (const auto& name : {std::filesystem::path(), file, folder / "saknas.QN7ReportDiagram"}) {
    SCOPED_TRACE(name.string());
    core.FileToLoad = name.string();
    // Cleared in each round so that the count below is one per refusal. After the loop the prompt
    // left is that of the last name, the missing file.
    boxes.Clear();
    EXPECT_FALSE(core.Load());
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(g().SerieCount, 2);
    EXPECT_EQ(form.Text("SerieCount"), "2");
  }
  EXPECT_EQ(boxes.Prompts()[0], "Cant find the file:" + (folder / "saknas.QN7ReportDiagram").string());
}

TEST_F(GraphOptionWindow, ThePreviewShowsTheMatrixAndTheChartIsPlacedAsTheDefinitionSays) {
  core.GotFocus("SerieCount");
  form.SetText("SerieCount", "3");
  for (int n = 1; n <= 3; ++n) {
    // The order inside this loop matters: the two picks below apply to the series selected here.
    Pick(form, "SelectedSerie", n - 1);
    Pick(form, "VariableList", n - 1);
    Pick(form, "SerieInfo", 2);  // the variable's name as legend
  }
  core.GotFocus("FileCount");
  form.SetText("FileCount", "2");
  for (int k = 1; k <= 2; ++k) {
    Pick(form, "SelectedFileIndex", k - 1);
    Pick(form, "SelectedFile", k - 1);
    Pick(form, "DefStapleInfoChoise", 1);  // "Filename"
  }
  const GraphOptionPreview p = core.PreView();
  // One heading row and three series give 4 rows; one name column and two files give 3 columns.
  EXPECT_EQ(p.rows, 4);
  EXPECT_EQ(p.columns, 3);
  EXPECT_EQ(p.cells[0], "");
  EXPECT_EQ(p.cells[0 + 10 * 1], "Bas.QN7");
  EXPECT_EQ(p.cells[0 + 10 * 2], "Tillägg.QN7");
  EXPECT_EQ(p.labels[1], "Uppvärmning");
  EXPECT_EQ(p.cells[3], "Komfortkyla");
  // A cell lies at row + 10 * column. Index 2 + 10 * 2 = 22 is thus series 2 in file 2, the
  // "25.25" of "El".
  EXPECT_EQ(p.cells[1 + 10 * 1], "120.5");
  EXPECT_EQ(p.cells[2 + 10 * 2], "25.25");
  EXPECT_EQ(p.cells[3 + 10 * 2], "6");
  // Index 4 is row 4 of column 0, the first row past the four in use; index 30 below is the first
  // column past the three.
  EXPECT_FALSE(p.cellShown[4]);
  EXPECT_FALSE(p.cellShown[0 + 10 * 3]);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(p.swatches[static_cast<std::size_t>(r)], g().SerieFillColor(r));

  // A fixed plot area is the plot rectangle, in the chart's twips; the chart sits at its size.
  core.GotFocus("ScaleAuto");
  form.SetValue("ScaleAuto", 0);
  const char* plot[4] = {"500", "400", "7500", "4600"};
  // The boxes run left, top, width, height, the order of the ChartRect expected below.
  for (int i = 0; i < 4; ++i) form.SetText(ControlId("PictureBoxScale", i), plot[i]);
  ASSERT_TRUE(chart().PlotRect().has_value());
  EXPECT_EQ(*chart().PlotRect(), (ChartRect{500, 400, 7500, 4600}));
  EXPECT_DOUBLE_EQ(chart().Width(), 9000);
  EXPECT_DOUBLE_EQ(chart().Height(), 6000);

  // Twelve series and eight files: ten rows and six columns.
  core.GotFocus("SerieCount");
  form.SetText("SerieCount", "12");
  core.GotFocus("FileCount");
  form.SetText("FileCount", "8");
  const GraphOptionPreview big = core.PreView();
  // Twelve series with a heading would need 13 rows and eight files with a name column 9 columns;
  // both stop at the table's limits. Index 9 + 10 * 5 = 59 is then the last cell shown.
  EXPECT_EQ(big.rows, 10);
  EXPECT_EQ(big.columns, 6);
  EXPECT_TRUE(big.cellShown[9 + 10 * 5]);
}

TEST_F(GraphOptionWindow, OnlyTheCopyCommandPutsTheChartOnTheClipboardAndTheScreenChartStays) {
  MemoryClipboard clipboard;
  ScopedClipboard scoped(clipboard);
  // A text of the user's own, so that a write to the clipboard by one of the steps below would be
  // seen.
  clipboard.SetText("the user's own text");
  core.GotFocus("Stacking");
  form.SetValue("Stacking", 1);  // a redraw
  core.Load();                   // a refused load
  (void)core.PreView();
  EXPECT_EQ(clipboard.GetText(), "the user's own text");
  const auto before = chart().Log().size();
  // The copy is drawn on a chart of its own. The log of the screen chart keeps its length, and the
  // stacking found on this one shows that the definition was applied to it.
  RecordingChart out;
  core.CopyGraph(out);
  EXPECT_TRUE(clipboard.GetImage().has_value());
  EXPECT_EQ(chart().Log().size(), before);
  EXPECT_TRUE(out.Stacking());
}

TEST_F(GraphOptionWindow, TheChartsEventsRecordItsPlotAndPlaceOnlyWhileItIsInUse) {
  // The fixture connects only the form's events; the chart's own have to be passed to the core
  // here.
  chart().SetEventHandler([this](const ChartEvent& e) { core.ChartEvent(e); });
  ChartEvent axis;
  axis.kind = ChartEvent::Kind::AxisSelected;
  axis.axisId = 1;
  axis.axisIndex = 1;
  // Fired twice because selecting the same axis again must leave the same tab and text.
  for (int twice = 0; twice < 2; ++twice) {
    chart().Fire(axis);
    EXPECT_EQ(form.Value("SSTab"), 0);
    EXPECT_EQ(form.Text("PAXinfo"), "axisID=1 AxisIndex=1");
  }

  ChartEvent plotMoved;
  plotMoved.kind = ChartEvent::Kind::PlotUpdated;
  chart().SetPlotRect(ChartRect{300.5, 200, 7000, 4500});
  chart().Fire(plotMoved);  // not in use: nothing recorded
  EXPECT_EQ(g().Scale, (std::array<Single, 5>{0, 0, 0, 8000, 5000}));
  ChartEvent focus;
  focus.kind = ChartEvent::Kind::GotFocus;
  // From here the chart counts as in use, and the same event that was ignored above is now
  // recorded in the boxes and in slots 1 to 4 of the scale.
  chart().Fire(focus);
  chart().Fire(plotMoved);
  EXPECT_EQ(form.Text(ControlId("PictureBoxScale", 0)), "300.5");
  EXPECT_EQ(form.Text(ControlId("PictureBoxScale", 3)), "4500.0");
  EXPECT_EQ(g().Scale, (std::array<Single, 5>{0, 300.5f, 200, 7000, 4500}));

  ChartEvent moved;
  moved.kind = ChartEvent::Kind::ChartUpdated;
  chart().Move(120, 240, 8000, 5000);
  chart().Fire(moved);
  EXPECT_EQ(g().Size, (std::array<Single, 5>{0, 120, 240, 8000, 5000}));
  EXPECT_EQ(form.Text(ControlId("PictureboxSize", 2)), "9000");  // shown at the next set-up
  focus.kind = ChartEvent::Kind::LostFocus;
  chart().Fire(focus);
  // Moved after the chart lost the focus: the definition keeps the width 8000 until an activation
  // with button 1 takes over the current place, width 100.
  chart().Move(0, 0, 100, 100);
  chart().Fire(moved);
  ChartEvent activated;
  activated.kind = ChartEvent::Kind::ChartActivated;
  activated.button = 2;
  chart().Fire(activated);
  EXPECT_EQ(g().Size[3], 8000);
  activated.button = 1;
  chart().Fire(activated);
  EXPECT_EQ(g().Size[3], 100);
}

TEST_F(GraphOptionWindow, ThePanelCyclesTheCornersAndTheTextBoxMovesOnlyBetweenPressAndRelease) {
  // Window 10000 × 8000 inside, panel 4000 × 3000.
  const OptionPanelPlace expected[] = {{6000, 0}, {0, 5000}, {6000, 5000}, {0, 0}, {6000, 0}};
  // Right is 10000 - 4000 = 6000 and bottom is 8000 - 3000 = 5000. The order is top right, bottom
  // left, bottom right, top left, and the fifth call begins again at top right.
  for (const OptionPanelPlace& e : expected) {
    const OptionPanelPlace at = core.NextCorner(10000, 8000, 4000, 3000);
    EXPECT_EQ(at.left, e.left);
    EXPECT_EQ(at.top, e.top);
  }
  double left = 1000, top = 1000;
  EXPECT_FALSE(core.TextBoxMove(400, 100, left, top));  // no press: nothing moves
  core.TextBoxDown(100, 100);
  // The pointer is reported inside the box, which follows it.
  ASSERT_TRUE(core.TextBoxMove(400, 100, left, top));
  // Each move adds the distance from the press point to the box's current place: 1000 + (400 -
  // 100) = 1300, then 1300 + (300 - 100) = 1500. Measured from the starting place, the second move
  // would end at 1200.
  ASSERT_TRUE(core.TextBoxMove(300, 100, left, top));
  EXPECT_EQ(left, 1500);
  EXPECT_EQ(top, 1000);
  core.TextBoxUp();
  // After the release the call returns false and must leave left and top untouched, even with the
  // pointer far away.
  EXPECT_FALSE(core.TextBoxMove(900, 900, left, top));
  EXPECT_EQ(left, 1500);
}

}  // namespace
}  // namespace qn7
