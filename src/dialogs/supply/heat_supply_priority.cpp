// The priority page of the heat supply dialog: the work mode of the edited unit and the level
// (first, second, third) at which it serves radiators (need 1), ventilation (2) and hot water
// (3). PriorSet rebuilds the page from the unit's abilities, the work mode and the boxes; a
// level is offered only while needs remain unplaced after the levels before it.
#include <string>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kNeedLevelSolarCellHeater = 14;
// Compared with Heater_TypeNr, while the constant above is compared with Heater_Nr: the two
// numbers agree but belong to different fields.
constexpr Integer kNeedLevelSolarCellType = 14;
// The list index counts from 0, so 3 is the fourth choice.
constexpr int kNeedLevelDayAccLockedPower = 3;
// The notice over the page of a heater that serves no need (text 3054 is the climate site's label).
constexpr Integer kNeedLevelNoNeedText = 9563;
// Indexed by level 1..3; place 0 is a filler so that the level number can be used as it is.
constexpr const char* kNeedLevelLevelBox[] = {"", "Prior1", "Prior2", "Prior3"};

std::string NeedLevelText(Integer n) { return popt().Language().Strings(n); }

ControlId NeedLevelBox(int level, int need) { return ControlId(kNeedLevelLevelBox[level], need); }
bool NeedLevelTicked(const FormAccess& f, int level, int need) { return f.Value(NeedLevelBox(level, need)) == 1; }
void NeedLevelTick(FormAccess& f, int level, int need, bool on) { f.SetValue(NeedLevelBox(level, need), on ? 1 : 0); }

void NeedLevelShowDayAcc(FormAccess& f, int box, bool visible) { f.SetVisible(ControlId("DayAcc", box), visible); }
void NeedLevelFrame(FormAccess& f, int frame, bool visible) {
  f.SetVisible(ControlId("PriorSimFrame", frame), visible);
}

// Counts the needs ticked at one level. In the grouped mode box 1 stands for radiators and
// ventilation together, so box 2 is skipped: with all three ticked the count is 2 there and 3 in
// the separate mode.
int NeedLevelCount(const FormAccess& f, int level, bool groupedRadVent) {
  int count = 0;
  for (int need = 1; need <= 3; ++need) {
    if (groupedRadVent && need == 2) continue;
    if (NeedLevelTicked(f, level, need)) ++count;
  }
  return count;
}

}  // namespace

// Shows the frame of level 2 and sets the pictures to a split after level 1 and none after level
// 2. PriorThirdLevel may turn the second pair of pictures, so it has to run after this method.
void HeatSupplyDialog::OpenPriorityLevel2() {
  FormAccess& f = Form();
  f.SetVisible(ControlId("ImageSplit", 0), true);
  f.SetVisible(ControlId("ImageNoSplit", 0), false);
  NeedLevelFrame(f, 1, true);
  f.SetVisible(ControlId("ImageSplit", 1), false);
  f.SetVisible(ControlId("ImageNoSplit", 1), true);
}

// Reached from one need alone at level 1 in the separate mode.
void HeatSupplyDialog::PriorThirdLevel() {
  FormAccess& f = Form();
  // A disabled box at level 2 counts as filled, which covers the need PriorSet has just locked
  // there because level 1 serves it. Once the other two are ticked as well, nothing is left for
  // level 3 and its frame stays hidden.
  bool levelTwoFull = true;
  for (int need = 1; need <= 3; ++need)
    levelTwoFull = levelTwoFull && (NeedLevelTicked(f, 2, need) || !f.Enabled(NeedLevelBox(2, need)));
  if (levelTwoFull) return;
  bool anyAtTwo = false;
  for (int need = 1; need <= 3; ++need) {
    // A need placed once before loses its tick at level 3, and the box there is enabled just for
    // needs not placed at all: with radiators at level 1 and ventilation at level 2, hot water
    // alone can be ticked.
    const int placed = (NeedLevelTicked(f, 1, need) ? 1 : 0) + (NeedLevelTicked(f, 2, need) ? 1 : 0);
    if (placed == 1) NeedLevelTick(f, 3, need, false);
    f.SetEnabled(NeedLevelBox(3, need), placed == 0);
    anyAtTwo = anyAtTwo || NeedLevelTicked(f, 2, need);
  }
  NeedLevelFrame(f, 2, true);
  f.SetVisible(ControlId("ImageSplit", 1), anyAtTwo);
  f.SetVisible(ControlId("ImageNoSplit", 1), !anyAtTwo);
  f.SetVisible(ControlId("ImageNoSplit", 2), anyAtTwo);
}

// The level boxes are both input and output here: the mode first adjusts the ticks, the ticks are
// counted, and the count decides which boxes are locked and which frames open. It can therefore be
// called again after each change. EditUnit must be set, and the solar panel is filled first if
// that has not happened yet.
void HeatSupplyDialog::PriorSet() {
  FormAccess& f = Form();
  const PrimärEnergiUnits& u = *EditUnit;
  if (!SolarLoaded) SetAllSolar();

  f.SetVisible("ImageOff", false);
  for (int frame = 0; frame <= 2; ++frame) f.SetEnabled(ControlId("PriorSimFrame", frame), true);
  const bool solarCells = u.Heater_Nr == kNeedLevelSolarCellHeater;
  f.SetVisible("PictureX", false);
  f.SetVisible("SolarCells", solarCells);

  // The ability flags are added as numbers, so with flags of 0 or 1 the sum is the number of needs
  // served.
  const int serves = u.DoRad + u.DoVent + u.DoWater;
  // A single need leaves nothing to rank: the separate mode is forced, the need is ticked at level
  // 1 and levels 2 and 3 are emptied. The return skips the counting and the level frames below.
  if (serves == 1) {
    NeedLevelShowDayAcc(f, 0, u.DoRad == 1);
    NeedLevelShowDayAcc(f, 1, u.DoVent == 1);
    NeedLevelShowDayAcc(f, 2, u.DoWater == 1);
    f.SetCaption("Infotext_45", NeedLevelText(3061));
    WorkModeIndex = 1;
    f.SetValue(ControlId("WorkMode", 1), -1);
    NeedLevelTick(f, 1, 1, u.DoRad == 1);
    NeedLevelTick(f, 1, 2, u.DoVent == 1);
    NeedLevelTick(f, 1, 3, u.DoWater == 1);
    for (int level = 2; level <= 3; ++level)
      for (int need = 1; need <= 3; ++need) NeedLevelTick(f, level, need, false);
    f.SetVisible("PictureX", !solarCells);
    f.SetVisible("SolarCells", solarCells);
    return;
  }
  if (serves == 0) {
    for (int box = 0; box <= 2; ++box) NeedLevelShowDayAcc(f, box, false);
    f.SetCaption("Infotext_45", NeedLevelText(kNeedLevelNoNeedText));
    WorkModeIndex = 1;
    f.SetValue(ControlId("WorkMode", 1), -1);
    f.SetVisible("PictureX", !solarCells);
    f.SetVisible("SolarCells", solarCells);
  }

  // Modes 0 and 3 have nothing to rank, with no need or all three at level 1, so they return with
  // the frames hidden and PriorCount not renewed. Modes 1 and 2 go on to the counting.
  switch (WorkModeIndex) {
    case 0:
      for (int box = 0; box <= 2; ++box) NeedLevelShowDayAcc(f, box, false);
      for (int frame = 0; frame <= 2; ++frame) NeedLevelFrame(f, frame, false);
      for (int need = 1; need <= 3; ++need) NeedLevelTick(f, 1, need, false);
      f.SetVisible("ImageOff", true);
      return;
    case 3:
      NeedLevelShowDayAcc(f, 0, true);
      f.SetCaption(ControlId("DayAcc", 0), NeedLevelText(5502));
      NeedLevelShowDayAcc(f, 1, false);
      NeedLevelShowDayAcc(f, 2, false);
      for (int frame = 0; frame <= 2; ++frame) NeedLevelFrame(f, frame, false);
      for (int need = 1; need <= 3; ++need) NeedLevelTick(f, 1, need, true);
      return;
    case 1:
      for (int box = 0; box <= 2; ++box) NeedLevelShowDayAcc(f, box, true);
      f.SetCaption(ControlId("DayAcc", 0), NeedLevelText(5367));
      f.SetCaption(ControlId("DayAcc", 1), NeedLevelText(5369));
      f.SetCaption(ControlId("DayAcc", 2), NeedLevelText(5366));
      break;
    case 2:
      // Radiators and ventilation are one group at level 1, shown by box 1.
      if (NeedLevelTicked(f, 1, 2) != NeedLevelTicked(f, 1, 1)) NeedLevelTick(f, 1, 2, NeedLevelTicked(f, 1, 1));
      NeedLevelShowDayAcc(f, 0, true);
      f.SetCaption(ControlId("DayAcc", 0), NeedLevelText(5368));
      NeedLevelShowDayAcc(f, 1, false);
      NeedLevelShowDayAcc(f, 2, true);
      f.SetCaption(ControlId("DayAcc", 2), NeedLevelText(5366));
      break;
    default:
      return;
  }
  const bool grouped = WorkModeIndex == 2;
  NeedLevelFrame(f, 0, true);
  NeedLevelFrame(f, 1, false);
  NeedLevelFrame(f, 2, false);
  for (int level = 1; level <= 3; ++level) {
    f.SetCaption(NeedLevelBox(level, 1), NeedLevelText(grouped ? 5432 : 5431));
    f.SetVisible(NeedLevelBox(level, 2), !grouped);
  }
  // The counts describe the ticks as they stand here; the branches below may still clear boxes at
  // levels 2 and 3, and the level 1 count alone steers them.
  for (int level = 1; level <= 3; ++level) PriorCount[level] = static_cast<Integer>(NeedLevelCount(f, level, grouped));

  // The fourth power choice accumulates every need over the day.
  const bool dayAccLocked = f.ListIndex("PowerMenyLista") == kNeedLevelDayAccLockedPower;
  // Leaving that choice enables the boxes again but keeps the ticks it gave them.
  for (int box = 0; box <= 2; ++box) {
    if (dayAccLocked) f.SetValue(ControlId("DayAcc", box), 1);
    f.SetEnabled(ControlId("DayAcc", box), !dayAccLocked);
  }
  // Locks from an earlier call are released and the later levels folded away first, because the
  // branches below touch just the boxes that concern them; an old lock would otherwise survive a
  // change of ticks.
  for (int level = 1; level <= 3; ++level)
    for (int need = 1; need <= 3; ++need) f.SetEnabled(NeedLevelBox(level, need), true);
  NeedLevelFrame(f, 1, false);
  NeedLevelFrame(f, 2, false);
  f.SetVisible(ControlId("ImageSplit", 0), false);
  f.SetVisible(ControlId("ImageNoSplit", 0), true);

  // No branch applies when level 1 is empty or already holds everything, which is 3 in the
  // separate mode and 2 in the grouped one; then the first frame alone is shown.
  const int atLevelOne = PriorCount[1];
  if (atLevelOne == 1 && grouped) {
    // The last box of level 1 cannot be cleared, and its group has no later level.
    const int need = NeedLevelTicked(f, 1, 1) ? 1 : 3;
    const int other = need == 1 ? 3 : 1;
    f.SetEnabled(NeedLevelBox(1, need), false);
    NeedLevelTick(f, 2, need, false);
    f.SetEnabled(NeedLevelBox(2, need), false);
    f.SetEnabled(NeedLevelBox(2, other), true);
    OpenPriorityLevel2();
  } else if (atLevelOne == 1) {
    // Exactly one box is ticked here, so the weighted sum is the number of that need: hot water
    // alone gives 0 + 0 + 3 = 3.
    const int need = (NeedLevelTicked(f, 1, 1) ? 1 : 0) + 2 * (NeedLevelTicked(f, 1, 2) ? 1 : 0) +
                     3 * (NeedLevelTicked(f, 1, 3) ? 1 : 0);
    f.SetEnabled(NeedLevelBox(1, need), false);
    f.SetEnabled(NeedLevelBox(2, need), false);
    OpenPriorityLevel2();
    PriorThirdLevel();
  } else if (atLevelOne == 2 && !grouped) {
    // Two needs at level 1 leave one for level 2: with boxes 1 and 3 ticked, their boxes at level
    // 2 are cleared and locked and box 2 stays open. Level 3 has nothing left to offer and stays
    // closed.
    for (int need = 1; need <= 3; ++need) {
      const bool atOne = NeedLevelTicked(f, 1, need);
      if (atOne) NeedLevelTick(f, 2, need, false);
      f.SetEnabled(NeedLevelBox(2, need), !atOne);
    }
    OpenPriorityLevel2();
  }
}

// A need ticked with the mouse is served at one level only.
void HeatSupplyDialog::Prior_MouseUp(Integer level) {
  // Row n lists the two levels other than n, so level must be 1..3; row 0 is a filler. The clicked
  // level wins: ventilation ticked at level 2 loses its ticks at levels 1 and 3.
  static constexpr int kOtherLevels[4][2] = {{0, 0}, {3, 2}, {1, 3}, {1, 2}};
  FormAccess& f = Form();
  for (int need = 1; need <= 3; ++need) {
    if (!NeedLevelTicked(f, level, need)) continue;
    for (const int other : kOtherLevels[level]) NeedLevelTick(f, other, need, false);
  }
}

// The index is stored first because PriorSet builds the page from it; for a unit that serves one
// need or none PriorSet puts mode 1 back.
void HeatSupplyDialog::WorkMode_Click(Integer index) {
  WorkModeIndex = index;
  PriorSet();
  if (EditUnit->Heater_TypeNr == kNeedLevelSolarCellType) SetAllSolar();
}

// Fills the given unit as a solar collector from the boxes. Both angles are checked before the
// first write, so on false the unit is untouched. The refusal text is dropped here; a caller that
// wants to show it calls CollectorAnglesTyped itself, as PrinSolar_Click does.
bool HeatSupplyDialog::SetSolarCollectorUnit(PrimärEnergiUnits& unit) {
  FormAccess& f = Form();
  Integer direction = 0, tilt = 0;
  std::string refusal;
  if (!CollectorAnglesTyped(direction, tilt, refusal)) return false;
  unit.PowerType = 4;
  unit.Heater_TypeNr = 3;
  unit.SolarArea = CSng(NumValue(f.Text("SolarArea")));
  unit.UseHorisont = static_cast<Integer>(f.ListIndex("Sheild"));
  ReadSolarDetailRows(unit);
  unit.SolarDirection = direction;
  unit.SolarInClin = tilt;
  unit.LifeTime = CSng(NumValue(f.Text("LifeTime")));
  unit.CapitalCost = CSng(NumValue(f.Text("CapitalCost")));
  for (int need = 3; need >= 1; --need)
    for (int level = 1; level <= 3; ++level) unit.Prior(level, need) = CInt(f.Value(NeedLevelBox(level, need)));
  unit.Right();
  return true;
}

}  // namespace qn7
