/*
 * Builds and runs a modeless window over session_, which holds the analysis, while the widgets
 * show it and pass on what the user enters. One route takes a new variant through the property
 * panel and on to the table of alternatives. The other works on a list of places in the edit panel
 * until its OK or Cancel button ends it. The flag filling_ is true while code writes into fields
 * that have change handlers, so that those handlers react to the user alone. Ticks are kept in
 * checked_ by alternative number, because the visible rows are reused when the table scrolls.
 */
#include "gui/economy/total_simple.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// The buttons the simple analysis has no action for say so, not that they come later.
constexpr int kTotalSimpleNoActionText = 9242;
// Texts of the program that say what these captions say: "OK", "Avbryt", "Ta bort", "Namn",
// "Beskrivning", "Arkiv".
constexpr int kTsOkText = 16;
constexpr int kTsCancelText = 15;
constexpr int kTsDeleteText = 4014;
constexpr int kTsNameText = 665;
constexpr int kTsDescriptionText = 3053;
constexpr int kTsArkivText = 2258;

// Both overloads read the bytes as UTF-8, which the Swedish letters in the captions depend on.
QString TsQ(const std::string& text) { return QString::fromStdString(text); }
QString TsQ(const char* text) { return QString::fromUtf8(text); }

// A command with nothing to do yet: shown, greyed, and saying so.
void TsNotYet(QWidget* control) {
  // Qt still shows the tooltip of a disabled widget, so the explanation can be read on the greyed
  // button.
  control->setEnabled(false);
  control->setToolTip(TsQ(popt().Language().Strings(kTotalSimpleNoActionText)));
}

// The window's design captions in English.
constexpr CaptionPair kTotalSimpleEnglish[] = {
    {"Totalanalys", "Total analysis"},
    {"Lagra Totalanalys som fil", "Store the total analysis as a file"},
    {"Hämta Totalanalys från fil", "Open a total analysis from a file"},
    {"Namn på totalanalys", "Name of the total analysis"},
    {"Skapa ny totalanalys", "Create a new total analysis"},
    {"Lagra aktuell simulering som grundutförande", "Store the current simulation as the base case"},
    {"Lägg till byggnad med åtgärd som en av flera varianter", "Add the building with a measure as one of several variants"},
    {"Lagra byggnad som punkt i totalanalys", "Store the building as a point of the total analysis"},
    {"Ändra i punkt som tidigare var lagrad", "Change a point stored before"},
    {"Visa totalanalysdiagram", "Show the total analysis chart"},
    {"Visa före efter diagram", "Show the before and after chart"},
    {"Exportera data till BELOK totalverktygsfil", "Export the data to a BELOK total tool file"},
    {"Stäng meny", "Close the menu"},
    {"Namn på åtgärd", "Name of the measure"},
    {"Investeringskostnad för åtgärd [kkr]", "Investment cost of the measure [kkr]"},
    {"Ökad underhållskostnad som åtgärden medför [kkr]", "Added maintenance cost the measure brings [kkr]"},
    {"Livslängd [år]", "Service life [years]"},
    {"Besparing [kkr]", "Saving [kkr]"},
    {"Investering [kkr]", "Investment [kkr]"},
    {"Nuvärde", "Present value"},
    {"Internränta", "Internal rate of return"},
    {"Välj denna.", "Choose this one."},
    {"Välj plats i totalanalysen som nuvarande byggnad ska placeras som.",
     "Choose the place in the total analysis the current building takes."},
    {"Spara aktuell byggnad för denna åtgärd", "Save the current building for this measure"},
    {"Flytta upp", "Move up"},
    {"Flytta ned", "Move down"},
};

// Boxes that stand alone leave index at -1; boxes kept in an array pass their place in it. The
// parent owns the new box.
QLineEdit* TsBox(QWidget* parent, const char* name, int index = -1) {
  return NamedControl(new QLineEdit(parent), name, index);
}

}  // namespace

// The order of the steps matters: Build makes the widgets that the later steps reach through
// member pointers, and session_ is opened before Refresh reads the name and the base case from it.
Total_Simple_Form::Total_Simple_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(kTotalSimpleFormName);
  setWindowTitle(TsQ("Totalanalys"));
  // Closing the window destroys it, so a pointer from ShowModeless must not be used after a close,
  // and the next ShowModeless makes a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  Build();
  RegisterWindow(this);
  TranslateForm(this, "en");
  ShowCaptionsInEnglish(this, kTotalSimpleEnglish);
  // Build connects no click handler to these three commands or to the Select_Alternative buttons,
  // so they are greyed here in one place.
  for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command4, Command3}) TsNotYet(w);
  for (int r = 0; r < kRows; ++r) TsNotYet(Select_Alternative[r]);
  session_.Open();
  Refresh();
}

Total_Simple_Form* Total_Simple_Form::Loaded() { return OpenWindow<Total_Simple_Form>(kTotalSimpleFormName); }

// Keeps to one window: an open one comes to the front with its panels and session as they were,
// and a new one is made only when Loaded gives null. It has no parent to delete it and relies on
// the delete-on-close attribute.
Total_Simple_Form* Total_Simple_Form::ShowModeless() {
  Total_Simple_Form* window = Loaded();
  if (window == nullptr) window = new Total_Simple_Form(nullptr);
  ShowInFront(window);
  return window;
}

// Makes the widgets once, with the three panels hidden. The handlers afterwards only show, hide
// and fill them, so a member pointer set here stays valid as long as the window lives.
void Total_Simple_Form::Build() {
  auto* outer = new QVBoxLayout(this);
  Menu = NamedControl(new QMenuBar(this), "Menu");
  outer->setMenuBar(Menu);
  // Its caption is the number of the text "Arkiv", which the translation puts in its place.
  MNU_Arkiv = Menu->addMenu(QString::number(kTsArkivText));
  MNU_Arkiv->setObjectName("MNU_Arkiv");
  MNUStore = MNU_Arkiv->addAction(TsQ("Lagra Totalanalys som fil"));
  MNUStore->setObjectName("MNUStore");
  MNU_Load = MNU_Arkiv->addAction(TsQ("Hämta Totalanalys från fil"));
  MNU_Load->setObjectName("MNU_Load");
  connect(MNUStore, &QAction::triggered, this, [this] { RunReported([this] { MNUStore_Click(); }); });
  connect(MNU_Load, &QAction::triggered, this, [this] { RunReported([this] { MNU_Load_Click(); }); });

  auto* body = new QHBoxLayout;
  outer->addLayout(body);
  auto* main = new QVBoxLayout;
  body->addLayout(main);
  Name_Label[0] = MakeLabel(this, "Name_Label", "Namn på totalanalys");
  // The label call takes no index, so the property that tells the two Name_Label controls apart is
  // set by hand, 0 here and 1 in BuildProperty.
  Name_Label[0]->setProperty("Index", 0);
  Name_Text[0] = TsBox(this, "Name_Text", 0);
  main->addWidget(Name_Label[0]);
  main->addWidget(Name_Text[0]);
  New = MakeButton(this, "New", "Skapa ny totalanalys");
  Grund_Command = MakeButton(this, "Grund_Command", "Lagra aktuell simulering som grundutförande");
  NewMeasure = MakeButton(this, "NewMeasure", "Lägg till byggnad med åtgärd som en av flera varianter");
  StoreFile = MakeButton(this, "StoreFile", "Lagra byggnad som punkt i totalanalys");
  Command1 = MakeButton(this, "Command1", "Ändra i punkt som tidigare var lagrad");
  Command2 = MakeButton(this, "Command2", "Visa totalanalysdiagram");
  Command4 = MakeButton(this, "Command4", "Visa före efter diagram");
  Command3 = MakeButton(this, "Command3", "Exportera data till BELOK totalverktygsfil");
  CloseMeny = MakeButton(this, "CloseMeny", "Stäng meny");
  for (QPushButton* b : {New, Grund_Command, NewMeasure, StoreFile, Command1, Command2, Command4, Command3, CloseMeny})
    main->addWidget(b);
  main->addStretch();
  // Hidden until there is a base case to compare with: Refresh shows it when GroundDefined is
  // true, and Grund_Command_Click shows it directly.
  NewMeasure->hide();

  // The panels share one area beside the commands: the property panel above, the alternatives
  // or the edit panel below it, so that a chosen place shows its fields beside its list.
  auto* area = new QGridLayout;
  body->addLayout(area, 1);
  area->addWidget(BuildProperty(), 0, 0);
  // This panel and the edit panel take the same grid cell. If both are visible, the one raised
  // last covers the other, which is why the handlers call raise() after show().
  area->addWidget(BuildAlternatives(), 1, 0);
  area->addWidget(BuildEdit(), 1, 0);
  area->setRowStretch(1, 1);

  // The name goes into the session with each keystroke, so no OK is needed for it. Text set by
  // Refresh comes from the session already and is skipped.
  connect(Name_Text[0], &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!filling_) session_.TS.Name = t.toStdString();
  });
  connect(New, &QPushButton::clicked, this, [this] { RunReported([this] { New_Click(); }); });
  connect(Grund_Command, &QPushButton::clicked, this, [this] { RunReported([this] { Grund_Command_Click(); }); });
  connect(NewMeasure, &QPushButton::clicked, this, [this] { RunReported([this] { NewMeasure_Click(); }); });
  connect(StoreFile, &QPushButton::clicked, this, [this] { RunReported([this] { StoreFile_Click(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { RunReported([this] { Command1_Click(); }); });
  connect(CloseMeny, &QPushButton::clicked, this, &QWidget::close);
}

// The name and description are written to session_.Pro as they are typed. The cost, maintenance
// and life time boxes have no change handler: their text counts only when ok_Click(1) reads and
// checks it.
QFrame* Total_Simple_Form::BuildProperty() {
  Property = MakeRaisedPanel(this, "Property");
  auto* grid = new QGridLayout(Property);
  Name_Label[1] = MakeLabel(Property, "Name_Label", "Namn på åtgärd");
  Name_Label[1]->setProperty("Index", 1);
  Name_Text[1] = TsBox(Property, "Name_Text", 1);
  Description_Label = MakeLabel(Property, "Description_Label", "Beskrivning", kTsDescriptionText);
  Description_Text = TsBox(Property, "Description_Text");
  Investeringskostnads_Label =
      MakeLabel(Property, "Investeringskostnads_Label", "Investeringskostnad för åtgärd [kkr]");
  Investeringskostnads_Text = TsBox(Property, "Investeringskostnads_Text");
  Maintenance_Label = MakeLabel(Property, "Maintenance_Label", "Ökad underhållskostnad som åtgärden medför [kkr]");
  Maintenance_Text = TsBox(Property, "Maintenance_Text");
  LifeTime_Label = MakeLabel(Property, "LifeTime_Label", "Livslängd [år]");
  LifeTime_Text = TsBox(Property, "LifeTime_Text");
  // The order of the pairs is the order of the rows on the panel.
  const std::pair<QLabel*, QLineEdit*> rows[] = {{Name_Label[1], Name_Text[1]},
                                                 {Description_Label, Description_Text},
                                                 {Investeringskostnads_Label, Investeringskostnads_Text},
                                                 {Maintenance_Label, Maintenance_Text},
                                                 {LifeTime_Label, LifeTime_Text}};
  int r = 0;
  for (const auto& [label, box] : rows) {
    box->setMinimumWidth(200);
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r, 1);
    ++r;
  }
  ok[1] = MakeButton(Property, "ok", "OK", 1, kTsOkText);
  Cancel[1] = MakeButton(Property, "Cancel", "Avbryt", 1, kTsCancelText);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok[1]);
  buttons->addWidget(Cancel[1]);
  // After the five pairs r is 5, so the buttons take the row below them and span both columns.
  grid->addLayout(buttons, r, 0, 1, 2);
  // Stored only while session_.Position is 1, the same state in which ok_Click goes on to the
  // table of alternatives.
  connect(Name_Text[1], &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!filling_ && session_.Position == 1) session_.Pro.Name = t.toStdString();
  });
  connect(Description_Text, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!filling_) session_.Pro.Description = t.toStdString();
  });
  connect(ok[1], &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(1); }); });
  connect(Cancel[1], &QPushButton::clicked, this, [this] { RunReported([this] { Cancel_Click(1); }); });
  Property->hide();
  return Property;
}

// Makes a fixed set of kRows rows that act as a window onto a list of any length. The scroll bar's
// value is the number of alternatives skipped above the first row, and DrawX fills the rows from
// there.
QFrame* Total_Simple_Form::BuildAlternatives() {
  AlternitivList = MakeRaisedPanel(this, "AlternitivList");
  auto* outer = new QHBoxLayout(AlternitivList);
  auto* grid = new QGridLayout;
  outer->addLayout(grid, 1);
  const char* const heads[] = {"Namn", "Besparing [kkr]", "Investering [kkr]", "Nuvärde", "Internränta"};
  // Only "Namn" has a program text number. The other four headings pass 0 and have their English
  // in kTotalSimpleEnglish, so a changed heading must be changed there too.
  for (int c = 0; c < 5; ++c)
    grid->addWidget(MakeLabel(AlternitivList, "AltHead", heads[c], c == 0 ? kTsNameText : 0), 0, c);
  for (int r = 0; r < kRows; ++r) {
    Text1[r] = TsBox(AlternitivList, "Text1", r);
    Saving_Text[r] = TsBox(AlternitivList, "Saving_Text", r);
    Investering_Text[r] = TsBox(AlternitivList, "Investering_Text", r);
    NUValue_Text[r] = TsBox(AlternitivList, "NUValue_Text", r);
    Internal_Rent_Text[r] = TsBox(AlternitivList, "Internal_Rent_Text", r);
    Select_Alternative[r] = MakeButton(AlternitivList, "Select_Alternative", "Välj denna.", r);
    Select_Check[r] = NamedControl(new QCheckBox(AlternitivList), "Select_Check", r);
    int c = 0;
    for (QLineEdit* box : {Text1[r], Saving_Text[r], Investering_Text[r], NUValue_Text[r], Internal_Rent_Text[r]}) {
      // The boxes only display what the session computes; DrawX overwrites them at each redraw.
      box->setReadOnly(true);
      box->setMinimumWidth(c == 0 ? 140 : 90);
      // Grid row 0 holds the headings, so table row r lies in grid row r + 1. Column c runs from 0
      // to 4 over the boxes, then 5 for the button and 6 for the tick box.
      grid->addWidget(box, r + 1, c++);
    }
    grid->addWidget(Select_Alternative[r], r + 1, c++);
    grid->addWidget(Select_Check[r], r + 1, c);
  }
  Alt_VScroll = NamedControl(new QScrollBar(Qt::Vertical, AlternitivList), "Alt_VScroll");
  outer->addWidget(Alt_VScroll);
  auto* side = new QVBoxLayout;
  outer->addLayout(side);
  Delete_alternative = MakeButton(AlternitivList, "Delete_alternative", "Ta bort", -1, kTsDeleteText);
  ok[2] = MakeButton(AlternitivList, "ok", "OK", 2, kTsOkText);
  Cancel[2] = MakeButton(AlternitivList, "Cancel", "Avbryt", 2, kTsCancelText);
  side->addWidget(Delete_alternative);
  side->addStretch();
  side->addWidget(ok[2]);
  side->addWidget(Cancel[2]);
  for (int r = 0; r < kRows; ++r) {
    // The row is captured by value, since the loop variable no longer exists when the box is
    // toggled.
    connect(Select_Check[r], &QCheckBox::toggled, this, [this, r](bool on) {
      if (filling_) return;
      // Alternatives are numbered from 1. With the scroll bar at 3, the top row (r = 0) is
      // alternative 4, and checked_ grows to 5 entries if it is shorter, new ones being 0. Entry 0
      // is never used.
      const std::size_t number = static_cast<std::size_t>(Alt_VScroll->value() + r + 1);
      if (checked_.size() <= number) checked_.resize(number + 1, 0);
      checked_[number] = on ? 1 : 0;
    });
  }
  connect(Delete_alternative, &QPushButton::clicked, this,
          [this] { RunReported([this] { Delete_alternative_Click(); }); });
  // Each scroll step redraws the same row widgets with other alternatives; no widget is moved.
  connect(Alt_VScroll, &QScrollBar::valueChanged, this, [this] { RunReported([this] { DrawX(); }); });
  connect(ok[2], &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(2); }); });
  connect(Cancel[2], &QPushButton::clicked, this, [this] { RunReported([this] { Cancel_Click(2); }); });
  AlternitivList->hide();
  return AlternitivList;
}

// The panel opens as a bare list of places. The buttons for a single place appear through
// ShowPlaceFields once a row has been clicked.
QFrame* Total_Simple_Form::BuildEdit() {
  Edit_Picture = MakeRaisedPanel(this, "Edit_Picture");
  auto* layout = new QVBoxLayout(Edit_Picture);
  auto* head = MakeLabel(Edit_Picture, "Nummer_Label", "Välj plats i totalanalysen som nuvarande byggnad ska placeras som.");
  head->setWordWrap(true);
  layout->addWidget(head);
  auto* row = new QHBoxLayout;
  layout->addLayout(row, 1);
  Nummer_List = NamedControl(new QListWidget(Edit_Picture), "Nummer_List");
  row->addWidget(Nummer_List, 1);
  auto* side = new QVBoxLayout;
  row->addLayout(side);
  QN7 = MakeButton(Edit_Picture, "QN7", "Spara aktuell byggnad för denna åtgärd");
  Delete = MakeButton(Edit_Picture, "Delete", "Ta bort", -1, kTsDeleteText);
  Upp_Command = MakeButton(Edit_Picture, "Upp_Command", "Flytta upp");
  Down_Command = MakeButton(Edit_Picture, "Down_Command", "Flytta ned");
  ok[0] = MakeButton(Edit_Picture, "ok", "OK", 0, kTsOkText);
  Cancel[0] = MakeButton(Edit_Picture, "Cancel", "Avbryt", 0, kTsCancelText);
  for (QPushButton* b : {QN7, Delete, Upp_Command, Down_Command}) side->addWidget(b);
  side->addStretch();
  side->addWidget(ok[0]);
  side->addWidget(Cancel[0]);
  QN7->hide();
  Delete->hide();
  // itemClicked comes from the mouse alone, not from setCurrentRow, so code that selects a row
  // must call ShowPlaceFields itself, as Delete_Click does.
  connect(Nummer_List, &QListWidget::itemClicked, this, [this] { RunReported([this] { Nummer_List_Click(); }); });
  connect(QN7, &QPushButton::clicked, this, [this] { RunReported([this] { QN7_Click(); }); });
  connect(Delete, &QPushButton::clicked, this, [this] { RunReported([this] { Delete_Click(); }); });
  connect(Upp_Command, &QPushButton::clicked, this, [this] { RunReported([this] { Upp_Command_Click(); }); });
  connect(Down_Command, &QPushButton::clicked, this, [this] { RunReported([this] { Down_Command_Click(); }); });
  connect(ok[0], &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(0); }); });
  connect(Cancel[0], &QPushButton::clicked, this, [this] { RunReported([this] { Cancel_Click(0); }); });
  Edit_Picture->hide();
  return Edit_Picture;
}

// Call this after anything that may replace the analysis or its base case; it brings the name box
// and the NewMeasure button in line with the session.
void Total_Simple_Form::Refresh() {
  NewMeasure->setVisible(session_.GroundDefined());
  filling_ = true;
  Name_Text[0]->setText(TsQ(session_.TS.Name));
  filling_ = false;
}

void Total_Simple_Form::SetProp_II(const std::string& mode) {
  session_.SetProp_II(mode);
  // For any other mode the boxes keep their text, and only the session is told.
  if (mode != "new") return;
  // clear() and setText() emit textChanged at once. Without the flag, emptying the boxes would
  // write empty texts into session_.Pro.
  filling_ = true;
  Name_Text[1]->clear();
  Description_Text->clear();
  // These starting values are only text in the boxes until ok_Click(1) stores them: no costs and a
  // life of 50 years.
  Investeringskostnads_Text->setText("0");
  Maintenance_Text->setText("0");
  LifeTime_Text->setText("50");
  filling_ = false;
}

void Total_Simple_Form::SetRow(int row, bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{Text1[row], Saving_Text[row], Investering_Text[row],
                                                   NUValue_Text[row], Internal_Rent_Text[row],
                                                   Select_Alternative[row], Select_Check[row]})
    w->setVisible(shown);
}

// Covers the labels and boxes but not the panel or its OK and Cancel buttons, so callers show or
// hide Property separately.
void Total_Simple_Form::SetVisibleMeasure(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{Name_Label[1], Name_Text[1], Description_Label, Description_Text,
                                                   Investeringskostnads_Label, Investeringskostnads_Text,
                                                   Maintenance_Label, Maintenance_Text, LifeTime_Label, LifeTime_Text})
    w->setVisible(shown);
}

// Fits the scroll bar to the session, then fills the rows from its position. It runs after a
// change in the alternatives as well as on each scroll, so it must not trigger itself.
void Total_Simple_Form::DrawX() {
  const int maximum = session_.ScrollMaximum();
  if (Alt_VScroll->maximum() != maximum) {
    // Moving the range may move the value, which draws again: the new range is drawn once.
    const QSignalBlocker quiet(Alt_VScroll);
    Alt_VScroll->setRange(0, maximum);
    // When the number of scroll steps changes, the table starts from the top again, so an old
    // offset cannot outlive the list it belonged to.
    Alt_VScroll->setValue(0);
  }
  Alt_VScroll->setVisible(maximum > 0);
  // Read after the range is set, because the value may just have gone back to 0.
  const std::vector<TotalSimpleSession::AlternativeRow> rows = session_.AlternativeRows(Alt_VScroll->value());
  for (int r = 0; r < kRows; ++r) {
    // Fewer alternatives than rows: with 2 returned, rows 0 and 1 are filled and those from r = 2
    // on are hidden.
    if (r >= static_cast<int>(rows.size())) {
      SetRow(r, false);
      continue;
    }
    const TotalSimpleSession::AlternativeRow& a = rows[static_cast<std::size_t>(r)];
    Text1[r]->setText(TsQ(a.name));
    Saving_Text[r]->setText(TsQ(a.saving));
    Investering_Text[r]->setText(TsQ(a.investment));
    NUValue_Text[r]->setText(TsQ(a.nuvalue));
    Internal_Rent_Text[r]->setText(TsQ(a.rent));
    const std::size_t number = static_cast<std::size_t>(Alt_VScroll->value() + r + 1);
    // setChecked emits toggled when the state changes, and the flag keeps the handler from taking
    // a redraw for a tick by the user.
    filling_ = true;
    // checked_ grows only when a box is toggled, so a number past its end means not ticked.
    Select_Check[r]->setChecked(number < checked_.size() && checked_[number] != 0);
    filling_ = false;
    SetRow(r, true);
  }
}

// Gives the numbers in rising order, including ticked alternatives scrolled out of view. A
// checked_ of 0, 1, 0, 1 gives 1 and 3; an empty one gives an empty list.
std::vector<int> Total_Simple_Form::CheckedAlternatives() const {
  std::vector<int> numbers;
  for (std::size_t i = 1; i < checked_.size(); ++i)
    if (checked_[i] != 0) numbers.push_back(static_cast<int>(i));
  return numbers;
}

// Nothing removed leaves the ticks and the table as they are. After a removal the ticks are
// dropped, since they are kept by number and the remaining alternatives may have new numbers.
void Total_Simple_Form::Delete_alternative_Click() {
  if (session_.RemoveAlternatives(CheckedAlternatives()) == 0) return;
  checked_.clear();
  DrawX();
}

// A false answer from the session leaves the window untouched.
void Total_Simple_Form::New_Click() {
  if (session_.NewAnalysis()) Refresh();
}

void Total_Simple_Form::Grund_Command_Click() {
  session_.Ground();
  NewMeasure->show();
}

void Total_Simple_Form::NewMeasure_Click() {
  session_.NewVariant();
  SetProp_II("new");
  // EnterEdit and the move buttons hide these fields one by one. Showing the panel does not bring
  // back a child that was hidden explicitly, so the fields are shown again here.
  SetVisibleMeasure(true);
  Property->show();
  Property->raise();
}

// Serves the OK buttons by index: 0 ends the edit of places, 1 checks the number boxes and takes
// the variant.
void Total_Simple_Form::ok_Click(int index) {
  if (index == 0) {
    session_.EditOk();
    CloseEdit();
    return;
  }
  if (index != 1) return;
  // Every number box is read before anything is taken: a refused one changes nothing.
  const Single cost = session_.Pro.Cost, maintenance = session_.Pro.Maintenance, life = session_.Pro.LifeTime;
  // The costs' refusals name their boxes by the captions shown, in the window's language.
  const auto shown = [](const QLabel* label) { return label->text().simplified().toStdString(); };
  const std::string costName = shown(Investeringskostnads_Label), maintenanceName = shown(Maintenance_Label);
  // The order of the entries decides which fault is reported first, as the loop stops at the first
  // one.
  const std::pair<QLineEdit*, std::function<std::optional<std::string>(const std::string&)>> boxes[] = {
      {Investeringskostnads_Text, [&](const std::string& t) { return session_.SetProCost(t, costName); }},
      {Maintenance_Text, [&](const std::string& t) { return session_.SetProMaintenance(t, maintenanceName); }},
      {LifeTime_Text, [&](const std::string& t) { return session_.SetProLifeTime(t); }}};
  for (const auto& [box, store] : boxes) {
    // An empty result means the value was taken; otherwise it holds the message to show.
    const std::optional<std::string> fault = store(box->text().toStdString());
    if (fault) {
      session_.Pro.Cost = cost;
      session_.Pro.Maintenance = maintenance;
      session_.Pro.LifeTime = life;
      MsgBox(*fault, vbOKOnly);
      // The panel stays open with the texts as typed, and the cursor goes to the refused box.
      box->setFocus();
      return;
    }
  }
  session_.TakeVariant();
  MNU_Arkiv->menuAction()->setVisible(true);
  if (session_.Position == 1) {
    Property->hide();
    AlternitivList->show();
    AlternitivList->raise();
    // Drawn after the panel is shown, so that the new variant and a possibly longer scroll range
    // appear at once.
    DrawX();
  }
}

// The Cancel buttons share the session's cancel and CloseEdit. Index 1 and 2 hide their own panel
// first, since CloseEdit hides the property panel only when the edit panel is open.
void Total_Simple_Form::Cancel_Click(int index) {
  session_.EditCancel();
  if (index == 1) Property->hide();
  if (index == 2) AlternitivList->hide();
  CloseEdit();
}

void Total_Simple_Form::CloseEdit() {
  // Tested before the edit panel is hidden, as the answer would otherwise be lost. The property
  // panel is closed here only when it served the edit of places. isHidden asks about this panel
  // alone, while isVisible would also depend on the window being shown.
  if (!Edit_Picture->isHidden()) Property->hide();
  Edit_Picture->hide();
  MNU_Arkiv->menuAction()->setVisible(true);
  Refresh();
}

// Starts the edit of places, with newPlace true from StoreFile_Click and false from
// Command1_Click. The session must enter the edit before FillPlaces, which reads the list of
// places from it.
void Total_Simple_Form::EnterEdit(bool newPlace) {
  for (QWidget* w : std::initializer_list<QWidget*>{Delete, Upp_Command, Down_Command}) w->hide();
  SetVisibleMeasure(false);
  Property->hide();
  session_.EnterEdit(newPlace);
  FillPlaces();
  Edit_Picture->show();
  Edit_Picture->raise();
  // The file commands are out of reach during the edit; CloseEdit brings the menu back for both OK
  // and Cancel.
  MNU_Arkiv->menuAction()->setVisible(false);
}

void Total_Simple_Form::StoreFile_Click() { EnterEdit(true); }
void Total_Simple_Form::Command1_Click() { EnterEdit(false); }

// clear() also drops the selection, so currentRow is -1 until a row is chosen again. A caller that
// needs the old row must read it first.
void Total_Simple_Form::FillPlaces() {
  Nummer_List->clear();
  for (const std::string& place : session_.PlaceList()) Nummer_List->addItem(TsQ(place));
}

// Row 0 is not a measure and can be neither deleted nor moved; rows from 1 match the numbers in
// session_.Temp. With n = 3, row 1 offers Delete and Down, row 2 all three buttons, and row 3
// Delete and Up.
void Total_Simple_Form::ShowPlaceFields(int i) {
  const int n = session_.Temp.Measures_NrOf();
  Delete->setVisible(i > 0);
  Upp_Command->setVisible(i > 1);
  Down_Command->setVisible(i > 0 && i < n);
  if (i > 0) {
    const TotalAnalyse_Simple_Measure_Class* m = session_.Temp.Measures(i);
    // Without the flag, merely looking at a place would copy its description into session_.Pro.
    filling_ = true;
    Name_Text[1]->setText(TsQ(m->Name));
    Description_Text->setText(TsQ(m->Description));
    Investeringskostnads_Text->setText(TsQ(CStr(m->Cost)));
    Maintenance_Text->setText(TsQ(CStr(m->Maintenance)));
    LifeTime_Text->setText(TsQ(CStr(m->LifeTime)));
    filling_ = false;
    SetVisibleMeasure(true);
    Property->show();
  } else {
    // Row 0 has no costs or life time, so all fields are hidden and then only the name and
    // description are shown again.
    SetVisibleMeasure(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Name_Label[1], Name_Text[1], Description_Label, Description_Text})
      w->show();
    Property->show();
  }
  // Offered for row 0 as well, since a building can be stored there too.
  QN7->show();
}

void Total_Simple_Form::Nummer_List_Click() {
  const int i = Nummer_List->currentRow();
  if (i >= 0) ShowPlaceFields(i);
}

void Total_Simple_Form::Delete_Click() {
  // The session answers with the row to select next, or a negative number when nothing was
  // removed, in which case the list and fields stay as they are.
  const int selection = session_.RemovePlace(Nummer_List->currentRow());
  if (selection < 0) return;
  FillPlaces();
  Nummer_List->setCurrentRow(selection);
  ShowPlaceFields(selection);
}

void Total_Simple_Form::Upp_Command_Click() {
  // Read before FillPlaces, which clears the current row.
  const int i = Nummer_List->currentRow();
  // The refilled list has no selected row, so the buttons and fields of the moved place are hidden
  // until a row is clicked.
  for (QWidget* w : std::initializer_list<QWidget*>{Delete, Upp_Command, Down_Command}) w->hide();
  SetVisibleMeasure(false);
  session_.MovePlace(i, true);
  FillPlaces();
}

void Total_Simple_Form::Down_Command_Click() {
  const int i = Nummer_List->currentRow();
  for (QWidget* w : std::initializer_list<QWidget*>{Delete, Upp_Command, Down_Command}) w->hide();
  SetVisibleMeasure(false);
  // The second argument gives the direction: false moves the place down, true moves it up.
  session_.MovePlace(i, false);
  FillPlaces();
}

void Total_Simple_Form::QN7_Click() {
  const int i = Nummer_List->currentRow();
  // The button stays visible after a move has refilled the list, so it can be pressed with no row
  // selected; currentRow is then -1 and nothing is stored.
  if (i >= 0) session_.StoreCurrentBuilding(i);
}

void Total_Simple_Form::MNUStore_Click() { session_.StoreToFile(); }

void Total_Simple_Form::MNU_Load_Click() {
  // Refreshed only after a load that succeeded, so that the name and the NewMeasure button follow
  // the loaded analysis.
  if (session_.LoadFromFile()) Refresh();
}

}  // namespace qn7::gui

#include "moc_total_simple.cpp"
