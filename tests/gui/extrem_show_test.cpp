// The indoor-temperature extremes window on the office type building after a real run, from the
// main window's item MNUHelp_ShowExtremTemp: its hours against the run's class tables summed by
// hand, the levels it keeps in the settings, the quantities, a refused level; screenshots in
// Swedish and English.
#include <QApplication>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/extrem_show.h"
#include "model/run/balance_tables.h"
#include "model/input/bl_input.h"
#include "model/run/run_tables.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {
namespace extrem_show_test {

class GuiExtremShow : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    UseLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Extrem_Show" || w->objectName() == "ExtremTab") delete w;
    OfficeWindowTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  // The damped-temperature hours at or above `level` °C by day, a year of 3650 day hours, summed
  // here from the run's effective hours.
  static long DayHoursAtOrAbove(double level) {
    const RunTables& run = runTables();
    double sum = 0;
    for (int c = -100; c <= 100; ++c)
      if (c >= std::nearbyint(2 * level)) sum += run.Kv_EffectiveHours.at(1, c);
    return static_cast<long>(std::floor(sum * 3650 / run.Kv_EffectiveHoursSum.at(1) + 0.4));
  }
};

TEST_F(GuiExtremShow, TheMenuItemShowsTheHoursAtOrAboveEachLevel) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUHelp_ShowExtremTemp"));
    auto* w = OpenWindow<Extrem_Show>("Extrem_Show");
    ASSERT_NE(w, nullptr);
    Settle(w);
    // The activation shows the indoor temperature with its levels 40 .. 20, which are kept.
    EXPECT_EQ(w->ValueType, 2);
    EXPECT_TRUE(w->Typeofvalues[2]->isChecked());
    EXPECT_EQ(w->inputv[4]->text(), QStringLiteral("20"));
    EXPECT_EQ(popt().LimitValue(5, 1), 20.0F);
    EXPECT_EQ(popt().FixTyp, 1);
    EXPECT_FALSE(w->temperrertid->isVisible());
    EXPECT_FALSE(w->print_knapp->isVisible());
    EXPECT_TRUE(w->ShowExt->isVisible());
    // 40 °C indoors is never reached in an office; at 20 °C or more the whole day part, 3650 hours.
    EXPECT_EQ(w->dvarde[0]->text(), QStringLiteral("0"));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Extrem_Show_%1.png").arg(language))));

    // The damped outdoor temperature: the day hours at or above each level, summed by hand.
    w->Typeofvalues[1]->click();
    EXPECT_EQ(w->ValueType, 1);
    EXPECT_EQ(w->inputv[0]->text(), QStringLiteral("25"));
    for (int u = 0; u < 5; ++u) {
      const double level = 25 - 5 * u;
      EXPECT_EQ(w->dvarde[static_cast<std::size_t>(u)]->text().toLong(), DayHoursAtOrAbove(level)) << level;
    }
    // A typed level counts at once and is kept.
    w->inputv[2]->setText(QStringLiteral("12.5"));
    EXPECT_EQ(popt().LimitValue(3, 1), 12.5F);
    EXPECT_EQ(w->dvarde[2]->text().toLong(), DayHoursAtOrAbove(12.5));
    // A level that is no number is refused when the box is left; the kept level stays.
    boxes.Clear();
    w->inputv[2]->setText(QStringLiteral("varmt"));
    QMetaObject::invokeMethod(w->inputv[2], "editingFinished");
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    // Named by its row, the third level, in the frame it stands in.
    EXPECT_EQ(boxes.Prompts()[0].rfind(popt().Language().Strings(9567) + " 3 (" + w->timframe->title().toStdString() + "):\n", 0),
              0u)
        << boxes.Prompts()[0];
    EXPECT_EQ(popt().LimitValue(3, 1), 12.5F);
    EXPECT_EQ(NumValue(std::string_view(w->inputv[2]->text().toStdString())).ToDouble(), 12.5);
    boxes.Clear();

    QPointer<Extrem_Show> gone(w);
    w->cancel_knapp->click();
    EXPECT_TRUE(Gone(gone));
  }
}

// The weekday hours above `level` °C by day and by night, summed here from the run's class table,
// whole at each class as the chart counts them.
long HoursAbove(Integer dayPart, double level) {
  const RunTables& run = runTables();
  long sum = 0;
  const int lo = static_cast<int>(std::nearbyint(2 * run.Kv_LowestUsedTemp.at(dayPart)));
  const int hi = static_cast<int>(std::nearbyint(2 * run.Kv_HighestUsedTemp.at(dayPart)));
  for (int c = hi; c >= lo; --c)
    if (run.Lv_LowIndoorTemp.at(1, dayPart == 1 ? -1 : -2, c) > level)
      sum = std::lrint(static_cast<double>(sum) + run.Kv_EffectiveHours.at(dayPart, c));
  return sum;
}

TEST_F(GuiExtremShow, TheNewVariantAddsTheBarChartOfIndoorHoursAndItsReadOut) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUHelp_ShowExtremTemp"));
    auto* w = OpenWindow<Extrem_Show>("Extrem_Show");
    ASSERT_NE(w, nullptr);
    Settle(w);
    w->ShowExt->click();
    auto* tab = OpenWindow<ExtremTab>("ExtremTab");
    ASSERT_NE(tab, nullptr) << (boxes.MsgBoxCount() ? boxes.Prompts()[0] : std::string());
    Settle(tab);
    EXPECT_FALSE(tab->ShowExt->isVisible());
    // A hundred bars, night grey under day light grey.
    int night = 0;
    for (const CanvasOp& op : tab->Chart()->canvas().Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style == 0 && r->brush.colour == 128 + 256 * 128 + 65536 * 128)
        ++night;
    EXPECT_EQ(night, 100);
    const bool split = Bl().Bl_TwoZone == 1 || Bl().HVACDAY == 1;
    EXPECT_EQ(tab->DayTypeButton(0)->isVisible(), split);
    // The pointer at 22 °C: the hours above it, summed by hand (5/7 of them for the weekdays).
    tab->Staples_G_MouseMove(2.0, 10.0);
    const long day = HoursAbove(1, 22.0), nightHours = HoursAbove(2, 22.0);
    const long shownDay = split ? std::lrint(day * 5.0 / 7.0) : day;
    const long shownNight = split ? std::lrint(nightHours * 5.0 / 7.0) : nightHours;
    EXPECT_EQ(tab->ValueLabel(1)->text().toLong(), shownDay);
    EXPECT_EQ(tab->ValueLabel(2)->text().toLong(), shownNight);
    EXPECT_EQ(tab->ValueLabel(0)->text().toLong(), shownDay + shownNight);
    EXPECT_EQ(tab->ValueLabel(3)->text().toStdString(), Format(Single{22}, "0.0"));
    if (split) {
      tab->DayTypeButton(1)->click();
      EXPECT_FALSE(tab->DayTypeButton(1)->isEnabled());
      EXPECT_TRUE(tab->DayTypeButton(0)->isEnabled());
      tab->Staples_G_MouseMove(2.0, 10.0);
      EXPECT_EQ(tab->ValueLabel(1)->text().toLong(), std::lrint(day * 2.0 / 7.0));
    }
    EXPECT_TRUE(SaveShot(tab->grab(), Shots().filePath(QString("ExtremTab_%1.png").arg(language))));
    QPointer<ExtremTab> tabGone(tab);
    tab->cancel_knapp->click();
    EXPECT_TRUE(Gone(tabGone));
    QPointer<Extrem_Show> gone(w);
    w->cancel_knapp->click();
    EXPECT_TRUE(Gone(gone));
  }
}

}  // namespace extrem_show_test
}  // namespace qn7::gui
