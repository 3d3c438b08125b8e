#pragma once
// The clipboard: text, and pictures as plain RGBA pixel buffers (not PNG bytes) so that core code
// can build or inspect a picture without an image library, and the Qt side wraps the buffer
// without decoding.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qn7 {

// A picture: rows top to bottom, four bytes a pixel in the order R, G, B, A (not premultiplied);
// `stride` bytes from one row to the next (at least 4 * width).
struct ImageData {
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<std::uint8_t> bytes;

  static ImageData Blank(int width, int height, std::uint32_t rgba = 0xFFFFFFFFu);
  bool Valid() const;  // positive size and enough bytes for it
  // RGBA packed as 0xRRGGBBAA; (x, y) must lie inside the picture.
  std::uint32_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t rgba);
  bool operator==(const ImageData&) const = default;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  // Setting text or a picture replaces whatever the clipboard held.
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;  // empty when it holds no text
  virtual bool HasText() const = 0;
  virtual void SetImage(const ImageData& image) = 0;
  virtual std::optional<ImageData> GetImage() const = 0;
};

// Installs a clipboard for the whole program and returns the previous one (the caller keeps
// ownership; nullptr restores the built-in in-memory clipboard).
Clipboard* setClipboard(Clipboard* clipboard);
Clipboard& clipboard();

// Holds one text or one picture in memory: the core's and the tests' clipboard.
class MemoryClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
  std::string GetText() const override;
  bool HasText() const override;
  void SetImage(const ImageData& image) override;
  std::optional<ImageData> GetImage() const override;

 private:
  std::optional<std::string> text_;
  std::optional<ImageData> image_;
};

class ScopedClipboard {
 public:
  explicit ScopedClipboard(Clipboard& c) : previous_(setClipboard(&c)) {}
  ~ScopedClipboard() { setClipboard(previous_); }
  ScopedClipboard(const ScopedClipboard&) = delete;
  ScopedClipboard& operator=(const ScopedClipboard&) = delete;

 private:
  Clipboard* previous_;
};

}  // namespace qn7
