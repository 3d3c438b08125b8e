#pragma once
// What a parsed XML part will cost before it is parsed: its elements, counted in one pass over the
// bytes. The archive limits bound the unpacked bytes only; a few bytes an element (`<row/>`) can
// still make a tree of gigabytes, so a reader bounds the count as well.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qn7 {

// The start tags in `xml` ('<' not followed by '/', '?' or '!'); an overestimate inside CDATA.
inline std::size_t XmlElementCount(std::string_view xml) {
  std::size_t count = 0;
  const char* at = xml.data();
  const char* const end = at + xml.size();
  while (at < end) {
    const void* found = std::memchr(at, '<', static_cast<std::size_t>(end - at));
    if (found == nullptr) break;
    at = static_cast<const char*>(found) + 1;
    if (at < end && *at != '/' && *at != '?' && *at != '!') ++count;
  }
  return count;
}

}  // namespace qn7
