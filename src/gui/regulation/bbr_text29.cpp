/*
 * Shows the primary energy sheet and opens a detail panel over it while the mouse is on the
 * weighted heating. Build creates the controls and puts an event filter on the sheet, the weighted
 * heating and its children; the filter turns mouse moves into showing or hiding the panel. Loading
 * then picks a data source, which the fill at load, FillData and the activations share. User
 * actions pass through Run, so that an exception ends in an error box and not in Qt's event loop.
 */
#include "gui/regulation/bbr_text29.h"

#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <exception>

#include "dialogs/regulation/primary_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/regulation/ber_underlag_form.h"

namespace qn7::gui {

// Build comes before Form_Load, which needs the controls, and sets the pointers that eventFilter
// uses. The window deletes itself on closing.
BBRText29::BBRText29(QWidget* parent) : QDialog(parent), form_(std::make_unique<QtFormAccess>(this)) {
  setObjectName(QString::fromLatin1(kPrimaryEnergySheetFormName));
  setWindowTitle(TextByLanguage("Specifik energianvändning", "Specific energy use"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  Form_Load();
}

BBRText29::~BBRText29() = default;

BBRText29* BBRText29::Loaded() { return OpenWindow<BBRText29>(kPrimaryEnergySheetFormName); }

BBRText29* BBRText29::ShowModeless() { return ShowSingleWindow<BBRText29>(kPrimaryEnergySheetFormName, MainWindow()); }

// Takes any callable, so button clicks, scrolling and mouse moves share one catch. FillData does
// not go through it: an exception there reaches the caller.
template <class Handler>
void BBRText29::Run(Handler handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void BBRText29::Build() {
  // Holds the picture boxes made so far. A control listed before its box would land directly on
  // the window.
  QHash<QString, QWidget*> containers;
  for (const res::ControlDesign& c : PrimaryEnergySheetDesign()) {
    QWidget* parent =
        c.parent.empty() ? this : containers.value(QString::fromLatin1(c.parent.data(), c.parent.size()), this);
    QWidget* w = MakeSheetControl(c, parent);
    if (c.kind == "PictureBox") containers.insert(w->objectName(), w);
    if (!c.visible) w->hide();
  }
  // Both names must belong to picture boxes in the design, since other kinds are not entered in
  // the map and the pointers are used untested.
  sheet_ = containers.value(QStringLiteral("PicBox"));
  QWidget* detail = containers.value(QStringLiteral("Detalij_1"));
  // Raised so that the open detail covers its siblings instead of lying beneath those made later.
  detail->raise();
  PlaceTwips(this, 0, 0, kPrimaryEnergySheetWidth, kPrimaryEnergySheetHeight);
  setFixedSize(size());

  // The detail opens while the mouse is over the weighted heating and closes over the sheet.
  weightedHeating_ = sheet_->findChild<QWidget*>(QStringLiteral("Värmeenergi"));
  for (QWidget* w : {sheet_, weightedHeating_}) {
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering would not
    // open the detail.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  // The children need the same treatment, because the mouse over a caption or figure is reported
  // to that child and not to the heating box around it.
  for (QWidget* w : weightedHeating_->findChildren<QWidget*>()) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }

  auto* scroll = findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  scroll->setSingleStep(100);
  scroll->setPageStep(1000);
  connect(scroll, &QScrollBar::valueChanged, this, [this] { Run([this] { BBRText29_VScroll1_Change(*form_); }); });
  // The handler is copied into the connection, so it outlives this call. Each one runs inside Run.
  const auto click = [this](const char* name, auto handler) {
    connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this,
            [this, handler] { Run(handler); });
  };
  click("CmdPrint", [this] { BBRText29_CmdPrint_Click(*form_); });
  click("ShowSetting", [] { BBRText25_ShowSetting_Click(); });
  click("BBRKrav", [] { BBRText25_BBRKrav_Click(); });
  click("Command1", [] { BerUnderlagForm::ShowModeless(); });
  click("ViewInfo_BBR", [] { BBRText25_ViewInfo_BBR_Click(); });
  click("ok", [this] { close(); });
  // Closes the detail alone; the sheet stays open.
  click("Cancel", [this] { BBRText29_Hide_Detalij_1(*form_); });
}

void BBRText29::Form_Load() {
  try {
    source_ = PickRequirementSheetSource(CountOpenForms(kCoRunWindowName));
    BBRText29_PrepareLoad(*form_);
    TranslateForm(this, "en");
    ShowSheetCaptionsInLanguage(*form_, PrimaryEnergySheetDesign());
    UpdatePrimaryEnergySheetCommands(*form_, true);
    FillPrimaryEnergySheet(*form_, *source_);
  } catch (...) {
    // The window is not shown yet, so the first activation after showing is the one passed over.
    // With a source picked, the second one fills again.
    skipNextActivation_ = true;
    ReportUnhandledError(std::current_exception());
  }
  loaded_ = true;
}

void BBRText29::FillData() {
  // No source means that picking it failed at load; the sheet then stays as it is.
  if (source_) FillPrimaryEnergySheet(*form_, *source_);
}

void BBRText29::Show_Detalij_1() { BBRText29_Show_Detalij_1(*form_); }

void BBRText29::Form_Activate() {
  if (source_) BBRText29_Form_Activate(*form_, *source_);
}

bool BBRText29::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate && loaded_) {
    // The activation that follows the box of a failed fill does not fill again, or one failure
    // would bring the box back each time it is closed.
    if (skipNextActivation_) {
      skipNextActivation_ = false;
    } else {
      try {
        Form_Activate();
      } catch (...) {
        // Set ahead of the report, as closing the box can activate the window before the report
        // returns.
        skipNextActivation_ = true;
        ReportUnhandledError(std::current_exception());
      }
    }
  }
  return handled;
}

bool BBRText29::eventFilter(QObject* watched, QEvent* e) {
  // The weighted heating opens the detail, the rest of the sheet closes it.
  if (e->type() == QEvent::MouseMove && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    // For the sheet the mouse position decides: childAt gives the innermost visible child there,
    // or null over bare sheet, which closes the detail. For the heating box or one of its children
    // the watched widget is itself the answer, so the detail opens.
    QWidget* under = w == sheet_ ? sheet_->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()) : w;
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    if (under != nullptr && (under == weightedHeating_ || weightedHeating_->isAncestorOf(under))) {
      Run([this] { Show_Detalij_1(); });
    } else {
      Run([this] { BBRText29_Hide_Detalij_1(*form_); });
    }
  }
  // The base filter lets the event through, so the widgets still get their mouse moves. Show and
  // hide are called on each move and not just on entering or leaving.
  return QDialog::eventFilter(watched, e);
}

}  // namespace qn7::gui

#include "moc_bbr_text29.cpp"
