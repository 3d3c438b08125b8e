/*
 * Edits the solar shading of the construction working set, where each slot from -1 to 4 holds a
 * start and a stop temperature and a cold and a warm factor for direct and for diffuse sun. Open
 * takes a snapshot and loads the selected slot into the form fields. Standard solutions, the value
 * row and the grid write straight into the working set, while the form's own factors and
 * temperatures wait there until WriteFormIntoTicked or OkStore. OkStore compares the result with
 * the snapshot to decide whether the input was touched, and Cancel writes the snapshot back. The
 * two graph functions draw the factors against temperature.
 */
#include "dialogs/climate/solar_protection.h"

#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Slot -1 is the one OkStore writes in construction mode. Arrays that keep all six slots are
// therefore indexed with the slot plus one.
constexpr int kShadeFirstSlot = -1, kShadeLastSlot = 4;
// The day part whose 20 % and 80 % temperatures the standard solutions use.
constexpr int kShadeClimateColumn = 1;
// Marks a climate temperature that has not been set; it is compared exactly, so it must be stored
// as this same value.
constexpr Single kShadeUnsetTemp = -999.0f;

const Long kShadeRed = MakeColour(255, 0, 0);
const Long kShadeBlue = MakeColour(0, 0, 255);
const Long kShadeLightRed = MakeColour(255, 192, 192);
const Long kShadeCyan = MakeColour(0, 255, 255);
const Long kShadeGrey = MakeColour(192, 192, 192);

double ShadeNumber(std::string_view text) { return NumValue(text).ToDouble(); }

// Per facade 1..4: direct warm, diffuse cold, diffuse warm of codes 2, 3 and 4 (direct cold 1).
struct ShadePreset {
  Single dirWarm, diffCold, diffWarm;
};
constexpr ShadePreset kShadeHomogeneous[4] = {{0.61f, 0.69f, 0.61f}, {0.32f, 0.69f, 0.55f}, {0.32f, 0.69f, 0.55f}, {0.79f, 0.69f, 0.65f}};
constexpr ShadePreset kShadeSparse[4] = {{0.61f, 0.77f, 0.67f}, {0.51f, 0.77f, 0.67f}, {0.51f, 0.77f, 0.67f}, {0.79f, 0.77f, 0.77f}};
constexpr ShadePreset kShadeAwning[4] = {{0.39f, 1.0f, 0.46f}, {0.88f, 1.0f, 0.56f}, {0.89f, 1.0f, 0.56f}, {0.5f, 1.0f, 0.5f}};

bool ShadeClimatePointsSet() {
  return runTables().Kv_Temp20Percent[kShadeClimateColumn] != kShadeUnsetTemp &&
         runTables().Kv_Temp80Percent[kShadeClimateColumn] != kShadeUnsetTemp;
}

// Both ends count as reasonable, and a value that is not a number does not.
bool ShadeFactorReasonable(Single v) { return v >= 0.0f && v <= 1.0f; }

// Form order of the factors (direct cold, direct warm, diffuse cold, diffuse warm) by record place.
constexpr int kSolvPlace[4] = {kShadeDirCold, kShadeDirWarm, kShadeDiffCold, kShadeDiffWarm};

}  // namespace

// Returns a reference into the working set, so assigning to the result changes the construction
// data at once. In the two-part arrays index 0 is the cold factor or the start, and index 1 the
// warm factor or the stop.
Single& WorkShadePlace(int slot, int place) {
  CheckSubscript(slot, kShadeFirstSlot, kShadeLastSlot);
  ConstructionWorkSet& w = Work();
  switch (place) {
    case kShadeDirCold: return w.Bvtt_ShadeFaktorDir(slot, 0);
    case kShadeDiffCold: return w.Bvtt_ShadeFaktorDiff(slot, 0);
    case kShadeStart: return w.Bvtt_ShadeOnTemp(slot, 0);
    case kShadeStop: return w.Bvtt_ShadeOnTemp(slot, 1);
    case kShadeDirWarm: return w.Bvtt_ShadeFaktorDir(slot, 1);
    case kShadeDiffWarm: return w.Bvtt_ShadeFaktorDiff(slot, 1);
    default: CheckSubscript(place, 0, 5);
  }
  return w.Bvtt_ShadeOnTemp(slot, 0);
}

// Returns a copy, which is why Open can keep it as a snapshot while the working set changes.
SolarShadeRecord WorkShadeRecord(int slot) {
  SolarShadeRecord r{};
  for (int p = 0; p < 6; ++p) r[static_cast<size_t>(p)] = WorkShadePlace(slot, p);
  return r;
}

const std::array<const char*, 6>& SolarShadeStandardCaptions() {
  static const std::array<const char*, 6> captions = {"Inget solskydd", "Solskyddsfilm", "Fast homogent solskydd",
                                                      "Fast glest solskydd", "Uppfällbar markis", "Egna"};
  return captions;
}

bool SolarShadeStandardNeedsClimate(int code) { return code >= 1 && code <= 3; }

// Works out the six numbers first and writes them last, so a refusal leaves the facade as it was.
// Code 2 on facade 2 gives the climate's 20 % and 80 % temperatures as start and stop, direct 1 to
// 0.32 and diffuse 0.69 to 0.55.
bool ApplySolarShadeStandard(int code, int facade) {
  CheckSubscript(facade, 1, 4);
  // Code 5 stands for the user's own values, so there is nothing to write.
  if (code == 5) return true;
  CheckSubscript(code, 0, 5);
  // Code 0 keeps these defaults: with every factor at 1 the shading has no effect, whatever the
  // temperatures are.
  Single start = 0.0f, stop = 10.0f;
  Single dirCold = 1.0f;
  ShadePreset p{1.0f, 1.0f, 1.0f};
  const size_t f = static_cast<size_t>(facade - 1);
  if (SolarShadeStandardNeedsClimate(code)) {
    // Without the climate's points the preset would put the warm factors on every temperature.
    if (!ShadeClimatePointsSet()) return false;
    start = runTables().Kv_Temp20Percent[kShadeClimateColumn];
    stop = runTables().Kv_Temp80Percent[kShadeClimateColumn];
    if (code == 1) {
      dirCold = 0.5f;
      p = {0.5f, 0.5f, 0.5f};
    } else {
      p = code == 2 ? kShadeHomogeneous[f] : kShadeSparse[f];
    }
  } else if (code == 4) {
    // The awning has fixed temperatures and so works without climate data.
    start = 15.0f;
    stop = 17.0f;
    p = kShadeAwning[f];
  }
  WorkShadePlace(facade, kShadeStart) = start;
  WorkShadePlace(facade, kShadeStop) = stop;
  WorkShadePlace(facade, kShadeDirCold) = dirCold;
  WorkShadePlace(facade, kShadeDirWarm) = p.dirWarm;
  WorkShadePlace(facade, kShadeDiffCold) = p.diffCold;
  WorkShadePlace(facade, kShadeDiffWarm) = p.diffWarm;
  return true;
}

Integer SolarShadeSlotText(int slot) {
  constexpr Integer kTexts[5] = {621, 620, 618, 619, 617};
  CheckSubscript(slot, 0, 4);
  return kTexts[slot];
}

// ---- The dialog's state ----------------------------------------------------------------------

int SolarProtectionForm::Slot() const { return Bv().Bv_ShadeSlotWork; }

// The snapshot must be complete before anything is edited, since both Cancel and the comparison in
// OkStore rely on it.
void SolarProtectionForm::Open() {
  for (int s = kShadeFirstSlot; s <= kShadeLastSlot; ++s) kept_.records[static_cast<size_t>(s + 1)] = WorkShadeRecord(s);
  kept_.same = Work().Bvtt_ShadeSame;
  kept_.slot = Slot();
  for (int n = 0; n <= 5; ++n) kept_.codes[static_cast<size_t>(n)] = Work().Bvtt_ShadeStandard.at(n);
  // Has to be set before Load, which can turn this flag off but not on.
  same = true;
  rim = false;
  gridChanged = false;
  // Zero means that no facade is tied to the value row, and ValueRowChanged then does nothing.
  valueRowFacade = 0;
  focusCode = 0;
  Load();
}

void SolarProtectionForm::LoadFormFrom(int slot) {
  const SolarShadeRecord r = WorkShadeRecord(slot);
  tempLow = r[kShadeStart];
  tempHigh = r[kShadeStop];
  for (int i = 0; i < 4; ++i) solv[static_cast<size_t>(i)] = r[static_cast<size_t>(kSolvPlace[i])];
}

void SolarProtectionForm::Load() {
  // Once the flag is off, a later Load keeps it off, even if the working set still says 1. Moving
  // to another slot therefore does not tick all facades again.
  if (same) same = Work().Bvtt_ShadeSame == 1;
  SameClick();
  for (int n = 1; n <= 4; ++n) standardChoice[static_cast<size_t>(n)] = CInt(Work().Bvtt_ShadeStandard.at(n));
  LoadFormFrom(Slot());
  // The range limit is dropped when a loaded factor is already outside 0 to 1, so that such values
  // can still be edited.
  for (Single v : solv)
    if (!ShadeFactorReasonable(v)) rim = false;
}

// Ticks all five slots or clears them all. In construction mode the ticks are left alone, because
// OkStore does not use them there.
void SolarProtectionForm::SameClick() {
  if (ConstructionMode()) return;
  facadeTicked.fill(same);
}

void SolarProtectionForm::ShowData(int slot) {
  // Slot -1 is refused here, although the working set has it.
  CheckSubscript(slot, 0, kShadeLastSlot);
  Bv().Bv_ShadeSlotWork = slot;
  Load();
}

bool SolarProtectionForm::ApplyStandard(int code, int facade) {
  // Tested before any field changes, so a refusal leaves the form untouched, and the result of the
  // inner call need not be checked again.
  if (SolarShadeStandardNeedsClimate(code) && !ShadeClimatePointsSet()) return false;
  // With the flag on, every slot is ticked and OkStore would write this facade's values over all
  // the others. Outside construction mode, switching it off clears the ticks as well.
  if (same) {
    same = false;
    SameClick();
  }
  Bv().Bv_ShadeSlotWork = facade;
  ApplySolarShadeStandard(code, facade);
  standardChoice[static_cast<size_t>(facade)] = code;
  // Ties the value row to this facade, so that later typing there changes the right slot.
  valueRowFacade = facade;
  LoadFormFrom(facade);
  for (Single v : solv)
    if (!ShadeFactorReasonable(v)) rim = false;
  return true;
}

// The texts are indexed by record place, not by the form's factor order. The numbers go straight
// into the working set, and the facade's choice becomes 5, its own values.
void SolarProtectionForm::ValueRowChanged(const std::array<std::string, 6>& texts) {
  if (valueRowFacade < 1) return;
  for (int p : {kShadeStart, kShadeStop, kShadeDirCold, kShadeDirWarm, kShadeDiffCold, kShadeDiffWarm}) {
    const auto v = static_cast<Single>(ShadeNumber(texts[static_cast<size_t>(p)]));
    Single& stored = WorkShadePlace(valueRowFacade, p);
    if (stored != v) stored = v;
  }
  standardChoice[static_cast<size_t>(valueRowFacade)] = 5;
}

bool SolarProtectionForm::SolvChanged(int i, std::string_view text) {
  CheckSubscript(i, 0, 3);
  // Focus codes 1 to 4 belong to the factors, 5 and 6 to the temperatures. A change in a box
  // without focus, such as one made while the form is being filled, is accepted without being
  // stored.
  if (focusCode != i + 1) return true;
  const auto v = static_cast<Single>(ShadeNumber(text));
  // With the limit on, 1.2 is refused and the old factor stays; with it off, 1.2 is stored.
  if (ShadeFactorReasonable(v) || !rim) {
    solv[static_cast<size_t>(i)] = v;
    return true;
  }
  return false;
}

void SolarProtectionForm::TempLowChanged(std::string_view text) {
  if (focusCode == 5) tempLow = static_cast<Single>(ShadeNumber(text));
}

void SolarProtectionForm::TempHighChanged(std::string_view text) {
  if (focusCode == 6) tempHigh = static_cast<Single>(ShadeNumber(text));
}

// Builds a record from the form and compares it exactly with each ticked slot; slots without a
// tick are not looked at.
bool SolarProtectionForm::TickedSlotsDiffer() const {
  SolarShadeRecord form{};
  form[kShadeStart] = tempLow;
  form[kShadeStop] = tempHigh;
  for (int i = 0; i < 4; ++i) form[static_cast<size_t>(kSolvPlace[i])] = solv[static_cast<size_t>(i)];
  for (int s = 0; s <= kShadeLastSlot; ++s)
    if (facadeTicked[static_cast<size_t>(s)] && WorkShadeRecord(s) != form) return true;
  return false;
}

// Sets no change flag itself; OkStore finds the change when it compares the working set with the
// snapshot.
void SolarProtectionForm::WriteFormIntoTicked() {
  for (int s = 0; s <= kShadeLastSlot; ++s) {
    if (!facadeTicked[static_cast<size_t>(s)]) continue;
    WorkShadePlace(s, kShadeStart) = tempLow;
    WorkShadePlace(s, kShadeStop) = tempHigh;
    for (int i = 0; i < 4; ++i) WorkShadePlace(s, kSolvPlace[i]) = solv[static_cast<size_t>(i)];
  }
}

// Writes the cell and selects its row, but does not reload the form fields, which keep their
// values until the next load. The flag set here is what lets TableOk store the table.
void SolarProtectionForm::CellChanged(int row, int place, std::string_view text) {
  WorkShadePlace(row, place) = static_cast<Single>(ShadeNumber(text));
  Bv().Bv_ShadeSlotWork = row;
  gridChanged = true;
}

void SolarProtectionForm::ReadRow(const std::array<std::string, 6>& texts) {
  // The copy keeps the order direct cold, direct warm, diffuse cold, diffuse warm, start, stop.
  copyBuffer = {texts[kShadeDirCold], texts[kShadeDirWarm], texts[kShadeDiffCold],
                texts[kShadeDiffWarm], texts[kShadeStart],   texts[kShadeStop]};
}

// Pastes the row that ReadRow copied and returns the texts by record place. The returned array is
// static, so the next call overwrites it and a caller must use it before then.
const std::array<std::string, 6>& SolarProtectionForm::SetRow(int row) {
  static std::array<std::string, 6> shown;
  // Must match the order in which ReadRow fills the buffer: entry 4, for example, is the start
  // temperature.
  constexpr int kBufferPlace[6] = {kShadeDirCold, kShadeDirWarm, kShadeDiffCold, kShadeDiffWarm, kShadeStart, kShadeStop};
  for (int k = 0; k < 6; ++k) {
    const std::string& text = copyBuffer[static_cast<size_t>(k)];
    WorkShadePlace(row, kBufferPlace[k]) = static_cast<Single>(ShadeNumber(text));
    shown[static_cast<size_t>(kBufferPlace[k])] = text;
  }
  gridChanged = true;
  return shown;
}

bool SolarProtectionForm::TableOk(const std::array<std::array<std::string, 6>, 5>& cells) {
  // An untouched grid stores nothing, so the common-values flag and the rows stay as they were.
  if (!gridChanged) return false;
  // The rows may now differ, so the working set no longer counts as having common values. The
  // form's own flag follows at the next Load.
  Work().Bvtt_ShadeSame = 0;
  for (int r = 0; r <= kShadeLastSlot; ++r)
    for (int p = 0; p < 6; ++p)
      WorkShadePlace(r, p) = static_cast<Single>(ShadeNumber(cells[static_cast<size_t>(r)][static_cast<size_t>(p)]));
  appState().Ps_InputTouched = true;
  return true;
}

// Names each factor outside 0 to 1 by its form index: factors 1, 2, 0.5 and -1 give "P1=2, P3=-1".
// The list is empty when every factor is reasonable.
std::string SolarProtectionForm::UnreasonableFactorList() const {
  std::string list;
  for (int i = 0; i < 4; ++i) {
    const Single v = solv[static_cast<size_t>(i)];
    if (ShadeFactorReasonable(v)) continue;
    if (!list.empty()) list += ", ";
    list += "P" + CStr(static_cast<Integer>(i)) + "=" + CStr(v);
  }
  return list;
}

// The result tells whether the form's own values changed a slot. Other edits, such as a standard
// solution applied earlier, set the touched flag but do not make it true.
bool SolarProtectionForm::OkStore() {
  bool written = false;
  const auto store = [&](int slot) {
    SolarShadeRecord form{};
    form[kShadeStart] = tempLow;
    form[kShadeStop] = tempHigh;
    for (int i = 0; i < 4; ++i) form[static_cast<size_t>(kSolvPlace[i])] = solv[static_cast<size_t>(i)];
    for (int p = 0; p < 6; ++p) {
      Single& stored = WorkShadePlace(slot, p);
      // Equal values are skipped, so pressing OK on an unchanged form does not count as a write.
      if (stored != form[static_cast<size_t>(p)]) {
        stored = form[static_cast<size_t>(p)];
        written = true;
      }
    }
  };
  if (ConstructionMode()) {
    // Construction mode stores the one slot and leaves the common-values flag and the five other
    // slots alone.
    store(-1);
  } else {
    Work().Bvtt_ShadeSame = same ? 1 : 0;
    for (int s = 0; s <= kShadeLastSlot; ++s)
      if (facadeTicked[static_cast<size_t>(s)]) store(s);
  }
  for (int n = 1; n <= 4; ++n) {
    const int code = standardChoice[static_cast<size_t>(n)];
    // A negative choice means that none is made, and the stored code is then kept.
    if (code >= 0) Work().Bvtt_ShadeStandard.at(n) = static_cast<Single>(code);
  }
  // Whatever the dialog left changed in the working set (a standard solution, the value row, a
  // code) is an edit of the construction data: the summary's OK stores only what was touched.
  bool changed = written || Work().Bvtt_ShadeSame != kept_.same;
  // The search ends at the first difference. Slot -1 is included, so an edit in construction mode
  // is found as well.
  for (int s = kShadeFirstSlot; s <= kShadeLastSlot && !changed; ++s)
    changed = WorkShadeRecord(s) != kept_.records[static_cast<size_t>(s + 1)];
  for (int n = 1; n <= 4 && !changed; ++n) changed = Work().Bvtt_ShadeStandard.at(n) != kept_.codes[static_cast<size_t>(n)];
  if (changed) appState().Ps_InputTouched = true;
  return written;
}

// Undoes the edits that went straight into the working set, and selects the slot that was active
// at Open. The standard codes need no restoring, since OkStore is where the dialog writes them.
void SolarProtectionForm::Cancel() {
  for (int s = kShadeFirstSlot; s <= kShadeLastSlot; ++s) {
    const SolarShadeRecord& r = kept_.records[static_cast<size_t>(s + 1)];
    for (int p = 0; p < 6; ++p) WorkShadePlace(s, p) = r[static_cast<size_t>(p)];
  }
  Work().Bvtt_ShadeSame = kept_.same;
  Bv().Bv_ShadeSlotWork = kept_.slot;
}

// ---- Graphs -------------------------------------------------------------------------------------

SolarShadeSimpleGraph DrawSolarShadeSimpleGraph(Canvas& pic, Single start, Single stop, const std::array<Single, 4>& solv) {
  SolarShadeSimpleGraph g;
  // The diffuse curve is raised by 0.01 so that equal factors do not hide one line under the
  // other: 0.5 is drawn at 0.5 in red and at 0.51 in blue.
  const double dc = solv[0], dw = solv[1], fc = solv[2] + 0.01, fw = solv[3] + 0.01;
  pic.Scale(-50, 1.2, 50, -0.2);
  pic.SetDrawWidth(1);
  pic.SetDrawStyle(draw_style::Solid);
  pic.Line(-50, 1.2, 50, -0.2, kColourWhite, LineForm::FilledBox);
  pic.Line(-50, 0, 50, 0, kColourBlack);
  pic.SetDrawStyle(draw_style::Dot);
  for (int i = 1; i <= 10; ++i) pic.Line(-50, i / 10.0, 50, i / 10.0, kShadeGrey);
  pic.SetDrawStyle(draw_style::Solid);
  // Equal temperatures leave no interval to slope over, so the factors change in one step at the
  // middle of the picture.
  if (start == stop) {
    g.stepCase = true;
    g.label4Text = 1140;
    pic.SetDrawWidth(2);
    pic.Line(0, 0, 0, 1, kColourBlack);
    pic.SetDrawWidth(3);
    pic.Line(-50, dc, 0, dc, kShadeRed);
    pic.Line(0.01, dc, 0.01, dw, kShadeRed);
    pic.Line(0, dw, 50, dw, kShadeRed);
    pic.Line(-50, fc, 0, fc, kShadeBlue);
    pic.Line(0, fc, 0, fw, kShadeBlue);
    pic.Line(0, fw, 50, fw, kShadeBlue);
  } else {
    // The sketch is schematic: start and stop are drawn at -30 and 30 whatever their values. A
    // stop below the start is therefore signalled through this flag and another text, not by the
    // shape.
    g.temperaturesRed = stop < start;
    g.label1Text = g.temperaturesRed ? 1141 : 3021;
    g.label4Text = 1142;
    g.label5Text = 1143;
    pic.SetDrawWidth(2);
    pic.Line(-30, 0, -30, 1, kColourBlack);
    pic.Line(30, 0, 30, 1, kColourBlack);
    pic.SetDrawWidth(3);
    pic.Line(-50, dc, -30, dc, kShadeRed);
    pic.Line(-30, dc, 30, dw, kShadeRed);
    pic.Line(30, dw, 50, dw, kShadeRed);
    pic.Line(-50, fc, -30, fc, kShadeBlue);
    pic.Line(-30, fc, 30, fw, kShadeBlue);
    pic.Line(30, fw, 50, fw, kShadeBlue);
  }
  pic.SetDrawWidth(1);
  return g;
}

std::array<double, 2> DrawSolarShadeCurves(Canvas& graph, int row) {
  CheckSubscript(row, 0, kShadeLastSlot);
  // Unlike the simple graph, this one has a real temperature axis from -50 to 50, and the break
  // lines stand at their true temperatures.
  graph.Scale(-50, 1.3, 50, -0.3);
  graph.SetDrawWidth(1);
  graph.Line(-50, -0.5, 50, 1.3, kColourWhite, LineForm::FilledBox);
  graph.Line(-50, 0, 50, 0, kColourBlack);
  graph.Line(-50, 1, 50, 1, kColourBlack);
  const SolarShadeRecord r = WorkShadeRecord(row);
  const double start = r[kShadeStart], stop = r[kShadeStop];
  graph.Line(start, 0, start, 1, kColourBlack);
  graph.Line(stop, 0, stop, 1, kColourBlack);
  graph.SetForeColor(kColourBlack);
  graph.SetCurrentX(start - 3);
  graph.SetCurrentY(1.2);
  graph.Print(CStr(r[kShadeStart]));
  graph.SetCurrentX(stop);
  graph.SetCurrentY(1.2);
  graph.Print(CStr(r[kShadeStop]));
  // Draws the cold level up to the start, a straight slope to the stop and the warm level beyond.
  // With start 15 and stop 17 the whole change lies between those two degrees.
  const auto curve = [&graph](const SolarShadeRecord& s, int cold, int warm, Long colour) {
    const double a = s[kShadeStart], b = s[kShadeStop];
    const double c = s[static_cast<size_t>(cold)], w = s[static_cast<size_t>(warm)];
    graph.Line(-50, c, a, c, colour);
    graph.Line(a, c, b, w, colour);
    graph.Line(b, w, 50, w, colour);
  };
  // The thin pale curves of all slots come first, so that the selected row's thick curves end up
  // on top.
  for (int s = 0; s <= kShadeLastSlot; ++s) {
    const SolarShadeRecord other = WorkShadeRecord(s);
    curve(other, kShadeDiffCold, kShadeDiffWarm, kShadeCyan);
    curve(other, kShadeDirCold, kShadeDirWarm, kShadeLightRed);
  }
  graph.SetDrawWidth(3);
  curve(r, kShadeDiffCold, kShadeDiffWarm, kShadeBlue);
  curve(r, kShadeDirCold, kShadeDirWarm, kShadeRed);
  graph.SetDrawWidth(1);
  // The break positions as fractions of the picture's width: 15 gives 0.65 and 17 gives 0.67.
  return {(start + 50) / 100, (stop + 50) / 100};
}

}  // namespace qn7
