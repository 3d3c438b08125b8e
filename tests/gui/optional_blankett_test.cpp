// The form-sheet header window on the default header: its fields and fixed controls in both
// languages (screenshots of the grid, the visibility mode, the editor, the chooser, the preview
// and help), the header-text editor, visibility with the preview widths of the layout rule from
// the window's state and from the stored settings, the chooser of kind "INDATA", the restore
// question, and OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>

#include "gui/dialogs/sheet/optional_blankett.h"
#include "gui/shots.h"
#include "gui/platform/layout_scale.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Each test opens the window through ShowWindow, drives its widgets directly and then compares two
// places: the widgets, which hold the pending state, and popt(), which holds the stored header. A
// difference between them shows that an edit waits for OK. SetUp gives Swedish texts and a reset
// header, so a test that needs other stored values writes them to popt() before it opens the
// window. Buttons are pressed with click(), while frames and labels get their mouse presses from
// Press. After OK or Cancel a test calls Gone() before it looks at what is left.
class GuiOptionalBlankett : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    Language("svenska");
    popt().ResetBlanket();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT leaves its window open, and the next test would then
    // meet it. topLevelWidgets() returns a list of its own, so deleting a window does not disturb
    // the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "OptionalBlankett") delete w;
    StateTest::TearDown();
  }
  // Both settings that hold the language folder are pointed at the data folder before the file is
  // loaded. A failed ASSERT here leaves only this function: the failure is recorded, but the
  // calling test goes on.
  static void Language(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Sends the press alone, with no release, so it suits widgets that react to the press itself.
  // sendEvent delivers at once, so the handler has run when this returns and the result can be
  // checked on the next line.
  static void Press(QWidget* w, Qt::MouseButton button) {
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  // Objects given to deleteLater() are destroyed when an event loop handles the request, and the
  // tests run none between their steps. This delivers just those requests, for all objects, so
  // that a closed window's QPointer turns null.
  static void Gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  test::ScratchFolder folder_;
  // Answers are queued before the click that raises the question, and the boxes that were shown
  // are read from Records() afterwards.
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiOptionalBlankett, ShowsTheDefaultHeaderWithItsFixedFieldsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Language(language);
    // SetUp reset the header under Swedish, so it is reset again here, under the language of this
    // round.
    popt().ResetBlanket();
    QPointer<OptionalBlankett> w = OptionalBlankett::ShowWindow(false);
    ASSERT_FALSE(w.isNull());
    const bool english = std::string(language) == "english";
    // The title, the preview button and the page title of the header's top line in the language in use.
    EXPECT_EQ(w->windowTitle(), english ? "Form" : "Blankett");
    EXPECT_EQ(w->PrewievL->text(), english ? "Preview" : "Granska");
    auto* title = w->findChild<QLabel*>(QStringLiteral("TopTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), english ? "Construction" : "Konstruktion");
    EXPECT_EQ(w->reset->text(), english ? "Restore original" : QString::fromUtf8("Återställ original"));
    // The default: fields 0..5, 13, 14, 22..24 shown; field 7 hidden with its "Head 7".
    for (int i : {0, 1, 2, 3, 4, 5, 13, 14, 22, 23, 24}) EXPECT_TRUE(w->FrameBox[i]->isVisible()) << i;
    EXPECT_FALSE(w->FrameBox[7]->isVisible());
    EXPECT_EQ(w->FrameBox[7]->title(), "Head 7");
    EXPECT_EQ(w->FrameBox[0]->title().toStdString(), popt().Standard_Header(0));
    EXPECT_EQ(w->FrameIndata[23]->currentIndex(), 10);
    // Sixteen rows are numbered 0 to 15, so "INDATA" is the last one. Row 15 is what the tests
    // select to open the chooser.
    EXPECT_EQ(w->FrameIndata[0]->count(), 16);
    EXPECT_EQ(w->FrameIndata[0]->itemText(15), "INDATA");
    for (int i : {0, 1, 2, 12, 22}) EXPECT_FALSE(w->FrameIndata[i]->isEnabled()) << i;
    EXPECT_TRUE(w->FrameIndata[3]->isEnabled());
    // isVisibleTo asks whether the box would show if its frame did. Plain isVisible() is also
    // false inside a hidden frame, so it could pass without the box itself being hidden.
    for (int i : {9, 19, 29}) EXPECT_FALSE(w->Multiline[i]->isVisibleTo(w->FrameBox[i])) << i;
    EXPECT_TRUE(w->Multiline[5]->isChecked());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionalBlankett_%1.png").arg(language))));
    w->SetVisiblity->click();
    EXPECT_TRUE(w->SetVisiblityFrame->isVisible());
    EXPECT_FALSE(w->FrameBoxVisible[0]->isEnabled());
    EXPECT_TRUE(w->FrameBoxVisible[3]->isEnabled());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionalBlankett_visibility_%1.png").arg(language))));
    // The visibility mode has to end first, because a right press on a frame does not open the
    // editor while it is on.
    w->setvisok->click();
    Press(w->FrameBox[4], Qt::RightButton);
    EXPECT_TRUE(w->IndataFrame->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionalBlankett_editor_%1.png").arg(language))));
    w->HideEditor();
    // QComboBox sends its activated signal only for a choice made by the user, so the test sets
    // the row and then calls the click handler itself.
    w->FrameIndata[6]->setCurrentIndex(15);
    w->FrameIndata_Click(6);
    EXPECT_TRUE(w->INDATASELECTFRAME->isVisible());
    EXPECT_EQ(w->SelecedIndata->count(), 91);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionalBlankett_indata_%1.png").arg(language))));
    w->ok1->click();
    Press(w->PrewievL, Qt::LeftButton);
    EXPECT_TRUE(w->Prew->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionalBlankett_preview_%1.png").arg(language))));
    w->PrewOk->click();
    w->HelpMe->click();
    EXPECT_TRUE(w->HelpScreen->isVisible());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("OptionalBlankett_help_%1.png").arg(language))));
    w->HelpOk->click();
    w->cancel->click();
    Gone();
    EXPECT_TRUE(w.isNull());
  }
}

TEST_F(GuiOptionalBlankett, TheEditorSetsTheHeaderTextOnlyOutsideTheVisibilityMode) {
  QPointer<OptionalBlankett> w = OptionalBlankett::ShowWindow(false);
  ASSERT_FALSE(w.isNull());
  w->SetVisiblity->click();
  // Of the three presses that follow, only the last may open the editor: the right button inside
  // the visibility mode and the left button outside it must both do nothing.
  Press(w->FrameBox[5], Qt::RightButton);
  EXPECT_FALSE(w->IndataFrame->isVisible());
  w->setvisok->click();
  Press(w->FrameBox[5], Qt::LeftButton);
  EXPECT_FALSE(w->IndataFrame->isVisible());
  Press(w->FrameBox[5], Qt::RightButton);
  ASSERT_TRUE(w->IndataFrame->isVisible());
  EXPECT_EQ(w->IndataLabel->text(), "Header text for frame 5");
  EXPECT_EQ(w->IndataText->text(), w->FrameBox[5]->title());
  // A standard text takes at once, also when the editor is then closed by its label.
  w->InsetStadard->setCurrentRow(11);
  w->InsetStadard_Click(11);
  Press(w->IndataLabel, Qt::LeftButton);
  EXPECT_FALSE(w->IndataFrame->isVisible());
  EXPECT_EQ(w->FrameBox[5]->title(), "ID1");
  // Enter in the text box copies the typed text, the empty text included.
  Press(w->FrameBox[5], Qt::RightButton);
  w->IndataText->setText("");
  w->IndataText_Enter();
  EXPECT_EQ(w->FrameBox[5]->title(), "");
  // Field 5 has standard header 9 as its default, so field numbers and standard header numbers are
  // not interchangeable.
  EXPECT_EQ(popt().BlanketHeader(5), popt().Standard_Header(9));  // not stored before OK
  w->ok->click();
  Gone();
  // An empty text is a valid header: it is stored as it is and not replaced by the default.
  EXPECT_EQ(popt().BlanketHeader(5), "");
}

TEST_F(GuiOptionalBlankett, PreviewWidthsComeFromTheWindowOrFromTheStoredSettings) {
  QPointer<OptionalBlankett> w = OptionalBlankett::ShowWindow(false);
  ASSERT_FALSE(w.isNull());
  w->SetVisiblity->click();
  w->FrameBoxVisible[13]->click();  // the middle of row 3 hidden: field 3 reaches the right one
  EXPECT_FALSE(w->FrameBox[13]->isVisible());
  w->setvisok->click();
  Press(w->PrewievL, Qt::LeftButton);
  // Field 3 is 3150 layout units wide beside a visible field 13. With 13 hidden it takes over that
  // width too, 3150 + 3150 = 6300. LayoutPixels converts the expected figure to screen pixels.
  EXPECT_EQ(w->PrewFrB[3]->width(), LayoutPixels(6300));
  EXPECT_FALSE(w->PrewFrB[13]->isVisible());
  EXPECT_EQ(w->PrewFrB[0]->width(), LayoutPixels(9570));
  w->PrewOk->click();
  Press(w->PrewievL, Qt::RightButton);  // the stored header still shows field 13
  EXPECT_EQ(w->PrewFrB[3]->width(), LayoutPixels(3150));
  EXPECT_TRUE(w->PrewFrB[13]->isVisible());
  EXPECT_EQ(w->PrewFrB[13]->title().toStdString(), popt().BlanketHeader(13));
  w->PrewOk->click();
  w->ok->click();
  Gone();
  // The right-button preview above still used the old value, so it is OK that writes the hidden
  // state.
  EXPECT_EQ(popt().BlanketHeaderVisible(13), 0);
  EXPECT_EQ(popt().BlanketHeaderVisible(3), 1);
}

TEST_F(GuiOptionalBlankett, TheChooserStoresTheListsVariableAndTheDirectionOnOk) {
  // With no variable stored for the field, the chooser must open without a selected row, which is
  // checked below.
  popt().BlanketHeaderIndex(6, 1) = 0;
  QPointer<OptionalBlankett> w = OptionalBlankett::ShowWindow(false);
  ASSERT_FALSE(w.isNull());
  w->FrameIndata[6]->setCurrentIndex(15);
  w->FrameIndata_Click(6);
  ASSERT_TRUE(w->INDATASELECTFRAME->isVisible());
  EXPECT_TRUE(w->SelecedIndata->selectedItems().isEmpty());
  w->SelecedIndata->setCurrentRow(2);
  w->SelecedIndata_Click();
  // Rows count from 0 and catalogue numbers from 1, so row 2 shows as number 3.
  EXPECT_EQ(w->SelecedIndataIndex->text(), "3");
  const QString shown = w->IndataValue->text();
  w->SelecedIndataIndex->setText("5000");  // no catalogue number: ignored
  EXPECT_EQ(w->IndataValue->text(), shown);
  w->SelecedIndataIndex->setText("7");  // typed: shown, but OK takes the list's choice
  w->Direction[3]->click();
  // This closes the chooser only; the header settings are read after the window's own OK below.
  w->ok1->click();
  EXPECT_FALSE(w->INDATASELECTFRAME->isVisible());
  w->ok->click();
  Gone();
  EXPECT_EQ(popt().BlanketHeaderIndex(6, 0), 15);
  // The two threes have different sources: this one is list row 2 plus 1, where the typed 7 would
  // have given 7, and the next one is the index of the clicked Direction button.
  EXPECT_EQ(popt().BlanketHeaderIndex(6, 1), 3);
  EXPECT_EQ(popt().BlanketHeaderIndex(6, 2), 3);
}

TEST_F(GuiOptionalBlankett, RestoreAsksAndCancelKeepsWhatTheRestoreDid) {
  // Both values differ from the default, a hidden field 7 titled "Head 7", so a restore that did
  // nothing would be noticed.
  popt().BlanketHeader(7) = "Mine";
  popt().BlanketHeaderVisible(7) = 1;
  QPointer<OptionalBlankett> w = OptionalBlankett::ShowWindow(false);
  ASSERT_FALSE(w.isNull());
  boxes.QueueAnswer(vbNo);
  w->reset->click();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Återställ");
  EXPECT_EQ(popt().BlanketHeader(7), "Mine");
  EXPECT_EQ(w->FrameBox[7]->title(), "Mine");
  boxes.QueueAnswer(vbYes);
  w->reset->click();
  // Restore writes to the stored settings at once, without waiting for OK. That is why Cancel
  // below cannot bring "Mine" back.
  EXPECT_EQ(popt().BlanketHeader(7), "Head 7");
  EXPECT_EQ(w->FrameBox[7]->title(), "Head 7");
  EXPECT_FALSE(w->FrameBox[7]->isVisible());
  w->cancel->click();
  Gone();
  EXPECT_EQ(popt().BlanketHeader(7), "Head 7");
  EXPECT_EQ(popt().BlanketHeaderVisible(7), 0);
}

}  // namespace
}  // namespace qn7::gui
