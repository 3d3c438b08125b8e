/*
 * Shows a box with tariff figures when the pointer passes a unit's cost total, and serves the edit
 * and copy actions for that unit. The pointer handler leaves the unit's number in
 * ResWindow().TaxaUnitNr; the later clicks look the unit up again from that number, so a unit
 * removed in between is simply not found. A timer started with the box hides it. The remaining
 * functions write row names and hide pointer texts.
 */
#include "results/window/result_window_supply_panel.h"

#include "runtime/format.h"
#include "platform/form_layout.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_state.h"

namespace qn7::res {

namespace {

// Values of Price.TaxeSystem; a unit with another value gets no box.
constexpr Integer kTariffPriced = 1;
constexpr Integer kManualTariffPriced = 2;
constexpr double kBoxBelow = 1500;
constexpr Integer kLastUnitRow = 8;

}  // namespace

namespace {

// One template serves both tariff classes, which must keep the same four result field names.
template <class Tariff>
std::string BoxText(const Tariff& tariff) {
  return "Installerad effekt = " + Format(tariff.MaxEffekt_Resultat, "0.0") + " kW" + "\n" + " Fast avgift = " +
         Format(tariff.FastAvgift_Resultat, "0") + " kr " + "\n" + " Effektavgift = " +
         Format(tariff.Effektavgift_Resultat, "0") + " kr " + "\n" + " Energiavgift = " +
         Format(tariff.Energiavgift_Resultat, "0") + " kr ";
}

}  // namespace

std::string TariffBoxText(const Taxesystem_Class& tariff) { return BoxText(tariff); }
std::string TariffBoxText(const Taxesystem_man_Class& tariff) { return BoxText(tariff); }

void ValueSum3_MouseMove(FormAccess& res, Integer Index) {
  // Stored before the checks, so passing a unit without a tariff also replaces the earlier one,
  // and the edit and copy actions then do nothing.
  ResWindow().TaxaUnitNr = static_cast<Integer>(Index + 1);
  Primärenergi* supply = MyPrimEnergy();
  // The range is tested before HasUnit, which is thus asked only for units 1 to 25.
  if (supply == nullptr || Index + 1 > 25 || Index < 0 || !supply->HasUnit(Index + 1)) return;
  const PrimärEnergiUnits& unit = supply->Unit(Index + 1);
  const Integer system = unit.Price.TaxeSystem;
  if (system != kTariffPriced && system != kManualTariffPriced) return;
  // The box stands by the row below; the last row has none below, so it stands by its own.
  const int row = Index < kLastUnitRow ? Index + 1 : Index;
  // Index 3 takes the top of row 4 plus 1500; index 8, the last, takes its own top plus 1500.
  LayoutOf(res).SetTop("DescribeTaxa", LayoutOf(res).Top(ControlId("ValueSum3", row)) + kBoxBelow);
  LayoutOf(res).SetLeft("DescribeTaxa", LayoutOf(res).Left(ControlId("ValueT3", row)));
  res.SetCaption("DescribeTaxa_Label", system == kTariffPriced ? TariffBoxText(unit.Price.Taxa)
                                                                : TariffBoxText(unit.Price.Taxa_man));
  res.SetVisible("DescribeTaxa", true);
  res.SetEnabled("TimerhideTaxa", true);
}

namespace {

// Checks everything anew, because the supply may have changed since the pointer passed. Number 0,
// meaning no unit yet, gives nullptr.
PrimärEnergiUnits* PointedUnit() {
  Primärenergi* supply = MyPrimEnergy();
  const Integer u = ResWindow().TaxaUnitNr;
  if (supply == nullptr || u < 1 || u > 25 || u > supply->UnitNr || !supply->HasUnit(u)) return nullptr;
  return &supply->Unit(u);
}

Taxesystem_Class* PointedTariff() {
  PrimärEnergiUnits* unit = PointedUnit();
  return unit && unit->Price.TaxeSystem == kTariffPriced ? &unit->Price.Taxa : nullptr;
}

}  // namespace

// Returns a reference to the single shared slot, so assigning to the result installs the window.
std::function<void(PriceAdvanced& price)>& ShowManualTariffWindow() {
  static std::function<void(PriceAdvanced& price)> show;
  return show;
}

void EditTaxa_Click(FormAccess& res) {
  PrimärEnergiUnits* unit = PointedUnit();
  if (unit != nullptr && unit->Price.TaxeSystem == kManualTariffPriced) {
    const auto& showManual = ShowManualTariffWindow();
    // Without an installed window the box stays as it is.
    if (!showManual) return;
    // Hidden before the call, since the modal window holds up this function until it is closed.
    res.SetVisible("DescribeTaxa", false);
    showManual(unit->Price);
    return;
  }
  Taxesystem_Class* tariff = PointedTariff();
  const auto& show = resultWindowLinks().ShowTariffWindow;
  if (tariff == nullptr || !show) return;
  res.SetVisible("DescribeTaxa", false);
  show(*tariff);
}

void COPY_Click(FormAccess&) {
  const PrimärEnergiUnits* unit = PointedUnit();
  if (unit == nullptr) return;
  if (unit->Price.TaxeSystem == kTariffPriced) unit->Price.Taxa.CopyData();
  if (unit->Price.TaxeSystem == kManualTariffPriced) unit->Price.Taxa_man.CopyData();
}

void TimerhideTaxa_Timer(FormAccess& res) {
  // Switched off at its first tick, so the timer fires once for each time it is started.
  res.SetEnabled("TimerhideTaxa", false);
  res.SetVisible("DescribeTaxa", false);
}

void Disp_E(FormAccess& res) {
  // The position in this list is the table row, so the order must match rows 0 to 15.
  static constexpr ResultPart kRows[] = {
      ResultPart::HeatRad,   ResultPart::HeatBatt,        ResultPart::HotWater,   ResultPart::TotalHeat,
      ResultPart::HeatHX,    ResultPart::CoolMachWaterEl, ResultPart::CoolMachEl, ResultPart::LightPart,
      ResultPart::AuxPart,   ResultPart::FanPart,         ResultPart::ExtraEl,    ResultPart::ElTotal,
      ResultPart::CoolMachWater, ResultPart::CoolBatt,    ResultPart::CoolTotal,  ResultPart::CoolHX,
  };
  ResultatClass& result = YearResult();
  for (int r = 0; r < 16; ++r) res.SetCaption(ControlId("Desc_E", r), std::string(result.Part(kRows[r]).sNamn()));
}

void HideFullText(FormAccess& res) { res.SetVisible("Full_text_box", false); }

void HideFullTextAndDurationChoices(FormAccess& res) {
  res.SetVisible("TypeOfDuration", false);
  res.SetVisible("Full_text_box", false);
}

}  // namespace qn7::res
