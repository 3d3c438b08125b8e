// The heater power table Power_show opened by the main window's item "Max värmeeffekter " after
// real runs of the office type building: the item no longer greyed, the unit's rows and the sum
// row with the run's peaks in kW, the narrow window of one user day and the wide one of weekdays
// and holidays, seven units scrolling under fixed headings; screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/loads/power_show.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/locale_signs.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/working_day_all_week.h"

namespace qn7::gui {
namespace {
namespace power_show {

class PowerShowWindow : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    delete Power_show::Loaded();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUMaxHeatPower", nullptr);
    EnvelopeWindowTest::TearDown();
  }
  void RunClean() {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    for (const auto& p : boxes.Prompts()) ADD_FAILURE() << p;
  }
  // As the main window's item opens it.
  Power_show* OpenFromTheMenu() {
    if (!main_) main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNUMaxHeatPower"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    EXPECT_NE(item->toolTip(), Text(9780));
    item->setVisible(true);
    item->trigger();
    return Settled(Power_show::Loaded());
  }
  // The largest delivered heat of unit u, consumer c in day part p over the classes, as the heat
  // supply booked it in the last user day (kW).
  static double BookedPeak(Integer u, int c, int p) {
    double peak = 0.0;
    for (int t = kClassMin; t <= kClassMax; ++t)
      peak = std::max(peak, static_cast<double>(runTables().UnitHeatDetail.at(p, c, kUnitHeatDelivered, u, t)));
    return peak;
  }
  static double Shown(QLabel* label) { return label->text().replace(',', '.').toDouble(); }
  static double TwipsOf(QWidget* w, const char* edge) { return w->property(edge).toDouble(); }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
};

TEST_F(PowerShowWindow, OneUserDayShowsTheRunsPeaksInTheNarrowWindowInBothLanguages) {
  test::WorkingDayAllWeek();
  RunClean();
  const Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.UnitNr, 1);
  const double radiators = BookedPeak(1, 1, 1);
  const double ventilation = std::max(BookedPeak(1, 2, 1), BookedPeak(1, 2, 2));
  ASSERT_GT(radiators, 1.0);  // an office of some thousand m2 needs kilowatts
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Power_show* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->windowTitle().toStdString(), english ? "Powers of the heaters" : "Effekter i värmare");
    QtFormAccess form(w);
    // The texts in the language; the unit's name as the project holds it, its kind's name as
    // the catalogue of the language names it ("Fjärrvärme", "District heating").
    EXPECT_EQ(w->Mall[0]->text().toStdString(), english ? "Units" : "Enheter");
    EXPECT_EQ(w->Mall[1]->text().toStdString(), english ? "Total" : "Totalt");
    EXPECT_EQ(w->Mall[11]->text().toStdString(), "kW");
    ASSERT_EQ(supply.Unit(1).Name, "Fjärrvärme");
    EXPECT_EQ(w->CellLabel(4, 0)->text().toStdString(), english ? "District heating Total" : "Fjärrvärme Totalt");
    EXPECT_EQ(w->CellLabel(5, 0)->text().toStdString(), english ? "District heating Radiators" : "Fjärrvärme Radiatorer");
    EXPECT_EQ(w->CellLabel(0, 0)->text().toStdString(), english ? "Sum of the powers" : "Summa effekter");
    // Rows 1..3 are no row's.
    EXPECT_EQ(w->CellLabel(2, 1), nullptr);
    // The radiator row's day peak is the booked one, to the shown decimal.
    EXPECT_NEAR(Shown(w->CellLabel(5, 2)), radiators, 0.05 + 1e-9);
    EXPECT_TRUE(w->CellLabel(5, 2)->text().contains(','));
    EXPECT_NEAR(Shown(w->CellLabel(6, 1)), ventilation, 0.05 + 1e-9);
    // One unit: its total is the sum row's.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w->CellLabel(0, k)->text(), w->CellLabel(4, k)->text()) << k;
    EXPECT_GE(Shown(w->CellLabel(4, 1)), radiators);
    // No weekday/holiday split: columns 4..10 and the group headings hidden, "kW" at the left
    // of column 4 (6720 twips), the window 7965 twips wide and 1125 + 2000 high.
    EXPECT_FALSE(w->Head[1]->isVisible());
    EXPECT_FALSE(w->Mall[5]->isVisible());
    EXPECT_FALSE(w->CellLabel(5, 5)->isVisible());
    EXPECT_TRUE(w->CellLabel(5, 3)->isVisible());
    EXPECT_DOUBLE_EQ(form.Left(ControlId("Mall", 11)), 6720.0);
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(5, 11), "qn7TwipsLeft"), 6720.0);
    EXPECT_EQ(w->CellLabel(5, 11)->text().toStdString(), "kW");
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(5, 1), "qn7TwipsLeft"), 3360.0);
    // Unit 1's radiators at (4.5 x 0 + 1) x 250 + 400 = 650 twips, 35 below the top of the
    // units' area under the headings (360 + 255 = 615), its total at 1400; the line at
    // 1125 + 530, the sum row at 1125 + 600.
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(5, 1), "qn7TwipsTop"), 35.0);
    EXPECT_DOUBLE_EQ(TwipsOf(w->UnitRows, "qn7TwipsTop"), 615.0);
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(4, 1), "qn7TwipsTop"), 785.0);
    EXPECT_TRUE(w->Mall[1]->isVisible());
    EXPECT_LE(w->Mall[1]->geometry().bottom(), w->UnitRows->geometry().top());
    EXPECT_DOUBLE_EQ(TwipsOf(w->Line1, "qn7TwipsTop"), 1655.0);
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(0, 1), "qn7TwipsTop"), 1725.0);
    EXPECT_EQ(w->width(), LayoutPixels(7965, w));
    EXPECT_EQ(w->height(), LayoutPixels(3125, w));
    EXPECT_FALSE(w->UnitRows->verticalScrollBar()->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Power_show_%1.png").arg(language))));
    // Read-only and modeless: the main window stays usable, and the window closes with its frame.
    EXPECT_FALSE(w->isModal());
    QPointer<Power_show> window = w;
    w->close();
    EXPECT_TRUE(Gone(window));
  }
}

TEST_F(PowerShowWindow, WeekdaysAndHolidaysFillTheWideWindowAndSevenUnitsScroll) {
  // Holidays 4 K cooler than weekdays, so their powers differ; six more units behind the first.
  test::WorkingDayAllWeek();
  Bl().HVACDAY = 1;
  for (int s = 1; s <= 2; ++s) Lv().Lv_MinTillatenTemp.at(2, s) -= 4.0f;
  Primärenergi& supply = *MyPrimEnergy();
  for (Integer u = 2; u <= 7; ++u) {
    auto unit = std::make_shared<PrimärEnergiUnits>(supply.Unit(1));
    unit->Name = "Reserv " + std::to_string(u);
    supply.SetUnit(u, unit);
  }
  supply.UnitNr = 7;
  RunClean();
  const HeatGenPowerTable& power = runHeatGenPower();
  double weekday = 0.0, holiday = 0.0;
  for (int t = kClassMin; t <= kClassMax; ++t) {
    weekday = std::max(weekday, static_cast<double>(power.at(1, 1, 1, 1, t)));
    holiday = std::max(holiday, static_cast<double>(power.at(2, 1, 1, 1, t)));
  }
  ASSERT_GT(weekday, holiday + 0.1);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Power_show* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Head[1]->isVisible());
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->Head[1]->text().toStdString(), english ? "Weekdays" : "Veckodagar");
    EXPECT_EQ(w->Head[2]->text().toStdString(), english ? "Holidays" : "Helger");
    EXPECT_TRUE(w->CellLabel(5, 5)->isVisible());
    EXPECT_DOUBLE_EQ(TwipsOf(w->Mall[11], "qn7TwipsLeft"), 15000.0);
    // Unit 1's radiators by day: weekdays in column 5, holidays in column 8, the larger in
    // column 2. Each group's "Totalt" after its day and night: both user days in column 4 (as
    // column 1), weekdays in 7, holidays in 10.
    EXPECT_NEAR(Shown(w->CellLabel(5, 5)), weekday, 0.05 + 1e-9);
    EXPECT_NEAR(Shown(w->CellLabel(5, 8)), holiday, 0.05 + 1e-9);
    EXPECT_EQ(w->CellLabel(5, 2)->text(), w->CellLabel(5, 5)->text());
    EXPECT_EQ(w->CellLabel(5, 4)->text(), w->CellLabel(5, 1)->text());
    EXPECT_GE(Shown(w->CellLabel(5, 7)), Shown(w->CellLabel(5, 5)));
    EXPECT_GE(Shown(w->CellLabel(5, 7)), Shown(w->CellLabel(5, 6)));
    EXPECT_GE(Shown(w->CellLabel(5, 10)), Shown(w->CellLabel(5, 8)));
    EXPECT_GE(Shown(w->CellLabel(5, 10)), Shown(w->CellLabel(5, 9)));
    EXPECT_LE(Shown(w->CellLabel(5, 7)), Shown(w->CellLabel(5, 1)));
    EXPECT_LE(Shown(w->CellLabel(5, 10)), Shown(w->CellLabel(5, 1)));
    // The last unit's rows 28..31 exist, 6 x 1125 = 6750 twips below the first unit's.
    EXPECT_EQ(w->CellLabel(30, 0)->text().toStdString(), "Reserv 7 Ventilation");
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(29, 1), "qn7TwipsTop") - TwipsOf(w->CellLabel(5, 1), "qn7TwipsTop"), 6750.0);
    // Five units show; the line, the sum row and the window's height as for five.
    EXPECT_TRUE(w->UnitRows->verticalScrollBar()->isVisible());
    EXPECT_GT(w->UnitRows->verticalScrollBar()->maximum(), 0);
    EXPECT_DOUBLE_EQ(TwipsOf(w->Line1, "qn7TwipsTop"), 5 * 1125.0 + 530.0);
    EXPECT_DOUBLE_EQ(TwipsOf(w->CellLabel(0, 1), "qn7TwipsTop"), 5 * 1125.0 + 600.0);
    EXPECT_EQ(w->height(), LayoutPixels(5 * 1125 + 2000, w));
    EXPECT_GT(w->width(), LayoutPixels(16215, w) + 10);  // the scroll bar's room
    // The last unit scrolled into view: its label lies inside the visible rows.
    w->UnitRows->verticalScrollBar()->setValue(w->UnitRows->verticalScrollBar()->maximum());
    QApplication::processEvents();
    QLabel* last = w->CellLabel(28, 1);
    const QPoint inView = last->mapTo(w->UnitRows->viewport(), QPoint(0, last->height()));
    EXPECT_LE(inView.y(), w->UnitRows->viewport()->height());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Power_show_split_%1.png").arg(language))));
    QPointer<Power_show> window = w;
    w->close();
    EXPECT_TRUE(Gone(window));
  }
}

}  // namespace power_show
}  // namespace
}  // namespace qn7::gui
