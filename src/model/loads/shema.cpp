/*
 * Keeps a day schedule as a table of times and levels and derives the day and night averages, the
 * axis top and the stored forms from it. Ntal ties these together: rows 0 to Ntal + 1 are the ones
 * averaged, scaled and copied, so the count and its rows have to be set together. The averages are
 * results held beside the rows and keep their old values after an edit until CalcAver, or
 * CalcAverFan for a fan, runs again. The public reads fill a copy of the schedule and move it in
 * at the end, so a failed read leaves the old schedule whole.
 */
#include "model/loads/shema.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/binary_primitives.h"
#include "settings/named_value_lines.h"
#include "settings/put_get_typed_value.h"

namespace qn7 {

namespace {

// Keeps the larger (or smaller) of the value held and the value met.
inline void TakeMax(Single& held, Single value) {
  if (value > held) held = value;
}
inline void TakeMin(Single& held, Single value) {
  if (value < held) held = value;
}

std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }
// Indexed("mvarMat", -2, 0) gives "mvarMat(-2,0)".
std::string Indexed(const char* name, int i, int j) {
  return std::string(name) + "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

// Zero is a valid count: rows 0 and 1 then hold one level for the whole day.
bool ValidNtal(Integer n) { return n >= 0 && n <= Shema::kMaxNtal; }

}  // namespace

// A new schedule has level 1 all day with no switch point. Its averages are still 0 until they are
// calculated.
Shema::Shema() {
  Mat(0, 0) = 0;
  Mat(0, 1) = 1.0f;
  Mat(1, 0) = 1440;
  Mat(1, 1) = 1.0f;
}

void Shema::CheckIndex(int index, int low, int high) {
  if (index < low || index > high) [[unlikely]]
    Raise(Err::SubscriptOutOfRange);
}

Single& Shema::Mat(int i, int j) {
  CheckIndex(i, kFirstRow, kLastRow);
  CheckIndex(j, 0, 1);
  // Row -2 lies at index 0 of the array, so row 0 is found at index 2.
  return mat_[i - kFirstRow][j];
}
Single Shema::Mat(int i, int j) const {
  CheckIndex(i, kFirstRow, kLastRow);
  CheckIndex(j, 0, 1);
  return mat_[i - kFirstRow][j];
}
Single& Shema::Avg(int k) {
  CheckIndex(k, 1, 2);
  return avg_[k - 1];
}
Single Shema::Avg(int k) const {
  CheckIndex(k, 1, 2);
  return avg_[k - 1];
}
Single& Shema::max(int k) {
  CheckIndex(k, 0, 2);
  return max_[k];
}
Single& Shema::min(int k) {
  CheckIndex(k, 0, 2);
  return min_[k];
}

// ---- Averages ---------------------------------------------------------------------------------

// One walk over the segments keeps its index through the early night, the day and the evening;
// a segment counts in the window it lies in, cut at 08:00 and 18:00. Time after the end row is
// not counted.
void Shema::CalcAver() {
  // Start values that the first level met replaces, for levels between -9999 and 9999.
  max_.fill(-9999.0f);
  min_.fill(9999.0f);
  const int n = Ntal;
  if (n == 0) {
    const Single v0 = Mat(0, 1);
    avg_.fill(v0);
    max_.fill(v0);
    min_.fill(v0);
    return;
  }
  Single day = 0;
  Single night = 0;
  // This changes row -1, which the equality operator compares and the named lines and the checked
  // record store.
  Mat(-1, 1) = Mat(0, 1);
  Single T = 0;
  int i = 1;
  // Segment i runs from point i - 1 to point i at the level of point i - 1. T is the time up to
  // which the sums are complete.
  while (i <= n + 1 && Mat(i, 0) < kDayStart) {
    const Single v = Mat(i - 1, 1);
    night += v * (Mat(i, 0) - T);
    TakeMax(max_[2], v);
    TakeMin(min_[2], v);
    T = Mat(i, 0);
    ++i;
  }
  // No point lies before 08:00, so the level of row 0 holds through the whole early night.
  if (i == 1) {
    night = Mat(0, 1) * kDayStart;
    TakeMax(max_[2], Mat(0, 1));
    TakeMin(min_[2], Mat(0, 1));
  } else {
    // The last point before 08:00 holds its level up to 08:00. With level 1 from midnight and
    // level 2 from 06:00 until after 08:00, the early night gives 1 * 360 + 2 * 120 = 600.
    const Single v = Mat(i - 1, 1);
    night += v * (kDayStart - T);
    TakeMax(max_[2], v);
    TakeMin(min_[2], v);
  }

  // The index carries on from the early night, so the segment that crosses 08:00 is taken up again
  // here with its remaining minutes.
  T = kDayStart;
  while (i <= n + 1 && Mat(i, 0) < kDayEnd) {
    const Single v = Mat(i - 1, 1);
    day += v * (Mat(i, 0) - T);
    // A point exactly at 08:00 closes a segment of no length in this window. In the pattern 0, 1
    // from 08:00, 0 from 18:00, the night level 0 would otherwise become the minimum of the day.
    if (Mat(i, 0) > kDayStart) {
      TakeMax(max_[1], v);
      TakeMin(min_[1], v);
    }
    T = Mat(i, 0);
    ++i;
  }
  if (i == 1) {
    day = Mat(0, 1) * kDayLength;
    TakeMax(max_[1], Mat(0, 1));
    TakeMin(min_[1], Mat(0, 1));
  } else {
    const Single v = Mat(i - 1, 1);
    day += v * (kDayEnd - T);
    TakeMax(max_[1], v);
    TakeMin(min_[1], v);
  }

  T = kDayEnd;
  while (i <= n + 1) {
    const Single v = Mat(i - 1, 1);
    night += v * (Mat(i, 0) - T);
    // The same holds at 18:00: a level that ends there belongs to the day and must not enter the
    // night's extremes.
    if (Mat(i, 0) > kDayEnd) {
      TakeMax(max_[2], v);
      TakeMin(min_[2], v);
    }
    T = Mat(i, 0);
    ++i;
  }

  // The early night and the evening share one sum, hence the division by 840 minutes (480 + 360).
  avg_[0] = day / kDayLength;
  avg_[1] = night / kNightLength;
  max_[0] = max_[1] > max_[2] ? max_[1] : max_[2];
  min_[0] = min_[1] >= min_[2] ? min_[2] : min_[1];
}

Single Shema::FanFlow(Single code, Single hygienic) const {
  // Exact comparison works for these codes, since 0, 0.5 and 1 have exact binary values. A code
  // such as 0.51 falls through to no flow.
  if (code == 1.0f) return VagHel;
  if (code == 0.5f) return VagHalv;
  if (code == 0.0f) return hygienic;
  return 0;
}

void Shema::CalcAverFan() {
  const int n = Ntal;
  if (n == 0) {
    // Without a switch point both parts take the full-speed flow; the code in row 0 is not looked
    // at.
    avg_.fill(VagHel);
    return;
  }
  Single day = 0;
  Single night = 0;
  Mat(-1, 1) = Mat(0, 1);
  Single T = 0;
  int i = 1;
  // The same walk as in CalcAver, with each level turned into a flow first. Code 0 means
  // VagHygNatt in the two night windows and VagHygDag in the day window, so one segment crossing
  // 08:00 can count with two flows.
  while (i <= n + 1 && Mat(i, 0) < kDayStart) {
    night += FanFlow(Mat(i - 1, 1), VagHygNatt) * (Mat(i, 0) - T);
    T = Mat(i, 0);
    ++i;
  }
  if (i == 1)
    night = FanFlow(Mat(0, 1), VagHygNatt) * kDayStart;
  else
    night += FanFlow(Mat(i - 1, 1), VagHygNatt) * (kDayStart - T);

  T = kDayStart;
  while (i <= n + 1 && Mat(i, 0) < kDayEnd) {
    day += FanFlow(Mat(i - 1, 1), VagHygDag) * (Mat(i, 0) - T);
    T = Mat(i, 0);
    ++i;
  }
  if (i == 1)
    day = FanFlow(Mat(0, 1), VagHygDag) * kDayLength;
  else
    day += FanFlow(Mat(i - 1, 1), VagHygDag) * (kDayEnd - T);

  T = kDayEnd;
  while (i <= n + 1) {
    night += FanFlow(Mat(i - 1, 1), VagHygNatt) * (Mat(i, 0) - T);
    T = Mat(i, 0);
    ++i;
  }
  avg_[0] = day / kDayLength;
  avg_[1] = night / kNightLength;
}

void Shema::SetMax() {
  if (MaxEVärdeAuto != 1) return;
  Single top = 0;
  for (int i = 0; i <= Ntal + 1; ++i) top = std::max(top, Mat(i, 1));
  MaxEVärde = top;
  // With no level above 0 the top is now 0 and ScaleVärde keeps its earlier value. The logarithm
  // below needs a positive number.
  if (!(top > 0)) return;
  // The power of ten at or below the largest level: 37 gives e = 10 and m = 3.7, so the step is 5
  // and the top 50. For 7, m = 7 lies above 5 and the top becomes 1 * 10. Should rounding put the
  // logarithm of 1000 just under 3, e is 100 and m is 10, which still ends at 1000.
  double e = std::pow(10.0, std::floor(std::log(static_cast<double>(top)) / std::log(10.0)));
  const double m = top / e;
  ScaleVärde = 1;
  if (m > 1) {
    ScaleVärde = 2;
    if (m > 2) {
      ScaleVärde = 5;
      if (m > 5) {
        ScaleVärde = 1;
        e *= 10;
      }
    }
  }
  MaxEVärde = static_cast<Single>(e * ScaleVärde);
}

// ---- Copies -----------------------------------------------------------------------------------

std::shared_ptr<Shema> Shema::Tilldela_shema() const {
  auto copy = std::make_shared<Shema>();
  copy->avg_ = avg_;
  copy->Ntal = Ntal;
  // Rows go through the checked Mat, so a count above 99 raises error 9 and the unfinished copy is
  // dropped.
  for (int i = 0; i <= Ntal + 1; ++i) {
    copy->Mat(i, 0) = Mat(i, 0);
    copy->Mat(i, 1) = Mat(i, 1);
  }
  copy->MaxEVärde = MaxEVärde;
  copy->MaxEVärdeAuto = MaxEVärdeAuto;
  copy->MaxTVärde = MaxTVärde;
  copy->MinEVärde = MinEVärde;
  copy->MinTVärde = MinTVärde;
  copy->Namn = Namn;
  copy->OneStep = OneStep;
  copy->Satt = Satt;
  copy->TwoStep = TwoStep;
  copy->UppEVärde = UppEVärde;
  copy->UppTVärde = UppTVärde;
  copy->VagHygDag = VagHygDag;
  copy->VagHygNatt = VagHygNatt;
  copy->VagHel = VagHel;
  copy->VagHalv = VagHalv;
  copy->Vag = Vag;
  return copy;
}

// Unlike Tilldela_shema, this leaves the editor flags, Satt and the limits MinTVärde, MaxTVärde
// and MinEVärde of the target as they are. Rows beyond the source's end row also keep their old
// content.
void Shema::CopyOf(const Shema& source) {
  if (this == &source) return;
  // The source's rows are checked before anything is copied, so a bad count copies nothing.
  if (source.Ntal + 1 > kLastRow) throw RuntimeError(Err::SubscriptOutOfRange);
  Namn = source.Namn;
  avg_ = source.avg_;
  MaxEVärde = source.MaxEVärde;
  MaxEVärdeAuto = source.MaxEVärdeAuto;
  Ntal = source.Ntal;
  UppEVärde = source.UppEVärde;
  UppTVärde = source.UppTVärde;
  for (int i = 0; i <= source.Ntal + 1; ++i) mat_[i - kFirstRow] = source.mat_[i - kFirstRow];
  VagHygDag = source.VagHygDag;
  VagHygNatt = source.VagHygNatt;
  VagHel = source.VagHel;
  VagHalv = source.VagHalv;
  Vag = source.Vag;
}

// Four rows make the day: off, on from 08:00, off from 18:00 to midnight. The point count is set
// with them, so that the averages and the diagram see the whole day.
void Shema::New_DayTimeControlPattern(const std::string& name) {
  static constexpr Single kRows[4][2] = {{0, 0}, {480, 1}, {1080, 0}, {1440, 0}};
  for (int i = 0; i < 4; ++i) {
    Mat(i, 0) = kRows[i][0];
    Mat(i, 1) = kRows[i][1];
  }
  // Two points lie inside the day, so row 3 at 1440 is the end row. CalcAver then gives 1 for the
  // day and 0 for the night.
  Ntal = 2;
  Namn = "Uppvärmningsenhet " + name;
}

// ---- Binary records ---------------------------------------------------------------------------

void Shema::ShemaPut(int fileNumber) const {
  // Checked before the first write, so a bad count puts nothing into the file.
  if (!ValidNtal(Ntal)) throw RuntimeError(Err::SubscriptOutOfRange);
  WriteFileString(fileNumber, Namn);
  Put(fileNumber, avg_[0]);
  Put(fileNumber, avg_[1]);
  Put(fileNumber, MaxEVärde);
  Put(fileNumber, MaxEVärdeAuto);
  Put(fileNumber, Ntal);
  Put(fileNumber, UppEVärde);
  Put(fileNumber, UppTVärde);
  // The record's length varies with Ntal: a count of 2 writes four rows. The count therefore has
  // to precede the rows, and ReadFullRecord must take the fields in this same order.
  for (int i = 0; i <= Ntal + 1; ++i) {
    Put(fileNumber, Mat(i, 0));
    Put(fileNumber, Mat(i, 1));
  }
  Put(fileNumber, VagHygDag);
  Put(fileNumber, VagHygNatt);
  Put(fileNumber, VagHel);
  Put(fileNumber, VagHalv);
  Put(fileNumber, Vag);
}

void Shema::ReadFullRecord(int fileNumber) {
  Namn = ReadFileString(fileNumber);
  Get(fileNumber, avg_[0]);
  Get(fileNumber, avg_[1]);
  Get(fileNumber, MaxEVärde);
  Get(fileNumber, MaxEVärdeAuto);
  Get(fileNumber, Ntal);
  // The count decides how many rows follow, so it is checked before it bounds the loop.
  if (!ValidNtal(Ntal)) throw RuntimeError(Err::SubscriptOutOfRange);
  Get(fileNumber, UppEVärde);
  Get(fileNumber, UppTVärde);
  for (int i = 0; i <= Ntal + 1; ++i) {
    Get(fileNumber, Mat(i, 0));
    Get(fileNumber, Mat(i, 1));
  }
  Get(fileNumber, VagHygDag);
  Get(fileNumber, VagHygNatt);
  Get(fileNumber, VagHel);
  Get(fileNumber, VagHalv);
  Get(fileNumber, Vag);
}

void Shema::ShemaGet(int fileNumber) {
  // Starting from the present schedule keeps the fields the record lacks, such as OneStep and
  // Satt.
  Shema read = *this;
  read.ReadFullRecord(fileNumber);
  if (Eof(fileNumber)) throw RuntimeError(Err::InputPastEndOfFile);
  *this = std::move(read);
}

bool Shema::SaveLoad_Shemagrupp(int fileNumber, bool save) {
  Shema read;
  if (!save) read = *this;
  // One list of values serves both directions: saving works on this schedule itself, reading on
  // the copy.
  Shema& s = save ? *this : read;
  const auto io = [&](ValueRef v) { return PutGetTypedValue(fileNumber, save, v); };

  // The first failing value ends the chain and nothing after it is filed. A failed save can thus
  // leave part of the record in the file.
  if (!io(s.Ntal) || !io(s.Namn) || !io(s.OneStep) || !io(s.TwoStep) || !io(s.UppTVärde) || !io(s.MinTVärde) ||
      !io(s.MaxTVärde) || !io(s.UppEVärde) || !io(s.VagHygDag) || !io(s.VagHygNatt) || !io(s.VagHel) ||
      !io(s.VagHalv) || !io(s.Vag) || !io(s.MinEVärde) || !io(s.MaxEVärde) || !io(s.MaxEVärdeAuto) || !io(s.Satt) ||
      !io(s.exist_))
    return false;
  // The whole table is filed whatever Ntal is, which fixes the length: 18 fields, 103 rows of two,
  // 2 averages, 3 maxima, 3 minima and the scale make 233 values.
  for (auto& row : s.mat_) {
    if (!io(row[0]) || !io(row[1])) return false;
  }
  if (!io(s.avg_[0]) || !io(s.avg_[1])) return false;
  for (Single& v : s.max_)
    if (!io(v)) return false;
  for (Single& v : s.min_)
    if (!io(v)) return false;
  if (!io(s.ScaleVärde)) return false;

  if (!save) {
    // A count whose end row lies outside the table would break every later use.
    if (!ValidNtal(read.Ntal)) return false;
    *this = std::move(read);
  }
  return true;
}

// ---- Named lines ------------------------------------------------------------------------------

Integer Shema::FileLines(int fileNumber, Integer direction, const std::string& description) {
  Integer status = 1;
  // Once a status differs from 1 the remaining lines are skipped, so that first status is the one
  // returned.
  const auto line = [&](ValueRef v, const char* type, const std::string& name) {
    if (status == 1) status = FileNamedValue(fileNumber, v, direction, type, name);
  };
  // The description is constant, while a read needs a variable to fill; the header text read is
  // dropped.
  std::string header = description;
  line(header, "String", "Shema:");
  line(Ntal, "Integer", "Ntal");
  if (status == 1 && !ValidNtal(Ntal)) throw RuntimeError(Err::SubscriptOutOfRange);
  line(Namn, "String", "Namn");
  line(OneStep, "Boolean", "OneStep");
  line(TwoStep, "Boolean", "TwoStep");
  line(UppTVärde, "Single", "UppTVärde");
  line(MinTVärde, "Single", "MinTVärde");
  line(MaxTVärde, "Single", "MaxTVärde");
  line(UppEVärde, "Single", "UppEVärde");
  line(VagHygDag, "Single", "VagHygDag");
  line(VagHygNatt, "Single", "VagHygNatt");
  line(VagHel, "Single", "VagHel");
  line(VagHalv, "Single", "VagHalv");
  line(Vag, "Boolean", "Vag");
  line(MinEVärde, "Single", "MinEVärde");
  line(MaxEVärde, "Single", "MaxEVärde");
  line(MaxEVärdeAuto, "Integer", "MaxEVärdeAuto");
  line(Satt, "Boolean", "Satt");
  line(exist_, "Boolean", "mvarExist");
  // The count was filed first because it bounds this loop. Rows start at -2, so a count of 2 gives
  // six rows, or twelve lines.
  for (int i = kFirstRow; i <= Ntal + 1 && status == 1; ++i)
    for (int j = 0; j <= 1; ++j) line(Mat(i, j), "Single", Indexed("mvarMat", i, j));
  for (int k = 1; k <= 2; ++k) line(Avg(k), "Single", Indexed("mvarAvg", k));
  for (int k = 0; k <= 2; ++k) line(max(k), "Single", Indexed("mvarMax", k));
  for (int k = 0; k <= 2; ++k) line(min(k), "Single", Indexed("mvarMin", k));
  line(ScaleVärde, "Single", "ScaleVärde");
  return status;
}

Integer Shema::filing(int fileNumber, Integer direction, const std::string& description) {
  if (direction != kFileRead) return FileLines(fileNumber, direction, description);
  // FileLines writes straight into its object, also when it stops or throws halfway, so a read
  // runs on a copy.
  Shema read = *this;
  const Integer status = read.FileLines(fileNumber, direction, description);
  if (status == 1) *this = std::move(read);
  return status;
}

}  // namespace qn7
