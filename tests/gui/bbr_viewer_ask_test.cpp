// The regulation text viewer and the climate-zone question on screen: the viewer opens on its
// first page with the list filled and scrolls the long page; the zone question opens with the
// setting and writes the zones it was handed, also through the climate loader's question.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "gui/modal_driver.h"
#include "gui/shots.h"
#include "gui/platform/qt_form_access.h"
#include "gui/regulation/bbr_ask_form.h"
#include "gui/regulation/bbr_text_form.h"
#include "model/climate/climate_loader.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// The tests drive two windows of different life: the viewer, a modeless window that stays open and
// is handed back by a later ShowBbrTextViewer, and the zone question, a window on the stack or in
// a modal call that writes through the two zone references it was given. The viewer tests read its
// public controls and its form access to see which page stands where. The question tests click its
// buttons and then look at the caller's zones and at the GetBBRZone setting. Because the viewer
// outlives the test body, the fixture finds it by object name and deletes it before the state is
// torn down.
class GuiBbrViewer : public test::StateTest {
 protected:
  void TearDown() override {
    // topLevelWidgets returns its list by value, so deleting the viewer does not alter the list
    // being walked.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(kBbrViewerFormName)) delete w;
    StateTest::TearDown();
  }
};

TEST_F(GuiBbrViewer, OpensOnTheFirstPageAndScrollsTheLongOne) {
  BBR_Form* window = ShowBbrTextViewer();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "BBR 2006:12");
  EXPECT_EQ(window->SelText->count(), kBbrPassages);
  EXPECT_EQ(window->SelText->currentIndex(), 0);
  // isHidden tells whether the page itself was hidden, whatever its parents' state, so it
  // separates the chosen page from the others.
  EXPECT_FALSE(window->TextImage[0]->isHidden());
  EXPECT_TRUE(window->TextImage[3]->isHidden());
  EXPECT_TRUE(window->ScrollPic->isHidden());
  EXPECT_NEAR(window->form().Top(ControlId("TextImage", 0)), kBbrHeadHeight, 15);
  EXPECT_NEAR(window->form().ScaleHeight(), kBbrViewerHeight, 15);

  // Choosing passage 3 swaps page 0 for page 3 and brings out the scroll bar, which the short
  // first page did without.
  window->SelText->setCurrentIndex(3);
  EXPECT_FALSE(window->TextImage[3]->isHidden());
  EXPECT_TRUE(window->TextImage[0]->isHidden());
  EXPECT_FALSE(window->ScrollPic->isHidden());
  // Scrolling moves the page, not the window: at value 10 the page's top plus its height must land
  // near the window's lower edge.
  window->ScrollPic->setValue(10);
  const double bottom = window->form().Top(ControlId("TextImage", 3)) + window->form().Height(ControlId("TextImage", 3));
  EXPECT_NEAR(bottom, kBbrViewerHeight - 2, 30);
  EXPECT_EQ(ShowBbrTextViewer(), window);
}

// Every page's text stands whole on its page in either language: a page shorter than its text
// would cut the passage's end, which the scroll bar cannot reach.
TEST_F(GuiBbrViewer, EveryPageHoldsItsWholeTextInEitherLanguage) {
  for (const char* language : {"svenska", "english"}) {
    // The language is set before the viewer opens, since the texts are checked on a window built
    // afresh in each round.
    popt().Language().LanguageName = language;
    BBR_Form* window = ShowBbrTextViewer();
    ASSERT_NE(window, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(window->SelText->itemText(3).toStdString(), english ? "Calculation of the mean thermal transmittance"
                                                                  : "Beräkning av genomsnittlig värmegenomgångskoefficient");
    for (int i = 0; i < kBbrPassages; ++i) {
      QLabel* page = window->TextImage[static_cast<std::size_t>(i)];
      // A page starts with the same title as its entry in the list, so the two must be changed
      // together.
      EXPECT_EQ(page->text().startsWith(window->SelText->itemText(i)), true) << language << " " << i;
      // heightForWidth gives the height the wrapped text needs at the page's present width; a
      // longer translation can exceed it while the other language still fits.
      EXPECT_LE(page->heightForWidth(page->width()), page->height()) << language << " " << i;
    }
    window->SelText->setCurrentIndex(3);
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    EXPECT_TRUE(SaveShot(window->grab(), shots.filePath(QString("bbr_page4_%1.png").arg(language))));
    // Without this the next round would get the still open window back, with the texts of the
    // former language.
    delete window;
  }
}

TEST_F(GuiBbrViewer, TheZoneQuestionWritesTheZonesItWasHanded) {
  popt().GetBBRZone = 1;
  // Zero stands for no zone chosen: with both at 0 the window opens with no option checked.
  Integer zone2006 = 0, zone2008 = 0;
  {
    BBRASK_Form window(zone2006, zone2008);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Välj tillhörande zon för BBR beräkning"));
    EXPECT_TRUE(window.BBRZon->isChecked());
    EXPECT_FALSE(window.Command1->isEnabled());
    for (QRadioButton* option : window.BBR2008_Option) EXPECT_FALSE(option->isChecked());
    // An option writes its index plus one: index 2 gives zone 3 of 2008, and index 1 gives zone 2
    // of 2006. Both are in the caller's variables at once, before Command2 is clicked.
    window.BBR2008_Option[2]->click();
    window.BBR2006_Option[1]->click();
    EXPECT_EQ(zone2008, 3);
    EXPECT_EQ(zone2006, 2);
    // The box follows the setting both ways: it opened checked from 1, and unchecked it leaves 0
    // once Command2 has been clicked.
    window.BBRZon->setChecked(false);
    window.Command2->click();
    EXPECT_EQ(popt().GetBBRZone, 0);
  }
  EXPECT_EQ(zone2008, 3);
  {
    // The second window starts from zones 2 and 3 and from the setting the first one left.
    BBRASK_Form window(zone2006, zone2008);
    EXPECT_FALSE(window.BBRZon->isChecked());
    window.BBR2008_Option[0]->click();
    // Command3 clears both zones, the 2006 one too, which was not touched in this window. The
    // setting stays 0.
    window.Command3->click();
  }
  EXPECT_EQ(zone2006, 0);
  EXPECT_EQ(zone2008, 0);
  EXPECT_EQ(popt().GetBBRZone, 0);
}

TEST_F(GuiBbrViewer, TheClimateLoaderAsksWithTheZoneQuestion) {
  // The setter returns the question it replaces. The earlier one is taken out first, and the newly
  // installed one is fetched by putting the earlier one back, so the loader has its own question
  // again before an assertion can end the test.
  ClimateZoneQuestion before = setClimateZoneQuestion({});
  InstallClimateZoneQuestion();
  ClimateZoneQuestion installed = setClimateZoneQuestion(before);
  ASSERT_TRUE(static_cast<bool>(installed));
  // The user picks zone 2 of 2008 in the modal window and confirms.
  test::ModalDriver<BBRASK_Form> driver([](BBRASK_Form* ask) {
    ask->BBR2008_Option[1]->click();
    ask->Command2->click();
  });
  Integer zone2006 = 0, zone2008 = 0;
  // This call blocks in the modal window until it is closed, so the driver that clicks in it has
  // to be set up beforehand.
  installed(zone2006, zone2008);
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(zone2008, 2);
  // A year without a pick keeps the 0 it came with.
  EXPECT_EQ(zone2006, 0);
}

}  // namespace
}  // namespace qn7::gui
