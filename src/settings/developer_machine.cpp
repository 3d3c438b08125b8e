/*
 * Decides whether the program runs under the developer's account and stores the answer in the
 * application state. The Windows user and domain are compared with names from the registry, or
 * with built-in defaults.
 */
#include "settings/developer_machine.h"

#include <cstdlib>

#include "common/app_state.h"
#include "common/registry_helpers.h"

namespace qn7 {

namespace {

std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives a null pointer, which a std::string must not be built from.
  return value != nullptr ? std::string(value) : std::string();
}

std::string SettingOr(const char* valueName, const char* fallback) {
  std::string text = GetRegString(HKEY_CURRENT_USER, kProgramRegKey, valueName);
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace

DeveloperAccount ConfiguredDeveloperAccount() {
  return DeveloperAccount{SettingOr("DeveloperUserName", kDefaultDeveloperUserName),
                          SettingOr("DeveloperDomain", kDefaultDeveloperDomain)};
}

bool IsDeveloperAccount(const std::string& userName, const std::string& domainName, const DeveloperAccount& developer) {
  // An empty half never matches; otherwise an unset environment variable would equal an empty
  // setting. The comparison below is exact, capitals included.
  if (developer.userName.empty() || developer.domainName.empty()) return false;
  return userName == developer.userName && domainName == developer.domainName;
}

void CheckDeveloperMachine() {
  appState().IsDeveloperMachine =
      IsDeveloperAccount(EnvironmentText("USERNAME"), EnvironmentText("USERDOMAIN"), ConfiguredDeveloperAccount());
}

}  // namespace qn7
