/*
 * Translates window texts by looking up their wording in language files, and lets maintainers
 * create or update those files. A lookup runs from S to ChooseSlot, which finds the window's table
 * or loads it through ReadLangFile; a miss goes on to the general table in slot 0 before the key
 * itself is shown. Loading and maintenance share set_str_of_line, which appends to the slot
 * numbered by actualMenu_, so that member must be set before lines are stored. SetForm looks a
 * window's texts up by key, while updating a file in CreateFile matches them to lines by position.
 */
#include "settings/std_lang_class.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/path_helpers.h"
#include "common/registry_helpers.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr std::string_view kFirstCapitalMarker = "**FCU*";
// Written in lower case so that it survives FirstCapital; S replaces it last, which leaves the
// currency name's own letter case alone.
constexpr std::string_view kCurrencyMarker = "#(currency)#";
constexpr std::string_view kLetters = "qwertyuiopåasdfghjklöäzxcvbnm";

bool OneOfKinds(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The first character in capitals (å, ä and ö included), the rest as it stands.
std::string CapitalFirst(const std::string& text) {
  // The byte offset of the second character: a leading "å" takes two bytes in UTF-8, so cutting
  // after one byte would split it.
  const std::size_t second = Utf8Offset(text, 1);
  return UCase(std::string_view(text).substr(0, second)) + text.substr(second);
}

// The first character in capitals, the rest in lower case.
std::string FirstCapital(const std::string& text) { return CapitalFirst(LCase(text)); }

// Letters as the record of missing texts counts them: a key of one letter, digits or signs is a
// number or a unit and is never recorded.
int LetterCount(const std::string& key) {
  const std::string lower = LCase(key);
  int count = 0;
  // Steps by whole characters, so a two-byte letter is compared as one piece. "m2" counts 1 and
  // "kWh" counts 3.
  for (std::size_t pos = 0; pos < lower.size();) {
    const std::size_t start = pos;
    Utf8Next(lower, pos);
    if (kLetters.find(std::string_view(lower).substr(start, pos - start)) != std::string_view::npos) ++count;
  }
  return count;
}

// "<key>text</>remark": an entry only when the first "<" comes before the first ">", and that
// before the first "</>".
bool ParseEntry(const std::string& line, std::string& key, std::string& text) {
  const std::size_t open = line.find('<');
  const std::size_t close = line.find('>');
  const std::size_t end = line.find("</>");
  if (open == std::string::npos || close == std::string::npos || end == std::string::npos) return false;
  // For "<width>bredd</>note" the positions are 0, 6 and 12, which gives the key "width" and the
  // text "bredd". A line holding just "</>" has its end at 0 and its ">" at 2, and is refused.
  if (close <= open || end <= close) return false;
  key = line.substr(open + 1, close - open - 1);
  text = line.substr(close + 1, end - close - 1);
  return true;
}

std::string CurrencyNameOfSettings() { return popt().ShownCurrencyName(); }

std::string LanguageFolderPath() {
  std::string folder = popt().Language().LanguageFolder();
  if (folder.empty()) folder = ".";
  // A closing separator is ensured because callers append the file name directly: "lang" gives
  // "lang/", an empty setting "./".
  if (folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

std::string SelectedWindowLanguage() {
  Language& language = popt().Language();
  if (language.DefinedLanguage == "swedish") language.DefinedLanguage = "svenska";
  return language.DefinedLanguage;
}

// Runs one assignment of a window's translation; a control that refuses it is skipped.
template <class Step>
bool TryAssignment(Step&& step) {
  // The step also reads the old text, so a control that fails on reading is skipped in the same
  // way. The result lets a caller make one step depend on another.
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The texts of a window in the order its language file holds them: the caption first, then
// the controls by kind.
std::vector<std::string> WindowTextItems(FormAccess& window) {
  // The order here is the file format: item i belongs to line i + 1. A change to the order of
  // kinds or items shifts every later line against existing files when CreateFile updates them.
  std::vector<std::string> items{window.Caption(ControlId(""))};
  // Null when the window gives no access to control items; tab strips, list views and toolbars
  // then add no lines.
  auto* parts = dynamic_cast<ControlItemsAccess*>(&window);
  for (const ControlInfo& control : window.Controls()) {
    const ControlId id(control.name, control.index);
    const std::string& kind = control.kind;
    if (kind == "TextBox") {
      items.push_back(window.Text(id));
    } else if (OneOfKinds(kind, {"CommandButton", "Label", "CheckBox", "OptionButton", "Frame", "Menu"})) {
      items.push_back(window.Caption(id));
    } else if (OneOfKinds(kind, {"TabStrip", "ListView"})) {
      if (parts == nullptr) continue;
      for (int i = 0, n = parts->ItemCount(id); i < n; ++i) items.push_back(parts->ItemCaption(id, i));
    } else if (kind == "Toolbar") {
      if (parts == nullptr) continue;
      for (int i = 0, n = parts->ItemCount(id); i < n; ++i) items.push_back(parts->ItemToolTip(id, i));
    } else if (!OneOfKinds(kind, {"SSTab", "RichTextBox", "Image", "PictureBox", "CommonDialog", "Timer", "Line",
                                  "ComboBox", "ListBox", "Shape", "HScrollBar", "VScrollBar"})) {
      // An unknown kind adds no item, so it takes no line number either.
      MsgBox("No handling of " + kind, vbOKOnly);
    }
  }
  return items;
}

// Reads every line of a text file (1252, CR LF).
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  const int fn = FreeFile();
  // Open stands outside the try, so the Close in the handler runs only for a file that was opened.
  Open(path, OpenMode::Input, fn);
  try {
    while (!Eof(fn)) lines.push_back(LineInput(fn));
  } catch (...) {
    Close(fn);
    throw;
  }
  Close(fn);
  return lines;
}

// Writes the lines to the file, replacing it only once all are written.
template <class WriteLines>
void WriteFileLines(const std::string& path, WriteLines&& writeLines) {
  const int fn = FreeFile();
  Open(path, OpenMode::Output, fn);
  try {
    writeLines(fn);
  } catch (...) {
    // The file number is released before the error goes on to the caller.
    Close(fn);
    throw;
  }
  Close(fn);
}

}  // namespace

bool& RecordMissingTexts() { return CurrentSettingsState().recordMissingTexts; }

StdLang_Class::StdLang_Class() {
  reset();
  // The registry value can only turn recording on; a value of 0 leaves the flag as it was.
  if (GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "RecordMissingTexts") != 0) RecordMissingTexts() = true;
  if (RecordMissingTexts()) {
    const std::string record = LanguageFolderPath() + kMissingTextFile;
    if (FileExists(record)) Kill(record);
  }
}

StdLang_Class& StdLang() { return CurrentSettingsState().stdLang.get(); }

std::string WindowLanguageFile(const std::string& windowName) {
  const std::string language = SelectedWindowLanguage();
  return LanguageFolderPath() + windowName + "_" + language + ".txt";
}

// ---- Tables ------------------------------------------------------------------------------------

void StdLang_Class::reset() {
  // The slot bound and the current slot number stay as they are. With name and loaded mark gone, a
  // window in an emptied slot has its file read again at its next lookup.
  for (int i = 0; i <= kWorkSlot; ++i) slots_[static_cast<std::size_t>(i)] = Slot{};
}

const StdLang_Class::Slot& StdLang_Class::At(int slot) const {
  CheckSubscript(slot, 0, kLastSlot);
  return slots_[static_cast<std::size_t>(slot)];
}

const std::string& StdLang_Class::MenuKey(int slot, Long line) const {
  // A static empty string, because the method returns a reference that must outlive the call. A
  // reference to a stored line lasts only until its slot is cleared or read again.
  static const std::string kNone;
  const Slot& s = At(slot);
  return line >= 1 && line <= static_cast<Long>(s.lines.size()) ? s.lines[static_cast<std::size_t>(line - 1)].key
                                                                 : kNone;
}

const std::string& StdLang_Class::MenuText(int slot, Long line) const {
  static const std::string kNone;
  const Slot& s = At(slot);
  return line >= 1 && line <= static_cast<Long>(s.lines.size()) ? s.lines[static_cast<std::size_t>(line - 1)].text
                                                                 : kNone;
}

Long StdLang_Class::MenuLines(int slot) const { return static_cast<Long>(At(slot).lines.size()); }
const std::string& StdLang_Class::MenuName(int slot) const { return At(slot).name; }
Integer StdLang_Class::MenuLoaded(int slot) const { return At(slot).loaded; }

void StdLang_Class::set_str_of_line(const std::string& line) {
  Slot& slot = slots_[static_cast<std::size_t>(actualMenu_)];
  // The tables end at this many lines; the rest of a longer file is not read.
  if (static_cast<Long>(slot.lines.size()) >= kMaxLines) return;
  // The line is added before it is parsed, so a remark or blank line still takes its number, with
  // empty key and text.
  Line& stored = slot.lines.emplace_back();
  std::string key;
  std::string text;
  if (ParseEntry(line, key, text)) {
    stored.key = std::move(key);
    stored.text = std::move(text);
  }
}

// ActualMenu is both input and result: it changes only after the file has been read, so on a
// missing or unreadable file the caller keeps the slot it passed in.
void StdLang_Class::ReadLangFile(const std::string& Menu, Integer& ActualMenu) {
  const std::string path = WindowLanguageFile(Menu);
  if (!FileExists(path)) return;
  Integer target = ActualMenu;
  if (Menu == kGeneralName) {
    target = kGeneralSlot;
  } else if (!Menu.empty()) {
    target = -1;
    // A slot is free when it holds no lines, whatever its name. The slot of a window without a
    // file can therefore go to a later window; the first one is then registered anew at its next
    // lookup.
    for (Integer i = 1; i <= kWorkSlot && target < 0; ++i)
      if (slots_[static_cast<std::size_t>(i)].lines.empty()) target = i;
    if (target < 0) return;
  }
  std::vector<std::string> lines;
  try {
    // Read into a local list first, so that a failed read leaves the slot's old content untouched.
    lines = ReadLines(path);
  } catch (const RuntimeError&) {
    // A file that cannot be read is taken as missing: its windows show the keys.
    return;
  }
  ActualMenu = target;
  // Must come before the loop below, since set_str_of_line takes its target from this member.
  actualMenu_ = target;
  Slot& slot = slots_[static_cast<std::size_t>(target)];
  if (target != kGeneralSlot) slot.name = Menu;
  // The general file may be asked for under a window name too; it is read once, not added twice.
  slot.lines.clear();
  for (const std::string& line : lines) set_str_of_line(line);
  // Set for a file without lines too; loaded says that the file was read, not that it held texts.
  slot.loaded = 1;
}

Integer StdLang_Class::ChooseSlot(const std::string& Menu) {
  if (Menu.empty()) {
    Slot& general = slots_[kGeneralSlot];
    general.name = kGeneralName;
    Integer slot = kGeneralSlot;
    // While the general file is missing, loaded stays 0 and the next general lookup tries the file
    // again.
    if (general.loaded != 1) ReadLangFile(kGeneralName, slot);
    return kGeneralSlot;
  }
  // With nothing handed out the bound is 0 and only slot 1 is searched; after the first window it
  // is 1 and the search covers slots 1 and 2.
  const Integer last = std::min<Integer>(static_cast<Integer>(menuBound_ + 1), kLastSlot);
  for (Integer i = 1; i <= last; ++i)
    if (slots_[static_cast<std::size_t>(i)].name == Menu) return i;
  // A window not met before: a slot above those handed out so far, which the loader may move to
  // the first free one. The bound stops where the search still reaches the last slot.
  Integer slot = last;
  menuBound_ = std::min<Integer>(last, kLastSlot - 1);
  if (slots_[static_cast<std::size_t>(slot)].loaded != 1) {
    lastMenu_ = Menu;
    ReadLangFile(Menu, slot);
    // Named after the load because the loader may have changed the slot. A window without a file
    // is named too, so later lookups find it here and go on to the general file without testing
    // for the file again.
    slots_[static_cast<std::size_t>(slot)].name = Menu;
  }
  return slot;
}

// Appends one line and closes the file at once, so no file number stays in use between lookups.
void StdLang_Class::RecordMissing(const std::string& line) const {
  if (!RecordMissingTexts()) return;
  const int fn = FreeFile();
  Open(LanguageFolderPath() + kMissingTextFile, OpenMode::Append, fn);
  Print(fn, {line});
  Close(fn);
}

// ---- Lookups -----------------------------------------------------------------------------------

std::string StdLang_Class::S(const std::string& CeyIn_, const std::string& Menu, const std::string& Gauge,
                             const std::string& ModeToWork) {
  // Guards against mixed-up arguments: a case mode in the default text's place, a Swedish word
  // as the key.
  if (Gauge == "CASE") MsgBox("error in stlan", vbOKOnly);
  if (LCase(CeyIn_).find("sommar") != std::string::npos) {
    MsgBox("sommar in stlan", vbOKOnly);
    return {};
  }
  // Keys are matched in the spelling with "ç", so a language file must hold "façade" to answer
  // "facade".
  std::string markedKey = Replace(Replace(CeyIn_, "Facade", "Façade"), "facade", "façade");
  std::string key = markedKey;
  bool firstCapital = false;
  // Tested before the key is lower-cased, because the marker is in capitals. It asks for a leading
  // capital even when the key has none.
  if (key.find(kFirstCapitalMarker) != std::string::npos) {
    key = Replace(key, kFirstCapitalMarker, "");
    firstCapital = true;
  }
  const std::string searchKey = LCase(key);

  actualMenu_ = ChooseSlot(Menu);
  // A copy, because the general lookup below sets actualMenu_ to 0 while this window's slot number
  // is still needed.
  const Integer slotNr = actualMenu_;
  const Slot& slot = slots_[static_cast<std::size_t>(slotNr)];

  std::string result;
  const auto found = std::find_if(slot.lines.begin(), slot.lines.end(),
                                  [&](const Line& line) { return line.key == searchKey; });
  if (found != slot.lines.end()) {
    // With the line "<width>bredd</>", the key "width" gives "bredd" and "Width" gives "Bredd".
    // With mode "CASE" both give the stored text unchanged.
    const bool asStored = (key == searchKey && !firstCapital) || ModeToWork == "CASE";
    result = asStored ? found->text : FirstCapital(found->text);
  } else if (slotNr > kGeneralSlot) {
    // The window's default text and case mode are not handed on to the general file.
    result = S(markedKey);
  } else {
    result = key;
    // Shorter keys, such as "m2" with its single letter, are returned as they stand, even when a
    // default text was given.
    if (LetterCount(key) >= 2) {
      const std::string language = popt().DefinedLanguage();
      if (!Gauge.empty() && language == "Svenska") {
        result = Gauge;
        // The record begins as a complete entry; the remark after "</>" is ignored by ParseEntry,
        // so the line can be copied into a language file.
        RecordMissing("<" + key + ">" + Gauge +
                      "</>   New row to language file  "
                      "***********************************************************");
      } else if (Gauge.empty() && language != "English") {
        RecordMissing("<" + key + "> ActualMenu=" + std::to_string(slotNr) + " MenuName=" + slot.name +
                      " LastMenu=" + lastMenu_);
      }
    }
  }
  return Replace(result, kCurrencyMarker, CurrencyNameOfSettings());
}

std::string StdLang_Class::S_FirstLarge(const std::string& Cey, const std::string& Menu, const std::string& Gauge,
                                        const std::string& ModeToWork, const std::string& UCASE_TEXT) {
  const std::string text = S(Cey, Menu, Gauge, "");
  if (UCASE_TEXT.empty()) return FirstCapital(text);
  // The text is lower-cased first and only its first letter raised at the end; FirstCapital would
  // undo the capitals just inserted. With "bta", "Area of Bta" becomes "Area of BTA".
  return CapitalFirst(Replace(LCase(text), LCase(UCASE_TEXT), UCase(UCASE_TEXT)));
}

// ---- Windows -----------------------------------------------------------------------------------

void StdLang_Class::SetForm(FormAccess& myForm, const std::string& ModeToWork, std::string& AltName,
                            const std::string& UCASE_TEXT) {
  if (AltName.empty()) AltName = myForm.Name();
  // The text on show is the key, so the window must still carry its original wording; a second run
  // would look up the translated texts.
  auto translated = [&](const std::string& text) { return S_FirstLarge(text, AltName, "", ModeToWork, UCASE_TEXT); };
  const ControlId form("");
  TryAssignment([&] { myForm.SetCaption(form, translated(myForm.Caption(form))); });

  auto* parts = dynamic_cast<ControlItemsAccess*>(&myForm);
  auto eachItem = [&](const ControlId& id, auto&& step) {
    if (parts == nullptr) return;
    int count = 0;
    // The count stays 0 when the control refuses to give it, so its items are passed over.
    TryAssignment([&] { count = parts->ItemCount(id); });
    for (int i = 0; i < count; ++i) step(i);
  };
  for (const ControlInfo& control : myForm.Controls()) {
    const ControlId id(control.name, control.index);
    const std::string& kind = control.kind;
    if (kind == "TextBox") {
      TryAssignment([&] { myForm.SetText(id, translated(myForm.Text(id))); });
    } else if (OneOfKinds(kind, {"CommandButton", "Frame", "OptionButton", "CheckBox", "Label", "Menu"})) {
      TryAssignment([&] { myForm.SetCaption(id, translated(myForm.Caption(id))); });
    } else if (OneOfKinds(kind, {"SSTab", "ListView"})) {
      eachItem(id, [&](int i) { TryAssignment([&] { parts->SetItemCaption(id, i, translated(parts->ItemCaption(id, i))); }); });
    } else if (kind == "TabStrip") {
      eachItem(id, [&](int i) {
        // The tool tip is tried only when the caption was accepted; a failing tab does not stop
        // the next one.
        if (TryAssignment([&] { parts->SetItemCaption(id, i, translated(parts->ItemCaption(id, i))); }))
          TryAssignment([&] { parts->SetItemToolTip(id, i, translated(parts->ItemToolTip(id, i))); });
      });
    } else if (kind == "Toolbar") {
      eachItem(id, [&](int i) { TryAssignment([&] { parts->SetItemToolTip(id, i, translated(parts->ItemToolTip(id, i))); }); });
    } else if (!OneOfKinds(kind, {"PictureBox", "CommonDialog", "Timer", "Line", "ComboBox", "ListBox", "Shape",
                                  "HScrollBar", "VScrollBar", "RichTextBox", "Image"})) {
      MsgBox("No handling of " + kind, vbOKOnly);
    }
  }
}

void StdLang_Class::PrintF(Integer mode, int fileNumber, const std::string& TextLine, const std::string& StrCode,
                           const std::string& str) {
  // Mode 2 with the window text "Bredd" and the old key "width" writes "<width>Bredd</>". Mode 1
  // with the window text "Width" and the old text "bredd" writes "<width>bredd</>".
  if (mode == 2) {
    Print(fileNumber, {"<" + LCase(StrCode) + ">" + TextLine + "</>"});
  } else {
    Print(fileNumber, {"<" + LCase(TextLine) + ">" + str + "</>"});
  }
}

void StdLang_Class::ReadIntoWorkSlot(const std::string& path, std::vector<std::string>* rawLines) {
  // Read before the slot is emptied, so an error here leaves the slot as it was.
  std::vector<std::string> lines = ReadLines(path);
  Slot& work = slots_[kWorkSlot];
  // A window registered at the work slot is read afresh at its next lookup.
  work = Slot{};
  actualMenu_ = kWorkSlot;
  for (const std::string& line : lines) set_str_of_line(line);
  // The raw lines are handed over after parsing, since the move empties the local list. They are
  // not cut at kMaxLines, while the slot is.
  if (rawLines != nullptr) *rawLines = std::move(lines);
}

// Works on files only: a window whose table is already loaded in another slot than the work slot
// keeps its old texts until that slot is emptied and read again.
void StdLang_Class::CreateFile(FormAccess& ClientForm, Integer Index) {
  const std::string folder = LanguageFolderPath();
  const std::string name = ClientForm.Name();
  const std::string file = WindowLanguageFile(name);

  if (Index == 3 || Index == 4) {
    const std::string stem = folder + (Index == 3 ? name : std::string("standard"));
    const std::string source = stem + "_svenska.txt";
    if (!FileExists(source)) {
      MsgBox("The file do not exist!", vbOKOnly, "Overwriting");
      return;
    }
    ReadIntoWorkSlot(source, nullptr);
    WriteFileLines(stem + "_english.txt", [&](int fn) {
      for (Long n = 1; n <= MenuLines(kWorkSlot); ++n) {
        // The key serves as its own text: "<width>bredd</>" becomes "<width>width</>". A line that
        // is no entry becomes "<></>", which keeps the line numbers equal in both files.
        const std::string key = LCase(MenuKey(kWorkSlot, n));
        Print(fn, {"<" + key + ">" + key + "</>"});
      }
    });
    return;
  }

  if (Index == 0) {
    if (FileExists(file) && MsgBox("The file exist! Do you whant to overwrite it!", vbYesNo, "Overwriting") != vbYes)
      return;
    // Collected before the file is opened for writing, so a control that raises an error here
    // leaves the existing file alone.
    const std::vector<std::string> items = WindowTextItems(ClientForm);
    WriteFileLines(file, [&](int fn) {
      Print(fn, {"<" + name + ">" + items.front() + "</>"});
      for (std::size_t i = 1; i < items.size(); ++i) Print(fn, {"<" + LCase(items[i]) + ">" + items[i] + "</>"});
    });
    return;
  }

  if (!FileExists(file)) {
    MsgBox("The file do not exist!", vbOKOnly, "Overwriting");
    return;
  }
  std::vector<std::string> oldLines;
  // Must come before the writing below, which opens the same file for output. The slot supplies
  // keys and texts by position, oldLines the untouched tail.
  ReadIntoWorkSlot(file, &oldLines);
  const std::vector<std::string> items = WindowTextItems(ClientForm);
  WriteFileLines(file, [&](int fn) {
    Long position = 0;
    for (const std::string& item : items) {
      ++position;
      // A window with more texts than the file has lines gets empty strings for the old key and
      // text. Rewritten lines lose any remark they had after "</>".
      PrintF(Index, fn, item, MenuKey(kWorkSlot, position), MenuText(kWorkSlot, position));
    }
    // Lines beyond the window's texts hold keys that the window's own code looks up under its
    // name; they are kept as they stand.
    for (std::size_t n = static_cast<std::size_t>(position); n < oldLines.size(); ++n) Print(fn, {oldLines[n]});
  });
}

}  // namespace qn7
