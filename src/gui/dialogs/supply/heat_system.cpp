/*
 * Builds the modeless heat supply window in code and forwards its user events to HeatSystemDialog,
 * which holds the logic. Build creates the named controls and connections first; the constructor
 * then makes the form access, the links the dialog calls back through, and the dialog itself, and
 * loads it last. Handle runs the event handlers and counts its depth in depth_, so signals caused
 * by a handler's own changes are ignored. The unit panels float above the layout and are placed by
 * PlaceOverlay, on request and at every resize. Printing and the menu commands are handled here as
 * well.
 */
#include "gui/dialogs/supply/heat_system.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "dialogs/supply/heat_pump_test_form.h"
#include "dialogs/supply/heat_system_dialog.h"
#include "dialogs/supply/heat_system_print.h"
#include "dialogs/supply/heat_system_texts.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/supply/heat_system_curve_tabs.h"
#include "gui/dialogs/supply/heat_system_parts_forms.h"
#include "gui/dialogs/supply/heat_system_print_page.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/settings_state.h"
#include "settings/program_settings.h"
#include "storage/heat_system_file.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace heat_system_window {

// Captions for rows 0 to 4 of a block; AddBlock chooses the sixth itself, since it depends on the
// block.
constexpr const char* kRowCaptions[5] = {"Producerad energi dag", "Producerad energi natt", "Producerad energi totalt",
                                         "Konsumerat bränsle dag", "Konsumerat bränsle natt"};
constexpr const char* kColumnCaptions[4] = {"Ventilation", "Radiatorer", "Varmvatten", "Totalt"};

// MakeLabel names the label without an index, so it is named again with its position in the table.
// That index is how a cell is addressed later, whatever its place in the grid.
QLabel* Cell(QWidget* parent, const char* table, int index, const char* caption, bool bold = false) {
  QLabel* label = MakeLabel(parent, table, caption);
  NameControl(label, table, index);
  label->setAlignment(Qt::AlignCenter);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// One block of a result table: title and name, the column headers, six rows of captions, four
// values and the unit. Returns the next free grid row.
int AddBlock(QGridLayout* grid, int row, QWidget* parent, const char* table, int block, bool single) {
  // Block 0 uses 0 to 5 for captions, 6 to 9 for headers, 10 to 33 for values and 34 to 39 for
  // units. Block 1 uses 40 to 45, 46 to 69 and 70 to 75 for captions, values and units, and 86 to
  // 89 for headers. With the grand total on 76 to 81, the titles on 82 and 83 and the names on 84
  // and 85, a table of two systems uses 0 to 89 without a gap or a duplicate.
  const int captionBase = 40 * block;
  const int valueBase = block == 0 ? 10 : 46;
  const int unitBase = block == 0 ? 34 : 70;
  if (!single) {
    QLabel* title = Cell(parent, table, 82 + block, block == 0 ? "System 1" : "System 2", true);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(title, row++, 0);
  }
  // A single table has no second block, so index 40 is free there for the name.
  QLabel* name = Cell(parent, table, single ? 40 : 84 + block, "namn", true);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(name, row, 0);
  // The second block's headers count down from left to right: "Ventilation" is 89 and "Totalt" is
  // 86.
  const int headerBase = block == 0 ? 6 : 89;
  for (int c = 0; c < 4; ++c)
    grid->addWidget(Cell(parent, table, block == 0 ? headerBase + c : headerBase - c, kColumnCaptions[c]), row, c + 1);
  ++row;
  for (int r = 0; r < 6; ++r) {
    // The string lives until the end of this pass of the loop, so the pointer from c_str() stays
    // valid while the label is made.
    std::string caption = r < 5 ? kRowCaptions[r]
                                : single ? "Konsumerat bränsle totalt"
                                         : (block == 0 ? "Konsumerat bränsle för system 1" : "Konsumerat bränsle för system 2");
    QLabel* rowCaption = Cell(parent, table, captionBase + r, caption.c_str(), r == 5);
    rowCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(rowCaption, row, 0);
    // Values run row by row: in block 1, row 2 and column 3 give 46 + 4 * 2 + 3 = 57. In the last
    // row a single table has all four values bold, a table of two systems just the one under
    // "Totalt".
    for (int c = 0; c < 4; ++c)
      grid->addWidget(Cell(parent, table, valueBase + 4 * r + c, "0", r == 5 && (single || c == 3)), row, c + 1);
    grid->addWidget(Cell(parent, table, unitBase + r, "kWh", r == 5), row, 5);
    ++row;
  }
  return row;
}

void AddGrandTotal(QGridLayout* grid, int row, QWidget* parent, const char* table) {
  QLabel* caption = Cell(parent, table, 81, "Konsumerat bränsle totalt", true);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(caption, row, 0);
  // These indices run backwards too, so the bold cell under "Totalt" is 77 and the one under
  // "Ventilation" is 80.
  constexpr int kCells[4] = {80, 79, 78, 77};
  for (int c = 0; c < 4; ++c) grid->addWidget(Cell(parent, table, kCells[c], "0", c == 3), row, c + 1);
  grid->addWidget(Cell(parent, table, 76, "kWh", true), row, 5);
}

QFrame* Panel(QWidget* parent, const char* name) {
  auto* panel = NamedControl(new QFrame(parent), name);
  panel->setProperty("Kind", QStringLiteral("PictureBox"));
  return panel;
}

// An overlay starts hidden and is not put into the window's layout; PlaceOverlay gives it its size
// and position.
QFrame* Overlay(QWidget* parent, const char* name) {
  QFrame* panel = MakeRaisedPanel(parent, name);
  panel->hide();
  return panel;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int index = -1) {
  return NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index);
}

QLineEdit* Box(QWidget* parent, const char* name, int index = -1) {
  return NamedControl(new QLineEdit(parent), name, index);
}

QRadioButton* Option(QWidget* parent, const char* name, int index, const char* caption) {
  return NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index);
}

// MakeLabel has already given the name; naming again is needed just for a label that belongs to an
// array.
QLabel* Text(QWidget* parent, const char* name, const char* caption, int index = -1) {
  QLabel* label = MakeLabel(parent, name, caption);
  if (index >= 0) NameControl(label, name, index);
  return label;
}

// A control whose window belongs to a part of the program not built yet.
void NotYet(QWidget* control) {
  control->setEnabled(false);
  control->setToolTip(QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText)));
}

// The strip "Sort, se system 1" laid over a panel's fuel row.
QFrame* FuelStrip(QWidget* parent, int index) {
  QFrame* strip = Panel(parent, "Hidesort");
  NameControl(strip, "Hidesort", index);
  // The filled background is what hides the fuel boxes underneath. The strip shares their grid
  // cells and is created after them, so it lies on top when shown.
  strip->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(Text(strip, "HidesortL", "Sort, se system 1", index));
  strip->hide();
  return strip;
}

// The priority rows first..first + 2 with the swap buttons between them.
QWidget* PriorityArea(QWidget* parent, int first, int firstSwap) {
  // Names and check boxes stand in grid rows 2, 4 and 6, and the swap buttons in rows 3 and 5
  // between them. The full panel passes 0 and 0; the simplified one passes 3 and 2, which gives it
  // PriorName and PrioUse 3 to 5 and Chorc 2 and 3.
  auto* area = new QWidget(parent);
  auto* grid = new QGridLayout(area);
  grid->addWidget(Text(area, "utval", "Enheten producerar värme till"), 0, 0, 1, 3);
  grid->addWidget(Text(area, "Label6", "Prioritet"), 1, 0);
  grid->addWidget(Text(area, "Label5", "Används"), 1, 2);
  for (int r = 0; r < 3; ++r) {
    QLabel* name = Text(area, "PriorName", "FirstPrior", first + r);
    grid->addWidget(name, 2 + 2 * r, 0);
    QCheckBox* use = Check(area, "PrioUse", "", first + r);
    use->setChecked(true);
    // At first just the last of the three boxes can be changed; the two above it start ticked and
    // locked.
    use->setEnabled(r == 2);
    grid->addWidget(use, 2 + 2 * r, 2);
    if (r < 2) grid->addWidget(MakeButton(area, "Chorc", "⇅", firstSwap + r), 3 + 2 * r, 1);
  }
  return area;
}

// The dialog's texts with their English, as the caption helpers take them.
std::span<const CaptionPair> Pairs() {
  // The returned span merely refers to the vector, so the vector has to be static. It is filled
  // once, at the first call.
  static const std::vector<CaptionPair> pairs = [] {
    std::vector<CaptionPair> v;
    for (const HeatSystemTextPair& p : HeatSystemEnglish()) v.push_back({p.swedish, p.english});
    return v;
  }();
  return pairs;
}

}  // namespace heat_system_window

// The order matters: Build makes the controls, form_ gives access to them, and core_ works on
// form_ and the links. Until core_ exists no connected signal may fire, since the handlers use it
// without a check.
HeatSystemWindow::HeatSystemWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kHeatSystemFormName));
  setWindowTitle(QStringLiteral("systems"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  form_ = std::make_unique<QtFormAccess>(this);
  HeatSystemLinks links;
  // The panel's name is not needed: the layout already counts just the visible panels, so the
  // whole window is fitted to its contents.
  links.SizeToPanel = [this](const std::string&) { adjustSize(); };
  links.RaiseOverlay = [this](const std::string& panel) {
    if (auto* widget = findChild<QWidget*>(QString::fromStdString(panel))) {
      // The window grows to show the whole panel; it keeps a larger size the user gave it.
      widget->adjustSize();
      // Each direction grows separately: a window of 600 by 400 with a panel of 700 by 300 becomes
      // 700 by 400.
      if (widget->width() > width() || widget->height() > height())
        resize(std::max(width(), widget->width()), std::max(height(), widget->height()));
      PlaceOverlay(widget);
      // The backdrop is raised before the panel. In the opposite order it would cover the panel it
      // belongs behind.
      if (auto* roth = findChild<QWidget*>(QStringLiteral("Roth"))) roth->raise();
      widget->raise();
    }
  };
  // The dialog calls this from inside its own handler. Qt puts off the deletion that
  // WA_DeleteOnClose asks for until control is back in the event loop, so core_ and Handle can
  // still finish.
  links.Unload = [this] { close(); };
  // The heat-pump data dialog, modeless, in its one instance.
  links.ShowHeatPump = [] {
    if (heatPumpTestLinks().ShowHeatPumpData) heatPumpTestLinks().ShowHeatPumpData();
  };
  // Qt keeps override cursors on a stack, so each call with true needs exactly one with false, or
  // the wait cursor stays.
  links.SetBusy = [](bool busy) {
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  };
  links.StrikePriorName = [this](int k, bool struck) {
    // A missing label makes the cast give null, and the request is then ignored.
    if (auto* label = qobject_cast<QLabel*>(form_->FindControl({"PriorName", k}))) {
      QFont font = label->font();
      font.setStrikeOut(struck);
      label->setFont(font);
    }
  };
  core_ = std::make_unique<HeatSystemDialog>(*form_, std::move(links));
  RegisterWindow(this);
  // Running this through Handle keeps depth_ above zero, so the change signals that translating
  // and loading set off do not reach the dialog as user input. If a step throws, the error is
  // reported, the remaining steps are skipped and the window still exists.
  Handle([this] {
    // Before the translation, which copies each button's caption into its tool tip, and before
    // the load, which fills in names that units and files hold: those show as they stand.
    ShowCaptionsInEnglish(this, heat_system_window::Pairs());
    TranslateForm(this);
    // After the translation, which gives every button its caption as tool tip.
    if (!heatPumpTestLinks().ShowHeatPumpData)
      if (auto* choose = findChild<QPushButton*>(QStringLiteral("selectheatpump"))) heat_system_window::NotYet(choose);
    core_->Form_Load();
  });
}

// Takes back the registration made in the constructor, so the registry does not keep a pointer to
// a deleted window.
HeatSystemWindow::~HeatSystemWindow() { WindowRegistry::Instance().Unregister(this); }

HeatSystemWindow* HeatSystemWindow::Loaded() { return OpenWindow<HeatSystemWindow>(kHeatSystemFormName); }

HeatSystemWindow* HeatSystemWindow::ShowModeless() {
  return ShowSingleWindow<HeatSystemWindow>(kHeatSystemFormName, MainWindow());
}

// The exception is caught before the count goes down again. If it left this method instead, depth_
// would stay above zero and the window would ignore all later events.
void HeatSystemWindow::Handle(FunctionRef<void()> handler) {
  ++depth_;
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  --depth_;
}

// Runs before form_ and core_ exist. Controls may therefore be given start values only before
// their change signals are connected, or through calls whose signals are not connected.
void HeatSystemWindow::Build() {
  using namespace heat_system_window;
  // Every user event goes to the dialog unless a handler of the dialog raised it.
  const auto on = [this](auto handler) {
    // The wrapper accepts and drops whatever the signal passes, so it fits clicked, textChanged
    // and itemClicked alike. It looks up core_ when the event comes, not when the connection is
    // made, because core_ is still empty at that point.
    return [this, handler](auto&&...) {
      if (depth_ == 0) Handle([this, handler] { handler(*core_); });
    };
  };
  auto* outer = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  QCheckBox* advanced = Check(this, "Advanced", ByLanguage("Avancerat", "Advanced"));
  QCheckBox* dayAndNight = Check(this, "DayAndNight", "Visa energi uppdelat på dag och natt");
  QPushButton* ok = MakeButton(this, "OkGen", "Ok");
  QPushButton* cancel = MakeButton(this, "Cancelgen", ByLanguage("Avbryt", "Cancel"));
  top->addWidget(advanced);
  top->addWidget(dayAndNight);
  top->addStretch(1);
  top->addWidget(ok);
  top->addWidget(cancel);
  outer->addLayout(top);
  connect(advanced, &QCheckBox::clicked, this, on([](HeatSystemDialog& d) { d.Advanced_Click(); }));
  connect(dayAndNight, &QCheckBox::clicked, this, on([](HeatSystemDialog& d) { d.DayAndNight_Click(); }));
  connect(ok, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.OkGen_Click(); }));
  connect(cancel, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.Cancelgen_Click(); }));

  auto* header = new QHBoxLayout;
  auto* systemFrame = NamedControl(new QGroupBox(QStringLiteral("System"), this), "SystemFrame");
  auto* frameGrid = new QGridLayout(systemFrame);
  const char* typeCaptions[3] = {"System med en primär värmekälla", "System med två primära värmekällor",
                                 "System med valfritt antal primära värmekällor"};
  for (int k = 0; k < 3; ++k) {
    QRadioButton* option = Option(systemFrame, "SystemOption", k, typeCaptions[k]);
    frameGrid->addWidget(option, k, 0, 1, 2);
    connect(option, &QRadioButton::clicked, this, on([k](HeatSystemDialog& d) { d.SystemOption_Click(k); }));
  }
  frameGrid->addWidget(Text(systemFrame, "Nrofsysl", "Antal primärvärmesystem"), 3, 0);
  QLineEdit* unitNr = Box(systemFrame, "UnitNr");
  // The start value is set before textChanged is connected; afterwards it would call UnitNr_Change
  // on a dialog that does not exist yet.
  unitNr->setText(QStringLiteral("3"));
  frameGrid->addWidget(unitNr, 3, 1);
  connect(unitNr, &QLineEdit::textChanged, this, on([](HeatSystemDialog& d) { d.UnitNr_Change(); }));
  // Qt sends editingFinished on the Return key as well as on loss of focus, so UnitNr_LostFocus
  // can run while the box still has the focus.
  connect(unitNr, &QLineEdit::editingFinished, this, on([](HeatSystemDialog& d) { d.UnitNr_LostFocus(); }));
  header->addWidget(systemFrame);
  auto* right = new QVBoxLayout;
  QCheckBox* same = Check(this, "SamePrimEnergi", "Samma primärenergislag för alla system");
  connect(same, &QCheckBox::clicked, this, on([](HeatSystemDialog& d) { d.SamePrimEnergi_Click(); }));
  right->addWidget(same);
  auto* building = NamedControl(new QGroupBox(QString::fromUtf8("Byggnadsegenskaper"), this), "Building");
  auto* buildingRow = new QHBoxLayout(building);
  QPushButton* print = MakeButton(building, "PrintBuild", "Skriv ut");
  // Printing is a method of the window and not of the dialog, so it cannot use the wrapper above
  // and repeats the depth check itself.
  connect(print, &QPushButton::clicked, this, [this] {
    if (depth_ == 0) Handle([this] { PrintBuild_Click(); });
  });
  buildingRow->addWidget(print);
  AddSupplyTempButtons(building, buildingRow);
  right->addWidget(building);
  header->addLayout(right, 1);
  outer->addLayout(header);

  // The three result panels; one is shown at a time.
  for (int p = 1; p <= 3; ++p) {
    // The table name is the panel's name with "text" added, such as "System2text"; the cells of
    // all blocks in that panel share it.
    const std::string panelName = "System" + std::to_string(p);
    const std::string table = panelName + "text";
    QFrame* panel = Panel(this, panelName.c_str());
    auto* grid = new QGridLayout(panel);
    int row = 0;
    QPushButton* update = MakeButton(panel, "Update", "Uppdatera", p);
    connect(update, &QPushButton::clicked, this, on([p](HeatSystemDialog& d) { d.Update_Click(p); }));
    grid->addWidget(update, row, 5);
    // The UnitOptionSet indices run through the whole window: 0 and 1 belong to the simplified row
    // below, 2 to the first panel, 3 and 4 to the second, 5 and 6 to the third. The index is also
    // the argument of UnitOptionSet_Click.
    const int firstSet = p == 1 ? 2 : p == 2 ? 3 : 5;
    QPushButton* set0 = MakeButton(panel, "UnitOptionSet", "Egenskaper", firstSet);
    connect(set0, &QPushButton::clicked, this, on([firstSet](HeatSystemDialog& d) { d.UnitOptionSet_Click(firstSet); }));
    grid->addWidget(set0, row, 4);
    if (p == 2) {
      QPushButton* swap = MakeButton(panel, "ChangeSys", "växla system");
      connect(swap, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.ChangeSys_Click(); }));
      grid->addWidget(swap, row, 3);
    }
    ++row;
    row = AddBlock(grid, row, panel, table.c_str(), 0, p == 1);
    if (p == 2) {
      // The second system's button takes a grid row of its own between the two blocks.
      QPushButton* set1 = MakeButton(panel, "UnitOptionSet", "Egenskaper", 4);
      connect(set1, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.UnitOptionSet_Click(4); }));
      grid->addWidget(set1, row++, 4);
      row = AddBlock(grid, row, panel, table.c_str(), 1, false);
    }
    if (p == 3) {
      // In the third panel the second block shows the system picked in this frame. It has a grid
      // of its own but the same table name, so its indices match those of the second panel.
      QFrame* inner = Panel(panel, "System3sel");
      auto* innerGrid = new QGridLayout(inner);
      QLineEdit* selSys = Box(inner, "SelSys3");
      auto* scroll = NamedControl(new QScrollBar(Qt::Horizontal, inner), "SelSys3Scroll");
      // A scroll bar starts at 0, so this range moves it to 1 and sends valueChanged. It must stay
      // ahead of the connection below, as core_ is not there yet.
      scroll->setRange(1, 3);
      QPushButton* set1 = MakeButton(inner, "UnitOptionSet", "Egenskaper", 6);
      innerGrid->addWidget(selSys, 0, 1);
      innerGrid->addWidget(scroll, 0, 2, 1, 2);
      innerGrid->addWidget(set1, 0, 4);
      connect(selSys, &QLineEdit::textChanged, this, on([](HeatSystemDialog& d) { d.SelSys3_Change(); }));
      connect(scroll, &QScrollBar::valueChanged, this, on([](HeatSystemDialog& d) { d.SelSys3Scroll_Change(); }));
      connect(set1, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.UnitOptionSet_Click(6); }));
      AddBlock(innerGrid, 1, inner, table.c_str(), 1, false);
      grid->addWidget(inner, row++, 0, 1, 6);
    }
    // The first panel needs no extra line: the last row of its single block is already the total.
    if (p != 1) AddGrandTotal(grid, row, panel, table.c_str());
    panel->hide();
    outer->addWidget(panel);
  }

  // The lower area: simplified input, the change panel and the calculation with reload.
  auto* lower = new QHBoxLayout;
  QFrame* simples = Panel(this, "Simples");
  auto* simplesRow = new QHBoxLayout(simples);
  simplesRow->addWidget(Text(simples, "Label1", ByLanguage("Spets-/topplastförsörjning", "Peak-load supply")));
  // Change and UnitOptionSet use the same k, so both buttons of a pair refer to the same unit.
  for (int k = 0; k < 2; ++k) {
    QPushButton* change = MakeButton(simples, "Change", "Ändra", k);
    connect(change, &QPushButton::clicked, this, on([k](HeatSystemDialog& d) { d.Change_Click(k); }));
    QPushButton* set = MakeButton(simples, "UnitOptionSet", "Egenskaper", k);
    connect(set, &QPushButton::clicked, this, on([k](HeatSystemDialog& d) { d.UnitOptionSet_Click(k); }));
    simplesRow->addWidget(change);
    simplesRow->addWidget(set);
  }
  // Index 0 is this row's update button; the result panels use 1 to 3.
  QPushButton* update0 = MakeButton(simples, "Update", "Uppdatera", 0);
  connect(update0, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.Update_Click(0); }));
  simplesRow->addWidget(update0);
  lower->addWidget(simples);
  QPushButton* command1 = MakeButton(this, "Command1", "");
  // It calculates the supply as the window shows it.
  command1->setText(QString::fromStdString(CaptionByLanguage("Beräkna", "Calculate")));
  connect(command1, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.Command1_Click(); }));
  lower->addWidget(command1);
  QFrame* changeFrame = Panel(this, "ChangeFrame");
  auto* changeLayout = new QVBoxLayout(changeFrame);
  auto* list = NamedControl(new QListWidget(changeFrame), "BaseEnergyProd");
  QPushButton* changeOk = MakeButton(changeFrame, "ChangeOk", "Ok");
  changeOk->setEnabled(false);
  QPushButton* changeCancel = MakeButton(changeFrame, "ChangeCancel", ByLanguage("Avbryt", "Cancel"));
  changeLayout->addWidget(list);
  auto* changeButtons = new QHBoxLayout;
  changeButtons->addWidget(changeOk);
  changeButtons->addWidget(changeCancel);
  changeLayout->addLayout(changeButtons);
  // A double click also delivers a single click first, so BaseEnergyProd_Click has run by the time
  // BaseEnergyProd_DblClick does.
  connect(list, &QListWidget::itemClicked, this, on([](HeatSystemDialog& d) { d.BaseEnergyProd_Click(); }));
  connect(list, &QListWidget::itemDoubleClicked, this, on([](HeatSystemDialog& d) { d.BaseEnergyProd_DblClick(); }));
  connect(changeOk, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.ChangeOk_Click(); }));
  connect(changeCancel, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.ChangeCancel_Click(); }));
  changeFrame->hide();
  lower->addWidget(changeFrame);
  outer->addLayout(lower);

  // The backdrop and the overlays lie outside the layout, over everything.
  QFrame* roth = Panel(this, "Roth");
  // Without its own fill the backdrop would let the controls behind it show through. PlaceOverlays
  // stretches it over the whole window.
  roth->setAutoFillBackground(true);
  roth->hide();

  // The simplified unit panel.
  QFrame* sim = Overlay(this, "UnitOptionSim");
  auto* simGrid = new QGridLayout(sim);
  simGrid->addWidget(Text(sim, "idtext", "System x", 0), 0, 0, 1, 3);
  simGrid->addWidget(Text(sim, "optionlabel", "Beteckning", 3), 1, 0);
  simGrid->addWidget(Box(sim, "OptionText", 1), 1, 1, 1, 2);
  simGrid->addWidget(Text(sim, "optionlabel", "Bränsle", 5), 2, 0);
  simGrid->addWidget(Box(sim, "OptionText", 2), 2, 1);
  simGrid->addWidget(Text(sim, "optionlabel", "Bränslesort", 2), 3, 0);
  QLineEdit* fuelSortSim = Box(sim, "FuelSortsim");
  simGrid->addWidget(fuelSortSim, 3, 1);
  // Covers grid rows 2 and 3 across the three left columns, which hold the fuel and fuel sort of
  // this panel.
  simGrid->addWidget(FuelStrip(sim, 0), 2, 0, 2, 3);
  simGrid->addWidget(Text(sim, "Label29", "Verkningsgrad"), 4, 0);
  simGrid->addWidget(Box(sim, "SEffisim"), 4, 1);
  simGrid->addWidget(Text(sim, "SEffisiml", "kW/"), 4, 2);
  simGrid->addWidget(PriorityArea(sim, 3, 2), 0, 3, 6, 1);
  QPushButton* avancerat = MakeButton(sim, "Avancerat", "Avancerat");
  QPushButton* okSim = MakeButton(sim, "UnitOptionOkSim", "ok");
  QPushButton* cancelSim = MakeButton(sim, "UnitOptionCancelSim", ByLanguage("Avbryt", "Cancel"));
  auto* simButtons = new QHBoxLayout;
  simButtons->addWidget(avancerat);
  simButtons->addStretch(1);
  simButtons->addWidget(okSim);
  simButtons->addWidget(cancelSim);
  simGrid->addLayout(simButtons, 6, 0, 1, 4);
  connect(fuelSortSim, &QLineEdit::textChanged, this, on([](HeatSystemDialog& d) { d.FuelSortsim_Change(); }));
  connect(avancerat, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.Avancerat_Click(); }));
  connect(okSim, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.UnitOptionOkSim_Click(); }));
  connect(cancelSim, &QPushButton::clicked, this, on([](HeatSystemDialog& d) { d.UnitOptionCancelSim_Click(); }));

  // The full unit panel.
  QFrame* full = Overlay(this, "UnitOption");
  auto* fullGrid = new QGridLayout(full);
  fullGrid->addWidget(Text(full, "idtext", "System x", 1), 0, 0, 1, 2);
  fullGrid->addWidget(Text(full, "optionlabel", "Beteckning", 0), 1, 0);
  fullGrid->addWidget(Box(full, "OptionText", 0), 1, 1);
  fullGrid->addWidget(Text(full, "optionlabel", "Bränsle", 17), 2, 0);
  fullGrid->addWidget(Box(full, "OptionText", 17), 2, 1);
  fullGrid->addWidget(Text(full, "optionlabel", "Bränslesort", 18), 3, 0);
  QLineEdit* fuelSort = Box(full, "FuelSort");
  fullGrid->addWidget(fuelSort, 3, 1);
  fullGrid->addWidget(FuelStrip(full, 1), 2, 0, 2, 2);
  connect(fuelSort, &QLineEdit::textChanged, this, on([](HeatSystemDialog& d) { d.FuelSort_Change(); }));
  auto* tabs = NamedControl(new QTabWidget(full), "SSTab1");
  // The curve tabs are built by another function, which gets the same rule as a plain function
  // object: no event is passed on while a handler runs.
  AddHeatSystemCurveTabs(tabs, [this](std::function<void(HeatSystemDialog&)> handler) {
    if (depth_ == 0) Handle([this, handler] { handler(*core_); });
  });
  tabs->addTab(PriorityArea(tabs, 0, 0), QStringLiteral("Prioritet"));
  fullGrid->addWidget(tabs, 4, 0, 1, 2);
  auto* fullButtons = new QHBoxLayout;
  // Each entry joins a button to the dialog method it calls, so a further button without arguments
  // needs just one more line in the table.
  struct FullButton {
    const char* name;
    const char* caption;
    void (HeatSystemDialog::*click)();
  };
  const FullButton fullButtonList[] = {{"UnitOptionOk", "ok", &HeatSystemDialog::UnitOptionOk_Click},
                                       {"UnitOptionCancel", ByLanguage("Avbryt", "Cancel"), &HeatSystemDialog::UnitOptionCancel_Click},
                                       {"UnitOptionSets", "Set", &HeatSystemDialog::UnitOptionSets_Click},
                                       {"simple", "Förenklad indata", &HeatSystemDialog::simple_Click},
                                       {"SavePrimSource", "Lagra Enhet", &HeatSystemDialog::SavePrimSource_Click},
                                       {"LoadPrimSource", "Hämta Enhet", &HeatSystemDialog::LoadPrimSource_Click},
                                       {"selectheatpump", "välj värmepump", &HeatSystemDialog::selectheatpump_Click}};
  for (const FullButton& b : fullButtonList) {
    QPushButton* button = MakeButton(full, b.name, b.caption);
    // The method pointer is copied, because the table and the reference b are gone when the button
    // is clicked after Build has returned.
    const auto click = b.click;
    connect(button, &QPushButton::clicked, this, on([click](HeatSystemDialog& d) { (d.*click)(); }));
    fullButtons->addWidget(button);
  }
  fullGrid->addLayout(fullButtons, 5, 0, 1, 2);

  // Clicks on the swap buttons and the used boxes of both priority areas.
  for (QPushButton* swap : findChildren<QPushButton*>(QStringLiteral("Chorc"))) {
    const int k = swap->property("Index").toInt();
    connect(swap, &QPushButton::clicked, this, on([k](HeatSystemDialog& d) { d.Chorc_Click(k); }));
  }
  for (QCheckBox* use : findChildren<QCheckBox*>(QStringLiteral("PrioUse"))) {
    const int k = use->property("Index").toInt();
    connect(use, &QCheckBox::clicked, this, on([k](HeatSystemDialog& d) { d.PrioUse_Click(k); }));
  }

  BuildSupplyTempPanels();
}

// The page is filled from the dialog's working copy and working curve, so it follows what the
// dialog currently holds. It is translated and filled before it comes to the front.
void HeatSystemWindow::PrintBuild_Click() {
  Systemprint* page = Systemprint::Instance(this);
  TranslateForm(page);
  page->UpdatePrintButton();
  Systemprint_PrintIt(page->Form(), core_->WorkingCopy(), core_->WorkingCurve());
  ShowInFront(page);
}

// Centres a panel in the window, enlarging the window first if a shown panel does not fit. With a
// window of 800 by 500 and a panel of 900 by 300, the window becomes 900 by 500 and the panel goes
// to 0, 100.
void HeatSystemWindow::PlaceOverlay(QWidget* panel) {
  panel->adjustSize();
  // A shown panel larger than the window makes the window large enough to hold it.
  panel->resize(panel->size().expandedTo(panel->minimumSizeHint()));
  const QSize room = size().expandedTo(panel->size());
  // A hidden panel must not enlarge the window. On a visible window the resize leads straight back
  // here through resizeEvent and PlaceOverlays; that inner call finds enough room and does not
  // resize again, which ends the recursion.
  if (!panel->isHidden() && room != size()) {
    resize(room);
    if (auto* roth = findChild<QWidget*>(QStringLiteral("Roth"))) roth->setGeometry(rect());
  }
  // A panel larger than the window, possible while it is hidden, is put at 0 and not at a negative
  // position, so its top left corner stays inside.
  const int left = panel->width() > width() ? 0 : (width() - panel->width()) / 2;
  const int top = panel->height() > height() ? 0 : (height() - panel->height()) / 2;
  panel->move(left, top);
}

// Hidden panels are placed too, so they are in position whenever they are shown.
void HeatSystemWindow::PlaceOverlays() {
  if (auto* roth = findChild<QWidget*>(QStringLiteral("Roth"))) roth->setGeometry(rect());
  // These strings are compared with the object names letter for letter; a name that finds no
  // widget is passed over in silence.
  for (const char* name : {"UnitOption", "UnitOptionSim", "FramledningOptions", "FramleldningWaterOptions"})
    if (auto* panel = findChild<QWidget*>(QString::fromUtf8(name))) PlaceOverlay(panel);
}

// The overlays are in no layout, so Qt does not move them when the window changes size; this has
// to do it.
void HeatSystemWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceOverlays();
}

// The handlers capture no window, so the registration does not depend on a HeatSystemWindow being
// open or outlive one.
void RegisterHeatSystemMenuCommands() {
  RegisterMenuCommand("MNU_HeatSystem_Load", [] { LoadHeatSystemFile(); });
  RegisterMenuCommand("MNU_HeatSystem_Save", [] { SaveHeatSystemFile(); });
  RegisterMenuCommand("MNU_HeatSystem_LoadPart", [] { LoadHeatSystemParForm::ShowModeless(); });
  RegisterMenuCommand("MNU_HeatSystem_SavePart", [] { SaveHeatSystemParForm::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_heat_system.cpp"
