#pragma once
// What a parsed XML part will cost before it is parsed, counted in one pass over the bytes. The
// archive limits bound the unpacked bytes only; a few bytes an element (`<row/>`) or an attribute
// (` a=""`) can still make a tree of gigabytes, so a reader bounds the counts as well.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qn7 {

// The parser makes a node of some 64 bytes for each element, text and other node, and a record
// of some 40 bytes for each attribute.
struct XmlParseSize {
  std::size_t elements = 0;  // start tags
  std::size_t records = 0;   // elements, attributes, texts (blank ones too: the readers keep them) and the rest
  std::size_t attributes = 0;
};

// What the parsed tree of such a part takes, by the sizes above.
inline constexpr std::size_t kXmlNodeBytes = 64;
inline constexpr std::size_t kXmlAttributeBytes = 40;
inline std::size_t XmlTreeBytes(const XmlParseSize& size) {
  return (size.records - size.attributes) * kXmlNodeBytes + size.attributes * kXmlAttributeBytes;
}

// The workbooks and Word templates the program reads are far below these: two million elements
// are a sheet of some 600,000 filled cells, and six million records keep a parsed tree below
// some 400 MB (a workbook of 40 million attributes in 293 KB once took 1.9 GB).
inline constexpr std::size_t kXmlMostElements = 2'000'000;
inline constexpr std::size_t kXmlMostRecords = 6'000'000;

inline XmlParseSize XmlParseSizeOf(std::string_view xml) {
  XmlParseSize size;
  const char* at = xml.data();
  const char* const end = at + xml.size();
  const auto find = [&](const char* from, char ch) {
    const void* found = std::memchr(from, ch, static_cast<std::size_t>(end - from));
    return found == nullptr ? end : static_cast<const char*>(found);
  };
  const auto past = [&](const char* from, char ch) {
    const char* found = find(from, ch);
    return found == end ? end : found + 1;
  };
  const auto findText = [&](const char* from, std::string_view text) {
    const std::string_view rest(from, static_cast<std::size_t>(end - from));
    const std::size_t found = rest.find(text);
    return found == std::string_view::npos ? end : from + found + text.size();
  };
  while (at < end) {
    const char* open = find(at, '<');
    if (open > at) ++size.records;  // the text before it
    if (open >= end - 1) break;
    at = open + 1;
    if (*at == '/') {
      at = past(at, '>');
      continue;
    }
    if (*at == '!') {
      ++size.records;
      const std::string_view rest(at, static_cast<std::size_t>(end - at));
      if (rest.substr(0, 3) == "!--")
        at = findText(at + 3, "-->");
      else if (rest.substr(0, 8) == "![CDATA[")
        at = findText(at + 8, "]]>");
      else
        at = past(at, '>');
      continue;
    }
    // An element or a declaration: one node, and an attribute at each '=' outside a quoted value.
    if (*at != '?') ++size.elements;
    ++size.records;
    while (at < end && *at != '>') {
      if (*at == '"' || *at == '\'') {
        at = find(at + 1, *at);
        if (at == end) break;
      } else if (*at == '=') {
        ++size.records;
        ++size.attributes;
      }
      ++at;
    }
    if (at < end) ++at;
  }
  return size;
}

}  // namespace qn7
