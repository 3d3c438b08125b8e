#pragma once
// What a user types into a number box by mistake, and the two ways of writing one and a half:
// the cases every input window's refusal is tested with.
#include <array>

namespace qn7::test {

struct MistypedNumber {
  const char* what;
  const char* text;  // null: the box's own number just below its range
  bool stored;       // in range: the OK stores 1.5
};

inline constexpr std::array<MistypedNumber, 7> kMistypedNumbers{{
    {"letters", "abc", false},
    {"no number", "1,2,3", false},
    {"empty", "", false},
    {"below", nullptr, false},
    {"far above", "1e30", false},
    {"decimal comma", "1,5", true},
    {"decimal point", "1.5", true},
}};

}  // namespace qn7::test
