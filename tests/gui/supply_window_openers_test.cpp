// Windows of the heat supply reached from their buttons on the office type building heated by a
// ground-source heat pump and a pellet boiler of the catalogue: the heat supply dialog's "Test" in
// both roles opens the operation test on a copy of the edited unit, closed by its own "Stäng
// fönster"; the systems dialog's "välj värmepump" shows the heat-pump data dialog, closed by its
// OK; the systems dialog's print page sends its panel to the recording printer through the result
// printing services (the title, the radiator curve's end points from the dialog's curve table, the
// break points shown, the hot-water line). Without their services the buttons are disabled with
// the "not available yet" tip.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "dialogs/supply/heat_pump_test_form.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "dialogs/supply/heat_system_printout.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/dialogs/supply/heat_pump.h"
#include "gui/dialogs/supply/heat_pump_test.h"
#include "gui/dialogs/supply/heat_system.h"
#include "gui/dialogs/supply/heat_system_print_page.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_pump_test_window.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "support/shipped_program_folder.h"
#include "support/supply_units.h"

namespace qn7::gui {
namespace {

constexpr Integer kMiscGroundHeatPump = 1;  // the catalogue's "Bergvärmepump"
constexpr Integer kMiscPelletBoiler = 6;

class GuiSupplyOpeners : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    RegisterWindowMenuCommands();
    saved_ = heatPumpTestLinks();
    InstallHeatPumpLinks();
    HeatedByAHeatPump();
    boxes.Clear();
  }
  void TearDown() override {
    std::vector<QPointer<QWidget>> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<HeatPumpWindow*>(w) != nullptr || qobject_cast<TestFunctionForm*>(w) != nullptr ||
          qobject_cast<HeatSystemWindow*>(w) != nullptr || qobject_cast<Systemprint*>(w) != nullptr)
        opened.emplace_back(w);
    for (const QPointer<QWidget>& w : opened) delete w.data();
    for (HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2})
      delete EnergiTillforsel::Made(role);
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    heatPumpTestLinks() = saved_;
    InstallResultOutputLinks();  // the wiring of the start
    SetCurrentPrinter(nullptr);
    ForgetMenuCommands();
    OfficeWindowTest::TearDown();
  }
  // The office's supply: a ground-source heat pump first, a pellet boiler after it.
  static void HeatedByAHeatPump() {
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
    supply.UnitNr = 0;
    for (const auto& [row, name] : {std::pair{kMiscGroundHeatPump, "Bergvärme"}, std::pair{kMiscPelletBoiler, "Panna"}}) {
      PrimärEnergiUnits& unit = test::AddSupplyUnit(supply, row);
      unit.SetStandardValues(HeatCatalogue(), row);
      unit.Name = name;
    }
    supply.NrOfUnits = supply.UnitNr;
    supply.Advanced = 1;
    MarkProjectUnchanged();
  }
  // The main window's item, as the user chooses it.
  bool ChooseMenuItem(const char* name) {
    if (!main_) main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl(ControlId(name)));
    if (item == nullptr || !menu.Enabled(ControlId(name))) return false;
    item->setVisible(true);  // the newer item shows on a developer machine only
    item->trigger();
    return true;
  }
  template <class W = QWidget>
  static W* Find(QWidget* window, const char* name, int index = kNoIndex) {
    QtFormAccess form(window);
    return qobject_cast<W*>(form.FindControl(ControlId(name, index)));
  }
  static HeatSystemWindow* OpenSystemFromTestWindow() {
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    for (int i = 0; i < TestFunctionForm::kEntries; ++i)
      if (menu->StoredCaption(i) == "3545") menu->Meny[static_cast<std::size_t>(i)]->click();
    return Settled(HeatSystemWindow::Loaded());
  }
  static std::string NotAvailableTip() { return popt().Language().Strings(9780); }
  // The print page as the systems dialog's "Print" shows it.
  static Systemprint* OpenPrintPage(HeatSystemWindow*& dialog) {
    dialog = OpenSystemFromTestWindow();
    if (dialog == nullptr) return nullptr;
    auto* print = dialog->findChild<QPushButton*>(QStringLiteral("PrintBuild"));
    if (print == nullptr) return nullptr;
    print->click();
    return Settled(Systemprint::Loaded());
  }
  static std::vector<std::string> Texts(const CanvasDocument& document) {
    std::vector<std::string> texts;
    for (const CanvasPage& page : document.pages)
      for (const CanvasOp& op : page.ops)
        if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
    return texts;
  }
  static const TextOp* FindText(const CanvasDocument& document, const std::string& text) {
    for (const CanvasPage& page : document.pages)
      for (const CanvasOp& op : page.ops)
        if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) return t;
    return nullptr;
  }

  std::unique_ptr<Grunden> main_;
  HeatPumpTestLinks saved_;
};

TEST_F(GuiSupplyOpeners, TestOpensTheOperationTestOnACopyOfTheEditedUnitInBothRoles) {
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    std::string tested;
    bool closed = false;
    test::ModalDriver<EnergiTillforsel> supplyDriver([&](EnergiTillforsel* w) {
      QtFormAccess form(w);
      form.SetListIndex(ControlId("SelectSystem"), 0);
      QApplication::sendPostedEvents();
      ASSERT_EQ(form.Text(ControlId("HeaterName")), "Bergvärme");
      auto* test2 = Find<QPushButton>(w, "Test2");
      ASSERT_NE(test2, nullptr);
      ASSERT_TRUE(test2->isEnabled());
      QTabWidget* tabs = Find<QTabWidget>(w, "SSTab2");
      for (int i = 0; tabs != nullptr && i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(test2)) tabs->setCurrentIndex(i);
      test::ModalDriver<HeatPumpTestDialog> testDriver([&](HeatPumpTestDialog* t) {
        if (!t->Started()) {
          ASSERT_TRUE(test::WaitForSignal(t, &HeatPumpTestDialog::started));
        }
        EXPECT_EQ(&HeatPumpTest(), &t->test());
        tested = t->test().TestUnit.Name;
        EXPECT_EQ(t->test().TestUnit.Heater_Nr, kMiscGroundHeatPump);
        Find<QPushButton>(t, "Cancel")->click();
      });
      test2->click();
      EXPECT_TRUE(testDriver.Acted());
      EXPECT_FALSE(testDriver.TimedOut());
      // Gone with its window; the dialog is usable again.
      EXPECT_THROW(HeatPumpTest(), RuntimeError);
      EXPECT_EQ(QApplication::activeModalWidget(), w);
      closed = true;
      Find<QPushButton>(w, w->Role() == HeatSupplyRole::EnergiTillforsel ? "Cancel" : "cancel")->click();
    });
    ASSERT_TRUE(ChooseMenuItem(item));
    EXPECT_TRUE(supplyDriver.Acted());
    EXPECT_FALSE(supplyDriver.TimedOut());
    EXPECT_TRUE(closed);
    EXPECT_EQ(tested, "Bergvärme");
  }
  // The test changes nothing of the project.
  EXPECT_EQ(MyPrimEnergy()->Unit(1).Name, "Bergvärme");
  EXPECT_FALSE(ProjectHasUnsavedChanges());
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiSupplyOpeners, ChooseHeatPumpInTheSystemsDialogShowsTheHeatPumpDataDialog) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    Grunden main;
    HeatSystemWindow* w = OpenSystemFromTestWindow();
    ASSERT_NE(w, nullptr);
    // The shipped heat-plant units are offered in the unit picker after "Nytt" ("New").
    auto* picker = Find<QWidget>(w, "BaseEnergyProd");
    ASSERT_NE(picker, nullptr);
    QtFormAccess form(w);
    EXPECT_EQ(form.ListCount(ControlId("BaseEnergyProd")), 6);
    EXPECT_EQ(form.List(ControlId("BaseEnergyProd"), 0), std::string_view(language) == "english" ? "New" : "Nytt");
    // The heat pump's full panel: the simplified one first, then "Avancerat".
    Find<QPushButton>(w, "UnitOptionSet", 5)->click();
    Find<QPushButton>(w, "Avancerat")->click();
    ASSERT_TRUE(Find(w, "UnitOption")->isVisible());
    auto* choose = Find<QPushButton>(w, "selectheatpump");
    ASSERT_NE(choose, nullptr);
    EXPECT_TRUE(choose->isEnabled());
    choose->click();
    QApplication::processEvents();
    HeatPumpWindow* pump = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<HeatPumpWindow*>(top); found != nullptr && found->isVisible()) pump = found;
    ASSERT_NE(pump, nullptr);
    EXPECT_FALSE(pump->isModal());
    EXPECT_EQ(pump->windowTitle(), QString::fromUtf8(std::string(language) == "svenska" ? "VÄRMEPUMP" : "HEAT PUMP"));
    // A second press shows the same one.
    choose->click();
    QApplication::processEvents();
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<HeatPumpWindow*>(top) != nullptr && top->isVisible()) ++shown;
    EXPECT_EQ(shown, 1);
    Settle(pump);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HeatSystem_selectheatpump_%1.png").arg(language))));
    Find<QPushButton>(pump, "OK")->click();
    EXPECT_FALSE(pump->isVisible());
    // Nothing comes back into the systems dialog or the project.
    EXPECT_TRUE(w->isVisible());
    Find<QPushButton>(w, "UnitOptionCancel")->click();
    Find<QPushButton>(w, "Cancelgen")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HeatSystemWindow::Loaded(), nullptr);
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
}

TEST_F(GuiSupplyOpeners, WithoutTheWindowsInstalledBothButtonsAreDisabledWithTheTip) {
  heatPumpTestLinks() = HeatPumpTestLinks{};
  Grunden main;
  HeatSystemWindow* w = OpenSystemFromTestWindow();
  ASSERT_NE(w, nullptr);
  auto* choose = Find<QPushButton>(w, "selectheatpump");
  EXPECT_FALSE(choose->isEnabled());
  EXPECT_EQ(choose->toolTip().toStdString(), NotAvailableTip());
  Find<QPushButton>(w, "Cancelgen")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  bool acted = false;
  test::ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* e) {
    auto* test2 = Find<QPushButton>(e, "Test2");
    ASSERT_NE(test2, nullptr);
    EXPECT_FALSE(test2->isEnabled());
    EXPECT_EQ(test2->toolTip().toStdString(), NotAvailableTip());
    acted = true;
    Find<QPushButton>(e, "cancel")->click();
  });
  ASSERT_TRUE(ChooseMenuItem("MNU_HeatGeneration"));
  EXPECT_TRUE(acted);
  EXPECT_FALSE(driver.TimedOut());
}

TEST_F(GuiSupplyOpeners, PrintSendsThePagePanelToThePrinter) {
  std::vector<std::string> frames;
  resultOutputLinks().PreparePrinter = [&](Integer, Long frame, Integer, Long back) {
    frames.push_back("prepare " + std::to_string(frame) + " " + std::to_string(back));
  };
  resultOutputLinks().PrintBlankett = [&](const std::string& title, Integer, const std::string&, Integer) {
    frames.push_back(title);
  };
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  // The radiator curve with one break point, the ventilation curve with none.
  Primärenergi& supply = *MyPrimEnergy();
  supply.FrRadCurvFrBryt = 1;
  supply.FrVentCurvFrBryt = 0;
  supply.FrWaterFram = 55.0f;
  const Single points[3][3] = {{-18, 60, 40}, {20, 25, 22}, {0, 45, 35}};  // point 0, -1, 1
  const Integer at[3] = {0, -1, 1};
  for (int p = 0; p < 3; ++p)
    for (Integer column = 1; column <= 3; ++column) supply.FrRadCurv.at(column, at[p]) = points[p][column - 1];

  HeatSystemWindow* dialog = nullptr;
  Systemprint* page = OpenPrintPage(dialog);
  ASSERT_NE(page, nullptr);
  HeatSystemDialog& core = dialog->Core();
  // The curve panel's working table: as the dialog holds it, or these points where it may be set.
  [&](auto& table) {
    if constexpr (requires { table.pFRCurvTemp(1, 0) = 1.0f; }) {
      for (int p = 0; p < 3; ++p)
        for (Integer column = 1; column <= 3; ++column) table.pFRCurvTemp(column, at[p]) = points[p][column - 1];
      dialog->findChild<QPushButton*>(QStringLiteral("PrintBuild"))->click();
    }
  }(core);
  ASSERT_TRUE(page->Print->isEnabled());
  EXPECT_EQ(page->Print->text().toStdString(), "Skriv ut");
  page->Print->click();

  EXPECT_EQ(frames, (std::vector<std::string>{"prepare 14737632 16777215", "Byggnadsdata"}));
  ASSERT_EQ(printer->Documents().size(), 1u);
  const CanvasDocument& document = printer->Documents()[0];
  const std::vector<std::string> texts = Texts(document);
  // The heading at its place on the panel: 5 cm down the page and 240 twips into the panel,
  // 2834.6 + 240 = 3074.6 twips.
  const TextOp* title = FindText(document, "Byggnadsdata");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->at.y, 3074.6, 1.0);
  EXPECT_EQ(title->font.size, 13.5);
  // The end points of the upper block, as the curve table gives them.
  for (Integer column = 1; column <= 3; ++column)
    for (Integer point : {0, -1}) {
      const std::string value = CStr(core.pFRCurvTemp(column, point));
      EXPECT_NE(std::find(texts.begin(), texts.end(), value), texts.end()) << column << ", " << point << ": " << value;
    }
  const TextOp* low = FindText(document, "Min utetemp [°C]");
  const TextOp* high = FindText(document, "Max utetemp [°C]");
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  EXPECT_LT(low->at.y, high->at.y);
  // The rows shown: one break point above, none below; the hidden rows are not printed.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Brytpunkt 1"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Brytpunkt 2"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Visa returtemp"), 2);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Framledningstemperatur"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), CStr(dialog->Core().WorkingCopy().FrWaterFram)), texts.end());
  EXPECT_TRUE(SaveShot(page->grab(), Shots().filePath("Systemprint_print.png")));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << testing::PrintToString(boxes.Prompts());
}

TEST_F(GuiSupplyOpeners, WithoutThePrintingServicesTheButtonIsDisabledWithTheTip) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    // Without the printing of the start the page's print waits.
    resultOutputLinks().PreparePrinter = nullptr;
    resultOutputLinks().PrintBlankett = nullptr;
    HeatSystemWindow* dialog = nullptr;
    Systemprint* page = OpenPrintPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Print->isEnabled());
    EXPECT_EQ(page->Print->toolTip().toStdString(), popt().Language().Strings(9780));
    EXPECT_EQ(page->Print->text().toStdString(), popt().Language().Strings(9721));
    EXPECT_TRUE(SaveShot(page->grab(), Shots().filePath(QString("Systemprint_%1.png").arg(language))));
    // Installed later, the next "Print" of the dialog offers it.
    resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) {};
    resultOutputLinks().PrintBlankett = [](const std::string&, Integer, const std::string&, Integer) {};
    dialog->findChild<QPushButton*>(QStringLiteral("PrintBuild"))->click();
    EXPECT_TRUE(page->Print->isEnabled());
    resultOutputLinks().PreparePrinter = nullptr;
    resultOutputLinks().PrintBlankett = nullptr;
    delete page;
    delete dialog;
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
