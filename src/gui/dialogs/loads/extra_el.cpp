/*
 * Shows a few rows at a time of the list of electricity users that grid_ manages and turns the
 * user's actions into calls on it. A typed number, a chosen kind, a scroll or a removal goes to
 * grid_ first; sco_upp then writes the rows it returns into the boxes, and ShowGridState sets the
 * scroll bar, the remove button and the row colours. Focus counts as input too: eventFilter leads
 * it to RowFocusIn and RowFocusOut, which keep EditColumn, and NumberChanged ignores a box whose
 * column is not the one in EditColumn. OK checks the ranges before anything is stored.
 */
#include "gui/dialogs/loads/extra_el.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace extra_el_window {

constexpr char kExtraElName[] = "ExtraEl";
constexpr Integer kNotAvailableText = 9780;
constexpr Integer kTotalsToolTipText = 1093;

// The header labels by column: name, design caption, tool tip text.
struct ExtraElHeader {
  const char* name;
  const char* caption;
  const char* english;
  Integer tip;
};
// The order is the column order of the grid: Build and Form_Activate use the same index for this
// table and for their array Label1 to Label9, so the three must be changed together.
constexpr ExtraElHeader kHeaders[9] = {{"Label1", "Beskrivning", "Description", 983},
                                       {"Label2", "Antal", "Number", 984},
                                       {"Label3", "Drifttid [tim/år]", "Operation [h/year]", 1094},
                                       {"Label4", "Typ av indata", "Type of input", 1095},
                                       {"Label5", "Data 1", "Data 1", 1098},
                                       {"Label6", "Data 2", "Data 2", 1097},
                                       {"Label7", "Data 3", "Data 3", 1092},
                                       {"Label8", "Effekt[kW]", "Power [kW]", 1091},
                                       {"Label9", "Energi [MWh]", "Energy [MWh]", 1090}};

// Row colours (BGR): the active row's boxes navy with white text and its results yellow.
constexpr std::int32_t kInactiveBox = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t kInactiveText = 0x000000;
constexpr std::int32_t kInactiveResult = 0xC0C0C0;
// In BGR order 0x800000 has its 0x80 in the blue byte, which makes it the #000080 that
// ShowGridState writes in the combo box's style sheet. A new colour has to go in both places.
constexpr std::int32_t kActiveBox = 0x800000;
constexpr std::int32_t kActiveText = 0xFFFFFF;
constexpr std::int32_t kActiveResult = 0x00FFFF;
// The sounds of the buttons below the window's visible part.
constexpr int kCommandSounds[5] = {16, 32, 48, 64, 64};

QString T(Integer n) { return QString::fromStdString(popt().Language().Strings(n)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Only where the text differs: a box being typed into keeps its cursor.
void ShowText(QLineEdit* box, const std::string& text) {
  const QString t = Q(text);
  // setText also clears isModified(), which TypedValuesInRange uses to find what was typed in rows
  // below the list. Skipping equal texts keeps that mark.
  if (box->text() != t) box->setText(t);
}

// A hidden widget normally gives up its place in a layout. Keeping it stops the columns and
// buttons from jumping when a kind with fewer data boxes is chosen or the scroll bar goes away.
void KeepPlaceWhenHidden(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

}  // namespace extra_el_window

ExtraEl::ExtraEl(QWidget* parent) : QDialog(parent) {
  setObjectName(extra_el_window::kExtraElName);
  setWindowTitle(TextByLanguage("Extra elförbrukare", "Extra electricity users"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // The order matters: Form_Load fills the controls that Build makes, and its call of
  // ShowGridState colours them through form_.
  Build();
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  RunReported([this] { Form_Load(); });
}

ExtraEl::~ExtraEl() = default;

void ExtraEl::Build() {
  using namespace extra_el_window;
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(1);
  outer->addLayout(grid);

  const auto box = [this](const char* name, int r) {
    auto* b = NamedControl(new QLineEdit(this), name, r);
    // The filter is what brings focus changes to RowFocusIn and RowFocusOut; a box without it
    // would not make its row the active one.
    b->installEventFilter(this);
    return b;
  };
  const auto result = [this](const char* name, int r) {
    QLabel* l = MakeLabel(this, name);
    NameControl(l, name, r);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(LayoutPixels(900));
    return l;
  };
  Rows<QLabel>* headers[9] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
  for (int r = 0; r < kExtraElRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    for (int c = 0; c < 9; ++c) {
      QLabel* h = MakeLabel(this, kHeaders[c].name, ByLanguage(kHeaders[c].caption, kHeaders[c].english));
      NameControl(h, kHeaders[c].name, r);
      (*headers[c])[i] = h;
      grid->addWidget(h, 2 * r, c + 1);
    }
    Label0[i] = MakeLabel(this, "Label0");
    NameControl(Label0[i], "Label0", r);
    grid->addWidget(Label0[i], 2 * r + 1, 0);
    Text1[i] = box("Text1", r);
    Text1[i]->setMinimumWidth(LayoutPixels(2400));
    Text2[i] = box("Text2", r);
    Text3[i] = box("Text3", r);
    Combo1[i] = NamedControl(new QComboBox(this), "Combo1", r);
    Combo1[i]->installEventFilter(this);
    Text4[i] = box("Text4", r);
    Text5[i] = box("Text5", r);
    Text6[i] = box("Text6", r);
    Text7[i] = result("Text7", r);
    Text8[i] = result("Text8", r);
    for (QWidget* w : {static_cast<QWidget*>(Text2[i]), static_cast<QWidget*>(Text3[i]), static_cast<QWidget*>(Text4[i]),
                       static_cast<QWidget*>(Text5[i]), static_cast<QWidget*>(Text6[i])})
      w->setMinimumWidth(LayoutPixels(800));
    // The second and third data boxes and their headings are the ones sco_upp hides and shows by
    // the row's kind.
    for (QWidget* w : {static_cast<QWidget*>(Text5[i]), static_cast<QWidget*>(Text6[i]), static_cast<QWidget*>(Label6[i]),
                       static_cast<QWidget*>(Label7[i])})
      KeepPlaceWhenHidden(w);
    QWidget* line[9] = {Text1[i], Text2[i], Text3[i], Combo1[i], Text4[i], Text5[i], Text6[i], Text7[i], Text8[i]};
    for (int c = 0; c < 9; ++c) grid->addWidget(line[c], 2 * r + 1, c + 1);
  }
  Scroll = NamedControl(new QScrollBar(Qt::Vertical, this), "Scroll");
  Scroll->setMinimum(0);
  Scroll->setSingleStep(1);
  Scroll->setPageStep(1);
  Scroll->setFocusPolicy(Qt::StrongFocus);
  Scroll->installEventFilter(this);
  KeepPlaceWhenHidden(Scroll);
  grid->addWidget(Scroll, 0, 10, 2 * kExtraElRows, 1);
  grid->setColumnStretch(1, 1);

  auto* bottom = new QHBoxLayout;
  scv = NamedControl(new QLineEdit(this), "scv");
  scv->setReadOnly(true);
  scv->setMaximumWidth(LayoutPixels(600));
  Antnamn = MakeLabel(this, "Antnamn", "% st");
  totstr = MakeLabel(this, "totstr", "Total elförbrukning  00  kWh");
  bottom->addWidget(scv);
  bottom->addWidget(Antnamn);
  bottom->addSpacing(LayoutPixels(240));
  bottom->addWidget(totstr, 1);
  outer->addLayout(bottom);

  auto* buttons = new QHBoxLayout;
  remov = MakeButton(this, "remov", "&Ta bort");
  remov->setToolTip(QStringLiteral("1079"));
  remov->installEventFilter(this);
  EEF_Print = MakeButton(this, "EEF_Print", ByLanguage("&Utskrift", "&Print"));
  EEF_Print->setToolTip(QStringLiteral("1080"));
  ok = MakeButton(this, "ok", "&OK");
  ok->setToolTip(QStringLiteral("286"));
  cancel = MakeButton(this, "cancel", ByLanguage("&Avbryt", "&Cancel"));
  cancel->setToolTip(QStringLiteral("287"));
  KeepPlaceWhenHidden(remov);
  buttons->addWidget(remov);
  buttons->addWidget(EEF_Print);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);

  Utskr_panel = MakeRaisedPanel(this, "Utskr_panel");
  Utskr_panel->hide();
  // Below the visible part of the window: nothing shows them.
  for (int i = 0; i < 5; ++i) {
    Command1[static_cast<std::size_t>(i)] = MakeButton(this, "Command1", "", i);
    Command1[static_cast<std::size_t>(i)]->hide();
    connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [i] { Beep(kCommandSounds[i]); });
  }

  for (int r = 0; r < kExtraElRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    // The box already shows the typed description, so sco_upp is not needed here; the grid state
    // is refreshed for what the new text may have changed in it.
    connect(Text1[i], &QLineEdit::textEdited, this, [this, r](const QString& text) {
      RunReported([&] {
        grid_.DescriptionTyped(static_cast<Integer>(r), text.toStdString());
        ShowGridState();
      });
    });
    const std::pair<QLineEdit*, Integer> numbers[] = {{Text2[i], extra_el_column::kCount},
                                                      {Text3[i], extra_el_column::kHours},
                                                      {Text4[i], extra_el_column::kData1},
                                                      {Text5[i], extra_el_column::kData2},
                                                      {Text6[i], extra_el_column::kData3}};
    for (const auto& [b, column] : numbers) {
      // The handler outlives this loop, so it captures copies of the box pointer and the column.
      QLineEdit* target = b;
      const Integer col = column;
      connect(target, &QLineEdit::textEdited, this, [this, r, col, target] {
        RunReported([&] { NumberChanged(r, col, target); });
      });
    }
    // activated comes from the user's choice and not from setCurrentIndex, so showing a row does
    // not come back here as a new choice.
    connect(Combo1[i], &QComboBox::activated, this, [this, r](int index) {
      RunReported([&] {
        grid_.KindChosen(static_cast<Integer>(r), static_cast<Integer>(index));
        sco_upp();
        ShowGridState();
      });
    });
  }
  connect(Scroll, &QScrollBar::sliderPressed, this, [this] { grid_.EditColumn = extra_el_column::kScrolling; });
  // Also raised by the scroll bar's own setValue, which is why ShowGridState blocks the signals
  // while it writes the position.
  connect(Scroll, &QScrollBar::valueChanged, this, [this](int value) {
    RunReported([&] {
      grid_.ScrollChanged(static_cast<Integer>(value));
      sco_upp();
      ShowGridState();
    });
  });
  connect(remov, &QPushButton::clicked, this, [this] {
    RunReported([&] {
      // A false return means there is nothing to redraw.
      if (!grid_.remov_Click()) return;
      sco_upp();
      ShowGridState();
    });
  });
  connect(EEF_Print, &QPushButton::clicked, this, [this] { RunReported([&] { EEF_Print_Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

// Returns null when no such window is open.
ExtraEl* ExtraEl::Loaded() { return OpenWindow<ExtraEl>(extra_el_window::kExtraElName); }

ExtraEl* ExtraEl::ShowModeless() { return ShowSingleWindow<ExtraEl>(extra_el_window::kExtraElName, MainWindow()); }

// Fills the kind lists before the first sco_upp, which selects an item in them by its index. That
// sco_upp also sets dataCaptions_, from which FieldOf later picks the range of a data box.
void ExtraEl::Form_Load() {
  using namespace extra_el_window;
  grid_.Form_Load();
  for (QComboBox* c : Combo1) {
    const QSignalBlocker quiet(c);
    c->clear();
    // The item's place in the list is the kind's number: it goes to KindChosen as it is, and
    // row.kind comes back as the current index. Reordering kExtraElKindTexts alone would pair
    // captions with the wrong kinds.
    for (Integer n : kExtraElKindTexts) c->addItem(T(n));
  }
  EEF_Print->setEnabled(static_cast<bool>(extraElLinks().PrintExtraElectrical));
  sco_upp();
  ShowGridState();
}

bool ExtraEl::event(QEvent* e) {
  // Runs on each activation and not just on the first, so the captions and tool tips are set again
  // when the user returns to the window.
  if (e->type() == QEvent::WindowActivate) RunReported([this] { Form_Activate(); });
  return QDialog::event(e);
}

void ExtraEl::Form_Activate() {
  using namespace extra_el_window;
  // Translated first, because the tool tips set below would otherwise be overwritten.
  TranslateForm(this);
  Rows<QLabel>* headers[9] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9};
  for (int c = 0; c < 9; ++c)
    for (QLabel* h : *headers[c]) h->setToolTip(T(kHeaders[c].tip));
  totstr->setToolTip(T(kTotalsToolTipText));
  // The translation gives every button its caption as its tool tip.
  if (!EEF_Print->isEnabled()) EEF_Print->setToolTip(T(kNotAvailableText));
  SetActiveForm(this);
}

// Copies the rows from grid_ into the controls. The flags of a row decide what is touched: a value
// that is not marked as shown leaves its box alone, so text in that box stays as it stands.
void ExtraEl::sco_upp() {
  using namespace extra_el_window;
  const ExtraElView view = grid_.sco_upp();
  scv->setText(Q(view.position));
  for (int r = 0; r < kExtraElRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    const ExtraElRowView& row = view.rows[i];
    Label0[i]->setText(QString::number(row.slot));
    ShowText(Text1[i], row.description);
    if (row.countShown) ShowText(Text2[i], row.count);
    if (row.hoursShown) ShowText(Text3[i], row.hours);
    // Without a known kind the row keeps its previous combo choice, data boxes, headings and
    // results.
    if (!row.kindKnown) continue;
    {
      const QSignalBlocker quiet(Combo1[i]);
      Combo1[i]->setCurrentIndex(row.kind);
    }
    Label5[i]->setText(T(row.data1Caption));
    Text5[i]->setVisible(row.data2Visible);
    Label6[i]->setVisible(row.data2Visible);
    if (row.data2Visible) Label6[i]->setText(T(row.data2Caption));
    Text6[i]->setVisible(row.data3Visible);
    Label7[i]->setVisible(row.data3Visible);
    if (row.data3Visible) Label7[i]->setText(T(row.data3Caption));
    // Remembered for FieldOf: the heading above a data box decides which range its number is
    // checked against.
    dataCaptions_[i] = {row.data1Caption, row.data2Caption, row.data3Caption};
    QLineEdit* data[3] = {Text4[i], Text5[i], Text6[i]};
    for (std::size_t k = 0; k < 3; ++k)
      if (row.dataShown[k]) ShowText(data[k], row.data[k]);
    Text7[i]->setText(Q(row.power));
    Text8[i]->setText(Q(row.energy));
  }
  totstr->setText(Q(view.totals));
}

// Brings the controls outside the row contents into line with grid_. It follows each handled
// change, after sco_upp where the row contents may differ too.
void ExtraEl::ShowGridState() {
  using namespace extra_el_window;
  Antnamn->setText(Q(grid_.CountText()));
  {
    // Without the blocker these writes would raise valueChanged, and its handler would call
    // ScrollChanged, sco_upp and this method again.
    const QSignalBlocker quiet(Scroll);
    // The maximum goes first because setValue limits the value to the present range: going from
    // maximum 3 to 4 with position 4, the reverse order would leave the bar at 3.
    Scroll->setMaximum(grid_.scrollMax);
    Scroll->setValue(grid_.position);
  }
  Scroll->setVisible(grid_.scrollShown);
  remov->setVisible(grid_.removeShown);
  for (int r = 0; r < kExtraElRows; ++r) {
    // Act_Index counts the rows of the window, not the slots of the list. While it is negative no
    // row matches and all are drawn inactive.
    const bool active = r == grid_.Act_Index;
    const std::string names[7] = {"Text1", "Text2", "Text3", "Combo1", "Text4", "Text5", "Text6"};
    for (const std::string& name : names) {
      form_->SetBackColor(ControlId(name, r), active ? kActiveBox : kInactiveBox);
      form_->SetForeColor(ControlId(name, r), active ? kActiveText : kInactiveText);
    }
    // The style paints a closed combo box's face in its own colours: only a style sheet recolours it.
    Combo1[static_cast<std::size_t>(r)]->setStyleSheet(
        active ? QStringLiteral("QComboBox { background-color: #000080; color: #FFFFFF; }") : QString());
    for (const char* name : {"Text7", "Text8"}) form_->SetBackColor(ControlId(name, r), active ? kActiveResult : kInactiveResult);
  }
}

bool ExtraEl::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
    // Switching windows is no change of the control in use; only the focus the window gives its
    // first control when it opens activates a row.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
    const bool opening = e->type() == QEvent::FocusIn && grid_.Act_Index < 0;
    // Opening a combo box's list moves the focus with PopupFocusReason; leaving that out keeps the
    // row and EditColumn as they were while the list is open.
    if ((reason != Qt::ActiveWindowFocusReason || opening) && reason != Qt::PopupFocusReason) {
      if (e->type() == QEvent::FocusIn)
        RunReported([&] { RowFocusIn(watched); });
      else
        RunReported([&] { RowFocusOut(watched); });
    }
  }
  // The event is passed on after the handling above, so the control still gets its own focus
  // behaviour, such as the cursor.
  return QDialog::eventFilter(watched, e);
}

// Tells grid_ what the user is about to work on. The remove button and the scroll bar set their
// own state and return, since they belong to no row.
void ExtraEl::RowFocusIn(QObject* control) {
  if (control == remov) {
    grid_.Act_Remove = true;
    return;
  }
  if (control == Scroll) {
    grid_.EditColumn = extra_el_column::kScrolling;
    return;
  }
  const QString name = control->objectName();
  const int row = control->property("Index").toInt();
  // Text1 and Combo1 match none of these names: they activate the row below but leave EditColumn
  // as it is.
  if (name == QLatin1String("Text2")) grid_.EditColumn = extra_el_column::kCount;
  else if (name == QLatin1String("Text3")) grid_.EditColumn = extra_el_column::kHours;
  else if (name == QLatin1String("Text4")) grid_.EditColumn = extra_el_column::kData1;
  else if (name == QLatin1String("Text5")) grid_.EditColumn = extra_el_column::kData2;
  else if (name == QLatin1String("Text6")) grid_.EditColumn = extra_el_column::kData3;
  grid_.pradd(static_cast<Integer>(row));
  ShowGridState();
}

// Qt sends the focus-out of the old control before the focus-in of the new one, so the column
// cleared here is set again by RowFocusIn when the focus goes to another number box. A description
// box matches nothing and changes nothing.
void ExtraEl::RowFocusOut(QObject* control) {
  if (control == remov) {
    grid_.Act_Remove = false;
    return;
  }
  const QString name = control->objectName();
  const int row = control->property("Index").toInt();
  if (control == Scroll || name == QLatin1String("Text2") || name == QLatin1String("Text3") ||
      name == QLatin1String("Combo1")) {
    grid_.EditColumn = extra_el_column::kNone;
    return;
  }
  const std::pair<const char*, Integer> data[] = {
      {"Text4", extra_el_column::kData1}, {"Text5", extra_el_column::kData2}, {"Text6", extra_el_column::kData3}};
  for (const auto& [box, column] : data) {
    if (name != QLatin1String(box)) continue;
    const std::optional<Single> typed = TypedNumber(row, column, static_cast<QLineEdit*>(control));
    if (!typed) {
      // The typed text stays for the OK to name; the list keeps its number.
      grid_.EditColumn = extra_el_column::kNone;
      return;
    }
    // A data box hands its number over once more on leaving, followed by a full redraw; the count
    // and the hours are merely released above.
    grid_.DataBoxLeft(static_cast<Integer>(row), column, *typed);
    sco_upp();
    ShowGridState();
  }
}

// Gives the range that applies to a box. The count and the hours have fixed ones, while a data box
// follows the heading its row shows at present, so the same box can be a pressure for one kind and
// a flow for another. Columns other than the named ones are treated as the third data box, so
// callers must pass a real number column.
RangedField ExtraEl::FieldOf(int row, Integer column) const {
  using namespace extra_el_column;
  if (column == kCount) return RangedField::ExtraElCount;
  if (column == kHours) return RangedField::ExtraElHours;
  const std::size_t k = column == kData1 ? 0 : column == kData2 ? 1 : 2;
  switch (dataCaptions_.at(static_cast<std::size_t>(row))[k]) {
    case kExtraElFactorCaptionText: return RangedField::ExtraElFactor;
    case kExtraElPressureCaptionText: return RangedField::ExtraElPressure;
    case kExtraElFlowCaptionText: return RangedField::ExtraElFlow;
    case kExtraElEfficiencyCaptionText: return RangedField::ExtraElEfficiency;
    default: return RangedField::ExtraElUnitPower;
  }
}

// Empty when CheckFieldText rejects the text. The callers then leave the number in grid_
// untouched, so half-typed input does not replace a good value.
std::optional<Single> ExtraEl::TypedNumber(int row, Integer column, QLineEdit* box) const {
  const FieldCheck check = CheckFieldText(FieldOf(row, column), box->text().toStdString());
  if (!check.ok) return std::nullopt;
  return CSng(check.value);
}

// Gathers the boxes that count and has them checked together. ok_Click stays in the window when
// this returns false.
bool ExtraEl::TypedValuesInRange() {
  using namespace extra_el_column;
  using extra_el_window::T;
  std::vector<RangedBox> boxes;
  for (int r = 0; r < kExtraElRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    // A row below the list holds no user yet: only what was typed there would become one.
    const bool user = grid_.position + r < grid_.Count();
    const std::string description = Text1[i]->text().trimmed().toStdString();
    const std::pair<QLineEdit*, Integer> numbers[] = {
        {Text2[i], kCount}, {Text3[i], kHours}, {Text4[i], kData1}, {Text5[i], kData2}, {Text6[i], kData3}};
    for (const auto& [box, column] : numbers) {
      // isVisibleTo asks whether the box is hidden within the dialog, which leaves out data boxes
      // the row's kind does not use even if they still hold old text.
      if (!box->isVisibleTo(this) || (!user && !box->isModified())) continue;
      const RangedField field = FieldOf(r, column);
      // The count and the hours are named by their column's heading, as the window shows it.
      const QLabel* heading = column == kCount ? Label2.at(0) : column == kHours ? Label3.at(0) : nullptr;
      const std::string caption =
          (heading != nullptr ? heading->text().simplified() : T(RangeOf(field).nameText)).toStdString();
      // The description tells equal columns apart: under a heading "Antal" a row described as
      // "Pump" is named "Antal, Pump".
      boxes.push_back({box, field, description.empty() ? caption : caption + ", " + description});
    }
  }
  return BoxesInRange(this, boxes);
}

// Takes a number into grid_ while it is typed. Text that does not pass the range check is left in
// the box without being stored, and the rows are redrawn just when NumberTyped reports true.
void ExtraEl::NumberChanged(int row, Integer column, QLineEdit* box) {
  if (grid_.EditColumn != column) return;
  // The other decimal sign is asked about (and the box corrected) while it is typed. The number
  // is then the box's text as the range check reads it: a No would otherwise store 0 beside a
  // box that shows the number, and OK checks the box as it shows it.
  if (column != extra_el_column::kData3) TextBoxNumber(*form_, ControlId(box->objectName().toStdString(), row));
  // Read as the check read it, so "1.5" under a decimal comma is one and a half.
  const std::optional<Single> typed = TypedNumber(row, column, box);
  if (!typed) return;
  if (!grid_.NumberTyped(static_cast<Integer>(row), column, *typed)) return;
  sco_upp();
  ShowGridState();
}

// Runs the grid's Tabort_Click, not the remov_Click behind the remove button, with the same redraw
// afterwards.
void ExtraEl::Tabort_Click() {
  RunReported([this] {
    if (!grid_.Tabort_Click()) return;
    sco_upp();
    ShowGridState();
  });
}

void ExtraEl::EEF_Print_Click() {
  const auto& print = extraElLinks().PrintExtraElectrical;
  // Form_Load disables the button when no print function is linked; the test here covers a link
  // that is empty at the time of the call.
  if (!print) return;
  Utskr_panel->show();
  Utskr_panel->raise();
  // The panel is painted by an event, and print runs in this same call: without handling the
  // pending events first, the panel could stay unpainted until printing is over.
  ProcessPendingEvents();
  print(0);
  Utskr_panel->hide();
  ProcessPendingEvents();
}

// A value out of range ends the call before anything is stored and leaves the window open.
// StoreExtraElList is handed nothing from the boxes, so edits have to reach grid_ earlier, through
// the typing and focus handlers.
void ExtraEl::ok_Click() {
  if (!TypedValuesInRange()) return;
  RunReported([] { StoreExtraElList(); });
  close();
}

void RegisterExtraElMenuCommand() {
  // The window is looked up or made when the command runs, not at registration.
  RegisterMenuCommand("MNU_Extrael", [] { ExtraEl::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_extra_el.cpp"
