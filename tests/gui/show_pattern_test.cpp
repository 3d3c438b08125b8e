// The daily-course window from the main window's item MNUVisaDag on the office type building after
// a real run: its chart range from the run's class temperatures, a class drawn with its steps and
// means, the class of a typed real outdoor temperature, a class outside the table drawing nothing,
// a stepping bound that is no number, the reference drawn in yellow; screenshots in both languages.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/results/figures/show_pattern.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {
namespace show_pattern_test {

class GuiShowPattern : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    // The step rows are written into the window found among the program's forms.
    previousForms_ = setForms(&forms_);
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "ShowPattern") delete w;
    setForms(previousForms_);
    OfficeWindowTest::TearDown();
  }
  static int LinesOf(const CanvasWidget* g, Long colour) {
    int n = 0;
    for (const CanvasOp& op : g->canvas().Ops())
      if (const auto* line = std::get_if<LineOp>(&op); line != nullptr && line->pen.colour == colour) ++n;
    return n;
  }
  static double Number(const QLineEdit* b) { return TextToDouble(b->text().toStdString()); }
  QtFormsCollection forms_;
  FormsCollection* previousForms_ = nullptr;
};

TEST_F(GuiShowPattern, TheMenuItemDrawsTheCourseOfAClass) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
    ASSERT_TRUE(RunMenuCommand("MNUVisaDag"));
    auto* w = OpenWindow<ShowPattern>("ShowPattern");
    ASSERT_NE(w, nullptr);
    Settle(w);
    EXPECT_EQ(w->windowTitle(), Text(2962));
    // The range: whole tens beyond the highest and lowest indoor temperature of the classes in use.
    const RunTables& run = runTables();
    const Integer u = run.USERDAY_I;
    double highest = -999, lowest = 999;
    for (Integer c = balanceTables().Kv_LowestUsedClass.at(0); c <= balanceTables().Kv_HighestUsedClass.at(0); ++c) {
      highest = std::max<double>(highest, run.Lv_ClassIndoorTemp.at(u, 0, c));
      lowest = std::min<double>(lowest, run.Lv_ClassIndoorTemp.at(u, -1, c));
    }
    EXPECT_EQ(Number(w->max), 10 * std::floor(highest / 10 + 1));
    EXPECT_EQ(Number(w->min), 10 * std::floor(lowest / 10 - 1));
    EXPECT_GT(Number(w->max), Number(w->min));

    // 0 °C, class 0: its steps are drawn and listed, its day and night means written.
    w->Ftempiin->setText(QStringLiteral("0"));
    const bool calculated = run.Lv_CavStepRecord.at(1, 0).state != 0;
    EXPECT_EQ(w->showit->isVisible(), !calculated);
    EXPECT_FLOAT_EQ(static_cast<Single>(Number(w->Medel[0])), run.Lv_ClassIndoorTemp.at(u, 1, 0));
    EXPECT_FLOAT_EQ(static_cast<Single>(Number(w->Medel[1])), run.Lv_ClassIndoorTemp.at(u, 2, 0));
    // The background's two bands and the three limit lines: yellow set point, red, blue.
    EXPECT_EQ(LinesOf(w->Graf, 0x00FFFF), 1);
    EXPECT_EQ(LinesOf(w->Graf, 0x0000FF), 1);
    EXPECT_EQ(LinesOf(w->Graf, 0xFF0000), 1);
    EXPECT_GE(LinesOf(w->Graf, 0), 2);  // at least the two mean lines
    EXPECT_FALSE(w->nrtex[0]->text().isEmpty());
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ShowPattern_%1.png").arg(language))));

    // A real outdoor temperature finds a class, whose temperature is a multiple of 0.5.
    w->Qtemp->setText(QStringLiteral("5"));
    const double fictive = Number(w->Ftempiin);
    EXPECT_EQ(std::fmod(fictive * 2, 1.0), 0.0);
    EXPECT_NE(fictive, 0.0);

    // A click on the scale, -50 °C at its left edge and +50 °C at its right, three quarters along
    // it: 25 °C, and the class that temperature falls in.
    ASSERT_NE(w->Picture1, nullptr);
    const QPointF at(w->Picture1->width() * 0.75, w->Picture1->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->Picture1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w->Picture1, &press);
    EXPECT_EQ(w->Qtemp->text(), QStringLiteral("25.0"));
    w->Qtemp->setText(QStringLiteral("25"));
    const double typed = Number(w->Ftempiin);
    w->Qtemp->setText(QStringLiteral("0"));
    QCoreApplication::sendEvent(w->Picture1, &press);
    EXPECT_EQ(Number(w->Ftempiin), typed) << "the click finds the class typing 25 finds";

    // "+" past 50 °C leaves the table: nothing is drawn.
    w->Ftempiin->setText(QStringLiteral("50"));
    const std::size_t drawn = w->Graf->canvas().Ops().size();
    w->öka->click();
    EXPECT_EQ(Number(w->Ftempiin), 51);
    EXPECT_EQ(w->Graf->canvas().Ops().size(), drawn);
    // A stepping bound that is no number does not start the stepping.
    w->steg1->setText(QStringLiteral("varm"));
    w->stega->click();
    EXPECT_EQ(w->Graf->canvas().Ops().size(), drawn);

    // The stored reference drawn beside the current steps, in yellow.
    w->Store1->click();
    w->DrawRef->setChecked(true);
    w->Ftempiin->setText(QStringLiteral("0"));
    EXPECT_GT(LinesOf(w->Graf, 0x00FFFF), 1);
    QPointer<ShowPattern> gone(w);
    w->ok->click();
    EXPECT_TRUE(Gone(gone));
  }
}

}  // namespace show_pattern_test
}  // namespace qn7::gui
