/*
 * Keeps the choice of result rows for a spreadsheet export and turns it into cells. Export takes
 * the chosen groups by rising order number and calls a group writer for each; the rows go through
 * WriteChosenItems, then ExportValueRow or ExportTextRow, and end in WriteCell. Test and sheet_
 * decide where WriteCell sends a value: preview labels when Test is 1, otherwise the sheet, so
 * both must be set before Export runs. Export also sets the unit text, divisor and percent flag
 * the row writers read, and moves NextFreeColumn on. StartExcelDoc makes a workbook with the first
 * run and AddExcelDoc adds one more run at NextFreeColumn. The same choice is saved and loaded as
 * tagged text lines, and a load changes the object only when the whole file was accepted.
 */
#include "results/export/excel_results_class.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <system_error>

#include "calc/mean_u_value.h"
#include "common/app_state.h"
#include "model/geometry/floor_area_units.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/atomic_file.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/xlsx_workbook.h"
#include "platform/system_values.h"
#include "regulation/bbr24.h"
#include "results/export/tagged_text_lines.h"
#include "results/window/result_window_rows.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/project_save.h"
#include "storage/project_sheet_head.h"

namespace qn7 {

namespace {

// Keys into the language texts. ExportText looks them up when a message is shown, so the wording
// follows the language chosen at that moment.
constexpr int kTemplateNotRead = 9153;
constexpr int kTemplateNotSaved = 9154;
constexpr int kWorkbookNotReadable = 9155;
constexpr int kWorkbookNotSaved = 9156;
constexpr int kWorkbookFolderNotMade = 9157;

// One figure per list, in the order of lists 1 to 6. It is both the item count reset stores at
// subscript -1 and the number of places it fills with the orders 1, 2, 3 and so on.
constexpr std::array<Integer, 6> kDefaultItemCounts{20, 20, 19, 14, 18, 2};
// Each stem ends with an open parenthesis that the callers close: "PowerNeed_Sub_(" with 3 gives
// "PowerNeed_Sub_(3)". The results are tags in saved templates and names returned by Different, so
// a changed stem would no longer match files already written.
constexpr std::array<std::string_view, 6> kListStems{"EnergyNeed_Sub_(",   "PowerNeed_Sub_(",
                                                     "BoughtEnergy_Sub_(", "HeatBalance_Sub_(",
                                                     "SpecificEnergy_Sub_(", "BuildingParam_Sub_("};
constexpr std::string_view kIncomplete = "Ofullständigt";
constexpr const char* kExportForm = "CopyToExcelForm";

std::string ExportText(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

// A damaged template: what the message says is wrong.
struct TemplateDamage {
  // The tag and the text found under it, for example "<FastRun> 99999". It is thrown inside load
  // and caught there, where it becomes the last line of the message.
  std::string what;
};

std::string TemplateLine(std::string_view tag, std::string_view value) {
  return "<" + std::string(tag) + ">" + std::string(value) + "</>";
}

// The value of a tagged line: every "</>" removed, then the text between the first and second ">".
std::string TemplateValue(std::string line) {
  // The search starts again from the front after each removal, so a mark formed by the join goes
  // too: "<</>/>" becomes "</>" and then nothing. An ordinary line "<FastRun>1</>" becomes
  // "<FastRun>1", and the cut below returns "1". A line without any ">" gives an empty value.
  for (std::size_t at = line.find("</>"); at != std::string::npos; at = line.find("</>")) line.erase(at, 3);
  const std::size_t open = line.find('>');
  if (open == std::string::npos) return {};
  const std::size_t next = line.find('>', open + 1);
  return line.substr(open + 1, next == std::string::npos ? std::string::npos : next - open - 1);
}

// Takes either kind of slash, because the stored paths may use both. The result is npos for a bare
// file name, and the callers test for that before they cut.
std::size_t LastSeparator(std::string_view text) { return text.find_last_of("\\/"); }

// A stored path as this system's file path (a Windows "\" becomes "/").
std::filesystem::path ExportFilePath(std::string text) {
  // Where the backslash is not a separator, "Runs\Proj.xlsx" would otherwise be taken as a single
  // file name and have no parent folder.
  std::replace(text.begin(), text.end(), '\\', '/');
  return std::filesystem::path(text);
}

// Decides which values ExportValueRow converts and rounds. Whatever else comes in is passed on as
// it is, which is how the empty day and night texts of the specific energy rows stay empty.
bool IsNumber(const Variant& v) {
  switch (v.Type()) {
    case VbVarType::Single:
    case VbVarType::Double:
    case VbVarType::Integer:
    case VbVarType::Long:
      return true;
    default:
      return false;
  }
}

// The template reading position: the current line and the lines still to come.
struct TemplateCursor {
  // A reference, so the vector of lines has to outlive the cursor. The field next is the index of
  // the line after current.
  const std::vector<std::string>& lines;
  std::size_t next = 0;
  std::string current;
  bool matched = false;

  // Returns the value of the current line and steps to the following one at once, so the next tag
  // test in load already looks at the new line. At the end of the file current stays where it is;
  // a second pass then reads the last line again and stores the same value.
  std::string ReadText() {
    std::string value = TemplateValue(current);
    if (next < lines.size()) current = lines[next++];
    matched = true;
    return value;
  }
  // The cursor has already moved on when the value is judged. A value outside the 16-bit range
  // throws TemplateDamage, and the field in load is then not assigned.
  Integer ReadInteger(std::string_view tag) {
    const std::string text = ReadText();
    double v = 0;
    try {
      v = Val(text);
    } catch (const RuntimeError&) {
      v = std::numeric_limits<double>::quiet_NaN();  // beyond a Double: damaged as any other
    }
    // CInt rounds half to even: 32767.5 would become 32768, -32768.5 stays -32768.
    if (!(v >= -32768.5 && v < 32767.5)) throw TemplateDamage{"<" + std::string(tag) + "> " + text};
    // CInt cannot overflow here. A NaN fails the range test as well, since its comparisons are
    // false and the test is written as a negation. Halves go to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return CInt(v);
  }
  // The angle brackets belong to the search: "<BuildingParam>" is not found in
  // "<BuildingParam_Sub_(0)>", although one name begins with the other.
  bool Holds(std::string_view tag) const { return current.find("<" + std::string(tag) + ">") != std::string::npos; }
};

}  // namespace

ExcelResults_Class::ExcelResults_Class() { reset(); }

// Subscript -1 of a list holds its item count and the items start at 0, which is why kListFirst is
// subtracted to reach the array place. Both subscripts pass CheckSubscript before the array is
// touched. The reference returned points into this object.
Integer& ExcelResults_Class::Sub(int list, int Index) {
  CheckSubscript(list, 1, kGroups);
  CheckSubscript(Index, kListFirst, kListLast);
  return lists_[static_cast<std::size_t>(list - 1)][static_cast<std::size_t>(Index - kListFirst)];
}

Integer ExcelResults_Class::Sub(int list, int Index) const {
  // The cast only borrows the checks and the index arithmetic of the other overload. The value is
  // returned as a copy, so a const object is not changed through it.
  return const_cast<ExcelResults_Class*>(this)->Sub(list, Index);
}

// Cancel sets abort_, which Export looks at after each group; OK lets the export go on. The flag
// stays set until the next Export clears it.
bool ExcelResults_Class::IndexMessage(const std::string& text) {
  if (MsgBox(text, vbOKCancel, kIncomplete) == vbCancel) abort_ = true;
  return false;
}

namespace {
// The order has to match the lists 1 to 6 and kListStems: the group at index 0 owns list 1, the
// one at index 5 owns list 6. The pointers lead into the object passed in and are valid as long as
// it lives.
std::array<Integer*, 6> GroupFields(ExcelResults_Class& e) {
  return {&e.Energyneed, &e.Powerneed, &e.BoughtEnergy, &e.HeatBalance, &e.SpecificEnergy, &e.BuildingParam};
}
}  // namespace

// Reads both levels of ordering. With SubIndex 0, Index 0 to 5 names a group, so Order(0, 2) is
// BoughtEnergy. With SubIndex 1 to 6 it reads that group's list, so Order(3, -1) is the number of
// items of the same group. An unknown subscript shows a message and returns kNotFound.
Single ExcelResults_Class::Order(int SubIndex, int Index) {
  if (SubIndex == 0) {
    if (Index >= 0 && Index < kGroups) return *GroupFields(*this)[static_cast<std::size_t>(Index)];
    IndexMessage("Can't find order(0) in Class ExcelResults_Class with index " + std::to_string(Index));
    return kNotFound;
  }
  if (SubIndex >= 1 && SubIndex <= kGroups) return Sub(SubIndex, Index);
  IndexMessage("Can't find order(1-6) in Class ExcelResults_Class with subindex " + std::to_string(SubIndex));
  return kNotFound;
}

// The same lookup as Order, reduced to chosen or not: a positive order number gives 1, zero or a
// negative one gives 0.
Single ExcelResults_Class::Group(int SubIndex, int Index) {
  if (SubIndex == 0) {
    if (Index >= 0 && Index < kGroups) return *GroupFields(*this)[static_cast<std::size_t>(Index)] > 0 ? 1.0F : 0.0F;
    IndexMessage("Can't find Group(0) in Class ExcelResults_Class with index " + std::to_string(Index));
    return kNotFound;
  }
  if (SubIndex >= 1 && SubIndex <= kGroups) return Sub(SubIndex, Index) > 0 ? 1.0F : 0.0F;
  IndexMessage("Can't find Group(1-6) in Class ExcelResults_Class with index " + std::to_string(Index));
  return kNotFound;
}

// Stores the order number itself and not just a yes or no. Places given the same number are
// written in the order of their index, because the pickers take a later one only when its number
// is smaller.
void ExcelResults_Class::SetGroup(int SubIndex, int Index, Integer value) {
  if (SubIndex == 0) {
    if (Index >= 0 && Index < kGroups) {
      *GroupFields(*this)[static_cast<std::size_t>(Index)] = value;
      return;
    }
    IndexMessage("Can't set Group(0) in Class ExcelResults_Class with index " + std::to_string(Index));
    return;
  }
  if (SubIndex >= 1 && SubIndex <= kGroups) {
    Sub(SubIndex, Index) = value;
    return;
  }
  IndexMessage("Can't set Group(1-6) in Class ExcelResults_Class with subindex " + std::to_string(SubIndex));
}

// Sets the choices and paths back to their defaults. Test, sheet_ and the marks of the preview
// labels are left as they are, so labels already on the form stay known.
void ExcelResults_Class::reset() {
  Orientation = "Portrait";
  FastRun = 0;
  MakeExcelSheet = 0;
  TemplateName = "Ny mall för export av data";
  AddProjectId = AddSort = AddHeader = AddDescription = KeepExcelOpen = DayAndNightValue = 1;
  // The six groups get the orders 1 to 6, which makes Export write them in the order of the lists.
  // Zero would leave a group out.
  Energyneed = 1;
  Powerneed = 2;
  BoughtEnergy = 3;
  HeatBalance = 4;
  SpecificEnergy = 5;
  TotalOrPerM2 = 1;
  BuildingParam = 6;
  HeatBalance_Option = 0;
  AddMultiInfo = 1;
  // Only the two default names are put together here; no folder or file is created.
  const std::filesystem::path folder = DocumentsFolder() / "QN7" / "Simulation";
  QN7Fil = (folder / "Proj.qn7").string();
  Exceldok = (folder / "Proj.xlsx").string();
  KörningsID = "ID";
  Kommentar = "abc";
  Act_NrOfRun = 0;
  NextFreeColumn = 0;
  for (int g = 1; g <= kGroups; ++g) {
    Sub(g, -2) = 1;
    const Integer n = kDefaultItemCounts[static_cast<std::size_t>(g - 1)];
    Sub(g, -1) = n;
    for (int i = 0; i < n; ++i) Sub(g, i) = static_cast<Integer>(i + 1);
  }
}

// Copies at least what Different compares, so Different returns "EQUAL" right after a copy. A new
// setting that should be saved and compared has to be added here, in Different, in TemplateLines
// and in load.
void ExcelResults_Class::CopyOf(const ExcelResults_Class& Source) {
  Orientation = Source.Orientation;
  MakeExcelSheet = Source.MakeExcelSheet;
  TemplateName = Source.TemplateName;
  FastRun = Source.FastRun;
  AddProjectId = Source.AddProjectId;
  AddSort = Source.AddSort;
  AddHeader = Source.AddHeader;
  AddDescription = Source.AddDescription;
  KeepExcelOpen = Source.KeepExcelOpen;
  DayAndNightValue = Source.DayAndNightValue;
  Energyneed = Source.Energyneed;
  Powerneed = Source.Powerneed;
  BoughtEnergy = Source.BoughtEnergy;
  HeatBalance = Source.HeatBalance;
  SpecificEnergy = Source.SpecificEnergy;
  TotalOrPerM2 = Source.TotalOrPerM2;
  BuildingParam = Source.BuildingParam;
  for (int g = 1; g <= kGroups; ++g) {
    const Integer n = Source.Sub(g, -1);
    Sub(g, -1) = n;
    // The count is a stored number and may be larger than the list has room for, so the loop also
    // stops at kListLast. Places from the count on keep what this object had in them.
    for (int i = 0; i < std::min<int>(n, kListLast + 1); ++i) Sub(g, i) = Source.Sub(g, i);
  }
  AddMultiInfo = Source.AddMultiInfo;
  QN7Fil = Source.QN7Fil;
  Exceldok = Source.Exceldok;
  KörningsID = Source.KörningsID;
  Kommentar = Source.Kommentar;
  Act_NrOfRun = Source.Act_NrOfRun;
  NextFreeColumn = Source.NextFreeColumn;
}

// Returns the name of the first setting that differs, in the order tested below, or "EQUAL". A
// difference in item 3 of the second list gives "PowerNeed_Sub_(3)"; different item counts give
// "PowerNeed_Sub_(-1)".
std::string ExcelResults_Class::Different(const ExcelResults_Class& Source) const {
  const auto& S = Source;
  if (MakeExcelSheet != S.MakeExcelSheet) return "MakeExcelSheet";
  if (TemplateName != S.TemplateName) return "TemplateName ";
  if (FastRun != S.FastRun) return "FastRun";
  if (AddProjectId != S.AddProjectId) return "AddProjectId";
  if (AddSort != S.AddSort) return "AddSort";
  if (AddHeader != S.AddHeader) return "AddHeader";
  if (AddDescription != S.AddDescription) return "AddDescription";
  if (KeepExcelOpen != S.KeepExcelOpen) return "KeepExcelOpen";
  if (DayAndNightValue != S.DayAndNightValue) return "DayAndNightValue";
  if (Energyneed != S.Energyneed) return "Energyneed";
  if (Powerneed != S.Powerneed) return "Powerneed";
  if (BoughtEnergy != S.BoughtEnergy) return "BoughtEnergy";
  if (HeatBalance != S.HeatBalance) return "HeatBalance";
  if (SpecificEnergy != S.SpecificEnergy) return "SpecificEnergy";
  if (TotalOrPerM2 != S.TotalOrPerM2) return "TotalOrPerM2";
  if (BuildingParam != S.BuildingParam) return "BuildingParam";
  for (int g = 1; g <= kGroups; ++g) {
    const std::string stem(kListStems[static_cast<std::size_t>(g - 1)]);
    // The counts are compared before the items, so one count can serve as the limit for both lists
    // in the loop.
    const Integer n = Sub(g, -1);
    if (n != S.Sub(g, -1)) return stem + "-1)";
    for (int i = 0; i < std::min<int>(n, kListLast + 1); ++i)
      if (Sub(g, i) != S.Sub(g, i)) return stem + std::to_string(i) + ")";
  }
  if (AddMultiInfo != S.AddMultiInfo) return "AddMultiInfo";
  if (QN7Fil != S.QN7Fil) return "QN7Fil";
  if (Exceldok != S.Exceldok) return "Exceldok";
  if (KörningsID != S.KörningsID) return "KörningsID";
  if (Kommentar != S.Kommentar) return "Kommentar";
  if (Act_NrOfRun != S.Act_NrOfRun) return "Act_NrOfRun";
  if (NextFreeColumn != S.NextFreeColumn) return "NextFreeColumn";
  return "EQUAL";
}

// The order of the lines matters to load, which tests the tags in this same order: a file written
// here is taken in with one sweep over the tags. Keep the two sequences alike when adding a
// setting.
std::vector<std::string> ExcelResults_Class::TemplateLines() const {
  std::vector<std::string> lines;
  const auto number = [&](std::string_view tag, long v) { lines.push_back(TemplateLine(tag, std::to_string(v))); };
  lines.push_back(TemplateLine("Orientation", Orientation));
  lines.push_back(TemplateLine("TemplateName", TemplateName));
  number("FastRun", FastRun);
  number("MakeExcelSheet", MakeExcelSheet);
  number("AddProjectId", AddProjectId);
  number("AddSort", AddSort);
  number("AddHeader", AddHeader);
  number("AddDescription", AddDescription);
  number("KeepExcelOpen", KeepExcelOpen);
  number("DayAndNightValue", DayAndNightValue);
  number("Energyneed", Energyneed);
  number("Powerneed", Powerneed);
  number("BoughtEnergy", BoughtEnergy);
  number("HeatBalance", HeatBalance);
  number("SpecificEnergy", SpecificEnergy);
  number("TotalOrPerM2", TotalOrPerM2);
  number("BuildingParam", BuildingParam);
  for (int g = 1; g <= kGroups; ++g) {
    const std::string stem(kListStems[static_cast<std::size_t>(g - 1)]);
    // The later lists' two head lines carry BuildingParam: the format the reader expects.
    number(stem + "-2)", g == 1 ? Sub(g, -2) : BuildingParam);
    // The item count in the file is therefore that of list 1. For lists 2 to 6, load works with
    // the counts the receiving object already has.
    number(stem + "-1)", g == 1 ? Sub(g, -1) : BuildingParam);
    // A negative count writes no item lines, and one beyond the room of the list is cut off there,
    // so Sub is not asked for a place it does not have.
    const int n = std::clamp<int>(Sub(g, -1), 0, kListLast + 1);
    for (int i = 0; i < n; ++i) number(stem + std::to_string(i) + ")", Sub(g, i));
  }
  number("AddMultiInfo", AddMultiInfo);
  lines.push_back(TemplateLine("QN7Fil", QN7Fil));
  lines.push_back(TemplateLine("Exceldok", Exceldok));
  lines.push_back(TemplateLine("KörningsID", KörningsID));
  lines.push_back(TemplateLine("Kommentar", Kommentar));
  number("Act_NrOfRun", Act_NrOfRun);
  number("NextFreeColumn", NextFreeColumn);
  return lines;
}

void ExcelResults_Class::Save(const std::filesystem::path& FullFileName) const {
  const AtomicWriteResult written = WriteTaggedTextLines(FullFileName, TemplateLines());
  // A failed write becomes a runtime error that carries both the heading in the chosen language
  // and the reason given by the writer. The object itself is not changed by saving.
  if (!written)
    throw RuntimeError(static_cast<int>(Err::PathFileAccessError), ExportText(kTemplateNotSaved) + "\n" + written.message,
                       "ExcelResults_Class.Save");
}

// The outer loop fetches a line; the tag tests inside then use up as many following lines as fit
// their order. A line with an unknown tag matches nothing and is passed over when the outer loop
// fetches the next one. False means that a message was shown and the object is as before.
bool ExcelResults_Class::load(const std::filesystem::path& FullFileName) {
  const std::string heading = ExportText(kTemplateNotRead);
  const auto fileLines = ReadTaggedTextLines(FullFileName);
  if (!fileLines) {
    MsgBox(heading + "\n" + FullFileName.string(), vbOKOnly | vbExclamation);
    return false;
  }
  const std::vector<std::string>& lines = *fileLines;
  // Reading goes into a copy. Settings whose tags are absent from the file keep their present
  // values, and damage found halfway leaves this object untouched.
  ExcelResults_Class read = *this;
  TemplateCursor c{lines, 0, {}, false};
  bool anyTag = false;
  const auto text = [&](std::string_view tag, std::string& field) {
    if (c.Holds(tag)) field = c.ReadText();
  };
  const auto integer = [&](std::string_view tag, Integer& field) {
    if (c.Holds(tag)) field = c.ReadInteger(tag);
  };
  try {
    while (c.next < lines.size()) {
      c.current = lines[c.next++];
      // The second pass catches lines whose tags come earlier in the test order than the line
      // before them. Lines further out of order are reached by later turns of the outer loop.
      for (int pass = 0; pass < 2; ++pass) {
        c.matched = false;
        text("Orientation", read.Orientation);
        text("TemplateName", read.TemplateName);
        integer("FastRun", read.FastRun);
        integer("MakeExcelSheet", read.MakeExcelSheet);
        integer("AddProjectId", read.AddProjectId);
        integer("AddSort", read.AddSort);
        integer("AddHeader", read.AddHeader);
        integer("AddDescription", read.AddDescription);
        integer("KeepExcelOpen", read.KeepExcelOpen);
        integer("DayAndNightValue", read.DayAndNightValue);
        integer("Energyneed", read.Energyneed);
        integer("Powerneed", read.Powerneed);
        integer("BoughtEnergy", read.BoughtEnergy);
        integer("HeatBalance", read.HeatBalance);
        integer("SpecificEnergy", read.SpecificEnergy);
        integer("TotalOrPerM2", read.TotalOrPerM2);
        integer("BuildingParam", read.BuildingParam);
        for (int g = 1; g <= kGroups; ++g) {
          const std::string stem(kListStems[static_cast<std::size_t>(g - 1)]);
          // Mirrors TemplateLines: the head lines of lists 2 to 6 hold BuildingParam and are read
          // back into it, not into the list.
          integer(stem + "-2)", g == 1 ? read.Sub(g, -2) : read.BuildingParam);
          integer(stem + "-1)", g == 1 ? read.Sub(g, -1) : read.BuildingParam);
          const Integer n = read.Sub(g, -1);
          // The count limits the loop below and has to be within the list before Sub is called
          // with it. A count of -1 in list 1 is reported as "<EnergyNeed_Sub_(-1)> -1". The test
          // runs in each pass, also for lists the file does not mention.
          if (n < 0 || n > kListLast + 1) throw TemplateDamage{"<" + stem + "-1)> " + std::to_string(n)};
          for (int i = 0; i < n; ++i) integer(stem + std::to_string(i) + ")", read.Sub(g, i));
        }
        integer("AddMultiInfo", read.AddMultiInfo);
        text("QN7Fil", read.QN7Fil);
        text("Exceldok", read.Exceldok);
        text("KörningsID", read.KörningsID);
        text("Kommentar", read.Kommentar);
        integer("Act_NrOfRun", read.Act_NrOfRun);
        integer("NextFreeColumn", read.NextFreeColumn);
        anyTag = anyTag || c.matched;
      }
    }
    // Without this test a text file of another kind would be accepted with nothing read from it.
    // An empty file ends here as well, since the loop above does not run.
    if (!anyTag) throw TemplateDamage{"<Orientation> ... <NextFreeColumn>"};
  } catch (const TemplateDamage& d) {
    MsgBox(heading + "\n" + FullFileName.string() + "\n" + d.what, vbOKOnly | vbExclamation);
    return false;
  }
  *this = std::move(read);
  return true;
}

// The folder without its last separator: "C:\Runs\Proj.qn7" gives "C:\Runs". A bare name gives an
// empty text, and so does a file directly under "/".
std::string ExcelResults_Class::GetDirPart(std::string_view Text) {
  const std::size_t at = LastSeparator(Text);
  return at == std::string_view::npos ? std::string() : std::string(Text.substr(0, at));
}

// A bare name gives an empty text and not the name itself. SetProjektFiles and RunLabel rely on
// this and then fall back on the whole text.
std::string ExcelResults_Class::GetFilePart(std::string_view Text) {
  const std::size_t at = LastSeparator(Text);
  return at == std::string_view::npos ? std::string() : std::string(Text.substr(at + 1));
}

// Id names the file being set, and the other one follows it into the same folder. Setting QN7Fil
// to "D:\Runs\House.qn7" while Exceldok is "C:\Docs\Proj.xlsx" makes Exceldok "D:\Runs\Proj.xlsx".
// Any other Id changes nothing.
void ExcelResults_Class::SetProjektFiles(std::string_view Id, const std::string& Text) {
  // The other file goes beside this one, with this one's separator; a name without a folder
  // takes the other file's bare name, never the root folder.
  const std::size_t at = LastSeparator(Text);
  // The separator is kept at the end, so the file name can be joined on directly; without a folder
  // the text is empty and the bare name remains.
  const std::string folder = at == std::string::npos ? std::string() : Text.substr(0, at + 1);
  if (Id == "QN7Fil") {
    const std::string file = GetFilePart(Exceldok).empty() ? Exceldok : GetFilePart(Exceldok);
    QN7Fil = Text;
    Exceldok = folder + file;
  } else if (Id == "Exceldok") {
    const std::string file = GetFilePart(QN7Fil).empty() ? QN7Fil : GetFilePart(QN7Fil);
    Exceldok = Text;
    QN7Fil = folder + file;
  }
}

// The column comes first in the name and in the place in preview_: column 3, row 5 is
// "TestTextS_3_5". A place without a label gives an empty text, which WriteCell takes as nothing
// to fill.
std::string ExcelResults_Class::PreViewLabel(int Col, int Row) const {
  CheckSubscript(Col, 1, kPreviewSize);
  CheckSubscript(Row, 1, kPreviewSize);
  if (!preview_[static_cast<std::size_t>((Col - 1) * kPreviewSize + (Row - 1))]) return {};
  return "TestTextS_" + std::to_string(Col) + "_" + std::to_string(Row);
}

// ---- Layout -----------------------------------------------------------------------------------

Integer ExcelResults_Class::CountCols(Integer StartColumn) const {
  // Three columns for day, night and total, or one for the total. The description and the unit get
  // columns just for the run that starts in column 1; later runs share them.
  Integer n = DayAndNightValue == 1 ? 3 : 1;
  if (StartColumn == 1 && AddDescription == 1) ++n;
  if (StartColumn == 1 && AddSort == 1) ++n;
  return n;
}

// Adds up the rows of the chosen groups; a group with order 0 drops out together with its whole
// list. With the defaults it is 1 for the project, 6 captions and 20 + 20 + 19 + 14 + 18 + 2 = 93
// items, in all 100.
Integer ExcelResults_Class::CountRows() {
  Integer n = AddProjectId == 1 ? 1 : 0;
  for (int g = 1; g <= kGroups; ++g) {
    if (Order(0, g - 1) <= 0) continue;
    if (AddHeader == 1) ++n;
    const int items = static_cast<int>(Order(g, -1));
    for (int j = 0; j < std::min(items, kListLast + 1); ++j)
      if (Order(g, j) > 0) ++n;
  }
  return n;
}

namespace {

// No exported cell is a formula: a text beginning with "=" (a run name, an identity or comment
// the user typed) is written as the text it is; other entries as the spreadsheet takes them, so
// that figures stay numbers.
void PutExportCell(Worksheet& sheet, Long row, Long column, const Variant& value) {
  // The test for an empty text has to come first, since front() is undefined on an empty string.
  if (value.Type() == VbVarType::String && !value.GetString().empty() && value.GetString().front() == '=')
    sheet.SetText(row, column, value.GetString());
  else
    sheet.SetFormula(row, column, value);
}

}  // namespace

// The row writers think in portrait terms, and the swap for landscape is made here. Code that goes
// to the sheet directly, as the number format in Export does, has to swap for itself.
void ExcelResults_Class::WriteCell(Long Row, Long Col, const Variant& Value) {
  if (Orientation == "Landscape") std::swap(Row, Col);
  if (Test == 1) {
    // The preview shows just the upper left corner of the table. Values outside it, or for places
    // without a label, are dropped without a message.
    if (Row < 1 || Col < 1 || Row > kPreviewSize || Col > kPreviewSize) return;
    const std::string name = PreViewLabel(static_cast<int>(Col), static_cast<int>(Row));
    FormAccess* form = Forms().Find(kExportForm);
    if (name.empty() || form == nullptr || !form->HasControl(name)) return;
    form->SetCaption(name, Value.Type() == VbVarType::String ? Value.GetString() : CStr(Value));
    return;
  }
  // Without a sheet the value is silently dropped, so a caller that forgets to set sheet_ gets an
  // empty export and no error.
  if (sheet_ != nullptr) PutExportCell(*sheet_, Row, Col, Value);
}

void ExcelResults_Class::MakePreviewCell(FormAccess& form, int X, int Y) {
  const std::string name = "TestTextS_" + std::to_string(X) + "_" + std::to_string(Y);
  if (!form.HasControl(name)) form.AddLabel(name, "Test_PB");
  // The mark is what makes PreViewLabel return this name; an unmarked label would never be filled
  // by WriteCell.
  preview_[static_cast<std::size_t>((X - 1) * kPreviewSize + (Y - 1))] = true;
  // The template label's look; a window without a layout side keeps the labels' own.
  form.SetCaption(name, "");
  form.SetBackColor(name, form.BackColor("Mall"));
  form.SetFontSize(name, form.FontSize("Mall"));
  form.SetVisible(name, form.Visible("Mall"));
  if (auto* layout = dynamic_cast<FormLayout*>(&form)) {
    layout->SetFontBold(name, layout->FontBold("Mall"));
    layout->SetAlignment(name, layout->Alignment("Mall"));
    layout->SetBackStyle(name, layout->BackStyle("Mall"));
    layout->SetWidth(name, layout->Width("Mall"));
    layout->SetHeight(name, layout->Height("Mall"));
    // The position is worked out from the label's own width and height, so those must be set
    // first. BuildPreviewGrid then moves the first five columns again, because column 1 may be
    // wider.
    layout->SetLeft(name, (X - 1) * layout->Width(name));
    layout->SetTop(name, (Y - 1) * layout->Height(name));
  }
}

// Labels outside the new block are removed first, then the block is made or refreshed, with its
// captions emptied. Export calls this before it writes any cell.
void ExcelResults_Class::BuildPreviewGrid(FormAccess& form, int sheetRows, int sheetCols, Integer StartColumn) {
  const auto cell = [](int x, int y) { return "TestTextS_" + std::to_string(x) + "_" + std::to_string(y); };
  // Only x is checked, because it is also asked for x + 1, which can lie one past the last column.
  // The row always comes from a loop within the grid.
  const auto has = [&](int x, int y) {
    return x >= 1 && x <= kPreviewSize && preview_[static_cast<std::size_t>((x - 1) * kPreviewSize + (y - 1))];
  };
  auto* layout = dynamic_cast<FormLayout*>(&form);
  // In portrait the descriptions stand in the first column, which is therefore made twice as wide.
  // In landscape they run along the first row and the columns stay equal.
  const bool wideFirst = AddDescription == 1 && Orientation != "Landscape";
  // Every earlier cell outside the new block goes, whichever column it stood in.
  for (int y = 1; y <= kPreviewSize; ++y) {
    bool anyCell = false;
    for (int x = 1; x <= kPreviewSize; ++x) {
      if (!has(x, y)) continue;
      anyCell = true;
      if (x == StartColumn && has(x + 1, y) && layout != nullptr)
        layout->SetWidth(cell(x, y), layout->Width(cell(x + 1, y)) * (wideFirst ? 2 : 1));
      if (x > sheetCols || y > sheetRows) {
        const std::string name = cell(x, y);
        // The form may no longer have the label, so it is asked first; the mark is cleared in
        // either case.
        if (form.HasControl(name)) form.RemoveControl(name);
        preview_[static_cast<std::size_t>((x - 1) * kPreviewSize + (y - 1))] = false;
      }
    }
    // Blocks are built from row 1 downwards, so an empty row means that no labels lie below it.
    // anyCell is set before a label is removed, so a row cleared in this very loop does not end it
    // early.
    if (!anyCell) break;
  }
  if (form.HasControl("Test_PB")) form.SetVisible("Test_PB", true);
  for (int x = 1; x <= std::min(sheetCols, kPreviewSize); ++x) {
    for (int y = 1; y <= std::min(sheetRows, kPreviewSize); ++y) {
      MakePreviewCell(form, x, y);
      if (layout == nullptr) continue;
      const std::string name = cell(x, y);
      if (x == 1) {
        layout->SetWidth(name, layout->Width("Mall") * (wideFirst ? 2 : 1));
        layout->SetLeft(name, 0);
      } else if (x == 2) {
        layout->SetLeft(name, layout->Width(cell(1, y)));
      } else if (x == 3) {
        layout->SetLeft(name, layout->Width(cell(1, y)) + layout->Width(cell(2, y)));
      } else if (x == 4 || x == 5) {
        // The column to the left has already been placed, because the columns are the outer loop.
        // With a template width of 100 and a wide first column, columns 1 to 4 start at 0, 200,
        // 300 and 400.
        layout->SetLeft(name, layout->Left(cell(x - 1, y)) + layout->Width(cell(x - 1, y)));
      }
      if (abort_) return;
    }
  }
}

// Value1 is the total although it comes first; Value2 and Value3 are day and night. They are
// written as day, night, total to fit the captions of Export. Numbers are expected per m² in the
// base unit, while texts are written unchanged.
void ExcelResults_Class::ExportValueRow(Integer ActualRow, Integer ActualCol, const std::string& ChanelName,
                                        Single Value1, const Variant& Value2, const Variant& Value3) {
  Integer a = ActualCol;
  if (ActualCol == 1 && AddDescription == 1) {
    WriteCell(ActualRow, 1, Variant(ChanelName));
    a = 2;
  }
  const auto figure = [&](Single value, int decimals) { return ShownFigure(value, decimals); };
  const auto shown = [&](const Variant& v) -> Variant {
    if (!IsNumber(v)) return v;
    const Single value = static_cast<Single>(v.ToDouble());
    // Percentages are finished figures and must leave before the divisor and the floor area are
    // applied.
    if (percentRows_) return figure(value, 2);
    // A divisor of 0 counts as 1, so a unit that has not been set leaves the figure as it is
    // instead of dividing by zero.
    const Single divisor = unitDivisor_ == 0.0F ? 1.0F : unitDivisor_;
    // With a divisor of 1000, 45000 Wh per m² is shown as 45.00. If totals are wanted and the area
    // is 200 m², the line below gives 200 * 45000 / 1000 = 9000.0.
    if (TotalOrPerM2 != 0) return figure(static_cast<Single>(value / divisor), 2);
    return figure(static_cast<Single>(Bv().Bv_Totalyta * value / divisor), 1);
  };
  if (DayAndNightValue == 1) {
    WriteCell(ActualRow, a, shown(Value2));
    WriteCell(ActualRow, a + 1, shown(Value3));
    WriteCell(ActualRow, a + 2, shown(Variant(Value1)));
    if (ActualCol == 1 && AddSort == 1) WriteCell(ActualRow, a + 3, Variant(unitText_));
  } else {
    WriteCell(ActualRow, a, shown(Variant(Value1)));
    if (ActualCol == 1 && AddSort == 1) WriteCell(ActualRow, a + 1, Variant(unitText_));
  }
}

// Three and two decimals are honoured as asked; any other number means one decimal.
Variant ExcelResults_Class::ShownFigure(Single value, int decimals) const {
  // The preview shows the figure as the user's locale writes it; the workbook gets the number at
  // the same rounding, which no locale changes.
  if (Test == 1) return Variant(Format(value, decimals == 3 ? "0.000" : decimals == 2 ? "0.00" : "0.0"));
  // Scale, round, scale back: 12.346 with two decimals becomes 1234.6, then 1235, then 12.35.
  const double scale = decimals == 3 ? 1000.0 : decimals == 2 ? 100.0 : 10.0;
  return Variant(std::round(static_cast<double>(value) * scale) / scale);
}

// For values that are ready to show: nothing is converted or rounded here. The total is Value3,
// unlike in ExportValueRow, and it is the one kept when day and night are switched off.
void ExcelResults_Class::ExportTextRow(Integer ActualRow, Integer ActualCol, const std::string& ChanelName,
                                       const Variant& Value1, const Variant& Value2, const Variant& Value3,
                                       const std::string& Sort) {
  if (ActualCol == 1 && AddDescription == 1) {
    // Without a unit column the unit is joined to the name, as in "Um [W/m²,°C]", so that it is
    // not lost.
    WriteCell(ActualRow, 1, Variant(AddSort == 1 ? ChanelName : ChanelName + " " + Sort));
    if (DayAndNightValue == 1) {
      WriteCell(ActualRow, 2, Value1);
      WriteCell(ActualRow, 3, Value2);
      WriteCell(ActualRow, 4, Value3);
      if (AddSort == 1) WriteCell(ActualRow, 5, Variant(Sort));
    } else {
      WriteCell(ActualRow, 2, Value3);
      if (AddSort == 1) WriteCell(ActualRow, 3, Variant(Sort));
    }
    return;
  }
  // No description is written from here on: either the column is switched off or this is a later
  // run beside the first. The unit follows the last value, and again only for the run in column 1.
  const Integer c = ActualCol;
  if (DayAndNightValue == 1) {
    WriteCell(ActualRow, c, Value1);
    WriteCell(ActualRow, c + 1, Value2);
    WriteCell(ActualRow, c + 2, Value3);
    if (c == 1 && AddSort == 1) WriteCell(ActualRow, 4, Variant(Sort));
  } else {
    WriteCell(ActualRow, c, Value3);
    if (c == 1 && AddSort == 1) WriteCell(ActualRow, 2, Variant(Sort));
  }
}

CellRange ExcelResults_Class::WriteRunTable(MemoryWorksheet& sheet) {
  // Puts the three members back when the function is left, also by an exception, so that sheet_
  // does not keep pointing at the caller's sheet. The member e has to stay first: members are
  // initialised in order, and the defaults of the others read from it.
  struct Keep {
    ExcelResults_Class& e;
    Integer test = e.Test, next = e.NextFreeColumn;
    Worksheet* sheet = e.sheet_;
    ~Keep() {
      e.Test = test;
      e.NextFreeColumn = next;
      e.sheet_ = sheet;
    }
  } keep{*this};
  Test = 0;
  sheet_ = &sheet;
  Export("", "", 1, 1);
  // Starts at the first cell, so a sheet without cells still gives a valid range of one cell.
  CellRange used{1, 1, 1, 1};
  for (const auto& [at, cell] : sheet.Cells()) {
    used.lastRow = std::max(used.lastRow, at.first);
    used.lastColumn = std::max(used.lastColumn, at.second);
  }
  return used;
}

// The first two arguments are not used. The run is written from row StartRad on, at StartColumn,
// into the target the caller has set up; saving is left to the caller.
void ExcelResults_Class::Export(std::string_view /*FileName*/, std::string_view /*RunId*/, Integer StartRad,
                                Integer StartColumn) {
  // A Cancel from an earlier export would otherwise stop this one after its first group.
  abort_ = false;
  FormAccess* form = Forms().Find(kExportForm);
  auto* layout = form != nullptr ? dynamic_cast<FormLayout*>(form) : nullptr;
  // The progress bar is used when both of its controls exist. Without the form the export still
  // writes the sheet, just without bar and preview.
  const bool bar = form != nullptr && form->HasControl("B_Graf_1") && form->HasControl("B_Graf_2");
  if (bar) {
    form->SetVisible("B_Graf_1", true);
    form->SetVisible("B_Graf_2", true);
    if (layout != nullptr) layout->SetWidth("B_Graf_2", 0);
  }
  ProcessPendingEvents();

  const std::string unitPerM2Energy = CaptionByLanguage("[kWh/m²,år]", "[kWh/m²,year]");
  const std::string unitEnergy = CaptionByLanguage("[kWh/år]", "[kWh/year]");
  const bool perM2 = TotalOrPerM2 != 0;
  struct Caption {
    std::string title, day, night, total;
  };
  const std::string sum = CaptionByLanguage("Summa", "Sum");
  // Indexed by group number 0 to 5, like GroupFields. The last two groups have no day and night
  // captions because their rows carry a total only.
  std::array<Caption, kGroups> captions{
      Caption{ExportText(2871), ExportText(481), ExportText(480), sum},
      Caption{ExportText(2875), ExportText(481), ExportText(480), ExportText(2876)},
      Caption{CaptionByLanguage("Köpt energi", "Bought energy"), ExportText(481), ExportText(480), sum},
      Caption{CaptionByLanguage("Förluster", "Losses"), ExportText(481), ExportText(480), sum},
      Caption{CaptionByLanguage("Specifik energi", "Specific energy"), "", "", sum},
      Caption{CaptionByLanguage("Byggnadsparametrar", "Building parameters"), "", "",
              CaptionByLanguage("Byggnaden", "The building")}};
  // Without a unit column the caption is the place where the reader finds the unit, so it is added
  // to the title.
  if (AddSort == 0) {
    const std::string energySuffix = perM2 ? " " + unitPerM2Energy : " " + unitEnergy;
    captions[0].title += energySuffix;
    captions[1].title += perM2 ? " [W/m²]" : " [kW]";
    captions[2].title += energySuffix;
    captions[3].title += HeatBalance_Option != 0 ? std::string("[%]") : energySuffix;
    captions[4].title += energySuffix;
    captions[5].title += " [-]";
  }

  int sheetRows = CountRows();
  int sheetCols = CountCols(StartColumn);
  if (Orientation != "Portrait") std::swap(sheetRows, sheetCols);
  // In portrait with description, unit, day and night the first run takes columns 1 to 5 and this
  // becomes 6; a second run there takes three columns and makes it 9. A preview must not move it,
  // since no run is written to the workbook.
  if (Test == 0) NextFreeColumn = static_cast<Integer>(StartColumn + sheetCols);

  int groupsToWrite = 0;
  for (int g = 0; g < kGroups; ++g) {
    const Single order = Order(0, g);
    // The same range of orders as in the writing loop below, so the steps of the bar add up to its
    // full width.
    if (order > 0 && order < 100) ++groupsToWrite;
  }
  // At least 1, because with no group chosen the width would be divided by zero.
  const double step = bar && layout != nullptr ? layout->Width("B_Graf_1") / std::max(1, groupsToWrite) : 0.0;

  const auto aborted = [&] {
    MsgBox("EXPORT AVBRÖTS!", vbOKOnly);
  };
  if (Test == 1 && form != nullptr) {
    // Has to come before the first WriteCell, which fills existing labels and does not create any.
    BuildPreviewGrid(*form, sheetRows, sheetCols, StartColumn);
    if (abort_) return aborted();
  }

  if (AddProjectId == 1) {
    const std::string P = ProjectHeadName();
    const std::string S = ChangeStampText(Pv().Pv_ChangeTime);
    const Integer R = StartRad;
    // Without a description column the label and its value share one cell. Otherwise the labels
    // stand in column 1 and the values in column 2, and a later run writes its values alone at its
    // own start column.
    if (StartColumn == 1 && AddDescription == 0) {
      WriteCell(R, 1, Variant(ExportText(2913) + P));
      WriteCell(R + 1, 1, Variant(ExportText(2914) + S));
    } else {
      const Integer C = StartColumn == 1 ? 2 : StartColumn;
      if (StartColumn == 1) {
        WriteCell(R, 1, Variant(ExportText(2913)));
        WriteCell(R + 1, 1, Variant(ExportText(2914)));
      }
      WriteCell(R, C, Variant(P));
      WriteCell(R + 1, C, Variant(S));
      if (Test == 0 && sheet_ != nullptr) {
        Long row = R + 1, col = C;
        // This goes to the sheet past WriteCell, so the swap made there has to be repeated for the
        // format to reach the cell that holds the stamp.
        if (Orientation == "Landscape") std::swap(row, col);
        sheet_->SetNumberFormat(CellRange{row, col, row, col}, "0");
      }
    }
  }

  // The two head rows are left free even when AddProjectId is 0, so the first group starts in the
  // same row either way: with StartRad 4 it is row 6.
  Integer r = static_cast<Integer>(StartRad + 2);
  std::array<bool, kGroups> written{};
  // Each turn takes the unwritten group with the smallest order from 1 to 99. Orders 3, 1, 0, 2
  // for the first four groups write the second, the fourth and then the first, and leave the third
  // out. Equal orders go by group number, because the comparison is strict.
  for (;;) {
    int next = -1;
    Single best = 100;
    for (int g = 0; g < kGroups; ++g) {
      if (written[static_cast<std::size_t>(g)]) continue;
      const Single order = Order(0, g);
      if (order > 0 && order < best) {
        best = order;
        next = g;
      }
    }
    if (next < 0) break;
    const Caption& cap = captions[static_cast<std::size_t>(next)];
    if (AddHeader == 1) {
      if (DayAndNightValue == 1 && AddDescription == 1) {
        WriteCell(r, 1, Variant(cap.title));
        WriteCell(r, 2, Variant(cap.day));
        WriteCell(r, 3, Variant(cap.night));
        WriteCell(r, 4, Variant(cap.total));
        r = static_cast<Integer>(r + 1);
      } else if (DayAndNightValue == 1) {
        WriteCell(r, 1, Variant(cap.title));
        WriteCell(r + 1, 1, Variant(cap.day));
        WriteCell(r + 1, 2, Variant(cap.night));
        WriteCell(r + 1, 3, Variant(cap.total));
        // Without a description column the title has no place beside day, night and total, so it
        // gets a row of its own and the caption takes two rows instead of one.
        r = static_cast<Integer>(r + 2);
      } else {
        WriteCell(r, StartColumn == 1 && AddDescription == 1 ? 2 : StartColumn, Variant(cap.title));
        r = static_cast<Integer>(r + 1);
      }
    }
    // ExportGroupBalance may switch this on and also change unitText_. Both are set anew for each
    // group, so neither reaches the next one.
    percentRows_ = false;
    // The figures arrive in W or Wh per m². Power per m² is already in its shown unit and keeps
    // the divisor 1; total power in kW and all energies are divided by 1000.
    switch (next) {
      case 1:
        unitText_ = perM2 ? "[W/m²]" : "[kW]";
        unitDivisor_ = perM2 ? 1.0F : 1000.0F;
        break;
      case 5:
        unitText_ = "[-]";
        unitDivisor_ = 1000.0F;
        break;
      default:
        unitText_ = perM2 ? unitPerM2Energy : unitEnergy;
        unitDivisor_ = 1000.0F;
        break;
    }
    // Each writer gets r by reference and moves it past its rows, so the next group continues
    // right below.
    switch (next) {
      case 0: ExportGroupEnergy(0, r, StartColumn); break;
      case 1: ExportGroupEnergy(1, r, StartColumn); break;
      case 2: ExportGroupBoughtEnergy(0, r, StartColumn); break;
      case 3: ExportGroupBalance(0, r, StartColumn); break;
      case 4: ExportGroupSpecEnergy(r, StartColumn); break;
      default: ExportGroupBuildingData(r, StartColumn); break;
    }
    percentRows_ = false;
    if (bar && layout != nullptr) layout->SetWidth("B_Graf_2", layout->Width("B_Graf_2") + step);
    ProcessPendingEvents();
    written[static_cast<std::size_t>(next)] = true;
    // Checked after the whole group, so a Cancel lets most writers finish their list first. Cells
    // already written stay.
    if (abort_) return aborted();
  }
  if (bar) {
    form->SetVisible("B_Graf_1", false);
    form->SetVisible("B_Graf_2", false);
    if (layout != nullptr) layout->SetWidth("B_Graf_2", 0);
  }
}

// ---- Group writers ----------------------------------------------------------------------------

template <class RowWriter>
void ExcelResults_Class::WriteChosenItems(int list, Integer& ActualRow, RowWriter write, bool stopOnAbort) {
  // Capped at kListLast, which is the last subscript Sub accepts and the last place in done.
  const int n = std::min<int>(static_cast<int>(Order(list, -1)), kListLast);
  std::array<bool, kListLast + 1> done{};
  // The same choice as among the groups: the smallest order from 1 to 99 first, equal ones by
  // place. Orders 2, 0, 1 write place 2 and then place 0, and leave place 1 out.
  for (;;) {
    // Only the building data asks for this. The other writers finish their list after a Cancel,
    // and Export then stops.
    if (stopOnAbort && abort_) return;
    int next = -1;
    Single best = 100;
    for (int j = 0; j <= n; ++j) {
      if (done[static_cast<std::size_t>(j)]) continue;
      const Single order = Order(list, j);
      if (order > 0 && order < best) {
        best = order;
        next = j;
      }
    }
    if (next < 0) return;
    write(next, ActualRow);
    // The row moves on even when write put nothing in it. This keeps an item in the same row for
    // every run, which matters because later runs stand beside the first without names of their
    // own.
    ActualRow = static_cast<Integer>(ActualRow + 1);
    done[static_cast<std::size_t>(next)] = true;
  }
}

namespace {

// A building total per m² in Wh: the export's base unit. A building without floor area has none.
Single ExportPerSquareMetre(double total) {
  const double area = Bv().Bv_Totalyta;
  // Brings a kWh total to Wh per m²: 9000 kWh on 200 m² gives 45000. ExportValueRow reverses both
  // steps when totals are wanted.
  return area > 0 ? static_cast<Single>(total / area * 1000.0) : 0.0F;
}

// The third index p is the period: 0 the total, 1 the day, 2 the night. Without a heat supply the
// value is 0, so the rows are still written.
Single CombinedValue(Integer i, Integer k, Integer p, Integer c) {
  Primärenergi* supply = MyPrimEnergy();
  return supply == nullptr ? 0.0F : ExportPerSquareMetre(supply->Combined.at(i, k, p, c));
}

// The rows' names in the language shown: a later run's column is written beside them by its
// place, never found by its name. The electricity total is less the cells' yield, which stands
// above it as deducted.
constexpr std::array<std::array<const char*, 20>, 2> kEnergyRowNames{{
    {"Radiatorvärme", "Ventilationsvärme", "Varmvattenvärme", "Solfångarvärme", "Värme Totalt", "Återvunnen värme",
     "El kylmaskin vattenkrets", "El kylmaskin batteri", "Belysningsel", "MaskinEl", "FläktEl", "Extra El",
     "Solcellsel (avgår)", "Total El", "Kyla vattenkrets", "Kyla batteri", "Total Kyla", "Återvunnen Kyla",
     "Avgiven värme person", "Solvärme genom fönster"},
    {"Radiator heat", "Ventilation heat", "Hot-water heat", "Solar-collector heat", "Total heat", "Recovered heat",
     "Electricity, chiller water circuit", "Electricity, chiller coil", "Lighting electricity",
     "Appliance electricity", "Fan electricity", "Extra electricity", "Solar-cell electricity (deducted)", "Total electricity",
     "Cooling, water circuit", "Cooling coil", "Total cooling", "Recovered cooling", "Heat given off by people",
     "Solar heat through windows"}}};
// The result window's row of each item; -1 the collector, -2 the solar cells.
constexpr std::array<Integer, 20> kEnergyRowSources{0, 1, 2, -1, 3, 4, 5, 6, 7, 8, 9, 10, -2, 11, 12, 13, 14, 15, 36, 37};

// Five blocks of four: radiator, ventilation, hot water and their total. ExportGroupBoughtEnergy
// works out what to read from a row's place in this table, so names must not be moved or inserted
// without changing it. Both languages need the same order.
constexpr std::array<std::array<const char*, 20>, 2> kBoughtRowNames{{
    {"Prod.Radiatorvärme", "Prod.Ventilationsvärme", "Prod.Varmvattenvärme", "Prod.Värme totalt",
     "Köpt.Radiatorvärme", "Köpt.Ventilationsvärme", "Köpt.Varmvattenvärme", "Köpt.Värme totalt",
     "Prod.Radiatorvärme-El", "Prod.Ventilationsvärme-El", "Prod.Varmvattenvärme-El", "Prod.Värme-El totalt",
     "Köpt.Radiatorvärme-El", "Köpt.Ventilationsvärme-El", "Köpt.Varmvattenvärme-El", "Köpt.Värme-El totalt",
     "Prod.Radiatorvärme-Solfångare", "Prod.Ventilationsvärme-Solfångare", "Prod.Varmvattenvärme-Solfångare",
     "Prod.Värme-Solfångare totalt"},
    {"Prod. radiator heat", "Prod. ventilation heat", "Prod. hot-water heat", "Prod. heat total",
     "Bought radiator heat", "Bought ventilation heat", "Bought hot-water heat", "Bought heat total",
     "Prod. radiator heat, electricity", "Prod. ventilation heat, electricity", "Prod. hot-water heat, electricity",
     "Prod. heat, electricity total", "Bought radiator heat, electricity", "Bought ventilation heat, electricity",
     "Bought hot-water heat, electricity", "Bought heat, electricity total", "Prod. radiator heat, solar collector",
     "Prod. ventilation heat, solar collector", "Prod. hot-water heat, solar collector",
     "Prod. heat, solar collector total"}}};

// In the order of the figures that ExportGroupBalance collects in q; name and figure are joined by
// their place alone.
constexpr std::array<std::array<const char*, 14>, 2> kBalanceRowNames{{
    {"Transmission söderfasad", "Transmission österfasad", "Transmission västerfasad", "Transmission norrfasad",
     "Tran.fasader exkl fönster ", "Transmission fönster", "Transmission fasader", "Trans.tak exkl fönster",
     "Transmission tak", "Transmission bottenplatta", "Transmission", "Luftläckage", "Ventilation",
     "Avloppsförluster"},
    {"Transmission south facade", "Transmission east facade", "Transmission west facade",
     "Transmission north facade", "Trans. facades without windows ", "Transmission windows",
     "Transmission facades", "Trans. roof without windows", "Transmission roof", "Transmission ground slab",
     "Transmission", "Air leakage", "Ventilation", "Waste-water losses"}}};

// In the order of the values array in ExportGroupSpecEnergy; a new row needs a name in both
// languages and a figure at the same place.
constexpr std::array<std::array<const char*, 18>, 2> kSpecRowNames{{
    {"Radiatorvärme", "Ventilationsvärme", "Varmvattenvärme", "Värme", "Fjärrkyla", "El kylmaskin vattenkrets",
     "El kylmaskin batteri", "Belysning", "Maskiner", "Fläktar", "Extra elanvändare", "Solceller", "Fastighetsel",
     "Solfångare", "Specifik energianv.", "Max installerad effekt", "Tillägg pga luftflödet",
     "Tillägg pga stor area"},
    {"Radiator heat", "Ventilation heat", "Hot-water heat", "Heat", "District cooling",
     "Electricity, chiller water circuit", "Electricity, chiller coil", "Lighting", "Appliances", "Fans",
     "Extra electricity users", "Solar cells", "Property electricity", "Solar collectors", "Specific energy use",
     "Max installed power", "Addition for the air flow", "Addition for a large area"}}};

// The first index of the name tables. Any language other than English gets the Swedish names.
int RowLanguage() { return IsEnglishLanguage() ? 1 : 0; }

}  // namespace

// Serves two groups: TV 0 reads list 1 for energy and TV 1 reads list 2 for power, with the same
// twenty rows. TV is also handed to SelectType to pick the matching figures.
void ExcelResults_Class::ExportGroupEnergy(Integer TV, Integer& ActualRow, Integer ActualCol) {
  WriteChosenItems(
      TV == 0 ? 1 : 2, ActualRow,
      [&](int j, Integer row) {
        if (j >= static_cast<int>(kEnergyRowSources.size())) return;  // no such row: left empty
        const Integer source = kEnergyRowSources[static_cast<std::size_t>(j)];
        std::array<Single, 3> v{};
        if (source == -1) {
          // The heat the collectors delivered (kind 2), as the result window's row shows it.
          for (Integer p = 0; p < 3; ++p) v[static_cast<std::size_t>(p)] = CombinedValue(10, 0, p, 2);
        } else {
          FysikalClass* part = source == -2 ? &YearResult().Part(ResultPart::SolCellPart) : GetObject(source);
          // A source without a result object leaves its row empty; WriteChosenItems still moves to
          // the next row.
          if (part == nullptr) return;
          for (Integer p = 0; p < 3; ++p) v[static_cast<std::size_t>(p)] = part->SelectType(TV, p);
          // For the heat given off by people the total comes from PersonPart, while day and night
          // stay those of the row's own object.
          if (source == 36) v[0] = YearResult().Part(ResultPart::PersonPart).SelectType(TV, 0);
        }
        ExportValueRow(row, ActualCol, kEnergyRowNames[RowLanguage()][static_cast<std::size_t>(j)], v[0], Variant(v[1]),
                       Variant(v[2]));
      },
      false);
}

void ExcelResults_Class::ExportGroupBoughtEnergy(Integer /*TV*/, Integer& ActualRow, Integer ActualCol) {
  WriteChosenItems(
      3, ActualRow,
      [&](int j, Integer row) {
        if (j >= static_cast<int>(kBoughtRowNames[0].size())) {
          IndexMessage("Can't set order(0) in Class ExcelResults_Class:ExportGroupBoughtEnergy with index " +
                       std::to_string(j));
          return;
        }
        // The place is split into block and use. Place 13 is in block 3 (13 / 4) with remainder 1,
        // which gives supplier index -1, use 2 and kind 3: the bought ventilation heat from
        // electricity. Blocks 1 and 3 are the bought ones and read kind 3, the others kind 2; use
        // 0 is the total of a block.
        constexpr std::array<Integer, 5> suppliers{0, 0, -1, -1, 10};
        constexpr std::array<Integer, 4> uses{1, 2, 3, 0};
        const Integer i = suppliers[static_cast<std::size_t>(j / 4)];
        const Integer k = uses[static_cast<std::size_t>(j % 4)];
        const Integer c = (j / 4 == 1 || j / 4 == 3) ? 3 : 2;
        ExportValueRow(row, ActualCol, kBoughtRowNames[RowLanguage()][static_cast<std::size_t>(j)], CombinedValue(i, k, 0, c),
                       Variant(CombinedValue(i, k, 1, c)), Variant(CombinedValue(i, k, 2, c)));
      },
      false);
}

// All fourteen rows are worked out for the three periods before any is written, because the
// percentages need the sum of the losses first.
void ExcelResults_Class::ExportGroupBalance(Integer /*TV*/, Integer& ActualRow, Integer ActualCol) {
  ResultatClass& R = YearResult();
  std::array<std::array<Single, 14>, 3> rows{};
  for (int p = 0; p < 3; ++p) {
    const auto T = [&](int j) { return static_cast<double>(R.Transmission(1, j).Ene(p)); };
    const double leak = R.OfriVent(1).Ene(p);
    const double vent = R.Vent(1).Ene(p);
    const double waste = R.Part(ResultPart::HeatWaterWaist).Ene(p);
    double D = 1.0;
    if (HeatBalance_Option != 0) {
      // One per cent of the period's losses, so that dividing by it gives percentages. Losses of
      // 120, 20, 50 and 10 add up to 200, D is 2, and the transmission shows as 60. The sum uses
      // these four because the other rows are parts of T(0) and would be counted twice.
      D = (T(0) + leak + vent + waste) / 100.0;
      unitText_ = "[%]";
      percentRows_ = true;
    }
    // A period without losses would divide by zero; with 1 its rows simply show 0.
    if (std::fabs(D) < 1e-20) D = 1.0;
    // The order must be that of kBalanceRowNames. T(23) is counted with the windows, which is why
    // it is taken off T(24) for the roof without windows.
    const std::array<double, 14> q{T(2) + T(7) + T(12), T(3) + T(8) + T(13), T(4) + T(9) + T(14),
                                   T(5) + T(10) + T(15), T(6), T(11) + T(23), T(6) + T(11), T(24) - T(23),
                                   T(24), T(1), T(0), leak, vent, waste};
    for (std::size_t j = 0; j < q.size(); ++j) rows[static_cast<std::size_t>(p)][j] = static_cast<Single>(q[j] / D);
  }
  WriteChosenItems(
      4, ActualRow,
      [&](int j, Integer row) {
        if (j >= static_cast<int>(kBalanceRowNames[0].size())) {
          IndexMessage("Can't set order(0) in Class ExcelResults_Class:ExportGroupBalance with index " +
                       std::to_string(j));
          return;
        }
        const auto s = static_cast<std::size_t>(j);
        ExportValueRow(row, ActualCol, kBalanceRowNames[RowLanguage()][s], rows[0][s], Variant(rows[1][s]), Variant(rows[2][s]));
      },
      false);
}

void ExcelResults_Class::ExportGroupSpecEnergy(Integer& ActualRow, Integer ActualCol) {
  BBR24& b = SpecificEnergyBreakdown();
  // The figures are read right below, so the calculation has to run first; otherwise they would be
  // those of an earlier one.
  b.Calc();
  // The breakdown's figures are kWh per m² (the installed power kW for the building): brought to
  // the base unit of the rows, Wh per m².
  const auto perM2 = [](const Variant& v) { return static_cast<Single>(CDbl(v) * 1000.0); };
  const std::array<Single, 18> values{
      perM2(b.Radiatorvärme), perM2(b.Ventilationsvärme), perM2(b.Varmvattenvärme), perM2(b.Värme),
      perM2(b.Fjärrkyla), perM2(b.Fastighetsel_KlylMaskWater), perM2(b.Fastighetsel_KlylMaskAir),
      perM2(b.Fastighetsel_Belysning), perM2(b.Fastighetsel_Maskiner), perM2(b.Fastighetsel_Fläktar),
      perM2(b.ExtraElAnvändare), perM2(b.Solceller), perM2(b.Fastighetsel), perM2(b.Solfångare),
      perM2(b.SpecifikEnergi), ExportPerSquareMetre(CDbl(b.MaxInstEffekt)), perM2(b.Tillägg_Luftflöde),
      perM2(b.Tillägg_Area)};
  WriteChosenItems(
      5, ActualRow,
      [&](int j, Integer row) {
        if (j >= static_cast<int>(values.size())) {
          IndexMessage("Can't set order(0) in Class ExcelResults_Class:ExportGroupSpecEnergy with index " +
                       std::to_string(j));
          return;
        }
        const auto s = static_cast<std::size_t>(j);
        // The empty texts stand for day and night and pass through unconverted, so just the total
        // column gets a figure.
        ExportValueRow(row, ActualCol, kSpecRowNames[RowLanguage()][s], values[s], Variant(std::string()), Variant(std::string()));
      },
      false);
}

// Place 0 writes the mean U-value, place 1 leaves its row empty, and places from 2 on give a
// message. The value is rounded to three decimals before it is handed over, since ExportTextRow
// writes values as they come.
void ExcelResults_Class::ExportGroupBuildingData(Integer& ActualRow, Integer ActualCol) {
  WriteChosenItems(
      6, ActualRow,
      [&](int j, Integer row) {
        if (j == 0) {
          ExportTextRow(row, ActualCol, "Um", Variant(std::string()), Variant(std::string()),
                        ShownFigure(CalcMeanUValue(), 3), "[W/m²,°C]");
        } else if (j >= 2) {
          IndexMessage("Can't set order(0) in Class ExcelResults_Class:ExportGroupBuildingData with index " +
                       std::to_string(j));
        }
      },
      true);
}

// ---- Workbook of a series of runs -------------------------------------------------------------

void ExcelResults_Class::CreateDirs(std::string_view FullFileName) {
  // Builds the path piece by piece: "C:/Runs/A/Proj.xlsx" creates "C:/Runs" and then "C:/Runs/A".
  // The first piece, a drive or the nothing before a leading slash, merely begins the path.
  std::string folder;
  std::size_t start = 0;
  bool first = true;
  for (;;) {
    const std::size_t at = FullFileName.find_first_of("\\/", start);
    if (at == std::string_view::npos) break;  // the last piece is the file
    const std::string_view piece = FullFileName.substr(start, at - start);
    if (first) {
      folder = std::string(piece);
      first = false;
    } else {
      folder += "/" + std::string(piece);
      // An error is not reported here. StartExcelDoc checks afterwards whether the folder exists
      // and shows the message.
      std::error_code ec;
      if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directory(folder, ec);
    }
    start = at + 1;
  }
}

std::string ExcelResults_Class::RunLabel(Integer n) const {
  // A name without a folder is the file's name itself, as for the series' other file.
  const std::string file = GetFilePart(QN7Fil);
  // Upper case makes the search below find the ending however it was typed: "C:\Runs\Proj.qn7" and
  // run 2 give "PROJ_2.QN7", while "Proj" without the ending gives "PROJ_2".
  std::string label = UCase(file.empty() ? QN7Fil : file);
  const std::string with = "_" + std::to_string(n) + ".QN7";
  bool numbered = false;
  // The search goes on behind the inserted text, because that text contains ".QN7" itself and
  // would otherwise be found again without end.
  for (std::size_t at = label.find(".QN7"); at != std::string::npos; at = label.find(".QN7", at + with.size())) {
    label.replace(at, 4, with);
    numbered = true;
  }
  // The label names the run's project file: without a number of its own every run would be
  // saved over the one before, and an upper-case series file over the series' own project.
  if (!numbered) label += "_" + std::to_string(n);
  return label;
}

namespace {

// Asks before anything is touched and names what is missing; when both are missing, the project
// file is the one reported.
bool ExportRunPossible(const ExcelResults_Class& e) {
  if (e.CheckRunPossibility()) return true;
  MsgBox(e.QN7Fil.empty() ? "QN7 fil saknas" : "KörningsID saknas", vbOKOnly, "Ofullständigt!");
  return false;
}

}  // namespace

void ExcelResults_Class::SaveProjectAs(const std::string& projectFile, const std::string& runLabel) {
  // Both values are set before Lp_Save_exp, which takes no arguments. They are not put back here,
  // so the program goes on with the run's file as its current project.
  appState().Ps_AktuelProjectFile = projectFile;
  appState().Ps_RunIdentity = runLabel;
  Lp_Save_exp();
}

// Starts a series: the user confirms, the folder is made, the run is written to a new workbook in
// memory, and that is saved. The project is saved under the run's label last, so a failed workbook
// leaves no project file for the run.
void ExcelResults_Class::StartExcelDoc() {
  if (!ExportRunPossible(*this)) return;
  const std::filesystem::path book = ExportFilePath(Exceldok);
  std::error_code ec;
  if (!std::filesystem::exists(book, ec)) {
    if (MsgBox("EXCEL fil hittas ej vill du skapa följande fil?\n" + Exceldok, vbYesNo, "Ny fil") != vbYes) return;
  } else {
    // The old workbook is replaced only by a whole new one; one that may not be written is
    // treated as open elsewhere.
    while (ExistsButMayNotBeWritten(book)) {
      // Asks again until the file can be written. Any answer but OK leaves with nothing changed.
      if (MsgBox("EXCEL filen \n" + Exceldok + "\nÄr öppen! stäng den och tryck på ok.", vbOKCancel, "Ny fil") != vbOK)
        return;
    }
  }
  CreateDirs(book.string());
  if (!book.parent_path().empty() && !std::filesystem::is_directory(book.parent_path(), ec)) {
    MsgBox(ExportText(kWorkbookFolderNotMade) + "\n" + book.parent_path().string(), vbOKOnly | vbExclamation);
    return;
  }
  // Kept for the case that writing fails: the counters must go on describing the workbook that is
  // still on the disk, or the next added run would land in the wrong column.
  const Integer oldRuns = Act_NrOfRun;
  const Integer oldNext = NextFreeColumn;
  Workbook workbook;
  Worksheet& sheet = workbook.AddSheet("Blad1");
  NextFreeColumn = 1;
  Act_NrOfRun = 1;
  const std::string label = QN7Fil + "_1";
  // The headings and the run's three entries fill rows 1 to 3, which is why Export starts at row
  // 4. They are written straight to the sheet and are not swapped for landscape.
  sheet.SetFormula(1, 1, Variant(std::string("QN7 filer")));
  sheet.SetFormula(2, 1, Variant(std::string("KörningsID'er")));
  sheet.SetFormula(3, 1, Variant(std::string("Kommentarer")));
  PutExportCell(sheet, 1, 2, Variant(label));
  PutExportCell(sheet, 2, 2, Variant(KörningsID));
  PutExportCell(sheet, 3, 2, Variant(Kommentar));
  Test = 0;
  sheet_ = &sheet;
  try {
    Export("FILENAME", "SIMULATION ID", 4, 1);
    // The sheet belongs to the local workbook, so the pointer must not outlive this function. It
    // is cleared on the error path too.
    sheet_ = nullptr;
    SaveWorkbookAsXlsx(workbook, book);
  } catch (const RuntimeError& e) {
    sheet_ = nullptr;
    Act_NrOfRun = oldRuns;
    NextFreeColumn = oldNext;
    MsgBox(ExportText(kWorkbookNotSaved) + "\n" + Exceldok + "\n" + e.what(), vbOKOnly | vbExclamation);
    return;
  }
  SaveProjectAs(label, label);
}

namespace {

// A cell of the in-memory sheet as the in-place writer takes it: the formula with its "=", the
// number or Boolean itself, the text as it stands.
Variant ExportCellWriteValue(const SheetCell& cell) {
  // Text and formula give the same kind of value here. AddExcelDoc passes a separate flag that
  // tells them apart, so a text beginning with "=" is not taken for a formula. An empty cell gives
  // an empty Variant, the same value that is used to clear one.
  switch (cell.kind) {
    case SheetCell::Kind::Number: return Variant(cell.number);
    case SheetCell::Kind::Boolean: return Variant(cell.number != 0.0);
    case SheetCell::Kind::Text:
    case SheetCell::Kind::Formula: return Variant(cell.text);
    case SheetCell::Kind::Empty: break;
  }
  return Variant();
}

}  // namespace

// Adds a run by comparison: the sheet is read into memory, the run is written there, and just the
// cells that differ go back into the file.
void ExcelResults_Class::AddExcelDoc() {
  if (!ExportRunPossible(*this)) return;
  const std::filesystem::path book = ExportFilePath(Exceldok);
  std::error_code ec;
  if (!std::filesystem::exists(book, ec)) {
    MsgBox("EXCEL fil hittas ej!\n" + Exceldok, vbOKOnly, "Saknad fil");
    return;
  }
  // The run goes into the user's workbook in place: every cell, style and sheet the export does
  // not write stays as the spreadsheet program saved it.
  Workbook workbook;
  try {
    workbook = ReadWorkbookFromXlsx(book);
  } catch (const RuntimeError& e) {
    MsgBox(ExportText(kWorkbookNotReadable) + "\n" + Exceldok + "\n" + e.what(), vbOKOnly | vbExclamation);
    return;
  }
  if (workbook.SheetCount() == 0) workbook.AddSheet("Blad1");
  MemoryWorksheet& sheet = workbook.Sheet(1);
  // This has to be a copy, since the sheet itself is changed below and is then compared with it.
  const auto before = sheet.Cells();
  const Integer run = static_cast<Integer>(Act_NrOfRun + 1);
  const Integer oldNext = NextFreeColumn;
  // Read before Export runs, because Export moves NextFreeColumn to the place after this run.
  const Integer column = NextFreeColumn;
  const std::string label = RunLabel(run);
  PutExportCell(sheet, 1, column, Variant(label));
  PutExportCell(sheet, 2, column, Variant(KörningsID));
  PutExportCell(sheet, 3, column, Variant(Kommentar));
  Test = 0;
  sheet_ = &sheet;
  try {
    Export("FILENAME", "SIMULATION ID", 4, column);
    sheet_ = nullptr;
    std::vector<XlsxCellWrite> writes;
    for (const auto& [at, cell] : sheet.Cells()) {
      const auto was = before.find(at);
      if (was != before.end() && was->second == cell) continue;
      writes.push_back({sheet.Name(), at.first, at.second, ExportCellWriteValue(cell), cell.kind == SheetCell::Kind::Text});
    }
    // Cells that were there before and are gone now are written as empty, which clears them in the
    // file.
    for (const auto& [at, cell] : before)
      if (sheet.Cells().count(at) == 0) writes.push_back({sheet.Name(), at.first, at.second, Variant(), false});
    WriteCellsIntoXlsx(book, book, writes);
  } catch (const RuntimeError& e) {
    sheet_ = nullptr;
    // Act_NrOfRun needs no such step, since it is raised only after the file has been written.
    NextFreeColumn = oldNext;
    MsgBox(ExportText(kWorkbookNotSaved) + "\n" + Exceldok + "\n" + e.what(), vbOKOnly | vbExclamation);
    return;
  } catch (...) {
    // Errors of other kinds are passed on, but not before sheet_ lets go of the local workbook and
    // the column is free again for the next try.
    sheet_ = nullptr;
    NextFreeColumn = oldNext;
    throw;
  }
  // From here on the run counts as part of the series, and the next one gets the following number
  // in its label.
  Act_NrOfRun = run;
  // The run's project goes beside the series' project file, not into the working folder.
  const std::string folder = GetDirPart(QN7Fil);
  SaveProjectAs(folder.empty() ? label : (ExportFilePath(folder) / label).string(), label);
}

// The single object held by the application state. Callers share it, so a change made through this
// reference is seen by all of them.
ExcelResults_Class& ExcelResults() { return appState().excelResults.get(); }


}  // namespace qn7
