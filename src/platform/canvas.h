#pragma once
// The drawing surface of diagrams, pictures and printed pages. It behaves like a classic picture
// box or printer object: the caller draws in its own user scale, with a current position, a pen
// (colour, width, style), a fill (colour, style) and a font. Every primitive is resolved here to
// twips (1/1440 inch, measured from the drawing area's upper-left corner, y downwards) with the
// style it was drawn with, and handed to the concrete surface: a recording (display list) in the
// core, a painter in the gui.
#include "runtime/print_end.h"
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/twips.h"
#include "runtime/types.h"
#include "platform/clipboard.h"

namespace qn7 {

constexpr double kTwipsPerMillimetre = kTwipsPerInch / kMmPerInch;

// Colours are Windows RGB longs: red in the low byte, then green, then blue (0x00BBGGRR).
constexpr Long MakeColour(int red, int green, int blue) {
  return static_cast<Long>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int ColourRed(Long c) { return c & 0xFF; }
constexpr int ColourGreen(Long c) { return (c >> 8) & 0xFF; }
constexpr int ColourBlue(Long c) { return (c >> 16) & 0xFF; }
constexpr Long kColourBlack = 0x000000;
constexpr Long kColourWhite = 0xFFFFFF;
// A system colour (high bit set, index in the low byte: 0x80000005 the window background, ...)
// becomes the plain colour of a default desktop; a plain colour loses anything above 24 bits.
Long ResolveColour(Long colour);

// ScaleMode values.
namespace scale_mode {
constexpr Integer User = 0, Twips = 1, Points = 2, Pixels = 3, Characters = 4, Inches = 5,
                  Millimetres = 6, Centimetres = 7;
constexpr Integer Himetric = 8;  // only as a unit of ScaleX / ScaleY
}  // namespace scale_mode

// DrawStyle values. Dashes and dots show only at a drawing width of one pixel; wider lines are solid.
namespace draw_style {
constexpr Integer Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5,
                  InsideSolid = 6;
}

// FillStyle values; hatches are drawn in the fill colour over what lies beneath.
namespace fill_style {
constexpr Integer Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3,
                  UpwardDiagonal = 4, DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7;
}

// DrawMode values: how the pen combines with what is already drawn (raster surfaces only).
namespace draw_mode {
constexpr Integer Blackness = 1, NotMergePen = 2, MaskNotPen = 3, NotCopyPen = 4, MaskPenNot = 5,
                  Invert = 6, XorPen = 7, NotMaskPen = 8, MaskPen = 9, NotXorPen = 10, Nop = 11,
                  MergeNotPen = 12, CopyPen = 13, MergePenNot = 14, MergePen = 15, Whiteness = 16;
}

struct CanvasPoint {
  double x = 0;
  double y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

// left <= right and top <= bottom once a primitive is resolved.
struct CanvasRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool operator==(const CanvasRect&) const = default;
};

struct CanvasFont {
  std::string name = "Arial";
  double size = 8;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  // Angle of the text line, tenths of a degree counter-clockwise; the text turns about its
  // upper-left corner.
  Integer escapement = 0;
  bool operator==(const CanvasFont&) const = default;
};

// Measures text for TextWidth / TextHeight and for moving the current position after a print.
class FontMetricsProvider {
 public:
  virtual ~FontMetricsProvider() = default;
  // Advance width of one line of text (no line breaks), twips.
  virtual double LineWidthTwips(const CanvasFont& font, std::string_view line) const = 0;
  // Height of one text line (ascent plus descent), twips.
  virtual double LineHeightTwips(const CanvasFont& font) const = 0;
};

// The core's own measure: character widths of the common sans-serif faces, scaled to the size.
// Close enough to lay out diagrams; the gui installs the real one.
class ApproximateFontMetrics : public FontMetricsProvider {
 public:
  double LineWidthTwips(const CanvasFont& font, std::string_view line) const override;
  double LineHeightTwips(const CanvasFont& font) const override;
};

// The measure canvases use unless they are given their own. Passing nullptr restores the
// approximate one.
std::shared_ptr<const FontMetricsProvider> DefaultFontMetrics();
void SetDefaultFontMetrics(std::shared_ptr<const FontMetricsProvider> metrics);

// ---------------------------------------------------------------------------------------------
// Display list: the primitives in twips with their resolved style.

struct CanvasPen {
  Long colour = kColourBlack;
  double widthTwips = 15;
  Integer style = draw_style::Solid;  // after the rule that wide lines are solid
  Integer mode = draw_mode::CopyPen;
  bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
  Long colour = kColourBlack;
  Integer style = fill_style::Transparent;
  bool operator==(const CanvasBrush&) const = default;
};

struct CanvasPage;

// A picture to paint: a raster image or a recorded drawing, with its natural size.
struct Picture {
  double widthTwips = 0;
  double heightTwips = 0;
  ImageData image;                            // raster form
  std::shared_ptr<const CanvasPage> drawing;  // vector form

  bool IsEmpty() const { return !image.Valid() && !drawing; }
  // A raster picture whose pixels measure `twipsPerPixel` (15 on a 96 dpi screen).
  static Picture FromImage(ImageData image, double twipsPerPixel = 15);
  static Picture FromDrawing(CanvasPage page);
};
bool operator==(const Picture& a, const Picture& b);  // by content

struct LineOp {
  CanvasPoint from;
  CanvasPoint to;
  CanvasPen pen;
  bool operator==(const LineOp&) const = default;
};

struct PolylineOp {
  std::vector<CanvasPoint> points;
  CanvasPen pen;
  bool operator==(const PolylineOp&) const = default;
};

struct PolygonOp {
  std::vector<CanvasPoint> points;
  CanvasPen pen;
  CanvasBrush brush;
  bool operator==(const PolygonOp&) const = default;
};

struct RectOp {
  CanvasRect rect;
  CanvasPen pen;
  CanvasBrush brush;
  bool operator==(const RectOp&) const = default;
};

// A circle, ellipse, arc or pie. Angles in radians, counter-clockwise as seen on the surface,
// 0 at three o'clock; the arc runs from startAngle to endAngle counter-clockwise. A full ellipse
// and a closed pie (both radii drawn) take the brush; an open arc does not.
struct EllipseOp {
  CanvasPoint centre;
  double radiusX = 0;
  double radiusY = 0;
  bool full = true;
  double startAngle = 0;
  double endAngle = 0;
  bool radiusToStart = false;
  bool radiusToEnd = false;
  CanvasPen pen;
  CanvasBrush brush;
  bool operator==(const EllipseOp&) const = default;
};

// A point of the pen's colour, `sizeTwips` across.
struct PointOp {
  CanvasPoint at;
  Long colour = kColourBlack;
  double sizeTwips = 15;
  Integer mode = draw_mode::CopyPen;
  bool operator==(const PointOp&) const = default;
};

// One line of text; `at` is the upper-left corner of its cell.
struct TextOp {
  CanvasPoint at;
  std::string text;
  CanvasFont font;
  Long colour = kColourBlack;
  bool opaque = false;  // the cell is first filled with backColour
  Long backColour = kColourWhite;
  bool operator==(const TextOp&) const = default;
};

// The picture's upper-left corner at `at`, stretched to the size; a negative width or height
// mirrors it.
struct PictureOp {
  CanvasPoint at;
  double widthTwips = 0;
  double heightTwips = 0;
  std::shared_ptr<const Picture> picture;
  bool operator==(const PictureOp& o) const;
};

// Drawing after a ClipOp stays inside its rectangle (and always inside the drawing area) until
// the next ClipOp; `on` false lifts the clip.
struct ClipOp {
  bool on = false;
  CanvasRect rect;
  bool operator==(const ClipOp&) const = default;
};

using CanvasOp =
    std::variant<LineOp, PolylineOp, PolygonOp, RectOp, EllipseOp, PointOp, TextOp, PictureOp, ClipOp>;

// Where a drawing area sits on a sheet of paper; for a screen canvas the sheet is the area.
struct PageSheet {
  double paperWidthTwips = 0;
  double paperHeightTwips = 0;
  double offsetXTwips = 0;  // the drawing area's upper-left corner on the sheet
  double offsetYTwips = 0;
  Integer paperSize = 0;    // printer paper code; 0 for a screen canvas
  Integer orientation = 1;  // 1 portrait, 2 landscape
  bool operator==(const PageSheet&) const = default;
};

// A recorded drawing: its area, background and primitives in drawing order.
struct CanvasPage {
  double widthTwips = 0;
  double heightTwips = 0;
  Long background = kColourWhite;
  PageSheet sheet;
  std::vector<CanvasOp> ops;
  bool operator==(const CanvasPage&) const = default;
};

// Printed pages of one document.
struct CanvasDocument {
  std::string name;
  std::string deviceName;
  Integer copies = 1;
  std::vector<CanvasPage> pages;
  bool operator==(const CanvasDocument&) const = default;
};

// Readable forms for test failure messages: one primitive a line.
std::string Dump(const CanvasOp& op);
std::string Dump(const CanvasPage& page);
std::string Dump(const CanvasDocument& document);
// Where two drawings part: the first differing primitive (or size, background) of each, or
// empty when they are equal.
std::string DescribeDifference(const CanvasPage& a, const CanvasPage& b);
void PrintTo(const CanvasPage& page, std::ostream* os);
void PrintTo(const CanvasDocument& document, std::ostream* os);

// ---------------------------------------------------------------------------------------------

enum class LineForm { Line, Box, FilledBox };  // Line ... , B / , BF

class Canvas {
 public:
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The drawing area, twips.
  double WidthTwips() const { return widthTwips_; }
  double HeightTwips() const { return heightTwips_; }
  double TwipsPerPixelX() const { return twipsPerPixelX_; }
  double TwipsPerPixelY() const { return twipsPerPixelY_; }

  // ---- Scale. Setting any of the four scale values makes the mode User; setting a unit mode
  // puts the origin at the upper-left corner and measures the area in that unit.
  Integer ScaleMode() const { return scaleMode_; }
  void SetScaleMode(Integer mode);
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  void SetScaleLeft(double value);
  void SetScaleTop(double value);
  // Scale (x1, y1)-(x2, y2): (x1, y1) is the upper-left corner, (x2, y2) the lower-right; y1 > y2
  // makes y grow upwards.
  void Scale(double x1, double y1, double x2, double y2);
  void Scale();  // back to twips from the upper-left corner
  // Converts a horizontal / vertical extent between units (scale_mode values; User is this
  // canvas's user scale).
  double ScaleX(double value, Integer fromMode, Integer toMode) const;
  double ScaleY(double value, Integer fromMode, Integer toMode) const;

  // User coordinates to twips of the drawing area and back.
  double ToTwipsX(double x) const { return (x - scaleLeft_) * unitX_; }
  double ToTwipsY(double y) const { return (y - scaleTop_) * unitY_; }
  double FromTwipsX(double twips) const;
  double FromTwipsY(double twips) const;

  // ---- Current position, user units.
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // ---- Colours and styles. Invalid style numbers raise error 380.
  Long ForeColor() const { return foreColor_; }
  void SetForeColor(Long colour) { foreColor_ = colour; }
  Long BackColor() const { return backColor_; }
  // On a screen canvas a new background colour erases the drawing, as a picture box does.
  void SetBackColor(Long colour);
  Long FillColor() const { return fillColor_; }
  void SetFillColor(Long colour) { fillColor_ = colour; }
  Integer FillStyle() const { return fillStyle_; }
  void SetFillStyle(Integer style);
  Integer DrawWidth() const { return drawWidth_; }  // pixels of the surface
  void SetDrawWidth(Integer width);
  Integer DrawStyle() const { return drawStyle_; }
  void SetDrawStyle(Integer style);
  Integer DrawMode() const { return drawMode_; }
  void SetDrawMode(Integer mode);

  // ---- Font.
  const CanvasFont& Font() const { return font_; }
  void SetFont(const CanvasFont& font);
  const std::string& FontName() const { return font_.name; }
  void SetFontName(std::string name) { font_.name = std::move(name); }
  double FontSize() const { return font_.size; }
  void SetFontSize(double points);  // above 0 and at most 2160
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool on) { font_.bold = on; }
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool on) { font_.italic = on; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool on) { font_.underline = on; }
  bool FontStrikethru() const { return font_.strikethru; }
  void SetFontStrikethru(bool on) { font_.strikethru = on; }
  Integer FontEscapement() const { return font_.escapement; }  // tenths of a degree
  void SetFontEscapement(Integer tenths) { font_.escapement = tenths; }
  bool FontTransparent() const { return fontTransparent_; }
  void SetFontTransparent(bool on) { fontTransparent_ = on; }

  // ---- Text measure, in user units of the current scale: TextHeight is negative when y grows
  // upwards. Several lines: the widest line, and the height of all lines.
  void SetFontMetrics(std::shared_ptr<const FontMetricsProvider> metrics) { metrics_ = std::move(metrics); }
  const FontMetricsProvider& FontMetrics() const;
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;
  double TextWidthTwips(std::string_view text) const;
  double TextHeightTwips(std::string_view text) const;

  // ---- Drawing, user units. An omitted colour is ForeColor.
  // Clears the drawing to BackColor and puts the current position at (0, 0).
  virtual void Cls();
  // A line, or with Box the outline of the box with these corners filled by FillStyle and
  // FillColor, or with FilledBox a box filled in the line's colour. The current position ends at
  // (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<Long> colour = {},
            LineForm form = LineForm::Line);
  void LineTo(double x2, double y2, std::optional<Long> colour = {}, LineForm form = LineForm::Line);
  void Polyline(std::span<const CanvasPoint> points, std::optional<Long> colour = {});
  // A closed outline filled by FillStyle and FillColor.
  void Polygon(std::span<const CanvasPoint> points, std::optional<Long> colour = {});
  // Circle (x, y), radius, colour, start, end, aspect. The radius is in horizontal units; aspect
  // below 1 flattens the circle vertically, above 1 narrows it horizontally. start/end (radians,
  // -2 pi to 2 pi) give an arc; a negative one also draws the radius to that end, and with both
  // negative the pie is closed and filled. Error 5 for angles beyond 2 pi. The current position
  // ends at the centre.
  void Circle(double x, double y, double radius, std::optional<Long> colour = {},
              std::optional<double> start = {}, std::optional<double> end = {},
              std::optional<double> aspect = {});
  // A point DrawWidth pixels across; the current position ends there.
  void PSet(double x, double y, std::optional<Long> colour = {});
  // Text at the current position in ForeColor and the font. NewLine ends the line: back to the
  // left edge (ScaleLeft), one text line down. SameLine leaves the position after the text.
  // Line breaks in the text start new lines at the left edge.
  void Print(std::string_view text, PrintEnd end = PrintEnd::NewLine);
  // The picture with its upper-left corner at (x, y), at its own size unless a width / height is
  // given (user units; a negative one mirrors it).
  void PaintPicture(const Picture& picture, double x, double y, std::optional<double> width = {},
                    std::optional<double> height = {});
  // Drawing stays inside the box with these corners until ClearClip.
  void SetClip(double x1, double y1, double x2, double y2);
  void ClearClip();

 protected:
  Canvas(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY);
  // A new size keeps a user scale's numbers (the drawing stretches); a unit scale re-measures.
  void SetSizeTwips(double widthTwips, double heightTwips);
  void SetTwipsPerPixel(double x, double y);

  // The concrete surface: receives every primitive resolved to twips.
  virtual void Emit(CanvasOp op) = 0;
  // The drawing is wiped to this colour.
  virtual void Erase(Long background) = 0;
  // Screens erase on a new BackColor; paper does not.
  virtual bool BackColorErases() const { return true; }
  virtual void SizeChanged() {}

  CanvasPen CurrentPen(Long colour) const;
  CanvasBrush CurrentBrush() const;

 private:
  double UnitTwipsX(Integer mode) const;
  double UnitTwipsY(Integer mode) const;
  void UpdateScaleFactors();
  void RequireScaleExtent(double value) const;

  double widthTwips_;
  double heightTwips_;
  double twipsPerPixelX_;
  double twipsPerPixelY_;
  Integer scaleMode_ = scale_mode::Twips;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_ = 0;
  double scaleHeight_ = 0;
  double unitX_ = 1;  // twips per user unit
  double unitY_ = 1;
  double currentX_ = 0;
  double currentY_ = 0;
  Long foreColor_ = kColourBlack;
  Long backColor_ = kColourWhite;
  Long fillColor_ = kColourBlack;
  Integer fillStyle_ = fill_style::Transparent;
  Integer drawWidth_ = 1;
  Integer drawStyle_ = draw_style::Solid;
  Integer drawMode_ = draw_mode::CopyPen;
  CanvasFont font_;
  bool fontTransparent_ = true;
  std::shared_ptr<const FontMetricsProvider> metrics_;
};

// Keeps what is drawn as a display list: the picture of a picture box held in memory, and what
// tests compare.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(double widthTwips = 0, double heightTwips = 0, double twipsPerPixel = 15);
  using Canvas::SetSizeTwips;
  using Canvas::SetTwipsPerPixel;

  const CanvasPage& Page() const { return page_; }
  const std::vector<CanvasOp>& Ops() const { return page_.ops; }
  // The drawing as it stands, as a picture (the picture box's Image).
  Picture Snapshot() const;
  // Called after every change of the drawing (a window repaints then).
  void SetOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

 protected:
  void Emit(CanvasOp op) override;
  void Erase(Long background) override;
  void SizeChanged() override;

 private:
  void Changed();
  CanvasPage page_;
  std::function<void()> onChanged_;
};

}  // namespace qn7
