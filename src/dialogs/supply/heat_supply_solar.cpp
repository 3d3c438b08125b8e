/*
 * Runs the solar collector and solar-cell panels of the heat supply dialog from control events;
 * the two event methods return true for an event they have taken. On the collector panel, numbers
 * within their range go into EditUnit, while table and print page are made from a scratch unit
 * filled from the boxes. On the cell panel, SetAllSolar fills the boxes from the unit and
 * StoreSolarCellUse writes them back, with SolarUsePrio holding the priorities per heating unit in
 * between. SolarFillLock, SolarLoaded and SolarUseReady keep the dialog's own writes from being
 * stored as edits.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "calc/collector_test_table.h"
#include "dialogs/supply/heat_supply_dialog.h"
#include "model/shading/shading_factor.h"
#include "model/supply/collector_views.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/collector_print_page.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSolarNotInt16Text = 9726;
constexpr Integer kSolarDayTableRowText = 2998;
constexpr Integer kSolarYearTableRowText = 2999;
// The heater list's place of the solar cells (catalogue heater 14), whose figures are the
// cells' own production.
constexpr int kSolarCellListPlace = 15;
constexpr int kSolarTestRows = 10;
// Rows of the capture table that say nothing of the cells' own production.
constexpr std::array<int, 4> kSolarCollectorOnlyRows = {3, 6, 8, 9};
// Last index of the use list: entry 0 stands for all units and 1..25 for single ones, so
// SolarUsePrio needs 26 places.
constexpr int kSolarUseLastEntry = 25;

std::string SolarText(Integer n) { return popt().Language().Strings(n); }

// A typed number rounded half to even, if it fits a 16-bit whole number.
std::optional<Integer> SolarInt16(double value) {
  // The negated comparison refuses NaN too. The test after rounding settles the edge: 32767.4
  // becomes 32767 and passes, while 32767.5 rounds to the even 32768 and is refused.
  if (!(std::fabs(value) < 32768.5)) return std::nullopt;
  const double rounded = std::nearbyint(value);
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return CInt(rounded);
}

// A text the conversion rejects with a runtime error becomes infinity, so a caller's test against
// an upper bound refuses it without error handling of its own.
double SolarTypedNumber(const std::string& text) {
  try {
    return CDbl(NumValue(std::string_view(text)));
  } catch (const RuntimeError&) {
    return HUGE_VAL;  // beyond every range
  }
}

// A typed number as a Single; beyond its range the largest one of that sign.
Single SolarTypedSingle(const std::string& text) {
  // The clamp also catches that infinity; 3.0e38 lies just below the largest Single, about 3.4e38,
  // so the cast stays finite.
  return static_cast<Single>(std::clamp(SolarTypedNumber(text), -3.0e38, 3.0e38));
}

// The priority a box stands for: the leading number, a point the only decimal sign, rounded half
// to even. Ticking and storing both read it, so a ticked box always stores a priority above 0.
double SolarPriorityNumber(const std::string& text) {
  try {
    return std::nearbyint(LeadingNumber(text));
  } catch (const RuntimeError&) {
    return HUGE_VAL;
  }
}

void SolarRefuse() { MsgBox(SolarText(kSolarNotInt16Text), vbExclamation); }

// Plan and side views from the typed numbers as they stand (also outside 0..180).
void SolarRedrawViews(HeatSupplyDialog& d) {
  FormAccess& form = d.Form();
  const auto angle = [&](const char* box) { return SolarTypedSingle(form.Text(box)); };
  // Drawing the plan also yields the texts for FrontT and BackT, so it has to run even when the
  // host has no picture; the recording canvas then takes the lines.
  RecordingCanvas scratch;
  Canvas* plan = d.Host().PictureCanvas("Picture2");
  Single direction = angle("RiktningDegree");
  std::string front;
  std::string back;
  DrawCollectorDirection(plan != nullptr ? *plan : scratch, direction, front, back);
  form.SetCaption("FrontT", front);
  form.SetCaption("BackT", back);
  Canvas* side = d.Host().PictureCanvas("Picture3");
  Single tilt = angle("InclinationDegree");
  DrawCollectorTilt(side != nullptr ? *side : scratch, tilt);
}

void SolarShowTestRow(FormAccess& form, int row, bool visible) {
  for (const char* part : {"TestResLabel", "TestRes", "TestResSort"}) form.SetVisible(ControlId(part, row), visible);
}

}  // namespace

// ---- Collector panel ------------------------------------------------------------------------

bool HeatSupplyDialog::OnSolarCollectorEvent(const std::string& control, const std::string& event) {
  FormAccess& form = Form();
  const bool change = event == "Change";
  const bool keyUp = event == "KeyUp" || event == "KeyPress";
  // FocusName tells a user's edit from a write by the dialog: the Change branches below store a
  // number just while it names their own box.
  if (event == "GotFocus" &&
      (control == "SolarArea" || control == "RiktningDegree" || control == "InclinationDegree" || control == "Sheild")) {
    FocusName = control;
    return true;
  }
  if (control == "Sheild" && event == "LostFocus") {
    FocusName.clear();
    return true;
  }
  // A key marks the box as edited; the number itself is stored by the Change event.
  if ((control == "RiktningDegree" || control == "InclinationDegree") && keyUp) {
    SetEdit(control.c_str());
    return true;
  }
  if (control == "SolarArea" && change) {
    if (FocusName != "SolarArea" || !EditUnit) return true;
    SetEdit("SolarArea");
    // As the angles: an area outside its range (0 m² among them) leaves the unit its area, and OK
    // names the box.
    const FieldCheck area = CheckFieldText(RangedField::CollectorArea, form.Text("SolarArea"));
    if (area.ok) EditUnit->SolarArea = static_cast<Single>(area.value);
    TestSolarcolectorkn_Click();
    return true;
  }
  if ((control == "RiktningDegree" || control == "InclinationDegree") && change) {
    if (FocusName == control && EditUnit) {
      SetEdit(control.c_str());
      // An angle outside its range (or a number half typed) leaves the unit its angle; OK names
      // the box and its range.
      const bool direction = control == "RiktningDegree";
      const FieldCheck check = CheckFieldText(direction ? RangedField::CollectorDirection : RangedField::CollectorTilt,
                                              form.Text(control));
      // Rounding is half to even, so 12.5 is stored as 12 and 13.5 as 14. The table is renewed for
      // an accepted angle alone.
      if (check.ok) {
        (direction ? EditUnit->SolarDirection : EditUnit->SolarInClin) = CInt(std::nearbyint(check.value));
        TestSolarcolectorkn_Click();
      }
    }
    // The views follow the text in every case, also when the dialog fills the box, so this stands
    // outside the focus test.
    SolarRedrawViews(*this);
    return true;
  }
  if (control == "Sheild" && event == "Click") {
    // Showing a unit sets the list too; that is no edit.
    if (DialogReady && FocusName != "Update") SetEdit("Sheild");
    const int choice = form.ListIndex("Sheild");
    if (EditUnit) EditUnit->UseHorisont = static_cast<Integer>(choice);
    TestSolarcolectorkn_Click();
    // The button that opens the horizon window belongs to the third entry, index 2.
    form.SetVisible("SheildSet", choice == 2);
    return true;
  }
  if (control == "SheildSet" && event == "Click") {
    Host().ShowCollectorHorizon(CollectorHorizon().WorkingMode == 1);
    return true;
  }
  if (control == "TestSolarcolectorkn" && event == "Click") {
    TestSolarcolectorkn_Click();
    return true;
  }
  if (control == "PrinSolar" && event == "Click") {
    PrinSolar_Click();
    return true;
  }
  // False tells the caller that the event was not handled here.
  return false;
}

// The number is tested as typed, before rounding: with an upper bound of 90, 90.4 is refused
// although it would round to 90. The refusal text is written on failure and left alone on success.
std::optional<Integer> HeatSupplyDialog::CollectorAngleOf(const std::string& text, RangedField field,
                                                          std::string& refusal) {
  const double value = SolarTypedNumber(text);
  const FieldRange& range = RangeOf(field);
  if (value >= range.min && value <= range.max) return CInt(std::nearbyint(value));
  refusal = CheckFieldText(field, text).message;
  return std::nullopt;
}

// Stops at the first refused box, so the text names that one. The direction is written before the
// tilt is examined; on false it may already have changed, and callers use the two values after
// true alone.
bool HeatSupplyDialog::CollectorAnglesTyped(Integer& direction, Integer& tilt, std::string& refusal) {
  const std::pair<const char*, RangedField> boxes[] = {{"RiktningDegree", RangedField::CollectorDirection},
                                                       {"InclinationDegree", RangedField::CollectorTilt}};
  Integer* angles[] = {&direction, &tilt};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<Integer> angle = CollectorAngleOf(Form().Text(boxes[i].first), boxes[i].second, refusal);
    if (!angle) return false;
    *angles[i] = *angle;
  }
  return true;
}

// Recalculates the result table from the boxes through a scratch unit, so EditUnit is neither read
// nor changed.
void HeatSupplyDialog::TestSolarcolectorkn_Click() {
  FormAccess& form = Form();
  PrimärEnergiUnits scratch;
  // Until both angles fit the unit the table keeps the figures it shows.
  if (!SetSolarCollectorUnit(scratch)) return;
  std::array<std::string, kSolarTestRows> texts;
  const bool cells = form.ListIndex("HeaterType") == kSolarCellListPlace;
  if (cells) {
    FillCollectorProductionTable(scratch, texts);
  } else {
    FillCollectorYearTable(scratch, texts);
  }
  // The production table of the cells fills captions 0..7. Rows 8 and 9 keep their old text but
  // are hidden by the loop below, together with rows 3 and 6.
  const int shown = cells ? 8 : kSolarTestRows;
  for (int i = 0; i < shown; ++i) form.SetCaption(ControlId("TestRes", i), texts[static_cast<std::size_t>(i)]);
  // Row 7 is used by both tables under different labels, so the label is set anew on each run.
  form.SetCaption(ControlId("TestResLabel", 7), SolarText(cells ? kSolarDayTableRowText : kSolarYearTableRowText));
  for (int row : kSolarCollectorOnlyRows) SolarShowTestRow(form, row, !cells);
  UpdateSolarPrintButton();
}

// Printing needs both links. Without them the button is disabled and its tooltip gives the reason;
// a window that has no such button is left alone.
void HeatSupplyDialog::UpdateSolarPrintButton() {
  if (!Form().HasControl("PrinSolar")) return;
  const ResultOutputLinks& links = resultOutputLinks();
  const bool available = links.PreparePrinter && links.PrintBlankett;
  Form().SetEnabled("PrinSolar", available);
  Form().SetToolTipText("PrinSolar", available ? std::string() : SolarText(kOutputNotAvailableText));
}

// The angles are checked here first so that the refusal can be shown. The same check inside
// SetSolarCollectorUnit then passes, which is why its result is not tested.
void HeatSupplyDialog::PrinSolar_Click() {
  Integer direction = 0, tilt = 0;
  std::string refusal;
  if (!CollectorAnglesTyped(direction, tilt, refusal)) {
    MsgBox(refusal, vbExclamation);
    return;
  }
  PrimärEnergiUnits scratch;
  SetSolarCollectorUnit(scratch);
  // The page names the unit it shows.
  if (EditUnit) scratch.Name = EditUnit->Name;
  PrintCollectorPage(scratch, SelectedUnitNr);
}

// ---- Solar-cell panel -----------------------------------------------------------------------

namespace {

// Rows 2..7 and 13 of the panel and the unit's priorities they show.
struct SolarFixedUse {
  // The row is the control index of both the tick box and the priority box.
  int row;
  Integer PrimärEnergiUnits::*field;
};
// The order counts: SetAllSolar fills the first seven entries before the use list and the last two
// after it, splitting at position 7, so an entry inserted earlier moves that split. Rows 8 to 10
// are absent because their values depend on the chosen use entry.
constexpr std::array<SolarFixedUse, 9> kSolarFixedUses = {{
    {2, &PrimärEnergiUnits::Solceller_UseForLight_B},
    {3, &PrimärEnergiUnits::Solceller_UseForLight_U},
    {4, &PrimärEnergiUnits::Solceller_UseForAux_B},
    {5, &PrimärEnergiUnits::Solceller_UseForAux_U},
    {6, &PrimärEnergiUnits::Solceller_UseForExtra_B},
    {7, &PrimärEnergiUnits::Solceller_UseForExtra_U},
    {13, &PrimärEnergiUnits::Solceller_UseForFan},
    {11, &PrimärEnergiUnits::Solceller_UseForCool_A},
    {12, &PrimärEnergiUnits::Solceller_UseForCool_W},
}};

constexpr char kSolarUseAllUnits[] = "Använd dessa värden för alla eldrivna värmeenheter";
constexpr char kSolarUseUnit[] = "Använd dessa värden för enhet ";
constexpr char kSolarWarnAll[] = "Sätt värden för alla uppvärmningsenheter";
constexpr char kSolarWarnEach[] = "Sätt värden för alla enskilda uppvärmningsenheter ('alla' värden gäller ej)";

ControlId SolarBox(int row) { return ControlId("Solarcell", row); }
ControlId SolarPriorityBox(int row) { return ControlId("PriorForSolarCell", row); }

// The units the use list offers besides "all": its entries less the first.
int SolarUseUnits(FormAccess& form) { return std::clamp(form.ListCount("SolarUse") - 1, 0, kSolarUseLastEntry); }

}  // namespace

// Shows one priority as a number and a tick: 0 leaves the box empty, 3 ticks it. The lock keeps
// the Change event raised by the new text from storing a half-filled panel. The former lock state
// is put back instead of being cleared, so a call made inside a locked stretch does not open it.
void HeatSupplyDialog::SvcFrom(Integer value, Integer row) {
  const bool wasLocked = SolarFillLock;
  SolarFillLock = true;
  Form().SetText(SolarPriorityBox(row), CStr(value));
  Form().SetValue(SolarBox(row), value < 1 ? 0 : 1);
  SolarFillLock = wasLocked;
}

// Fills the cell panel from EditUnit. SolarUsePrio has to hold the unit's numbers before the list
// entry is set, since SolarUse_Click shows rows 8 to 10 from it. SolarLoaded is set last, so
// during the first filling the Change event stores nothing.
void HeatSupplyDialog::SetAllSolar() {
  if (!EditUnit) return;
  FormAccess& form = Form();
  const PrimärEnergiUnits& u = *EditUnit;
  form.SetValue(SolarBox(0), u.Solceller_Export);
  form.SetValue(SolarBox(1), u.Solceller_YearAcumulate);
  for (std::size_t k = 0; k < 7; ++k) SvcFrom(u.*kSolarFixedUses[k].field, static_cast<Integer>(kSolarFixedUses[k].row));

  form.Clear("SolarUse");
  form.AddItem("SolarUse", CaptionByLanguage(kSolarUseAllUnits, "Use these values for every electric heating unit"));
  const int units = std::min(form.ListCount("SelectSystem"), kSolarUseLastEntry);
  // A place without a unit still gets an entry, with no name after the number, so the entry index
  // stays equal to the unit number.
  for (int k = 1; k <= units; ++k) {
    const std::string name = WorkSystem && WorkSystem->HasUnit(static_cast<Integer>(k)) ? ShownUnitName(WorkSystem->Unit(static_cast<Integer>(k))) : "";
    form.AddItem("SolarUse", CaptionByLanguage(kSolarUseUnit, "Use these values for unit ") + CStr(static_cast<Integer>(k)) + " - " + name);
  }
  // Place 0 holds the values common to all units, place k those of unit k.
  for (int k = 0; k <= units; ++k) {
    const auto place = static_cast<Integer>(k);
    SolarUsePrio[static_cast<std::size_t>(k)] = {u.Solceller_UseForRad(place), u.Solceller_UseForVent(place),
                                                 u.Solceller_UseForHotWater(place)};
  }
  // A unit with common values opens on entry 0, another on unit 1; with no units listed, min(1, 0)
  // falls back to entry 0.
  const int entry = u.Solceller_UseAllHeater == 1 ? 0 : std::min(1, units);
  // A list that already stands on the entry raises no click of its own.
  const bool standing = form.ListIndex("SolarUse") == entry;
  form.SetListIndex("SolarUse", entry);
  // Without this call rows 8 to 10 would keep the numbers of the unit shown before.
  if (standing) SolarUse_Click();
  for (std::size_t k = 7; k < kSolarFixedUses.size(); ++k)
    SvcFrom(u.*kSolarFixedUses[k].field, static_cast<Integer>(kSolarFixedUses[k].row));
  form.SetVisible("SolarCells", u.Heater_Nr == 14);
  SolarLoaded = true;
}

// Shows the three priorities of the chosen entry in rows 8 to 10. SolarUseReady is down meanwhile,
// because a store between two of the writes would mix the old entry's numbers into the new one.
// With no entry chosen the rows stay as they are.
void HeatSupplyDialog::SolarUse_Click() {
  FormAccess& form = Form();
  const int e = form.ListIndex("SolarUse");
  if (e < 0 || e > kSolarUseLastEntry) return;
  SolarUseReady = false;
  const SolarUsePriorities& p = SolarUsePrio[static_cast<std::size_t>(e)];
  SvcFrom(p.Rad, 8);
  SvcFrom(p.Vent, 9);
  SvcFrom(p.HotWater, 10);
  SolarUseReady = true;
  form.SetCaption("WarnSel", e == 0 ? CaptionByLanguage(kSolarWarnAll, "Set the values of every heating unit")
                                    : CaptionByLanguage(kSolarWarnEach, "Set the values of each heating unit (the values of 'every' do not hold)"));
}

void HeatSupplyDialog::StoreSolarCellUse() {
  if (SolarFillLock || !EditUnit) return;
  FormAccess& form = Form();
  // Every priority is read before anything is stored: one that does not fit stores nothing.
  std::array<Integer, 14> priority{};
  // The array is indexed by row, so places 0 and 1 stay unused: those rows are plain ticks without
  // a priority.
  for (int row = 2; row <= 13; ++row) {
    const std::optional<Integer> p = SolarInt16(SolarPriorityNumber(form.Text(SolarPriorityBox(row))));
    if (!p) {
      SolarRefuse();
      return;
    }
    priority[static_cast<std::size_t>(row)] = *p;
  }
  PrimärEnergiUnits& u = *EditUnit;
  u.Solceller_Export = CInt(form.Value(SolarBox(0)));
  u.Solceller_YearAcumulate = CInt(form.Value(SolarBox(1)));
  for (const SolarFixedUse& use : kSolarFixedUses) u.*use.field = priority[static_cast<std::size_t>(use.row)];
  const int units = SolarUseUnits(form);
  const int e = form.ListIndex("SolarUse");
  const SolarUsePriorities typed{priority[8], priority[9], priority[10]};
  // A single entry takes the typed numbers for itself, while entry 0 spreads them: with three
  // units, places 0..3 all receive them and the units' own values are overwritten.
  if (e > 0 && e <= kSolarUseLastEntry) {
    SolarUsePrio[static_cast<std::size_t>(e)] = typed;
  } else if (e == 0) {
    for (int k = 0; k <= units; ++k) SolarUsePrio[static_cast<std::size_t>(k)] = typed;
  }
  // Storing while a single unit is chosen ends the common mode, as the text in WarnSel tells the
  // user.
  u.Solceller_UseAllHeater = e == 0 ? 1 : 0;
  // Each listed place is copied, not just the edited one; places beyond the list keep what the
  // unit already holds.
  for (int k = 0; k <= units; ++k) {
    const auto place = static_cast<Integer>(k);
    const SolarUsePriorities& p = SolarUsePrio[static_cast<std::size_t>(k)];
    u.Solceller_UseForRad(place) = p.Rad;
    u.Solceller_UseForVent(place) = p.Vent;
    u.Solceller_UseForHotWater(place) = p.HotWater;
  }
}

bool HeatSupplyDialog::OnSolarCellEvent(const std::string& control, int index, const std::string& event) {
  FormAccess& form = Form();
  // Focus alone counts as a pending edit, and EditUnitNr notes the unit it belongs to.
  if (control == "PriorForSolarCell" && event == "GotFocus") {
    EditsPending = true;
    EditUnitNr = SelectedUnitNr;
    return true;
  }
  if (control == "SolarUse" && event == "GotFocus") {
    EditsPending = true;
    return true;
  }
  if (control == "SolarUse" && event == "Click") {
    SolarUse_Click();
    return true;
  }
  if (control == "PriorForSolarCell" && event == "Change") {
    // The dialog's own writes (SvcFrom) keep the lock through this nested change.
    const bool wasLocked = SolarFillLock;
    SolarFillLock = true;
    // The tick follows the rounded number: 2 ticks the box, while 0, a negative number or 0.4
    // clears it.
    form.SetValue(SolarBox(index), SolarPriorityNumber(form.Text(SolarPriorityBox(index))) > 0 ? 1 : 0);
    SolarFillLock = wasLocked;
    // A change that began inside a fill is not stored. The lock has to be restored before this
    // line, since StoreSolarCellUse returns at once while it is on.
    if (!wasLocked && SolarLoaded && SolarUseReady) StoreSolarCellUse();
    return true;
  }
  if (control == "Solarcell" && event == "MouseUp") {
    EditsPending = true;
    EditUnitNr = SelectedUnitNr;
    if (SolarFillLock) return true;
    const bool ticked = form.Value(SolarBox(index)) != 0;
    if (index <= 1) {
      // Export and accumulation are allowed or refused together.
      form.SetValue(SolarBox(1), form.Value(SolarBox(0)));
    } else {
      // A mouse tick gives priority 1, also where a higher number stood before; other priorities
      // have to be typed.
      form.SetText(SolarPriorityBox(index), ticked ? "1" : "0");
    }
    // Needed here as well, because rows 0 and 1 change no priority text and so raise no Change
    // event that would store them.
    StoreSolarCellUse();
    return true;
  }
  return false;
}

}  // namespace qn7
