// The requirement result sheet of versions 25 to 28 and the calculation-basis window as windows:
// they open, show the check's values with their verdict colours, and the main window's command
// opens the sheet for the versions it serves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "dialogs/regulation/calculation_basis.h"
#include "dialogs/regulation/primary_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "gui/common/window_placement.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_text13.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/bbr_text29.h"
#include "gui/regulation/ber_underlag_form.h"
#include "gui/printed_pdf.h"
#include "model/climate/climate_class.h"
#include "model/regulation/bbr_class.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/sheet_regulation_version.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiRegulationWindows : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Every test starts without the sheet's linked commands, whichever test ran before it.
    requirementSheetLinks() = {};
    popt().Language();
    test::SheetRegulationVersion version;
    // The version's own calculation writes the limits and the judged values, whatever the
    // regulation calculation before it leaves.
    version.energyLimit = 90;
    version.powerLimit = 9999;
    version.meanULimit = 0.4f;
    version.primaryEnergyNumber = 95.5f;
    version.installedPower = 3;
    version.meanU = 0.3f;
    versions.emplace(version);
    BBR_Class& check = RegulationCheck();
    check.Version = 27;
    check.Byggnads_Index = 1;
    check.SpecifikEnergi_Max = 90;
    check.Effekt_MaxInstallerad = 9999;
    check.UM_Max = 0.4f;
    check.Byggnadens_primärenergital = 95.5f;
    check.Effekt_ÄrVärde = 3;
    check.UM_Ärvärde = 0.3f;
    MyClimate().Name = "Lund";
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString name = w->objectName();
      if (name == kRequirementSheetFormName || name == kPrimaryEnergySheetFormName ||
          name == kCalculationBasisFormName)
        delete w;
    }
    RegisterMenuCommand("MNUSpecEnergy", nullptr);
    // The menu commands' registration links the sheet's print, options and requirement-list
    // commands; a test after this one starts without them.
    requirementSheetLinks() = {};
    versions.reset();
    StateTest::TearDown();
  }
  static QString Shots() {
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::optional<test::ScopedSheetRegulationVersions> versions;
};

TEST_F(GuiRegulationWindows, SheetOpensWithTheChecksValuesAndVerdicts) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string language = "svenska.cod";
  ASSERT_EQ(popt().Language().SetLanguage(language), 2);
  QPointer<BBRText25> sheet = BBRText25::ShowModeless();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(BBRText25::Loaded(), sheet.data());
  EXPECT_EQ(WindowRegistry::Instance().Find(kRequirementSheetFormName), sheet.data());
  EXPECT_FALSE(sheet->isModal());
  QtFormAccess& form = sheet->form();
  EXPECT_EQ(form.Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 27(2019)");
  EXPECT_TRUE(form.Caption("SEC_HEADER").starts_with("Flerbostadshus i Lund, Geografisk justeringsfaktor är "));
  EXPECT_EQ(form.Caption("SpecEnergi"), "95.50");
  EXPECT_EQ(form.Caption("SpecEnergi_Krav"), "90.00");
  EXPECT_EQ(form.Caption("Krav_Energi_Text"), "Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än");
  EXPECT_EQ(form.ForeColor("Krav_Energi_Text"), 0x0000FF);
  EXPECT_EQ(form.Caption("ElVärmeEffekt_Krav"), "-");
  EXPECT_EQ(form.Caption("Krav_Effekt_Text"),
            "Byggnadstypen har inget krav på max installerad eleffekt för värme enligt BBR.");
  EXPECT_EQ(form.ForeColor("Krav_Effekt_Text"), 0);
  EXPECT_EQ(form.Caption("Um_Krav"), "0.40");
  EXPECT_EQ(form.Caption("Krav_Um_Text"), "Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än");
  // Translated at load, and the commands without their windows wait, saying why.
  EXPECT_EQ(form.Caption("CmdPrint"), "Skriv ut...");
  EXPECT_EQ(form.Caption(ControlId("Rubrik", 0)), "Uppvärmning");
  EXPECT_FALSE(form.Enabled("CmdPrint"));
  EXPECT_EQ(form.ToolTipText("CmdPrint"), popt().Language().Strings(kSheetNotAvailableText));
  EXPECT_DOUBLE_EQ(form.Max("VScroll1"), std::round(form.Height("")));
  SaveShot(sheet->grab(), Shots() + "/BBRText25.png");

  // Scrolling moves the sheet and the buttons under it.
  auto* picture = sheet->findChild<QWidget*>("PicBox");
  const int top = picture->y();
  form.SetValue("VScroll1", 1500);
  EXPECT_LT(picture->y(), top);
  EXPECT_NEAR(form.Top("ok"), form.Height("PicBox") + 100 + form.Top("PicBox"), 15);
  form.SetValue("VScroll1", form.Max("VScroll1"));
  SaveShot(sheet->grab(), Shots() + "/BBRText25_scrolled.png");

  // Another opening brings the same window to the front; Ok unloads it.
  EXPECT_EQ(BBRText25::ShowModeless(), sheet.data());
  sheet->findChild<QPushButton*>("ok")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
}

TEST_F(GuiRegulationWindows, MainWindowCommandOpensTheSheetOfTheVersionsRange) {
  RegisterRegulationMenuCommands();
  RegulationCheck().Version = 24;
  EXPECT_TRUE(RunMenuCommand("MNUSpecEnergy"));
  ASSERT_NE(BBRText13::Loaded(), nullptr);
  EXPECT_EQ(BBRText25::Loaded(), nullptr);
  EXPECT_EQ(BBRText29::Loaded(), nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  BBRText13::Loaded()->close();
  RegulationCheck().Version = 25;
  EXPECT_TRUE(RunMenuCommand("MNUSpecEnergy"));
  ASSERT_NE(BBRText25::Loaded(), nullptr);
  EXPECT_TRUE(BBRText25::Loaded()->isVisible());
  EXPECT_EQ(BBRText25::Loaded()->form().Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 25(2017)");
}

// From version 29 the command opens the primary-energy sheet, filled with the check's values and
// verdicts; the mouse over the weighted heating opens the heating detail over it.
TEST_F(GuiRegulationWindows, MainWindowCommandOpensThePrimaryEnergySheetFromVersion29) {
  test::SheetRegulationVersion version;
  version.energyLimit = 90;
  version.powerLimit = 9999;
  version.meanULimit = 0.4f;
  version.primaryEnergyNumber = 95.5f;
  version.installedPower = 3;
  version.meanU = 0.3f;
  version.namedWeights.emplace(std::map<std::string, Single>{{"El", 1.8f}, {"Fjärrvärme", 0.7f}});
  versions.reset();
  versions.emplace(version);
  RegisterRegulationMenuCommands();
  RegulationCheck().Version = 29;
  EXPECT_TRUE(RunMenuCommand("MNUSpecEnergy"));
  EXPECT_EQ(BBRText25::Loaded(), nullptr);
  QPointer<BBRText29> sheet = BBRText29::Loaded();
  ASSERT_FALSE(sheet.isNull());
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u) << (boxes.Prompts().empty() ? std::string() : boxes.Prompts().front());
  QtFormAccess& form = sheet->form();
  EXPECT_EQ(form.Caption("HEADER"), "Redovisning av Primärenergital enligt BBR 29(2020)");
  EXPECT_EQ(form.Caption("SpecEnergi"), "95.50");
  EXPECT_EQ(form.Caption("SpecEnergi_Krav"), "90.00");
  EXPECT_EQ(form.Caption(ControlId("SheetText", 15)),
            "Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än");
  EXPECT_EQ(form.Caption("ElVärmeEffekt_Krav"), "-");
  EXPECT_EQ(form.Caption(ControlId("SheetText", 16)), "Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än");
  EXPECT_TRUE(form.Enabled("CmdPrint"));  // printing is installed with the menu's commands
  EXPECT_TRUE(form.Enabled("Command1"));
  EXPECT_EQ(form.Caption("VägtPE_FastEl"), "1.80");
  EXPECT_FALSE(form.Visible("Detalij_1"));
  SaveShot(sheet->grab(), Shots() + "/BBRText29.png");
  sheet->Show_Detalij_1();
  EXPECT_TRUE(form.Visible("Detalij_1"));
  SaveShot(sheet->grab(), Shots() + "/BBRText29_detail.png");
  EXPECT_EQ(BBRText29::ShowModeless(), sheet.data());

  // The print button puts the framed sheet on one page of the PDF printer.
  InstallQtPrinting();
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / "bbr29.pdf";
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  dialogs.QueueSave(pdf);
  auto* print = sheet->findChild<QPushButton*>("CmdPrint");
  ASSERT_NE(print, nullptr);
  print->click();
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
  const std::string text = test::RunTool("pdftotext '" + pdf.string() + "' - 2>&1");
  EXPECT_NE(text.find(popt().Language().Strings(7450)), std::string::npos) << text;  // the frame's title
  // The sheet itself as text and lines, as the other pages print, not a picture of the window.
  EXPECT_NE(text.find("95.50"), std::string::npos) << text;
  EXPECT_NE(text.find("Primärenergital"), std::string::npos) << text;
  EXPECT_NE(text.find("1.80"), std::string::npos) << text;
  const std::string images = test::RunTool("pdfimages -list '" + pdf.string() + "' 2>&1");
  EXPECT_EQ(images.find(" image "), std::string::npos) << images;
  const std::filesystem::path shots = std::filesystem::path((Shots() + "/printing").toStdString());
  EXPECT_EQ(test::RenderPdfPages(pdf, shots, "bbr_text29").size(), 1u);
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
  SetCurrentPrinter(nullptr);
}

// While the co-run window is open the sheet shows the co-run's zone. A fill that fails says so
// once: the activation that follows the box does not fill (and fail) again.
TEST_F(GuiRegulationWindows, SheetTakesTheCoRunZoneAndAFailedFillIsReportedOnce) {
  struct FailingZone : RequirementSheetSource {
    int* calcs;
    explicit FailingZone(int* c) : calcs(c) {}
    void Calc() override {
      ++*calcs;
      Raise(Err::InvalidCall);
    }
    RequirementSheetValues Read() override { return {}; }
  };
  int calcs = 0;
  requirementSheetLinks().CoRunZoneSource = [&calcs] { return std::make_unique<FailingZone>(&calcs); };
  QWidget coRun;
  coRun.setObjectName(kCoRunWindowName);
  coRun.show();
  RegisterWindow(&coRun);
  ASSERT_EQ(CountOpenForms(kCoRunWindowName), 1);

  QPointer<BBRText25> sheet = new BBRText25();
  EXPECT_EQ(calcs, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  const auto activate = [&sheet] {
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(sheet.data(), &activation);
  };
  activate();  // the one after the box
  EXPECT_EQ(calcs, 1);
  activate();
  EXPECT_EQ(calcs, 2);
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  activate();
  EXPECT_EQ(calcs, 2);
  delete sheet.data();
  requirementSheetLinks() = {};
}

TEST_F(GuiRegulationWindows, CalculationBasisListsTheSharesItIsGiven) {
  QPointer<BerUnderlagForm> window = BerUnderlagForm::ShowModeless();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Beräkningsunderlag");
  EXPECT_EQ(WindowRegistry::Instance().Find(kCalculationBasisFormName), window.data());

  // A check after a calculation that heated the radiators with district heating alone.
  struct Shares {
    test::SheetRegulationVersion version;
    Single Andelar(Integer s, Integer g) { return (s == 1 || s == 0) && g == 2 ? 42.0f : 0.0f; }
    Single AndelarPart(Integer s, Integer g) { return Andelar(s, g) > 0 ? 1.0f : 0.0f; }
    BBRVersionData* VERSIONSDATA() { return &version; }
  } shares;
  shares.version.weights = std::map<Integer, Single>{{2, 0.7f}};
  QtFormAccess form(window);
  ShowCalculationBasis(form, CalculationBasisLines(shares));
  ASSERT_EQ(window->List1->count(), 2);
  EXPECT_EQ(window->List1->item(0)->text(),
            "Andelar för värme och fjärrvärme = 42.00kWh/m2 eller 100.00% viktningsfaktor = 0.70");
  EXPECT_EQ(window->List1->item(1)->text(),
            "Andelar för alla värmeanvändare och fjärrvärme = 42.00kWh/m2 eller 100.00% viktningsfaktor = 0.70");
  SaveShot(window->grab(), Shots() + "/BerUnderlagForm.png");

  window->CommandCancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace qn7::gui
