#pragma once
// The logic of the window BBRText12 ("Specifik energianvändning", the older edition): the sheet of
// the regulation versions BBR 15 to BBR 24 and the Estonian rules. Unlike the result sheets it
// works out its requirements and its energy per use itself, from the last run's results and the
// project's old-format regulation record, and keeps its settings in that record.
//
// The window (gui/regulation/bbr_text12) builds the controls of the design below and calls the
// handlers for user actions only. Where the sheet sets a control from code and the toolkit would
// run that control's handler, the logic calls the handler itself, so that a window and a test
// form behave alike. The sheet refreshes in one pass: the boxes it writes during a refresh (the
// area, the installed power, the air flow q) are read after they are written.
//
// The program-wide values the sheet shares (old-format record and names):
//   BBRMemory(k)     = Bv.BBRMinne(k + 1), k 0..14       BBRMemoryInt(k) = Bv.BBR_Text(k)
//   BBRMeanFlows     = the run's BBRMeanFlows             BBRZon2006/2008 = Kv_ZoneBBR2006/2008
//   SiteNr           = SVEBY16 (the Sveby site index)     Bv_Totalyta     = Atemp, m²
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "results/window/result_window_controls.h"

namespace qn7 {

class FormAccess;
class MapFormLayout;

inline constexpr char kOlderSheetFormName[] = "BBRText12";
// The window's inner size, twips (its width is set by the load).
inline constexpr double kOlderSheetWidth = 10725;
inline constexpr double kOlderSheetHeight = 13800;
// Entries of the version list; the last is the Estonian rule set.
inline constexpr int kOlderSheetVersions = 8;
inline constexpr int kOlderSheetEstonia = 7;

// The controls as designed, containers first; places in twips within their container.
const std::vector<res::ControlDesign>& OlderSheetDesign();
// Adds the design's controls to a map-backed window (tests, windowless runs).
void AddOlderSheetControls(MapFormLayout& sheet);

// The version list's entry `index` (0 "SVERIGE BBR 15" .. 7 "ESTLAND").
const char* OlderSheetVersionText(int index);
// The same as the version list shows it, in the language in use.
std::string ShownOlderSheetVersion(int index);
// The building types of the list of versions 22 and 24, in its order: 0..3 dwellings, 4 and 5
// premises.
inline constexpr const char* kOlderSheetBuildTypes[6] = {
    "Småhus",  "Småhus mindre än 50m²", "Flerbostadshus", "Flerbostadshus med lägenheter mindre än 35m²",
    "Lokaler", "Lokaler mindre än 50m²"};

// What the sheet needs of windows and services that are not its own. An empty entry leaves its
// command disabled, with the "not yet available" tool tip.
struct OlderSheetLinks {
  // Prints the picture box `picture` of the sheet on the current page at x, y cm.
  std::function<void(FormAccess& sheet, const char* picture, double xCm, double yCm)> PrintPicture;
  // Runs the message loop until `done` is true (the debug wait of the print command).
  std::function<void(const std::function<bool()>& done)> WaitUntil;
  // Starts (true) or stops the one-second print timer `Timer1`.
  std::function<void(bool on)> SetPrintTimer;
  // Starts or stops the help timer `HelpTimer` (ten seconds).
  std::function<void(bool on)> SetHelpTimer;
  // Closes the window after its "ok" stored the settings.
  std::function<void()> CloseSheet;
};
OlderSheetLinks& olderSheetLinks();

// The requirement tables, indexed (building type 0..9, zone 0..9); all zero at first.
struct OlderSheetTables {
  Single SpecReq[10][10]{};
  Single ElSpecReq[10][10]{};
  Single UmReq[10][10]{};
  Single InstPowerReq[10][10]{};
  Single AreaPowerAdd[10][10]{};
  Single FlowPowerAdd[10][10]{};
  Single FlowAddReq[10][10]{};
  Single ElFlowAddReq[10][10]{};
};

class BBRText12_Sheet {
 public:
  // ---- Form-level state ----------------------------------------------------------------------
  std::string FlowSourceText;
  std::string AvFlowText;
  Single FlowEnergyAddition = 0;
  Single LightPartShare = 0;
  Single AuxPartShare = 0;
  Integer ZonIndex = 0;
  Integer MaxSpecEnergy = 0;
  Single EneDayPart[3][5]{};  // (part of day 0..2, group 1..4); column 0 unused
  Integer LoopI = 0, LoopJ = 0;
  Single UnitFactor = 0;
  bool PrintBusy = false;
  Single UmValue = 0;
  std::string UserElText;
  Single FlowAddCoeff = 0;
  OlderSheetTables Tables;
  Integer Zon = 0;
  Single AvFlowValue = 0;
  Single MaxInstPower = 0;
  Single QFlow = 0;
  Integer BuildType = 0;

  // ---- Window (older_sheet_form.cpp) ---------------------------------------------------------
  void Form_Load(FormAccess& f);
  // BBRCOLOR(zone): the colour of a four-zone option, 0x00BBGGRR.
  static std::int32_t BBRCOLOR(Integer zone);
  // A stored zone of the 2006 / 2008 division as a zone option; stored in ZonIndex.
  Integer ZI2006(Integer zone);
  Integer ZI2008(Integer zone);
  void OrderingN() {}
  void ShowLightPartText(FormAccess& f);
  void ShowAuxPartText(FormAccess& f);
  void SetAvFlowFromChoice(FormAccess& f);
  // Input handlers.
  void Atemp_Change(FormAccess& f);
  void InstallPower_Change(FormAccess& f);
  void MyCool_Change(FormAccess& f);
  void Edi_Click(FormAccess& f, int index);
  void BBRhelp_MouseUp(FormAccess& f);
  void LightPartFVal_Change(FormAccess& f);
  void AuxPartFVal_Change(FormAccess& f);
  void FlowSel_MouseUp(FormAccess& f, int index);
  void AvFlow_Change(FormAccess& f);
  void Primenergy_Click(FormAccess& f);
  void BostadInfoCommand_Click(FormAccess& f);
  void LokalinfoCommand_Click(FormAccess& f);
  // The settings panel's "Ok"; returns whether the stored record changed.
  bool OK_Settings_Click(FormAccess& f);
  // "ok": stores and asks the window to close; returns whether the stored record changed.
  bool ok_Click(FormAccess& f);
  // The store shared by the two; returns whether the record changed.
  bool StoreSettings(FormAccess& f);
 private:
  // Shows which box the store cannot read a number from; true when the store is refused then.
  bool RefuseUnreadableSettings(FormAccess& f);
  // Sets a box's text and, when it changed, runs the box's change handler as a typed edit would.
  void SetTextRaising(FormAccess& f, const char* box, const std::string& text,
                      void (BBRText12_Sheet::*changed)(FormAccess&));
  // Which information panel "Information BBR19" opens: 1 dwellings, 0 premises.
  Integer ViewInfoMarker = 0;

 public:

  // ---- Help and printing (older_sheet_form.cpp) ----------------------------------------------
  void SetMenuEs(FormAccess& f, bool show);
  void Help_Click(FormAccess& f, int index);
  void HelpOk_Click(FormAccess& f, int index);
  void HelpTimer_Timer(FormAccess& f);
  void CmdPrint_Click(FormAccess& f);
  void Print_Click(FormAccess& f);
 private:
  // One page: the frame with its title, the sheet's picture and, when asked, the Estonian notes.
  void PrintSheetPage(FormAccess& f, bool withSecondPicture);

 public:
  // ---- Small handlers ------------------------------------------------------------------------
  void ViewInfo_Click(FormAccess& f);
  void ViewInfo_BBR_Click(FormAccess& f);
  void ShowSetting_Click(FormAccess& f);
  void Timer1_Timer(FormAccess& f);
  // Makes the panel cover the whole window.
  void Fyll(FormAccess& f, const char* panel);
  // The commands enabled or disabled, with their tool tips, by what is linked.
  void UpdateCommands(FormAccess& f);

  // ---- Requirements (older_sheet_requirements.cpp) -------------------------------------------
  void SetStandard(FormAccess& f, Integer versionIndex);
  void BBR22(FormAccess& f);
  // The installed electric power for heating of the last run, kW: what the electric heaters can
  // give together and the uncovered heat's direct electricity, as the regulation check judges it.
  Single InstalledElecticalPower() const;
  void SetFormForLokal(FormAccess& f);
  void SetFormForBostad(FormAccess& f);
  void SetFormForEstonia(FormAccess& f);
  // The mean U-value into UmValue. An over-filled envelope part is reported when the sheet first
  // finds it so, not again on each refresh while the data stay so.
  void CalcMeanU(FormAccess& f);

  // ---- Energy per use (older_sheet_energy.cpp) -----------------------------------------------
  void PrintEne(FormAccess& f);
  void PrintEneEstonia(FormAccess& f);

  // ---- Version, zone and layout (older_sheet_layout.cpp) -------------------------------------
  void Site_Click(FormAccess& f);
  void Site_Scroll(FormAccess& f);
  void ZonSel_MouseUp(FormAccess& f, int index);
  void SetMap(FormAccess& f, Integer versionIndex);
  void BuildingTypeAuto(FormAccess& f);
  void BuildingType_(FormAccess& f, Integer type);
  void BuildType_Combo_Click(FormAccess& f);
  void BuildingTypes_MouseUp(FormAccess& f, int index);
  void ElectricHeat_MouseUp(FormAccess& f);
  void q_Change(FormAccess& f);
  void qsame_Click(FormAccess& f);

 private:
  void ApplyZonChoice(FormAccess& f, int index);
  // The envelope was over-filled at the last mean U-value.
  bool meanUOverFilled_ = false;
};

// Language texts of the sheet not named elsewhere.
inline constexpr Integer kOlderSheetNotAvailableText = 9780;

}  // namespace qn7
