// A window placed on the screen before the window manager has framed it is placed by a guessed
// frame; once its real frame is known (the first show, move or resize after framing) it is placed
// again by that frame, so that its foot stands on the screen and not some pixels below it.
#include <QApplication>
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

}  // namespace
}  // namespace qn7::gui
