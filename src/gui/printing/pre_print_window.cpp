/*
 * Shows one print preview dialog at a time, with a page picture and five buttons driven by shared
 * form logic. Clicks and resizes go through one guarded runner, which calls the logic with this
 * window's form access and then repaints the page. The page widget keeps no picture of its own:
 * each paint reads the page the logic currently shows. Opening a sheet replaces an earlier
 * preview.
 */
#include "gui/printing/pre_print_window.h"

#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include <exception>

#include "dialogs/printing/pre_print_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/canvas.h"
#include "printing/print_target.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {

// Returned by reference so that constructor and destructor can set the slot; null means no preview
// is open.
PrePrintForm*& OpenPrePrintForm() {
  static PrePrintForm* open = nullptr;
  return open;
}

// The previewed page, white, painted from the page the sheet last drew.
class PreviewPageWidget : public QWidget {
 public:
  explicit PreviewPageWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Page"));
    setProperty("Kind", QStringLiteral("PictureBox"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // With no page loaded the widget stays a blank white sheet.
    if (!PreviewPageLoaded()) return;
    PaintPage(painter, qn7::PrePrintForm::ShownPage(), QRectF(rect()));
  }
};

}  // namespace

// Runs one piece of form logic with its Unload bound to this window, reporting any error instead
// of letting it escape into Qt.
template <class F>
void PrePrintForm::Run(F&& f) {
  PrePrintFormLogic().Unload = [this] { close(); };
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // Still valid after the logic has closed the window: delete-on-close defers deletion to the
  // event loop. The repaint also follows a failed call.
  page_->update();
}

PrePrintForm::PrePrintForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kPrePrintFormName));
  setWindowTitle(QString::fromUtf8("Förhandsgranska"));
  setProperty("Tag", QStringLiteral("9223"));
  setAttribute(Qt::WA_DeleteOnClose);
  OpenPrePrintForm() = this;
  form_ = std::make_unique<QtFormAccess>(this);
  const struct {
    const char* name;
    int index;
    const char* caption;
    int text;
  } buttons[5] = {{"PreviusPage", -1, "Föregående sida", 9224},
                  {"NextPage", -1, "Nästa sida", 9225},
                  {"Ok", 0, "Skriv sidan", 9226},
                  {"Ok", 1, "Skriv alla sidor", 9227},
                  {"Cancel", -1, "Avbryt", 9228}};
  for (const auto& b : buttons) {
    QPushButton* button = MakeButton(this, b.name, b.caption, b.index, b.text);
    button->setFixedHeight(LayoutPixels(kPrePrintButtonHeight, this));
    const std::string name = b.name;
    const int index = b.index;
    // Name and index are captured by value because the click comes long after the loop. The two Ok
    // buttons share a name, so index 0 or 1 tells the logic which was pressed.
    connect(button, &QPushButton::clicked, this, [this, name, index] {
      Run([&] {
        qn7::PrePrintForm& logic = PrePrintFormLogic();
        if (name == "PreviusPage") logic.PreviusPage_Click(*form_);
        if (name == "NextPage") logic.NextPage_Click(*form_);
        if (name == "Ok") logic.Ok_Click(*form_, index);
        if (name == "Cancel") logic.Cancel_Click(*form_);
      });
    });
  }
  page_ = new PreviewPageWidget(this);
  RegisterWindow(this);
  // Comes after the buttons and page are made, so the form access can reach them.
  TranslateForm(*form_, "en");
  resize(LayoutPixels(10245, this), LayoutPixels(9315, this));
}

PrePrintForm::~PrePrintForm() {
  // Clears the slot only if it still holds this window, so a newer preview is not forgotten.
  if (OpenPrePrintForm() == this) OpenPrePrintForm() = nullptr;
}

PrePrintForm* PrePrintForm::Loaded() { return OpenPrePrintForm(); }

PrePrintForm* PrePrintForm::ShowSheet(Integer sheet, QWidget* parent) {
  // The old window goes first, while the slot is its own; deleting null is harmless when none is
  // open.
  delete Loaded();
  auto* window = new PrePrintForm(parent);
  // Set before the first Form_Resize, so that call already works on the requested sheet.
  PrePrintFormLogic().PageNr = sheet;
  window->Run([window] { PrePrintFormLogic().Form_Resize(window->form()); });
  // Returns at once, leaving the dialog window-modal; the pointer is valid only until the dialog
  // closes.
  window->open();
  return window;
}

void PrePrintForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A resize arriving before both the form access and the page exist runs no logic.
  if (form_ == nullptr || page_ == nullptr) return;
  Run([this] { PrePrintFormLogic().Form_Resize(*form_); });
}

}  // namespace qn7::gui

#include "moc_pre_print_window.cpp"
