/*
 * Passes every call straight on to the application's one QClipboard and caches nothing, so a
 * QGuiApplication must exist before the first call. Text crosses as UTF-8, pictures through
 * ToQImage and ToImageData.
 */
#include "gui/platform/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <stdexcept>

#include "gui/platform/qt_canvas.h"

namespace qn7::gui {

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

std::string QtClipboard::GetText() const { return QGuiApplication::clipboard()->text().toStdString(); }

bool QtClipboard::HasText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

void QtClipboard::SetImage(const ImageData& image) {
  // An invalid picture is refused before the clipboard is touched, so what it held survives the
  // throw.
  if (!image.Valid()) throw std::invalid_argument("clipboard picture has no valid size");
  QGuiApplication::clipboard()->setImage(ToQImage(image));
}

std::optional<ImageData> QtClipboard::GetImage() const {
  const QImage image = QGuiApplication::clipboard()->image();
  if (image.isNull()) return std::nullopt;
  return ToImageData(image);
}

}  // namespace qn7::gui
