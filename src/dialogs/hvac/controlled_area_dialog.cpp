/*
 * Moves the controlled area's values between the shared model object and the window's indexed
 * boxes, and starts the chart or the calculation from them. Load takes a copy of the area and sets
 * the column boxes before the texts are filled; activation then enables, copies and hides boxes.
 * Draw and OK both go through ReadControlledAreaForm, which checks the texts before the area reads
 * the form. OK compares the area with the copy taken at load, so edits that an earlier Draw
 * already read in still count as a change.
 */
#include "dialogs/hvac/controlled_area_dialog.h"

#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/controlled_area_chart.h"
#include "model/envelope/external_building_part.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "printing/result_diagrams.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace controlled_area_dialog_detail {

// Temp is in this list though Set and Zero leave it out, because it too must hold a number before
// the area reads the form.
const char* const kZoneEnvelopeRows[] = {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};

// The area's period rows by the period, for comparing columns.
Single ZonePeriodValue(const ExternalBuildingPart& a, int row, Integer p) {
  // Rows count as in kControlledAreaPeriodRows, 0 for LowTemp up to 8 for FlowTemp. The default
  // takes 8, so a row added there without a case here would compare FlowTemp once more.
  switch (row) {
    case 0: return a.LowTemp(p);
    case 1: return a.StartAirtempcooltemp(p);
    case 2: return a.StopAirtempcooltemp(p);
    case 3: return a.AirCooling(p);
    case 4: return a.MaxTemp(p);
    case 5: return a.Internalload(p);
    case 6: return a.InternalloadE(p);
    case 7: return a.Flow(p);
    default: return a.FlowTemp(p);
  }
}

// Rows count as in kZoneEnvelopeRows; row 5, Temp, falls to the default.
Single ZoneEnvelopeValue(const ExternalBuildingPart& a, int row, Integer i) {
  switch (row) {
    case 0: return a.Area(i);
    case 1: return a.Uval(i);
    case 2: return a.GlasPart(i);
    case 3: return a.ShadeWarm(i);
    case 4: return a.ShadeCold(i);
    default: return a.Temp(i);
  }
}

// The comparison is exact, with no tolerance: a single row such as MaxTemp 25.5 against 25 in
// column 0 makes the column differ.
bool ZoneColumnDiffers(const ExternalBuildingPart& a, Integer column) {
  for (int row = 0; row < kControlledAreaRows; ++row)
    if (ZonePeriodValue(a, row, column) != ZonePeriodValue(a, row, 0)) return true;
  return false;
}

// What the area's reading turns red without asking: an empty box, or a text that is no number
// with either decimal sign.
bool ZoneBoxHoldsNumber(const std::string& text) {
  // The text is tried as it stands first. The decimal sign in use is then read as the second
  // character of a formatted zero, "0,0" giving ",". In that case "1.5" is tried again as "1,5"
  // and accepted; the box keeps its own text.
  if (text.empty()) return false;
  double value = 0;
  if (TryParseLocaleNumber(text, value)) return true;
  const std::string sign = Mid(Format(0.0, "0.0"), 2, 1);
  const std::string other = sign == "," ? "." : sign == "." ? "," : "";
  return !other.empty() && InStr(text, other) != 0 && TryParseLocaleNumber(Replace(text, other, sign), value);
}

// Goes on after the first bad box, so that the whole row is coloured in one pass.
bool ZoneMarkUnreadable(FormAccess& f, const char* row, int count) {
  bool all = true;
  for (int i = 0; i < count; ++i) {
    const ControlId box(row, i);
    if (ZoneBoxHoldsNumber(f.Text(box))) continue;
    f.SetBackColor(box, kNumberBoxRed);
    all = false;
  }
  return all;
}

}  // namespace controlled_area_dialog_detail

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// ExternalBuildingPart, which the header only declares.
ControlledAreaDialog::ControlledAreaDialog() = default;
ControlledAreaDialog::~ControlledAreaDialog() = default;

bool SameControlledAreaInput(const ExternalBuildingPart& a, const ExternalBuildingPart& b) {
  using namespace controlled_area_dialog_detail;
  for (int row = 0; row < 6; ++row)
    for (Integer i = 0; i < kControlledAreaColumns; ++i)
      if (ZoneEnvelopeValue(a, row, i) != ZoneEnvelopeValue(b, row, i)) return false;
  for (int row = 0; row < kControlledAreaRows; ++row)
    for (Integer p = 0; p < kControlledAreaPeriods; ++p)
      if (ZonePeriodValue(a, row, p) != ZonePeriodValue(b, row, p)) return false;
  // These three belong to the area as a whole and have no column, so the row loops above do not
  // reach them.
  return a.BuildingTemp == b.BuildingTemp && a.BuildingTempLogic == b.BuildingTempLogic &&
         a.FlowTempLogic == b.FlowTempLogic;
}

void ControlledArea_Form_Load(FormAccess& f, ControlledAreaDialog& d) {
  using namespace controlled_area_dialog_detail;
  const ExternalBuildingPart& area = ControlledArea();
  // A copy, not a reference: ReadForm later writes into the same area object, and a reference
  // would then equal it at every comparison.
  d.opened = std::make_unique<ExternalBuildingPart>(area);
  // The Visil boxes before the values: while the values fill in, only columns whose values equal
  // column 0's may follow it.
  f.SetValue(ControlId("Visil", 0), 1);
  for (Integer c = 1; c < kControlledAreaPeriods; ++c) f.SetValue(ControlId("Visil", c), ZoneColumnDiffers(area, c) ? 1 : 0);
  area.SetForm(f);
  // Forgets a column copied before this load, so Set asks for a new Copy first.
  d.CopiedColumn = -1;
}

void ControlledArea_Form_Activate(FormAccess& f) {
  for (Integer c = 1; c <= 3; ++c) ControlledArea_Visil_Click(f, c);
  const bool returnTemp = f.Value("FlowTempLoc") == 1;
  for (int p = 0; p < kControlledAreaPeriods; ++p) f.SetVisible(ControlId("FlowTemp", p), !returnTemp);
  // The building's temperature stands for the ground's and the building's own; the row's caption
  // (Label9) stays with the sides' temperatures, which still show.
  const bool buildingTemp = f.Value("BuildingtempLoc") == 1;
  f.SetVisible(ControlId("Temp", 5), !buildingTemp);
  f.SetVisible(ControlId("Temp", 6), !buildingTemp);
}

// The column number decides only which boxes are enabled or disabled; the copying that follows
// refreshes all columns whose box is clear.
void ControlledArea_Visil_Click(FormAccess& f, Integer column) {
  const bool enabled = f.Value(ControlId("Visil", column)) != 0;
  for (const char* row : kControlledAreaPeriodRows) f.SetEnabled(ControlId(row, column), enabled);
  // Column 0 is the source whichever box was clicked. Clearing box 2 overwrites column 2 with
  // column 0's texts, while ticking it leaves the texts there and opens them for editing.
  for (const char* row : kControlledAreaPeriodRows) ControlledArea_Period_Change(f, row, 0);
}

// Column 0 is never written here. With boxes 1 and 3 clear and column 2 typed in, columns 1 and 3
// take its text; a changed column whose own box is clear just gets its text back.
void ControlledArea_Period_Change(FormAccess& f, std::string_view row, Integer column) {
  for (Integer c = 1; c <= 3; ++c) {
    if (f.Value(ControlId("Visil", c)) != 0) continue;
    // Read again for every column: a follower's own change handling may have run in between.
    f.SetText(ControlId(row, c), f.Text(ControlId(row, column)));
  }
}

// Only the column number is kept, so Set pastes the texts as they stand when it is clicked,
// including edits made after Copy.
void ControlledArea_Copy_Click(ControlledAreaDialog& d, Integer column) { d.CopiedColumn = column; }

void ControlledArea_Set_Click(FormAccess& f, const ControlledAreaDialog& d, Integer column) {
  if (d.CopiedColumn == -1) {
    MsgBox(CaptionByLanguage("Kopiera en kolumn först", "Copy a column first"), vbOKOnly);
    return;
  }
  for (const char* row : kControlledAreaCopiedRows)
    f.SetText(ControlId(row, column), f.Text(ControlId(row, d.CopiedColumn)));
}

// The shade rows go to 1, not 0, and Temp keeps its text. The area itself changes only when the
// form is next read.
void ControlledArea_Zero_Click(FormAccess& f, Integer column) {
  f.SetText(ControlId("Area", column), "0");
  f.SetText(ControlId("Uval", column), "0");
  f.SetText(ControlId("GlasPart", column), "0");
  f.SetText(ControlId("ShadeWarm", column), "1");
  f.SetText(ControlId("ShadeCold", column), "1");
}

bool ReadControlledAreaForm(FormAccess& f) {
  using namespace controlled_area_dialog_detail;
  bool all = true;
  // The marking call stands to the left of && so that it runs even when an earlier row has failed;
  // the other way round, later bad boxes would stay unmarked.
  for (const char* row : kZoneEnvelopeRows) all = ZoneMarkUnreadable(f, row, kControlledAreaColumns) && all;
  for (const char* row : kControlledAreaPeriodRows) all = ZoneMarkUnreadable(f, row, kControlledAreaPeriods) && all;
  if (!all) {
    MsgBox(popt().Language().Strings(kControlledAreaNoNumberText), vbOKOnly | vbExclamation);
    return false;
  }
  ControlledArea().ReadForm(f);
  return true;
}

bool ControlledArea_DrawEffekts_Click(FormAccess& f, Canvas& picture) {
  if (!ReadControlledAreaForm(f)) return false;
  const ControlledAreaEnergy e = DrawControlledAreaChart(ControlledArea(), picture);
  // Divides Wh by a million to show MWh: 2500000 Wh becomes 2.5, shown with two decimals.
  f.SetText("Heatingnight", Format(e.heatingNight / 1000000.0, "0.00"));
  f.SetText("Coolingnight", Format(e.coolingNight / 1000000.0, "0.00"));
  f.SetText("HeatingDay", Format(e.heatingDay / 1000000.0, "0.00"));
  f.SetText("Coolingday", Format(e.coolingDay / 1000000.0, "0.00"));
  return true;
}

bool ControlledArea_Ok_Click(FormAccess& f, const ControlledAreaDialog& d) {
  // Reading comes first, since the comparison, the run and the diagrams below all work from the
  // stored area and not from the boxes.
  if (!ReadControlledAreaForm(f)) return false;
  // The area is stored with the project: a change not marked would be lost unasked at closing.
  if (!d.opened || !SameControlledAreaInput(*d.opened, ControlledArea())) MarkProjectChanged();
  BusyPointer busy;
  appState().CurrentOperation = kControlledAreaOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  DrawResultDiagrams();
  return true;
}

}  // namespace qn7
