#pragma once
// Whether a typed text holds a number at its start, as NumValue reads it (either decimal sign,
// blanks skipped): "12 kW" and ",5" do, "", "kW" and "-" do not.
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// The message for a typed text that is no number where a number must be.
inline constexpr Integer kTypedNoNumberText = 9895;

inline bool HoldsTypedNumber(std::string_view text) {
  std::size_t i = 0;
  const auto blank = [&] { return i < text.size() && (text[i] == ' ' || text[i] == '\t'); };
  while (blank()) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (blank()) ++i;
  const auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  if (digit(i)) return true;
  return i < text.size() && (text[i] == '.' || text[i] == ',') && digit(i + 1);
}

}  // namespace qn7
