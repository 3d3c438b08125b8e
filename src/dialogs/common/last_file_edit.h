#pragma once
// The logic of the recent-files list editor: the whole-number reader of its two boxes, and what
// its OK stores into the settings object (which files the list keeps and how many are offered).
#include <string>
#include <string_view>
#include <vector>

#include "model/input/field_ranges.h"
#include "runtime/types.h"

namespace qn7 {

class ProgramSettings;

// The text's number rounded to a whole number (halves to the even one) when it lies within
// lower..upper (both included); otherwise, and for a text that is no number, the default.
Long LONGCHECK(std::string_view text, Long lower, Long upper, Long defaultValue = 0);

// The most entries the editor lets the list keep.
inline constexpr Long kLastFileEditMax = 14;
// The entry the add button appends, for the user to type over.
inline constexpr char kLastFilePlaceholder[] = "++++++";

// What the window shows when it opens: its two boxes and the entries in use, in order.
struct LastFileEditValues {
  std::string NrMax;
  std::string NrAct;
  std::vector<std::string> Files;
};
LastFileEditValues LoadLastFileEdit(const ProgramSettings& settings);

// Leaving the maximum's box: a typed number above the editor's most is shown as that most.
std::string LastFileEditMaxText(std::string_view typed);

// The two boxes checked before OK stores anything; the first refusal's message, empty when both
// pass.
std::string CheckLastFileEdit(const LastFileEditValues& values, const std::string& maxName,
                              const std::string& actName);

// OK: the maximum, the number in use, then the non-empty entries moved up in their order. The
// number in use never exceeds the entries stored nor the maximum.
void StoreLastFileEdit(ProgramSettings& settings, const LastFileEditValues& values);

}  // namespace qn7
