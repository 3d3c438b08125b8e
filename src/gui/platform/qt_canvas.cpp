/*
 * Replays recorded pages on a QPainter and converts colours, fonts and images between the canvas
 * types and Qt's. PaintPage is the core: it scales the painter so that one unit is one twip, fills
 * the background and feeds the operations in order to an OpPainter, which carries the current clip
 * from one to the next. RenderPage calls it for an image and PaintDocument for each sheet of a
 * paged device; SaveDocumentPdf runs the latter into memory and then writes the file. A picture
 * that is itself a drawing goes back through PaintPage, so pages can nest.
 */
#include "gui/platform/qt_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>

#include "runtime/runtime_error.h"
#include "platform/atomic_file.h"

namespace qn7::gui {

namespace {

// A hatch repeats every 8 screen pixels and is drawn one screen pixel wide, whatever the device.
constexpr double kHatchSpacingTwips = 120;
constexpr double kHatchLineTwips = 15;
// A point this small is one square dot; larger points are round.
constexpr double kSquareDotTwips = 15;
constexpr int kPrinterError = 482;

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QRectF ToQRect(const CanvasRect& r) { return QRectF(r.left, r.top, r.Width(), r.Height()); }

QPointF ToQPoint(const CanvasPoint& p) { return QPointF(p.x, p.y); }

// The pen is Qt's source and the surface its destination, so MaskPenNot (pen and not surface)
// becomes SourceAndNotDestination. ApplyMode handles the plain modes before it calls this; a mode
// without a case here paints normally.
QPainter::CompositionMode RasterOpOf(Integer mode) {
  switch (mode) {
    case draw_mode::NotMergePen: return QPainter::RasterOp_NotSourceAndNotDestination;
    case draw_mode::MaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case draw_mode::MaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case draw_mode::Invert: return QPainter::RasterOp_NotDestination;
    case draw_mode::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case draw_mode::NotMaskPen: return QPainter::RasterOp_NotSourceOrNotDestination;
    case draw_mode::MaskPen: return QPainter::RasterOp_SourceAndDestination;
    case draw_mode::NotXorPen: return QPainter::RasterOp_NotSourceXorDestination;
    case draw_mode::MergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case draw_mode::MergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case draw_mode::MergePen: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

// Paints primitives in twips coordinates on a painter already transformed to twips.
class OpPainter {
 public:
  // Painter and clip belong to the caller and must outlive this object. The painter must already
  // be active, since its engine tells here whether bitwise modes can be used.
  OpPainter(QPainter& painter, std::optional<CanvasRect>& clip) : p_(painter), clip_(clip) {
    const QPaintEngine* engine = painter.paintEngine();
    rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
  }

  void Paint(const CanvasOp& op) {
    if (const auto* c = std::get_if<ClipOp>(&op)) {
      // A clip operation draws nothing. It replaces the clip for the operations after it instead
      // of narrowing the earlier one, and switching it off leaves just the page's own area.
      clip_ = c->on ? std::optional<CanvasRect>(c->rect) : std::nullopt;
      return;
    }
    // Each operation gets its own saved state, so no pen, rotation or composition mode leaks into
    // the next. The clip is therefore set anew every time, and before Draw, because text and
    // pictures move the origin.
    p_.save();
    if (clip_) p_.setClipRect(ToQRect(*clip_), Qt::IntersectClip);
    std::visit([this](const auto& o) { Draw(o); }, op);
    p_.restore();
  }

 private:
  // Sets the raster operation of `mode` and adjusts the colour; false when nothing is drawn.
  bool ApplyMode(Integer mode, QColor& colour) {
    switch (mode) {
      case draw_mode::Nop: return false;
      case draw_mode::CopyPen: return true;
      case draw_mode::Blackness: colour = Qt::black; return true;
      case draw_mode::Whiteness: colour = Qt::white; return true;
      case draw_mode::NotCopyPen:
        // Inverts each channel: (200, 100, 0) becomes (55, 155, 255).
        colour = QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
        return true;
      default:
        // Bitwise modes combine whole pixels, so smoothing goes off with them. The mode stays on
        // the painter until Paint restores it, so a Fill that follows uses it too. An engine
        // without these modes paints the plain colour.
        if (rasterOps_) {
          p_.setRenderHint(QPainter::Antialiasing, false);
          p_.setCompositionMode(RasterOpOf(mode));
        }
        return true;
    }
  }

  QPen MakePen(const CanvasPen& pen, const QColor& colour) const {
    if (pen.style == draw_style::Transparent) return QPen(Qt::NoPen);
    QPen q(colour);
    // The painter is in twips, so the width needs no conversion. A width of zero is Qt's cosmetic
    // pen, one device pixel at any scale.
    q.setWidthF(pen.widthTwips);
    q.setJoinStyle(Qt::RoundJoin);
    q.setCapStyle(Qt::RoundCap);
    QList<qreal> dashes;
    switch (pen.style) {
      case draw_style::Dash: dashes = {18, 6}; break;
      case draw_style::Dot: dashes = {3, 3}; break;
      case draw_style::DashDot: dashes = {9, 6, 3, 6}; break;
      case draw_style::DashDotDot: dashes = {9, 3, 3, 3, 3, 3}; break;
      default: break;
    }
    if (!dashes.isEmpty()) {
      // Qt counts dash lengths in pen widths: with a 15-twip pen, Dash draws 270 twips and skips
      // 90. Round caps would add half a width at both ends of each dash, turning Dot's 3 on, 3 off
      // into 4 on, 2 off.
      q.setCapStyle(Qt::FlatCap);
      q.setDashPattern(dashes);
    }
    return q;
  }

  bool PenVisible(const CanvasPen& pen) const { return pen.style != draw_style::Transparent; }

  // An outline shrunk by half the pen so that an inside-solid pen stays within the shape.
  QRectF OutlineRect(QRectF r, const CanvasPen& pen) const {
    if (pen.style == draw_style::InsideSolid) {
      // The inset stops at half the shorter side, so that a thick pen cannot turn the rectangle
      // inside out: a 100-twip pen on a 200 by 60 box insets 30, not 50, and leaves 140 by 0.
      const double h = std::min({pen.widthTwips / 2, r.width() / 2, r.height() / 2});
      r.adjust(h, h, -h, -h);
    }
    return r;
  }

  void Hatch(const QPainterPath& path, const QColor& colour, Integer style) {
    p_.save();
    // The lines below span the bounding box or run past it; this clip cuts them to the shape,
    // within the clip already in force.
    p_.setClipPath(path, Qt::IntersectClip);
    QPen pen(colour);
    pen.setWidthF(kHatchLineTwips);
    pen.setCapStyle(Qt::FlatCap);
    p_.setPen(pen);
    const QRectF b = path.boundingRect();
    const double s = kHatchSpacingTwips;
    // Lines sit at whole multiples of the spacing from the page corner, so that neighbouring
    // shapes' hatches line up.
    if (style == fill_style::HorizontalLine || style == fill_style::Cross) {
      // A box whose top is at 250 starts at floor(250 / 120) * 120 = 240. That line is clipped
      // away, and 360 is the first one seen.
      for (double y = std::floor(b.top() / s) * s; y <= b.bottom(); y += s) p_.drawLine(QLineF(b.left(), y, b.right(), y));
    }
    if (style == fill_style::VerticalLine || style == fill_style::Cross) {
      for (double x = std::floor(b.left() / s) * s; x <= b.right(); x += s) p_.drawLine(QLineF(x, b.top(), x, b.bottom()));
    }
    if (style == fill_style::UpwardDiagonal || style == fill_style::DiagonalCross) {
      // x + y = c, rising to the right on the surface.
      for (double c = std::floor((b.left() + b.top()) / s) * s; c <= b.right() + b.bottom(); c += s) {
        // Solves x = c - y at the bottom and top edges. The range of c, from the top left corner's
        // sum to the bottom right's, reaches the whole box.
        p_.drawLine(QLineF(c - b.bottom(), b.bottom(), c - b.top(), b.top()));
      }
    }
    if (style == fill_style::DownwardDiagonal || style == fill_style::DiagonalCross) {
      // y - x = c, falling to the right.
      for (double c = std::floor((b.top() - b.right()) / s) * s; c <= b.bottom() - b.left(); c += s) {
        // Here c goes from the top right corner to the bottom left. For a box 300 wide and 200
        // high at the origin it takes -360, -240, -120, 0 and 120; floor rounds down for negative
        // values too, so no line at the start is missed.
        p_.drawLine(QLineF(b.left(), b.left() + c, b.right(), b.right() + c));
      }
    }
    p_.restore();
  }

  void Fill(const QPainterPath& path, const CanvasBrush& brush) {
    if (brush.style == fill_style::Transparent) return;
    p_.save();
    QColor colour = ToQColor(brush.colour);
    // The fill combines with the surface like the pen does.
    if (brush.style == fill_style::Solid) {
      p_.fillPath(path, colour);
    } else {
      Hatch(path, colour, brush.style);
    }
    p_.restore();
  }

  void Draw(const LineOp& o) {
    QColor colour = ToQColor(o.pen.colour);
    // A line has no inside to fill, so an invisible pen ends it here.
    if (!PenVisible(o.pen) || !ApplyMode(o.pen.mode, colour)) return;
    p_.setPen(MakePen(o.pen, colour));
    p_.drawLine(QLineF(ToQPoint(o.from), ToQPoint(o.to)));
  }

  void Draw(const PolylineOp& o) {
    QColor colour = ToQColor(o.pen.colour);
    if (!PenVisible(o.pen) || !ApplyMode(o.pen.mode, colour)) return;
    QPolygonF poly;
    for (const auto& pt : o.points) poly << ToQPoint(pt);
    p_.setPen(MakePen(o.pen, colour));
    p_.setBrush(Qt::NoBrush);
    p_.drawPolyline(poly);
  }

  void Draw(const PolygonOp& o) {
    QColor colour = ToQColor(o.pen.colour);
    // The mode comes first and rules the whole shape: Nop drops fill and outline alike. The pen's
    // visibility is tested only after Fill, so a transparent pen still leaves a filled shape.
    // Rectangles and ellipses keep the same order.
    if (!ApplyMode(o.pen.mode, colour)) return;
    QPolygonF poly;
    for (const auto& pt : o.points) poly << ToQPoint(pt);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    // Where the outline crosses itself, areas enclosed twice stay empty, such as the middle of a
    // five-pointed star drawn in one stroke.
    path.setFillRule(Qt::OddEvenFill);
    Fill(path, o.brush);
    if (!PenVisible(o.pen)) return;
    p_.setPen(MakePen(o.pen, colour));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
  }

  void Draw(const RectOp& o) {
    QColor colour = ToQColor(o.pen.colour);
    if (!ApplyMode(o.pen.mode, colour)) return;
    const QRectF r = ToQRect(o.rect);
    QPainterPath path;
    path.addRect(r);
    Fill(path, o.brush);
    if (!PenVisible(o.pen)) return;
    p_.setPen(MakePen(o.pen, colour));
    p_.setBrush(Qt::NoBrush);
    // Only the outline is inset for an inside-solid pen; the fill above covers the full rectangle.
    p_.drawRect(OutlineRect(r, o.pen));
  }

  void Draw(const EllipseOp& o) {
    QColor colour = ToQColor(o.pen.colour);
    if (!ApplyMode(o.pen.mode, colour)) return;
    const QRectF r(o.centre.x - o.radiusX, o.centre.y - o.radiusY, 2 * o.radiusX, 2 * o.radiusY);
    if (o.full) {
      QPainterPath path;
      path.addEllipse(r);
      Fill(path, o.brush);
      if (!PenVisible(o.pen)) return;
      p_.setPen(MakePen(o.pen, colour));
      p_.setBrush(Qt::NoBrush);
      p_.drawEllipse(OutlineRect(r, o.pen));
      return;
    }
    // Angles arrive in radians. Qt wants degrees, counter-clockwise from three o'clock, and a span
    // instead of an end angle.
    const double startDeg = o.startAngle * 180 / std::numbers::pi;
    double spanDeg = (o.endAngle - o.startAngle) * 180 / std::numbers::pi;
    // From 270 to 90 degrees the difference is -180, which becomes a span of 180 through three
    // o'clock.
    if (spanDeg <= 0) spanDeg += 360;  // the arc runs counter-clockwise; equal ends make a whole turn
    const auto pointAt = [&](double angle) {
      // The sine is subtracted because y grows downwards: a quarter turn gives the point above the
      // centre.
      return QPointF(o.centre.x + o.radiusX * std::cos(angle), o.centre.y - o.radiusY * std::sin(angle));
    };
    QPainterPath path;
    // Only an arc with both radii encloses an area, so only this branch fills. The other draws an
    // open arc with one radius or none.
    if (o.radiusToStart && o.radiusToEnd) {
      path.moveTo(ToQPoint(o.centre));
      path.arcTo(r, startDeg, spanDeg);
      path.closeSubpath();
      Fill(path, o.brush);
    } else {
      // Starts on the arc itself; without it arcTo would first draw a line from the path's origin.
      path.arcMoveTo(r, startDeg);
      path.arcTo(r, startDeg, spanDeg);
      // After arcTo the path stands at the arc's end, so one line makes the end radius. The start
      // radius needs a new subpath from the centre.
      if (o.radiusToEnd) path.lineTo(ToQPoint(o.centre));
      if (o.radiusToStart) {
        path.moveTo(ToQPoint(o.centre));
        path.lineTo(pointAt(o.startAngle));
      }
    }
    if (!PenVisible(o.pen)) return;
    p_.setPen(MakePen(o.pen, colour));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
  }

  void Draw(const PointOp& o) {
    QColor colour = ToQColor(o.colour);
    if (!ApplyMode(o.mode, colour)) return;
    const double d = o.sizeTwips;
    if (d <= kSquareDotTwips) {
      p_.fillRect(QRectF(o.at.x - d / 2, o.at.y - d / 2, d, d), colour);
    } else {
      // The current pen would otherwise add a rim and make the dot larger than its size.
      p_.setPen(Qt::NoPen);
      p_.setBrush(colour);
      p_.drawEllipse(ToQPoint(o.at), d / 2, d / 2);
    }
  }

  void Draw(const TextOp& o) {
    const QFont font = ToQFont(o.font);
    const QFontMetricsF fm(font);
    const QString text = ToQString(o.text);
    p_.translate(o.at.x, o.at.y);
    // The escapement is in tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles: 900 becomes -90 and the text runs upwards. The translation comes first, so
    // the text turns about its own top left corner, and the background below turns with it.
    if (o.font.escapement != 0) p_.rotate(-o.font.escapement / 10.0);
    if (o.opaque) p_.fillRect(QRectF(0, 0, fm.horizontalAdvance(text), fm.height()), ToQColor(o.backColour));
    p_.setFont(font);
    p_.setPen(ToQColor(o.colour));
    // Qt places text by its baseline, but the position given is the top of the line, hence the
    // ascent.
    p_.drawText(QPointF(0, fm.ascent()), text);
  }

  void Draw(const PictureOp& o) {
    if (!o.picture || o.widthTwips == 0 || o.heightTwips == 0) return;
    const double w = std::fabs(o.widthTwips);
    const double h = std::fabs(o.heightTwips);
    p_.translate(o.at.x, o.at.y);
    // A negative size mirrors the picture and extends it the other way from its position: a width
    // of -300 at x = 1000 covers 700 to 1000.
    p_.scale(o.widthTwips < 0 ? -1 : 1, o.heightTwips < 0 ? -1 : 1);
    const QRectF target(0, 0, w, h);
    if (o.picture->image.Valid()) {
      p_.drawImage(target, ToQImage(o.picture->image));
    } else if (o.picture->drawing) {
      // The surrounding page has already made any half-pixel shift, and a second one would move
      // the picture. The nested call has its own clip, so clip operations inside the picture do
      // not disturb this page's.
      PaintPage(p_, *o.picture->drawing, target, false);
    }
  }

  // Paint returns before it gets here with a clip, but std::visit needs an overload for every kind
  // of operation.
  void Draw(const ClipOp&) {}

  QPainter& p_;
  std::optional<CanvasRect>& clip_;
  bool rasterOps_ = false;
};

// Moves the painter by half a device pixel, so that a line on a whole pixel covers that pixel
// and a box covers both corner pixels, as on the classic surfaces.
void AlignToPixelCentres(QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  // The shift is given in the painter's units: at 15 twips a pixel it is 7.5 twips. The test
  // avoids dividing by zero, as under a quarter turn.
  if (t.m11() != 0 && t.m22() != 0) painter.translate(0.5 / t.m11(), 0.5 / t.m22());
}

void SetRenderHints(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QPageLayout LayoutFor(const PageSheet& sheet, double widthTwips, double heightTwips) {
  // A sheet without a paper size takes the size of the drawing area, and neither side goes below
  // one millimetre.
  double w = sheet.paperWidthTwips > 0 ? sheet.paperWidthTwips : widthTwips;
  double h = sheet.paperHeightTwips > 0 ? sheet.paperHeightTwips : heightTwips;
  w = std::max(w / kTwipsPerMillimetre, 1.0);
  h = std::max(h / kTwipsPerMillimetre, 1.0);
  const auto orientation = w > h ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Qt takes the size upright and turns it by the orientation, so the shorter side goes first: 420
  // by 297 becomes 297 by 420, landscape.
  const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter, QString(),
                       QPageSize::FuzzyMatch);
  QPageLayout layout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  // Puts the painter's origin at the corner of the paper, from which PaintDocument counts the
  // sheet offsets.
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

void WriteBytes(const std::filesystem::path& file, const QByteArray& bytes) {
  // The length is passed explicitly because PDF data can contain zero bytes.
  const auto result = WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!result) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), result.message, "");
}

}  // namespace

QColor ToQColor(Long colour) {
  const Long c = ResolveColour(colour);
  return QColor(ColourRed(c), ColourGreen(c), ColourBlue(c));
}

QFont ToQFont(const CanvasFont& font) {
  QFont f(QString::fromStdString(font.name));
  // One painter unit is a twip, so the pixel size is the height in twips: 8 points give 160. A
  // pixel size leaves the device's resolution out of it, and Qt accepts none below 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethru);
  // Outlines without hinting: the same proportions at every scale and on every device.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::ForceOutline);
  return f;
}

QImage ToQImage(const ImageData& image) {
  if (!image.Valid()) return {};
  // This QImage constructor only refers to the bytes; the copy lets the result outlive the
  // ImageData.
  return QImage(image.bytes.data(), image.width, image.height, image.stride, QImage::Format_RGBA8888).copy();
}

ImageData ToImageData(const QImage& image) {
  ImageData data;
  if (image.isNull()) return data;
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  data.width = rgba.width();
  data.height = rgba.height();
  data.stride = data.width * 4;
  data.bytes.resize(static_cast<std::size_t>(data.stride) * static_cast<std::size_t>(data.height));
  // Goes row by row, so the packed target does not depend on how Qt pads its scan lines.
  for (int y = 0; y < data.height; ++y) {
    std::memcpy(data.bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(data.stride),
                rgba.constScanLine(y), static_cast<std::size_t>(data.stride));
  }
  return data;
}

Picture PictureFromImage(const QImage& image) {
  const int dpm = image.dotsPerMeterX();
  // Dots per metre times 0.0254 are dots per inch: 3780 gives about 96, so about 15 twips a pixel.
  // An image without a resolution counts as 96 dots an inch.
  const double twipsPerPixel = dpm > 0 ? kTwipsPerInch / (dpm * 0.0254) : 15.0;
  return Picture::FromImage(ToImageData(image), twipsPerPixel);
}

void PaintPage(QPainter& painter, const CanvasPage& page, const QRectF& target, bool alignToPixels) {
  // An empty page would divide by zero in the scale below.
  if (page.widthTwips <= 0 || page.heightTwips <= 0 || target.isEmpty()) return;
  painter.save();
  painter.translate(target.topLeft());
  // Follows the translation, so the target's corner stays in the caller's coordinates. A page 3000
  // twips wide on a 200-pixel target is scaled by 1/15.
  painter.scale(target.width() / page.widthTwips, target.height() / page.heightTwips);
  const QRectF area(0, 0, page.widthTwips, page.heightTwips);
  painter.setClipRect(area, Qt::IntersectClip);
  painter.fillRect(area, ToQColor(page.background));
  // Comes after the clip and the background, so those keep the exact area and only the operations
  // shift.
  if (alignToPixels) AlignToPixelCentres(painter);
  SetRenderHints(painter);
  std::optional<CanvasRect> clip;
  OpPainter ops(painter, clip);
  for (const auto& op : page.ops) ops.Paint(op);
  painter.restore();
}

QImage RenderPage(const CanvasPage& page, double dotsPerInch) {
  const double s = dotsPerInch / kTwipsPerInch;
  // Rounds a partly covered pixel up, while the small allowance keeps rounding noise from adding
  // one: 3000 twips at 96 dots an inch stay 200 pixels, and 3010 become 201.
  const int w = std::max(1, static_cast<int>(std::ceil(page.widthTwips * s - 1e-6)));
  const int h = std::max(1, static_cast<int>(std::ceil(page.heightTwips * s - 1e-6)));
  QImage image(w, h, QImage::Format_RGB32);
  // Stored so that PictureFromImage can find the true size again; 96 dots an inch are 3780 a
  // metre.
  const int dpm = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The target keeps its unrounded size, so the scale is exact; what is left of the last row or
  // column shows the white fill.
  PaintPage(painter, page, QRectF(0, 0, page.widthTwips * s, page.heightTwips * s));
  painter.end();
  return image;
}

void PaintDocument(QPagedPaintDevice& device, const CanvasDocument& document) {
  QPainter painter;
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    const CanvasPage& page = document.pages[i];
    // Must precede begin or newPage, since a layout applies to the page started next.
    device.setPageLayout(LayoutFor(page.sheet, page.widthTwips, page.heightTwips));
    if (i == 0) {
      if (!painter.begin(&device)) throw RuntimeError(kPrinterError, "Printer error", "");
    } else if (!device.newPage()) {
      painter.end();
      throw RuntimeError(kPrinterError, "Printer error", "");
    }
    // Read after the layout is set. At 1200 dots an inch, 1440 twips become 1200 device units.
    const double sx = device.logicalDpiX() / kTwipsPerInch;
    const double sy = device.logicalDpiY() / kTwipsPerInch;
    PaintPage(painter, page,
              QRectF(page.sheet.offsetXTwips * sx, page.sheet.offsetYTwips * sy, page.widthTwips * sx,
                     page.heightTwips * sy));
  }
  // A document without pages never started the painter.
  if (painter.isActive()) painter.end();
}

void SaveDocumentPdf(const CanvasDocument& document, const std::filesystem::path& file) {
  if (document.pages.empty()) throw RuntimeError(Err::InvalidCall);
  QByteArray bytes;
  {
    // This block destroys the writer, then the buffer, before the bytes are used. An error while
    // painting leaves any existing file untouched, because nothing is written until the whole PDF
    // is in memory.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("QN7"));
    writer.setTitle(QString::fromStdString(document.name));
    PaintDocument(writer, document);
  }
  WriteBytes(file, bytes);
}

// ---- QtFontMetrics --------------------------------------------------------------------------------

double QtFontMetrics::LineWidthTwips(const CanvasFont& font, std::string_view line) const {
  // ToQFont sizes the font in twips, so the metrics come out in twips and need no conversion.
  return QFontMetricsF(ToQFont(font)).horizontalAdvance(ToQString(line));
}

double QtFontMetrics::LineHeightTwips(const CanvasFont& font) const {
  // The same height that an opaque text background gets.
  return QFontMetricsF(ToQFont(font)).height();
}

}  // namespace qn7::gui
