/*
 * Turns drawing calls in user scale units into primitives measured in twips, and turns recorded
 * pages into text that can be read and compared. Canvas keeps the scale, the current position and
 * the pen, fill and font settings; a drawing call converts its coordinates, copies the settings it
 * needs into an operation and passes that to Emit. RecordingCanvas appends it to its page, so
 * later changes of settings or scale leave recorded primitives alone. Methods that change the size
 * or scale end up in UpdateScaleFactors, because the conversions rely on the unit factors it
 * computes.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <ostream>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Throws, so a setter that calls this before assigning keeps its old value when the new one is
// refused.
void InvalidProperty() { throw RuntimeError(Err::InvalidPropertyValue); }

// Colours of a default desktop for the system colour indexes 0 to 24, as r, g, b.
constexpr std::array<std::array<int, 3>, 25> kSystemColours{{
    {200, 200, 200},  // 0 scroll bar
    {0, 0, 0},        // 1 desktop
    {153, 180, 209},  // 2 active caption
    {191, 205, 219},  // 3 inactive caption
    {240, 240, 240},  // 4 menu
    {255, 255, 255},  // 5 window background
    {100, 100, 100},  // 6 window frame
    {0, 0, 0},        // 7 menu text
    {0, 0, 0},        // 8 window text
    {0, 0, 0},        // 9 caption text
    {180, 180, 180},  // 10 active border
    {244, 247, 252},  // 11 inactive border
    {171, 171, 171},  // 12 application workspace
    {51, 153, 255},   // 13 highlight
    {255, 255, 255},  // 14 highlight text
    {240, 240, 240},  // 15 button face
    {160, 160, 160},  // 16 button shadow
    {109, 109, 109},  // 17 grey text
    {0, 0, 0},        // 18 button text
    {67, 78, 84},     // 19 inactive caption text
    {255, 255, 255},  // 20 button highlight
    {105, 105, 105},  // 21 3-D dark shadow
    {227, 227, 227},  // 22 3-D light
    {0, 0, 0},        // 23 tool tip text
    {255, 255, 225},  // 24 tool tip background
}};

// Advance widths of the printable ASCII characters (space to tilde) of the common sans-serif
// faces, in thousandths of the em.
constexpr std::array<int, 95> kSansWidths{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 to 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : to @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A to M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N to Z
    278, 278, 278, 469, 556, 333,                                                    // [ to `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a to m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n to z
    334, 260, 334, 584};                                                             // { to ~
constexpr int kOtherCharacterWidth = 556;
constexpr double kBoldWidening = 1.08;
constexpr double kLineHeightEm = 1.15;

// The static inside the function is built on first use, so it is ready even for code that runs
// during static initialisation. The reference lets SetDefaultFontMetrics replace the provider in
// place.
std::shared_ptr<const FontMetricsProvider>& DefaultMetricsSlot() {
  static std::shared_ptr<const FontMetricsProvider> slot = std::make_shared<ApproximateFontMetrics>();
  return slot;
}

// Splits at CR LF, LF or CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The pieces are views into the caller's text and are valid only as long as that text is.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // The rest is added even when empty, so the result has at least one line: "" gives one empty
  // line and "a\n" gives "a" and "". Print and TextHeightTwips count on this.
  lines.push_back(text.substr(start));
  return lines;
}

// Accepts two opposite corners in either order: (5,1) and (2,4) give left 2, top 1, right 5,
// bottom 4.
CanvasRect Normalised(CanvasPoint a, CanvasPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::string Num(double v) {
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  // Ten significant digits hide rounding noise, so 0.1 + 0.2 prints as 0.3, and to_chars ignores
  // the locale, which keeps dumps the same everywhere. The longest such text fits well within 32
  // characters.
  const auto written = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
  return std::string(buf, written.ptr);
}

std::string ColourText(Long c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ColourRed(c), ColourGreen(c), ColourBlue(c));
  return buf;
}

std::string PointText(CanvasPoint p) { return "(" + Num(p.x) + "," + Num(p.y) + ")"; }

std::string RectText(const CanvasRect& r) {
  return PointText({r.left, r.top}) + "-" + PointText({r.right, r.bottom});
}

std::string PenText(const CanvasPen& p) {
  std::string s = "pen " + ColourText(p.colour) + " w=" + Num(p.widthTwips) + " style=" + std::to_string(p.style);
  // The mode is written only when it is not CopyPen, so a dump without one means CopyPen.
  if (p.mode != draw_mode::CopyPen) s += " mode=" + std::to_string(p.mode);
  return s;
}

std::string BrushText(const CanvasBrush& b) {
  if (b.style == fill_style::Transparent) return "no fill";
  return "fill " + ColourText(b.colour) + " style=" + std::to_string(b.style);
}

std::string FontText(const CanvasFont& f) {
  std::string s = "font \"" + f.name + "\" " + Num(f.size);
  if (f.bold) s += " bold";
  if (f.italic) s += " italic";
  if (f.underline) s += " underline";
  if (f.strikethru) s += " strikethru";
  if (f.escapement != 0) s += " esc=" + std::to_string(f.escapement);
  return s;
}

std::string PointsText(const std::vector<CanvasPoint>& points) {
  std::string s;
  for (const auto& p : points) s += PointText(p);
  return s;
}

std::string SheetText(const PageSheet& s) {
  return "sheet " + Num(s.paperWidthTwips) + "x" + Num(s.paperHeightTwips) + " at " +
         PointText({s.offsetXTwips, s.offsetYTwips}) + " paper=" + std::to_string(s.paperSize) +
         " orientation=" + std::to_string(s.orientation);
}

std::string PageHeader(const CanvasPage& page) {
  return "page " + Num(page.widthTwips) + "x" + Num(page.heightTwips) + " twips, background " +
         ColourText(page.background) + ", " + SheetText(page.sheet) + ", " + std::to_string(page.ops.size()) +
         " primitives";
}

}  // namespace

// A colour with the top bit set is an index into the system table: 0x8000000F selects entry 15,
// which is 240, 240, 240. The work is done on unsigned bits because such a Long is negative.
Long ResolveColour(Long colour) {
  const auto bits = static_cast<std::uint32_t>(colour);
  if (bits & 0x80000000u) {
    const std::uint32_t index = bits & 0xFFu;
    if (index < kSystemColours.size()) {
      const auto& c = kSystemColours[index];
      return MakeColour(c[0], c[1], c[2]);
    }
    // Indexes 25 to 255 have no table entry and fall back to black.
    return kColourBlack;
  }
  // Drops whatever stands above the 24 colour bits, so equal colours compare equal in recorded
  // primitives.
  return static_cast<Long>(bits & 0xFFFFFFu);
}

// ---- Font metrics -----------------------------------------------------------------------------

double ApproximateFontMetrics::LineWidthTwips(const CanvasFont& font, std::string_view line) const {
  // Sums whole thousandths of the em and scales once at the end. "Hi" at size 10 is 722 + 222 =
  // 944 thousandths, or 9.44 points, before the conversion to twips.
  long thousandths = 0;
  for (unsigned char ch : line) {
    if (ch >= 0x20 && ch < 0x7F) {
      thousandths += kSansWidths[ch - 0x20];
    } else if (ch >= 0xC0) {  // the lead byte of a UTF-8 sequence: one more character
      // Continuation bytes (0x80 to 0xBF) match neither branch, so a character of several bytes is
      // counted once. Control characters add no width either.
      thousandths += kOtherCharacterWidth;
    }
  }
  double width = thousandths / 1000.0 * font.size * kTwipsPerPoint;
  if (font.bold) width *= kBoldWidening;
  return width;
}

double ApproximateFontMetrics::LineHeightTwips(const CanvasFont& font) const {
  return font.size * kTwipsPerPoint * kLineHeightEm;
}

// Returns a shared pointer by value, so a caller's provider stays alive even if the default is
// replaced meanwhile.
std::shared_ptr<const FontMetricsProvider> DefaultFontMetrics() { return DefaultMetricsSlot(); }

void SetDefaultFontMetrics(std::shared_ptr<const FontMetricsProvider> metrics) {
  // A null argument restores the approximate metrics, so the slot is never empty and FontMetrics
  // can dereference it unchecked.
  DefaultMetricsSlot() = metrics ? std::move(metrics) : std::make_shared<ApproximateFontMetrics>();
}

// ---- Pictures and the display list ------------------------------------------------------------

Picture Picture::FromImage(ImageData image, double twipsPerPixel) {
  Picture p;
  p.widthTwips = image.width * twipsPerPixel;
  p.heightTwips = image.height * twipsPerPixel;
  // Moved last, because the width and height are read from the image above.
  p.image = std::move(image);
  return p;
}

Picture Picture::FromDrawing(CanvasPage page) {
  Picture p;
  p.widthTwips = page.widthTwips;
  p.heightTwips = page.heightTwips;
  // The page is held as shared and const, so copies of the picture can refer to one drawing that
  // none of them can alter through it.
  p.drawing = std::make_shared<const CanvasPage>(std::move(page));
  return p;
}

bool operator==(const Picture& a, const Picture& b) {
  if (a.widthTwips != b.widthTwips || a.heightTwips != b.heightTwips || !(a.image == b.image)) return false;
  // Two absent drawings are equal and one absent drawing differs from a present one; only when
  // both exist are the pages compared, by content and not by pointer.
  if (!a.drawing || !b.drawing) return !a.drawing && !b.drawing;
  return *a.drawing == *b.drawing;
}

bool PictureOp::operator==(const PictureOp& o) const {
  if (!(at == o.at) || widthTwips != o.widthTwips || heightTwips != o.heightTwips) return false;
  // Pictures are compared by content too, so two recordings that each hold their own copy of the
  // same picture still match. A picture of a drawing leads back into the page comparison.
  if (!picture || !o.picture) return !picture && !o.picture;
  return *picture == *o.picture;
}

// std::visit needs an overload for every kind of operation, so a new kind in CanvasOp must get its
// text here before the code compiles.
std::string Dump(const CanvasOp& op) {
  struct Visitor {
    std::string operator()(const LineOp& o) const {
      return "line " + PointText(o.from) + "-" + PointText(o.to) + " " + PenText(o.pen);
    }
    std::string operator()(const PolylineOp& o) const {
      return "polyline " + PointsText(o.points) + " " + PenText(o.pen);
    }
    std::string operator()(const PolygonOp& o) const {
      return "polygon " + PointsText(o.points) + " " + PenText(o.pen) + " " + BrushText(o.brush);
    }
    std::string operator()(const RectOp& o) const {
      return "box " + RectText(o.rect) + " " + PenText(o.pen) + " " + BrushText(o.brush);
    }
    std::string operator()(const EllipseOp& o) const {
      std::string s = "ellipse " + PointText(o.centre) + " r=" + Num(o.radiusX) + "x" + Num(o.radiusY);
      if (!o.full) {
        s += " arc " + Num(o.startAngle) + ".." + Num(o.endAngle);
        if (o.radiusToStart) s += " radius-to-start";
        if (o.radiusToEnd) s += " radius-to-end";
      }
      return s + " " + PenText(o.pen) + " " + BrushText(o.brush);
    }
    std::string operator()(const PointOp& o) const {
      std::string s = "point " + PointText(o.at) + " " + ColourText(o.colour) + " size=" + Num(o.sizeTwips);
      if (o.mode != draw_mode::CopyPen) s += " mode=" + std::to_string(o.mode);
      return s;
    }
    std::string operator()(const TextOp& o) const {
      std::string s = "text " + PointText(o.at) + " \"" + o.text + "\" " + FontText(o.font) + " " + ColourText(o.colour);
      if (o.opaque) s += " on " + ColourText(o.backColour);
      return s;
    }
    std::string operator()(const PictureOp& o) const {
      std::string s = "picture " + PointText(o.at) + " " + Num(o.widthTwips) + "x" + Num(o.heightTwips);
      // Leaves before the picture is dereferenced below.
      if (!o.picture) return s + " (none)";
      if (o.picture->image.Valid())
        s += " raster " + std::to_string(o.picture->image.width) + "x" + std::to_string(o.picture->image.height);
      if (o.picture->drawing) s += " drawing of " + std::to_string(o.picture->drawing->ops.size()) + " primitives";
      return s;
    }
    std::string operator()(const ClipOp& o) const { return o.on ? "clip " + RectText(o.rect) : "clip off"; }
  };
  return std::visit(Visitor{}, op);
}

std::string Dump(const CanvasPage& page) {
  std::string s = PageHeader(page) + "\n";
  // Primitives are numbered from 0, the same numbers DescribeDifference reports; the pages of a
  // document are numbered from 1.
  for (std::size_t i = 0; i < page.ops.size(); ++i) s += "  [" + std::to_string(i) + "] " + Dump(page.ops[i]) + "\n";
  return s;
}

std::string Dump(const CanvasDocument& document) {
  std::string s = "document \"" + document.name + "\" on \"" + document.deviceName + "\", " +
                  std::to_string(document.copies) + " copies, " + std::to_string(document.pages.size()) + " pages\n";
  for (std::size_t i = 0; i < document.pages.size(); ++i) s += "page " + std::to_string(i + 1) + ": " + Dump(document.pages[i]);
  return s;
}

// Reports differing page headers first, then only the first differing primitive, since one
// inserted early would make the ones after it differ as well. Equal pages give an empty text.
std::string DescribeDifference(const CanvasPage& a, const CanvasPage& b) {
  if (a == b) return {};
  std::string s;
  if (a.widthTwips != b.widthTwips || a.heightTwips != b.heightTwips || a.background != b.background ||
      !(a.sheet == b.sheet)) {
    s += "first:  " + PageHeader(a) + "\nsecond: " + PageHeader(b) + "\n";
  }
  const std::size_t n = std::min(a.ops.size(), b.ops.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!(a.ops[i] == b.ops[i])) {
      return s + "primitive [" + std::to_string(i) + "] differs:\n  first:  " + Dump(a.ops[i]) +
             "\n  second: " + Dump(b.ops[i]) + "\n";
    }
  }
  // Reached only when the shared stretch of n primitives is equal. With 3 against 5, n is 3 and
  // the text says the second has 2 more, from [3]; ops[n] exists because the longer list goes past
  // n.
  if (a.ops.size() != b.ops.size()) {
    const CanvasPage& longer = a.ops.size() > b.ops.size() ? a : b;
    s += std::string(a.ops.size() > b.ops.size() ? "first" : "second") + " has " +
         std::to_string(longer.ops.size() - n) + " more primitives, from [" + std::to_string(n) + "] " +
         Dump(longer.ops[n]) + "\n";
  }
  return s;
}

// GoogleTest finds a function of this name and signature by argument type and uses it to show a
// value in a failed check. The newline starts the dump on a line of its own.
void PrintTo(const CanvasPage& page, std::ostream* os) { *os << "\n" << Dump(page); }
void PrintTo(const CanvasDocument& document, std::ostream* os) { *os << "\n" << Dump(document); }

// ---- Canvas -------------------------------------------------------------------------------------

Canvas::Canvas(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY)
    : widthTwips_(widthTwips),
      heightTwips_(heightTwips),
      twipsPerPixelX_(twipsPerPixelX),
      twipsPerPixelY_(twipsPerPixelY),
      scaleWidth_(widthTwips),
      scaleHeight_(heightTwips) {}

// Gives the size of one unit of a mode in twips, the common measure for conversions. User depends
// on the current scale and Pixels on the device, the others are fixed; an unknown mode throws.
double Canvas::UnitTwipsX(Integer mode) const {
  switch (mode) {
    case scale_mode::User: return unitX_;
    case scale_mode::Twips: return 1;
    case scale_mode::Points: return kTwipsPerPoint;
    case scale_mode::Pixels: return twipsPerPixelX_;
    case scale_mode::Characters: return 120;
    case scale_mode::Inches: return kTwipsPerInch;
    case scale_mode::Millimetres: return kTwipsPerMillimetre;
    case scale_mode::Centimetres: return kTwipsPerMillimetre * 10;
    case scale_mode::Himetric: return kTwipsPerMillimetre / 100;
    default: throw RuntimeError(Err::InvalidCall);
  }
}

double Canvas::UnitTwipsY(Integer mode) const {
  switch (mode) {
    case scale_mode::User: return unitY_;
    case scale_mode::Pixels: return twipsPerPixelY_;
    case scale_mode::Characters: return 240;
    // Only User, Pixels and Characters differ between the axes (a character cell is 120 by 240
    // twips); the rest, and the error for an unknown mode, come from the horizontal version.
    default: return UnitTwipsX(mode);
  }
}

// In a user scale the extent is given and the unit follows: 3000 twips over a ScaleWidth of 100
// make a unit of 30 twips. In a fixed mode the unit is given and the extent follows, so a resize
// changes the unit in the first case and the extent in the second.
void Canvas::UpdateScaleFactors() {
  if (scaleMode_ == scale_mode::User) {
    // A zero extent gives a unit of 0 instead of a division by zero; code that divides by a unit
    // must therefore test it first, as FromTwipsX does.
    unitX_ = scaleWidth_ != 0 ? widthTwips_ / scaleWidth_ : 0;
    unitY_ = scaleHeight_ != 0 ? heightTwips_ / scaleHeight_ : 0;
  } else {
    unitX_ = UnitTwipsX(scaleMode_);
    unitY_ = UnitTwipsY(scaleMode_);
    scaleWidth_ = widthTwips_ / unitX_;
    scaleHeight_ = heightTwips_ / unitY_;
  }
}

void Canvas::RequireScaleExtent(double value) const {
  // Negative extents pass, since they turn an axis round. NaN is not equal to 0 and is caught by
  // the isfinite test.
  if (value == 0 || !std::isfinite(value)) InvalidProperty();
}

void Canvas::SetScaleMode(Integer mode) {
  if (mode < scale_mode::User || mode > scale_mode::Centimetres) InvalidProperty();
  scaleMode_ = mode;
  // Fixed modes start at 0,0. Choosing User keeps the origin and extents in force, so the
  // coordinates do not jump.
  if (mode != scale_mode::User) {
    scaleLeft_ = 0;
    scaleTop_ = 0;
  }
  UpdateScaleFactors();
}

void Canvas::SetScaleLeft(double value) {
  // A moved origin is a user scale. The extents stay as they were, so the unit keeps its size and
  // only the origin shifts.
  scaleMode_ = scale_mode::User;
  scaleLeft_ = value;
  UpdateScaleFactors();
}

void Canvas::SetScaleTop(double value) {
  scaleMode_ = scale_mode::User;
  scaleTop_ = value;
  UpdateScaleFactors();
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
  // Both extents are checked before anything is stored, so a refused call leaves the old scale
  // whole.
  RequireScaleExtent(x2 - x1);
  RequireScaleExtent(y2 - y1);
  scaleMode_ = scale_mode::User;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  // May be negative: Scale(0, 100, 100, 0) on a height of 2000 twips gives -100 and a vertical
  // unit of -20, so FromTwipsY turns 0 twips into 100 and 2000 twips into 0, with y growing
  // upwards.
  scaleHeight_ = y2 - y1;
  UpdateScaleFactors();
}

void Canvas::Scale() { SetScaleMode(scale_mode::Twips); }

// Converts a length by way of twips, leaving the scale origin out: 1 inch becomes 72 points. It
// suits sizes, not positions.
double Canvas::ScaleX(double value, Integer fromMode, Integer toMode) const {
  const double to = UnitTwipsX(toMode);
  // A user scale over a surface of zero width has a unit of 0, which cannot be divided by.
  if (to == 0) throw RuntimeError(Err::DivisionByZero);
  return value * UnitTwipsX(fromMode) / to;
}

double Canvas::ScaleY(double value, Integer fromMode, Integer toMode) const {
  const double to = UnitTwipsY(toMode);
  if (to == 0) throw RuntimeError(Err::DivisionByZero);
  return value * UnitTwipsY(fromMode) / to;
}

// With a unit of 0 no position can be told from another, so the origin is returned.
double Canvas::FromTwipsX(double twips) const { return unitX_ != 0 ? scaleLeft_ + twips / unitX_ : scaleLeft_; }
double Canvas::FromTwipsY(double twips) const { return unitY_ != 0 ? scaleTop_ + twips / unitY_ : scaleTop_; }

void Canvas::SetSizeTwips(double widthTwips, double heightTwips) {
  // Negative sizes become 0, and so does NaN, because std::max keeps its first argument when the
  // comparison is false.
  widthTwips_ = std::max(0.0, widthTwips);
  heightTwips_ = std::max(0.0, heightTwips);
  UpdateScaleFactors();
  // Called last, so the handler already sees the new size and scale factors.
  SizeChanged();
}

void Canvas::SetTwipsPerPixel(double x, double y) {
  // Written as !(x > 0) so that NaN is refused along with zero and negative values.
  if (!(x > 0) || !(y > 0)) InvalidProperty();
  twipsPerPixelX_ = x;
  twipsPerPixelY_ = y;
  UpdateScaleFactors();
}

void Canvas::SetBackColor(Long colour) {
  // Stored unresolved, so a system colour index reads back as it was set; it is resolved where it
  // is used.
  backColor_ = colour;
  if (BackColorErases()) Erase(ResolveColour(colour));
}

void Canvas::SetFillStyle(Integer style) {
  if (style < fill_style::Solid || style > fill_style::DiagonalCross) InvalidProperty();
  fillStyle_ = style;
}

void Canvas::SetDrawWidth(Integer width) {
  if (width < 1) InvalidProperty();
  drawWidth_ = width;
}

void Canvas::SetDrawStyle(Integer style) {
  if (style < draw_style::Solid || style > draw_style::InsideSolid) InvalidProperty();
  drawStyle_ = style;
}

void Canvas::SetDrawMode(Integer mode) {
  if (mode < draw_mode::Blackness || mode > draw_mode::Whiteness) InvalidProperty();
  drawMode_ = mode;
}

void Canvas::SetFont(const CanvasFont& font) {
  // The negated comparison refuses NaN as well; SetFontSize applies the same limits, so keep the
  // two in step.
  if (!(font.size > 0) || font.size > 2160) InvalidProperty();
  font_ = font;
}

void Canvas::SetFontSize(double points) {
  if (!(points > 0) || points > 2160) InvalidProperty();
  font_.size = points;
}

const FontMetricsProvider& Canvas::FontMetrics() const {
  if (metrics_) return *metrics_;
  // The default is looked up on each call, so a canvas without its own provider follows a later
  // SetDefaultFontMetrics. Do not keep the reference across such a change.
  return *DefaultMetricsSlot();
}

double Canvas::TextWidthTwips(std::string_view text) const {
  double widest = 0;
  for (auto line : SplitLines(text)) widest = std::max(widest, FontMetrics().LineWidthTwips(font_, line));
  return widest;
}

double Canvas::TextHeightTwips(std::string_view text) const {
  return static_cast<double>(SplitLines(text).size()) * FontMetrics().LineHeightTwips(font_);
}

double Canvas::TextWidth(std::string_view text) const {
  return unitX_ != 0 ? TextWidthTwips(text) / unitX_ : 0;
}

double Canvas::TextHeight(std::string_view text) const {
  return unitY_ != 0 ? TextHeightTwips(text) / unitY_ : 0;
}

CanvasPen Canvas::CurrentPen(Long colour) const {
  CanvasPen pen;
  pen.colour = ResolveColour(colour);
  // The horizontal pixel size sets the thickness for lines in any direction: a DrawWidth of 3 at
  // 15 twips per pixel is 45 twips.
  pen.widthTwips = drawWidth_ * twipsPerPixelX_;
  pen.style = drawStyle_;
  // Patterned lines exist only one pixel wide; wider ones are drawn solid.
  if (drawWidth_ > 1 && drawStyle_ >= draw_style::Dash && drawStyle_ <= draw_style::DashDotDot) {
    pen.style = draw_style::Solid;
  }
  pen.mode = drawMode_;
  return pen;
}

CanvasBrush Canvas::CurrentBrush() const { return {ResolveColour(fillColor_), fillStyle_}; }

void Canvas::Cls() {
  Erase(ResolveColour(backColor_));
  // The position becomes 0,0 in user units, which is the top left corner only when the scale
  // origin is 0,0.
  currentX_ = 0;
  currentY_ = 0;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<Long> colour, LineForm form) {
  const CanvasPoint a{ToTwipsX(x1), ToTwipsY(y1)};
  const CanvasPoint b{ToTwipsX(x2), ToTwipsY(y2)};
  const Long c = colour.value_or(foreColor_);
  switch (form) {
    case LineForm::Line:
      Emit(LineOp{a, b, CurrentPen(c)});
      break;
    case LineForm::Box:
      // Only boxes have their corners sorted; a plain line keeps its direction from first to
      // second point.
      Emit(RectOp{Normalised(a, b), CurrentPen(c), CurrentBrush()});
      break;
    case LineForm::FilledBox:
      // A filled box takes the line's colour and a solid fill, whatever fillColor_ and fillStyle_
      // say.
      Emit(RectOp{Normalised(a, b), CurrentPen(c), CanvasBrush{ResolveColour(c), fill_style::Solid}});
      break;
  }
  // Kept in user units as passed in, so that LineTo can go on from the second point.
  currentX_ = x2;
  currentY_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<Long> colour, LineForm form) {
  Line(currentX_, currentY_, x2, y2, colour, form);
}

void Canvas::Polyline(std::span<const CanvasPoint> points, std::optional<Long> colour) {
  // Fewer than two points draw nothing. Neither Polyline nor Polygon moves the current position.
  if (points.size() < 2) return;
  PolylineOp op;
  op.points.reserve(points.size());
  for (const auto& p : points) op.points.push_back({ToTwipsX(p.x), ToTwipsY(p.y)});
  op.pen = CurrentPen(colour.value_or(foreColor_));
  Emit(std::move(op));
}

void Canvas::Polygon(std::span<const CanvasPoint> points, std::optional<Long> colour) {
  if (points.size() < 2) return;
  PolygonOp op;
  op.points.reserve(points.size());
  for (const auto& p : points) op.points.push_back({ToTwipsX(p.x), ToTwipsY(p.y)});
  op.pen = CurrentPen(colour.value_or(foreColor_));
  op.brush = CurrentBrush();
  Emit(std::move(op));
}

void Canvas::Circle(double x, double y, double radius, std::optional<Long> colour, std::optional<double> start,
                    std::optional<double> end, std::optional<double> aspect) {
  // Lets a full turn that was computed with a small rounding error pass the limit.
  constexpr double kAngleSlack = 1e-9;
  for (const auto& angle : {start, end}) {
    // The comparison is negated so that a NaN angle throws too.
    if (angle && !(std::fabs(*angle) <= kTwoPi + kAngleSlack)) throw RuntimeError(Err::InvalidCall);
  }
  EllipseOp op;
  op.centre = {ToTwipsX(x), ToTwipsY(y)};
  // The radius is measured in horizontal units for both axes; the absolute value covers a scale
  // whose x axis runs backwards.
  const double r = std::fabs(radius * unitX_);
  const double a = std::fabs(aspect.value_or(1.0));
  // The radius is the longer half axis and the aspect is height over width: a radius of 100 gives
  // 100 by 50 at aspect 0.5 and 50 by 100 at aspect 2.
  if (a < 1) {
    op.radiusX = r;
    op.radiusY = r * a;
  } else {
    op.radiusX = r / a;
    op.radiusY = r;
  }
  op.full = !start && !end;
  if (!op.full) {
    double s = start.value_or(0.0);
    double e = end.value_or(kTwoPi);
    // The sign is a flag, not a direction: a start of -1 begins the arc at angle 1 and also asks
    // for the radius to that end.
    op.radiusToStart = s < 0;
    op.radiusToEnd = e < 0;
    op.startAngle = std::fabs(s);
    op.endAngle = std::fabs(e);
  }
  op.pen = CurrentPen(colour.value_or(foreColor_));
  // Only a closed outline is filled: a full ellipse, or an arc with both radii. The others get a
  // transparent brush.
  const bool closed = op.full || (op.radiusToStart && op.radiusToEnd);
  op.brush = closed ? CurrentBrush() : CanvasBrush{ResolveColour(fillColor_), fill_style::Transparent};
  Emit(std::move(op));
  currentX_ = x;
  currentY_ = y;
}

void Canvas::PSet(double x, double y, std::optional<Long> colour) {
  Emit(PointOp{{ToTwipsX(x), ToTwipsY(y)}, ResolveColour(colour.value_or(foreColor_)), drawWidth_ * twipsPerPixelX_,
               drawMode_});
  currentX_ = x;
  currentY_ = y;
}

void Canvas::Print(std::string_view text, PrintEnd end) {
  const auto lines = SplitLines(text);
  const double lineTwips = FontMetrics().LineHeightTwips(font_);
  // Carries the sign of the unit: a line of 240 twips with a vertical unit of -20 gives -12, so
  // adding it still moves down the page.
  const double lineUser = unitY_ != 0 ? lineTwips / unitY_ : 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto line = lines[i];
    // An empty line records no primitive but still moves the position below.
    if (!line.empty()) {
      TextOp op;
      op.at = {ToTwipsX(currentX_), ToTwipsY(currentY_)};
      op.text = std::string(line);
      op.font = font_;
      op.colour = ResolveColour(foreColor_);
      op.opaque = !fontTransparent_;
      op.backColour = ResolveColour(backColor_);
      Emit(std::move(op));
    }
    const bool last = i + 1 == lines.size();
    if (last && end == PrintEnd::SameLine) {
      // The pen moves along the text's own line.
      const double w = FontMetrics().LineWidthTwips(font_, line);
      // Escapement is in tenths of a degree, so 900 is a quarter turn: the cosine is about 0 and
      // the sine 1, and the position moves by the full width vertically.
      const double angle = font_.escapement / 10.0 * std::numbers::pi / 180.0;
      if (unitX_ != 0) currentX_ += w * std::cos(angle) / unitX_;
      // Subtracted because twips grow downwards, while a positive angle turns the text upwards.
      if (unitY_ != 0) currentY_ -= w * std::sin(angle) / unitY_;
    } else {
      // Each further line starts at the left edge of the scale, not at the x where the text began.
      currentX_ = scaleLeft_;
      currentY_ += lineUser;
    }
  }
}

void Canvas::PaintPicture(const Picture& picture, double x, double y, std::optional<double> width,
                          std::optional<double> height) {
  if (picture.IsEmpty()) throw RuntimeError(481, "Invalid picture", "");
  PictureOp op;
  op.at = {ToTwipsX(x), ToTwipsY(y)};
  // A given width is in user units and is converted; a missing one falls back to the picture's own
  // size, which is already in twips. Height works the same way on its own.
  op.widthTwips = width ? *width * unitX_ : picture.widthTwips;
  op.heightTwips = height ? *height * unitY_ : picture.heightTwips;
  // The operation holds its own const Picture, so assigning to the caller's picture afterwards
  // does not change what was recorded.
  op.picture = std::make_shared<const Picture>(picture);
  Emit(std::move(op));
}

void Canvas::SetClip(double x1, double y1, double x2, double y2) {
  // The corners are sorted after conversion, because a reversed axis swaps which one is left or
  // top.
  Emit(ClipOp{true, Normalised({ToTwipsX(x1), ToTwipsY(y1)}, {ToTwipsX(x2), ToTwipsY(y2)})});
}

void Canvas::ClearClip() { Emit(ClipOp{false, {}}); }

// ---- RecordingCanvas ------------------------------------------------------------------------------

RecordingCanvas::RecordingCanvas(double widthTwips, double heightTwips, double twipsPerPixel)
    : Canvas(widthTwips, heightTwips, twipsPerPixel, twipsPerPixel) {
  // Fills the page here because the base constructor does not call SizeChanged; later resizes go
  // through that.
  page_.widthTwips = WidthTwips();
  page_.heightTwips = HeightTwips();
  page_.sheet.paperWidthTwips = WidthTwips();
  page_.sheet.paperHeightTwips = HeightTwips();
}

// Copies the page, so drawing on does not alter a picture already taken.
Picture RecordingCanvas::Snapshot() const { return Picture::FromDrawing(page_); }

void RecordingCanvas::Emit(CanvasOp op) {
  page_.ops.push_back(std::move(op));
  // Notifies after the append, so the callback finds the new primitive in the page.
  Changed();
}

void RecordingCanvas::Erase(Long background) {
  // Erasing forgets the earlier primitives instead of painting over them, which also keeps the
  // list from growing without end. Recorded clips go with them.
  page_.ops.clear();
  page_.background = background;
  Changed();
}

// Updates the page and its sheet together. Primitives already recorded keep their positions in
// twips and are not rescaled.
void RecordingCanvas::SizeChanged() {
  page_.widthTwips = WidthTwips();
  page_.heightTwips = HeightTwips();
  page_.sheet.paperWidthTwips = WidthTwips();
  page_.sheet.paperHeightTwips = HeightTwips();
  Changed();
}

void RecordingCanvas::Changed() {
  // The callback is optional; calling an empty std::function would throw.
  if (onChanged_) onChanged_();
}

}  // namespace qn7
