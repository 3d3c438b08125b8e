#include "common/web_address.h"

#include <cctype>

#include "common/registry_helpers.h"

namespace qn7 {

namespace {

bool PlainHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':';
}

}  // namespace

std::string WebAddressOnHostSetting(std::string_view valueName, std::string_view defaultHost, std::string_view path) {
  std::string host = GetRegString(HKEY_CURRENT_USER, kProgramRegKey, valueName);
  std::string scheme = "https://";
  for (const char* prefix : {"https://", "http://"}) {
    if (host.starts_with(prefix)) {
      scheme = prefix;
      host.erase(0, std::string_view(prefix).size());
      break;
    }
  }
  bool plain = !host.empty() && host.front() != '.' && host.front() != ':';
  for (char c : host) plain = plain && PlainHostCharacter(c);
  if (!plain) {
    host = defaultHost;
    scheme = "https://";
  }
  return scheme + host + std::string(path);
}

}  // namespace qn7
