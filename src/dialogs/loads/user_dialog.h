#pragma once
// The older internal-loads dialog User ("Internvärme"): lighting, persons and machines per room
// type, in W/m² (persons also as a number), with coincidence factors for energy and power, by
// season, part of day and user day (working day / weekend), schedules in place of the constant
// values, local cooling and the room types' shares of the floor area.
//
// The dialog never edits the stored load tables: its load copies them into the working tables
// below, the handlers change only those and the working schedule group ProjectShemas, and OK
// checks them, writes them back (SetIfChanged) and runs the calculation twice. The window names
// its controls as the dialog does and sends their events to OnEvent; a value set from here fires
// its event again, as the user's change does. What needs the window itself (places, sizes, fill
// and text colours, bold captions, schedule pictures, the main window) goes through UserHost.
//
// The window is made once and kept while the program runs: closing it keeps the dialog's tables,
// and the next opening loads over them.
//
// Indexes as everywhere in the loads: user day u 1..2, load kind j (1 lighting, 2 persons,
// 3 machines; -2 local-cooling hours, -1 its cooling power, 0 its electric power), part of day
// c (1 day, 2 night), season d (1 summer, 2 winter), room type 0..100. A row's box k 0..3 is
// c = k mod 2 + 1, d = k div 2 + 1 (summer day, summer night, winter day, winter night).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/app_state.h"
#include "model/input/lv_input.h"
#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class FormAccess;
class Shema;
class ShemaGrupp;
struct ControlId;

inline constexpr char kUserFormName[] = "User";
inline constexpr char kUserOperation[] = "Intern värmegenerering";
// Marks value boxes that hold nothing to store yet (between the load and the first room type).
inline constexpr char kUserNothingShown[] = "nox";
inline constexpr char kUserLoadError[] = "Fel vid laddning av meny!";
inline constexpr char kUserPersonVariatedHelp[] =
    "Med denna box ifylld anges värdet vid 20°C. Effekten kommer att avta vid stigande innetemperatur och vara "
    "0 vid 33°C. Om boxen är oifylld används samma värde oavsett innetemperatur";
inline constexpr char kUserPersonsUnit[] = "[antal personer per zon]";
inline constexpr char kUserLoadUnit[] = "[W/m²]";
inline constexpr char kUserRemoveAllQuestion[] = "Nu tas alla shema bort, även fläktshema. Är det riktigt?";

// The grid's rows by load kind 1..3 (index 0..2): the load value, the coincidence factor for
// energy and the one for power, each of boxes 0..3.
inline constexpr std::array<const char*, 3> kUserValueRows = {"bvarde", "pvarde", "mvarde"};
inline constexpr std::array<const char*, 3> kUserEnergyRows = {"bsvarde", "psvarde", "msvarde"};
inline constexpr std::array<const char*, 3> kUserPowerRows = {"bsevarde", "psevarde", "msevarde"};
// The local-cooling panel's rows by kind 0, -1, -2 (electric power, cooling power, hours).
inline constexpr std::array<const char*, 3> kUserCoolRows = {"KYvalueEl", "KYvalueCool", "KYvalueTime"};

// Size the window is centred at, twips.
inline constexpr int kUserFormWidth = 10000;
inline constexpr int kUserFormHeight = 7095;

// Colours (0x00BBGGRR).
namespace user_colour {
inline constexpr std::int32_t kWhite = 0xFFFFFF;
inline constexpr std::int32_t kBlack = 0;
inline constexpr std::int32_t kPersons = 0x800000;  // persons boxes while persons are counted
inline constexpr std::int32_t kRed = 255;           // a room type without a share
inline constexpr std::int32_t kWindowText = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::int32_t kWorkingDay = 0xC0FFC0;
inline constexpr std::int32_t kWeekend = 0x80C0FF;
inline constexpr std::int32_t kOneUserDay = 0xC0C0C0;
inline constexpr std::int32_t kUnderPointer = 0x00FFFF;  // a clickable label under the pointer
}  // namespace user_colour

// Language texts.
namespace user_text {
inline constexpr Integer kOkQuestionSecond = 192;
inline constexpr Integer kCoincidenceReset = 3131;
inline constexpr Integer kPowerEqualsEnergy = 3138;
inline constexpr Integer kEnergyRowsWithPower = 3123;
inline constexpr Integer kEnergyRowsAlone = 3139;
inline constexpr Integer kNewRoomTypeName = 3133;
inline constexpr Integer kRemoveSchedule = 3136;
inline constexpr Integer kRemoveScheduleSecond = 3137;
inline constexpr Integer kNoCoolingSystem = 3134;
inline constexpr Integer kNoCoolingSystemSecond = 3135;
inline constexpr Integer kShareInM2 = 3157;
inline constexpr Integer kShareInPercent = 3158;
inline constexpr Integer kLightingSummerDay = 3159;
inline constexpr Integer kLightingSummerNight = 3160;
inline constexpr Integer kLightingDifference = 3161;
inline constexpr Integer kShareSum = 3163;
inline constexpr Integer kShareSumArea = 3164;
inline constexpr Integer kShareNoCheck = 3165;
inline constexpr Integer kScheduleDayAverage = 3169;
inline constexpr Integer kScheduleNightAverage = 3170;
// Texts of our own.
inline constexpr Integer kNoAreaForM2 = 9874;   // m² typed with no floor area
inline constexpr Integer kNoPersonConversion = 9875;  // persons with no heat per person or area
}  // namespace user_text

// The help texts of the hlp buttons by index; 0 for an index without one (16 has a fixed text).
Integer UserHelpText(int index);

// The window side of the dialog.
class UserHost {
 public:
  virtual ~UserHost() = default;
  // Closes the window; Form_Unload runs.
  virtual void Unload() = 0;
  // Loads the window again without showing it (Form_Load runs).
  virtual void LoadHidden() = 0;
  // The main window: its menus and result window locked while the dialog is open, and its
  // entries MNUBuilding, MNUFile, MNULoc with them; MNUHelp_ShowResInSiff enabled again.
  virtual void LockMainWindow(bool lock) = 0;
  virtual void EnableResultsInFigures() = 0;
  virtual void SetBusyPointer(bool busy) = 0;
  virtual void CenterInMainWindow(int widthTwips, int heightTwips) = 0;
  // The main menu's internal-loads command (it opens the dialog of LoadsDialogVersion).
  virtual void OpenLoadsDialog() = 0;
  // Places and looks, in the form's scale; -1 keeps a size.
  virtual void SetLeft(const ControlId& id, int left) = 0;
  virtual void SetTop(const ControlId& id, int top) = 0;
  virtual void SetSize(const ControlId& id, int width, int height) = 0;
  virtual void SetFillColor(const ControlId& id, std::int32_t colour) = 0;
  virtual std::int32_t FillColor(const ControlId& id) const = 0;
  virtual void SetForeColor(const ControlId& id, std::int32_t colour) = 0;
  virtual void SetBold(const ControlId& id, bool bold) = 0;
  // Draws the schedule into picture Shedule(slot), with the two average texts.
  virtual void DrawSchedule(int slot, const Shema& schedule, const std::string& dayAverage,
                            const std::string& nightAverage) = 0;
  // The bar's inner width (HAndel) and the width given to HAndelvalue.
  virtual int ShareBarWidth() const = 0;
};

// The schedule editor PowerSche on a slot of the loads dialog (0..7: kind and season as the
// pictures Shedule); scheNr is L_Antal of the user day for an edit, -1 to leave it. Empty until
// the editor's window is installed: the buttons tid and EditSh stay disabled then.
struct UserDialogLinks {
  std::function<void(Integer slot, Integer zone, Integer scheNr)> ShowPowerSche;
};
UserDialogLinks& userDialogLinks();

class UserDialog {
 public:
  UserDialog(FormAccess& form, UserHost& host);
  ~UserDialog();
  UserDialog(const UserDialog&) = delete;
  UserDialog& operator=(const UserDialog&) = delete;

  // ---- The window's events: control name, element index (-1 for none) and event ("Click",
  // "Change", "MouseDown", "MouseUp", "GotFocus", "LostFocus").
  void OnEvent(const std::string& control, int index, const std::string& event);

  // ---- Opening, activating, cancelling, closing.
  void Form_Load();
  void Form_Activate();
  void cancel_knapp_Click();
  void Form_Unload();
  void UseAdvanceMenu_Click();
  // Clears the loads and schedules of kinds 1..3 of one user day.
  void clearall(Integer userDay);
  // OK: true when it stored and closed; false when a check was answered no (the project is then
  // as it was and the dialog stays open).
  bool OK_knapp_Click();

  // ---- Controls and working tables, room types.
  void skriv(Integer room);
  void las(Integer room);
  void VScroll1_Change();
  // Shows the schedule of (kind, season) of the room in its picture and takes its averages.
  void VisaShema(Integer kind, Integer season, Integer room);
  // Adds (0) or removes (1) a room type.
  void New_rt_Click(int index);
  // Removes the schedule of a picture; its averages (or, with coincidence, its maxima and
  // factors) become the constant values. noQuestion skips the question.
  void DelSh_DoClick(int slot, bool noQuestion);
  // Removes every schedule (0) or lists them in Infolist (1).
  void DelAllSc_Click(int index);
  void NamnSh_Change(int slot);

  // ---- Day types.
  void WorkingDay_Weekend_Click(int index);
  void TillDela(Integer room, Integer from, Integer to);
  void TWOZONE_Click();

  // ---- The grid, shares and persons, local cooling, help.
  void ValueBox_Change(const std::string& row, int box);
  void ValueBox_LostFocus(const std::string& row, int box);
  void vbel_Click(int index);
  void vbel_MouseUp(int index);
  void A_Sam_Click();
  void Ene_Eff_Click();
  void Aktyta_Change();
  void Aktyta_LostFocus();
  void meas_Click(int index);
  void Command1_Click();
  void CoolDisp_Click();
  void EditCoolDisp_Click();
  void CoolDishVOk_Click();
  void coolon_MouseDown();
  // The solar load: the switch follows the box (it is not shown; the load sets it from the
  // project's switch).
  void Sollast_Click();
  // The pointer over a schedule picture or its edit or remove label of a slot.
  void Schedule_MouseMove(const std::string& control, int slot);
  void hlp_Click(int index);
  // The print button: the dialog's room types as it shows them, four a page, as a job of its own.
  void skrivut_Click();

  // Properties for other windows.
  Single Get_Lvt_diff_area(int index) const;
  Integer Get_Llt_Max_rumstyper() const;

  // ---- Program-wide working copies of the dialog.
  RoomTypeTable<Single, -2, 3, 2> Lv_LoadEdit;
  RoomTypeTable<Integer, 1, 3> LI_Different_in_YearEdit;
  FixedArray<LocalCoolSetting, 0, kRoomTypeMax> Ll_LocalCoolEdit{};
  Integer Ll_PersonNumberEdit = 0;
  Single Lv_PersonHeatEdit = 0;
  FixedArray<Integer, 1, 2> Bl_ACcopy{};
  FixedArray<Integer, 1, 2> Bl_ACnightCopy{};
  // The cooling power the temperature requirement may set; OK stores it.
  FixedArray<Single, 1, 2> Bv_KomcoolMaxCopy{};
  // The project's schedules as the dialog edits them (a copy of popt().GS()).
  std::unique_ptr<ShemaGrupp> ProjectShemas;

  // ---- State.
  Integer Ps_AktivRumstyp = 1;
  Integer Ps_LasRumstyp = 1;
  Integer Pl_UserFormOpen = 0;

  // ---- The form's own members.
  Single Llt_Max_rumstyper = 1;
  Single Llt_Max_rumstyper_High = 1;
  FixedArray<Single, 0, kRoomTypeMax> Lvt_diff_area{};
  FixedArray<std::string, 0, kRoomTypeMax> Pst_Typename{};
  RoomTypeTable<Single, 1, 3, 2> Lvt_SamEne;
  RoomTypeTable<Single, 1, 3, 2> Lvt_SamEff;
  Integer ShownUserDay = 0;
  Integer ShownDayType = 0;
  Integer FocusFlag = 0;
  Integer RunDone = 0;
  bool LoadDone = false;

  FormAccess& Form() { return form_; }

 private:
  ShemaGrupp& Group();
  Integer UserDay() const;
  Integer ShownRoom() const;  // the number in Rumstypsnr
  Single Number(const ControlId& box) const;
  bool Ticked(const ControlId& box) const;
  void ShowUserDayColour(std::int32_t colour);
  void ColourBox(const ControlId& box, std::int32_t back);
  bool ReadsAsOne(const std::string& text) const;
  void LayOutCoolPanel();
  // Coincidence off: every factor box "1", the energy rows and their labels hidden.
  void HideCoincidenceRows();
  bool CheckLighting(bool& checksEnded);
  bool CheckShares();
  void StoreAll();

  // The user day in use when the window opened: the window shows its own days and closing puts
  // that one back.
  std::optional<Integer> userDayFound_;
  FormAccess& form_;
  UserHost& host_;
};

}  // namespace qn7
