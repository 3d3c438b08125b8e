// The solar-cell detail window on the office type building with a solar-cell unit: opened from
// the test window, its lists, the day view's solar box at the one sunny hour, a typed priority
// reaching the unit and marking the project changed, the show flags kept in the calculation
// object. Screenshots in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calc/solarcells/solar_cell_calc.h"
#include "gui/shots.h"
#include "dialogs/supply/solar_cell_detail.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/solar_cell_detail_form.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/platform/canvas_widget.h"
#include "gui/test_window_entry.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "settings/settings_startup.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

constexpr int kSolarCellsDetailEntry = 43;  // "SOLARCELLS 2"

// Sun only on 15 June at noon, 500 W/m2 diffuse; 0 degrees all year.
class SolarCellDetailFormNoon : public SolarCellHourlyClimate {
 public:
  Single Radiation_Clean(int typ, int m, int h, int d) const override {
    return typ == 2 && m == 6 && d == 15 && h == 12 ? 500.0f : 0.0f;
  }
  Single Temp(int, int, int) const override { return 0.0f; }
};

class GuiSolarCellDetailForm : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    Primärenergi& supply = *MyPrimEnergy();
    place_ = supply.UnitNr + 1;
    supply.CheckAndSetDim_Units(place_);
    supply.UnitNr = supply.NrOfUnits = place_;
    PrimärEnergiUnits& cells = supply.Unit(place_);
    cells.Name = "Solceller";
    cells.Heater_Nr = 14;
    cells.SolarArea = 10.0f;
    cells.SolarDirection = 0;
    cells.SolarInClin = 0;  // horizontal: the panel sees the whole sky
    MyClimate().Latitude = 58.0f;
    SolarcellDetailed().SetClimate(&climate_);
    SolarcellDetailed().RunAll();
    Pv().Pv_ChangeTime = 0;
    RegisterWindowMenuCommands();
    boxes.Clear();
  }
  void TearDown() override {
    opened_.DeleteOpenedSince();
    SolarcellDetailed().SetClimate(nullptr);
    OfficeWindowTest::TearDown();
  }
  static int SolarBoxes(const SolarCell_ShowDetail_Form* w) {
    int n = 0;
    for (const CanvasOp& op : w->PB->canvas().Ops())
      if (const auto* r = std::get_if<RectOp>(&op);
          r && r->brush.style == fill_style::Solid && r->brush.colour == MakeColour(255, 255, 128))
        ++n;
    return n;
  }
  static void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
  SolarCell_ShowDetail_Form* OpenFromTestWindow() {
    if (!test::ClickTestWindowEntry(kSolarCellsDetailEntry, "SOLARCELLS 2")) return nullptr;
    return Settled(SolarCell_ShowDetail_Form::Loaded());
  }

  Integer place_ = 0;
  SolarCellDetailFormNoon climate_;
  test::OpenWindowsBefore opened_;
};

TEST_F(GuiSolarCellDetailForm, TheDayViewShowsTheSunnyHourAndTypedPrioritiesReachTheProject) {
  Grunden main;
  QPointer<SolarCell_ShowDetail_Form> w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->DiagramTypCombo->count(), 5);
  ASSERT_EQ(w->ScaleCombo->count(), 11);
  EXPECT_EQ(w->ScaleCombo->itemText(0).toStdString(), "1 W/m²");
  EXPECT_EQ(w->ScaleCombo->itemText(10).toStdString(), "2000 W/m²");
  EXPECT_EQ(w->CP_Combo->count(), MyPrimEnergy()->UnitNr);
  EXPECT_EQ(w->CP_Combo->itemText(place_ - 1).toStdString(),
            "Enhet " + std::to_string(place_) + " Solceller *(ingen elkonsument!)");

  // June (list index 5): 30 days after the mean day; the 15th of 2016 a Wednesday.
  Choose(w->MonthSelect_Combo, 5);
  EXPECT_EQ(SolarcellDetailed().ShowParameter_Month, 5);
  ASSERT_EQ(w->DaySelect_Combo->count(), 31);
  EXPECT_EQ(w->DaySelect_Combo->itemText(0).toStdString(), "Medel för månad");
  Choose(w->DaySelect_Combo, 15);
  EXPECT_EQ(w->DaySelect_Combo->itemText(15).toStdString(), "15 Onsdag");
  EXPECT_EQ(SolarcellDetailed().ShowParameter_Day, 15);
  // 3160 W on the office's floor is below 1 W/m2 when the area exceeds 3160 m2; the largest
  // top value holds it in any case.
  Choose(w->ScaleCombo, 10);
  EXPECT_EQ(w->View().ScaleStepUsed(), 11);
  // Only noon has sun: one solar box; none on the 16th.
  EXPECT_EQ(SolarBoxes(w), 1);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("SolarCell_ShowDetail_Form_svenska.png")));
  Choose(w->DaySelect_Combo, 16);
  EXPECT_EQ(SolarBoxes(w), 0);
  Choose(w->DaySelect_Combo, 15);
  // Without the solar series no box.
  w->CP_Check[12]->click();
  EXPECT_EQ(SolarBoxes(w), 0);
  w->CP_Check[12]->click();

  // The year view by days: a solar box on each of June's 30 days; the view is kept.
  Choose(w->DiagramTypCombo, 4);
  EXPECT_EQ(SolarcellDetailed().ShowParameter_CurveType, 4);
  EXPECT_TRUE(w->DaySelect_Combo->isHidden());
  EXPECT_TRUE(w->MonthSelect_Combo->isHidden());
  EXPECT_EQ(SolarBoxes(w), 30);
  // The month view by days: the 15th's box only.
  Choose(w->DiagramTypCombo, 1);
  EXPECT_FALSE(w->MonthSelect_Combo->isHidden());
  EXPECT_EQ(SolarBoxes(w), 1);
  Choose(w->DiagramTypCombo, 0);

  // A consumer's box stores its show flag in the calculation object.
  const Integer fanShown = SolarcellDetailed().ShowParameter_Show(8);
  w->CP_Check[8]->click();
  EXPECT_EQ(SolarcellDetailed().ShowParameter_Show(8), fanShown == 1 ? 0 : 1);

  // A typed fan priority reaches the solar-cell unit and marks the project changed.
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  QLineEdit* fan = w->PriText[8];
  Type(fan, "7");
  EXPECT_EQ(MyPrimEnergy()->Unit(place_).Solceller_UseForFan, 7);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(w->View().ShownPriority(8), 7);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // A text that is no number keeps the stored priority (never a silent 0); leaving the box
  // names it with its range.
  Type(fan, "x");
  EXPECT_EQ(MyPrimEnergy()->Unit(place_).Solceller_UseForFan, 7);
  EXPECT_EQ(w->View().ShownPriority(8), 7);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(fan, &enter);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::SolarCellPriority))), std::string::npos)
      << boxes.Prompts().back();
  EXPECT_EQ(fan->text(), "x");
}

TEST_F(GuiSolarCellDetailForm, InEnglishTooAndAUnitWithoutElectricityHidesTheHeatRows) {
  LoadLanguage("english");
  Grunden main;
  QPointer<SolarCell_ShowDetail_Form> w = OpenFromTestWindow();
  ASSERT_FALSE(w.isNull());
  // The solar-cell unit uses no electricity: the rows of its heating are hidden and say so.
  Choose(w->CP_Combo, place_ - 1);
  EXPECT_TRUE(w->CP[9]->isHidden());
  EXPECT_TRUE(w->CP[11]->isHidden());
  EXPECT_EQ(w->CP_Label[1]->text().toStdString(), "The unit needs no electricity!");
  EXPECT_FALSE(w->CP[8]->isHidden());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("SolarCell_ShowDetail_Form_english.png")));
  // A second opening brings the same window forward.
  EXPECT_EQ(SolarCell_ShowDetail_Form::ShowModeless(), w.data());
}

}  // namespace
}  // namespace qn7::gui
