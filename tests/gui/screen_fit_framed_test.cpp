// A window placed on the screen before the window manager has framed it is placed by a guessed
// frame; once its real frame is known (the first show, move, resize or paint after framing) it is
// fitted and placed again by that frame, so that its foot stands on the screen and not some pixels
// below it.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "gui/platform/screen_fit.h"

namespace qn7::gui {
namespace {

class ScreenFitFramed : public ::testing::Test {
 protected:
  void TearDown() override {
    SetGuessedFrameOverride(std::nullopt);
    SetScreenAreaOverride(QRect(0, 0, 8000, 6000));  // the ample screen of the other tests
  }
};

TEST_F(ScreenFitFramed, AWindowPlacedByAGuessedFrameIsPlacedAgainByItsRealOne) {
  struct Case {
    QRect screen;
    int height;
  };
  // A 1080-pixel screen as in the walk, and a small one.
  for (const Case& c : {Case{QRect(0, 0, 1920, 1080), 1070}, Case{QRect(0, 0, 800, 600), 590}}) {
    SCOPED_TRACE(c.height);
    SetScreenAreaOverride(c.screen);
    // A guess smaller than any real frame: no border, no title bar.
    SetGuessedFrameOverride(QMargins(0, 0, 0, 0));
    QWidget window;
    window.resize(400, c.height);
    window.move(10, 200);
    KeepOnScreen(&window);
    // By the guess the window's inside reaches the screen's foot exactly.
    EXPECT_EQ(window.geometry().bottom(), c.screen.bottom());
    window.show();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    if (window.frameGeometry() == window.geometry()) GTEST_SKIP() << "this platform frames no window";
    // The real frame is known: the whole frame stands on the screen.
    EXPECT_TRUE(c.screen.contains(window.frameGeometry()))
        << window.frameGeometry().top() << ".." << window.frameGeometry().bottom();
    EXPECT_EQ(window.frameGeometry().bottom(), c.screen.bottom());
    // Placed once: a move by the user later is the user's.
    window.move(10, 5);
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(10, 5));
  }
}

// Fitted by a guessed frame smaller than the one the window manager then draws, a window is fitted
// again by the real one: its foot does not end below the screen. The frame is a window manager's
// as measured on a 1920 x 1080 screen with a large title font: 1 px at the sides, a 46 px title
// bar, a 5 px foot; the guess adds 40 px in height, the real frame 51.
TEST_F(ScreenFitFramed, AWindowFittedByASmallerGuessIsFittedAgainByItsRealFrame) {
  const QRect screen(0, 0, 1920, 1080);
  const QMargins guess(8, 32, 8, 8), real(1, 46, 1, 5);
  enum Kind { kFixedPlaced, kResizablePlaced, kLaidOut };
  for (const Kind kind : {kFixedPlaced, kResizablePlaced, kLaidOut}) {
    SCOPED_TRACE(kind);
    SetScreenAreaOverride(screen);
    SetGuessedFrameOverride(guess);
    QWidget window;
    if (kind == kLaidOut) {
      auto* column = new QVBoxLayout(&window);
      column->addWidget(new QLabel(QStringLiteral("rows")));
      column->addWidget(new QPushButton(QStringLiteral("OK")));
    } else {
      (new QPushButton(QStringLiteral("OK"), &window))->setGeometry(20, 1030, 80, 24);
    }
    if (kind == kFixedPlaced)
      window.setFixedSize(1500, 1070);
    else
      window.resize(1500, 1070);
    FitToScreen(&window);
    // By the guess: 1080 - 40 = 1040 px high.
    ASSERT_EQ(window.height(), 1040);
    // Framed: the frame turns out 11 px taller than the guess.
    SetGuessedFrameOverride(real);
    FitToScreen(&window);
    const QRect framed(window.pos() - QPoint(real.left(), real.top()),
                       window.size() + QSize(real.left() + real.right(), real.top() + real.bottom()));
    EXPECT_TRUE(screen.contains(framed)) << framed.top() << ".." << framed.bottom();
    EXPECT_EQ(window.height(), 1080 - 51);
    // What the window holds stays whole, to be scrolled to.
    if (kind != kLaidOut) {
      ASSERT_NE(ScreenFitScrollArea(&window), nullptr);
      EXPECT_GE(ControlsParent(&window)->minimumHeight(), 1070 - 40);
    }
  }
}

}  // namespace
}  // namespace qn7::gui
