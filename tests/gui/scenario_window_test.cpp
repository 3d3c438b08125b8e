// The scenario window as a user meets it: "Senario mode" of the test window opens it with the
// start estimate; a facade-area count shows its variant button, whose panel takes the standard
// values into the variant table; Calc runs the type building placed in the temporary folder and
// lists and charts each calculation, the open project untouched; a stop keeps the finished
// calculations; the split table is laid out from the counts and edits its cells in place.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "gui/shots.h"
#include "economy/batch/scenario_chart.h"
#include "gui/envelope_window_fixture.h"
#include "gui/economy/scenario_window.h"
#include "gui/platform/canvas_widget.h"
#include "gui/test_window_entry.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "settings/settings_startup.h"

namespace qn7::gui {
namespace scenario_window_test {

namespace fs = std::filesystem;

// A key typed on a widget as the keyboard sends it.
void ScenarioKey(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

class GuiScenario : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    // Real side runs of the type building.
    runDriverHook() = nullptr;
    appState().PrimTrimData = {};
    temp_ = folder_.path() / "temp";
    fs::create_directories(temp_);
    settingsStartupState().Ps_TempFolder = temp_.string();
  }
  void TearDown() override {
    opened_.DeleteOpenedSince();
    OfficeWindowTest::TearDown();
  }
  Scenario* OpenFromTestWindow() {
    EXPECT_TRUE(test::ClickTestWindowEntry(15, "Senario mode"));
    return Scenario::Loaded();
  }
  struct OpenFigures {
    std::string path;
    Single area = 0;
    Single heat = 0;
    Integer trim = 0;
    Long site = 0;
    bool operator==(const OpenFigures&) const = default;
  };
  static OpenFigures Open() {
    return {appState().Ps_AktuelProjectFile, Bv().Bv_Totalyta, YearResult().TotalHeat().Ene(0),
            appState().PrimTrimOn.at(6), MyClimate().SiteNr};
  }
  test::OpenWindowsBefore opened_;
  fs::path temp_;
};

TEST_F(GuiScenario, TheTestWindowOpensItAndAVariantPanelStoresTheStandardValues) {
  Scenario* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Scenario");
  // 5 steps a building, 5 × 2 × 5 = 50 for the whole at 0.14 s each.
  EXPECT_EQ(w->ResText[1]->text(), QString::fromUtf8("För varje typbyggnad behövs 5 st beräkningar. Detta tar ca 1 sekund"));
  EXPECT_EQ(w->ResText[2]->text(), QString::fromUtf8("För hela scenariot behövs 50 st beräkningar. Detta tar ca 7 sekunder"));
  for (QPushButton* b : w->PrimRoul) EXPECT_FALSE(b->isVisibleTo(w));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Scenario_sv.png")));

  w->Paramv[5]->setText("3");
  ASSERT_TRUE(w->PrimRoul[3]->isVisibleTo(w));
  w->PrimRoul[3]->click();
  ASSERT_TRUE(w->PrimTrimPanel[3]->isVisibleTo(w));
  EXPECT_EQ(w->PrimTrimHead[3]->text(), QString::fromUtf8("Primär förändring 3 olika val"));
  EXPECT_EQ(w->PrimTrimId[3]->text(), QString::fromUtf8("Antal fasadytor"));
  for (int m = 3; m <= 5; ++m) EXPECT_EQ(w->Part[static_cast<std::size_t>(m)]->text(), "0");
  // Standard values and Cancel store nothing; and Ok stores them into row 5.
  w->StandardValue[3]->click();
  w->PrimTrim_Cancel[3]->click();
  EXPECT_EQ(appState().PrimTrimData[5][2][0], 0.0f);
  w->PrimRoul[3]->click();
  w->StandardValue[3]->click();
  w->PrimTrim_Ok[3]->click();
  EXPECT_FALSE(w->PrimTrimPanel[3]->isVisibleTo(w));
  const Single expected[3][2] = {{0.3f, 0.9f}, {0.4f, 1.0f}, {0.3f, 1.1f}};
  for (int v = 1; v <= 3; ++v) {
    EXPECT_EQ(appState().PrimTrimData[5][static_cast<std::size_t>(v)][0], expected[v - 1][0]) << v;
    EXPECT_EQ(appState().PrimTrimData[5][static_cast<std::size_t>(v)][1], expected[v - 1][1]) << v;
  }
  w->PrimRoul[3]->click();
  EXPECT_EQ(w->Part[4]->text(), "0.4");
  EXPECT_EQ(w->Trim[4]->text(), "1");

  // A count of 6 has no panel: the message, nothing opened.
  w->Paramv[6]->setText("6");
  w->PrimRoul[4]->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "You have to wait for the software");
  EXPECT_EQ(w->PrimRoul[4]->isVisibleTo(w), true);
  // "1" puts rows 2..10 back to one and hides every variant button.
  w->one->click();
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(w->Paramv[static_cast<std::size_t>(i)]->text(), "1");
  for (QPushButton* b : w->PrimRoul) EXPECT_FALSE(b->isVisibleTo(w));
  EXPECT_EQ(w->Paramv[11]->text(), "5");

  // Counts the run cannot take are refused before it starts, in the language chosen: each count
  // in its range, but 5 × 2 × 100 000 calculations in all.
  w->Paramv[11]->setText("100000");
  w->Calc->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Prompts()[1],
            "Scenariot startar inte: varje antal ska vara ett helt tal från 1, med högst 110 klimatfiler och 110 "
            "typer av byggnader, högst 5 fasadytor och högst 100 000 beräkningar i hela scenariot.");
  EXPECT_FALSE(w->ResultView->isVisibleTo(w));
  LoadLanguage("english");
  w->Calc->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Prompts()[2],
            "The scenario does not start: every count must be a whole number from 1, with at most 110 climate files "
            "and 110 types of buildings, at most 5 facade areas and at most 100 000 calculations in the whole "
            "scenario.");
  w->Paramv[11]->setText("5");
  Scenario* again = Scenario::ShowModeless();
  ASSERT_TRUE(SaveShot(again->grab(), Shots().filePath("Scenario_en.png")));
}

// The English program shows the window in English: the counts, the estimates, a variant panel.
TEST_F(GuiScenario, TheEnglishWindowShowsItsCaptionsAndEstimatesInEnglish) {
  LoadLanguage("english");
  Scenario* w = Scenario::ShowModeless();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ParamvDesc[0]->text(), "Number of climate files");
  EXPECT_EQ(w->ParamvDesc[5]->text(), "Number of facade areas");
  // 5 steps a building at 0.14 s are 0.7 s, shown as 1 s; 5 × 2 × 5 = 50 for the whole, 7 s.
  EXPECT_EQ(w->ResText[1]->text().toStdString(), "Each type building needs 5 calculations. This takes about 1 s");
  EXPECT_EQ(w->ResText[2]->text().toStdString(), "The whole scenario needs 50 calculations. This takes about 7 s");
  // 5 facade areas and 5000 scenario runs: 5 × 5000 = 25 000 steps a building, 3500 s = 58 min 20 s;
  // 5 × 2 × 25 000 = 250 000 in all, 35 000 s = 9 h 43 min 20 s, shown to the minute.
  w->Paramv[5]->setText("5");
  w->Paramv[11]->setText("5000");
  EXPECT_EQ(w->ResText[1]->text().toStdString(), "Each type building needs 25 000 calculations. This takes about 58 min 20 s");
  EXPECT_EQ(w->ResText[2]->text().toStdString(), "The whole scenario needs 250 000 calculations. This takes about 9 h 43 min");
  w->PrimRoul[3]->click();
  ASSERT_TRUE(w->PrimTrimPanel[5]->isVisibleTo(w));
  EXPECT_EQ(w->PrimTrimHead[5]->text(), "Primary change, 5 different choices");
  EXPECT_EQ(w->PrimTrimId[5]->text(), "Number of facade areas");
  EXPECT_EQ(w->StandardValue[5]->text(), "Standard value");
  w->close();
}

// Three climates and two building types: cell (climate j, type k) holds j x k, row 0 names the
// climates; the table only shows, so its Ok changes nothing.
TEST_F(GuiScenario, TheBuildingStockTableShowsEachClimateTimesEachTypeAndStoresNothing) {
  Scenario* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  w->Paramv[0]->setText("3");
  w->Paramv[1]->setText("2");
  const double stamp = Pv().Pv_ChangeTime;
  w->SetSize->click();
  ASSERT_TRUE(w->Stock->isVisibleTo(w));
  QTableWidget* t = w->StockTable;
  ASSERT_EQ(t->rowCount(), 3);
  ASSERT_EQ(t->columnCount(), 4);
  const struct {
    int row, column;
    const char* text;
  } cells[] = {{0, 1, "1Climate "}, {0, 3, "3Climate "}, {1, 0, "1Buildingtype"}, {1, 2, "2"},
               {2, 2, "4"},         {2, 3, "6"},         {2, 0, "2Buildingtype"}};
  for (const auto& c : cells) {
    ASSERT_NE(t->item(c.row, c.column), nullptr) << c.row << "," << c.column;
    EXPECT_EQ(t->item(c.row, c.column)->text(), QString::fromUtf8(c.text)) << c.row << "," << c.column;
  }
  EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
  w->Stock_Ok->click();
  EXPECT_FALSE(w->Stock->isVisibleTo(w));
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

TEST_F(GuiScenario, CalcListsAndChartsEachCalculationAndAStopKeepsTheFinishedOnes) {
  fs::copy_file(folder_.path() / "Kontor.QN7", temp_ / "aca1.qn7");
  const OpenFigures before = Open();
  Scenario* w = Scenario::ShowModeless();
  const QString counts[] = {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "3"};
  for (int i = 0; i < kScenarioCountRows; ++i) w->Paramv[static_cast<std::size_t>(i)]->setText(counts[i]);
  std::vector<bool> finished;
  QObject::connect(w, &Scenario::RunFinished, w, [&finished](bool stopped) { finished.push_back(stopped); });
  w->Calc->click();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_FALSE(finished[0]);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  ASSERT_EQ(w->ResList->count(), 3);
  EXPECT_TRUE(w->ResList->item(2)->text().contains("\tC:\\aca1.qn7\tResultat ="));
  // Envelope factors 1.0, 0.9, 0.8: less conductance, less heat.
  ASSERT_EQ(w->Calculations().size(), 3u);
  EXPECT_GT(*w->Calculations()[0].heat, *w->Calculations()[1].heat);
  EXPECT_GT(*w->Calculations()[1].heat, *w->Calculations()[2].heat);
  EXPECT_TRUE(w->ResultView->isVisibleTo(w));
  EXPECT_TRUE(w->ResText[0]->text().startsWith("Totalt antal beräkningar 3. "));
  EXPECT_TRUE(w->Calc->isEnabled());
  // The chart: one blue climate line and three red bars.
  int blue = 0, red = 0;
  for (const CanvasOp& op : w->Staple->canvas().Ops()) {
    if (const auto* l = std::get_if<LineOp>(&op); l && l->pen.colour == kScenarioClimateLine) ++blue;
    if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.colour == kScenarioBar) ++red;
  }
  EXPECT_EQ(blue, 1);
  EXPECT_EQ(red, 3);
  EXPECT_EQ(Open(), before);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Scenario_run_sv.png")));

  // A stop at the first progress: the run ends with fewer calculations, the panel closes.
  w->Paramv[11]->setText("40");
  w->StopAtNextProgress();
  w->Calc->click();
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_TRUE(finished[1]);
  EXPECT_LT(w->Calculations().size(), 40u);
  EXPECT_FALSE(w->ResultView->isVisibleTo(w));
  EXPECT_FALSE(w->besked->isVisibleTo(w));
  EXPECT_EQ(Open(), before);
}

TEST_F(GuiScenario, TheSplitTableFollowsTheCountsAndEditsItsCells) {
  Scenario* w = Scenario::ShowModeless();
  w->EDITClim->click();
  ASSERT_TRUE(w->TypicalBuilding_Split->isVisibleTo(w));
  // 5 climates, 2 types: 6 rows and 3 columns with their header.
  EXPECT_EQ(w->Grid->rowCount(), 6);
  EXPECT_EQ(w->Grid->columnCount(), 3);
  w->Form_Click();
  EXPECT_EQ(w->Grid->item(3, 0)->text(), "3");
  EXPECT_EQ(w->Grid->item(0, 2)->text(), "2");
  w->Grid->setCurrentCell(2, 1);
  w->Grid->setFocus();
  ScenarioKey(w->Grid, Qt::Key_7, "7");
  ASSERT_TRUE(w->txtEdit->isVisibleTo(w));
  EXPECT_EQ(w->txtEdit->text(), "7");
  for (const char* c : {"a", "-", ",", "5"}) ScenarioKey(w->txtEdit, QChar(c[0]).unicode(), c);
  EXPECT_EQ(w->txtEdit->text(), "75");
  ScenarioKey(w->txtEdit, Qt::Key_Return, "\r");
  EXPECT_FALSE(w->txtEdit->isVisibleTo(w));
  EXPECT_EQ(w->Grid->item(2, 1)->text(), "75");
  // A letter opens the box with "0"; Esc leaves the cell as it was.
  ScenarioKey(w->Grid, Qt::Key_X, "x");
  EXPECT_EQ(w->txtEdit->text(), "0");
  ScenarioKey(w->txtEdit, Qt::Key_Escape);
  EXPECT_EQ(w->Grid->item(2, 1)->text(), "75");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Scenario_split_sv.png")));
  w->Hide_1->click();
  EXPECT_FALSE(w->TypicalBuilding_Split->isVisibleTo(w));
}

// Every box of the window refuses at its Ok or Calc what is no number or out of its range, with a
// message naming it: nothing runs, the variant table and the generation split keep their values.
TEST_F(GuiScenario, EveryBoxRefusesBadTextByNameAndStoresNothing) {
  Scenario* w = Scenario::ShowModeless();
  struct CountCase {
    int index;
    const char* text;
  };
  const CountCase counts[] = {{0, "0"},   {0, "111"}, {1, "abc"}, {1, "2abc"}, {2, "2,5"},
                              {5, "6"},   {7, "-1"},  {11, ""},   {11, "1e30"}};
  for (const CountCase& c : counts) {
    boxes.Clear();
    const QString before = w->Paramv[static_cast<std::size_t>(c.index)]->text();
    w->Paramv[static_cast<std::size_t>(c.index)]->setText(QString::fromUtf8(c.text));
    w->Calc->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << c.text;
    const std::string label = w->ParamvDesc[static_cast<std::size_t>(c.index)]->text().toStdString();
    EXPECT_EQ(boxes.Prompts()[0].rfind(label + ":\n", 0), 0u) << boxes.Prompts()[0];
    EXPECT_FALSE(w->ResultView->isVisibleTo(w));
    EXPECT_TRUE(w->Calculations().empty());
    w->Paramv[static_cast<std::size_t>(c.index)]->setText(before);
  }

  // A variant panel: a share outside 0..1 or a factor that is no number keeps the panel open.
  appState().PrimTrimData[5][1] = {0.5f, 0.9f};
  appState().PrimTrimData[5][2] = {0.5f, 1.1f};
  w->Paramv[5]->setText("2");
  struct FieldCase {
    bool trim;
    int field;  // panel 2 holds fields 1 and 2
    const char* text;
  };
  const FieldCase fields[] = {{false, 1, "1,5"}, {false, 2, "-0,5"}, {true, 1, "x"}, {true, 2, ""}, {true, 1, "11"}};
  for (const FieldCase& f : fields) {
    boxes.Clear();
    w->PrimRoul[3]->click();
    ASSERT_TRUE(w->PrimTrimPanel[2]->isVisibleTo(w));
    (f.trim ? w->Trim : w->Part)[static_cast<std::size_t>(f.field)]->setText(QString::fromUtf8(f.text));
    w->PrimTrim_Ok[2]->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u) << f.text;
    const std::string name = std::string(f.trim ? "Förändring av parameter " : "Del av byggnadsbestånd [0-1] ") +
                             std::to_string(f.field) + ":\n";
    EXPECT_EQ(boxes.Prompts()[0].rfind(name, 0), 0u) << boxes.Prompts()[0];
    EXPECT_TRUE(w->PrimTrimPanel[2]->isVisibleTo(w));
    EXPECT_EQ(appState().PrimTrimData[5][1][0], 0.5f);
    EXPECT_EQ(appState().PrimTrimData[5][2][1], 1.1f);
    w->PrimTrim_Cancel[2]->click();
  }

  // The generation split: its Ok keeps the columns shown, and the panel shows them again.
  w->Paramv[10]->setText("2");
  w->PrimRoul[8]->click();
  ASSERT_TRUE(w->PrimTrimPanelEG->isVisibleTo(w));
  const char* shares[] = {"0,7", "0,3"};
  const char* systems[] = {"Fjärrvärme", "Bergvärme"};
  const char* powers[] = {"1", "0,6"};
  for (std::size_t i = 0; i < 2; ++i) {
    w->EGPart[i]->setText(QString::fromUtf8(shares[i]));
    w->EGType[i]->setEditText(QString::fromUtf8(systems[i]));
    w->EGTrim1[i]->setText(QString::fromUtf8(powers[i]));
  }
  w->EGTrim2[0]->setText("0,9");
  w->EGTrim2[1]->setText("EGTrimP");
  boxes.Clear();
  w->PrimTrimEG_Ok->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind("ID-dels verkningsgrad 2:\n", 0), 0u) << boxes.Prompts()[0];
  EXPECT_TRUE(w->PrimTrimPanelEG->isVisibleTo(w));
  EXPECT_FALSE(appState().PrimTrimEGData[0].stored);
  w->EGTrim2[1]->setText("3,5");
  w->PrimTrimEG_Ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FALSE(w->PrimTrimPanelEG->isVisibleTo(w));
  const auto& split = appState().PrimTrimEGData;
  EXPECT_EQ(split[0].share, 0.7f);
  EXPECT_EQ(split[1].system, "Bergvärme");
  EXPECT_EQ(split[1].powerShare, 0.6f);
  EXPECT_EQ(split[1].efficiency, 3.5f);
  delete w;
  Scenario* again = Scenario::ShowModeless();
  again->Paramv[10]->setText("2");
  again->PrimRoul[8]->click();
  EXPECT_EQ(again->EGPart[0]->text(), "0.7");
  EXPECT_EQ(again->EGType[1]->currentText(), QString::fromUtf8("Bergvärme"));
  EXPECT_EQ(again->EGTrim2[1]->text(), "3.5");
}

// The split table takes a number or nothing into a cell; its test aid tells the current cell.
TEST_F(GuiScenario, TheSplitTableRefusesATextThatIsNoNumberAndTellsTheCurrentCell) {
  Scenario* w = Scenario::ShowModeless();
  w->EDITClim->click();
  w->Form_Click();
  w->Grid->setCurrentCell(2, 1);
  w->Grid->setFocus();
  ScenarioKey(w->Grid, Qt::Key_7, "7");
  for (const char* c : {".", "."}) ScenarioKey(w->txtEdit, QChar(c[0]).unicode(), c);
  ASSERT_EQ(w->txtEdit->text(), "7..");
  ScenarioKey(w->txtEdit, Qt::Key_Return, "\r");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0].rfind("Körning av ett scenario:\n", 0), 0u) << boxes.Prompts()[0];
  EXPECT_TRUE(w->txtEdit->isVisibleTo(w));
  EXPECT_EQ(w->Grid->item(2, 1)->text(), "");
  ScenarioKey(w->txtEdit, Qt::Key_Backspace, "\b");
  ScenarioKey(w->txtEdit, Qt::Key_Backspace, "\b");
  ASSERT_EQ(w->txtEdit->text(), "7");
  ScenarioKey(w->txtEdit, Qt::Key_Return, "\r");
  EXPECT_FALSE(w->txtEdit->isVisibleTo(w));
  EXPECT_EQ(w->Grid->item(2, 1)->text(), "7");
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  QKeyEvent debug(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"));
  QApplication::sendEvent(w->Grid, &debug);
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Prompts()[1], "Col=1 Row=2 Data=7");
  EXPECT_FALSE(w->txtEdit->isVisibleTo(w));
}

}  // namespace scenario_window_test
}  // namespace qn7::gui
