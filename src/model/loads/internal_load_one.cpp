// One internal-load item: its schedule, averages and diagram.
#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/loads/internal_load.h"
#include "platform/canvas.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

// Turns a caller's index into an array position and raises SubscriptOutOfRange below 0 or from N
// up: Slot<3>(2) gives 2, Slot<3>(3) raises. N is written out at each accessor, so it must follow
// the size of the array that accessor indexes.
template <std::size_t N>
std::size_t Slot(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= N) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(i);
}

// Diagram colours (red in the low byte).
constexpr Long kLoadNightBand = 0xE0E0E0;
constexpr Long kLoadDayBand = 0xFFFFFF;
constexpr Long kLoadGrid = 0x808080;
constexpr Long kHourLine = 0xC0C0C0;
constexpr Long kLoadArea = 0x00FF00;
constexpr Long kOutline = 0x00EE00;

}  // namespace

// Sets up a default day. A value belongs to the interval that ends at its point: 1 from 0 to 8, 2
// from 8 to 18, 1 from 18 to 24. The value at point 0 closes no interval.
InternalLoad_OneClass::InternalLoad_OneClass() {
  constexpr Single times[] = {0, 8, 18, 24};
  constexpr Single values[] = {0, 1, 2, 1};
  for (std::size_t i = 0; i < 4; ++i) {
    klockslag_[i] = times[i];
    matrisValue_[i] = values[i];
  }
  powerAverage_[1] = 1;
  powerAverage_[2] = 2;
  powerAverage_[0] = (powerAverage_[2] * 14 + powerAverage_[1] * 10) / 24;
}

// The non-const accessors return a reference, so callers assign through them; the const ones
// return the value. Both go through the same index check.
Single& InternalLoad_OneClass::Klockslag(int i) { return klockslag_[Slot<kLastPoint + 1>(i)]; }
Single InternalLoad_OneClass::Klockslag(int i) const { return klockslag_[Slot<kLastPoint + 1>(i)]; }
Single& InternalLoad_OneClass::MatrisValue(int i) { return matrisValue_[Slot<kLastPoint + 1>(i)]; }
Single InternalLoad_OneClass::MatrisValue(int i) const { return matrisValue_[Slot<kLastPoint + 1>(i)]; }
Integer& InternalLoad_OneClass::Options(int i) { return options_[Slot<7>(i)]; }
Integer InternalLoad_OneClass::Options(int i) const { return options_[Slot<7>(i)]; }
Single& InternalLoad_OneClass::Power_Average(int k) { return powerAverage_[Slot<3>(k)]; }
Single InternalLoad_OneClass::Power_Average(int k) const { return powerAverage_[Slot<3>(k)]; }
Single& InternalLoad_OneClass::Sammanlagring_Energy(int k) { return sammanlagringEnergy_[Slot<3>(k)]; }
Single InternalLoad_OneClass::Sammanlagring_Energy(int k) const { return sammanlagringEnergy_[Slot<3>(k)]; }
Single& InternalLoad_OneClass::Sammanlagring_Power(int k) { return sammanlagringPower_[Slot<3>(k)]; }
Single InternalLoad_OneClass::Sammanlagring_Power(int k) const { return sammanlagringPower_[Slot<3>(k)]; }

// Copies field by field, so a field added to the class must be added here too or copies lose it.
// top_ is not carried over: SetMax works it out again before draw_kurva reads it.
void InternalLoad_OneClass::CopyOf(const InternalLoad_OneClass& source) {
  // The point count is checked before anything is copied, so a bad count copies nothing.
  const int points = CInt(static_cast<double>(source.NrOfTimes));
  if (points > kLastPoint) Raise(Err::SubscriptOutOfRange);

  Name = source.Name;
  Year = source.Year;
  Week = source.Week;
  zon = source.zon;
  Version = source.Version;
  ZonName = source.ZonName;
  NrName = source.NrName;
  NrNr = source.NrNr;
  NrANrOfTimes = source.NrANrOfTimes;
  EnergyType = source.EnergyType;
  NrSourcesComboSource = source.NrSourcesComboSource;
  Option_Simple = source.Option_Simple;
  AndelBrukarEl = source.AndelBrukarEl;
  ZonCombo = source.ZonCombo;
  options_ = source.options_;
  Option_Type = source.Option_Type;
  // Every case, the whole schedule and the persons: the dialogs hand items on through copies
  // (working list, working store), and a value left behind would be an edit lost.
  powerAverage_ = source.powerAverage_;
  sammanlagringEnergy_ = source.sammanlagringEnergy_;
  sammanlagringPower_ = source.sammanlagringPower_;
  NrOfTimes = source.NrOfTimes;
  klockslag_ = source.klockslag_;
  matrisValue_ = source.matrisValue_;
  PersonANrOfTimes = source.PersonANrOfTimes;
  Andelsomvärmzon = source.Andelsomvärmzon;
  PersonAntal = source.PersonAntal;
  avg_ = source.avg_;
}

// SetMax has to come first: it sets the scale, clears the canvas and stores top_, and the curve is
// then drawn over its bands and grid.
void InternalLoad_OneClass::DrawShema(Canvas& picture) {
  Integer step = 0;
  SetMax(picture, step);
  draw_kurva(picture, step);
}

void InternalLoad_OneClass::SetMax(Canvas& picture, Integer& step) {
  // This runs outside the try block of draw_kurva, so an error from a bad point count reaches the
  // caller of DrawShema.
  const int n = CInt(static_cast<double>(NrOfTimes));
  Single top = 0;
  for (int i = 0; i <= n; ++i)
    if (MatrisValue(i) > top) top = MatrisValue(i);

  // The logarithm needs a positive value. When no value is above zero, top stays 0, step keeps the
  // 0 from DrawShema and no horizontal grid lines are drawn.
  if (top > 0) {
    // Rounds the top up to 1, 2 or 5 times a power of ten. For 37, p is 10 and r is 3.7, so the
    // factor is 5 and the top becomes 50.
    double p = std::pow(10.0, std::floor(std::log10(static_cast<double>(top))));
    const double r = p > 0 ? top / p : top;
    Integer factor = 1;
    if (r <= 1) {
      factor = 1;
    } else if (r <= 2) {
      factor = 2;
    } else if (r <= 5) {
      factor = 5;
    } else {
      // Above 5 the top moves to the next power of ten: 72 has r = 7.2, p goes from 10 to 100 and
      // the top becomes 100.
      factor = 1;
      p *= 10;
    }
    top = static_cast<Single>(p > 0 ? p * factor : factor);
    step = factor;
  }
  top_ = top;

  // A zero top would collapse the scale; a token height keeps the empty diagram drawable.
  const double scaleTop = top > 0 ? static_cast<double>(top) : 0.001;
  // Leaves an hour free on each side of 0..24 and a strip below zero for the printed averages. It
  // must precede the drawing, whose coordinates are hours and load values.
  picture.Scale(-1, 1.05 * scaleTop, 25, -0.15 * scaleTop);
  picture.Cls();
  picture.SetDrawWidth(1);

  // With a top of 0 this is 0.999 of the 0.001 token height, so the bands still show.
  const double h = std::fabs(top) < 0.001f ? 0.000999 : 0.999 * top;
  // The filled bands go first, since they would cover lines already drawn.
  picture.Line(0, 0, 8, h, kLoadNightBand, LineForm::FilledBox);
  picture.Line(8, 0, 18, h, kLoadDayBand, LineForm::FilledBox);
  picture.Line(18, 0, 24, h, kLoadNightBand, LineForm::FilledBox);
  picture.Line(0, 0, 24, 0, kColourBlack);
  picture.Line(0, 0, 0, h, kColourBlack);

  // Factors 1 and 5 are divided in tenths, so a top of 50 gets lines at 5, 10 and on to 40. Factor
  // 2 is divided in eighths, so a top of 20 gets 2.5, 5 and on to 17.5.
  if (step == -1 || step == 1 || step == 5) {
    // Tenths counted in single precision: 0.9 is passed before it is reached.
    for (Single f = 0.1f; f <= 0.9; f += 0.1f) picture.Line(0, f * top, 24, f * top, kLoadGrid);
  } else if (step == 2) {
    for (double f = 0.125; f <= 0.88; f += 0.125) picture.Line(0, f * top, 24, f * top, kLoadGrid);
  }

  for (int hour = 1; hour <= 23; ++hour) picture.Line(hour, 0, hour, top, kHourLine);
  // Drawn after the hourly lines so that every third hour shows in the darker colour.
  for (int hour = 0; hour <= 24; hour += 3) picture.Line(hour, 0, hour, top, kLoadGrid);
  picture.SetDrawWidth(3);
  picture.Line(12, 0, 12, top, kColourBlack);
  picture.SetDrawWidth(1);
}

// Draws the filled steps, their outlines, hourly boxes and the averages. The loops read points up
// to index n + 1, one past the count.
void InternalLoad_OneClass::draw_kurva(Canvas& picture, Integer /*step*/) {
  try {
    const int n = CInt(static_cast<double>(NrOfTimes));
    picture.SetDrawWidth(1);
    for (int i = 1; i <= n - 1; ++i)
      picture.Line(Klockslag(i - 1), 0, Klockslag(i), MatrisValue(i), kLoadArea, LineForm::FilledBox);
    for (int j = 0; j <= n - 1; ++j) {
      picture.Line(Klockslag(j), MatrisValue(j + 1), Klockslag(j + 1), MatrisValue(j + 1), kOutline);
      picture.Line(Klockslag(j + 1), MatrisValue(j + 1), Klockslag(j + 1), MatrisValue(j + 2), kOutline);
    }
    picture.Line(0, 0, 1, MatrisValue(1), kOutline, LineForm::Box);

    int index = 0;
    // Both ends of an interval count and the last match wins, so hour 8 between 0..8 and 8..18
    // takes the value that starts at 8. An hour in no interval keeps the index of the hour before.
    for (int k = 0; k <= 23; ++k) {
      for (int l = 0; l <= n; ++l)
        if (Klockslag(l) <= k && k <= Klockslag(l + 1)) index = l + 1;
      picture.Line(k, 0, k + 1, MatrisValue(index), kOutline, LineForm::Box);
    }

    picture.Line(8, 0, 8, -0.25 * top_, kColourBlack);
    picture.Line(18, 0, 18, -0.25 * top_, kColourBlack);

    // Has to run before avg_ is read for the labels.
    CalcAver();
    auto centred = [&picture](const std::string& text, double x) {
      picture.SetCurrentX(x - picture.TextWidth(text) / 2);
      picture.SetCurrentY(0.3 * picture.TextHeight(text));
      picture.Print(text);
    };
    const std::string day = Format(avg_[1], "0.00");
    const std::string night = Format(avg_[2], "0.00");
    // 4, 21 and 13 are the middles of the bands 0..8, 18..24 and 8..18; avg_[1] labels both outer
    // bands and avg_[2] the middle one.
    centred(day, 4);
    centred(day, 21);
    centred(night, 13);
  } catch (const RuntimeError&) {
    // A runtime error ends the curve with a beep; what was drawn before it stays on the canvas.
    Beep();
  }
}

}  // namespace qn7
