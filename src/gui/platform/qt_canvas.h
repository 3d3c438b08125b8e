#pragma once
// Painting canvas drawings with Qt: a recorded page replayed on any paint device (a window, an
// image, a PDF file, a printer page).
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

}  // namespace qn7::gui
