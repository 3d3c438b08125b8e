#pragma once
// The facade-element window's sketch and checks, without its widgets: the element's wall drawn
// as one column with its window and door openings, their heights in proportion to their areas;
// openings that fill the element, a glass share outside 0..100 % or a g-value outside 0..1 turn
// the window red under a heading that says so. Tops and heights are the window's twips.
//
// The error state outlives the entry that caused it: only a layout of openings that fit clears
// it, and while it stands the glass-share and g-value checks are not made.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class W_Element;
class W_Facades;

// The wall picture's column and the openings' inner width, window twips.
inline constexpr double kElementSketchLeft = 120;
inline constexpr double kElementSketchTop = 1320;
inline constexpr double kElementSketchWidth = 975;
inline constexpr double kElementSketchHeight = 2175;
inline constexpr double kElementOpeningLeft = 240;
inline constexpr double kElementOpeningWidth = 735;

// The window's own texts of the three errors.
inline constexpr Integer kElementOpeningsTooLargeText = 9275;
inline constexpr Integer kElementGlassShareText = 9276;
inline constexpr Integer kElementGValueText = 9277;

struct ElementFigure {
  bool visible = false;
  double top = 0;
  double height = 0;
};

// What the heading shows: the design text, the element title, or an error.
enum class ElementHeading { Design, Title, OpeningsTooLarge, GlassShare, GValue };

struct ElementSketch {
  ElementFigure wall{true, kElementSketchTop, kElementSketchHeight};
  // [0] the opening itself, [1] the full-width band behind it.
  ElementFigure window[2];
  ElementFigure port[2];
  bool red = false;
  ElementHeading heading = ElementHeading::Design;
};

// Lays the sketch out for the element's areas and makes the checks, from the state the last
// layout left.
void UpdateElementFigure(const W_Element& element, ElementSketch& sketch);

// The language text of an error heading; empty for the design text and the title.
std::string ElementErrorText(ElementHeading heading);

enum class ElementFigureKind { None, Wall, Window, Port };
// The foremost visible figure at (x, y), window twips.
ElementFigureKind ElementFigureAt(const ElementSketch& sketch, double x, double y);

// The sketch on a canvas that covers the wall picture's column, in the window's colour (red in
// the error state, else the button face).
void DrawElementSketch(Canvas& canvas, const ElementSketch& sketch);

// The heading of an element opened from its facade: the facade's name when the facade has this
// one element, else the element's name.
std::string ElementTitle(const W_Element& element);

// One row per facade of the set: `word` (the language's "Fasad"), its number from 1, ": " and its
// name; the separator keeps the number from running into the name.
std::vector<std::string> FacadeListRows(W_Facades& facades, const std::string& word = "Fasad");

// Whether the values the window edits are the same in both elements.
bool ElementInputsEqual(const W_Element& a, const W_Element& b);
// Those values of `from` into `to`; the element's place, size, name and parts stay.
void CopyElementInputs(const W_Element& from, W_Element& to);

}  // namespace qn7
