/*
 * Handles the system type of a climate-control dialog: choosing a type, splitting workdays and
 * holidays into two pages, opening the parameter dialog and storing on OK. One set of boxes serves
 * both user days; the iMemory_ fields keep each page's boxes, while ClimateWork() holds the
 * working copies, indexed by user day. WeekType tells which page is shown, and USERDAY_I is set to
 * it when the page changes. A mouse press fills in a type's defaults, and the click then stores
 * the type and adapts the controls. CheckTemperatures must pass before the parameter dialog opens
 * or OK commits.
 */
#include <array>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "calc/air_flow_units.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/climate_dialog_commit.h"
#include "dialogs/hvac/indoor_temp_limits.h"
#include "dialogs/hvac/indoor_temp_order.h"
#include "dialogs/hvac/v_val_i_dialog.h"
#include "dialogs/hvac/v_val_i_load_units.h"
#include "dialogs/hvac/v_val_i_system_commit.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/project_start_defaults.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The exhaust-air system's hygiene flows of 0.5 l/(s m²) by day and by night, and their texts
// with them, each in its own text's unit: the project file keeps the texts, and its reader gives
// the flows from them, so the flows are the ones the texts give.
void HygieneFlowsOfExhaustAir(ClimateControlWorkSet& w, Integer W) {
  constexpr Single kFlow = 0.5f;
  const BvInput& bv = Bv();
  // The 100 % flow of the percentage unit, as the reader takes it: the number of its text.
  const Single reference = CSng(NumValue(std::string_view(w.Bvt_FlowExcData.at(W, 0))));
  for (int part = 1; part <= 2; ++part) {
    // Parts 1 and 2 have their texts in slots 3 and 4, each slot with its own unit code in
    // Bvt_FlowExcSort. Slot 0 holds the reference flow, so it must be filled in before a
    // percentage can be worked out.
    const int slot = part + 2;
    const Integer sort = w.Bvt_FlowExcSort.at(W, slot);
    const Single shown = FlowToDisplayUnit(kFlow, sort, bv.Bv_Totalyta, bv.Bv_VOLYM, reference);
    // The shortest text that reads back as the same Single, with a point whatever the locale.
    char text[32] = {};
    // to_chars writes no terminating zero, so the returned end pointer bounds the text. The
    // shortest form of a Single fits well within 32 characters, which is why the error code is not
    // looked at.
    const auto end = std::to_chars(std::begin(text), std::end(text), shown).ptr;
    w.Bvt_FlowExcData.at(W, slot).assign(std::begin(text), end);
    // Converting to the shown unit and back can miss 0.5 by a rounding step. The flow takes the
    // number read back from the text, not kFlow itself, so a later reading of the same text gives
    // the same flow.
    w.Bvt_HygienFlow.at(W, part) =
        FlowTextToInternal(w.Bvt_FlowExcData.at(W, slot), sort, bv.Bv_Totalyta, bv.Bv_VOLYM, reference);
  }
}

constexpr Integer kVvsNoSystemNoCoolingText = 3381;
constexpr Integer kVvsParameterContextText = 3382;
constexpr Integer kVvsNoSystemOpenText = 3383;
constexpr Integer kVvsNoSystemOpenTitle = 3384;
constexpr Integer kVvsChoiceText = 587;
constexpr Integer kVvsCavCaption = 3385;
constexpr Integer kVvsVavCaption = 3386;
constexpr Integer kVvsWaterCooledCaption = 2460;
constexpr Integer kVvsExhaustAirCaption = 2436;
constexpr Integer kVvsNaturalDraughtCaption = 3991;
constexpr Integer kVvsPowerRangeText = 9601;

constexpr const char* kVvsWarningLabel = "FrameOfWarning_Label";
constexpr const char* kVvsClimateTempMenu = "MNUDiagramtyp_Klimat_Temp";
constexpr const char* kVvsEnergyMenu = "MNUHelp_ShowEnergy";
constexpr Single kVvsNoLimit = 999.0f;
constexpr Single kVvsNoSetPoint = -999.0f;
// A threshold instead of a comparison with -999 itself: a set point of 22 lies above it and counts
// as chosen, -999 lies below it and does not.
constexpr Single kVvsSetPointUnused = -900.0f;
constexpr int kVvsLastType = 5;
// The boxes of a page, in the order the dialog saves them.
constexpr std::array<int, 6> kVvsPageBoxes = {0, 10, 1, 11, 2, 12};
// The losses cells (row, column) a system type sets.
constexpr std::array<std::pair<int, int>, 14> kVvsLossCells = {
    {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}};

std::string VvsText(Integer n) { return popt().Language().Strings(n); }

ControlId VvsBox(int k) { return ControlId(kTvardeName, k); }

// A check box counts as ticked at exactly 1, while an option button counts as selected at any
// value but 0, because options are set with -1 here. Swapping the two tests would make a selected
// option look unselected.
bool VvsTicked(const FormAccess& f, const char* box) { return f.Value(box) == 1.0; }
bool VvsSelected(const FormAccess& f, const ControlId& option) { return f.Value(option) != 0.0; }

// A box's number as the dialog reads it; one beyond a Single is held at the Single's end, so
// nothing overflows on the way into a copy.
Single VvsNumber(std::string_view text) {
  if (const std::optional<Single> v = IndoorTempSingle(text)) return *v;
  // Only the sign of the wider reading matters at this point: it picks the end of the Single
  // range.
  return IndoorTempNumber(text) < 0 ? std::numeric_limits<Single>::lowest() : std::numeric_limits<Single>::max();
}
Single VvsBoxNumber(const FormAccess& f, int k) { return VvsNumber(f.Text(VvsBox(k))); }

void VvsShow(FormAccess& f, std::initializer_list<ControlId> ids, bool visible) {
  for (const ControlId& id : ids) f.SetVisible(id, visible);
}

// The main window's two menus that follow the system type; nothing while it is not open.
void VvsMainMenus(bool climateTempEnabled, bool energyVisible) {
  FormAccess* main = Forms().Find(kMainWindowFormName);
  if (main == nullptr) return;
  if (main->HasControl(kVvsClimateTempMenu)) main->SetEnabled(kVvsClimateTempMenu, climateTempEnabled);
  if (main->HasControl(kVvsEnergyMenu)) main->SetVisible(kVvsEnergyMenu, energyVisible);
}

// The option's caption without its access-key sign.
std::string VvsTypeCaption(const FormAccess& f, Integer type) {
  const ControlId option("SYSTEMVAL", type);
  // A type outside 0 to 5, or one whose option the form lacks, gives an empty caption, so the text
  // it is added to still shows its label.
  if (type < 0 || type > kVvsLastType || !f.HasControl(option)) return {};
  std::string caption = f.Caption(option);
  std::string plain;
  for (char c : caption)
    if (c != '&') plain += c;
  return plain;
}

// Reads the stored types, not the option buttons. A newly chosen type must therefore be in
// Bvt_Systemval before this runs, as it is at the end of SYSTEMVAL_Click.
void VvsSystemInfo(FormAccess& f) {
  const ClimateControlWorkSet& w = ClimateWork();
  f.SetCaption(ControlId("SystemInfo", 0), CaptionByLanguage("Systemtyp vardagar:", "System type, workdays: ") + VvsTypeCaption(f, w.Bvt_Systemval[1]));
  f.SetCaption(ControlId("SystemInfo", 1), CaptionByLanguage("Systemtyp helger:", "System type, holidays: ") + VvsTypeCaption(f, w.Bvt_Systemval[2]));
}

// Whether a user day's set-point copies select control by set point, as the dialog's load
// reads them.
bool VvsSetPointMode(Integer day) {
  const ClimateControlWorkSet& w = ClimateWork();
  // Both parts of the day must hold a set point: 22 by day with -999 by night still means control
  // by highest and lowest.
  return w.Lvt_BörTemp.at(day, 1) > kVvsSetPointUnused && w.Lvt_BörTemp.at(day, 2) > kVvsSetPointUnused;
}

// The set-point option of the page shown into the user day's set-point copies, where they
// disagree: the box numbers for control by set point, -999 for control by highest and lowest.
void VvsKeepSetPointMode(const FormAccess& f, Integer day) {
  ClimateControlWorkSet& w = ClimateWork();
  const bool shown = VvsSelected(f, ControlId("Setpoint_on", 0));
  // Where the option and the copies agree, nothing is written, so stored set points are not
  // replaced by the box numbers just because a page was left.
  if (shown == VvsSetPointMode(day)) return;
  w.Lvt_BörTemp.at(day, 1) = shown ? VvsBoxNumber(f, 2) : kVvsNoSetPoint;
  w.Lvt_BörTemp.at(day, 2) = shown ? VvsBoxNumber(f, 12) : kVvsNoSetPoint;
}

// The set-point option and its boxes. Off selects the other option of the pair: one of the two
// is always chosen.
void VvsShowSetPointMode(FormAccess& f, bool on) {
  f.SetValue(ControlId("Setpoint_on", on ? 0 : 1), -1.0);
  VvsShow(f, {VvsBox(2), VvsBox(12), ControlId("so", 0)}, on);
}

// The static starts out empty, and an empty slot makes Ok_Click fall back on CommitClimateDialog.
VValICommit& VvsCommitSlot() {
  static VValICommit commit;
  return commit;
}

}  // namespace

// The former commit is handed back, so a caller that replaces it for a while can put it back
// afterwards.
VValICommit SetVValICommit(VValICommit commit) { return std::exchange(VvsCommitSlot(), std::move(commit)); }

// ---- System type ---------------------------------------------------------------------------

void VValIDialog::SYSTEMVAL_MouseDown(int index) {
  // Writes to the day in USERDAY_I, while SYSTEMVAL_Click writes to WeekType, so the two must
  // agree. There is no comparison with the type already stored: pressing the current type again
  // also resets the values below to its defaults.
  if (index < 0 || index > kVvsLastType) return;
  ClimateControlWorkSet& w = ClimateWork();
  const ProjectStartDefaults& defaults = StartDefaults();
  const Integer d = runTables().USERDAY_I;
  auto lossesFrom = [&](int type) {
    // Only the fourteen listed cells are replaced; the other cells of Bvt_Details keep what they
    // hold.
    for (const auto& [row, column] : kVvsLossCells) w.Bvt_Details(d, row, column) = defaults.Bv_DetailsDefault(type, row, column);
  };
  auto set = [&](Integer coolRegen, Single efficiency, Integer ac, Integer acNight, Integer nightFan) {
    w.Bvt_CoolRegen[d] = coolRegen;
    w.Bvt_Verkningsgrad[d] = efficiency;
    w.Blt_AC[d] = ac;
    w.Blt_ACnight[d] = acNight;
    w.Bvt_NightFan[d] = nightFan;
  };
  switch (index) {
    case 0:
      lossesFrom(0);
      w.Bvt_InAirProtected[d] = -999.0f;
      w.Bvt_HeatingPart_In[d] = 0.0f;
      w.Bvt_HeatingPart_Exhaust[d] = 0.0f;
      set(0, 0.0f, 0, 0, 0);
      break;
    case 4:
      lossesFrom(4);
      w.Bvt_InAirProtected[d] = -999.0f;
      w.Bvt_HeatingPart_In[d] = defaults.Bv_HeatingPart_InDefault;
      w.Bvt_HeatingPart_Exhaust[d] = 1.0f;
      set(0, 0.0f, 0, 1, 1);
      break;
    case 5:
      // Type 5 copies no default losses. All fourteen cells are cleared first and six of them set
      // afterwards, so the order of these steps matters.
      for (const auto& [row, column] : kVvsLossCells) w.Bvt_Details(d, row, column) = 0.0f;
      for (const auto& [row, column] : {std::pair{3, 1}, std::pair{3, 2}, std::pair{4, 1}, std::pair{4, 2}})
        w.Bvt_Details(d, row, column) = 90.0f;
      w.Bvt_Details(d, 3, 3) = 1.0f;
      w.Bvt_Details(d, 4, 3) = 1.0f;
      w.Bvt_InAirProtected[d] = -99.0f;
      set(0, 0.0f, 0, 0, 0);
      NaturalDraughtWithoutSupportVentilation(w, d);
      break;
    default:
      // Types 1, 2 and 3 share one set of defaults, taken from the losses of type 1. What tells
      // them apart is added later, in SYSTEMVAL_Click and WorkMode_Click.
      lossesFrom(1);
      w.Bvt_InAirProtected[d] = defaults.Bv_InAirProtectedDefault;
      w.Bvt_HeatingPart_In[d] = defaults.Bv_HeatingPart_InDefault;
      w.Bvt_HeatingPart_Exhaust[d] = defaults.Bv_HeatingPart_ExhaustDefault;
      set(1, 70.0f, 1, 1, 1);
      w.Bvt_SupplyAirTemp_high[d] = 18.0f;
      break;
  }

  // Types 0, 4 and 5 start without a highest temperature, so 999 goes into both parts of the day.
  // Types 4 and 5 also lose the cooling tick, while type 0 leaves it as the user had it.
  if (index == 0 || index >= 4) {
    for (int p = 1; p <= 2; ++p) {
      w.Lvt_MaxTillatenTemp.at(d, p) = kVvsNoLimit;
      w.Lvt_BörTemp.at(d, p) = kVvsNoLimit;
    }
    if (index >= 4) form_.SetValue("coolon", 0.0);
    return;
  }
  // The cooling box first: ticking it writes its own placeholders into the boxes, which the
  // lowest temperatures shown then replace.
  const std::string lowestDay = form_.Text(VvsBox(0));
  const std::string lowestNight = form_.Text(VvsBox(10));
  form_.SetValue("coolon", 1.0);
  const Single day = VvsNumber(lowestDay);
  const Single night = VvsNumber(lowestNight);
  // The highest temperatures start at the lowest ones shown: with 21 in box 0 and 18 in box 10,
  // boxes 1 and 11 become 21 and 18. The working set and the boxes get the same numbers, so
  // neither is ahead of the other.
  w.Lvt_MaxTillatenTemp.at(d, 1) = day;
  w.Lvt_MaxTillatenTemp.at(d, 2) = night;
  w.Lvt_BörTemp.at(d, 1) = day;
  w.Lvt_BörTemp.at(d, 2) = day;
  form_.SetText(VvsBox(1), CStr(day));
  form_.SetText(VvsBox(11), CStr(night));
  form_.SetText(VvsBox(2), CStr(day));
  form_.SetText(VvsBox(12), CStr(day));
  // Pressing type 1, 2 or 3 selects control by set point, whichever option was selected before.
  form_.SetValue(ControlId("Setpoint_on", 0), -1.0);
}

// Stores the type for the page shown and adapts the controls to it, but only while UseMenu is
// non-zero; the warning frame and the system captions do not depend on that. Week_Click also
// reaches this handler by selecting an option, so it must cope with a page that has just been
// loaded.
void VValIDialog::SYSTEMVAL_Click(int index) {
  // A caption equal to the label's own name means that no text has been put there, and then the
  // frame stays as it is. Otherwise it is shown until Timer1_Timer hides it.
  if (form_.Caption(kVvsWarningLabel) != kVvsWarningLabel) {
    form_.SetVisible("FrameOfWarning", true);
    host_.StartWarningTimer();
  }
  if (UseMenu != 0 && index >= 0 && index <= kVvsLastType) {
    ClimateControlWorkSet& w = ClimateWork();
    const Integer W = WeekType;
    // The keyboard chooses without a press of the mouse.
    if (index == system_choice::kNaturalDraught && w.Bvt_Systemval[W] != index)
      NaturalDraughtWithoutSupportVentilation(w, W);
    // Stored only after the comparison above: stored earlier, the old and new type would always be
    // equal and the step for natural draught would never run.
    w.Bvt_Systemval[W] = index;
    const ControlId workMode("WorkMode", 0);
    auto highestFromBoxes = [&] {
      w.Lvt_MaxTillatenTemp.at(W, 1) = VvsBoxNumber(form_, 1);
      w.Lvt_MaxTillatenTemp.at(W, 2) = VvsBoxNumber(form_, 11);
    };
    // Types 2 and 3 lock the cooling box ticked, types 4 and 5 lock it unticked; types 0 and 1
    // enable it and leave the choice to the user.
    auto coolonFixed = [&](bool ticked) {
      form_.SetValue("coolon", ticked ? 1.0 : 0.0);
      form_.SetEnabled("coolon", false);
    };
    // Hiding the boxes does not stop other code from reading them, so they are also given 999,
    // which reads as no limit.
    auto noCoolingBoxes = [&] {
      VvsShow(form_, {VvsBox(1), VvsBox(11), ControlId("so", 2)}, false);
      form_.SetText(VvsBox(1), "999");
      form_.SetText(VvsBox(11), "999");
    };
    const bool airingShown = index >= 4;
    form_.SetVisible(workMode, index != 0);
    VvsMainMenus(index >= 1 && index <= 3, index == 1 || index == 2);
    VvsShow(form_, {"extrem_knapp", ControlId("hlp", 5)}, airingShown);
    switch (index) {
      case 0:
        form_.SetEnabled("coolon", true);
        w.Bvt_DiffrentInAirTemp.at(0, W) = false;
        if (VvsNumber(form_.Text(ControlId("komcool", 0))) == 0.0f) AskOkForm(VvsText(kVvsNoSystemNoCoolingText));
        break;
      case 1:
        form_.SetEnabled("coolon", true);
        highestFromBoxes();
        break;
      case 2:
        coolonFixed(true);
        w.Bvt_DiffrentInAirTemp.at(0, W) = false;
        highestFromBoxes();
        break;
      case 3:
        coolonFixed(true);
        break;
      case 4:
        coolonFixed(false);
        noCoolingBoxes();
        for (int p = 1; p <= 2; ++p) w.Lvt_MaxTillatenTemp.at(W, p) = kVvsNoLimit;
        w.Bvt_DiffrentInAirTemp.at(0, W) = false;
        HygieneFlowsOfExhaustAir(w, W);
        break;
      default:
        coolonFixed(false);
        w.Bvt_DiffrentInAirTemp.at(0, W) = false;
        noCoolingBoxes();
        break;
    }
    CollaVadring();
    ProcessPendingEvents();
  }
  if (Activated != 0 && VvsTicked(form_, "workholi")) VvsSystemInfo(form_);
}

void VValIDialog::Timer1_Timer() {
  // The timer is stopped before the frame is hidden, so one start gives one hiding and it does not
  // keep firing.
  if (form_.HasControl("Timer1")) form_.SetEnabled("Timer1", false);
  form_.SetVisible("FrameOfWarning", false);
}

// ---- Weekday/holiday split -----------------------------------------------------------------

void VValIDialog::workholi_Click() {
  // Only shows or hides controls. Copying the workday to the holiday is left to workholi_MouseUp,
  // so a tick set from code does not overwrite the holiday's own values.
  const bool split = VvsTicked(form_, "workholi");
  VvsShow(form_, {ControlId("Week", 0), ControlId("Week", 1), "HelgVar", ControlId("SystemInfo", 0), ControlId("SystemInfo", 1)},
          split);
  if (Activated != 0 && split) VvsSystemInfo(form_);
}

// The window sends MouseUp after every user's toggle, by mouse or by keyboard; a toggle from
// code sends only Click.
void VValIDialog::workholi_MouseUp() {
  const bool split = VvsTicked(form_, "workholi");
  VvsShow(form_, {ControlId("Week", 0), ControlId("Week", 1), "HelgVar"}, split);
  DayTypeText[1] = split ? CaptionByLanguage("Vardag", "Workday") : "";
  DayTypeText[2] = CaptionByLanguage("Helgdag", "Holiday");
  // Runs whichever way the box was toggled. A new split therefore starts with the holiday equal to
  // the workday, and removing the split drops what the holiday held in the working set.
  SetEqual();
  form_.SetCaption("HelgVarL", DayTypeText[WeekType]);
  // SetEqual does not touch the page memories, so the holiday's are filled here from the boxes
  // shown. Without this, the first change to the holiday page would load older texts.
  for (int k : kVvsPageBoxes) iMemory_TVarde.at(2, k) = form_.Text(VvsBox(k));
  iMemory_CoolOn[2] = static_cast<Integer>(form_.Value("coolon"));
  iMemory_HeatOn[2] = static_cast<Integer>(form_.Value("heaton"));
}

// Changes page in a fixed order: keep the old page, move WeekType and USERDAY_I, load the new
// boxes, then select the type and the set-point option. Index 0 is the workday page, user day 1,
// and index 1 the holiday page, user day 2; with another index the current page is saved and
// loaded again.
void VValIDialog::Week_Click(int index) {
  ClimateControlWorkSet& w = ClimateWork();
  // The page shown is kept, its set-point option in its set-point copies, so that every user day
  // is shown, judged and stored by its own control mode.
  for (int k : kVvsPageBoxes) iMemory_TVarde.at(WeekType, k) = form_.Text(VvsBox(k));
  iMemory_HeatOn[WeekType] = static_cast<Integer>(form_.Value("heaton"));
  iMemory_CoolOn[WeekType] = static_cast<Integer>(form_.Value("coolon"));
  // Must run while WeekType still names the page being left; after the change it would write this
  // page's option into the other day's copies.
  VvsKeepSetPointMode(form_, WeekType);

  if (index == 0) WeekType = 1;
  if (index == 1) WeekType = 2;
  runTables().USERDAY_I = WeekType;
  form_.SetCaption("HelgVarL", DayTypeText[WeekType]);

  // The page's memories are taken before the boxes are set: the cooling box's handler writes
  // placeholders into the boxes, which would reach the memories.
  std::array<std::string, 6> texts;
  for (std::size_t i = 0; i < kVvsPageBoxes.size(); ++i) texts[i] = iMemory_TVarde.at(WeekType, kVvsPageBoxes[i]);
  const Integer heatOn = iMemory_HeatOn[WeekType];
  const Integer coolOn = iMemory_CoolOn[WeekType];
  form_.SetValue("heaton", heatOn != 0 ? 1.0 : 0.0);
  form_.SetValue("coolon", coolOn != 0 ? 1.0 : 0.0);
  for (std::size_t i = 0; i < kVvsPageBoxes.size(); ++i) form_.SetText(VvsBox(kVvsPageBoxes[i]), texts[i]);
  // The type's handler reads and writes the boxes: it sees the new page's.
  const Integer type = w.Bvt_Systemval[WeekType];
  // Selecting the option lets the type's handler run for the new page. A stored type outside 0 to
  // 5 has no option, so none is selected.
  if (type >= 0 && type <= kVvsLastType) form_.SetValue(ControlId("SYSTEMVAL", type), -1.0);
  // Comes last because the type's handler may have changed the cooling box: types 4 and 5 untick
  // it, and then the set-point boxes must stay hidden even if the copies hold set points.
  VvsShowSetPointMode(form_, VvsSetPointMode(WeekType) && VvsTicked(form_, "coolon"));
}

// Makes user day 2 follow user day 1 in the working set. The set-point option on the form is
// brought into the copies first, so that with the workday page shown the copying below already
// sees the user's latest choice.
void VValIDialog::SetEqual() {
  ClimateControlWorkSet& w = ClimateWork();
  VvsKeepSetPointMode(form_, WeekType);
  if (ShemaGrupp* group = w.GSt.get(); group != nullptr && group->ExistShema(2, 0, 1, 1) != 0) {
    // If day 1 has no schedule, day 2 loses its own. If both have one, the contents are copied
    // into day 2's existing object, so the two days do not share one schedule and can be edited
    // apart later; CalcAverFan then works on the copied contents.
    if (group->ExistShema(1, 0, 1, 1) == 0) {
      group->RemoveShema(2, 0, 1, 1);
    } else if (Shema* day1 = group->LShema(1, 0, 1, 1)) {
      if (Shema* day2 = group->LShema(2, 0, 1, 1)) {
        day2->CopyOf(*day1);
        day2->CalcAverFan();
      }
    }
  }

  w.Bvt_DiffrentInAirTemp.at(0, 2) = w.Bvt_DiffrentInAirTemp.at(0, 1);
  w.Bvt_DiffrentInAirTempValue[2] = w.Bvt_DiffrentInAirTempValue[1];
  for (int row = 1; row <= 6; ++row)
    for (int column = 0; column <= 6; ++column) w.Bvt_Details(2, row, column) = w.Bvt_Details(1, row, column);
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_FlowExcData.at(2, k) = w.Bvt_FlowExcData.at(1, k);
    w.Bvt_FlowExcSort.at(2, k) = w.Bvt_FlowExcSort.at(1, k);
  }
  w.Bvt_Fantal[2] = w.Bvt_Fantal[1];
  w.Blt_DetaljFan[2].IsSet = w.Blt_DetaljFan[1].IsSet;
  w.Blt_DetaljFan[2].nr = w.Blt_DetaljFan[1].nr;
  w.Blt_DetaljFan[2].text = w.Blt_DetaljFan[1].text;

  w.Blt_AC[2] = Bl().Bl_AC[1];
  w.Blt_ACnight[2] = w.Blt_ACnight[1];
  form_.SetValue("Sollast", SolarLoadOn() ? 1.0 : 0.0);
  for (int value = 0; value <= 1; ++value)
    for (int row = 1; row <= 5; ++row) w.Lvt_extrem(2, value, row) = w.Lvt_extrem(1, value, row);
  const Integer u = runTables().USERDAY_I;
  w.Bvt_HygExist[u] = Bv().Bv_HygExist[u];

  for (int p = 1; p <= 2; ++p) {
    w.Lvt_MinTillatenTemp.at(2, p) = w.Lvt_MinTillatenTemp.at(1, 1);
    w.Lvt_MaxTillatenTemp.at(2, p) = w.Lvt_MaxTillatenTemp.at(1, 1);
    w.Lvt_BörTemp.at(2, p) = w.Lvt_BörTemp.at(1, 1);
  }
  VvsShowSetPointMode(form_, w.Lvt_BörTemp.at(u, 1) > kVvsSetPointUnused && VvsTicked(form_, "coolon"));

  // The copy is written out member by member. A new per-day member of the working set will follow
  // the workday only if it gets its own line here.
  w.Bvt_SFP_ZeroFlow[2] = w.Bvt_SFP_ZeroFlow[1];
  w.Bvt_SFP_ExponentType[2] = w.Bvt_SFP_ExponentType[1];
  w.Bvt_SFP_Exponent[2] = w.Bvt_SFP_Exponent[1];
  w.Bvt_SFP_Aux[2] = w.Bvt_SFP_Aux[1];
  w.Bvt_Sfp_HygDay[2] = w.Bvt_Sfp_HygDay[1];
  w.Bvt_SFP_HygNight[2] = w.Bvt_SFP_HygNight[1];
  w.Bvt_InAirProtected[2] = w.Bvt_InAirProtected[1];
  w.Bvt_HeatingPart_In[2] = w.Bvt_HeatingPart_In[1];
  w.Bvt_HeatingPart_Exhaust[2] = w.Bvt_HeatingPart_Exhaust[1];
  w.Bvt_MaximeraCoolingPower[2] = w.Bvt_MaximeraCoolingPower[1];
  w.Bvt_MaxCoolingPower[2] = w.Bvt_MaxCoolingPower[1];
  w.Bvt_CoolFactor[2] = w.Bvt_CoolFactor[1];
  w.Blt_AC[2] = w.Blt_AC[1];
  w.Blt_ACnight[2] = w.Blt_ACnight[1];
  w.Blt_UserFlowSel[2] = w.Blt_UserFlowSel[1];
  iIngångsvärde_Blt_UserFlowSel[2] = iIngångsvärde_Blt_UserFlowSel[1];
  // Only the stored number is copied. No option is selected, so SYSTEMVAL_Click does not run and
  // cannot change the values copied around it.
  w.Bvt_Systemval[2] = w.Bvt_Systemval[1];
  w.Bvt_Verkningsgrad[2] = w.Bvt_Verkningsgrad[1];
  w.Bvt_SupplyAirTemp_low[2] = w.Bvt_SupplyAirTemp_low[1];
  w.Bvt_SupplyAirTemp_high[2] = w.Bvt_SupplyAirTemp_high[1];
  for (int k = 0; k <= 1; ++k) {
    w.Bvt_MinFlow.at(2, k) = w.Bvt_MinFlow.at(1, k);
    w.Bvt_DFlowBreak.at(2, k) = w.Bvt_DFlowBreak.at(1, k);
  }
  w.Blt_TwoFlow[2] = w.Blt_TwoFlow[1];
  w.Bvt_SupplyAirFlow_Max[2] = w.Bvt_SupplyAirFlow_Max[1];
  w.Bvt_Max_int_Belastning[2] = w.Bvt_Max_int_Belastning[1];
  w.Bvt_UteTempMax_inblås[2] = w.Bvt_UteTempMax_inblås[1];
  w.Bvt_UteTempMin_inblås[2] = w.Bvt_UteTempMin_inblås[1];
  for (int p = 1; p <= 2; ++p) w.Bvt_HygienFlow.at(2, p) = w.Bvt_HygienFlow.at(1, p);
  w.Bvt_CoolRegen[2] = w.Bvt_CoolRegen[1];
  for (int k = 0; k <= 12; ++k) w.Bvt_SFP_Detail.at(2, k) = w.Bvt_SFP_Detail.at(1, k);
  w.Bvt_FreqContr[2] = w.Bvt_FreqContr[1];
  w.Bvt_NightFan[2] = w.Bvt_NightFan[1];
  w.Blt_ForcedNightCool[2] = w.Blt_ForcedNightCool[1];
  w.Bvt_ForcedNightCool_OFF[2] = w.Bvt_ForcedNightCool_OFF[1];
  w.Blt_FreeCool[2] = w.Blt_FreeCool[1];
  w.Bvt_FreeCoolTemp[2] = w.Bvt_FreeCoolTemp[1];
  w.Pvt_BrytPunkt[2] = w.Pvt_BrytPunkt[1];
  w.Bvt_NightOnlyLowFlow[2] = w.Bvt_NightOnlyLowFlow[1];
}

// ---- Parameter dialog ----------------------------------------------------------------------

void VValIDialog::WorkMode_Click(int) {
  // Comes before the boxes are read, because the check may write changed texts back into them.
  if (!CheckTemperatures()) return;
  // Every box is read before anything changes: one no Single holds is refused.
  const bool coolOn = VvsTicked(form_, "coolon");
  const bool setPoint = VvsSelected(form_, ControlId("Setpoint_on", 0));
  std::array<Single, kTvardeBoxes> number{};
  for (int k : kVvsPageBoxes) {
    // The lowest temperatures are read in any case, the highest only with cooling ticked, and the
    // set points only with cooling and set-point control. An unusable text in box 12 thus blocks
    // nothing while control is by highest and lowest.
    const bool read = k == 0 || k == 10 || (coolOn && (k == 1 || k == 11 || (setPoint && (k == 2 || k == 12))));
    if (!read) continue;
    const std::optional<Single> v = IndoorTempSingle(form_.Text(VvsBox(k)));
    if (!v) {
      MsgBox(VvsText(kIndoorTempLimitsRangeText));
      return;
    }
    number[static_cast<std::size_t>(k)] = *v;
  }

  runTables().USERDAY_I = WeekType;
  const Integer d = WeekType;
  ClimateControlWorkSet& w = ClimateWork();
  AppState& app = appState();
  // The context is swapped while the parameter dialog is opened and put back at the end. The early
  // returns all lie before the swap, so none of them leaves the changed text behind.
  const std::string context = app.Ps_WorkMode;
  SystemSettingsOpening opening;
  std::string message;
  {
    // The inner block limits the hourglass: it has ended before the message for type 0 waits for
    // an answer. That is why the text is only collected inside and shown after the block.
    BusyPointer busy;
    app.Ps_WorkMode = VvsText(kVvsParameterContextText);
    w.Lvt_MinTillatenTemp.at(d, 1) = number[0];
    w.Lvt_MinTillatenTemp.at(d, 2) = number[10];
    if (coolOn) {
      w.Lvt_MaxTillatenTemp.at(d, 1) = number[1];
      w.Lvt_MaxTillatenTemp.at(d, 2) = number[11];
      w.Lvt_BörTemp.at(d, 1) = setPoint ? number[2] : kVvsNoLimit;
      w.Lvt_BörTemp.at(d, 2) = setPoint ? number[12] : kVvsNoLimit;
    } else {
      for (int p = 1; p <= 2; ++p) {
        w.Lvt_MaxTillatenTemp.at(d, p) = kVvsNoLimit;
        w.Lvt_BörTemp.at(d, p) = kVvsNoLimit;
      }
      w.Blt_AC[d] = 0;
      opening.hideExplain0 = true;
    }
    const Integer type = w.Bvt_Systemval[d];
    switch (type) {
      case 0:
        message = VvsText(kVvsNoSystemOpenText) + "\n" + VvsText(kVvsChoiceText) + CStr(type);
        break;
      case 1:
        opening.captionText = kVvsCavCaption;
        break;
      case 2:
        w.Blt_TwoFlow[d] = 1;
        opening.explain2 = 1;
        opening.captionText = kVvsVavCaption;
        break;
      case 3:
        w.Blt_AC[d] = 1;
        opening.explain2 = 0;
        opening.showHideSchema = true;
        opening.captionText = kVvsWaterCooledCaption;
        break;
      case 4:
      case 5:
        w.Blt_ForcedNightCool[d] = 0.0f;
        opening.explain2 = 0;
        opening.captionText = type == 4 ? kVvsExhaustAirCaption : kVvsNaturalDraughtCaption;
        break;
      default:
        break;
    }
    // Types 1 to 5 open the parameter dialog. Type 0 only gives its message, and an unknown type
    // gives neither message nor dialog. The day's temperatures are already in the working set when
    // the host is called.
    opening.open = type >= 1 && type <= kVvsLastType;
    if (opening.open) host_.ShowVCav(opening);
  }
  if (!message.empty()) MsgBox(message, vbOKOnly, VvsText(kVvsNoSystemOpenTitle));
  app.Ps_WorkMode = context;
}

// ---- Temperatures and OK -------------------------------------------------------------------

bool VValIDialog::CheckTemperatures() {
  // The texts are indexed by box number, so box 12 is texts[12] and the numbers in between stay
  // empty. The shared check works on this copy and not on the form.
  TvardeTexts texts;
  for (int k : kVvsPageBoxes) texts[static_cast<std::size_t>(k)] = form_.Text(VvsBox(k));
  const bool setPoint = VvsSelected(form_, ControlId("Setpoint_on", 0));
  auto choose = [this](const TvardeConflict& conflict) -> Integer {
    const std::string question = VvsText(conflict.question);
    std::array<std::string, 5> answers;
    // A text number of 0 means that the answer is not offered; its place stays empty, so the
    // positions of the others, and with them the number returned, do not shift.
    for (std::size_t i = 0; i < answers.size(); ++i)
      if (conflict.answers[i] != 0) answers[i] = VvsText(conflict.answers[i]);
    const int answer = host_.Choose(question, answers);
    // Closed without an answer, or no chooser to put it to: the user still learns why nothing
    // goes on.
    if (answer < 0) MsgBox(question, vbOKOnly | vbExclamation);
    return static_cast<Integer>(answer);
  };
  // The qn7:: is needed: inside this member the plain name would find the member itself, not the
  // shared function.
  const bool inOrder = qn7::CheckTemperatures(texts, setPoint, choose);
  // Written back even when the check fails, so the user sees any text it changed before it gave
  // up.
  for (int k : kVvsPageBoxes) form_.SetText(VvsBox(k), texts[static_cast<std::size_t>(k)]);
  return inOrder;
}

// Works in two stages: first everything is checked, then everything is handed to the commit. Each
// failed check returns with the dialog still open and before the commit is called.
void VValIDialog::Ok_Click(int) {
  auto savePage = [this] {
    for (int k : kVvsPageBoxes) iMemory_TVarde.at(WeekType, k) = form_.Text(VvsBox(k));
    iMemory_CoolOn[WeekType] = static_cast<Integer>(form_.Value("coolon"));
    iMemory_HeatOn[WeekType] = static_cast<Integer>(form_.Value("heaton"));
  };
  savePage();
  if (!CheckTemperatures()) return;
  // Saved a second time because CheckTemperatures may have changed the boxes; the days are judged
  // and stored from the memories, not from the form.
  savePage();

  // One box serves both user days, stored in kW whatever unit it shows.
  const double komcool = CoolingLimitKilowatt(*this);
  // Written as a negated "at most" so that NaN is refused together with HUGE_VAL. A plain "greater
  // than" is false for NaN and would let it through.
  if (!(std::fabs(komcool) <= std::numeric_limits<Single>::max())) {
    MsgBox(VvsText(kVvsPowerRangeText), vbOKOnly | vbExclamation);
    return;
  }

  // Both user days are judged before anything is stored; the page shown by its set-point
  // option, the other by its set-point copies.
  FixedArray<bool, 1, 2> setPointControl{};
  FixedArray<TvardeDay, 1, 2> days{};
  for (Integer u = 1; u <= 2; ++u) {
    const bool mode = u == WeekType ? VvsSelected(form_, ControlId("Setpoint_on", 0)) : VvsSetPointMode(u);
    // Set-point control needs cooling on the same day: a day with the option selected but cooling
    // off is judged and stored as not controlled by set point.
    setPointControl[u] = mode && iMemory_CoolOn[u] != 0;
    for (int k : kVvsPageBoxes) days[u].texts[static_cast<std::size_t>(k)] = iMemory_TVarde.at(u, k);
    days[u].setPointControl = setPointControl[u];
  }
  if (const std::optional<IndoorTempFailure> failure = FirstTvardeFailure(days)) {
    MsgBox(VvsText(failure->text), vbOKOnly | vbExclamation);
    // A failure on the page not shown brings that page up, so the user sees the boxes the message
    // is about. User day 2 becomes index 1, user day 1 index 0.
    if (failure->userDay != WeekType) Week_Click(failure->userDay - 1);
    return;
  }

  ClimateDialogOkInput input;
  input.workholi = VvsTicked(form_, "workholi") ? 1 : 0;
  input.shownUserDay = WeekType;
  input.TVarde = iMemory_TVarde;
  input.CoolOn = iMemory_CoolOn;
  input.setPointControl = setPointControl;
  // Both user days get the same text, made from the kW value and not from the box, which may be
  // showing W/m².
  for (Integer u = 1; u <= 2; ++u) input.komcoolText[u] = CStr(komcool);

  Integer& resultPending = appState().Ps_StoreResultPending;
  const Integer pendingBefore = resultPending;
  // Set before the commit, so it is already 1 while the commit runs. If the commit refuses, the
  // earlier value is put back below; after a successful one it is left as it stands.
  resultPending = 1;
  const VValICommit& commit = VvsCommitSlot();
  if (commit ? commit(input) : CommitClimateDialog(ClimateDialogKind::VValI, input)) {
    host_.Unload();
    return;
  }
  resultPending = pendingBefore;
}

// ---- What V_CAV asks of its opener ---------------------------------------------------------

bool VValIDialog::DaySplitOn() const { return VvsTicked(form_, "workholi"); }
bool VValIDialog::CoolingRequirementOn() const { return VvsTicked(form_, "coolon"); }
// A text beyond a Single does not fail here: VvsNumber holds it at the end of the range, so the
// caller may get a very large or very small number.
Single VValIDialog::LowestDayTemperature() const { return VvsBoxNumber(form_, 0); }
// Gives out the address of the dialog's own form, so the pointer must not be used after that form
// is gone.
FormAccess* VValIDialog::DesignFlowForm() { return &form_; }
// V_CAV stored into the working set: the OK stores even where its comparisons find nothing new.
void VValIDialog::MarkEdited() { appState().Pl_InputChanged = true; }
void VValIDialog::SetOpenerEnabled(bool enabled) { host_.SetEnabled(enabled); }

}  // namespace qn7
