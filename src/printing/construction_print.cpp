/*
 * Draws the building and envelope page as numbered rows, reading the shared input records without
 * changing them. DrawConstruction prints the frame and column heads, then passes each line of
 * figures to EnvelopeRow (five columns) or TotalsRow (one value). A row's place follows from the
 * number passed with it, not from the order of the calls, so a new row needs a free number. The
 * lower left and right blocks both use rows 20, 21, 22 and 24 and are kept apart only by their
 * columns. ShadingNote comes last, and only when a facade is shaded.
 */
#include "printing/construction_print.h"

#include <array>
#include <string>

#include "model/geometry/omgivning.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "printing/form_sheet.h"
#include "printing/print_cells.h"
#include "printing/printout_guard.h"
#include "printing/value_rows.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string ConstructionText(Integer n) { return popt().Language().Strings(n); }

// One bold flag sets both the label and the value; a field with only one of them bold needs its
// FieldFonts filled in by hand.
FieldFonts ConstructionFieldFonts(double labelSize, double valueSize, bool bold) {
  FieldFonts f;
  f.labelSize = labelSize;
  f.valueSize = valueSize;
  f.labelBold = f.valueBold = bold;
  return f;
}

// The whole text goes in as the label and the value stays empty, so a caller that wants a number
// shown must join it to the text first.
void ConstructionField(const std::string& text, double x, double y, double width, const FieldFonts& fonts) {
  PrintTextField(text, "", x, y, width, 0.6, 1, 0, fonts);
}

// A row of the envelope table: four directions and the roof column.
void EnvelopeRow(double row, Integer label, Integer mode, const std::array<Single, 5>& v, const std::string& unit) {
  double frame = 1;
  PrintValueRow(2, mode, 5, ConstructionText(label), {v[0], v[1], v[2], v[3], v[4]}, unit, frame, 7, 18, row,
                ValueRowFonts{12, 12});
}

// A row of one value: the building's totals on the left half, the slab block on the right.
void TotalsRow(double row, Integer label, Integer mode, Single v, const std::string& unit, bool right,
               double valueSize = 12) {
  // The right block starts its frame at 11 and its value column at 16, the left one at 1 and 7.
  // This is what lets two calls with the same row number stand side by side.
  double frame = right ? 11 : 1;
  PrintValueRow(2, mode, 1, ConstructionText(label), {v}, unit, frame, right ? 16 : 7, right ? 18 : 9, row,
                ValueRowFonts{12, valueSize});
}

// Index 1 is the first facade, since index 0 of these tables is the roof. The settings count as
// standard only if all six values match exactly: both temperatures -99, both diffuse factors 1,
// and the direct factors 1 and 0. A single changed value brings out the long note.
bool StandardShading(const BvInput& bv) {
  return bv.Bv_ShadeOnTemp.at(1, 0) == -99 && bv.Bv_ShadeOnTemp.at(1, 1) == -99 &&
         bv.Bv_ShadeFaktorDiff.at(1, 0) == 1 && bv.Bv_ShadeFaktorDiff.at(1, 1) == 1 &&
         bv.Bv_ShadeFaktorDir.at(1, 0) == 1 && bv.Bv_ShadeFaktorDir.at(1, 1) == 0;
}

// Prints an empty cell 18 wide as the frame and writes the note into it. Standard settings give
// one line of text and an early return; otherwise the first facade's six values follow in two
// lines, at 23.0 and 23.5 cm.
void ShadingNote(const BvInput& bv) {
  const double T = kConstructionShadingNoteTop;
  double x = 1.5, y = T;
  PrintTextCell("", "", x, y, 18, 1, 12, false, false, 1, 1);
  if (StandardShading(bv)) {
    double nx = 1.5, ny = T + 0.1;
    PrintTextField(ConstructionText(2529), "", nx, ny, 20, 0.6, 1, 0, ConstructionFieldFonts(10, 10, false));
    return;
  }
  const FieldFonts small = ConstructionFieldFonts(8, 10, false);
  struct NoteText {
    double x, dy, width;
    Integer text;
    std::string value;
  };
  // Each value is joined to its label here, so both print as one text. The first entry of each
  // line has no value and serves as its heading.
  const NoteText notes[] = {
      {1.5, 0.1, 6, 2521, ""},
      {7.5, 0.1, 4, 2522, CStr(bv.Bv_ShadeOnTemp.at(1, 0)) + "°C"},
      {11.5, 0.1, 4, 2523, CStr(bv.Bv_ShadeOnTemp.at(1, 1)) + "°C"},
      {1.5, 0.6, 6, 2524, ""},
      {7.5, 0.6, 3, 2525, CStr(bv.Bv_ShadeFaktorDiff.at(1, 0))},
      {10.5, 0.6, 3, 2526, CStr(bv.Bv_ShadeFaktorDiff.at(1, 1))},
      {13.5, 0.6, 3, 2527, CStr(bv.Bv_ShadeFaktorDir.at(1, 0))},
      {16.5, 0.6, 3, 2528, CStr(bv.Bv_ShadeFaktorDir.at(1, 1))},
  };
  for (const NoteText& n : notes) {
    double nx = n.x, ny = T + n.dy;
    PrintTextField(ConstructionText(n.text) + n.value, "", nx, ny, n.width, 0.6, 1, 0, small);
  }
}

void DrawConstruction() {
  PrintBlankett(ConstructionText(821));
  ProcessPendingEvents();

  const FieldFonts heads = ConstructionFieldFonts(12, 12, true);
  ConstructionField(ConstructionText(2495), 1.5, 6.5, 4, heads);
  struct Head {
    double x;
    Integer direction;  // 0: the roof column, which has no direction
  };
  constexpr Head kHeads[] = {{7, 620}, {9.25, 618}, {11.45, 619}, {13.6, 617}, {15.75, 0}};
  // The roof column gets an empty upper line and text 1858 below; a facade gets its direction
  // above and text 2496 below. Both lines are printed for the roof too, so the two cases share the
  // same positions.
  for (const Head& h : kHeads) {
    ConstructionField(h.direction != 0 ? ConstructionText(h.direction) : std::string(), h.x, 6.3, 4, heads);
    ConstructionField(ConstructionText(h.direction != 0 ? 2496 : 1858), h.x, 6.7, 4, heads);
  }

  const BvInput& bv = Bv();
  const BlInput& bl = Bl();
  // Puts the four facade values first and the roof's last, the column order that EnvelopeRow
  // prints. The roof is passed separately because its index differs from table to table.
  auto byDirection = [](auto value, Single fifth) {
    return std::array<Single, 5>{value(0), value(1), value(2), value(3), fifth};
  };
  using value_mode::NonNegative;
  // k is the field index in both the wall and the roof data, and k + 1 is the row. Field 1 is a
  // class, so row 2 is printed with ShareClass instead of as a plain number.
  for (int k = 0; k <= 2; ++k) {
    constexpr Integer kLabels[] = {1866, 1945, 2498};
    constexpr const char* kUnits[] = {"[m²]", "[-]", "[W/°C·m²]"};
    EnvelopeRow(k + 1, kLabels[k], k == 1 ? value_mode::ShareClass : NonNegative,
                byDirection([&](int i) { return bv.Bv_Wall.at(i, k); }, bv.Bv_Roof.at(k)), kUnits[k]);
  }
  struct WindowRow {
    Integer label;
    int field;
    const char* unit;
  };
  // The window fields are not printed in stored order, so each row names its own, while the roof's
  // fields 3 to 6 are taken in sequence. For r = 1, row 5 shows window field 3 beside roof field
  // 4.
  constexpr WindowRow kWindowRows[] = {{2500, 0, "[m²]"}, {2501, 3, "[%]"}, {2502, 1, "-"}, {2503, 2, "[W/°C·m²]"}};
  for (int r = 0; r < 4; ++r) {
    const WindowRow& w = kWindowRows[r];
    EnvelopeRow(r + 4, w.label, NonNegative,
                byDirection([&](int i) { return bv.Bv_Window.at(i, w.field); }, bv.Bv_Roof.at(r + 3)), w.unit);
  }
  EnvelopeRow(8, 2504, value_mode::YesNo,
              byDirection([&](int i) { return static_cast<Single>(bl.Bl_Avskuggning.at(i)); },
                          static_cast<Single>(bl.Bl_Avskuggning.at(4))),
              "-");
  // There is one internal shade setting for the whole building, so the same value fills all five
  // columns.
  const Single inner = Lv().Lv_InternalShade;
  EnvelopeRow(9, 2505, value_mode::YesNo, {inner, inner, inner, inner, inner}, "-");
  // The shading tables hold the roof column at index 0 and direction i at i + 1.
  // The shading's factors are pure numbers; its break temperatures are outdoor temperatures.
  struct ShadeRow {
    Integer label;
    const FixedArray2<Single, -1, 4, 0, 1>* table;
    int set;
    const char* unit;
  };
  const ShadeRow kShadeRows[] = {{4325, &bv.Bv_ShadeFaktorDiff, 0, "[-]"}, {4326, &bv.Bv_ShadeFaktorDir, 0, "[-]"},
                                 {4327, &bv.Bv_ShadeOnTemp, 0, "[°C]"},    {4328, &bv.Bv_ShadeOnTemp, 1, "[°C]"},
                                 {4323, &bv.Bv_ShadeFaktorDiff, 1, "[-]"}, {4324, &bv.Bv_ShadeFaktorDir, 1, "[-]"}};
  // For r = 2, row 12 shows the set 0 break temperature: facade 0 comes from index 1, facade 3
  // from index 4 and the roof from index 0.
  for (int r = 0; r < 6; ++r) {
    const ShadeRow& s = kShadeRows[r];
    EnvelopeRow(r + 10, s.label, NonNegative,
                byDirection([&](int i) { return s.table->at(i + 1, s.set); }, s.table->at(0, s.set)), s.unit);
  }
  // Doors are entered by facade only, so the roof column of this row and the next gets -1, which
  // lies outside the range NonNegative is meant for.
  EnvelopeRow(16, 2506, NonNegative, byDirection([&](int i) { return bv.Bv_PortArea.at(i); }, -1), "[m²]");
  EnvelopeRow(17, 2507, NonNegative, byDirection([&](int i) { return bv.Bv_PortUVal.at(i); }, -1), "[W/°C·m²]");

  ProcessPendingEvents();

  const Single area = bv.Bv_Totalyta;
  TotalsRow(19, 2508, NonNegative, area, "[m²]", false);
  TotalsRow(20, 2509, NonNegative, bv.Bv_VOLYM, "[m³]", false);
  // Volume divided by floor area gives the mean height: 600 m³ over 240 m² prints 2.5 m. With no
  // area entered the division is skipped, and -1 goes out with the unit "[?]".
  if (area != 0)
    TotalsRow(21, 2511, NonNegative, bv.Bv_VOLYM / area, "[m]", false);
  else
    TotalsRow(21, 2511, NonNegative, -1, "[?]", false);
  TotalsRow(22, 1845, NonNegative, Omgivning().ByggnadsVinkel, "[°]", false);
  TotalsRow(23, 2513, NonNegative, bv.Bv_Floor.at(3), CaptionByLanguage("[st]", "[pcs]"), false);
  TotalsRow(24, 2515, NonNegative, bv.Bv_Floor.at(0), "[m²]", false);

  ConstructionField(ConstructionText(1904), 11, 17.8, 4, heads);
  TotalsRow(20, 2490, NonNegative, bv.Bv_Base.at(0), "[m²]", true);
  TotalsRow(21, 2498, NonNegative, bv.Bv_Base.at(2), "[W/°C·m²]", true);
  TotalsRow(22, 2516, NonNegative, bv.Bv_Base.at(3), "[°C]", true);
  // This value prints as a class, in size 10 instead of 12. Row 23 stays empty on the right side.
  TotalsRow(24, 2517, value_mode::LargeClass, Lv().Lv_MaxStoreEffekt, "[-]", true, 10);
  TotalsRow(25, 2518, NonNegative, bv.Bv_Leaking, CaptionByLanguage("[oms/tim]", "[1/h]"), true);
  TotalsRow(26, 2520, NonNegative, bv.Bv_Leakfakt, "[-]", true);

  // Only the four facades count here; shading on the roof alone (index 4) does not bring out the
  // note.
  bool shaded = false;
  for (int i = 0; i <= 3; ++i) shaded = shaded || bl.Bl_Avskuggning.at(i) != 0;
  if (shaded) ShadingNote(bv);
}

}  // namespace

void PrintConstruction() { RunPrintout(kConstructionErrorTitle, DrawConstruction); }

}  // namespace qn7
