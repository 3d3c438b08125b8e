/*
 * Opens the Qt message boxes, input boxes and common dialogs for real and lets a prepared driver
 * play the user, then checks the answers handed back to the program. Those calls block until the
 * dialog closes, so the driver is set up first, acts from inside the dialog's event loop, and is
 * asked afterwards whether it timed out. The remaining tests cover the clipboard, setting widgets
 * without signals, errors thrown in event handlers, installing the providers, and finding a copy
 * that is already running. Captions, dialog language and providers are shared by the whole
 * process, so the tests that change them put them back.
 */
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "runtime/runtime_error.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/platform/install_qt_platform.h"
#include "gui/platform/qt_clipboard.h"
#include "gui/platform/qt_dialogs.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_running_copy.h"
#include "gui/platform/qt_translations.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/set_silently.h"
#include "platform/shell.h"
#include "support/scratch_folder.h"

namespace qn7::gui {
namespace {

using test::ModalDriver;

TEST(GuiPlatformMessageBox, ClickingYesReturnsTheYesCode) {
  QtMessageBoxProvider provider;
  // Has to exist before ShowMsgBox is called: that call does not return until the box is answered,
  // so nothing after it could press a button.
  ModalDriver<QMessageBox> driver([](QMessageBox* box) {
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  const int answer = provider.ShowMsgBox({"Spara projektet?", vbYesNoCancel + vbQuestion, "QN7"});
  // Checked before the answer, which tells nothing if the driver never got to press the button.
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(answer, vbYes);
}

TEST(GuiPlatformMessageBox, BoxShowsTheButtonsIconDefaultAndPlainText) {
  QtMessageBoxProvider provider;
  // The driver copies everything out while the box is open, since the box is not available once
  // ShowMsgBox has returned. The two button pointers are only compared with each other afterwards,
  // never followed.
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QAbstractButton* defaultButton = nullptr;
  QAbstractButton* noButton = nullptr;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
    buttons = box->standardButtons();
    icon = box->icon();
    defaultButton = box->defaultButton();
    noButton = box->button(QMessageBox::No);
    text = box->text();
    format = box->textFormat();
    // Enter presses the default button.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
  });
  // The style is a sum of independent parts: vbYesNo picks the buttons, vbQuestion the icon, and
  // vbDefaultButton2 makes the second button, No, the default. Enter therefore has to answer vbNo.
  const int answer = provider.ShowMsgBox({"Text <1742>\r\nrad två", vbYesNo + vbQuestion + vbDefaultButton2, "T"});
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(defaultButton, noButton);
  // The Windows line break becomes a single newline, and the part in angle brackets must survive.
  // With automatic format detection Qt could take such text for markup, hence the check for plain
  // text.
  EXPECT_EQ(text, "Text <1742>\nrad två");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(answer, vbNo);
}

TEST(GuiPlatformMessageBox, EscapeAnswersCancelAndOtherSetsMapToTheirCodes) {
  QtMessageBoxProvider provider;
  {
    // Each driver has its own block, so the first is gone before the next box opens and cannot
    // react to it.
    ModalDriver<QMessageBox> driver([](QMessageBox* box) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &escape);
    });
    // Escape can answer here because the set contains a Cancel button; the Yes/No box in the next
    // test has none and must stay open.
    EXPECT_EQ(provider.ShowMsgBox({"?", vbYesNoCancel + vbExclamation, "T"}), vbCancel);
    ASSERT_FALSE(driver.TimedOut());
  }
  {
    ModalDriver<QMessageBox> driver([](QMessageBox* box) { box->button(QMessageBox::Ignore)->click(); });
    EXPECT_EQ(provider.ShowMsgBox({"?", vbAbortRetryIgnore + vbCritical, "T"}), vbIgnore);
    ASSERT_FALSE(driver.TimedOut());
  }
}

TEST(GuiPlatformMessageBox, YesNoBoxCannotBeEscapedOrClosedWithoutAChoice) {
  QtMessageBoxProvider provider;
  bool visibleAfterEscape = false;
  bool closed = true;
  ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the visibility read on the next line
    // already shows its effect.
    QApplication::sendEvent(box, &escape);
    visibleAfterEscape = box->isVisible();
    // close() returns false when the widget refuses the close event, which is how the window
    // frame's close button would be turned down too.
    closed = box->close();
    // The box has refused both other ways out, so a real choice is needed here for ShowMsgBox to
    // return.
    box->button(QMessageBox::Yes)->click();
  });
  const int answer = provider.ShowMsgBox({"Spara projektet?", vbYesNo + vbQuestion, "QN7"});
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_TRUE(visibleAfterEscape) << "Escape must not answer No for the user";
  EXPECT_FALSE(closed);
  EXPECT_EQ(answer, vbYes);
}

TEST(GuiPlatformMessageBox, StandardButtonsTakeTheCaptionsOfTheProgramsLanguage) {
  // The captions are global. A destructor resets them even when an ASSERT leaves the test early,
  // so later tests do not see Swedish buttons.
  struct Restore {
    ~Restore() { SetButtonCaptions({}); }
  } restore;
  // The provider asks for a caption by answer code, not by Qt button, so the same function serves
  // message boxes and input boxes alike.
  SetButtonCaptions([](int answer) -> std::string {
    switch (answer) {
      case vbYes: return "&Ja";
      case vbNo: return "&Nej";
      case vbCancel: return "Avbryt";
      default: return "";  // the toolkit's own
    }
  });
  QtMessageBoxProvider provider;
  QString yes, no, cancel;
  ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
    // The texts are read before the click, because the click ends the box.
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    cancel = box->button(QMessageBox::Cancel)->text();
    box->button(QMessageBox::No)->click();
  });
  const int answer = provider.ShowMsgBox({"Vill du spara ändringarna? (Ja/Nej/Avbryt)", vbYesNoCancel + vbQuestion, "QN7"});
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(yes, "&Ja");
  EXPECT_EQ(no, "&Nej");
  EXPECT_EQ(cancel, "Avbryt");
  // The renamed button still answers for its role.
  EXPECT_EQ(answer, vbNo);

  QString ok;
  // The caption function still returns nothing for vbOK, so this box shows the fallback: a text
  // has to be there even though the program supplied none.
  ModalDriver<QMessageBox> okDriver([&](QMessageBox* box) {
    ok = box->button(QMessageBox::Ok)->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(provider.ShowMsgBox({"Klart", vbOKOnly, "QN7"}), vbOK);
  ASSERT_FALSE(okDriver.TimedOut());
  EXPECT_FALSE(ok.isEmpty()) << "an empty caption keeps the toolkit's own";
}

TEST(GuiPlatformMessageBox, InputBoxButtonsTakeTheCaptionsOfTheProgramsLanguage) {
  struct Restore {
    ~Restore() { SetButtonCaptions({}); }
  } restore;
  // Gives captions for the two buttons an input box has and none for other codes.
  SetButtonCaptions([](int answer) -> std::string { return answer == vbCancel ? "Avbryt" : answer == vbOK ? "Verkställ" : ""; });
  QtMessageBoxProvider provider;
  QStringList captions;
  ModalDriver<QInputDialog> driver([&](QInputDialog* dialog) {
    // Collects the text of every push button instead of asking for one by role, so the check does
    // not depend on how the dialog arranges them. The joined list is printed if a caption is
    // missing.
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) captions << b->text();
    dialog->reject();
  });
  EXPECT_TRUE(provider.ShowInputBox({"Ange index", "Ta bort", "1", {}, {}}).cancelled);
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_TRUE(captions.contains("Avbryt")) << captions.join('|').toStdString();
  EXPECT_TRUE(captions.contains("Verkställ")) << captions.join('|').toStdString();
}

TEST(GuiPlatformMessageBox, InputBoxReturnsTheTextOrCancel) {
  QtMessageBoxProvider provider;
  QString proposed;
  {
    ModalDriver<QInputDialog> driver([&](QInputDialog* dialog) {
      // Read before it is overwritten, to show that the proposed "1" reached the dialog; the
      // answer must then be the typed "3".
      proposed = dialog->textValue();
      dialog->setTextValue("3");
      dialog->accept();
    });
    const InputBoxAnswer answer = provider.ShowInputBox({"Ange index som ska tas bort!", "Ta bort favorit med index", "1", {}, {}});
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_EQ(proposed, "1");
    EXPECT_EQ(answer.text, "3");
    EXPECT_FALSE(answer.cancelled);
  }
  {
    ModalDriver<QInputDialog> driver([](QInputDialog* dialog) { dialog->reject(); });
    const InputBoxAnswer answer = provider.ShowInputBox({"p", "t", "1", {}, {}});
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_TRUE(answer.cancelled);
    // Cancelling gives an empty text and not the proposed "1", so a caller that looks at the text
    // alone does not mistake the proposal for an answer.
    EXPECT_EQ(answer.text, "");
  }
}

TEST(GuiPlatformDialogs, WindowsFiltersBecomeQtNameFilters) {
  // The Windows filter is a flat list of pairs split by bars: description, patterns, description,
  // patterns. "Text (*.txt)" already names its pattern and is kept as it is; "All" does not, so
  // "(*.*)" is appended.
  EXPECT_EQ(QtNameFilters("Text (*.txt)|*.txt|All|*.*"), (QStringList{"Text (*.txt)", "All (*.*)"}));
  // Windows separates patterns with semicolons and Qt with spaces, so the list inside the
  // description is rewritten as well.
  EXPECT_EQ(QtNameFilters("Projekt (*.qn7;*.qnb)|*.qn7;*.qnb"), QStringList{"Projekt (*.qn7 *.qnb)"});
  EXPECT_EQ(QtNameFilters("Klimat (*.txt)|*.clm"), QStringList{"Klimat (*.txt) (*.clm)"})
      << "the patterns after the bar are the ones that count";
  EXPECT_TRUE(QtNameFilters("").isEmpty());
  // Red goes in the lowest byte: 0x12 red, 0x34 green and 0x56 blue give 0x563412. The next line
  // checks the way back.
  EXPECT_EQ(LongFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
  EXPECT_EQ(ColorFromLong(0x563412), QColor(0x12, 0x34, 0x56));
}

TEST(GuiPlatformDialogs, SaveDialogTakesTheFilterIndexAndAddsTheDefaultExtension) {
  const test::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.path();

  QtCommonDialogs dialogs;
  QStringList filters;
  QString selectedFilter;
  QString directory;
  ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
    filters = dialog->nameFilters();
    selectedFilter = dialog->selectedNameFilter();
    directory = dialog->directory().absolutePath();
    // Typed as the user does: selectFile() leaves a name field that has the focus alone, and
    // whether it has it yet depends on how far the window system has come.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    // The lookup goes by the object name Qt gives the field inside its own dialog; the native
    // system dialog would have no such child.
    ASSERT_NE(name, nullptr);
    name->setText("Rapport");
    // accept() is protected in QFileDialog, so it is called by name through the meta-object
    // system.
    QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
  });
  FileDialogRequest request;
  request.title = "Spara";
  request.filter = "Alla|*.*|Projekt (*.qn7)|*.qn7";
  // The filter index counts from 1: of the two filters, 2 is "Projekt (*.qn7)". The result uses
  // the same counting.
  request.filterIndex = 2;
  // Given without a dot. The typed "Rapport" has no extension, so the result becomes
  // "Rapport.qn7".
  request.defaultExt = "qn7";
  request.initialFolder = folder;
  request.fileName = "*.qn7";
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  const FileDialogResult result = dialogs.ShowSave(request);
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(filters, (QStringList{"Alla (*.*)", "Projekt (*.qn7)"}));
  EXPECT_EQ(selectedFilter, "Projekt (*.qn7)");
  // The scratch folder may be reached through a symbolic link, so the expected paths are resolved
  // first; a comparison of the raw paths could fail for the same folder.
  EXPECT_EQ(std::filesystem::path(directory.toStdString()), std::filesystem::canonical(folder));
  ASSERT_FALSE(result.cancelled);
  EXPECT_EQ(result.fileName, std::filesystem::canonical(folder) / "Rapport.qn7");
  EXPECT_EQ(result.fileTitle, "Rapport.qn7");
  EXPECT_EQ(result.filterIndex, 2);
}

// Qt's own file dialog speaks the program's language: its labels and buttons from Qt's shipped
// translation, the captions that translation leaves in English from the program's texts; in
// English it is Qt's own.
TEST(GuiPlatformDialogs, FileDialogSpeaksTheProgramsLanguage) {
  // Declared before the case table and therefore destroyed after it. The functions installed in
  // the loop refer to entries of that table, so they are replaced here first, and the language is
  // applied again only after the old function is gone.
  struct Restore {
    ~Restore() {
      SetDialogLanguage({});
      ApplyDialogLanguage();
      SetFileDialogLabels({});
    }
  } restore;
  struct Case {
    const char* code;
    const char* lookIn;
    const char* cancel;
    QStringList shown;  // texts the dialog must show
  };
  // The Swedish row lists three texts from Qt's translation and supplies two captions of its own,
  // while the English row supplies none and expects Qt's five.
  const Case cases[] = {
      {"sv", "Sök i:", "Avbryt", {"Filnamn:", "Filer av typen:", "Öppna"}},
      {"", "", "", {"Look in:", "File name:", "Files of type:", "Open", "Cancel"}},
  };
  const test::ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The language is passed as a function, not a value, so the dialog code can ask for it when it
    // needs it.
    SetDialogLanguage([&c] { return std::string(c.code); });
    SetFileDialogLabels([&c](QFileDialog::DialogLabel label) -> std::string {
      return label == QFileDialog::LookIn ? c.lookIn : label == QFileDialog::Reject ? c.cancel : "";
    });
    QStringList texts;
    ModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
      // Only visible texts count, since a hidden label would not prove what the user sees. The
      // ampersand marking the shortcut letter is removed, as its place differs between languages.
      for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible()) texts << label->text().remove(QLatin1Char('&'));
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible()) texts << button->text().remove(QLatin1Char('&'));
      dialog->reject();
    });
    FileDialogRequest request;
    request.title = "QN7";
    request.filter = "Projekt (*.qn7)|*.qn7";
    request.initialFolder = scratch.path();
    EXPECT_TRUE(QtCommonDialogs().ShowOpen(request).cancelled);
    ASSERT_FALSE(driver.TimedOut());
    QStringList shown = c.shown;
    // The program's own captions are expected as well: for Swedish the list grows from 3 to 5
    // texts, for English it stays at 5.
    for (const char* own : {c.lookIn, c.cancel})
      if (*own != '\0') shown << QString::fromUtf8(own);
    for (const QString& text : shown) EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join('|').toStdString();
  }
}

TEST(GuiPlatformDialogs, ColourDialogAnswersInWindowsColourOrderAndCancelKeepsTheColour) {
  QtCommonDialogs dialogs;
  {
    ModalDriver<QColorDialog> driver([](QColorDialog* dialog) {
      dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
      dialog->accept();
    });
    const ColorDialogResult result = dialogs.ShowColor({"", 0x0000FF, cdlCCRGBInit, false});
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_FALSE(result.cancelled);
    // The chosen colour comes back with red in the low byte, the order tested for LongFromColor
    // above.
    EXPECT_EQ(result.color, 0x563412);
  }
  {
    ModalDriver<QColorDialog> driver([](QColorDialog* dialog) { dialog->reject(); });
    const ColorDialogResult result = dialogs.ShowColor({"", 0x0000FF, cdlCCRGBInit, false});
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_TRUE(result.cancelled);
    // A cancelled dialog returns the colour it was opened with, so a caller that assigns the
    // result without looking at the flag changes nothing.
    EXPECT_EQ(result.color, 0x0000FF);
  }
}

TEST(GuiPlatformClipboard, TextAndPicturesGoThroughTheSystemClipboard) {
  QtClipboard board;
  // Tabs and Windows line breaks separate cells and rows in copied tables, so they have to come
  // back unchanged.
  board.SetText("a\tb\r\n1\t2");
  EXPECT_TRUE(board.HasText());
  EXPECT_EQ(board.GetText(), "a\tb\r\n1\t2");

  ImageData picture = ImageData::Blank(4, 3, 0xFFFFFFFF);
  // The picture is wider than it is high and has one marked pixel in its last row, so swapped axes
  // or a flipped image would show. The differing bytes 10, 20 and 30 would also reveal swapped
  // colour channels.
  picture.SetPixel(1, 2, 0x102030FF);
  board.SetImage(picture);
  const std::optional<ImageData> back = board.GetImage();
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, 4);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->Pixel(1, 2), 0x102030FFu);
  EXPECT_EQ(back->Pixel(0, 0), 0xFFFFFFFFu);
}

TEST(GuiPlatformSetSilently, SilentSetsFireNoHandlerWhilePlainSetsDo) {
  QLineEdit box;
  QCheckBox check;
  QComboBox combo;
  combo.addItems({"a", "b", "c"});
  QScrollBar bar(Qt::Vertical);
  // The range and the items are set before the handlers are connected, so that this preparation is
  // not counted.
  bar.setRange(0, 10);
  int fired = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&] { ++fired; });
  QObject::connect(&check, &QCheckBox::stateChanged, [&] { ++fired; });
  QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++fired; });
  QObject::connect(&bar, &QScrollBar::valueChanged, [&] { ++fired; });

  // Each of these calls changes the value, for instance the combo box from 0 to 2 and then to 1 by
  // text. Qt would therefore have signalled every time, and a count of 0 means the signals were
  // held back.
  SetSilently(&box, QStringLiteral("12,5"));
  SetSilently(&check, true);
  SetSilently(&combo, 2);
  SetSilently(&combo, QStringLiteral("b"));
  SetSilently(&bar, 7);
  // This form takes a function that works on the widget, for changes that are not a simple value.
  SetSilently(&box, [](QLineEdit* b) { b->clear(); });
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(box.text(), "");
  EXPECT_TRUE(check.isChecked());
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(bar.value(), 7);

  // Qt signals only real changes, so each new value differs from what the silent sets left behind:
  // empty to "x", checked to unchecked, 1 to 0, and 7 to 3. That makes four.
  box.setText("x");
  check.setChecked(false);
  combo.setCurrentIndex(0);
  bar.setValue(3);
  EXPECT_EQ(fired, 4) << "after a silent set the handlers are connected again";
}

TEST(GuiPlatformSafeApplication, ErrorFromAHandlerIsShownAndTheProgramGoesOn) {
  // Errors are caught where the application object delivers events, so the test means something
  // only under that class and stops here under a plain QApplication.
  auto* app = qobject_cast<SafeApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr) << "the gui tests run under the program's application object";
  // Takes the place of the real message boxes for this test and records what would have been
  // shown, so no driver is needed.
  ScriptedMessageBoxes boxes;
  QPushButton button("Beräkna");
  // The button is never shown, so it gets a fixed size that puts the click point (40, 15) at its
  // centre.
  button.resize(80, 30);
  int clicks = 0;
  bool fail = true;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    ++clicks;
    if (fail) throw RuntimeError(Err::TypeMismatch, "Bygg_kon");
  });
  const QPointF centre(40, 15);
  // A click takes both a press and a release inside the button. They are sent through the
  // application object, which is the path that catches the error; calling button.click() would let
  // the exception pass straight to the test.
  auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button.mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QApplication::sendEvent(&button, &release);
  };
  click();
  ASSERT_EQ(clicks, 1);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("Run-time error '13'"), std::string::npos);
  EXPECT_NE(boxes.Records()[0].prompt.find("Type mismatch"), std::string::npos);
  EXPECT_EQ(MsgBoxIcon(boxes.Records()[0].buttons), vbCritical);

  // A timer's handler is caught the same way.
  QTimer::singleShot(0, [] { throw std::runtime_error("disk on fire"); });
  // The timer is due at once but fires only when events are processed, so the handler throws
  // inside this call.
  QApplication::processEvents();
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_NE(boxes.Records()[1].prompt.find("disk on fire"), std::string::npos);

  fail = false;
  // The handler stays connected after its error: it runs a second time, and the number of recorded
  // boxes stays at 2.
  click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(boxes.Records().size(), 2u);
}

TEST(GuiPlatformInstall, InstallsTheQtProviders) {
  // Setting a null provider returns the previous one. This empties each slot, so whatever is found
  // below was put there by InstallQtPlatform, and it keeps the old pointers for the end of the
  // test.
  MessageBoxProvider* boxes = setMessageBoxProvider(nullptr);
  CommonDialogs* dialogs = setCommonDialogs(nullptr);
  Clipboard* board = setClipboard(nullptr);
  ShellService* shell = setShellService(nullptr);
  FormsCollection* forms = setForms(nullptr);

  InstallQtPlatform();
  // The second call checks that installing twice does no harm.
  InstallQtPlatform();
  EXPECT_NE(dynamic_cast<QtMessageBoxProvider*>(&messageBoxProvider()), nullptr);
  EXPECT_NE(dynamic_cast<QtCommonDialogs*>(&commonDialogs()), nullptr);
  EXPECT_NE(dynamic_cast<QtClipboard*>(&clipboard()), nullptr);
  EXPECT_NE(dynamic_cast<SystemShell*>(&shellService()), nullptr);
  EXPECT_NE(dynamic_cast<QtFormsCollection*>(&Forms()), nullptr);

  // Later tests in the same process expect the providers that were in place before.
  setMessageBoxProvider(boxes);
  setCommonDialogs(dialogs);
  setClipboard(board);
  setShellService(shell);
  setForms(forms);
}

// Two copies under one key: the first answers, the second sees it and its request brings the
// first's window to the front (the first's callback runs in the event loop); under another key
// nobody answers. A socket file left by a copy that ended without closing it is taken over.
TEST(GuiPlatformRunningCopy, ALaterCopyFindsTheFirstAndAsksItToTheFront) {
  test::ScratchFolder folder;
  const std::string key = (folder.path() / "data" / "QN7").string();
  // Two objects in one process stand in for two running copies of the program; the key is what
  // connects them.
  QtRunningCopy first;
  QtRunningCopy later;
  EXPECT_FALSE(later.OtherAnswers(key));
  QEventLoop loop;
  int fronts = 0;
  // The callback counts the request and ends the loop that is started below.
  ASSERT_TRUE(first.AnswerLaterCopies(key, [&] {
    ++fronts;
    loop.quit();
  }));
  EXPECT_FALSE(first.OtherAnswers(key));  // itself is no other copy
  EXPECT_TRUE(later.OtherAnswers(key));
  EXPECT_FALSE(later.OtherAnswers(key + "-other"));
  ASSERT_TRUE(later.AskOtherToFront(key));
  // Ends the loop if the request never arrives, so a failure shows up as a count of 0 rather than
  // a test that hangs.
  QTimer::singleShot(test::kHangGuardMs, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(fronts, 1);
  EXPECT_FALSE(later.AskOtherToFront(key + "-other"));

  // A stale socket file of a copy that is gone.
  const std::string stale = key + "-stale";
  {
    QLocalServer gone;
    // Listening is a way to learn which path the server name leads to. After closing, an ordinary
    // file is put at that path: something is in the way, but nobody answers behind it.
    ASSERT_TRUE(gone.listen(QtRunningCopy::ServerName(stale)));
    const QString path = gone.fullServerName();
    gone.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QtRunningCopy again;
  // The leftover file must not be taken for a running copy, or the program would refuse to start
  // after a crash. The next copy then has to be able to listen under the same name and be found
  // there.
  EXPECT_FALSE(later.OtherAnswers(stale));
  EXPECT_TRUE(again.AnswerLaterCopies(stale, [] {}));
  EXPECT_TRUE(later.OtherAnswers(stale));
}

}  // namespace
}  // namespace qn7::gui
