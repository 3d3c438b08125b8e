// The screenshots the window tests keep read back as the pictures they were made from.
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gui/shots.h"

namespace qn7 {
namespace {

QImage Sample(QImage::Format format) {
  // Odd width: the rows do not fill whole words, as a window of any size may not.
  QImage image(37, 23, format);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixelColor(x, y, QColor(x * 7 % 256, y * 11 % 256, (x * y) % 256,
                                       format == QImage::Format_RGB32 ? 255 : (x + y) * 5 % 256));
  return image;
}

TEST(WindowShots, ReadBackPixelForPixelWithAndWithoutTransparency) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
    SCOPED_TRACE(format);
    const QImage made = Sample(format);
    const QString file = dir.filePath(QString("shot_%1.png").arg(format));
    ASSERT_TRUE(SaveShot(made, file));
    QImage read(file, "PNG");
    ASSERT_FALSE(read.isNull());
    ASSERT_EQ(read.size(), made.size());
    EXPECT_EQ(read.hasAlphaChannel(), made.hasAlphaChannel());
    int differing = 0;
    for (int y = 0; y < made.height(); ++y)
      for (int x = 0; x < made.width(); ++x) differing += read.pixelColor(x, y) != made.pixelColor(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
  }
}

TEST(WindowShots, SayWhenTheFileCannotBeWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_FALSE(SaveShot(Sample(QImage::Format_RGB32), dir.filePath("no such folder/shot.png")));
  EXPECT_FALSE(SaveShot(QImage(), dir.filePath("empty.png")));
}

}  // namespace
}  // namespace qn7
