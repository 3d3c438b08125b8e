#pragma once
// The user's own names of the items results are reported for (facades, windows, radiators, ...)
// and up to eight free word replacements. While UseThis is on, every language lookup passes
// through Benämning, which puts the user's name in place of an item's text or replaces the
// item's standard name inside a longer text, minding Swedish word forms.
//
// Kept per user in "CustomNames.txt" in the QN7 folder of the application-data folder, and
// inside every project file as a binary block.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// Where the standard items take their original names from: the loaded language binds its plain
// text look-up when it loads (and unbinds it when it ends), so this file does not depend on the
// language object. The owner tells who bound it.
using PlainTextLookup = std::function<std::string(Integer)>;

class BenämningClass {
 public:
  bool RenameAllWords = true;  // replace the standard name inside longer texts too
  std::string OrtginalNamn;    // the standard name: the language's text of NrInList
  std::string MittNamn;        // the user's name
  Long NrInList = -9999;       // language-text number of the item (-9999 matches nothing)
  Long NrInList_Ext_1 = -9999;
  Long NrInList_Ext_2 = -9999;
  Long NrInList_Ext_3 = -9999;
  Long NrInList_Ext_4 = -9999;
  Long NrInList_Ext_5 = -9999;

  bool HasNumber(Long n) const {
    return n == NrInList || n == NrInList_Ext_1 || n == NrInList_Ext_2 || n == NrInList_Ext_3 ||
           n == NrInList_Ext_4 || n == NrInList_Ext_5;
  }
};

class BenämningarClass {
 public:
  static constexpr int kItems = 35;          // 0..34
  static constexpr Integer kStandardItems = 27;  // 0..26; 27..34 are the free rows
  static constexpr const char* kFileVersion = "1:0:0";

  // Writes and reads a code string of a binary file (the project file's text form).
  using CodeStringWriter = void (*)(int fileNumber, const std::string& text);
  using CodeStringReader = std::string (*)(int fileNumber);

  BenämningarClass();

  std::string Version;      // not used
  std::string FileVersion;  // version text of the names file or of a project file's block
  bool UseThis = false;

  Integer AntalBenämningar() const { return antal_; }

  // 1 when the item's RenameAllWords is set, else 0; writing 1 sets it, anything else clears it.
  Integer Benämning_ChangeAll(Integer index) const;
  void SetBenämning_ChangeAll(Integer index, Integer value);
  const std::string& Benämning_Mitt_Nr(Integer index) const;
  void SetBenämning_Mitt_Nr(Integer index, const std::string& name);
  const std::string& Benämning_Org_Nr(Integer index) const;
  void SetBenämning_Org_Nr(Integer index, const std::string& name);
  // The item itself; error 9 outside 0..34.
  BenämningClass& Item(Integer index);
  const BenämningClass& Item(Integer index) const;

  // The text of language-text number n with the user's names applied.
  std::string Benämning(Long n, const std::string& text) const;

  // Rebuilds all items from the standard names of `texts`, then reads the names file when there
  // is one. A names file that cannot be read raises its error and leaves the defaults set.
  void SetData(const void* owner, PlainTextLookup texts);
  // The same with the language the names were last built from (or the settings' language).
  void SetData();
  void Set_StdName(Integer index, const std::string& name, Integer n1, Integer n2, Integer n3, Integer n4,
                   Integer n5, Integer n6);
  // The name SetData gives standard item `index` (0..26) in every language: the Swedish word. An
  // item that still has it carries no name of the user's own. Empty for the free rows.
  static std::string_view DefaultName(Integer index);

  // The names file, written anew (its folder is created when missing).
  void SaveTextFile() const;
  static std::filesystem::path NamesFilePath();
  // Reads a names file open for Input under fileNumber. A line that does not split into a tag
  // and a value, or an item line with fewer than eight fields, raises error 9 and changes
  // nothing.
  void LoadTextFile(int fileNumber);

  // The block of the project file, at the file's current position.
  void SaveBinFile(int fileNumber, CodeStringWriter writeText) const;
  // Reads the block; a count above 35 raises error 9 and changes nothing.
  void LoadBinFile(int fileNumber, CodeStringReader readText);

  static std::string BoolToStr(bool value) { return value ? "1" : "0"; }
  static bool StrToBool(std::string_view text) { return text == "1"; }

  // The language the standard names come from (kept until that language object ends).
  void BindLanguage(const void* owner, PlainTextLookup texts) {
    languageOwner_ = owner;
    language_ = std::move(texts);
  }
  const void* BoundLanguage() const { return languageOwner_; }

 private:
  static void CheckIndex(Integer index);
  std::array<BenämningClass, kItems> items_{};
  Integer antal_ = kStandardItems;
  const void* languageOwner_ = nullptr;
  PlainTextLookup language_;
};

// The one names object of the program, created on first use.
BenämningarClass& customNames();
// Whether it has been created (a lookup need not create it to learn that UseThis is off).
bool customNamesExist();
void resetCustomNames();

}  // namespace qn7
