// The ground-construction dialog opened from the construction summary on the office type
// building, in both roles (standard and, with the explore marker, extended): its OK reaches the
// pending set only and the summary's OK the project, Cancel and a refused OK keep the pending
// set, the wall rows of the extended role, and screenshots in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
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
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include <fstream>
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GroundWindows : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    buildingWindowLinks().ShowUmItegated = nullptr;
    LoadLanguage("svenska");
    OpenOffice();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Kon_base*>(w) != nullptr) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SummaryWindowTest::TearDown();
  }
  Kon_base* OpenGround(Bygg_kon* summary) {
    EXPECT_TRUE(summary->BFLOOR->isEnabled());
    summary->BFLOOR->click();
    return Settled(Kon_base::Loaded());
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
  // The slab calculator is there; the mean U-value dialog is not, in this test.
  EXPECT_TRUE(ground->uvalbestam[0]->isEnabled());
  EXPECT_NE(ground->uvalbestam[0]->toolTip(), Text(9780));
  EXPECT_FALSE(ground->CooldbrigeChange->isEnabled());
  EXPECT_EQ(ground->CooldbrigeChange->toolTip(), Text(9780));

  ground->BasementEnabled->setChecked(true);
  EXPECT_TRUE(ground->CellarWallFrame->isVisible());
  ground->bvarde[0]->setText("321");
  ground->bvarde[4]->setText("0");
  ground->bvarde[7]->setText("12");  // row 1, above ground: towards outdoor air
  ground->bvarde[8]->setText("0.4");
  ground->bvarde[6]->setText("30");  // row 2, against the ground
  ground->bvarde[5]->setText("0.25");
  programBackup().LastAction_Aux_1.clear();
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  EXPECT_TRUE(summary->isEnabled());
  EXPECT_EQ(appState().Ps_ActiveEnvelopeDialog, 1);
  // The next run backup is labelled with the change: no language file has the key, which then
  // stands for itself.
  EXPECT_EQ(programBackup().LastAction_Aux_1, "Ground slab");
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
  EXPECT_EQ(boxes.Records().back().prompt, (Text(358) + ":\n" + Text(9371)).toStdString() + "\n" +
                                               AllowedRangeText(PartRangeOf(RangedField::SlabUValue, true)) + "\n" +
                                               Text(9377).toStdString());
  EXPECT_EQ(boxes.Records().back().title, ground->windowTitle().toStdString());
  EXPECT_FALSE(Gone(ground));
  EXPECT_TRUE(ground->isVisible());
  EXPECT_EQ(ground->focusWidget(), ground->bvarde[2]);
  expectPending();
  // A box left empty stays empty for the OK to refuse: a silent 0 would be a U-value of 0.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(ground->bvarde[2], &out);
  EXPECT_EQ(ground->bvarde[2]->text(), "");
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
      EXPECT_TRUE(SaveShot(ground->grab(), Shots().filePath(QString("%1_%2.png").arg(name, language))));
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

// ---- the floor-heating and basement-zone panels ----

// The pending envelope as a project with a cellar and floor heating switched on holds it.
// Its period sets are new ones, unsplit.
void SwitchGroundOn(bool floorHeat, bool zone) {
  BaseOfBuilding_Class& base = Work().LocalSheild->Base;
  base.FloorHeat.Zero();
  base.Basement.Different_Week = 1;
  base.Basement.Different_Day = 1;
  for (int w = 1; w <= 2; ++w)
    for (int d = 1; d <= 2; ++d) base.Basement.Value(w, d).Clear();
  base.Basement.Different_Week = 0;
  base.Basement.Different_Day = 0;
  base.Basement.Enabled = 1;
  base.Basement.DifferentZoneEnabled = zone ? 1 : 0;
  base.FloorHeat.Enabled = floorHeat ? 1 : 0;
}

std::vector<QString> Entries(const QComboBox* list) {
  std::vector<QString> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i));
  return out;
}

// Each of the four sets, reached with both splits on.
template <class Model, class Read>
std::array<Single, 4> RawSets(Model m, Read read) {
  m.Different_Week = 1;
  m.Different_Day = 1;
  const int order[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  std::array<Single, 4> out{};
  for (int k = 0; k < 4; ++k) out[static_cast<std::size_t>(k)] = read(m.Value(order[k][0], order[k][1]));
  return out;
}

TEST_F(GroundWindows, TheFloorHeatingPanelStoresIntoTheChosenPeriodsUpToTheProject) {
  Explore(false);
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  SwitchGroundOn(true, false);
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  // Floor heating already on: its settings show though its box is hidden without the marker.
  EXPECT_FALSE(ground->FloorHeatEnabled->isVisible());
  ASSERT_TRUE(ground->FloorheatSettings->isVisible());
  EXPECT_FALSE(ground->FloorHeatFrame->isVisible());
  ground->FloorheatSettings->click();
  ASSERT_TRUE(ground->FloorHeatFrame->isVisible());
  EXPECT_TRUE(ground->Ready);
  EXPECT_EQ(ground->Info->text(), "OBS!\nGolvvärme för källare!");
  EXPECT_EQ(ground->AreaLabel[9]->text(), "Andel av källare som värms av golvvärme i bottenplatta [-]");
  // No split: the list is hidden and holds "All tid".
  EXPECT_FALSE(ground->TimeSelector[0]->isVisible());
  EXPECT_EQ(Entries(ground->TimeSelector[0]), std::vector<QString>{"All tid"});
  EXPECT_EQ(ground->WHEN[0]->text(), "Alla dagar, hela dygnet");
  // A new set's values: 32 / 22 °C at 17 / -20 °C outdoors.
  EXPECT_EQ(ground->FloorTemp_High->text(), "32");
  EXPECT_EQ(ground->OutDoorTemp_Low[0]->text(), "-20");

  ground->Different_Day[0]->setChecked(true);
  EXPECT_TRUE(ground->TimeSelector[0]->isVisible());
  EXPECT_EQ(Entries(ground->TimeSelector[0]), (std::vector<QString>{Text(4426), Text(4427)}));
  EXPECT_EQ(ground->LocalSheild().Base.FloorHeat.Different_Day, 1);
  ground->TimeSelector[0]->setCurrentIndex(1);
  EXPECT_EQ(ground->WHEN[0]->text(), "");
  EXPECT_EQ(ground->Week_Old, 1);
  EXPECT_EQ(ground->Day_Old, 2);
  ground->FloorTemp_Low->setText("19,5");
  ground->FloorVal[2]->setText("0.8");
  // The night entry stores (1, 2) and (2, 2): one shared night set while the week is not split.
  const FloorheatClass& heat = ground->LocalSheild().Base.FloorHeat;
  EXPECT_EQ(RawSets(heat, [](const Floorheat_Value_Class& v) { return v.FloorTemp_Low; }),
            (std::array<Single, 4>{22.0f, 19.5f, 22.0f, 22.0f}));
  EXPECT_EQ(heat.PartOfHeating, 0.8f);
  // Back to daytime: its own values, every set as it was.
  ground->TimeSelector[0]->setCurrentIndex(0);
  EXPECT_EQ(ground->FloorTemp_Low->text(), "22");
  ground->TimeSelector[0]->setCurrentIndex(1);
  EXPECT_EQ(ground->FloorTemp_Low->text(), "19.5");
  EXPECT_EQ(heat.Value(1, 2).FloorTemp_Low, 19.5f);
  // No entry selected in a split list: the fault's message, nothing filled or stored.
  std::size_t before = boxes.Records().size();
  ground->TimeSelector[0]->setCurrentIndex(-1);
  ASSERT_EQ(boxes.Records().size(), before + 1);
  EXPECT_EQ(boxes.Records().back().prompt, "This should not be happen!");
  EXPECT_EQ(ground->Day_Old, 2);
  EXPECT_EQ(ground->FloorTemp_Low->text(), "19.5");
  ground->FloorTemp_Low->setText("5");
  EXPECT_EQ(boxes.Records().size(), before + 2);
  EXPECT_EQ(RawSets(heat, [](const Floorheat_Value_Class& v) { return v.FloorTemp_Low; }),
            (std::array<Single, 4>{22.0f, 19.5f, 22.0f, 22.0f}));
  ground->TimeSelector[0]->setCurrentIndex(1);
  EXPECT_EQ(ground->FloorTemp_Low->text(), "19.5");
  // While a fill runs nothing is stored.
  ground->Ready = false;
  ground->FloorVal[0]->setText("9");
  EXPECT_EQ(heat.UpperUVAL, 1.0f);
  ground->Ready = true;
  before = boxes.Records().size();
  ground->panelOk[0]->click();
  EXPECT_FALSE(ground->FloorHeatFrame->isVisible());
  EXPECT_EQ(boxes.Records().size(), before);

  // Only the panel changed: the OK still counts it, so the summary's OK takes it.
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  EXPECT_TRUE(appState().Ps_InputTouched);
  EXPECT_EQ(Work().LocalSheild->Base.FloorHeat.Value(1, 2).FloorTemp_Low, 19.5f);
  EXPECT_EQ(BS().Base.FloorHeat.Different_Day, 0);
  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  EXPECT_EQ(BS().Base.FloorHeat.Different_Day, 1);
  // A deep copy takes each period's set in force: the weekend sets are copies of the weekdays'.
  EXPECT_EQ(RawSets(BS().Base.FloorHeat, [](const Floorheat_Value_Class& v) { return v.FloorTemp_Low; }),
            (std::array<Single, 4>{22.0f, 19.5f, 22.0f, 19.5f}));
  EXPECT_EQ(BS().Base.FloorHeat.PartOfHeating, 0.8f);
}

// Automatic mode computes the curves and, with "Auto", writes the design temperature back into
// its box; leaving automatic mode clears "Auto". Each programmatic change runs the panel's change
// handling once more, which must end instead of bouncing between the boxes.
TEST_F(GroundWindows, TheFloorHeatingCurvesSwitchModesAndTheAutoChainEnds) {
  Explore(false);
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  SwitchGroundOn(true, false);
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  ground->FloorheatSettings->click();
  ASSERT_TRUE(ground->FloorHeatFrame->isVisible());
  ASSERT_FALSE(ground->AutoTemp->isChecked());
  EXPECT_FALSE(ground->AutoTempPicture->isVisible());
  EXPECT_FALSE(ground->FloorTemp_HighAuto->isVisible());

  ground->AutoTemp->setChecked(true);
  EXPECT_TRUE(ground->AutoTempPicture->isVisible());
  EXPECT_TRUE(ground->FloorTemp_HighAuto->isVisible());
  EXPECT_FALSE(ground->OutDoorTemp_Low[0]->isVisible());
  for (QLabel* legend : {ground->LineInfo[1], ground->LineInfo[2]}) EXPECT_TRUE(legend->isVisible());
  EXPECT_TRUE(ground->LineInfo[1]->text().startsWith("Mediatemperatur."));
  EXPECT_TRUE(ground->LineInfo[2]->text().startsWith("Golvvärmeeffekt."));

  ground->FloorTemp_HighAuto->setChecked(true);
  EXPECT_FALSE(ground->FloorTemp_High->isEnabled());
  const Floorheat_Value_Class& shown = ground->LocalSheild().Base.FloorHeat.Value(ground->Week_Old, ground->Day_Old);
  EXPECT_EQ(shown.FloorTemp_HighAuto, 1.0f);

  // Back to manual: "Auto" is hidden and cleared in the box and in the shown set.
  ground->AutoTemp->setChecked(false);
  EXPECT_FALSE(ground->FloorTemp_HighAuto->isVisible());
  EXPECT_FALSE(ground->FloorTemp_HighAuto->isChecked());
  EXPECT_TRUE(ground->FloorTemp_High->isEnabled());
  EXPECT_FALSE(ground->AutoTempPicture->isVisible());
  EXPECT_TRUE(ground->OutDoorTemp_Low[0]->isVisible());
  EXPECT_EQ(ground->LocalSheild().Base.FloorHeat.Value(ground->Week_Old, ground->Day_Old).FloorTemp_HighAuto, 0.0f);
  ground->cancel->click();
  EXPECT_TRUE(Gone(ground));
  summary->cancel->click();
}

TEST_F(GroundWindows, TheExtendedZonePanelSplitsMergesAndWarns) {
  Explore(true);
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  SwitchGroundOn(false, false);
  Basement_Class& pending = Work().LocalSheild->Base.Basement;
  pending.GroundSlabAuto = 1;
  pending.GroundSlab.Area = 0.0f, pending.GroundSlab.Uval = 0.0f, pending.GroundSlab.UA = pending.GroundSlab.Area * pending.GroundSlab.Uval;  // its own slab, empty
  pending.Ground.Area = 0.0f, pending.Ground.Uval = 0.0f, pending.Ground.UA = pending.Ground.Area * pending.Ground.Uval;
  pending.Outdoor.Area = 0.0f, pending.Outdoor.Uval = 0.0f, pending.Outdoor.UA = pending.Outdoor.Area * pending.Outdoor.Uval;
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  ASSERT_TRUE(ground->Extended());
  ground->BasementZon->setChecked(true);
  ASSERT_TRUE(ground->BasementSettings->isVisible());
  ground->BasementSettings->click();
  ASSERT_TRUE(ground->BasementFrame->isVisible());
  // No slab rows in this role.
  EXPECT_EQ(ground->BaseVal[6], nullptr);
  EXPECT_EQ(ground->GroundSlabAuto, nullptr);
  EXPECT_EQ(ground->BasmentTemp_High->text(), "16");
  EXPECT_EQ(ground->OutDoorTemp_Low[1]->text(), "-17");

  ground->Different_Week[1]->setChecked(true);
  ground->Different_Day[1]->setChecked(true);
  EXPECT_EQ(Entries(ground->TimeSelector[1]), (std::vector<QString>{Text(4430), Text(4431), Text(4432), Text(4433)}));
  EXPECT_EQ(ground->WHEN[1]->text(), "Vardagar, dagtid");
  ground->TimeSelector[1]->setCurrentIndex(2);  // weekends, daytime
  EXPECT_EQ(ground->WHEN[1]->text(), "Helger, dagtid");
  ground->BaseVal[0]->setText("3.5");
  ground->BasmentTemp_Low->setText("8");
  ground->OutDoorTemp_High[1]->setText("12");
  const Basement_Class& zone = ground->LocalSheild().Base.Basement;
  EXPECT_EQ(RawSets(zone, [](const Basement_Value_Class& v) { return v.HeatEl; }), (std::array<Single, 4>{0, 0, 3.5f, 0}));
  EXPECT_EQ(RawSets(zone, [](const Basement_Value_Class& v) { return v.OutDoorTemp_High; }),
            (std::array<Single, 4>{17, 17, 12, 17}));

  // The week split off, answered No: the weekdays take the weekend values.
  boxes.QueueAnswer(vbNo);
  ground->Different_Week[1]->setChecked(false);
  ASSERT_FALSE(boxes.Records().empty());
  EXPECT_EQ(boxes.Records().back().title, "Sammanslagning av data");
  EXPECT_EQ(boxes.Records().back().prompt, "Helgvärden kommer nu få vardagsvärdet! är det rätt!\nVid nej får vardagsvärdet helgens värde");
  EXPECT_EQ(zone.Different_Week, 0);
  EXPECT_EQ(RawSets(zone, [](const Basement_Value_Class& v) { return v.HeatEl; }), (std::array<Single, 4>{3.5f, 0, 3.5f, 0}));
  EXPECT_EQ(Entries(ground->TimeSelector[1]), (std::vector<QString>{Text(4426), Text(4427)}));
  EXPECT_EQ(ground->BaseVal[0]->text(), "3.5");

  // No slab and no cellar walls: ok(2) warns and still closes the panel.
  std::size_t before = boxes.Records().size();
  ground->panelOk[1]->click();
  ASSERT_EQ(boxes.Records().size(), before + 1);
  EXPECT_EQ(boxes.Records().back().prompt, "Indata gör att källare som egen zon inte kan beräknas!");
  EXPECT_FALSE(ground->BasementFrame->isVisible());
  // With cellar walls above ground it does not.
  ground->Groundconstruction_UpperWall->setChecked(true);
  ground->bvarde[7]->setText("12");
  ground->bvarde[8]->setText("0.3");
  ground->BasementSettings->click();
  before = boxes.Records().size();
  ground->panelOk[1]->click();
  EXPECT_EQ(boxes.Records().size(), before);

  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  EXPECT_EQ(BS().Base.Basement.Different_Week, 0);
  EXPECT_EQ(BS().Base.Basement.Different_Day, 1);
  EXPECT_EQ(BS().Base.Basement.Value(1, 1).HeatEl, 3.5f);
  EXPECT_EQ(BS().Base.Basement.Value(2, 1).BasementTemp_Low, 8.0f);
  Explore(false);
}

TEST_F(GroundWindows, AfterAnActivationTheZonePanelStoresForThePeriodItShows) {
  Explore(false);
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  for (bool floorHeat : {false, true}) {
    SCOPED_TRACE(floorHeat ? "floor heating on" : "floor heating off");
    SwitchGroundOn(floorHeat, true);
    Basement_Class& pending = Work().LocalSheild->Base.Basement;
    pending.Different_Week = 1;
    pending.Different_Day = 1;
    for (int w = 1; w <= 2; ++w)
      for (int d = 1; d <= 2; ++d) pending.Value(w, d).HeatEl = 0.0f;
    QPointer<Kon_base> ground = OpenGround(summary);
    ASSERT_FALSE(ground.isNull());
    ground->BasementSettings->click();
    ground->TimeSelector[1]->setCurrentIndex(3);  // weekends, night
    ASSERT_EQ(ground->Week_Old, 2);
    ground->Form_Activate();
    // The pair names no period, or the floor-heating panel's first one.
    EXPECT_EQ(ground->Week_Old, floorHeat ? 1 : -1);
    ground->BaseVal[0]->setText("4");
    ground->BasmentTemp_High->setText("19");
    const Basement_Class& zone = ground->LocalSheild().Base.Basement;
    EXPECT_EQ(RawSets(zone, [](const Basement_Value_Class& v) { return v.HeatEl; }), (std::array<Single, 4>{0, 0, 0, 4}));
    EXPECT_EQ(zone.Value(2, 2).BasementTemp_High, 19.0f);
    EXPECT_EQ(zone.Value(1, 1).BasementTemp_High, 16.0f);
    ground->cancel->click();
    EXPECT_TRUE(Gone(ground));
  }
}

TEST_F(GroundWindows, CancellingAMergeKeepsTheSplitAndTheSlabFollowsTheMainSlab) {
  Explore(false);
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  SwitchGroundOn(true, true);
  BaseOfBuilding_Class& pending = Work().LocalSheild->Base;
  pending.GroundSlab.Area = 150.0f;
  pending.GroundSlab.Uval = 0.2f;
  pending.Basement.GroundSlabAuto = 0;
  pending.Basement.GroundSlab.Area = 40.0f, pending.Basement.GroundSlab.Uval = 0.3f, pending.Basement.GroundSlab.UA = pending.Basement.GroundSlab.Area * pending.Basement.GroundSlab.Uval;
  pending.FloorHeat.Different_Day = 1;
  pending.FloorHeat.Value(1, 2).FloorTemp_High = 28.0f;
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());

  ground->FloorheatSettings->click();
  ASSERT_TRUE(ground->Different_Day[0]->isChecked());
  ground->TimeSelector[0]->setCurrentIndex(1);
  EXPECT_EQ(ground->FloorTemp_High->text(), "28");
  boxes.QueueAnswer(vbCancel);
  ground->Different_Day[0]->setChecked(false);
  EXPECT_TRUE(ground->Different_Day[0]->isChecked());
  EXPECT_EQ(ground->LocalSheild().Base.FloorHeat.Different_Day, 1);
  EXPECT_EQ(ground->TimeSelector[0]->count(), 2);
  EXPECT_EQ(ground->TimeSelector[0]->currentIndex(), 0);
  EXPECT_EQ(ground->FloorTemp_High->text(), "32");
  EXPECT_EQ(RawSets(ground->LocalSheild().Base.FloorHeat, [](const Floorheat_Value_Class& v) { return v.FloorTemp_High; }),
            (std::array<Single, 4>{32, 28, 32, 28}));  // the dialog's deep copy: weekends as weekdays
  ground->panelOk[0]->click();

  // The zone's own slab rows, then "Auto": the building's slab 150 m², U 0.2, not editable.
  ground->BasementSettings->click();
  ASSERT_NE(ground->GroundSlabAuto, nullptr);
  EXPECT_FALSE(ground->GroundSlabAuto->isChecked());
  EXPECT_EQ(ground->BaseVal[6]->text(), "40");
  EXPECT_TRUE(ground->BaseVal[6]->isEnabled());
  ground->GroundSlabAuto->setChecked(true);
  ground->BaseVal[0]->setText("1");  // the next store takes the box's state over
  EXPECT_EQ(ground->BaseVal[6]->text(), "150");
  EXPECT_EQ(ground->BaseVal[7]->text(), "0.2");
  EXPECT_FALSE(ground->BaseVal[6]->isEnabled());
  EXPECT_FALSE(ground->BaseVal[7]->isEnabled());
  const Basement_Class& zone = ground->LocalSheild().Base.Basement;
  EXPECT_EQ(zone.GroundSlabAuto, 1);
  EXPECT_EQ(zone.GroundSlab.Area, 150.0f);
  EXPECT_EQ(zone.GroundSlab.Uval, 0.2f);
  ground->panelOk[1]->click();
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  // The zone's slab conductance 150 x 0.2.
  EXPECT_NEAR(Work().LocalSheild->Base.Basement.GroundSlab.UA, 30.0, 1e-4);
}

TEST_F(GroundWindows, TheBridgeButtonHandsTheEditedSetBackToTheOk) {
  Explore(false);
  std::string caller;
  std::shared_ptr<UmClass> edited = std::make_shared<UmClass>();
  std::function<void(std::shared_ptr<UmClass>)> handBack;
  buildingWindowLinks().ShowUmItegated = [&](const std::string& name, const UmClass&,
                                             std::function<void(std::shared_ptr<UmClass>)> back) {
    caller = name;
    handBack = std::move(back);
  };
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  QPointer<Kon_base> ground = OpenGround(summary);
  ASSERT_FALSE(ground.isNull());
  ASSERT_TRUE(ground->CooldbrigeChange->isEnabled());
  ground->CooldbrigeChange->click();
  EXPECT_EQ(caller, "Kon_base");
  ASSERT_TRUE(handBack);
  handBack(edited);
  EXPECT_EQ(ground->LocalCooldbrige(), edited);
  EXPECT_NE(Work().LocalCooldbrige, edited);  // nothing before the OK
  ground->ok->click();
  EXPECT_TRUE(Gone(ground));
  EXPECT_EQ(Work().LocalCooldbrige, edited);
  // A hand-back after the dialog has gone reaches nothing.
  handBack(std::make_shared<UmClass>());
  EXPECT_EQ(Work().LocalCooldbrige, edited);
}

TEST_F(GroundWindows, PanelScreenshotsInBothLanguages) {
  for (bool explore : {false, true}) {
    Explore(explore);
    for (const char* language : {"svenska", "english"}) {
      LoadLanguage(language);
      Bygg_kon* summary = OpenSummary();
      ASSERT_NE(summary, nullptr);
      SwitchGroundOn(true, true);
      Kon_base* ground = OpenGround(summary);
      ASSERT_NE(ground, nullptr);
      const QString name = explore ? "Kon_base_2" : "Kon_base";
      ground->FloorheatSettings->click();
      ground->Different_Day[0]->setChecked(true);
      EXPECT_TRUE(SaveShot(ground->grab(), Shots().filePath(QString("%1_FloorHeatFrame_%2.png").arg(name, language))));
      ground->panelOk[0]->click();
      ground->BasementSettings->click();
      ground->Different_Week[1]->setChecked(true);
      EXPECT_TRUE(SaveShot(ground->grab(), Shots().filePath(QString("%1_BasementFrame_%2.png").arg(name, language))));
      if (std::string(language) == "english") {
        EXPECT_EQ(ground->Different_Week[1]->text(), "Different during week");
        EXPECT_EQ(ground->FloorHeatFrame->title(), "Floor heating");
      }
      boxes.QueueAnswers({vbYes, vbYes, vbYes});
      ground->cancel->click();
      delete summary;
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  Explore(false);
}

// What the floor-heating drawing switches and reads through the dialog's form access.
TEST_F(GroundWindows, ThePanelsControlsAreFoundByTheirNames) {
  for (bool explore : {false, true}) {
    Explore(explore);
    Bygg_kon* summary = OpenSummary();
    ASSERT_NE(summary, nullptr);
    SwitchGroundOn(true, true);
    Kon_base* ground = OpenGround(summary);
    ASSERT_NE(ground, nullptr);
    QtFormAccess form(ground);
    for (const char* name : {"AutoTemp", "FloorTemp_HighAuto", "FloorTemp_High", "Line5", "Line6", "AutoTempPicture",
                             "BasementTemp_Picture", "FloorHeatFrame", "BasementFrame"})
      EXPECT_TRUE(form.HasControl(name)) << name;
    for (auto [name, index] : {std::pair{"OutDoorTemp_Low", 0}, std::pair{"OutDoorTemp_High", 0}, std::pair{"La", 2},
                               std::pair{"La", 3}, std::pair{"bvarde", 3}, std::pair{"TimeSelector", 1},
                               std::pair{"ok", 2}, std::pair{"WHEN", 1}})
      EXPECT_TRUE(form.HasControl(ControlId(name, index))) << name << "(" << index << ")";
    EXPECT_EQ(form.HasControl(ControlId("BaseVal", 7)), !explore);
    EXPECT_EQ(form.HasControl(ControlId("ask", 10)), !explore);
    // The legend colours as colour numbers: red + 256 green + 65536 blue.
    EXPECT_EQ(form.ForeColor(ControlId("LineInfo", 0)), 192);
    EXPECT_EQ(form.ForeColor(ControlId("LineInfo", 1)), 128 * 65536);
    EXPECT_EQ(form.ForeColor(ControlId("LineInfo", 2)), 128 * 256);
    ground->bvarde[3]->setText("7.5");
    EXPECT_EQ(form.Text(ControlId("bvarde", 3)), "7.5");
    // The drawing hides the sketch's break-point marks by name.
    ground->FloorheatSettings->click();
    form.SetVisible("Line5", false);
    EXPECT_FALSE(ground->Line[4]->isVisible());
    EXPECT_TRUE(ground->Line[5]->isVisible());
    ground->cancel->click();
    delete summary;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Explore(false);
}

}  // namespace
}  // namespace qn7::gui
