/*
 * Lays out a picture as a complete 24-bit bitmap in memory, then hands the finished bytes to
 * WriteFileAtomically in one piece.
 */
#include "platform/bmp_file.h"

#include <string_view>

namespace qn7 {

namespace {
// BMP numbers are stored low byte first: 0x1234 goes out as 34 12. BmpPut32 builds on this by
// sending the low half first.
void BmpPut16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void BmpPut32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  BmpPut16(out, v & 0xFFFF);
  BmpPut16(out, v >> 16);
}
constexpr std::uint32_t kBmpHeaderBytes = 14 + 40;
constexpr std::uint32_t kBmpPixelsPerMetre = 3780;  // 96 dpi
}  // namespace

std::vector<std::uint8_t> BmpBytes(const ImageData& image) {
  std::vector<std::uint8_t> out;
  if (!image.Valid()) return out;
  const auto w = static_cast<std::uint32_t>(image.width);
  const auto h = static_cast<std::uint32_t>(image.height);
  // Rounds a row up to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
  // gives 16.
  const std::uint32_t row = (w * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = row * h;
  out.reserve(kBmpHeaderBytes + pixels);
  out.push_back('B');
  out.push_back('M');
  BmpPut32(out, kBmpHeaderBytes + pixels);
  BmpPut32(out, 0);
  BmpPut32(out, kBmpHeaderBytes);
  BmpPut32(out, 40);
  BmpPut32(out, w);
  BmpPut32(out, h);  // positive: the bottom row first
  BmpPut16(out, 1);
  BmpPut16(out, 24);
  BmpPut32(out, 0);  // no compression
  BmpPut32(out, pixels);
  BmpPut32(out, kBmpPixelsPerMetre);
  BmpPut32(out, kBmpPixelsPerMetre);
  BmpPut32(out, 0);
  BmpPut32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      // Red sits in the top byte and the lowest byte is dropped, so 0x11223344 is written as 33 22
      // 11.
      const std::uint32_t rgba = image.Pixel(x, y);
      out.push_back(static_cast<std::uint8_t>((rgba >> 8) & 0xFF));   // blue
      out.push_back(static_cast<std::uint8_t>((rgba >> 16) & 0xFF));  // green
      out.push_back(static_cast<std::uint8_t>((rgba >> 24) & 0xFF));  // red
    }
    // Fills the gap between w * 3 and row, so the bytes written agree with the sizes in the
    // header.
    for (std::uint32_t pad = w * 3; pad < row; ++pad) out.push_back(0);
  }
  return out;
}

AtomicWriteResult WriteBmpFile(const std::filesystem::path& file, const ImageData& image) {
  const std::vector<std::uint8_t> bytes = BmpBytes(image);
  // The view only borrows the vector's bytes, so the vector has to live until the write returns.
  return WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace qn7
