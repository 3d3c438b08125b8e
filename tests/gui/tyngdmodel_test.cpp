// The thermal-mass model window on the office type building, opened directly (its entry of the
// developer test menu is not built yet): its frames, options and sketch, the preview choice that
// shows and hides the data frames, OK and Avbryt closing it with nothing reaching the project;
// screenshots in Swedish and English.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "common/app_state.h"
#include "gui/shots.h"
#include "gui/dialogs/building/tyngdmodel.h"
#include "gui/platform/canvas_widget.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace tyngdmodel_window {

std::string Std(const QString& s) { return s.toStdString(); }

class GuiTyngdmodel : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    appState().Pl_InputChanged = false;
    boxes_.Clear();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Tyngdmodel") delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StateTest::TearDown();
  }
  static void Language(const char* name) {
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static bool Gone(const QPointer<Tyngdmodel>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(GuiTyngdmodel, ShowsTheModelWithItsSwedishTextsAndOneWindowOnly) {
  QPointer<Tyngdmodel> w = Tyngdmodel::ShowModeless();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(Std(w->windowTitle()), "Inre tyngd");
  EXPECT_EQ(Std(w->Frame1->title()), "Sätt värden på tyngdmodellen");
  const char* sett[] = {"Tung", "Medel", "Lätt", "Välj eget"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Std(w->sett[i]->text()), sett[i]) << i;
    EXPECT_EQ(w->sett[i]->parentWidget(), w->Frame1) << i;
  }
  EXPECT_EQ(Std(w->Label8->text()), "Förhandsgranska med följande data");
  EXPECT_EQ(Std(w->preview[0]->text()), "data enligt nedan");
  EXPECT_EQ(Std(w->preview[1]->text()), "data för aktuell byggnad");
  EXPECT_EQ(Std(w->ok->text()), "&Ok");
  EXPECT_EQ(Std(w->Cancel->text()), "&Avbryt");

  // The sketch: the room node with its three capacities, and the day and night labels.
  const struct {
    QLabel* label;
    const char* name;
    const char* text;
  } sketch[] = {{w->Label1, "Label1", "T"},          {w->Label2, "Label2", "rum"},
                {w->Label7, "Label7", "momentant"},  {w->Label6, "Label6", "1 timme"},
                {w->Label5, "Label5", "24 timmar"},  {w->Varmekapacitans, "Värmekapacitans", "kapacitans"},
                {w->Label3, "Label3", "DAG"},        {w->Label4, "Label4", "NATT"}};
  for (const auto& s : sketch) {
    EXPECT_EQ(Std(s.label->objectName()), s.name);
    EXPECT_EQ(Std(s.label->text()), s.text) << s.name;
    EXPECT_EQ(s.label->parentWidget(), w->Picture1) << s.name;
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Std(w->Text[i]->objectName()), "Text" + std::to_string(i + 1));
    EXPECT_EQ(Std(w->Text[i]->text()), "") << i;  // a box shows no name of the design
  }
  int lines = 0;
  for (const CanvasOp& op : w->Picture1->canvas().Ops()) lines += std::holds_alternative<LineOp>(op);
  EXPECT_GT(lines, 0);

  // Nine data boxes in frame 1, the last alone in frame 0; each shows 0 at first.
  const char* labels[] = {"summa UA",  "utetemp", "racpVp",    "Tilluftstemp", "Internvärme",
                          "racpVpofri", "utetemp", "UA bottpl", "marktemp",     "utetemp"};
  for (int i = 0; i < 10; ++i) {
    QGroupBox* frame = w->buildingdata[i == 9 ? 0 : 1];
    EXPECT_EQ(Std(w->TextV[i]->text()), labels[i]) << i;
    EXPECT_EQ(w->TextV[i]->parentWidget(), frame) << i;
    EXPECT_EQ(w->dataV[i]->parentWidget(), frame) << i;
    EXPECT_EQ(Std(w->dataV[i]->text()), "0") << i;
  }
  EXPECT_TRUE(w->buildingdata[0]->isVisible());
  EXPECT_TRUE(w->buildingdata[1]->isVisible());
  SaveShot(w->grab(), Shots().filePath("Tyngdmodel_svenska.png"));

  // A second opening brings the loaded window forward.
  EXPECT_EQ(Tyngdmodel::ShowModeless(), w.data());
}

TEST_F(GuiTyngdmodel, PreviewChoiceShowsAndHidesTheDataFramesAndClosingStoresNothing) {
  QPointer<Tyngdmodel> w = Tyngdmodel::ShowModeless();
  ASSERT_FALSE(w.isNull());
  // Typed data, a heaviness and the building's data: the frame of the outdoor temperature goes.
  w->dataV[0]->setText("150");
  w->sett[0]->click();
  w->preview[1]->click();
  EXPECT_TRUE(w->preview[1]->isChecked());
  EXPECT_FALSE(w->buildingdata[0]->isVisible());
  EXPECT_TRUE(w->buildingdata[1]->isVisible());
  // Again: no change.
  w->preview_Click(1);
  EXPECT_FALSE(w->buildingdata[0]->isVisible());
  EXPECT_TRUE(w->buildingdata[1]->isVisible());
  // Data as below: both frames again.
  w->preview[0]->click();
  EXPECT_FALSE(w->preview[1]->isChecked());
  // The heaviness is a choice of its own.
  EXPECT_TRUE(w->sett[0]->isChecked());
  EXPECT_TRUE(w->buildingdata[0]->isVisible());
  EXPECT_TRUE(w->buildingdata[1]->isVisible());

  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_FALSE(appState().Pl_InputChanged);

  // A new window starts from the design values: nothing was kept.
  w = Tyngdmodel::ShowModeless();
  EXPECT_EQ(Std(w->dataV[0]->text()), "0");
  EXPECT_FALSE(w->sett[0]->isChecked());
  w->preview[1]->click();
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(GuiTyngdmodel, EnglishTexts) {
  Language("english");
  QPointer<Tyngdmodel> w = Tyngdmodel::ShowModeless();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(Std(w->windowTitle()), "Internal heaviness");
  EXPECT_EQ(Std(w->Frame1->title()), "Set the values of the heaviness model");
  const char* sett[] = {"Heavy", "Medium", "Light", "Choose your own"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Std(w->sett[i]->text()), sett[i]) << i;
  EXPECT_EQ(Std(w->Label8->text()), "Preview with the following data");
  EXPECT_EQ(Std(w->preview[0]->text()), "data as below");
  EXPECT_EQ(Std(w->preview[1]->text()), "data of the current building");
  EXPECT_EQ(Std(w->Label7->text()), "instantaneous");
  EXPECT_EQ(Std(w->Label6->text()), "1 hour");
  EXPECT_EQ(Std(w->Label5->text()), "24 hours");
  EXPECT_EQ(Std(w->ok->text()), "&OK");
  EXPECT_EQ(Std(w->Cancel->text()), "&Cancel");
  SaveShot(w->grab(), Shots().filePath("Tyngdmodel_english.png"));
}

}  // namespace tyngdmodel_window
}  // namespace
}  // namespace qn7::gui
