#pragma once
// A window's caption read back as a number, whatever decimal sign the language put in it.
#include <string>
#include <string_view>

#include "runtime/convert.h"

namespace qn7::test {

// "12,5" and "12.5" give 12.5, blanks are passed over, the number ends at the first other
// character; no digits give 0.
inline double CaptionNumber(std::string_view caption) {
  std::string text(caption);
  for (char& c : text)
    if (c == ',') c = '.';
  return Val(text);
}

}  // namespace qn7::test
