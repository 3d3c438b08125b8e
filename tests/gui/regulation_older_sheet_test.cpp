// The result sheet of the regulation versions before 25 as a window: the main window's command
// opens it for such a version, filled from the check it has just run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <optional>
#include <string>

#include "app/menu_commands.h"
#include "common/runtime/locale_signs.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/regulation/specific_energy_sheet.h"
#include "gui/regulation/bbr_text13.h"
#include "gui/regulation/bbr_text25.h"
#include "model/climate/climate_class.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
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
  EXPECT_EQ(form.Caption("UM_Ärvärde"), "0.55");
  EXPECT_EQ(form.Caption("Um_Krav"), "0.50");
  EXPECT_EQ(form.Caption("UMKrav_Godkänd"), "EJ godkänt medel-u-värde");
  EXPECT_EQ(form.ForeColor("UMKrav_Godkänd"), 0x0000FF);
  // Equal to its limit, the power meets it.
  EXPECT_EQ(form.Caption("ElVärmeEffekt_Ärvärde"), "3.00");
  EXPECT_EQ(form.Caption("ElVärmeEffekt_Godkänd"), "Godkänt värde på installerad eleffekt för uppvärmning");
  EXPECT_EQ(form.ForeColor("ElVärmeEffekt_Godkänd"), 0);
  // The old versions have no requirement table; printing waits for its service.
  EXPECT_FALSE(form.Visible("BBRKrav"));
  EXPECT_FALSE(form.Enabled("CmdPrint"));
  EXPECT_TRUE(form.Enabled("ShowSetting"));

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

}  // namespace
}  // namespace qn7::gui
