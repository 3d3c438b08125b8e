// Labels a program adds into a window at run time and removes again by name.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "gui/platform/qt_form_access.h"
#include "support/error_number.h"

namespace qn7::gui {
namespace run_time_controls_test {
namespace {

TEST(GuiRunTimeControls, ALabelGoesIntoItsContainerAndLeavesByName) {
  QWidget window;
  window.setObjectName("CopyToExcelForm");
  auto* preview = new QFrame(&window);
  preview->setObjectName("Test_PB");
  QtFormAccess form(&window);
  form.AddLabel("Cell_1_1", "Test_PB");
  // The search starts at the frame, so a label parented to the window itself would not be found.
  auto* label = preview->findChild<QLabel*>("Cell_1_1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->parentWidget(), preview);
  EXPECT_EQ(form.Kind("Cell_1_1"), "Label");
  form.SetCaption("Cell_1_1", "Uppvärmning");
  EXPECT_EQ(label->text(), QString::fromUtf8("Uppvärmning"));
  // A name already in use gives 5, while a container name that matches nothing gives 730, the same
  // number as removing a missing control below.
  EXPECT_EQ(test::ErrorNumberOf([&] { form.AddLabel("Cell_1_1", "Test_PB"); }), 5);
  EXPECT_EQ(test::ErrorNumberOf([&] { form.AddLabel("Cell_1_2", "Saknas"); }), 730);
  form.RemoveControl("Cell_1_1");
  EXPECT_FALSE(form.HasControl("Cell_1_1"));
  // No event loop runs between the removal and this search, so a label merely queued with
  // deleteLater and still parented to the frame would be found here.
  EXPECT_EQ(preview->findChild<QLabel*>("Cell_1_1"), nullptr);
  EXPECT_EQ(test::ErrorNumberOf([&] { form.RemoveControl("Cell_1_1"); }), 730);
}

}  // namespace
}  // namespace run_time_controls_test
}  // namespace qn7::gui
