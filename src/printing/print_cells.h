#pragma once
// The cells printed pages are built from, in page centimetres on the print surface: text cells
// (a label and a value joined by " : ", the font made smaller until the text fits), plain cells,
// check boxes with their label, and labelled text fields whose label and value each have a font
// of their own. Frame modes: 1 white cell with a black box, 2 also a box on the inset rectangle
// (0.05 cm in from the top and left, 0.1 cm from the right and bottom), other values no frame.
// A cell that frames itself clamps the caller's x and y into the printable area.
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Long kCellFillColour = 0xFFFFFF;
inline constexpr Long kCellLineColour = 0;
// Text cells never shrink their font below this size unless they start below it.
inline constexpr Integer kCellSmallestFont = 2;

void PrintTextCell(const std::string& label, const std::string& value, double& x, double& y, double width,
                   double height, double fontSize, bool bold, bool italic, Integer lineWidth, double frameMode);
// As PrintTextCell, but the cell is outlined in white instead of filled: what is drawn inside stays.
void PrintTextCellNoClear(const std::string& label, const std::string& value, double& x, double& y, double width,
                          double height, double fontSize, bool bold, bool italic, Integer lineWidth,
                          double frameMode);
// One text, the cell filled white in modes 1 and 2 but never framed; mode 2 leaves x and y as given.
void PrintPlainCell(const std::string& text, double& x, double& y, double width, double height, double fontSize,
                    bool bold, bool italic, Integer lineWidth, double frameMode);
// A check box (a cross when ticked) and its label right of it; the font may shrink to size 1.
void PrintCheckBoxField(bool ticked, const std::string& label, const std::string& value, double& x, double& y,
                        double width, double height, double fontSize, bool bold, bool italic, double lineWidth,
                        double frameMode);

// Sizes and styles of a label and its value (fields and table rows).
struct LabelValueFonts {
  double labelSize = 10;
  double valueSize = 10;
  bool labelBold = false;
  bool valueBold = false;
  bool labelItalic = false;
  bool valueItalic = false;
};

// The fonts of a labelled text field; an empty face keeps the surface's current face.
struct FieldFonts : LabelValueFonts {
  std::string labelFace;
  std::string valueFace;
};

// Label, then the value directly behind it (no separator of its own), both centred on the
// cell's middle line; the two sizes shrink together, keeping their ratio, down to 1/1. Frame
// mode 1 or more draws the white cell with its box (and clamps x, y), exactly 2 also the inset
// box. Errors of the surface after the fonts are fitted end the field quietly.
void PrintTextField(const std::string& label, const std::string& value, double& x, double& y, double width,
                    double height, Integer lineWidth, double frameMode, const FieldFonts& fonts);
// The page frame's header field: as PrintTextField, but the texts lie in a band 0.5 cm high at
// the top of the cell (the caller's height becomes 0.5; the frame keeps the height given).
void PrintHeaderField(const std::string& label, const std::string& value, double& x, double& y, double width,
                      double& height, Integer lineWidth, double frameMode, const FieldFonts& fonts);

// Rounds to the nearest whole number, halves to the even neighbour (font sizes, widths).
Integer RoundHalfEvenInt(double v);

}  // namespace qn7
