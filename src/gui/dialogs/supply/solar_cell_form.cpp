/*
 * Draws the solar-cell production of the heat supply on a canvas and offers the figures for export
 * and the picture for printing. Building the window makes the controls, sets their starting state
 * and only then connects their signals. From there on each change of a choice leads to
 * RedrawDiagram, which copies the controls' state into the shared view object and draws from it.
 * Export reads that same view, while printing takes a snapshot of the canvas, so both follow the
 * last redraw.
 */
#include "gui/dialogs/supply/solar_cell_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "dialogs/supply/solar_cell_diagrams.h"
#include "dialogs/supply/solar_cell_production.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/supply/heat_supply.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace solar_cell_form_layout {

constexpr char kSolarCellFormName[] = "SolarCell_Form";
// The picture and column sizes reach the widgets only through LayoutPixels. Half the picture,
// 6007.5 by 3367.5 before that conversion, is the smallest size the canvas may shrink to.
constexpr double kSolarCellPictureWidth = 12015;
constexpr double kSolarCellPictureHeight = 6735;
constexpr double kSolarCellColumnWidth = 2175;

// Buttons with the same parent exclude one another in Qt, so the group box passed as parent is
// what makes the options one choice. The index tells apart buttons that share a name.
QRadioButton* SolarCellOption(QWidget* parent, const char* name, int index, const char* caption) {
  return NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index);
}

// The left text of a pair has to stay the same as the Swedish caption set on the control, so a
// caption reworded in Build needs the same change here. The unit captions such as "kWh" have no
// pair and read the same in both languages.
constexpr CaptionPair kSolarCellEnglish[] = {
    {"SOLCELLER", "SOLAR CELLS"},
    {"Typ", "Type"},
    {"Månader", "Months"},
    {"Utetemperatur", "Outdoor temperature"},
    {"Sort", "Unit"},
    {"Visad värmeenhet", "Shown heat unit"},
    {"Totalen för varje enhet", "The total of each unit"},
    {"Fastighetsbelysning", "Building lighting"},
    {"Fastighetsmaskiner", "Building machines"},
    {"Fastighetsel extra", "Extra building electricity"},
    {"Kompressor luftkyla", "Compressor, air cooling"},
    {"Kompressor vattenkyla", "Compressor, water cooling"},
    {"Fläktel", "Fan electricity"},
    {"Brukarbelysning", "Tenant lighting"},
    {"Brukarmaskiner", "Tenant machines"},
    {"Brukarextrael", "Extra tenant electricity"},
    {"Radiatorvärme", "Radiator heat"},
    {"Värme ventilation", "Ventilation heat"},
    {"Värme varmvatten", "Hot-water heat"},
    {"Exportera till MS Excel", "Export to MS Excel"},
    {"Skriv ut", "Print"},
    {"Ok", "OK"},
};

}  // namespace solar_cell_form_layout

// MyPrimEnergy() is dereferenced at once, so a heat supply must exist before the window is made.
// The captions are exchanged after Build because the controls must exist first, and loading comes
// last.
SolarCell_Form::SolarCell_Form(QWidget* parent)
    : FormWindow(parent), view_(std::make_unique<SolarCellProductionView>(*MyPrimEnergy())) {
  SetUpForm(solar_cell_form_layout::kSolarCellFormName, "SOLCELLER");
  Build();
  ShowCaptionsInEnglish(this, solar_cell_form_layout::kSolarCellEnglish);
  LoadForm();
}

// Defined here and not in the header, where the view is only forward-declared: the unique_ptr
// needs the complete type to delete it.
SolarCell_Form::~SolarCell_Form() { ForgetInstance(); }

void SolarCell_Form::Build() {
  using namespace solar_cell_form_layout;
  auto* outer = new QHBoxLayout(this);
  MP = NamedControl(new CanvasWidget(this), "MP");
  MP->setMinimumSize(LayoutPixels(kSolarCellPictureWidth / 2), LayoutPixels(kSolarCellPictureHeight / 2));
  MP->resize(LayoutPixels(kSolarCellPictureWidth), LayoutPixels(kSolarCellPictureHeight));
  MP->canvas().SetBackColor(kColourWhite);
  outer->addWidget(MP, 1);

  auto* column = new QVBoxLayout;
  auto* type = NamedControl(new QGroupBox(QString::fromUtf8("Typ"), this), "Frame2");
  auto* typeLayout = new QVBoxLayout(type);
  DiagramType[0] = SolarCellOption(type, "DiagramType", 0, "Månader");
  DiagramType[1] = SolarCellOption(type, "DiagramType", 1, "Utetemperatur");
  for (QRadioButton* b : DiagramType) typeLayout->addWidget(b);
  // The starting choices are checked before any signal is connected, so building the window causes
  // no redraw.
  DiagramType[0]->setChecked(true);
  column->addWidget(type);

  auto* sort = NamedControl(new QGroupBox(QString::fromUtf8("Sort"), this), "Frame3");
  auto* sortLayout = new QVBoxLayout(sort);
  Sort_[0] = SolarCellOption(sort, "Sort_", 0, "kWh");
  Sort_[1] = SolarCellOption(sort, "Sort_", 1, "MWh");
  Sort_[2] = SolarCellOption(sort, "Sort_", 2, "Wh/m²");
  for (QRadioButton* b : Sort_) sortLayout->addWidget(b);
  Sort_[0]->setChecked(true);
  column->addWidget(sort);

  auto* units = NamedControl(new QGroupBox(QString::fromUtf8("Visad värmeenhet"), this), "Unit_Check_Frame");
  auto* unitLayout = new QVBoxLayout(units);
  // Entry 0 is named but hidden, left out of the layout and never connected, which lets the array
  // index equal the category number from 1 up. With 13 entries in Unit_Check, kCategories may be
  // at most 12.
  Unit_Check[0] = NamedControl(new QCheckBox(QString::fromUtf8("Totalen för varje enhet"), units), "Unit_Check", 0);
  Unit_Check[0]->hide();
  for (int c = 1; c <= SolarCellProductionView::kCategories; ++c) {
    Unit_Check[c] = NamedControl(
        new QCheckBox(QString::fromStdString(SolarCellProductionView::CategoryCaption(c)), units), "Unit_Check", c);
    Unit_Check[c]->setChecked(true);
    unitLayout->addWidget(Unit_Check[c]);
  }
  column->addWidget(units);
  column->addStretch(1);

  Export = MakeButton(this, "Export", "Exportera till MS Excel");
  PrintButton = MakeButton(this, "PrintButton", "Skriv ut");
  ok = MakeButton(this, "ok", "Ok", 0);
  for (QPushButton* b : {Export, PrintButton, ok}) {
    b->setFixedWidth(LayoutPixels(kSolarCellColumnWidth));
    column->addWidget(b);
  }
  outer->addLayout(column);

  const ResultOutputLinks& links = resultOutputLinks();
  // Printing needs both links. They are tested once, while the window is built, so a link set
  // later does not enable the button of an open window.
  if (!links.PreparePrinter || !links.PrintBlankett) {
    PrintButton->setEnabled(false);
    PrintButton->setToolTip(QString::fromStdString(popt().Language().Strings(kOutputNotAvailableText)));
  }

  // Changing a choice toggles two buttons: going from "kWh" to "MWh" sends false from the first
  // and true from the second. Acting only on true gives one redraw per change.
  for (QRadioButton* b : DiagramType)
    connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) RedrawDiagram(); });
  for (QRadioButton* b : Sort_)
    connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) RedrawDiagram(); });
  // The category boxes are independent of one another, so both ticking and clearing one has to
  // redraw.
  for (int c = 1; c <= SolarCellProductionView::kCategories; ++c)
    connect(Unit_Check[c], &QCheckBox::toggled, this, [this] { RedrawDiagram(); });
  connect(Export, &QPushButton::clicked, this, [this] { Export_Click(); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButton_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { close(); });
  connect(MP, &CanvasWidget::resized, this, [this] { RedrawDiagram(); });
}

void SolarCell_Form::Form_Load() {
  // With nothing to show, the user gets a message and the diagram is never drawn.
  if (view_->Load() == 0) {
    MsgBox("Det finns inga solceller att visa", vbOKOnly);
    // Closed once the opening has finished, as the window's timer did.
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  RedrawDiagram();
}

// Runs mostly from Qt signals, through which no exception may pass, so whatever is thrown is
// caught and reported here.
void SolarCell_Form::RedrawDiagram() {
  try {
    // Another project loaded meanwhile: its heat supply is gathered anew.
    if (&view_->Supply() != MyPrimEnergy()) {
      // The supply is compared by address. Replacing the view loses no choice of the user, since
      // the unit and the categories are copied from the controls again below.
      view_ = std::make_unique<SolarCellProductionView>(*MyPrimEnergy());
      view_->Load();
    }
    // Returns before touching the canvas, so the earlier picture stays as it was.
    if (view_->SolarUnitCount() == 0) return;
    // kNoSort remains only if none of the three unit buttons is checked.
    Integer sort = SolarCellProductionView::kNoSort;
    for (int i = 0; i < 3; ++i)
      if (Sort_[i]->isChecked()) sort = i;
    view_->SortChoice = sort;
    for (int c = 1; c <= SolarCellProductionView::kCategories; ++c)
      view_->CategoryShown[static_cast<std::size_t>(c)] = Unit_Check[c]->isChecked();
    if (DiagramType[1]->isChecked())
      DrawSolarCellClasses(MP->canvas(), *view_);
    else
      DrawSolarCellMonths(MP->canvas(), *view_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void SolarCell_Form::Export_Click() { ExportSolarCellSheet(*view_); }

// Prints a copy of the picture as it stands on the canvas, without drawing it anew.
void SolarCell_Form::PrintButton_Click() { PrintSolarCellPage(MP->canvas().Snapshot()); }

void RegisterSolarCellMenuCommand() {
  RegisterMenuCommand("MNUSolarcells", [] { SolarCell_Form::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_solar_cell_form.cpp"
