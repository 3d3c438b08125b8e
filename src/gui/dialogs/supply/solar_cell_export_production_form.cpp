/*
 * Collects the options of a heat-production export and starts it. The radio groups are arrays
 * whose positions are the stored values: Form_Load restores them from the shared
 * exportProductionChoices object, and ReadOptions writes them back. OK stores the choices and
 * passes them to RunExportProduction, while Cancel only stores them. The dialog is reached through
 * the link that InstallExportProductionLink sets.
 */
#include "gui/dialogs/supply/solar_cell_export_production_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "dialogs/supply/solar_cell_export_production.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/supply/heat_supply.h"
#include "results/window/result_window_links.h"

namespace qn7::gui {

namespace solar_cell_export_layout {

constexpr char kExportProductionName[] = "ExportProduction_Form";

// Builds a titled group with one button per caption and stores the buttons in options by position.
// They share the group box as parent, which makes Qt keep them mutually exclusive and independent
// of the other groups. N comes from the array, so a list with too many captions does not compile.
template <std::size_t N>
QGroupBox* ExportOptions(QWidget* parent, const char* frame, const char* caption, const char* name,
                         std::array<QRadioButton*, N>& options, const std::array<const char*, N>& captions) {
  auto* box = NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), frame);
  auto* layout = new QVBoxLayout(box);
  for (std::size_t i = 0; i < N; ++i) {
    options[i] = NamedControl(new QRadioButton(QString::fromUtf8(captions[i]), box), name, static_cast<int>(i));
    layout->addWidget(options[i]);
  }
  // Gives the group a selection from the start; options must therefore hold at least one button.
  options[0]->setChecked(true);
  return box;
}

// Returns the position of the checked button, which is the value stored in the choices: with
// "Nattid" checked, Dygndel_Option gives 2. If none is checked the result is 0, the first option.
template <std::size_t N>
Integer ExportSelected(const std::array<QRadioButton*, N>& options) {
  for (std::size_t i = 0; i < N; ++i)
    if (options[i]->isChecked()) return static_cast<Integer>(i);
  return 0;
}

constexpr CaptionPair kExportProductionEnglish[] = {
    {"Export av värmeproduktion", "Export of the heat production"},
    {"Producerad värme", "Produced heat"},
    {"Köpt bränsle för värmeproduktion", "Bought fuel for heat production"},
    {"Bränslekostnad för uppvärmning", "Fuel cost of heating"},
    {"CO2 Utsläpp", "CO2 emissions"},
    {"Storhet", "Quantity"},
    {"Totalt", "Total"},
    {"per kvadratmeter", "per square metre"},
    {"Export typ", "Export type"},
    {"textfil", "text file"},
    {"Del av dygn", "Part of the day"},
    {"Hela dygnet", "The whole day"},
    {"Dagtid", "Daytime"},
    {"Nattid", "Night-time"},
    {"Enhet att exportera", "Unit to export"},
    {"Summa produktion", "Total production"},
    {"Ok", "OK"},
    {"Avbryt", "Cancel"},
};

}  // namespace solar_cell_export_layout

// Build has to come before LoadForm, since Form_Load sets the controls it creates.
ExportProduction_Form::ExportProduction_Form(QWidget* parent) : FormWindow(parent) {
  SetUpForm(solar_cell_export_layout::kExportProductionName, "Export av värmeproduktion");
  Build();
  LoadForm();
}

ExportProduction_Form::~ExportProduction_Form() { ForgetInstance(); }

void ExportProduction_Form::Build() {
  using namespace solar_cell_export_layout;
  auto* outer = new QVBoxLayout(this);
  auto* types = NamedControl(new QGroupBox(this), "ExportTypeFrame");
  auto* typeLayout = new QVBoxLayout(types);
  // The order defines the values 0 to 3 of Ps_ExportProdType, so a new type belongs at the end
  // unless its users change too.
  const std::array<const char*, 4> typeCaptions = {"Producerad värme", "Köpt bränsle för värmeproduktion",
                                                   "Bränslekostnad för uppvärmning", "CO2 Utsläpp"};
  for (std::size_t i = 0; i < 4; ++i) {
    ExportType[i] = NamedControl(new QRadioButton(QString::fromUtf8(typeCaptions[i]), types), "ExportType", static_cast<int>(i));
    typeLayout->addWidget(ExportType[i]);
  }
  ExportType[0]->setChecked(true);
  outer->addWidget(types);
  auto* row = new QHBoxLayout;
  row->addWidget(ExportOptions(this, "Sort_Frame", "Storhet", "Sort_Option", Sort_Option, {"Totalt", "per kvadratmeter"}));
  row->addWidget(ExportOptions(this, "Exporttyp_Frame", "Export typ", "Filetype_Option", Filetype_Option, {"MS Excel", "textfil"}));
  row->addWidget(ExportOptions(this, "Frame1", "Del av dygn", "Dygndel_Option", Dygndel_Option, {"Hela dygnet", "Dagtid", "Nattid"}));
  outer->addLayout(row);
  outer->addWidget(MakeLabel(this, "Unit_Label", "Enhet att exportera"));
  Unit_Combo = NamedControl(new QComboBox(this), "Unit_Combo");
  outer->addWidget(Unit_Combo);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OK = MakeButton(this, "OK", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addWidget(OK);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);
  connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

// Restores the last choices and lists the units of the current project, whose supply must exist
// because the pointer is dereferenced.
void ExportProduction_Form::Form_Load() {
  // Held by reference, so the unit correction below also changes the stored choice.
  ExportProductionChoices& c = exportProductionChoices();
  // Emptied first, so that loading again does not list the units twice.
  Unit_Combo->clear();
  for (const std::string& name : ExportProductionUnitList(*MyPrimEnergy())) Unit_Combo->addItem(QString::fromStdString(name));
  // A value outside 0 to 3 selects the first type: 5 gives 0. The day part below is limited to 0
  // to 2 in the same way.
  ExportType[static_cast<std::size_t>(c.Ps_ExportProdType >= 0 && c.Ps_ExportProdType <= 3 ? c.Ps_ExportProdType : 0)]->setChecked(true);
  // Only 1 selects the second button; other values fall back to the first. The file type follows
  // the same rule.
  Sort_Option[c.Ps_ExportProdPerArea == 1 ? 1 : 0]->setChecked(true);
  Filetype_Option[c.Ps_ExportProdToText == 1 ? 1 : 0]->setChecked(true);
  // A project with fewer units than at the last export starts from the sum.
  if (c.Ps_ExportProdUnit < 0 || c.Ps_ExportProdUnit >= Unit_Combo->count()) c.Ps_ExportProdUnit = 0;
  Unit_Combo->setCurrentIndex(c.Ps_ExportProdUnit);
  Dygndel_Option[static_cast<std::size_t>(c.Ps_ExportProdDayPart >= 0 && c.Ps_ExportProdDayPart <= 2 ? c.Ps_ExportProdDayPart : 0)]
      ->setChecked(true);
  // Comes after the unit list is filled, so that its entries are present for the translation too.
  ShowCaptionsInEnglish(this, solar_cell_export_layout::kExportProductionEnglish);
}

// Copies the state of the controls into the shared choices, overwriting the previous ones. Both
// buttons call it before the window closes.
void ExportProduction_Form::ReadOptions() {
  using namespace solar_cell_export_layout;
  ExportProductionChoices& c = exportProductionChoices();
  c.Ps_ExportProdType = ExportSelected(ExportType);
  c.Ps_ExportProdPerArea = ExportSelected(Sort_Option);
  c.Ps_ExportProdToText = ExportSelected(Filetype_Option);
  // An empty list has index -1, which is stored as 0 so that the choice is never negative.
  c.Ps_ExportProdUnit = Unit_Combo->currentIndex() < 0 ? 0 : Unit_Combo->currentIndex();
  c.Ps_ExportProdDayPart = ExportSelected(Dygndel_Option);
}

// The options are stored first because the export takes them from the shared choices, not from the
// controls. The window is hidden during the export and closed only after it returns.
void ExportProduction_Form::OK_Click() {
  ReadOptions();
  hide();
  RunExportProduction(*MyPrimEnergy(), exportProductionChoices());
  close();
}

// Cancelling skips the export but still keeps the selection for the next opening.
void ExportProduction_Form::Cancel_Click() {
  ReadOptions();
  close();
}

void InstallExportProductionLink() {
  // ShowModeless returns while the dialog is still open, so the export runs later, from OK_Click,
  // and not within this call.
  resultWindowLinks().ShowExportProduction = [] { ExportProduction_Form::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_solar_cell_export_production_form.cpp"
