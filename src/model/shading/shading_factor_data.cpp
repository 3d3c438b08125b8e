/*
 * Moves one horizon part between the editor, the project file and the sky-view grid. Two
 * member-pointer tables drive the editor and record loops, so reading and writing keep one order.
 * For the grid, SetSky limits the values and splits the sector into columns, SetSkyLine splits
 * each column into rows, and Darken lowers the single cells. SetSkyLine relies on the start and
 * stop azimuths that SetSky stores in the part, so it must run after them.
 */
#include "model/shading/shading_factor_data.h"

#include <cmath>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/variant.h"
#include "model/shading/sky_view_grid.h"
#include "platform/form_access.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kDefaultPartNameText = 7594;

// The part editor's text boxes: element and the value it shows, in the editor's order.
struct EditorField {
  int element;
  Single ShadingFactorData::*value;
  bool lockedForBase;  // azimuths of the base part cannot be edited
};
// The element numbers are control indices and jump from 7 to 10, so they cannot be replaced by the
// position in this table.
constexpr EditorField kEditorFields[] = {
    {0, &ShadingFactorData::AngleLow, true},
    {1, &ShadingFactorData::AngleHigh, true},
    {2, &ShadingFactorData::TopAngleLow, false},
    {3, &ShadingFactorData::TopAngleHigh, false},
    {4, &ShadingFactorData::BottomAngleLow, false},
    {5, &ShadingFactorData::BottomAngleHigh, false},
    {6, &ShadingFactorData::OpacBottomAngleLow, false},
    {7, &ShadingFactorData::OpacBottomAngleHigh, false},
    {10, &ShadingFactorData::OpacTopAngleLow, false},
    {11, &ShadingFactorData::OpacTopAngleHigh, false},
};

// The record's Singles in stored order.
constexpr Single ShadingFactorData::*kRecordValues[] = {
    &ShadingFactorData::AngleLow,           &ShadingFactorData::AngleHigh,
    &ShadingFactorData::TopAngleLow,        &ShadingFactorData::TopAngleHigh,
    &ShadingFactorData::BottomAngleLow,     &ShadingFactorData::BottomAngleHigh,
    &ShadingFactorData::OpacBottomAngleLow, &ShadingFactorData::OpacBottomAngleHigh,
    &ShadingFactorData::OpacTopAngleLow,    &ShadingFactorData::OpacTopAngleHigh,
};

// The clamped value of a stored angle: first lowered to `upper`, then raised to `lower` (a value
// that is no number ends at `upper`).
Single Clamp(Single value, Single lower, Single upper) {
  return ShadingFactorData::max(ShadingFactorData::min(value, upper), lower);
}

// Lowers a cell by the share s (taken within 0..1); a cell never drops below 0.
void Darken(SkyViewTable& grid, int column, int row, Single s) {
  // Shares are subtracted, not multiplied: two parts of share 0.3 over a cell of 1 leave 0.4.
  // Limiting the share to at least 0 also makes a negative weight a no-op, so a cell cannot rise.
  const Single share = ShadingFactorData::max(Single{0}, ShadingFactorData::min(Single{1}, s));
  Single& cell = grid.at(column, row);
  cell = ShadingFactorData::max(Single{0}, static_cast<Single>(cell - share));
}

}  // namespace

void ShadingFactorData::WriteData(FormAccess& form, const std::string& description, Integer listIndex) const {
  const bool editable = listIndex > 0;
  form.SetText("names", Name);
  form.SetEnabled("names", editable);
  form.SetCaption("PunktEditor_descript", description);
  form.SetVisible("PunktEditor_descript", editable);
  for (const EditorField& f : kEditorFields) {
    const ControlId box("PunktEditor_Value", f.element);
    form.SetText(box, CStr(this->*f.value));
    // Only the two azimuth boxes follow the list index; the others are enabled explicitly, which
    // also undoes a lock left by an earlier part.
    form.SetEnabled(box, f.lockedForBase ? editable : true);
  }
  form.SetVisible("PunktEditor", true);
}

void ShadingFactorData::ReadData(FormAccess& form) {
  Name = form.Text("names");
  for (const EditorField& f : kEditorFields) {
    const std::string text = form.Text(ControlId("PunktEditor_Value", f.element));
    this->*f.value = CSng(NumValue(std::string_view(text)));
  }
}

void ShadingFactorData::CopyOf(const ShadingFactorData& source) {
  if (&source == this) return;
  AssignRecord(source);
}

// Leaves the Reflex values and the working azimuths of this part as they are.
void ShadingFactorData::AssignRecord(const ShadingFactorData& record) {
  nr = record.nr;
  Name = record.Name;
  for (auto member : kRecordValues) this->*member = record.*member;
}

void ShadingFactorData::Save(int fileNumber) const {
  Put(fileNumber, nr);
  WriteFileString(fileNumber, Name);
  // The order of kRecordValues is the file layout; reordering that table would make existing
  // records load into the wrong fields.
  for (auto member : kRecordValues) Put(fileNumber, this->*member);
}

// Builds a separate record, so the caller can check `complete` before passing the values to
// AssignRecord.
ShadingFactorData ShadingFactorData::ReadRecord(int fileNumber, bool& complete) {
  ShadingFactorData record;
  Get(fileNumber, record.nr);
  record.Name = ReadFileString(fileNumber);
  for (auto member : kRecordValues) Get(fileNumber, record.*member);
  // A Get that ran past the end reads zeros; the last one tells whether the record was whole.
  complete = !Eof(fileNumber);
  return record;
}

void ShadingFactorData::reset() {
  nr = 0;
  Name = popt().Language().Strings(kDefaultPartNameText) + " - " + "0";
  for (auto member : kRecordValues) this->*member = 0;
}

Single ShadingFactorData::NoNegAngle(Single angle, double lower, double upper) {
  // An infinite angle would never come into range.
  if (!std::isfinite(angle)) return angle;
  while (angle > upper) angle = static_cast<Single>(angle - 360.0);
  while (angle < lower) angle = static_cast<Single>(angle + 360.0);
  // Both limits are inclusive: with 0..360, 370 becomes 10 and -10 becomes 350, while 360 stays
  // 360.
  return angle;
}

Single ShadingFactorData::LineRegression(double x, double xLow, double xHigh, double yLow, double yHigh) {
  // Avoids the division by zero of a sector or edge without extent; a level line needs no
  // interpolation either. Otherwise x = 15 between (10, 0) and (20, 40) gives 0 + 5 * 40 / 10 =
  // 20.
  if (std::fabs(yLow - yHigh) < 1E-20 || std::fabs(xHigh - xLow) < 1E-20) return static_cast<Single>(yLow);
  return static_cast<Single>(yLow + (x - xLow) * (yHigh - yLow) / (xHigh - xLow));
}

void ShadingFactorData::SetSky(SkyViewTable& grid) {
  // The limits come first because the columns and rows below are derived from these members. They
  // are written back to the part, so a later Save or WriteData shows the limited values.
  AngleLow = Clamp(AngleLow, -180, 180);
  TopAngleLow = Clamp(TopAngleLow, 0, 90);
  BottomAngleLow = Clamp(BottomAngleLow, 0, 90);
  AngleHigh = Clamp(AngleHigh, -180, 180);
  TopAngleHigh = Clamp(TopAngleHigh, 0, 90);
  BottomAngleHigh = Clamp(BottomAngleHigh, 0, 90);
  OpacTopAngleLow = Clamp(OpacTopAngleLow, 0, 1);
  OpacTopAngleHigh = Clamp(OpacTopAngleHigh, 0, 1);
  OpacBottomAngleLow = Clamp(OpacBottomAngleLow, 0, 1);
  OpacBottomAngleHigh = Clamp(OpacBottomAngleHigh, 0, 1);

  // After the clamp the sum already lies within 0..360, so no turn is added or removed here.
  StartAzimuth = NoNegAngle(static_cast<Single>(AngleLow + 180.0f), 0, 360);
  StartColumn = static_cast<Integer>(std::trunc(StartAzimuth));
  StopAzimuth = NoNegAngle(static_cast<Single>(AngleHigh + 180.0f), 0, 360);
  StopColumn = static_cast<Integer>(std::trunc(StopAzimuth));

  // The whole sector lies in one column, so its width is the weight: 200.25 to 200.75 is laid at
  // 200.5 with weight 0.5. A sector of zero width gets weight 0 and changes nothing.
  if (StartColumn == StopColumn) {
    SetSkyLine(grid, StartColumn, (StartAzimuth + StopAzimuth) / 2, StopAzimuth - StartAzimuth);
    return;
  }
  int first = StartColumn;
  // A start inside a column covers only the rest of it: 200.25 gives column 200 the weight 0.75.
  // The full columns then begin at 201, so column 200 is not darkened twice.
  if (StartColumn < StartAzimuth) {
    SetSkyLine(grid, StartColumn, (StartColumn + StartAzimuth) / 2, StartColumn + 1 - StartAzimuth);
    first = StartColumn + 1;
  }
  int last = StopColumn;
  // Likewise at the far end: 210.4 gives column 210 the weight 0.4 and the full columns end at
  // 209.
  if (StopColumn < StopAzimuth) {
    SetSkyLine(grid, StopColumn, (StopColumn + StopAzimuth) / 2, StopAzimuth - StopColumn);
    last = StopColumn - 1;
  }
  for (int c = first; c <= last; ++c) {
    // A fully covered column is evaluated at its centre.
    SetSkyLine(grid, static_cast<Integer>(c), static_cast<Single>(c + 0.5), 1);
  }
}

void ShadingFactorData::SetSkyLine(SkyViewTable& grid, Integer column, Single azimuth, Single weight) {
  // An azimuth outside the sector extrapolates the edge line, so the elevation is limited again to
  // keep the row within 0..90. The opacities are not limited here; Darken limits the resulting
  // share.
  const Single T =
      max(Single{0}, min(Single{90}, LineRegression(azimuth, StartAzimuth, StopAzimuth, TopAngleLow, TopAngleHigh)));
  const int RT = static_cast<int>(std::trunc(T));
  const Single B = max(Single{0}, min(Single{90}, LineRegression(azimuth, StartAzimuth, StopAzimuth,
                                                                 BottomAngleLow, BottomAngleHigh)));
  const int RB = static_cast<int>(std::trunc(B));
  const Single OT = LineRegression(azimuth, StartAzimuth, StopAzimuth, OpacTopAngleLow, OpacTopAngleHigh);
  const Single OB = LineRegression(azimuth, StartAzimuth, StopAzimuth, OpacBottomAngleLow, OpacBottomAngleHigh);
  if (RT == RB) return;

  int first = RB;
  // The bottom row is covered only above the edge: B = 10.25 darkens row 10 by 0.75 of the bottom
  // opacity, and the full rows start at 11.
  if (RB < B) {
    Darken(grid, column, RB, OB * weight * static_cast<Single>(RB + 1 - B));
    first = RB + 1;
  }
  int last = RT;
  // The top row is covered only below the edge: T = 20.5 darkens row 20 by half of the top
  // opacity, and the full rows end at 19.
  if (RT < T) {
    Darken(grid, column, RT, OT * weight * static_cast<Single>(T - RT));
    last = RT - 1;
  }
  for (int r = first; r <= last; ++r) {
    // Opacity runs linearly from bottom to top edge and is taken at the middle of the row: from 0
    // at B = 0 to 1 at T = 10, row 4 gets 0.45 times the column weight.
    Darken(grid, column, r, LineRegression(r + 0.5, B, T, OB, OT) * weight);
  }
}

}  // namespace qn7
