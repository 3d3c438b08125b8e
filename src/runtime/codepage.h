#pragma once
// Windows-1252, the 8-bit code page of the program's files, and the UTF-8 the program keeps its
// texts in. All 256 codes map to distinct code points (the five codes 1252 leaves undefined map
// to the C1 controls of the same number), so bytes -> UTF-8 -> bytes is exact.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qn7 {

// The code point of a 1252 byte.
char32_t Cp1252ToUnicode(unsigned char byte);
// The 1252 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t cp);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters the code page lacks become "?"; a stray byte that is not UTF-8 is kept as it is
// (the string helpers read such a byte as its 1252 character too).
std::string Utf8ToCp1252(std::string_view utf8);
// The same into `out`, which has room for utf8.size() bytes (a character never takes more in the
// code page than in UTF-8); the count written.
std::size_t Utf8ToCp1252Into(std::string_view utf8, char* out);

// --- UTF-8 helpers shared by the string functions ---

// Decodes the code point at pos and advances pos; a malformed byte decodes as itself read as
// 1252 (so stray 8-bit bytes stay visible) and advances by one.
char32_t Utf8Next(std::string_view s, std::size_t& pos);
void Utf8Append(std::string& out, char32_t cp);
// Number of code points.
std::size_t Utf8Length(std::string_view s);
// Byte offset of the code point with the given 0-based index (s.size() when beyond the end).
std::size_t Utf8Offset(std::string_view s, std::size_t index);

}  // namespace qn7
