#include "settings/developer_machine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Sets or clears an environment variable for the test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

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
    ScopedEnvironment user("USERNAME", c.user);
    ScopedEnvironment domain("USERDOMAIN", c.domain);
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

  ScopedEnvironment user("USERNAME", "");
  ScopedEnvironment domain("USERDOMAIN", "");
  appState().IsDeveloperMachine = true;
  CheckDeveloperMachine();
  EXPECT_FALSE(appState().IsDeveloperMachine);
  // An account object with empty names (not one the settings give) matches nothing either.
  EXPECT_FALSE(IsDeveloperAccount("", "", DeveloperAccount{}));
}

}  // namespace
}  // namespace qn7
