// The test copy of the older heat supply window's heat-pump pages, EnergiTillforsel_Test: its
// buttons switch the test's captions and fill the outdoor temperature, its two outdoor boxes
// stay equal, and nothing is computed; opened from the heat supply dialog through its host.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/supply/heat_supply_dialog.h"
#include "gui/shots.h"
#include "dialogs/supply/heat_supply_heat_pump_outdoor.h"
#include "gui/dialogs/supply/energi_tillforsel_test.h"
#include "gui/envelope_window_fixture.h"
#include "platform/form_access.h"

namespace qn7::gui {
namespace energi_tillforsel_test_copy {

class OpensTheTestCopy : public HeatSupplyHost {
 public:
  void ShowEnergiTillforselTest() override { opened = EnergiTillforselTest::Show(nullptr); }
  QPointer<EnergiTillforselTest> opened;
};

class GuiEnergiTillforselTest : public test::EnvelopeWindowTest {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == kEnergiTillforselTestFormName) delete w;
    EnvelopeWindowTest::TearDown();
  }
  // The window as the heat supply dialog opens it.
  EnergiTillforselTest* OpenFromTheDialog() {
    MapFormAccess form(kEnergiTillforselFormName);
    OpensTheTestCopy host;
    HeatSupplyDialog dialog(HeatSupplyRole::EnergiTillforsel, form, host);
    dialog.ShowTestCopy();
    return Settled(host.opened.data());
  }
};

TEST_F(GuiEnergiTillforselTest, ButtonsSwitchTheCaptionsAndTheOutdoorBoxesStayEqualWithoutResults) {
  LoadLanguage("svenska");
  EnergiTillforselTest* w = OpenFromTheDialog();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->VPTest[0]->text(), kHeatPumpTestOff);
  EXPECT_EQ(w->Res[1]->text(), "-");

  w->VPTest[1]->click();
  EXPECT_EQ(w->VPTest[0]->text(), kHeatPumpTestOn);
  EXPECT_EQ(w->VPTest[1]->text(), kHeatPumpTestOn);
  EXPECT_EQ(w->Res[5]->text(), "-10");
  EXPECT_EQ(w->Res[0]->text(), "-10");
  EXPECT_TRUE(w->Res[16]->isVisibleTo(w)) << "the copy shows or hides nothing";
  EXPECT_FALSE(w->Res[11]->isVisibleTo(w));

  Type(w->Res[0], "5");
  EXPECT_EQ(w->Res[5]->text(), "5");
  Type(w->HPtext[11], "-20");
  Type(w->Res[5], "-3");
  EXPECT_EQ(w->Res[0]->text(), "-3");
  for (const int i : {1, 2, 3, 4, 6, 7, 16, 17, 18}) EXPECT_EQ(w->Res[i]->text(), "-") << i;

  w->StopTestX[0]->click();
  EXPECT_EQ(w->VPTest[0]->text(), kHeatPumpTestOff);
  EXPECT_EQ(w->VPTest[1]->text(), kHeatPumpTestOff);
  // On again with a temperature in place: it stays.
  w->VPTest[0]->click();
  EXPECT_EQ(w->Res[5]->text(), "-3");
  // The dialog opens the one copy again.
  EXPECT_EQ(OpenFromTheDialog(), w);
}

TEST_F(GuiEnergiTillforselTest, ScreenshotsInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    EnergiTillforselTest* w = OpenFromTheDialog();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->StopTestX[0]->text(), Text(246));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("EnergiTillforsel_Test_%1.png").arg(language))));
    delete w;
  }
}

}  // namespace energi_tillforsel_test_copy
}  // namespace qn7::gui
