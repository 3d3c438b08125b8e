// The window tests run on a virtual screen whose size is an accident of the platform plugin (800
// x 600 offscreen); windows open on it as on a screen larger than any of them, so that each test
// sees a window as its layout made it. A test of how windows fit a small screen sets its own.
#include <QRect>
#include <gtest/gtest.h>

#include "gui/platform/screen_fit.h"

namespace qn7::gui {
namespace {

class AmpleScreen : public ::testing::Environment {
 public:
  void SetUp() override { SetScreenAreaOverride(QRect(0, 0, 8000, 6000)); }
  void TearDown() override { SetScreenAreaOverride(std::nullopt); }
};

[[maybe_unused]] const ::testing::Environment* const kAmpleScreen = ::testing::AddGlobalTestEnvironment(new AmpleScreen);

}  // namespace
}  // namespace qn7::gui
