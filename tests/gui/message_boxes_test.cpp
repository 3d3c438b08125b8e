/*
 * Opens the program's message and information boxes through the same functions the program calls
 * and checks their texts, places, answers and lifetimes. The fixture installs its own
 * QtMessageWindows, so a call such as AskOkForm creates its box there and the test can reach it
 * through windows_. A modal box blocks its caller, so a ModalDriver is set up before the call; it
 * acts from inside the box's event loop and copies what it sees into locals that are checked
 * afterwards. Boxes that do not block are read directly. The main window link and the application
 * state are shared between tests, so TearDown puts the link back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "app/program.h"
#include "common/app_state.h"
#include "runtime/twips.h"
#include "dialogs/common/message_windows.h"
#include "gui/platform/window_registry.h"
#include "gui/dialogs/common/infobox.h"
#include "gui/dialogs/common/main_window_link.h"
#include "gui/dialogs/common/message.h"
#include "gui/dialogs/common/message_ok.h"
#include "gui/dialogs/common/nci_box.h"
#include "gui/dialogs/common/ok_form.h"
#include "gui/dialogs/common/qt_message_windows.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

using test::ModalDriver;

// Expected places are written in the design's twips and converted by the layout's own function, so
// they follow the scale in use.
int Px(int twips) { return LayoutPixels(twips); }

class GuiMessageBoxesTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& l = popt().Language();
    // English texts, so that a translated caption differs from the design caption.
    l.SetStrings(2052, "Show information");
    l.SetStrings(596, "&Ok");
    l.SetStrings(287, "&Cancel");
    l.SetStrings(2069, "&YES ");
    l.SetStrings(2068, "&NO (Go back)");
    l.SetStrings(2067, "&No more checks !");
    l.SetStrings(3427, "Third button");
    l.SetStrings(1816, "Info");
    main_ = std::make_unique<QMainWindow>();
    main_->setObjectName("Grunden");
    main_->setCentralWidget(new QWidget);
    // The size enters the expected position of the Message box, which is worked out from 1000 x
    // 700 pixels.
    main_->resize(1000, 700);
    main_->show();
    link().SetWindow(main_.get());
    // The earlier handler is kept because windows_ dies with the fixture; TearDown must put it
    // back before that.
    previous_ = setMessageWindows(&windows_);
  }
  void TearDown() override {
    // The order matters: the boxes are unloaded first, then the handler is put back, and the
    // queued deletes are delivered while the main window, which can be a box's parent, still
    // exists.
    windows_.MessageUnload();
    if (Infobox* box = windows_.infobox()) box->Unload();
    setMessageWindows(previous_);
    link().SetWindow(nullptr);
    // The link is one instance for the whole process, so an interval shortened by a test or a wait
    // left running would reach the next test.
    link().TimerShutdown().stop();
    link().TimerShutdown().setInterval(20000);
    link().Go = 1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    StateTest::TearDown();
  }
  static MainWindowLink& link() { return MainWindowLink::Instance(); }

  QtMessageWindows windows_;
  std::unique_ptr<QMainWindow> main_;
  MessageWindows* previous_ = nullptr;
};

// ---- Standard message boxes ------------------------------------------------------------------------

// The program's message boxes name their buttons with the language texts, so that a Swedish
// question is answered with Swedish buttons.
TEST_F(GuiMessageBoxesTest, InstalledMessageBoxesNameTheirButtonsInTheLanguageShown) {
  // A destructor does the restoring because ASSERT_TRUE returns from the test when it fails; the
  // captions are cleared on that path too.
  struct Restore {
    ~Restore() { SetButtonCaptions({}); }
  } restore;
  Language& l = popt().Language();
  l.SetStrings(9701, "Avbryt");
  l.SetStrings(9705, "&Ja");
  l.SetStrings(9706, "&Nej");
  InstallMessageWindows();
  QtMessageBoxProvider provider;
  QStringList captions;
  ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
      captions << box->button(b)->text();
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_EQ(provider.ShowMsgBox({"Spara?", vbYesNoCancel, "QN7"}), vbCancel);
  ASSERT_TRUE(driver.Acted());
  EXPECT_EQ(captions, QStringList({"&Ja", "&Nej", "Avbryt"}));
}

// ---- Ok_Form ------------------------------------------------------------------------------------

TEST_F(GuiMessageBoxesTest, OkFormShowsTwoButtonsAtTheirDesignPlaces) {
  QRect yes, no;
  bool thirdVisible = true;
  QString question, yesCaption, noCaption;
  ModalDriver<Ok_Form> driver([&](Ok_Form* box) {
    yes = box->Command3D1->geometry();
    no = box->Command3D2->geometry();
    thirdVisible = box->no_check->isVisible();
    question = box->Info->toPlainText();
    yesCaption = box->Command3D1->text();
    noCaption = box->Command3D2->text();
    box->Command3D1->click();
  });
  // Blocks until the act has clicked. The tests pin three answers: -1 for Command3D1, 0 for
  // Command3D2 and 12 for no_check.
  EXPECT_EQ(AskOkForm("Vill du spara?"), -1);
  ASSERT_TRUE(driver.Acted());
  // With two buttons the design places are kept as they are, even though the first ends at 120 +
  // 2415 = 2535 twips and the second starts at 2520, an overlap of 15 twips.
  EXPECT_EQ(yes, QRect(Px(120), Px(120), Px(2415), Px(615)));
  EXPECT_EQ(no, QRect(Px(2520), Px(120), Px(2175), Px(615)));
  EXPECT_FALSE(thirdVisible);
  EXPECT_EQ(question, "Vill du spara?");
  EXPECT_EQ(yesCaption, "&YES ");
  EXPECT_EQ(noCaption, "&NO (Go back)");
  EXPECT_EQ(appState().Ps_OkAnswer, -1);
}

TEST_F(GuiMessageBoxesTest, OkFormWithTangent1OffersTheThirdButton) {
  QRect yes, no, third;
  bool thirdVisible = false;
  ModalDriver<Ok_Form> driver([&](Ok_Form* box) {
    yes = box->Command3D1->geometry();
    no = box->Command3D2->geometry();
    third = box->no_check->geometry();
    thirdVisible = box->no_check->isVisible();
    box->no_check->click();
  });
  OkFormQuestion q;
  q.Info = "Rumstyp 3: hög belastning?";
  q.Tangent1 = 1;
  EXPECT_EQ(AskOkForm(q), 12);
  ASSERT_TRUE(driver.Acted());
  EXPECT_TRUE(thirdVisible);
  // The design's places (120, 1210 and 3465 twips across, 1125 for the third) cut the third
  // button's caption, "No more checks !", and let the first two overlap: the row is laid out
  // again, left to right without overlap, at the design's top and height.
  for (const QRect& b : {yes, no, third}) {
    EXPECT_EQ(b.top(), Px(120));
    EXPECT_EQ(b.height(), Px(615));
  }
  // QRect::right() is the last column inside the button, so strict order allows touching but no
  // shared column: a button at 10 that is 5 wide has right 14, and its neighbour may start at 15.
  EXPECT_LT(yes.right(), no.left());
  EXPECT_LT(no.right(), third.left());
  EXPECT_LE(third.right(), Px(4815));  // within its panel
}

// A third button captioned by its caller ("Adjust the shares" of the room types' sum) or a longer
// translation is not cut: each visible caption fits its button, the buttons side by side within
// their panel, in both languages.
TEST_F(GuiMessageBoxesTest, OkFormButtonsShowTheirWholeCaptions) {
  struct Case {
    const char* third;
    int tangent;
  };
  for (const Case c : {Case{"Adjust the shares", 1}, Case{"Justera andelarna", 1}, Case{"Adjust the shares of all room types", 1},
                       Case{nullptr, 0}}) {
    SCOPED_TRACE(c.third != nullptr ? c.third : "two buttons");
    // Collects the faults by caption while the box is open; comparing with an empty list
    // afterwards prints all of them for the case at once.
    std::vector<std::string> cut;
    ModalDriver<Ok_Form> driver([&](Ok_Form* box) {
      // At -1 the first button, which must lie inside the panel, cannot count as overlapped.
      int right = -1;
      for (QPushButton* b : {box->Command3D1, box->Command3D2, box->no_check}) {
        if (!b->isVisible()) continue;
        QString text = b->text();
        // The ampersand marks the shortcut letter and is not drawn, so it must not be measured:
        // "&NO (Go back)" takes the width of "NO (Go back)".
        text.remove('&');
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        // A caption needs its own width plus the style's margin on both sides: 100 pixels of text
        // with a margin of 6 need a button of 112.
        if (b->fontMetrics().horizontalAdvance(text) + 2 * margin > b->width()) cut.push_back(text.toStdString() + " cut");
        if (!box->fraga->rect().contains(b->geometry())) cut.push_back(text.toStdString() + " beyond the panel");
        // An overlap counts only when it leaves too little room for the caption, which lets the
        // small design overlap of the two-button row pass. With the neighbour's right edge at 100,
        // this button at 98, 60 pixels of text and a margin of 5, the button must be at least 60 +
        // 10 + 2 = 72 wide.
        if (b->x() < right && b->width() < b->fontMetrics().horizontalAdvance(text) + 2 * margin + (right - b->x()))
          cut.push_back(text.toStdString() + " under its neighbour");
        right = b->geometry().right();
      }
      box->Command3D2->click();
    });
    OkFormQuestion q;
    q.Info = "The sum of the room types' shares is 90 %";
    q.Tangent1 = c.tangent;
    // Without a caption from the caller the field keeps its default, which is the two-button case
    // here.
    if (c.third != nullptr) q.no_checkCaption = c.third;
    AskOkForm(q);
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

TEST_F(GuiMessageBoxesTest, OkFormTakesARelabelledDisabledThirdButtonAndAnswersNo) {
  QString caption;
  bool enabled = true;
  QString rtext;
  ModalDriver<Ok_Form> driver([&](Ok_Form* box) {
    caption = box->no_check->text();
    enabled = box->no_check->isEnabled();
    rtext = box->Rtext->text();
    box->Command3D2->click();
  });
  // Starts from the opposite answer, so the 0 returned below has to come from the click on
  // Command3D2.
  appState().Ps_OkAnswer = -1;
  OkFormQuestion q;
  q.Info = "Summan av andelarna är över 100 %";
  q.Rtext = "andra texten";
  q.Tangent1 = 1;
  q.no_checkCaption = "Ändra";
  q.no_checkEnabled = false;
  EXPECT_EQ(AskOkForm(q), 0);
  EXPECT_EQ(caption, "Ändra");
  EXPECT_FALSE(enabled);
  EXPECT_EQ(rtext, "andra texten");
}

TEST_F(GuiMessageBoxesTest, OkFormUnloadsItselfShortlyAfterTheAnswer) {
  ModalDriver<Ok_Form> driver([](Ok_Form* box) { box->Command3D1->click(); });
  AskOkForm("Fråga");
  // The box still exists when AskOkForm returns, since its unload waits for a timer. The QPointer
  // turns null on destruction, which is what the wait below watches for.
  QPointer<Ok_Form> box = windows_.okForm();
  ASSERT_FALSE(box.isNull());
  EXPECT_FALSE(box->isVisible());  // hidden at once, unloaded 10 ms later
  EXPECT_TRUE(test::WaitUntilDestroyed(box));
}

TEST_F(GuiMessageBoxesTest, ARepeatedQuestionStaysOnScreenPastThePendingUnload) {
  {
    // The inner scope ends the first driver, and with it its event hook and its guard timer,
    // before the second question is asked.
    ModalDriver<Ok_Form> first([](Ok_Form* box) { box->Command3D2->click(); });
    EXPECT_EQ(AskOkForm("Första"), 0);
  }
  // Asked again at once, while the first box's 10 ms unload is pending.
  bool stillShown = false;
  QString shownQuestion;
  ModalDriver<Ok_Form> second([&](Ok_Form* box) {
    // 80 ms is well past the 10 ms unload of the first box, so an unload that still hit this box
    // would have done so by then. The box is also the timer's context: if it were destroyed, the
    // callback would not run. The captured locals stay valid because AskOkForm blocks until the
    // click.
    QTimer::singleShot(80, box, [&, box] {
      stillShown = box->isVisible();
      shownQuestion = box->Info->toPlainText();
      box->Command3D1->click();
    });
  });
  EXPECT_EQ(AskOkForm("Andra"), -1);
  // Acted() would not tell enough here, because the act is over once the timer is started; only
  // the time-out shows that the delayed click never came.
  ASSERT_FALSE(second.TimedOut());
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(shownQuestion, "Andra");
}

TEST_F(GuiMessageBoxesTest, EscapeDoesNotAnswerTheQuestion) {
  bool visibleAfterEscape = false;
  ModalDriver<Ok_Form> driver([&](Ok_Form* box) {
    // A plain QDialog rejects itself on Escape. sendEvent delivers at once, so the visibility can
    // be read on the next line, and the click then gives the real answer.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &escape);
    visibleAfterEscape = box->isVisible();
    box->Command3D1->click();
  });
  appState().Ps_OkAnswer = 0;
  EXPECT_EQ(AskOkForm("Fråga"), -1);
  EXPECT_TRUE(visibleAfterEscape);
}

TEST_F(GuiMessageBoxesTest, OkFormControlsCarryTheirNames) {
  Ok_Form box;
  QtFormAccess form(&box);
  for (const char* name : {"Rtext", "Tangent1", "Panel3D1", "Picture1", "Info", "fraga", "Command3D1", "Command3D2",
                           "no_check"})
    EXPECT_TRUE(form.HasControl(name)) << name;
  // Kind answers with the program's control kinds, not with Qt class names.
  EXPECT_EQ(form.Kind("Tangent1"), "CheckBox");
  EXPECT_EQ(form.Kind("Info"), "TextBox");
  EXPECT_EQ(form.Kind("Panel3D1"), "PictureBox");
}

// ---- Message ----------------------------------------------------------------------------------------

TEST_F(GuiMessageBoxesTest, MessageLoadsTranslatedAndPlacedInTheMainWindow) {
  // The constructor alone must translate, place and show the box; nothing here calls show(). The
  // test made it with new, so it also unloads it.
  auto* box = new Message(main_.get());
  EXPECT_EQ(box->Text->text(), "Show information");
  EXPECT_EQ(box->Text->font().pointSize(), 12);
  EXPECT_TRUE(box->isVisible());
  // At 11 twips a pixel 1000 x 700 pixels are 11000 x 7700 twips: (11000 - 7830) / 2 - 50 and
  // (7700 - 1965) \ 2 - 300.
  ASSERT_EQ(LayoutTwipsPerPixel(), 11);
  EXPECT_EQ(box->pos(), QPoint(Px(1535), Px(2567)));
  box->Unload();
}

TEST_F(GuiMessageBoxesTest, StatusMessageIsShownHiddenAndUnloaded) {
  ShowStatusMessage("Läser projektet");
  Message* box = windows_.message();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->Text->text(), "Läser projektet");
  EXPECT_EQ(box->parentWidget(), main_.get());
  ASSERT_NE(appState().CurrentForm, nullptr);  // the box made itself the active form
  EXPECT_EQ(appState().CurrentForm->Name(), "Message");

  ShowStatusMessage("QN7 2017", 24);
  EXPECT_EQ(windows_.message(), box);  // one instance
  EXPECT_EQ(box->Text->font().pointSize(), 24);

  // Hiding and unloading are separate steps: a hidden box still counts as loaded and keeps its
  // instance until it is unloaded.
  HideStatusMessage();
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(windows_.MessageLoaded());

  UnloadStatusMessage();
  UnloadStatusMessage();  // twice does no harm
  EXPECT_FALSE(windows_.MessageLoaded());
  CloseStatusMessageLater();  // nothing loaded: nothing to do
  ShowStatusMessage("Ny");
  EXPECT_NE(windows_.message(), nullptr);
  EXPECT_EQ(windows_.message()->Text->text(), "Ny");
}

TEST_F(GuiMessageBoxesTest, StopmeUnloadsTheStatusBoxAfterItsInterval) {
  ShowStatusMessage("Projektet är inläst");
  QPointer<Message> box = windows_.message();
  ASSERT_FALSE(box.isNull());
  // The box's interval is 1.2 s; the wait for it is the timer's own, shortened here.
  EXPECT_EQ(box->Stopme->interval(), 1200);
  EXPECT_TRUE(box->Stopme->isSingleShot());
  // Must come before CloseStatusMessageLater, whose wait is the one measured. The clock is started
  // before that call too, so the elapsed time covers the whole interval.
  box->Stopme->setInterval(100);
  QElapsedTimer clock;
  clock.start();
  CloseStatusMessageLater();
  EXPECT_TRUE(windows_.MessageLoaded());
  ASSERT_TRUE(test::WaitUntilDestroyed(box));
  EXPECT_GE(clock.elapsed(), 90);  // a coarse timer may fire up to 5 % early
  EXPECT_FALSE(windows_.MessageLoaded());
}

// ---- Message_ok -------------------------------------------------------------------------------------

TEST_F(GuiMessageBoxesTest, MessageOkWaitEndsWithOk) {
  bool shown = false;
  QString text;
  // Delivered by the wait's own event loop, so the box is on the screen by then.
  QTimer::singleShot(0, [&] {
    Message_ok* box = windows_.messageOk();
    // Returning without a click leaves the wait to the main window's timer, so the test then fails
    // on `shown` instead of crashing.
    if (box == nullptr) return;
    shown = box->isVisible();
    text = box->Text->text();
    box->ok->click();
  });
  ShowMessageOkAndWait("Filen är skriven i ett äldre format");
  EXPECT_TRUE(shown);
  EXPECT_EQ(text, "Filen är skriven i ett äldre format");
  EXPECT_EQ(link().Go, 1);
  EXPECT_EQ(windows_.messageOk(), nullptr);
}

TEST_F(GuiMessageBoxesTest, MessageOkLeftAloneIsRemovedWhenTheMainWindowTimerEndsTheWait) {
  // Shortened from the 20 seconds that TearDown sets again; with nobody pressing OK, this timer is
  // what ends the blocking call below.
  link().TimerShutdown().setInterval(100);
  QElapsedTimer clock;
  clock.start();
  ShowMessageOkAndWait("Ingen trycker OK");
  EXPECT_GE(clock.elapsed(), 90);
  EXPECT_EQ(link().Go, 1);
  EXPECT_EQ(windows_.messageOk(), nullptr);
  // A timer still running here could cut short a later wait.
  EXPECT_FALSE(link().TimerShutdown().isActive());
}

// ---- Infobox and nci_box ------------------------------------------------------------------------

TEST_F(GuiMessageBoxesTest, InfoboxOpensAtTheClientAreaAndShowsTheLastText) {
  ShowInfobox("Hjälptext ett", "Hjälp");
  // The box is not modal, so ShowInfobox returns with it open and no driver is needed.
  Infobox* box = windows_.infobox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->pos(), main_->centralWidget()->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(box->Ifotxt->text(), "Hjälptext ett");
  EXPECT_EQ(box->windowTitle(), "Hjälp");
  EXPECT_EQ(box->Label1->text(), "Info");
  EXPECT_EQ(box->Frame1->title(), "Info");
  EXPECT_EQ(box->Cancel->text(), "&Cancel");

  ShowInfobox("Hjälptext två");
  EXPECT_EQ(windows_.infobox(), box);
  EXPECT_EQ(box->Ifotxt->text(), "Hjälptext två");
  // The second call passed no title, so the earlier one stays while the text is replaced.
  EXPECT_EQ(box->windowTitle(), "Hjälp");

  QPointer<Infobox> guard = box;
  box->Cancel->click();
  // The box is forgotten at the click but may be destroyed later, hence the guard taken
  // beforehand.
  EXPECT_EQ(windows_.infobox(), nullptr);
  EXPECT_TRUE(test::WaitUntilDestroyed(guard));
}

TEST_F(GuiMessageBoxesTest, NciBoxOpensAtTheScreenCornerHeadedByTheActiveChild) {
  // As the program watches every window shown: a box without a frame is not moved for one.
  WindowRegistry::Instance().InstallAutoRegistration();
  auto saved = link().ActiveChildNameOf;
  link().ActiveChildNameOf = [] { return QString("Byggnad"); };
  // Starts outside the expected corner, so an act that never ran cannot pass as (0, 0).
  QPoint place(-1, -1);
  QString heading, text;
  ModalDriver<nci_box> driver([&](nci_box* box) {
    place = box->pos();
    heading = box->Label1->text();
    text = box->Ifotxt->text();
    box->Cancel->click();
  });
  ShowNciBox("Tappvarmvatten: ange flödet");
  // Put back before the ASSERT, which would leave the test early and keep the replaced hook on the
  // shared link.
  link().ActiveChildNameOf = saved;
  ASSERT_TRUE(driver.Acted());
  EXPECT_EQ(place, QPoint(0, 0));
  EXPECT_EQ(heading, "Byggnad");
  EXPECT_EQ(text, "Tappvarmvatten: ange flödet");
}

// One class serves both boxes: each keeps its window name, and only the corner box is modal and
// closes on Escape.
TEST_F(GuiMessageBoxesTest, InformationBoxesKeepTheirNamesAndOnlyTheCornerBoxClosesOnEscape) {
  ShowInfobox("Hjälptext");
  Infobox* box = windows_.infobox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->objectName(), "Infobox");
  EXPECT_FALSE(box->isModal());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent straight to the box, so the result does not depend on which window has the keyboard
  // focus.
  QApplication::sendEvent(box, &escape);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(windows_.infobox(), box);

  QString name;
  bool modal = false;
  ModalDriver<nci_box> driver([&](nci_box* corner) {
    name = corner->objectName();
    modal = corner->isModal();
    QKeyEvent cornerEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(corner, &cornerEscape);
  });
  ShowNciBox("Hörnruta");
  ASSERT_TRUE(driver.Acted());
  // Here Escape itself has to close the box. If it did not, Acted() would still be true and the
  // guard would close the box later, which only TimedOut() reveals.
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(name, "nci_box");
  EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace qn7::gui
