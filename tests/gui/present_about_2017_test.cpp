// The about box: its three version forms, its controls at their places, the language texts, the
// version-check option, the ways of closing it and Help > About.
#include "gui/app/present_about_2017.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "common/registry_helpers.h"
#include "runtime/twips.h"
#include "gui/common/form_ref.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/program_version.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Runs each test with a scripted message box provider and a recording shell in place of the
// process-wide ones, so beeps and opened addresses can be counted and nothing real is shown or
// started. The tests open the box through the Help command, find it with Loaded() and close it
// with Unload() or the control under test. Version, home page address and options are read by the
// box when it loads, so a test must set them before opening it.
class GuiAboutBox : public test::StateTest {
 protected:
  // The setters hand back the provider that was in use, which is kept for TearDown. The pinned
  // version 2017, 11, 1 gives every test the same version line, "2017:11:1", unless it sets
  // another before a load.
  void SetUp() override {
    StateTest::SetUp();
    previousBoxes = setMessageBoxProvider(&boxes);
    previousShell = setShellService(&shell);
    SetProgramVersionOverride(ProgramVersionInfo{2017, 11, 1, "2020 nov 17"});
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "");
  }
  // The order matters: the box goes first, while the test's own providers still answer it, and the
  // providers are put back before the members boxes and shell are destroyed, or the global
  // pointers would dangle.
  void TearDown() override {
    // Catches a box that a test left open, also when a failed ASSERT ended the test early.
    if (Present_about_2017* box = Present_about_2017::Loaded()) delete box;
    Settle();
    // Replaces the handler set by RegisterAboutMenuCommands with null, so that it does not carry
    // over into later tests.
    RegisterMenuCommand("MNUHelp_aboat", nullptr);
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "");
    SetProgramVersionOverride(std::nullopt);
    setShellService(previousShell);
    setMessageBoxProvider(previousBoxes);
    StateTest::TearDown();
  }
  // processEvents does not deliver deferred deletions when called outside a running event loop, so
  // they are sent explicitly, for all receivers. Without this a closed box would stay in memory
  // and the isNull checks on a QPointer would fail.
  static void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Takes the file name without its extension: "english" loads "english.cod". Both settings must
  // name the same folder. A failed ASSERT here leaves only this helper, and the calling test goes
  // on.
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The event goes straight to the widget with no hit testing, so it reaches hidden or covered
  // widgets too. If the widget ignores the press, Qt passes it on to the parent.
  static void Press(QWidget* widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  // Sends the release after the press even if the press has already closed the box, so the widget
  // must outlive its closing until Settle runs.
  static void Click(QWidget* widget) {
    Press(widget);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }
  // A move with no button held. Qt drops such a move for a widget without mouse tracking, so the
  // tests that use it also depend on tracking being on.
  static void Move(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  // Scales each of the four values by itself. The width is the scaled width, not the difference
  // between two scaled edges, which could round to another pixel.
  static QRect AtTwips(int left, int top, int width, int height) {
    return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width),
                 LayoutPixels(height));
  }

  ScriptedMessageBoxProvider boxes;
  RecordingShell shell;
  MessageBoxProvider* previousBoxes = nullptr;
  ShellService* previousShell = nullptr;
};

// The second version number picks the form: 11 gives "2017:11:1" with a "Datum: " prefix, 0 gives
// "2016 Beta:3" and 999 gives "2016 Alfa:4", both with the bare date. These lines are expected
// alike in Swedish and English; only the other texts follow the language.
TEST_F(GuiAboutBox, TheThreeVersionFormsInBothLanguages) {
  struct Case {
    ProgramVersionInfo version;
    const char* line0;
    const char* line1;
    const char* picture;
  };
  const Case cases[] = {
      {{2017, 11, 1, "2020 nov 17"}, "2017:11:1", "Datum: 2020 nov 17", "release"},
      {{2017, 0, 3, "2020 nov 17"}, "2016 Beta:3", "2020 nov 17", "test"},
      {{2017, 999, 4, "2021 jan 5"}, "2016 Alfa:4", "2021 jan 5", "internal"},
  };
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  struct Language {
    const char* file;
    const char* vadSker;
    const char* cancel;
  };
  for (const Language& language : {Language{"svenska", "START AV QN7", "&Avbryt"},
                                   Language{"english", "START OF QN7", "&Cancel"}}) {
    LoadLanguage(language.file);
    for (const Case& c : cases) {
      SetProgramVersionOverride(c.version);
      MNUHelp_aboat_Click();
      // The QPointer turns null when the box is destroyed, which is how the end of the loop tells
      // a destroyed box from one merely hidden.
      QPointer<Present_about_2017> box = Present_about_2017::Loaded();
      ASSERT_FALSE(box.isNull());
      EXPECT_EQ(box->Versionstext[0]->text().toStdString(), c.line0);
      EXPECT_EQ(box->Versionstext[1]->text().toStdString(), c.line1);
      EXPECT_EQ(box->Versionstext[1]->property("Index").toInt(), 1);
      EXPECT_EQ(box->VadSker->text().toStdString(), language.vadSker);
      EXPECT_EQ(box->Label1->text().toStdString(), "Version ");
      EXPECT_EQ(box->Cancel->text().toStdString(), language.cancel);
      // The link's text in the language in use.
      EXPECT_EQ(box->Label2->text().toStdString(),
                std::string(language.file) == "english" ? "The QN7 website" : "QN7:s hemsida");
      EXPECT_TRUE(SaveShot(box->grab(),
          shots.filePath(QString("Present_about_2017_%1_%2.png").arg(language.file, c.picture))));
      // The box must be gone before the next case, since the Help command only shows an open box
      // again and its version line would still be that of the previous case.
      box->Unload();
      Settle();
      EXPECT_TRUE(box.isNull());
    }
  }
}

TEST_F(GuiAboutBox, ControlsAtTheirPlacesAfterTheLoad) {
  MNUHelp_aboat_Click();
  Present_about_2017* box = Present_about_2017::Loaded();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->windowTitle().isEmpty());
  EXPECT_EQ(box->width(), LayoutPixels(11910));
  EXPECT_EQ(box->height(), LayoutPixels(5070));  // offscreen windows have no frame
  EXPECT_EQ(box->Image3->geometry(), AtTwips(165, 240, 11565, 4515));
  // Image2 starts at the corner and, at 11970 twips, is wider than the box's 11910, while Image3
  // starts at 165, 240. The point 1, 1 therefore meets Image2, as checked below.
  EXPECT_EQ(box->Image2->geometry(), AtTwips(0, 0, 11970, 4980));
  EXPECT_EQ(box->Label4->geometry(), AtTwips(4560, 240, 3975, 1455));
  EXPECT_EQ(box->Label4->text(), "2017");
  EXPECT_EQ(box->VadSker->geometry(), AtTwips(1680, 600, 3450, 1035));
  EXPECT_EQ(box->Label1->geometry(), AtTwips(840, 3000, 4335, 420));
  // Label1 runs from 840 to 5175 and so overlaps this label from 3840 on. Its middle, at about
  // 3007, lies to the left of the overlap, which is why the childAt check can use it.
  EXPECT_EQ(box->Label2->geometry(), AtTwips(3840, 3000, 3975, 315));
  EXPECT_EQ(box->Versionstext[0]->geometry(), AtTwips(840, 3360, 3345, 375));
  EXPECT_EQ(box->Versionstext[1]->geometry(), AtTwips(840, 3660, 3345, 375));
  EXPECT_EQ(box->Cancel->geometry(), AtTwips(8520, 3960, 1695, 495));
  EXPECT_EQ(box->CheckVersionStatus->geometry(), AtTwips(4080, 4080, 255, 300));
  EXPECT_EQ(box->CheckVersionStatusL->geometry(), AtTwips(4560, 4080, 3855, 495));
  EXPECT_EQ(box->CheckVersionStatusL->text().toStdString(), "Kontrollera nya versioner vid start");
  // The pictures lie behind the texts: each text is what the pointer meets at its place.
  EXPECT_EQ(box->childAt(box->Label1->geometry().center()), box->Label1);
  EXPECT_EQ(box->childAt(box->Image3->geometry().topLeft() + QPoint(1, 1)), box->Image3);
  EXPECT_EQ(box->childAt(QPoint(1, 1)), box->Image2);
  // The Help > About command's own touches.
  EXPECT_TRUE(box->Cancel->isVisible());
  // The box itself is visible, so this label is hidden in its own right, although its text has
  // been set.
  EXPECT_FALSE(box->VadSker->isVisible());
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isModal());
}

TEST_F(GuiAboutBox, HelpAboutLoadsOnlyWhenTheBoxIsNotOpen) {
  RegisterAboutMenuCommands();
  ASSERT_TRUE(RunMenuCommand("MNUHelp_aboat"));
  QPointer<Present_about_2017> first = Present_about_2017::Loaded();
  ASSERT_FALSE(first.isNull());
  // Open: shown again, no new load (the version line keeps what the first load read).
  SetProgramVersionOverride(ProgramVersionInfo{2017, 12, 7, "2021 feb 2"});
  ASSERT_TRUE(RunMenuCommand("MNUHelp_aboat"));
  EXPECT_EQ(Present_about_2017::Loaded(), first.data());
  EXPECT_EQ(first->Versionstext[0]->text(), "2017:11:1");
  // Closed: the next Help > About loads a new box, which reads the version again, even before
  // the closed one is gone.
  first->Cancel->click();
  // No Settle comes before this call, so the closed box still awaits deletion. Loaded() must
  // forget a box when it closes, not when it is destroyed, or the old one would be shown again.
  ASSERT_TRUE(RunMenuCommand("MNUHelp_aboat"));
  Present_about_2017* second = Present_about_2017::Loaded();
  ASSERT_NE(second, nullptr);
  // Comparing addresses is sound only while the first box still exists; once it was freed, a new
  // box could be given the same address.
  EXPECT_NE(second, first.data());
  EXPECT_EQ(second->Versionstext[0]->text(), "2017:12:7");
  Settle();
  EXPECT_TRUE(first.isNull());
}

TEST_F(GuiAboutBox, ActivationMakesItTheCurrentForm) {
  MNUHelp_aboat_Click();
  Present_about_2017* box = Present_about_2017::Loaded();
  ASSERT_NE(box, nullptr);
  // Cleared first, so that a value set while the box was loading cannot satisfy the check.
  appState().CurrentForm = nullptr;
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(box, &activate);
  EXPECT_EQ(appState().CurrentForm, FormRef(box));
}

// Stored 1 and 5 show as ticked, 0 and -1 as not ticked. Loading leaves the stored value alone,
// but a click writes only 0 or 1: a stored 5 becomes 0 at the first click and 1 at the second, and
// never returns to 5.
TEST_F(GuiAboutBox, TheVersionCheckOption) {
  struct Case {
    Integer stored;
    bool shown;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{5, true}, Case{-1, false}}) {
    popt().CheckVersionStatus = c.stored;
    MNUHelp_aboat_Click();
    Present_about_2017* box = Present_about_2017::Loaded();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->CheckVersionStatus->isChecked(), c.shown) << c.stored;
    EXPECT_EQ(popt().CheckVersionStatus, c.stored) << "the load writes nothing";
    box->CheckVersionStatus->click();
    EXPECT_EQ(popt().CheckVersionStatus, c.shown ? 0 : 1) << c.stored;
    box->CheckVersionStatus->click();
    EXPECT_EQ(popt().CheckVersionStatus, c.shown ? 1 : 0) << c.stored;
    box->Unload();
    Settle();
  }
}

TEST_F(GuiAboutBox, WaysOfClosingAndWhatDoesNotClose) {
  enum class How { Cancel, Label1, Label4, VadSker, Key, Escape, Picture, Margin, Surface };
  for (How how : {How::Cancel, How::Label1, How::Label4, How::VadSker, How::Key, How::Escape, How::Picture,
                  How::Margin, How::Surface}) {
    MNUHelp_aboat_Click();
    QPointer<Present_about_2017> box = Present_about_2017::Loaded();
    ASSERT_FALSE(box.isNull());
    // Presses on the other texts and the option's label stay with them.
    Click(box->Versionstext[0]);
    // These labels must keep the press to themselves: passed on to the parent it would close the
    // box, as the Surface case shows.
    Click(box->CheckVersionStatusL);
    EXPECT_EQ(Present_about_2017::Loaded(), box.data());
    switch (how) {
      case How::Cancel: box->Cancel->click(); break;
      case How::Label1: Click(box->Label1); break;
      case How::Label4: Click(box->Label4); break;
      case How::VadSker: Click(box->VadSker); break;
      case How::Key: {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(box, &key);
        break;
      }
      case How::Escape: {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
        break;
      }
      // The pictures and the bare surface get a press without a release, so the press alone has to
      // close the box.
      case How::Picture: Press(box->Image3); break;
      case How::Margin: Press(box->Image2); break;
      case How::Surface: Press(box); break;
    }
    // Checked before Settle: the box counts as closed at once, while the object itself goes only
    // with the deferred deletion. The number printed on failure is the position in How, from 0 for
    // Cancel to 8 for Surface.
    EXPECT_EQ(Present_about_2017::Loaded(), nullptr) << static_cast<int>(how);
    Settle();
    EXPECT_TRUE(box.isNull()) << static_cast<int>(how);
  }
}

TEST_F(GuiAboutBox, TheLinkOpensOnlyTheConfiguredWebAddress) {
  MNUHelp_aboat_Click();
  Present_about_2017* box = Present_about_2017::Loaded();
  Click(box->Label2);
  EXPECT_EQ(boxes.Beeps().size(), 1u);
  EXPECT_TRUE(shell.Calls().empty());  // no address set: nothing to open
  box->Unload();
  Settle();

  // Set before a new load because the label's text takes the address at load time.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "https://qn7.example.org/");
  MNUHelp_aboat_Click();
  box = Present_about_2017::Loaded();
  EXPECT_EQ(box->Label2->text().toStdString(), "QN7:s hemsida https://qn7.example.org/");
  Click(box->Label2);
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_TRUE(shell.Calls()[0].open);
  EXPECT_EQ(shell.Calls()[0].target, "https://qn7.example.org/");
  EXPECT_EQ(Present_about_2017::Loaded(), box);  // the link does not close the box

  // Changed while the box is open: the click reads the address again, and one that is not a web
  // address is not opened.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "HomePage", "file:///etc/passwd");
  Click(box->Label2);
  EXPECT_EQ(shell.Calls().size(), 1u);
  // Each of the three clicks beeps, whether or not it opens anything, while the shell's count
  // stays at the single call from the second click.
  EXPECT_EQ(boxes.Beeps().size(), 3u);
}

TEST_F(GuiAboutBox, ThePointerTakesTheLinksIconUntilTheTimerOrTheMargin) {
  MNUHelp_aboat_Click();
  Present_about_2017* box = Present_about_2017::Loaded();
  EXPECT_FALSE(box->Iconx->isActive());
  EXPECT_EQ(box->Iconx->interval(), 5000);
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(box->Label2->cursor().shape(), Qt::BitmapCursor);  // the link's own icon
  // The link has its own bitmap cursor from the start; moving over it gives the whole box a bitmap
  // cursor as well and starts the 5000 ms timer.
  Move(box->Label2);
  EXPECT_TRUE(box->Iconx->isActive());
  EXPECT_EQ(box->cursor().shape(), Qt::BitmapCursor);
  // The timer's tick, run here rather than waited for.
  box->Iconx_Timer();
  EXPECT_FALSE(box->Iconx->isActive());
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);

  // Sets the cursor again, so that the move over Image2 is what restores the arrow and not the
  // tick before it.
  Move(box->Label2);
  Move(box->Image2);
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace qn7::gui
