#pragma once
// Painting canvas drawings with Qt: a recorded page replayed on any paint device (a window, an
// image, a PDF file, a printer page), or a canvas that paints straight onto a painter. Both go
// through one painting routine, so a recording and a direct drawing look the same.
#include <filesystem>

#include "platform/canvas.h"

class QColor;
class QFont;
class QImage;
class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace qn7::gui {

QColor ToQColor(Long colour);
// The font at a pixel size in twips, for painting in twips coordinates.
QFont ToQFont(const CanvasFont& font);

QImage ToQImage(const ImageData& image);
ImageData ToImageData(const QImage& image);
// A raster picture of the image at its own resolution.
Picture PictureFromImage(const QImage& image);

// Paints the page's drawing area stretched into `target` (the painter's coordinates): its
// background first, then its primitives, clipped to the area. alignToPixels puts whole pixels of
// the drawing on device pixel centres (crisp one-pixel lines); pictures within a drawing pass false.
void PaintPage(QPainter& painter, const CanvasPage& page, const QRectF& target, bool alignToPixels = true);
// The page's drawing area at its true size at `dotsPerInch`.
QImage RenderPage(const CanvasPage& page, double dotsPerInch = 96);
// Raises error 75 with the reason when the file cannot be written; an existing file is then kept.
void SavePagePng(const CanvasPage& page, const std::filesystem::path& file, double dotsPerInch = 96);

// Paints the pages on a paged device (a QPrinter or a QPdfWriter), each on a sheet of its own
// paper size and orientation, the drawing area at its place on the sheet. Raises error 482 when
// the device refuses.
void PaintDocument(QPagedPaintDevice& device, const CanvasDocument& document);
// Raises error 5 for a document without pages, error 75 when the file cannot be written.
void SaveDocumentPdf(const CanvasDocument& document, const std::filesystem::path& file);

// Text measured with the fonts the gui paints with.
class QtFontMetrics : public FontMetricsProvider {
 public:
  double LineWidthTwips(const CanvasFont& font, std::string_view line) const override;
  double LineHeightTwips(const CanvasFont& font) const override;
};

// Draws straight onto a painter: the drawing area has its upper-left corner at the painter's
// origin and measures the device (or the given size). The painter must outlive the canvas.
class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QPainter& painter);
  QtCanvas(QPainter& painter, double widthTwips, double heightTwips);

 protected:
  void Emit(CanvasOp op) override;
  void Erase(Long background) override;

 private:
  QPainter& painter_;
  std::optional<CanvasRect> clip_;
};

}  // namespace qn7::gui
