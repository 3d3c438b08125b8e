#pragma once
// One drawing surface for the diagrams of the measures analysis, drawn either into a picture
// box on screen (Draw = 1) or straight onto the program's printer (any other Draw, the default),
// with the same calls and the same user coordinates. On paper the scale always has y growing
// upwards and y is mirrored between the two y bounds of the last ScaleIt, so a diagram laid out
// with y growing downwards on screen prints the same way up (one laid out with y upwards prints
// upside down), and line widths are four times wider to show at the printer's resolution.
// Colours are 0x00BBGGRR.
#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "runtime/types.h"

namespace qn7 {

class Printer;

class DrawO {
 public:
  // The picture box of a screen surface; also the owner of the surface's font on both kinds.
  Canvas* DrawArea = nullptr;
  // Kept for the caller; nothing draws it.
  std::shared_ptr<const Picture> mPicture;
  // The box behind a PrintItWO text.
  Long myBackColor = 0;
  // Paper: the smaller and the larger y of the last ScaleIt; only their sum is used.
  Single MaxY = 0;
  Single MinY = 0;
  Integer Draw = 0;

  bool OnScreen() const { return Draw == 1; }

  // The font of DrawArea on either kind of surface (error 91 without one).
  const CanvasFont& Font() const;
  const std::shared_ptr<const Picture>& GetPicture() const { return mPicture; }
  void SetPicture(std::shared_ptr<const Picture> picture) { mPicture = std::move(picture); }

  void SetCurrentX(double x);
  void SetCurrentY(double y);
  void SetForeColor(Long colour);
  // Paper: four times the width; error 6 when that leaves the 16-bit range.
  void SetDrawWidth(Integer width);

  void Cls();  // paper: nothing
  void ScaleIt(double X1, double Y1, double X2, double Y2);
  void PrintIt(std::string_view Strings, Long color = 0);
  // Typee "B" an outline box, "BF" a filled box, anything else a line (exact, case-sensitive).
  void LineIt(double X1, double Y1, double X2, double Y2, Long Colorr = 0, std::string_view Typee = {});
  // Typee "" or "B" an outline circle, "BF" a filled one (the fill colour stays set, the fill
  // style goes back to transparent), anything else nothing.
  void CircleIt(double X1, double Y1, double Size, Long Colorr = 0, std::string_view Typee = {});
  Single Invers(double Y) const;
  // Surface units rounded half to even; the preview page measures while a preview is built.
  Long TextWidth(std::string_view strText) const;
  Long TextHeight(std::string_view strText) const;  // never negative
  // The text on a white box.
  void PrintItW(std::string_view Strings);
  // The text on a box of myBackColor, on MyObject in its own scale (no mirroring).
  void PrintItWO(std::string_view Strings, Canvas& MyObject);

  // Where a printer surface draws: the program's printer unless a test gives another.
  void SetPrinter(Printer* printer) { printer_ = printer; }

 private:
  Canvas& Area() const;
  Printer& Paper() const;
  Canvas& Surface() const;
  Printer* printer_ = nullptr;
};

}  // namespace qn7
