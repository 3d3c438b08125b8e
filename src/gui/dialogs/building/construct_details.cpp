/*
 * Lets the user pick, add, delete and edit the constructions of the project in one modal dialog.
 * Choosing an entry in the list loads that construction into the working copy work_, and the
 * handlers of the controls change only this copy until StorIt_Click or store_Click writes it back.
 * Six panels, one for each construction type, show the same values at the same time, so a value
 * entered in one is copied into the others. Programmatic writes into boxes run under
 * programmatic_, which keeps the change handlers from taking them for typing. IndexToEdit counts
 * from 1 while list entries count from 0, and OldIndexToEdit below 0 means that no construction is
 * loaded. Results from the U-value calculators come back through the functions set in
 * InstallConstructSpecLinks.
 */
#include "gui/dialogs/building/construct_details.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <exception>

#include "app/main_window_rules.h"
#include "dialogs/building/construct_details_store.h"
#include "dialogs/building/uval_calc_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/construct_details_supervisor.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "gui/dialogs/building/uval_calc.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/dialogs/building/window_figures_windows.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// FromFacadeWindow compares the supervisor's name with this text; only a supervisor that carries
// it is told about stored constructions and gets its list refilled.
constexpr char kCsSupervisorName[] = "FasadeSpec";
constexpr Integer kCsCaptionText = 9220;
constexpr Integer kCsWallCalcText = 9215;
constexpr Integer kCsGlasPartTipText = 9216;
constexpr Integer kCsSolarFactorTipText = 9217;
constexpr Integer kCsAreaTipText = 9218;
constexpr Integer kCsStoreQuestionText = 4131;
constexpr Integer kCsStoreQuestionTitle = 4043;
constexpr Integer kCsDeleteQuestionText = 4064;
constexpr Integer kCsDeleteQuestionEnd = 4049;
constexpr Integer kCsDeleteQuestionTitle = 4050;
// The colour is also state: CsMark writes it into the palette and IsMarked reads it back by
// comparing with this exact value.
const QColor kCsMarked(255, 255, 0);
const QColor kCsWhite(255, 255, 255);

// The static is built on the first call, so links can be installed at any point of the start-up,
// whatever the order in which globals are initialised.
ConstructSpecLinks& CsLinks() {
  static ConstructSpecLinks links;
  return links;
}

// Exceptions must not travel through Qt's event loop, so the slots made in Connect and the focus
// handlers run in here and a failure ends as a report, with the window still open.
void CsRun(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

std::string CsText(Integer n) { return popt().Language().Strings(n); }
QString CsQ(const std::string& s) { return QString::fromStdString(s); }
QString CsQ(Single value) { return QString::fromStdString(CStr(value)); }

// What a panel shows of the inputs, by construction type.
struct CsPanelContent {
  const char* caption;
  Integer text;
  // The flags choose what BuildPanel lays out. window covers glass share, solar factor, both check
  // boxes and the skf button; heavy covers the building frame and the leakage frame together;
  // leak, uvalCalc and baseCalc each decide about one button. Such a button is not created at all
  // when its flag is false, which is why later code tests these pointers for null.
  bool thickness, window, heavy, leak, uvalCalc, baseCalc;
};
// The row number is the construction type and also the index of the panel in the stack, so rows
// can't be reordered alone. Row 3, for example, has window and uvalCalc set: its panel shows the
// U-value, glass share, solar factor and two check boxes, but no thickness and neither of the two
// frames.
constexpr CsPanelContent kCsPanels[ConstructSpec::kPanels] = {
    {"Tak", 4037, true, false, true, true, true, false},
    {"Vägg, Tak", 4319, true, false, true, true, true, false},
    {"Bottenplatta", 4039, false, false, false, false, false, true},
    {"Fönster", 4017, false, true, false, false, true, false},
    {"Portar", 4063, true, false, true, true, true, false},
    {"Avancerat", 4040, true, true, true, true, true, true},
};
// Runs in the same order as kCsPanels, since option k opens panel k. The captions may differ:
// option 1 reads "Vägg" while the heading of its panel reads "Vägg, Tak".
constexpr const char* kCsTypeCaptions[ConstructSpec::kPanels] = {"Tak", "Vägg", "Bottenplatta", "Fönster", "Portar",
                                                                 "Avancerat"};
constexpr Integer kCsTypeTexts[ConstructSpec::kPanels] = {4037, 4038, 4039, 4017, 4063, 4040};
// Entry h names the heavyness value h that is kept in the record. Changing the order would give
// constructions already stored another meaning. The door captions below name the same three values
// for the door panel.
constexpr const char* kCsHeavyCaptions[3] = {"Lätt byggnad (träbyggnad, regelverk)", "Medeltung byggnad",
                                             "Tung byggnad (betong byggnad)"};
constexpr Integer kCsHeavyTexts[3] = {1948, 1947, 1946};
constexpr const char* kCsDoorCaptions[3] = {"Normalport", "Tung port (Tung ståldörr)", "Mycket Tung (mycket ovanligt)"};
constexpr Integer kCsDoorTexts[3] = {4314, 4315, 4316};

// Decides which palette role carries the mark. CsMark and IsMarked both ask here, so that the
// colour is looked for where it was put.
bool CsIsEntry(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr;
}

// Yellow while changed; entries and lists go back to white, options and check boxes to the
// window's own colour.
void CsMark(QWidget* w, bool marked) {
  if (w == nullptr) return;
  if (CsIsEntry(w)) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Base, marked ? kCsMarked : kCsWhite);
    // Many styles paint a list that can't be edited with the Button colour, where a change of Base
    // alone would not be seen. Base is set as well because that is the role IsMarked reads.
    if (qobject_cast<QComboBox*>(w) != nullptr) palette.setColor(QPalette::Button, marked ? kCsMarked : kCsWhite);
    w->setPalette(palette);
    return;
  }
  if (marked) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, kCsMarked);
    w->setPalette(palette);
    // A child widget does not paint its own Window colour unless it fills its background, so
    // without this the yellow would stay invisible.
    w->setAutoFillBackground(true);
  } else {
    // An empty palette removes the widget's own colours and lets it inherit those of its parent
    // again.
    w->setPalette(QPalette());
    w->setAutoFillBackground(false);
  }
}

QLineEdit* CsBox(QWidget* parent, const char* name, int index, const char* text) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setMinimumWidth(LayoutPixels(1300));
  return box;
}

QLabel* CsLabel(QWidget* parent, const char* name, int index, const char* caption, Integer text) {
  auto* label = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, text);
  label->setWordWrap(true);
  return label;
}

QPushButton* CsButton(QWidget* parent, const char* name, int index, const char* caption, Integer text) {
  QPushButton* b = MakeButton(parent, name, caption, index, text);
  b->setMinimumHeight(LayoutPixels(375));
  return b;
}

}  // namespace

// Returns the shared object by reference so that others can put their functions into it. A
// function may be absent: ApplyTips then disables the button and Change_Leakage_Click does
// nothing.
ConstructSpecLinks& constructSpecLinks() { return CsLinks(); }

// indexToEdit counts from 1; a number outside the list opens the window with nothing chosen. Build
// has to come before Connect, which uses most control pointers without a test, and the loading
// comes last because it fills and reads the finished controls.
ConstructSpec::ConstructSpec(ConstructSpecSupervisor* supervisor, Integer indexToEdit, bool hideStore, QWidget* parent)
    : FormWindow(parent), IndexToEdit(indexToEdit), Supervisor(supervisor) {
  setObjectName(QString::fromUtf8(kConstructSpecFormName));
  setWindowTitle(QStringLiteral("Konstruktions Spec"));
  SetTextNumber(this, kCsCaptionText);
  // The dialog is destroyed once it has been closed, so it must be created with new and nobody may
  // keep a pointer to it past that point.
  setAttribute(Qt::WA_DeleteOnClose);
  Build();
  Connect();
  LoadForm();
}

ConstructSpec::~ConstructSpec() { ForgetInstance(); }

void ConstructSpec::ShowModal(ConstructSpecSupervisor* supervisor, Integer indexToEdit, bool hideStore) {
  // One at a time: a window left open by an earlier opening goes first.
  if (ConstructSpec* open = Loaded()) open->close();
  auto* window = new ConstructSpec(supervisor, indexToEdit, hideStore, MainWindow());
  window->setModal(true);
  // Returns only when the dialog has closed. The object is gone by then, so window must not be
  // used after this line.
  window->exec();
}

void ConstructSpec::Build() {
  auto* top = new QVBoxLayout(this);

  Frame1 = NamedControl(new QGroupBox(QStringLiteral("Lista"), this), "Frame1", -1, 4011);
  auto* listRow = new QHBoxLayout(Frame1);
  Label1 = MakeLabel(Frame1, "Label1", "Namn", 4013);
  // The name box lies over the list's text, so that beside it only the drop-down button shows.
  listHolder_ = new QWidget(Frame1);
  DataLista = NamedControl(new QComboBox(listHolder_), "DataLista");
  Namn = NamedControl(new QLineEdit(listHolder_), "Namn");
  // The holder has no layout that could work out a size, so it takes its height from the list. Its
  // two children are placed by eventFilter whenever it is resized, which is what the filter below
  // is installed for.
  listHolder_->setMinimumSize(LayoutPixels(5400), DataLista->sizeHint().height());
  listHolder_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  listHolder_->installEventFilter(this);
  AddFasade = MakeButton(Frame1, "AddFasade", "Lägg till", -1, 4012);
  DelFasade = MakeButton(Frame1, "DelFasade", "Ta bort", -1, 4014);
  listRow->addWidget(Label1);
  listRow->addWidget(listHolder_, 1);
  listRow->addWidget(AddFasade);
  listRow->addWidget(DelFasade);
  top->addWidget(Frame1);

  auto* body = new QWidget(this);
  auto* bodyGrid = new QGridLayout(body);
  bodyGrid->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget(body);
  auto* contentRow = new QHBoxLayout(content);
  contentRow->setContentsMargins(0, 0, 0, 0);
  Frame2 = NamedControl(new QGroupBox(QStringLiteral("Konstruktionstyp"), content), "Frame2", -1, 4302);
  auto* types = new QVBoxLayout(Frame2);
  // The group gives ShowConstructData a place to lift the exclusive choice for a moment, which it
  // needs to show a record without a valid type.
  typeGroup_ = new QButtonGroup(this);
  for (int k = 0; k < kPanels; ++k) {
    MenuType[k] = NamedControl(new QRadioButton(QString::fromUtf8(kCsTypeCaptions[k]), Frame2), "MenuType", k,
                               kCsTypeTexts[k]);
    typeGroup_->addButton(MenuType[k], k);
    types->addWidget(MenuType[k]);
  }
  types->addStretch();
  auto* panelHolder = new QWidget(content);
  panels_ = new QStackedLayout(panelHolder);
  // Adding the panels in order of type makes the stack index equal to the type; ShowPanel and
  // ShownPanelInRange depend on that.
  for (int p = 0; p < kPanels; ++p) {
    BuildPanel(p);
    panels_->addWidget(Menu[p]);
  }
  contentRow->addWidget(Frame2, 0, Qt::AlignTop);
  contentRow->addWidget(panelHolder, 1);
  bodyGrid->addWidget(content, 0, 0);
  nosel = MakeRaisedPanel(body, "nosel");
  auto* noselLayout = new QVBoxLayout(nosel);
  noselLabel = MakeLabel(nosel, "noselLabel", "Beskrivning av konstruktioner väljs ur listan ovan (eller lägg till en ny)", 4301);
  noselLabel->setWordWrap(true);
  noselLabel->setAlignment(Qt::AlignCenter);
  noselLayout->addWidget(noselLabel);
  // Shares the grid cell with the content, so that it covers the type options and the panels until
  // a construction is chosen. Form_Load raises it and DataLista_Click hides it.
  bodyGrid->addWidget(nosel, 0, 0);
  top->addWidget(body, 1);

  auto* buttons = new QHBoxLayout;
  StorIt = MakeButton(this, "StorIt", "Spara", -1, 3999);
  store = MakeButton(this, "store", "Spara dessa data och återgå", -1, 286);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 287);
  buttons->addStretch();
  for (QPushButton* b : {StorIt, store, Cancel}) {
    b->setMinimumHeight(LayoutPixels(375));
    buttons->addWidget(b);
  }
  top->addLayout(buttons);
}

// Creates the inputs of panel p and lays out the ones its row in kCsPanels asks for. Inputs that
// are not shown exist all the same, because the code that copies values and clears marks walks
// through all six panels without testing.
void ConstructSpec::BuildPanel(int p) {
  const CsPanelContent& c = kCsPanels[p];
  const bool door = p == kConstructTypeDoor;
  auto* panel = NamedControl(new QFrame, "Menu", p);
  panel->setFrameShape(QFrame::Box);
  Menu[p] = panel;
  auto* grid = new QGridLayout(panel);
  Menulabel[p] = CsLabel(panel, "Menulabel", p, c.caption, c.text);
  QFont bold = Menulabel[p]->font();
  bold.setBold(true);
  Menulabel[p]->setFont(bold);
  grid->addWidget(Menulabel[p], 0, 0, 1, 3);

  // Every input has a member in every panel; the panel lays out only those it shows.
  UvalL[p] = CsLabel(panel, "UvalL", p, "U värde [W/m²·°C]", 4303);
  Uval[p] = CsBox(panel, "Uval", p, "0");
  ThicknessL[p] = CsLabel(panel, "ThicknessL", p, "Tjocklek [m]", 4304);
  Thickness[p] = CsBox(panel, "Thickness", p, "0");
  GlasPartL[p] = CsLabel(panel, "GlasPartL", p, "Areaförhållande mellan glasyta och fönster  [0-1]", 4307);
  GlasPart[p] = CsBox(panel, "GlasPart", p, "1");
  SolarFactorL[p] = CsLabel(panel, "SolarFactorL", p, "Solfaktor [0-1]", 4308);
  SolarFactor[p] = CsBox(panel, "SolarFactor", p, "1");
  const bool wallArea = p == kConstructTypeRoof || p == kConstructTypeWall || door;
  AreaL[p] = wallArea ? CsLabel(panel, "AreaL", p, "Yta [m²] (kan även anges vid fasad spec)", 4312)
                      : CsLabel(panel, "AreaL", p, "Yta [m²]", 4305);
  Area[p] = CsBox(panel, "Area", p, "0");
  intshade[p] = NamedControl(new QCheckBox(QString::fromUtf8("Fördragna invändiga gardiner"), panel), "intshade", p, 3425);
  skugg[p] = NamedControl(new QCheckBox(QString::fromUtf8("Yttre avskuggning (solskydd)"), panel), "skugg", p, 2504);

  HeavyFrame[p] = door ? NamedControl(new QGroupBox(QStringLiteral("Portkonstruktion"), panel), "HeavyFrame", p, 4313)
                       : NamedControl(new QGroupBox(QStringLiteral("Byggnadskonstruktion"), panel), "HeavyFrame", p, 4311);
  auto* heavyRows = new QVBoxLayout(HeavyFrame[p]);
  heavyGroups_[p] = new QButtonGroup(this);
  for (int h = 0; h < 3; ++h) {
    // Options are numbered 10 * panel + heaviness: the third option of panel 4 is 42. The numbers
    // 3 to 9 of each ten stay unused, so loops must go by panel and option and not straight
    // through the array.
    const int x = 10 * p + h;
    heavyness[x] = NamedControl(new QRadioButton(QString::fromUtf8(door ? kCsDoorCaptions[h] : kCsHeavyCaptions[h]), HeavyFrame[p]),
                                "heavyness", x, door ? kCsDoorTexts[h] : kCsHeavyTexts[h]);
    // One group for each panel keeps the choice exclusive inside that panel only; all six panels
    // can then show the same heaviness as checked.
    heavyGroups_[p]->addButton(heavyness[x], x);
    heavyRows->addWidget(heavyness[x]);
  }
  LeakFrame[p] = door ? NamedControl(new QGroupBox(QString::fromUtf8("LuftLäckage i port"), panel), "LeakFrame", p, 4317)
                      : NamedControl(new QGroupBox(QString::fromUtf8("LuftLäckage i stomme"), panel), "LeakFrame", p, 4306);
  auto* leakRows = new QVBoxLayout(LeakFrame[p]);
  LeakageLista[p] = NamedControl(new QComboBox(LeakFrame[p]), "LeakageLista", p);
  LeakageLista[p]->setMinimumWidth(LayoutPixels(3000));
  leakRows->addWidget(LeakageLista[p]);
  // The list above is made for each panel, since refilling and choosing touch all six, but the
  // button to edit it exists only where the flag is set.
  if (c.leak) {
    Change_Leakage[p] = CsButton(LeakFrame[p], "Change_Leakage", p, "Ändra i lista", 4015);
    leakRows->addWidget(Change_Leakage[p]);
  }

  int row = 1;
  // Only a shown pair uses up a row, so the grid has no gaps. In panel 3 the U-value takes row 1,
  // thickness none, glass share row 2 and solar factor row 3; the check boxes follow in 4 and 5,
  // and row 6 takes the stretch.
  auto pair = [&](QLabel* label, QLineEdit* box, bool shown) {
    // A control left out of the grid is still a child of the panel and would appear in its top
    // left corner, so it has to be hidden explicitly.
    if (!shown) {
      label->hide();
      box->hide();
      return;
    }
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1, Qt::AlignTop);
    ++row;
  };
  pair(UvalL[p], Uval[p], true);
  pair(ThicknessL[p], Thickness[p], c.thickness);
  pair(GlasPartL[p], GlasPart[p], c.window);
  pair(SolarFactorL[p], SolarFactor[p], c.window);
  // The area is shown in none of the panels. Its controls are still needed, because ApplyTips and
  // ClearColor use them.
  pair(AreaL[p], Area[p], false);
  for (QCheckBox* box : {intshade[p], skugg[p]}) {
    if (c.window) {
      grid->addWidget(box, row++, 0, 1, 2);
    } else {
      box->hide();
    }
  }
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnMinimumWidth(0, LayoutPixels(2100));

  auto* side = new QVBoxLayout;
  // Both frames follow the heavy flag; leak decides only about the button inside the second one.
  for (QGroupBox* frame : {HeavyFrame[p], LeakFrame[p]}) {
    if (c.heavy) {
      side->addWidget(frame);
    } else {
      frame->hide();
    }
  }
  if (c.window) {
    skf[p] = CsButton(panel, "skf", p, "Detaljerade parametrar för solskyddens användande", 2015);
    side->addWidget(skf[p]);
  }
  WindowList[p] = CsButton(panel, "WindowList", p, "Lista med fönsterdata", 4309);
  side->addWidget(WindowList[p]);
  if (c.baseCalc) {
    UvalBaseCalc[p] = CsButton(panel, "UvalBaseCalc", p, "Beräkna U-värde för bottenplatta", 4320);
    side->addWidget(UvalBaseCalc[p]);
  }
  if (c.uvalCalc) {
    if (p == kConstructTypeAdvanced) {
      UvalCalc[p] = CsButton(panel, "UvalCalc", p, "Beräkna U-värde för vägg", kCsWallCalcText);
    } else if (p == kConstructTypeWindow) {
      UvalCalc[p] = CsButton(panel, "UvalCalc", p, "Beräkna U-värde", 4310);
    } else {
      UvalCalc[p] = CsButton(panel, "UvalCalc", p, "Beräkna U-värde", 4310);
    }
    side->addWidget(UvalCalc[p]);
  }
  side->addStretch();
  // Starts below the heading and spans as many rows as the inputs plus the stretch row, so a tall
  // column of frames and buttons does not push the input rows apart.
  grid->addLayout(side, 1, 2, std::max(row, 2), 1);
}

void ConstructSpec::Connect() {
  auto click = [this](QPushButton* b, void (ConstructSpec::*handler)()) {
    connect(b, &QPushButton::clicked, this, [this, handler] { CsRun([this, handler] { (this->*handler)(); }); });
  };
  click(AddFasade, &ConstructSpec::AddFasade_Click);
  click(DelFasade, &ConstructSpec::DelFasade_Click);
  click(StorIt, &ConstructSpec::StorIt_Click);
  click(store, &ConstructSpec::store_Click);
  click(Cancel, &ConstructSpec::Cancel_Click);
  // A choice in the list, the one already shown included; the window's own selections call the
  // handler themselves.
  connect(DataLista, &QComboBox::activated, this, [this] { CsRun([this] { DataLista_Click(); }); });
  connect(Namn, &QLineEdit::textChanged, this, [this] {
    // textChanged also fires when the program sets the text. Without the test, showing a record
    // would mark its name as changed at once.
    if (!programmatic_) CsRun([this] { Namn_Change(); });
  });
  for (int k = 0; k < kPanels; ++k)
    connect(MenuType[k], &QRadioButton::clicked, this, [this, k] { CsRun([this, k] { MenuType_Click(k); }); });
  for (int p = 0; p < kPanels; ++p) {
    // Another window writing into a U-value or solar-factor box counts as typing there.
    auto changed = [this, p](QLineEdit* box, void (ConstructSpec::*handler)(int)) {
      connect(box, &QLineEdit::textChanged, this, [this, p, handler] {
        if (!programmatic_) CsRun([this, p, handler] { (this->*handler)(p); });
      });
    };
    changed(Uval[p], &ConstructSpec::Uval_Change);
    changed(GlasPart[p], &ConstructSpec::GlasPart_Change);
    changed(SolarFactor[p], &ConstructSpec::SolarFactor_Change);
    // textEdited fires only for the user's own typing, so this box needs no test of programmatic_,
    // unlike the three above.
    connect(Thickness[p], &QLineEdit::textEdited, this, [this, p] { CsRun([this, p] { Thickness_KeyUp(p); }); });
    // The filter catches the moment the focus leaves a box, when its value is checked and copied
    // to the other panels.
    for (QLineEdit* box : {Uval[p], GlasPart[p], SolarFactor[p], Thickness[p]}) box->installEventFilter(this);
    // clicked is not emitted by setChecked. The handlers can therefore set the boxes of all panels
    // without calling themselves again; the same holds for the options below.
    connect(intshade[p], &QCheckBox::clicked, this, [this, p] { CsRun([this, p] { intshade_Click(p); }); });
    connect(skugg[p], &QCheckBox::clicked, this, [this, p] { CsRun([this, p] { skugg_Click(p); }); });
    for (int h = 0; h < 3; ++h) {
      const int x = 10 * p + h;
      connect(heavyness[x], &QRadioButton::clicked, this, [this, x] { CsRun([this, x] { heavyness_MouseUp(x); }); });
    }
    // activated reports only choices made by the user, so setCurrentIndex in the handler does not
    // start it again.
    connect(LeakageLista[p], &QComboBox::activated, this,
            [this, p](int entry) { CsRun([this, p, entry] { LeakageLista_Click(p, entry); }); });
    auto button = [this, p](QPushButton* b, void (ConstructSpec::*handler)(int)) {
      if (b != nullptr)
        connect(b, &QPushButton::clicked, this, [this, p, handler] { CsRun([this, p, handler] { (this->*handler)(p); }); });
    };
    button(Change_Leakage[p], &ConstructSpec::Change_Leakage_Click);
    button(skf[p], &ConstructSpec::skf_Click);
    button(WindowList[p], &ConstructSpec::WindowList_Click);
    button(UvalCalc[p], &ConstructSpec::UvalCalc_Click);
    button(UvalBaseCalc[p], &ConstructSpec::UvalBaseCalc_Click);
  }
}

void ConstructSpec::Form_Load() {
  TranslateForm(this, "en");
  // Kept apart because IndexToEdit changes with each choice in the list, while Cancel_Click still
  // needs the position the window was opened with.
  ReturnPosition = IndexToEdit;
  for (int p = 0; p < kPanels; ++p) {
    AreaL[p]->hide();
    Area[p]->hide();
  }
  nosel->show();
  nosel->raise();
  store->hide();
  // Nothing is loaded yet. Without this the first DataLista_Click would compare the empty working
  // copy with a construction and might ask to store it.
  OldIndexToEdit = -1;
  ApplyTips();
  // The leakage lists must be filled before a construction is shown, because ShowConstructData
  // selects an entry only if it exists. The marks this leaves on the lists are cleared by the
  // first DataLista_Click.
  SetLeakageList();
  FillDataLista();
  // With three constructions, 3 selects entry 2 and loads it, while 0 or 4 leaves the window
  // waiting for a choice.
  if (IndexToEdit > 0 && IndexToEdit <= DataLista->count()) {
    DataLista->setCurrentIndex(IndexToEdit - 1);
    DataLista_Click();
  } else {
    // A combo box selects its first entry by itself when it is filled, so having no choice must be
    // set explicitly.
    DataLista->setCurrentIndex(-1);
  }
  CenterFormInMainWindow(this);
}

void ConstructSpec::ApplyTips() {
  // The translation gives buttons their caption as tool tip; the waiting ones say why they wait.
  const QString notYet = CsQ(CsText(kMenuNotAvailableText));
  // An empty function object means that no dialog was installed for the button, which is then
  // disabled.
  const bool leakageEditor = static_cast<bool>(constructSpecLinks().ShowSetLeakageModal);
  const bool solarProtection = static_cast<bool>(buildingWindowLinks().ShowSolSkParModal);
  for (int p = 0; p < kPanels; ++p) {
    GlasPart[p]->setToolTip(CsQ(CsText(kCsGlasPartTipText)));
    SolarFactor[p]->setToolTip(CsQ(CsText(kCsSolarFactorTipText)));
    Area[p]->setToolTip(CsQ(CsText(kCsAreaTipText)));
    if (QPushButton* b = Change_Leakage[p]) {
      b->setEnabled(leakageEditor);
      if (!leakageEditor) b->setToolTip(notYet);
    }
    if (QPushButton* b = skf[p]) {
      b->setEnabled(solarProtection);
      if (!solarProtection) b->setToolTip(notYet);
    }
  }
}

bool ConstructSpec::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  // Coming back to the window translates it again, and the tips must be set anew after that. Once
  // unloaded_ is set the window is on its way out and its controls are left alone.
  if (e->type() == QEvent::WindowActivate && !unloaded_) CsRun([this] {
      TranslateForm(this, "en");
      ApplyTips();
    });
  return handled;
}

bool ConstructSpec::eventFilter(QObject* watched, QEvent* e) {
  if (watched == listHolder_ && e->type() == QEvent::Resize) {
    DataLista->setGeometry(listHolder_->rect());
    QStyleOptionComboBox option;
    // The style is asked where it would draw the list's text, because arrow width and borders
    // differ between styles. The answer is relative to the list, while Namn is a child of the
    // holder, hence the shift by the list's position.
    option.initFrom(DataLista);
    option.rect = DataLista->rect();
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect field =
        DataLista->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, DataLista);
    Namn->setGeometry(field.translated(DataLista->pos()));
    // Must lie above the list, or the list would take the clicks meant for the name.
    Namn->raise();
  }
  // Only focus moves accepted by EnvelopeFocusMove count as leaving a box. The loop then finds out
  // which panel and which field the watched box belongs to.
  if (e->type() == QEvent::FocusOut && EnvelopeFocusMove(e)) {
    for (int p = 0; p < kPanels; ++p) {
      if (watched == Uval[p]) CsRun([this, p] { Uval_LostFocus(p); });
      if (watched == GlasPart[p]) CsRun([this, p] { GlasPart_LostFocus(p); });
      if (watched == SolarFactor[p]) CsRun([this, p] { SolarFactor_LostFocus(p); });
      if (watched == Thickness[p]) CsRun([this, p] { Thickness_LostFocus(p); });
    }
  }
  // The event is passed on, so the box still handles its own loss of focus.
  return QDialog::eventFilter(watched, e);
}

void ConstructSpec::closeEvent(QCloseEvent* e) {
  // Set before the window goes, so that an activation arriving during the closing does not
  // translate it again.
  unloaded_ = true;
  // Not the dialog's own close handling: it rejects, which closes again.
  e->accept();
}

// The Escape key ends in reject, which is sent through close so that closeEvent runs on this way
// out too.
void ConstructSpec::reject() { close(); }

// Runs write with the change handlers switched off. The earlier state of the flag is put back, not
// simply false, so a nested call doesn't switch them on for the outer one; an exception restores
// it as well, or typing would be ignored from then on.
void ConstructSpec::SetProgrammatic(FunctionRef<void()> write) {
  const bool before = programmatic_;
  programmatic_ = true;
  try {
    write();
  } catch (...) {
    programmatic_ = before;
    throw;
  }
  programmatic_ = before;
}

// False without a supervisor, so the callers can use Supervisor freely once this has returned
// true.
bool ConstructSpec::FromFacadeWindow() const {
  return Supervisor != nullptr && Supervisor->SupervisorName() == kCsSupervisorName;
}

bool ConstructSpec::IsMarked(const QWidget* control) {
  if (control == nullptr) return false;
  const QPalette::ColorRole role = CsIsEntry(control) ? QPalette::Base : QPalette::Window;
  return control->palette().color(role) == kCsMarked;
}

// Entry n stands for construction n + 1. Refilling loses the selection, so each caller sets the
// current index afterwards.
void ConstructSpec::FillDataLista() {
  SetProgrammatic([this] {
    DataLista->clear();
    for (const std::string& name : ConstructNames()) DataLista->addItem(CsQ(name));
  });
}

void ConstructSpec::ShowPanel(int type) {
  // All six lie at one place; the stack shows the one chosen and hides the others.
  panels_->setCurrentIndex(type >= 0 && type < kPanels ? type : kConstructTypeAdvanced);
}

// Writes the working copy into all six panels. It runs as a programmatic write, because otherwise
// each setText would start a change handler that reads the box back into work_ and marks it.
void ConstructSpec::ShowConstructData() {
  SetProgrammatic([this] {
    Namn->setText(CsQ(work_.Name));
    // The option is set, not clicked: the record's own glass share stays in the working copy.
    const int type = work_.MenuType;
    if (type >= 0 && type < kPanels) {
      MenuType[type]->setChecked(true);
    } else {
      // An exclusive group refuses to uncheck its checked option, so exclusivity is lifted while
      // all are cleared for a record without a valid type.
      typeGroup_->setExclusive(false);
      for (QRadioButton* option : MenuType) option->setChecked(false);
      typeGroup_->setExclusive(true);
    }
    ShowPanel(type);
    for (int p = 0; p < kPanels; ++p) {
      // The range test protects the numbering: a heaviness of 10 in panel 0 would address option
      // 10, which belongs to panel 1.
      if (work_.heavyness >= 0 && work_.heavyness <= 2) heavyness[10 * p + work_.heavyness]->setChecked(true);
      if (work_.LeakageRef >= 0 && work_.LeakageRef < LeakageLista[p]->count())
        LeakageLista[p]->setCurrentIndex(work_.LeakageRef);
      Thickness[p]->setText(CsQ(work_.Thickness));
      GlasPart[p]->setText(CsQ(work_.GlasPart));
      SolarFactor[p]->setText(CsQ(work_.SolarFactor));
      Uval[p]->setText(CsQ(work_.Uval));
      intshade[p]->setChecked(work_.InternalShades != 0);
      skugg[p]->setChecked(work_.Shades != 0);
    }
  });
}

// Called after a construction is loaded and after StorIt_Click has stored it, so that yellow
// stands for a change made since then.
void ConstructSpec::ClearColor() {
  CsMark(Namn, false);
  for (int p = 0; p < kPanels; ++p) {
    for (QWidget* w : std::initializer_list<QWidget*>{Uval[p], Thickness[p], GlasPart[p], SolarFactor[p], Area[p],
                                                      LeakageLista[p], intshade[p], skugg[p], MenuType[p]})
      CsMark(w, false);
    for (int h = 0; h < 3; ++h) CsMark(heavyness[10 * p + h], false);
  }
}

// Changes to the construction shown so far are dealt with before the new one is loaded, since
// loading overwrites work_. Answering no to the question discards them.
void ConstructSpec::DataLista_Click() {
  const int selected = DataLista->currentIndex();
  if (selected < 0) return;
  nosel->hide();
  store->show();
  // IndexToEdit still names the previous construction here, although the list already shows the
  // new choice. OldIndexToEdit only tells whether there was one.
  if (OldIndexToEdit >= 0 && !ConstructDataUnchanged(IndexToEdit, work_)) {
    if (MsgBox(CsText(kCsStoreQuestionText), vbYesNo, CsText(kCsStoreQuestionTitle)) == vbYes) {
      StoreConstructData(IndexToEdit, work_);
      MarkProjectChanged();
      DataLista->setItemText(IndexToEdit - 1, CsQ(work_.Name));
    }
  }
  // Entry 0 is construction 1. From here on both numbers belong to the new choice, and
  // OldIndexToEdit no longer stops the store and delete buttons.
  IndexToEdit = OldIndexToEdit = static_cast<Integer>(selected + 1);
  LoadConstructData(IndexToEdit, work_);
  ShowConstructData();
  ClearColor();
}

// OldIndexToEdit is left as it is, so DataLista_Click still offers to store changes made to the
// previous construction before it shows the last entry of the list.
void ConstructSpec::AddFasade_Click() {
  if (!AddConstruct()) return;
  FillDataLista();
  DataLista->setCurrentIndex(DataLista->count() - 1);
  DataLista_Click();
}

void ConstructSpec::DelFasade_Click() {
  const int selected = DataLista->currentIndex();
  if (selected < 0 || OldIndexToEdit < 0) return;
  const Integer i = static_cast<Integer>(selected + 1);
  const std::string prompt =
      JoinLanguageTexts(kCsDeleteQuestionText, ProjectArchFile().Construct(i).Name, kCsDeleteQuestionEnd);
  if (MsgBox(prompt, vbYesNo, CsText(kCsDeleteQuestionTitle)) != vbYes) return;
  // Returns the list entry to select next, counted from 0, and not a construction number.
  const Integer entry = DeleteConstruct(i);
  FillDataLista();
  // Must come before DataLista_Click. Otherwise the working copy of the deleted construction could
  // be offered for storing under a number that may now belong to another one.
  OldIndexToEdit = -1;
  DataLista->setCurrentIndex(entry);
  DataLista_Click();
}

// The order is fixed: 0 is the U-value, 1 thickness, 2 glass share and 3 solar factor. The
// LostFocus methods pick their box by these positions. The names come from the labels, so messages
// use the wording the user sees.
std::vector<RangedBox> ConstructSpec::PanelBoxes(int p) const {
  const auto i = static_cast<std::size_t>(p);
  const auto name = [](const QLabel* label) { return label->text().toStdString(); };
  return {{Uval[i], RangedField::ConstructUValue, name(UvalL[i])},
          {Thickness[i], RangedField::ConstructThickness, name(ThicknessL[i])},
          {GlasPart[i], RangedField::ConstructGlassShare, name(GlasPartL[i])},
          {SolarFactor[i], RangedField::ConstructSolarFactor, name(SolarFactorL[i])}};
}

// Writes value only if the text passes the check; the change handlers ignore the result and rely
// on that.
bool ConstructSpec::Typed(QLineEdit* box, RangedField field, Single& value) const {
  const FieldCheck typed = CheckFieldText(field, box->text().toStdString());
  if (typed.ok) value = static_cast<Single>(typed.value);
  return typed.ok;
}

bool ConstructSpec::ShownPanelInRange() {
  // The other panels hold the shown one's values; a box a panel does not show is not asked.
  std::vector<RangedBox> shown;
  for (const RangedBox& b : PanelBoxes(panels_->currentIndex()))
    if (ReachableBox(b.box, this)) shown.push_back(b);
  return BoxesInRange(this, shown, {}, PassedText::AsTyped);
}

// Stores and leaves the window open. The range check comes first, because work_ keeps the last
// valid value while a box may show a text that was refused, and storing then would save something
// other than what is seen.
void ConstructSpec::StorIt_Click() {
  if (OldIndexToEdit < 0) return;
  if (!ShownPanelInRange()) return;
  MarkProjectChanged();
  StoreConstructData(IndexToEdit, work_);
  ClearColor();
  DataLista->setItemText(IndexToEdit - 1, CsQ(work_.Name));
  if (FromFacadeWindow()) {
    // The facade window's parts and its list show the stored name; the list keeps the names
    // alone and selects the stored construction.
    Supervisor->ConstructNr_Change();
    Supervisor->RefillValLista(IndexToEdit);
  }
}

// Stores and closes. A value out of range stops it before anything is written, and the window
// stays open for the correction.
void ConstructSpec::store_Click() {
  if (OldIndexToEdit >= 0 && !ShownPanelInRange()) return;
  if (OldIndexToEdit >= 0) StoreConstructData(IndexToEdit, work_);
  if (FromFacadeWindow()) Supervisor->ConstructNr_Change();
  MarkProjectChanged();
  // Cancel_Click undoes nothing that was stored; it refills the facade window's list where there
  // is one, and closes.
  Cancel_Click();
}

// Drops changes in the working copy without asking. The list entry passed on counts from 0 and is
// -1 if nothing is chosen, whereas ReturnPosition is the number the window was opened with.
void ConstructSpec::Cancel_Click() {
  if (FromFacadeWindow())
    Supervisor->RefillValLista(ConstructSpecReturnPosition(ReturnPosition, static_cast<Integer>(DataLista->currentIndex())));
  close();
}

// Runs for the user's click only. ShowConstructData checks the option without coming here, so
// ApplyConstructType does not alter a record that is merely being shown.
void ConstructSpec::MenuType_Click(int type) {
  ApplyConstructType(work_, static_cast<Integer>(type));
  for (QRadioButton* option : MenuType) CsMark(option, false);
  ShowPanel(type);
  CsMark(MenuType[type], true);
}

// Changes the working copy alone; the list shows the new name once the construction is stored.
void ConstructSpec::Namn_Change() {
  work_.Name = Namn->text().toStdString();
  CsMark(Namn, true);
}

// Brings the boxes of all panels to one value and marks them. The text is written from the number,
// so the box just left also takes on the program's own number format.
void ConstructSpec::ShowAllValues(std::array<QLineEdit*, kPanels>& boxes, Single value) {
  SetProgrammatic([&] {
    for (QLineEdit* box : boxes) {
      box->setText(CsQ(value));
      CsMark(box, true);
    }
  });
}

// A box's text that is no number in its range keeps the record's last value (never a silent 0);
// leaving the box names it and keeps the text for the correction.
void ConstructSpec::Uval_Change(int p) {
  Typed(Uval[p], RangedField::ConstructUValue, work_.Uval);
  CsMark(Uval[p], true);
}

void ConstructSpec::Uval_LostFocus(int p) {
  // Only a text within the range is copied. After a refused one the other panels keep their values
  // and the box keeps what was typed.
  if (LeftBoxInRange(this, PanelBoxes(p)[0])) ShowAllValues(Uval, work_.Uval);
}

void ConstructSpec::GlasPart_Change(int p) {
  Typed(GlasPart[p], RangedField::ConstructGlassShare, work_.GlasPart);
  CsMark(GlasPart[p], true);
}

void ConstructSpec::GlasPart_LostFocus(int p) {
  if (LeftBoxInRange(this, PanelBoxes(p)[2])) ShowAllValues(GlasPart, work_.GlasPart);
}

void ConstructSpec::SolarFactor_Change(int p) {
  Typed(SolarFactor[p], RangedField::ConstructSolarFactor, work_.SolarFactor);
  CsMark(SolarFactor[p], true);
}

void ConstructSpec::SolarFactor_LostFocus(int p) {
  if (LeftBoxInRange(this, PanelBoxes(p)[3])) ShowAllValues(SolarFactor, work_.SolarFactor);
}

void ConstructSpec::Thickness_KeyUp(int p) {
  Typed(Thickness[p], RangedField::ConstructThickness, work_.Thickness);
  CsMark(Thickness[p], true);
}

void ConstructSpec::Thickness_LostFocus(int p) {
  if (!LeftBoxInRange(this, PanelBoxes(p)[1])) return;
  // The text as typed, not the value read from it.
  const QString typed = Thickness[p]->text();
  SetProgrammatic([&] {
    for (QLineEdit* box : Thickness) {
      box->setText(typed);
      CsMark(box, true);
    }
  });
}

// Copies the state of the clicked box to all panels, so that each shows the same whichever type is
// chosen next. The record holds 1 or 0.
void ConstructSpec::intshade_Click(int p) {
  const bool on = intshade[p]->isChecked();
  work_.InternalShades = on ? 1 : 0;
  for (QCheckBox* box : intshade) {
    box->setChecked(on);
    CsMark(box, true);
  }
}

void ConstructSpec::skugg_Click(int p) {
  const bool on = skugg[p]->isChecked();
  work_.Shades = on ? 1 : 0;
  for (QCheckBox* box : skugg) {
    box->setChecked(on);
    CsMark(box, true);
  }
}

// Turns the option number into a heaviness from 0 to 2 and shows it in each panel. For heaviness 2
// the options 2, 12, 22, 32, 42 and 52 are checked and marked, and the marks on the others are
// removed.
void ConstructSpec::heavyness_MouseUp(int option) {
  const Integer h = HeavinessOfOption(static_cast<Integer>(option));
  if (h < 0 || h > 2) return;
  work_.heavyness = h;
  for (int q = 0; q < kPanels; ++q) {
    for (int k = 0; k < 3; ++k) CsMark(heavyness[10 * q + k], k == h);
    heavyness[10 * q + h]->setChecked(true);
  }
}

// entry counts from 0 and is stored as it is in LeakageRef. A negative entry, meaning no choice,
// leaves the record unchanged.
void ConstructSpec::LeakageLista_Click(int p, int entry) {
  if (entry < 0) return;
  work_.LeakageRef = static_cast<Integer>(entry);
  for (QComboBox* list : LeakageLista) {
    CsMark(list, true);
    // An entry beyond the end would clear the selection of the list, so it is not passed on.
    if (entry < list->count()) list->setCurrentIndex(entry);
  }
}

// The panel number has no effect in the handler, which updates all lists, so 0 serves for each
// case.
void ConstructSpec::ChooseLeakage(int entry) { LeakageLista_Click(0, entry); }

void ConstructSpec::SetLeakageList() { SetLeakageList(ChosenLeakage(work_.LeakageRef)); }

// A leakage record is referred to by its position, which can shift when the list is edited. The
// caller therefore passes the record itself, and its position is looked up again after the change.
void ConstructSpec::SetLeakageList(const std::shared_ptr<LeakageData>& chosen) {
  const std::vector<std::string> names = LeakageNames();
  const Integer ref = LeakageRefAfterRefill(chosen, work_.LeakageRef);
  for (QComboBox* list : LeakageLista) {
    list->clear();
    for (const std::string& name : names) list->addItem(CsQ(name));
  }
  // The refill is a choice in the lists, which stays on the record chosen before.
  if (!names.empty()) ChooseLeakage(ref);
}

// Takes the result of a U-value calculator. The number is put into work_ directly, because the
// programmatic write below keeps Uval_Change from doing it. The range is checked when the
// construction is stored.
void ConstructSpec::SetUVal(const std::string& text) {
  work_.Uval = ConstructNumber(text);
  SetProgrammatic([&] {
    for (QLineEdit* box : Uval) {
      box->setText(CsQ(text));
      CsMark(box, true);
    }
  });
}

void ConstructSpec::Change_Leakage_Click(int p) {
  const auto& show = constructSpecLinks().ShowSetLeakageModal;
  if (!show) return;
  // Must be fetched before the editor opens; afterwards the old position might already stand for
  // another record.
  const std::shared_ptr<LeakageData> chosen = ChosenLeakage(work_.LeakageRef);
  // The editor is given a number counted from 1, so list entry 0 becomes 1 and no selection
  // becomes 0.
  show(static_cast<Integer>(LeakageLista[p]->currentIndex() + 1));
  SetLeakageList(chosen);
}

void ConstructSpec::skf_Click(int p) {
  const auto& show = buildingWindowLinks().ShowSolSkParModal;
  if (!show) return;
  // The dialog takes no arguments and works on a shared slot. The parameters have to be put there
  // before it opens, or it would show what an earlier use left behind.
  PutSolarParametersIntoSlot(work_);
  show();
  // Taken back whichever button closed the dialog; nothing is marked.
  TakeSolarParametersFromSlot(work_);
}

void ConstructSpec::WindowList_Click(int p) { WinList::ShowModal(this); }

// The result does not come back as a return value but through the ConstructSpecSetUVal link, which
// calls SetUVal; the same goes for the calculator below.
void ConstructSpec::UvalCalc_Click(int p) { Uval_calc::ShowModal(this, static_cast<Integer>(p)); }

void ConstructSpec::UvalBaseCalc_Click(int p) { Uvalplatta::Show(this, 0, static_cast<Integer>(p), true); }

// Fills in the links through which other windows open this dialog and the calculators reach it, so
// that they need not know its class. It has to run before the first of them is used.
void InstallConstructSpecLinks() {
  buildingWindowLinks().ShowConstructSpecModal = [](ConstructSpecSupervisor* supervisor, Integer indexToEdit,
                                                     bool hideStore) {
    ConstructSpec::ShowModal(supervisor, indexToEdit, hideStore);
  };
  // The layer calculator names no window: the open construction window takes it.
  uvalCalcLinks().ConstructSpecSetUVal = [](const std::string& text) {
    // Without an open construction window the result is dropped.
    if (ConstructSpec* window = ConstructSpec::Loaded()) window->SetUVal(text);
  };
  uvalplattaLinks().ConstructSpecSetUVal = [](QWidget* sender, const std::string& text) {
    // This calculator passes on the window that opened it. A sender of another class gives null in
    // the cast and is ignored.
    if (auto* window = qobject_cast<ConstructSpec*>(sender)) window->SetUVal(text);
  };
}

}  // namespace qn7::gui

#include "moc_construct_details.cpp"
