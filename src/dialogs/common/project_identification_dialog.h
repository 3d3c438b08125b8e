#pragma once
// The logic of the project identification window set_id: the eleven identification fields, each
// a label (a setting shared by every project), a text and a keep flag (both of the project); the
// labels' restore, and the header file (.qn7head) that stores or loads the whole header set-up.
// The window works on what its controls show (IdentificationView) and hands it over here.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kIdentificationFieldCount = 11;

// Language texts of the window.
inline constexpr Integer kSetIdTitleText = 1854;
inline constexpr Integer kSetIdKeepText = 126;
inline constexpr Integer kSetIdBrowseTitleText = 7092;
inline constexpr Integer kSetIdHelpTexts[3] = {7089, 7090, 7091};
// Our own messages: a header file that cannot be read or written, a name that cannot be a file.
inline constexpr Integer kHeaderNotReadText = 9760;
inline constexpr Integer kHeaderNotWrittenText = 9761;
inline constexpr Integer kHeaderBadNameText = 9762;

struct IdentificationView {
  std::array<std::string, kIdentificationFieldCount> captions{};  // Beskr
  std::array<std::string, kIdentificationFieldCount> texts{};     // Texter
  std::array<Integer, kIdentificationFieldCount> keep{};          // DontChange, 0 or 1
};

// The window's refill: the settings' labels, the project's texts and keep flags.
IdentificationView CurrentIdentification();

// OK: changed labels into the settings, texts and keep flags into the project; a change marks
// the project changed.
void set_id_okbutt_Click(const IdentificationView& view);

// The default labels that "Restore original" puts back, in the current language.
std::array<std::string, kIdentificationFieldCount> OriginalIdentificationLabels();

// The Load button's state: a file search with the text as pattern finds a file.
bool HeaderFileFound(const std::string& pattern);

// Load: asks, then reads the file into the settings and shows what it holds in the view. A name
// without a file or with "?" or "*" does nothing (false: the panel stays open). A file that
// cannot be read as a header gives a message and changes nothing. With `complete` the texts and
// keep flags come from the file, and only those the file holds.
bool set_id_StorLoad_load(IdentificationView& view, const std::string& name, bool complete);

// Store: asks before overwriting, then writes the header file with the labels, texts and keep
// flags the view shows; the settings' labels stay. A name that cannot be a file, or a write that
// fails, gives a message and writes nothing.
void set_id_StorLoad_Store(const IdentificationView& view, const std::string& name, bool complete);

}  // namespace qn7
