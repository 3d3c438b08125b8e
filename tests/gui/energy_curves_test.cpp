// The heat-production curves window on the office type building after a real run, from the main
// window's item MNUHeatProduceGraf: its first drawing against the run's class values, the
// choices the diagram follows, the help lines under the pointer, freezing, and the printout on
// the recording printer; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "dialogs/supply/heat_production_curves_dialog.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/energy_curves.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/printed_picture.h"

namespace qn7::gui {
namespace energy_curves_test {

class GuiEnergyCurves : public test::OfficeWindowTest {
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
      if (w->objectName() == kEnergyCurvesFormName) delete w;
    resultOutputLinks() = ResultOutputLinks{};
    OfficeWindowTest::TearDown();
  }
  // The numbered texts and the keyed window texts of one language, read afresh.
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  static EnergyCurves* Open() {
    EXPECT_TRUE(RunMenuCommand("MNUHeatProduceGraf"));
    return OpenWindow<EnergyCurves>(kEnergyCurvesFormName);
  }
  static const RecordingCanvas& Canvas(EnergyCurves* w) { return w->CurveHolder->canvas(); }
  // Unit 1's bar (black, 0.6 class wide) about the class position x: its top, diagram units.
  static double BlackTopAt(EnergyCurves* w, double x) {
    const RecordingCanvas& g = Canvas(w);
    for (const CanvasOp& op : g.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.colour == kColourBlack) {
        const double left = g.FromTwipsX(r->rect.left), right = g.FromTwipsX(r->rect.right);
        if (std::abs(right - left - 0.6) < 1e-3 && std::abs((left + right) / 2 - x) < 1e-3) return g.FromTwipsY(r->rect.top);
      }
    ADD_FAILURE() << "no bar at " << x;
    return 0;
  }
  static int Bars(EnergyCurves* w) {
    int n = 0;
    for (const CanvasOp& op : Canvas(w).Ops())
      if (const auto* r = std::get_if<RectOp>(&op)) {
        const double width = Canvas(w).FromTwipsX(r->rect.right) - Canvas(w).FromTwipsX(r->rect.left);
        n += std::abs(width - 0.6) < 1e-3 ? 1 : 0;
      }
    return n;
  }
  static bool Shows(const std::vector<CanvasOp>& ops, const std::string& text) {
    for (const CanvasOp& op : ops)
      if (const auto* t = std::get_if<TextOp>(&op); t && t->text == text) return true;
    return false;
  }
  // A class inside the drawn window of the run's 24-hour classes where unit 1 has bought power.
  static Integer ClassWithPower() {
    const BalanceTables& bt = balanceTables();
    const PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
    for (Integer t = bt.Kv_LowestUsedClass.at(0) + 1; t + 1 < bt.Kv_HighestUsedClass.at(0); ++t)
      if (unit.DayPower(3, 0, 0, t) > 0) return t;
    return 0;
  }
  static void MoveTo(EnergyCurves* w, double x, double y, QEvent::Type type = QEvent::MouseMove) {
    const RecordingCanvas& g = Canvas(w);
    const QPointF at(g.ToTwipsX(x) / g.TwipsPerPixelX(), g.ToTwipsY(y) / g.TwipsPerPixelY());
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w->CurveHolder->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w->CurveHolder, &event);
  }
};

TEST_F(GuiEnergyCurves, TheMenuItemOpensTheRunsBoughtPowerPerFloorAreaInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const bool swedish = language[0] == 's';
    Grunden main;
    QtFormAccess mainForm(&main);
    auto* item = qobject_cast<QAction*>(mainForm.FindControl("MNUHeatProduceGraf"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EnergyCurves* w = OpenWindow<EnergyCurves>(kEnergyCurvesFormName);
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle().toStdString(), swedish ? "Värmeproduktion" : "Heat production");
    EXPECT_EQ(w->Behov->currentText().toStdString(), swedish ? "Köpt effekt" : "Bought power");
    EXPECT_EQ(w->Dagperiod->currentText().toStdString(), swedish ? "Dygnsvärde" : "24hour value");
    EXPECT_EQ(w->Sort->currentText().toStdString(), "W/m²");
    EXPECT_EQ(w->Sort->itemText(6).toStdString(), swedish ? "Temperatur" : "Temperature");
    EXPECT_EQ(w->DimTempLabel[1]->text().toStdString(), "°C");
    EXPECT_TRUE(w->AutoTemp->isChecked());
    EXPECT_TRUE(w->Staple->isChecked());
    EXPECT_TRUE(w->DimTemp->isHidden());
    // Printing is linked at the start: the print button prints.
    EXPECT_TRUE(w->Print->isEnabled());
    EXPECT_NE(w->Print->toolTip().toStdString(), popt().Language().Strings(9780));

    // Unit 1's bar at a class of the run: its bought power over the floor area, raised by one
    // 300th of the axis top; the plain axis places the damped class c at c x TempRatio.
    const Integer c = ClassWithPower();
    ASSERT_NE(c, 0);
    const double perArea = MyPrimEnergy()->Unit(1).DayPower(3, 0, 0, c) / Bv().Bv_Totalyta * 1000;
    const EnergyCurvesDialog& logic = w->Logic();
    EXPECT_NEAR(BlackTopAt(w, c * logic.TempRatio) - logic.Frame().yTop / 300, perArea, 1e-3 * perArea);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergyCurves_%1.png").arg(language))));
    QPointer<EnergyCurves> gone(w);
    w->Cancel->click();
    EXPECT_TRUE(Gone(gone));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyCurves, TheDiagramFollowsTheChoices) {
  EnergyCurves* w = Open();
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  const Integer c = ClassWithPower();
  ASSERT_NE(c, 0);
  const PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  // The damped axis: classes where they are.
  w->FTempShow->click();
  const EnergyCurvesDialog& logic = w->Logic();
  auto ownTop = [&] { return BlackTopAt(w, c) - logic.Frame().yTop / 300; };
  // The power need of the hot water in kW at night.
  w->Behov->setCurrentIndex(0);
  w->Värme->setCurrentIndex(3);
  w->Dagperiod->setCurrentIndex(2);
  w->Sort->setCurrentIndex(3);
  EXPECT_NEAR(ownTop(), unit.DayPower(1, 2, 3, c), 1e-3 * (1 + unit.DayPower(1, 2, 3, c)));
  // The axis top's label names the unit.
  EXPECT_TRUE(Shows(Canvas(w).Ops(), Format(logic.Frame().yTop, logic.Frame().yFormat) + " kW"));
  // The produced heat of the whole day in W (x 1000).
  w->Behov->setCurrentIndex(1);
  w->Värme->setCurrentIndex(0);
  w->Dagperiod->setCurrentIndex(0);
  w->Sort->setCurrentIndex(2);
  EXPECT_NEAR(ownTop(), unit.DayPower(2, 0, 0, c) * 1000, 1e-3 * (1 + unit.DayPower(2, 0, 0, c) * 1000));
  // Lines instead of bars.
  ASSERT_GT(Bars(w), 0);
  w->Staple->click();
  EXPECT_EQ(Bars(w), 0);
  w->Staple->click();
  EXPECT_GT(Bars(w), 0);
  // Typed limits, key by key: -10 .. 10 degC is class -20 .. 20 with a tenth of the span aside.
  w->AutoTemp->click();
  Type(w->MinOutdoorTempToDraw, "-10");
  Type(w->MaxOutdoorTempToDraw, "10");
  EXPECT_NEAR(Canvas(w).ScaleLeft(), -24, 1e-4);
  EXPECT_NEAR(Canvas(w).ScaleWidth(), 48, 1e-4);
  // The heat ratio hides the unit list and takes the bars away; another quantity brings them back.
  w->Behov->setCurrentIndex(3);
  EXPECT_TRUE(w->Sort->isHidden());
  EXPECT_FALSE(w->Staple->isEnabled());
  EXPECT_FALSE(w->Staple->isChecked());
  EXPECT_EQ(w->Sort->currentText().toStdString(), "kWh/kWh");
  EXPECT_EQ(Bars(w), 0);
  w->Behov->setCurrentIndex(2);
  EXPECT_FALSE(w->Sort->isHidden());
  EXPECT_TRUE(w->Staple->isEnabled());
  // The supply temperature shows its dimensioned temperature.
  w->Sort->setCurrentIndex(6);
  EXPECT_FALSE(w->DimTemp->isHidden());
  EXPECT_FALSE(w->DimTempLabel[0]->isHidden());
  w->Sort->setCurrentIndex(0);
  EXPECT_TRUE(w->DimTemp->isHidden());
  // Cancel unloads it: the next opening starts from the defaults again.
  QPointer<EnergyCurves> gone(w);
  w->Cancel->click();
  ASSERT_TRUE(Gone(gone));
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Behov->currentIndex(), 2);
  EXPECT_FALSE(w->FTempShow->isChecked());
  EXPECT_TRUE(w->AutoTemp->isChecked());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyCurves, TheHelpLinesFollowThePointerUntilAClickFreezesThem) {
  EnergyCurves* w = Open();
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  const Integer c = ClassWithPower();
  w->FTempShow->click();
  const double top = BlackTopAt(w, c);
  MoveTo(w, c, top);
  // The read-out of where the pointer is: class c is c / 2 degC, and the bar's top (its own
  // power over the floor area and the offset) with one decimal more than the value axis.
  const RecordingCanvas& g = Canvas(w);
  const std::string format = w->Logic().Frame().yFormat;
  const std::size_t point = format.find('.');
  const int decimals = point == std::string::npos ? 1 : static_cast<int>(format.size() - point);
  bool temperature = false, value = false;
  for (const CanvasOp& op : g.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) {
      const std::string& s = t->text;
      if (s.ends_with(" °C")) temperature = temperature || std::abs(std::stod(s) - c / 2.0) < 0.051;
      if (s.ends_with(" W/m²"))
        value = value || std::abs(std::stod(s) - top) <= 0.51 * std::pow(10.0, -decimals);
    }
  EXPECT_TRUE(temperature);
  EXPECT_TRUE(value);
  // A click freezes them and opens the print panel; a move then leaves them.
  MoveTo(w, c, top, QEvent::MouseButtonPress);
  EXPECT_EQ(w->Logic().Frozen, -1);
  EXPECT_TRUE(w->PrintViewF->isVisible());
  const std::vector<CanvasOp> frozen = g.Ops();
  MoveTo(w, c + 4, top / 2);
  EXPECT_EQ(g.Ops(), frozen);
  w->PrintCancel->click();
  EXPECT_FALSE(w->PrintViewF->isVisible());
  MoveTo(w, c + 4, top / 2);
  EXPECT_NE(g.Ops(), frozen);
  // Over the control strip the diagram is drawn without them.
  auto helpLines = [&] {
    for (const CanvasOp& op : g.Ops())
      if (const auto* t = std::get_if<TextOp>(&op); t && t->text.ends_with(" °C")) return true;
    return false;
  };
  EXPECT_TRUE(helpLines());
  QMouseEvent strip(QEvent::MouseMove, QPointF(2, 2), w->Controo->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w->Controo, &strip);
  EXPECT_FALSE(helpLines());
  // The right button asks for the form-translation window of this window and freezes nothing.
  QWidget* client = nullptr;
  EnergyCurvesFormTranslationOpener() = [&client](QWidget* c) { client = c; };
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), w->CurveHolder->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(w->CurveHolder, &right);
  EnergyCurvesFormTranslationOpener() = nullptr;
  EXPECT_EQ(client, w);
  EXPECT_EQ(w->Logic().Frozen, 0);
  EXPECT_FALSE(w->PrintViewF->isVisible());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEnergyCurves, ThePrintoutCarriesTheCaptionAndTheFixedSizeDiagram) {
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  std::string title;
  resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) {};
  resultOutputLinks().PrintBlankett = [&title](const std::string& t, Integer, const std::string&, Integer) { title = t; };
  EnergyCurves* w = Open();
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  ASSERT_TRUE(w->Print->isEnabled());
  const QSize size = w->CurveHolder->size();
  w->Print->click();
  EXPECT_TRUE(w->PrintViewF->isVisible());
  EXPECT_EQ(w->Logic().Frozen, 0);
  w->PrintOk->click();
  EXPECT_EQ(title, "Värmeproduktion");
  ASSERT_EQ(printer->Documents().size(), 1u);
  const CanvasPage* drawing = test::PrintedDrawing(*printer);
  ASSERT_NE(drawing, nullptr);
  EXPECT_DOUBLE_EQ(drawing->widthTwips, 11000);
  EXPECT_DOUBLE_EQ(drawing->heightTwips, 7000);
  // The legend names the units.
  EXPECT_TRUE(Shows(drawing->ops, MyPrimEnergy()->Unit(1).Name));
  EXPECT_FALSE(w->PrintViewF->isVisible());
  EXPECT_EQ(w->CurveHolder->size(), size);
  EXPECT_TRUE(SaveShot(RenderPage(printer->Documents().back().pages.front()), Shots().filePath("EnergyCurves_printout.png")));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace energy_curves_test
}  // namespace qn7::gui
