#include "settings/developer_machine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "support/scoped_env.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class DeveloperMachine : public test::StateTest {
 protected:
  // The registry store outlives a test: empty values stand for missing ones.
  void SetUp() override {
    StateTest::SetUp();
    Configure("", "");
  }
  void TearDown() override {
    Configure("", "");
    StateTest::TearDown();
  }
  static void Configure(const char* user, const char* domain) {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "DeveloperUserName", user);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "DeveloperDomain", domain);
  }
};

TEST_F(DeveloperMachine, BothNamesMustMatchExactly) {
  Configure("anna", "BYGG");
  struct Case {
    std::optional<std::string> user, domain;
    bool developer;
  };
  const Case cases[] = {
      {"anna", "BYGG", true},
      {"anna", std::nullopt, false},  // the domain not set at all
      {"anna", "", false},
      {"Anna", "BYGG", false},  // letter case counts
      {"anna", "bygg", false},
      {"anna ", "BYGG", false},
      {std::nullopt, "BYGG", false},
      {"bertil", "BYGG", false},
  };
  for (const Case& c : cases) {
    test::ScopedEnv user("USERNAME", c.user ? c.user->c_str() : nullptr);
    test::ScopedEnv domain("USERDOMAIN", c.domain ? c.domain->c_str() : nullptr);
    appState().IsDeveloperMachine = !c.developer;
    CheckDeveloperMachine();
    EXPECT_EQ(appState().IsDeveloperMachine, c.developer) << c.user.value_or("<unset>") << " / "
                                                          << c.domain.value_or("<unset>");
  }
}

TEST_F(DeveloperMachine, MissingOrEmptySettingsNeverLetAnEmptyEnvironmentMatch) {
  // Nothing configured: the built-in names stand in, and they are never empty.
  const DeveloperAccount fallback = ConfiguredDeveloperAccount();
  EXPECT_EQ(fallback.userName, "QN7Developer");
  EXPECT_EQ(fallback.domainName, "QN7DEV");
  Configure("", "BYGG");
  EXPECT_EQ(ConfiguredDeveloperAccount().userName, "QN7Developer");
  EXPECT_EQ(ConfiguredDeveloperAccount().domainName, "BYGG");

  test::ScopedEnv user("USERNAME", "");
  test::ScopedEnv domain("USERDOMAIN", "");
  appState().IsDeveloperMachine = true;
  CheckDeveloperMachine();
  EXPECT_FALSE(appState().IsDeveloperMachine);
  // An account object with empty names (not one the settings give) matches nothing either.
  EXPECT_FALSE(IsDeveloperAccount("", "", DeveloperAccount{}));
}

}  // namespace
}  // namespace qn7
