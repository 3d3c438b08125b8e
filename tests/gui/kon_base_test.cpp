// The ground-construction dialog opened from the construction summary on the office type
// building, in both roles (standard and, with the explore marker, extended): its OK reaches the
// pending set only and the summary's OK the project, Cancel and a refused OK keep the pending
// set, the wall rows of the extended role, and screenshots in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include <fstream>
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/event_wait.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GroundWindows : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    savedLinks_ = buildingWindowLinks();
    InstallByggKonLinks();
    LoadLanguage("svenska");
    const fs::path file = folder_.path() / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    appState().Ps_AktuelProjectFile = file.string();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Kon_base*>(w) != nullptr) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = savedLinks_;
    RegisterMenuCommand("MNUBuilding_kon", nullptr);
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The summary as the main window's item opens it, shown and active.
  Bygg_kon* OpenSummary() {
    RegisterWindowMenuCommands();
    EXPECT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    Bygg_kon* w = Bygg_kon::Loaded();
    if (w != nullptr) Settle(w);
    return w;
  }
  // Until the window has had its activation (its handler runs on that event).
  static void Settle(QWidget* w) {
    if (!w->isActiveWindow()) {
      ActivationWait wait(w);
      QTimer::singleShot(test::kHangGuardMs, &wait.loop, &QEventLoop::quit);
      wait.loop.exec();
    }
    QApplication::processEvents();
  }
  struct ActivationWait : QObject {
    explicit ActivationWait(QWidget* w) : window(w) { w->installEventFilter(this); }
    ~ActivationWait() override {
      if (window) window->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::WindowActivate) QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
      return false;
    }
    QPointer<QWidget> window;
    QEventLoop loop;
  };
  Kon_base* OpenGround(Bygg_kon* summary) {
    EXPECT_TRUE(summary->BFLOOR->isEnabled());
    summary->BFLOOR->click();
    Kon_base* ground = Kon_base::Loaded();
    if (ground != nullptr) Settle(ground);
    return ground;
  }
  // The program folder holds the explore marker while `on`.
  void Explore(bool on) {
    popt().SROOTDIR = folder_.path().string();
    const fs::path marker = folder_.path() / "Exploreing_qn7.txt";
    if (on) {
      std::ofstream(marker) << "x";
    } else {
      fs::remove(marker);
    }
  }
  template <class W>
  static bool Gone(const QPointer<W>& w) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
  }
  static QString Text(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  BuildingWindowLinks savedLinks_;
  int runs = 0;
};

TEST_F(GroundWindows, StandardOkReachesThePendingSetAndTheSummarysOkTheProject) {
  Explore(false);
  const double changed = Pv().Pv_ChangeTime;
  const Single wallBefore = Bv().Bv_Base_Wall[0];
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  summary->Defval_bop->setChecked(true);
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  EXPECT_EQ(ground->objectName(), "Kon_base");
  EXPECT_FALSE(ground->Extended());
  EXPECT_EQ(ground->windowTitle(), Text(1904));
  EXPECT_FALSE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 4);
  // The office's envelope holds no slab of its own: its ground totals show (237 m², U 0.05, 8 °C).
  EXPECT_EQ(ground->bvarde[0]->text(), "237");
  EXPECT_EQ(ground->bvarde[2]->text(), "0.05");
  EXPECT_EQ(ground->bvarde[3]->text(), "8");
  const Single slabU = 0.05f;
  EXPECT_FALSE(ground->bvarde[1]->isVisible());
  // Without the marker the zone and floor-heating boxes stay hidden.
  EXPECT_FALSE(ground->FloorHeatEnabled->isVisible());
  EXPECT_FALSE(ground->BasementZon->isVisible());
  for (QPushButton* b : {ground->uvalbestam[0], ground->BasementSettings, ground->FloorheatSettings, ground->CooldbrigeChange}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(b->toolTip(), Text(9780));
  }

  ground->BasementEnabled->setChecked(true);
  EXPECT_TRUE(ground->CellarWallFrame->isVisible());
  ground->bvarde[0]->setText("321");
  ground->bvarde[4]->setText("0");
  ground->bvarde[7]->setText("12");  // row 1, above ground: towards outdoor air
  ground->bvarde[8]->setText("0.4");
  ground->bvarde[6]->setText("30");  // row 2, against the ground
  ground->bvarde[5]->setText("0.25");
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
  // Area 321 + 30 + 12 = 363 m²; UA towards the ground 321 U + 30 × 0.25, outdoors 12 × 0.4 = 4.8.
  const double uaGround = 321.0 * slabU + 7.5;
  EXPECT_NEAR(Work().Bvtt_Base[0], 363.0, 1e-3);
  EXPECT_NEAR(Work().Bvtt_Base[1], (uaGround + 4.8) / 363.0, 1e-5);
  EXPECT_NEAR(Work().Bvtt_BaseFloor_AirInfluence, 4.8 / (uaGround + 4.8), 1e-5);
  const float wall[4] = {12.0f, 30.0f, 0.4f, 0.25f};
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Work().Bvtt_Base_Wall[i], wall[i]) << i;
  EXPECT_EQ(Work().LocalSheild->Base.GroundSlab.Area, 321.0f);
  EXPECT_EQ(Work().LocalSheild->Base.Basement.Enabled, 1);
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_FALSE(summary->Defval_bop->isChecked());
  // Nothing reached the project yet.
  EXPECT_EQ(Bv().Bv_Base_Wall[0], wallBefore);
  EXPECT_EQ(Pv().Pv_ChangeTime, changed);
  EXPECT_EQ(runs, 0);

  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Bv().Bv_Base_Wall[i], wall[i]) << i;
  EXPECT_NEAR(Bv().Bv_Base[0], 363.0, 1e-3);
  EXPECT_EQ(BS().Base.GroundSlab.Area, 321.0f);
  EXPECT_EQ(BS().Base.Basement.Outdoor.Area, 12.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, changed);
  EXPECT_GT(runs, 0);
}

TEST_F(GroundWindows, CancelAndARefusedOkKeepThePendingSet) {
  Explore(false);
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  const ConstructionWorkSet pending = Work();
  const BuildingSheild_Class* shield = Work().LocalSheild.get();
  auto expectPending = [&] {
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(Work().Bvtt_Base[i], pending.Bvtt_Base[i]) << i;
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(Work().Bvtt_Base_Wall[i], pending.Bvtt_Base_Wall[i]) << i;
    EXPECT_EQ(Work().Bvtt_BaseFloor_AirInfluence, pending.Bvtt_BaseFloor_AirInfluence);
    EXPECT_EQ(Work().LocalSheild.get(), shield);
    EXPECT_FALSE(appState().Ps_InputTouched);
  };
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  // An empty slab U-value: its message, the dialog stays, the edited walls are not written.
  ground->BasementEnabled->setChecked(true);
  ground->bvarde[6]->setText("55");
  ground->bvarde[2]->setText("");
  const std::size_t before = boxes.Records().size();
  ground->ok->click();
  ASSERT_EQ(boxes.Records().size(), before + 1);
  EXPECT_EQ(boxes.Records().back().prompt, (Text(427) + "\n" + Text(424)).toStdString() + "Type mismatch");
  EXPECT_EQ(boxes.Records().back().title, Text(425).toStdString());
  EXPECT_FALSE(Gone(ground));
  EXPECT_TRUE(ground->isVisible());
  expectPending();
  // A box left empty shows 0.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(ground->bvarde[2], &out);
  EXPECT_EQ(ground->bvarde[2]->text(), "0");
  ground->cancel->click();
  EXPECT_TRUE(Gone(ground));
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
  expectPending();
}

TEST_F(GroundWindows, AnUntouchedOkKeepsTheOfficesSlab) {
  Explore(false);
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  // 237 × 0.05 / (237 + 1e-9): the slab as it was, no change marked.
  EXPECT_EQ(Work().Bvtt_Base[0], 237.0f);
  EXPECT_NEAR(Work().Bvtt_Base[1], 0.05, 1e-7);
  EXPECT_EQ(Work().Bvtt_Base[3], 8.0f);
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_EQ(Work().LocalSheild->Base.GroundSlab.Area, 237.0f);
}

TEST_F(GroundWindows, TheExtendedRoleSwitchesWallRowsAndStoresThem) {
  Explore(true);
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  const Integer cellar = Work().LocalSheild->Base.Basement.Enabled;
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  EXPECT_EQ(ground->objectName(), "Kon_base_2");
  EXPECT_TRUE(ground->Extended());
  EXPECT_EQ(ground->windowTitle(), Text(9985));
  EXPECT_EQ(ground->BasementEnabled, nullptr);
  EXPECT_TRUE(ground->FloorHeatEnabled->isVisible());
  EXPECT_TRUE(ground->BasementZon->isVisible());

  // Row 1 off and on again: its boxes hold 0 while off and get their texts back.
  ground->Groundconstruction_UpperWall->setChecked(true);
  ground->bvarde[7]->setText("15");
  ground->bvarde[8]->setText("0.45");
  ground->Groundconstruction_UpperWall->setChecked(false);
  EXPECT_EQ(ground->bvarde[7]->text(), "0");
  EXPECT_FALSE(ground->bvarde[7]->isVisible());
  ground->Groundconstruction_UpperWall->setChecked(true);
  EXPECT_EQ(ground->bvarde[7]->text(), "15");
  EXPECT_EQ(ground->bvarde[8]->text(), "0.45");
  EXPECT_TRUE(ground->bvarde[8]->isVisible());
  ground->Groundconstruction_LowerWall->setChecked(true);
  ground->Groundconstruction_LowerWall->setChecked(false);
  EXPECT_EQ(ground->bvarde[6]->text(), "0");
  EXPECT_EQ(ground->bvarde[5]->text(), "0");
  EXPECT_FALSE(ground->uvalbestam[1]->isVisible());
  ground->BasementZon->setChecked(true);
  EXPECT_TRUE(ground->BasementSettings->isVisible());
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  const float wall[4] = {15.0f, 0.0f, 0.45f, 0.0f};
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Work().Bvtt_Base_Wall[i], wall[i]) << i;
  EXPECT_EQ(Work().LocalSheild->Base.Basement.DifferentZoneEnabled, 1);
  EXPECT_EQ(Work().LocalSheild->Base.Basement.Enabled, cellar);  // no cellar box in this role
  EXPECT_TRUE(appState().Ps_InputTouched);

  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(Bv().Bv_Base_Wall[i], wall[i]) << i;
  EXPECT_EQ(BS().Base.Basement.DifferentZoneEnabled, 1);
  EXPECT_EQ(BS().Base.Basement.Outdoor.Uval, 0.45f);
  Explore(false);
}

TEST_F(GroundWindows, ScreenshotsInBothLanguages) {
  for (bool explore : {false, true}) {
    Explore(explore);
    for (const char* language : {"svenska", "english"}) {
      LoadLanguage(language);
      Bygg_kon* summary = OpenSummary();
      ASSERT_NE(summary, nullptr);
      Kon_base* ground = OpenGround(summary);
      ASSERT_NE(ground, nullptr);
      if (ground->BasementEnabled != nullptr) ground->BasementEnabled->setChecked(true);
      const QString name = explore ? "Kon_base_2" : "Kon_base";
      EXPECT_TRUE(ground->grab().save(Shots().filePath(QString("%1_%2.png").arg(name, language))));
      if (std::string(language) == "english") {
        EXPECT_EQ(ground->windowTitle(), explore ? "Ground construction" : "Slab on ground");
        EXPECT_EQ(ground->BasementZon->text(), "Basement as its own zone");
      }
      ground->cancel->click();
      delete summary;
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  Explore(false);
}

}  // namespace
}  // namespace qn7::gui
