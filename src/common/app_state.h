#pragma once
// Program-wide window, project-file and diagram state; the program object owns it.
#include <array>
#include <string>
#include <vector>

#include "common/owned_part.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class ResultBarStore;
struct BarChoiceState;
struct ResultChartTables;
struct CurveTable;
struct ResultWindowVars;
struct ResultWindowState;
namespace welcome {
struct WelcomeState;
}
struct ReportFreeTexts;
class BBR_Zoner_Class;
class InternalLoad_All_Class;
class OperativTemp_Class;
class UnbalanceFlow_Class;
class ExcelResults_Class;

// The shape of the File menu's export section (edited by the export settings window, not stored
// in the project file; a new project brings back these defaults). Flags are 1 for on; any other
// value counts as off.
struct ExportSettings {
  // 0 the full export submenu; 1, 2, 3 a single export item for input data, curves or results.
  Integer OneExport = 0;
  Integer ShowIndata = 1;
  Integer FastIndata = 0;  // the input-data item's check mark (quick mode)
  Integer ShowCurves = 1;
  Integer FastCurves = 0;
  Integer ShowResult = 1;
  Integer FastResult = 0;  // the spreadsheet item's check mark, which selects the quick export
};

// The curves export dialogs' remembered choices: kept while the program runs, stored in no file.
// A new project checks the year range (element 0 of the ranges); nothing else resets them.
struct CurveChoices {
  std::array<Integer, 15> Ps_CurveRange{};
  Integer Ps_CurveEnergy = 0;
  Integer Ps_CurveReference = 0;
  std::array<Integer, 9> Ps_CurveColumn{};
  Integer Ps_CurveWeek0 = 0;
  std::array<Integer, 9> Ps_CurveColumnWeek{};
};

// Local cooling of a room type of the older loads dialog: on ("Kyldisk"), and its winter values
// differing from the summer ones.
struct LocalCoolSetting {
  Integer LocalCoolOn = 0;
  Integer LocalCoolVaries = 0;
  friend bool operator==(const LocalCoolSetting&, const LocalCoolSetting&) = default;
};

// The state's values: everything but the parts below. A side context (app/side_run.h) takes a copy
// of the open project's values, with its window references cleared.
struct AppValues {
  // 1 while the automatic calculation of the project files of an input folder runs: messages
  // about data files stay silent then.
  Integer AutoCalcActive = 0;
  // The answer of the question boxes: -1 yes, 0 no or cancel, 12 no more checks in the current
  // series. The boxes never reset it; callers may preset it.
  Integer Ps_OkAnswer = 0;

  // Window references are the window's form access; the window layer clears a reference when its
  // window is unloaded, so a reference is either an open window or nullptr.
  // The window the user works in now: the target of the Edit menu's commands.
  FormAccess* CurrentForm = nullptr;
  // The window that was current before the last SetActiveForm.
  FormAccess* PreviousForm = nullptr;
  // The start-up window while it is loaded; locking the main window unloads it.
  FormAccess* StartForm = nullptr;
  // The older climate-control system dialog V_VAL_I, made hidden at the start and kept for the
  // whole run; the ventilation menu shows it for the input versions before 2017.
  FormAccess* VentForm = nullptr;
  // Some input value changed since the project was last marked as changed (SetIfChanged sets it;
  // marking the project changed and reading or writing the project clear it).
  bool Pl_InputChanged = false;
  // The diagram of the main window's diagram-type menu: 1 power, 0 climate temperature,
  // 2 climate power, 3 MNUDiagramtyp_Sens, -1 building temperature by user day, -2 indoor
  // temperature, -3 indoor temperature with natural ventilation, 4 the result window's short
  // climate-temperature diagram.
  Integer DiagramType = 0;
  // Where a printed diagram sits on the page: 1 the whole width, 2 the left half, 3 the right
  // half; 0 while no diagram is being printed.
  Single DiagramPrintPlace = 0;
  // Where the power and flow diagrams' duration axis starts, per cent (the options window's
  // axis start).
  Single Pv_PowerAxisStart = 0;
  // The screen's size in twips, set once by the start-up window.
  Single ScreenWidthTwips = 0;
  Single ScreenHeightTwips = 0;

  // Tick steps of the last axis value NiceScaleValue rounded.
  Single ScaleMajorStep = 0.0f;
  Single ScaleMinorStep = 0.0f;

  // ---- The current project file and its activation ----
  // Full path of the current project file; the project writer saves to it. Empty for a new
  // general project.
  std::string Ps_AktuelProjectFile;
  // The project's name as the captions show it and the recent list registers it: the file's
  // name (its full path after a save-as), language text 222 for an unnamed project, 1191 when
  // the file is not found.
  std::string Ps_ProjectFileName;
  // The file name without folder last chosen in a save dialog; offered again when an unnamed
  // project is saved.
  std::string Ps_ProjectFileTitle;
  // The path the Save command writes to.
  std::string Ps_SaveFile;
  // The path last chosen in an open or save-as dialog.
  std::string NewProjectTitle;
  // Put in front of the project's name in the result window's caption.
  std::string ResultCaptionPrefix;
  // The edit stamp (Pv_ChangeTime) as it was at the last save, load or recent-list
  // registration: the project has unsaved changes while the two differ.
  double Pv_SavedChangeTime = 0;
  // How far a project activation got, for its error message; result-diagram redraws raise it
  // by 100 a stage (it stops at 32767).
  Integer ProgressMark = 0;
  // The type buildings of the start file for a new office (1), residence (2) and school (3):
  // display name and full path. An empty name: no type-building file for that type.
  std::string File1N, File1F, File2N, File2F, File3N, File3F;
  // The exit is pending (set at the end of the start): while true, the main window's close box
  // runs the exit procedure instead of closing.
  bool quiting_face = false;
  ExportSettings exportSettings;
  CurveChoices curveChoices;
  // Names the operation under way in the calculation's error texts and in dated backups.
  std::string CurrentOperation;
  // A second change label, set beside CurrentOperation by the spreadsheet import; nothing reads it.
  std::string RunLabel2;
  // The one-character field separator of report definition files (UTF-8; one 1252 byte in the
  // files). Every start sets it to the currency sign; reading a definition takes the file's own.
  std::string SplitSign = "\u00A4";
  // 0 interactive; 1 an unattended run; -99 an unattended run that hit a fatal error (the run
  // driver then stops).
  Integer RunMode = 0;
  // 1 while a parametric study runs; its solar-factor correction scales the solar gains then.
  Integer ParamStudyActive = 0;
  // 1 while the heating-unit study runs its series of runs.
  Integer UnitStudyActive = 0;
  Single ParamStudySolarFactor = 1.0f;
  // The study's factor on the envelope's opaque conductance while it runs.
  Single ParamStudyUFactor = 1.0f;
  // The study's factor on the total internal gains of every class while it runs.
  Single ParamStudyInternalHeatFactor = 1.0f;
  // The study's factor on the supply-air flows of the energy balance while it runs.
  Single ParamStudyFlowFactor = 1.0f;
  // Scenario runs: switch and factor per count row 0..12; row 6 scales the envelope's opaque
  // conductance while its switch is 1.
  FixedArray<Integer, 0, 12> PrimTrimOn{};
  FixedArray<Single, 0, 12> PrimTrimFactor{};
  // The scenario's variants per count row 0..12 and variant 1..5: [0] the share of the building
  // stock, [1] the change factor. Kept while the program runs; no file holds it.
  std::array<std::array<std::array<Single, 2>, 6>, 13> PrimTrimData{};
  // The scenario's split of the energy generation, columns 0..20 as its panel's Ok stored them:
  // the share of the building stock, the system named, the share of the power and the
  // efficiency. Kept while the program runs, as the variants are; no calculation reads it.
  struct ScenarioEgPart {
    bool stored = false;
    Single share = 0.0f;
    std::string system;
    Single powerShare = 0.0f;
    Single efficiency = 0.0f;
  };
  std::array<ScenarioEgPart, 21> PrimTrimEGData{};
  // The work-mode text of the climate-control dialog; "test" shows diagnostics.
  std::string Ps_WorkMode;
  // The last message of a file operation, kept for the automatic calculation's log.
  std::string Ps_LastFileMessage;

  // ---- Menu switches ----
  // Help boxes shown: element 1 in the regulation result tables, 2 and 3 in the diagrams (the
  // two are switched together).
  FixedArray<bool, 1, 3> HelpBoxSwitches = [] {
    FixedArray<bool, 1, 3> a;
    a.Fill(true);
    return a;
  }();
  // The main window shows its mode-dependent items too.
  bool ShowAllMenus = false;
  // Which ventilation dialog the menu opens: 2017, 2018, else the older one; set by the version
  // buttons of the ventilation dialogs.
  Integer VentDialogVersion = 0;
  // Which internal-loads dialog the menu opens: 2017, else the older one.
  Integer LoadsDialogVersion = 0;
  // ---- Envelope dialogs ----
  // An input of the open construction summary, loads or site dialog was touched: the summary's
  // OK stores only then. Every writer into the pending envelope set sets it.
  bool Ps_InputTouched = false;
  // Local cooling per room type 0..100, kept while the program runs; no project file holds it.
  FixedArray<LocalCoolSetting, 0, 100> Ll_LocalCool{};
  // Which envelope dialog is active (0 none, 1 the construction summary, 2 facades, 3 roof,
  // 4 ground): the U-value calculator delivers its result there.
  Integer Ps_ActiveEnvelopeDialog = 0;
  // Bit set of open envelope editors: 2 the construction summary, 1 the window dialog. Window
  // values from outside go to the window dialog, else the pending set, else the project.
  Integer Ps_EditDialogs = 0;
  // The envelope parts the sub-dialogs of the construction summary edited, for the run's
  // operation text.
  std::string Ps_EditedParts;
  // 1: the result window's next full refresh selects its stored bars again.
  Integer Ps_StoreResultPending = 0;
  // 1 from the start until the first calculation's results are shown: the result window's cover
  // hides the window and the run moves its progress bar meanwhile.
  Integer Ps_FirstCalculation = 0;
  // True once a regulation update of the result window has finished; false while one runs, so
  // that updates never nest.
  bool Bl_BBRIdle = false;
  // True while a scenario test runs calculations in a row: the result window then shows no new
  // results after each.
  bool ScenarioRunning = false;
  // The project's shown name as the start left it, put back after the result window's start-up
  // calculation; empty when the start kept none.
  std::string Ps_StartProjectFileName;
  // 1: the project's data changed (a new or opened project), so the result window takes a new
  // result set for the next run; the result window clears it.
  Integer Pl_NewData = 0;

  // ---- Result diagrams ----
  // The user day (1 or 2) chosen in the result window for its diagrams.
  Integer Ps_DiagramUserDay = 1;
  // The diagram pane being drawn: 1 and 2 the result window's panes (printing also uses 0 and 3).
  Integer Pv_DayPart = 1;
  // The upper end of the power diagram's vertical axis.
  Integer DiagramScale = 20000;
  // The option window's memory curves: the run keeps the previous run's balance curve, room
  // temperature and outdoor-temperature curves for the diagrams (1 on).
  Integer Pl_MemBalance = 0;
  Integer Pl_MemRoomTemp = 0;
  Integer Pl_MemOutdoorTemp = 0;
  // The option "Rita kurvor som staplar": duration curves are drawn as steps (1 on).
  Integer Pl_CurvesAsBars = 0;
  // The option "visa max och min innetemp i diagram": the building temperature diagram shows
  // each class's lowest-to-highest room temperature.
  bool Pl_ShowIndoorMaxMin = false;
  // The option "Visa infomeny vid klick på graf": a click in a result diagram opens the
  // temperature information window.
  bool Pl_GraphInfoMenu = false;
  // The menu language as it was before the options window changed it.
  Integer Ps_PreviousMenuLanguageNr = 0;
  // The installed printers as the printer page last listed them (at most 513) and the position
  // of the printer printouts go to; the print-selection windows name the printer at it.
  std::vector<std::string> PrinterList;
  Integer PrinterIndex = 0;
  // The option "Visa inte beräkningsskärm": runs show no calculation screen. The start checks it.
  Integer Pl_HideCalcScreen = 0;
  // Grid lines in the result diagrams: the result window's check box Raster shows it and copies
  // its value back into it.
  Integer RasterOption = 1;

  // ---- The main window ----
  // The option "Avancerad indata": shows the result editing and the climate details.
  bool Pl_AdvancedInput = false;
  // The developer machine shows the newer heat-supply item.
  bool IsDeveloperMachine = false;
  // The version of the input model in use, which the readers and the calculation compare with
  // 2010. The start sets 2017; it starts there too, so that nothing run before the start form (a
  // test, the automatic mode) meets a model version 0.
  Integer ViewVersion = 2017;
  // 900 while the input/presentation mode window waits for its first choice; not RunMode.
  Long RunModeValue = 0;
  // The main window's client size (twips) as its last fitting found it.
  Long MainClientWidth = 0;
  Long MainClientHeight = 0;
  // The developer's check switches; the main window clears them when it loads.
  FixedArray<Integer, 0, 30> DebugFlags{};
  // The developer's debug switch, set from the command console; the older regulation sheet's
  // print then only hides its buttons for a second.
  bool DebugFlag = false;

  // ---- Window values that outlive projects ----
  // The result window's unit basis of its figures and charts: 1 per m² of floor, 0 the whole
  // building.
  Integer Ps_PerM2Index = 0;
  // The last pointer position over a duration pane, in the pane's scale.
  struct PointerPositionRecord {
    Single x = 0;
    Single y = 0;
  } PointerPosition;
  // The constant-air-volume dialog's upper outdoor limit of the supply-air rows as it stood when
  // cooling and temperature control were last switched off; switching on again brings it back.
  Single SavedUpperOutTemp = 0.0f;

  // ---- Read by the result window, written elsewhere ----
  // 1 once a run found a heat-production unit of kind 14 in use; not set back.
  Integer Bl_SolarCellUnit = 0;
  // Non-zero while the power-dimensioning dialog's dimensioned powers are fixed.
  Integer Ps_PowerDimFixed = 0;
  // The calculation option "Visa lagrad värme" (show stored heat).
  Integer Bl_ShowStoredHeat = 1;
  // How the start made the project: 1, 3, 5 an office, residence or school read from its type
  // building file (StartOriginName); 2, 4, 6 the same from built-in defaults; 0 otherwise.
  Integer StartOrigin = 0;
  // Pv_ChangeTime right after that start (999999999999 for built-in defaults).
  double StartOriginStamp = 0;
  std::string StartOriginName;

  // ---- Co-run results ----
  // True while the result window shows the co-run results (its batch view); the page frame of
  // the printouts reads it.
  bool CoRunShowing = false;

  // ---- Own climate ----
  // The own climate in force: 0 the climate file as read, 1 moved to a new mean, 10..13 made
  // from monthly values by method 0..3. A climate load does not reset it.
  Integer Kv_EgetKlimat = 0;
  // The own-climate window's monthly inputs 0..3 of months 1..12, kept between its openings
  // (not stored in the project file).
  FixedArray2<Single, 1, 12, 0, 3> Kv_EgetKlimatManad{};

  // ---- Spreadsheet exports ----
  // The workbook file the latest spreadsheet export handed to the desktop's spreadsheet program,
  // our stand-in for the application that export started; empty until one does.
  std::string Ps_ExcelApplication;

  // The identity of the current run as the run label names it; empty until one is set.
  std::string Ps_RunIdentity;

  // ---- Energy-balance windows ----
  // The view of the day and outdoor-temperature balance windows for the program's life: 0 the part
  // of day, 1 and 2 the temperature range (°C), 3 the temperature of the table (°C), 4 unused,
  // 5 the unit.
  FixedArray<Single, 0, 5> BalanceViewSettings = [] {
    FixedArray<Single, 0, 5> a;
    a.at(0) = 0.0F;
    a.at(1) = -20.0F;
    a.at(2) = 20.0F;
    a.at(3) = 2.0F;
    a.at(4) = 0.0F;
    a.at(5) = 0.0F;
    return a;
  }();

  // ---- The test window's heat-production distribution ----
  // Its initial choices, read when it opens and never written back: the list indexes of unit,
  // consumer and energy type, the two split boxes (1 ticked), and the fill and hatch colours of
  // production units 1..4 (0x00BBGGRR: red, yellow, orange, brown; black hatch but white on
  // brown). A project file of version 201610 or older brings the defaults back.
  Integer Pv_HeatDistUnit = 0;
  Integer Pv_HeatDistConsumer = 0;
  Integer Pv_HeatDistEnergyType = 0;
  Integer Pv_HeatDistWeekSplit = 0;
  Integer Pv_HeatDistDaySplit = 0;
  std::array<Long, 4> Pv_HeatDistBackColor{0x0000FF, 0x00FFFF, 0x0080FF, 0x004080};
  std::array<Long, 4> Pv_HeatDistForeColor{0x000000, 0x000000, 0x000000, 0xFFFFFF};
};

// The distribution choices above back to their defaults.
void ResetHeatDistChoices(AppValues& values);

struct AppState : AppValues {
  // ---- Window data that outlives projects ----
  // The result window's stored bars, ResultBars() (model/results/result_bar_store.h): kept for
  // the program's life, so that the results of projects opened one after the other can be set
  // side by side.
  UncopiedPart<ResultBarStore> resultBars;
  // Which bar the next result goes into, BarChoice() (results/window/bar_choice.h).
  UncopiedPart<BarChoiceState> barChoice;
  // The result window's chart tables, ResultCharts() (results/output/bar_charts.h): rebuilt by
  // every drawing, read by the text output right after.
  UncopiedPart<ResultChartTables> resultCharts;
  // The result window's own values, ResWindow() (results/window/result_window_state.h).
  UncopiedPart<ResultWindowState> resultWindow;
  // The welcome dialog's choices, welcome::Welcome() (results/welcome/welcome_dialog.h).
  UncopiedPart<welcome::WelcomeState> welcome;
  // The duration diagrams' curve table, Curves() (common/curve_table.h).
  UncopiedPart<CurveTable> curveTable;
  // The report generator's free texts, ReportFreeTextStore() (model/results/report_free_texts.h).
  UncopiedPart<ReportFreeTexts> reportFreeTexts;
  // The result window's own variables, ResVars() (results/window/result_window_vars.h).
  UncopiedPart<ResultWindowVars> resultWindowVars;
  // The regulation results of the zone co-run, RegulationZones() (regulation/regulation_zones.h).
  UncopiedPart<BBR_Zoner_Class> regulationZones;
  // The operative-temperature window's view settings, OperativTempSettings()
  // (calc/operativ_temp_class.h).
  UncopiedPart<OperativTemp_Class> operativTempSettings;
  // The unbalanced-flow calculators' starting values, UnbalanceFlowData()
  // (model/hvac/unbalance_flow_class.h).
  UncopiedPart<UnbalanceFlow_Class> unbalanceFlowData;
  // The internal-loads dialog user_2017's working copy, User2017WorkingCopy()
  // (dialogs/loads/user_2017_dialog.h): its simplified-layout flag outlives closing the dialog.
  UncopiedPart<InternalLoad_All_Class> internalLoadsWorkingCopy;
  // The program-wide spreadsheet-export settings, ExcelResults() (results/export/excel_results_class.h).
  UncopiedPart<ExcelResults_Class> excelResults;
};

AppState& appState();
void resetAppState();

}  // namespace qn7
