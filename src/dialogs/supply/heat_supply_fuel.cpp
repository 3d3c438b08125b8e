// The fuel and energy-price pages of the heat supply dialog: whether the edited unit buys fuel,
// the fuel's names, quantity unit, energy content, price and CO2 emission, the standard-fuel
// panel over the catalogue's fuels, the standard values of a heater type, and the tariff.
#include <string>
#include <utility>

#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/tariff_editor_links.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/fuel_names_shown.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kFuelPageNotAvailableText = 9780;
constexpr char kFuelPageSortList[] = "PropertySimple_FuelSort";
constexpr char kFuelPagePanelList[] = "StdFuels";

std::string FuelPageText(Integer n) { return popt().Language().Strings(n); }

// The regulation's carrier groups keep their Swedish names as keys; the English program shows
// the group in English.
std::string CarrierGroupByLanguage(const std::string& group) {
  static const std::pair<const char*, const char*> kGroups[] = {
      {"VÄRME", "HEAT"},         {"EL", "ELECTRICITY"}, {"FJÄRRVÄRME", "DISTRICT HEATING"},
      {"FJÄRRKYLA", "DISTRICT COOLING"}, {"BIOBRÄNSLE", "BIOFUEL"}, {"OLJA", "OIL"},
      {"GAS", "GAS"}};
  for (const auto& [swedish, english] : kGroups)
    if (group == swedish) return CaptionByLanguage(swedish, english);
  return group;
}

void FuelPageShowPrice(FormAccess& f, bool visible) {
  for (const char* name : {"PropertySimple_FuelPriceLabel", "PropertySimple_FuelPrice", "PropertySimple_FuelPriceSort"})
    f.SetVisible(name, visible);
}

// The tariff option a unit's tariff kind stands for on the fuel page; another kind sets none.
void FuelPageTariffOption(FormAccess& f, Integer taxeSystem) {
  if (taxeSystem == 0 || taxeSystem == 1) f.SetValue(ControlId("TaxeOption", taxeSystem), -1);
}

bool FuelPageOptionSet(const FormAccess& f, int index) {
  const ControlId option("TaxeOption", index);
  return f.HasControl(option) && f.Value(option) != 0;
}

const TariffEditorLinks::Editor& FuelPageTariffEditor(Integer taxeSystem) {
  return taxeSystem == 2 ? tariffEditorLinks().Fjarrvarmetaxa_man : tariffEditorLinks().Fjarrvarmetaxa;
}

}  // namespace

TariffEditorLinks& tariffEditorLinks() {
  static TariffEditorLinks links;
  return links;
}

void HeatSupplyDialog::FuelMenyLista_Click() {
  FormAccess& f = Form();
  PrimärEnergiUnits& u = *EditUnit;
  const int index = f.ListIndex("FuelMenyLista");
  if (FocusName == "FuelMenyLista") {
    u.FuelsMenyNr = static_cast<Integer>(index);
    SetEdit("FuelMenyLista");
  }
  f.SetCaption("FuelNrIn", CStr(u.FuelNr));
  if (index == 0) {
    f.SetVisible("NoFuel", true);
    FuelPageShowPrice(f, false);
    return;
  }
  f.SetVisible("NoFuel", false);
  if (IsOldRole()) {
    // A fuel number the regulation does not know shows the reader's own text in the label.
    std::string group;
    try {
      group = BBR_Class::Get_Fuel_BBR(u.Fuel.BBR_I());
    } catch (const RuntimeError& e) {
      group = e.Description();
    }
    f.SetCaption("BBR_BRÄNSLE", CaptionByLanguage("I BBR räknas detta som ", "In BBR this counts as ") + CarrierGroupByLanguage(group));
  }
  f.SetText("PropertySimple_FuelName", ShownFuelName(u));
  f.SetText("PropertySimple_FuelNameShort", ShownFuelShortName(u));
  SetSortEdits();
  f.SetText("PropertySimple_FuelEnergy", CStr(u.Energy));
  f.SetText("PropertySimple_FuelCO2", CStr(u.FuelCO2));
  FuelPageShowPrice(f, true);
  // The box edits the price the run buys the unit's energy at, so it shows that price; the fuel
  // record's copy takes it on the store.
  f.SetText("PropertySimple_FuelPrice", CStr(u.Price.Value()));
  FuelPageTariffOption(f, u.Price.TaxeSystem);
}

void HeatSupplyDialog::SetSortEdits() {
  FormAccess& f = Form();
  const PrimEnergyDataUnitBlock& sorts = HeatCatalogue().Sorts;
  const std::string sort = ShownFuelSort(*EditUnit);
  f.SetListIndex(kFuelPageSortList, -1);
  for (Integer row = sorts.IndexStart; row <= sorts.IndexStop && sorts.NrOf > 0; ++row) {
    if (sorts.Unit(row).Name == sort) {
      f.SetListIndex(kFuelPageSortList, row - sorts.IndexStart);
      return;
    }
  }
  const int count = f.ListCount(kFuelPageSortList);
  f.SetListIndex(kFuelPageSortList, count - 1 < 1 ? count - 1 : 1);
  f.SetText(kFuelPageSortList, sort);
}

// Every entry stores its own text as the unit's sort.
void HeatSupplyDialog::PropertySimple_FuelSort_Change() {
  FormAccess& f = Form();
  const std::string sort = f.Text(kFuelPageSortList);
  if (FocusName == kFuelPageSortList) {
    EditUnit->Sort = sort;
    SetEdit(kFuelPageSortList);
  }
  const std::string per = sort + " " + f.Text("PropertySimple_FuelNameShort");
  f.SetCaption("FuelEnergySort", "[kWh " + FuelPageText(5328) + " /" + per + "]");
  const std::string& currency = popt().ShownCurrencyName();
  f.SetCaption("PropertySimple_FuelPriceSort",
               sort == "kWh" ? "[" + currency + "/kWh]" : "[" + currency + "/" + per + "]");
}

void HeatSupplyDialog::PropertySimple_FuelSort_Click() {
  FormAccess& f = Form();
  for (const char* name : {"FuelEnergyLabel", "PropertySimple_FuelEnergy", "FuelEnergySort"}) f.SetVisible(name, true);
  PropertySimple_FuelSort_Change();
}

void HeatSupplyDialog::fetch_Click() {
  FormAccess& f = Form();
  SavedFuelSortIndex = static_cast<Integer>(f.ListIndex(kFuelPageSortList));
  SavedFuelTexts = {f.Text("PropertySimple_FuelEnergy"), f.Text(kFuelPageSortList),
                    f.Text("PropertySimple_FuelPrice"),  f.Text(kFuelPageSortList),
                    f.Caption("FuelEnergySort"),         f.Text("PropertySimple_FuelCO2")};
  ShowAll_Click();
  if (IsOldRole()) f.SetText("PropertySimple_FuelNameShort", f.Text("PropertySimple_FuelNameShort"));
  f.SetVisible("SelectFuel", true);
}

// Each line stands for the fuel row it shows; the short list leaves rows out.
void HeatSupplyDialog::ShowAll_Click() {
  FormAccess& f = Form();
  const PrimEnergyData& catalogue = HeatCatalogue();
  const Integer extendOver = static_cast<Integer>(1 + f.Value("ShowAll"));
  catalogue.Lista_Fuel(f, kFuelPagePanelList, extendOver);
  StdFuelRows.clear();
  const PrimEnergyDataUnitBlock& fuels = catalogue.Fuels;
  if (fuels.NrOf >= 1)
    for (Integer row = fuels.IndexStart; row <= fuels.IndexStop; ++row)
      if (fuels.Unit(row).FuelsMenyNr() <= extendOver) StdFuelRows.push_back(row);

  // The panel opens on the unit's own fuel when the list shows it.
  int line = 0;
  for (std::size_t i = 0; i < StdFuelRows.size(); ++i)
    if (StdFuelRows[i] == EditUnit->FuelNr) line = static_cast<int>(i);
  if (f.ListCount(kFuelPagePanelList) == 0) return;
  if (f.ListIndex(kFuelPagePanelList) == line) {
    StdFuels_Click();
  } else {
    f.SetListIndex(kFuelPagePanelList, line);
  }
}

void HeatSupplyDialog::StdFuels_Click() {
  FormAccess& f = Form();
  const int line = f.ListIndex(kFuelPagePanelList);
  if (line < 0 || line >= static_cast<int>(StdFuelRows.size())) {
    f.SetEnabled("SelectThis", false);
    f.SetCaption("HelpLine", "");
    return;
  }
  f.SetEnabled("SelectThis", true);
  const PrimEnergyData& catalogue = HeatCatalogue();
  const PrimEnergyDataUnitBlockUnit& fuel = catalogue.Fuels.Unit(StdFuelRows[static_cast<std::size_t>(line)]);
  const std::string sort = catalogue.Sorts.Unit(fuel.FuelsSortNr()).SortsName();
  const std::string energy = CStr(fuel.FuelsEnergy());
  const std::string price = CStr(fuel.FuelsPrice());
  f.SetText(kFuelPageSortList, sort);
  f.SetText("PropertySimple_FuelEnergy", energy);
  f.SetText("PropertySimple_FuelPrice", price);
  f.SetValue(ControlId("TaxeOption", 0), -1);
  f.SetCaption("HelpLine", FuelPageText(5355) + ":" + fuel.FuelsName() + " (" + fuel.FuelsShortName() + ") " +
                               FuelPageText(5505) + sort + FuelPageText(5506) + energy + "kWh/" + sort +
                               FuelPageText(5507) + price + popt().ShownCurrencyName() + "/" + sort);
}

void HeatSupplyDialog::SelectThis_Click() {
  FormAccess& f = Form();
  const int line = f.ListIndex(kFuelPagePanelList);
  if (line < 0 || line >= static_cast<int>(StdFuelRows.size())) {
    ShowMessageAndEnd(0, "Cant set proper values! In Class EnergySupply:SelectThis");
    f.SetVisible("SelectFuel", false);
    return;
  }
  const Integer row = StdFuelRows[static_cast<std::size_t>(line)];
  const PrimEnergyData& catalogue = HeatCatalogue();
  const PrimEnergyDataUnitBlockUnit& fuel = catalogue.Fuels.Unit(row);
  f.SetCaption("FuelNrIn", CStr(row));
  const auto take = [&](const char* control, const std::string& text) {
    f.SetText(control, text);
    SetEdit(control);
  };
  take("PropertySimple_FuelName", fuel.FuelsName());
  take("PropertySimple_FuelNameShort", fuel.FuelsShortName());
  take(kFuelPageSortList, catalogue.Sorts.Unit(fuel.FuelsSortNr()).Name);
  take("PropertySimple_FuelEnergy", CStr(fuel.FuelsEnergy()));
  take("PropertySimple_FuelCO2", CStr(fuel.FuelsCO2()));
  f.SetText("PropertySimple_FuelPrice", CStr(fuel.FuelsPrice()));
  FuelPageTariffOption(f, EditUnit->Price.TaxeSystem);
  SetEdit("PropertySimple_FuelPrice");
  PropertySimple_FuelSort_Click();
  f.SetVisible("SelectFuel", false);
}

// The CO2 text and the tariff option a preview set stay as they are.
void HeatSupplyDialog::Cancelby_Click() {
  FormAccess& f = Form();
  const int count = f.ListCount(kFuelPageSortList);
  if (SavedFuelSortIndex >= -1 && SavedFuelSortIndex < count) f.SetListIndex(kFuelPageSortList, SavedFuelSortIndex);
  f.SetText("PropertySimple_FuelEnergy", SavedFuelTexts[0]);
  f.SetText(kFuelPageSortList, SavedFuelTexts[1]);
  f.SetText("PropertySimple_FuelPrice", SavedFuelTexts[2]);
  f.SetText(kFuelPageSortList, SavedFuelTexts[3]);
  f.SetCaption("FuelEnergySort", SavedFuelTexts[4]);
  f.SetVisible("SelectFuel", false);
}

void HeatSupplyDialog::SetStd_Click() {
  FormAccess& f = Form();
  PrimEnergyData& catalogue = HeatCatalogue();
  const int position = f.ListIndex("HeaterType");
  const Integer h = static_cast<Integer>(position - 1 > 0 ? position - 1 : 0);
  const std::string question = FuelPageText(5427) + CStr(SelectedUnitNr) + FuelPageText(5325) +
                               catalogue.Heaters.Unit(h).Name + FuelPageText(5327);
  if (MsgBox(question, vbYesNo, CaptionByLanguage("Återställ", "Reset")) != vbYes) {
    // The list goes back to the heater the unit keeps; the focus name keeps that from being a
    // new choice.
    const int own = EditUnit->Heater_Nr - catalogue.Heaters.IndexStart;
    if (own >= 0 && own < f.ListCount("HeaterType") && own != position) {
      const std::string focus = FocusName;
      FocusName = "done";
      f.SetListIndex("HeaterType", own);
      FocusName = focus;
    }
    return;
  }
  EditUnit->Heater_Nr = static_cast<Integer>(catalogue.Heaters.IndexStart + position);
  EditUnit->SetStandardValues(catalogue, h);
  Update_Click();
  f.SetVisible("Help2", true);
}

void HeatSupplyDialog::TaxeOption_Click(Integer /*index*/) {
  FormAccess& f = Form();
  PrimärEnergiUnits& u = *EditUnit;
  bool editorOffered = FuelPageOptionSet(f, 1);
  if (!IsOldRole()) {
    // The newer window keeps the choice in the unit at once; "Fast pris" waits for the store.
    editorOffered = editorOffered || FuelPageOptionSet(f, 2);
    if (FuelPageOptionSet(f, 1)) u.Price.TaxeSystem = 1;
    if (FuelPageOptionSet(f, 2)) u.Price.TaxeSystem = 2;
  }
  f.SetVisible("TaxaEdit", editorOffered);
  const bool available = static_cast<bool>(FuelPageTariffEditor(u.Price.TaxeSystem));
  f.SetEnabled("TaxaEdit", available);
  f.SetToolTipText("TaxaEdit", available ? std::string() : FuelPageText(kFuelPageNotAvailableText));
}

// The dialog names itself as the editor's master, so that accepting copies into the price.
void HeatSupplyDialog::TaxaEdit_Click() {
  const TariffEditorLinks::Editor& editor = FuelPageTariffEditor(EditUnit->Price.TaxeSystem);
  if (!editor) return;
  editor(EditUnit->Price, IsOldRole() ? kEnergiTillforselFormName : kEnergiTillforsel2FormName);
}

}  // namespace qn7
