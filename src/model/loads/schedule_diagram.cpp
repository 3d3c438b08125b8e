// Drawing of a day schedule: a 24-hour diagram in the schedule's own scale, x the clock time in
// minutes (0..1440) and y the level (0 at the bottom, MaxEVärde at the top).
#include "model/loads/schedule_diagram.h"

#include <cmath>

#include "runtime/runtime_error.h"
#include "model/loads/shema.h"
#include "platform/canvas.h"
#include "platform/message_box.h"

namespace qn7 {

using namespace schedule_diagram;

void Shema::DrawShema(Integer number, Canvas& picture, Integer mode) {
  SetMax();
  draw_axlar(number, picture);
  if (Vag)
    CalcAverFan();
  else
    CalcAver();
  draw_kurva(mode, picture);
}

void Shema::draw_axlar(Integer number, Canvas& picture) {
  picture.Cls();
  const double H = MaxEVärde;
  double h = 0;
  // A zero top would collapse the scale; a token height keeps the axes drawable.
  if (std::fabs(H) < 0.001) {
    picture.Scale(0, 0.001, kDayMinutes, 0);
    h = 0.000999;
  } else {
    picture.Scale(0, H, kDayMinutes, 0);
    h = 0.999 * H;
  }
  picture.SetDrawWidth(1);
  picture.Line(0, 0, kDayStart, h, kNightBand, LineForm::FilledBox);
  picture.Line(kDayStart, 0, kDayEnd, h, kDayBand, LineForm::FilledBox);
  picture.Line(kDayEnd, 0, kDayMinutes, h, kNightBand, LineForm::FilledBox);
  picture.Line(0, 0, kDayMinutes, 0, kAxis);
  picture.Line(0, 0, 0, h, kAxis);
}

// A failure while drawing the curve leaves the diagram as far as it got, with a beep.
void Shema::draw_kurva(Integer mode, Canvas& picture) {
  try {
    const double H = MaxEVärde;
    picture.SetDrawWidth(2);
    if (mode == 1) picture.Line(0, 0, kDayMinutes, H, kHighlight, LineForm::FilledBox);

    picture.SetDrawWidth(1);
    int lines = 0;
    double step = 0;
    if (ScaleVärde == 1 || ScaleVärde == 5 || ScaleVärde == -1) {
      lines = 9;
      step = 0.1;
    } else if (ScaleVärde == 2) {
      lines = 7;
      step = 0.125;
    }
    for (int k = 1; k <= lines; ++k) {
      const double y = k * step * H;
      picture.Line(0, y, kDayMinutes, y, kGrid);
    }

    const int n = Ntal;
    for (int i = 1; i <= n + 1; ++i)
      picture.Line(Mat(i - 1, 0), 0, Mat(i, 0), Mat(i - 1, 1), kArea, LineForm::FilledBox);

    picture.SetDrawWidth(2);
    for (int i = 1; i <= n + 1; ++i) {
      picture.Line(Mat(i - 1, 0), Mat(i - 1, 1), Mat(i, 0), Mat(i - 1, 1), kCurve);
      if (i <= n) picture.Line(Mat(i, 0), Mat(i - 1, 1), Mat(i, 0), Mat(i, 1), kCurve);
    }
  } catch (const RuntimeError&) {
    Beep();
  }
}

}  // namespace qn7
