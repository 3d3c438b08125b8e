// The indoor-temperature extremes window on the office type building after a real run, from the
// main window's item MNUHelp_ShowExtremTemp: its hours against the run's class tables summed by
// hand, the levels it keeps in the settings, the quantities, a refused level; screenshots in
// Swedish and English.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/extrem_show.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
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
      if (w->objectName() == "Extrem_Show") delete w;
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
    EXPECT_FALSE(w->ShowExt->isEnabled()) << "the table-and-chart window is not built yet";
    // 40 °C indoors is never reached in an office; at 20 °C or more the whole day part, 3650 hours.
    EXPECT_EQ(w->dvarde[0]->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->grab().save(Shots().filePath(QString("Extrem_Show_%1.png").arg(language))));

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
    EXPECT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(popt().LimitValue(3, 1), 12.5F);
    EXPECT_EQ(NumValue(std::string_view(w->inputv[2]->text().toStdString())).ToDouble(), 12.5);
    boxes.Clear();

    QPointer<Extrem_Show> gone(w);
    w->cancel_knapp->click();
    EXPECT_TRUE(Gone(gone));
  }
}

}  // namespace extrem_show_test
}  // namespace qn7::gui
