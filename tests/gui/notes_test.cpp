// The project notes window as a user meets it: opened from the main menu's notes command on the
// office, text notes stored in the project, formatted notes written as rich text with their
// pictures and read back by the reader, the formatting panel on a selection, the file commands,
// printing, and its pictures.
#include "gui/dialogs/common/notes.h"
#include "gui/shots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/common/rtf_reader.h"
#include "gui/common/rtf_writer.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/layout_scale.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "runtime/twips.h"

namespace qn7::gui {
namespace {

class GuiNotes : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    InstallNotesOpener();
    boxes.Clear();
    // A working file of the test's own: names made within one second are the same.
    Ps().Ps_NotesTempFile = (folder_.path() / "QN7_Notes_Temp20260101120000.rtf").string();
    previousDialogs_ = setCommonDialogs(&dialogs);
  }
  void TearDown() override {
    setCommonDialogs(previousDialogs_);
    delete Notes::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetCurrentPrinter(nullptr);
    RegisterMenuCommand("MNUNotes", nullptr);
    OfficeWindowTest::TearDown();
  }
  Notes* Open() {
    EXPECT_TRUE(RunMenuCommand("MNUNotes"));
    return Settled(Notes::Loaded());
  }
  static void Ok(Notes* w) {
    QPointer<Notes> window = w;
    w->ok->click();
    ASSERT_TRUE(Gone(window));
  }
  static std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Selects characters from..to of the formatted editor.
  static void Select(Notes* w, int from, int to) {
    QTextCursor c = w->TextBox->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    w->TextBox->setTextCursor(c);
  }
  static bool BoldAt(const QTextDocument& d, int position) {
    QTextCursor c(const_cast<QTextDocument*>(&d));
    c.setPosition(position + 1);
    return c.charFormat().fontWeight() >= QFont::Bold;
  }

  ScriptedDialogs dialogs;
  CommonDialogs* previousDialogs_ = nullptr;
};

TEST_F(GuiNotes, TextNotesAreStoredInTheProjectAndShownAgain) {
  Bv().Bv_NoteMode = 0;
  Bs().Bs_Note.clear();
  appState().Pv_SavedChangeTime = Pv().Pv_ChangeTime;
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->SimpleNotes_->isChecked());
  EXPECT_FALSE(w->AdvancedNotes_->isChecked());
  EXPECT_TRUE(w->TextBlock->isVisibleTo(w));
  EXPECT_FALSE(w->TextBox->isVisibleTo(w));
  EXPECT_TRUE(w->TextBlock->toPlainText().isEmpty());
  w->TextBlock->setPlainText("Rad ett\nRad två\nRad tre");
  w->TextBlock->moveCursor(QTextCursor::End);
  w->MNUSpecialSign[1]->trigger();
  Ok(w);
  EXPECT_EQ(Bv().Bv_NoteMode, 0);
  EXPECT_EQ(Bs().Bs_Note, "Rad ett\r\nRad två\r\nRad tre²");
  EXPECT_NE(Pv().Pv_ChangeTime, appState().Pv_SavedChangeTime);
  w = Open();
  EXPECT_EQ(w->TextBlock->toPlainText().toStdString(), "Rad ett\nRad två\nRad tre²");
  // Avbryt keeps the notes as they were.
  w->TextBlock->setPlainText("ändrat");
  QPointer<Notes> window = w;
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(Bs().Bs_Note, "Rad ett\r\nRad två\r\nRad tre²");
}

TEST_F(GuiNotes, FormattedNotesAreWrittenAsRichTextWithTheirPictureAndReadBack) {
  Bv().Bv_NoteMode = 0;
  Bs().Bs_Note.clear();
  Ps().Ps_NotesTempFile.clear();
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  w->TextBlock->setPlainText("Fet text och vanlig");
  w->AdvancedNotes_->trigger();
  EXPECT_TRUE(w->AdvancedNotes_->isChecked());
  EXPECT_FALSE(w->SimpleNotes_->isChecked());
  EXPECT_TRUE(w->TextBox->isVisibleTo(w));
  EXPECT_EQ(w->TextBox->toPlainText().toStdString(), "Fet text och vanlig");
  // "Fet text" bold and centred through the panel.
  Select(w, 0, 8);
  w->TextBox_MouseDown(2, 100, 100);
  ASSERT_TRUE(w->FormPic->isVisibleTo(w));
  EXPECT_FALSE(w->ok->isVisibleTo(w));
  EXPECT_EQ(w->Bold->checkState(), Qt::Unchecked);
  EXPECT_EQ(w->cmbFontSize->currentText().toStdString().empty(), false);
  w->Bold->setCheckState(Qt::Checked);
  w->Alignment[2]->click();
  w->Ok_Form->click();
  EXPECT_FALSE(w->FormPic->isVisibleTo(w));
  EXPECT_TRUE(w->ok->isVisibleTo(w));
  // A picture: 4 x 3 pixels, red.
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  const std::filesystem::path picture = folder_.path() / "bild.png";
  ASSERT_TRUE(red.save(QString::fromStdString(picture.string())));
  QTextCursor end = w->TextBox->textCursor();
  end.movePosition(QTextCursor::End);
  w->TextBox->setTextCursor(end);
  dialogs.QueueOpen(picture);
  w->MNUInsertLink->trigger();
  Ok(w);
  EXPECT_EQ(Bv().Bv_NoteMode, 1);
  const std::string file = Ps().Ps_NotesTempFile;
  EXPECT_EQ(Bs().Bs_Note, file);
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  // The reader gives back the text, the bold words, the centring and the picture.
  QTextDocument back;
  ReadRtf(back, FileText(file));
  EXPECT_EQ(back.toPlainText().left(19).toStdString(), "Fet text och vanlig");
  EXPECT_TRUE(BoldAt(back, 0));
  EXPECT_TRUE(BoldAt(back, 6));
  EXPECT_FALSE(BoldAt(back, 10));
  EXPECT_TRUE(back.begin().blockFormat().alignment() & Qt::AlignHCenter);
  int pictures = 0;
  for (QTextBlock b = back.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat()) {
        ++pictures;
        const QImage image =
            back.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name())).value<QImage>();
        EXPECT_EQ(image.width(), 4);
        EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
      }
  EXPECT_EQ(pictures, 1);
  // Opened again: the working file shows the same notes.
  w = Open();
  EXPECT_TRUE(w->AdvancedNotes_->isChecked());
  EXPECT_EQ(w->TextBox->toPlainText().left(19).toStdString(), "Fet text och vanlig");
  EXPECT_TRUE(BoldAt(*w->TextBox->document(), 0));
}

TEST_F(GuiNotes, TextTakenIntoFormattedNotesThatHoldAPictureStaysText) {
  // A working file holding one picture and nothing else: the caret stands on the picture.
  QImage blue(2, 2, QImage::Format_RGB32);
  blue.fill(QColor(0, 0, 255));
  QTextDocument picture;
  picture.addResource(QTextDocument::ImageResource, QUrl("p"), blue);
  QTextImageFormat image;
  image.setName("p");
  QTextCursor(&picture).insertImage(image);
  ASSERT_TRUE(WriteRtfFile(picture, Ps().Ps_NotesTempFile));
  Bv().Bv_NoteMode = 1;
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->TextBox->toPlainText(), QString(QChar(0xFFFC)));
  w->SimpleNotes_->trigger();
  w->TextBlock->setPlainText("ny text");
  w->AdvancedNotes_->trigger();
  EXPECT_EQ(w->TextBox->toPlainText().toStdString(), "ny text");
}

TEST_F(GuiNotes, APanelOnAMixedSelectionShowsGreyAndItsOkMakesItWhole) {
  Bv().Bv_NoteMode = 1;
  Ps().Ps_NotesTempFile.clear();
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  w->TextBox->setPlainText("abcdef");
  Select(w, 0, 3);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  w->TextBox->textCursor().mergeCharFormat(bold);
  Select(w, 0, 6);
  // Near the editor's right edge: the panel opens at its left (25 twips in).
  const double right = PixelsToTwips(w->TextBox->width(), LayoutDpiX(w));
  w->TextBox_MouseDown(2, right - 10, 100);
  EXPECT_EQ(w->Bold->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(w->FormPic->x(), w->TextBox->x() + TwipsToPixelsRounded(25, LayoutDpiX(w)));
  w->Ok_Form->click();
  EXPECT_FALSE(BoldAt(*w->TextBox->document(), 0));
  EXPECT_FALSE(BoldAt(*w->TextBox->document(), 4));
  // A colour outside the list shows no entry and is kept.
  QTextCharFormat grey;
  grey.setForeground(QColor(0x80, 0x80, 0x80));
  w->TextBox->textCursor().mergeCharFormat(grey);
  w->TextBox_MouseDown(2, 100, 100);
  EXPECT_EQ(w->cmbFontColor->currentIndex(), -1);
  w->Indent->setText("300");
  w->Ok_Form->click();
  QTextCursor c(w->TextBox->document());
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(0x80, 0x80, 0x80));
  EXPECT_DOUBLE_EQ(c.blockFormat().leftMargin(), 20.0);  // 300 twips, 15 a pixel
}

TEST_F(GuiNotes, OpenAsksBeforeReplacingAndSaveAsLeavesTheNotesAsTheyAre) {
  Bv().Bv_NoteMode = 1;
  Bs().Bs_Note.clear();
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  w->TextBox->setPlainText("befintlig");
  const std::filesystem::path saved = folder_.path() / "sparad.rtf";
  dialogs.QueueSave(saved);
  w->MNUSaveAs->trigger();
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_TRUE(Bs().Bs_Note.empty());
  // Answering No keeps the text; Yes reads the chosen file.
  boxes.QueueAnswer(vbNo);
  w->MNUOpen->trigger();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "IMPORT AV ANTECKNINGAR");
  EXPECT_EQ(dialogs.Records().size(), 1u);  // no open dialog was shown
  w->TextBox->setPlainText("annan");
  boxes.QueueAnswer(vbYes);
  dialogs.QueueOpen(saved);
  w->MNUOpen->trigger();
  EXPECT_EQ(w->TextBox->toPlainText().toStdString(), "befintlig");
  // A picture file that is not there.
  dialogs.QueueOpen(folder_.path() / "saknas.bmp");
  w->MNUInsertLink->trigger();
  EXPECT_EQ(boxes.Records().back().prompt, "Filen finns ej!");
  EXPECT_EQ(boxes.Records().back().title, "Lägg in bild");
}

TEST_F(GuiNotes, PrintingDrawsTheNotesInsideThePageFrame) {
  Bv().Bv_NoteMode = 0;
  Bs().Bs_Note = "Utskriven anteckning";
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  PrintDialogResult go;
  go.cancelled = false;
  dialogs.QueuePrint(go);
  w->MNUPrint->trigger();
  ASSERT_EQ(printer->Documents().size(), 1u);
  ASSERT_EQ(printer->Documents()[0].pages.size(), 1u);
  bool title = false, note = false;
  for (const CanvasOp& op : printer->Documents()[0].pages[0].ops)
    if (const auto* t = std::get_if<TextOp>(&op)) {
      title = title || t->text.find("Anteckningar") != std::string::npos;
      note = note || t->text.find("Utskriven anteckning") != std::string::npos;
    }
  EXPECT_TRUE(title);
  EXPECT_TRUE(note);
  // A cancelled printer dialog prints nothing.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  w->MNUPrint->trigger();
  EXPECT_EQ(printer->Documents().size(), 1u);
}

TEST_F(GuiNotes, TheWindowItsPanelAndItsHelp) {
  Bv().Bv_NoteMode = 1;
  Notes* w = Open();
  ASSERT_NE(w, nullptr);
  w->TextBox->setPlainText("Anteckning om byggnaden");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("notes_formatted.png")));
  Select(w, 0, 10);
  w->TextBox_MouseDown(2, 100, 100);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("notes_format_panel.png")));
  w->Ok_Form->click();
  w->MNUHelp->trigger();
  EXPECT_TRUE(w->HelpPic->isVisible());
  EXPECT_TRUE(w->HelpLabel->text().startsWith("HJÄLP FÖR ANTECKNINGAR\n\n"));
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("notes_help.png")));
  w->Cancel_Help->click();
  EXPECT_FALSE(w->HelpPic->isVisible());
  // Made too small, it snaps back to 2880 twips wide.
  w->resize(50, w->height());
  QApplication::processEvents();
  EXPECT_EQ(w->width(), TwipsToPixelsRounded(2880, LayoutDpiX(w)));
}

}  // namespace
}  // namespace qn7::gui
