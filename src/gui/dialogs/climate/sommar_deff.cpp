/*
 * Lays out the season window and passes its signals on to the SeasonDialog in logic_, which works
 * on the controls through form_. The constructor builds the widgets, gives logic_ the four
 * canvases, runs Form_Load and only then sets loaded_; edits, toggles and activation are ignored
 * until that flag is set. Calls into logic_ go through Run, which reports an exception and then
 * repaints the canvases, since the logic may have drawn on them.
 */
#include "gui/dialogs/climate/sommar_deff.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "settings/form_translation.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// These serve both as label text and as look-up keys in the pair table below. Only "Maj" and "Okt"
// have an entry there, the other ten being spelled alike in both languages.
const char* const kSommarMonths[12] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};

// Each Swedish text has to match the caption set in the constructor or in Build letter for letter,
// so a caption changed there must be changed here too. "OK" needs no pair.
constexpr CaptionPair kSommarDeffEnglish[] = {
    {"Definition av sommar/vinterperiod för xxxxxx", "Definition of the summer and winter periods"},
    {"SOMMAR", "SUMMER"},
    {"VINTER", "WINTER"},
    {"VÅR/HÖST", "SPRING/AUTUMN"},
    {"Maj", "May"},
    {"Okt", "Oct"},
    {"Hela året", "The whole year"},
    {"Ingen Vår eller Höst", "No spring or autumn"},
    {"Inmatning görs för sommarn", "Input is for the summer"},
    {"Inmatning görs för vintern", "Input is for the winter"},
    {"Fördelning av olika temperaturer", "Distribution of the temperatures"},
    {"Stapelgraf", "Bar chart"},
    {"Linjegraf", "Line chart"},
    {"Avbryt", "Cancel"},
};

}  // namespace

SommarDeff::SommarDeff(QWidget* parent) : QDialog(parent) {
  setObjectName(kSommarDeffName);
  setWindowTitle(QString::fromUtf8("Definition av sommar/vinterperiod för xxxxxx"));
  // Closing the window also deletes it, so a pointer kept elsewhere is no longer valid after
  // close().
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  ShowCaptionsInEnglish(this, kSommarDeffEnglish);
  // The canvases belong to the widgets that Build made, and logic_ gets plain pointers to them.
  // They are set before Form_Load, so that the logic already has something to draw on.
  for (int s = 0; s < 3; ++s) logic_.ShowSelection[s] = &ShowSelection[s]->canvas();
  logic_.Duration = &Duration->canvas();
  RegisterWindow(this);
  // Runs while loaded_ is still false: text changes and toggles caused by filling the controls
  // then do not call back into the logic.
  Run([this] { logic_.Form_Load(*form_); });
  loaded_ = true;
  Repaint();
}

SommarDeff::~SommarDeff() { WindowRegistry::Instance().Unregister(this); }

SommarDeff* SommarDeff::Loaded() { return OpenWindow<SommarDeff>(kSommarDeffName); }

SommarDeff* SommarDeff::ShowModelessFrom(QWidget* opener) {
  return ShowSingleWindow<SommarDeff>(kSommarDeffName, opener != nullptr ? opener : MainWindow());
}

// Stops an exception from passing out of a slot into Qt's event loop. The repaint follows on both
// paths, so the canvases show whatever the handler drew before it ended.
void SommarDeff::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  Repaint();
}

// The null tests allow a call before Build has made the canvases. update() merely schedules
// painting, so several calls in a row cost little.
void SommarDeff::Repaint() {
  for (CanvasWidget* w : ShowSelection)
    if (w != nullptr) w->update();
  if (Duration != nullptr) Duration->update();
}

void SommarDeff::Build() {
  // Column 0 holds headings, buttons and totals, and columns 1 to 12 the months, so a month's
  // number is also its column. The grid gets its parent later, when it is added to the left
  // column.
  auto* grid = new QGridLayout;
  // One band per season: heading, whole-year button and total at the left, the strip, the month
  // names and the day boxes to the right.
  const auto band = [&](int row, QLabel* heading, int season) {
    grid->addWidget(heading, row, 0);
    ShowSelection[season] = NamedControl(new CanvasWidget(this), "ShowSelection", season);
    ShowSelection[season]->setFixedSize(LayoutPixels(kSeasonStripWidth), LayoutPixels(kSeasonStripHeight));
    grid->addWidget(ShowSelection[season], row, 1, 1, 12);
  };
  Head[0] = NamedControl(new QLabel(QString::fromUtf8("SOMMAR"), this), "Head", 8);
  Label1 = NamedControl(new QLabel(QString::fromUtf8("VINTER"), this), "Label1", 0);
  Head[1] = NamedControl(new QLabel(QString::fromUtf8("VÅR/HÖST"), this), "Head", 0);
  // The season number is not the order on screen: summer is 1, winter 2 and spring/autumn 0. It
  // picks the slot in ShowSelection, and thereby the canvas the logic gets under that number.
  band(0, Head[0], 1);
  band(3, Label1, 2);
  band(6, Head[1], 0);
  int monthLabel[3] = {89, 1, 14};
  const int monthRows[3] = {1, 4, 7};
  for (int b = 0; b < 3; ++b)
    for (int m = 1; m <= 12; ++m) {
      // The first band's indices run downwards and the others upwards: January to December is 89
      // to 78 for summer, 1 to 12 for winter and 14 to 25 for spring/autumn. No index occurs
      // twice.
      const int index = b == 0 ? monthLabel[0] - (m - 1) : monthLabel[b] + m - 1;
      auto* l = NamedControl(new QLabel(QString::fromUtf8(kSommarMonths[m - 1]), this), "TPartL", index);
      l->setAlignment(Qt::AlignCenter);
      grid->addWidget(l, monthRows[b], m);
    }
  for (int m = 1; m <= 12; ++m) {
    // Both arrays are indexed by month number from 1; slot 0 stays null and must not be used.
    TPart_S[m] = NamedControl(new QLineEdit(this), "TPart_S", m);
    TPart_W[m] = NamedControl(new QLineEdit(this), "TPart_W", m);
    for (QLineEdit* box : {TPart_S[m], TPart_W[m]}) {
      box->setAlignment(Qt::AlignCenter);
      // A little less than a twelfth of the strip, so that each box fits below its month's share
      // of it.
      box->setFixedWidth(LayoutPixels(kSeasonStripWidth / 12 - 30));
    }
    grid->addWidget(TPart_S[m], 2, m);
    grid->addWidget(TPart_W[m], 5, m);
  }
  SettAll[0] = MakeButton(this, "SettAll", "Hela året", 0);
  SettAll[1] = MakeButton(this, "SettAll", "Hela året", 1);
  Tot_S = MakeLabel(this, "Tot_S", "365");
  Tot_V = MakeLabel(this, "Tot_V", "365");
  Tot_H = MakeLabel(this, "Tot_H", "365");
  grid->addWidget(SettAll[0], 1, 0);
  grid->addWidget(Tot_S, 2, 0);
  grid->addWidget(SettAll[1], 4, 0);
  grid->addWidget(Tot_V, 5, 0);
  grid->addWidget(Tot_H, 7, 0);
  NoSpring = NamedControl(new QCheckBox(QString::fromUtf8("Ingen Vår eller Höst"), this), "NoSpring");
  // All four radio buttons have the same parent, and without groups Qt would let only one of them
  // be checked. The two groups keep the choice of season apart from the choice of graph.
  auto* periods = new QButtonGroup(this);
  SelectPeriod[0] = NamedControl(new QRadioButton(QString::fromUtf8("Inmatning görs för sommarn"), this), "SelectPeriod", 0);
  SelectPeriod[1] = NamedControl(new QRadioButton(QString::fromUtf8("Inmatning görs för vintern"), this), "SelectPeriod", 1);
  periods->addButton(SelectPeriod[0]);
  periods->addButton(SelectPeriod[1]);
  auto* noSpringRow = new QHBoxLayout;
  noSpringRow->addWidget(NoSpring);
  noSpringRow->addWidget(SelectPeriod[0]);
  noSpringRow->addWidget(SelectPeriod[1]);
  noSpringRow->addStretch(1);
  grid->addLayout(noSpringRow, 8, 0, 1, 13);

  Label2 = NamedControl(new QLabel(QString::fromUtf8("Fördelning av olika temperaturer"), this), "Label2", 2);
  Duration = NamedControl(new CanvasWidget(this), "Duration");
  Duration->setFixedSize(LayoutPixels(5655), LayoutPixels(4455));
  auto* graphs = new QButtonGroup(this);
  Graph_Option[0] = NamedControl(new QRadioButton(QString::fromUtf8("Stapelgraf"), this), "Graph_Option", 0);
  Graph_Option[1] = NamedControl(new QRadioButton(QString::fromUtf8("Linjegraf"), this), "Graph_Option", 1);
  graphs->addButton(Graph_Option[0]);
  graphs->addButton(Graph_Option[1]);
  // Checked before the signals are connected, so the preset does not reach the logic.
  Graph_Option[0]->setChecked(true);
  ok = MakeButton(this, "ok", "OK");
  Cancel = MakeButton(this, "Cancel", "Avbryt");

  auto* right = new QVBoxLayout;
  right->addWidget(Label2);
  right->addWidget(Duration);
  auto* graphRow = new QHBoxLayout;
  graphRow->addWidget(Graph_Option[0]);
  graphRow->addWidget(Graph_Option[1]);
  graphRow->addStretch(1);
  right->addLayout(graphRow);
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  left->addLayout(buttons);
  left->addStretch(1);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left);
  top->addLayout(right);

  // A month's days that are no number in range reach no season (never a silent 0); leaving the
  // box names it.
  const auto days = [](const QLineEdit* box) { return CheckFieldText(RangedField::SeasonDays, box->text().toStdString()).ok; };
  std::vector<RangedBox> typed;
  for (int m = 1; m <= 12; ++m) {
    // The month is captured by value because the loop variable is gone when the signal comes. The
    // text is checked before Run, so a half-typed or emptied box that fails the check leaves the
    // logic as it was. The focus state tells the logic whether the cursor is in the changed box.
    connect(TPart_S[m], &QLineEdit::textChanged, this, [this, m, days] {
      if (loaded_ && days(TPart_S[m])) Run([this, m] { logic_.TPart_S_Change(*form_, m, TPart_S[m]->hasFocus()); });
    });
    connect(TPart_W[m], &QLineEdit::textChanged, this, [this, m, days] {
      if (loaded_ && days(TPart_W[m])) Run([this, m] { logic_.TPart_W_Change(*form_, m, TPart_W[m]->hasFocus()); });
    });
    // Gives the box a name for the message: May's two boxes are "Maj (sommar)" and "Maj (vinter)"
    // in Swedish, "May (summer)" and "May (winter)" in English.
    const std::string month = CaptionFromPairs(kSommarMonths[m - 1], kSommarDeffEnglish).toStdString();
    typed.emplace_back(TPart_S[m], RangedField::SeasonDays, month + " (" + CaptionByLanguage("sommar", "summer") + ")");
    typed.emplace_back(TPart_W[m], RangedField::SeasonDays, month + " (" + CaptionByLanguage("vinter", "winter") + ")");
  }
  RefuseWhenLeft(this, typed);
  for (int i = 0; i < 2; ++i) {
    // clicked is not emitted when code merely sets a button's state, so no test of loaded_ is
    // needed here.
    connect(SettAll[i], &QPushButton::clicked, this, [this, i] { Run([this, i] { logic_.SettAll_Click(*form_, i); }); });
    // A switch within the pair emits toggled twice, once for the button going off and once for the
    // one going on. Testing "on" turns that into one call.
    connect(SelectPeriod[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on && loaded_) Run([this, i] { logic_.SelectPeriod_Click(*form_, i); });
    });
    connect(Graph_Option[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on && loaded_) Run([this] { logic_.Graph_Option_Click(*form_); });
    });
  }
  connect(NoSpring, &QCheckBox::toggled, this, [this] {
    if (loaded_) Run([this] { logic_.NoSpring_Click(*form_); });
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
}

// ActivationChange comes when the window gains activation and when it loses it; isActiveWindow()
// keeps the gain. The test of loaded_ holds back events that arrive before Form_Load has finished.
void SommarDeff::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
    Run([this] { logic_.Form_Activate(*form_); });
}

}  // namespace qn7::gui

#include "moc_sommar_deff.cpp"
