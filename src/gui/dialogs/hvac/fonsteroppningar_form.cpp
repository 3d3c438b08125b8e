/*
 * Builds and runs the dialog for how far windows stand open by day and night at a low and a high
 * indoor temperature. The constructor sets up the form, Build creates the widgets, and Form_Load
 * fills them from the texts LoadWindowOpening returns. The entries stay plain text throughout:
 * ok_Click gathers them into a WindowOpeningTexts, and the window closes only if
 * WindowOpening_ok_Click accepts them. Typing in TempLow also rewrites the caption of the second
 * airing mode. Form_Load disables the climate dialog and the destructor enables it again, so the
 * two must stay paired.
 */
#include "gui/dialogs/hvac/fonsteroppningar_form.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/common/message_windows.h"
#include "dialogs/hvac/window_opening_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/climate_dialog_window.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace window_opening_window {

constexpr char kWindowOpeningName[] = "FönsteröppningarForm";
// Smallest size in twips. Form_Load takes the larger of these and what the layout needs, so a
// layout wanting 9000 twips across gets 9000 and one wanting 8000 gets 8625.
constexpr double kWindowOpeningWidth = 8625, kWindowOpeningHeight = 6195;
// Used both as the text of Label1 and as the Swedish key in the caption table below. Sharing one
// constant keeps the two identical when the wording changes.
constexpr const char* kExplanation =
    "Ange öppningsgraden på fönster från 0 till 1. 1 motsvarar ett förhållande som gör att utomhustemperatur "
    "erhålls inomhus. 0,5 motsvarar ett förhållande då en temperatur erhålls som ligger mitt i mellan den "
    "temperatur vi skulle få om vi har stängda fönster och utomhustemp. 0 motsvarar stängda fönster.";

// The window's captions and their English.
constexpr CaptionPair kWindowOpeningEnglish[] = {
    {"Öppningsgrad vid olika utomhustemperaturer", "Opening degree at different outdoor temperatures"},
    {kExplanation,
     "Give the opening degree of the windows from 0 to 1. 1 stands for an opening that brings the outdoor "
     "temperature indoors. 0.5 stands for an opening that gives a temperature halfway between the one with "
     "closed windows and the outdoor temperature. 0 stands for closed windows."},
    {"Dagtid", "Day"},
    {"Nattid", "Night"},
    {"Öppningsgrad", "Opening degree"},
    {"Inomhustemperatur", "Indoor temperature"},
    {"Låg temperatur", "Low temperature"},
    {"Hög temperatur", "High temperature"},
    {"Vädringen får inte ske så att temperaturen sänks under lägsta tillåtna enligt klimathållningssystemet",
     "Airing must not lower the temperature below the lowest the climate control allows"},
    {"som ovan, dock lägst", "as above, but at least"},
    {"OK", "OK"},
    {"Avbryt", "Cancel"},
};

// The tooltip becomes the bare digits of n, for example "1154"; no text is looked up here.
void Tip(QWidget* w, Integer n) { w->setToolTip(QString::number(n)); }

// The opening degree against the indoor temperature: level below the low temperature, rising
// between the two, level above the high one.
class OpeningSketch : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return {LayoutPixels(2400), LayoutPixels(900)}; }

 protected:
  // Draws a fixed picture: the typed degrees and temperatures are not read, so the day and night
  // sketches have the same shape.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset of 6 pixels keeps the axes and the thicker curve from being cut off at the
    // widget's edge.
    const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topLeft());
    // The two temperatures sit at a third and two thirds of the width. With r.left() 6 and a width
    // of 300, low is 106 and high is 206.
    const double low = r.left() + r.width() / 3, high = r.left() + 2 * r.width() / 3;
    p.setPen(QPen(Qt::darkBlue, 2));
    // y grows downwards, so the lower level is measured up from the bottom and the upper one down
    // from the top. With r.top() 6 and a height of 100, the levels lie at y = 86 and y = 21.
    const QPointF points[4] = {{r.left(), r.bottom() - r.height() * 0.2},
                               {low, r.bottom() - r.height() * 0.2},
                               {high, r.top() + r.height() * 0.15},
                               {r.right(), r.top() + r.height() * 0.15}};
    p.drawPolyline(points, 4);
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    p.drawLine(QPointF(low, r.top()), QPointF(low, r.bottom()));
    p.drawLine(QPointF(high, r.top()), QPointF(high, r.bottom()));
  }
};

}  // namespace window_opening_window

FönsteröppningarForm::FönsteröppningarForm(QWidget* parent) : FormWindow(parent) {
  SetUpForm(window_opening_window::kWindowOpeningName, "Öppningsgrad vid olika utomhustemperaturer");
  // Has to run before LoadForm, since Form_Load writes to widgets that are null until Build has
  // created them.
  Build();
  LoadForm();
}

FönsteröppningarForm::~FönsteröppningarForm() {
  // Undoes the disabling in Form_Load. Doing it on destruction gives one place for it, whichever
  // button ended the dialog.
  EnableClimateDialog(true);
  ForgetInstance();
}

void FönsteröppningarForm::Build() {
  using namespace window_opening_window;
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  Label1 = MakeLabel(this, "Label1", kExplanation);
  Label1->setWordWrap(true);
  ask[0] = MakeButton(this, "ask", "?", 0);
  ask[1] = MakeButton(this, "ask", "?", 1);
  for (QPushButton* b : ask) b->setFixedWidth(LayoutPixels(375));
  top->addWidget(Label1, 1);
  top->addWidget(ask[0], 0, Qt::AlignTop);
  outer->addLayout(top);

  Shape1 = NamedControl(new QFrame(this), "Shape1");
  Shape1->setFrameShape(QFrame::Box);
  auto* sketch = new QGridLayout(Shape1);
  Label4 = MakeLabel(Shape1, "Label4", "Dagtid");
  Tip(Label4, 1154);
  Label5 = MakeLabel(Shape1, "Label5", "Nattid");
  Tip(Label5, 1153);
  Label10 = MakeLabel(Shape1, "Label10", "Öppningsgrad");
  Label7 = MakeLabel(Shape1, "Label7", "Öppningsgrad");
  for (QLabel* l : {Label10, Label7}) Tip(l, 1152);
  // Qt's default tab order follows creation order, so focus passes föd[0] before föd[1] although
  // föd[1] stands to the left on screen.
  for (int k = 0; k < 4; ++k) {
    föd[static_cast<std::size_t>(k)] = NamedControl(new QLineEdit(QStringLiteral("0"), Shape1), "föd", k);
    föd[static_cast<std::size_t>(k)]->setFixedWidth(LayoutPixels(720));
  }
  // Each part: its degree at the low temperature left of the curve, at the high one right of it.
  sketch->addWidget(Label4, 0, 1, 1, 3, Qt::AlignHCenter);
  sketch->addWidget(Label5, 0, 6, 1, 3, Qt::AlignHCenter);
  sketch->addWidget(Label10, 1, 0);
  // Within each part the odd index goes left and the even one right: 1 and 0 by day, 3 and 2 by
  // night. Bottom and top alignment puts each box near the level of the curve it belongs to.
  sketch->addWidget(föd[1], 1, 1, Qt::AlignBottom);
  sketch->addWidget(new OpeningSketch(Shape1), 1, 2);
  sketch->addWidget(föd[0], 1, 3, Qt::AlignTop);
  // Column 4 holds no widget; its minimum width is the gap between the day and night parts.
  sketch->setColumnMinimumWidth(4, LayoutPixels(240));
  sketch->addWidget(Label7, 1, 5);
  sketch->addWidget(föd[3], 1, 6, Qt::AlignBottom);
  sketch->addWidget(new OpeningSketch(Shape1), 1, 7);
  sketch->addWidget(föd[2], 1, 8, Qt::AlignTop);
  Label2 = MakeLabel(Shape1, "Label2", "Inomhustemperatur");
  Tip(Label2, 1050);
  sketch->addWidget(Label2, 2, 1, 1, 8, Qt::AlignHCenter);
  outer->addWidget(Shape1);

  auto* temps = new QHBoxLayout;
  Label8 = MakeLabel(this, "Label8", "Låg temperatur");
  Tip(Label8, 1151);
  TempLow = NamedControl(new QLineEdit(QStringLiteral("21"), this), "TempLow");
  Label3 = MakeLabel(this, "Label3", "[°C]");
  Label9 = MakeLabel(this, "Label9", "Hög temperatur");
  Tip(Label9, 1150);
  TempHigh = NamedControl(new QLineEdit(QStringLiteral("23"), this), "TempHigh");
  Label6 = MakeLabel(this, "Label6", "[°C]");
  for (QLineEdit* b : {TempLow, TempHigh}) b->setFixedWidth(LayoutPixels(720));
  temps->addWidget(Label8);
  temps->addWidget(TempLow);
  temps->addWidget(Label3);
  temps->addSpacing(LayoutPixels(480));
  temps->addWidget(Label9);
  temps->addWidget(TempHigh);
  temps->addWidget(Label6);
  temps->addStretch(1);
  outer->addLayout(temps);

  auto* modes = new QGridLayout;
  // Both radio buttons have this window as parent, which is what makes Qt treat them as one
  // exclusive pair. Neither is checked until Form_Load does so.
  tmode[0] = NamedControl(new QRadioButton(QString::fromUtf8("Vädringen får inte ske så att temperaturen sänks under "
                                                             "lägsta tillåtna enligt klimathållningssystemet"),
                                           this),
                          "tmode", 0);
  Tip(tmode[0], 1149);
  tmode[1] = NamedControl(new QRadioButton(QString::fromUtf8("som ovan, dock lägst"), this), "tmode", 1);
  Tip(tmode[1], 1148);
  modes->addWidget(tmode[0], 0, 0);
  modes->addWidget(tmode[1], 1, 0);
  modes->addWidget(ask[1], 0, 1, 2, 1, Qt::AlignVCenter);
  modes->setColumnStretch(0, 1);
  outer->addLayout(modes);

  outer->addStretch(1);
  auto* buttons = new QHBoxLayout;
  ok = MakeButton(this, "ok", "OK");
  Tip(ok, 247);
  cancel = MakeButton(this, "cancel", "Avbryt");
  Tip(cancel, 246);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);

  // i is captured by value, so each button keeps its own index into kWindowOpeningHelpTexts after
  // the loop has ended.
  for (int i = 0; i < 2; ++i)
    connect(ask[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [i] {
      RunReported([i] { ShowInfobox(popt().Language().Strings(kWindowOpeningHelpTexts[i])); });
    });
  // textChanged also fires when code changes the text, so setText in Form_Load can reach
  // TempLow_Change too.
  connect(TempLow, &QLineEdit::textChanged, this, [this] { RunReported([this] { TempLow_Change(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  // Closes without reading any box, so the typed entries are dropped.
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void FönsteröppningarForm::Form_Load() {
  using namespace window_opening_window;
  TranslateForm(this);
  ShowCaptionsInEnglish(this, kWindowOpeningEnglish);
  // Measured after the captions are translated, because their length decides how much room the
  // layout needs.
  const QSize least = minimumSizeHint();
  CenterFormInMainWindow(this, std::max(kWindowOpeningWidth, LayoutTwips(least.width(), this)),
                         std::max(kWindowOpeningHeight, LayoutTwips(least.height(), this)));
  EnableClimateDialog(false);
  const WindowOpeningTexts t = LoadWindowOpening();
  TempHigh->setText(QString::fromStdString(t.TempHigh));
  TempLow->setText(QString::fromStdString(t.TempLow));
  for (std::size_t k = 0; k < 4; ++k) föd[k]->setText(QString::fromStdString(t.föd[k]));
  // Any other typ leaves both buttons unchecked; ok_Click then reads the mode as 0.
  if (t.typ == 0 || t.typ == 1) tmode[static_cast<std::size_t>(t.typ)]->setChecked(true);
  // Needed even though TempLow was set above: QLineEdit sends textChanged only when the text
  // differs. A stored "21" equals the text given in Build, so no signal would come and the caption
  // would keep its old wording.
  TempLow_Change();
}

// Runs on each keystroke, so the caption function also receives empty and half-typed numbers.
void FönsteröppningarForm::TempLow_Change() {
  tmode[1]->setText(QString::fromStdString(WindowOpeningSecondModeCaption(TempLow->text().toStdString())));
}

void FönsteröppningarForm::ok_Click() {
  WindowOpeningTexts typed;
  typed.TempHigh = TempHigh->text().toStdString();
  typed.TempLow = TempLow->text().toStdString();
  for (std::size_t k = 0; k < 4; ++k) typed.föd[k] = föd[k]->text().toStdString();
  typed.typ = tmode[1]->isChecked() ? 1 : 0;
  // On false the window stays open with the entries as typed, so the user can correct them.
  if (WindowOpening_ok_Click(typed)) close();
}

}  // namespace qn7::gui
