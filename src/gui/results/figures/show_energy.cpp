#include "gui/results/figures/show_energy.h"

#include <QPushButton>
#include <QRadioButton>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"
#include "gui/results/res.h"
#include "printing/diagram_routines.h"
#include "printing/result_diagrams.h"
#include "results/window/presentation_modes.h"
#include "settings/main_window_services.h"

namespace qn7::gui {

namespace show_energy_parts {

struct EnergyChoice {
  const char* caption;
  int text;
};
// Top to bottom, one option per energy area 0..4.
constexpr EnergyChoice kEnergyChoices[5] = {{"Återvunnen energi", 2960},
                                            {"Eftervärmning av tilluft i värmebatteri ", 2959},
                                            {"Kylning av tilluft i kylbatteri", 2958},
                                            {"Eftervärmning av tilluft i byggnaden mha radiator", 2957},
                                            {"Kyleffekt på byggnad mha tilluft", 2956}};

}  // namespace show_energy_parts

ShowEnergy::ShowEnergy(QWidget* parent) : QDialog(parent) {
  using namespace show_energy_parts;
  setObjectName(QStringLiteral("ShowEnergy"));
  setWindowTitle(QStringLiteral("DELYTOR"));
  NameControl(this, "ShowEnergy", -1, 2955);
  setModal(true);
  setFixedSize(LayoutPixels(6000), LayoutPixels(1920));
  for (int i = 0; i < 5; ++i) {
    auto* option = NamedControl(new QRadioButton(QString::fromUtf8(kEnergyChoices[i].caption), this), "Selection", i,
                                kEnergyChoices[i].text);
    option->setAutoFillBackground(true);
    option->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192)"));
    option->setGeometry(LayoutPixels(180), LayoutPixels(300.0 * i), LayoutPixels(5655), LayoutPixels(300));
    Selection[static_cast<std::size_t>(i)] = option;
    connect(option, &QRadioButton::clicked, this, [this, i] { Selection_Click(i); });
  }
  OK_knapp = NamedControl(new QPushButton(QStringLiteral("&Avbryt"), this), "OK_knapp", -1, 287);
  OK_knapp->setGeometry(LayoutPixels(180), LayoutPixels(1530), LayoutPixels(1500), LayoutPixels(330));
  connect(OK_knapp, &QPushButton::clicked, this, [this] { OK_knapp_Click(); });
  RegisterWindow(this);
  TranslateForm(this);
}

ShowEnergy::~ShowEnergy() { WindowRegistry::Instance().Unregister(this); }

void ShowEnergy::ShowModal() {
  ShowEnergy window(MainWindow());
  window.exec();
}

void ShowEnergy::Selection_Click(int index) {
  BusyPointer busy;
  RedrawWithEnergyArea(static_cast<Integer>(index));
}

void ShowEnergy::OK_knapp_Click() {
  RedrawWithEnergyArea(-1);
  accept();
}

void RegisterDiagramTypeMenuCommands() {
  static constexpr struct {
    const char* item;
    Integer type;
  } kDiagramItems[] = {{"MNUDiagramtyp_Temp", -1},        {"MNUDiagramtyp_Effekt", 1},
                       {"MNUDiagramtyp_Klimat_Temp", 0},  {"MNUDiagramtyp_Indoor_Temp", -2},
                       {"MNUDiagramtyp_Indoor_TempSpec", -3}};
  // Without the diagram routines the items stay greyed with the not-available tip; so do the
  // climate-power and sensitivity kinds, which have no diagram to draw.
  if (!DiagramRoutinesProvided()) return;
  for (const auto& entry : kDiagramItems) {
    const Integer type = entry.type;
    RegisterMenuCommand(entry.item, [type] { SelectDiagramType(ShowResultWindow()->form(), type); });
  }
  RegisterMenuCommand("MNUDiagramtyp_Flow", [] { TypeOfDurSelH_Click(ShowResultWindow()->form(), 4); });
  RegisterMenuCommand("MNUHelp_ShowEnergy", [] { ShowEnergy::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_show_energy.cpp"
