/*
 * Fills in and swaps the captions of a window's menus when the language changes. Texts reach the
 * menus in two ways: numbered texts come from the language object, which first gets Swedish
 * defaults for numbers it lacks, and the other captions come from a table that pairs Swedish with
 * English by item name. SetMenuDefaultTexts should run before SetNumberedMenuCaptions, or a
 * missing text would show as its bracketed number. Two further functions save the captions and put
 * them back by position, which works only while the window lists its menus in the same order.
 */
#include "settings/menu_captions.h"

#include <array>

#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Swedish fallbacks by text number. Row order does not matter, since each row is stored under its
// own number. Some numbers are also design captions in the menu tree, such as 5236 for MNUUM.
// Number 5261 is not a caption but a file dialog filter: description and pattern alternate between
// the bars, so a translation must keep the bars and the patterns.
constexpr auto kDefaultTexts = std::to_array<MenuDefaultText>({
    {5258, "Ny bostad"},
    {5259, "Nytt kontor"},
    {5260, "Ny skola"},
    {5261, "QN7 grafik (*.qn7_graph)|*.qn7_graph|Alla filer (*.*)|*.*"},
    {5222, "Kontor"},
    {5223, "Bostad"},
    {5224, "Skola"},
    {5225, "... hämta samkörnings-layout"},
    {5226, "... spara samkörnings-layout"},
    {5227, "Kommandotolk"},
    {5228, "Ändra i resultat"},
    {5229, "Projekt"},
    {5230, "Användare"},
    {5231, "Priser"},
    {5232, "Scenarioläge"},
    {5233, "Detaljer"},
    {5234, "Skapa/Ändra  klimat"},
    {5235, "Lagring av solinstrålning"},
    {5236, "Genomsnittlig värmegenomgångskoeff"},
    {5237, "Värmeproduktion"},
    {5238, "Varaktighetskurvor"},
    {5239, "Inomhustemperaturer i självdragshus"},
    {5240, "Stapeldiagram Energi"},
    {5241, "Stapeldiagram Effekt"},
    {5242, "Värmegenerering"},
    {5243, "Visa Snabbvalsknappar"},
    {5244, "Specifik energianvändning"},
    {5245, "Parametriska studier"},
    {5246, "Byggnaden"},
    {5247, "Uppvärmningsenheter"},
    {5248, "Begrepp"},
    {5249, "Energi"},
    {5250, "Värme"},
    {5251, "Byggnadens energi-användning"},
});

// Rows are keyed by item name and not by Swedish text, because several items share a text: both
// MNU_CopyWindows and MNU_Construc_Fönster read "Fönster". The Swedish column is a separate copy
// of the design caption, and it is the one EnglishIt passes on, so a new wording in the menu tree
// has to be entered here as well.
constexpr auto kLanguageCaptions = std::to_array<MenuLanguageCaption>({
    {"MNUFile_new2", "Bostad", "Residence"},
    {"MNUFile_new3", "Skola", "School"},
    {"MNUBatch", "Ändra", "Edit"},
    {"MNUBatchLoad", "hämta samkörnings-layout", "fetch batch-layout"},
    {"MNUBatchSave", "spara samkörnings-layout", "save batch-layout"},
    {"MNU_Part_Load", "Hämta del av byggnad", "Load part of building"},
    {"MNU_CopyConstruction", "Hela konstruktionen", "Whole construction"},
    {"mnu_const", "Konstruktion", "Construction"},
    {"MNU_CopyFacades", "Fasader", "Facades"},
    {"MNU_CopyWindows", "Fönster", "Windows"},
    {"MNU_Solarshadings", "Yttre solavskärmning", "External solar shading"},
    {"MNU_CopyThermalbridge", "Köldbryggor", "Thermal bridges"},
    {"mnuLoad_Vent", "Klimathållningssystem", "Climate-control system"},
    {"mnu_SaveVent", "Klimathållningssystem", "Climate-control system"},
    {"MNU_HeatSystem_Load", "Värmesystem", "Heating system"},
    {"MNU_HeatSystem_LoadPart", "Lägg till del av värmesystem", "Add part of heating system"},
    {"Mnu_Set_totalmeasures", "Lägg till åtgärder ur en totalmall", "Add a measure of a total concept template"},
    {"Mnu_Part_Save", "Spara del av byggnad", "Save part of building"},
    {"MNU_HeatSystem_Save", "Värmesystem", "Heating system"},
    {"MNU_HeatSystem_SavePart", "Spara del av värmesystem", "Save part of heating system"},
    {"mnuStandardPrint", "Standardutskrift", "Standard print"},
    {"MNUShort", "Exportera kortfattad data", "Export short data"},
    {"MNU_ImportExcel", "Import från EXCEL", "Import from EXCEL"},
    {"MNUExportSetting", "Inställningar", "Settings"},
    {"MNUFileExport_M", "Export", "Export"},
    {"MNUExportSetting_M", "Inställningar", "Settings"},
    {"MNU_Main_Settings", "Inställningar", "Settings"},
    {"mnushowit", "Visa", "Show"},
    {"MNUShowHelpGraph", "Visa hjälpruta i diagram", "Show help box in diagrams"},
    {"MNUShowHelpTable", "Visa hjälpruta i tabell", "Show help box in tables"},
    {"MNUbename", "Benämningar", "Words"},
    {"MNUBackUp_Free", "Återställ tidigare körning", "Reset to earlier run"},
    {"MNUSpecialeSign", "Special tecken", "Special characters"},
    {"MNUchg", "Ändra i resultat", "Edit results"},
    {"MNUViewChg", "Ändra i resultat", "Edit results"},
    {"MnuBackUp_1", "Ångra", "Undo"},
    {"MNUFile_id0", "Projekt", "Project"},
    {"MNUFile_ide", "Användare", "User"},
    {"MNUNotes", "Anteckningar", "Notes"},
    {"MNUCosts", "Priser", "Prices"},
    {"REturnAir", "Återluft", "Return air"},
    {"MNUTypeIndata", "Schablonvärden", "Typical values"},
    {"MNUWind", "Luftläckage", "Air leakage"},
    {"MNU_CalcWind", "Beräkna variation", "Calculate variation"},
    {"MNUWindPressur", "Vindtrycksberäkning", "Wind pressure"},
    {"MNUprov", "Provtryckning", "Pressure test"},
    {"mnusveby16", "ORT", "Site"},
    {"mnu_dvut", "DVUT", "Peak cold temp"},
    {"Mnudetal", "Detaljer", "Details"},
    {"MNUClimateChange", "Skapa/Ändra klimat", "Edit climate"},
    {"MNUSolFlyttning", "Lagring av solinstrålning", "Storage of solar radiation"},
    {"MNULatentCool", "Latent kylbehov", "Latent cooling need"},
    {"mnuHumValues", "Fukthantering", "Moisture handling"},
    {"Climate_1", "Information om temperaturfördelning", "Information on temperature distribution"},
    {"Climate_2", "Information om fukt", "Information on moisture"},
    {"MNU_buildingadministation", "Byggnad", "Building"},
    {"MNU_Construc", "Konstruktion 2018", "Construction 2018"},
    {"MNU_Construc_Parts", "Konstruktionsdelar 2018", "Construction parts 2018"},
    {"MNU_Construc_Fasaddelar", "Fasaddelar", "Facade parts"},
    {"MNU_Construc_FasaddelarMaterial", "Väggelement", "Wall elements"},
    {"MNU_Construc_FasaddelarsFönster", "Fönster för fasaddel", "Windows of facade part"},
    {"MNU_Construc_Fönster", "Fönster", "Windows"},
    {"MNU_Construc_Fasad", "Fasader", "Facades"},
    {"MNU_EnergyLossis", "Energiförluster", "Energy losses"},
    {"MNU_INdoortemp_2", "Inomhustemperaturer", "Indoor temperatures"},
    {"MNUMonthLimit", "Månadsavgränsningar", "Month limits"},
    {"MNU_HeatGeneration_old", "Värmeproduktion", "Heat production"},
    {"MNU_HeatGeneration", "Värmeproduktion ny test", "Heat production new test"},
    {"mnu_DistrubHeatgeneration", "Fördelning av värme", "Heat distribution"},
    {"MNUSpecEnergy", "Specifik energianvändning", "Specific energy use"},
    {"mnuMonthValues", "Månadsvärden", "Monthly values"},
    {"MNU_HeatProdDistrubition", "Månadsvärden", "Monthly values"},
    {"Värmebalans", "Värmebalans", "Heat balance"},
    {"MNUEnergyBalance", "Årsbalans", "Year balance"},
    {"MNUEnergyBalanceMonth", "Månadsuppdelad", "By month"},
    {"MNUEnergyBalanceDay", "Daguppdelat", "By day"},
    {"MNUEnergyBalanceTemp", "Temperaturuppdelad", "By temperature"},
    {"MNU_FlowSun", "Solinstrålning", "Solar radiation"},
    {"MNUSolarcells", "Solceller", "Solar cells"},
    {"MNUMaxHeatPower", "Max värmeeffekter ", "Max heat-power"},
    {"MNU_Main_Indoortemp", "Innetemperatur", "Indoor temperature"},
    {"MNU_IndoorTempAverageShow", "Medelinomhustemperatur", "Average indoor temperature"},
    {"MNU_Main_Airflow", "Luftflöde", "Air flow"},
    {"MNUAverageflow", "Medel värden", "Mean values"},
    {"MNU_FlowProfil", "Flödesprofil", "Flow profile"},
    {"MNU_Heat", "Värmeproduktion", "Heat production"},
    {"MNUHeatProduceGraf", "Temperatur", "Temperature"},
    {"MNU_DurationOfPower", "Varaktighet av effekt", "Power duration"},
    {"MNUDiagramtyp_Klimat_Temp", "Klimatsystemets temperatur", "Temperature of the climate system"},
    {"MNUDiagramtyp_Klimat_Eff", "Klimatsystemets effekt", "Power of the climate system"},
    {"MNUDiagramtyp_Effekt", "Effekt", "Power"},
    {"MNUDiagramtyp_Temp", "Byggnadens temperatur", "Temperature of the building"},
    {"MNUDiagramtyp_Indoor_Temp", "Inomhustemperatur", "Indoor temperature"},
    {"MNUDiagramtyp_Sens", "Känslighet", "Sensitivity"},
    {"MNUDiagramtyp_Flow", "Flöde", "Flow"},
    {"mnuShowSystem", "Tillstånd i klimathållningssystemet", "State of the climate-control system"},
    {"mnutemsurf", "Yttemperaturer", "Surface temperatures"},
    {"MNU_Total", "Totalanalys", "Total concept"},
    {"mnusc21", "Program-uppdateringar", "Program updates"},
    {"PgrAdm", "Programhantering", "Program administration"},
    {"MNU_TESTNEW", "Test av nya menyer", "Testing version 12"},
    {"MNULoc_sel", "Äldre klimatfiler", "Older climate files"},
    {"MNU_OldSpecEn", "Äldre upplaga av Specifik energianvändning", "Older edition of specific energy use"},
    {"mnu_ClearReg", "Administrera registerinställningar", "Administrate reg.settings"},
    {"MnuSchema", "Schema", "Schedules"},
    {"MNU_ShowAllMenu", "Visa alla menyer", "Show all menus"},
    {"MNU_Status", "Visa tillstånd", "Show state"},
    {"MNUHelp_koll", "Visa frekvens", "Show frequency"},
});

// The most captions KeepMenuCaptions will collect: a window with exactly 1000 menu items still
// passes, and the next one raises the error.
constexpr int kMaxMenuCaptions = 1000;

}  // namespace

// Both views look into constant tables, so they stay valid for the whole run of the program.
std::span<const MenuDefaultText> MenuDefaultTexts() { return kDefaultTexts; }
std::span<const MenuLanguageCaption> MenuLanguageCaptions() { return kLanguageCaptions; }

// Stores a text only where the language object has none. A number counts as missing when its text
// reads as that number in angle brackets: if 5222 gives "<5222>", "Kontor" is stored, but a text
// such as "Office" from a loaded language stays. An empty text also counts as present and is left
// alone.
void SetString(Integer number, const std::string& text) {
  Language& language = popt().Language();
  if (language.Strings(number) == "<" + std::to_string(number) + ">") language.SetStrings(number, text);
}

// Fills gaps only, so texts already present survive a call. The defaults are Swedish whichever
// language is in use.
void SetMenuDefaultTexts() {
  for (const MenuDefaultText& text : kDefaultTexts) SetString(text.number, std::string(text.swedish));
}

// Collects the captions of the menu controls in the order the window lists them. No names are
// stored with them, so the result means something only together with that order.
std::vector<std::string> KeepMenuCaptions(const FormAccess& window) {
  std::vector<std::string> captions;
  for (const ControlInfo& control : window.Controls()) {
    if (control.kind != "Menu") continue;
    // Checked before the caption is added, so the list never grows past the limit. The error
    // leaves the function, and the captions collected so far are dropped with it.
    if (static_cast<int>(captions.size()) >= kMaxMenuCaptions)
      throw RuntimeError(9, "Subscript out of range", "MenuCaptions");
    // The name alone would not do, as the elements of a control array share it; the index tells
    // them apart.
    captions.push_back(window.Caption(ControlId(control.name, control.index)));
  }
  return captions;
}

// Gives the first kept caption to the first menu control, the second to the second, and so on. It
// must skip the same controls as KeepMenuCaptions, and a menu item inserted between the two calls
// would shift the captions after it by one.
void RestoreMenuCaptions(FormAccess& window, const std::vector<std::string>& captions) {
  std::size_t n = 0;
  for (const ControlInfo& control : window.Controls()) {
    if (control.kind != "Menu") continue;
    // With fewer captions than menus the remaining items keep what they show: 3 captions for 5
    // menus change the first three. Captions left over in the opposite case are ignored.
    if (n >= captions.size()) return;
    window.SetCaption(ControlId(control.name, control.index), captions[n++]);
  }
}

// Serves three items whose design captions are Swedish texts rather than numbers and which have no
// row in the Swedish and English table. The texts are read at the time of the call, so it must be
// called again after a language change.
void SetNumberedMenuCaptions(FormAccess& window) {
  static constexpr std::pair<const char*, Integer> kNumbered[] = {
      {"MNUFile_new1", 5222}, {"MNUDefinitation", 5248}, {"MNUDefinitationEnergyElectrical", 5251}};
  for (const auto& [item, number] : kNumbered)
    if (window.HasControl(item)) window.SetCaption(item, popt().Language().Strings(number));
}

// Despite its name it makes no choice of language: it hands both texts of a row to
// SetCaptionByLanguage. Items the window does not have are passed over, so a window with only some
// of these menus can be given too.
void EnglishIt(FormAccess& window) {
  for (const MenuLanguageCaption& row : kLanguageCaptions) {
    const std::string item(row.item);
    if (window.HasControl(item)) SetCaptionByLanguage(window, item, std::string(row.swedish), std::string(row.english));
  }
}

}  // namespace qn7
