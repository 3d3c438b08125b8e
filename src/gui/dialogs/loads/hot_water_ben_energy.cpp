// The energy panel of the 2017 hot-water dialog: the input-type list that says which energy
// field is typed and fills the others, the monthly input's "Använd" and the box that ties the
// hot-water area to the building's.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <string>

#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/hot_water_controls.h"
#include "model/loads/hot_water_ben_energy.h"
#include "platform/message_box.h"
#include "runtime/format.h"

namespace qn7::gui {

namespace hot_water_ben_energy {

constexpr Integer kAreaZeroText = 9668;
constexpr int kVolumeEntry = 0, kYearEnergyEntry = 1, kSpecificEntry = 2, kStandardEntry = 3;
constexpr float kLeastArea = 1e-20f;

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
      SetBenTyped(Volym, true);
      SetBenTyped(Energy_Building, false);
      SetBenTyped(Energy_Spec, false);
      const Single energy = Number(Volym->text()) * e;
      Energy_Building->setText(Q(Format(energy, "0.00")));
      specificEnergy();
      break;
    }
    case kYearEnergyEntry:
      SetBenTyped(Volym, false);
      SetBenTyped(Energy_Building, true);
      SetBenTyped(Energy_Spec, false);
      specificEnergy();
      break;
    case kSpecificEntry:
      SetBenTyped(Volym, false);
      SetBenTyped(Energy_Building, false);
      SetBenTyped(Energy_Spec, true);
      break;
    default: {
      SetBenTyped(Energy_Building, false);
      SetBenTyped(Energy_Spec, false);
      SetBenTyped(BEN_Multiplikator, false);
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

// A month whose profile value is zero gives no year ("-"): the typed energy stays.
void HotWater_BEN::Command2_Click() {
  using namespace hot_water_dialog;
  if (!HasYearEnergyFromMonth()) return;
  Energy_Building->setText(Q(Format(YearEnergyFromMonth(), "0.00")));
}

void HotWater_BEN::AreaSameAsBuilding_Click() { HotWater_BuildingArea_Change(); }

}  // namespace qn7::gui
