/*
 * Takes a building workbook into the open project, and reads the data grid's template from a text
 * file. Both follow the same rule: everything is read and checked in local values first, and the
 * target is written only after the last check has passed. For a workbook the order is read, check,
 * move into the project, mark as changed, load the climate, calculate. The template reader hands
 * its rows back to the caller, with the message of the first fault in `error`;
 * ChooseExcelImportTemplate shows that message and then returns no template.
 */
#include "dialogs/economy/excel_import.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "economy/batch/batch_ranges.h"
#include "economy/batch/import_building_sheet.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/envelope/building_sheild_class.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"
#include "runtime/codepage.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// The failure prefix the import's messages carry, with its blank.
constexpr const char* kExcelImportError = "ERROR! ";

// "ERROR! ", what is wrong, where, and that nothing was taken.
void ShowExcelImportFault(int text, const std::string& where) {
  const Language& texts = popt().Language();
  MsgBox(kExcelImportError + texts.Strings(static_cast<Integer>(text)) + " " + where + ". " +
             texts.Strings(kExcelImportUnchangedText),
         vbOKOnly);
}

// A missing sheet has no case of its own and shares the default text with an unreadable workbook.
// OutOfRange must not reach this function, as the caller shows that fault's own message first.
int ExcelImportFaultText(BuildingSheetFault::Kind kind) {
  switch (kind) {
    case BuildingSheetFault::Kind::NotANumber: return kExcelImportNotANumberText;
    case BuildingSheetFault::Kind::NotAClass: return kExcelImportNotAClassText;
    case BuildingSheetFault::Kind::NoStoreys: return kExcelImportNoStoreysText;
    default: return kExcelImportNoWorkbookText;
  }
}

}  // namespace

bool ImportBuildingWorkbook(const std::filesystem::path& workbook, int variant) {
  Workbook book;
  try {
    book = ReadWorkbookFromXlsx(workbook);
  } catch (const RuntimeError&) {
    ShowExcelImportFault(kExcelImportNoWorkbookText, workbook.string());
    return false;
  }
  // Working copies of the project's input and envelope: ReadBuildingSheet fills these, so each
  // return before the moves below leaves the project unchanged.
  ProjectInput input = projectInput();
  BuildingSheild_Class shield = BS();
  const BuildingSheetFault fault = ReadBuildingSheet(book, variant, input, shield, MyClimate().D());
  // Tested ahead of the general fault because this kind brings a finished message, to which only
  // the "unchanged" text is added on a line of its own.
  if (fault.kind == BuildingSheetFault::Kind::OutOfRange) {
    MsgBox(kExcelImportError + fault.message + "\n" + popt().Language().Strings(kExcelImportUnchangedText), vbOKOnly);
    return false;
  }
  if (fault) {
    // A missing sheet has no cell to point at, so the workbook's path is named instead.
    ShowExcelImportFault(ExcelImportFaultText(fault.kind),
                         fault.kind == BuildingSheetFault::Kind::NoSheet ? workbook.string() : fault.cell);
    return false;
  }
  // From here on the import cannot be turned back. Input and envelope are replaced together, so
  // that the calculation does not mix old and new values.
  projectInput() = std::move(input);
  BS() = std::move(shield);
  MarkProjectChanged();

  // Must follow the moves above, since the site comes with the imported input, and precede the
  // runs, which calculate with the loaded climate.
  LoadSvebyClimate();
  appState().CurrentOperation = kExcelImportOperation;
  appState().RunLabel2 = kExcelImportOperation;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  return true;
}

bool ChooseAndImportBuildingWorkbook(int variant) {
  Language& texts = popt().Language();
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Project().Dir;
  request.fileName = "*.xlsx";
  request.filter = texts.Strings(kExcelImportFilterText);
  request.defaultExt = "xlsx";
  request.filterIndex = 1;
  request.title = texts.Strings(kExcelImportChooseText);
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  const FileDialogResult chosen = ShowOpen(request);
  // An empty file name counts as a cancelled choice, so no import is tried with an empty path.
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  return ImportBuildingWorkbook(chosen.fileName, variant);
}

namespace excel_template_detail {

// Starts with one field, so an empty line gives a single empty field, which the reader uses to
// pass over it. "a; b;" gives "a", "b" and an empty third. Dropping the carriage return lets files
// with Windows line ends through, and blanks are trimmed at both ends only.
std::vector<std::string> TemplateFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ';' || c == '\t') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  for (std::string& f : fields) {
    const std::size_t a = f.find_first_not_of(' ');
    const std::size_t b = f.find_last_not_of(' ');
    f = a == std::string::npos ? std::string() : f.substr(a, b - a + 1);
  }
  return fields;
}

// Works byte by byte, so in the default C locale only A to Z change and a UTF-8 "Å" must match
// exactly. The cast to unsigned char is needed because tolower is undefined for negative values.
std::string TemplateLower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The first byte gives the length of each character and the bytes after it must start with the
// bits 10. Windows-1252 "år;" is E5 72 3B: E5 announces three bytes, but 72 is no continuation, so
// the text is taken as Windows-1252. Plain ASCII passes and reads the same either way.
bool TemplateIsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > bytes.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// A name or a cell the template gives that the grid cannot take.
std::string TemplateOutside(const std::string& typed) {
  std::string why = popt().Language().Strings(9372);
  const std::size_t at = why.find("%1");
  if (at != std::string::npos) why.replace(at, 2, typed);
  return why + "\n" + popt().Language().Strings(9377);
}

}  // namespace excel_template_detail

ImportTemplate ReadImportTemplate(const std::filesystem::path& file, const ImportVariableCatalogue& catalogue) {
  using namespace excel_template_detail;
  ImportTemplate result;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.error = file.string() + ":\n" + popt().Language().Strings(1445);
    return result;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A byte order mark left in place would become part of the first field, and the heading or first
  // name would not be recognised.
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  const std::string text = TemplateIsUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);
  // The grid's column headings name a field in a message.
  static const char* const kHeadings[] = {"DataNamn", "Index", "Index", "Index", "Index", "Index", "Index",
                                          "Excel fil", "Flik", "Cell", "Typ av indata", "Antal rader", "Antal kol."};
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  std::vector<ImportTemplateRow> rows;
  // Builds the message from the current line number and the heading of the faulty field. The rows
  // read so far are still in the local list, so the returned template holds none.
  const auto fault = [&](std::size_t field, const std::string& why) {
    result.error = file.filename().string() + ":" + std::to_string(number) + " " + kHeadings[field] + ":\n" + why;
    return result;
  };
  while (std::getline(lines, line)) {
    // Counted before any line is passed over, so the number in a message agrees with the line in a
    // text editor.
    ++number;
    std::vector<std::string> f = TemplateFields(line);
    if (f.size() == 1 && f[0].empty()) continue;
    // Holds as long as no row has been taken, so a heading after leading empty lines is recognised
    // too.
    if (rows.empty() && f[0].rfind("DataNamn", 0) == 0) continue;
    // Twelve separators make the full 13 fields. One more separator is refused even if nothing
    // follows it, and is reported under the last heading.
    if (f.size() > 13) return fault(12, TemplateOutside(f[13]));
    // Short lines are padded with empty fields, so the fixed indexes below are valid: "Name;1"
    // reads as a name, one index and eleven empty fields.
    f.resize(13);
    ImportTemplateRow row;
    const std::string wanted = TemplateLower(f[0]);
    // Positions count from 1, which leaves 0 free to mean "not found". The loop ends at the first
    // name that matches.
    for (int p = 1; p <= catalogue.Count() && row.position == 0; ++p)
      if (TemplateLower(catalogue.Entry(p).name) == wanted) row.position = p;
    if (row.position == 0) return fault(0, TemplateOutside(f[0]));
    for (std::size_t k = 0; k < 6; ++k) {
      const FieldCheck c = CheckBatchCount(BatchField::ImportIndex, f[1 + k], {});
      if (!c.ok) return fault(1 + k, c.message);
      row.indices[k] = static_cast<Integer>(c.value);
    }
    row.file = f[7];
    row.sheet = f[8];
    row.cell = f[9];
    if (!row.cell.empty()) {
      try {
        // Parsed only to see whether it throws; the row keeps the text as typed. An empty cell is
        // accepted.
        ParseCellRange(row.cell);
      } catch (const RuntimeError&) {
        return fault(9, TemplateOutside(row.cell));
      }
    }
    row.kind = f[10];
    for (std::size_t k = 0; k < 2; ++k) {
      const FieldCheck c = CheckBatchCount(BatchField::ImportSheetSize, f[11 + k], {});
      if (!c.ok) return fault(11 + k, c.message);
      (k == 0 ? row.rows : row.columns) = static_cast<Long>(c.value);
    }
    // Tested before the row is added, so the list never grows beyond the last position. The check
    // is called with a fixed count merely to obtain its message.
    if (static_cast<int>(rows.size()) >= ImportVariableCatalogue::kLastPosition)
      return fault(0, CheckBatchCount(BatchField::ImportDataCount, "2001", {}).message);
    rows.push_back(std::move(row));
  }
  // The only place where rows reach the result, which is what makes the template whole or empty.
  result.rows = std::move(rows);
  return result;
}

std::optional<ImportTemplate> ChooseExcelImportTemplate(const ImportVariableCatalogue& catalogue) {
  FileDialogRequest request;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return std::nullopt;
  // Set before the template is read, so the folder is kept even when the template is then refused.
  popt().Adress().Project().SetDir(chosen.fileName.string());
  ImportTemplate read = ReadImportTemplate(chosen.fileName, catalogue);
  if (!read.error.empty()) {
    MsgBox(read.error, vbOKOnly | vbExclamation);
    return std::nullopt;
  }
  return read;
}

}  // namespace qn7
