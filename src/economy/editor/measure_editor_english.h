#pragma once
// The measure editor's own texts with their English: its captions, units, list entries and the
// names its messages give the boxes.
#include <span>
#include <string>

namespace qn7 {

struct MeasureEditorPair {
  const char* swedish;
  const char* english;
};
std::span<const MeasureEditorPair> MeasureEditorEnglish();

// The text in the language in use: its English in the English program where the editor's texts
// or the measure catalogue's names hold one, else the text as it stands (a name the user gave).
std::string MeasureEditorTextShown(const std::string& swedish);

}  // namespace qn7
