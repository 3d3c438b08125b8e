#pragma once
// What the day-schedule editor PowerSche and its twin PowerSche_2 do apart from their widgets:
// the working copy EditShema of one schedule slot, its point table, the point commands, the OK
// check and hand-back, the regular pattern, the scale tool and fan-state columns, the copy from
// another slot, the schedule name and the template archive with its .qsm files. Both windows
// are this one class; the role only changes what the opener gives and what Cancel returns to.
//
// The editor reads its slot once, when it is opened: a window that becomes active again keeps
// the edits made so far. Every command changes EditShema only; OK alone writes back, into the
// slot it was opened on. Handlers that return a view leave the window to show it; handlers that
// refuse an input return the index of the error view (ErrorViewSh) to show, kNoErrorView when
// they did their work.
#include <array>
#include <bitset>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;
class PrimärEnergiUnits;
class Primärenergi;
class Shema;
class ShemaGrupp;

inline constexpr char kPowerScheName[] = "PowerSche";
inline constexpr char kPowerSche2Name[] = "PowerSche_2";

enum class ScheduleEditorRole { PowerSche, PowerSche_2 };

// The opening modes (the text of the hidden box ID).
namespace schedule_mode {
inline constexpr Integer kLightingSummer = 0;
inline constexpr Integer kLightingWinter = 1;
inline constexpr Integer kPersonsSummer = 2;
inline constexpr Integer kPersonsWinter = 3;
inline constexpr Integer kAppliancesSummer = 4;
inline constexpr Integer kAppliancesWinter = 5;
inline constexpr Integer kFourthKind1 = 6;
inline constexpr Integer kFourthKind2 = 7;
inline constexpr Integer kFan = 9;
inline constexpr Integer kHeatUnit = 10;
}  // namespace schedule_mode

// Codes of ActiveField: the input that has the focus.
namespace schedule_field {
inline constexpr Integer kNone = 0;
inline constexpr Integer kLevelCell = 9701;  // eff_l
inline constexpr Integer kTimeCell = 9702;   // time_l
inline constexpr Integer kScrollBar = 3289;  // VScrol_l
}  // namespace schedule_field

// Error views of the window, ErrorViewSh(index).
inline constexpr int kNoErrorView = -1;
namespace schedule_error_view {
inline constexpr int kNegativeLevel = 0;       // add panel: "FÅR EJ VARA NEGATIVT"
inline constexpr int kNegativeMidnight = 1;    // add panel, after-midnight level
inline constexpr int kNegativeMaximum = 2;     // scale panel: new maximum or new level below 0
inline constexpr int kNegativeMinimum = 3;     // scale panel: new minimum below 0
inline constexpr int kBothZero = 4;            // "FÅR EJ BÅDA VARA NOLL"
inline constexpr int kZeroLevel = 5;           // "FÅR EJ VARA NOLL"
inline constexpr int kTimeOutsideDay = 6;      // "Tiden måste vara mellan 0 och 24"
}  // namespace schedule_error_view

// Language texts of the editor.
inline constexpr Integer kScheduleLevelCaptionText = 2233;  // caple(0)
inline constexpr Integer kScheduleFanCaptionText = 2297;
inline constexpr Integer kScheduleHygienicText = 2299;
inline constexpr Integer kScheduleHalfSpeedText = 2300;
inline constexpr Integer kScheduleFullSpeedTwoText = 2301;
inline constexpr Integer kScheduleFullSpeedText = 2302;
inline constexpr Integer kScheduleNewNameText = 2304;
inline constexpr Integer kScheduleFanDescriptionText = 2317;
inline constexpr Integer kScheduleGraphNormalText = 468;
inline constexpr Integer kScheduleGraphRemoveText = 2319;
inline constexpr Integer kScheduleGraphAddText = 2320;
inline constexpr Integer kScheduleRemoveFirstLineText = 2363;
inline constexpr Integer kScheduleRemoveLineText = 2364;
inline constexpr Integer kScheduleRemoveLevelText = 2365;
// Texts of our own.
inline constexpr Integer kScheduleFullText = 9763;         // the point table holds 99 switch points
inline constexpr Integer kSchedulePatternFullText = 9764;  // the pattern does not fit
inline constexpr Integer kScheduleArchiveFullText = 9765;  // the archive holds 100 templates
inline constexpr Integer kScheduleFileCountText = 9766;    // a .qsm count outside 0..99
inline constexpr Integer kScheduleFileShortText = 9767;    // a .qsm file that ends early
inline constexpr Integer kScheduleFileWriteText = 9768;    // a .qsm file that could not be written
inline constexpr Integer kScheduleFileReadText = 9769;     // a .qsm file that could not be read

inline constexpr Integer kScheduleTimeOutsideDayText = 2226;  // "Tiden måste vara mellan 0 och 24"
inline constexpr Integer kScheduleNothingChangedText = 9377;
inline constexpr Integer kScheduleRowText = 8703;    // "Rad %1"
inline constexpr Integer kScheduleTitleText = 8704;  // "Schema"
inline constexpr Integer kScheduleOrderQuestionText = 9697;  // "Fel i ordningsföljd på tider! ..."
inline constexpr Integer kScheduleOrderTitleText = 9698;     // "Fel ordningsföljd"
inline constexpr char kScheduleNoFanFlowMessage[] = "#erreo";
inline constexpr Integer kScheduleHeatUnitCaptionText = 9288;      // "Schema för värmeenhet"
inline constexpr Integer kScheduleHeatUnitDescriptionText = 9289;  // "Tidstyrning för värmesystem"
inline constexpr Integer kSchedulePersonsCaptionText = 1485;       // "Personer"
inline constexpr Integer kScheduleWeekdayText = 9516;              // "Vardagar"
inline constexpr Integer kScheduleHolidayText = 9517;              // "Helgdagar"
inline constexpr char kScheduleAddModeEnglish[] = "Add an switch point";

// The air flows mode 9 turns into fan levels: from V_CAV's boxes for PowerSche, from the public
// V_CAV_* variables for PowerSche_2.
struct ScheduleFanInputs {
  Integer SelSortMinFlow_ListIndex = 0;  // 9: the minimum flow is a percentage of the maximum
  Single MaxFlowExc = 0;
  Single invalueMinFlow = 0;
  Single MinFlowExc = 0;
  Single invalueHygDay_0 = 0;
  Single HygDayExc_0 = 0;
  Single HygNightExc_0 = 0;
  Single TwoFS = 0;  // not 0: a two-speed fan
};

// What an opener gives the editor.
struct ScheduleEditorOpening {
  std::string ID;  // the opening mode "0".."10"
  // The schedule group the editor addresses; none: the editor keeps an empty group of its own.
  ShemaGrupp* ProjectShemas = nullptr;
  Integer ScheNr = 0;
  // The day kind 1..2 whose schedule the editor shows and stores; 0: the current user day.
  Integer UserDay = 0;
  // Modes 0..7: the room type, the day-kind suffix (TWOZONE and TimeZone of the loads dialog,
  // Vardag_Helg_Set and Vardag_Helg of the viewer), the persons-as-count flag, the check boxes
  // vbel(0..2) and the value boxes bvarde, pvarde and mvarde (0, 1 summer; 2, 3 winter).
  Integer Rumstypsnr = 0;
  bool DaySuffix = false;
  bool Weekdays = true;
  bool PersonsAsCount = false;
  std::array<bool, 3> vbel{};
  std::array<std::array<std::string, 4>, 3> ValueBoxes{};
  // Mode 9: the flows and the ventilation system choice of the current user day.
  ScheduleFanInputs Fan;
  Integer VentSystemChoice = 0;
  // Mode 10 (PowerSche only): the unit whose day-time control pattern is edited and its supply.
  PrimärEnergiUnits* PrimHeatUnit = nullptr;
  Primärenergi* Supply = nullptr;
  bool Show_Ok = true;  // PowerSche_2: the viewer hides OK
};

// The mode-9 inputs as V_CAV's controls hold them, each text read through NumValue.
ScheduleFanInputs ReadVCavFanInputs(const FormAccess& vCav);
// The mode 0..7 inputs as the loads dialog User holds them (TWOZONE, Rumstypsnr, vbel(0..2),
// bvarde, pvarde, mvarde(0..3)); TimeZone is the dialog's public variable.
void ReadUserOpening(const FormAccess& user, Integer TimeZone, ScheduleEditorOpening& opening);

// What the window shows after an opening.
struct ScheduleEditorView {
  std::string Caption;
  std::optional<std::string> Beskrivning;  // none: left as it is (modes 6, 7)
  std::optional<std::string> caple0;
  std::string caple2, caple3;               // fan columns (modes 9, 10)
  bool FanColumns = false;                  // input_o(1) shown instead of input_o(0)
  bool ScaleMenu = true;                    // MNU_tools_scal
  bool Picture2 = false;
  std::string Label12, Label13;
  std::string Nrl;
  std::optional<std::string> Frrum;
  std::string Namn, EffekttypText;
  std::vector<std::string> Effekttyp;       // the group list: templates 1..G_Antal
  bool TemplateMenus = false;               // MNU_Arch_Del, MNU_Arch_Loa_Mall, MNU_Arch_Sto_Mall
  bool OkVisible = true;
  std::string Graph_mode;                   // hidden at opening
};

// One row of the point table as the grid holds it.
struct SchedulePointRow {
  bool Visible = false;        // the time cell
  bool LevelVisible = false;   // the level cell and the fan boxes
  bool Fixed = false;          // the time cell is disabled (start and end of the day)
  bool HalfSpeedVisible = false;
  std::string Time, Level;
  bool Hygien = false, Halvfart = false, Helfart = false;  // ticked fan boxes
  Integer Point = 0;           // the point the row shows
};
inline constexpr int kScheduleTableRows = 8;  // time_l 0..7; eff_l and the fan boxes 0..6
struct SchedulePointTable {
  std::array<SchedulePointRow, kScheduleTableRows> Rows;
  bool Scroll = false;  // VScrol_l shown
  Integer ScrollMax = 0;
  bool Sub_l = false;   // "-" shown
  bool Rem_po = false;  // enabled
  bool Sorteraf = false;
  bool Unsorted = false;  // the sort panel is red
};

// The raw store's boxes wer5(0..4), captioned by these texts: the point count, the point, its
// time, its level and the name that goes into the archive's name box.
inline constexpr int kRawStoreBoxes = 5;
inline constexpr std::array<Integer, kRawStoreBoxes> kRawStoreCaptionTexts = {9608, 9609, 9610, 9611, 9612};
struct ScheduleRawStoreResult {
  int RefusedBox = -1;  // -1: stored
  std::string Message;  // the refusal, naming the box by its caption
  bool Stored() const { return RefusedBox < 0; }
};

// Where the window goes when the editor closes.
enum class ScheduleEditorReturn { None, LoadsDialog, VentilationDialog };

enum class ScheduleOkResult { Stored, StayOpen };

// The add panel AdFo, keeping its texts between openings.
struct ScheduleAddPanel {
  std::string AdFoTime = "12:00";
  std::string AdFoEff = "2";
  std::string AdFoEff_0 = "2";
  bool AdFo_samma = false;
  Integer AdFo_fan = -1;  // 0 hygienic, 1 half, 2 full; -1 none chosen
  bool Visible = false;
  bool FanFrame = false;  // AdFo_fan_frame shown instead of AdFo_eff_frame
};

// The pattern panel mönster.
struct SchedulePatternPanel {
  std::string påsl = "4";
  std::string Kl1 = "8:00";
  std::array<std::string, 2> Mönster_SekvTid{"45", "15"};
  std::array<std::string, 2> Mönster_Eff{"1", "0"};
  // Fan_a_1 and Fan_a_2 by box 0 hygienic, 1 half, 2 full.
  std::array<std::array<bool, 3>, 2> Fan{{{true, false, false}, {false, false, true}}};
  bool Mönster_integrera = false;
  bool Visible = false;
  bool FanBoxes = false;   // Fan shown instead of POwer
  bool HalfSpeed = false;  // the half-speed boxes and their heading
  std::array<std::string, 3> Label10;
};

// What the pattern preview needs: the two levels with their labels and whether it is shown.
struct SchedulePatternLevels {
  Single P1 = 0, P2 = 0;
  std::string Label1, Label2;
};
struct SchedulePatternPreview {
  bool Drawn = false;  // N <= 0: the picture keeps what it shows
  bool Shown = false;  // false: "INGET MÖNSTER" shows
  SchedulePatternLevels Levels;
  double T0 = 0, L1 = 0, L2 = 0, N = 0;
  bool LabelsLeft = false;  // the middle of the pattern lies after 12:00
};

// The scale panel scal.
struct ScheduleScalePanel {
  std::string scalMaxAkt0, scalMinAkt, scalMaxAkt1;
  std::string scalMaxNew0, scalMinNew, scalMaxNew1;
  int Frame = 0;  // Sh_Sh(0) range, Sh_Sh(1) one value
  bool Visible = false;
};

// The copy panel Fr.
struct ScheduleCopyPanel {
  std::string Frrum = "0";
  Integer FrType = 1;  // 0 fan, 1 lighting, 2 persons, 3 appliances
  Integer Frår = 1;    // 1 summer, 2 winter
  bool Visible = false;
  bool Framerum = false;
  bool Frame_SameYear = true;
  bool Fr_no_gr = true;  // the cover "Här finns ingen graf lagrad"
  bool fr_ok = false;
  std::string Fr_g_text;
  std::array<std::string, 11> Yex{};
};

// The archive panel Arkiv.
struct ScheduleArchivePanel {
  std::string Arkiv_info, Arkiv_text;
  bool Visible = false;
  bool Preview = false;      // exempel2
  bool ListEnabled = true;   // Effekttyp
  bool Arkiv_ok = false;
  std::string exempel2_namn = "-:-";
  std::string mall_nr = "0";
  std::vector<std::string> Effekttyp;
  std::optional<std::string> EffekttypText;  // set by the opening of mode 1
};

namespace archive_mode {
inline constexpr Integer kNewSchedule = -1;
inline constexpr Integer kNone = 0;
inline constexpr Integer kStoreNew = 1;
inline constexpr Integer kStoreOver = 2;
inline constexpr Integer kDelete = 3;
inline constexpr Integer kFromProject = 4;
inline constexpr Integer kLoadTemplate = 5;
inline constexpr Integer kLoadFile = 6;
inline constexpr Integer kStoreFile = 7;
}  // namespace archive_mode

class PowerScheEditor {
 public:
  explicit PowerScheEditor(ScheduleEditorRole role = ScheduleEditorRole::PowerSche);
  ~PowerScheEditor();
  PowerScheEditor(const PowerScheEditor&) = delete;
  PowerScheEditor& operator=(const PowerScheEditor&) = delete;

  // ---- Opening and closing ----------------------------------------------------------------
  // Loads the slot the opening addresses (or builds its default schedule) and sets up the mode.
  // Mode 10 edits a copy of the unit's pattern, setting a standard one up only for a unit
  // without a pattern.
  ScheduleEditorView Open(const ScheduleEditorOpening& opening);
  // Drops the working copy; the group and the unit's pattern stay as they were.
  ScheduleEditorReturn Cancel();
  // Clamps the points; a time before its predecessor asks whether to put them in order (No:
  // the window stays open); drops switch points at 24:00; then the averages and the hand-back
  // into the opened slot, and Ps_InputTouched and Pl_InputChanged set.
  ScheduleOkResult ok_Click();
  ScheduleEditorReturn ReturnTo() const;

  // ---- The point table --------------------------------------------------------------------
  // The rows as they stand at the scroll position VScrol_l; sets VScrol_l to 0 when the table
  // does not scroll and keeps it within the scroll range.
  SchedulePointTable Table();
  // Typing into a cell: acts only while its own code is in ActiveField. True when the schedule
  // changed (the window redraws).
  bool time_l_Change(int row, std::string_view text);
  bool eff_l_Change(int row, std::string_view text);
  bool VScrol_l_Change(Integer value);

  // ---- Point commands ---------------------------------------------------------------------
  // "+", the add panel and the removal panel refuse with a message when the table is full.
  bool Add_l_Click();
  bool Sub_l_Click();
  void Add_po_Click();
  void AdFoEff_Change();
  void AdFo_samma_Click(bool value) { AddPanel.AdFo_samma = value; }
  // kNoErrorView after adding, else the error view; the panel then stays open.
  int AdFoOk_Click();
  void AdFoCancel_Click() { AddPanel.Visible = false; }
  // The lines of the removal panel: line k stands for point k.
  std::vector<std::string> Rem_po_Click();
  // Removes the switch point of list line k (1..Ntal); false for line 0 or a line beyond.
  bool RPo_Ok_Click(int line);
  void Sort_Click();
  // The raw store from wer5(0..4): point count, point, its time in minutes and level, and the
  // text for the archive's name box; no redraw. Every box is checked before anything is
  // written: a count outside 0..99, a point outside 0..count + 1, a time outside the day, a level
  // outside its range or a text that is no number is refused by its box and changes nothing.
  ScheduleRawStoreResult store_Click(const std::array<std::string, kRawStoreBoxes>& wer5, std::string& effekttypText);
  // Graph_mode's caption for a display-mode button, and whether it shows.
  std::string Mode_Caption(int index, const std::string& current) const;

  // ---- Regular pattern --------------------------------------------------------------------
  void MNU_tools_insert_Click();
  SchedulePatternLevels PatternLevels() const;
  SchedulePatternPreview PatternPreview() const;
  // Draws the preview into the picture mönstergraf: the two levels with their labels, the
  // lengths of the first sequence and the pattern up to midnight. Nothing is drawn when
  // PatternPreview says it is not drawn or not shown.
  SchedulePatternPreview m_ritagraf(Canvas& mönstergraf) const;
  // A fan box released with the mouse: ticked, it unticks the other two of its part.
  void Fan_a_MouseUp(int part, int box, bool ticked);
  // Writes the pattern; false when N <= 0 or it does not fit (the panel stays open).
  bool m_ok_Click();
  void m_cancel_Click() { PatternPanel.Visible = false; }

  // ---- Scale tool and fan-state columns ---------------------------------------------------
  void MNU_tools_scal_Click();
  int scal_ok_Click();
  void scal_cancel_Click() { ScalePanel.Visible = false; }
  // A fan box of the point table released: column 0 hygienic (0), 1 half speed (0.5), 2 full
  // speed (1). Ticked after the click, the row's point takes the column's level.
  bool FanState_MouseUp(int column, int row, bool ticked);

  // ---- Copy from another slot and the name ------------------------------------------------
  void OpenCopyPanel();
  void Frrum_Change();
  void Frrum_LostFocus();
  void frrum_Up_Click();
  void frrum_Ned_Click();
  void FrType_Click(Integer index);
  void Frår_Click(Integer index);
  void fr_ok_Click();
  void fr_cancel_Click() { CopyPanel.Visible = false; }
  void Namn_Change(const std::string& text);

  // ---- Template archive and template files ------------------------------------------------
  void OpenArchivePanel(Integer mode);
  void Effekttyp_Click(int position);
  // OK of the archive panel with the list's selected position and the name box EffekttypText;
  // namnBox is the editor's name box, which a loaded template's name extends. False when the
  // panel stays open (a deletion answered No, a full archive).
  bool Arkiv_ok_Click(int position, const std::string& effekttypText, std::string& namnBox);
  void Arkiv_cancel_Click() { ArchivePanel.Visible = false; }
  // MNU_Arch_Del, MNU_Arch_Loa_Mall and MNU_Arch_Sto_Mall: enabled exactly while the archive
  // holds a template.
  bool TemplateMenusEnabled();
  void MNU_Arch_New_Click();
  void MNU_Arch_Loa_lok_Click();
  // Store to and load from a .qsm file, through the file dialogs. selectedName is the text of
  // the list's selected entry (empty when none is). Loading returns the list position the
  // file's name selects (the first entry of exactly that text), -1 when none.
  void MNU_Arch_Stoa_Mall_file_Click(const std::string& selectedName);
  int MNU_Arch_Loa_Mall_file_Click();

  // ---- State ------------------------------------------------------------------------------
  ShemaGrupp& Group();
  Shema& Edit() { return *EditShema; }

  std::shared_ptr<Shema> EditShema;
  std::shared_ptr<Shema> PickShema;
  Integer NewShema = 0;
  Integer TypNr = 0;
  Integer DelNr = 0;
  Integer RumNr = 0;
  std::string OrgNamn;
  Integer ActiveField = schedule_field::kNone;
  Integer GroupListPos = -1;
  Integer FormReady = 0;
  Integer ArkivMode = archive_mode::kNone;
  Integer VScrol_l = 0;
  Integer Mode = 0;  // the opening mode read from ID
  Integer UserDay = 1;  // USERDAY_I of the opening: the slot's day kind
  Integer ScheNr = 0;
  PrimärEnergiUnits* PrimHeatUnit = nullptr;
  Primärenergi* Supply = nullptr;
  Single TwoFS = 0;

  ScheduleAddPanel AddPanel;
  SchedulePatternPanel PatternPanel;
  ScheduleScalePanel ScalePanel;
  ScheduleCopyPanel CopyPanel;
  ScheduleArchivePanel ArchivePanel;

  ScheduleEditorRole Role() const { return role_; }

 private:
  void SetupLoadMode(const ScheduleEditorOpening& opening);
  void SetupFanMode(const ScheduleEditorOpening& opening, ScheduleEditorView& view);
  void SetupHeatUnitMode(const ScheduleEditorOpening& opening, ScheduleEditorView& view);
  // False, after the message, when a command that shifts points has no room left.
  bool RoomForAnotherPoint() const;
  void ShowCopyPreview();

  // Points whose typed time is no time of the day ("25:00", "abc", an emptied box): OK refuses
  // them rather than clamp the time to midnight and drop the point with its level, or run it from
  // 00:00. Kept, with the text as typed, for the schedule they were typed into; a command that
  // moves points forgets them.
  static constexpr std::size_t kPointSlots = 102;  // points 0..Shema::kLastRow + 1
  std::bitset<kPointSlots> typedOutsideDay_;
  std::array<std::string, kPointSlots> typedTimes_;
  const Shema* typedInto_ = nullptr;
  void ForgetTypedTimes() { typedOutsideDay_.reset(); }

  ScheduleEditorRole role_;
  ShemaGrupp* group_ = nullptr;
  std::unique_ptr<ShemaGrupp> ownGroup_;
  Integer patternNr_ = 0;  // mode 10: the unit's pattern
};

// ---- The window's controls ---------------------------------------------------------------------
// What an opening sets up, written into the window's controls by their names (Caption of the
// form, Beskrivning, caple(0..3), input_o(0..1), halvfart(0..6), MNU_tools_scal, Picture2,
// Label12, Label13, Nrl, Frrum, Namn, EffekttypText, Effekttyp, the three template menu entries,
// ok, Graph_mode). Controls the window lacks are left out.
void ShowScheduleEditorView(FormAccess& form, const ScheduleEditorView& view);
// The redraw's refresh of the name, the point table and the sort mark: while a table cell is being
// typed in (ActiveField 9701 or 9702) only Rem_po and the sort mark's colour change.
void ShowSchedulePointTable(FormAccess& form, PowerScheEditor& editor);

// ---- Schedule template files (.qsm) --------------------------------------------------------
// Binary, little-endian, no header: the name as a code string, the switch-point count as a 16-bit
// integer, then points 0..count + 1 as pairs of Single (time, level).
struct ScheduleTemplateFile {
  std::string Name;
  Integer Ntal = 0;
  std::vector<std::array<Single, 2>> Points;  // Ntal + 2 rows
};
// Writes the file whole or leaves the old one; a failure raises its RuntimeError.
void WriteScheduleTemplateFile(const std::filesystem::path& path, const std::string& name, const Shema& schedule);
// Reads a whole file. A count outside 0..99 raises error 9 and a file that ends before its last
// point error 62; nothing is read beyond the last point.
ScheduleTemplateFile ReadScheduleTemplateFile(const std::filesystem::path& path);

}  // namespace qn7
