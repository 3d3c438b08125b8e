/*
 * Builds the monthly results dialog from a table of control designs and passes what the user does
 * on to the shared month logic. The constructor makes two passes over the design: the first
 * creates and places the widgets, the second looks them up again through the form access and
 * connects their signals. Most handlers end in MonthDataEvent, which works on the form and the
 * window's state, while export and print have handlers of their own. Printing fills a separate
 * layout with its own state, so the two tables don't mix.
 */
#include "gui/results/monthly/month_data_window.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <map>
#include <string>

#include "app/menu_commands.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/month_data_page.h"
#include "results/monthly/month_sheet_export.h"
#include "results/output/result_output_links.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace month_data_window {

constexpr char kFormName[] = "MonthData";
constexpr Integer kExportFailedText = 9541;
constexpr Integer kExportTitleText = 3524;
// The page title is the window's name in every language.
constexpr char kPageTitle[] = "Månadsdata";
constexpr double kTwipsPerPixel = 15;

// Adding 0.5 before the cast rounds sizes from zero up to the nearest pixel: 100 twips give 6.67,
// then 7.17, and so 7.
int Px(int twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

}  // namespace month_data_window

MonthData::MonthData(QWidget* parent) : QDialog(parent) {
  using namespace month_data_window;
  setObjectName(kFormName);
  // Closing destroys the dialog together with its form access and both states, so no pointer to it
  // may be kept past that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Månadsdata", "Monthly data")));
  setFixedSize(Px(kMonthDataWidth), Px(kMonthDataHeight));
  // Parents are looked up by name, the empty name being the dialog itself. Since at() throws for
  // an unknown name, a container must come before its children in the design.
  std::map<std::string, QWidget*> containers = {{"", this}};
  for (const MonthControlDesign& s : MonthControls(MonthWindowKind::Screen)) {
    QWidget* parentWidget = containers.at(s.parent);
    const QString caption = QString::fromStdString(MonthCaption(s));
    QWidget* w = nullptr;
    if (s.kind == "PictureBox" || s.kind == "Shape") {
      auto* box = new QFrame(parentWidget);
      box->setAutoFillBackground(true);
      QPalette p = box->palette();
      const Long c = s.fillColour;
      // The colour holds red in its lowest byte, then green, then blue: 0xFF8000 becomes red 0,
      // green 128, blue 255.
      p.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
      box->setPalette(p);
      // Both kinds are plain QFrames, so this property is what tells them apart afterwards.
      if (s.kind == "Shape") box->setProperty("Kind", "Shape");
      else box->setProperty("Kind", "PictureBox");
      w = box;
    } else if (s.kind == "Frame") {
      w = new QGroupBox(caption, parentWidget);
    } else if (s.kind == "Label") {
      auto* label = new QLabel(caption, parentWidget);
      // The narrow group labels stand one letter under the other.
      if (s.width < 300) {
        // Empty parts are skipped, so a double space in the caption leaves no blank line.
        label->setText(caption.split(' ', Qt::SkipEmptyParts).join('\n'));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      }
      // The heat-production rows name unit and use: a smaller face keeps them beside their figures.
      if (s.name == "Desc_E" && s.index >= 16 && s.index <= 23) {
        QFont small = label->font();
        small.setPointSizeF(small.pointSizeF() * 0.75);
        label->setFont(small);
      }
      w = label;
    } else if (s.kind == "CheckBox") {
      auto* box = new QCheckBox(caption, parentWidget);
      box->setChecked(s.checked);
      w = box;
    } else if (s.kind == "OptionButton") {
      auto* option = new QRadioButton(caption, parentWidget);
      option->setChecked(s.checked);
      w = option;
    } else if (s.kind == "TextBox") {
      w = new QLineEdit(caption, parentWidget);
    } else {
      // Every kind not named above ends up as a push button. Auto-default is turned off because in
      // a QDialog the Enter key, pressed in a text field for instance, would otherwise click one.
      auto* button = new QPushButton(caption, parentWidget);
      button->setAutoDefault(false);
      w = button;
    }
    NameControl(w, s.name.c_str(), s.index);
    w->setGeometry(Px(s.left), Px(s.top), Px(s.width), Px(s.height));
    w->setVisible(s.visible);
    w->setEnabled(s.enabled);
    if (s.kind == "PictureBox" || s.kind == "Frame") containers[s.name] = w;
    if (s.name == "Export") Export = qobject_cast<QPushButton*>(w);
    if (s.name == "Print") Print = qobject_cast<QPushButton*>(w);
    if (s.kind == "Label" && s.width >= 300) qobject_cast<QLabel*>(w)->setWordWrap(false);
  }
  form_ = std::make_unique<QtFormAccess>(this);
  // The selectors act on the item they select, the EL boxes on every change, as their click does.
  for (const MonthControlDesign& s : MonthControls(MonthWindowKind::Screen)) {
    QObject* control = form_->FindControl(ControlId(s.name, s.index));
    const std::string name = s.name;
    const int index = s.index;
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
      // Choosing one option also toggles the previous one off; testing for on lets a single choice
      // raise a single event.
      connect(option, &QRadioButton::toggled, this, [this, name, index](bool on) {
        if (on && loaded_) RunReported([&] { MonthDataEvent(*form_, state_, name, index, "Click"); });
      });
    } else if (auto* box = qobject_cast<QCheckBox*>(control); box && name == "IsEl") {
      connect(box, &QCheckBox::toggled, this, [this, name, index](bool) {
        if (loaded_) RunReported([&] { MonthDataEvent(*form_, state_, name, index, "Click"); });
      });
    }
    // The heat-production choices act when the mouse lets go of them, as a click does.
    if ((name == "Heat_type" || name == "Unit_Check") && qobject_cast<QAbstractButton*>(control)) {
      // Unlike toggled, clicked is not emitted when code sets the check mark. A radio button among
      // these gets both events, Click first, as toggled comes before clicked.
      connect(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this, [this, name, index] {
        if (loaded_) RunReported([&] { MonthDataEvent(*form_, state_, name, index, "MouseUp"); });
      });
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      // textEdited reports typing only, so text set by code raises no Change event.
      connect(edit, &QLineEdit::textEdited, this, [this, name, index] {
        if (loaded_) RunReported([&] { MonthDataEvent(*form_, state_, name, index, "Change"); });
      });
    }
    if (name == "PartSet" || name == "ok" || name == "reset") {
      connect(qobject_cast<QPushButton*>(control), &QPushButton::clicked, this, [this, name] {
        RunReported([&] { MonthDataEvent(*form_, state_, name, kNoIndex, "Click"); });
      });
    }
  }
  connect(Export, &QPushButton::clicked, this, [this] { RunReported([this] { Export_Click(); }); });
  connect(Print, &QPushButton::clicked, this, [this] { RunReported([this] { Print_Click(); }); });
  const ResultOutputLinks& links = resultOutputLinks();
  // Without both links nothing can be printed, so the button is greyed out and its tooltip says
  // why.
  if (!links.PreparePrinter || !links.PrintBlankett) {
    Print->setEnabled(false);
    Print->setToolTip(QString::fromStdString(popt().Language().Strings(kOutputNotAvailableText)));
  }
  RegisterWindow(this);
  // Set before the load, so signals the load sets off reach their handlers, whereas those from
  // building the controls are dropped.
  loaded_ = true;
  RunReported([this] { MonthData_Form_Load(*form_, state_); });
}

// Defined here because the header only forward-declares QtFormAccess, and unique_ptr needs the
// complete type to delete it.
MonthData::~MonthData() = default;

MonthData* MonthData::ShowModeless() {
  return ShowSingleWindow<MonthData>(month_data_window::kFormName, nullptr);
}

FormAccess& MonthData::Form() { return *form_; }

QString MonthData::Cell(Integer row, int item) const {
  return QString::fromStdString(form_->Caption(ControlId(MonthRowArray(row), item)));
}

void MonthData::Export_Click() {
  using namespace month_data_window;
  try {
    // A standard exception gets the export's own message with its reason; anything else passes on
    // to the caller, which for the button is RunReported.
    ExportMonthSheet(*form_, state_);
  } catch (const std::exception& e) {
    MsgBox(popt().Language().Strings(kExportFailedText) + e.what(), vbExclamation,
           popt().Language().Strings(kExportTitleText));
  }
}

void MonthData::Print_Click() {
  using namespace month_data_window;
  const ResultOutputLinks& links = resultOutputLinks();
  // Checked again because this method is public and can be called without the button.
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  // The print twin is filled as a form of its own, printed and let go; the screen window's
  // table stays as it is.
  std::unique_ptr<MapFormLayout> twin = MakeMonthForm(MonthWindowKind::Print);
  MonthDataPrint_Load(*twin, printState_);
  links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
  links.PrintBlankett(CaptionByLanguage(kPageTitle, "Monthly data"), 1, "", 0);
  Printer& printer = CurrentPrinter();
  PrintMonthDataPage(printer, *twin);
  printer.EndDoc();
}

void RegisterMonthDataMenuCommand() {
  RegisterMenuCommand("mnuMonthValues", [] { MonthData::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_month_data_window.cpp"
