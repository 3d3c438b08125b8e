// Labels a program adds into a form at run time and removes again by name.
#include <gtest/gtest.h>

#include "platform/form_access.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

TEST(RunTimeControls, ALabelGoesIntoItsContainerAndLeavesByName) {
  MapFormAccess form("CopyToExcelForm");
  form.Add("Test_PB", "PictureBox");
  form.AddLabel("Cell_1_1", "Test_PB");
  EXPECT_EQ(form.Kind("Cell_1_1"), "Label");
  EXPECT_EQ(form.At("Cell_1_1").container, "Test_PB");
  form.SetCaption("Cell_1_1", "Uppvärmning");
  EXPECT_EQ(form.Caption("Cell_1_1"), "Uppvärmning");
  EXPECT_EQ(test::ErrorNumberOf([&] { form.AddLabel("Cell_1_1", "Test_PB"); }), 5);
  EXPECT_EQ(test::ErrorNumberOf([&] { form.AddLabel("Cell_1_2", "Saknas"); }), 730);
  EXPECT_FALSE(form.HasControl("Cell_1_2"));
  form.RemoveControl("Cell_1_1");
  EXPECT_FALSE(form.HasControl("Cell_1_1"));
  EXPECT_EQ(test::ErrorNumberOf([&] { form.RemoveControl("Cell_1_1"); }), 730);
}

}  // namespace
}  // namespace qn7
