#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/hvac/v_cav_store.h"
#include "gui/common/ranged_boxes.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/qt_form_access.h"
#include "platform/form_access.h"

namespace qn7::gui {

// The controls as they stand go to the working set of the day shown; the window closes only
// when all of it was stored.
// The caption of the label `name` (Index `index`, -1 none) that names a box; empty when none.
std::string V_CAV::BoxCaption(const char* name, int index) const {
  for (const QLabel* l : findChildren<QLabel*>(QString::fromUtf8(name))) {
    const QVariant i = l->property("Index");
    if ((index < 0 && !i.isValid()) || (i.isValid() && i.toInt() == index)) return l->text().trimmed().toStdString();
  }
  return {};
}

bool V_CAV::BoxesInTheirRanges() {
  std::vector<RangedBox> boxes;
  // A box the unit's kind hides holds a marker (-999), not a figure.
  const auto add = [&](QLineEdit* box, RangedField field, std::string name) {
    if (box != nullptr && box->isVisibleTo(this)) boxes.push_back({box, field, std::move(name)});
  };
  // A supply temperature under its outdoor limit: both named by the row's caption.
  add(invalue[4], RangedField::OutdoorTemperatureLimit, BoxCaption("airtemptext", 0));
  add(invalue[1], RangedField::SupplyAirTemperature, BoxCaption("airtemptext", 2));
  add(invalue[2], RangedField::OutdoorTemperatureLimit, BoxCaption("airtemptext", 1));
  add(invalue[3], RangedField::SupplyAirTemperature, BoxCaption("airtemptext", 3));
  add(invalue[0], RangedField::SupplyAirTemperature, BoxCaption("Label", 0));
  add(invalue[6], RangedField::SupplyAirTemperature, BoxCaption("Label", 6));
  add(invalue[5], RangedField::HeatRecoveryEfficiency, BoxCaption("Label", 5));
  add(invalue[8], RangedField::OutdoorTemperatureLimit, BoxCaption("Label", 9));
  add(fantal, RangedField::SpecificFanPower, BoxCaption("Label", 11));
  // The cooling power the unit is limited to, when it is.
  if (BegrCoolMsk != nullptr && BegrCoolMsk->isChecked()) add(MaxCoolM, RangedField::CoolingPower, BegrCoolMsk->text().toStdString());
  // A flow is named with the unit its list shows.
  const auto flow = [&](QLineEdit* box, const QComboBox* unit, const std::string& caption) {
    if (box == nullptr) return;
    const std::string shown = unit != nullptr ? unit->currentText().trimmed().toStdString() : std::string();
    add(box, RangedField::AirFlow, shown.empty() ? caption : caption + " [" + shown + "]");
  };
  flow(MaxFlowExc, SelSortMaxFlow, BoxCaption("Label", 7));
  flow(MinFlowExc, SelSortMinFlow, BoxCaption("lowflowtext", -1));
  for (int i = 0; i < 2; ++i) {
    flow(HygDayExc[i], SelSortHygDay[i], BoxCaption("Hygtext", 0));
    flow(HygNightExc[i], SelSortHygNight[i], BoxCaption("Hygtext", 1));
  }
  // The store reads each box taking either decimal sign, and keeps the flows' texts as typed.
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

void V_CAV::ok_Click() {
  if (host_ == nullptr) return;
  if (!BoxesInTheirRanges()) return;
  QtFormAccess live(this);
  std::unique_ptr<MapFormAccess> snapshot = CavSnapshot(live);
  if (StoreCav(*snapshot, *host_, State)) close();
}

}  // namespace qn7::gui
