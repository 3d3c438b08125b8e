// The 2017 hot-water dialog HotWater_BEN opened from the developer test menu's entry
// "Varmvatten version 2017" on the dwelling type building: its power and flow chain by input
// type, the building types and the lock to standard user data, the result unit, the monthly
// input, the peak estimate that the power never falls below, the water-use wizard and the help
// texts.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "dialogs/common/message_windows.h"
#include "hot_water_ben_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/loads/hot_water_ben.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "modal_driver.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

class HotWaterBenInputsWindow : public HotWaterBenWindow {
 protected:
  // 1000 m2, 80 m2 a flat, 0.2 l/s a flat, method entry 2 (qm 0.08), 55 degC hot water from 5 degC.
  void Open(const char* language) {
    HotWaterBenWindow::Open(language);
    QVV_Class& q = QVV();
    q.DimType = 2;
    q.gm = 0.08f;
    q.Qm = 0.25f;
    q.Fi = 0.015f;
    q.a = 3.1f;
    q.racp = 4.18f;
    q.TempVarmvatten = 55;
    q.TempKallvatten_s = q.TempKallvatten_v = 5;
    q.SecV3 = 0;
    q.Area = 1000;
    q.Normflper = 0.2f;
    Lv().Lv_DaysPerWeek[1] = 5;
    Lv().Lv_DaysPerWeek[2] = 2;
  }
  // Runs `act` on the opened dialog; `act` closes it.
  void Drive(const std::function<void(HotWater_BEN*)>& act) {
    Grunden main;
    bool acted = false;
    test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
      acted = true;
      act(w);
    });
    RunEntry();
    EXPECT_TRUE(acted);
    EXPECT_FALSE(driver.TimedOut());
  }
  static bool Shown(const QWidget* w) { return !w->isHidden(); }
};

TEST_F(HotWaterBenInputsWindow, ThePowerChainFollowsTheInputTypeAndOkStoresTheGivenPower) {
  Open("svenska");
  Drive([&](HotWater_BEN* w) {
    // The load ends on the building area, typed: 1000 / 80 = 12.5 -> 12 flats, 2.4 l/s, q 0.278
    // -> 0.3; 0.3 x 50 x 4.18 = 62.7 kW, with the 500 l tank x 0.3 / 500 = 0.038 kW.
    EXPECT_EQ(w->Power_DataType->currentIndex(), 0);
    EXPECT_TRUE(w->HotWater_BuildingArea->isEnabled());
    EXPECT_EQ(HwBenStd(w->NrOfUnits->text()), "12");
    EXPECT_FALSE(w->NrOfUnits->isEnabled());
    EXPECT_EQ(HwBenStd(w->Flow_Norm->text()), "2,4");
    EXPECT_EQ(HwBenStd(w->Flow_Expected->text()), "0,3");
    EXPECT_EQ(HwBenStd(w->Power_Building->text()), "0,038");
    Type(w->HotWaterAcumulator, "0");
    EXPECT_EQ(HwBenStd(w->Power_Building->text()), "62,700");
    EXPECT_EQ(HwBenStd(w->Power_Spec->text()), "62,7");
    // 1100 m2: 13.75 -> 14 flats, 2.8 l/s, still 0.3 l/s; 62.7 kW is 57.0 W/m2.
    Type(w->HotWater_BuildingArea, "1100");
    EXPECT_EQ(HwBenStd(w->NrOfUnits->text()), "14");
    EXPECT_EQ(HwBenStd(w->Power_Spec->text()), "57,0");
    // Tied to the building: its 1000 m2, locked.
    w->AreaSameAsBuilding->click();
    EXPECT_FALSE(w->HotWater_BuildingArea->isEnabled());
    EXPECT_EQ(HwBenStd(w->HotWater_BuildingArea->text()), "1000");
    // Probable flow typed: flats and norm flows hidden with their captions.
    w->Power_DataType->setCurrentIndex(3);
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->NrOfUnits, w->Flow_Norm_Per_Units, w->Flow_Norm,
                                                           w->Cap[2], w->Cap[7]})
      EXPECT_FALSE(Shown(hidden));
    EXPECT_TRUE(Shown(w->HotWaterAcumulator));
    EXPECT_TRUE(w->Flow_Expected->isEnabled());
    Type(w->Flow_Expected, "0,6");
    EXPECT_EQ(HwBenStd(w->Power_Building->text()), "125,400");  // 0.6 x 50 x 4.18
    // Specific power typed: 20 W/m2 on 1000 m2 is 20 kW, locked.
    w->Power_DataType->setCurrentIndex(5);
    Type(w->Power_Spec, "20");
    EXPECT_EQ(HwBenStd(w->Power_Building->text()), "20,000");
    EXPECT_FALSE(w->Power_Building->isEnabled());
    EXPECT_FALSE(Shown(w->HotWaterAcumulator));
    // Power typed: 58 kW on 1000 m2 is 58.0 W/m2.
    w->Power_DataType->setCurrentIndex(4);
    Type(w->Power_Building, "58");
    EXPECT_EQ(HwBenStd(w->Power_Spec->text()), "58,0");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HotWater_BEN_power_typed_svenska.png")));
    w->ok[0]->click();
  });
  // The power given in the dialog is the record's, per floor area, in every part of the day.
  for (int part = 0; part <= 2; ++part) EXPECT_FLOAT_EQ(QVV().Eff(part), 58.0f) << part;
  EXPECT_FLOAT_EQ(QVV().Ene(0), 24.0f);  // the energy was not changed
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(runs, 2);
}

// The design power is worked out from the tank and the flows: one of them that is no figure in
// its range is refused at OK with its box named, and the stored power stays.
TEST_F(HotWaterBenInputsWindow, AChainInputOutsideItsRangeIsRefusedAndThePowerStays) {
  Open("svenska");
  const Single power = QVV().Eff(0);
  std::vector<std::string> prompts;
  Drive([&](HotWater_BEN* w) {
    const std::string tank = HwBenStd(w->Cap[10]->text());
    for (const char* typed : {"-600", "abc", "1e30"}) {
      SCOPED_TRACE(typed);
      boxes.Clear();
      Type(w->HotWaterAcumulator, typed);
      w->ok[0]->click();
      ASSERT_EQ(boxes.Prompts().size(), 1u);
      EXPECT_EQ(boxes.Prompts()[0].rfind(tank + ":\n", 0), 0u) << boxes.Prompts()[0];
      EXPECT_TRUE(w->isVisible());
    }
    // Put right, it stores.
    Type(w->HotWaterAcumulator, "0");
    w->ok[0]->click();
  });
  // 0.3 l/s x 50 K x 4.18 = 62.7 kW on 1000 m2 (the chain of the test above) is 62.7 W/m2.
  EXPECT_NE(power, 62.7f);
  EXPECT_NEAR(QVV().Eff(0), 62.7f, 0.05f);
  EXPECT_EQ(runs, 2);
}

TEST_F(HotWaterBenInputsWindow, NoAreaPerFlatShowsItsTextAndTheChainGoesOnFromZero) {
  Open("english");
  QVV().YtaPerlagenh = 0;
  Drive([&](HotWater_BEN* w) {
    EXPECT_EQ(HwBenStd(w->NrOfUnits->text()), HwBenStd(Text(9687)));
    EXPECT_EQ(HwBenStd(w->Flow_Norm->text()), "0,0");
    EXPECT_EQ(HwBenStd(w->Flow_Expected->text()), "0,0");
    EXPECT_EQ(HwBenStd(w->Power_Building->text()), "0,000");
    w->Cancel->click();
  });
  EXPECT_EQ(runs, 0);
}

TEST_F(HotWaterBenInputsWindow, AStoredTypedPowerOpensOnItsEntry) {
  struct Case {
    Integer wholeBuilding;
    int entry;
    const char *building, *specific;
  };
  // 58 kW for the whole building or 20 W/m2 on 1000 m2.
  const Case cases[] = {{-1, 4, "58", "58,0"}, {0, 5, "20,000", "20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Open("svenska");
    QVV().QtvvPowc = 0;
    QVV().QtvvPowTotc = c.wholeBuilding;
    QVV().PowerTot = 58;
    QVV().POwer = 20;
    Drive([&](HotWater_BEN* w) {
      EXPECT_EQ(w->Power_DataType->currentIndex(), c.entry);
      EXPECT_EQ(HwBenStd(w->Power_Building->text()), c.building);
      EXPECT_EQ(HwBenStd(w->Power_Spec->text()), c.specific);
      EXPECT_EQ(w->Power_Building->isEnabled(), c.entry == 4);
      EXPECT_EQ(w->Power_Spec->isEnabled(), c.entry == 5);
      w->Cancel->click();
    });
  }
}

TEST_F(HotWaterBenInputsWindow, BuildingTypesRelabelTheInputsAndKeepTheDwellingsMethod) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Open(language);
    QVV().DimType = 3;
    Drive([&](HotWater_BEN* w) {
      const std::string year = YearWord();
      EXPECT_EQ(HwBenStd(w->Allmäntext[4]->text()), "30 kWh/m²," + year);
      EXPECT_EQ(HwBenStd(w->Allmäntext[6]->text()), "20 -40");
      EXPECT_EQ(HwBenStd(w->Cap[4]->text()), HwBenStd(Text(9428)));
      w->typval[2]->click();  // "Kontor"
      EXPECT_EQ(w->DimMetod->currentIndex(), 0);
      EXPECT_FALSE(w->DimMetod->isEnabled());
      EXPECT_EQ(HwBenStd(w->Cap[2]->text()), HwBenStd(Text(2861)));
      EXPECT_EQ(HwBenStd(w->Cap[4]->text()), HwBenStd(Text(9681)));
      EXPECT_EQ(HwBenStd(w->Power_DataType->itemText(1)), HwBenStd(Text(2861)));
      EXPECT_EQ(HwBenStd(w->UnitLabel[0]->text()), HwBenStd(Text(2865)));
      EXPECT_EQ(HwBenStd(w->Allmäntext[2]->text()), HwBenStd(Text(9416)));
      EXPECT_EQ(HwBenStd(w->Allmäntext[4]->text()), "  5 kWh/m²," + year);
      EXPECT_EQ(HwBenStd(w->Allmäntext[6]->text()), "1-10");
      EXPECT_EQ(HwBenStd(w->HelpTTL[0]->text()), HwBenStd(Text(2861)));
      EXPECT_EQ(HwBenStd(w->HelpTTS[0]->text()), HwBenStd(Text(2859)));
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_BEN_office_%1.png").arg(language))));
      // "Övriga" empties the norms and leaves the captions as "Kontor" left them.
      w->typval[3]->click();
      EXPECT_TRUE(w->Allmäntext[2]->text().isEmpty());
      EXPECT_TRUE(w->Allmäntext[4]->text().isEmpty());
      EXPECT_TRUE(w->Allmäntext[6]->text().isEmpty());
      EXPECT_EQ(HwBenStd(w->Cap[2]->text()), HwBenStd(Text(2861)));
      // Back to a dwelling: its method entry 3 again, the list open.
      w->typval[0]->click();  // "Småhus"
      EXPECT_EQ(w->DimMetod->currentIndex(), 3);
      EXPECT_TRUE(w->DimMetod->isEnabled());
      EXPECT_EQ(HwBenStd(w->Cap[2]->text()), HwBenStd(Text(966)));
      EXPECT_EQ(HwBenStd(w->Power_DataType->itemText(1)), HwBenStd(Text(966)));
      EXPECT_EQ(HwBenStd(w->HelpTTS[0]->text()), HwBenStd(Text(2782)));
      w->Cancel->click();
    });
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  }
}

TEST_F(HotWaterBenInputsWindow, StandardUserDataLockTheInputsToTheBuildingAreaAndRelease) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Open(language);
    QVV().Area = 800;
    Drive([&](HotWater_BEN* w) {
      EXPECT_EQ(HwBenStd(w->HotWater_BuildingArea->text()), "800");
      w->UseBen->click();
      EXPECT_TRUE(w->DistSTAR_Option[2]->isChecked());
      for (int i : {0, 1, 3}) EXPECT_FALSE(w->DistSTAR_Option[static_cast<std::size_t>(i)]->isEnabled()) << i;
      EXPECT_FALSE(Shown(w->Power_DataType));
      EXPECT_FALSE(Shown(w->AreaSameAsBuilding));
      EXPECT_TRUE(w->AreaSameAsBuilding->isChecked());
      EXPECT_EQ(HwBenStd(w->HotWater_BuildingArea->text()), "1000");
      EXPECT_FALSE(w->HotWater_BuildingArea->isEnabled());
      for (QWidget* hidden : std::initializer_list<QWidget*>{w->NrOfUnits, w->Flow_Norm_Per_Units, w->Flow_Norm,
                                                             w->Flow_Expected, w->HotWaterAcumulator, w->Cap[2],
                                                             w->Cap[11]})
        EXPECT_FALSE(Shown(hidden));
      // The two powers stay, with their captions and units.
      for (QWidget* power : std::initializer_list<QWidget*>{w->Power_Building, w->Power_Spec, w->Cap[12], w->Cap[13]})
        EXPECT_TRUE(Shown(power));
      EXPECT_EQ(w->Energy_DataType->currentIndex(), 3);
      EXPECT_FALSE(w->Energy_DataType->isEnabled());
      EXPECT_FALSE(Shown(w->Energy_DataType_Label));
      EXPECT_FALSE(w->Energy_Building->isEnabled());
      EXPECT_FALSE(w->Energy_Spec->isEnabled());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_BEN_standard_data_%1.png").arg(language))));
      // Released: the list, the energy input type and the inputs of the area entry come back.
      w->UseBen->click();
      EXPECT_TRUE(Shown(w->Power_DataType));
      EXPECT_TRUE(w->Energy_DataType->isEnabled());
      EXPECT_TRUE(Shown(w->Energy_DataType_Label));
      EXPECT_TRUE(w->DistSTAR_Option[0]->isEnabled());
      for (QWidget* back : std::initializer_list<QWidget*>{w->NrOfUnits, w->Flow_Expected, w->HotWaterAcumulator})
        EXPECT_TRUE(Shown(back));
      w->Cancel->click();
    });
  }
}

TEST_F(HotWaterBenInputsWindow, TheResultUnitSwitchesBothWaysAndIsStored) {
  Open("svenska");
  Drive([&](HotWater_BEN* w) {
    EXPECT_TRUE(w->sorv[0]->isChecked());
    w->sorv[1]->click();
    EXPECT_TRUE(w->WholeBuilding());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HotWater_BEN_whole_building_svenska.png")));
    w->ok[0]->click();
  });
  EXPECT_NE(QVV().sorv, 0);
  // The record stays per floor area whatever the unit.
  EXPECT_FLOAT_EQ(QVV().Eff(0), 7.0f);
  EXPECT_FLOAT_EQ(QVV().Ene(0), 24.0f);
  Drive([&](HotWater_BEN* w) {
    EXPECT_TRUE(w->sorv[1]->isChecked());
    w->sorv[0]->click();
    EXPECT_FALSE(w->WholeBuilding());
    w->ok[0]->click();
  });
  EXPECT_EQ(QVV().sorv, 0);
  EXPECT_EQ(runs, 4);
}

TEST_F(HotWaterBenInputsWindow, OneMonthsValueGivesTheYearByProfile) {
  Open("svenska");
  Drive([&](HotWater_BEN* w) {
    Type(w->Minput_textbox, "10");
    w->DistSTAR_Option[0]->setChecked(true);
    EXPECT_EQ(HwBenStd(w->Label19->text()), "0");
    EXPECT_FLOAT_EQ(w->YearEnergyFromMonth(), 120.0f);  // 10 x 12
    EXPECT_EQ(HwBenStd(w->resultat->text()),
              HwBenStd(Text(9684)) + "10,00" + HwBenStd(Text(9685)) + HwBenStd(Text(3828)) +
                  HwBenStd(Text(9686)) + "120,00 MWh");
    // The typical energy profile, August 0.7 of a mean 1.0: 10 x 12 / 0.7 + 0.07 = 171.50.
    w->DistSTAR_Option[1]->setChecked(true);
    EXPECT_EQ(HwBenStd(w->Label19->text()), "1");
    EXPECT_NEAR(w->YearEnergyFromMonth(), 171.4986, 1e-3);
    EXPECT_NE(HwBenStd(w->resultat->text()).find("171,50 MWh"), std::string::npos);
    // "Använd" hands the year to the yearly energy.
    w->Command2->click();
    EXPECT_EQ(HwBenStd(w->Energy_Building->text()), "171,50");
    // Constant flow with 5 degC cold water all year: every rise factor 1, the even year 120.
    w->DistSTAR_Option[2]->setChecked(true);
    EXPECT_EQ(HwBenStd(w->Label19->text()), "2");
    EXPECT_TRUE(w->HasYearEnergyFromMonth());
    EXPECT_NEAR(w->YearEnergyFromMonth(), 120.0, 1e-3);
    // Summer 15 degC: July's rise is 55 - 15 = 40 against a mean of 45, so 10 MWh in July is
    // 10 x 12 x 45 / 40 = 135 MWh a year.
    Type(w->TempKallvatten_s, "15");
    w->Minput_Combo->setCurrentIndex(6);
    EXPECT_TRUE(w->HasYearEnergyFromMonth());
    EXPECT_NEAR(w->YearEnergyFromMonth(), 135.0, 1e-2);
    EXPECT_NE(HwBenStd(w->resultat->text()).find("135,00 MWh"), std::string::npos);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HotWater_BEN_month_svenska.png")));
    // Hot water no warmer than the cold on average: no factors, no year, "-", and "Använd"
    // leaves the yearly energy as it was.
    for (QLineEdit* cold : {w->TempKallvatten_s, w->TempKallvatten_v}) cold->setText("55");
    w->DistSTAR_Option[0]->setChecked(true);
    w->DistSTAR_Option[2]->setChecked(true);
    EXPECT_FALSE(w->HasYearEnergyFromMonth());
    EXPECT_NE(HwBenStd(w->resultat->text()).find(" - MWh"), std::string::npos);
    w->Command2->click();
    EXPECT_EQ(HwBenStd(w->Energy_Building->text()), "171,50");
    w->Minput_Combo->setCurrentIndex(-1);
    EXPECT_EQ(HwBenStd(w->resultat->text()), HwBenStd(Text(9683)));
    w->Cancel->click();
  });
}

TEST_F(HotWaterBenInputsWindow, ThePowerWithATankNeverFallsBelowThePeakEstimate) {
  struct Case {
    Single workingDays;
    const char* power;
  };
  // 8.76 MWh a year is 1 kW on average. Day 50 %: d = 1.2, night 0.8; weekdays 50 % of five
  // days: w = 0.7, holidays 1.3 -> 1.56 kW. Six working days: w = 0.5833, holidays 1.4167 ->
  // 1.7 kW. Without the estimate the 500 l tank gives 0.038 kW.
  const Case cases[] = {{5, "1,560"}, {6, "1,700"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.workingDays);
    Open("svenska");
    Lv().Lv_DaysPerWeek[1] = c.workingDays;
    Drive([&](HotWater_BEN* w) {
      EXPECT_EQ(HwBenStd(w->Power_Building->text()), "0,038");
      w->ford[0]->setText("50");
      w->ford[2]->setText("50");
      w->Energy_Building->setText("8,76");
      w->DistSTAR_Option[0]->setChecked(true);
      Type(w->HotWaterAcumulator, "500");
      EXPECT_EQ(HwBenStd(w->Power_Building->text()), c.power);
      w->Cancel->click();
    });
  }
}

TEST_F(HotWaterBenInputsWindow, TheWizardWorksOutTheHotWaterAndItsEnergyAndHelpShowsItsTexts) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Open(language);
    ScopedMessageWindows windows;
    Drive([&](HotWater_BEN* w) {
      w->Wizard->click();
      EXPECT_TRUE(w->WizardVV->isVisible());
      // Opened without values from the dialog.
      const char* start[7] = {"-", "100", "-", "50", "-", "-", "-"};
      for (int i = 0; i < 7; ++i) EXPECT_EQ(HwBenStd(w->HelpTT[static_cast<std::size_t>(i)]->text()), start[i]) << i;
      // 12 flats x 100 m3 = 1200 m3; the loaded share 0.45: 540 m3.
      Type(w->HelpTT[0], "12");
      EXPECT_EQ(HwBenStd(w->HelpTT[2]->text()), "1200,0");
      EXPECT_EQ(HwBenStd(w->HelpTT[4]->text()), "540,0");
      // 50 %: 600 m3; 600 x 4.18 x 50 / 3600 = 34.83 MWh, 34.8 kWh/m2 on 1000 m2.
      Type(w->HelpTT[3], "50");
      EXPECT_EQ(HwBenStd(w->HelpTT[4]->text()), "600,0");
      EXPECT_EQ(HwBenStd(w->HelpTT[5]->text()), "34,8");
      EXPECT_EQ(HwBenStd(w->HelpTT[6]->text()), "34,8");
      // 100 m3 of hot water: 100 x 4.18 x 50 / 3600 = 5.81 MWh, 5.8 kWh/m2.
      Type(w->HelpTT[4], "100");
      EXPECT_EQ(HwBenStd(w->HelpTT[5]->text()), "5,8");
      EXPECT_EQ(HwBenStd(w->HelpTT[6]->text()), "5,8");
      // Whole cubic metres, halves to even: 97.5 -> 98, 96.5 -> 96.
      Type(w->HelpTT[1], "97,5");
      EXPECT_EQ(HwBenStd(w->HelpTT[2]->text()), "1176,0");
      Type(w->HelpTT[1], "96,5");
      EXPECT_EQ(HwBenStd(w->HelpTT[2]->text()), "1152,0");
      EXPECT_EQ(w->WaterPerFlatValue(), 96);
      // "-" flats read as 0.
      Type(w->HelpTT[0], "-");
      EXPECT_EQ(HwBenStd(w->HelpTT[2]->text()), "0,0");
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_BEN_wizard_%1.png").arg(language))));
      // Cancel hands nothing over; OK makes the hot water a year the typed volume: 100 m3 is
      // 100 x 4.18 x 50 / 3600 = 5.81 MWh.
      Type(w->HelpTT[4], "100");
      w->EHelpCancel->click();
      EXPECT_FALSE(w->WizardVV->isVisible());
      EXPECT_EQ(w->Energy_DataType->currentIndex(), 1);
      w->Wizard->click();
      w->EHelpOk->click();
      EXPECT_FALSE(w->WizardVV->isVisible());
      EXPECT_EQ(w->Energy_DataType->currentIndex(), 0);
      EXPECT_EQ(HwBenStd(w->Volym->text()), "100");
      EXPECT_EQ(HwBenStd(w->Energy_Building->text()), "5,81");
      w->hlp[0]->click();
      w->hlp[2]->click();
      // A cold-water temperature redraws the year profiles: summer 15 degC against winter 5 and
      // 55 degC hot water gives July 40 / 45.
      Type(w->TempKallvatten_s, "15");
      EXPECT_NEAR(w->MonthTempRiseFactorValues()[7], 40.0 / 45, 1e-5);
      Type(w->TempKallvatten_v, "15");
      EXPECT_NEAR(w->MonthTempRiseFactorValues()[1], 1.0, 1e-5);
      w->Cancel->click();
    });
    ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::nci_box), 2u);
    EXPECT_EQ(windows.Records()[0].text,
              HwBenStd(Text(3500) + "\n" + Text(3501) + "\n" + Text(3502) + "\n" + Text(3503)));
    EXPECT_EQ(windows.Records()[1].text, HwBenStd(Text(3507)));
    // The wizard's figures are not stored.
    EXPECT_FLOAT_EQ(QVV().SecV3, 0.0f);
  }
}

}  // namespace
}  // namespace qn7::gui
