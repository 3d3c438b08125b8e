#include "gui/platform/layout_scale.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "runtime/twips.h"

namespace qn7::gui {

namespace {

// Captions are mostly lower-case letters, and faces differ most there.
constexpr double kDesignLetterWidth = 5.0;  // pixels at 96 dots an inch
constexpr double kDesignLineHeight = 13.0;

double PrimaryDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : kDefaultDpi;
}

double ScreenDpi(const QWidget* widget) {
  return widget != nullptr && widget->logicalDpiX() > 0 ? widget->logicalDpiX() : PrimaryDpi();
}

double FontRatio(const QFont& font) {
  // The metrics come at the primary screen's resolution, and so do the design font's.
  const QFontMetricsF metrics(font);
  static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  const double design = PrimaryDpi() / kDefaultDpi;
  const double width = metrics.horizontalAdvance(kLetters) / static_cast<double>(kLetters.size()) / (kDesignLetterWidth * design);
  const double height = metrics.height() / (kDesignLineHeight * design);
  return std::max(width, height);
}

// The application's font changes seldom; windows ask for every edge of every control.
double ApplicationFontRatio() {
  static QFont measured;
  static double ratio = 0;
  const QFont font = QApplication::font();
  if (ratio == 0 || !(font == measured)) {
    measured = font;
    ratio = FontRatio(font);
  }
  return ratio;
}

double LayoutDpi(const QWidget* widget) {
  const double dpi = ScreenDpi(widget);
  // A font no larger than the design's keeps the design's size.
  const double ratio = std::max(1.0, ApplicationFontRatio());
  const double twipsPerPixel = std::max(1.0, std::floor(kTwipsPerInch / (dpi * ratio) + 1e-9));
  return kTwipsPerInch / twipsPerPixel;
}

}  // namespace

double LayoutDpiX(const QWidget* widget) { return LayoutDpi(widget); }
double LayoutDpiY(const QWidget* widget) { return LayoutDpi(widget); }

int LayoutTwipsPerPixel(const QWidget* widget) { return static_cast<int>(std::lround(kTwipsPerInch / LayoutDpi(widget))); }

int LayoutPixels(double twips, const QWidget* widget) { return TwipsToPixelsRounded(twips, LayoutDpi(widget)); }
double LayoutTwips(double pixels, const QWidget* widget) { return PixelsToTwips(pixels, LayoutDpi(widget)); }

}  // namespace qn7::gui
