/*
 * Runs three dialogs: one that turns the building by an angle, one that swaps facades, and a small
 * form for sun height. The orientation dialog starts from the angle text in the open construction
 * summary, redraws its picture on each change of the text, and writes the angle back when OK is
 * pressed. Its swap button opens the facade dialog on top, and a completed swap closes the
 * orientation dialog without writing the angle. The sun-height form just shows its input boxes and
 * a fixed sketch.
 */
#include "gui/dialogs/climate/solar_orientation_window.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "common/app_state.h"
#include "dialogs/climate/solar_orientation.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/climate/solar_window_support.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

std::string OriText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

// ---- Val_ori --------------------------------------------------------------------------------

Val_ori::Val_ori(QWidget* parent) : QDialog(parent) {
  setObjectName(kValOriName);
  setWindowTitle(QString());
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* box = new QVBoxLayout(this);
  PicRam = NamedControl(new QGroupBox(QStringLiteral("Orientering"), this), "PicRam", -1, 845);
  auto* frame = new QVBoxLayout(PicRam);
  pic = NamedControl(new CanvasWidget(PicRam), "pic");
  pic->setMinimumSize(280, 280);
  frame->addWidget(pic);
  box->addWidget(PicRam);
  auto* steps = new QHBoxLayout;
  tex = MakeLabel(this, "tex", "söderfasad vrides mot", 2146);
  VASTER = MakeButton(this, "VÄSTER", "VÄSTER", -1, 1847);
  OSTER = MakeButton(this, "ÖSTER", "ÖSTER", -1, 1848);
  Vadestr = NamedControl(new QLineEdit(this), "Vadestr");
  Vadestr->setMaximumWidth(80);
  Label1 = MakeLabel(this, "Label1", "grader", 2147);
  steps->addWidget(tex);
  steps->addWidget(VASTER);
  steps->addWidget(Vadestr);
  steps->addWidget(Label1);
  steps->addWidget(OSTER);
  box->addLayout(steps);
  auto* buttons = new QHBoxLayout;
  byt = MakeButton(this, "byt", "&Byt fasad", -1, 2145);
  ok = MakeButton(this, "ok", "&OK", -1, 286);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  buttons->addWidget(byt);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  box->addLayout(buttons);

  // Each text change redraws the picture, whether it comes from typing, from the step buttons or
  // from the constructor.
  connect(Vadestr, &QLineEdit::textChanged, this, [this] { DrawOrientation(); });
  // The west button lowers the angle by passing -1, and the east button below passes 1.
  connect(VASTER, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(OSTER, &QPushButton::clicked, this, [this] { Step(1); });
  connect(byt, &QPushButton::clicked, this, [this] { byt_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The drawing depends on the size of the canvas, so a resize needs a new one.
  connect(pic, &CanvasWidget::resized, this, [this] { DrawOrientation(); });

  RegisterWindow(this);
  TranslateForm(this);
  // Without an open summary the box stays empty.
  if (Bygg_kon* summary = Bygg_kon::Loaded()) Vadestr->setText(summary->vink->text());
  // Setting the text redraws just when the text changes. An empty summary angle sends no signal,
  // so the first drawing is asked for here.
  DrawOrientation();
  SetMainWindowPointer(kPointerDefault);
}

Val_ori::~Val_ori() { WindowRegistry::Instance().Unregister(this); }

Val_ori* Val_ori::Loaded() { return OpenWindow<Val_ori>(kValOriName); }

// Opens over the summary if it is loaded and otherwise over the main window. exec returns when the
// dialog is closed, and the dialog then deletes itself through WA_DeleteOnClose, so there is no
// delete here.
void Val_ori::ShowModal() {
  QWidget* parent = Bygg_kon::Loaded();
  QPointer<Val_ori> d = new Val_ori(parent != nullptr ? parent : MainWindow());
  d->exec();
}

void Val_ori::changeEvent(QEvent* event) {
  // ActivationChange arrives both on gaining and on losing activation, and isActiveWindow keeps
  // the first case. The captions are then translated again, so a language changed meanwhile shows
  // on return.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    TranslateForm(this);
    SetActiveForm(this);
  }
  QDialog::changeEvent(event);
}

// Draws twice, first on a throwaway canvas and then on the visible one. DrawOrientation of the
// outer namespace reports whether it could draw the text, and the trial run gives that answer
// before the old picture is erased.
void Val_ori::DrawOrientation() {
  SolarGuarded([&] {
    RecordingCanvas& c = pic->canvas();
    const std::string text = Vadestr->text().toStdString();
    // Out of range the picture keeps its last drawing.
    RecordingCanvas probe(c.WidthTwips(), c.HeightTwips());
    // The trial canvas has the same size as the real one, so both runs work under the same
    // conditions. On false the function returns before Cls.
    if (!qn7::DrawOrientation(probe, text, OriText(1870), OriText(1872))) return;
    c.Cls();
    qn7::DrawOrientation(c, text, OriText(1870), OriText(1872));
  });
}

// Moves the angle by one step and marks the input as touched. StepOrientation works on the text in
// the box and returns the new text, with a second one when a limit applies.
void Val_ori::Step(int delta) {
  SolarGuarded([&] {
    const OrientationStep s = StepOrientation(Vadestr->text().toStdString(), delta);
    // The limit text, if there is one, is written after the stepped text and so is the one that
    // stays. Each setText that changes the box redraws the picture, which means a limited step can
    // draw twice.
    Vadestr->setText(QString::fromStdString(s.first));
    if (s.limit) Vadestr->setText(QString::fromStdString(*s.limit));
    appState().Ps_InputTouched = true;
  });
  // Pending events are handled at once, so the new angle can be painted before the next click in a
  // quick series.
  PumpEvents();
}

void Val_ori::ok_Click() {
  // An angle that is no number in range reaches no summary; the dialog stays with the box selected.
  if (!BoxesInRange(this, {{Vadestr, RangedField::BuildingAngle, tex->text().toStdString()}}, {}, PassedText::AsTyped))
    return;
  SolarGuarded([&] {
    BusyPointer busy;
    // When no text comes back, the summary is left as it was and the dialog still closes as
    // accepted. The summary is looked up anew, because the dialog can also be open without one.
    if (const auto text = OrientationForSummary(Vadestr->text().toStdString())) {
      if (Bygg_kon* summary = Bygg_kon::Loaded()) summary->vink->setText(QString::fromStdString(*text));
    }
  });
  accept();
}

// Opens the swap dialog and closes this one if the swap was confirmed. A cancelled swap returns
// here with the typed angle still in the box.
void Val_ori::byt_Click() {
  QPointer<Val_ori> self(this);
  // The swap is modal over this dialog, which takes no input while it is open.
  QPointer<skift_fasad> swap = new skift_fasad(this);
  const int result = swap->exec();
  // exec runs its own event loop, in which this dialog can be deleted. The guarded pointer shows
  // that, and without this test the lines below could touch a destroyed object.
  if (self.isNull()) return;
  if (result == QDialog::Accepted) {
    SetMainWindowPointer(kPointerDefault);
    // reject leaves without ok_Click, so the angle in this dialog is not written over the summary
    // after the swap.
    reject();
  }
}

// ---- skift_fasad ----------------------------------------------------------------------------

skift_fasad::skift_fasad(QWidget* parent) : QDialog(parent) {
  setObjectName(kSkiftFasadName);
  setWindowTitle(QString());
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* panel = NamedControl(new QFrame(this), "Panel3D1");
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(panel);
  auto* box = new QVBoxLayout(panel);
  Label1 = MakeLabel(panel, "Label1", "Söderfasaden blir ny", 3014);
  box->addWidget(Label1);
  const char* const kCaptions[3] = {"&Öster fasad", "&Väster fasad", "Norr fasad"};
  // The text numbers follow the order of the captions above: east, west, north. Both lists and the
  // choice number depend on that order.
  constexpr int kTexts[3] = {3013, 3012, 1871};
  for (int i = 0; i < 3; ++i) {
    fasad[static_cast<size_t>(i)] = NamedControl(new QRadioButton(QString::fromUtf8(kCaptions[i]), panel), "fasad", i, kTexts[i]);
    box->addWidget(fasad[static_cast<size_t>(i)]);
    // The choice counts from 1, so east is 1, west 2 and north 3. That is the number SwapFacades
    // receives.
    connect(fasad[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { choice = i + 1; });
  }
  // setChecked sends no clicked signal. The first button agrees with the starting value 1 of
  // `choice`, and another default here would need that value changed too.
  fasad[0]->setChecked(true);
  auto* buttons = new QHBoxLayout;
  ok = MakeButton(panel, "ok", "&OK", -1, 286);
  Cancel = MakeButton(panel, "Cancel", "&Avbryt", -1, 287);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  box->addLayout(buttons);
  // The swap is done before accept, so it is finished when exec returns to the orientation dialog.
  connect(ok, &QPushButton::clicked, this, [this] {
    SolarGuarded([&] { SwapFacades(choice); });
    accept();
  });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  RegisterWindow(this);
  TranslateForm(this);
}

skift_fasad::~skift_fasad() { WindowRegistry::Instance().Unregister(this); }

// ---- SunHeight ------------------------------------------------------------------------------

SunHeight::SunHeight(QWidget* parent) : QDialog(parent) {
  setObjectName(kSunHeightName);
  setWindowTitle(QString());
  setAttribute(Qt::WA_DeleteOnClose);
  auto* grid = new QGridLayout(this);
  struct Field {
    const char* name;
    const char* labelName;
    const char* caption;
    int text;
    const char* initial;
    QLineEdit** box;
  };
  // Each row describes one input line: control name, label name, caption, text number, start value
  // and the address of the member that receives the box. A new input needs a row here and a member
  // in the class.
  const Field fields[] = {{"Lattitud", "Lattitudl", "Latitud", 3049, "100", &Lattitud},
                          {"Longiitud", "Longiitudl", "Longitud", 496, "100", &Longiitud},
                          {"Månad", "Månadl", "Månad", 3047, "1", &Manad},
                          {"Dag", "Dagl", "Dag", 481, "1", &Dag},
                          {"timma", "timmal", "timma", 3046, "12", &timma}};
  int row = 0;
  for (const Field& f : fields) {
    grid->addWidget(MakeLabel(this, f.labelName, f.caption, f.text), row, 0);
    *f.box = NamedControl(new QLineEdit(QString::fromUtf8(f.initial), this), f.name);
    // Writing through the address above has filled the member, so the same pointer now places the
    // box beside its label.
    grid->addWidget(*f.box, row, 1);
    ++row;
  }
  Picture1 = NamedControl(new CanvasWidget(this), "Picture1");
  Picture1->setMinimumSize(160, 120);
  // After the loop `row` is 5, so the sketch spans the five input lines and the buttons land in
  // the row below them.
  grid->addWidget(Picture1, 0, 2, row, 1);
  ok = MakeButton(this, "ok", "ok", -1, 247);
  Cancel = MakeButton(this, "Cancel", "avbryt", -1, 246);
  grid->addWidget(ok, row, 1);
  grid->addWidget(Cancel, row, 2);
  // Both buttons simply close the form, and the typed values are not passed on from here.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // The fixed sketch: the sun over the horizon and its height angle.
  RecordingCanvas& c = Picture1->canvas();
  // Top is 10 and bottom 0, so y grows upwards and the horizon at y = 2 lies low in the picture.
  c.Scale(0, 10, 10, 0);
  c.Line(0, 2, 10, 2, kColourBlack);
  c.Circle(7, 7, 0.8, MakeColour(255, 200, 0));
  // The ray from (2, 2) to the sun at (7, 7) rises 5 over a width of 5, so the sketch shows a
  // height angle of 45 degrees above the grey level line.
  c.Line(2, 2, 7, 7, MakeColour(255, 160, 0));
  c.Line(2, 2, 7, 2, MakeColour(128, 128, 128));
  RegisterWindow(this);
  TranslateForm(this);
}

SunHeight::~SunHeight() { WindowRegistry::Instance().Unregister(this); }

SunHeight* SunHeight::ShowModeless() { return ShowSingleWindow<SunHeight>(kSunHeightName, MainWindow()); }

}  // namespace qn7::gui

#include "moc_solar_orientation_window.cpp"
