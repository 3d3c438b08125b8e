#include "dialogs/common/notes_logic.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/registry_helpers.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "storage/change_stamp.h"
#include "settings/number_input.h"

namespace qn7 {

std::string NotesSpecialSign(int index) {
  switch (index) {
    case 0: return "°";
    case 1: return "²";
    case 2: return "³";
    case 3: return "±";
    case 4: return "½";
    default: return "?";
  }
}

std::string NotesHelpText() {
  struct Help {
    const char* title;
    const char* format;
    const char* formatted;
  };
  static constexpr Help kEnglish{
      "HELP FOR NOTES",
      "Notes are normally used to keep simple text notes. "
      "Formatted texts with pictures, such as screenshots, can be entered too. "
      "This is done by changing the format mode under Format. With formatted notes chosen, "
      "the notes are stored as a linked RTF file with the same name as the ordinary QN7 file.",
      "In formatted mode, text is formatted by selecting the part to be formatted "
      "and then right-clicking the text box. A format menu opens where the format can be changed. "
      "In formatted mode, pictures or links to objects can also be pasted in."};
  static constexpr Help kSwedish{
      "HJÄLP FÖR ANTECKNINGAR",
      "Normalt används anteckningar för att spara enkla textbaserade anteckningar. "
      "Det finns dock möjlighet att föra in formaterade texter med bilder som t.ex. skärmdumpar. "
      "Detta görs genom att ändra formatläget under Formatering. Vid val av formaterade anteckningar "
      "lagras anteckningarna som en kopplad RTF-fil med samma namn som den vanliga QN7-filen.",
      "I formaterat läge kan man formatera text genom att märka upp den del som ska formateras "
      "och sedan högerklicka på textrutan. Då öppnas en formatmeny där formatet går att ändra. "
      "I formateringsläget går det även att klistra in bilder eller länkar till objekt."};
  const Help& help = IsEnglishLanguage() ? kEnglish : kSwedish;
  const std::string paragraph = "\r\n\r\n";
  return help.title + paragraph + help.format + paragraph + help.formatted;
}

NotesLayout NotesLayoutFor(double innerWidth, double innerHeight) {
  NotesLayout l;
  if (innerWidth < 2620) l.snapWidth = 2880;
  if (innerHeight < 750) l.snapHeight = 1620;
  l.editorWidth = innerWidth - 240;
  l.editorHeight = innerHeight - 750;
  l.buttonTop = innerHeight - 450;
  l.okLeft = innerWidth - 2620;
  l.cancelLeft = innerWidth - 1590;
  return l;
}

namespace {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> NotesFileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text with its lines ending alike, as the window shows it.
std::string NotesLines(std::string text) {
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  return text;
}

}  // namespace

bool StoreNotes(bool formatted, const std::string& plainText,
                const std::function<bool(const std::string& file)>& writeFormatted) {
  // Notes left as they stood change nothing, so the program does not ask to save them.
  bool changed = Bv().Bv_NoteMode != (formatted ? 1 : 0);
  if (formatted) {
    std::string& file = Ps().Ps_NotesTempFile;
    const std::string name = file.empty() ? GetTempFolder() + "QN7_Notes_Temp" + NowStamp() + ".rtf" : file;
    const std::optional<std::string> before = file.empty() ? std::nullopt : NotesFileBytes(name);
    if (!writeFormatted || !writeFormatted(name)) return false;
    if (!before || NotesFileBytes(name) != before || Bs().Bs_Note != name) changed = true;
    file = name;
    Bs().Bs_Note = name;
  } else if (changed || NotesLines(Bs().Bs_Note) != NotesLines(plainText)) {
    changed = true;
    Bs().Bs_Note = plainText;
  }
  Bv().Bv_NoteMode = formatted ? 1 : 0;
  if (changed) MarkProjectChanged();
  return true;
}

NotesPanelPlace NotesPanelPlaceFor(double x, double y, double editorWidth, double editorHeight) {
  NotesPanelPlace place;
  const double m = editorWidth - kNotesPanelWidth - 25;
  place.left = x > m ? 25 : std::round(m);
  const double n = editorHeight - kNotesPanelHeight - 25;
  place.top = y > n ? std::round(n) : 25;
  return place;
}

int NotesCheckState(std::optional<bool> value) {
  if (!value) return 2;
  return *value ? 1 : 0;
}

std::array<int, 3> NotesAlignmentAfterClick(std::array<int, 3> states, int i) {
  if (i < 0 || i > 2) return states;
  const auto index = static_cast<std::size_t>(i);
  const std::size_t a = (index + 1) % 3, b = (index + 2) % 3;
  if (states[index] == 1 || states[a] == 2 || states[b] == 2) {
    states[a] = 0;
    states[b] = 0;
  }
  return states;
}

std::array<int, 3> NotesAlignmentBoxes(std::optional<int> alignment) {
  if (!alignment) return {2, 2, 2};
  std::array<int, 3> boxes{0, 0, 0};
  if (*alignment >= 0 && *alignment <= 2) boxes[static_cast<std::size_t>(*alignment)] = 1;
  return boxes;
}

int NotesColourEntry(std::optional<Long> colour) {
  if (!colour) return -1;
  for (std::size_t i = 0; i < kNotesColours.size(); ++i)
    if (kNotesColours[i] == *colour) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> NotesFontSizes() {
  std::vector<std::string> sizes;
  for (int size = 8; size <= 72; size += 2) sizes.push_back(std::to_string(size));
  return sizes;
}

std::optional<double> NotesFieldValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return TextToDouble(text);
}

}  // namespace qn7
