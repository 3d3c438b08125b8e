/*
 * Carries out main window commands and picks dialog names from version and mode numbers, leaving
 * the opening of those dialogs to the caller. The commands work directly on the shared application
 * state, the project input and the settings. The calculation runs go through one common function,
 * and a command names its operation in the application state before starting them. The trace dump
 * is built in steps: a layout, the text made from the run's trace table, then the file. The
 * registration at the end ties some of the commands to their menu items.
 */
#include "app/menu_command_logic.h"

#include <algorithm>
#include <initializer_list>
#include <system_error>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/ps_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "platform/atomic_file.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "printing/result_diagrams.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kTraceRulerText = 184;
constexpr Integer kTraceUnitsText = 185;
constexpr Integer kLeaveDrawnBuildingText = 7278;

constexpr char kTraceRuler[] =
    "    00         10         20         30         40         50         60         70         80"
    "         90        100         110       120        130";
// The blank after ten digits matches the LastDigitInTens marks, which add one after each row
// divisible by ten. Row 101 falls under the first 1, row 110 under the first 0 and row 111 under
// the 1 after the blank.
constexpr char kTraceUnits[] =
    "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 "
    "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890";

// The balance-step dump's rulers stand over its marks whatever their width.
constexpr char kStepRuler[] = "1       10       20       30       40       50       60       70";
constexpr char kStepUnits[] = "1234567890123456789012345678901234567890123456789012345678901234567890";

constexpr char kHorizonQuestion[] =
    "De data som är inlagda i den avanserade horisonten kommer att försvinna. Vill du forsätta?";
constexpr char kHorizonTitle[] = "Ta bort";

// The registry value that names the calculator program, under the program's key.
constexpr char kCalculatorValue[] = "Calculator";

// Puts the main window item's check mark to `checked` when the window and the item are there.
void SetMainItemChecked(const char* item, bool checked) {
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main != nullptr && main->HasControl(item)) main->SetValue(item, checked ? -1 : 0);
}

std::string MenuText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

std::string_view LoadsDialogName(Integer loadsDialogVersion) {
  return loadsDialogVersion == 2017 ? "user_2017" : "User";
}

std::string_view VentDialogName(Integer ventDialogVersion) {
  if (ventDialogVersion == 2017) return "V_VAL_II";
  if (ventDialogVersion == 2018) return "VENT_2017";
  return {};
}

std::string_view HotWaterDialogName(Integer hotWaterMenu) {
  return hotWaterMenu == 1 ? "HotWater_II_Form" : "HotWater";
}

std::string_view SpecEnergyDialogName(Integer regulationVersion) {
  if (regulationVersion < 25) return "BBRText13";
  if (regulationVersion <= 28) return "BBRText25";
  return "BBRText29";
}

std::string_view ClimateSiteDialogName(Integer climatInputMode) {
  if (climatInputMode == 0) return "sel_ort";
  if (climatInputMode == 1) return "sel_ort_int";
  return {};
}

std::string_view ClimateInfoDialogName(Integer svebySiteNr) {
  return svebySiteNr != 0 ? "ClimateData_Sveby" : "ClimateData";
}

std::string_view HorizonDialogName(Integer workingMode) {
  return workingMode == 1 ? "HorizontalShadingW1" : "HorizontalShading";
}

// The returned flags are for the caller to act on; with none set, nothing is to open. Graphic
// input never asks for the summary, and numeric input never opens the shape editor. The question
// comes up only when Ps_ArchSetMade is exactly 1.
BuildingConstructionStep ChooseBuildingConstruction(Long graphicInputMode) {
  BuildingConstructionStep step;
  PsInput& ps = Ps();
  if (graphicInputMode != 0) {
    if (ps.Ps_ArchSetMade == 0) ProjectArchFile().NewSet();
    step.openShapeEditor = true;
    return step;
  }
  if (ps.Ps_ArchSetMade == 1) {
    if (MsgBox(MenuText(kLeaveDrawnBuildingText), vbYesNo, "?") != vbYes) return step;
    // Cleared only after Yes, so a refusal keeps the drawing and the next numeric call asks again.
    ps.Ps_ArchSetMade = 0;
    step.showResults = true;
    step.hideShapeEditor = true;
  }
  step.openSummary = true;
  return step;
}

void StandardCalculationRun() { D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0); }

void RefreshRuns() {
  BusyPointer busy;
  appState().CurrentOperation = "Refresh";
  StandardCalculationRun();
  StandardCalculationRun();
}

void MNU_recalc_Click() {
  BusyPointer busy;
  appState().CurrentOperation = "Recalc";
  StandardCalculationRun();
  DrawResultDiagrams();
}

bool RemoveAdvancedHorizon() {
  if (MsgBox(kHorizonQuestion, vbYesNo, kHorizonTitle) != vbYes) return false;
  ShadingFactor& horizon = BuildingHorizon();
  horizon.reset();
  // Set after the reset, so the mode is 1 whatever the reset leaves behind; HorizonDialogName then
  // gives the simplified horizon's dialog.
  horizon.WorkingMode = 1;
  MarkProjectChanged();
  appState().Ps_StoreResultPending = 1;
  // Created after the question is answered, so the pointer is not busy while the message box
  // waits.
  BusyPointer busy;
  appState().CurrentOperation = "EditSunDelete";
  StandardCalculationRun();
  StandardCalculationRun();
  return true;
}

// The switches, not the items' check marks, say what is on: a check mark the toolkit already
// flipped on the click would otherwise turn the switch straight back.
void ToggleHelpBoxesInTables() {
  bool& on = appState().HelpBoxSwitches[1];
  on = !on;
  SetMainItemChecked("MNUShowHelpTable", on);
  MainWindowActivate();
}

void ToggleHelpBoxesInDiagrams() {
  AppState& app = appState();
  // Element 2 decides for both: with 2 off and 3 on, the click turns both on instead of swapping
  // them.
  const bool on = !app.HelpBoxSwitches[2];
  app.HelpBoxSwitches[2] = on;
  app.HelpBoxSwitches[3] = on;
  SetMainItemChecked("MNUShowHelpGraph", on);
  MainWindowActivate();
}

void ToggleShowAllMenus() {
  bool& on = appState().ShowAllMenus;
  // Flipped before the window is activated, because the activation's menu rules depend on this
  // flag.
  on = !on;
  SetMainItemChecked("MNU_ShowAllMenu", on);
  MainWindowActivate();
}

// The setting itself carries the state between calls. With graphic mode 2 and numeric mode 0, a
// call stores 2 and returns true; the next one finds 2, stores 0 and returns false.
bool ToggleResultsInFigures() {
  ProgramSettings& settings = popt();
  bool checked = false;
  if (settings.Precentation_Mode_D != 0) {
    settings.Precentation_Mode_D = 0;
  } else {
    const Long graphic = settings.Precentation_Mode_G;
    if (graphic == 1 || graphic == 2 || graphic == 3 || graphic == 6) settings.Precentation_Mode_D = graphic;
    checked = true;
  }
  SetMainItemChecked("MNUHelp_ShowResInSiff", checked);
  return checked;
}

std::filesystem::path TraceDumpPath() {
  return std::filesystem::path(GetTempFolder()) / "QN7" / "QN7_deb.TXT";
}

TraceDumpLayout RunTraceDump() {
  const RunTables& rt = runTables();
  return TraceDumpLayout{kTraceRuler, kTraceUnits, kTraceDumpFirstRow, kTraceDumpLastRow, rt.Kv_FirstClass.at(0),
                         rt.Kv_LastClass.at(0), TraceDumpLayout::Marks::LastDigitInTens, true};
}

TraceDumpLayout BalanceStepDump() {
  // Only the class range comes from the balance tables; the marks of this layout too are read from
  // the run tables' trace.
  const BalanceTables& bt = balanceTables();
  return TraceDumpLayout{kStepRuler, kStepUnits, kBalanceStepFirstRow, kBalanceStepLastRow,
                         bt.Kv_LowestUsedClass.at(0), bt.Kv_HighestUsedClass.at(0),
                         TraceDumpLayout::Marks::BlankAndNumber, false};
}

std::string TraceDumpText(const TraceDumpLayout& layout) {
  const RunTables& rt = runTables();
  std::string text;
  text.reserve(16384);
  text += MenuText(kTraceRulerText);
  text += '\t';
  text += layout.ruler;
  text += "\r\n";
  text += MenuText(kTraceUnitsText);
  text += '\t';
  text += layout.units;
  text += "\r\n";
  // Clamping keeps CalcTrace from being asked for a class outside the table. Lowest -10 and
  // highest 40 give lines for -11 to 41 if the table reaches that far; a lowest class equal to
  // kClassMin gets no extra line below. A lowest more than two above the highest leaves the ruler
  // lines alone.
  const int from = std::max(layout.lowestClass - 1, kClassMin);
  const int to = std::min(layout.highestClass + 1, kClassMax);
  for (int k = from; k <= to; ++k) {
    // Dividing by 2.0 keeps the half degrees: class 41 stands for 20.5.
    text += layout.classAsTemperature ? Str(k / 2.0) : Str(static_cast<Integer>(k));
    text += " \t";
    for (int r = layout.firstRow; r <= layout.lastRow; ++r) {
      const Byte mark = rt.CalcTrace(k, r);
      if (layout.marks == TraceDumpLayout::Marks::LastDigitInTens) {
        // One character per mark keeps the columns under the ruler, at the price of the higher
        // digits: marks 7 and 37 both print as 7.
        text += static_cast<char>('0' + mark % 10);
        if (r % 10 == 0) text += ' ';
      } else {
        text += ' ';
        // Converted to text first, since a Byte appended directly would go in as a character code.
        // Mark 3 takes two characters with its blank, mark 12 three.
        text += std::to_string(mark);
      }
    }
    text += "\r\n";
  }
  return text;
}

void WriteTraceDump(const std::filesystem::path& path, const TraceDumpLayout& layout) {
  std::error_code ec;
  // The error code keeps a failed folder creation from throwing here. It is not read, because
  // without the folder the write below fails and raises the error.
  std::filesystem::create_directories(path.parent_path(), ec);
  const AtomicWriteResult result = WriteFileAtomically(path, Utf8ToCp1252(TraceDumpText(layout)));
  if (!result) throw RuntimeError(75, result.message, "WriteTraceDump");
}

void MNU_ex_Click() {
  const std::filesystem::path path = TraceDumpPath();
  // Raises on failure, so the message with the path appears only once the file is written.
  WriteTraceDump(path);
  // The file is no window of its own: the user is told where to find it.
  MsgBox(CaptionByLanguage("Spårutskriften av senaste körningen är skriven till\r", "The trace dump of the last run is written to\r") +
             path.string(),
         vbOKOnly + vbInformation, CaptionByLanguage("Spårutskrift", "Trace dump"));
}

std::filesystem::path CalculatorProgram() {
  const std::string chosen = GetRegString(HKEY_CURRENT_USER, kProgramRegKey, kCalculatorValue);
  // A name from the registry is final: when it is not found, the result is empty and the usual
  // calculators are not tried.
  if (!chosen.empty()) return FindProgramOnPath(chosen);
#ifdef _WIN32
  return FindProgramOnPath("calc.exe");
#else
  for (const char* name : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
    std::filesystem::path found = FindProgramOnPath(name);
    if (!found.empty()) return found;
  }
  return {};
#endif
}

void RegisterRunMenuCommands() {
  RegisterMenuCommand("MNUEdit_sunDelete", [] { RemoveAdvancedHorizon(); });
  RegisterMenuCommand("MNUShowHelpTable", ToggleHelpBoxesInTables);
  RegisterMenuCommand("MNUShowHelpGraph", ToggleHelpBoxesInDiagrams);
  RegisterMenuCommand("MNU_ShowAllMenu", ToggleShowAllMenus);
  RegisterMenuCommand("MNU_ex", MNU_ex_Click);
  // Without a calculator the item stays without a command, so the window shows it disabled.
  const std::filesystem::path calculator = CalculatorProgram();
  if (!calculator.empty()) {
    // The path is captured by value because the command outlives this function. A registry value
    // changed later takes effect only when the commands are registered again.
    RegisterMenuCommand("MNUCalc", [calculator] {
      const ShellResult started = StartProgram(calculator, {});
      if (!started.ok) throw RuntimeError(75, started.error, "MNUCalc");
    });
  } else {
    RegisterMenuCommand("MNUCalc", nullptr);
  }
}

}  // namespace qn7
