/*
 * Searches for the indoor temperature that goes with an available cooling power and shows the
 * progress as a bar. The window works out no results itself: dialog_ does the work and calls
 * OnViewChanged, and ShowView copies its view into the labels, buttons and bar. The power box goes
 * the other way, filled once at opening and read when a search starts. Closing by anything but OK
 * or a cancelled search passes through reject, where dialog_ can keep the window open.
 */
#include "gui/dialogs/hvac/indoortempcalc.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace indoortempcalc_layout {

constexpr int kOpt1Text = 1793;
constexpr int kBeskrText = 1794;
constexpr int kLabel3Text = 1795;
constexpr int kLabel4Text = 1796;
constexpr int kExplanationTexts[2] = {4472, 4473};
constexpr int kOkText = 596;
constexpr int kCancelText = 287;
// The progress frame's size in pixels; Step fills its share of it.
constexpr int kStepWidth = 300;
constexpr int kStepHeight = 14;
constexpr double kWindowWidthTwips = 6600;

QLabel* WrappedLabel(QWidget* parent, const char* name, int index, const char* caption, int textNumber) {
  auto* label = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, textNumber);
  label->setWordWrap(true);
  return label;
}

// Runs a handler and reports whatever it throws, because an exception must not travel through Qt's
// event dispatch. The rest of the handler is skipped, but the caller carries on after Guarded.
template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace indoortempcalc_layout

Indoortempcalc::Indoortempcalc(QWidget* parent) : QDialog(parent) {
  using namespace indoortempcalc_layout;
  setObjectName(QString::fromUtf8(kIndoortempcalcFormName));
  setWindowTitle(TextByLanguage("inomhustemperaturer", "Indoor temperatures"));
  setModal(true);

  Beskr = WrappedLabel(this, "Beskr", -1,
                       "Vid en begränsad storlek på kyleffekt kan genom att ändra max tillåten innetemperatur ett system "
                       "erhållas som har en bestämd kyleffekt. Välj storlek på kylmaskin och tryck på 'bestäm'",
                       kBeskrText);
  for (int i = 0; i < 2; ++i) Label7[i] = WrappedLabel(this, "Label7", i, "", kExplanationTexts[i]);
  Label3 = MakeLabel(this, "Label3", "tillgänglig kyleffekt", kLabel3Text);
  kylmask = NamedControl(new QLineEdit(QStringLiteral("20"), this), "kylmask");
  Label1 = MakeLabel(this, "Label1", "kW");
  opt1 = MakeButton(this, "opt1", "bestäm", -1, kOpt1Text);
  Label4 = MakeLabel(this, "Label4", "inomhustemp=", kLabel4Text);
  indoortemp = MakeLabel(this, "indoortemp", "0");
  Label6 = MakeLabel(this, "Label6", "[°C]");
  aktuell_coolm = MakeLabel(this, "aktuell_coolm", "0");
  Label2 = MakeLabel(this, "Label2", "kW");
  StepG = NamedControl(new QFrame(this), "StepG");
  StepG->setProperty("Kind", QStringLiteral("Shape"));
  StepG->setFrameShape(QFrame::Box);
  StepG->setFixedSize(kStepWidth, kStepHeight);
  // A child of StepG, so its geometry is measured from the frame's corner; it starts 0 pixels
  // wide.
  Step = NamedControl(new QFrame(StepG), "Step");
  Step->setProperty("Kind", QStringLiteral("Shape"));
  Step->setAutoFillBackground(true);
  Step->setStyleSheet(QStringLiteral("background-color: #000080;"));
  Step->setGeometry(0, 0, 0, kStepHeight);
  help = MakeButton(this, "help", "?");
  ok = MakeButton(this, "ok", "&Ok", -1, kOkText);
  cancel = MakeButton(this, "cancel", "&Avbryt", -1, kCancelText);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Beskr);
  layout->addWidget(Label7[0]);
  layout->addWidget(Label7[1]);
  auto* grid = new QGridLayout;
  grid->addWidget(Label3, 0, 0);
  grid->addWidget(kylmask, 0, 1);
  grid->addWidget(Label1, 0, 2);
  grid->addWidget(opt1, 0, 3);
  grid->addWidget(Label4, 1, 0);
  grid->addWidget(indoortemp, 1, 1);
  grid->addWidget(Label6, 1, 2);
  grid->addWidget(aktuell_coolm, 2, 1);
  grid->addWidget(Label2, 2, 2);
  grid->setColumnStretch(4, 1);
  layout->addLayout(grid);
  layout->addWidget(StepG);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Room for the explanations to wrap into a few lines.
  setMinimumWidth(LayoutPixels(kWindowWidthTwips, this));

  connect(opt1, &QPushButton::clicked, this, [this] { Guarded([this] { opt1_Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { Guarded([this] { ok_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, &Indoortempcalc::reject);
  // The help button has no action.

  RegisterWindow(this);
  TranslateForm(this);
  // Hooked up after the widgets exist, since ShowView writes to them without checking, and before
  // Form_Load, so that a change reported during loading already reaches the window.
  dialog_.OnViewChanged = [this] { ShowView(); };
  Guarded([this] { dialog_.Form_Load(); });
  // Replaces the initial 20. ShowView leaves this box alone, so a refresh during a search does not
  // overwrite what the user typed.
  kylmask->setText(QString::fromStdString(dialog_.View().kylmask));
  ShowView();
}

Indoortempcalc::~Indoortempcalc() {
  // dialog_ is a member and outlives this body; with the callback cleared, nothing it does while
  // being destroyed can call ShowView on a half-destroyed window.
  dialog_.OnViewChanged = nullptr;
  WindowRegistry::Instance().Unregister(this);
}

Indoortempcalc* Indoortempcalc::Loaded() { return OpenWindow<Indoortempcalc>(kIndoortempcalcFormName); }

// The window lives on the stack and exec blocks until it closes, so it must not be given
// WA_DeleteOnClose, which would delete it a second time.
void Indoortempcalc::ShowModal() {
  Indoortempcalc window(MainWindow());
  window.exec();
}

void Indoortempcalc::ShowView() {
  const IndoortempcalcView& view = dialog_.View();
  indoortemp->setText(QString::fromStdString(view.indoortemp));
  aktuell_coolm->setText(QString::fromStdString(view.aktuell_coolm));
  ok->setEnabled(view.okEnabled);
  opt1->setEnabled(view.opt1Enabled);
  StepG->setVisible(view.stepVisible);
  Step->setVisible(view.stepVisible);
  // More power than needed fills the frame.
  const double share = std::clamp(view.stepShare, 0.0, 1.0);
  // The cast drops fractions of a pixel: a share of 0.5 in the 300-pixel frame gives 150, while
  // 1.4 is first clamped to 1 and gives 300.
  Step->setGeometry(0, 0, static_cast<int>(share * StepG->width()), StepG->height());
}

void Indoortempcalc::opt1_Click() {
  // Its destructor emits searchEnded on each way out of this function: a value out of range, a
  // search that ended, or an exception. Destructors are noexcept by default, so a directly
  // connected slot that throws would end the program.
  struct EndNotice {
    Indoortempcalc* window;
    ~EndNotice() { emit window->searchEnded(); }
  } notice{this};
  // An available power below 0 was searched for until the search gave up.
  if (!BoxesInRange(this, {RangedBox(kylmask, RangedField::CoolingPower, Label3->text().toStdString())})) return;
  const Indoortempcalc_Dialog::SearchEnd end = dialog_.opt1_Click(kylmask->text().toStdString());
  // The values are back and the run made: close without a second Cancel.
  if (end == Indoortempcalc_Dialog::SearchEnd::Cancelled) QDialog::reject();
}

// If dialog_.ok_Click throws, accept is not reached, and the window stays open once the error is
// reported.
void Indoortempcalc::ok_Click() {
  dialog_.ok_Click();
  accept();
}

// Cancel, Esc and the title bar's close button all arrive here, because QDialog routes the last
// two to this virtual method. When cancel_Click returns false the window stays open. When it
// throws, unload keeps its initial true, so an error cannot trap the user in a modal window.
void Indoortempcalc::reject() {
  bool unload = true;
  indoortempcalc_layout::Guarded([&] { unload = dialog_.cancel_Click(); });
  if (unload) QDialog::reject();
}

void RegisterIndoortempcalcMenuCommand() {
  RegisterMenuCommand("MNU_INdoortemp", [] { Indoortempcalc::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_indoortempcalc.cpp"
