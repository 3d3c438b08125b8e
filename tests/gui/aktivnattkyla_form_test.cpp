// The active night-cooling dialog through the show function its opener calls, on the office type
// building: what it shows of the project's record, typed values stored by OK into
// Bv().AktivNattKyla and marking the project changed, a refused value storing nothing, the
// opener locked while it is open, the order check on leaving a box, the record through a save
// and a reload; and the constant-air-volume dialog's temperature-rise panel filled as its
// command fills it. Screenshots in Swedish and English.
#include "gui/dialogs/hvac/aktivnattkyla_form.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/app_state.h"
#include "dialogs/hvac/aktiv_natt_kyla_dialog.h"
#include "gui/dialogs/hvac/view_temp_panel.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "storage/project_save.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace aktivnattkyla_window {

namespace fs = std::filesystem;

std::string Std(const QString& s) { return s.toStdString(); }

class GuiAktivNattKyla : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    storageState().Ps_QuietLoad = 1;
    project_ = folder_ / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", project_);
    OpenProjectFile(project_.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    boxes.Clear();
    Pv().Pv_ChangeTime = 100.0;
    opener_ = std::make_unique<QWidget>();
    opener_->setObjectName("V_CAV");
  }
  void TearDown() override {
    delete AktivnattkylaForm::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    opener_.reset();
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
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
  AktivnattkylaForm& Open() {
    AktivnattkylaOpener opener;
    opener.form = opener_.get();
    opener.keepFields = [this] { ++kept; };
    AktivnattkylaForm* w = AktivnattkylaForm::Show(opener);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static void Leave(QLineEdit* box) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
  }
  static bool Gone(const QPointer<AktivnattkylaForm>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }

  test::ScratchFolder folder_;
  fs::path project_;
  std::unique_ptr<QWidget> opener_;
  int kept = 0;
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiAktivNattKyla, OkStoresTypedValuesMarksTheProjectChangedAndSurvivesASave) {
  const AktivNattKylaRecord office = Bv().AktivNattKyla;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    const AktivNattKylaRecord stored = Bv().AktivNattKyla;
    AktivnattkylaForm& w = Open();
    QPointer<AktivnattkylaForm> alive(&w);
    EXPECT_FALSE(opener_->isEnabled());
    // The outdoor window as the project holds it.
    EXPECT_EQ(Std(w.MinTempUte->text()), CStr(stored.MinTempUte));
    EXPECT_EQ(Std(w.MaxTempUte->text()), CStr(stored.MaxTempUte));
    EXPECT_TRUE(w.IndoorTempStartSet[stored.IndoorTempStartSet]->isChecked());
    EXPECT_EQ(w.IndoorTempMinSet->isChecked(), stored.IndoorTempMinSet != 0);
    EXPECT_EQ(w.windowTitle(), QString::fromStdString(popt().Language().Strings(9406)));
    SaveShot(w.grab(), Shots().filePath(QString("AktivnattkylaForm_%1.png").arg(language)));

    w.IndoorTempStartSet[5]->click();
    EXPECT_TRUE(w.IndoorTempStart->isEnabled());
    w.IndoorTempStart->setText("23");
    if (w.IndoorTempMinSet->isChecked()) w.IndoorTempMinSet->click();
    EXPECT_TRUE(w.IndoorTempMin->isEnabled());
    w.IndoorTempMin->setText("19");
    w.MinTempUte->setText("12");
    w.MaxTempUte->setText("26");
    if (!w.UseCoolingset->isChecked()) w.UseCoolingset->click();
    EXPECT_TRUE(w.MaxInAirTemp->isVisibleTo(&w));
    if (w.MinInAirTempSet->isChecked()) w.MinInAirTempSet->click();
    if (w.MaxInAirTempSet->isChecked()) w.MaxInAirTempSet->click();
    w.MinInAirTemp->setText("13");
    w.MaxInAirTemp->setText("17");
    w.Lowtempaction[1]->click();
    w.ok->click();

    EXPECT_TRUE(boxes.Prompts().empty());
    EXPECT_TRUE(Gone(alive));
    EXPECT_TRUE(opener_->isEnabled());
    EXPECT_EQ(kept, 1);
    const AktivNattKylaRecord& n = Bv().AktivNattKyla;
    EXPECT_EQ(n.IndoorTempStartSet, 5);
    EXPECT_EQ(n.IndoorTempStart, 23.0f);
    EXPECT_EQ(n.IndoorTempMinSet, 0);
    EXPECT_EQ(n.IndoorTempMin, 19.0f);
    EXPECT_EQ(n.MinTempUte, 12.0f);
    EXPECT_EQ(n.MaxTempUte, 26.0f);
    EXPECT_EQ(n.MinInAirTempSet, 0);
    EXPECT_EQ(n.MinInAirTemp, 13.0f);
    EXPECT_EQ(n.MaxInAirTempSet, 0);
    EXPECT_EQ(n.MaxInAirTemp, 17.0f);
    EXPECT_EQ(n.UseCoolingset, 1.0f);
    EXPECT_EQ(n.Lowtempaction, 1);
    EXPECT_NE(Pv().Pv_ChangeTime, 100.0);

    // Save, forget, read again: the record comes back.
    appState().Ps_AktuelProjectFile = project_.string();
    ASSERT_TRUE(Lp_Save_exp());
    Bv().AktivNattKyla = AktivNattKylaRecord{};
    OpenProjectFile(project_.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    EXPECT_EQ(Bv().AktivNattKyla.IndoorTempStartSet, 5);
    EXPECT_EQ(Bv().AktivNattKyla.IndoorTempStart, 23.0f);
    EXPECT_EQ(Bv().AktivNattKyla.IndoorTempMin, 19.0f);
    EXPECT_EQ(Bv().AktivNattKyla.MinTempUte, 12.0f);
    EXPECT_EQ(Bv().AktivNattKyla.MaxTempUte, 26.0f);
    EXPECT_EQ(Bv().AktivNattKyla.MinInAirTemp, 13.0f);
    EXPECT_EQ(Bv().AktivNattKyla.MaxInAirTemp, 17.0f);
    EXPECT_EQ(Bv().AktivNattKyla.UseCoolingset, 1.0f);
    EXPECT_EQ(Bv().AktivNattKyla.Lowtempaction, 1);
    // The next language starts from the office's own record again.
    Bv().AktivNattKyla = office;
    kept = 0;
    Pv().Pv_ChangeTime = 100.0;
  }
}

TEST_F(GuiAktivNattKyla, ARefusedValueStoresNothingAndKeepsTheDialogOpen) {
  const AktivNattKylaRecord stored = Bv().AktivNattKyla;
  AktivnattkylaForm& w = Open();
  QPointer<AktivnattkylaForm> alive(&w);
  w.MinTempUte->setText("5");
  w.MaxTempUte->setText("2OO");  // a typing slip: 2 is read, below the lowest 5
  w.Lowtempaction[1]->click();
  w.ok->click();
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(kNightOrderText));
  w.MaxTempUte->setText("500");
  w.ok->click();
  ASSERT_EQ(boxes.Prompts().size(), 2u);
  EXPECT_EQ(boxes.Prompts()[1], popt().Language().Strings(kNightNoTemperatureText));
  EXPECT_FALSE(Gone(alive));
  EXPECT_FALSE(opener_->isEnabled());
  EXPECT_EQ(Bv().AktivNattKyla.MinTempUte, stored.MinTempUte);
  EXPECT_EQ(Bv().AktivNattKyla.MaxTempUte, stored.MaxTempUte);
  EXPECT_EQ(Bv().AktivNattKyla.Lowtempaction, stored.Lowtempaction);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);

  // Cancel stores nothing and keeps the opener's fields.
  w.Cancel->click();
  EXPECT_TRUE(Gone(alive));
  EXPECT_TRUE(opener_->isEnabled());
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(Bv().AktivNattKyla.MinTempUte, stored.MinTempUte);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
}

TEST_F(GuiAktivNattKyla, LeavingTheHighestOutdoorTemperatureBelowTheLowestRaisesIt) {
  AktivnattkylaForm& w = Open();
  w.MinTempUte->setText("15");
  w.MaxTempUte->setText("12");
  Leave(w.MaxTempUte);
  EXPECT_EQ(Std(w.MaxTempUte->text()), "15");
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(kNightMaxOutdoorRaisedText));
  // Without the cooling machine the highest supply-air temperature is hidden.
  if (w.UseCoolingset->isChecked()) w.UseCoolingset->click();
  EXPECT_FALSE(w.MaxInAirTemp->isVisibleTo(&w));
  EXPECT_FALSE(w.Line[3]->isVisibleTo(&w));
}

TEST_F(GuiAktivNattKyla, TheTemperatureRisePanelFilledAsItsCommandFillsIt) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    QWidget host;
    host.resize(700, 500);
    auto* panel = new ViewTempPanel(&host);
    panel->hide();
    panel->ViewTempPart->setText("100");
    panel->ViewTempMinEff->setText("0");
    // Maximum flow 4, hygienic flows 3.2 and 0.8, SFP 2: with no minimum and n = 3 the half flow
    // has 2 / 8 = 0.25, the daytime flow 2 x 0.8^3 = 1.024; all the power heats the air:
    // 2000 / 1215.6 = 1.645 degC at the maximum, 250 / 1215.6 = 0.206 at half of it.
    panel->Fill("4", "3.2", "0.8", "2");
    host.show();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_EQ(CDbl(Std(panel->ViewTempFlow[1]->text())), 2.0);
    EXPECT_EQ(CDbl(Std(panel->ViewTempFlow[4]->text())), 0.4);
    EXPECT_EQ(CDbl(Std(panel->ViewTempSFP[1]->text())), 0.25);
    EXPECT_EQ(CDbl(Std(panel->ViewTempSFP[2]->text())), 1.02);
    EXPECT_EQ(CDbl(Std(panel->ViewTempTemp[0]->text())), 1.645);
    EXPECT_EQ(CDbl(Std(panel->ViewTempTemp[1]->text())), 0.206);
    SaveShot(panel->grab(), Shots().filePath(QString("ViewTemp_%1.png").arg(language)));

    // A daytime flow above the maximum makes it the maximum: 5 + 0.0045 shown as 5.00, and
    // boxes 1 and 4 follow it.
    panel->ViewTempFlow[2]->setText("5");
    EXPECT_EQ(CDbl(Std(panel->ViewTempFlow[0]->text())), 5.0);
    EXPECT_EQ(CDbl(Std(panel->ViewTempFlow[1]->text())), 2.5);
    EXPECT_EQ(CDbl(Std(panel->ViewTempFlow[4]->text())), 0.5);
    // The day flow is now the maximum: its SFP is the maximum's.
    EXPECT_EQ(CDbl(Std(panel->ViewTempSFP[2]->text())), 2.0);
    panel->ViewTempCancel->click();
    EXPECT_FALSE(panel->isVisible());
  }
}

}  // namespace aktivnattkyla_window
}  // namespace
}  // namespace qn7::gui
