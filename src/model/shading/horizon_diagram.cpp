// The horizon diagram: the sky grid, the axes and nine sun paths on the picture DRW, one bar
// chart per surface direction and radiation type on Result(0..9), and on the dialog the factors
// as text in ShFak1..ShFak4.
#include <cmath>
#include <string>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/shading/horizon_form_table.h"
#include "model/shading/horizon_shading.h"
#include "model/shading/horizon_window.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr double kPiHorizon = 3.14;

constexpr Long kWhite = MakeColour(255, 255, 255);
constexpr Long kGridGrey = MakeColour(128, 128, 128);
constexpr Long kDarkGrey = MakeColour(32, 32, 32);
constexpr Long kBlack = MakeColour(0, 0, 0);
constexpr Long kYellow = MakeColour(255, 255, 0);
constexpr Long kRed = MakeColour(255, 0, 0);

struct PathPen {
  Integer width;
  Long colour;
  Integer style;
};
constexpr PathPen kPathPens[9] = {
    {4, kBlack, 1}, {1, kBlack, 1}, {2, kDarkGrey, 1}, {1, kBlack, 1}, {4, kDarkGrey, 1},
    {1, kBlack, 2}, {2, kDarkGrey, 2}, {1, kBlack, 2}, {4, kBlack, 2},
};

void FilledBox(Canvas& c, double x1, double y1, double x2, double y2, Long colour) {
  c.Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
}

// One bar chart: the whole-year value in the middle, period 2 at the left end and in SomV,
// period 1 at the right end and in VinV.
void ChartProfile(HorizonWindow& window, Canvas& picture, int k, Single whole, Single period1, Single period2) {
  FormAccess& form = window.Form();
  window.SetLabelTop(ControlId("SomV", k), period2 > 0.5f ? 40 : 80);
  window.SetLabelTop(ControlId("VinV", k), period1 > 0.5f ? 40 : 80);
  form.SetCaption(ControlId("SomV", k), Format(period2, "0.00"));
  form.SetCaption(ControlId("VinV", k), Format(period1, "0.00"));
  const double y2 = 100.0 * period2;
  const double y0 = 100.0 * whole;
  const double y1 = 100.0 * period1;
  picture.Line(0, y2, 20, y2, kBlack);
  picture.Line(20, y2, 50, y0, kBlack);
  picture.Line(50, y0, 80, y1, kBlack);
  picture.Line(80, y1, 100, y1, kBlack);
}

std::string SkyValueMessage(Single value, int column, int row) {
  return "SkyRorectionfactor not propriet value! SkyView(I,J)=" + CStr(value) + " I=" +
         CStr(static_cast<Single>(column)) + " J=" + CStr(static_cast<Integer>(row));
}

}  // namespace

void HorizonShading::DRAW_(HorizonWindow& window, Integer Coarse) {
  FormAccess& form = window.Form();
  Canvas& drw = window.Picture("DRW");

  if (Manual == 0) {
    // Bar charts.
    for (int i = 0; i <= 4; ++i) {
      Canvas& direct = window.Picture(ControlId("Result", i));
      Canvas& diffuse = window.Picture(ControlId("Result", i + 5));
      for (Canvas* picture : {&direct, &diffuse}) {
        picture->Cls();
        picture->Scale(-10, 110, 110, -10);
        FilledBox(*picture, -10, 110, 110, -10, kWhite);
      }
      SetAct(window, 6);
      for (int y = 0; y <= 100; y += 10) {
        const Integer w = (y == 0 || y == 50 || y == 100) ? 2 : 1;
        direct.SetDrawWidth(w);
        diffuse.SetDrawWidth(w);
        direct.Line(0, y, 100, y, kGridGrey);
        diffuse.Line(0, y, 100, y, kGridGrey);
      }
      for (Canvas* picture : {&direct, &diffuse}) {
        for (int x : {0, 20, 80, 100}) picture->Line(x, 0, x, 100, kGridGrey);
      }
      ChartProfile(window, diffuse, i + 5, ShadingFactors(2, i, 0), ShadingFactors(2, i, 1),
                   ShadingFactors(2, i, 2));
      ChartProfile(window, direct, i, ShadingFactors(1, i, 0), ShadingFactors(1, i, 1), ShadingFactors(1, i, 2));
    }

    // Diagram frame and the sky area.
    SetAct(window, 7);
    drw.Cls();
    drw.Scale(-190, 110, 190, -10);
    FilledBox(drw, -190, 110, 190, -10, kWhite);
    FilledBox(drw, -180, 90, 180, 0, kGridGrey);

    if (Coarse != 0) {
      for (int c = 0; c <= 350; c += 10) {
        for (int r = 0; r <= 80; r += 10) {
          FilledBox(drw, c - 180, r, c - 170, r + 10, GColor(SkyViewGrid(c, r)));
        }
      }
    } else {
      // A value beyond the grid's range is reported once and drawn clamped, so that the
      // diagram is whole; the grid is rebuilt from the parts by every calculation.
      bool reported = false;
      for (int c = 0; c <= 359; ++c) {
        SetAct(window, static_cast<Single>(7 + c / 1000.0));
        for (int r = 0; r <= 89; ++r) {
          Single& v = SkyViewGrid(c, r);
          const bool sound = IsSkyShare(v);
          if (!sound && !reported) {
            reported = true;
            MsgBox(SkyValueMessage(v, c, r), vbOKOnly);
          }
          v = std::isnan(v) ? Single{0} : min(Single{1}, max(Single{0}, v));
          FilledBox(drw, c - 180.5, r, c - 179.5, r + 1, GColor(v));
        }
      }
    }
    SetAct(window, 8);
    SetAct(window, 9);
    SetAct(window, 10);
  }

  // Axes.
  SetAct(window, 11);
  FilledBox(drw, -180, -0.25, 180, 0.25, kBlack);
  for (int x = -180; x <= 180; x += 10) FilledBox(drw, x - 0.25, 0, x + 0.25, -3, kBlack);
  for (int x = -180; x <= 180; x += 90) {
    FilledBox(drw, x - 0.25, 0, x + 0.25, 90, kBlack);
    for (int y = 0; y <= 90; y += 10) FilledBox(drw, x - 1.5, y - 0.25, x + 1.5, y + 0.25, kBlack);
  }

  // Sun paths. The outside component that could give their altitudes is not available; they
  // come from Altitude whatever DLL says.
  SetAct(window, 12);
  Single previous[9];
  Single current[9];
  auto degreesAbove = [](Single altitude) {
    return static_cast<Single>(max(0.0, 180 * (static_cast<double>(altitude) / kPiHorizon)));
  };
  for (int d = 0; d < 9; ++d) previous[d] = degreesAbove(Altitude(Decla[d], Lattitude, 3.14f));
  for (double h = 1; h <= 24; h += 0.1) {
    const Single a = static_cast<Single>(15 * std::fabs(h - 12));
    const Single hourAngle = static_cast<Single>(a * kPiHorizon / 180);
    for (int d = 0; d < 9; ++d) current[d] = degreesAbove(Altitude(Decla[d], Lattitude, hourAngle));
    for (int d = 0; d < 9; ++d) {
      drw.SetDrawWidth(kPathPens[d].width);
      drw.SetDrawStyle(kPathPens[d].style);
      drw.Line(15 * (h - 12.1), previous[d], 15 * (h - 12), current[d], kPathPens[d].colour);
      previous[d] = current[d];
    }
  }

  if (window.Name() != kHorizontalShadingPrintForm) {
    SetAct(window, 13);
    WriteFactorTable(form, *this);
    SetAct(window, 256);
  }
}

Long HorizonShading::GColor(double value) {
  if (value == 1) return kWhite;
  if (value > 1) return kYellow;
  if (value == 0) return kBlack;
  if (value < 0) return kRed;
  int g = CInt(256 * value);
  if (g > 255) g = 255;
  return MakeColour(g, g, g);
}

}  // namespace qn7
