/*
 * Builds result sheets from design tables, fills them from the project's check, and decides which
 * sheet a project gets. The helpers at the top turn one design entry into one named, placed
 * control and serve the sibling sheet windows as well. A BBRText25 makes its controls first, then
 * picks a data source at load, and that same source feeds each later fill, whether asked for by
 * FillData or by an activation. Two flags steer the activations: one holds them off until the load
 * is over, the other drops the one that follows an error box.
 */
#include "gui/regulation/bbr_text25.h"

#include "gui/regulation/bbr_krav_form.h"
#include "gui/regulation/bbr_text13.h"
#include "gui/regulation/bbr_options_form.h"
#include "gui/regulation/bbr_text29.h"
#include "gui/regulation/sheet_picture_print.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <exception>

#include "app/menu_command_logic.h"
#include "app/menu_commands.h"
#include "dialogs/regulation/primary_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/regulation/energy_use_sheet.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/regulation/bbr_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Auto fill must be on, as a plain child widget does not paint its Window colour otherwise. The
// palette is changed as a copy, so its other colours stay.
QWidget* SheetFilled(QWidget* w, const QColor& color) {
  w->setAutoFillBackground(true);
  QPalette palette = w->palette();
  palette.setColor(QPalette::Window, color);
  w->setPalette(palette);
  return w;
}

// An index of kNoIndex or a text number of 0 leaves the property unset rather than storing the
// marker value. A visible control needs no call, since a child appears along with its parent.
QWidget* NameAndPlaceSheetControl(QWidget* w, const res::ControlDesign& c) {
  w->setObjectName(QString::fromStdString(c.name));
  if (c.index != kNoIndex) w->setProperty("Index", c.index);
  if (c.textNumber != 0) w->setProperty("Tag", QString::number(c.textNumber));
  if (!c.toolTip.empty()) w->setToolTip(QString::fromStdString(c.toolTip));
  if (!c.visible) w->setVisible(false);
  PlaceTwips(w, c.left, c.top, c.width, c.height);
  return w;
}

// The kind is matched as exact text, and a kind not listed here ends as a white picture box,
// without an error.
QWidget* MakeSheetControl(const res::ControlDesign& c, QWidget* parent) {
  QWidget* w = nullptr;
  const QString caption = QString::fromStdString(c.caption);
  if (c.kind == "Label") {
    auto* label = new SheetLabel(caption, parent);
    label->setAlignment((c.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    w = label;
  } else if (c.kind == "CommandButton") {
    auto* button = new QPushButton(caption, parent);
    // Push buttons in a dialog are auto-default from the start, so without this the Enter key
    // could press one of them.
    button->setAutoDefault(false);
    w = button;
  } else if (c.kind == "VScrollBar") {
    w = new QScrollBar(Qt::Vertical, parent);
  } else if (c.kind == "Shape") {
    w = SheetFilled(new QWidget(parent), QColor(0xF0, 0xF0, 0xF0));
    // A shape is a bare QWidget, so its kind has to be stored as a property to be told apart.
    w->setProperty("Kind", QStringLiteral("Shape"));
  } else {
    w = SheetFilled(new PictureBox(parent), Qt::white);
  }
  return NameAndPlaceSheetControl(w, c);
}

SheetLabel::SheetLabel(const QString& text, QWidget* parent) : QWidget(parent), shown_(new QLabel(this)) {
  setProperty("Kind", QStringLiteral("Label"));
  // Plain text keeps Qt from reading a caption with angle brackets as markup.
  shown_->setTextFormat(Qt::PlainText);
  shown_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(shown_);
  setText(text);
}

// Pairs are replaced before single carriage returns: "A\r\nB" becomes "A\nB", while the reverse
// order would give "A\n\nB", with an empty line between. The untouched text stays in text_, which
// is what text() returns.
void SheetLabel::setText(const QString& text) {
  text_ = text;
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  shown_->setText(lines);
}

void SheetLabel::setAlignment(Qt::Alignment alignment) { shown_->setAlignment(alignment); }

// The controls must exist before the load, which works on them through form_. Closing deletes the
// window, so a pointer from Loaded or ShowModeless must not be kept beyond that.
BBRText25::BBRText25(QWidget* parent) : QDialog(parent), form_(std::make_unique<QtFormAccess>(this)) {
  setObjectName(QString::fromLatin1(kRequirementSheetFormName));
  setWindowTitle(TextByLanguage("Specifik energianvändning", "Specific energy use"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  Form_Load();
}

BBRText25::~BBRText25() = default;

BBRText25* BBRText25::Loaded() { return OpenWindow<BBRText25>(kRequirementSheetFormName); }

BBRText25* BBRText25::ShowModeless() { return ShowSingleWindow<BBRText25>(kRequirementSheetFormName, MainWindow()); }

void BBRText25::Build() {
  // Picture boxes made so far, by name. A box has to come before its contents in the design,
  // because a parent not found here is replaced by the window itself.
  QHash<QString, QWidget*> containers;
  for (const res::ControlDesign& c : RequirementSheetDesign()) {
    QWidget* parent =
        c.parent.empty() ? this : containers.value(QString::fromLatin1(c.parent.data(), c.parent.size()), this);
    QWidget* w = MakeSheetControl(c, parent);
    if (c.kind == "PictureBox") containers.insert(w->objectName(), w);
  }
  // Later siblings lie above earlier ones, so the button is lifted over whatever was made after
  // it. The design must hold this name, as the result is used untested.
  findChild<QWidget*>(QStringLiteral("BBRKrav"))->raise();
  // The window's inner size in twips; the frame comes on top.
  PlaceTwips(this, 0, 0, kRequirementSheetWidth, kRequirementSheetHeight);
  setFixedSize(size());

  auto* scroll = findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  scroll->setSingleStep(300);
  scroll->setPageStep(3000);
  connect(scroll, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  // The names must match the design exactly: with no such button, connect only warns at run time
  // and the click does nothing.
  const auto click = [this](const char* name, void (BBRText25::*handler)()) {
    connect(findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked, this, handler);
  };
  click("CmdPrint", &BBRText25::CmdPrint_Click);
  click("ShowSetting", &BBRText25::ShowSetting_Click);
  click("BBRKrav", &BBRText25::BBRKrav_Click);
  click("ViewInfo_BBR", &BBRText25::ViewInfo_BBR_Click);
  click("ok", &BBRText25::ok_Click);
}

// The source is picked once, depending on the number of open kCoRunWindowName windows, and stays
// for the life of the window. If the picking itself fails, source_ stays null and later fills do
// nothing.
void BBRText25::Form_Load() {
  try {
    source_ = PickRequirementSheetSource(CountOpenForms(kCoRunWindowName));
    BBRText25_PrepareLoad(*form_);
    TranslateForm(this, "en");
    ShowSheetCaptionsInLanguage(*form_, RequirementSheetDesign());
    UpdateRequirementSheetCommands(*form_);
    qn7::FillData(*form_, *source_);
  } catch (...) {
    // The constructor runs this before the window is shown, so the flag drops the first activation
    // after showing.
    skipNextActivation_ = true;
    ReportUnhandledError(std::current_exception());
  }
  // Set after a failure too, so that a later activation can try the fill again.
  loaded_ = true;
}

void BBRText25::FillData() {
  // The qualified name is needed: inside the class, plain FillData would find this method and not
  // the free function.
  if (source_) qn7::FillData(*form_, *source_);
}

void BBRText25::Form_Activate() {
  if (source_) BBRText25_Form_Activate(*form_, *source_);
}

bool BBRText25::event(QEvent* e) {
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
        // Raised before the box opens, because the window may be activated again before the report
        // returns. One activation is dropped, and the next one after it fills as usual.
        skipNextActivation_ = true;
        ReportUnhandledError(std::current_exception());
      }
    }
  }
  return handled;
}

// These bodies are shared. BBRText13 calls the scroll and print functions too, and both BBRText13
// and BBRText29 call those for BBRKrav and ViewInfo_BBR, so a change in them reaches the other
// sheets.
void BBRText25::VScroll1_Change() { BBRText25_VScroll1_Change(*form_); }
void BBRText25::CmdPrint_Click() { BBRText25_CmdPrint_Click(*form_); }
void BBRText25::ShowSetting_Click() { BBRText25_ShowSetting_Click(); }
void BBRText25::BBRKrav_Click() { BBRText25_BBRKrav_Click(); }
void BBRText25::ViewInfo_BBR_Click() { BBRText25_ViewInfo_BBR_Click(); }
void BBRText25::ok_Click() { close(); }

void RegisterRegulationMenuCommands() {
  InstallRequirementSheetPrinting();
  // The Qt-free logic cannot open windows itself, so it is handed these callbacks. They must be in
  // place before a sheet's buttons are used.
  requirementSheetLinks().ShowOptions = [] { BBR_Options::ShowModeless(); };
  requirementSheetLinks().ShowRequirementList = [] { BBR_Krav_Form::ShowModeless(); };
  RegisterMenuCommand("MNUSpecEnergy", [] { ShowRequirementSheetOfProject(); });
}

void ShowRequirementSheetOfProject() {
  // The version is read at each call, so a changed project can get another sheet next time. A
  // sheet already open is left open.
  const std::string_view sheet = SpecEnergyDialogName(RegulationCheck().Version);
  if (sheet == kRequirementSheetFormName) {
    BBRText25::ShowModeless();
  } else if (sheet == kSpecificEnergySheetFormName) {
    BBRText13::ShowModeless();
  } else {
    // Any name other than the two above leads here, an unexpected one included.
    BBRText29::ShowModeless();
  }
}

}  // namespace qn7::gui

#include "moc_bbr_text25.cpp"
