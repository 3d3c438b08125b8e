#pragma once
// The systems dialog's own texts with their English: the captions of the window and its panels,
// the texts its handlers set, its chart axes, list entries and messages. Names a unit, a fuel or a
// file holds are not among them and show as they stand.
#include <span>
#include <string>

namespace qn7 {

struct HeatSystemTextPair {
  const char* swedish;
  const char* english;
};
std::span<const HeatSystemTextPair> HeatSystemEnglish();

// The text in the language in use: its English in the English program where the dialog's texts
// hold one, else the text as it stands.
std::string HeatSystemTextShown(const std::string& swedish);

}  // namespace qn7
