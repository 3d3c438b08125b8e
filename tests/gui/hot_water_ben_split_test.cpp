// The 2017 hot-water dialog's energy input type, day and week split, even-split boxes, year
// profiles and water-use OK, driven through its named controls on the dwelling type building.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/grunden.h"
#include "gui/shots.h"
#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/platform/canvas_widget.h"
#include "hot_water_ben_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_diagram_test_support.h"
#include "model/run/run_tables.h"
#include "modal_driver.h"

namespace qn7::gui {
namespace {

constexpr Long kHwBenSplitRed = 0x0000FF;

std::vector<test::Drawn> HwBenSplitRedBoxes(CanvasWidget* picture) {
  return test::Only(test::Decode(picture->canvas()), test::Drawn::FilledBox, kHwBenSplitRed);
}

// The month-to-month red segments of a year picture.
std::vector<test::Drawn> HwBenSplitRedCurve(CanvasWidget* picture) {
  std::vector<test::Drawn> out;
  for (const test::Drawn& d : test::Only(test::Decode(picture->canvas()), test::Drawn::Line, kHwBenSplitRed))
    if (d.x2 - d.x1 > 0.5 && d.x2 - d.x1 < 1.5) out.push_back(d);
  return out;
}

class HotWaterBenSplitWindow : public HotWaterBenWindow {
 protected:
  // 55 degC hot water against 5 degC cold water all year, 4.18 kJ/l K, on 1000 m2.
  void OpenOnTheDwelling(const char* language = "svenska") {
    Open(language);
    QVV_Class& q = QVV();
    q.racp = 4.18f;
    q.TempVarmvatten = 55;
    q.TempKallvatten_s = q.TempKallvatten_v = 5;
    q.Area = 1000;
  }
  static void Choose(HotWater_BEN* w, int entry) {
    w->Energy_DataType->setCurrentIndex(entry);
    emit w->Energy_DataType->activated(entry);
  }
  static std::string T(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return HwBenStd(box->text());
    return HwBenStd(static_cast<const QLabel*>(w)->text());
  }
};

TEST_F(HotWaterBenSplitWindow, TheEnergyInputTypeTypesOneFieldAndDerivesTheOthers) {
  OpenOnTheDwelling();
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    EXPECT_EQ(T(w->HotWater_BuildingArea), "1000");
    EXPECT_EQ(HwBenStd(w->Energy_DataType->itemText(3)), "SVEBY/BEN data");
    // The volume: 100 m3 x 0.0580556 MWh/m3 = 5.81 MWh; 5.81 / 1000 m2 = 5.8 kWh/m2.
    Choose(w, 0);
    w->Volym->setText("100");
    Choose(w, 0);
    EXPECT_EQ(T(w->Energy_Building), "5,81");
    EXPECT_EQ(T(w->Energy_Spec), "5,8");
    EXPECT_TRUE(w->Volym->isEnabled());
    EXPECT_FALSE(w->Energy_Building->isEnabled());
    EXPECT_FALSE(w->Energy_Spec->isEnabled());
    EXPECT_TRUE(w->Energy_Spec->styleSheet().contains("#ffffc0"));
    // The yearly energy: the volume stays although it no longer fits; a new energy reaches the
    // specific field when the entry is chosen again.
    Choose(w, 1);
    EXPECT_EQ(T(w->Volym), "100");
    EXPECT_FALSE(w->Volym->isEnabled());
    EXPECT_TRUE(w->Energy_Building->isEnabled());
    w->Energy_Building->setText("12");
    EXPECT_EQ(T(w->Energy_Spec), "5,8");
    Choose(w, 1);
    EXPECT_EQ(T(w->Energy_Spec), "12,0");
    Choose(w, 2);
    EXPECT_TRUE(w->Energy_Spec->isEnabled());
    EXPECT_FALSE(w->Energy_Building->isEnabled());
    // The standard user data: a block of flats takes 25 kWh/m2, 25 MWh on 1000 m2, which is
    // 25 / 0.0580556 = 431 m3; the volume keeps its state (typed after entry 0).
    Choose(w, 0);
    Choose(w, 3);
    EXPECT_EQ(T(w->BEN_Multiplikator), "25");
    EXPECT_EQ(T(w->Energy_Spec), "25");
    EXPECT_EQ(T(w->Energy_Building), "25");
    EXPECT_EQ(T(w->Volym), "431");
    EXPECT_TRUE(w->Volym->isEnabled());
    EXPECT_FALSE(w->BEN_Multiplikator->isVisibleTo(w));
    // A small house on 150 m2: 20 kWh/m2, 3 MWh, 3 / 0.0580556 = 51.7 -> 52 m3.
    w->typval[0]->setChecked(true);
    w->HotWater_BuildingArea->setText("150");
    Choose(w, 3);
    EXPECT_EQ(T(w->BEN_Multiplikator), "20");
    EXPECT_EQ(T(w->Energy_Spec), "20");
    EXPECT_EQ(T(w->Energy_Building), "3");
    EXPECT_EQ(T(w->Volym), "52");
    // Hot water no warmer than the cold: a cubic metre holds nothing, the volume keeps its text.
    w->TempVarmvatten->setText("5");
    Choose(w, 3);
    EXPECT_EQ(T(w->Volym), "52");
    w->TempVarmvatten->setText("55");
    // No building type: all four 0.
    for (QRadioButton* b : w->typval) b->setAutoExclusive(false);
    for (QRadioButton* b : w->typval) b->setChecked(false);
    Choose(w, 3);
    for (QLineEdit* box : {w->BEN_Multiplikator, w->Energy_Spec, w->Energy_Building, w->Volym})
      EXPECT_EQ(T(box), "0") << box->objectName().toStdString();
    // No floor area: the specific energy says so instead of dividing.
    w->HotWater_BuildingArea->setText("0");
    Choose(w, 1);
    EXPECT_EQ(T(w->Energy_Spec), HwBenStd(Text(9668)));
    // Tying the area to the building's 1000 m2 recomputes no energy field; the list's entry
    // chosen again does.
    ASSERT_TRUE(w->AreaSameAsBuilding->isEnabled());
    w->AreaSameAsBuilding->click();
    EXPECT_EQ(T(w->HotWater_BuildingArea), "1000");
    EXPECT_FALSE(w->HotWater_BuildingArea->isEnabled());
    EXPECT_EQ(T(w->Energy_Spec), HwBenStd(Text(9668)));
    w->Energy_Building->setText("12");
    Choose(w, 1);
    EXPECT_EQ(T(w->Energy_Spec), "12,0");
    w->Cancel->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HotWaterBenSplitWindow, TheDayAndWeekSplitShowsEachPartsEnergyAndRefusesSharesOutside0To100) {
  OpenOnTheDwelling();
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    // Loaded: 24 kWh/m2, the specific energy split (entry 1 is not the building's MWh).
    EXPECT_EQ(T(w->Energy_Spec), "24,0");
    Type(w->ford[2], "50");
    EXPECT_EQ(T(w->ford[3]), "50,00");
    EXPECT_EQ(T(w->Energi[3]), HwBenStd(Text(9665)) + YearWord() + "]");
    EXPECT_EQ(T(w->Energi[4]), "12,00");
    EXPECT_EQ(T(w->Energi[5]), "12,00");
    // 60 % by day: 40 by night; the working days' 12 split 7.20 / 4.80, the weekend's alike.
    Type(w->ford[0], "60");
    EXPECT_EQ(T(w->ford[1]), "40,00");
    EXPECT_EQ(T(w->Energi[0]), HwBenStd(Text(9666)) + YearWord() + "]");
    EXPECT_EQ(T(w->Energi[1]), "7,20");
    EXPECT_EQ(T(w->Energi[2]), "4,80");
    EXPECT_EQ(T(w->Energi[8]), HwBenStd(Text(9667)) + YearWord() + "]");
    EXPECT_EQ(T(w->Energi[6]), "7,20");
    EXPECT_EQ(T(w->Energi[7]), "4,80");
    // 60 / 10 = 6 against 40 / 14 = 2.857 an hour: r = 2.093, the nights 10 / r = 4.78 high.
    std::vector<test::Drawn> bars = HwBenSplitRedBoxes(w->Visu);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_NEAR(bars[0].y2, 4.78, 0.01);
    // An even week, 71.43 / 5 = 28.57 / 2 a day: one bar over the week.
    Type(w->ford[2], "71,43");
    EXPECT_EQ(T(w->ford[3]), "28,57");
    bars = HwBenSplitRedBoxes(w->Visw);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].x2, 7, 1e-6);
    // No weekend use typed: the working days' bar is full and no weekend bar; the working days'
    // share is left as typed.
    Type(w->ford[3], "0");
    EXPECT_EQ(T(w->ford[2]), "71,43");
    bars = HwBenSplitRedBoxes(w->Visw);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_NEAR(bars[0].x2, 5, 1e-6);
    // 120 % by day is refused: the night keeps 40, no split is drawn and the day shows "-"; the
    // night still has 40 % of the working days' 24 x 71.43 % = 17.14, 6.86.
    w->ford[0]->setText("120");
    EXPECT_EQ(T(w->ford[1]), "40,00");
    EXPECT_TRUE(HwBenSplitRedBoxes(w->Visu).empty());
    EXPECT_EQ(T(w->Energi[4]), "17,14");
    EXPECT_EQ(T(w->Energi[1]), "-");
    EXPECT_EQ(T(w->Energi[2]), "6,86");
    w->ford[0]->setText("60");
    // The building's energy under entry 0: 6 MWh, half of it on the working days, in MWh.
    w->ford[2]->setText("50");
    Choose(w, 0);
    w->Energy_Building->setText("6");
    w->ford[2]->setText("49");
    w->ford[2]->setText("50");
    EXPECT_EQ(T(w->Energi[4]), "3,00");
    EXPECT_EQ(T(w->Energi[3]), HwBenStd(Text(9662)) + YearWord() + "]");
    // One week ticked: the first row splits the whole energy, the second is empty.
    w->Same_WeekDistrub->setChecked(true);
    w->ford[0]->setText("50");
    EXPECT_EQ(T(w->Energi[0]), HwBenStd(Text(9662)) + YearWord() + "]");
    EXPECT_EQ(T(w->Energi[1]), "3,00");
    for (int i : {8, 6, 7}) EXPECT_TRUE(w->Energi[static_cast<std::size_t>(i)]->text().isEmpty()) << i;
    w->Cancel->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
}

TEST_F(HotWaterBenSplitWindow, EvenSplitBoxesFoldTheirFramesAndTheWeekIsTheRunsWeek) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    OpenOnTheDwelling(language);
    QVV().ford = 50;
    Grunden main;
    test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
      EXPECT_FALSE(w->Same_DayDistrub->isChecked());
      const int open = w->height();
      const int weekTop = w->WeekFrame->y();
      // The day box: 10 / 0.24 and 14 / 0.24, the day frame down to its box, the week under it.
      w->Same_DayDistrub->click();
      EXPECT_EQ(T(w->ford[0]), "41,67");
      EXPECT_EQ(T(w->ford[1]), "58,33");
      EXPECT_FALSE(w->ford[0]->isVisibleTo(w));
      EXPECT_FALSE(w->Label6[0]->isVisibleTo(w));
      EXPECT_FALSE(w->Label6[1]->isVisibleTo(w));
      EXPECT_TRUE(w->Same_DayDistrub->isVisibleTo(w));
      EXPECT_LT(w->WeekFrame->y(), weekTop);
      EXPECT_GT(w->WeekFrame->y(), w->DayFrame->geometry().bottom());
      EXPECT_LT(w->WeekFrame->y(), w->DayFrame->geometry().bottom() + 20);
      // The week box: 5 and 2 of the run's 7 days.
      w->Same_WeekDistrub->click();
      EXPECT_EQ(T(w->ford[2]), "71,43");
      EXPECT_EQ(T(w->ford[3]), "28,57");
      EXPECT_FALSE(w->ford[2]->isVisibleTo(w));
      const int both = w->height();
      EXPECT_LE(both, open);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_BEN_folded_%1.png").arg(language))));
      // Unticking unfolds; the shares stay.
      w->Same_DayDistrub->click();
      w->Same_WeekDistrub->click();
      EXPECT_TRUE(w->Label6[0]->isVisibleTo(w));
      EXPECT_TRUE(w->Label6[3]->isVisibleTo(w));
      EXPECT_EQ(T(w->ford[0]), "41,67");
      EXPECT_EQ(T(w->ford[2]), "71,43");
      EXPECT_LE(both, w->height());
      // The other order of ticking gives the same dialog.
      w->Same_WeekDistrub->click();
      w->Same_DayDistrub->click();
      EXPECT_EQ(w->height(), both);
      // A week of six working days and one weekend day: 6 / 7 and 1 / 7.
      Lv().Lv_DaysPerWeek[1] = 6;
      Lv().Lv_DaysPerWeek[2] = 1;
      w->Same_WeekDistrub->click();
      w->Same_WeekDistrub->click();
      EXPECT_EQ(T(w->ford[2]), "85,71");
      EXPECT_EQ(T(w->ford[3]), "14,29");
      Lv().Lv_DaysPerWeek[1] = 5;
      Lv().Lv_DaysPerWeek[2] = 2;
      w->Cancel->click();
    });
    RunEntry();
    EXPECT_FALSE(driver.TimedOut());
  }
}

TEST_F(HotWaterBenSplitWindow, EachYearProfileRedrawsThenRunsTheMonthlyInputAndThePeakEstimate) {
  OpenOnTheDwelling();
  for (int m = 0; m <= 13; ++m) Pv().Pv_HotWaterMonthProfile.at(m) = 1.05f;
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    // The load chose the constant-flow profile (no monthly distribution) and ran the monthly input.
    EXPECT_TRUE(w->DistSTAR_Option[2]->isChecked());
    EXPECT_EQ(T(w->Label19), "2");
    // 24 MWh is 24000 / 8760 = 2.740 kW on average; the even day 41.67 % gives d = 1.0001 and
    // the weekdays' 50 % w = 0.7, so the holidays 1.3 peak at 2.740 x 1.3 x 1.0001 = 3.562 kW.
    EXPECT_EQ(T(w->Energy_Building), "24");
    w->ford[0]->setText("41,67");
    w->ford[2]->setText("50");
    Type(w->Minput_textbox, "10");
    w->Minput_Combo->setCurrentIndex(6);  // July
    // Summer 15, winter 5, hot 55: January rises 50 against a mean 45, July 40.
    w->TempKallvatten_s->setText("15");
    struct Step {
      int option;
      double year;  // from 10 MWh in July
      double peak;  // kW
    };
    // Even: 120. The typical energy profile, July 0.6 of a mean 1.0: 10 x 12 / 0.6 + 0.07 =
    // 200.07, its peak from the monthly use factors, all 1.05, the even one. The typical flow profile with the temperature rise has no peak estimate. Constant flow: 120 x 45 / 40
    // = 135; the winter half-year (Dec-Feb 3.3035, Mar/Nov 1.0556 each, Apr/Oct halves 0.5 each)
    // sums 6.4146 against a mean 6.0: winter factor 1 + 1.5 x 0.4146 / 6 = 1.1037, peak 3.562 x
    // 1.1037 = 3.931 kW.
    const Step steps[] = {{0, 120.0, 3.562}, {1, 200.07, 3.562}, {3, -1, 0}, {2, 135.0, 3.931}};
    for (const Step& step : steps) {
      SCOPED_TRACE(step.option);
      w->DistSTAR_Option[static_cast<std::size_t>(step.option)]->click();
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(HwBenSplitRedCurve(w->DistSTAR_Pic[static_cast<std::size_t>(i)]).empty(), i != step.option) << i;
      EXPECT_EQ(T(w->Label19), std::to_string(step.option));
      if (step.year >= 0) {
        EXPECT_NEAR(w->YearEnergyFromMonth(), step.year, 1e-2);
      }
      EXPECT_NEAR(w->PeakPowerEstimate(), step.peak, 1e-3);
    }
    EXPECT_NEAR(w->MonthTempRiseFactorValues()[1], 50.0 / 45, 1e-5);
    EXPECT_NEAR(w->MonthTempRiseFactorValues()[7], 40.0 / 45, 1e-5);
    std::vector<test::Drawn> rise = HwBenSplitRedCurve(w->DistSTAR_Pic[2]);
    ASSERT_EQ(rise.size(), 11u);
    EXPECT_NEAR(rise[0].y1, 50.0 / 45, 1e-5);
    rise = HwBenSplitRedCurve(w->DistSTAR_Pic[4]);
    ASSERT_EQ(rise.size(), 11u);
    EXPECT_NEAR(rise[6].y1, 15, 1e-3);  // July's cold water
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HotWater_BEN_profiles_svenska.png")));
    // The hot water's temperature redraws nothing itself; choosing a profile works the factors
    // out before the monthly input uses them: 65 degC rises 50 in July against a mean 55, so
    // 120 x 55 / 50 = 132.
    w->DistSTAR_Option[0]->click();
    w->TempVarmvatten->setText("65");
    EXPECT_NEAR(w->MonthTempRiseFactorValues()[7], 40.0 / 45, 1e-5);
    w->DistSTAR_Option[2]->click();
    EXPECT_NEAR(w->MonthTempRiseFactorValues()[7], 50.0 / 55, 1e-5);
    EXPECT_NEAR(w->YearEnergyFromMonth(), 132.0, 1e-2);
    w->TempVarmvatten->setText("55");
    // Summer and winter alike: every factor 1, the line of the even profile.
    w->TempKallvatten_s->setText("5");
    w->DistSTAR_Option[0]->click();
    w->DistSTAR_Option[2]->click();
    rise = HwBenSplitRedCurve(w->DistSTAR_Pic[2]);
    ASSERT_EQ(rise.size(), 11u);
    for (const test::Drawn& d : rise) EXPECT_NEAR(d.y1, 1, 1e-6);
    // Hot water as warm as the cold on average: no factors, no curve, no year, no failure.
    for (QLineEdit* box : {w->TempKallvatten_s, w->TempKallvatten_v, w->TempVarmvatten}) box->setText("10");
    w->DistSTAR_Option[3]->click();
    EXPECT_EQ(w->MonthTempRiseFactorValues()[1], 0.0f);
    EXPECT_TRUE(HwBenSplitRedCurve(w->DistSTAR_Pic[3]).empty());
    EXPECT_FALSE(w->HasYearEnergyFromMonth());
    w->DistSTAR_Option[2]->click();
    EXPECT_FALSE(w->HasYearEnergyFromMonth());
    EXPECT_EQ(w->PeakPowerEstimate(), 0.0f);
    w->Cancel->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // The pictures' temperatures stay in the dialog: neither the monthly use factors nor the
  // record's cold-water profile changed.
  for (int m = 0; m <= 13; ++m) EXPECT_EQ(Pv().Pv_HotWaterMonthProfile.at(m), 1.05f) << m;
}

TEST_F(HotWaterBenSplitWindow, TheWaterUsePanelAndTheMonthlyInputHandTheirFiguresToTheEnergyPanel) {
  OpenOnTheDwelling();
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    // The monthly input's year (10 MWh in August by the typical profile: 171.50) into the
    // yearly energy; the input type stays.
    w->DistSTAR_Option[1]->click();
    Type(w->Minput_textbox, "10");
    ASSERT_TRUE(w->Command2->isEnabled());
    w->Command2->click();
    EXPECT_EQ(T(w->Energy_Building), "171,50");
    EXPECT_EQ(w->Energy_DataType->currentIndex(), 1);
    // 600 m3 of hot water from the panel: 600 x 0.0580556 = 34.83 MWh; 34.83 / 1000 m2 = 34.8
    // kWh/m2.
    w->Wizard->click();
    ASSERT_TRUE(w->WizardVV->isVisible());
    w->HelpTT[4]->setText("600,0");
    w->EHelpOk->click();
    EXPECT_FALSE(w->WizardVV->isVisible());
    EXPECT_EQ(w->Energy_DataType->currentIndex(), 0);
    EXPECT_EQ(T(w->Volym), "600,0");
    EXPECT_EQ(T(w->Energy_Building), "34,83");
    EXPECT_EQ(T(w->Energy_Spec), "34,8");
    // Once more with the input type already on the volume: the energy follows the new volume.
    w->Wizard->click();
    w->HelpTT[4]->setText("300");
    w->EHelpOk->click();
    EXPECT_EQ(T(w->Energy_Building), "17,42");
    // A panel that worked out no volume, Cancel, and the lock to the standard data leave it.
    for (const char* volume : {"-", "100"}) {
      w->Wizard->click();
      w->HelpTT[4]->setText(volume);
      if (volume[0] == '-')
        w->EHelpOk->click();
      else
        w->EHelpCancel->click();
      EXPECT_FALSE(w->WizardVV->isVisible());
    }
    EXPECT_EQ(T(w->Volym), "300");
    EXPECT_EQ(T(w->Energy_Building), "17,42");
    // Locked to the standard data the volume is a block of flats' 25 MWh / 0.0580556 = 431 m3,
    // and stays so.
    w->UseBen->setChecked(true);
    EXPECT_EQ(T(w->Volym), "431");
    w->Wizard->click();
    w->HelpTT[4]->setText("100");
    w->EHelpOk->click();
    EXPECT_FALSE(w->WizardVV->isVisible());
    EXPECT_EQ(T(w->Volym), "431");
    EXPECT_EQ(w->Energy_DataType->currentIndex(), 3);
    w->Cancel->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
}

TEST_F(HotWaterBenSplitWindow, OkKeepsTheStoredEnergyBehindAZeroAreaAndStoresNoWeekSplit) {
  OpenOnTheDwelling();
  runTables().Bl_TwoUserDays = false;
  Bl().Bl_HotWaterWeekSplit = 0;
  const Single weekend = hotWater().PartWeekendTime;
  Grunden main;
  test::ModalDriver<HotWater_BEN> driver([&](HotWater_BEN* w) {
    w->HotWater_BuildingArea->setText("0");
    Choose(w, 1);
    EXPECT_EQ(T(w->Energy_Spec), HwBenStd(Text(9668)));
    Type(w->ford[3], "40");
    w->ok[0]->click();
  });
  RunEntry();
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 2);
  // "Area är noll" is no energy: the stored 24 kWh/m2 stays.
  EXPECT_FLOAT_EQ(QVV().Ene(0), 24.0f);
  EXPECT_FLOAT_EQ(QVV().Ene(1), 10.0f);
  // The weekend share is shown only: two user days stay off.
  EXPECT_FALSE(runTables().Bl_TwoUserDays);
  EXPECT_EQ(Bl().Bl_HotWaterWeekSplit, 0);
  EXPECT_EQ(hotWater().PartWeekendTime, weekend);
}

}  // namespace
}  // namespace qn7::gui
