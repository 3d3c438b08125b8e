/*
 * Keeps one process-wide clipboard pointer and falls back to an in-memory clipboard while none is
 * installed. Callers reach the current one through `clipboard()`, and `setClipboard` swaps it
 * without taking ownership. The in-memory clipboard holds a text or a picture, since both setters
 * clear first. Pictures are byte buffers addressed by row stride.
 */
#include "platform/clipboard.h"

#include <stdexcept>

namespace qn7 {

namespace {

// Built on first use, so it also serves callers that run during static initialisation.
MemoryClipboard& BuiltInClipboard() {
  static MemoryClipboard c;
  return c;
}

Clipboard* g_clipboard = nullptr;

}  // namespace

ImageData ImageData::Blank(int width, int height, std::uint32_t rgba) {
  ImageData image;
  image.width = width;
  image.height = height;
  image.stride = width * 4;
  image.bytes.resize(static_cast<std::size_t>(image.stride) * static_cast<std::size_t>(height));
  // Bytes are stored by shifting, independent of the machine's byte order: 0xFF8000FF becomes FF
  // 80 00 FF.
  for (std::size_t i = 0; i + 3 < image.bytes.size(); i += 4) {
    image.bytes[i] = static_cast<std::uint8_t>(rgba >> 24);
    image.bytes[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
    image.bytes[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
    image.bytes[i + 3] = static_cast<std::uint8_t>(rgba);
  }
  return image;
}

bool ImageData::Valid() const {
  // The last row needs no padding: 2 x 2 pixels at stride 12 need 12 + 8 = 20 bytes. Testing
  // height first keeps `height - 1` from going negative before the cast.
  return width > 0 && height > 0 && stride >= width * 4 &&
         bytes.size() >= static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1) +
                             static_cast<std::size_t>(width) * 4;
}

std::uint32_t ImageData::Pixel(int x, int y) const {
  // Without the x test, a column past the width would read row padding or the next row.
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the picture");
  const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 4;
  return (std::uint32_t{bytes.at(i)} << 24) | (std::uint32_t{bytes.at(i + 1)} << 16) |
         (std::uint32_t{bytes.at(i + 2)} << 8) | std::uint32_t{bytes.at(i + 3)};
}

void ImageData::SetPixel(int x, int y, std::uint32_t rgba) {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the picture");
  const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 4;
  // The highest index goes first through `at`, so a short buffer throws before any byte changes
  // and the three unchecked writes are in range.
  bytes.at(i + 3) = static_cast<std::uint8_t>(rgba);
  bytes[i] = static_cast<std::uint8_t>(rgba >> 24);
  bytes[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
  bytes[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
}

Clipboard* setClipboard(Clipboard* c) {
  Clipboard* previous = g_clipboard;
  g_clipboard = c;
  return previous;
}

Clipboard& clipboard() { return g_clipboard != nullptr ? *g_clipboard : BuiltInClipboard(); }

void MemoryClipboard::Clear() {
  text_.reset();
  image_.reset();
}

void MemoryClipboard::SetText(const std::string& text) {
  Clear();
  text_ = text;
}

std::string MemoryClipboard::GetText() const { return text_.value_or(std::string{}); }

bool MemoryClipboard::HasText() const { return text_.has_value(); }

void MemoryClipboard::SetImage(const ImageData& image) {
  // Checked before clearing, so a rejected picture leaves the old contents in place.
  if (!image.Valid()) throw std::invalid_argument("clipboard picture has no valid size");
  Clear();
  image_ = image;
}

std::optional<ImageData> MemoryClipboard::GetImage() const { return image_; }

}  // namespace qn7
