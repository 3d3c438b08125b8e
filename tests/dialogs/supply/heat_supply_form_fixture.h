/*
 * Fills a fake form in three passes: single controls grouped by kind and added without an index,
 * control arrays expanded from a table of index ranges, and last the starting visibility of two
 * controls. The form passed in holds all the state, so one call on a fresh form is enough. A test
 * fixture calls this first and then puts its own captions, texts and list entries on the controls,
 * which have to exist by then.
 */
#pragma once
// Every control of the heat supply dialog's window, both roles together, by the names, indexes
// and kinds the window gives them: one fake form for every part of the dialog, so a part that
// answers another part's event finds the controls it touches, as it does in the window.
#include <string>

#include "platform/form_access.h"

namespace qn7::test {

// Takes the form by reference to its base type, so the heat-pump tests can pass their
// MapFormLayout. Only names, kinds and indexes are set here; starting figures such as the "0"
// captions of ResVPt come from the caller afterwards.
inline void AddHeatSupplyDialogControls(MapFormAccess& f) {
  // One unbroken run of indexes. An array with gaps takes several rows with the same name and
  // kind, as Label21 does with 0, 2, 21 to 22 and 24 to 25.
  struct Array {
    const char* name;
    const char* kind;
    // Signed, because an array may start below zero: Label31 runs from -1 to 1 and gives three
    // labels.
    int first;
    // Inclusive, so a row with first equal to last adds exactly one control.
    int last;
  };
  // Single controls, by kind.
  for (const char* n : {"DygnsuppdelningCheck", "EnergySiff_M2_Check", "ExaustAirEnergyMax", "LimetedSourcePower",
                         "SellEl", "ShowAll", "UseOwnFuelName", "Vardag_Helg_UppdelningCheck"})
    f.Add(n, "CheckBox");
  // These lists get no entries here. A test must add enough of them before selecting one, as the
  // heat-pump tests put 16 entries in HeaterType to reach entry 14.
  for (const char* n : {"COPmenyLista", "FuelMenyLista", "HeaterType", "PowerMenyLista", "PropertySimple_FuelSort",
                         "Sheild", "SolarUse", "SysTempMenyLista"})
    f.Add(n, "ComboBox");
  // Cancel and cancel, like SaveIt and saveit, are separate entries that differ only in case, so
  // keep the exact spelling.
  for (const char* n : {"AddUnit", "Apply", "CO2Seek", "CalcHeatFromSource", "Cancel", "Cancelby", "Command2",
                         "DisscardEdits", "DygnsuppdelningEgenskaperCommand", "LoadIt", "MoveDown", "MoveUp",
                         "PrinSolar", "SaveEdits", "SaveIt", "SelectANewUnitCancel", "SelectANewUnitPicOk",
                         "SelectThis", "SetStd", "SheildSet", "SubUnit", "TaxaEdit", "Test2", "TestSolarcolectorkn",
                         "Update", "VPTest2Cancel", "cancel", "fetch", "saveit"})
    f.Add(n, "CommandButton");
  for (const char* n : {"Frame5", "LimetedPowerInputTypeFrame", "ModeFrame", "PropertySimple"})
    f.Add(n, "Frame");
  for (const char* n : {"ImageOff"})
    f.Add(n, "Image");
  for (const char* n : {"AirFlowLabel", "AirFlowSortLabel", "BBR_BRÄNSLE", "BackT", "ExhaustTempLabel",
                         "ExhaustTempSortLabel", "FrontT", "FuelCO2Label", "FuelCO2Sort", "FuelEnergyLabel",
                         "FuelEnergySort", "FuelNrIn", "FuelSortLabel", "Help2", "HelpLine", "Help_II_Label",
                         "Infotext_45", "Label1", "Label13", "Label15", "Label2", "Label22", "Label23", "Label24",
                         "Label25", "Label27", "Label29", "Label35", "Label36", "Label4", "Label5", "Label7",
                         "Label8", "LimetedPowerCap", "LimetedPowerLabel", "LimetedPowerSort", "NrI", "Nrofx",
                         "PriorNameDescr", "PrioritetLabel", "ProdHeat", "PropertySimple_FuelPriceLabel",
                         "PropertySimple_FuelPriceSort", "SelectANewUnitHead", "SelectANewUnitLabel10",
                         "SelectSystemLabel", "Solartext", "StandPrimHeatUnitLabel", "Test2Label", "WarnSel",
                         "YAxis_Heat", "downarrow", "enhet"})
    f.Add(n, "Label");
  for (const char* n : {"Line1", "Line11", "Line13", "Line17", "Line18", "Line20", "Line21", "Line22", "Line23",
                         "Line27", "Line45", "Line46", "Line47", "Line48", "Line5", "Line9"})
    f.Add(n, "Line");
  // A position in StdFuels is not a catalogue row. With fuel rows -1 to 2 and row 1 left out of
  // the short list, position 2 shows row 2; in the complete list the same position shows row 1.
  for (const char* n : {"SelectANewUnitReorder", "SelectANewUnitTypelist", "SelectSystem", "StdFuels"})
    f.Add(n, "ListBox");
  // An entry here gives a picture its visibility and tooltip, not a drawing surface. The heat-pump
  // tests' host supplies canvases for CB_Picture and SysTempPic and null for other names.
  for (const char* n : {"CB_Picture", "Lagra", "MontUsage_Picture", "NoFuel", "Picture2", "Picture3", "PictureCal",
                         "PictureX", "SelectANewUnitPic", "SelectFuel", "SolarCells", "Solarcollector", "SysTempPic",
                         "Test2Mark", "VPPic", "VPTest2Pic"})
    f.Add(n, "PictureBox");
  for (const char* n : {"SSTab2"})
    f.Add(n, "SSTab");
  for (const char* n : {"BrineShape"})
    f.Add(n, "Shape");
  for (const char* n : {"AirFlowPart_text", "CapitalCost", "ExhaustTempText", "HeaterName", "InclinationDegree",
                         "LifeTime", "LimetedPower", "LimetedPowerInputTypeData", "LimetedSourcePowerValue_s",
                         "LimetedSourcePowerValue_v", "NrOfUnits", "PropertySimple_FuelCO2",
                         "PropertySimple_FuelEnergy", "PropertySimple_FuelName", "PropertySimple_FuelNameShort",
                         "PropertySimple_FuelPrice", "RiktningDegree", "SelectANewUnitText", "SolarArea"})
    f.Add(n, "TextBox");
  for (const char* n : {"MNUFile", "MNUFile_LoadUnit", "MNUFile_LoadUnits", "MNUFile_SaveUnit", "MNUFile_SaveUnits"})
    f.Add(n, "Menu");
  // Tests drive Timer1 by sending its Timer event themselves; the test panel closes on the 101st
  // tick without mouse movement.
  for (const char* n : {"Timer1", "Timer_ReDrawDiag"}) f.Add(n, "Timer");
  // Control arrays: every index from first to last.
  static constexpr Array kArrays[] = {
      {"BrineLabel", "Label", 0, 5},
      {"DayAcc", "CheckBox", 0, 2},
      {"DetailDataLabel", "Label", 1, 12},
      {"DetailDataSort", "Label", 1, 12},
      {"DetailDataText", "TextBox", 1, 12},
      {"FuelNameLabel1", "Label", 0, 1},
      {"HPtext", "TextBox", 0, 25},
      {"HPtext", "TextBox", 43, 50},
      {"HPtextLabel", "Label", 0, 0},
      {"HPtextLabel", "Label", 2, 2},
      {"ImageNoSplit", "Image", 0, 2},
      {"ImageSplit", "Image", 0, 1},
      {"InputSelector_Check", "CheckBox", 0, 1},
      {"Label10", "Label", 0, 1},
      {"Label21", "Label", 0, 0},
      {"Label21", "Label", 2, 2},
      {"Label21", "Label", 21, 22},
      {"Label21", "Label", 24, 25},
      {"Label28", "Label", 0, 1},
      {"Label3", "Label", 0, 0},
      {"Label30", "Label", 0, 1},
      {"Label31", "Label", -1, 1},
      {"Label33", "Label", 0, 20},
      {"Label34", "Label", 0, 10},
      {"Label9", "Label", 0, 2},
      {"LimetedPowerInputType", "OptionButton", 0, 1},
      {"MenyLabel", "Label", 0, 2},
      {"MenyLabel", "Label", 4, 4},
      {"Månadsdrift", "TextBox", 0, 11},
      {"Månadsnamn", "Label", 0, 11},
      {"Prior1", "CheckBox", 1, 3},
      {"Prior2", "CheckBox", 1, 3},
      {"Prior3", "CheckBox", 1, 3},
      {"PriorForSolarCell", "TextBox", 0, 13},
      {"PriorName", "Label", 0, 1},
      {"PriorSimFrame", "Frame", 0, 2},
      {"Res", "TextBox", 0, 18},
      {"ResLine", "Line", 0, 1},
      {"ResLine", "Line", 5, 5},
      {"ResLine", "Line", 7, 8},
      {"ResLineCap", "Label", 0, 12},
      {"ResVPt", "Label", 0, 30},
      {"ResVPtp", "Label", 0, 17},
      {"ResVPtp", "Label", 24, 24},
      {"Res_S", "Frame", 0, 1},
      {"Res_t", "Label", 0, 1},
      {"SelectANewUnitLabel1", "Label", 0, 1},
      {"SelectANewUnitPrioritet", "OptionButton", 0, 1},
      {"SolarareaSort", "Label", 1, 1},
      {"Solarcell", "CheckBox", 0, 13},
      {"StopTestX", "CommandButton", 0, 1},
      {"TaxeOption", "OptionButton", 0, 2},
      {"TestRes", "Label", 0, 9},
      {"TestResLabel", "Label", 0, 9},
      {"TestResSort", "Label", 0, 9},
      {"VPTest", "CommandButton", 0, 1},
      {"VPTest2", "CommandButton", 0, 1},
      {"WorkMode", "OptionButton", 0, 3},
      {"brineline", "Line", 0, 17},
      {"ok", "CommandButton", 0, 1},
      {"prioritet", "Label", 0, 13},
  };
  // The two HPtext rows give 26 + 8 = 34 boxes and leave 26 to 42 absent, which a test relies on
  // when it checks that box 27 does not exist. Widening a range to close a gap would hide writes
  // to boxes the window lacks, and overlapping rows would add the same control twice.
  for (const Array& a : kArrays)
    for (int i = a.first; i <= a.last; ++i) f.Add(a.name, a.kind, i);
  // Hidden until the dialog shows them.
  f.At("SelectANewUnitPic").visible = false;
  // Must follow the additions above, since it changes a control already registered. Other panels
  // get no starting visibility here, so a test that expects one to stay closed hides it first, as
  // the building test does with VPTest2Pic.
  f.At("Apply").visible = false;
}

}  // namespace qn7::test
