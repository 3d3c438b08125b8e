/*
 * Builds the approval dialog's controls in code and ties their signals to the Qt-free logic_,
 * which reaches the controls through form_. An item number is the common key: it indexes the value
 * box, its tick and the calculated label, and the tables of texts and ranges follow the same
 * order. Most signals go through Run, which ignores them until loading has succeeded and reports
 * what they throw. ShowModal drives the whole course: it creates the dialog, hands it the plan,
 * runs it and makes sure that StatusFlag holds an answer afterwards.
 */
#include "gui/dialogs/building/accknow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Both kinds of page use the same control names, so the offset keeps name and index together
// unique: the caption DataL 3 of the revision page is DataL 203 on the interpretation page.
constexpr int kAccknowTolkningOffset = 200;  // the interpretation tabs' copies of the captions
constexpr double kAccknowPictureTwips = 2535;
constexpr double kAccknowBoxTwips = 1000;

// The Swedish design caption, the number of its text in the language file and the unit. Units are
// shown as they stand, with text number 0.
struct AccknowRowText {
  const char* caption;
  int text;
  const char* unit;
};

// The order is the row number k of AccknowRoofItem and AccknowFacadeItem and must match
// kAccknowFacadeFields. Rows 0 to 2 belong to the wall and 3 to 8 to the window; BuildGrid puts
// its headings before rows 0 and 3.
constexpr AccknowRowText kAccknowFacadeRowTexts[kAccknowFacadeRows] = {
    {"Area", 1961, "[m²]"},
    {"Tyngd", 1945, "[-]"},
    {"U-Värde", 1934, "[W/m²·°C]"},
    {"Area", 2029, "[m²]"},
    {"Fönsterarea/Glasarea", 2018, "[%]"},
    {"Solfaktor", 855, "[-]"},
    {"Yttre solskydd", 858, "[-]"},
    {"Yttre avskuggning", 2504, "[-]"},
    {"U-Värde", 2503, "[W/m²·°C]"},
};

// Items 45..53.
constexpr AccknowRowText kAccknowSingleRowTexts[9] = {
    {"Bottenplattans area", 3997, "[m²]"},
    {"Yta som används för fördelning av internvärmegenerering (Total golv area)", 4004, "[m²]"},
    {"Inre volym", 3998, "[m³]"},
    {"Intern termisk massa (2000000=tung 500000=medel 100000=lätt)", 3996, "[J/(m²K)]"},
    {"Luftläckage i byggnads stommen uttryckt i [oms/tim]", 3978, "[1/h]"},
    {"Luftläckagets variation med avseende på termisk drivkraft", 3979, "[1/h]"},
    {"Antal plan", 3993, "[-]"},
    {"Bottenplattans u-värde", 3995, "[W/m²·°C]"},
    {"Marktemperatur", 3994, "[°C]"},
};

// The order is the row number r of AccknowShadeItem and must match kAccknowShadeFields, or a value
// would be checked against another quantity's range.
constexpr AccknowRowText kAccknowShadeRowTexts[kAccknowShadeRows] = {
    {"Direkt, varm period", 4325, "[-]*"},
    {"Diffus, varm period", 4326, "[-]*"},
    {"Varm bryt-temperatur", 4327, "[°C]"},
    {"Kall bryt-temperatur", 4328, "[°C]"},
    {"Direkt, kall period", 4323, "[-]*"},
    {"Diffus Kall period.", 4324, "[-]*"},
};

// Column captions: the roof (or the horizontal surface) and the four directions.
struct AccknowColumnText {
  const char* caption;
  int text;
};
// Index 0 is the roof, which has its own item function; 1 to 4 are passed as the direction to
// AccknowFacadeItem. Reordering the columns would put values under the wrong heading.
constexpr AccknowColumnText kAccknowGridColumns[5] = {{"Tak", 1858}, {"Söder", 620}, {"Öster", 618}, {"Väster", 619}, {"Norr", 617}};
constexpr AccknowColumnText kAccknowShadeColumns[5] = {{"Horisontell", 9831}, {"Söder", 620}, {"Öster", 618}, {"Väster", 619}, {"Norr", 617}};
// Explains the asterisk in the units "[-]*" of the shading rows.
constexpr const char* kAccknowFootnote = "* 1 = ingen avskuggning, 0 = full avskuggning";

QLabel* AccknowCaption(QWidget* parent, const char* name, int index, const char* caption, int text) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, text);
}

// A row's or column's caption in the window's language.
std::string AccknowText(const char* caption, int text) {
  // Number 0 skips the lookup, and an empty translation falls back on the Swedish caption, so that
  // a box named in a range message has a name.
  const std::string translated = text != 0 ? popt().Language().Strings(static_cast<Integer>(text)) : std::string();
  return translated.empty() ? std::string(caption) : translated;
}

// The facade rows' quantities in their order: the wall's area, heaviness and U-value, the
// window's area, glass share, solar factor, the two shadings and its U-value.
constexpr RangedField kAccknowFacadeFields[kAccknowFacadeRows] = {
    RangedField::WallArea,           RangedField::WallHeaviness,     RangedField::WallUValue,
    RangedField::WindowArea,         RangedField::WindowGlassShare,  RangedField::WindowSolarFactor,
    RangedField::SolarShadeFactor,   RangedField::SolarShadeFactor,  RangedField::WindowUValue};
// Items 45..53.
constexpr RangedField kAccknowSingleFields[9] = {
    RangedField::SlabArea,     RangedField::FloorArea,    RangedField::InnerVolume,
    RangedField::RoofHeaviness, RangedField::Leakage,     RangedField::LeakageAt20K,
    RangedField::Storeys,      RangedField::SlabUValue,   RangedField::GroundTemperature};
// The shading rows: two factors of the warm period, its and the cold period's break temperature,
// two factors of the cold period.
constexpr RangedField kAccknowShadeFields[kAccknowShadeRows] = {
    RangedField::SolarShadeFactor,   RangedField::SolarShadeFactor, RangedField::OutdoorTemperature,
    RangedField::OutdoorTemperature, RangedField::SolarShadeFactor, RangedField::SolarShadeFactor};

}  // namespace

void AccknowTick::mouseReleaseEvent(QMouseEvent* event) {
  // The base class comes first, so the handler sees the tick as the click left it. A release
  // outside the box also reports, with the tick unchanged; toggling from the keyboard does not
  // come this way.
  QCheckBox::mouseReleaseEvent(event);
  if (onMouseUp) onMouseUp();
}

// The records are set and the controls built before Form_Load, which works on them through form_.
// Text changes made while loading reach Run with loaded_ still false and are ignored. If loading
// throws, the error is reported, the timer is not started and loaded_ stays false, which ShowModal
// checks before showing the dialog.
Accknow::Accknow(GraphResultClass& calc, GraphResultClass& reviderat, QWidget* parent) : QDialog(parent) {
  setObjectName(kAccknowFormName);
  setWindowTitle(QString::fromUtf8("QN7 har räknat ut följande värden ur grafen godkänn eller ändra till rätt värden"));
  SetTextNumber(this, 4000);
  setModal(true);
  logic_.Calc = &calc;
  logic_.Reviderat = &reviderat;
  form_ = std::make_unique<QtTranslatableForm>(this);
  Build();
  RegisterWindow(this);
  try {
    logic_.Form_Load(*form_);
    loaded_ = true;
    MyTimer->start();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

Accknow::~Accknow() = default;

// Catches everything, because an exception must not travel out through Qt's event handling. The
// caller cannot tell that the handler failed; Acnolige_Click, which needs to know, has its own try
// block.
void Accknow::Run(FunctionRef<void()> handler) {
  if (!loaded_) return;
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void Accknow::Build() {
  SNAP = NamedControl(new QTabWidget(this), "SNAP");
  SNAP->addTab(BuildGrid(true), QString::fromUtf8("Indata till beräkning"));
  SNAP->addTab(BuildGrid(false), QString::fromUtf8("Tolkning"));
  SNAP->addTab(BuildShadeTable(true), QString::fromUtf8("Solskyddsfaktorer"));
  SNAP->addTab(BuildShadeTable(false), QString::fromUtf8("Tolkning av graf"));
  SNAP->setCurrentIndex(0);

  Refersh = MakeButton(this, "Refersh", "återställ", -1, 643);
  Acnolige = MakeButton(this, "Acnolige", "Ok", -1, 286);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 287);
  MyTimer = NamedControl(new QTimer(this), "MyTimer");
  // Fires once per start, 100 ms after the constructor starts it at the earliest, and needs a
  // running event loop to do so.
  MyTimer->setSingleShot(true);
  MyTimer->setInterval(100);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Refersh);
  buttons->addStretch(1);
  buttons->addWidget(Acnolige);
  buttons->addWidget(Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SNAP);
  layout->addWidget(BuildLowerPart());
  layout->addLayout(buttons);

  // Needs the two revision pages built above: the box and the tick of each item listed are used
  // without a null test. The item is captured by value because the connections outlive the loop;
  // the inner lambda may capture by reference since Run calls it at once.
  for (const Integer item : AccknowItems()) {
    QLineEdit* box = DataOut[static_cast<std::size_t>(item)];
    connect(box, &QLineEdit::textChanged, this, [this, item] { Run([&] { logic_.DataOut_Change(*form_, item); }); });
    DataCC[static_cast<std::size_t>(item)]->onMouseUp = [this, item] {
      Run([&] { logic_.DataCC_MouseUp(*form_, item); });
    };
  }
  connect(Refersh, &QPushButton::clicked, this, [this] { Run([&] { logic_.Refersh_Click(*form_); }); });
  connect(Acnolige, &QPushButton::clicked, this, &Accknow::Acnolige_Click);
  connect(Cancel, &QPushButton::clicked, this, &Accknow::Cancel_Click);
  connect(MyTimer, &QTimer::timeout, this, [this] { Run([&] { logic_.MyTimer_Timer(*form_); }); });
  // The signal also comes when the current row is changed by code, so a selection made by the
  // logic draws the pictures too.
  connect(Intervalllist, &QListWidget::currentRowChanged, this, &Accknow::DrawChosen);
  // A picture given its size is drawn again at that size.
  connect(snitt, &CanvasWidget::resized, this, &Accknow::DrawChosen);
  connect(Side, &CanvasWidget::resized, this, &Accknow::DrawChosen);
  connect(WievAda, &CanvasWidget::resized, this, [this] { Run([&] { logic_.RedrawOverview(WievAda->canvas()); }); });
}

// The facade grid with the roof column and the single values below, either as boxes with their
// ticks (revision) or as the computed labels (interpretation).
QWidget* Accknow::BuildGrid(bool revision) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const int offset = revision ? 0 : kAccknowTolkningOffset;
  // Column 0 holds the row's caption, columns 1 to 10 five pairs of box and tick, and 11 the unit.
  // Pair c starts at 1 + 2 * c, so Norr (c = 4) takes columns 9 and 10.
  const int unitColumn = 11;
  const auto place = [&](Integer item, int row, int column) { PlaceItem(grid, item, row, column, revision); };
  for (int c = 0; c < 5; ++c) {
    QLabel* head = AccknowCaption(page, "vstrl", offset + c, kAccknowGridColumns[c].caption, kAccknowGridColumns[c].text);
    grid->addWidget(head, 0, 1 + 2 * c, 1, 2);
  }
  int row = 1;
  for (Integer k = 0; k < kAccknowFacadeRows; ++k) {
    // A heading takes a grid row of its own. "Fasader" stands in row 1 with k = 0 to 2 in rows 2
    // to 4, "FÖNSTER" in row 5 with k = 3 in row 6. The indexes 9 and 10 follow the row captions'
    // 0 to 8.
    if (k == 0 || k == 3)
      grid->addWidget(k == 0 ? AccknowCaption(page, "DataL", offset + 9, "Fasader", 1927)
                             : AccknowCaption(page, "DataL", offset + 10, "FÖNSTER", 2008),
                      row++, 0);
    const AccknowRowText& r = kAccknowFacadeRowTexts[k];
    grid->addWidget(AccknowCaption(page, "DataL", offset + k, r.caption, r.text), row, 0);
    place(AccknowRoofItem(k), row, 1);
    for (Integer c = 1; c <= 4; ++c) place(AccknowFacadeItem(c, k), row, 1 + 2 * c);
    grid->addWidget(AccknowCaption(page, "DataLS", offset + k, r.unit, 0), row, unitColumn);
    ++row;
  }
  for (Integer item = 45; item <= 53; ++item) {
    const AccknowRowText& r = kAccknowSingleRowTexts[item - 45];
    QLabel* caption = nullptr;
    // The captions of items 49 and 50 have names of their own on the revision page; their copies
    // on the interpretation page are DataxL 249 and 250.
    if (revision && item == 49) {
      caption = AccknowCaption(page, "leakingtext", 0, r.caption, r.text);
    } else if (revision && item == 50) {
      caption = AccknowCaption(page, "leakfakttext", -1, r.caption, r.text);
    } else {
      caption = AccknowCaption(page, "DataxL", offset + item, r.caption, r.text);
    }
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption spans columns 0 to 8, which leaves the last pair, 9 and 10, for the value.
    grid->addWidget(caption, row, 0, 1, 9);
    place(item, row, 9);
    const char* unit = !revision && item == 51 ? "[st]" : r.unit;
    grid->addWidget(AccknowCaption(page, "DataLS", offset + item, unit, 0), row, unitColumn);
    ++row;
  }
  // The empty row below takes the spare height, so the rows above stay close together.
  grid->setRowStretch(row, 1);
  return page;
}

// An item's box with its tick to the right (revision), or its computed label over both columns.
void Accknow::PlaceItem(QGridLayout* grid, Integer item, int row, int column, bool revision) {
  // Called once for each kind of page, so that an item ends up with box, tick and label. The item
  // must lie in 0 to 129, the size of the three arrays, as the index is not checked. The controls
  // belong to the page, the grid's parent widget.
  QWidget* page = grid->parentWidget();
  const auto n = static_cast<std::size_t>(item);
  const int width = LayoutPixels(kAccknowBoxTwips);
  if (revision) {
    DataOut[n] = NamedControl(new QLineEdit(page), "DataOut", item);
    DataOut[n]->setFixedWidth(width);
    DataCC[n] = NamedControl(new AccknowTick(page), "DataCC", item);
    grid->addWidget(DataOut[n], row, column);
    grid->addWidget(DataCC[n], row, column + 1);
    return;
  }
  Data[n] = NamedControl(new QLabel(page), "Data", item);
  // A label does not paint its background by itself; without this the white Window colour set
  // below would not show.
  Data[n]->setAutoFillBackground(true);
  QPalette white = Data[n]->palette();
  white.setColor(QPalette::Window, Qt::white);
  Data[n]->setPalette(white);
  Data[n]->setMinimumWidth(width);
  grid->addWidget(Data[n], row, column, 1, 2);
}

// Uses the same columns as BuildGrid, so PlaceItem serves both. Row r of the table stands in grid
// row 1 + r, with the footnote below the last one.
QWidget* Accknow::BuildShadeTable(bool revision) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const int offset = revision ? 0 : kAccknowTolkningOffset;
  for (int f = 0; f < 5; ++f)
    grid->addWidget(AccknowCaption(page, "ShadeV", offset + f, kAccknowShadeColumns[f].caption, kAccknowShadeColumns[f].text), 0, 1 + 2 * f, 1, 2);
  for (Integer r = 0; r < kAccknowShadeRows; ++r) {
    const int row = 1 + r;
    grid->addWidget(AccknowCaption(page, "ShadeL", offset + r, kAccknowShadeRowTexts[r].caption, kAccknowShadeRowTexts[r].text), row, 0);
    for (Integer f = 0; f < 5; ++f) {
      PlaceItem(grid, AccknowShadeItem(r, f), row, 1 + 2 * f, revision);
    }
    grid->addWidget(AccknowCaption(page, "ShadeLS", offset + r, kAccknowShadeRowTexts[r].unit, 0), row, 11);
  }
  QLabel* note = AccknowCaption(page, "Fotnot", revision ? 0 : 1, kAccknowFootnote, 4329);
  grid->addWidget(note, 1 + kAccknowShadeRows, 0, 1, 12);
  grid->setRowStretch(2 + kAccknowShadeRows, 1);
  return page;
}

QWidget* Accknow::BuildLowerPart() {
  auto* part = new QWidget(this);
  Label1 = MakeLabel(part, "Label1", "Höjdintervall", 4006);
  Intervalllist = NamedControl(new QListWidget(part), "Intervalllist");
  const int side = LayoutPixels(kAccknowPictureTwips);
  const auto picture = [&](const char* name, Long background) {
    auto* p = NamedControl(new CanvasWidget(part), name);
    p->setFixedSize(side, side);
    p->canvas().SetBackColor(background);
    return p;
  };
  snitt = picture("snitt", kAccknowPictureBack);
  Side = picture("Side", kAccknowPictureBack);
  WievAda = picture("WievAda", kColourWhite);
  Label4 = MakeLabel(snitt, "Label4", "Top view", 2379);
  Label3 = MakeLabel(Side, "Label3", "side view", 2380);
  // These labels lie directly on the pictures, outside any layout, so they have to be placed and
  // sized by hand.
  for (QLabel* l : {Label3, Label4}) {
    l->move(2, 2);
    l->adjustSize();
  }
  auto* list = new QVBoxLayout;
  list->addWidget(Label1);
  list->addWidget(Intervalllist, 1);
  auto* row = new QHBoxLayout(part);
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(list, 1);
  row->addWidget(snitt);
  row->addWidget(Side);
  row->addWidget(WievAda);
  return part;
}

// Passes through Run, so nothing happens when the dialog failed to load.
void Accknow::SetData(const PlanModel& plan) {
  Run([&] { logic_.SetData(*form_, WievAda->canvas(), plan); });
}

void Accknow::DrawChosen() {
  // Both sections are drawn again whichever of them was resized. The plan is taken from
  // Graph_Menu(), the same one ShowModal passes to SetData.
  Run([&] { logic_.Intervalllist_Click(*form_, snitt->canvas(), Side->canvas(), Graph_Menu()); });
}

void Accknow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events can come more than once, but activation runs a single time. The flag is set before
  // the handler, so neither a failure nor a further show event during it starts it again.
  if (activated_) return;
  activated_ = true;
  Run([&] {
    logic_.Form_Activate(*form_);
    // The captions may have another length after activation, and no layout adjusts these two.
    for (QLabel* l : {Label3, Label4}) l->adjustSize();
  });
}

// Gathers the revised boxes with their quantity and a readable name, then lets BoxesInRange judge
// them together.
bool Accknow::RevisedInRange() {
  std::vector<RangedBox> boxes;
  // Only a value the user gave: a ticked box whose text is not the calculated one beside it.
  const auto add = [&](Integer item, RangedField field, const std::string& name) {
    const auto n = static_cast<std::size_t>(item);
    if (DataOut[n] == nullptr || DataCC[n] == nullptr || !DataCC[n]->isChecked()) return;
    // The texts are compared, not the numbers: "0.50" beside a calculated "0.5" counts as given by
    // the user and is checked.
    if (Data[n] != nullptr && DataOut[n]->text() == Data[n]->text()) return;
    boxes.emplace_back(DataOut[n], field, name);
  };
  for (Integer k = 0; k < kAccknowFacadeRows; ++k) {
    const std::string row = AccknowText(kAccknowFacadeRowTexts[k].caption, kAccknowFacadeRowTexts[k].text);
    for (Integer c = 0; c <= 4; ++c) {
      const AccknowColumnText& column = kAccknowGridColumns[c];
      // The name joins row and column, for example "Area, Söder" when there is no translation.
      add(c == 0 ? AccknowRoofItem(k) : AccknowFacadeItem(c, k), kAccknowFacadeFields[k],
          row + ", " + AccknowText(column.caption, column.text));
    }
  }
  for (Integer item = 45; item <= 53; ++item) {
    const AccknowRowText& r = kAccknowSingleRowTexts[item - 45];
    add(item, kAccknowSingleFields[item - 45], AccknowText(r.caption, r.text));
  }
  for (Integer r = 0; r < kAccknowShadeRows; ++r)
    for (Integer f = 0; f < 5; ++f)
      add(AccknowShadeItem(r, f), kAccknowShadeFields[r],
          AccknowText(kAccknowShadeRowTexts[r].caption, kAccknowShadeRowTexts[r].text) + ", " +
              AccknowText(kAccknowShadeColumns[f].caption, kAccknowShadeColumns[f].text));
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

void Accknow::Acnolige_Click() {
  if (!loaded_) return;
  // The range check comes before the logic stores anything; on a value out of range the dialog
  // stays open.
  if (!RevisedInRange()) return;
  // Run is not used here because it swallows the error, and the dialog would then close as
  // approved.
  try {
    logic_.Acnolige_Click(*form_);
  } catch (...) {
    // Nothing was stored: the dialog stays with what the user typed.
    ReportUnhandledError(std::current_exception());
    return;
  }
  // Marks the dialog as answered before it closes, so that a later reject() does not report a
  // cancel after an approval.
  answered_ = true;
  accept();
}

void Accknow::Cancel_Click() { reject(); }

// Escape and the window's close button end up here as well as "Avbryt". The logic is told of the
// cancel once at most, and not after an approval.
void Accknow::reject() {
  if (!answered_) {
    answered_ = true;
    logic_.Cancel_Click();
  }
  QDialog::reject();
}

void Accknow::ShowModal() {
  PlanModel& plan = Graph_Menu();
  // Zero means not yet answered; a value still at or below 0 at the end becomes 2.
  plan.StatusFlag = 0;
  // The constructor takes the revised record by reference, so it must exist first. The plan owns
  // it and keeps it beyond the dialog's life.
  if (!plan.Rev) plan.Rev = std::make_shared<GraphResultClass>();
  // The main window is the parent and could destroy the dialog while exec runs. The QPointer is
  // then null and the delete below does nothing, where a plain pointer would be deleted twice.
  QPointer<Accknow> dialog = new Accknow(plan.Results(), *plan.Rev, MainWindow());
  if (dialog->Loaded()) {
    dialog->SetData(plan);
    dialog->exec();
  }
  delete dialog.data();
  // A dialog that could not load, or that ended without an answer, hands nothing over.
  if (plan.StatusFlag <= 0) plan.StatusFlag = 2;
}

// The link captures nothing, so installing it again does no more than set the same call.
void InstallAccknowLinks() { buildingWindowLinks().ShowAccknowModal = [] { Accknow::ShowModal(); }; }

}  // namespace qn7::gui

#include "moc_accknow.cpp"
