/*
 * Builds the window that lists the air-handling units of one period and edits the chosen one.
 * Form_Load copies the program's units into the working copy myAggregat_, the edits go there, and
 * Ok_Click stores the copy back before closing, while Cancel closes without storing. The unit
 * being edited is named by three values: YearPart, WeekPart and the number held as text in the
 * label ActIndex. Edits of name, type and use write to that unit and then call RefreshList, whose
 * selection of a row runs ShowUnit and fills the right-hand side again. Most handlers run inside
 * Guarded, which reports an exception instead of letting it reach Qt.
 */
#include "gui/dialogs/climate/sommar_deff.h"
#include "gui/dialogs/hvac/vent_2017.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "dialogs/hvac/vent_2017_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/vent_cav.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/aggregate_all_class.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace vent_unit_list {

// Number of the language text set as the tooltip of a button that NotAvailable disables.
constexpr int kNotAvailableText = 9780;
// The position in this table is the value stored in AggregatTyp: the constructor makes option i
// from entry i, and a click on it stores i. The order is therefore part of the data, and a new
// caption may not be put in between. An entry left out would leave a null pointer at the end of
// the array.
constexpr const char* kOptionCaptions[kAggregatTypes] = {
    "CAV - Konstant flöde, Till/Frånluft ",
    "VAV - Variabelt flöde till och frånluft kylbehovstyrt, Till/Frånluft ",
    "System med vattenburen kyla,Hygienluftflöde Till/Frånluft ",
    "Frånluftssystem",
    "Självdragssystem",
    "Kylbafflar",
    "Luft/Luft värmepumpar",
};
// Read by the same index as the Swedish table, so both must keep the same order and length.
constexpr const char* kOptionCaptionsEnglish[kAggregatTypes] = {
    "CAV - Constant flow, supply/exhaust air",
    "VAV - Variable supply and exhaust flow by cooling demand, supply/exhaust air",
    "System with water-borne cooling, hygienic air flow supply/exhaust air",
    "Exhaust-air system",
    "Natural ventilation",
    "Chilled beams",
    "Air-to-air heat pumps",
};

// The captions the design gives in Swedish only, in the program's language.
void CaptionsInLanguage(VENT_2017& w) {
  // The table reads the control pointers as it is built, so this may run only once the constructor
  // has made them all. It holds QObject pointers because the window itself is one of the entries,
  // for its title.
  const std::pair<QObject*, std::pair<const char*, const char*>> captions[] = {
      {&w, {"Ventilationsaggregat", "Air-handling units"}},
      {w.YearDevided_Check, {"Dela upp med olika värden sommar och vinter", "Split into summer and winter values"}},
      {w.WeekDevided_Check, {"Dela upp med olika värden vardag och helg", "Split into workday and holiday values"}},
      {w.Summer_Command, {"Sommar", "Summer"}},
      {w.Winter_Command, {"Vinter", "Winter"}},
      {w.SummerDef, {"Ställ in sommar/vinter period", "Set the summer/winter period"}},
      {w.WorkDay_Command, {"Vardag", "Workday"}},
      {w.Weekend_Command, {"Helg", "Holiday"}},
      {w.Add_Command, {"Lägg till aggregat", "Add a unit"}},
      {w.AgregatType_Frame, {"Aggregat", "Unit"}},
      {w.AgregatType_Label, {"Typ", "Type"}},
      {w.AgregatType_Info_1, {"Tryck på enter för att föra in texten", "Press Enter to enter the text"}},
      {w.AgregatType_Check, {"Använd detta aggregat", "Use this unit"}},
      {w.AgregatType_Command, {"Egenskaper", "Properties"}},
      {w.Ok, {"Ok", "OK"}},
      {w.Cancel, {"Avbryt", "Cancel"}},
  };
  for (const auto& [control, texts] : captions) SetCaptionByLanguage(control, texts.first, texts.second);
  for (int i = 0; i < kAggregatTypes; ++i)
    SetCaptionByLanguage(w.AgregatType_Option[static_cast<std::size_t>(i)], kOptionCaptions[i], kOptionCaptionsEnglish[i]);
}

// Runs a handler at once and reports whatever it throws. Qt does not support exceptions passing
// out of a slot or an event handler into its event loop, so handlers that touch the unit data go
// through here. A handler that throws is left at that point: in Ok_Click a failed store means
// close() is not reached and the window stays open.
void Guarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The button starts hidden. It is one of the period buttons, which the two division check boxes
// show and hide.
QPushButton* BoldButton(QWidget* parent, const char* name, const char* caption) {
  QPushButton* button = MakeButton(parent, name, caption);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  button->setVisible(false);
  return button;
}

void NotAvailable(QWidget* control) {
  control->setEnabled(false);
  control->setToolTip(QString::fromStdString(popt().Language().Strings(kNotAvailableText)));
}

}  // namespace vent_unit_list

using vent_unit_list::Guarded;

// While a name is being typed the box is yellow and the hint about Enter is shown; once the name
// is entered the box is white and the hint hidden.
void SetNameBoxTyping(QLineEdit* box, QLabel* info, bool typing) {
  info->setVisible(typing);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, typing ? QColor(255, 255, 0) : QColor(255, 255, 255));
  box->setPalette(palette);
}

// Makes the controls, gives them their captions, connects them and then loads. Form_Load has to
// come last: its RefreshList selects a row, and the right-hand side is filled by the
// currentRowChanged connection made above it.
VENT_2017::VENT_2017(QWidget* parent) : QDialog(parent), myAggregat_(std::make_unique<Aggregate_All_Class>()) {
  using namespace vent_unit_list;
  setObjectName(kVent2017FormName);
  setWindowTitle(QString::fromUtf8("Ventilationsaggregat"));
  // Closing destroys the window together with its working copy, so the next showing builds a new
  // one that copies the program's units afresh.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* outer = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  ValAvPeriod_Text = MakeLabel(this, "ValAvPeriod_Text", VentPeriodBase().c_str());
  QFont bold = ValAvPeriod_Text->font();
  bold.setBold(true);
  ValAvPeriod_Text->setFont(bold);
  head->addWidget(ValAvPeriod_Text, 1);
  // The button's position goes to VentVersionOfButton when it is clicked, so the order of these
  // captions matters.
  constexpr const char* kVersions[3] = {"2017", "2018", "2018 II"};
  for (int i = 0; i < 3; ++i) {
    Command_2018[i] = MakeButton(this, "Command_2018", kVersions[i], i);
    head->addWidget(Command_2018[i]);
  }
  outer->addLayout(head);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  YearDevided_Check = NamedControl(
      new QCheckBox(QString::fromUtf8("Dela upp med olika värden sommar och vinter"), this), "YearDevided_Check");
  left->addWidget(YearDevided_Check);
  auto* yearRow = new QHBoxLayout;
  Summer_Command = BoldButton(this, "Summer_Command", "Sommar");
  Winter_Command = BoldButton(this, "Winter_Command", "Vinter");
  SummerDef = MakeButton(this, "SummerDef", "Ställ in sommar/vinter period");
  SummerDef->setVisible(false);
  connect(SummerDef, &QPushButton::clicked, this, [this] { SommarDeff::ShowModelessFrom(this); });
  yearRow->addWidget(Summer_Command);
  yearRow->addWidget(Winter_Command);
  yearRow->addWidget(SummerDef);
  yearRow->addStretch(1);
  left->addLayout(yearRow);
  WeekDevided_Check = NamedControl(
      new QCheckBox(QString::fromUtf8("Dela upp med olika värden vardag och helg"), this), "WeekDevided_Check");
  left->addWidget(WeekDevided_Check);
  auto* weekRow = new QHBoxLayout;
  WorkDay_Command = BoldButton(this, "WorkDay_Command", "Vardag");
  Weekend_Command = BoldButton(this, "Weekend_Command", "Helg");
  weekRow->addWidget(WorkDay_Command);
  weekRow->addWidget(Weekend_Command);
  weekRow->addStretch(1);
  left->addLayout(weekRow);
  AgregatSelection_List = NamedControl(new QListWidget(this), "AgregatSelection_List");
  AgregatSelection_List->setVisible(false);
  AgregatSelection_List->setMinimumWidth(260);
  left->addWidget(AgregatSelection_List, 1);
  auto* addRow = new QHBoxLayout;
  Add_Command = MakeButton(this, "Add_Command", "Lägg till aggregat");
  ActIndex = MakeLabel(this, "ActIndex", "ActIndex");
  addRow->addWidget(Add_Command);
  addRow->addWidget(ActIndex);
  addRow->addStretch(1);
  left->addLayout(addRow);
  columns->addLayout(left, 1);

  AgregatType_Frame = NamedControl(new QGroupBox(QString::fromUtf8("Aggregat"), this), "AgregatType_Frame");
  auto* frame = new QGridLayout(AgregatType_Frame);
  AgregatType_Label = MakeLabel(AgregatType_Frame, "AgregatType_Label", "Typ");
  NameControl(AgregatType_Label, "AgregatType_Label", 0);
  AgregatType_Text = NamedControl(new QLineEdit(AgregatType_Frame), "AgregatType_Text");
  frame->addWidget(AgregatType_Label, 0, 0);
  frame->addWidget(AgregatType_Text, 0, 1);
  AgregatType_Info_1 = MakeLabel(AgregatType_Frame, "AgregatType_Info_1", "Tryck på enter för att föra in texten");
  AgregatType_Info_1->setVisible(false);
  frame->addWidget(AgregatType_Info_1, 1, 1);
  // Rows 0 and 1 hold the name and its hint, so the options start at row 2 and the controls below
  // are placed from kAggregatTypes. With seven types the options take rows 2 to 8, the check box
  // row 9, the properties button row 10, and row 11 takes the spare height.
  for (int i = 0; i < kAggregatTypes; ++i) {
    AgregatType_Option[i] =
        NamedControl(new QRadioButton(QString::fromUtf8(kOptionCaptions[i]), AgregatType_Frame), "AgregatType_Option", i);
    frame->addWidget(AgregatType_Option[i], 2 + i, 0, 1, 2);
  }
  AgregatType_Check = NamedControl(new QCheckBox(QString::fromUtf8("Använd detta aggregat"), AgregatType_Frame),
                                   "AgregatType_Check");
  frame->addWidget(AgregatType_Check, 2 + kAggregatTypes, 0, 1, 2);
  AgregatType_Command = MakeButton(AgregatType_Frame, "AgregatType_Command", "Egenskaper");
  frame->addWidget(AgregatType_Command, 3 + kAggregatTypes, 0, 1, 2, Qt::AlignLeft);
  frame->setRowStretch(4 + kAggregatTypes, 1);
  columns->addWidget(AgregatType_Frame, 1);
  outer->addLayout(columns, 1);

  auto* buttons = new QHBoxLayout;
  Ok = MakeButton(this, "Ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addStretch(1);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);
  vent_unit_list::CaptionsInLanguage(*this);

  for (int i = 0; i < 3; ++i)
    connect(Command_2018[i], &QPushButton::clicked, this, [this, i] { Guarded([&] { Command_2018_Click(i); }); });
  connect(YearDevided_Check, &QCheckBox::clicked, this, [this] { Guarded([&] { YearDevided_Check_Click(); }); });
  connect(WeekDevided_Check, &QCheckBox::clicked, this, [this] { Guarded([&] { WeekDevided_Check_Click(); }); });
  // Summer and workday are 0, winter and holiday 1. SelectedUnit reads both fields, so after
  // Winter and Holiday (1, 1) the next edit goes to that period's unit.
  auto part = [this](Integer& field, Integer value) {
    field = value;
    SetPeriodCaption();
  };
  connect(Summer_Command, &QPushButton::clicked, this, [this, part] { part(YearPart, 0); });
  connect(Winter_Command, &QPushButton::clicked, this, [this, part] { part(YearPart, 1); });
  connect(WorkDay_Command, &QPushButton::clicked, this, [this, part] { part(WeekPart, 0); });
  connect(Weekend_Command, &QPushButton::clicked, this, [this, part] { part(WeekPart, 1); });
  // Clearing and refilling the list can move the current row, which filling_ keeps from reaching
  // ShowUnit. Row -1 means that no row is current and names no unit.
  connect(AgregatSelection_List, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) Guarded([&] { ShowUnit(row); });
  });
  connect(Add_Command, &QPushButton::clicked, this, [this] { Guarded([&] { Add_Command_Click(); }); });
  // The clicked signal comes from the user and not from setChecked, so ShowUnit can set the
  // buttons without writing the type back to the unit.
  for (int i = 0; i < kAggregatTypes; ++i)
    connect(AgregatType_Option[i], &QRadioButton::clicked, this,
            [this, i] { Guarded([&] { AgregatType_Option_Click(i); }); });
  connect(AgregatType_Check, &QCheckBox::clicked, this, [this] { Guarded([&] { AgregatType_Check_Click(); }); });
  // Unlike textChanged, textEdited is not sent by setText. Showing another unit's name therefore
  // does not turn on the typing state.
  connect(AgregatType_Text, &QLineEdit::textEdited, this, [this] { AgregatType_Text_Change(); });
  connect(AgregatType_Text, &QLineEdit::returnPressed, this, [this] { Guarded([&] { AgregatType_Text_Enter(); }); });
  connect(AgregatType_Command, &QPushButton::clicked, this,
          [this] { Guarded([&] { AgregatType_Command_Click(); }); });
  connect(Ok, &QPushButton::clicked, this, [this] { Guarded([&] { Ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);

  RegisterWindow(this);
  Guarded([&] { Form_Load(); });
}

// After a change of version the window has already been taken out of the registry by
// Command_2018_Click; this covers the other ways of closing.
VENT_2017::~VENT_2017() { WindowRegistry::Instance().Unregister(this); }

VENT_2017* VENT_2017::ShowModeless() { return ShowSingleWindow<VENT_2017>(kVent2017FormName, MainWindow()); }

// The base class handles the event first. Each activation then shows the working copy again, for
// example on return from another window.
bool VENT_2017::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate) Guarded([&] { Form_Activate(); });
  return handled;
}

// ActIndex and the period are set before RefreshList, which reads all three: the window opens on
// unit 0 of period 0, 0. The copy must also be made first, as the list is built from it.
void VENT_2017::Form_Load() {
  ActIndex->setText(QStringLiteral("0"));
  YearPart = WeekPart = 0;
  MyAggregat().CopyOf(Aggregates());
  AgregatType_Text->setText(QString());
  // The version buttons reopen the ventilation dialog through the menu's command.
  if (FindMenuCommand("MNUVkv") == nullptr)
    for (QPushButton* button : Command_2018) vent_unit_list::NotAvailable(button);
  RefreshList(true);
}

void VENT_2017::Form_Activate() {
  AgregatType_Text->setText(QString::fromStdString(SelectedUnit()->Name));
  RefreshList(true);
}

// The label's text is the stored selection. Text that is no number reads as 0, as does the caption
// "ActIndex" the label is made with.
Integer VENT_2017::SelectedIndex() const { return static_cast<Integer>(ActIndex->text().toInt()); }

// The edit handlers write through the returned pointer and do not test it for null, so the period
// and ActIndex must name a unit that exists.
std::shared_ptr<Aggregate_One_Class> VENT_2017::SelectedUnit() {
  return MyAggregat().Aggregat(YearPart, WeekPart, SelectedIndex());
}

// Rebuilds the rows from the working copy. With keepSelection the row in ActIndex is selected
// again; as the list was just cleared, this counts as a change and runs ShowUnit, which is why
// filling_ must be false again by then. Without it no row is selected and the caller chooses one.
// An ActIndex outside the list, such as 3 with three rows, selects nothing.
void VENT_2017::RefreshList(bool keepSelection) {
  AgregatSelection_List->setVisible(true);
  const std::vector<std::string> entries = AggregateListEntries(MyAggregat(), YearPart, WeekPart);
  filling_ = true;
  AgregatSelection_List->clear();
  for (const std::string& entry : entries) AgregatSelection_List->addItem(QString::fromStdString(entry));
  filling_ = false;
  // A period holds 256 units.
  Add_Command->setEnabled(entries.size() < static_cast<std::size_t>(Aggregate_All_Class::kUnits));
  const int selected = SelectedIndex();
  if (keepSelection && selected > -1 && selected < AgregatSelection_List->count())
    AgregatSelection_List->setCurrentRow(selected);
}

// The row number is taken as the unit's index, so the list entries must stand in unit order.
// ActIndex is set first because SelectedUnit reads it.
void VENT_2017::ShowUnit(int index) {
  ActIndex->setText(QString::number(index));
  const auto unit = SelectedUnit();
  AgregatType_Text->setText(QString::fromStdString(unit->Name));
  // The test keeps the type within the option array; a type outside it leaves the buttons as they
  // were.
  if (unit->AggregatTyp >= 0 && unit->AggregatTyp < kAggregatTypes) AgregatType_Option[unit->AggregatTyp]->setChecked(true);
  AgregatType_Check->setChecked(unit->Enabled != 0);
  AgregatType_Frame->setVisible(true);
}

void VENT_2017::SetPeriodCaption() {
  ValAvPeriod_Text->setText(QString::fromStdString(VentPeriodCaption(YearDivided, WeekDivided, YearPart, WeekPart)));
}

// When AddAggregate returns false, nothing in the window changes. Otherwise the last row is
// selected, which runs ShowUnit and shows the frame again: with four rows after the addition, row
// 3 is selected and ActIndex becomes 3.
void VENT_2017::Add_Command_Click() {
  if (!AddAggregate(MyAggregat())) return;
  RefreshList(false);
  AgregatType_Frame->setVisible(false);
  AgregatSelection_List->setCurrentRow(AgregatSelection_List->count() - 1);
}

void VENT_2017::AgregatType_Option_Click(int index) {
  SelectedUnit()->AggregatTyp = static_cast<Integer>(index);
  RefreshList(true);
}

void VENT_2017::AgregatType_Check_Click() {
  SelectedUnit()->Enabled = AgregatType_Check->isChecked() ? 1 : 0;
  RefreshList(true);
}

void VENT_2017::AgregatType_Text_Change() { SetNameBoxTyping(AgregatType_Text, AgregatType_Info_1, true); }

// This is where a typed name reaches the working copy. It must be stored before RefreshList,
// because ShowUnit then fills the box from the unit's Name.
void VENT_2017::AgregatType_Text_Enter() {
  SelectedUnit()->Name = AgregatType_Text->text().toStdString();
  SetNameBoxTyping(AgregatType_Text, AgregatType_Info_1, false);
  RefreshList(true);
}

// The unit is passed by its position, not by pointer: unit 2 for winter and holiday goes as 1, 1,
// 2.
void VENT_2017::AgregatType_Command_Click() { VENT_CAV::ShowFor(this, YearPart, WeekPart, SelectedIndex()); }

void VENT_2017::YearDevided_Check_Click() {
  YearDivided = YearDevided_Check->isChecked() ? 1 : 0;
  for (QPushButton* b : {Summer_Command, Winter_Command, SummerDef}) b->setVisible(YearDivided == 1);
  // click() runs the button's own handler, so a division just switched on starts at summer, with
  // YearPart 0 and the caption to match.
  if (YearDivided == 1) Summer_Command->click();
}

void VENT_2017::WeekDevided_Check_Click() {
  WeekDivided = WeekDevided_Check->isChecked() ? 1 : 0;
  for (QPushButton* b : {WorkDay_Command, Weekend_Command}) b->setVisible(WeekDivided == 1);
  // Starts at workday in the same way, with WeekPart 0.
  if (WeekDivided == 1) WorkDay_Command->click();
}

// The version is set before the menu command runs, since that command opens the dialog. The
// working copy is not stored on this path. close() leaves the deletion to the event loop, so the
// handler can still finish.
void VENT_2017::Command_2018_Click(int index) {
  appState().VentDialogVersion = VentVersionOfButton(index);
  // Unloaded before the menu opens the chosen dialog, which may be this one anew.
  WindowRegistry::Instance().Unregister(this);
  close();
  RunMenuCommand("MNUVkv");
}

void VENT_2017::Ok_Click() {
  StoreAggregates(MyAggregat());
  close();
}

}  // namespace qn7::gui

#include "moc_vent_2017.cpp"
