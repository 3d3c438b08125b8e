#pragma once
// The logic of the project notes window Notes: the signs it inserts, its help text, its layout on
// a resize, what "Ok" stores (the notes' mode and text, the working file of formatted notes), and
// the rules of its formatting panel (placement, the alignment boxes acting as one choice, the
// colour list, the sizes offered). The window (gui) holds the editors and the rich text.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// The sign of the special-sign menu's entry; "?" for any other entry.
std::string NotesSpecialSign(int index);

// The help panel's text, its line breaks CR LF.
std::string NotesHelpText();

// Where the window's controls go for an inner area of width x height twips: a size below
// 2620 x 750 snaps the window back to 2880 wide or 1620 high (0: keep that side).
struct NotesLayout {
  double snapWidth = 0, snapHeight = 0;
  double editorLeft = 120, editorTop = 120, editorWidth = 0, editorHeight = 0;
  double buttonTop = 0, okLeft = 0, cancelLeft = 0;
};
NotesLayout NotesLayoutFor(double innerWidth, double innerHeight);

// "Ok": the mode, and the text or the formatted notes' working file (named afresh in the
// temporary folder when the project has none), then the project is marked changed, on every
// "Ok". `writeFormatted` writes the rich text to the file given; when it fails nothing is stored
// and the answer is false.
bool StoreNotes(bool formatted, const std::string& plainText,
                const std::function<bool(const std::string& file)>& writeFormatted);

// The formatting panel (twips): opened away from the click, within the editor.
inline constexpr double kNotesPanelWidth = 3015;
inline constexpr double kNotesPanelHeight = 4455;
struct NotesPanelPlace {
  double left = 25, top = 25;
};
NotesPanelPlace NotesPanelPlaceFor(double x, double y, double editorWidth, double editorHeight);

// Check-box states: 0 cleared, 1 checked, 2 grey (the selection is mixed).
int NotesCheckState(std::optional<bool> value);

// The three alignment boxes after a click on box i: one choice, grey ones cleared.
std::array<int, 3> NotesAlignmentAfterClick(std::array<int, 3> states, int i);
// The boxes of a selection's alignment (0 left, 1 right, 2 centre; none: mixed, all grey).
std::array<int, 3> NotesAlignmentBoxes(std::optional<int> alignment);

// The colour list: entry names and their 0x00BBGGRR colours; the entry of a colour, -1 none.
inline constexpr std::array<Long, 4> kNotesColours = {0, 0xFF0000, 0xFF, 0xFF00};
inline constexpr std::array<const char*, 4> kNotesColourNames = {"Black", "Blue", "Red", "Green"};
inline constexpr std::array<const char*, 4> kNotesColourNamesSwedish = {"Svart", "Blå", "Röd", "Grön"};
int NotesColourEntry(std::optional<Long> colour);

// "8", "10", ... "72".
std::vector<std::string> NotesFontSizes();

// An indent or offset field: its leading number (point as decimal sign, 0 when it begins with
// none); an empty field leaves the attribute as it is.
std::optional<double> NotesFieldValue(std::string_view text);

}  // namespace qn7
