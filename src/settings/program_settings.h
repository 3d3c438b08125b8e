#pragma once
// The program's one settings object, reached everywhere as popt() (common/program.h).
//
// It holds what outlives a run (presentation, chart, cost and print options, the main window's
// placement, recent files, the printed-form header), values of the running system (locale signs,
// program folder, start text, project-file version) and the sub-objects the whole program reaches
// through it. Public fields are read and written directly and keep the order below: the settings
// file and the settings image depend on it. Tables are reached through accessors with index
// arguments; an index outside a table throws RuntimeError 9 and changes nothing, except
// ProjectFileMemory, LimitValue and LineColor, which give an empty or zero value and ignore writes.
//
// Sub-objects are owned here but declared by their own parts of the program; this header only
// forward-declares them. Expected classes and headers:
//   Language          settings/language_texts.h       numbered texts (included by the .cpp)
//   Adress            settings/adress.h               directory table of AdressSpec entries
//                                                      (Dir, FileName, InfoFilename, Update);
//                                                      entries Program(), Language(); Parent,
//                                                      reset(folder), Transfer_One_FromTo_Reg(dir)
//   PrinterProp       settings/printer_prop.h         printer properties; Parent, Initialize()
//   CopySizeClass     settings/copy_size_class.h      one saved graph size (Name, Fontsize,
//                                                      FontName, FontBold, FontItalic, Height,
//                                                      Width, Legend)
//   ShemaGrupp        model/loads/shema_grupp.h       schedule group; InitializeI(), Initialize(),
//                                                      GShema(place) -> Shema& (Shema::Namn)
//   UvalBaseType      model/envelope/uval_base_type.h base U-value data; Initialize()
//   LagerMaterialTyp  model/envelope/lager_material_typ.h  layer list; nr, Tjocklek, Editerad,
//                                                      Exist, Initialize()
//   ClimateLibClass   model/climate/climate_lib_class.h    climate reference library
//   ClimatInfoClass   model/climate/climat_info_class.h    climate information
// A sub-object whose class lives on a higher floor is made through the maker hook
// settingsPartMakers(), which the program fills at start; an accessor of a sub-object that was
// never made throws RuntimeError 91.

#include <array>
#include <string>

#include "runtime/types.h"
#include "settings/settings_part.h"

namespace qn7 {

class Language;
class Adress;
class PrinterProp;
class CopySizeClass;
class ShemaGrupp;
class UvalBaseType;
class LagerMaterialTyp;
class ClimateLibClass;
class ClimatInfoClass;
class FormAccess;
class FileMemmoryAreasTable;

// Makers of the sub-objects whose classes live elsewhere. A maker that is left empty leaves its
// sub-object unmade.
struct SettingsPartMakers {
  PartPtr<Adress> (*adress)() = nullptr;
  PartPtr<PrinterProp> (*prints)() = nullptr;
  PartPtr<CopySizeClass> (*copySize)() = nullptr;
  PartPtr<ShemaGrupp> (*schedules)() = nullptr;
  PartPtr<UvalBaseType> (*uvalBase)() = nullptr;
  PartPtr<LagerMaterialTyp> (*layerList)() = nullptr;
  PartPtr<ClimateLibClass> (*climateLib)() = nullptr;
  PartPtr<ClimatInfoClass> (*climatInfo)() = nullptr;
};
SettingsPartMakers& settingsPartMakers();

class ProgramSettings {
 public:
  // Table bounds.
  static constexpr int kFavMax = 255;
  static constexpr int kStdPrMax = 40;
  static constexpr int kStaplesprintXMax = 2;
  static constexpr int kSortIndexExcMax = 12;
  static constexpr int kStapleSizeDataMax = 100;
  static constexpr int kFlowsortMax = 5;
  static constexpr int kBlanketHeaderMax = 29;
  static constexpr int kBlanketOriginalMax = 21;
  static constexpr int kCountFormMax = 255;
  static constexpr int kUvalMin = -1;
  static constexpr int kUvalMax = 12;
  static constexpr int kPartdeskMax = 5;
  static constexpr int kDiagOptionMax = 10;
  static constexpr int kProjectFileMemoryMax = 15;
  static constexpr int kLineColorMax = 10;
  static constexpr Integer kStdFavAnt = 7;

  ProgramSettings();
  ~ProgramSettings();
  ProgramSettings(const ProgramSettings&) = delete;
  ProgramSettings& operator=(const ProgramSettings&) = delete;

  // ---- Public fields, in declaration order -------------------------------------------------
  // The installation's site choice; above 1 the older regulation sheet keeps its version list
  // fixed. Nothing sets it yet, so every installation is an ordinary one.
  Integer Site = 0;
  Integer CustomCimate_Source = 0;
  std::string CustomCimate_Dir;
  std::string CustomCimate_fileName;
  Integer ExcelExportVersion = 0;
  Integer ExcelExportToClipboard = 0;
  std::string ProgramDrive;
  std::string ProgramDir;
  Integer NumericalPresentation = 0;
  Long FileVersion = 0;
  Integer Wait1 = 0;
  Integer Wait2 = 0;
  std::string Wsx;
  std::string CurrencyName;
  // The currency a price is written in beside its box: the name set, else the program's currency,
  // so that a unit never reads "[/kWh]".
  const std::string& ShownCurrencyName() const { return CurrencyName.empty() ? SCURRENCY : CurrencyName; }
  Integer WorkingMode = 0;
  Integer ShowNoClimateSystem = 0;
  Integer ShowBuildingNetNeed = 0;
  bool AutoSetData_Enabled = false;
  Integer AutoSetData_Value = 0;
  std::string AutotNrC_Text;
  bool AutotNrC_Enabled = false;
  bool AutoStapletextLab_Visible = false;
  bool AutoStapletext_Visible = false;
  bool Locks_Visible = false;
  std::string Name;
  std::string AnserString;
  std::string AnserString2;
  std::string AnserString3;
  Integer AnserLogical = 0;
  Integer DontUseReg = 0;
  Long ProgramVersion = 200701;  // N
  Integer Pl_BalMem = 0;
  Integer Pl_RetMem = 0;
  Integer Pl_OutMem = 0;
  Integer SKALA = 0;
  Integer Pv_Enlarge = 0;
  Integer Symetri = 0;
  Integer GetBBRZone = 0;
  Integer PrimEnergySort = 2;  // N
  std::string TypeStart1;
  std::string TypeStart2;
  std::string TypeStart3;
  PartPtr<qn7::Adress> LAdress;  // the directory table, also Adress()
  std::string StartString;
  std::string FirstDate;   // "yyyy/mm/dd"
  std::string LatestDate;  // "yyyy/mm/dd"
  Long ProjectFileMemoryNrAct = 0;  // N
  std::string SROOTDIR;
  std::string SROOTDIRTOT;
  std::string SCURRENCY;
  std::string SLANGUAGE;
  std::string SENGLANGUAGE;
  std::string SABBREVLANGNAME;
  std::string SNATIVELANGNAME;
  std::string ICOUNTRY;
  std::string SCOUNTRY;
  std::string SENGCOUNTRY;
  std::string SABBREVCTRYNAME;
  std::string IDEFAULTANSICODEPAGE;
  std::string IDEFAULTCOUNTRY;
  std::string IDEFAULTLANGUAGE;
  std::string SMONTHOUSANDSEP;
  std::string SMONDECIMALSEP;
  std::string SGROUPING;
  std::string STHOUSAND;
  std::string SDECIMAL;
  std::string SDECIMALINV;
  Long Precentation_Mode_G = 1;
  Long Precentation_Mode_D = 1;
  Long Precentation_Mode_PE = 1;
  Long Precentation_Mode_Select = 0;  // N
  Long Indata_Mode = 0;               // N
  Single StaplesPropEMax = 100;       // N
  Single StaplesPropEMin = 0;         // N
  Long StaplesPropENrSi = 1;          // N
  Single StaplesPropPMax = 100;       // N
  Long StaplesPropPTic = 20;          // N
  Long StaplesPropELab = 10;          // N
  Long StaplesPropETic = 20;          // N
  Long StaplesPropPLab = 10;          // N
  Long StaplesPropPMin = 0;           // N
  Long StaplesPropPNrSi = 1;          // N
  Long StaplesPropEAuto = 1;          // N
  Long StaplesPropPAuto = 1;          // N
  Long StaplesPropESort = 1;          // N
  Long StaplesPropPSort = 0;          // N
  Long StaplesPropESortX1 = 0;
  Long StaplesPropPSortX1 = 0;
  Long StaplesPropESortX2 = 0;
  Long StaplesPropPSortX2 = 0;
  Long UseEnergyCost = 0;             // N
  Long UsePowerCost = 0;              // N
  std::string EnergyCostSort;         // N: SCURRENCY
  std::string PowerCostSort;          // N: SCURRENCY
  Single EnergyCostHeat = 1;          // N
  // 1 when the cost views take EnergyCostHeat, the user's own price; 0 the heating units' price.
  Integer EnergyCostHeatOwn = 0;      // N
  Single PowerCostHeat = 1;           // N
  Single EnergyCostElectr = 1;        // N
  Single PowerCostElectr = 1;         // N
  Single EnergyCostCool = 1;          // N
  Single PowerCostCool = 1;           // N
  Integer StaplesPropMaxCol = 12;     // N
  Integer StaplesPropNrOfCol = 1;     // N
  Integer StaplesPropAutoStore = 1;   // N
  Integer StaplesPropAutoStoreInCol = 1;  // N
  std::string StaplesPropAutoStoreName;   // N: start-up text 52 of Language
  Integer StaplesPropShowInternalElec = 1;  // N
  Integer StaplesPropCompare = 0;     // N
  Integer CostSame = 0;               // N
  Long UseEnergyCostTable = 1;        // N
  Long UsePowerCostTable = 1;         // N
  std::string StaplesPropESortText = "kW";  // N
  std::string StaplesPropPSortText = "kW";  // N
  Integer StaplesNrOfDecimals = 1;    // N
  Integer StaplesDigs = 3;            // N
  bool StaplesPropStacking = false;   // N
  Integer stapleSizeDataNrOf = 3;     // N
  bool StaplesPropBW = false;         // N
  bool StaplesPropCool = true;        // N
  Integer VarakPropType = 0;          // N
  Single VarakPropTypeX1 = 0;
  Single VarakPropTypeX2 = 0;
  Single VarakPropTypeY1 = 0;
  Single VarakPropTypeY2 = 0;
  std::string VarakPropFontName = "MS Sans Serif";  // N
  bool VarakPropFontBold = false;     // N
  Single VarakPropFontsize = 12;      // N
  bool VarakPropFontitalic = false;
  Integer Pver = 0;                   // a tagged value the program only ever fills with an Integer
  Integer Timbas = 5;                 // N
  Integer Tidskonstant = 250;         // N
  Integer toolbar = 0;                // N
  Integer AutoCalc = -1;              // N
  Integer AutoView = -1;              // N
  Integer CheckChange = -1;           // N
  Integer ColorMeny = -1;             // N
  Integer Raster = -1;                // N
  Integer SelHoleCoke = 0;            // N
  Integer ManuelScale = 0;            // N
  Integer MScale = 40;                // N
  Integer ResPer_m2 = -1;             // N
  Integer ResPer_m2Co = 0;
  Integer ResPrefixCo = 0;
  Integer ResDecimals = 0;
  Integer ResPrefix = 0;
  Integer ResTArea = 0;
  Integer Temptyp = 2;                // N
  Integer FixTyp = 0;                 // N
  Integer NewStart = -1;              // N
  Long Grunden_Top = 100;             // N
  Long Grunden_Left = 100;            // N
  Long Grunden_Height = 7000;         // N
  Long Grunden_Width = 10000;         // N
  Long Grunden_WindowState = 0;       // N
  Long Grunden_WindowStateOld = 0;
  Integer OptionTap = 0;
  bool HourScale = true;              // N
  Integer SelectedPrinter = 0;
  bool Batch_minne = true;            // N
  Single Batch_andel_0 = 5;           // N
  Single Batch_andel_1 = 2;           // N
  std::string Batch_file_0;           // N
  std::string Batch_file_1;           // N
  Integer EkonomiMode = 0;
  Integer EkonomiFärg = 0;
  Integer isa = 0;
  Integer ClimatInputMode = 0;        // N; a tagged value the program only ever fills with an Integer
  Integer MenyLanguageNr = 0;
  Integer SortIndex_max = 0;
  Integer SortIndex_low = 0;
  Integer SortIndex_HygDay = 0;
  Integer SortIndex_HygNight = 0;
  Integer TotalAnalys_Fav_Ant = 7;
  Integer CheckVersionStatus = 1;

  // ---- Program-wide value kept with the object ---------------------------------------------
  // The remembered settings-file folder: where QN7.INI is read from and written to.
  std::string IniFileFolder;

  // ---- Standard favourites of the measures analysis (read only) ----------------------------
  Integer TotalAnalys_StdFav_Ant() const { return kStdFavAnt; }
  std::string TotalAnalys_StdFav_Name(int index) const;  // "Unset" outside 0..6
  // A favourite's name as shown: a standard favourite still under its standard name (in either
  // language) is named in the program's language; any other name is the user's own.
  std::string TotalAnalys_FavShownName(const std::string& name, const std::string& file) const;
  std::string TotalAnalys_StdFav_File(int index) const;  // "Unset" outside 0..6

  // ---- Indexed tables (error 9 outside the bounds) -----------------------------------------
  std::string& TotalAnalys_Fav_Name(int index);  // 0..255
  const std::string& TotalAnalys_Fav_Name(int index) const;
  std::string& TotalAnalys_Fav_File(int index);  // 0..255
  const std::string& TotalAnalys_Fav_File(int index) const;
  Integer& StdPr1(int index);  // 0..40
  Integer& StdPr2(int index);  // 0..40
  Integer& StdPr2a(int index);  // 0..40
  Integer& StdPr3(int index);  // 0..40
  Long& StaplesprintX(int index);  // 0..2
  Long StaplesprintX(int index) const;
  // 0..12; written from text (a text that is no number: error 13).
  void SetSortIndexExc(int index, const std::string& text);
  Integer& SortIndexExcValue(int index);  // the stored Integer itself

  // Saved graph sizes 0..100 (records 1..stapleSizeDataNrOf in use).
  void StapleSizeDataNew(int index);
  bool StapleSizeDataIs(int index) const;
  void StapleSizeDataDelete(int index);
  // Read: nullptr ("empty") when index > stapleSizeDataNrOf, else the record, created on demand.
  CopySizeClass* StapleSizeData(int index);
  void SetStapleSizeData(int index, PartPtr<CopySizeClass> record);

  Integer& Flowsort(int index);  // 0..5

  // Printed-form header tables.
  std::string& BlanketHeader(int index);  // 0..29
  const std::string& BlanketHeader(int index) const;
  Integer& BlanketHeaderVisible(int index);  // 0..29
  Integer BlanketHeaderVisible(int index) const;
  Integer& BlanketHeaderIndex(int index, int part);  // 0..29, 0..2
  Integer BlanketHeaderIndex(int index, int part) const;
  Integer& BlanketHeaderMLine(int index);  // 0..29
  Integer BlanketHeaderMLine(int index) const;
  std::string& BlanketOriginal(int index);  // 0..21
  const std::string& BlanketOriginal(int index) const;
  Integer& BlanketOriginalLog(int index);  // 0..21
  Integer BlanketOriginalLog(int index) const;

  Integer& Count_Form_Max(int index);  // 0..255

  LagerMaterialTyp& LagerMaterial(int index);  // -1..12
  LagerMaterialTyp& LagerMaterial_T(int index);  // -1..12

  Integer& Partdesk(int index);  // 0..5
  Integer Partdesk(int index) const;
  Integer& DiagOption_m2(int index);  // 0..10

  // Recent project files: entries 1..ProjectFileMemoryNrMax; "" outside, writes outside ignored.
  std::string ProjectFileMemory(int index) const;
  void SetProjectFileMemory(int index, const std::string& path);
  Long ProjectFileMemoryNrMax() const { return projectFileMemoryNrMax_; }
  void SetProjectFileMemoryNrMax(Long value);  // ignored outside 1..15

  // Limits of the indoor-temperature extremes tables: index 1..5, kind 1..2; else 0 / ignored.
  Single LimitValue(int index, int kind) const;
  void SetLimitValue(int index, int kind, Single value);
  // Line colours of printed diagrams: line 1..5, kind 1..2; else 0 / ignored.
  Long LineColor(int index, int kind) const;
  void SetLineColor(int index, int kind, Long value);

  // Whole stored tables, for the settings file and image (error 9 outside the storage bounds).
  std::string& ProjectFileMemoryStore(int index);  // 0..15
  Long& ProjectFileMemoryNrMaxStore() { return projectFileMemoryNrMax_; }
  Single& LimitValueStore(int position);       // 0..9, (i - 1) + 5 * (k - 1)
  Long& LineColorStore(int line, int kind);    // 0..10, 0..10

  // ---- Sub-objects (error 91 when never made) ----------------------------------------------
  qn7::Language& Language();
  const qn7::Language& Language() const;
  void SetLanguage(PartPtr<qn7::Language> value);
  qn7::Adress& Adress();
  void SetAdress(PartPtr<qn7::Adress> value);
  PrinterProp& prints();
  ShemaGrupp& GS();
  void SetGS(PartPtr<ShemaGrupp> value);
  UvalBaseType& UvalBase();
  ClimateLibClass& Climate();
  ClimatInfoClass& ClimatInfo();
  bool HasLanguage() const { return language_ != nullptr; }
  bool HasAdress() const { return LAdress != nullptr; }

  // The selected user-interface language: read gives Language().DefinedLanguage; write selects
  // and loads it and records it in the registry.
  std::string DefinedLanguage() const;
  void SetDefinedLanguage(const std::string& name);

  // ---- Operations --------------------------------------------------------------------------
  // Start-up of the settings, once per program start (settings_startup.cpp).
  void Initialize(const std::string& startText);
  // Default settings with `folder` as base folder of the directory table.
  void NewSets(const std::string& folder);
  // "Save" writes the registry-kept settings; any other text reads them back.
  void Transfer_FromTo_Reg(const std::string& direction);
  // Falls back to the Swedish language file; the loader's result.
  Long WhereIsLanguagefiles();

  // ---- Recent project files (recent_files.cpp) ---------------------------------------------
  // Puts the path at the top of the list (no duplicates, compared without regard to case; the
  // last entry drops off a full list) and marks the project unchanged. The place the path had,
  // -1 when it was new, 0 when the maximum is 0.
  Integer SetMemory(const std::string& path);
  // Shows the list in the main window's File menu (MNUFile_last(1..15), LineBeforLast,
  // LineBeforLastdesc) and fills its FileMemmoryAreas; drops empty entries from the list.
  // 0; an error ends it quietly.
  Long SetIndivid(FormAccess& mainWindow, FileMemmoryAreasTable& areas);

  // ---- Printed-form header (form_header.cpp) -----------------------------------------------
  // A header file (.qn7head): the 11 captions, the 30 field records and, with complete = 1, the
  // 11 identification texts with their DontChange values.
  void LoadHeader(const std::string& fileName, Integer complete);
  void StoreHeader(const std::string& fileName, Integer complete) const;
  // The standard header layout in the current language.
  void ResetBlanket();
  // The standard caption of a content number.
  std::string Standard_Header(Integer content) const;
  // Which captions are still the current language's standard ones (the identification captions
  // first, then the header fields), so that a change of language can give those its own and
  // keep the ones the user wrote.
  std::array<bool, 11 + 30> HeaderCaptionsInStandardText() const;
  void HeaderCaptionsToLanguage(const std::array<bool, 11 + 30>& standard);

  // ---- Settings file QN7.INI (settings_file.cpp) -------------------------------------------
  static constexpr Integer kIniFileVersion = 20071;      // written by SaveIniFile
  static constexpr Integer kIniFileExitVersion = 20171;  // written by the exit command
  // Writes QN7.INI into the folder (empty: the remembered settings-file folder, else the Ini
  // entry's folder), replacing it only once the whole file is written. A file whose reading was
  // refused is not written over unless the user allowed it then.
  void SaveIniFile(const std::string& folder = {}, Integer versionCode = kIniFileVersion);
  // Reads QN7.INI: 0 no such file; 1 read (or not a settings file of this form); 6 the file ended
  // early and the user chose to recreate it (it is deleted and the defaults are set). A value the
  // settings cannot take refuses the whole file: the settings stay as they were, the user is told
  // and asked whether the file may be written over.
  Integer Load_ProgramImage_ADM(const std::string& fileName);
  // Every entry of the settings file on an open text file: direction 1 writes, 2 reads. The
  // status: 1 in order, 6 or 7 the user's answer once the end of the file was met.
  Integer filing(int fileNumber, Integer direction, std::string& description);
  // A 4 x 4 table of texts that only the settings file keeps (0..3, 0..3).
  std::string& Ps_directory(int i, int j);

  bool HasPrints() const { return prints_ != nullptr; }
  // Whether a schedule group serves the current context (its own, else the program's).
  bool HasGS() const;
  bool HasUvalBase() const { return uvalBase_ != nullptr; }

  // System values and number signs (system_values_settings.cpp).
  void GetSystemValues();
  static void CheckName(std::string& name);
  void CheckNumSign();
  // Puts the number signs of the chosen language and the user's locale (NumberSignsForLanguage)
  // into the sign fields above and into the runtime's conversions, so that every number shown or
  // read follows one rule. Runs whenever a language is chosen.
  void ApplyNumberSigns();

 private:
  std::array<std::string, kFavMax + 1> favName_{};
  std::array<std::string, kFavMax + 1> favFile_{};
  std::array<Integer, kStdPrMax + 1> stdPr1_{};
  std::array<Integer, kStdPrMax + 1> stdPr2_{};
  std::array<Integer, kStdPrMax + 1> stdPr2a_{};
  std::array<Integer, kStdPrMax + 1> stdPr3_{};
  std::array<Long, kStaplesprintXMax + 1> staplesprintX_{};
  std::array<Integer, kSortIndexExcMax + 1> sortIndexExc_{};
  std::array<PartPtr<CopySizeClass>, kStapleSizeDataMax + 1> stapleSizeData_;
  std::array<Integer, kFlowsortMax + 1> flowsort_{};
  std::array<std::string, kBlanketHeaderMax + 1> blanketHeader_{};
  std::array<Integer, kBlanketHeaderMax + 1> blanketHeaderVisible_{};
  std::array<std::array<Integer, 3>, kBlanketHeaderMax + 1> blanketHeaderIndex_{};
  std::array<Integer, kBlanketHeaderMax + 1> blanketHeaderMLine_{};
  std::array<std::string, kBlanketOriginalMax + 1> blanketOriginal_{};
  std::array<Integer, kBlanketOriginalMax + 1> blanketOriginalLog_{};
  std::array<Integer, kCountFormMax + 1> countFormMax_{};
  std::array<PartPtr<LagerMaterialTyp>, kUvalMax - kUvalMin + 1> lagerMaterial_;
  std::array<PartPtr<LagerMaterialTyp>, kUvalMax - kUvalMin + 1> lagerMaterialT_;
  std::array<Integer, kPartdeskMax + 1> partdesk_{};
  std::array<Integer, kDiagOptionMax + 1> diagOptionM2_{};
  std::array<std::string, kProjectFileMemoryMax + 1> projectFileMemory_{};
  Long projectFileMemoryNrMax_ = 5;
  std::array<Single, 10> limitValue_{};
  std::array<std::array<Long, kLineColorMax + 1>, kLineColorMax + 1> lineColor_{};

  std::array<std::array<std::string, 4>, 4> psDirectory_;

  PartPtr<qn7::Language> language_;
  PartPtr<PrinterProp> prints_;
  PartPtr<ShemaGrupp> gs_;
  PartPtr<UvalBaseType> uvalBase_;
  PartPtr<ClimateLibClass> climate_;
  PartPtr<ClimatInfoClass> climatInfo_;

  // A settings file whose reading was refused and that the user keeps: SaveIniFile leaves it.
  std::string keptIniFile_;
  bool IsKeptIniFile(const std::string& target) const;

  void NewSetsFields();
  void SetCustomClimateDir();
};

}  // namespace qn7
