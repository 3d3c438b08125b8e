// The energy panel of the 2017 hot-water dialog: the input-type list that says which energy
// field is typed and fills the others, the monthly input's "Använd" and the box that ties the
// hot-water area to the building's.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <string>

#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/hot_water_ben_links.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "model/loads/hot_water_ben_energy.h"
#include "platform/message_box.h"
#include "runtime/format.h"

namespace qn7::gui {

namespace hot_water_ben_energy {

constexpr Integer kAreaZeroText = 9668;
constexpr int kVolumeEntry = 0, kYearEnergyEntry = 1, kSpecificEntry = 2, kStandardEntry = 3;
constexpr float kLeastArea = 1e-20f;

// A typed field is white; one the list fills is disabled on light yellow.
void EnergyFieldState(QLineEdit* box, bool typed) {
  box->setEnabled(typed);
  box->setStyleSheet(typed ? QStringLiteral("QLineEdit { background: #ffffff; }")
                           : QStringLiteral("QLineEdit { background: #ffffc0; }"));
}

}  // namespace hot_water_ben_energy

void HotWater_BEN::SelectEnergyDataType(int entry) {
  if (Energy_DataType->currentIndex() == entry) {
    Energy_DataType_Click();
    return;
  }
  Energy_DataType->setCurrentIndex(entry);  // its change runs the click
}

void HotWater_BEN::Energy_DataType_Click() {
  using namespace hot_water_dialog;
  using namespace hot_water_ben_energy;
  const int k = Energy_DataType->currentIndex();
  if (k < kVolumeEntry || k > kStandardEntry) {
    MsgBox("Selected index nr " + std::to_string(k) + " in Energy_DataTypy_Click, Do not exist!", vbOKOnly);
    return;
  }
  const Single e = HotWaterBenEnergyPerVolume(Number(TempVarmvatten->text()), Number(TempKallvatten_v->text()),
                                              Number(TempKallvatten_s->text()), racpValue);
  const Single area = Number(HotWater_BuildingArea->text());
  BEN_Multiplikator->hide();
  Cap[16]->hide();
  // The specific energy of what Energy_Building shows, as it reads back.
  auto specificEnergy = [&] {
    if (std::fabs(area) < kLeastArea) {
      Energy_Spec->setText(Q(Text(kAreaZeroText)));
      return;
    }
    const Single perArea = Number(Energy_Building->text()) / area * 1000;
    Energy_Spec->setText(Q(Format(perArea, "0.0")));
  };
  switch (k) {
    case kVolumeEntry: {
      EnergyFieldState(Volym, true);
      EnergyFieldState(Energy_Building, false);
      EnergyFieldState(Energy_Spec, false);
      const Single energy = Number(Volym->text()) * e;
      Energy_Building->setText(Q(Format(energy, "0.00")));
      specificEnergy();
      break;
    }
    case kYearEnergyEntry:
      EnergyFieldState(Volym, false);
      EnergyFieldState(Energy_Building, true);
      EnergyFieldState(Energy_Spec, false);
      specificEnergy();
      break;
    case kSpecificEntry:
      EnergyFieldState(Volym, false);
      EnergyFieldState(Energy_Building, false);
      EnergyFieldState(Energy_Spec, true);
      break;
    default: {
      EnergyFieldState(Energy_Building, false);
      EnergyFieldState(Energy_Spec, false);
      EnergyFieldState(BEN_Multiplikator, false);
      const HotWaterBenStandard standard = HotWaterBenStandardData(SelectedType(), area, e);
      BEN_Multiplikator->setText(Q(Format(standard.specificEnergy, "0")));
      Energy_Spec->setText(Q(Format(standard.specificEnergy, "0")));
      Energy_Building->setText(Q(Format(standard.buildingEnergy, "0")));
      // A cubic metre that holds no energy gives no volume: the field keeps its text.
      if (standard.volume) Volym->setText(Q(Format(*standard.volume, "0")));
      break;
    }
  }
  // The energy of the day and week parts follows the energy now shown.
  ShowSplitEnergy();
}

void HotWater_BEN::Command2_Click() {
  using namespace hot_water_dialog;
  const auto& year = hotWaterBenLinks().YearEnergyFromMonth;
  if (!year) return;
  Energy_Building->setText(Q(Format(year(*this), "0.00")));
}

void HotWater_BEN::AreaSameAsBuilding_Click() {
  const auto& chain = hotWaterBenLinks().HotWater_BuildingArea_Change;
  if (chain) chain(*this);
}

}  // namespace qn7::gui
