#pragma once
// Keyed language texts of the result and dimensioning windows that do not use numbered texts.
// A text is looked up by its English wording (the key) in the language file of the window that
// shows it ("<folder>/<window>_<language>.txt"), then in the general file of the window name
// "Standard"; a key that no file holds is shown as it stands, so these windows work in English
// without any file.
//
// File lines read "<key>text</>remark"; keys are stored in lower case and compared exactly with
// the lower-cased key, so a key written with a capital is never found. Every line takes its line
// number, entry or not, because the file maintenance matches lines to a window's controls by
// position. Each file is read at most once per program run.
#include <array>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// Lookups that no file answers are appended to "NotSetText.txt" of the language folder while
// this is on. Off unless turned on: only the maintainers of the language files use it (the
// registry value "RecordMissingTexts" of the program key turns it on when the object is made).
bool& RecordMissingTexts();

class StdLang_Class {
 public:
  static constexpr int kLastSlot = 256;
  static constexpr int kGeneralSlot = 0;
  // The slot the file maintenance reads into; also the last window slot.
  static constexpr int kWorkSlot = 255;
  static constexpr Long kMaxLines = 51200;
  static constexpr const char* kGeneralName = "Standard";
  static constexpr const char* kMissingTextFile = "NotSetText.txt";

  // Starts with every slot empty; deletes the record of missing texts while recording is on, so
  // that it holds the misses of one program run.
  StdLang_Class();

  // ---- Lookups ---------------------------------------------------------------------------------
  // The text of a key under a window name (empty: the general file). Gauge is a Swedish text for
  // a key that no file holds; ModeToWork "CASE" keeps a found text's letter case as stored,
  // otherwise a key with a capital gives the text with one capital first.
  std::string S(const std::string& CeyIn_, const std::string& Menu = {}, const std::string& Gauge = {},
                const std::string& ModeToWork = {});
  // S with its first letter in capitals and the rest in lower case; every occurrence of
  // UCASE_TEXT in capitals. ModeToWork has no effect.
  std::string S_FirstLarge(const std::string& Cey, const std::string& Menu = {}, const std::string& Gauge = {},
                           const std::string& ModeToWork = {}, const std::string& UCASE_TEXT = {});

  // ---- The tables ------------------------------------------------------------------------------
  // Empties slots 0..255.
  void reset();
  // Stores one file line as the next line of the current slot (ActualMenu).
  void set_str_of_line(const std::string& line);
  // Loads a window's file (the general file for "Standard") and returns its slot in ActualMenu;
  // nothing happens when the file does not exist or every window slot holds lines.
  void ReadLangFile(const std::string& Menu, Integer& ActualMenu);

  // ---- Windows ---------------------------------------------------------------------------------
  // Translates the window's caption and control texts, each text being its own key. An empty
  // AltName becomes the window's name (written back). A control that refuses a text is skipped;
  // a kind without a rule is reported ("No handling of ...") and skipped.
  void SetForm(FormAccess& myForm, const std::string& ModeToWork, std::string& AltName,
               const std::string& UCASE_TEXT = {});
  // Makes or updates the window's language file from its current texts. Index: 0 write afresh,
  // 3 the window's English file from its Swedish one, 4 the English general file from the
  // Swedish one, any other value updates the file in place (2 keeps each line's key and takes
  // the window's texts, the others keep each line's text and take the window's texts as keys).
  // File errors end the operation and reach the caller as RuntimeErrors.
  void CreateFile(FormAccess& ClientForm, Integer Index);
  // One line of a window's file: mode 2 "<strcode>textline</>", any other "<textline>str</>", the
  // key lower-cased.
  static void PrintF(Integer mode, int fileNumber, const std::string& TextLine, const std::string& StrCode,
                     const std::string& str);

  // ---- State, read only --------------------------------------------------------------------
  // Line 1 is the file's first line; an index beyond the slot's lines, or line 0, gives "".
  const std::string& MenuKey(int slot, Long line) const;
  const std::string& MenuText(int slot, Long line) const;
  Long MenuLines(int slot) const;
  const std::string& MenuName(int slot) const;
  Integer MenuLoaded(int slot) const;
  Integer MenuBound() const { return menuBound_; }
  Integer ActualMenu() const { return actualMenu_; }
  const std::string& LastMenu() const { return lastMenu_; }

 private:
  struct Line {
    std::string key;
    std::string text;
  };
  struct Slot {
    std::vector<Line> lines;  // line n at n - 1
    std::string name;
    Integer loaded = 0;
  };

  const Slot& At(int slot) const;
  Integer ChooseSlot(const std::string& Menu);
  void ReadIntoWorkSlot(const std::string& path, std::vector<std::string>* rawLines);
  void RecordMissing(const std::string& line) const;

  std::array<Slot, kLastSlot + 1> slots_{};
  Integer menuBound_ = 0;
  Integer actualMenu_ = 0;
  std::string lastMenu_;
};

// The program's language-text object, made on first use.
StdLang_Class& StdLang();

// The language file of a window in the selected language: the language folder, the window name,
// "_", the language and ".txt". A selected language of exactly "swedish" becomes "svenska" in the
// settings first.
std::string WindowLanguageFile(const std::string& windowName);

}  // namespace qn7
