#pragma once
// The main window's menu commands that do more than open one window: which of two or three
// dialogs an item opens, the refresh and recalculation runs, the removal of the advanced horizon,
// the display switches and the trace dump of the last run. What needs a window lives with the
// window; this file holds the part that does not.
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

// ---- Which dialog an item opens ------------------------------------------------------------
// Internal loads: "user_2017" for version 2017, else "User".
std::string_view LoadsDialogName(Integer loadsDialogVersion);
// Ventilation: "V_VAL_II" for 2017, "VENT_2017" for 2018; empty for any other value, which means
// the older dialog held in VentForm.
std::string_view VentDialogName(Integer ventDialogVersion);
// Hot water: "HotWater_II_Form" when the hot-water object's Menu is 1, else "HotWater".
std::string_view HotWaterDialogName(Integer hotWaterMenu);
// Regulation text of the specific energy: "BBRText13" below version 25, "BBRText25" for 25 to
// 28, "BBRText29" from 29.
std::string_view SpecEnergyDialogName(Integer regulationVersion);
// Older climate sites: "sel_ort" for mode 0, "sel_ort_int" for 1; empty (nothing opens) else.
std::string_view ClimateSiteDialogName(Integer climatInputMode);
// Climate information: "ClimateData_Sveby" for a test-year site (number other than 0), else
// "ClimateData".
std::string_view ClimateInfoDialogName(Integer svebySiteNr);
// Horizon: "HorizontalShadingW1" for the simplified horizon (working mode 1), else
// "HorizontalShading".
std::string_view HorizonDialogName(Integer workingMode);

// Building construction. With graphic input (`graphicInputMode` not 0) the shape editor opens,
// the drawn building first made from the typed input when there is none. With numeric input
// over a drawn building the user is asked (language text 7278) whether to leave the drawing: No
// opens nothing and changes nothing; Yes drops the drawn building, shows the result window and
// hides the shape editor before the construction summary opens.
struct BuildingConstructionStep {
  bool openShapeEditor = false;   // Graph_Menu, modeless
  bool openSummary = false;       // Bygg_kon, modeless
  bool showResults = false;       // Res, modeless
  bool hideShapeEditor = false;   // Graph_Menu
};
BuildingConstructionStep ChooseBuildingConstruction(Long graphicInputMode);

// ---- Runs ------------------------------------------------------------------------------------
// One run as the menus make it: solar gains afresh, with the project's heat-supply object (the
// one the run hands back takes its place).
void StandardCalculationRun();
// The refresh after the main window has been unlocked: two runs named "Refresh" under the
// hourglass.
void RefreshRuns();
// One run named "Recalc" under the hourglass, then the result diagrams are redrawn.
void MNU_recalc_Click();

// Asks whether the advanced horizon's data may go; on Yes the building's horizon is reset to the
// simplified one, the project is marked changed, the stored bars are to be selected again and
// two runs named "EditSunDelete" follow. False (nothing changed, nothing run) on any other answer.
bool RemoveAdvancedHorizon();

// ---- Display switches ------------------------------------------------------------------------
// Each sets the main window item's check mark to the new state (when the window is loaded) and,
// except results in figures, has the main window activated again.
// Help boxes in the regulation result tables (HelpBoxSwitches element 1).
void ToggleHelpBoxesInTables();
// Help boxes in the diagrams (elements 2 and 3).
void ToggleHelpBoxesInDiagrams();
// The show-all-menus mode.
void ToggleShowAllMenus();
// Results in figures: off when the numeric presentation mode is set (it becomes 0); otherwise the
// numeric mode takes the graphic mode when that is 1, 2, 3 or 6, and the item is checked even
// when it is not. Returns the new check state. The result window's refresh is the caller's.
bool ToggleResultsInFigures();

// ---- Trace dump ------------------------------------------------------------------------------
// The main window's dump of the last run and the debug window's balance-step dump write the same
// file from the same trace table, each its own rows in its own layout.
// The first and last trace rows the main window's dump prints: the calculation marks rows 170 to
// 223; printing from 101 puts every row under the ruler's column of its number less 100.
inline constexpr int kTraceDumpFirstRow = 101;
inline constexpr int kTraceDumpLastRow = 229;
// The balance steps 0..69 are rows 1..70.
inline constexpr int kBalanceStepFirstRow = 1;
inline constexpr int kBalanceStepLastRow = 70;

struct TraceDumpLayout {
  enum class Marks {
    LastDigitInTens,  // the last digit of each mark, a blank after every row that ends a ten
    BlankAndNumber,   // each mark as a blank and its number
  };
  const char* ruler;  // the first line's, after language text 184 and a TAB
  const char* units;  // the second line's, after language text 185 and a TAB
  int firstRow;
  int lastRow;
  // One line per class from one below the lowest to one above the highest; a class outside the
  // table has no row and is skipped.
  int lowestClass;
  int highestClass;
  Marks marks;
  bool classAsTemperature;  // the line's label: the class's outdoor temperature (k / 2), else k
};
// The main window's: rows 101..229 over the run's class range.
TraceDumpLayout RunTraceDump();
// The debug window's: steps 0..69 over the classes the balance uses.
TraceDumpLayout BalanceStepDump();

// "QN7_deb.TXT" in the program's temporary folder (the system's, then "QN7").
std::filesystem::path TraceDumpPath();
// The dump as text (UTF-8, CR LF lines): two ruler lines, then one line per class.
std::string TraceDumpText(const TraceDumpLayout& layout = RunTraceDump());
// Writes the dump, replacing the file; a file that cannot be written raises its error and an
// older dump stays as it was.
void WriteTraceDump(const std::filesystem::path& path, const TraceDumpLayout& layout = RunTraceDump());
void MNU_ex_Click();

// ---- Calculator ------------------------------------------------------------------------------
// The calculator program: the one the registry value "Calculator" under the program's key names,
// when set; else the first of the desktop's usual calculators found on the search path. Empty
// when none is found.
std::filesystem::path CalculatorProgram();

// Registers the commands of this file under their item names: MNUEdit_sunDelete,
// MNUShowHelpTable, MNUShowHelpGraph, MNU_ShowAllMenu, MNU_ex and, when a calculator is found,
// MNUCalc. The commands that need windows are registered by the window layer.
void RegisterRunMenuCommands();

}  // namespace qn7
