// The result sheet of the regulation versions before 25 as a window: the main window's command
// opens it for such a version, filled from the check it has just run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <optional>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "runtime/locale_signs.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/regulation/energy_use_sheet.h"
#include "gui/regulation/bbr_options_form.h"
#include "gui/regulation/bbr_text13.h"
#include "gui/regulation/bbr_text25.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "regulation/version_factory.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/sheet_regulation_version.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiOlderRegulationSheet : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedLinks = requirementSheetLinks();
    popt().Language();
    test::SheetRegulationVersion version;
    // The version's own calculation writes the limits and the judged values.
    version.energyLimit = 110;
    version.powerLimit = 3;
    version.meanULimit = 0.5f;
    version.installedPower = 3;
    version.meanU = 0.55f;
    version.MinZon = 1;
    version.MaxZon = 4;
    versions.emplace(version);
    BBR_Class& check = RegulationCheck();
    check.Version = 22;
    check.Byggnads_Index = 1;
    check.zon = 3;
    MyClimate().Name = "Luleå";
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString name = w->objectName();
      if (name == kSpecificEnergySheetFormName || name == kRequirementSheetFormName) delete w;
    }
    RegisterMenuCommand("MNUSpecEnergy", nullptr);
    requirementSheetLinks() = savedLinks;
    versions.reset();
    StateTest::TearDown();
  }

  RequirementSheetLinks savedLinks;
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::optional<test::ScopedSheetRegulationVersions> versions;
};

TEST_F(GuiOlderRegulationSheet, MainWindowCommandOpensItForVersion22WithTheChecksValues) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string language = "svenska.cod";
  ASSERT_EQ(popt().Language().SetLanguage(language), 2);
  RegisterRegulationMenuCommands();
  EXPECT_TRUE(RunMenuCommand("MNUSpecEnergy"));
  EXPECT_EQ(BBRText25::Loaded(), nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  QPointer<BBRText13> sheet = BBRText13::Loaded();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_FALSE(sheet->isModal());
  QtFormAccess& form = sheet->form();
  EXPECT_EQ(form.Caption("HEADER"), "Redovisning av specifik energianvändning enligt BBR 22(2015)");
  EXPECT_EQ(form.Caption("SEC_HEADER"), "Flerbostadshus i zon 3. Klimatdata för Luleå");
  EXPECT_EQ(form.Caption("SpecEnergi_Krav"), "110.00");
  // Translated, but the requirement row keeps naming specific energy use.
  EXPECT_EQ(form.Caption(ControlId("SheetText", 15)), "Krav på specifik energianvändning enligt BBR");
  EXPECT_EQ(form.Caption("ok"), popt().Language().Strings(286));
  EXPECT_EQ(form.Caption("UM_Ärvärde"), "0.55");
  EXPECT_EQ(form.Caption("Um_Krav"), "0.50");
  EXPECT_EQ(form.Caption("UMKrav_Godkänd"), "EJ godkänt medel-U-värde");
  EXPECT_EQ(form.ForeColor("UMKrav_Godkänd"), 0x0000FF);
  // Equal to its limit, the power meets it.
  EXPECT_EQ(form.Caption("ElVärmeEffekt_Ärvärde"), "3.00");
  EXPECT_EQ(form.Caption("ElVärmeEffekt_Godkänd"), "Godkänt värde på installerad eleffekt för uppvärmning");
  EXPECT_EQ(form.ForeColor("ElVärmeEffekt_Godkänd"), 0);
  // The old versions have no requirement table; printing is installed with the menu's commands.
  EXPECT_FALSE(form.Visible("BBRKrav"));
  EXPECT_TRUE(form.Enabled("CmdPrint"));
  EXPECT_TRUE(form.Enabled("ShowSetting"));

  {
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(folder);
    SaveShot(sheet->grab(), folder + "/BBRText13.png");
  }

  // Scrolling moves the sheet and the buttons under it.
  auto* picture = sheet->findChild<QWidget*>("PicBox");
  const int top = picture->y();
  form.SetValue("VScroll1", 1500);
  EXPECT_LT(picture->y(), top);
  EXPECT_NEAR(form.Top("ok"), form.Height("PicBox") + 100 + form.Top("PicBox"), 15);

  // Another opening brings the same window to the front; Ok unloads it.
  EXPECT_TRUE(RunMenuCommand("MNUSpecEnergy"));
  EXPECT_EQ(BBRText13::Loaded(), sheet.data());
  sheet->findChild<QPushButton*>("ok")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
}

// With the program's own version tables: the settings window, however it closes, leaves the
// sheet filled anew; its OK keeps the sheet within the old versions and hands over to the sheet
// of the chosen version outside them.
class GuiOlderSheetSettings : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    InstallRegulationVersions();
    popt().Language();
    Bv().Bv_Totalyta = 200.0f;
    RegulationCheck().Version = 22;
    RegulationCheck().Byggnads_Index = 1;
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString name = w->objectName();
      if (name == kSpecificEnergySheetFormName || name == kRequirementSheetFormName ||
          name == QString::fromUtf8(kBBROptionsFormName))
        delete w;
    }
    requirementSheetLinks() = savedSheetLinks;
    regulationVersionLinks() = savedLinks;
    StateTest::TearDown();
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QPointer<BBR_Options> OpenSettings(BBRText13& sheet) {
    sheet.findChild<QPushButton*>("ShowSetting")->click();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* options = qobject_cast<BBR_Options*>(w); options != nullptr && options->isVisible()) return options;
    return nullptr;
  }

  RegulationVersionLinks savedLinks = regulationVersionLinks();
  RequirementSheetLinks savedSheetLinks = requirementSheetLinks();
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiOlderSheetSettings, SettingsRefillTheSheetOrHandOverToTheChosenVersionsSheet) {
  QPointer<BBRText13> sheet = BBRText13::ShowModeless();
  ASSERT_FALSE(sheet.isNull());
  QtFormAccess& form = sheet->form();
  const std::string limit = form.Caption("SpecEnergi_Krav");
  EXPECT_NE(limit, "+-");

  // Cancel: filled all the same.
  QPointer<BBR_Options> options = OpenSettings(*sheet);
  ASSERT_FALSE(options.isNull());
  form.SetCaption("SpecEnergi_Krav", "stale");
  options->findChild<QPushButton*>("Cancel_Button")->click();
  Settle();
  EXPECT_TRUE(options.isNull());
  EXPECT_EQ(form.Caption("SpecEnergi_Krav"), limit);

  // OK within the old versions: the sheet loads again and stays.
  options = OpenSettings(*sheet);
  ASSERT_FALSE(options.isNull());
  form.SetCaption("SpecEnergi_Krav", "stale");
  options->findChild<QPushButton*>("Ok_Button")->click();
  Settle();
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(form.Caption("SpecEnergi_Krav"), limit);

  // OK on version 25: the sheet of 25 to 28 takes its place.
  options = OpenSettings(*sheet);
  ASSERT_FALSE(options.isNull());
  auto* versions = options->findChild<QComboBox*>("VerCom");
  const int index = versions->findText(QStringLiteral("SVERIGE BBR 25 (2017)"));
  ASSERT_GE(index, 0);
  versions->setCurrentIndex(index);
  emit versions->activated(index);
  options->findChild<QPushButton*>("Ok_Button")->click();
  Settle();
  EXPECT_EQ(RegulationCheck().Version, 25);
  EXPECT_TRUE(sheet.isNull());
  QPointer<BBRText25> newer = BBRText25::Loaded();
  ASSERT_FALSE(newer.isNull());
  EXPECT_TRUE(newer->isVisible());

  // And back: OK on version 22 while the sheet of 25 to 28 is open brings this sheet again.
  options = BBR_Options::ShowModeless();
  ASSERT_FALSE(options.isNull());
  versions = options->findChild<QComboBox*>("VerCom");
  const int old = versions->findText(QStringLiteral("SVERIGE BBR 22 (2015)"));
  ASSERT_GE(old, 0);
  versions->setCurrentIndex(old);
  emit versions->activated(old);
  options->findChild<QPushButton*>("Ok_Button")->click();
  Settle();
  EXPECT_EQ(RegulationCheck().Version, 22);
  EXPECT_TRUE(newer.isNull());
  ASSERT_NE(BBRText13::Loaded(), nullptr);
  EXPECT_TRUE(BBRText13::Loaded()->isVisible());
  EXPECT_EQ(BBRText13::Loaded()->form().Caption("SpecEnergi_Krav"), limit);
}

}  // namespace
}  // namespace qn7::gui
