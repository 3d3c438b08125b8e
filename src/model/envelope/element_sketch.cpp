/*
 * Works out a small sketch of a wall element with its window and door, paints it, tells which
 * figure lies under a point, and supplies the texts, comparison and copying that go with it.
 * UpdateElementFigure turns areas into tops and heights in an ElementSketch and picks the heading;
 * DrawElementSketch and ElementFigureAt only read that sketch, so it must be updated after the
 * element changes. In the window and port pairs, figure 0 is the opening itself and figure 1 a
 * band across the full sketch width behind it.
 */
#include "model/envelope/element_sketch.h"

#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "platform/canvas.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Long kElementButtonFace = static_cast<Long>(0x8000000F);
constexpr Long kElementRed = MakeColour(255, 0, 0);
constexpr Long kElementWallColour = MakeColour(128, 64, 64);
constexpr Long kElementWindowColour = MakeColour(0, 255, 255);
constexpr Long kElementPortColour = kColourBlack;

// Zeroes the heights as well as hiding the figures, because Inside and Fill skip a figure without
// height even when it is visible. The wall is left as it was.
void HideAll(ElementSketch& s) {
  for (ElementFigure* f : {&s.window[0], &s.window[1], &s.port[0], &s.port[1]}) {
    f->visible = false;
    f->height = 0;
  }
}

void ShowError(ElementSketch& s, ElementHeading heading) {
  s.heading = heading;
  s.red = true;
}

bool Inside(const ElementFigure& f, double left, double width, double x, double y) {
  return f.visible && f.height > 0 && x >= left && x <= left + width && y >= f.top && y <= f.top + f.height;
}

void Fill(Canvas& canvas, const ElementFigure& f, double left, double width, Long colour) {
  if (!f.visible || f.height <= 0) return;
  canvas.Line(left, f.top, left + width, f.top + f.height, colour, LineForm::FilledBox);
}

}  // namespace

void UpdateElementFigure(const W_Element& element, ElementSketch& s) {
  const Single area = element.Area;
  const Single windows = element.FönsterArea;
  const Single doors = element.PortArea;
  HideAll(s);
  if (area == 0) {
    s.wall.visible = false;
  } else {
    s.wall.visible = true;
    // Areas are turned into heights only when FasadIndata is 0. Otherwise the branch further down
    // marks the openings visible but leaves their heights at 0, so they are neither painted nor
    // hit.
    if ((windows > 0 || doors > 0) && element.FasadIndata == 0) {
      s.window[0].visible = windows > 0;
      s.port[0].visible = doors > 0;
      const Single openings = windows + doors;
      // Openings that exactly equal the area count as too large, since no wall would remain.
      if (openings >= area) {
        // The openings share the column in proportion to their areas, the door below the window.
        const double total = static_cast<double>(doors) + windows;
        // With an area of 10, windows of 6 and doors of 6, each takes 6 / 12 of the column, and
        // the door begins where the window ends. Dividing by the openings' total instead of the
        // area keeps both inside the sketch.
        if (windows > 0) s.window[0].height = windows * kElementSketchHeight / total;
        if (doors > 0) s.port[0].height = doors * kElementSketchHeight / total;
        s.window[0].top = kElementSketchTop;
        s.port[0].top = s.window[0].top + s.window[0].height;
        s.wall.top = s.window[0].top + (kElementSketchHeight - s.wall.height) / 2;
        ShowError(s, ElementHeading::OpeningsTooLarge);
      } else {
        // The windows centred in the wall, the door standing at its foot.
        s.window[1].visible = windows > 0;
        s.port[1].visible = doors > 0;
        s.wall.height = kElementSketchHeight;
        s.wall.top = kElementSketchTop;
        // Heights are shares of the wall's area. Because the openings sum to less than the area
        // here, the two always leave some wall visible when neither is negative.
        s.window[0].height = windows * s.wall.height / area;
        s.port[0].height = doors * s.wall.height / area;
        // Centres the window in the wall above the door. With an area of 10, windows of 2 and
        // doors of 2, each opening is 0.2 of the wall height; the window starts 0.3 down and ends
        // at 0.5, and the door starts at 0.8. Without a door the window would start at 0.4.
        s.window[0].top = s.wall.top + (s.wall.height - s.window[0].height - s.port[0].height) / 2;
        s.port[0].top = s.wall.top + s.wall.height - s.port[0].height;
        // The bands must match their openings in top and height, as they blank out the wall on
        // both sides of them.
        s.window[1].height = s.window[0].height;
        s.window[1].top = s.window[0].top;
        s.port[1].height = s.port[0].height;
        s.port[1].top = s.port[0].top;
        s.heading = ElementHeading::Title;
        s.red = false;
      }
    } else if (windows > 0 || doors > 0) {
      s.window[0].visible = windows > 0;
      s.port[0].visible = doors > 0;
    }
  }
  // Only one error is shown: the size of the openings goes before the glass share, and that before
  // the g-value. The limits 0 and 100, and 0 and 1 below, are themselves accepted.
  if (!s.red && (element.FönsterGlasPart < 0 || element.FönsterGlasPart > 100))
    ShowError(s, ElementHeading::GlassShare);
  if (!s.red && (element.FönsterGVal < 0 || element.FönsterGVal > 1)) ShowError(s, ElementHeading::GValue);
}

std::string ElementErrorText(ElementHeading heading) {
  switch (heading) {
    case ElementHeading::OpeningsTooLarge: return popt().Language().Strings(kElementOpeningsTooLargeText);
    case ElementHeading::GlassShare: return popt().Language().Strings(kElementGlassShareText);
    case ElementHeading::GValue: return popt().Language().Strings(kElementGValueText);
    // Title is no error and has no text here.
    default: return {};
  }
}

// The figures overlap, so the order decides: openings first, then their bands, then the wall. A
// point beside a window but within its band therefore counts as the window.
ElementFigureKind ElementFigureAt(const ElementSketch& s, double x, double y) {
  if (Inside(s.window[0], kElementOpeningLeft, kElementOpeningWidth, x, y)) return ElementFigureKind::Window;
  if (Inside(s.port[0], kElementOpeningLeft, kElementOpeningWidth, x, y)) return ElementFigureKind::Port;
  if (Inside(s.window[1], kElementSketchLeft, kElementSketchWidth, x, y)) return ElementFigureKind::Window;
  if (Inside(s.port[1], kElementSketchLeft, kElementSketchWidth, x, y)) return ElementFigureKind::Port;
  if (Inside(s.wall, kElementSketchLeft, kElementSketchWidth, x, y)) return ElementFigureKind::Wall;
  return ElementFigureKind::None;
}

void DrawElementSketch(Canvas& canvas, const ElementSketch& s) {
  // Gives the canvas the sketch's own coordinates, so tops and heights are used below without
  // conversion.
  canvas.Scale(kElementSketchLeft, kElementSketchTop, kElementSketchLeft + kElementSketchWidth,
               kElementSketchTop + kElementSketchHeight);
  canvas.SetBackColor(ResolveColour(s.red ? kElementRed : kElementButtonFace));
  canvas.Cls();
  // Painted from back to front: the wall, the bands that interrupt it, then the openings on top of
  // their bands.
  Fill(canvas, s.wall, kElementSketchLeft, kElementSketchWidth, kElementWallColour);
  // The bands behind the openings keep a picture's own background.
  Fill(canvas, s.window[1], kElementSketchLeft, kElementSketchWidth, ResolveColour(kElementButtonFace));
  Fill(canvas, s.port[1], kElementSketchLeft, kElementSketchWidth, ResolveColour(kElementButtonFace));
  Fill(canvas, s.window[0], kElementOpeningLeft, kElementOpeningWidth, kElementWindowColour);
  Fill(canvas, s.port[0], kElementOpeningLeft, kElementOpeningWidth, kElementPortColour);
}

std::string ElementTitle(const W_Element& element) {
  // A facade's only element goes by the facade's name; with two or more elements, or a mother that
  // is not a facade, the element's own name is used.
  if (const auto facade = element.Mother.As<W_Facade>(); facade && facade->ElementNrOf == 1) return facade->Name;
  return element.Name;
}

std::vector<std::string> FacadeListRows(W_Facades& facades, const std::string& word) {
  std::vector<std::string> rows;
  // Facades are numbered from 0 but listed from 1: the word "Facade" and a first facade named
  // "North" give "Facade 1: North".
  for (Integer k = 0; k < facades.FacadeNrOf; ++k)
    rows.push_back(word + " " + std::to_string(k + 1) + ": " + facades.Facade(k)->Name);
  return rows;
}

// Compares exactly, without tolerance, so a NaN in either element makes them unequal. The twelve
// fields are the ones CopyElementInputs copies; a new input has to be added to both, or a copy
// could differ unnoticed.
bool ElementInputsEqual(const W_Element& a, const W_Element& b) {
  return a.Area == b.Area && a.Uval == b.Uval && a.AirLeakage == b.AirLeakage && a.ThermalMass == b.ThermalMass &&
         a.PortArea == b.PortArea && a.PortUVal == b.PortUVal && a.PortAirLeakage == b.PortAirLeakage &&
         a.FönsterArea == b.FönsterArea && a.FönsterUVal == b.FönsterUVal &&
         a.FönsterAirLeakage == b.FönsterAirLeakage && a.FönsterGVal == b.FönsterGVal &&
         a.FönsterGlasPart == b.FönsterGlasPart;
}

// Name, Mother and FasadIndata are not touched, so the target keeps its identity and its place in
// the model.
void CopyElementInputs(const W_Element& from, W_Element& to) {
  to.Area = from.Area;
  to.Uval = from.Uval;
  to.AirLeakage = from.AirLeakage;
  to.ThermalMass = from.ThermalMass;
  to.PortArea = from.PortArea;
  to.PortUVal = from.PortUVal;
  to.PortAirLeakage = from.PortAirLeakage;
  to.FönsterArea = from.FönsterArea;
  to.FönsterUVal = from.FönsterUVal;
  to.FönsterAirLeakage = from.FönsterAirLeakage;
  to.FönsterGVal = from.FönsterGVal;
  to.FönsterGlasPart = from.FönsterGlasPart;
}

}  // namespace qn7
