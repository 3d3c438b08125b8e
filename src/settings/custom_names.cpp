/*
 * Puts the user's own names in place of standard item words, and stores those names. SetData fills
 * the standard rows from the bound language and then lays the names file over them, so the
 * language has to be bound first; Benämning afterwards only reads the rows. The text file and the
 * block of the project file carry the rows in two different forms. Both loaders fill a copy and
 * replace the rows once everything has been read, so a failed load leaves the names as they were.
 */
#include "settings/custom_names.h"
#include "settings/settings_state.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/atomic_file.h"
#include "platform/system_values.h"

namespace qn7 {

namespace {

struct StandardItem {
  const char* name;
  Integer number;
};

// The standard items 0..26: the Swedish default name and the language-text number.
constexpr std::array<StandardItem, BenämningarClass::kStandardItems> kStandardItemTable{{
    {"Fasader", 440},
    {"Fönster", 444},
    {"Tak", 442},
    {"Platta mot mark", 441},
    {"Portar", 439},
    {"Köldbryggor", 3604},
    {"Radiator", 2892},
    {"Värmebatt", 2889},
    {"Solfångarvärme", 2539},
    {"Totalt", 2872},
    {"Återvinning", 2891},
    {"Kylmaskin luftkyla", 7420},
    {"Kylmaskin vattenkrets", 7419},
    {"Belysning", 879},
    {"Maskiner", 881},
    {"Fläktar", 1476},
    {"Extra elförbrukare", 7424},
    {"Solceller", 2538},
    {"Totalt", 2872},
    {"Vattenkrets", 2883},
    {"Kylbatt", 2890},
    {"Totalt", 2872},
    {"Återvinning", 2891},
    {"Person", 880},
    {"Solinstrålning", 1014},
    {"Fjärrkyla", 7417},
    {"Tappvarmvatten", 818},
}};


// The length is compared first because the subtraction is unsigned: with an ending longer than the
// text it would wrap round.
bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Keeps empty parts and returns at least one part, so parts[0] exists even for an empty text. A
// closing sign adds an empty last part: "a;b;" gives "a", "b" and "".
std::vector<std::string> SplitAt(std::string_view s, char sign) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t pos = s.find(sign, start);
    if (pos == std::string_view::npos) {
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

// A line written with Write # is in double quotes; take the text between them.
std::string Unquoted(const std::string& line) {
  const std::size_t a = line.find_first_not_of(' ');
  if (a == std::string::npos || line[a] != '"') return line;
  std::size_t b = line.find_last_not_of(' ');
  // A line whose only quote is the opening one takes everything after it, so a single quote sign
  // alone gives an empty text.
  if (b > a && line[b] == '"') return line.substr(a + 1, b - a - 1);
  return line.substr(a + 1);
}

Long WholeNumber(std::string_view text) { return CLng(Val(text)); }

// File errors that are not singled out here all become 75.
int ErrorNumberOf(const std::error_code& ec) {
  if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system) return 70;
  if (ec == std::errc::no_such_file_or_directory) return 76;
  if (ec == std::errc::no_space_on_device) return 61;
  return 75;
}

}  // namespace

// The object belongs to the settings state that is current at the call, so a reference kept from
// here stays with that state when another becomes current.
BenämningarClass& customNames() { return CurrentSettingsState().customNames.get(); }

bool customNamesExist() { return CurrentSettingsState().customNames.has(); }

void resetCustomNames() { CurrentSettingsState().customNames.reset(); }

BenämningarClass::BenämningarClass() = default;

// Has to run before the index is cast to an unsigned type, where a negative one would become a
// huge position.
void BenämningarClass::CheckIndex(Integer index) {
  if (index < 0 || index >= kItems) Raise(Err::SubscriptOutOfRange);
}

// The reference points into the fixed array. SetData and the loaders assign new contents to the
// same elements, so a kept reference stays valid but may show another name afterwards.
BenämningClass& BenämningarClass::Item(Integer index) {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

const BenämningClass& BenämningarClass::Item(Integer index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

Integer BenämningarClass::Benämning_ChangeAll(Integer index) const { return Item(index).RenameAllWords ? 1 : 0; }

void BenämningarClass::SetBenämning_ChangeAll(Integer index, Integer value) { Item(index).RenameAllWords = value == 1; }

const std::string& BenämningarClass::Benämning_Mitt_Nr(Integer index) const { return Item(index).MittNamn; }

void BenämningarClass::SetBenämning_Mitt_Nr(Integer index, const std::string& name) { Item(index).MittNamn = name; }

const std::string& BenämningarClass::Benämning_Org_Nr(Integer index) const { return Item(index).OrtginalNamn; }

// For a free row this is the word Benämning looks for. For a standard row it is also the tag by
// which LoadTextFile finds the row.
void BenämningarClass::SetBenämning_Org_Nr(Integer index, const std::string& name) { Item(index).OrtginalNamn = name; }

// ---- Renaming --------------------------------------------------------------------------------

std::string BenämningarClass::Benämning(Long n, const std::string& text) const {
  // The result takes its case from the first character of the text. A character without a separate
  // capital, such as a digit, counts as Capitalised; an empty text gives Capitals.
  enum class Style { Capitals, Capitalised, Lower };
  Style style = Style::Capitals;
  if (!text.empty()) {
    std::size_t pos = 0;
    const char32_t first = Utf8Next(text, pos);
    style = UpperChar(first) == first ? Style::Capitalised : Style::Lower;
  }
  const std::string t = LCase(text);

  std::string result;
  bool applied = false;
  // With 27 standard items this is min(27 + 7, 34) = 34, so the free rows are searched too.
  const int last = std::min<int>(antal_ + 7, kItems - 1);
  for (int i = 0; i <= last && !applied; ++i) {
    const BenämningClass& item = items_[static_cast<std::size_t>(i)];
    // An item that keeps the Swedish word every language starts from, where the language names it
    // otherwise, has no name of the user's own: English results keep "Windows", not "Fönster".
    if (i < kStandardItems && item.MittNamn == DefaultName(i) && item.MittNamn != item.OrtginalNamn) continue;
    const std::string m = LCase(item.MittNamn);
    // A number match takes the whole name and does not ask for RenameAllWords. The lowest row
    // wins: 2872 stands in rows 9, 18 and 21, and row 9 answers unless the test above skipped it.
    // A word match in an earlier row also ends the search before a later row's number is tried.
    if (item.HasNumber(n)) {
      result = m;
      applied = true;
      break;
    }
    if (!item.RenameAllWords) continue;
    const std::string o = LCase(item.OrtginalNamn);
    // An item without a standard name has no word to replace (it would match every empty text).
    if (o.empty() || m == o) continue;
    if (t == o) {
      result = m;
      applied = true;
      break;
    }
    // Words inside a longer text are replaced only when the user's name is shorter than that text,
    // counted in characters and not bytes. With "yttertak" (8) for "tak", "tak yta" (7) stays as
    // it is, while "tak mot norr" (12) becomes "yttertak mot norr". An empty text always stops
    // here.
    if (Utf8Length(m) >= Utf8Length(t)) continue;

    std::string current = t;
    bool made = false;
    auto replace = [&](const std::string& pattern, const std::string& with) {
      // The added spaces let a pattern with a space at each end match the first and last word too;
      // Trim removes them at the end. Each call works on the result of the one before.
      const std::string padded = " " + current + " ";
      if (padded.find(pattern) == std::string::npos) return;
      current = Replace(padded, pattern, with);
      made = true;
    };
    replace(" " + o + " ", " " + m + " ");
    replace(" " + o + "-", " " + m + "-");
    replace("-" + o + " ", "-" + m + " ");
    // The plural ending is dropped with the word: with "element" for "radiator", "radiatorer"
    // becomes "element".
    replace(" " + o + "er ", " " + m + " ");
    // Compounds have three outcomes. With "kylare" for "kylbatt", "kylbatteffekt" becomes
    // "kylareeffekt". A name that already ends in the suffix does not get it twice. A name equal
    // to word plus suffix, such as "takvärme" for "tak", leaves the user's word out and writes the
    // compound with a hyphen, "tak-värme".
    for (const std::string suffix : {"effekt", "värme"}) {
      const std::string pattern = " " + o + suffix + " ";
      if (m == o + suffix)
        replace(pattern, " " + o + "-" + suffix + " ");
      else if (EndsWith(m, suffix))
        replace(pattern, " " + m + " ");
      else
        replace(pattern, " " + m + suffix + " ");
    }
    // The first row that changes something ends the loop, so a text that mentions two items has
    // only the earlier row's word replaced.
    if (made) {
      result = Trim(current);
      applied = true;
    }
  }
  // Without a match the caller's text goes back untouched, its inner capitals and outer spaces
  // included.
  if (!applied) return text;

  result = Trim(result);
  // Matching was done in lower case, so inner capitals do not return: "Tak mot Norr" with
  // "Yttertak" for "Tak" gives "Yttertak mot norr".
  switch (style) {
    case Style::Capitals:
      return UCase(result);
    case Style::Lower:
      return LCase(result);
    case Style::Capitalised: {
      if (result.empty()) return result;
      std::size_t pos = 0;
      const char32_t first = Utf8Next(result, pos);
      std::string out;
      Utf8Append(out, UpperChar(first));
      out += LCase(std::string_view(result).substr(pos));
      return out;
    }
  }
  return result;
}

// ---- Standard names and the names file -------------------------------------------------------

void BenämningarClass::Set_StdName(Integer index, const std::string& name, Integer n1, Integer n2, Integer n3,
                                   Integer n4, Integer n5, Integer n6) {
  BenämningClass& item = Item(index);
  item.NrInList = n1;
  item.NrInList_Ext_1 = n2;
  item.NrInList_Ext_2 = n3;
  item.NrInList_Ext_3 = n4;
  item.NrInList_Ext_4 = n5;
  item.NrInList_Ext_5 = n6;
  // Until a language is bound the standard name is the number in angle brackets, such as "<440>".
  item.OrtginalNamn = language_ ? language_(n1) : "<" + std::to_string(n1) + ">";
  item.MittNamn = name;
}

std::string_view BenämningarClass::DefaultName(Integer index) {
  if (index < 0 || index >= kStandardItems) return {};
  return kStandardItemTable[static_cast<std::size_t>(index)].name;
}

void BenämningarClass::SetData(const void* owner, PlainTextLookup texts) {
  // Comes first because the rebuild fetches every standard name through this look-up.
  BindLanguage(owner, std::move(texts));
  SetData();
}

void BenämningarClass::SetData() {
  antal_ = kStandardItems;
  // Clears the free rows and all earlier names, so nothing from the previous language or file is
  // left. UseThis and FileVersion are not reset; they change only when a names file is read.
  items_.fill(BenämningClass{});
  for (Integer i = 0; i < kStandardItems; ++i) {
    const StandardItem& standard = kStandardItemTable[static_cast<std::size_t>(i)];
    Set_StdName(i, standard.name, standard.number, -9999, -9999, -9999, -9999, -9999);
  }

  const std::filesystem::path path = NamesFilePath();
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined counts as no file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return;
  const int fileNumber = FreeFile();
  Open(path.string(), OpenMode::Input, fileNumber);
  // Open stands outside the try because a failed Open leaves nothing to close. After a failed load
  // the file is closed before the error goes on.
  try {
    LoadTextFile(fileNumber);
  } catch (...) {
    Close(fileNumber);
    throw;
  }
  Close(fileNumber);
}

std::filesystem::path BenämningarClass::NamesFilePath() { return AppDataFolder() / "QN7" / "CustomNames.txt"; }

void BenämningarClass::SaveTextFile() const {
  std::string text;
  auto line = [&text](const std::string& content) {
    text += '"';
    text += Utf8ToCp1252(content);
    text += "\"\r\n";
  };
  line(std::string("<FileVersion>") + kFileVersion + "</>");
  // This is the number of standard rows, 27, although 35 item lines follow. The loader uses it
  // only to limit its search by name.
  line("<NrOfData>" + std::to_string(antal_) + "</>");
  line("<UseThis>" + BoolToStr(UseThis) + "</>");
  // Blank rows are written too, since the loader counts lines to find the free rows; leaving one
  // out would move those after it. A blank row becomes
  // <>-9999;-9999;-9999;-9999;-9999;-9999;;1;</>.
  for (const BenämningClass& item : items_) {
    std::string content = "<" + item.OrtginalNamn + ">";
    for (Long n : {item.NrInList, item.NrInList_Ext_1, item.NrInList_Ext_2, item.NrInList_Ext_3,
                   item.NrInList_Ext_4, item.NrInList_Ext_5})
      content += std::to_string(n) + ";";
    content += item.MittNamn + ";";
    content += BoolToStr(item.RenameAllWords) + ";";
    content += "</>";
    line(content);
  }

  const std::filesystem::path path = NamesFilePath();
  std::error_code ec;
  // A failure here is not reported by itself: without the folder the write below fails and raises
  // the error.
  std::filesystem::create_directories(path.parent_path(), ec);
  const AtomicWriteResult result = WriteFileAtomically(path, text);
  if (!result) throw RuntimeError(ErrorNumberOf(result.error), result.message, "SaveTextFile");
}

void BenämningarClass::LoadTextFile(int fileNumber) {
  std::array<BenämningClass, kItems> items = items_;
  std::string fileVersion = FileVersion;
  bool useThis = UseThis;
  Integer count = 0;
  int position = 0;  // the item lines read so far

  while (!Eof(fileNumber)) {
    std::string line = Unquoted(LineInput(fileNumber));
    if (line.find_first_not_of(' ') == std::string::npos) continue;  // a blank line holds nothing
    // Takes the marks off in two steps so that one split gives tag and value:
    // <FileVersion>1:0:0</> becomes FileVersion>1:0:0, then "FileVersion" and "1:0:0".
    line = Replace(std::move(line), "</>", "");
    line.erase(std::remove(line.begin(), line.end(), '<'), line.end());
    const std::vector<std::string> parts = SplitAt(line, '>');
    if (parts.size() < 2) Raise(Err::SubscriptOutOfRange);
    const std::string& tag = parts[0];
    const std::string& value = parts[1];

    if (tag == "FileVersion") {
      fileVersion = value;
    } else if (tag == "NrOfData") {
      // Has to come before the item lines: while the count is 0, no standard row can be found.
      count = CInt(Val(value));
    } else if (tag == "UseThis") {
      useThis = StrToBool(value);
    } else {
      // Counts every item line, also one that finds no row, so that later lines keep their place.
      const int k = position++;
      const std::vector<std::string> fields = SplitAt(value, ';');
      // A written line gives nine fields, the last one empty after the closing semicolon; the
      // eight before it are needed.
      if (fields.size() < 8) Raise(Err::SubscriptOutOfRange);
      int target = -1;
      if (k >= kStandardItems && k < kItems) {
        // The free rows have no standard name to be found by: they are read by their place.
        target = k;
      } else {
        // Keeps a negative count or one above 35 from taking the search outside the array.
        const int limit = std::clamp<int>(count, 0, kItems);
        // Several standard items share a name ("Totalt"): the line at the item's own place wins.
        if (k < limit && items[static_cast<std::size_t>(k)].OrtginalNamn == tag) {
          target = k;
        } else {
          for (int i = 0; i < limit; ++i) {
            if (items[static_cast<std::size_t>(i)].OrtginalNamn == tag) {
              target = i;
              break;
            }
          }
        }
      }
      // A standard name saved under another language may match no row. Its line is then passed
      // over and the row keeps its default.
      if (target < 0) continue;
      BenämningClass& item = items[static_cast<std::size_t>(target)];
      item.NrInList = WholeNumber(fields[0]);
      item.NrInList_Ext_1 = WholeNumber(fields[1]);
      item.NrInList_Ext_2 = WholeNumber(fields[2]);
      item.NrInList_Ext_3 = WholeNumber(fields[3]);
      item.NrInList_Ext_4 = WholeNumber(fields[4]);
      item.NrInList_Ext_5 = WholeNumber(fields[5]);
      item.MittNamn = fields[6];
      item.RenameAllWords = StrToBool(fields[7]);
      // Only a free row takes its standard word from the file; a standard row keeps the one the
      // current language gave it.
      if (target >= kStandardItems) item.OrtginalNamn = tag;
    }
  }

  items_ = std::move(items);
  FileVersion = std::move(fileVersion);
  UseThis = useThis;
}

// ---- Block of the project file ---------------------------------------------------------------

void BenämningarClass::SaveBinFile(int fileNumber, CodeStringWriter writeText) const {
  // LoadBinFile reads in exactly this order, and no field carries a tag, so a change on one side
  // must be made on the other. The standard names are not written.
  writeText(fileNumber, kFileVersion);
  Put(fileNumber, static_cast<Integer>(kItems));
  Put(fileNumber, UseThis ? kTrue16 : kFalse16);
  for (const BenämningClass& item : items_) {
    for (Long n : {item.NrInList, item.NrInList_Ext_1, item.NrInList_Ext_2, item.NrInList_Ext_3,
                   item.NrInList_Ext_4, item.NrInList_Ext_5})
      Put(fileNumber, n);
    writeText(fileNumber, item.MittNamn);
    Put(fileNumber, item.RenameAllWords ? kTrue16 : kFalse16);
  }
}

void BenämningarClass::LoadBinFile(int fileNumber, CodeStringReader readText) {
  std::string version = readText(fileNumber);
  Integer count = 0;
  Get(fileNumber, count);
  Integer useThis = 0;
  Get(fileNumber, useThis);
  std::array<BenämningClass, kItems> items = items_;
  // A count below 35 leaves the remaining rows as they are, and zero or a negative count reads
  // none. OrtginalNamn is not in the block and keeps its present text in every row.
  for (int r = 0; r < count; ++r) {
    // Raised only after 35 rows have been read, so the file position has moved by then, while the
    // names are unchanged.
    if (r >= kItems) Raise(Err::SubscriptOutOfRange);
    BenämningClass& item = items[static_cast<std::size_t>(r)];
    Get(fileNumber, item.NrInList);
    Get(fileNumber, item.NrInList_Ext_1);
    Get(fileNumber, item.NrInList_Ext_2);
    Get(fileNumber, item.NrInList_Ext_3);
    Get(fileNumber, item.NrInList_Ext_4);
    Get(fileNumber, item.NrInList_Ext_5);
    item.MittNamn = readText(fileNumber);
    Integer rename = 0;
    Get(fileNumber, rename);
    item.RenameAllWords = rename != 0;
  }
  items_ = std::move(items);
  FileVersion = std::move(version);
  UseThis = useThis != 0;
}

}  // namespace qn7
