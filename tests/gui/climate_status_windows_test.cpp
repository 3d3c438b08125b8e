// The climate-system status window and the small result viewers on the office type building after
// a real run, from the main window's items: the status figures at a temperature between two
// classes against the run tables, the air path's energy balance, the views, the animation, the
// duct panel, the mended failures, the printout to PDF; the mean indoor temperatures, the unit's
// data table, the frequency check, the information picture and the radiation curves; screenshots
// in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "app/result_output_link_install.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/common/formhandler_link.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "gui/results/status/show_data.h"
#include "gui/results/status/small_viewers.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/print_target.h"
#include "printing/printer_preparation.h"
#include "results/output/duration_readout.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace climate_status_windows_test {

namespace fs = std::filesystem;

class GuiClimateStatus : public test::OfficeWindowTest {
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
    for (const char* name : {"ShowData", "IndoorTempAverageShow", "ShowDatac", "koll", "Inoomdiagram", "Hour_Radiation_Form"})
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) {
          delete w;
          break;
        }
    FormhandlerLink() = nullptr;
    durationReadoutLinks() = DurationReadoutLinks{};
    SetCurrentPrinter(nullptr);
    OfficeWindowTest::TearDown();
  }
  // The numbered texts and the keyed window texts of one language, read afresh.
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  ShowData* Open(const char* item = "mnuShowSystem") {
    EXPECT_TRUE(RunMenuCommand(item));
    ShowData* w = Settled(ShowData::Loaded());
    if (w != nullptr) w->Form_Activate();
    return w;
  }
  static std::string Caption(ShowData* w, const char* name, int index = -1) {
    return w->Form().Caption(ControlId(name, index));
  }
  static QWidget* Control(QWidget* w, const char* name, int index = -1) {
    QtFormAccess form(w);
    return qobject_cast<QWidget*>(form.FindControl(ControlId(name, index)));
  }
  static void SetTemp(ShowData* w, const QString& text) {
    qobject_cast<QLineEdit*>(Control(w, "Temp"))->setText(text);
  }
  // Blends a class table by hand at t for day part 1: (1 - w) X(k + 1) + w X(k).
  struct Blend {
    int k = 0;
    double w = 1;
    template <class F>
    double Of(F&& x) const {
      return (1 - w) * x(k + 1) + w * x(k);
    }
  };
  static Blend HandBlend(double t) {
    const RunTables& run = runTables();
    Blend b;
    for (int c = kClassMin; c <= kClassMax; ++c)
      if (run.Kv_DayPartTemp.at(1, c) > t) {
        b.k = c - 1;
        break;
      }
    const double lo = run.Kv_DayPartTemp.at(1, b.k), hi = run.Kv_DayPartTemp.at(1, b.k + 1);
    b.w = (hi - t) / (hi - lo);
    return b;
  }
  static double Number(const std::string& text) { return std::stod(text.substr(0, text.find(' '))); }
  // The status at the temperature typed, printed by the Print button into a PDF in `dir`.
  static fs::path PrintToPdf(ShowData* w, const QTemporaryDir& dir, const QString& temp) {
    SetCurrentPrinter(std::make_unique<QtPrinter>());
    CurrentPrinter().SelectDevice(PdfPrinterName());
    ScriptedDialogs dialogs;
    ScopedCommonDialogs scope(dialogs);
    const fs::path pdf = fs::path(dir.path().toStdString()) / "status.pdf";
    dialogs.QueueSave(pdf);
    SetTemp(w, temp);
    qobject_cast<QPushButton*>(Control(w, "Print"))->click();
    return pdf;
  }
};

TEST_F(GuiClimateStatus, BothItemsShowTheStatusBetweenTwoClassesAsTheRunTablesGiveIt) {
  Grunden main;
  QtFormAccess mainForm(&main);
  for (const char* item : {"mnuShowSystem", "MNU_Status", "MNU_IndoorTempAverageShow", "MNUHelp_koll"}) {
    auto* action = qobject_cast<QAction*>(mainForm.FindControl(item));
    ASSERT_NE(action, nullptr) << item;
    EXPECT_TRUE(action->isEnabled()) << item;
    EXPECT_NE(action->toolTip(), Text(9780)) << item;
  }
  EXPECT_EQ(mainForm.Caption("MNUHelp_koll"), "Visa frekvens");
  ShowData* w = Open("MNU_Status");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Open("mnuShowSystem"), w);  // the one instance
  // Between two classes of the office's day part: -3.3 degC.
  SetTemp(w, QStringLiteral("-3,3"));
  const Blend b = HandBlend(-3.3);
  EXPECT_EQ(w->Selection().klass, b.k);
  EXPECT_NEAR(w->Selection().weight, b.w, 1e-5);
  EXPECT_GT(b.w, 0.0);
  EXPECT_LT(b.w, 1.0);
  EXPECT_EQ(Caption(w, "Temp_", 0), "-3.3 °C");
  const BalanceTables& bal = balanceTables();
  const RunTables& run = runTables();
  const double area = Bv().Bv_Totalyta;
  const double heat = b.Of([&](int c) { return bal.HeatPowerByClass.at(1, 1, 1, c); }) * area / 1000;
  EXPECT_NEAR(Number(Caption(w, "HeatingValue", 0)), heat, 0.051);
  EXPECT_GT(heat, 0.5);  // the office's heating coil works at -3 degC
  const double flow = b.Of([&](int c) { return bal.Lv_SupplyAirFlow.at(1, 1, c); });
  EXPECT_NEAR(Number(Caption(w, "AirflowValue", 0)), flow, 0.051);
  // The workdays' radiators: the building's and the secondary heat of user day 1 (the heat
  // supply's own table holds the holidays', calculated last).
  const double rad =
      b.Of([&](int c) { return bal.HeatPowerByClass.at(1, 3, 1, c) + bal.HeatPowerByClass.at(1, 2, 1, c); }) * area / 1000;
  EXPECT_NEAR(Number(Caption(w, "RadiatorValue", 0)), rad, 0.051);
  // The supply air after the heat exchanger: outdoor air raised by the efficiency's share of the
  // difference to the exhaust air.
  const double outdoor = b.Of([&](int c) { return run.InAirTemp_1.at(1, 1, c); });
  const double eta = b.Of([&](int c) { return bal.Lv_ClassRecovery.at(0, c); });
  const double exhaust = b.Of([&](int c) { return run.ReturnTemp_1.at(1, 1, c); });
  const double afterHx = b.Of([&](int c) { return run.InAirTemp_2.at(1, 1, c); });
  EXPECT_NEAR(afterHx, outdoor + eta * (exhaust - outdoor), 0.2);
  // Energy in = energy out of the exchanger: the recovered heat is the supply air's rise, 1.2156
  // kJ/(m3 K) x flow.
  const double recovered = b.Of([&](int c) { return run.Lv_HeatHXPower.at(1, 1, c); });
  EXPECT_NEAR(recovered, flow * 1.2156 * (afterHx - outdoor), 0.02 * recovered + 0.05);
  EXPECT_NE(Caption(w, "EfficencyValue", 2).find(" kW"), std::string::npos);
  // The circuit temperatures are those of the lower class.
  EXPECT_NE(Caption(w, "Label4").find("Radiatorkrets"), std::string::npos);
  // The heat-pump scale and the yearly maxima of units 1 and 2, over both user days.
  ASSERT_TRUE(run.Bl_TwoUserDays);
  const HeatGenPowerTable& power = runHeatGenPower();
  double largest = 0;
  for (int q = 1; q <= 3; ++q) {
    double m = 0;
    for (int d = 1; d <= 2; ++d)
      for (int c = kClassMin; c <= kClassMax; ++c) m = std::max<double>(m, power.at(d, 1, q, 1, c) + power.at(d, 2, q, 1, c));
    largest += m;
  }
  EXPECT_NEAR(std::stod(Caption(w, "Max_Value", 1)), largest, 0.006);
  // The heat-pump block of each user day gives its radiator circuit that user day's room heat.
  for (int week = 1; week <= 2; ++week) {
    qobject_cast<QRadioButton*>(Control(w, "Week", week - 1))->setChecked(true);
    w->Temp_Change();
    ASSERT_EQ(w->Selection().week, week);
    const double room =
        b.Of([&](int c) { return bal.HeatPowerByClass.at(week, 3, 1, c) + bal.HeatPowerByClass.at(week, 2, 1, c); }) * area / 1000;
    EXPECT_NEAR(std::stod(Caption(w, "RadValue", 0)), room, 0.01 * room + 0.006) << week;
  }
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_vent_sv.png")));
}

TEST_F(GuiClimateStatus, TheViewsMoveTheHalvesAndTheAnimationTurnsAtBothEnds) {
  ShowData* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->height(), LayoutPixels(6570));
  QWidget* print = Control(w, "Print");
  QWidget* scroll = Control(w, "VScrollTemp");
  QWidget* heatPump = Control(w, "HP_Sum");
  const int printTop = print->y(), scrollTop = scroll->y();
  w->ShowHP_Click();
  EXPECT_EQ(print->y(), LayoutPixels(5520 + 10000));
  EXPECT_EQ(heatPump->y(), LayoutPixels(6720 - 6200));
  // The heat pump's surroundings begin one twip into the heat-pump half: they come up too.
  EXPECT_EQ(Control(w, "Shape8")->y(), LayoutPixels(6240 - 6200));
  EXPECT_EQ(scroll->y(), scrollTop);
  EXPECT_EQ(w->height(), LayoutPixels(6570));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_heatpump_sv.png")));
  w->ShowAll_Click();
  EXPECT_EQ(print->y(), printTop);
  EXPECT_EQ(w->height(), LayoutPixels(12675));
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_all_sv.png")));
  // Activation returns to the ventilation view.
  w->Form_Activate();
  EXPECT_EQ(w->height(), LayoutPixels(6570));

  // The scroll bar runs from the warmest whole degree (Min) to the coldest (Max).
  const RunTables& run = runTables();
  EXPECT_EQ(w->ScrollMin(), static_cast<int>(std::nearbyint(run.Kv_DayPartTemp.at(1, run.Kv_HighestClass[1]))));
  EXPECT_GT(w->ScrollMin(), w->ScrollMax());
  w->Demo_Click();
  EXPECT_TRUE(w->DemoRunning());
  EXPECT_EQ(Caption(w, "Demo"), "Slå av demo");
  w->SetScrollValue(w->ScrollMin() - 1);
  w->Demotimer_Timer();
  EXPECT_EQ(w->ScrollValue(), w->ScrollMin());
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(w, "Temp"))->text().toInt(), w->ScrollMin());
  EXPECT_EQ(w->WeatherInFront(), 0);  // the warmest picture
  w->Demotimer_Timer();  // turns at the warm end
  EXPECT_EQ(w->DemoDirection(), -1);
  EXPECT_EQ(w->ScrollValue(), w->ScrollMin() - 1);
  w->SetScrollValue(w->ScrollMax());
  EXPECT_EQ(w->WeatherInFront(), 9);  // the coldest
  w->Demotimer_Timer();  // turns at the cold end
  EXPECT_EQ(w->DemoDirection(), 1);
  EXPECT_EQ(w->ScrollValue(), w->ScrollMax() + 1);
  w->Demo_Click();
  EXPECT_FALSE(w->DemoRunning());
  EXPECT_EQ(Caption(w, "Demo"), "Slå på demo");

  // The duct panel holds only figures the run keeps. With the ducts' exchange off there is none:
  // no panel over any duct, rather than a title over lines of 0.0 degC that no calculation gives.
  QWidget* panel = Control(w, "SeePart_Frame");
  for (int i = 0; i < 4; ++i) {
    w->SeePart_MouseMove(i);
    EXPECT_FALSE(panel->isVisible()) << i;
  }
  // After the supply unit, with the exchange on for the user day shown (the workdays) and 100 W/K
  // towards the outdoor air only: the supply air cools by (Tsupply - Tout) x 100 / (A x q x
  // 1.2156 + 0.01) K. The holidays' duct has 1000 W/K: not the workdays'.
  SetTemp(w, QStringLiteral("-3,3"));
  ASSERT_EQ(w->Selection().week, 1);
  BvInput& bv = Bv();
  for (const auto& [u, ua] : {std::pair{1, 100.0f}, std::pair{2, 1000.0f}}) {
    bv.Bv_VerkningsgradVariabel(u, 1, 5) = 1;
    bv.Bv_VerkningsgradVariUse(u, 5) = 1;
    bv.Bv_VerkningsgradVariabel(u, 0, 5) = ua;
    bv.Bv_VerkningsgradVariUse(u, 6) = 0;
    bv.Bv_VerkningsgradVariUse(u, 7) = 0;
  }
  w->SeePart_MouseMove(1);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(Caption(w, "SeePart_Label1"), "Tilluftskanal efter aggregatet");
  const double supply = Number(Caption(w, "Temp_", 3));
  const double drop = (supply + 3.3) * 100 / (bv.Bv_Totalyta * w->ShowAirFlow() * 1.2156 + 0.01);
  const std::string line = Caption(w, "Lossis_UA_1", 0);
  ASSERT_NE(line.find(" = "), std::string::npos) << line;
  EXPECT_NEAR(Number(line.substr(line.find(" = ") + 3)), drop, 0.051) << line;
  EXPECT_GT(drop, 0.05);
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_duct_sv.png")));
  EXPECT_EQ(Caption(w, "Lossis_UA_2", 0), "");
  for (const char* warming : {"Heating_1", "Heating_2", "Heating_3"}) EXPECT_EQ(Caption(w, warming, 0), "") << warming;
  // The holidays shown: their own duct, 1000 W/K.
  qobject_cast<QRadioButton*>(Control(w, "Week", 1))->click();
  ASSERT_EQ(w->Selection().week, 2);
  w->SeePart_MouseMove(1);
  const double holidayDrop =
      (Number(Caption(w, "Temp_", 3)) + 3.3) * 1000 / (bv.Bv_Totalyta * w->ShowAirFlow() * 1.2156 + 0.01);
  const std::string holiday = Caption(w, "Lossis_UA_1", 0);
  EXPECT_NEAR(Number(holiday.substr(holiday.find(" = ") + 3)), holidayDrop, 0.051) << holiday;
  EXPECT_GT(holidayDrop, 5 * drop);
  // Over a duct without a figure the panel goes at once.
  w->SeePart_MouseMove(3);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(GuiClimateStatus, ANegativeValueAndAOneTemperatureRangeStillCompleteTheUpdate) {
  ShowData* w = Open();
  ASSERT_NE(w, nullptr);
  SetTemp(w, QStringLiteral("-3,3"));
  const int k = w->Selection().klass;
  // A negative heating power in both classes around the temperature: the text shows it, the bar
  // is empty and stands on the frame's bottom.
  balanceTables().HeatPowerByClass.at(1, 1, 1, k) = -5;
  balanceTables().HeatPowerByClass.at(1, 1, 1, k + 1) = -5;
  w->Temp_Change();
  EXPECT_EQ(Caption(w, "HeatingValue", 1).front(), '-');
  QWidget* bar = Control(w, "Heat_Shape");
  QWidget* frame = Control(w, "Shape4", 0);
  EXPECT_EQ(bar->height(), 0);
  EXPECT_EQ(bar->y(), frame->y() + frame->height());
  // One class temperature for the whole range: the warm picture, and every value still written.
  RunTables& run = runTables();
  run.Kv_LowestClass[1] = run.Kv_HighestClass[1];
  SetTemp(w, QStringLiteral("7"));
  EXPECT_EQ(w->WeatherInFront(), 0);
  EXPECT_EQ(Caption(w, "MaxTemp"), Caption(w, "MinTemp"));
  EXPECT_NE(Caption(w, "CoolingCoilValue", 1), "");
  EXPECT_NE(Caption(w, "Sum_Value", 0), "");
}

TEST_F(GuiClimateStatus, ARightClickOpensTheFormToolAndPrintMakesTheStatusPage) {
  ShowData* w = Open();
  ASSERT_NE(w, nullptr);
  QWidget* opened = nullptr;
  FormhandlerLink() = [&](QWidget* window) { opened = window; };
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 700), w->mapToGlobal(QPointF(5, 700)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  EXPECT_EQ(opened, w);

  InstallQtPrinting();
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  const fs::path pdf = fs::path(dir.path().toStdString()) / "status.pdf";
  dialogs.QueueSave(pdf);
  ASSERT_TRUE(Control(w, "Print")->isEnabled());
  SetTemp(w, QStringLiteral("-3,3"));
  const std::string heating = Caption(w, "HeatingValue", 0);
  const std::string radiators = Caption(w, "RadiatorValue", 0);
  qobject_cast<QPushButton*>(Control(w, "Print"))->click();
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
  const std::string text = test::RunTool("pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>&1");
  // The page is headed by the window's own name, as the menu names it.
  EXPECT_EQ(w->windowTitle().toStdString(), "Tillstånd i klimathållningssystemet");
  EXPECT_NE(text.find("Tillstånd i klimathållningssystemet"), std::string::npos) << text;
  EXPECT_NE(text.find(heating), std::string::npos) << heating;  // the screen's figure on paper
  EXPECT_NE(text.find(radiators), std::string::npos) << radiators;
  EXPECT_NE(text.find("Aktuellt värde"), std::string::npos);
  const fs::path shots = fs::path(Shots().path().toStdString()) / "printing";
  EXPECT_EQ(test::RenderPdfPages(pdf, shots, "climate_status").size(), 1u);
}

// The status page in both languages, read back word by word: the six columns' headings
// ("Verkningsgrad", "Heating battery") stand apart, no word on its neighbour's.
TEST_F(GuiClimateStatus, ThePrintedStatusPutsNoWordOnAnother) {
  InstallQtPrinting();
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ShowData* w = Open();
    ASSERT_NE(w, nullptr);
    QTemporaryDir dir;
    const fs::path pdf = PrintToPdf(w, dir, QStringLiteral("-3"));
    const test::PdfLayout layout = test::ReadPdfLayout(pdf);
    test::ExpectNoWordOnAnother(layout);
    test::RenderPdfPages(pdf, fs::path(Shots().path().toStdString()) / "printing", std::string("climate_status_") + language);
    delete w;
  }
}

// The duct panels on paper, read back in both languages: none is printed while no duct holds a
// figure of the run; with the supply duct's exchange towards the outdoor air (100 W/K) in the
// run, the panel of the supply duct after the unit alone, with the supply air's cooling by hand:
// (Tsupply - Tout) x 100 / (A x q x 1.2156 + 0.01) K.
TEST_F(GuiClimateStatus, ThePrintedDuctPanelsHoldTheRunsFiguresOrAreLeftOut) {
  InstallQtPrinting();
  const char* titles[4] = {"Supply duct before aggregate", "Supply duct after aggregate", "Exhaust duct before aggregate",
                           "Exhaust duct after aggregate"};
  for (const bool exchange : {false, true}) {
    BvInput& bv = Bv();
    for (Integer u = 1; u <= 2; ++u) {
      bv.Bv_VerkningsgradVariabel(u, 1, 5) = exchange ? 1.0f : 0.0f;
      bv.Bv_VerkningsgradVariUse(u, 5) = 1;
      bv.Bv_VerkningsgradVariabel(u, 0, 5) = 100;
      bv.Bv_VerkningsgradVariUse(u, 6) = 0;
      bv.Bv_VerkningsgradVariUse(u, 7) = 0;
    }
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    const Blend b = HandBlend(-3.3);
    const double supply = b.Of([](int c) { return runTables().Lv_SupplyAirTemp.at(1, 1, c); });
    const double flow = b.Of([](int c) { return balanceTables().Lv_SupplyAirFlow.at(1, 1, c); });
    const double drop = (supply + 3.3) * 100 / (bv.Bv_Totalyta * flow * 1.2156 + 0.01);
    for (const char* language : {"svenska", "english"}) {
      SCOPED_TRACE(std::string(language) + (exchange ? " exchange" : ""));
      UseLanguage(language);
      ShowData* w = Open();
      ASSERT_NE(w, nullptr);
      QTemporaryDir dir;
      const fs::path pdf = PrintToPdf(w, dir, QStringLiteral("-3,3"));
      const std::string text = test::RunTool("pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>&1");
      ASSERT_NE(text.find(StdLang().S_FirstLarge("Actual value", "ShowData")), std::string::npos) << text;
      for (int i = 0; i < 4; ++i) {
        const bool expected = exchange && i == 1;
        EXPECT_EQ(text.find(StdLang().S_FirstLarge(titles[i], "ShowData")) != std::string::npos, expected) << i << text;
      }
      const std::string key = StdLang().S_FirstLarge("Lossis due-to UA to outdoorair", "ShowData");
      const std::size_t at = text.find(key + " = ");
      ASSERT_EQ(at != std::string::npos, exchange) << text;
      if (exchange) {
        EXPECT_GT(drop, 0.05);
        EXPECT_NEAR(Number(text.substr(at + key.size() + 3)), drop, 0.051);
      }
      test::ExpectNoWordOnAnother(test::ReadPdfLayout(pdf));
      if (exchange) test::RenderPdfPages(pdf, fs::path(Shots().path().toStdString()) / "printing", std::string("climate_status_ducts_") + language);
      delete w;
    }
  }
}

TEST_F(GuiClimateStatus, TheWeekChoiceFollowsTheSplitAndASystemWithoutAirTreatmentShowsItsPicture) {
  // No split: the weekend cannot be chosen and its results are never shown.
  Bl().HVACDAY = 0;
  Bl().Bl_TwoZone = 0;
  Bl().Bl_HotWaterWeekSplit = 0;
  Bv().Bv_Systemval[1] = 4;
  ShowData* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Control(w, "NoAirTreatment")->isVisible());
  EXPECT_EQ(Control(w, "NoAirTreatment")->pos(), QPoint(LayoutPixels(960), LayoutPixels(960)));
  EXPECT_FALSE(Control(w, "Whether", 3)->isVisible());
  qobject_cast<QRadioButton*>(Control(w, "Week", 1))->click();
  EXPECT_EQ(w->Selection().week, 1);
  EXPECT_FALSE(Control(w, "Week_Info")->isVisible());
  EXPECT_TRUE(qobject_cast<QRadioButton*>(Control(w, "Week", 0))->isChecked());
  // Night: the night's range and classes.
  qobject_cast<QRadioButton*>(Control(w, "DayType", 1))->click();
  EXPECT_EQ(w->Selection().dayPart, 2);
  EXPECT_EQ(Caption(w, "DayType_Info"), "Nattid");
  const RunTables& run = runTables();
  EXPECT_EQ(Caption(w, "MinTemp"), Format(run.Kv_DayPartTemp.at(2, run.Kv_LowestClass[2]), "0.0") + " °C");
  // With the split the weekend is the second user day, and its own system decides the picture.
  Bl().HVACDAY = 1;
  Bv().Bv_Systemval[2] = 1;
  qobject_cast<QRadioButton*>(Control(w, "Week", 1))->click();
  EXPECT_EQ(w->Selection().week, 2);
  EXPECT_TRUE(Control(w, "Week_Info")->isVisible());
  EXPECT_EQ(Caption(w, "Week_Info"), "Helg");
  EXPECT_FALSE(Control(w, "NoAirTreatment")->isVisible());
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_weekend_night_sv.png")));
}

TEST_F(GuiClimateStatus, WithoutThePrintingServicesPrintIsGreyedAndSaysWhy) {
  resultOutputLinks().PreparePrinter = nullptr;
  resultOutputLinks().PrintBlankett = nullptr;
  ShowData* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Control(w, "Print")->isEnabled());
  EXPECT_EQ(Control(w, "Print")->toolTip(), Text(9780));
  InstallResultOutputLinks();
}

TEST_F(GuiClimateStatus, TheSmallViewersShowTheRunAndTheClimateAsTheyStand) {
  // Mean indoor temperatures: the year first, then a month, two decimals.
  ASSERT_TRUE(RunMenuCommand("MNU_IndoorTempAverageShow"));
  IndoorTempAverageShow* mean = Settled(IndoorTempAverageShow::Loaded());
  ASSERT_NE(mean, nullptr);
  EXPECT_EQ(mean->Head[2]->text(), QString::fromUtf8("Medel över året"));
  const auto& t = runTables().Lv_MeanIndoorTemp;
  EXPECT_EQ(mean->Value[8]->text().toStdString(), Format(t(0, 0, 0), "0.0"));
  EXPECT_GT(t(0, 0, 0), 15.0f);
  mean->PeriodInd->setCurrentIndex(3);
  mean->PeriodInd_Click();
  EXPECT_EQ(mean->Head[2]->text(), QString::fromUtf8("Medel månaden Mars"));
  mean->dec->setChecked(true);
  mean->PeriodInd_Click();
  EXPECT_EQ(mean->Value[0]->text().toStdString(), Format(t(1, 3, 1), "0.00"));
  ASSERT_TRUE(SaveShot(mean->grab(), Shots().filePath("IndoorTempAverageShow_sv.png")));

  // The unit's data table: "2,3" and "2.3" both read class 5 (2.5 degC); beyond the classes "-".
  auto* data = ShowDatac::ShowModeless();
  data->Temp->setText(QStringLiteral("2,3"));
  const RunTables& run = runTables();
  EXPECT_EQ(data->Data1[1]->text().toStdString(), Format(run.InAirTemp_1.at(1, 1, 5)));
  EXPECT_EQ(data->Data2[3]->text().toStdString(), Format(run.InAirTemp_3.at(1, 2, 5)));
  data->Temp->setText(QStringLiteral("2.3"));
  EXPECT_EQ(data->Data1[0]->text().toStdString(), Format(balanceTables().Lv_SupplyAirFlow.at(1, 1, 5)));
  data->Temp->setText(QStringLiteral("60"));
  EXPECT_EQ(data->Data1[5]->text(), QStringLiteral("-"));
  ASSERT_TRUE(SaveShot(data->grab(), Shots().filePath("ShowDatac_sv.png")));

  // The frequency check from the help menu, modal: the climate's range, then class -24, its hours
  // and the colour marks.
  QString highest;
  test::ModalDriver<koll> fromMenu([&](koll* k) {
    highest = k->Text3[0]->text();
    k->close();
  });
  ASSERT_TRUE(RunMenuCommand("MNUHelp_koll"));
  EXPECT_TRUE(fromMenu.Acted());
  EXPECT_FALSE(fromMenu.TimedOut());
  EXPECT_EQ(highest.toStdString(), Format(run.Kv_HighestTemp[0]));
  auto* check = new koll(MainWindow());
  check->show();
  check->HScroll1->setValue(-24);
  EXPECT_EQ(check->Text1[0]->text(), QStringLiteral("-24"));
  EXPECT_EQ(check->Text1[1]->text(), QStringLiteral("-12"));
  EXPECT_EQ(check->Text2[0]->text().toInt(), run.Kv_ClimateHours.at(1, 1, -24));
  EXPECT_EQ(check->Text2[5]->text().toInt(), run.Kv_ClimateHours.at(2, 1, -24));
  struct Mark {
    const char* hours;
    QColor colour;
  };
  for (const Mark& m : {Mark{"0", QColor(255, 255, 255)}, Mark{"20", QColor(255, 255, 0)}, Mark{"21", QColor(192, 64, 0)},
                        Mark{"1001", QColor(0, 0, 255)}}) {
    check->Text2[9]->setText(QString::fromLatin1(m.hours));
    EXPECT_EQ(check->Text2[9]->palette().color(QPalette::Base), m.colour) << m.hours;
  }
  // The rows and the class are named in words, not in the array notation "Frekvens(0)=".
  const auto labelOf = [&](int index) {
    for (QLabel* l : check->findChildren<QLabel*>(QStringLiteral("Label1")))
      if (l->property("Index").toInt() == index) return l->text().toStdString();
    return std::string();
  };
  EXPECT_EQ(labelOf(0), "Utetemperaturklass");
  EXPECT_EQ(labelOf(1), "Temperatur [°C]");
  EXPECT_EQ(labelOf(2), "Timmar i klassen, serie 1");
  EXPECT_EQ(labelOf(6), "Timmar i klassen, serie 5");
  ASSERT_TRUE(SaveShot(check->grab(), Shots().filePath("koll_sv.png")));

  // The information picture through the duration read-out's link.
  InstallInoomdiagramLinks();
  FormAccess* info = durationReadoutLinks().Inoomdiagram();
  ASSERT_NE(info, nullptr);
  info->SetCaption(ControlId("Ftemp", 0), "21.5");
  durationReadoutLinks().ShowInoomdiagram();
  Inoomdiagram* shown = Inoomdiagram::Loaded();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->Form().Caption(ControlId("Ftemp", 0)), "21.5");
  EXPECT_EQ(shown->Form().Caption("Label9"), "Dag");
  ASSERT_TRUE(SaveShot(shown->grab(), Shots().filePath("Inoomdiagram_sv.png")));
}

TEST_F(GuiClimateStatus, TheRadiationCurvesDrawTheHourlyYearAndSayWhenThereIsNone) {
  // Without an hourly year: a message and an empty diagram.
  MyClimate().D().R.reset();
  boxes.Clear();  // the site table's own report of the sites this program folder lacks
  auto* empty = Hour_Radiation_Form::ShowModeless();
  ASSERT_EQ(boxes.Prompts().size(), 1u) << boxes.Prompts()[0] << " | " << boxes.Prompts().back();
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(9152));
  EXPECT_TRUE(empty->PictureBox->canvas().Ops().empty());
  delete empty;
  boxes.Clear();

  const fs::path shipped = fs::path(QN7_BUILD_DATA_DIR) / "Climate" / "Sveby16";
  fs::path year;
  for (const auto& e : fs::recursive_directory_iterator(shipped))
    if (e.path().extension() == ".csv") {
      year = e.path();
      break;
    }
  ASSERT_FALSE(year.empty());
  MyClimate().D().SVEBYFIL().ReadHourFile(year.string(), ",");
  const SVEBY16_ClimateClass& y = *MyClimate().D().R;
  Hour_Radiation_Form* w = Hour_Radiation_Form::ShowModeless();
  EXPECT_TRUE(boxes.Prompts().empty());
  const int lo = static_cast<int>(y.Radiation(0, 0, 0, -100)), hi = static_cast<int>(y.Radiation(0, 0, 0, 100));
  EXPECT_EQ(w->Temp_HScroll->minimum(), lo);
  EXPECT_EQ(w->Temp_HScroll->maximum(), hi);
  EXPECT_LT(lo, hi);
  // The cumulative frequency ends at the share of the year's 8760 hours whose own temperature
  // lies in the range of the daily means: most, not all.
  double hours = 0;
  for (int c = lo; c <= hi; ++c) hours += y.Frequency(0, 1, c);
  EXPECT_NEAR(w->CumulativePart()[static_cast<std::size_t>(hi + 101)], 1100 * hours / 8760, 0.5);
  EXPECT_GT(hours, 0.9 * 8760);
  EXPECT_LT(hours, 8760);
  EXPECT_EQ(w->Label1->text().toStdString(), y.Radiation_FindIndex(w->Temp_HScroll->value()));
  EXPECT_FALSE(w->PictureBox->canvas().Ops().empty());
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Hour_Radiation_Form_sv.png")));
  w->DrawSpecurves_Check->click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("Hour_Radiation_Form_means_sv.png")));
}

TEST_F(GuiClimateStatus, TheStatusWindowInEnglish) {
  UseLanguage("english");
  ShowData* w = Open();
  ASSERT_NE(w, nullptr);
  SetTemp(w, QStringLiteral("-3,3"));
  EXPECT_EQ(w->windowTitle().toStdString(), "State of the climate-control system");
  EXPECT_EQ(Caption(w, "Label3", 0), "Actual value");
  EXPECT_EQ(Caption(w, "DayType_Info"), "Daytime");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_vent_en.png")));
  w->ShowAll_Click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_all_en.png")));
  w->ShowHP_Click();
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("ShowData_heatpump_en.png")));
  // The small viewers in English.
  ASSERT_TRUE(RunMenuCommand("MNU_IndoorTempAverageShow"));
  IndoorTempAverageShow* mean = Settled(IndoorTempAverageShow::Loaded());
  ASSERT_NE(mean, nullptr);
  EXPECT_EQ(mean->Head[0]->text(), QStringLiteral("Weekdays"));
  ASSERT_TRUE(SaveShot(mean->grab(), Shots().filePath("IndoorTempAverageShow_en.png")));
  ShowDatac* data = ShowDatac::ShowModeless();
  EXPECT_EQ(data->Week[1]->text(), QStringLiteral("Holiday"));
  ASSERT_TRUE(SaveShot(data->grab(), Shots().filePath("ShowDatac_en.png")));
  auto* check = new koll(MainWindow());
  check->show();
  EXPECT_EQ(check->Text3[0]->text().isEmpty(), false);
  for (QLabel* l : check->findChildren<QLabel*>(QStringLiteral("Label1"))) {
    const int index = l->property("Index").toInt();
    if (index == 0) {
      EXPECT_EQ(l->text().toStdString(), "Outdoor-temperature class");
    }
    if (index == 1) {
      EXPECT_EQ(l->text().toStdString(), "Temperature [°C]");
    }
    if (index == 3) {
      EXPECT_EQ(l->text().toStdString(), "Hours in the class, series 2");
    }
  }
  ASSERT_TRUE(SaveShot(check->grab(), Shots().filePath("koll_en.png")));
  Inoomdiagram* info = Inoomdiagram::ShowModeless();
  EXPECT_EQ(info->Form().Caption("Label9"), "Day");
  ASSERT_TRUE(SaveShot(info->grab(), Shots().filePath("Inoomdiagram_en.png")));
}

// The flats' exhaust-air system has no air treatment: its picture covers the unit's part of the
// status, and what it covers is not printed beneath it. Every word pdftotext reads on the page is
// one a reader sees: drawn at 72 dpi (a pixel a point), its box holds a dark pixel; the two
// temperatures outside the picture (the room's and the outdoor air's at the room) are printed.
TEST_F(GuiClimateStatus, ThePrintedStatusOfASystemWithoutAirTreatmentHoldsNoHiddenText) {
  InstallQtPrinting();
  ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Hyresfast.QN7"));
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  ASSERT_EQ(Bv().Bv_Systemval[1], 4);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    ShowData* w = Open();
    ASSERT_NE(w, nullptr);
    QTemporaryDir dir;
    const fs::path pdf = PrintToPdf(w, dir, QStringLiteral("-3"));
    const test::PdfLayout layout = test::ReadPdfLayout(pdf);
    const std::vector<fs::path> pages =
        test::RenderPdfPages(pdf, fs::path(dir.path().toStdString()), "flats_status", 72);
    ASSERT_EQ(pages.size(), 1u);
    const QImage page(QString::fromStdString(pages[0].string()));
    ASSERT_FALSE(page.isNull());
    std::vector<std::string> unseen;
    int temperatures = 0;
    for (const test::PdfWord& word : layout.words) {
      if (word.text == "°C") ++temperatures;
      bool dark = false;
      for (int y = static_cast<int>(word.yMin); y <= static_cast<int>(word.yMax) && !dark; ++y)
        for (int x = static_cast<int>(word.xMin); x <= static_cast<int>(word.xMax) && !dark; ++x)
          dark = page.valid(x, y) && qGray(page.pixel(x, y)) < 128;
      if (!dark) unseen.push_back(word.text);
    }
    EXPECT_EQ(unseen, std::vector<std::string>{});
    EXPECT_EQ(temperatures, 2);
    delete w;
  }
}

}  // namespace climate_status_windows_test
}  // namespace
}  // namespace qn7::gui
