/*
 * Checks that the clipboard holds one kind of content at a time and that a recording progress asks
 * for a stop at a chosen value. ScopedClipboard makes clipboard() answer with the test's own
 * board, so it comes before the first use.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/clipboard.h"
#include "platform/progress.h"

namespace qn7 {
namespace {

TEST(PlatformClipboard, HoldsTextOrAPictureNotBoth) {
  MemoryClipboard board;
  ScopedClipboard scope(board);
  clipboard().SetText("1\t2\r\n3\t4");
  EXPECT_TRUE(clipboard().HasText());
  EXPECT_EQ(clipboard().GetText(), "1\t2\r\n3\t4");
  EXPECT_FALSE(clipboard().GetImage().has_value());

  ImageData picture = ImageData::Blank(3, 2, 0x000000FF);
  picture.SetPixel(2, 1, 0xFF800040);
  clipboard().SetImage(picture);
  EXPECT_FALSE(clipboard().HasText());
  EXPECT_EQ(clipboard().GetText(), "");
  const auto back = clipboard().GetImage();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Pixel(2, 1), 0xFF800040u);
  EXPECT_EQ(back->Pixel(0, 0), 0x000000FFu);

  clipboard().Clear();
  EXPECT_FALSE(clipboard().GetImage().has_value());
  // A 2 by 2 picture with no pixel data is refused with an exception.
  EXPECT_THROW(clipboard().SetImage(ImageData{2, 2, 8, {}}), std::invalid_argument);
}

TEST(PlatformProgress, RecordingProgressStopsWhereAsked) {
  RecordingProgress progress;
  progress.SetRange(0, 10);
  progress.StopAtValue(4);
  int done = 0;
  for (int i = 0; i <= 10; ++i) {
    progress.SetValue(i);
    if (progress.StopRequested()) break;
    ++done;
  }
  // Values 0 to 3 are counted; at 4 the loop breaks before the count goes up.
  EXPECT_EQ(done, 4);
  EXPECT_EQ(progress.LastValue(), 4);
  EXPECT_EQ(progress.Maximum(), 10);
  EXPECT_FALSE(NoProgress().StopRequested());
}

}  // namespace
}  // namespace qn7
