#pragma once
// The window tests' screenshots: read by people and copied into the manual, not shipped. Written
// without libpng's row filters, whose choice per row took most of a picture's save at any zlib
// level (Qt offers no way to turn them off): unfiltered rows at zlib's fastest level save a
// screenshot some 2.5 times faster, for files of about the same size.
class QImage;
class QPixmap;
class QString;

namespace qn7 {

// Writes `image` to `file` as a PNG; false when the file cannot be written.
bool SaveShot(const QImage& image, const QString& file);
bool SaveShot(const QPixmap& picture, const QString& file);

}  // namespace qn7
