#include "gui/common/edit_active_control.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <exception>

#include "common/app_state.h"
#include "runtime/runtime_error.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_canvas.h"
#include "platform/clipboard.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr Integer kStartFormNameText = 1179;
constexpr Integer kEditFailedText = 1189;
constexpr Integer kEditTitleText = 1190;

std::string CurrentFormName() {
  const FormAccess* current = appState().CurrentForm;
  return current != nullptr ? current->Name() : std::string();
}

[[noreturn]] void RaiseNoSelection(const QWidget* control) {
  throw RuntimeError(438, "Object doesn't support this property or method (" + control->objectName().toStdString() +
                              " has no text selection)",
                     "EditActiveControl");
}

void PutPicture(QWidget* control) {
  const QImage image = control->grab().toImage();
  clipboard().Clear();
  clipboard().SetImage(ToImageData(image));
}

// The canvas a picture box shows: the box itself, or the canvas it hosts.
CanvasWidget* CanvasOf(QWidget* control) {
  if (auto* canvas = qobject_cast<CanvasWidget*>(control)) return canvas;
  return control->findChild<CanvasWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void EditPictureBox(QWidget* box, Integer command) {
  switch (command) {
    case kEditCopy:
    case kEditCut:
      PutPicture(box);
      break;
    case kEditPaste: {
      const std::optional<ImageData> image = clipboard().GetImage();
      CanvasWidget* canvas = CanvasOf(box);
      if (!image || canvas == nullptr) break;
      canvas->canvas().Cls();
      canvas->canvas().PaintPicture(PictureFromImage(ToQImage(*image)), 0, 0);
      canvas->update();
      break;
    }
    default:
      break;
  }
}

void EditChart(QWidget* chart, Integer command) {
  if (command != kEditCopy && command != kEditCut) return;
  clipboard().Clear();
  // A chart that knows how to copy itself does so; any other gives its picture.
  if (QMetaObject::invokeMethod(chart, "EditCopy")) return;
  PutPicture(chart);
}

std::string FromQt(const QString& text) {
  QString plain = text;
  plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return plain.toStdString();
}

void EditLineEdit(QLineEdit* edit, Integer command) {
  switch (command) {
    case kEditCopy:
    case kEditCut:
      clipboard().Clear();
      clipboard().SetText(edit->selectedText().toStdString());
      if (command == kEditCut && edit->hasSelectedText()) edit->insert(QString());
      break;
    case kEditPaste:
      edit->insert(QString::fromStdString(clipboard().GetText()));
      break;
    case kEditDelete:
      if (edit->hasSelectedText()) edit->insert(QString());
      break;
    default:
      break;
  }
}

template <class Editor>
void EditTextDocument(Editor* edit, Integer command) {
  QTextCursor cursor = edit->textCursor();
  switch (command) {
    case kEditCopy:
    case kEditCut:
      clipboard().Clear();
      clipboard().SetText(FromQt(cursor.selectedText()));
      if (command == kEditCut) cursor.removeSelectedText();
      break;
    case kEditPaste:
      cursor.insertText(QString::fromStdString(clipboard().GetText()));
      break;
    case kEditDelete:
      cursor.removeSelectedText();
      break;
    default:
      return;
  }
  edit->setTextCursor(cursor);
}

void EditText(QWidget* control, Integer command) {
  if (auto* line = qobject_cast<QLineEdit*>(control)) return EditLineEdit(line, command);
  if (auto* text = qobject_cast<QTextEdit*>(control)) return EditTextDocument(text, command);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) return EditTextDocument(plain, command);
  RaiseNoSelection(control);
}

bool IsChart(const QWidget* control, const QString& kind) {
  return qobject_cast<const QChartView*>(control) != nullptr || kind == QLatin1String("MSChart") ||
         kind == QLatin1String("Chart");
}

}  // namespace

void EditControl(QWidget* control, Integer command) {
  if (control == nullptr) return;
  try {
    const QString kind = ControlKind(control);
    if (kind == QLatin1String("PictureBox")) {
      EditPictureBox(control, command);
    } else if (IsChart(control, kind)) {
      EditChart(control, command);
    } else if (kind == QLatin1String("TextBox") || kind == QLatin1String("ListBox") ||
               kind == QLatin1String("Label")) {
      EditText(control, command);
    }
  } catch (const std::exception& e) {
    const Language& texts = popt().Language();
    const auto* error = dynamic_cast<const RuntimeError*>(&e);
    MsgBox(texts.Strings(kEditFailedText) + "\n" + (error != nullptr ? error->Description() : std::string(e.what())),
           vbOKOnly, texts.Strings(kEditTitleText) + CurrentFormName());
  }
}

void EditActiveControl(const std::string& /*text*/, std::intptr_t /*windowHandle*/, Integer command) {
  if (CurrentFormName() == popt().Language().Strings(kStartFormNameText)) return;
  EditControl(QApplication::focusWidget(), command);
}

}  // namespace qn7::gui
