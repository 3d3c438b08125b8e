/*
 * Holds the curve arithmetic for outdoor classes and writes curve values with their captions into
 * the run tables. A ClassCurveWriter given a row works with that row, whose pending columns reach
 * the tables in Write; without a row, SetNow stores directly.
 */
#include "model/run/class_curves.h"

#include <bit>
#include <cmath>

#include "common/value_functions.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

Single InterpolateBetweenLimits(Single x, Single yLow, Single yHigh) {
  const RunTables& st = runTables();
  return InterpolateBetweenLimits(x, yLow, yHigh, st.Kv_Temp20Percent[1], st.Kv_Temp80Percent[1]);
}

Single InterpolateBetweenLimits(Single x, Single yLow, Single yHigh, Single xLow, Single xHigh) {
  // Limits closer than 0.1 give yHigh even for an x below xLow, which keeps the division below
  // away from zero. Otherwise x 5 between 0 and 10, with y from 20 to 24, gives 22.
  if (x > xHigh || static_cast<double>(std::abs(xLow - xHigh)) < 0.1) return yHigh;
  if (x < xLow) return yLow;
  return (x - xLow) * (yHigh - yLow) / (xHigh - xLow) + yLow;
}

DrawnClass ClassDrawnTowardsMean(double c, double mean, double f) {
  // f is the share of the distance to the mean that is kept: c 10, mean 4 and f 0.25 give 5.5,
  // returned as class 5 and fraction 0.5.
  double place = c - (1.0 - f) * (c - mean);
  place = place < kClassMin ? kClassMin : place > kClassMax ? kClassMax : place;
  const double below = std::floor(place);
  return {static_cast<int>(below), place - below};
}

Single ResultCurveTrend(int entry, int outdoorClass) {
  const RunTables& st = runTables();
  const int u = st.USERDAY_I;
  const Single c1 = st.Lv_ClassIndoorTemp.at(u, entry, outdoorClass - 1);
  const Single c2 = st.Lv_ClassIndoorTemp.at(u, entry, outdoorClass - 2);
  const Single c3 = st.Lv_ClassIndoorTemp.at(u, entry, outdoorClass - 3);
  // Adds the average of the last two steps: 20, 20.5 and 21 continue to 21.5. The three classes
  // below must already hold values.
  const Single trend = c1 + ((c1 - c2) + (c2 - c3)) / 2.0f;
  return MaxSingle(trend, st.Lv_InDoorTemp_Min.at(u, outdoorClass, entry));
}

namespace {

void SetCurveCaption(RunTables& rt, const Language& texts, int column, Integer textNumber) {
  std::string& caption = rt.ClassCurveCaptions.at(column);
  if (caption != texts.StoredText(textNumber)) caption = texts.Strings(textNumber);
}

}  // namespace

const Language& ClassCurveRow::Texts() {
  if (texts_ == nullptr) texts_ = &popt().Language();
  return *texts_;
}

void ClassCurveRow::OutOfRange() { Raise(Err::SubscriptOutOfRange); }

void ClassCurveRow::Write() {
  if (columns_ == 0) return;
  RunTables& rt = runTables();
  const Language& texts = texts_ != nullptr ? *texts_ : popt().Language();
  std::uint64_t columns = columns_;
  // Cleared before the loop, so a second Write without new values does nothing.
  columns_ = 0;
  // Each pass drops the lowest set bit: 20 gives column 2, then column 4.
  for (; columns != 0; columns &= columns - 1) {
    const int column = std::countr_zero(columns);
    rt.ClassCurveTable.at(cls_, column) = value_[column];
    const std::uint64_t bit = std::uint64_t{1} << column;
    // The row remembers the text number it last captioned a column with, and does not notice a
    // caption changed elsewhere.
    if ((captioned_ & bit) != 0 && captionedText_[column] == text_[column]) continue;
    SetCurveCaption(rt, texts, column, text_[column]);
    captioned_ |= bit;
    captionedText_[column] = text_[column];
  }
}

ClassCurveWriter::ClassCurveWriter(int outdoorClass, ClassCurveRow* row)
    : outdoorClass_(outdoorClass),
      row_(row),
      rt_(row != nullptr ? nullptr : &runTables()),
      texts_(row != nullptr ? &row->Texts() : &popt().Language()) {}

// Needs a writer made without a row, as rt_ is null otherwise.
void ClassCurveWriter::SetNow(int column, Integer textNumber, Single value) {
  rt_->ClassCurveTable.at(outdoorClass_, column) = value;
  SetCurveCaption(*rt_, *texts_, column, textNumber);
}

}  // namespace qn7
