// The 2017 hot-water dialog HotWater_BEN opened from the developer test menu's entry
// "Varmvatten version 2017" (menu command MNU_TESTNEW) on the dwelling type building: its
// loading, the dimensioning-method rules of the four building types, Cancel storing nothing and
// OK storing the typed energy and power, marking the project changed and running.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/loads/hot_water_ben.h"
#include "hot_water_ben_fixture.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "modal_driver.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

TEST_F(HotWaterBenWindow, LoadsTheRecordInBothLanguagesAndCancelStoresNothing) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Open(language);
    Grunden main;
    bool acted = false;
    test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
      acted = true;
      EXPECT_TRUE(w->isModal());
      EXPECT_EQ(HwBenStd(w->windowTitle()), HwBenStd(Text(818)));
      EXPECT_TRUE(w->typval[1]->isChecked());
      // DimType -3 is entry 3, kept for the dwellings: qm 0.07, Qm 0.3.
      EXPECT_EQ(w->DimMetod->currentIndex(), 3);
      EXPECT_EQ(w->DimMetodBostadValue(), 3);
      EXPECT_EQ(HwBenStd(w->gm->text()), "0,07");
      EXPECT_EQ(HwBenStd(w->Qm->text()), "0,3");
      EXPECT_FALSE(w->gm->isEnabled());
      EXPECT_TRUE(w->YtaPerlagenh->isEnabled());
      // SecV3 120.35: 120 m3 a flat, share 0.35.
      EXPECT_EQ(w->WaterPerFlatValue(), 120);
      EXPECT_NEAR(w->HotWaterShareValue(), 0.35, 1e-4);
      // 41.67 % by day is the even split: 58.33 by night and the box ticked.
      EXPECT_EQ(HwBenStd(w->ford[1]->text()), "58,33");
      EXPECT_TRUE(w->Same_DayDistrub->isChecked());
      EXPECT_TRUE(w->DistSTAR_Option[2]->isChecked());
      EXPECT_EQ(HwBenStd(w->HotWater_BuildingArea->text()), "800");
      // The area entry computes the flats: 800 / 80.
      EXPECT_EQ(HwBenStd(w->NrOfUnits->text()), "10");
      // The stored 24 kWh/m2 over the 800 m2 is 19.2 MWh, which "Årsenergi" turns back into 24.0.
      EXPECT_EQ(HwBenStd(w->Energy_Spec->text()), "24,0");
      EXPECT_EQ(HwBenStd(w->Energy_Building->text()), "19,2");
      EXPECT_EQ(w->Energy_DataType->currentIndex(), 1);
      EXPECT_EQ(w->Minput_Combo->count(), 12);
      EXPECT_EQ(w->Minput_Combo->currentIndex(), 7);
      for (QWidget* c : std::initializer_list<QWidget*>{w->Command2, w->AreaSameAsBuilding, w->Wizard, w->hlp[0]}) {
        EXPECT_TRUE(c->isEnabled()) << HwBenStd(c->objectName());
        EXPECT_NE(HwBenStd(c->toolTip()), HwBenStd(Text(9780))) << HwBenStd(c->objectName());
      }
      EXPECT_TRUE(w->LoadDone());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_BEN_dwelling_%1.png").arg(language))));
      w->Command1->click();
      EXPECT_TRUE(w->Detalj->isVisible());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_BEN_detail_%1.png").arg(language))));
      w->ok_p->click();
      EXPECT_FALSE(w->Detalj->isVisible());
      w->Energy_Spec->setText("99");
      w->Cancel->click();
    });
    RunEntry();
    EXPECT_TRUE(acted);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FLOAT_EQ(QVV().Ene(0), 24.0f);
    EXPECT_EQ(hotWater().Menu, 1);
  }
}

TEST_F(HotWaterBenWindow, MethodRulesFollowTheFourBuildingTypes) {
  Open("svenska");
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    // A dwelling refuses the office set: text 2818, entry 1 with 0.15 / 0.2 / 3.1 / 0.015.
    w->DimMetod->setCurrentIndex(0);
    emit w->DimMetod->activated(0);
    EXPECT_EQ(w->DimMetod->currentIndex(), 1);
    EXPECT_EQ(w->DimMetodBostadValue(), 1);
    EXPECT_EQ(HwBenStd(w->gm->text()), "0,15");
    EXPECT_EQ(HwBenStd(w->Qm->text()), "0,2");
    EXPECT_EQ(HwBenStd(w->a->text()), "3,1");
    EXPECT_EQ(HwBenStd(w->Fi->text()), "0,015");
    // The own values: all five fields typed, the record's values shown.
    QVV().gm = 0.11f;
    w->DimMetod->setCurrentIndex(5);
    emit w->DimMetod->activated(5);
    for (QLineEdit* box : {w->YtaPerlagenh, w->gm, w->Qm, w->Fi, w->a}) EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(HwBenStd(w->gm->text()), "0,11");
    // "Kontor" and "Övriga" keep entry 0 only: text 2819, 0.2 / 0.2; the dwellings' entry stays.
    for (int type : {2, 3}) {
      w->typval[type]->setChecked(true);
      w->DimMetod->setCurrentIndex(2);
      emit w->DimMetod->activated(2);
      EXPECT_EQ(w->DimMetod->currentIndex(), 0) << type;
      EXPECT_EQ(HwBenStd(w->gm->text()), "0,2");
      EXPECT_EQ(HwBenStd(w->Qm->text()), "0,2");
      EXPECT_EQ(w->DimMetodBostadValue(), 5);
    }
    w->Cancel->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Prompts()[0], HwBenStd(Text(2818)));
  EXPECT_EQ(boxes.Prompts()[1], HwBenStd(Text(2819)));
  EXPECT_EQ(boxes.Prompts()[2], HwBenStd(Text(2819)));
}

TEST_F(HotWaterBenWindow, OkStoresTheTypedEnergyAndPowerMarksChangedAndRuns) {
  Open("svenska");
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    w->Energy_Spec->setText("36");
    w->Power_DataType->setCurrentIndex(5);  // "Specifik Effekt" typed
    w->Power_Spec->setText("5,81");
    w->HeatBalance->setText("20");
    w->VVSLossis->setText("6");
    w->DistSTAR_Option[1]->setChecked(true);
    w->typval[3]->setChecked(true);  // "Övriga": the stored type stays
    w->DimMetod->setCurrentIndex(0);
    emit w->DimMetod->activated(0);
    w->ok[0]->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
  const QVV_Class& q = QVV();
  // 36 kWh/m2: 36 x 10/24 = 15 by day, 36 x 14/24 = 21 by night; 5.81 W/m2 in all parts.
  EXPECT_FLOAT_EQ(q.Ene(0), 36.0f);
  EXPECT_FLOAT_EQ(q.Ene(1), 15.0f);
  EXPECT_FLOAT_EQ(q.Ene(2), 21.0f);
  for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(q.Eff(part), 5.81f) << part;
  EXPECT_EQ(q.QVV_Type, 1);
  EXPECT_EQ(q.DimType, 0);
  EXPECT_EQ(q.DimMode, 0);
  EXPECT_EQ(q.AreaC, -1);
  EXPECT_FLOAT_EQ(q.Area, 1000.0f);
  EXPECT_FLOAT_EQ(hotWater().HeatBalance, 20.0f);
  EXPECT_FLOAT_EQ(hotWater().VVSLossis, 6.0f);
  EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 60.0f);
  EXPECT_EQ(hotWater().Menu, 0);
  EXPECT_NE(projectInput().DistSTAR_Aktiv, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(HotWater_BEN::Loaded(), nullptr);
}

// A share, a loss or a typed energy that is no number in its range is refused at OK: the message
// names the box's range, the dialog stays open on the box, nothing is stored and nothing runs.
TEST_F(HotWaterBenWindow, OkRefusesABoxThatIsNoNumberInItsRange) {
  struct Box {
    QLineEdit* HotWater_BEN::*box;
    RangedField field;
    int energyEntry;  // the kind of energy typed; -1 as loaded
  };
  const Box rows[] = {{&HotWater_BEN::HeatBalance, RangedField::HotWaterHeatToBuilding, -1},
                      {&HotWater_BEN::VVSLossis, RangedField::HotWaterCirculationLoss, -1},
                      {&HotWater_BEN::Energy_Spec, RangedField::HotWaterEnergyPerArea, 2}};  // specific
  for (const Box& row : rows) {
    for (const char* typed : {"abc", "", "-1", "1e30"}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(row.field)) + " '" + typed + "'");
      Open("svenska");
      const float balance = hotWater().HeatBalance, losses = hotWater().VVSLossis, energy = QVV().Ene(0);
      Grunden main;
      bool refused = false;
      test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
        if (row.energyEntry >= 0) w->Energy_DataType->setCurrentIndex(row.energyEntry);
        QLineEdit* box = w->*row.box;
        box->setText(typed);
        const std::size_t prompts = boxes.Prompts().size();
        w->ok[0]->click();
        refused = w->isVisible();
        EXPECT_EQ(w->focusWidget(), box);
        ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
        EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << boxes.Prompts().back();
        w->Cancel->click();
      });
      RunEntry();
      EXPECT_FALSE(driver.TimedOut());
      EXPECT_TRUE(refused);
      EXPECT_EQ(runs, 0);
      EXPECT_EQ(hotWater().HeatBalance, balance);
      EXPECT_EQ(hotWater().VVSLossis, losses);
      EXPECT_EQ(QVV().Ene(0), energy);
    }
  }
}

}  // namespace
}  // namespace qn7::gui
