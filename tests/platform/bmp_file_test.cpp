// A picture as a 24-bit Windows bitmap, checked byte by byte for a 3 x 2 picture: the 54-byte
// headers, the bottom row first, blue-green-red, each row padded to 12 bytes.
#include "platform/bmp_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/scratch_folder.h"

namespace qn7 {
namespace {

TEST(BmpFile, ThreeByTwoPixelsAreWrittenBottomUpInBlueGreenRedWithPaddedRows) {
  ImageData image = ImageData::Blank(3, 2);
  image.SetPixel(0, 0, 0xFF000000u);  // red, top left
  image.SetPixel(2, 0, 0x00FF00FFu);  // green, top right
  image.SetPixel(0, 1, 0x0000FFFFu);  // blue, bottom left
  image.SetPixel(1, 1, 0x102030FFu);
  const std::vector<std::uint8_t> b = BmpBytes(image);
  // 54 header bytes and two rows of 3 x 3 bytes padded to 12.
  ASSERT_EQ(b.size(), 54u + 24u);
  auto u32 = [&](std::size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24; };
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(u32(2), 78u) << "file size";
  EXPECT_EQ(u32(10), 54u) << "pixel offset";
  EXPECT_EQ(u32(14), 40u);
  EXPECT_EQ(u32(18), 3u);
  EXPECT_EQ(u32(22), 2u);
  EXPECT_EQ(b[28], 24) << "bits per pixel";
  EXPECT_EQ(u32(34), 24u);
  const std::vector<std::uint8_t> bottom = {0xFF, 0, 0, 0x30, 0x20, 0x10, 0xFF, 0xFF, 0xFF, 0, 0, 0};
  const std::vector<std::uint8_t> top = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 54, b.begin() + 66), bottom);
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 66, b.end()), top);
  EXPECT_TRUE(BmpBytes(ImageData{}).empty());

  test::ScratchFolder folder;
  const auto file = folder.path() / "bild.bmp";
  ASSERT_TRUE(WriteBmpFile(file, image).ok());
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read, b);
  EXPECT_FALSE(WriteBmpFile(folder.path() / "saknas" / "bild.bmp", image).ok()) << "a missing folder is reported";
}

}  // namespace
}  // namespace qn7
