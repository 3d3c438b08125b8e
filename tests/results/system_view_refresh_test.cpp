#include "results/system_view_refresh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form_access.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A result window that opens into the map-backed forms and logs its commands.
class SystemViewRefresh : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resultWindowCommands().Open = [this] {
      log.push_back("open");
      forms.Open("Res");
    };
    resultWindowCommands().ViewSystemSelect_Click = [this] { log.push_back("view"); };
  }
  void TearDown() override {
    resultWindowCommands() = {};
    StateTest::TearDown();
  }
  MapForms forms;
  ScopedForms scope{forms};
  std::vector<std::string> log;
};

TEST_F(SystemViewRefresh, TheEnergySupplyViewOpensTheResultWindowOnceAndRedraws) {
  popt().Precentation_Mode_G = 6;
  RefreshSystemView();
  RefreshSystemView();
  EXPECT_EQ(log, (std::vector<std::string>{"open", "view", "view"}));
  EXPECT_EQ(forms.Names(), (std::vector<std::string>{"Res"}));
}

TEST_F(SystemViewRefresh, AnyOtherModeDoesNothingAndOpensNothing) {
  for (long mode : {0L, 1L, 5L, 7L, -6L}) {
    popt().Precentation_Mode_G = mode;
    RefreshSystemView();
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(forms.Names().empty());
}

}  // namespace
}  // namespace qn7
