// The ventilation losses viewer on the office type building, opened through its link as the
// ventilation system dialog opens it: the fields from the working set, the recomputation on
// every share and SFP edit, the exhaust-only layout, the temperature view's day and night, the
// duct-wall rows, and OK and Cancel that store nothing.
#include "gui/dialogs/hvac/hvac_losses.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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
#include <vector>

#include "gui/dialogs/hvac/hvac_window_links.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "common/app_state.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class HvacLossesWindow : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedLinks_ = hvacWindowLinks();
    InstallVentilationLossesLinks();
    LoadLanguage("svenska");
    const fs::path file = folder_.path() / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    appState().Ps_AktuelProjectFile = file.string();
    runTables().USERDAY_I = 1;
    // A two-fan system with 90 % everywhere, no shares, both fans before the exchanger and
    // both motors outside the air stream.
    ClimateControlCopies& w = ClimateWork();
    w.Bvt_Systemval[1] = 1;
    w.Bvt_InAirProtected[1] = 3.5f;
    for (int r = 1; r <= 6; ++r)
      for (int c = 0; c <= 6; ++c) w.Bvt_Details(1, r, c) = 0.0f;
    for (int r : {3, 4}) {
      w.Bvt_Details(1, r, 1) = 90;
      w.Bvt_Details(1, r, 2) = 90;
      w.Bvt_Details(1, r, 4) = 1;
    }
  }
  void TearDown() override {
    if (HVAC_Losses* w = HVAC_Losses::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hvacWindowLinks() = savedLinks_;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static HVAC_Losses* Open() {
    EXPECT_TRUE(static_cast<bool>(hvacWindowLinks().ShowVentilationLosses));
    hvacWindowLinks().ShowVentilationLosses();
    QApplication::processEvents();
    return HVAC_Losses::Loaded();
  }
  // Captions read with a point, whatever decimal sign the format used.
  static std::string Shown(const QLabel* l) { return l->text().replace(',', '.').toStdString(); }
  static std::string Shown(const QLineEdit* b) { return b->text().replace(',', '.').toStdString(); }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static std::vector<Single> Details(const BoundedArray<Single>& t) {
    std::vector<Single> v;
    for (int u = 1; u <= 2; ++u)
      for (int r = 1; r <= 6; ++r)
        for (int c = 0; c <= 6; ++c) v.push_back(t(u, r, c));
    return v;
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  test::ScratchFolder folder_;
  HvacWindowLinks savedLinks_;
};

TEST_F(HvacLossesWindow, OpensWithTheWorkingSetsFansAndTheDesignSfp) {
  HVAC_Losses* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), "Systemets förluster");
  EXPECT_EQ(w->SSTab1->count(), 4);
  EXPECT_EQ(w->InFan_EngEff->text().toStdString(), "90");
  EXPECT_EQ(w->ExhaustFan_FanEff->text().toStdString(), "90");
  EXPECT_TRUE(w->InFan_EngHeat[1]->isChecked());
  EXPECT_TRUE(w->ExhaustFan_EngHeat[1]->isChecked());
  EXPECT_TRUE(w->InFan_position[0]->isChecked());
  EXPECT_TRUE(w->InFan_position[0]->isHidden());
  EXPECT_EQ(Shown(w->Lees[8]), "2.5");
  EXPECT_EQ(Shown(w->LowLimit), "3.5");
  // ηS = ηE = 0.81; no shares: remainder 100 %, every position 0, supply air 16 °C; with SFP 2
  // the motors outside the air give (1 − 0.9)·2/2 = 0.10.
  EXPECT_EQ(Shown(w->Lees[6]), "100.0");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(w->DiffTemp[i]), "0.00°C") << i;
  EXPECT_EQ(Shown(w->DiffTemp[10]), "16.00 °C");
  w->Lees[8]->setText("2");
  EXPECT_EQ(Shown(w->DiffTemp[8]), "0.10 kW/(m³/s)");
  EXPECT_EQ(Shown(w->DiffTemp[9]), "0.10 kW/(m³/s)");
  EXPECT_FALSE(w->DiffTemp[8]->isHidden());
  EXPECT_FALSE(w->DiffTemp[9]->isHidden());
  // The design's 75 % recovery shows the exchanger's positions 1 and 4.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(w->Lees[i]->isHidden()) << i;
  EXPECT_FALSE(w->DiffTemp[11]->isHidden());
  EXPECT_TRUE(w->DiffTemp[11]->text().endsWith(QStringLiteral(" 16 °C")));
  EXPECT_TRUE(w->PrintL->isEnabled());  // printing is linked at the start
}

TEST_F(HvacLossesWindow, EveryShareAndSfpEditRecomputes) {
  HVAC_Losses* w = Open();
  ASSERT_NE(w, nullptr);
  // k = 10·2.5/1215.6 = 0.0205660, λ = 0.19, w = k·0.81 = 0.0166585 °C per percent.
  w->Lees[0]->setText("10");
  EXPECT_EQ(Shown(w->Lees[6]), "90.0");
  EXPECT_EQ(Shown(w->DiffTemp[0]), "0.17°C");  // 10·w = 0.1666
  w->Lees[7]->setText("30");
  EXPECT_EQ(Shown(w->DiffTemp[10]), "16.50 °C");  // 16 + 30·w = 16.4998
  // SFP 5 doubles k: 10·2w = 0.333.
  w->Lees[8]->setText("5");
  EXPECT_EQ(Shown(w->DiffTemp[0]), "0.33°C");
  // Shares beyond 100 % leave a negative remainder.
  w->Lees[3]->setText("95");
  EXPECT_EQ(Shown(w->Lees[6]), "-5.0");
  // A motor in the duct shows no motor heat.
  w->InFan_EngHeat[0]->click();
  EXPECT_TRUE(w->DiffTemp[8]->isHidden());
}

TEST_F(HvacLossesWindow, AnExhaustFanAloneShowsItsThreeBoxes) {
  ClimateWork().Bvt_Systemval[1] = 4;
  ClimateWork().Bvt_Details(1, 4, 3) = 1;  // stored "after": the opening selects "före"
  HVAC_Losses* w = Open();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(w->Lees[i]->isHidden(), i != 3 && i != 6 && i != 8) << i;
  EXPECT_TRUE(w->ExhaustFan_position[0]->isChecked());
  EXPECT_TRUE(w->DiffTemp[6]->isHidden());
  EXPECT_TRUE(w->DiffTemp[8]->isHidden());
  EXPECT_TRUE(w->DiffTemp[9]->isHidden());
  EXPECT_TRUE(w->LowLimit->isHidden());
  w->Lees[3]->setText("40");
  EXPECT_EQ(Shown(w->Lees[6]), "60.0");
}

TEST_F(HvacLossesWindow, AChoiceOutsideTheSystemsStillComputesBothViews) {
  ClimateWork().Bvt_Systemval[1] = 0;
  ClimateWork().Bvt_Details(1, 2, 1) = 15;
  HVAC_Losses* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Shown(w->Lees[6]), "85.0");  // 100 − 15 of the six shares, the others 0
  EXPECT_EQ(Shown(w->Intemp[0]), "0.00");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(w->Lees[i]->isHidden(), i != 3 && i != 6 && i != 8) << i;
  // A second opening shows the same window.
  hvacWindowLinks().ShowVentilationLosses();
  EXPECT_EQ(HVAC_Losses::Loaded(), w);
}

TEST_F(HvacLossesWindow, NightShowsTheNightPartOfTheRun) {
  RunTables& run = runTables();
  // Class -1 is -0.5 °C; the day part's values are 10·d apart.
  for (int d = 1; d <= 2; ++d) {
    run.Kv_DayPartTemp.at(d, -1) = -1.0f * d;
    run.InAirTemp_1.at(1, d, -1) = 10.0f * d;
    run.Lv_ClassIndoorTemp.at(1, d, -1) = 20.0f + d;
    run.ReturnTemp_1.at(1, d, -1) = 18.0f + d;
    run.Lv_FanPowerTable(1, d, -1) = 100.0f * d;
  }
  HVAC_Losses* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Shown(w->Intemp[0]), "0.00");  // class 0 before any input
  w->FtempT->setText("-0.3");
  EXPECT_EQ(Shown(w->Intemp[0]), "-1.00");
  EXPECT_EQ(Shown(w->Intemp[1]), "10.00");
  EXPECT_EQ(Shown(w->Intemp[10]), "11.00");  // 10 − (−1)
  EXPECT_EQ(Shown(w->Uttemp[0]), "21.00");
  EXPECT_EQ(Shown(w->Uttemp[4]), "-2.00");  // 19 − 21
  EXPECT_EQ(Shown(w->ChTemp[3]), "25%=25.00");
  w->DayS[1]->click();
  EXPECT_EQ(Shown(w->Intemp[0]), "-2.00");
  EXPECT_EQ(Shown(w->Intemp[1]), "20.00");
  EXPECT_EQ(Shown(w->Intemp[10]), "22.00");
  EXPECT_EQ(Shown(w->Uttemp[0]), "22.00");
  EXPECT_EQ(Shown(w->ChTemp[0]), "1%=2.00");
  w->DayS[0]->click();
  EXPECT_EQ(Shown(w->Intemp[1]), "10.00");

  // The steps: "-" on "0" gives "-0.5" (class -1), "+" then "0.0".
  w->FtempT->setText("0");
  w->st[0]->click();
  EXPECT_EQ(Shown(w->FtempT), "-0.5");
  EXPECT_EQ(Shown(w->Intemp[1]), "10.00");
  w->st[1]->click();
  EXPECT_EQ(Shown(w->FtempT), "0.0");
  EXPECT_EQ(Shown(w->Intemp[1]), "0.00");
}

TEST_F(HvacLossesWindow, DuctWallRows) {
  HVAC_Losses* w = Open();
  ASSERT_NE(w, nullptr);
  // At opening every row is disabled, unticked and hidden.
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(w->Trans_If[i]->isEnabled()) << i;
    EXPECT_TRUE(w->V1[i]->isHidden()) << i;
  }
  EXPECT_TRUE(w->V2u->isHidden());
  EXPECT_EQ(w->SelSort->count(), 12);
  w->HeatLossings->click();
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(w->Trans_If[i]->isEnabled()) << i;

  // Room air (22 °C) against supply air of 16 °C. With UA equal to the flow's heat capacity
  // C = A·1 l/s m²·1.2156 the air mixes half-way: +3.00.
  w->Trans_If[5]->click();
  EXPECT_FALSE(w->V1[5]->isHidden());
  EXPECT_FALSE(w->V3[5]->isHidden());
  EXPECT_FALSE(w->V2u->isHidden());
  EXPECT_EQ(Shown(w->V1[5]), "0.00");  // the design's UA 0
  const double C = Bv().Bv_Totalyta * 1.2156;
  ASSERT_GT(C, 0.0);
  w->Trans_Val[5]->setText(QString::number(C, 'f', 6));
  EXPECT_EQ(Shown(w->V1[5]), "3.00");
  // Another unit for the same number changes C and so the row.
  w->SelSort->setCurrentIndex(1);
  EXPECT_NE(Shown(w->V1[5]), "3.00");
  w->SelSort->setCurrentIndex(0);
  EXPECT_EQ(Shown(w->V1[5]), "3.00");

  // Rows 2 and 4 ticked, 3 not: "Summa UA" at both, the rise caption only at row 2.
  w->Trans_If[2]->click();
  w->Trans_If[4]->click();
  EXPECT_FALSE(w->Trans_Tex[2]->isHidden());
  EXPECT_FALSE(w->Trans_Tex[4]->isHidden());
  EXPECT_FALSE(w->Trans_Tex3[2]->isHidden());
  EXPECT_TRUE(w->Trans_Tex3[4]->isHidden());
  EXPECT_FALSE(w->Trans_Temp[4]->isHidden());

  // Clearing the master box unticks and hides every row; ticking again leaves them unticked.
  w->HeatLossings->click();
  w->HeatLossings->click();
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(w->Trans_If[i]->isChecked()) << i;
    EXPECT_TRUE(w->V1[i]->isHidden()) << i;
  }
}

TEST_F(HvacLossesWindow, OkAndCancelStoreNothing) {
  const std::vector<Single> work = Details(ClimateWork().Bvt_Details);
  const std::vector<Single> project = Details(Bv().Bv_Details);
  const Integer system = ClimateWork().Bvt_Systemval[1];
  for (const char* button : {"ok", "Cancel"}) {
    HVAC_Losses* w = Open();
    ASSERT_NE(w, nullptr);
    QPointer<HVAC_Losses> alive(w);
    w->Lees[0]->setText("40");
    w->InFan_FanEff->setText("50");
    w->ExhaustFan_EngHeat[2]->click();
    (std::string(button) == "ok" ? w->ok : w->Cancel)->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << button;
    EXPECT_EQ(Details(ClimateWork().Bvt_Details), work) << button;
    EXPECT_EQ(Details(Bv().Bv_Details), project) << button;
    EXPECT_EQ(ClimateWork().Bvt_Systemval[1], system) << button;
  }
}

TEST_F(HvacLossesWindow, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    HVAC_Losses* w = Open();
    ASSERT_NE(w, nullptr);
    w->Lees[0]->setText("10");
    w->Lees[3]->setText("20");
    w->HeatLossings->click();
    for (int row : {2, 5, 8}) w->Trans_If[row]->click();
    for (int tab = 0; tab < 4; ++tab) {
      w->SSTab1->setCurrentIndex(tab);
      QApplication::processEvents();
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HVAC_Losses_%1_%2.png").arg(tab).arg(language))));
    }
    if (std::string(language) == "english") {
      EXPECT_TRUE(w->DiffTemp[11]->text().startsWith(QStringLiteral("Supply-air sensor set point")));
    }
    delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
