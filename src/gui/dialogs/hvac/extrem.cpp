/*
 * Shows six rows of day and night values as plain text boxes and hands the texts to the load and
 * OK functions of the dialog logic, without parsing them here. The constructor builds the controls
 * before loading, and OK gathers the texts and closes the window only if they are accepted. Each
 * activation disables the climate-control window and places this one over it; the destructor
 * enables it again. The row number k ties together captions, boxes and stored texts, so its order
 * must be the same everywhere.
 */
#include "gui/dialogs/hvac/extrem.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/climate_dialog_window.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace extrem_window {

constexpr char kExtremName[] = "extrem";
constexpr double kExtremWidth = 5085, kExtremHeight = 3075;

struct ExtremRow {
  const char* caption;
  Integer tip;
};
// Rows 0 to 2 go into the first frame and 3 to 5 into the second; Build splits them at k = 3.
// Moving a row here without moving its value in ExtremTexts would put a caption beside another
// row's numbers.
constexpr ExtremRow kExtremRows[kExtremItems] = {{"Utetemp  10 - 15 °C", 1115}, {"Utetemp  15 - 20 °C ", 1114},
                                                 {"Utetemp över 20 °C ", 1113}, {"Maskiner", 881},
                                                 {"Personer", 880},             {"Belysning", 879}};

// The Swedish sides repeat the double and trailing blanks of kExtremRows, so a caption changed
// there must be changed here too. "Avbryt" stands without the button's "&".
constexpr CaptionPair kExtremEnglish[] = {
    {"Fönstervädring", "Window airing"},
    {"Fönsteröppningar", "Window openings"},
    {"Avstängningar vid temp över 25 °C inne", "Switched off above 25 °C indoors"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Utetemp  10 - 15 °C", "Outdoors 10 - 15 °C"},
    {"Utetemp  15 - 20 °C ", "Outdoors 15 - 20 °C"},
    {"Utetemp över 20 °C ", "Outdoors above 20 °C"},
    {"Maskiner", "Appliances"},
    {"Personer", "People"},
    {"Belysning", "Lighting"},
    {"Avbryt", "Cancel"},
};

// Stores only the number as text; Form_Load passes the window's tool tips to TranslateToolTips, so
// tips have to be set before that.
void Tip(QWidget* w, Integer n) { w->setToolTip(QString::number(n)); }

}  // namespace extrem_window

extrem::extrem(QWidget* parent) : FormWindow(parent) {
  SetUpForm(extrem_window::kExtremName, "Fönstervädring");
  Build();
  LoadForm();
}

// Unloading gives the climate-control window back.
extrem::~extrem() {
  // Counterpart of the call with false in Form_Activate. Being in the destructor, it runs whether
  // the window went by OK, by Cancel or with its parent.
  EnableClimateDialog(true);
  ForgetInstance();
}

void extrem::Build() {
  using namespace extrem_window;
  auto* outer = new QVBoxLayout(this);
  winframe[0] = NamedControl(new QGroupBox(QString::fromUtf8("Fönsteröppningar"), this), "winframe", 0);
  Tip(winframe[0], 903);
  winframe[1] = NamedControl(new QGroupBox(QString::fromUtf8("Avstängningar vid temp över 25 °C inne"), this), "winframe", 1);
  Tip(winframe[1], 1112);
  std::array<QGridLayout*, 2> grids{new QGridLayout(winframe[0]), new QGridLayout(winframe[1])};
  // The caption column takes the spare width, which keeps the value boxes together at the right.
  for (QGridLayout* g : grids) g->setColumnStretch(0, 1);
  Dag = MakeLabel(winframe[0], "Dag", "Dag");
  Tip(Dag, 481);
  Natt = MakeLabel(winframe[0], "Natt", "Natt");
  Tip(Natt, 480);
  grids[0]->addWidget(Dag, 0, 1);
  grids[0]->addWidget(Natt, 0, 2);
  for (int k = 0; k < kExtremItems; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    QGroupBox* frame = winframe[k < 3 ? 0 : 1];
    QGridLayout* g = grids[k < 3 ? 0 : 1];
    const int line = k < 3 ? k + 1 : k - 3;
    bt[i] = MakeLabel(frame, "bt", kExtremRows[k].caption);
    NameControl(bt[i], "bt", k);
    Tip(bt[i], kExtremRows[k].tip);
    vard[i] = NamedControl(new QLineEdit(QStringLiteral("0"), frame), "vard", k);
    varn[i] = NamedControl(new QLineEdit(QStringLiteral("0"), frame), "varn", k);
    for (QLineEdit* b : {vard[i], varn[i]}) b->setFixedWidth(LayoutPixels(720));
    g->addWidget(bt[i], line, 0);
    g->addWidget(vard[i], line, 1);
    g->addWidget(varn[i], line, 2);
  }
  outer->addWidget(winframe[0]);
  outer->addWidget(winframe[1]);
  auto* buttons = new QHBoxLayout;
  ask[0] = MakeButton(this, "ask", "?", 0);
  ask[0]->setFixedWidth(LayoutPixels(375));
  OK_knapp = MakeButton(this, "OK_knapp", "&OK");
  Tip(OK_knapp, 286);
  cancel_knapp = MakeButton(this, "cancel_knapp", "&Avbryt");
  Tip(cancel_knapp, 287);
  buttons->addWidget(ask[0]);
  buttons->addStretch(1);
  buttons->addWidget(OK_knapp);
  buttons->addWidget(cancel_knapp);
  outer->addLayout(buttons);

  connect(ask[0], &QPushButton::clicked, this,
          [] { RunReported([] { ShowInfobox(popt().Language().Strings(kExtremHelpText)); }); });
  connect(OK_knapp, &QPushButton::clicked, this, [this] { RunReported([this] { OK_knapp_Click(); }); });
  // Cancel needs no undoing, as typed texts leave the boxes only through OK_knapp_Click.
  connect(cancel_knapp, &QPushButton::clicked, this, &QWidget::close);
  // Comes last, when all the captions it is to replace exist.
  ShowCaptionsInEnglish(this, kExtremEnglish);
}

void extrem::Form_Load() {
  TranslateToolTips(this);
  const ExtremTexts texts = LoadExtrem();
  for (std::size_t k = 0; k < static_cast<std::size_t>(kExtremItems); ++k) {
    vard[k]->setText(QString::fromStdString(texts.vard[k]));
    varn[k]->setText(QString::fromStdString(texts.varn[k]));
  }
}

bool extrem::event(QEvent* e) {
  // Sent every time the window becomes active, not just at first showing, so Form_Activate must
  // bear repetition. The event still goes on to QDialog.
  if (e->type() == QEvent::WindowActivate) RunReported([this] { Form_Activate(); });
  return QDialog::event(e);
}

// Placed over the climate-control window's airing button, which opened it there.
void extrem::Form_Activate() {
  using namespace extrem_window;
  EnableClimateDialog(false);
  // A minimized or maximized window is first brought back to normal, so that the size and position
  // set below apply to what is shown.
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  const QSize least = minimumSizeHint();
  // The design size is a lower bound only: where the layout needs more, for instance for longer
  // captions or a larger font, its minimum wins and nothing is cut off.
  resize(std::max(LayoutPixels(kExtremWidth), least.width()), std::max(LayoutPixels(kExtremHeight), least.height()));
  QWidget* climate = OpenClimateDialog();
  // Without a climate-control window, or without the button in it, the window keeps its place; the
  // size is already set.
  if (climate == nullptr) return;
  QtFormAccess form(climate);
  if (!form.HasControl(ControlId("extrem_knapp"))) return;
  const TwipsRect at = WindowRectTwips(climate);
  // Both terms are in twips: a window at left 3000 with the button at 1200 puts this one at 4200.
  MoveWindowTwips(this, at.left + form.Left(ControlId("extrem_knapp")), at.top + form.Top(ControlId("extrem_knapp")));
}

void extrem::OK_knapp_Click() {
  ExtremTexts typed;
  for (std::size_t k = 0; k < static_cast<std::size_t>(kExtremItems); ++k) {
    typed.vard[k] = vard[k]->text().toStdString();
    typed.varn[k] = varn[k]->text().toStdString();
  }
  // On false the window stays open with the typed texts untouched, so the user can correct them.
  if (extrem_OK_Click(typed)) close();
}

}  // namespace qn7::gui

#include "moc_extrem.cpp"
