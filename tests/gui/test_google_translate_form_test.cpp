// The translation client's test window: its named controls and its sample sentence.
#include "gui/dialogs/common/test_google_translate_form.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Adds nothing to the state fixture but a suite name of its own.
class GuiTestGoogleTranslateForm : public test::StateTest {};

TEST_F(GuiTestGoogleTranslateForm, ShowsTheSampleSentenceAndTwoLanguageListsOnce) {
  TestGoogleTranslateForm* window = TestGoogleTranslateForm::ShowModeless();
  // Fatal, since every later check dereferences the pointer.
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Test av översättning"));
  // A second call must hand back the window already open; another instance would outlive the
  // single delete below.
  EXPECT_EQ(TestGoogleTranslateForm::ShowModeless(), window);
  QtFormAccess form(window);
  EXPECT_TRUE(form.HasControl(ControlId("Combo1", 0)));
  EXPECT_TRUE(form.HasControl(ControlId("Combo1", 1)));
  EXPECT_TRUE(form.HasControl("Label1"));
  EXPECT_EQ(form.Caption("Label2"), "Du får inte göra detta med det du vill därför att det är så bra");
  // Deleted before the lookup, which then proves that destruction alone takes the name out of the
  // registry. Neither `window` nor `form` may be used after this.
  delete window;
  EXPECT_EQ(WindowRegistry::Instance().Find(QString::fromUtf8(kTestGoogleTranslateFormName)), nullptr);
}

}  // namespace
}  // namespace qn7::gui
