// The shape editor's settings window on the office type building set up as drawn bodies: opened by
// the editor's settings button, its values in both languages (screenshots of both tabs), an OK that
// stores the typed values (the leakage variation worked by hand), boxes that refuse bad input with
// nothing stored, and Cancel and the close box that store nothing and hand the editor back.
#include <QDir>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/init_program.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/graph_menu.h"
#include "gui/dialogs/building/options_graf.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/project_open.h"
#include "support/language_number_signs.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// The tests reach the settings window the way the program does, through the shape editor's button,
// so each one needs an opened project with at least one body. Typed values end up in shared
// project state: Bv() for leakage, Lv() for the storing effect and ProjectArchFile() for grid and
// plot. Tests copy these before OK or Cancel and compare afterwards. Pv_ChangeTime tells whether
// the project was marked as changed, and the flags in Graph_Menu() tell whether the editor knows
// that the window is open.
class GuiOptionsGraf : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    Language("svenska");
    // An empty driver takes the place of the calculation, so a run started through this hook does
    // no work.
    runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {};
    // The links are copied before InstallGraphMenuLinks changes them. In the opposite order
    // TearDown would put the changed links back and pass them on to later tests.
    links_ = buildingWindowLinks();
    InstallGraphMenuLinks();
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    ProjectArchFile().NewSet();
    ASSERT_GT(ProjectArchFile().CubeNr, 0);
  }
  void TearDown() override {
    // The windows go first, while the links and the project state they were opened with are still
    // in place.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Graph_Menu" || w->objectName() == "OptionsGraf") delete w;
    buildingWindowLinks() = links_;
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  // As SetLanguage is checked with ASSERT, a failed load ends this function but not the test that
  // called it.
  static void Language(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // The editor's settings button, as the user presses it.
  static OptionsGraf* FromTheEditor() {
    buildingWindowLinks().ShowGraph_Menu();
    GraphMenuWindow* editor = GraphMenuWindow::Open();
    // ASSERT cannot be used in a function that returns a value, so a missing editor is recorded
    // with EXPECT and reported as null. Callers assert on the returned pointer before they use it.
    EXPECT_NE(editor, nullptr);
    if (editor == nullptr) return nullptr;
    EXPECT_TRUE(editor->options->isEnabled());
    EXPECT_NE(editor->options->toolTip(), QString::fromStdString(popt().Language().Strings(9780)));
    editor->options->click();
    return OptionsGraf::Open();
  }
  // Carries out pending deleteLater() requests. Without it a closed window would still exist, and
  // the checks for a null QPointer would fail.
  static void Gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  BuildingWindowLinks links_;
};

TEST_F(GuiOptionsGraf, TheEditorOpensItWithTheProjectsValuesInBothLanguages) {
  Bv().Bv_Leaking = 0.8f;
  Bv().Bv_Leaking2 = 1.2f;
  Lv().Lv_MaxStoreEffekt = 1250000;  // the upper limit of medium
  ProjectArchFile().Lot_GridDrawThick = 7;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Language(language);
    const double stamp = Pv().Pv_ChangeTime;
    QPointer<OptionsGraf> w = FromTheEditor();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(Graph_Menu().OptionsGrafIsLoaded, 1);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->windowTitle(), english ? "Settings" : QString::fromUtf8("Inställningar"));
    EXPECT_EQ(w->Tabbs->tabText(0), english ? "Graphic parameters" : "Grafiska parametrar");
    EXPECT_EQ(w->Tabbs->tabText(1), english ? "Building data" : "Byggnadsdata");
    // The window opens on the second tab, so the first picture shows the building data and the
    // graphic tab has to be selected for the other one.
    EXPECT_EQ(w->Tabbs->currentIndex(), 1);
    EXPECT_TRUE(w->Tyngd[1]->isChecked());
    // The box shows the figure of the checked weight class, not the stored one: 1250000 still
    // counts as medium, and medium is displayed as 500000. Cancel must leave the 1250000
    // untouched, as the end of the loop checks.
    EXPECT_EQ(w->fleffekt->text(), "500000");
    // The decimal sign may follow the language, so a comma is turned into a point and one expected
    // text serves both rounds.
    EXPECT_EQ(w->leaking->text().replace(',', '.'), "0.8");
    EXPECT_EQ(w->leakfakt->text().replace(',', '.'), "1.2");
    EXPECT_EQ(w->GridDrawThick->text(), "7");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionsGraf_building_%1.png").arg(language))));
    w->Tabbs->setCurrentIndex(0);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionsGraf_graphic_%1.png").arg(language))));
    w->cancel->click();
    Gone();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(Graph_Menu().OptionsGrafIsLoaded, 0);
    // Cancel has to give the editor back as well as close the window; the cleared loaded flag and
    // this value show it.
    EXPECT_EQ(Graph_Menu().Passiv, 1);
    EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
    EXPECT_EQ(Lv().Lv_MaxStoreEffekt, 1250000);
  }
}

TEST_F(GuiOptionsGraf, OkStoresTheTypedValuesAndMarksTheProjectChanged) {
  const double stamp = Pv().Pv_ChangeTime;
  QPointer<OptionsGraf> w = FromTheEditor();
  ASSERT_FALSE(w.isNull());
  // The two leakage boxes take either decimal sign under Swedish, a comma here and a point on the
  // next line. The grid and plot boxes are stricter, as the next test shows.
  w->leaking->setText("0,5");
  w->leakfakt->setText("0.6");
  w->Lot_Width->setText("80");
  w->GridDrawThick->setText("4");
  // Choosing a weight class fills in its figure at once, and OK then stores that figure.
  w->Tyngd[2]->click();
  EXPECT_EQ(w->fleffekt->text(), "100000");
  w->ok->click();
  Gone();
  EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking, 0.5f);
  EXPECT_FLOAT_EQ(Bv().Bv_Leaking2, 0.6f);
  // In steps: 0.6 / 0.5 - 1 = 0.2, times 100 is 20, and 20 / 4.4721 = 4.4721. The tolerance allows
  // for single-precision input.
  EXPECT_NEAR(Bv().Bv_Leakfakt, 4.4721, 1e-3);  // 100 (0.6 / 0.5 - 1) / sqrt(20)
  EXPECT_EQ(Lv().Lv_MaxStoreEffekt, 100000);
  EXPECT_EQ(ProjectArchFile().Lot_Width, 80);
  EXPECT_EQ(ProjectArchFile().Lot_GridDrawThick, 4);
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(Graph_Menu().OptionsGrafIsLoaded, 0);
}

// The grid and plot boxes read numbers as the language's regional format writes them: the
// language's sign is taken, the other one is refused with the sign named, and so are an empty box
// and letters. Hand figures: 2,5 m of grid; a thick line every 2,5 (halves to even) gives 2.
TEST_F(GuiOptionsGraf, TheGridAndPlotBoxesReadTheLanguagesDecimalSign) {
  struct Case {
    const char* box;
    const char* typed;  // its comma the language's sign, its point the other one
    bool stored;
    double value;
  };
  // Written() puts in the signs of the language: "2,5" is typed as 2,5 in Swedish and as 2.5 in
  // English, while "2.5" becomes the refused form in both. The value is not read for refused rows,
  // so it is 0 there.
  const Case cases[] = {{"Grid", "2,5", true, 2.5},       {"GridDrawThick", "2,5", true, 2},
                        {"Lot_Width", "12,75", true, 12.75}, {"Grid", "2.5", false, 0},
                        {"Lot_Length", "", false, 0},      {"GridDraw", "tio", false, 0}};
  for (const bool english : {false, true}) {
    Language(english ? "english" : "svenska");
    const test::LanguageNumberSigns signs(english);
    const char other = signs.Other();
    for (const Case& c : cases) {
      const std::string typed = signs.Written(c.typed);
      SCOPED_TRACE(std::string(english ? "english " : "svenska ") + c.box + " '" + typed + "'");
      // This is a reference, so reads after OK see the stored result, while the values on the next
      // line are copies from before it. They are taken anew for each case because the accepted
      // cases change the project.
      const QN7ArchFile& arch = ProjectArchFile();
      const Single grid = arch.Lot_Grid, length = arch.Lot_Length, draw = arch.Lot_GridDraw;
      const double stamp = Pv().Pv_ChangeTime;
      QPointer<OptionsGraf> w = FromTheEditor();
      ASSERT_FALSE(w.isNull());
      w->findChild<QLineEdit*>(c.box)->setText(QString::fromStdString(typed));
      // Emptied so that the count and the first prompt below belong to this case alone.
      boxes.Clear();
      w->ok->click();
      Gone();
      const std::string box = c.box;
      if (c.stored) {
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(boxes.Records().empty());
        // Any accepted box other than Grid and Lot_Width is read as GridDrawThick. A new accepted
        // row for another box needs its own branch here.
        const double stored = box == "Grid" ? arch.Lot_Grid : box == "Lot_Width" ? arch.Lot_Width : arch.Lot_GridDrawThick;
        EXPECT_FLOAT_EQ(static_cast<float>(stored), static_cast<float>(c.value));
        continue;
      }
      ASSERT_FALSE(w.isNull());
      EXPECT_TRUE(w->isVisible());
      ASSERT_EQ(boxes.MsgBoxCount(), 1u);
      const std::string prompt = boxes.Prompts()[0];
      // A box and its label are paired by object name: the label of "Grid" is "GridL".
      const std::string label = w->findChild<QLabel*>(QString::fromStdString(box + "L"))->text().simplified().toStdString();
      // rfind with position 0 can match only at the very start, so this checks that the message
      // begins with the label of the refused box.
      EXPECT_EQ(prompt.rfind(label + ": ", 0), 0u) << prompt;
      EXPECT_NE(prompt.find(english ? "at most 1 000 000 m. Nothing was changed." : "högst 1 000 000 m. Ingenting ändrades."),
                std::string::npos)
          << prompt;
      const std::string hint = english ? "The system's decimal sign is '.'." : "Systemets decimaltecken är ','.";
      // The hint must appear exactly when the typed text contains the other sign. In Swedish "2.5"
      // calls for it, while the empty box and "tio" must be refused without it.
      EXPECT_EQ(prompt.find(hint) != std::string::npos, typed.find(other) != std::string::npos) << prompt;
      EXPECT_EQ(arch.Lot_Grid, grid);
      EXPECT_EQ(arch.Lot_Length, length);
      EXPECT_EQ(arch.Lot_GridDraw, draw);
      EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
      // A refused OK leaves the window open, so it is closed here before the next case opens its
      // own.
      w->close();
      Gone();
    }
  }
}

TEST_F(GuiOptionsGraf, BadInputIsRefusedWithAMessageAndNothingIsStored) {
  struct Case {
    const char* box;
    const char* text;
  };
  const Case cases[] = {{"Grid", "abc"}, {"GridDraw", "0"}, {"GridDrawThick", "40000"}, {"Lot_Length", "-5"},
                        {"Lot_Width", ""}, {"leaking", "x"},  {"leakfakt", "1e9"}};
  // Taken once, before the loop, since no case here may store anything. A value that slipped
  // through in one case would therefore also fail the cases after it.
  const Single grid = ProjectArchFile().Lot_Grid;
  const Single leaking = Bv().Bv_Leaking;
  const Single store = Lv().Lv_MaxStoreEffekt;
  const double stamp = Pv().Pv_ChangeTime;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    QPointer<OptionsGraf> w = FromTheEditor();
    ASSERT_FALSE(w.isNull());
    w->leaking->setText("0,7");  // a good value typed beside the bad one is not stored either
    // In the "leaking" row this replaces the good 0,7 with the bad text; in the other rows both
    // stand side by side.
    w->findChild<QLineEdit*>(c.box)->setText(c.text);
    // Records pile up over the cases, so the check is for exactly one more than before.
    const std::size_t before = boxes.Records().size();
    boxes.QueueAnswer(1);
    w->ok->click();
    Gone();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(boxes.Records().size(), before + 1);
    EXPECT_EQ(ProjectArchFile().Lot_Grid, grid);
    // This fails if OK stores box by box and stops at the first bad one, because the 0,7 could
    // then already have been written.
    EXPECT_EQ(Bv().Bv_Leaking, leaking);
    EXPECT_EQ(Lv().Lv_MaxStoreEffekt, store);
    EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
    w->close();  // the close box: the Cancel steps, nothing stored
    Gone();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(Bv().Bv_Leaking, leaking);
    EXPECT_EQ(Graph_Menu().OptionsGrafIsLoaded, 0);
  }
}

}  // namespace
}  // namespace qn7::gui
