#pragma once
// Curves over the outdoor-temperature classes that read the run tables of the current run.
#include <cstdint>

#include "runtime/convert.h"
#include "runtime/hot_inline.h"
#include "runtime/types.h"

namespace qn7 {

struct RunTables;
class Language;

// Between the outdoor temperatures below which 20 % and 80 % of the hours lie (element 1 of
// Kv_Temp20Percent and Kv_Temp80Percent): above the upper one, or with the two closer than 0.1,
// yHigh; below the lower one yLow; the line in between. All in Singles.
Single InterpolateBetweenLimits(Single x, Single yLow, Single yHigh);
// The same between the temperatures xLow and xHigh given.
Single InterpolateBetweenLimits(Single x, Single yLow, Single yHigh, Single xLow, Single xHigh);

// Where the mapping of a heavier envelope's hours puts a month's hours of class c, drawn by
// factor f (1 leaves them) towards the month's mean class `mean`, within the classes: the class
// below the place and the share of the hours the class above it takes (0 on a class).
struct DrawnClass {
  int below;
  double upper;
};
DrawnClass ClassDrawnTowardsMean(double c, double mean, double f);

// The supply-air trend of a per-class curve: the value of the class below, continued by the mean
// of the last two class steps, but not below the class's lower bound (taken by MaxSingle, the
// bound on a tie). Reads the tables of the current user day USERDAY_I; error 9 for an entry
// outside -2..2, a class whose three lower neighbours are not all within -100..100 or a user day
// other than 1 or 2.
Single ResultCurveTrend(int entry, int outdoorClass);

// The curve columns of one class whose calculation repeats in passes, held until the class is
// done: each column then takes the value and caption of the last pass that set it, and a column
// that no pass set keeps what the table held. For a caller between whose passes nothing reads the
// table or its captions and nothing changes the language texts, and only while the row serves
// one calculation of the classes.
class ClassCurveRow {
 public:
  // The language texts, fetched at the first asking: they stay the same object while the row
  // serves.
  const Language& Texts();
  // A value already converted; a column outside 1..40 or a class outside -100..100 is error 9.
  QN7_HOT void Keep(int outdoorClass, int column, Integer textNumber, Single value) {
    if (columns_ != 0 && outdoorClass != cls_) Write();
    if (column < 1 || column > kColumns || outdoorClass < kFirstClass || outdoorClass > kLastClass) OutOfRange();
    cls_ = outdoorClass;
    columns_ |= std::uint64_t{1} << column;
    value_[column] = value;
    text_[column] = textNumber;
  }
  // Writes the kept columns into ClassCurveTable and their captions, and empties the row.
  void Write();

 private:
  static constexpr int kColumns = 40;
  static constexpr int kFirstClass = -100;
  static constexpr int kLastClass = 100;
  [[noreturn]] static void OutOfRange();

  int cls_ = 0;
  std::uint64_t columns_ = 0;  // bit n: column n kept
  // Bit n: column n's caption was made text captioned_[n] by an earlier writing of this row; no
  // one else writes these captions or the texts while the row serves.
  std::uint64_t captioned_ = 0;
  Integer captionedText_[kColumns + 1] = {};
  const Language* texts_ = nullptr;
  Single value_[kColumns + 1] = {};
  Integer text_[kColumns + 1] = {};
};

// SetClassCurve for the columns of one class, with the run tables and the language texts fetched
// once for all of them; it lives within one step of the class. With a row, the values go there.
class ClassCurveWriter {
 public:
  explicit ClassCurveWriter(int outdoorClass, ClassCurveRow* row = nullptr);
  QN7_HOT void Set(int column, Integer textNumber, double value) {
    const Single v = CSng(value);
    if (row_ != nullptr) {
      row_->Keep(outdoorClass_, column, textNumber, v);
    } else {
      SetNow(column, textNumber, v);
    }
  }

 private:
  void SetNow(int column, Integer textNumber, Single value);

  int outdoorClass_;
  ClassCurveRow* row_;
  RunTables* rt_;
  const Language* texts_;
};

}  // namespace qn7
