#pragma once
// Page forms that are never shown: blocks of named controls laid out from a design list on a
// map-backed form, filled by their page's routines and drawn as pictures from the controls'
// properties (caption, value, visibility, enabled, place), so that what a routine set is what
// prints. A control inside a frame is placed relative to it and hidden with it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kPageAlignLeft = 0;
inline constexpr int kPageAlignRight = 1;
inline constexpr int kPageAlignCentre = 2;

// One control of a page form as designed: twips from its block's corner, or from its frame's
// when `frame` names one. A "Line" runs from (left, top) to (width, height) as a second point, a
// "Hatch" band is filled with rising diagonals in its fore colour, without border; a "ValueBox"
// is a framed, centred value.
struct PageFormElement {
  const char* kind = "Label";  // "Label", "CheckBox", "OptionButton", "Frame", "Shape", "Line", "Hatch", "ValueBox"
  std::string block;
  std::string name;
  int index = kNoIndex;
  double left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  std::string tag;  // the language text of the caption, when it has one
  int align = kPageAlignLeft;
  double fontSize = 8.25;
  bool bold = false;
  bool transparent = false;
  bool visible = true;
  std::int32_t backColour = 0x00FFFFFF;
  std::int32_t foreColour = 0;
  std::string frame;  // the name of the frame holding it
  int frameIndex = kNoIndex;
  int lineWidth = 1;  // lines, pixels of the block's image
};

// An element of a block at its place with its caption and the language text of it; a label has
// no ground of its own (the blocks are white), so overlapping labels both show.
PageFormElement MakePageElement(const char* kind, std::string block, std::string name, int index, double left,
                                double top, double width, double height, std::string caption = "", std::string tag = "",
                                int align = kPageAlignLeft);

// The text's lines as they wrap at word boundaries within the width (the canvas's units); a word
// wider than the width breaks between its letters, so nothing runs past it.
std::vector<std::string> PageWrappedLines(const Canvas& canvas, const std::string& text, double width);

// The height (twips) the control's caption takes beyond its first line, wrapped at word
// boundaries within its width at its font: what a row holding a long name must grow by.
double PageCaptionExtraHeight(const MapFormLayout& form, const ControlId& id);

// A title set larger than its box can hold (a long name the user gave) is set smaller, a point at
// a time down to `smallestPoints`, until its wrapped lines fit the box's height, so that no word of
// it is cut off.
void FitPageCaptionFont(MapFormLayout& form, const ControlId& id, double smallestPoints);

// The form's controls from the design, each at its place with its caption, tag and looks.
void AddPageFormControls(MapFormLayout& form, const std::vector<PageFormElement>& design);

// The block as it would print at its size (twips): white ground, then its visible controls in
// design order; a disabled control is drawn grey, a hidden frame hides what it holds.
Picture DrawPageBlock(const MapFormLayout& form, const std::vector<PageFormElement>& design, std::string_view block,
                      double widthTwips, double heightTwips);
// The block's visible controls over what the canvas holds (a drawing box's own drawing), in
// twips from its corner.
void DrawPageControls(RecordingCanvas& canvas, const MapFormLayout& form, const std::vector<PageFormElement>& design,
                      std::string_view block);

}  // namespace qn7
