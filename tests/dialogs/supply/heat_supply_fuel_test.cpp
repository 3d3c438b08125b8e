// The fuel and price pages of the heat supply dialog: showing a unit's fuel, the sort list and
// its unit labels, what typing stores, the standard-fuel panel over a small catalogue (each line
// stands for the row it shows), the standard values of a heater type and the tariff choice with
// its editors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/supply/heat_supply_data_fixture.h"
#include "dialogs/supply/tariff_editor_links.h"

namespace qn7 {
namespace {

// A catalogue row of raw fields 1..8: name, short name, menu number, sort row, -, energy, price,
// CO2 (a heater reads only its name from field 1).
void FuelPageRow(PrimEnergyDataUnitBlock& block, Integer nr, const std::vector<std::string>& fields) {
  CatalogueLine line;
  for (std::size_t i = 0; i < fields.size(); ++i) line(static_cast<int>(i + 1)) = fields[i];
  PrimEnergyDataUnitBlockUnit row;
  row.ReadDataRaw(line, static_cast<Integer>(fields.size()));
  block.SetUnit(nr, row);
}

class HeatSupplyFuelTest : public test::HeatSupplyDataTest {
 protected:
  void SetUp() override {
    HeatSupplyDataTest::SetUp();
    PrimEnergyData& c = HeatCatalogue();
    c.Sorts.reset(0, 2);
    FuelPageRow(c.Sorts, 0, {"kWh"});
    FuelPageRow(c.Sorts, 1, {"m3"});
    FuelPageRow(c.Sorts, 2, {"ton"});
    c.Fuels.reset(-1, 2);
    FuelPageRow(c.Fuels, -1, {"Inget", "-", "1", "0", "", "1", "0", "0"});
    FuelPageRow(c.Fuels, 0, {"Eldningsolja", "Olja", "1", "1", "", "9960", "10", "0.27"});
    FuelPageRow(c.Fuels, 1, {"Pellets", "Pel", "2", "2", "", "4800", "2500", "0.01"});
    FuelPageRow(c.Fuels, 2, {"Fjärrvärme", "FV", "1", "0", "", "1", "0.8", "0.05"});
  }
  void TearDown() override {
    tariffEditorLinks() = {};
    HeatSupplyDataTest::TearDown();
  }
  void OpenWithSorts(HeatSupplyRole role) {
    Open(role);
    for (const char* sort : {"kWh", "m3", "ton"}) form->AddItem("PropertySimple_FuelSort", sort);
    PrimärEnergiUnits& u = Edit();
    u.FuelsMenyNr = 1;
    u.FuelNr = 0;
    u.Fuel.Name = "Eldningsolja";
    u.Fuel.NameShort = "Olja";
    u.Fuel.SetPrice(10.0f);
    u.Price.SetValue(0, 10.0f);
    u.Sort = "m3";
    u.Energy = 9960.0f;
    u.FuelCO2 = 0.27f;
  }
  void ShowFuel() {
    form->At("FuelMenyLista").listIndex = 1;
    dialog->FuelMenyLista_Click();
  }
};

TEST_F(HeatSupplyFuelTest, TheFuelPageShowsTheUnitsFuelOrThatItBuysNone) {
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel);
  PrimärEnergiUnits& u = Edit();
  u.Price.TaxeSystem = 1;
  // The run buys the energy at 0.95; the fuel record's copy of a price (10) is not it.
  u.Price.SetValue(0, 0.95f);
  ShowFuel();
  EXPECT_FALSE(Shown("NoFuel"));
  EXPECT_EQ(form->Caption("FuelNrIn"), "0");
  EXPECT_EQ(form->Caption("BBR_BRÄNSLE").rfind("I BBR räknas detta som ", 0), 0u);
  EXPECT_EQ(form->Text("PropertySimple_FuelName"), "Eldningsolja");
  EXPECT_EQ(form->Text("PropertySimple_FuelNameShort"), "Olja");
  EXPECT_EQ(form->ListIndex("PropertySimple_FuelSort"), 1);
  EXPECT_EQ(form->Text("PropertySimple_FuelEnergy"), "9960");
  EXPECT_EQ(form->Text("PropertySimple_FuelCO2"), "0.27");
  EXPECT_EQ(form->Text("PropertySimple_FuelPrice"), "0.95");
  EXPECT_TRUE(Shown("PropertySimple_FuelPrice"));
  EXPECT_EQ(form->Caption("FuelEnergySort"), "[kWh per /m3 Olja]");
  EXPECT_EQ(form->Caption("PropertySimple_FuelPriceSort"), "[kr/m3 Olja]");
  EXPECT_TRUE(Selected("TaxeOption", 1));
  // A kind of tariff without its own option leaves the options as they are.
  u.Price.TaxeSystem = 2;
  form->At(ControlId("TaxeOption", 0)).value = -1;
  form->At(ControlId("TaxeOption", 1)).value = 0;
  ShowFuel();
  EXPECT_TRUE(Selected("TaxeOption", 0));
  // A fuel number the regulation does not know: the label says so.
  u.Fuel.nr = 99;
  ShowFuel();
  EXPECT_EQ(form->Caption("BBR_BRÄNSLE"), "I BBR räknas detta som Bränsle 99 är ej giltligt!");
  u.Fuel.nr = 0;
  // Showing changes nothing in the unit and marks nothing.
  EXPECT_FALSE(dialog->EditsPending);
  EXPECT_EQ(u.Sort, "m3");

  // No fuel bought: the panel hides the price; the other fields keep what they show.
  form->SetListIndex("FuelMenyLista", 0);
  EXPECT_TRUE(Shown("NoFuel"));
  EXPECT_FALSE(Shown("PropertySimple_FuelPrice"));
  EXPECT_FALSE(Shown("PropertySimple_FuelPriceSort"));
  EXPECT_EQ(form->Text("PropertySimple_FuelName"), "Eldningsolja");
  EXPECT_EQ(u.FuelsMenyNr, 1);
  // The user's choice is stored and marked.
  dialog->OnEvent("FuelMenyLista", kNoIndex, "GotFocus");
  form->SetListIndex("FuelMenyLista", 1);
  form->SetListIndex("FuelMenyLista", 0);
  EXPECT_EQ(u.FuelsMenyNr, 0);
  EXPECT_TRUE(Marked("FuelMenyLista"));
}

TEST_F(HeatSupplyFuelTest, TheSortListShowsTheUnitsSortEvenWhenTheCatalogueLacksIt) {
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel_2);
  PrimärEnergiUnits& u = Edit();
  u.Sort = "ton";  // the last row
  dialog->SetSortEdits();
  EXPECT_EQ(form->ListIndex("PropertySimple_FuelSort"), 2);
  u.Sort = "fat";
  dialog->SetSortEdits();
  EXPECT_EQ(form->Text("PropertySimple_FuelSort"), "fat");
  EXPECT_EQ(form->Caption("FuelEnergySort"), "[kWh per /fat ]");
  // kWh needs no short name in the price unit; the energy unit keeps it.
  u.Sort = "kWh";
  form->SetText("PropertySimple_FuelNameShort", "FV");
  dialog->SetSortEdits();
  EXPECT_EQ(form->Caption("PropertySimple_FuelPriceSort"), "[kr/kWh]");
  EXPECT_EQ(form->Caption("FuelEnergySort"), "[kWh per /kWh FV]");
  // The program as it starts has no currency name of its own set: the price is in the program's
  // krona all the same, never "[/kWh]".
  const std::string named = popt().CurrencyName;
  popt().CurrencyName.clear();
  popt().SCURRENCY = "kr";
  dialog->SetSortEdits();
  EXPECT_EQ(form->Caption("PropertySimple_FuelPriceSort"), "[kr/kWh]");
  popt().CurrencyName = named;
  // A list of one entry stands at it.
  form->Clear("PropertySimple_FuelSort");
  form->AddItem("PropertySimple_FuelSort", "kWh");
  u.Sort = "fat";
  form->SetListIndex("PropertySimple_FuelSort", -1);
  dialog->SetSortEdits();
  EXPECT_EQ(form->Text("PropertySimple_FuelSort"), "fat");
}

TEST_F(HeatSupplyFuelTest, OnlyWhatTheUserTypesIntoAFocusedFieldReachesTheUnit) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2}) {
    OpenWithSorts(role);
    PrimärEnergiUnits& u = Edit();
    // The name field is armed by a key press, not by the focus.
    dialog->OnEvent("PropertySimple_FuelName", kNoIndex, "GotFocus");
    form->SetText("PropertySimple_FuelName", "Gasol");
    EXPECT_EQ(u.Fuel.Name, "Eldningsolja");
    dialog->OnEvent("PropertySimple_FuelName", kNoIndex, "KeyPress");
    form->SetText("PropertySimple_FuelName", "Gasol2");
    EXPECT_EQ(u.Fuel.Name, "Gasol2");
    EXPECT_TRUE(Marked("PropertySimple_FuelName"));

    Type("PropertySimple_FuelNameShort", "G");
    EXPECT_EQ(u.Fuel.NameShort, "G");
    EXPECT_EQ(form->Caption("PropertySimple_FuelPriceSort"), "[kr/ G]");  // no sort chosen yet
    Type("PropertySimple_FuelEnergy", "12,5");
    EXPECT_EQ(u.Energy, 12.5f);
    Type("PropertySimple_FuelPrice", "3.5");
    EXPECT_EQ(u.Price.Value(), 3.5f);
    EXPECT_EQ(u.Fuel.Price(), 10.0f);
    Type("PropertySimple_FuelCO2", "0.3");
    EXPECT_EQ(u.FuelCO2, 0.27f);
    EXPECT_FALSE(Marked("PropertySimple_FuelCO2"));
    // Every sort entry stores its own text, the second one too.
    dialog->OnEvent("PropertySimple_FuelSort", kNoIndex, "GotFocus");
    form->SetListIndex("PropertySimple_FuelSort", 1);
    EXPECT_EQ(u.Sort, "m3");
    EXPECT_TRUE(Marked("PropertySimple_FuelSort"));
    EXPECT_EQ(form->Caption("FuelEnergySort"), "[kWh per /m3 G]");
  }
}

TEST_F(HeatSupplyFuelTest, TheOwnDataBoxIsMarkedOnlyOnceAUnitHasBeenShown) {
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel);
  dialog->OnEvent("UseOwnFuelName", kNoIndex, "GotFocus");
  ClickBox("UseOwnFuelName", kNoIndex, 1);
  EXPECT_EQ(Edit().UseOwnFuel, 1);
  EXPECT_FALSE(Marked("UseOwnFuelName"));
  dialog->ControlsFilled = 1;
  ClickBox("UseOwnFuelName", kNoIndex, 0);
  EXPECT_EQ(Edit().UseOwnFuel, 0);
  EXPECT_TRUE(Marked("UseOwnFuelName"));
}

TEST_F(HeatSupplyFuelTest, TheStandardFuelPanelPreviewsTakesAndCancels) {
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel);
  ShowFuel();
  form->SetCaption("FuelEnergySort", "[kWh per /m3 Olja]");
  form->At(ControlId("TaxeOption", 1)).value = -1;
  form->At(ControlId("TaxeOption", 0)).value = 0;
  form->SetText("PropertySimple_FuelCO2", "0.27");

  // The short list leaves out Pellets (menu 2); it opens on the unit's own fuel, row 0.
  Click("fetch");
  EXPECT_TRUE(Shown("SelectFuel"));
  ASSERT_EQ(form->ListCount("StdFuels"), 3);
  EXPECT_EQ(form->List("StdFuels", 2), "Fjärrvärme");
  EXPECT_EQ(form->ListIndex("StdFuels"), 1);
  EXPECT_EQ(form->Caption("HelpLine"), "Bränsle:Eldningsolja (Olja) Sort: m3Energiinnehåll9960kWh/m3 Pris: 10kr/m3");
  EXPECT_TRUE(Selected("TaxeOption", 0));
  // The third line stands for the row it shows, Fjärrvärme (row 2), not row 1.
  form->SetListIndex("StdFuels", 2);
  EXPECT_EQ(form->Text("PropertySimple_FuelSort"), "kWh");
  EXPECT_EQ(form->Text("PropertySimple_FuelEnergy"), "1");
  EXPECT_EQ(form->Text("PropertySimple_FuelPrice"), "0.8");
  EXPECT_EQ(form->Caption("HelpLine"), "Bränsle:Fjärrvärme (FV) Sort: kWhEnergiinnehåll1kWh/kWh Pris: 0.8kr/kWh");
  // The preview marked nothing; cancelling restores the fields, not the tariff option.
  EXPECT_FALSE(dialog->EditsPending);
  Click("Cancelby");
  EXPECT_FALSE(Shown("SelectFuel"));
  EXPECT_EQ(form->Text("PropertySimple_FuelEnergy"), "9960");
  EXPECT_EQ(form->Text("PropertySimple_FuelSort"), "m3");
  EXPECT_EQ(form->Text("PropertySimple_FuelPrice"), "10");
  EXPECT_EQ(form->Caption("FuelEnergySort"), "[kWh per /m3 Olja]");
  EXPECT_TRUE(Selected("TaxeOption", 0));

  // The complete list, and taking its Pellets line (row 1).
  Click("fetch");
  ClickBox("ShowAll", kNoIndex, 1);
  ASSERT_EQ(form->ListCount("StdFuels"), 4);
  form->SetListIndex("StdFuels", 2);
  Edit().Price.TaxeSystem = 1;
  for (const char* energy : {"FuelEnergyLabel", "PropertySimple_FuelEnergy", "FuelEnergySort"})
    form->At(energy).visible = false;
  Click("SelectThis");
  for (const char* energy : {"FuelEnergyLabel", "PropertySimple_FuelEnergy", "FuelEnergySort"})
    EXPECT_TRUE(Shown(energy)) << energy;
  EXPECT_FALSE(Shown("SelectFuel"));
  EXPECT_EQ(form->Caption("FuelNrIn"), "1");
  EXPECT_EQ(form->Text("PropertySimple_FuelName"), "Pellets");
  EXPECT_EQ(form->Text("PropertySimple_FuelNameShort"), "Pel");
  EXPECT_EQ(form->Text("PropertySimple_FuelSort"), "ton");
  EXPECT_EQ(form->Text("PropertySimple_FuelEnergy"), "4800");
  EXPECT_EQ(form->Text("PropertySimple_FuelCO2"), "0.01");
  EXPECT_EQ(form->Text("PropertySimple_FuelPrice"), "2500");
  for (const char* taken : {"PropertySimple_FuelName", "PropertySimple_FuelNameShort", "PropertySimple_FuelSort",
                            "PropertySimple_FuelEnergy", "PropertySimple_FuelCO2", "PropertySimple_FuelPrice"})
    EXPECT_TRUE(Marked(taken)) << taken;
  EXPECT_FALSE(Marked("FuelNrIn"));
  EXPECT_TRUE(Selected("TaxeOption", 1));
  EXPECT_EQ(form->Caption("PropertySimple_FuelPriceSort"), "[kr/ton Pel]");
  // The panel writes no unit field itself: the page is stored later.
  EXPECT_EQ(Edit().FuelNr, 0);
  EXPECT_EQ(Edit().Fuel.Name, "Eldningsolja");

  // A unit whose tariff has no option of its own keeps the "Fast pris" the preview chose.
  Edit().Price.TaxeSystem = 2;
  Click("fetch");
  Click("SelectThis");
  EXPECT_TRUE(Selected("TaxeOption", 0));
}

// A catalogue fuel taken and stored is bought at the catalogue's price: the run and the economy
// price the unit's energy by its price, not by the fuel record's copy. A unit stored without a
// new price keeps its own, digits the box has no room for included.
TEST_F(HeatSupplyFuelTest, AStoredCatalogueFuelIsBoughtAtTheCataloguesPrice) {
  for (const HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2}) {
    SCOPED_TRACE(role == HeatSupplyRole::EnergiTillforsel ? "old window" : "new window");
    OpenWithSorts(role);
    ShowFuel();
    // The complete list's second line is Pellets (row 1): 2500 kr a ton.
    Click("fetch");
    ClickBox("ShowAll", kNoIndex, 1);
    form->SetListIndex("StdFuels", 2);
    Click("SelectThis");
    ASSERT_EQ(form->Text("PropertySimple_FuelPrice"), "2500");
    dialog->SaveEdits_Click();
    const PrimärEnergiUnits& stored = dialog->WorkSystem->Unit(1);
    EXPECT_EQ(stored.FuelNr, 1);
    EXPECT_EQ(stored.Fuel.Name, "Pellets");
    EXPECT_EQ(stored.Price.Value(), 2500.0f);
    EXPECT_EQ(stored.Fuel.Price(), 2500.0f);

    // 0.123456789 shows as 0.1234568, which reads back as another Single.
    OpenWithSorts(role);
    Edit().Price.SetValue(0, 0.123456789f);
    ShowFuel();
    ASSERT_EQ(form->Text("PropertySimple_FuelPrice"), "0.1234568");
    dialog->SaveEdits_Click();
    EXPECT_EQ(dialog->WorkSystem->Unit(1).Price.Value(), 0.123456789f);
  }
}

TEST_F(HeatSupplyFuelTest, AnEmptyFuelCatalogueOffersNothingToTake) {
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel_2);
  HeatCatalogue().Fuels = PrimEnergyDataUnitBlock();
  Click("fetch");
  ASSERT_EQ(form->ListCount("StdFuels"), 1);
  EXPECT_EQ(form->List("StdFuels", 0), "NoData");
  EXPECT_FALSE(form->Enabled("SelectThis"));
  EXPECT_EQ(form->Caption("HelpLine"), "");
  Click("SelectThis");
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Cant set proper values! In Class EnergySupply:SelectThis"});
  EXPECT_FALSE(Shown("SelectFuel"));
  EXPECT_EQ(form->Text("PropertySimple_FuelName"), "");
}

TEST_F(HeatSupplyFuelTest, StandardValuesAreAskedForAndNoPutsTheHeaterListBack) {
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel);
  PrimEnergyData& c = HeatCatalogue();
  c.Heaters.reset(-1, 2);
  FuelPageRow(c.Heaters, -1, {"Ingen"});
  FuelPageRow(c.Heaters, 0, {"Oljepanna"});
  FuelPageRow(c.Heaters, 1, {"Värmepump"});
  FuelPageRow(c.Heaters, 2, {"Elpanna"});
  form->Clear("HeaterType");
  for (const char* heater : {"Ingen", "Oljepanna", "Värmepump", "Elpanna"}) form->AddItem("HeaterType", heater);
  PrimärEnergiUnits& u = Edit();
  u.Heater_Nr = 0;  // list position 1
  u.Name = "Min panna";

  // The heater-type choice has set the list on position 2, Värmepump... whose standard values
  // are those of row 2 - 1 = 1.
  form->At("HeaterType").listIndex = 2;
  dialog->FocusName = "done";
  boxes.QueueAnswer(vbNo);
  Click("SetStd");
  ASSERT_EQ(boxes.Prompts(),
            std::vector<std::string>{"Vill du sätta standardvärden för enhet nr 1 enligt Värmepump? Enhetens värden ersätts."});
  EXPECT_EQ(boxes.Records().back().title, "Återställ");
  EXPECT_EQ(form->ListIndex("HeaterType"), 1);
  EXPECT_EQ(u.Heater_Nr, 0);
  EXPECT_EQ(u.Name, "Min panna");
  EXPECT_EQ(dialog->FocusName, "done");

  form->At("HeaterType").listIndex = 3;
  form->At("Help2").visible = false;
  boxes.QueueAnswer(vbYes);
  Click("SetStd");
  EXPECT_EQ(u.Heater_Nr, 2);     // IndexStart -1 + position 3
  EXPECT_EQ(u.Name, "Elpanna");  // the standard values of row 3 - 1 = 2
  EXPECT_EQ(form->ListIndex("HeaterType"), 3);
  EXPECT_TRUE(Shown("Help2"));
}

TEST_F(HeatSupplyFuelTest, TheTariffOptionsOfferTheEditorOfTheUnitsTariff) {
  struct Opened {
    PriceAdvanced* mother = nullptr;
    std::string master;
    int count = 0;
  } district, manual;

  // The older window: the option only shows the button; the unit keeps its kind.
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel);
  ClickBox("TaxeOption", 1, -1);
  EXPECT_TRUE(Shown("TaxaEdit"));
  EXPECT_EQ(Edit().Price.TaxeSystem, 0);
  // No editor installed yet: the button says so.
  EXPECT_FALSE(form->Enabled("TaxaEdit"));
  EXPECT_EQ(form->ToolTipText("TaxaEdit"), "Inte tillgängligt ännu");
  Click("TaxaEdit");
  ClickBox("TaxeOption", 0, -1);
  EXPECT_FALSE(Shown("TaxaEdit"));

  tariffEditorLinks().Fjarrvarmetaxa = [&](PriceAdvanced& mother, const std::string& master) {
    district = {&mother, master, district.count + 1};
  };
  tariffEditorLinks().Fjarrvarmetaxa_man = [&](PriceAdvanced& mother, const std::string& master) {
    manual = {&mother, master, manual.count + 1};
  };
  ClickBox("TaxeOption", 1, -1);
  EXPECT_TRUE(form->Enabled("TaxaEdit"));
  EXPECT_EQ(form->ToolTipText("TaxaEdit"), "");
  Click("TaxaEdit");
  EXPECT_EQ(district.count, 1);
  EXPECT_EQ(district.mother, &Edit().Price);
  EXPECT_EQ(district.master, "EnergiTillforsel");
  Edit().Price.TaxeSystem = 2;
  Click("TaxaEdit");
  EXPECT_EQ(manual.count, 1);

  // The newer window keeps a power tariff's kind in the unit at once.
  OpenWithSorts(HeatSupplyRole::EnergiTillforsel_2);
  ClickBox("TaxeOption", 2, -1);
  EXPECT_EQ(Edit().Price.TaxeSystem, 2);
  EXPECT_TRUE(Shown("TaxaEdit"));
  Click("TaxaEdit");
  EXPECT_EQ(manual.count, 2);
  EXPECT_EQ(manual.mother, &Edit().Price);
  EXPECT_EQ(manual.master, "EnergiTillforsel_2");
  ClickBox("TaxeOption", 1, -1);
  EXPECT_EQ(Edit().Price.TaxeSystem, 1);
  ClickBox("TaxeOption", 0, -1);
  EXPECT_FALSE(Shown("TaxaEdit"));
  EXPECT_EQ(Edit().Price.TaxeSystem, 1);  // "Fast pris" waits for the store
}

}  // namespace
}  // namespace qn7
