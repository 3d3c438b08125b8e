/*
 * Checks the edit commands copy, cut, paste and delete as they act on each kind of Qt control. The
 * fixture swaps in a clipboard held in memory, scripted message boxes and a form named "Res", so
 * every test reads its result from the control, the clipboard and the recorded boxes. Most tests
 * hand a control straight to EditControl. The last goes through EditActiveControl, which finds the
 * control by keyboard focus and also depends on the current form in the application state.
 */
#include "gui/common/edit_active_control.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "common/app_state.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/picture_box.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// A chart control that copies itself, as the chart control of the result windows does.
class SelfCopyingChart : public QWidget {
  Q_OBJECT

 public:
  // A bare QWidget is left alone by EditControl, so this property and the invokable EditCopy are
  // all that set the chart apart.
  SelfCopyingChart() { setProperty("Kind", "MSChart"); }
  int copies = 0;
  Q_INVOKABLE void EditCopy() {
    ++copies;
    clipboard().SetText("diagramdata");
  }
};

// A picture box with a drawing of its own: red left half, blue right half.
class PaintedBox : public PictureBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, width() / 2, height(), Qt::red);
    // Taking the width minus the left half leaves no unpainted column when the width is odd.
    p.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
  }
};

class GuiEditActiveControl : public test::StateTest {
 protected:
  // Text 1179 is the name the start window is known by, 1189 opens the failure message, and 1190
  // goes before the form's name in its title, giving "Redigera - Res".
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(1179, "Present_2017");
    popt().Language().SetStrings(1189, "Redigeringen kunde inte utföras.");
    popt().Language().SetStrings(1190, "Redigera - ");
    appState().CurrentForm = &current;
  }
  // The form is a member of the fixture, so the global pointer is cleared before the form is
  // destroyed.
  void TearDown() override {
    appState().CurrentForm = nullptr;
    StateTest::TearDown();
  }

  // Declared before the scope that refers to it, because members are built in this order and
  // destroyed in reverse.
  MemoryClipboard memory;
  ScopedClipboard clipboardScope{memory};
  ScriptedMessageBoxes boxes;
  MapFormAccess current{"Res"};
};

TEST_F(GuiEditActiveControl, TextBoxCopyCutPasteAndDeleteWorkOnTheSelection) {
  QLineEdit edit("12,5 kWh");
  edit.setSelection(0, 4);
  EditControl(&edit, kEditCopy);
  EXPECT_EQ(memory.GetText(), "12,5");
  EXPECT_EQ(edit.text().toStdString(), "12,5 kWh");

  EditControl(&edit, kEditCut);
  EXPECT_EQ(memory.GetText(), "12,5");
  EXPECT_EQ(edit.text().toStdString(), " kWh");

  memory.SetText("7");
  edit.setSelection(1, 2);  // "7" over "kW"
  EditControl(&edit, kEditPaste);
  EXPECT_EQ(edit.text().toStdString(), " 7h");

  // The selection covers the blank and the pasted "7" of " 7h", leaving "h".
  edit.setSelection(0, 2);
  EditControl(&edit, kEditDelete);
  EXPECT_EQ(edit.text().toStdString(), "h");
  // Delete without a selection removes nothing.
  edit.deselect();
  EditControl(&edit, kEditDelete);
  EXPECT_EQ(edit.text().toStdString(), "h");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEditActiveControl, MultiLineTextBoxesKeepTheirLineBreaks) {
  QPlainTextEdit plain;
  plain.setPlainText("rad ett\nrad två\nrad tre");
  QTextCursor cursor = plain.textCursor();
  // Positions 4 to 11 span "ett", the line break and "rad"; the blanks on either side stay, hence
  // two in "rad  två". Qt's own selected text marks the break with U+2029, so the clipboard must
  // hold a converted "\n".
  cursor.setPosition(4);
  cursor.setPosition(11, QTextCursor::KeepAnchor);
  plain.setTextCursor(cursor);
  EditControl(&plain, kEditCut);
  EXPECT_EQ(memory.GetText(), "ett\nrad");
  EXPECT_EQ(plain.toPlainText().toStdString(), "rad  två\nrad tre");

  QTextEdit rich;
  rich.setPlainText("abc");
  rich.selectAll();
  memory.SetText("xyz");
  EditControl(&rich, kEditPaste);
  EXPECT_EQ(rich.toPlainText().toStdString(), "xyz");
}

TEST_F(GuiEditActiveControl, APictureBoxIsCopiedAsAPictureAndKeepsIt) {
  PaintedBox box;
  box.resize(40, 20);
  memory.SetText("gammal text");
  // Cut acts as a copy here: the picture replaces the old text on the clipboard and the box keeps
  // its drawing.
  EditControl(&box, kEditCut);
  const std::optional<ImageData> picture = memory.GetImage();
  ASSERT_TRUE(picture.has_value());
  EXPECT_FALSE(memory.HasText());
  // A lower bound, since a grab grows with the screen's pixel ratio; the blue sample is therefore
  // taken from the picture's own right edge.
  ASSERT_GE(picture->width, 40);
  ASSERT_GE(picture->height, 20);
  EXPECT_EQ(picture->Pixel(2, 2), 0xFF0000FFu);
  EXPECT_EQ(picture->Pixel(picture->width - 2, 2), 0x0000FFFFu);
  // Delete does nothing to a picture box.
  EditControl(&box, kEditDelete);
  EXPECT_TRUE(memory.GetImage().has_value());
}

TEST_F(GuiEditActiveControl, PastingIntoAPictureBoxReplacesItsPicture) {
  CanvasWidget canvas;
  canvas.resize(30, 30);
  canvas.canvas().Line(0, 0, 200, 200);
  // Opaque green in RGBA order. At 10 by 10 pixels it covers the sample at (2, 2) but not the one
  // at (20, 20).
  memory.SetImage(ImageData::Blank(10, 10, 0x00FF00FFu));
  EditControl(&canvas, kEditPaste);
  const RecordingCanvas& drawing = canvas.canvas();
  // Only the pasted picture is left.
  const Picture snapshot = drawing.Snapshot();
  const QImage shown = canvas.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(2, 2)), QColor(0, 255, 0));
  EXPECT_NE(QColor(shown.pixel(20, 20)), QColor(Qt::black));
}

TEST_F(GuiEditActiveControl, ChartsCopyThemselves) {
  SelfCopyingChart chart;
  EditControl(&chart, kEditCopy);
  EXPECT_EQ(chart.copies, 1);
  EXPECT_EQ(memory.GetText(), "diagramdata");
  // Neither paste nor delete may call EditCopy, so the count stays at 1.
  EditControl(&chart, kEditPaste);
  EditControl(&chart, kEditDelete);
  EXPECT_EQ(chart.copies, 1);

  QChartView view;
  view.resize(50, 40);
  // A QChartView has no EditCopy of this kind and ends up on the clipboard as a picture, even for
  // a cut.
  EditControl(&view, kEditCut);
  EXPECT_TRUE(memory.GetImage().has_value());
}

TEST_F(GuiEditActiveControl, ControlsWithoutASelectionReportTheFailure) {
  QListWidget list;
  list.addItem("Villa");
  QLabel label("Effekt");
  for (QWidget* control : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&label)}) {
    // Cleared on each turn so that the count of one box belongs to this control alone.
    boxes.Clear();
    EditControl(control, kEditCopy);
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    EXPECT_EQ(boxes.Records()[0].title, "Redigera - Res");
    // Searching backwards from position 0 matches only a prefix; what follows the line break is
    // left open.
    EXPECT_EQ(boxes.Records()[0].prompt.rfind("Redigeringen kunde inte utföras.\n", 0), 0u) << boxes.Records()[0].prompt;
  }
}

TEST_F(GuiEditActiveControl, OtherControlsAreLeftAlone) {
  QWidget plain;
  memory.SetText("kvar");
  EditControl(&plain, kEditCut);
  // A null control is accepted and ignored without a message.
  EditControl(nullptr, kEditCopy);
  EXPECT_EQ(memory.GetText(), "kvar");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiEditActiveControl, TheFocusedControlIsEditedExceptOnTheStartWindow) {
  QWidget window;
  auto* edit = new QLineEdit("Stockholm", &window);
  window.show();
  // Qt reports a focus widget only in the active window, so activation, focus and event handling
  // must come before the assertion.
  QApplication::setActiveWindow(&window);
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  edit->selectAll();

  // This name equals text 1179. The focus and selection are the same in both calls, so only the
  // current form decides whether the copy happens.
  MapFormAccess start("Present_2017");
  appState().CurrentForm = &start;
  EditActiveControl("", 0, kEditCopy);
  EXPECT_FALSE(memory.HasText());

  appState().CurrentForm = &current;
  EditActiveControl("", 0, kEditCopy);
  EXPECT_EQ(memory.GetText(), "Stockholm");
}

}  // namespace
}  // namespace qn7::gui

#include "edit_active_control_test.moc"
