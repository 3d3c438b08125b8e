#pragma once
// The developers' own machine: a run there shows a few extra menu items and buttons. It is told
// by the login's user and domain names (the environment's USERNAME and USERDOMAIN) against two
// settings, the registry values "DeveloperUserName" and "DeveloperDomain" of the program key.
#include <string>

namespace qn7 {

struct DeveloperAccount {
  std::string userName;
  std::string domainName;
};

// Used when a setting is missing or empty, so that neither is ever empty and an unset
// environment never matches.
inline constexpr const char* kDefaultDeveloperUserName = "QN7Developer";
inline constexpr const char* kDefaultDeveloperDomain = "QN7DEV";

// The configured developer account (never empty names).
DeveloperAccount ConfiguredDeveloperAccount();

// True when both names equal the developer's exactly (letter case counts) and neither is empty.
bool IsDeveloperAccount(const std::string& userName, const std::string& domainName, const DeveloperAccount& developer);

// Sets appState().IsDeveloperMachine from the environment and the settings.
void CheckDeveloperMachine();

}  // namespace qn7
