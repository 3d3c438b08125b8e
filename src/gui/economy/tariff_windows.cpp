/*
 * Builds the three modal tariff windows and connects them to the logic objects that do the work on
 * a tariff. An opening goes through ShowModal to Make, which constructs the window, lets the logic
 * load it and returns it to be shown and deleted. Controls are built, then translated, then
 * registered. Run wraps calls into the logic and reports what they throw, and an OK button first
 * checks the boxes and goes on only when they pass. The seasonal and the manual editor replace
 * each other: each is remembered in a QPointer, and opening one rejects the other.
 */
#include "gui/economy/tariff_windows.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "dialogs/supply/tariff_editor_links.h"
#include "economy/tariffs/tariff_forms.h"
#include "economy/tariffs/tariff_ranges.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/supply/energy_price.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_supply_panel.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// The seasonal editor that exists now, or null. QPointer clears itself when the window is
// destroyed, so Loaded never returns a dangling pointer; ManualOpen does the same for the manual
// editor.
QPointer<Fjarrvarmetaxa>& SeasonalOpen() {
  static QPointer<Fjarrvarmetaxa> open;
  return open;
}
QPointer<Fjarrvarmetaxa_man>& ManualOpen() {
  static QPointer<Fjarrvarmetaxa_man> open;
  return open;
}

QString U(const char* text) { return QString::fromUtf8(text); }

// "Klassens effekt": the caption of the row that gives each class's powers.
constexpr int kClassRangeText = 9364;
// A unit in the language in use.
QString UnitText(const char* unit) {
  static constexpr CaptionPair kEnglish[] = {{"kr/år", "kr/year"}};
  return CaptionFromPairs(unit, kEnglish);
}

// A caption the window's translation replaces by its language text.
template <class W>
W* Tr(W* control, int number) {
  SetTextNumber(control, number);
  return control;
}

// A label of fixed text, named so that the translation finds it.
QLabel* Text(QWidget* parent, const char* text, int number) {
  // The counter runs on through all windows and openings, so a label's index says nothing about
  // its place and cannot be used to find a certain label. A caption needed later is kept by its
  // pointer, as rowCaptions_ and dimCaptions_ do.
  static int labels = 0;
  return NamedControl(new QLabel(U(text), parent), "TariffText", ++labels, number);
}

QLineEdit* Box(QWidget* parent, const char* name, int index = -1) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  box->setMinimumWidth(LayoutPixels(900));
  return box;
}

// A menu's design caption is its text number, which the translation replaces; the Swedish text
// stands beside it for the reader.
QAction* Item(QMenu* menu, const char* name, const char* caption, int index = -1, int number = 0) {
  // With a number the action starts out showing digits, such as 9454 for "Hämta taxa", so
  // TranslateForm must run before the window is shown. Without one the caption itself is shown.
  QAction* a = menu->addAction(number != 0 ? QString::number(number) : U(caption));
  NameControl(a, name, index);
  return a;
}

// The file and favourites menus, named as the tariffs draw them.
void BuildMenus(QDialog* window, QVBoxLayout* top, TariffMenus& m, bool manual) {
  auto* bar = new QMenuBar(window);
  top->setMenuBar(bar);
  QMenu* arkiv = bar->addMenu(QStringLiteral("30"));  // "Arkiv"
  NameControl(arkiv, "MNU_Arkiv");
  m.mnuLoad = Item(arkiv, "mnuLoad", "Hämta taxa", -1, 9454);
  m.Mnusave = Item(arkiv, "Mnusave", "Spara taxa", -1, 9455);
  m.MnusaveAs = Item(arkiv, "MnusaveAs", "Spara taxa som...", -1, 9456);
  NameControl(arkiv->addSeparator(), "Mnu_Line");
  m.Mnu_AddToFav = Item(arkiv, "Mnu_AddToFav", "Lägg till som favoriter", -1, 9457);
  m.Mnu_DelFromFav = Item(arkiv, "Mnu_DelFromFav", "Ta bort som favoriter", -1, 9458);
  if (manual) {
    m.MNU_Extra = bar->addAction(QStringLiteral("9471"));  // "Extra energikostnader"
    NameControl(m.MNU_Extra, "MNU_Extra");
  }
  QMenu* fav = bar->addMenu(QStringLiteral("9459"));  // "Favoriter"
  NameControl(fav, "Mnu_Fav_H");
  // Sixteen entries, 0 to 15; only entry 0 has a caption from the start. k is both the control's
  // index and the number ConnectMenus passes to the logic, so the two loops must cover the same
  // range.
  for (int k = 0; k <= 15; ++k) m.Mnu_Fav[k] = Item(fav, "Mnu_Fav", k == 0 ? "Standard" : "", k);
}

// The lambdas hold logic by reference and w by pointer. That works because the callers pass their
// own logic_ and make w the context object, so Qt drops the connections when the window goes.
// Window must offer Run and form; in the manual editor Run also fits the window's size after the
// menu's action.
template <class Window, class Logic>
void ConnectMenus(Window* w, Logic& logic, TariffMenus& m) {
  QObject::connect(m.mnuLoad, &QAction::triggered, w, [w, &logic] { w->Run([&] { logic.mnuLoad_Click(w->form()); }); });
  QObject::connect(m.Mnusave, &QAction::triggered, w, [w, &logic] { w->Run([&] { logic.Mnusave_Click(w->form()); }); });
  QObject::connect(m.MnusaveAs, &QAction::triggered, w,
                   [w, &logic] { w->Run([&] { logic.MnusaveAs_Click(w->form()); }); });
  QObject::connect(m.Mnu_AddToFav, &QAction::triggered, w,
                   [w, &logic] { w->Run([&] { logic.Mnu_AddToFav_Click(w->form()); }); });
  QObject::connect(m.Mnu_DelFromFav, &QAction::triggered, w,
                   [w, &logic] { w->Run([&] { logic.Mnu_DelFromFav_Click(w->form()); }); });
  for (int k = 0; k <= 15; ++k)
    QObject::connect(m.Mnu_Fav[k], &QAction::triggered, w,
                     [w, &logic, k] { w->Run([&] { logic.Mnu_Fav_Click(w->form(), k); }); });
}

// Pairs a box with a check that runs later, when BoxesInRange calls it. The name is moved into the
// lambda, so the caller's string may be gone by then.
CheckedBox Checked(QLineEdit* box, TariffField field, std::string name) {
  return {box, [field, name = std::move(name)](std::string_view text) { return CheckTariffText(field, text, name); }};
}

// What every tariff window is before its controls: named, captioned and modal.
void StartTariffWindow(QDialog* window, const char* name, const char* title, int number) {
  window->setObjectName(QString::fromUtf8(name));
  window->setWindowTitle(U(title));
  SetTextNumber(window, number);
  window->setModal(true);
}

// Qt does not support exceptions passing through its event loop, so a handler's exception is
// caught and reported here. The caller then goes on as after a normal return; one that must know
// whether the work was done needs a result of its own, like the done flag in
// DistrictHeatingTempForm.
void RunReported(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The modal opening: the window may have deleted itself while it was shown.
template <class Window>
void ExecAndDelete(Window* made) {
  // The QPointer turns null if the window is destroyed during exec, and deleting null does
  // nothing. Deleting through made instead could free the window twice.
  QPointer<Window> window = made;
  window->exec();
  delete window.data();
}

// Only one of the two tariff editors is open at a time: opening one closes the other.
template <class Window, class Other>
Window* MakeEditor(const TariffEditorOpening& opening, QPointer<Window>& open) {
  // reject ends the other editor's modal loop but does not delete it. When the change comes from
  // that editor's own CH_Mode_Click, it stays alive until the new window has closed and its own
  // exec returns, so the handler still on the stack keeps a valid this.
  if (Other* other = Other::Loaded()) other->reject();
  auto* window = new Window(opening, MainWindow());
  open = window;
  window->Run([window] { window->logic().Form_Load(window->form()); });
  return window;
}

// An OK stores nothing while a box holds no number in its range.
template <class Window>
void AcceptWhenInRange(Window* window, const std::vector<CheckedBox>& boxes) {
  if (!BoxesInRange(window, boxes)) return;
  window->Run([window] { window->logic().ok_Click(window->form()); });
  window->accept();
}

}  // namespace

// ---- Fjarrvarmetaxa ----------------------------------------------------------------------------

Fjarrvarmetaxa::Fjarrvarmetaxa(TariffEditorOpening opening, QWidget* parent) : QDialog(parent), logic_(std::move(opening)) {
  // form_ comes before Build because the connections made there use it, and TranslateForm comes
  // after because it replaces captions of controls that must already exist. Form_Load is left to
  // MakeEditor, so the constructor alone does not load a tariff into the boxes.
  StartTariffWindow(this, "Fjarrvarmetaxa", "Fjärrvärmetaxa", 9453);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  TranslateForm(this);
  RegisterWindow(this);
}

Fjarrvarmetaxa::~Fjarrvarmetaxa() { WindowRegistry::Instance().Unregister(this); }

Fjarrvarmetaxa* Fjarrvarmetaxa::Loaded() { return SeasonalOpen().data(); }

void Fjarrvarmetaxa::Run(FunctionRef<void()> handler) { RunReported(handler); }

void Fjarrvarmetaxa::Build() {
  auto* top = new QVBoxLayout(this);
  BuildMenus(this, top, menus, false);
  auto* grid = new QGridLayout;
  // Class k spans the columns 2 + 2k and 3 + 2k; limit n stands on the boundary, 1 + 2n. The row
  // under the limits says what a class column covers: from the limit on its left to the one on
  // its right. Row 0 the heads, 1 the limits, 2 the classes' powers, 3.. the fees.
  const auto rowLabel = [&](int row, int caption, const char* text, int number) {
    rowCaptions_[static_cast<std::size_t>(caption)] = Text(this, text, number);
    grid->addWidget(rowCaptions_[static_cast<std::size_t>(caption)], row, 0);
  };
  const auto unit = [&](int row, const char* text) { grid->addWidget(new QLabel(UnitText(text), this), row, 13); };
  for (int k = 0; k <= 4; ++k) {
    auto* head = new QHBoxLayout;
    head->addStretch(1);
    QLabel* classCaption = Text(this, "Klass", 9460);
    if (k == 0) classCaption_ = classCaption;
    head->addWidget(classCaption);
    head->addWidget(new QLabel(QString::number(k), this));
    head->addStretch(1);
    grid->addLayout(head, 0, 2 + 2 * k, 1, 2);
  }
  rowLabel(1, 0, "Maxeffekt", 9461);
  // Six limits bound five classes. Limit 2 takes columns 5 and 6, where class 1 (columns 4 and 5)
  // meets class 2 (columns 6 and 7).
  for (int n = 0; n <= 5; ++n) grid->addWidget(EFFEKT_NIVÅ[n] = Box(this, "EFFEKT_NIVÅ", n), 1, 1 + 2 * n, 1, 2);
  unit(1, "kW");
  grid->addWidget(Text(this, "Klassens effekt", kClassRangeText), 2, 0);
  for (int k = 0; k <= 4; ++k) {
    ClassRange[k] = NamedControl(new QLabel(this), "ClassRange", k);
    ClassRange[k]->setAlignment(Qt::AlignCenter);
    grid->addWidget(ClassRange[k], 2, 2 + 2 * k, 1, 2);
  }
  // The table holds pointers to the member arrays, and the loop below fills them. The order of the
  // rows matters beyond the layout, because ok_Click pairs the same fees with rowCaptions_ by
  // position.
  struct Row {
    std::array<QLineEdit*, 5>* boxes;
    const char* name;
    const char* label;
    const char* unitText;
    int number;
  } rows[] = {{&FAST_AVGIFT, "FAST_AVGIFT", "Fast avgift", "kr/år", 9462},
              {&EFFEKT_AVGIFT, "EFFEKT_AVGIFT", "Effektavgift", "kr/kW", 9463},
              {&ENERGI_VINTER_AVGIFT, "ENERGI_VINTER_AVGIFT", "Energiavgift vinter (dec-feb)", "kr/kWh", 9464},
              {&ENERGI_VARHOST_AVGIFT, "ENERGI_VARHOST_AVGIFT", "Energiavgift höst och vår (mars-maj,sep-nov)", "kr/kWh", 9465},
              {&ENERGI_SOMMAR_AVGIFT, "ENERGI_SOMMAR_AVGIFT", "Energiavgift sommar (jun-aug)", "kr/kWh", 9466}};
  int r = 3;
  for (const Row& row : rows) {
    rowLabel(r, r - 2, row.label, row.number);
    for (int k = 0; k <= 4; ++k) grid->addWidget((*row.boxes)[k] = Box(this, row.name, k), r, 2 + 2 * k, 1, 2);
    unit(r, row.unitText);
    ++r;
  }
  top->addLayout(grid);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(Text(this, "Namn", 9467));
  Namn = NamedControl(new QLineEdit(this), "Namn");
  nameRow->addWidget(Namn, 1);
  top->addLayout(nameRow);
  Effektavgiftberäkning[0] = NamedControl(new QRadioButton(U("Beräkna effekt som högsta dygnsmedeleffekt på året"), this),
                                          "Effektavgiftberäkning", 0, 9468);
  Effektavgiftberäkning[1] = NamedControl(new QRadioButton(U("Beräkna effekt som högsta timmeffekt per månad"), this),
                                          "Effektavgiftberäkning", 1, 9469);
  for (QRadioButton* b : Effektavgiftberäkning) top->addWidget(b);
  auto* buttons = new QHBoxLayout;
  CH_Mode = MakeButton(this, "CH_Mode", "Ändra till Månadstariff", -1, 9470);
  ok = MakeButton(this, "ok", "Ok", -1, 16);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 15);
  buttons->addWidget(CH_Mode);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  top->addLayout(buttons);

  ConnectMenus(this, logic_, menus);
  // textChanged also fires when code sets a new text, so the class row follows loading as well as
  // typing.
  for (QLineEdit* limit : EFFEKT_NIVÅ) connect(limit, &QLineEdit::textChanged, this, [this] { ShowClassRanges(); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(CH_Mode, &QPushButton::clicked, this, [this] { CH_Mode_Click(); });
}

// Joins the texts as typed without reading them as numbers: limits "0" and "50" give "0–50 kW",
// and an empty lower box gives "–50 kW". Limit k + 1 exists for the last class too, because there
// is one limit more than there are classes.
void Fjarrvarmetaxa::ShowClassRanges() {
  for (int k = 0; k <= 4; ++k)
    ClassRange[k]->setText(EFFEKT_NIVÅ[k]->text().trimmed() + QString::fromUtf8("–") +
                           EFFEKT_NIVÅ[k + 1]->text().trimmed() + QStringLiteral(" kW"));
}

void Fjarrvarmetaxa::ok_Click() {
  // Each box by its row's caption and its class's heading as shown, in the window's language.
  const auto shown = [](const QLabel* label) { return label->text().simplified().toStdString(); };
  std::vector<CheckedBox> boxes;
  // The classes rise: each limit above the one before it.
  for (int n = 0; n <= 5; ++n) {
    // The check keeps a pointer to the box before, not its text, so it compares with what stands
    // there when the check runs. The first limit has no box before it and passes an empty text.
    // Limit 2 is named by the row's caption and its number, "Maxeffekt 2" in Swedish.
    QLineEdit* before = n > 0 ? EFFEKT_NIVÅ[n - 1] : nullptr;
    boxes.push_back({EFFEKT_NIVÅ[n], [before, name = shown(rowCaptions_[0]) + " " + std::to_string(n)](std::string_view text) {
                       const std::string previous = before != nullptr ? before->text().toStdString() : std::string();
                       return CheckTariffClassLimitText(text, previous, name);
                     }});
  }
  // Must list the fees in the order Build gave them captions: entry r belongs to rowCaptions_[r +
  // 1], as caption 0 is the limits' row. A fee moved in one table and not in the other would be
  // reported under a wrong name.
  const std::pair<std::array<QLineEdit*, 5>*, TariffField> rows[] = {{&FAST_AVGIFT, TariffField::FixedFee},
                                                                      {&EFFEKT_AVGIFT, TariffField::PowerPrice},
                                                                      {&ENERGI_VINTER_AVGIFT, TariffField::EnergyPrice},
                                                                      {&ENERGI_VARHOST_AVGIFT, TariffField::EnergyPrice},
                                                                      {&ENERGI_SOMMAR_AVGIFT, TariffField::EnergyPrice}};
  for (int k = 0; k <= 4; ++k) {
    const std::string c = ", " + shown(classCaption_) + " " + std::to_string(k);
    for (std::size_t r = 0; r < std::size(rows); ++r)
      boxes.push_back(Checked((*rows[r].first)[k], rows[r].second, shown(rowCaptions_[r + 1]) + c));
  }
  AcceptWhenInRange(this, boxes);
}

void Fjarrvarmetaxa::CH_Mode_Click() {
  // The opening is copied out of the logic first, because ShowModal rejects this window on its
  // way. The call returns when the other editor has closed, and until then this window is hidden
  // but not deleted.
  const TariffEditorOpening opening = logic_.CH_Mode_Opening();
  Fjarrvarmetaxa_man::ShowModal(opening);
}

Fjarrvarmetaxa* Fjarrvarmetaxa::Make(const TariffEditorOpening& opening) {
  return MakeEditor<Fjarrvarmetaxa, Fjarrvarmetaxa_man>(opening, SeasonalOpen());
}

void Fjarrvarmetaxa::ShowModal(const TariffEditorOpening& opening) { ExecAndDelete(Make(opening)); }

// ---- DistrictHeatingTempForm -------------------------------------------------------------------

DistrictHeatingTempForm::DistrictHeatingTempForm(QWidget* parent) : QDialog(parent) {
  StartTariffWindow(this, "DistrictHeatingTempForm", "Fjärrvärmecentral-temperaturer", 9486);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  TranslateForm(this);
  RegisterWindow(this);
}

DistrictHeatingTempForm::~DistrictHeatingTempForm() { WindowRegistry::Instance().Unregister(this); }

void DistrictHeatingTempForm::Run(FunctionRef<void()> handler) { RunReported(handler); }

void DistrictHeatingTempForm::Build() {
  auto* outer = new QVBoxLayout(this);
  // The window has two parts in one layout: main_ with the dimensioning values, and
  // Framledning_Picture with the supply temperatures, hidden at first. The click handlers below
  // hide main_ when the panel is opened and show it again when the panel is left.
  main_ = new QWidget(this);
  auto* grid = new QGridLayout(main_);
  const auto row = [&](int r, const char* label, int number, QWidget* value, const char* unit) {
    dimCaptions_[r] = Text(main_, label, number);
    grid->addWidget(dimCaptions_[r], r, 0);
    grid->addWidget(value, r, 1);
    grid->addWidget(new QLabel(U(unit), main_), r, 2);
  };
  row(0, "Dimensionerande effekt", 9487, PowerDim_Text = Box(main_, "PowerDim_Text"), "kW");
  row(1, "Primärkretsens dimensionerande flöde", 9488, FlowDim_Text = Box(main_, "FlowDim_Text"), "l/s");
  row(2, "Returtemperatur vid utag av dimensionerande effekt", 9489, ReturnTempDim_Text = Box(main_, "ReturnTempDim_Text"), "°C");
  FramledningVal_Label[0] = NamedControl(new QLabel(U("Framledningstemperatur i primärkrets"), main_), "FramledningVal_Label", 0, 9490);
  FramledningVal_Label[1] = NamedControl(new QLabel(main_), "FramledningVal_Label", 1);
  grid->addWidget(FramledningVal_Label[0], 3, 0);
  grid->addWidget(FramledningVal_Label[1], 3, 1);
  grid->addWidget(new QLabel(U("°C"), main_), 3, 2);
  Framledning_Command = MakeButton(main_, "Framledning_Command", "Framledningstemp", -1, 9491);
  grid->addWidget(Framledning_Command, 3, 3);
  auto* buttons = new QHBoxLayout;
  ok = MakeButton(main_, "ok", "Ok", -1, 16);
  Cancel = MakeButton(main_, "Cancel", "Avbryt", -1, 15);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  grid->addLayout(buttons, 4, 0, 1, 4);
  outer->addWidget(main_);

  Framledning_Picture = NamedControl(new QFrame(this), "Framledning_Picture");
  Framledning_Picture->setFrameShape(QFrame::StyledPanel);
  auto* panel = new QGridLayout(Framledning_Picture);
  Framledning_ValAvTidsuppdelning_Combo = NamedControl(new QComboBox(Framledning_Picture), "Framledning_ValAvTidsuppdelning_Combo");
  panel->addWidget(Framledning_ValAvTidsuppdelning_Combo, 0, 0, 1, 3);
  for (int i = 0; i < 12; ++i) {
    Framledning_Label[i] = NamedControl(new QLabel(Framledning_Picture), "Framledning_Label", i);
    Framledning_Text[i] = Box(Framledning_Picture, "Framledning_Text", i);
    FramledningSort_Label[i] = NamedControl(new QLabel(U("°C"), Framledning_Picture), "FramledningSort_Label", i);
    panel->addWidget(Framledning_Label[i], i + 1, 0);
    panel->addWidget(Framledning_Text[i], i + 1, 1);
    panel->addWidget(FramledningSort_Label[i], i + 1, 2);
  }
  auto* panelButtons = new QHBoxLayout;
  Framledning_Ok = MakeButton(Framledning_Picture, "Framledning_Ok", "Ok", -1, 16);
  Framledning_Cancel = MakeButton(Framledning_Picture, "Framledning_Cancel", "Avbryt", -1, 15);
  panelButtons->addStretch(1);
  panelButtons->addWidget(Framledning_Ok);
  panelButtons->addWidget(Framledning_Cancel);
  panel->addLayout(panelButtons, 13, 0, 1, 3);
  outer->addWidget(Framledning_Picture);
  Framledning_Picture->hide();

  // Both this signal and textChanged below fire for changes made in code as well as by the user.
  // While filling_ is set they are ignored, so filling the controls is not taken for input.
  connect(Framledning_ValAvTidsuppdelning_Combo, &QComboBox::currentIndexChanged, this, [this] {
    if (!filling_) Run([this] { logic_.Framledning_ValAvTidsuppdelning_Click(*form_); });
  });
  for (QLineEdit* box : Framledning_Text)
    connect(box, &QLineEdit::textChanged, this, [this] {
      if (!filling_) Run([this] { logic_.Framledning_Text_Change(*form_); });
    });
  connect(Framledning_Command, &QPushButton::clicked, this, [this] {
    Run([this] { logic_.Framledning_Command_Click(*form_); });
    main_->hide();
  });
  // Brings back only main_; Framledning_Picture is not touched here, so its visibility is left to
  // the logic's handlers. Both buttons hold a copy of this lambda, since the local ends with
  // Build.
  const auto closePanel = [this] { main_->show(); };
  connect(Framledning_Ok, &QPushButton::clicked, this, [this, closePanel] {
    std::vector<CheckedBox> boxes;
    // isVisibleTo is false for a row hidden by itself even though the panel shows, so a row out of
    // use with an old text cannot block OK. Each box is named by the label beside it.
    for (int i = 0; i < 12; ++i)
      if (Framledning_Text[i]->isVisibleTo(this))
        boxes.push_back(Checked(Framledning_Text[i], TariffField::Temperature, Framledning_Label[i]->text().toStdString()));
    if (!BoxesInRange(this, boxes)) return;
    Run([this] { logic_.Framledning_Ok_Click(*form_); });
    closePanel();
  });
  connect(Framledning_Cancel, &QPushButton::clicked, this, [this, closePanel] {
    Run([this] { logic_.Framledning_Cancel_Click(*form_); });
    closePanel();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // Named by their captions as shown, in the window's language.
    const auto shown = [this](int r) { return dimCaptions_[r]->text().simplified().toStdString(); };
    const std::vector<CheckedBox> boxes = {Checked(PowerDim_Text, TariffField::DimensioningPower, shown(0)),
                                           Checked(FlowDim_Text, TariffField::DimensioningFlow, shown(1)),
                                           Checked(ReturnTempDim_Text, TariffField::Temperature, shown(2))};
    if (!BoxesInRange(this, boxes)) return;
    // done stays false when the logic refuses or when Run catches an exception, and the window
    // then stays open with its boxes; accept follows only a true result.
    bool done = false;
    Run([&] { done = logic_.ok_Click(*form_); });
    if (done) accept();
  });
  connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

DistrictHeatingTempForm* DistrictHeatingTempForm::Make(Taxesystem_man_Class& source) {
  auto* window = new DistrictHeatingTempForm(MainWindow());
  window->Run([&] { window->logic_.Open(*window->form_, source); });
  return window;
}

void DistrictHeatingTempForm::ShowModal(Taxesystem_man_Class& source) { ExecAndDelete(Make(source)); }

// ---- Fjarrvarmetaxa_man ------------------------------------------------------------------------

Fjarrvarmetaxa_man::Fjarrvarmetaxa_man(TariffEditorOpening opening, QWidget* parent)
    : QDialog(parent), logic_(std::move(opening)) {
  StartTariffWindow(this, "Fjarrvarmetaxa_man", "Fjärrvärmetaxa", 9453);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  TranslateForm(this);
  RegisterWindow(this);
}

Fjarrvarmetaxa_man::~Fjarrvarmetaxa_man() { WindowRegistry::Instance().Unregister(this); }

Fjarrvarmetaxa_man* Fjarrvarmetaxa_man::Loaded() { return ManualOpen().data(); }

void Fjarrvarmetaxa_man::Run(FunctionRef<void()> handler) {
  RunReported(handler);
  // The logic keeps its own Width, Height and ExtraViewShown, so the window is fitted after each
  // handler, also one that threw. grid_ and ExtraView must exist by then, which is why the signals
  // that fire while controls are being filled are connected only after both are made.
  ApplySize();
}

void Fjarrvarmetaxa_man::ApplySize() {
  // One flag drives both lines, so just one of the two views shows; the strip with OK and Cancel
  // is outside both and stays.
  grid_->setVisible(!logic_.ExtraViewShown);
  ExtraView->setVisible(logic_.ExtraViewShown);
  // The window's size follows its rows; the layout may ask for more where the font is larger.
  setMinimumSize(0, 0);
  // Width and Height are in the logic's layout units, hence LayoutPixels. expandedTo takes the
  // larger figure in each direction: a wanted size of 600 × 400 with a hint of 640 × 380 gives 640
  // × 400.
  const QSize wanted(LayoutPixels(logic_.Width), LayoutPixels(logic_.Height));
  resize(wanted.expandedTo(sizeHint()));
}

void Fjarrvarmetaxa_man::Build() {
  auto* top = new QVBoxLayout(this);
  BuildMenus(this, top, menus, true);
  grid_ = new QWidget(this);
  auto* g = new QGridLayout(grid_);
  const auto head = [&](int column, const char* text, int number, const char* unit) {
    auto* cell = new QVBoxLayout;
    cell->addWidget(Text(grid_, text, number));
    cell->addWidget(new QLabel(UnitText(unit), grid_));
    g->addLayout(cell, 0, column);
  };
  head(1, "Energi kostnad", 9472, "kr/kWh");
  auto* extraHead = new QHBoxLayout;
  extraHead->addWidget(Text(grid_, "Extra energikostnader", 9471));
  ExtraCost = MakeButton(grid_, "ExtraCost", "...");
  extraHead->addWidget(ExtraCost);
  g->addLayout(extraHead, 0, 2);
  head(4, "Maxeffekt", 9461, "kW");
  head(6, "Fast avgift", 9473, "kr/år");
  head(7, "Effektavgift", 9463, "kr/kW");
  // Rows count from 1 in Grid and in the layout, while the label, combo and button arrays count
  // from 0; hence row - 1 for those and for the number given to the logic. Row 12 uses element 11.
  for (int row = 1; row <= 12; ++row) {
    const std::string name = DTextBoxName(static_cast<Integer>(row));
    ENERGI_AVGIFT_Label[row - 1] = NamedControl(new QLabel(grid_), "ENERGI_AVGIFT_Label", row - 1);
    Extra[row - 1] = NamedControl(new QComboBox(grid_), "Extra", row - 1);
    Extra[row - 1]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label_Head_Power[row - 1] = NamedControl(new QLabel(grid_), "Label_Head_Power", row - 1);
    Obegränsad[row - 1] = MakeButton(grid_, "Obegränsad", "Obegränsad", row - 1, 9475);
    // The second index of Grid is not the layout column. Index 0 goes to column 1, 2 to column 4,
    // 3 to column 6 and 4 to column 7; index 1 gets no box in this loop, so it must not be used as
    // one.
    for (int c : {0, 2, 3, 4}) Grid[row][c] = Box(grid_, name.c_str(), c);
    g->addWidget(ENERGI_AVGIFT_Label[row - 1], row, 0);
    g->addWidget(Grid[row][0], row, 1);
    g->addWidget(Extra[row - 1], row, 2);
    g->addWidget(Label_Head_Power[row - 1], row, 3);
    g->addWidget(Grid[row][2], row, 4);
    g->addWidget(Obegränsad[row - 1], row, 5);
    g->addWidget(Grid[row][3], row, 6);
    g->addWidget(Grid[row][4], row, 7);
    connect(Obegränsad[row - 1], &QPushButton::clicked, this,
            [this, row] { Run([this, row] { logic_.Obegränsad_Click(*form_, row - 1); }); });
  }
  auto* choices = new QGridLayout;
  choices->addWidget(Text(grid_, "Upplösning för energiavgift", 9477), 0, 0);
  choices->addWidget(Text(grid_, "Upplösning för effektavgift", 9478), 0, 1);
  for (int i = 0; i <= 1; ++i) {
    ValAvupplösning[i] = NamedControl(new QComboBox(grid_), "ValAvupplösning", i);
    choices->addWidget(ValAvupplösning[i], 1, i);
  }
  choices->addWidget(Text(grid_, "Namn", 9467), 0, 2);
  Namn = NamedControl(new QLineEdit(grid_), "Namn");
  choices->addWidget(Namn, 1, 2);
  g->addLayout(choices, 13, 0, 1, 8);
  top->addWidget(grid_);

  // Built between grid_ and the strip because the order of addWidget is the order on screen: the
  // extra view opens in the place of the table, above the buttons.
  BuildExtraView();
  top->addWidget(ExtraView);

  auto* strip = NamedControl(new QFrame(this), "OKPART");
  auto* s = new QGridLayout(strip);
  Effektavgiftberäkning[0] = NamedControl(new QRadioButton(U("Beräkna effekt som högsta dygnsmedeleffekt på året"), strip),
                                          "Effektavgiftberäkning", 0, 9468);
  Effektavgiftberäkning[1] = NamedControl(new QRadioButton(U("Beräkna effekt som högsta timmeffekt per månad"), strip),
                                          "Effektavgiftberäkning", 1, 9469);
  s->addWidget(Effektavgiftberäkning[0], 0, 0);
  s->addWidget(Effektavgiftberäkning[1], 1, 0);
  FramledningsTemp_Command = MakeButton(strip, "FramledningsTemp_Command", "Framledningstemperatur", -1, 9479);
  CH_Mode = MakeButton(strip, "CH_Mode", "Ändra till Årstidstariff", -1, 9480);
  ok = MakeButton(strip, "ok", "Ok", -1, 16);
  Cancel = MakeButton(strip, "Cancel", "Avbryt", -1, 15);
  s->addWidget(FramledningsTemp_Command, 0, 1);
  s->addWidget(CH_Mode, 1, 1);
  s->addWidget(ok, 0, 2);
  s->addWidget(Cancel, 1, 2);
  top->addWidget(strip);
  top->addStretch(1);

  ConnectMenus(this, logic_, menus);
  // Connected last: currentIndexChanged fires as soon as a combo gets its first item, and the
  // handler ends in ApplySize, which needs both views.
  for (int i = 0; i <= 1; ++i)
    connect(ValAvupplösning[i], &QComboBox::currentIndexChanged, this,
            [this, i] { Run([this, i] { logic_.ValAvupplösning_Click(*form_, i); }); });
  connect(menus.MNU_Extra, &QAction::triggered, this, [this] { Run([this] { logic_.MNU_Extra_Click(*form_); }); });
  connect(ExtraCost, &QPushButton::clicked, this, [this] { Run([this] { logic_.MNU_Extra_Click(*form_); }); });
  // The temperature window is given the logic's own Taxa_man by reference, not a copy. It is
  // modal, so this Run and the resizing at its end finish only once that window has closed.
  connect(FramledningsTemp_Command, &QPushButton::clicked, this,
          [this] { Run([this] { DistrictHeatingTempForm::ShowModal(logic_.Taxa_man); }); });
  connect(CH_Mode, &QPushButton::clicked, this, [this] { CH_Mode_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void Fjarrvarmetaxa_man::BuildExtraView() {
  ExtraView = NamedControl(new QFrame(this), "ExtraView");
  ExtraView->setFrameShape(QFrame::StyledPanel);
  auto* v = new QGridLayout(ExtraView);
  v->addWidget(Text(ExtraView, "Extra energikostnader/bonus", 9481), 0, 0, 1, 5);
  List1 = NamedControl(new QListWidget(ExtraView), "List1");
  v->addWidget(List1, 1, 0, 1, 5);
  v->addWidget(Text(ExtraView, "Namn", 9467), 2, 0);
  Namn_TextBox = NamedControl(new QLineEdit(ExtraView), "Namn_TextBox");
  v->addWidget(Namn_TextBox, 2, 1, 1, 4);
  // Kept in a local because the OK handler captures the pointer: the check names the box by the
  // caption as translated, not by this text. The label belongs to ExtraView and lives as long as
  // the button does.
  QLabel* conditionCaption = Text(ExtraView, "Om", 9482);
  v->addWidget(conditionCaption, 3, 0);
  for (int i = 0; i <= 1; ++i) {
    Villkår_Combo[i] = NamedControl(new QComboBox(ExtraView), "Villkår_Combo", i);
    v->addWidget(Villkår_Combo[i], 3, 1 + i);
  }
  Villkår_Text = Box(ExtraView, "Villkår_Text");
  Villkår_sort_Combo = NamedControl(new QComboBox(ExtraView), "Villkår_sort_Combo");
  v->addWidget(Villkår_Text, 3, 3);
  v->addWidget(Villkår_sort_Combo, 3, 4);
  QLabel* effectCaption = Text(ExtraView, "Sker", 9483);
  v->addWidget(effectCaption, 4, 0);
  Inverkan_Combo = NamedControl(new QComboBox(ExtraView), "Inverkan_Combo");
  Inverkan_Text = Box(ExtraView, "Inverkan_Text");
  Inverkan_Sort_Combo = NamedControl(new QComboBox(ExtraView), "Inverkan_Sort_Combo");
  v->addWidget(Inverkan_Combo, 4, 1, 1, 2);
  v->addWidget(Inverkan_Text, 4, 3);
  v->addWidget(Inverkan_Sort_Combo, 4, 4);
  AddButton = MakeButton(ExtraView, "AddButton", "Lägg till", -1, 9484);
  SUB_Button = MakeButton(ExtraView, "SUB_Button", "Ta bort", -1, 9485);
  ExtraView_OK = MakeButton(ExtraView, "ExtraView_OK", "OK", -1, 16);
  ExtraView_Cancel = MakeButton(ExtraView, "ExtraView_Cancel", "Avbryt", -1, 15);
  v->addWidget(AddButton, 5, 1);
  v->addWidget(SUB_Button, 5, 2);
  v->addWidget(ExtraView_OK, 5, 3);
  v->addWidget(ExtraView_Cancel, 5, 4);
  ExtraView->hide();

  // These widgets have no signal for gaining focus, so a filter on each tells eventFilter, and
  // through it the logic, which box is in use. A control added to the panel has to be added here
  // as well to be noticed.
  for (QWidget* w : std::initializer_list<QWidget*>{Namn_TextBox, Villkår_Combo[0], Villkår_Combo[1], Villkår_Text,
                                                    Villkår_sort_Combo, Inverkan_Combo, Inverkan_Text, Inverkan_Sort_Combo})
    w->installEventFilter(this);
  connect(List1, &QListWidget::currentRowChanged, this, [this] { Run([this] { logic_.List1_Click(*form_); }); });
  // Makes a slot that gives the logic the name and index of the edited control. The signal's own
  // argument is dropped, which Qt allows. control is a bare pointer kept as long as the
  // connection, so pass only string literals. Index -1 goes with a control that has no siblings of
  // its name.
  const auto edit = [this](const char* control, int index) {
    return [this, control, index] { Run([this, control, index] { logic_.PanelEdit(*form_, control, index); }); };
  };
  connect(Namn_TextBox, &QLineEdit::textChanged, this, edit("Namn_TextBox", -1));
  connect(Villkår_Combo[0], &QComboBox::currentIndexChanged, this, edit("Villkår_Combo", 0));
  connect(Villkår_Combo[1], &QComboBox::currentIndexChanged, this, edit("Villkår_Combo", 1));
  connect(Villkår_Text, &QLineEdit::textChanged, this, edit("Villkår_Text", -1));
  connect(Villkår_sort_Combo, &QComboBox::currentIndexChanged, this, edit("Villkår_sort_Combo", -1));
  connect(Inverkan_Combo, &QComboBox::currentIndexChanged, this, edit("Inverkan_Combo", -1));
  connect(Inverkan_Text, &QLineEdit::textChanged, this, edit("Inverkan_Text", -1));
  connect(Inverkan_Sort_Combo, &QComboBox::currentIndexChanged, this, edit("Inverkan_Sort_Combo", -1));
  connect(AddButton, &QPushButton::clicked, this, [this] { Run([this] { logic_.AddButton_Click(*form_); }); });
  connect(SUB_Button, &QPushButton::clicked, this, [this] { Run([this] { logic_.SUB_Button_Click(*form_); }); });
  connect(ExtraView_OK, &QPushButton::clicked, this, [this, conditionCaption, effectCaption] {
    // Named by their captions as shown, in the window's language.
    const std::vector<CheckedBox> boxes = {
        Checked(Villkår_Text, TariffField::ExtraCostValue, conditionCaption->text().simplified().toStdString()),
        Checked(Inverkan_Text, TariffField::ExtraCostAmount, effectCaption->text().simplified().toStdString())};
    // With no entry in the working list the two boxes are not checked, so an empty list can be
    // confirmed whatever they hold.
    if (logic_.WorkingCount() > 0 && !BoxesInRange(this, boxes, {}, PassedText::AsTyped)) return;
    Run([this] { logic_.ExtraView_OK_Click(*form_); });
  });
  connect(ExtraView_Cancel, &QPushButton::clicked, this, [this] { Run([this] { logic_.ExtraView_Cancel_Click(*form_); }); });
}

bool Fjarrvarmetaxa_man::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // The two Villkår_Combo boxes share one object name, so the index is added: the second one
    // reports "Villkår_Combo_1". The other controls report their bare name.
    std::string marker = watched->objectName().toStdString();
    if (marker == "Villkår_Combo") marker += "_" + std::to_string(watched->property("Index").toInt());
    logic_.GotFocus(marker);
  }
  return QDialog::eventFilter(watched, event);
}

void Fjarrvarmetaxa_man::ok_Click() {
  std::vector<CheckedBox> boxes;
  // The power levels rise as the district-heating classes do: a limit above the last limit of the
  // levels before it (an unlimited level has none).
  QLineEdit* lastLimit = nullptr;
  // The energy price and the power columns are tested separately, because a row can show one
  // without the other. Hidden boxes are skipped and cannot block OK; where Maxeffekt is hidden,
  // the row's two fees are skipped with it.
  for (int row = 1; row <= 12; ++row) {
    const std::string r = " rad " + std::to_string(row);
    if (Grid[row][0]->isVisibleTo(this)) boxes.push_back(Checked(Grid[row][0], TariffField::EnergyPrice, "Energi kostnad" + r));
    if (!Grid[row][2]->isVisibleTo(this)) continue;
    // An unlimited level holds a word and no number, so it is not checked and does not become
    // lastLimit. With 50 in row 1 and "Obegränsad" in row 2, a limit in row 3 is compared with row
    // 1's box. The fees of an unlimited level are still checked below.
    if (Grid[row][2]->text() != U(kObegränsad)) {
      // before takes the value lastLimit has at this row; captured by reference, each check would
      // look at the loop's last box instead of the one before it.
      boxes.push_back({Grid[row][2], [before = lastLimit, name = "Maxeffekt" + r](std::string_view text) {
                         const std::string previous = before != nullptr ? before->text().toStdString() : std::string();
                         return CheckTariffClassLimitText(text, previous, name);
                       }});
      lastLimit = Grid[row][2];
    }
    boxes.push_back(Checked(Grid[row][3], TariffField::FixedFee, "Fast avgift" + r));
    boxes.push_back(Checked(Grid[row][4], TariffField::PowerPrice, "Effektavgift" + r));
  }
  AcceptWhenInRange(this, boxes);
}

void Fjarrvarmetaxa_man::CH_Mode_Click() {
  const TariffEditorOpening opening = logic_.CH_Mode_Opening();
  Fjarrvarmetaxa::ShowModal(opening);
}

Fjarrvarmetaxa_man* Fjarrvarmetaxa_man::Make(const TariffEditorOpening& opening) {
  return MakeEditor<Fjarrvarmetaxa_man, Fjarrvarmetaxa>(opening, ManualOpen());
}

void Fjarrvarmetaxa_man::ShowModal(const TariffEditorOpening& opening) { ExecAndDelete(Make(opening)); }

// Fills in the function links through which the dialog and result code opens these windows, so it
// has to run before a link is used. The addresses put into an opening stay valid while the window
// is up, because ShowModal returns only when it has closed.
void InstallTariffWindowLinks() {
  tariffEditorLinks().Fjarrvarmetaxa = [](PriceAdvanced& mother, const std::string& master) {
    TariffEditorOpening o;
    o.Mother = &mother;
    o.Master = master;
    Fjarrvarmetaxa::ShowModal(o);
  };
  tariffEditorLinks().Fjarrvarmetaxa_man = [](PriceAdvanced& mother, const std::string& master) {
    TariffEditorOpening o;
    o.Mother = &mother;
    o.Master = master;
    Fjarrvarmetaxa_man::ShowModal(o);
  };
  // This caller has a tariff and no PriceAdvanced, so the opening carries Taxa and leaves Mother
  // as it was made.
  resultWindowLinks().ShowTariffWindow = [](Taxesystem_Class& tariff) {
    TariffEditorOpening o;
    o.Taxa = &tariff;
    o.Master = kResultWindowMaster;
    Fjarrvarmetaxa::ShowModal(o);
  };
  res::ShowManualTariffWindow() = [](PriceAdvanced& price) {
    TariffEditorOpening o;
    o.Mother = &price;
    o.Master = kResultWindowMaster;
    Fjarrvarmetaxa_man::ShowModal(o);
  };
}

}  // namespace qn7::gui

#include "moc_tariff_windows.cpp"
