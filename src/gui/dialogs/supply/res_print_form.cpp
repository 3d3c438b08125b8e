/*
 * Builds a hidden sheet of widgets from the table ResPrintFormDesign and hands it to the supply
 * print routine. The constructor creates the controls and colours them through form_,
 * ResPrintSheet supplies the shared instance, and the link passes that sheet and the calling
 * window to PrintHeatUsageSheet.
 */
#include "gui/dialogs/supply/res_print_form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>

#include "dialogs/supply/res_print.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "results/window/result_window_links.h"

namespace qn7::gui {

ResPrintForm::ResPrintForm() : QWidget(nullptr), form_(std::make_unique<QtFormAccess>(this)) {
  setObjectName(QString::fromLatin1(kResPrintFormName));
  setAttribute(Qt::WA_DontShowOnScreen);
  auto* panel = new PictureBox(this);
  panel->setObjectName(QString::fromLatin1(kResPrintPanel));
  PlaceTwips(panel, 0, 0, kResPrintPanelWidth, kResPrintPanelHeight);
  for (const ResPrintElement& e : ResPrintFormDesign()) {
    QWidget* w = nullptr;
    if (std::string_view(e.kind) == "Shape") {
      auto* shape = new QFrame(panel);
      shape->setProperty("Kind", QStringLiteral("Shape"));
      w = shape;
    } else {
      auto* label = new QLabel(QString::fromStdString(e.caption), panel);
      if (e.centred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      w = label;
    }
    // Name and index come first: the colour and font calls below address the control by them.
    NameControl(w, e.name.c_str(), e.index);
    PlaceTwips(w, e.left, e.top, e.width, e.height);
    if (std::string_view(e.kind) == "Shape") {
      form_->SetFillColor(ControlId(e.name, e.index), e.fillColor);
      // Sends the shape behind its siblings, so labels stay in front whatever the table order; a
      // later shape ends up beneath an earlier one.
      w->lower();
    } else {
      form_->SetFontSize(ControlId(e.name, e.index), e.fontSize);
      form_->SetForeColor(ControlId(e.name, e.index), e.foreColor);
    }
    w->setVisible(e.visible);
  }
}

ResPrintForm::~ResPrintForm() = default;

namespace {
// Guarded: a test or a window clean-up may delete the sheet before the application quits.
QPointer<ResPrintForm> resPrintSheet;
}

ResPrintForm& ResPrintSheet() {
  if (resPrintSheet == nullptr) {
    resPrintSheet = new ResPrintForm;
    // Widgets go before the application does.
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
        // If the sheet was rebuilt, this runs once per connection: the first call deletes it, the
        // next finds the pointer null, which delete accepts.
        delete resPrintSheet.data();
      });
    }
  }
  return *resPrintSheet;
}

void InstallResPrintFormLink() {
  resultWindowLinks().PrintHeatUsage = [](FormAccess& window) { PrintHeatUsageSheet(ResPrintSheet().form(), window); };
}

}  // namespace qn7::gui

#include "moc_res_print_form.cpp"
