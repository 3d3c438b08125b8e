/*
 * Turns a tab-separated cost text into the measures of an analysis in two steps: the whole file is
 * read into a list, and the analysis is changed only when that list has no fault. Control runs
 * from ImportCostText through ReadCostFile, which cuts the bytes into lines and converts each to
 * UTF-8, to ReadCostLine, which gives either a cost or a fault. A fault travels back the same way
 * as text, gaining the file name and line number, and ends in a message box.
 */
#include "economy/measures/cost_text_import.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "economy/measures/measure_ranges.h"
#include "platform/message_box.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kCostImportRefusedText = 9353;
constexpr int kCostImportLineText = 9743;
constexpr int kCostNotNumberText = 9355;
constexpr int kCostTooManyColumnsText = 9356;
constexpr int kCostTooManyLinesText = 9357;
constexpr int kCostFileUnreadableText = 9359;
constexpr int kCostFieldText = 9744;
constexpr int kCostEmptyCellText = 9745;

// Cells are counted as tabs plus one: 254 tabs pass, 255 are refused. The import uses the first
// five cells and ignores the rest.
constexpr std::size_t kCostImportMaxColumns = 255;
// Slots 1..254: the analysis record stores no more measures than that.
constexpr std::size_t kCostImportMaxMeasures = TotalAnalysClass::kSlots - 2;

// Kinds of cost a measure knows: 1 thousands of kronor, 3 per m² of floor area, 9 per apartment.
constexpr Integer kCostKindKkr = 1;
constexpr Integer kCostKindPerFloorArea = 3;
constexpr Integer kCostKindPerApartment = 9;

std::string CostImportText(int n) { return popt().Language().Strings(static_cast<Integer>(n)); }

// Blanks out, lower case; the capitals Å, Ä, Ö, É (two bytes in UTF-8) too.
std::string CostKey(std::string_view text) {
  std::string key;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ') continue;
    if (c >= 'A' && c <= 'Z') {
      key.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // In UTF-8 these letters are 0xC3 and a second byte, and adding 0x20 to that byte gives the
      // small letter: Ö is C3 96, ö is C3 B6. The byte 0x97 is left alone because C3 97 is the
      // multiplication sign. The extra step of i below keeps the second byte from being read again
      // on its own.
      unsigned char next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) next = static_cast<unsigned char>(next + 0x20);
      key.push_back(static_cast<char>(c));
      key.push_back(static_cast<char>(next));
      ++i;
    } else {
      key.push_back(static_cast<char>(c));
    }
  }
  return key;
}

// Gives at least one column, empty for an empty line; a tab at the end adds an empty last one. The
// views point into the caller's text and are valid only as long as it lives.
std::vector<std::string_view> CostColumns(std::string_view line) {
  std::vector<std::string_view> columns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return columns;
}

}  // namespace

Integer CostCategoryType(std::string_view category) {
  struct Row {
    const char* key;
    Integer type;
  };
  // The keys are compared with the output of CostKey, so a new one must be in lower case without
  // blanks or it never matches. The whole text must agree: "Tak " becomes "tak" and gives 4,
  // "takfönster" gives 1.
  static const Row rows[] = {{"manuell", 1},      {"fasader", 2},     {"fönster", 3},
                             {"tak", 4},          {"bottenplattaochkällare", 5},
                             {"grund", 5},        {"ventilation", 6}, {"belysning", 7},
                             {"värmeproduktion", 8}, {"vatten", 11},  {"solskydd", 12},
                             {"tätning", 16}};
  const std::string key = CostKey(category);
  for (const Row& r : rows)
    if (key == r.key) return r.type;
  return 1;
}

CostLineReading ReadCostLine(std::string_view line) {
  CostLineReading reading;
  const std::vector<std::string_view> columns = CostColumns(line);
  if (columns.size() > kCostImportMaxColumns) {
    reading.fault = CostImportText(kCostTooManyColumnsText);
    return reading;
  }
  // Absent cells read as empty. A line with just a name and a cost has no unit, which counts as
  // kronor, and no category, which gives type 1.
  const auto column = [&columns](std::size_t k) { return k < columns.size() ? columns[k] : std::string_view(); };
  ImportedCost c;
  c.name = std::string(column(0));
  // A spreadsheet groups the digits with a no-break space.
  std::string costText(column(1));
  for (std::size_t at = costText.find("\xC2\xA0"); at != std::string::npos; at = costText.find("\xC2\xA0", at))
    costText.replace(at, 2, " ");
  const std::string unit = CostKey(column(2));
  // The figure in the cell's own unit: a cost is never below 0, nor beyond any building's.
  const auto inRange = [&reading](double value) {
    const FieldCheck check = CheckMeasureValue(MeasureField::Investment, value, CostImportText(kCostFieldText));
    if (!check.ok) reading.fault = check.message;
    return check.ok;
  };
  const bool known = unit == "kr/m2a" || unit == "kr/m2atemp" || unit == "kr/lägenhet" || unit == "kr" || unit == "kkr";
  double value = 0.0;
  const bool blank = costText.find_first_not_of(" \t") == std::string::npos;
  if (blank) {
    // A file has cells, not boxes: its own words for an empty one.
    reading.fault = CostImportText(kCostFieldText) + ":\n" + CostImportText(kCostEmptyCellText) + "\n" +
                    AllowedRangeText(RangeOf(MeasureField::Investment));
    return reading;
  }
  if (known) {
    const FieldCheck check = CheckRangeText(RangeOf(MeasureField::Investment), costText, CostImportText(kCostFieldText));
    if (!check.ok) {
      reading.fault = check.message;
      return reading;
    }
    value = check.value;
  } else {
    // "mkr" and units the import does not know take the locale's reading, which refuses a text
    // that is no number.
    try {
      value = CDbl(std::string_view(costText));
    } catch (const RuntimeError&) {
      reading.fault = CostImportText(kCostNotNumberText) + " \"" + costText + "\"";
      return reading;
    }
    if (!inRange(value)) return reading;
  }
  // Costs per area or apartment stand as given; totals are held in thousands of kronor.
  if (unit == "kr/m2a" || unit == "kr/m2atemp") {
    c.cost = static_cast<Single>(value);
    c.kind = kCostKindPerFloorArea;
  } else if (unit == "kr/lägenhet") {
    c.cost = static_cast<Single>(value);
    c.kind = kCostKindPerApartment;
  } else if (unit == "kr") {
    c.cost = static_cast<Single>(value / 1000.0);
    c.kind = kCostKindKkr;
  } else if (unit == "kkr") {
    c.cost = static_cast<Single>(value);
    c.kind = kCostKindKkr;
  } else {
    // 1.5 mkr becomes 1500; an unknown unit counts as kronor, so 250000 becomes 250.
    c.cost = static_cast<Single>(unit == "mkr" ? value * 1000.0 : value / 1000.0);
    c.kind = kCostKindKkr;
  }
  c.type = CostCategoryType(column(3));
  c.description = std::string(column(4));
  // The cost is set only here, so every earlier return leaves it empty, which is the sign
  // ReadCostFile goes by.
  reading.cost = std::move(c);
  return reading;
}

CostFileReading ReadCostFile(const std::string& path) {
  CostFileReading reading;
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  if (!in) {
    reading.fault = CostImportText(kCostFileUnreadableText) + " " + path;
    return reading;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A break after the last line opens no further line, so two lines with a break each give two. A
  // blank line is kept and later refused for its empty cost cell. An empty file gives no lines and
  // no fault, and the import then leaves the analysis without measures.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(Cp1252ToUtf8(line));
    start = end + 1;
  }
  if (lines.size() > kCostImportMaxMeasures) {
    reading.fault = CostImportText(kCostTooManyLinesText) + " " + std::to_string(lines.size()) + " > " +
                    std::to_string(kCostImportMaxMeasures);
    return reading;
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    CostLineReading line = ReadCostLine(lines[k]);
    if (!line.cost) {
      // The first damaged line ends the reading; the costs before it are dropped so that no caller
      // gets half a file.
      reading.costs.clear();
      reading.fault = std::filesystem::path(path).filename().string() + ", " + CostImportText(kCostImportLineText) + " " +
                      std::to_string(k + 1) + ": " + line.fault;
      return reading;
    }
    reading.costs.push_back(std::move(*line.cost));
  }
  return reading;
}

std::string ImportCostText(TotalAnalysClass& analys, const std::string& path) {
  const CostFileReading reading = ReadCostFile(path);
  if (!reading.fault.empty()) {
    const std::string message = CostImportText(kCostImportRefusedText) + "\n" + reading.fault;
    MsgBox(message, vbExclamation);
    return message;
  }
  // The loop below deletes surplus measures from the last one down, so the earlier ones keep their
  // places; it relies on Deldata lowering AntalÅtgärder. With five measures and three lines, 5 and
  // then 4 go.
  const Integer n = static_cast<Integer>(reading.costs.size());
  while (analys.AntalÅtgärder > n) analys.Deldata(analys.AntalÅtgärder);
  for (Integer k = 1; k <= n; ++k) {
    const ImportedCost& c = reading.costs[static_cast<std::size_t>(k - 1)];
    TotalAnalysÅtgärdClass& m = analys.Åtgärd(k);
    m.Namn = c.name;
    m.kostnad = c.cost;
    m.KostnadSort = c.kind;
    m.typ = c.type;
    m.Beskrivning = c.description;
  }
  // When the file has more lines than there were measures, the count grows here, after the new
  // slots are filled.
  analys.AntalÅtgärder = n;
  return {};
}

}  // namespace qn7
