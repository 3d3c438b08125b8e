/*
 * Shows a diagram with its controls in a non-modal window and passes what happens in them to
 * EnergyCurvesDialog. Build makes the controls, Connect ties their signals, and Route carries the
 * named control events to the logic and catches what it throws. The logic answers true when a
 * mouse press asks for the form-translation window, which OpenFormTranslation then opens. The
 * print panel is a child of the window that the event filter centres over the diagram when it is
 * shown.
 */
#include "gui/dialogs/supply/energy_curves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "dialogs/supply/heat_production_curves_dialog.h"
#include "gui/common/formhandler_link.h"
#include "gui/app/main_window_ref.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace energy_curves_window {

// Language text number of the hint on the print buttons while printing is not available.
constexpr int kNotAvailableText = 9780;

// The state is set before Connect runs, so the starting value does not reach the logic as a click.
QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool checked) {
  auto* box = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name);
  box->setChecked(checked);
  return box;
}

QLineEdit* Box(QWidget* parent, const char* name, const char* text) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  box->setMaximumWidth(70);
  return box;
}

}  // namespace energy_curves_window

// Returns the shared link itself by reference: a function assigned here is seen by other users of
// FormhandlerLink too.
std::function<void(QWidget* client)>& EnergyCurvesFormTranslationOpener() { return FormhandlerLink(); }

EnergyCurves::EnergyCurves(QWidget* parent) : QDialog(parent) {
  setObjectName(kEnergyCurvesFormName);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // Build comes first because the logic needs the canvas of CurveHolder, and the logic comes
  // before Connect so that it is there when the first signal arrives.
  Build();
  form_ = std::make_unique<QtFormAccess>(this);
  logic_ = std::make_unique<EnergyCurvesDialog>(*form_, CurveHolder->canvas());
  Connect();
  RegisterWindow(this);
  resize(900, 620);
  // The signals are already connected, so a list or box that the load changes can report to the
  // logic while it is still loading. An exception is reported and does not escape the constructor,
  // so the window still opens.
  try {
    logic_->Form_Load();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

EnergyCurves::~EnergyCurves() { WindowRegistry::Instance().Unregister(this); }

void EnergyCurves::Build() {
  using namespace energy_curves_window;
  setWindowTitle(QStringLiteral("Heat production"));
  auto* outer = new QVBoxLayout(this);
  CurveHolder = NamedControl(new CanvasWidget(this), "CurveHolder");
  CurveHolder->setMinimumSize(560, 300);
  outer->addWidget(CurveHolder, 1);

  Controo = NamedControl(new QFrame(this), "Controo");
  Controo->setProperty("Kind", QStringLiteral("PictureBox"));
  // Without tracking Qt sends mouse moves only while a button is held, and eventFilter would miss
  // the plain movement over the frame.
  Controo->setMouseTracking(true);
  outer->addWidget(Controo);
  auto* grid = new QGridLayout(Controo);
  grid->setContentsMargins(0, 0, 0, 0);
  Behov = NamedControl(new QComboBox(Controo), "Behov");
  Dagperiod = NamedControl(new QComboBox(Controo), "Dagperiod");
  Värme = NamedControl(new QComboBox(Controo), "Värme");
  Sort = NamedControl(new QComboBox(Controo), "Sort");
  AutoTemp = Check(Controo, "AutoTemp", "Complete temperature range", true);
  FTempShow = Check(Controo, "FTempShow", "Damped outdoor temperature", false);
  Staple = Check(Controo, "Staple", "Bar graph", true);
  SolarCell = Check(Controo, "SolarCell", "Show solar-cell electrical power", false);
  int column = 0;
  // Four lists stand above four check boxes, which is why the line of limits below them spans four
  // columns.
  for (QComboBox* list : {Behov, Dagperiod, Värme, Sort}) grid->addWidget(list, 0, column++);
  column = 0;
  for (QCheckBox* box : {AutoTemp, FTempShow, Staple, SolarCell}) grid->addWidget(box, 1, column++);

  auto* limits = new QHBoxLayout;
  Label2 = MakeLabel(Controo, "Label2", "Min outdoor temperature");
  MinOutdoorTempToDraw = Box(Controo, "MinOutdoorTempToDraw", "-30");
  Label1 = MakeLabel(Controo, "Label1", "Max outdoor temperature");
  MaxOutdoorTempToDraw = Box(Controo, "MaxOutdoorTempToDraw", "30");
  DimTempLabel[0] = NamedControl(new QLabel(QStringLiteral("Dimensioned supply line temperature"), Controo), "DimTempLabel", 0);
  DimTemp = Box(Controo, "DimTemp", "50");
  DimTempLabel[1] = NamedControl(new QLabel(QString::fromUtf8("°C"), Controo), "DimTempLabel", 1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, MinOutdoorTempToDraw, Label1, MaxOutdoorTempToDraw,
                                                    DimTempLabel[0], DimTemp, DimTempLabel[1]})
    limits->addWidget(w);
  limits->addStretch(1);
  Print = MakeButton(Controo, "Print", "Print");
  Cancel = MakeButton(Controo, "Cancel", "Cancel");
  limits->addWidget(Print);
  limits->addWidget(Cancel);
  grid->addLayout(limits, 2, 0, 1, 4);

  // The print panel lies over the diagram while it is open.
  PrintViewF = MakeRaisedPanel(this, "PrintViewF");
  auto* panel = new QVBoxLayout(PrintViewF);
  Label3 = MakeLabel(PrintViewF, "Label3", "Print");
  WithHelpLine = Check(PrintViewF, "WithHelpLine", "Add help-lines", false);
  PrintOk = MakeButton(PrintViewF, "PrintOk", "Ok");
  PrintCancel = MakeButton(PrintViewF, "PrintCancel", "Cancel");
  panel->addWidget(Label3);
  panel->addWidget(WithHelpLine);
  auto* panelButtons = new QHBoxLayout;
  panelButtons->addWidget(PrintOk);
  panelButtons->addWidget(PrintCancel);
  panel->addLayout(panelButtons);
  // A child hidden explicitly stays hidden when the window opens. Its own later showing sends the
  // Show event that eventFilter waits for.
  PrintViewF->hide();
  PrintViewF->installEventFilter(this);
  Controo->installEventFilter(this);

  // Printing needs the printing services; without them the print buttons stay disabled.
  if (!EnergyCurvesDialog::CanPrint()) {
    const QString notYet = QString::fromStdString(popt().Language().Strings(kNotAvailableText));
    // Cancel and PrintCancel are left out, so the window and the panel can still be closed.
    for (QPushButton* b : {Print, PrintOk}) {
      b->setEnabled(false);
      b->setToolTip(notYet);
    }
  }
}

// The element index is passed as -1, because the controls routed here are addressed by name alone.
// The result is false without a logic or after an exception, so a failed mouse press does not open
// the form-translation window.
bool EnergyCurves::Route(const char* name, const char* event, int button, double x, double y) {
  // Build installs the event filter before the logic is made, so an event may arrive too early; it
  // is dropped.
  if (!logic_) return false;
  try {
    return logic_->OnEvent(name, -1, event, button, x, y);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
    return false;
  }
}

void EnergyCurves::Connect() {
  for (QComboBox* list : {Behov, Dagperiod, Värme, Sort}) {
    // The lambda keeps its own copy of the bytes. A plain pointer from toUtf8() would dangle by
    // the time the signal comes.
    const QByteArray name = list->objectName().toUtf8();
    // currentIndexChanged also fires when code selects an entry or puts the first one into an
    // empty list, not only on a choice by the user. The same holds for toggled and textChanged
    // below when code changes the state or text.
    connect(list, &QComboBox::currentIndexChanged, this, [this, name] { Route(name.constData(), "Click"); });
  }
  for (QCheckBox* box : {AutoTemp, FTempShow, Staple, SolarCell, WithHelpLine}) {
    const QByteArray name = box->objectName().toUtf8();
    connect(box, &QCheckBox::toggled, this, [this, name] { Route(name.constData(), "Click"); });
  }
  for (QLineEdit* box : {MinOutdoorTempToDraw, MaxOutdoorTempToDraw, DimTemp}) {
    const QByteArray name = box->objectName().toUtf8();
    connect(box, &QLineEdit::textChanged, this, [this, name] { Route(name.constData(), "Change"); });
  }
  for (QPushButton* b : {Print, PrintOk, PrintCancel}) {
    const QByteArray name = b->objectName().toUtf8();
    connect(b, &QPushButton::clicked, this, [this, name] { Route(name.constData(), "Click"); });
  }
  // Goes past the logic: the window closes and, with WA_DeleteOnClose, is destroyed.
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(CurveHolder, &CanvasWidget::resized, this, [this] {
    if (logic_) logic_->Resized();
  });
  connect(CurveHolder, &CanvasWidget::mouseMoved, this,
          [this](int button, int, double x, double y) { Route("CurveHolder", "MouseMove", button, x, y); });
  // The pointer position goes along here, unlike in mousePressEvent, which leaves x and y at 0.
  connect(CurveHolder, &CanvasWidget::mousePressed, this, [this](int button, int, double x, double y) {
    if (Route("CurveHolder", "MouseDown", button, x, y)) OpenFormTranslation();
  });
}

// Calling an empty std::function would throw, so the link is tested first.
void EnergyCurves::OpenFormTranslation() {
  if (EnergyCurvesFormTranslationOpener()) EnergyCurvesFormTranslationOpener()(this);
}

// Receives presses on the bare window and those that a child leaves unhandled; the empty name
// stands for the window itself. The base class still gets the event afterwards.
void EnergyCurves::mousePressEvent(QMouseEvent* event) {
  if (Route("", "MouseDown", PictureBoxButtons(event->button()))) OpenFormTranslation();
  QDialog::mousePressEvent(event);
}

// Only watches: the answer is that of the base class, so the event still goes on to its widget.
bool EnergyCurves::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Controo && event->type() == QEvent::MouseMove) {
    Route("Controo", "MouseMove");
  } else if (watched == PrintViewF && event->type() == QEvent::Show) {
    // The size has to be settled first, because centring subtracts half of it. With the diagram's
    // centre at (450, 160) and a panel of 200 by 100, rect().center() is (99, 49) and the panel
    // moves to (351, 111). Both widgets are children of this window, so their coordinates agree.
    PrintViewF->adjustSize();
    const QRect area = CurveHolder->geometry();
    PrintViewF->move(area.center() - PrintViewF->rect().center());
    PrintViewF->raise();
  }
  return QDialog::eventFilter(watched, event);
}

EnergyCurves* EnergyCurves::ShowModeless() {
  return ShowSingleWindow<EnergyCurves>(kEnergyCurvesFormName, MainWindow());
}

// Only ties the menu item to the function; no window is made until the item is chosen.
void RegisterEnergyCurvesMenuCommand() {
  RegisterMenuCommand("MNUHeatProduceGraf", [] { EnergyCurves::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_energy_curves.cpp"
