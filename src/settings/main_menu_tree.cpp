/*
 * Builds the menu tree as one flat constant array and answers lookups in it. Three small builders
 * make a submenu, command or separator row, and the modifiers chained after them return changed
 * copies, so a whole row stays one constant expression. Rows are tied to their parents by name
 * alone, and nothing here checks those ties. Callers walk the table through a span or search it by
 * name and index, and can turn a row into the key its command is registered under. The table
 * cannot change at run time, so live state such as a translated caption has to be kept elsewhere.
 */
#include "settings/main_menu_tree.h"

#include <array>

namespace qn7 {

namespace {

// Makes a row that other rows can name as their parent. The caption is stored as given: "30" for
// mnuFile stays two digit characters here, and finding the language text is left to the window.
// The kind is set by hand and not worked out from the children, so a command that gets its first
// child must change from Cmd to Sub.
constexpr MainMenuItem Sub(std::string_view name, std::string_view parent, std::string_view caption) {
  // Designated initializers have to follow the order in which MainMenuItem declares its fields, so
  // reordering the struct breaks these builders at compile time. Fields not named here keep their
  // defaults: index -1, no shortcut, visible, enabled, unchecked and not inert.
  return MainMenuItem{.name = name, .parent = parent, .caption = caption, .kind = MenuItemKind::Submenu};
}
// Makes a row for an item that can be chosen. An empty parent puts it straight on the menu bar, as
// with MnuBackUp_1 and MNU_Total, so code that walks the bar cannot assume that a top item opens a
// menu.
constexpr MainMenuItem Cmd(std::string_view name, std::string_view parent, std::string_view caption) {
  return MainMenuItem{.name = name, .parent = parent, .caption = caption, .kind = MenuItemKind::Command};
}
// A separator has a name although it shows no text, so it can be looked up and hidden like other
// items; LineBeforLast starts hidden this way. The caption and the kind are set together, so the
// rows made here can be recognised by either.
constexpr MainMenuItem Sep(std::string_view name, std::string_view parent) {
  return MainMenuItem{.name = name, .parent = parent, .caption = "-", .kind = MenuItemKind::Separator};
}

// The recent projects take their captions at run time; elements 1, 2 and 10 start hidden.
constexpr MainMenuItem Last(int element) {
  // Cmd leaves the index at -1 and At then sets the element. Without that step the fifteen rows
  // would share one name and one index, and a search could reach only the first of them.
  const MainMenuItem item = Cmd("MNUFile_last", "mnuFile", "").At(element);
  // Hidden returns a changed copy and leaves the item as it was, so its result must be what is
  // returned. Last(2) gives MNUFile_last with index 2 and visible false; Last(3) gives the same
  // name with index 3 and visible true.
  return element == 1 || element == 2 || element == 10 ? item.Hidden() : item;
}

// The array takes its length from the rows, so adding one needs no count. A parent text must
// repeat the parent's name letter for letter, and the names mix mnu, Mnu and MNU. It carries no
// element: MNUBatch names plain MNUBatchMode, although that row has index 0. Children need not
// follow their parent directly; the bar items come first, and those of MNUEdit stand after the
// whole File part. Flags belong to one row only: MNUFile_id is hidden, while its three children
// are still marked visible.
constexpr auto kTree = std::to_array<MainMenuItem>({
    // ---- The menu bar ----
    Sub("mnuFile", "", "30"),
    Sub("MNUEdit", "", "45").Hidden(),
    Cmd("MnuBackUp_1", "", "Ångra"),
    Sub("MNUFile_id", "", "52").Hidden(),
    Sub("MNUEKOHead", "", "53"),
    Sub("MNUEDit_m15", "", "55"),
    Sub("MNULoc", "", "70"),
    Sub("MNUBuilding", "", "74"),
    Sub("MNUData", "", "89"),
    Cmd("MNU_Total", "", "Totalanalys"),
    Sub("MNUHelp", "", "117"),

    // ---- File ----
    Sep("mnusc4", "mnuFile"),
    Sub("MNUFile_new", "mnuFile", "31"),
    Cmd("MNUFile_new1", "MNUFile_new", "Kontor"),
    Cmd("MNUFile_new2", "MNUFile_new", "Bostad"),
    Cmd("MNUFile_new3", "MNUFile_new", "Skola"),
    Cmd("MNUFile_load", "mnuFile", "32"),
    Cmd("MNUTypicalBuilding", "mnuFile", "125"),
    Sep("mnu12x", "mnuFile"),
    Sub("MNUBatchMode", "mnuFile", "34").At(0),
    Cmd("MNUBatch", "MNUBatchMode", "Ändra").Key("F9"),
    Cmd("MNUBatchLoad", "MNUBatchMode", "hämta samkörnings-layout"),
    Cmd("MNUBatchSave", "MNUBatchMode", "spara samkörnings-layout"),
    Sep("MNU11", "mnuFile"),
    Cmd("MNUFile_save", "mnuFile", "36"),
    Cmd("MNUFile_save_as", "mnuFile", "37"),
    Sep("mnu12", "mnuFile"),
    Sub("MNU_Part_Load", "mnuFile", "Hämta del av byggnad"),
    Sub("mnu_const", "MNU_Part_Load", "Konstruktion"),
    Cmd("MNU_CopyConstruction", "mnu_const", "Hela konstruktionen"),
    Cmd("MNU_CopyFacades", "mnu_const", "Fasader"),
    Cmd("MNU_CopyWindows", "mnu_const", "Fönster"),
    Cmd("MNU_Solarshadings", "mnu_const", "Yttre solavskärmning"),
    Cmd("MNU_CopyThermalbridge", "mnu_const", "Köldbryggor"),
    Cmd("mnuLoad_Vent", "MNU_Part_Load", "Klimathållningssystem"),
    Cmd("MNU_HeatSystem_Load", "MNU_Part_Load", "Värmesystem"),
    Cmd("MNU_HeatSystem_LoadPart", "MNU_Part_Load", "Lägg till del av värmesystem"),
    Cmd("Mnu_Set_totalmeasures", "MNU_Part_Load", "Lägg till åtgärder ur en totalmall"),
    Sub("Mnu_Part_Save", "mnuFile", "Spara del av byggnad"),
    Cmd("mnu_SaveVent", "Mnu_Part_Save", "Klimathållningssystem"),
    Cmd("MNU_HeatSystem_Save", "Mnu_Part_Save", "Värmesystem"),
    Cmd("MNU_HeatSystem_SavePart", "Mnu_Part_Save", "Spara del av värmesystem"),
    Sep("mnu_122", "mnuFile"),
    Cmd("MNUPrint", "mnuFile", "38").Key("Ctrl+P"),
    Cmd("MNUPrintPreview", "mnuFile", "9222"),
    Cmd("mnuStandardPrint", "mnuFile", "Standardutskrift").Hidden(),
    Sep("mnuFile_22", "mnuFile"),
    Sub("MNUFileExport", "mnuFile", "39"),
    Cmd("MNUFileExportIndata", "MNUFileExport", "40"),
    Cmd("MNUFileExportResultat", "MNUFileExport", "41"),
    Cmd("MNUFileExportKurvs", "MNUFileExport", "42"),
    Cmd("MNUExportExcel", "MNUFileExport", "3540"),
    Cmd("MNUShort", "MNUFileExport", "Exportera kortfattad data"),
    Cmd("MNU_ImportExcel", "MNUFileExport", "Import från EXCEL"),
    Cmd("MNU_CopyGraph", "MNUFileExport", "3543"),
    Cmd("MNUExportSetting", "MNUFileExport", "Inställningar"),
    Cmd("MNUFileExport_M", "mnuFile", "Export").Hidden(),
    Cmd("MNUExportSetting_M", "mnuFile", "Inställningar").Hidden(),
    Sep("MNU13", "mnuFile"),
    Sub("MNU_Main_Settings", "mnuFile", "Inställningar"),
    Cmd("MNUFile_tools", "MNU_Main_Settings", "Program"),
    Cmd("MNUOptionB", "MNU_Main_Settings", "7330"),
    Cmd("MNUScreenOptions", "MNU_Main_Settings", "3539"),
    Sub("mnushowit", "MNU_Main_Settings", "Visa"),
    Cmd("MNUShowHelpTable", "mnushowit", "Visa hjälpruta i tabell").Checked(),
    Cmd("MNUShowHelpGraph", "mnushowit", "Visa hjälpruta i diagram").Checked(),
    Cmd("MNUHelp_ShowResInSiff", "mnushowit", "100"),
    Cmd("MNUbename", "MNU_Main_Settings", "Benämningar"),
    Sep("LineBeforLast", "mnuFile").Hidden(),
    Cmd("LineBeforLastdesc", "mnuFile", "3511"),
    Last(1), Last(2), Last(3), Last(4), Last(5), Last(6), Last(7), Last(8),
    Last(9), Last(10), Last(11), Last(12), Last(13), Last(14), Last(15),
    Sep("MNUFile_m14", "mnuFile"),
    Cmd("MNUBackUp_Free", "mnuFile", "Återställ tidigare körning"),
    Sep("EndP", "mnuFile"),
    Cmd("MNUEdit_exit", "mnuFile", "44"),

    // ---- Edit: its heading never shows; the shortcuts of its visible items act ----
    Sep("mnusc5", "MNUEdit"),
    Cmd("MNUEdit_clear", "MNUEdit", "46"),
    Cmd("MNUEdit_cut", "MNUEdit", "47").Key("Ctrl+X"),
    Cmd("MNUEdit_copy", "MNUEdit", "48").Key("Ctrl+C"),
    Cmd("MNUEdit_paste", "MNUEdit", "49").Key("Ctrl+V"),
    Cmd("MNUEdit_insert", "MNUEdit", "50").Key("Ctrl+N").Hidden(),
    Cmd("MNUEdit_delete", "MNUEdit", "51").Key("Ctrl+Y").Hidden(),
    Sep("mnusc2", "MNUEdit").Hidden(),
    Cmd("MNUSpecialeSign", "MNUEdit", "Special tecken"),
    Cmd("MNUchg", "MNUEdit", "Ändra i resultat").Hidden(),

    // ---- Project identity ----
    Cmd("MNUFile_id0", "MNUFile_id", "Projekt"),
    Cmd("MNUFile_ide", "MNUFile_id", "Användare"),
    Cmd("MNUNotes", "MNUFile_id", "Anteckningar"),

    // ---- Economy ----
    Sep("mnusc6", "MNUEKOHead"),
    Cmd("MNUMMcalc", "MNUEKOHead", "7100"),
    Cmd("MNUCosts", "MNUEKOHead", "Priser"),
    Sep("mnusc3", "MNUEKOHead"),

    // ---- Tools ----
    Cmd("MNUCalc", "MNUEDit_m15", "7599"),
    Sep("mnusc7", "MNUEDit_m15"),
    Sep("MNUEdit_m2", "MNUEDit_m15"),
    Sep("mnu_linje2", "MNUEDit_m15"),
    Cmd("MNUEdit_Ucalc", "MNUEDit_m15", "62"),
    Cmd("MNUEdit_UcalcBase", "MNUEDit_m15", "63"),
    Cmd("MNUEdit_UcalcWall", "MNUEDit_m15", "9278"),
    Cmd("MNUUM", "MNUEDit_m15", "5236"),
    Sep("MNUEdit_m3", "MNUEDit_m15"),
    Cmd("REturnAir", "MNUEDit_m15", "Återluft"),
    Cmd("MNUTypeIndata", "MNUEDit_m15", "Schablonvärden"),
    Cmd("MNUEdit_percalc", "MNUEDit_m15", "66"),
    Sep("mnusc8", "MNUEDit_m15"),
    Sub("MNUWind", "MNUEDit_m15", "Luftläckage"),
    Cmd("MNUprov", "MNUWind", "Provtryckning"),
    Cmd("MNU_CalcWind", "MNUWind", "Beräkna variation"),
    Cmd("MNUWindPressur", "MNUWind", "Vindtrycksberäkning"),

    // ---- Climate ----
    Cmd("mnusveby16", "MNULoc", "ORT"),
    Cmd("MNULoc_selinfo", "MNULoc", "72"),
    Cmd("MNUEdit_sun", "MNULoc", "67"),
    Cmd("MNUEdit_sunDelete", "MNULoc", "7600"),
    Cmd("mnu_dvut", "MNULoc", "DVUT"),
    Sub("Mnudetal", "MNULoc", "Detaljer").Hidden(),
    Cmd("MNUClimateChange", "Mnudetal", "Skapa/Ändra  klimat"),
    Cmd("MNUSolFlyttning", "Mnudetal", "Lagring av solinstrålning"),
    Cmd("MNUKlimatOwn", "Mnudetal", "73"),
    Cmd("MNULatentCool", "Mnudetal", "Latent kylbehov"),
    Sep("mnuclimate_sep_0", "MNULoc"),
    Cmd("mnuHumValues", "MNULoc", "Fukthantering").Hidden(),
    Sep("mnuclimate_sep", "MNULoc").Hidden(),
    Cmd("Climate_1", "MNULoc", "Information om temperaturfördelning").Hidden(),
    Cmd("Climate_2", "MNULoc", "Information om fukt").Hidden(),

    // ---- Building ----
    Sep("mnusc11", "MNUBuilding"),
    Cmd("MNU_buildingadministation", "MNUBuilding", "Byggnad"),
    Cmd("MNU_tyngd", "MNUBuilding", "57"),
    Sep("MNUBuilding_m0", "MNUBuilding"),
    Cmd("MNU_Construc", "MNUBuilding", "Konstruktion 2018"),
    Sub("MNU_Construc_Parts", "MNUBuilding", "Konstruktionsdelar 2018"),
    Cmd("MNU_Construc_Fasad", "MNU_Construc_Parts", "Fasader"),
    Cmd("MNU_Construc_Fasaddelar", "MNU_Construc_Parts", "Fasaddelar"),
    Cmd("MNU_Construc_FasaddelarMaterial", "MNU_Construc_Parts", "Väggelement"),
    Cmd("MNU_Construc_FasaddelarsFönster", "MNU_Construc_Parts", "Fönster för fasaddel"),
    Cmd("MNU_Construc_Fönster", "MNU_Construc_Parts", "Fönster"),
    Cmd("MNUBuilding_kon", "MNUBuilding", "75"),
    Cmd("MNUBuilding_user", "MNUBuilding", "77"),
    Cmd("MNUVkv", "MNUBuilding", "78"),
    Cmd("MNU_EnergyLossis", "MNUBuilding", "Energiförluster"),
    Cmd("MNU_INdoortemp_2", "MNUBuilding", "Inomhustemperaturer"),
    Cmd("MNUMonthLimit", "MNUBuilding", "Månadsavgränsningar"),
    Cmd("MNUQtvv", "MNUBuilding", "79"),
    Cmd("MNU_DimEff", "MNUBuilding", "80"),
    Sep("MNUBuilding_M2", "MNUBuilding"),
    Cmd("MNU_Extrael", "MNUBuilding", "81"),
    Cmd("MNU_exportfil", "MNUBuilding", "82").Hidden(),
    Cmd("MNU_ex", "MNUBuilding", "83").Hidden(),
    Sep("mnusc12", "MNUBuilding"),
    Cmd("MNU_HeatGeneration_old", "MNUBuilding", "Värmeproduktion"),
    Cmd("MNU_HeatGeneration", "MNUBuilding", "Värmeproduktion ny test").Hidden(),
    Cmd("mnu_DistrubHeatgeneration", "MNUBuilding", "Fördelning av värme"),

    // ---- Results ----
    Sep("MNU1171", "MNUData"),
    Cmd("MNUData_sun", "MNUData", "101"),
    Cmd("MNUHelp_ShowEnergy", "MNUData", "102").Disabled(),
    Cmd("MNUData_sens", "MNUData", "103"),
    Cmd("MNUEnergyDistribution", "MNUData", "3544"),
    Cmd("MNUSpecEnergy", "MNUData", "Specifik energianvändning"),
    Cmd("mnuMonthValues", "MNUData", "Månadsvärden"),
    Sub("Värmebalans", "MNUData", "Värmebalans").Hidden(),
    Cmd("MNUEnergyBalance", "Värmebalans", "Årsbalans"),
    Cmd("MNUEnergyBalanceMonth", "Värmebalans", "Månadsuppdelad"),
    Cmd("MNUEnergyBalanceDay", "Värmebalans", "Daguppdelat"),
    Cmd("MNUEnergyBalanceTemp", "Värmebalans", "Temperaturuppdelad"),
    Cmd("MNU_FlowSun", "MNUData", "Solinstrålning"),
    Cmd("MNUSolarcells", "MNUData", "Solceller"),
    Cmd("MNUMaxHeatPower", "MNUData", "Max värmeeffekter "),
    Sep("mnusc16", "MNUData"),
    Sub("MNU_Main_Indoortemp", "MNUData", "Innetemperatur"),
    Cmd("MNUHelp_ShowExtremTemp", "MNU_Main_Indoortemp", "99"),
    Cmd("MNU_IndoorTempAverageShow", "MNU_Main_Indoortemp", "Medelinomhustemperatur"),
    Cmd("MNU_INdoortemp", "MNU_Main_Indoortemp", "61"),
    Sep("MNUflowPart", "MNUData"),
    Sub("MNU_Main_Airflow", "MNUData", "Luftflöde"),
    Cmd("MNU_FlowProfil", "MNU_Main_Airflow", "Flödesprofil"),
    Cmd("MNUAverageflow", "MNU_Main_Airflow", "Medel värden"),
    Sep("mnud", "MNUData"),
    Sub("MNU_Heat", "MNUData", "Värmeproduktion"),
    Cmd("MNU_HeatProdDistrubition", "MNU_Heat", "Månadsvärden"),
    Cmd("MNUHeatProduceGraf", "MNU_Heat", "Temperatur"),
    Cmd("MNU_DurationOfPower", "MNUData", "Varaktighet av effekt"),
    Cmd("mnuShowSystem", "MNUData", "Tillstånd i klimathållningssystemet"),
    Cmd("mnutemsurf", "MNUData", "Yttemperaturer"),
    Sub("MNUParamStudies", "MNUData", "5245"),
    Cmd("MNUParamStudyBuilding", "MNUParamStudies", "5246"),
    Cmd("MNUParamStudyUnits", "MNUParamStudies", "5247"),
    // The result window's view choices, which the result windows and the project reader reach by
    // these names, gathered in one submenu at the end of the results.
    Sep("mnuViewSep", "MNUData"),
    Sub("MNUViewMenu", "MNUData", "9781"),
    Cmd("MNUView", "MNUViewMenu", "5243"),
    Sep("mnuViewSep1", "MNUViewMenu"),
    Cmd("MNUDispEnergy", "MNUViewMenu", "5240"),
    Cmd("MNUDispPower", "MNUViewMenu", "5241"),
    Cmd("MNUDispPrimHeat", "MNUViewMenu", "5242"),
    Cmd("MNUVisaDag", "MNUViewMenu", "2962"),
    Sep("mnuViewSep2", "MNUViewMenu"),
    Sub("MNUDiagramtyp", "MNUViewMenu", "5238"),
    Cmd("MNUDiagramtyp_Klimat_Temp", "MNUDiagramtyp", "Klimatsystemets temperatur"),
    Cmd("MNUDiagramtyp_Klimat_Eff", "MNUDiagramtyp", "Klimatsystemets effekt"),
    Cmd("MNUDiagramtyp_Effekt", "MNUDiagramtyp", "Effekt"),
    Cmd("MNUDiagramtyp_Temp", "MNUDiagramtyp", "Byggnadens temperatur"),
    Cmd("MNUDiagramtyp_Indoor_Temp", "MNUDiagramtyp", "Inomhustemperatur"),
    Cmd("MNUDiagramtyp_Indoor_TempSpec", "MNUDiagramtyp", "5239"),
    Cmd("MNUDiagramtyp_Sens", "MNUDiagramtyp", "Känslighet"),
    Cmd("MNUDiagramtyp_Flow", "MNUDiagramtyp", "Flöde"),
    Cmd("MNUViewChg", "MNUViewMenu", "Ändra i resultat").Hidden(),

    // ---- Help ----
    Sep("mnusc20", "MNUHelp"),
    Cmd("MNUHelp_aboat", "MNUHelp", "122").Hidden(),
    Cmd("MNUManual", "MNUHelp", "123"),
    Cmd("MNUHelp_koll", "MNUHelp", "Visa frekvens"),
    Cmd("mnusc21", "MNUHelp", "Program-uppdateringar"),
    Sep("mnuline4444", "MNUHelp"),
    Sub("PgrAdm", "MNUHelp", "Programhantering"),
    Cmd("MNULoc_sel", "PgrAdm", "Äldre klimatfiler"),
    Cmd("MNU_emerge", "PgrAdm", "56"),
    Cmd("MNU_OldSpecEn", "PgrAdm", "Äldre upplaga av Specifik energianvändning"),
    Cmd("mnu_ClearReg", "PgrAdm", "Administrera registerinställningar"),
    Cmd("MnuSchema", "PgrAdm", "Schema"),
    Cmd("MNU_ShowAllMenu", "PgrAdm", "Visa alla menyer"),
    Cmd("MNU_Status", "PgrAdm", "Visa tillstånd"),
    Cmd("MNUHelp_debug", "PgrAdm", "121"),
    Sep("mnu_help_line_4", "MNUHelp"),
    Cmd("Menu_SetLanguageTexts", "MNUHelp", "700").Hidden(),
    Sub("MNUDefinitation", "MNUHelp", "Begrepp"),
    Cmd("MNUDefinitationEnergyElectrical", "MNUDefinitation", "Byggnadens energi-användning"),
    Cmd("MNU_TESTNEW", "MNUHelp", "TEST AV NYA MENYER"),
});

}  // namespace

// The span looks straight into the constant table and copies nothing. It, and pointers to its
// items, stay valid as long as the program runs, and so do the texts, which are views of string
// literals.
std::span<const MainMenuItem> MainMenuTree() { return kTree; }

// Searches from the top and returns the first row where both name and index match. The name is
// compared byte by byte, so case counts, and names with Swedish letters, such as
// MNU_Construc_Fönster, must come in the same encoding as this source.
const MainMenuItem* FindMainMenuItem(std::string_view name, int index) {
  // The loop variable must stay a reference: its address is handed out, and the address of a copy
  // would be dead as soon as the loop moved on.
  for (const MainMenuItem& item : kTree)
    if (item.name == name && item.index == index) return &item;
  // An element of a control array ends up here when its index is left out:
  // FindMainMenuItem("MNUFile_last") looks for index -1, but those rows have 1 to 15. In the same
  // way MNUBatchMode is found only with index 0. Callers must be ready for the null result.
  return nullptr;
}

// Gives the text that ties a row to its registered command, so the code that registers and the
// code that looks up must agree on this exact form, with no space before the bracket. The kind is
// not looked at: a separator or a submenu gets a name as well.
std::string MenuCommandName(const MainMenuItem& item) {
  // The row holds only a view of its name, so an owned string is made first; the index can then be
  // added to it without touching the table.
  std::string name(item.name);
  // Zero is a real element, which is why the test is for zero or more: MNUBatchMode with index 0
  // becomes "MNUBatchMode(0)", while MNUFile_save with index -1 keeps its plain name.
  if (item.index >= 0) name += "(" + std::to_string(item.index) + ")";
  return name;
}

}  // namespace qn7
