#include "export/variable_list.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "model/input/bl_input.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/settings_startup.h"
#include "settings/user_files.h"

namespace qn7 {

namespace {

constexpr Integer kVariableListHeadText = 810;
constexpr Integer kVariableListCornerText = 811;
constexpr Integer kHolidaysText = 4429;
constexpr Integer kSecondUserDayText = 7564;
constexpr Integer kVariableListWriteFailedText = 9761;
constexpr Integer kTextFileFilterText = 829;
constexpr Integer kVariableListSaveTitleText = 9431;
constexpr Integer kVariableListWrittenText = 9432;
constexpr int kVariableListGridMinClass = -50;
constexpr int kVariableListGridMaxClass = 46;
constexpr int kVariableListGridMaxColumn = 35;

// Point form with the locale's decimal sign.
std::string VariableListFigure(Single x) {
  std::string text = Str(x);
  const std::string& sign = currentLocaleSigns().decimal;
  if (const auto at = text.find('.'); at != std::string::npos && sign != ".") text.replace(at, 1, sign);
  return text;
}
// The file's field: the figure, then a blank.
std::string VariableListNumber(Single x) { return VariableListFigure(x) + " "; }

Single VariableListTemperature(int outdoorClass) { return static_cast<Single>(outdoorClass) / 2.0f; }

}  // namespace

Single VariableListValue(const RunTables& rt, int outdoorClass, int column) {
  if (outdoorClass < kClassMin || outdoorClass > kClassMax || column < 1 || column > kVariableListColumns) return 0.0f;
  return rt.ClassCurveTable.at(outdoorClass, column);
}

const std::string& VariableListName(const RunTables& rt, int column) {
  static const std::string none;
  if (column < 1 || column > kVariableListColumns) return none;
  return rt.ClassCurveCaptions.at(column);
}

// Each user day clears the table before it records: of a run of two the table holds the second,
// and a reader who took it for the first, or the year, read the wrong figures.
std::string VariableListUserDay(const RunTables& rt) {
  if (rt.Ps_LastUserDay != 2) return {};
  // The internal loads' split sets its own number of working days, so its second day is named
  // by its number; the climate system's and the hot water's split the week's weekends.
  const BlInput& bl = Bl();
  return popt().Language().Strings(bl.Bl_TwoZone == 1 && bl.HVACDAY != 1 ? kSecondUserDayText : kHolidaysText);
}

namespace {

// The heading with the user day the figures are of, where the run had two.
std::string VariableListHeading(const RunTables& rt, Integer text, const char* before) {
  std::string heading = popt().Language().Strings(text);
  if (const std::string day = VariableListUserDay(rt); !day.empty()) heading += before + day + ")";
  return heading;
}

}  // namespace

std::string VariableListText(const RunTables& rt, int lowClass, int highClass) {
  // The classes in use only: the run writes nothing beside them, and a line of zeros there read
  // as a class of the climate without a single hour.
  const int first = std::max(lowClass, kClassMin);
  const int last = std::min(highClass, kClassMax);
  // The columns the run named or wrote: one that no run fills stood as an empty heading over
  // zeros.
  std::array<int, kVariableListColumns> columns{};
  std::size_t count = 0;
  for (int j = 1; j <= kVariableListColumns; ++j) {
    bool held = !VariableListName(rt, j).empty();
    for (int v = first; v <= last && !held; ++v) held = VariableListValue(rt, v, j) != 0.0f;
    if (held) columns[count++] = j;
  }
  std::string text = VariableListHeading(rt, kVariableListHeadText, " (");
  for (std::size_t k = 0; k < count; ++k) text += "\t" + VariableListName(rt, columns[k]);
  text += "\t\r\n";
  for (int v = first; v <= last; ++v) {
    text += VariableListNumber(VariableListTemperature(v));
    for (std::size_t k = 0; k < count; ++k) text += "\t" + VariableListNumber(VariableListValue(rt, v, columns[k]));
    text += "\t\r\n";
  }
  return text;
}

std::filesystem::path WriteVariableListFile(const std::filesystem::path& file) {
  const BalanceTables& bt = balanceTables();
  const std::string text = VariableListText(runTables(), bt.Kv_LowestUsedClass.at(0), bt.Kv_HighestUsedClass.at(0));
  // UTF-8 as the program's other files for the user, so that its Swedish letters read right.
  if (const AtomicWriteResult written = WriteFileAtomically(file, text); !written) {
    MsgBox(popt().Language().Strings(kVariableListWriteFailedText) + " " + written.message, vbExclamation);
    return {};
  }
  return file;
}

// The run's temporary folder is removed when the program ends: a file written for the user goes
// where the user chooses, and the user is told where.
std::filesystem::path SaveVariableListFile() {
  FileDialogRequest request;
  request.title = popt().Language().Strings(kVariableListSaveTitleText);
  request.filter = popt().Language().Strings(kTextFileFilterText);
  request.defaultExt = "txt";
  request.fileName = kVariableListFileName;
  // Where the user's own exports go: the project folder a new user has lies hidden.
  request.initialFolder = ExportsFolder();
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNPathMustExist;
  const FileDialogResult chosen = ShowSave(request);
  if (chosen.cancelled || chosen.fileName.empty()) return {};
  popt().Adress().Project().SetDir(chosen.fileName.string());
  const std::filesystem::path written = WriteVariableListFile(chosen.fileName);
  if (!written.empty()) MsgBox(popt().Language().Strings(kVariableListWrittenText) + "\n" + written.string(), vbInformation);
  return written;
}

void Export_Form_Load(FormAccess& form) {
  const BalanceTables& bt = balanceTables();
  const int low = bt.Kv_LowestUsedClass.at(0);
  const int high = bt.Kv_HighestUsedClass.at(0);
  // The bar keeps its -50..46 and reaches beyond them to every class in use; its four rows stay
  // within the table's -100..100.
  const int first = std::clamp(std::min(low, kVariableListGridMinClass), kClassMin, kVariableListGridMinClass);
  const int last = std::clamp(std::max(high - 3, kVariableListGridMaxClass), kVariableListGridMaxClass, kClassMax - 3);
  form.SetMin("VS", first);
  form.SetMax("VS", last);
  form.SetValue("VS", std::clamp(low, first, last));
}

void Export_Grid(FormAccess& form) {
  const int last = static_cast<int>(form.Max("VS"));
  if (form.Value("VS") > last) form.SetValue("VS", last);
  const int first = std::clamp(static_cast<int>(form.Value("VS")), static_cast<int>(form.Min("VS")), last);
  const int h = std::clamp(static_cast<int>(form.Value("HS")), 1, kVariableListGridMaxColumn);
  static constexpr std::array<const char*, 6> kColumns = {"l2", "L3", "L4", "L5", "L6", "L7"};
  const RunTables& rt = runTables();
  form.SetCaption(ControlId("l1", 0), VariableListHeading(rt, kVariableListCornerText, "\n("));
  for (int k = 0; k < 6; ++k) form.SetCaption(ControlId(kColumns[static_cast<std::size_t>(k)], 0), VariableListName(rt, h + k));
  for (int r = 1; r <= 4; ++r) {
    const int v = first + r - 1;
    form.SetCaption(ControlId("l1", r), VariableListFigure(VariableListTemperature(v)));
    for (int k = 0; k < 6; ++k)
      form.SetCaption(ControlId(kColumns[static_cast<std::size_t>(k)], r), VariableListFigure(VariableListValue(rt, v, h + k)));
  }
}

}  // namespace qn7
