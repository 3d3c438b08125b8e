#pragma once
// Windows bitmap files: a picture as a 24-bit BMP (BITMAPINFOHEADER, bottom-up rows padded to four
// bytes, 96 dpi), written so that a failure leaves no half file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/clipboard.h"

namespace qn7 {

// The file's bytes; an invalid picture gives none.
std::vector<std::uint8_t> BmpBytes(const ImageData& image);
AtomicWriteResult WriteBmpFile(const std::filesystem::path& file, const ImageData& image);

}  // namespace qn7
