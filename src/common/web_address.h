#pragma once
// Web addresses whose host is a setting: a registry value of the program key names the host, so
// that a mirror or a test server can stand in, while the path stays the program's own.
#include <string>
#include <string_view>

namespace qn7 {

// `path` on the host that the registry value `valueName` of the program key names: a host name
// (reached over https) or a base address "http(s)://host[:port]". Anything beyond a host and a
// port could turn the fixed path into another address, so such a value, or none, gives
// `defaultHost` over https.
std::string WebAddressOnHostSetting(std::string_view valueName, std::string_view defaultHost, std::string_view path);

}  // namespace qn7
