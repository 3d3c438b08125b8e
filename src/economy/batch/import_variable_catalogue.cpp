/*
 * Copies a constant table of input-variable names into numbered entries and keeps beside it a
 * second, growing list of named values, each holding a number or an object's address. SetAllData_1
 * fills entries_ from the table and then sets count_; until it has run, Entry hands back blank
 * entries. SetData appends to the value list, whose getters read it back by position. The two
 * lists are filled independently of each other, but both start at position 1, and lookups in both
 * pass the same bounds check.
 */
#include "economy/batch/import_variable_catalogue.h"

#include <initializer_list>
#include <utility>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// One table row as written in the source. A row carries no number of its own, so inserting or
// removing one in the middle shifts the position of all rows after it; Bv_Wall is at 1 and Bl_Wall
// at 2.
struct ImportCatalogueRow {
  const char* name;
  // Copied as it stands, not derived from `numbers`, and nothing compares the two. A changed row
  // must keep this equal to its count of pairs, as Bv_Wall does with 2 and two pairs.
  Integer indices;
  // One pair per index, in index order. An initializer_list only refers to its elements; they stay
  // alive here because the table is initialised at namespace scope. Copying a row does not copy
  // the pairs.
  std::initializer_list<std::pair<Integer, Integer>> numbers;
};

// Position order; the position is the row's place in the list, from 1.
const ImportCatalogueRow kImportCatalogueRows[] = {
    {"Bv_Wall", 2, {{3, 0}, {0, 0}}},
    {"Bl_Wall", 1, {{0, 0}}},
    {"Bv_Window", 2, {{3, 0}, {0, 0}}},
    {"Bl_Window", 1, {{0, 0}}},
    {"Bl_Avskuggning", 1, {{0, 0}}},
    {"Bv_Roof", 1, {{0, 0}}},
    {"Bv_Base", 1, {{0, 0}}},
    {"Bv_Floor", 1, {{0, 0}}},
    {"Lv_FlyttTemp", 0, {}},
    {"Lv_MinTillatenTemp", 2, {{2, 0}, {0, 0}}},
    {"Lv_MaxTillatenTemp", 2, {{2, 0}, {0, 0}}},
    {"SOLBELASTNING", 0, {}},
    {"Bv_TotalYta", 0, {}},
    {"R: Omgivning.ByggnadsVinkel", 0, {}},
    {"Bl_Vind", 0, {}},
    {"Bv_TotalOmgivningsyta", 0, {}},
    {"Bl_BaseArea", 0, {}},
    {"Pl_stdkomp", 1, {{0, 0}}},
    {"Bl_UserFlowSel", 1, {{0, 0}}},
    {"Bv_Systemval", 1, {{0, 0}}},
    {"Bv_Verkningsgrad", 1, {{0, 0}}},
    {"Bv_SupplyAirTemp_low", 1, {{0, 0}}},
    {"Bv_SupplyAirTemp_high", 1, {{0, 0}}},
    {"Bv_MinFlow", 2, {{1, 0}, {0, 0}}},
    {"Bv_SupplyAirFlow_Max", 1, {{0, 0}}},
    {"Lv_MaxStoreEffekt", 0, {}},
    {"Pl_NoSimp", 0, {}},
    {"Pv_SimpVal", 0, {}},
    {"Bl_TwoFlow", 1, {{0, 0}}},
    {"Bv_SupplyAirFlow_Dim", 1, {{0, 0}}},
    {"S: Bv_DFlowBreak", 2, {{1, 0}, {0, 0}}},
    {"Bv_Max_int_Belastning", 1, {{0, 0}}},
    {"Kv_MarkReflektion", 0, {}},
    {"Bv_UteTempMax_inblås", 1, {{0, 0}}},
    {"Bv_UteTempMin_inblås", 1, {{0, 0}}},
    {"Bv_HygienFlow", 2, {{2, 0}, {0, 0}}},
    {"Bv_HFlowNSort", 0, {}},
    {"Bv_HFlowDSort", 0, {}},
    {"Bv_CoolRegen", 1, {{0, 0}}},
    {"Bv_Fantal", 1, {{0, 0}}},
    {"Bv_FreqContr", 1, {{0, 0}}},
    {"Bv_Wallalfa", 0, {}},
    {"Bv_Flooralfa", 0, {}},
    {"Bv_Roofalfa", 0, {}},
    {"Bv_Basealfa", 0, {}},
    {"Bl_AC", 1, {{0, 0}}},
    {"Bv_Leaking", 0, {}},
    {"Bv_Leakfakt", 0, {}},
    {"Bv_Walldeep", 0, {}},
    {"Bv_Wallsunheat", 0, {}},
    {"Bv_Roofdeep", 0, {}},
    {"Bv_Roofsunheat", 0, {}},
    {"Bl_CoolLimit", 0, {}},
    {"Bl_ForcedNightCool", 1, {{0, 0}}},
    {"Bv_ForcedNightCool_ON", 1, {{0, 0}}},
    {"Bv_ForcedNightCool_OFF", 1, {{0, 0}}},
    {"IntegerValue: popt.Partdesk", 1, {{0, 0}}},
    {"Bv_CoolFactor", 1, {{0, 0}}},
    {"Bv_FreeCoolTemp", 1, {{0, 0}}},
    {"Bv_VOLYM", 0, {}},
    {"Bl_VolChange", 0, {}},
    {"I", 0, {}},
    {"Ll_diff_area_m2", 0, {}},
    {"Ll_Max_rumstyper", 0, {}},
    {"Lv_diff_area", 1, {{0, 0}}},
    {"LI_Different_in_Year", 3, {{0, 0}, {0, 0}, {0, 0}}},
    {"Lv_Load", 5, {{5, -1}, {2, 0}, {2, 0}, {0, 0}, {0, 0}}},
    {"Lv_SamEne", 5, {{0, 0}, {2, 0}, {2, 0}, {0, 0}, {0, 0}}},
    {"Lv_SamEff", 5, {{0, 0}, {2, 0}, {2, 0}, {0, 0}, {0, 0}}},
    {"Lv_InternalShade", 0, {}},
    {"Pv_BrytPunkt", 1, {{0, 0}}},
    {"Bv_NUTEK", 0, {}},
    {"Bv_NightFan", 1, {{0, 0}}},
    {"Bl_FreeCool", 1, {{0, 0}}},
    {"SVEBY16", 0, {}},
    {"DistSTAR_Aktiv", 0, {}},
    {"SVEBY16_Generation", 0, {}},
    {"IntegerValue", 0, {}},
    {"L", 0, {}},
    {"Pv_ChangeTime", 0, {}},
    {"Bv_NightOnlyLowFlow", 1, {{0, 0}}},
    {"Bv_CoolingDimTemp", 1, {{0, 0}}},
    {"R", 0, {}},
    {"Bv_ShadeSame", 0, {}},
    {"Bv_ShadeOnTemp", 2, {{1, 0}, {0, 0}}},
    {"Bv_ShadeFaktorDir", 2, {{1, 0}, {0, 0}}},
    {"Bv_ShadeFaktorDiff", 2, {{1, 0}, {0, 0}}},
    {"Bv_Ene_Eff", 0, {}},
    {"Bv_A_Sam", 0, {}},
    {"Bv_Antal_ExtraEl", 0, {}},
    {"Bv_ExtraEl", 1, {{0, 0}}},
    {"Lv_BörTemp", 2, {{2, 0}, {0, 0}}},
    {"Bl_DetaljFan", 1, {{0, 0}}},
    {"Bl_ACnight", 1, {{0, 0}}},
    {"EffDim.DiffDay", 0, {}},
    {"EffDim.DUT_Choise", 0, {}},
    {"EffDim.DUT_Eg", 2, {{1, 0}, {0, 0}}},
    {"EffDim.DUT_EgA", 2, {{1, 0}, {0, 0}}},
    {"EffDim.DUTEff", 2, {{1, 0}, {0, 0}}},
    {"EffDim.DUTEff_Choise", 0, {}},
    {"EffDim.DUTEffA", 2, {{1, 0}, {0, 0}}},
    {"EffDim.Fixed", 0, {}},
    {"EffDim.I_Temp", 0, {}},
    {"EffDim.I_Temp_Qn", 0, {}},
    {"EffDim.Sort", 0, {}},
    {"EffDim.Temptyp", 0, {}},
    {"EffDim.TempType", 0, {}},
    {"EffDim.UA", 0, {}},
    {"EffDim.UA_Qn", 0, {}},
    {"EffDim.EUT_Choise", 0, {}},
    {"EffDim.EUT_Eg", 2, {{1, 0}, {0, 0}}},
    {"EffDim.EUTEff", 2, {{1, 0}, {0, 0}}},
    {"EffDim.EUTEff_Choise", 0, {}},
    {"EffDim.EUTEffA", 2, {{1, 0}, {0, 0}}},
    {"I5", 0, {}},
    {"V", 0, {}},
    {"Bv_FlowExcSort", 2, {{0, 0}, {0, 0}}},
    {"Lv_extrem", 3, {{2, 0}, {0, 0}, {0, 0}}},
    {"Bv_FlowSort", 1, {{0, 0}}},
    {"Bv_MinFlowSort", 0, {}},
    {"Bv_MaximeraCoolingPower", 1, {{0, 0}}},
    {"Bv_MaxCoolingPower", 1, {{0, 0}}},
    {"Bv_PortArea", 1, {{0, 0}}},
    {"Bv_PortUVal", 1, {{0, 0}}},
    {"Bv_PortFlag", 1, {{0, 0}}},
    {"KalkylInst.EnergyCost", 1, {{0, 0}}},
    {"KalkylInst.Energiprisökning", 1, {{0, 0}}},
    {"KalkylInst.kostnadt", 0, {}},
    {"KalkylInst.InvestCost", 0, {}},
    {"KalkylInst.Kalkylränta", 0, {}},
    {"KalkylInst.Kalkylperiod", 0, {}},
    {"KalkylInst.prisfix", 0, {}},
    {"KalkylInst.Ökningsfix", 0, {}},
    {"KalkylInst.rentfix", 0, {}},
    {"KalkylInst.periodfix", 0, {}},
    {"RefKalkyl.värmemängd", 0, {}},
    {"RefKalkyl.elmängd", 0, {}},
    {"RefKalkyl.kylmängd", 0, {}},
    {"RefKalkyl.Cool", 0, {}},
    {"RefKalkyl.pris", 1, {{0, 0}}},
    {"RefKalkyl.ökning", 1, {{0, 0}}},
    {"RefKalkyl.Kost", 1, {{0, 0}}},
    {"RefKalkyl.Period", 0, {}},
    {"RefKalkyl.Ränta", 0, {}},
    {"RefKalkyl.prisfix", 0, {}},
    {"RefKalkyl.Ökningsfix", 0, {}},
    {"RefKalkyl.rentfix", 0, {}},
    {"RefKalkyl.periodfix", 0, {}},
    {"Fönsteröppningar.typ", 0, {}},
    {"Fönsteröppningar.TempHigh", 0, {}},
    {"Fönsteröppningar.TempLow", 0, {}},
    {"Fönsteröppningar.Öppningsgr", 2, {{1, 0}, {0, 0}}},
    {"AktivNattKyla.IndoorTempMin", 0, {}},
    {"AktivNattKyla.IndoorTempMinSet", 0, {}},
    {"AktivNattKyla.IndoorTempStart", 0, {}},
    {"AktivNattKyla.IndoorTempStartSet", 0, {}},
    {"AktivNattKyla.Lowtempaction", 0, {}},
    {"AktivNattKyla.MaxInAirTemp", 0, {}},
    {"AktivNattKyla.MaxInAirTempSet", 0, {}},
    {"AktivNattKyla.MaxTempUte", 0, {}},
    {"AktivNattKyla.MinInAirTemp", 0, {}},
    {"AktivNattKyla.MinInAirTempSet", 0, {}},
    {"AktivNattKyla.MinTempUte", 0, {}},
    {"AktivNattKyla.UseCoolingset", 0, {}},
    {"S", 0, {}},
    {"Bv_Leaking2", 0, {}},
    {"Bl_beskriv", 1, {{0, 0}}},
    {"LvL_CoolCabinet", 0, {}},
    {"LO1:", 0, {}},
    {"LO2:", 0, {}},
    {"LO3:", 0, {}},
    {"BL_ArchFileUsed", 0, {}},
    {"BL_GraphmenuStarted", 0, {}},
    {"R: res.SetStoredData", 2, {{0, 0}, {0, 0}}},
    {"b1", 0, {}},
    {"b2", 0, {}},
    {"I4", 0, {}},
    {"Bv_UseAdvancedSystem", 0, {}},
    {"Bv_SFP_ZeroFlow", 1, {{0, 0}}},
    {"Bv_SFP_Exponent", 1, {{0, 0}}},
    {"Bv_SFP_ExponentType", 1, {{0, 0}}},
    {"Bv_Sfp_HygDay", 1, {{0, 0}}},
    {"Bv_SFP_HygNight", 1, {{0, 0}}},
    {"Bv_InAirProtected", 1, {{0, 0}}},
    {"Bv_HeatingPart_In", 1, {{0, 0}}},
    {"Bv_HeatingPart_Exhaust", 1, {{0, 0}}},
    {"Bv_Details", 3, {{0, 0}, {0, 0}, {0, 0}}},
    {"Pv_SolLastFlyttning", 1, {{0, 0}}},
    {"Pv_SolLastFlyttningFacN", 3, {{0, 0}, {0, 0}, {0, 0}}},
    {"Pv_SolLastFlyttningFac", 4, {{0, 0}, {2, 0}, {0, 0}, {0, 0}}},
    {"Pv_SolLastFlyttningFacLat", 5, {{0, 0}, {2, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {"Bv_DiffrentInAirTemp", 2, {{2, 0}, {0, 0}}},
    {"Bv_DiffrentInAirTempValue", 1, {{0, 0}}},
    {"Bv_VerkningsgradVariabel", 3, {{2, 0}, {0, 0}, {0, 0}}},
    {"Bv_VerkningsgradVariUse", 2, {{4, 0}, {0, 0}}},
    {"Bv_VerkningsgradLimit", 1, {{0, 0}}},
    {"USERDAY", 0, {}},
    {"HVACDAY", 0, {}},
    {"Bv_SpecialInairI", 2, {{0, 0}, {0, 0}}},
    {"Bv_SpecialInairV", 2, {{0, 0}, {0, 0}}},
    {"IT", 0, {}},
    {"Bv_NrFloor", 0, {}},
    {"Bv_ShadeStandard", 1, {{0, 0}}},
    {"BV_TimePart", 1, {{0, 0}}},
    {"BV_PartStatus", 2, {{0, 0}, {0, 0}}},
    {"Bv_FreeSolarHeat", 0, {}},
    {"Bv_FreePersonalHeat", 0, {}},
    {"AttV", 0, {}},
    {"Bv_SFP_SV", 1, {{0, 0}}},
    {"BBRMinne", 1, {{0, 0}}},
    {"BBR_Part", 1, {{0, 0}}},
    {"BBR_Text", 1, {{0, 0}}},
    {"Bv_PersonVariated", 0, {}},
    {"Bv_BaseFloor_AirInfluence", 0, {}},
    {"Bv_VerkningsgradFull", 1, {{0, 0}}},
    {"MonthDistrub_Site", 0, {}},
    {"MonthDistrub_Control", 1, {{0, 0}}},
    {"MonthDistrub_Factors", 2, {{0, 0}, {0, 0}}},
    {"MonthDistrub_FactorsInd", 3, {{0, 0}, {0, 0}, {0, 0}}},
    {"Bv_HeavySelect", 0, {}},
    {"Bv_HeavySelectValue", 0, {}},
    {"Synck", 0, {}},
    {"DaysOnMonth", 2, {{0, 0}, {0, 0}}},
    {"MonthPart_Factors", 2, {{0, 0}, {0, 0}}},
    {"Lv_PersonAntal", 0, {}},
    {"Bv_Byggnad_Typ", 1, {{0, 0}}},
    {"Lv_PersonVärmeValue", 0, {}},
    {"Bv_NoteMode", 0, {}},
    {"bv_Korr_officiell", 0, {}},
    {"bv_Korr_officiell_value", 0, {}},
    {"bv_Korr_officiell_nr", 0, {}},
};

// The tag SetData writes to types_ beside a number. An object gets no tag from it.
constexpr std::uint8_t kImportValueSingleType = 5;

// Accepts 0 as well as 1 to 2000, since the arrays have a slot 0 although both lists start at 1;
// -1 and 2001 raise. The callers index without a further check right after this, so they rely on
// Raise not returning.
void CheckImportPosition(int p) {
  if (p < 0 || p > ImportVariableCatalogue::kLastPosition) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

// Walks the table once, unpacking each row's pairs into the flat `stored` array of the entry at
// the same position. Entries past the last row are not touched and stay blank.
void ImportVariableCatalogue::SetAllData_1() {
  int p = 0;
  for (const ImportCatalogueRow& row : kImportCatalogueRows) {
    // The increment comes first, so the first row lands at 1 and slot 0 stays blank. A table of
    // more than 2000 rows would make at() throw.
    ImportVariableEntry& e = entries_.at(static_cast<std::size_t>(++p));
    e.name = row.name;
    e.indices = row.indices;
    // Clears slots that the row has no pair for, so a repeated call leaves nothing behind from
    // before.
    e.stored.fill(0);
    // Counts indices from 1, which leaves slots 0 to 3 unused.
    int k = 1;
    for (const auto& [first, second] : row.numbers) {
      // For Lv_Load the first pair (5, -1) goes to slots 4 and 5, the second (2, 0) to 7 and 8,
      // and the fifth to 16 and 17, the end of the 18 slots. A sixth pair would ask for slot 19
      // and make at() throw.
      e.stored.at(static_cast<std::size_t>(3 * k + 1)) = first;
      e.stored.at(static_cast<std::size_t>(3 * k + 2)) = second;
      ++k;
    }
  }
  // Set only after the loop, when p equals the number of rows copied; an exception on the way
  // leaves the former count.
  count_ = static_cast<Integer>(p);
}

// Checks against the array's bounds, not against Count(): position 0 or one past the count gives
// an entry with an empty name and 0 indices instead of an error.
const ImportVariableEntry& ImportVariableCatalogue::Entry(int position) const {
  CheckImportPosition(position);
  return entries_[static_cast<std::size_t>(position)];
}

// Appends one named value at the next position. Names are not compared, so the same name given
// twice takes two positions.
void ImportVariableCatalogue::SetData(const std::string& name, const Value& value) {
  const int v = valueCount_ + 1;
  // Checked before anything is stored, so a full list raises and keeps its 2000 values and its
  // count.
  CheckImportPosition(v);
  const auto at = static_cast<std::size_t>(v);
  // A number fills numbers_ and types_, anything else must be an object address and fills
  // objects_. The arrays run in parallel, so one position belongs to the same value in all of
  // them.
  if (const Single* number = std::get_if<Single>(&value)) {
    numbers_[at] = *number;
    types_[at] = kImportValueSingleType;
  } else {
    // Only the address is kept. Nothing here copies or frees the object, so it has to live as long
    // as someone reads it back through ValueObject.
    objects_[at] = std::get<const void*>(value);
  }
  valueNames_[at] = name;
  // Moved on last, after the value and name are in place, so a failure above leaves the position
  // to be used by the next call.
  valueCount_ = static_cast<Integer>(v);
}

// Returns a reference into the list, not a copy. Like the other getters it checks the array's
// bounds only, not how many values have been added.
const std::string& ImportVariableCatalogue::ValueName(int v) const {
  CheckImportPosition(v);
  return valueNames_[static_cast<std::size_t>(v)];
}

// Meant for positions that took a number. For an object SetData writes nothing to numbers_, and
// this getter does not test the kind.
Single ImportVariableCatalogue::ValueNumber(int v) const {
  CheckImportPosition(v);
  return numbers_[static_cast<std::size_t>(v)];
}

// Reads the tag that SetData sets for a number only.
std::uint8_t ImportVariableCatalogue::ValueType(int v) const {
  CheckImportPosition(v);
  return types_[static_cast<std::size_t>(v)];
}

// The counterpart of ValueNumber for positions that took an object; the address comes back
// untyped, so the caller must know what it points to.
const void* ImportVariableCatalogue::ValueObject(int v) const {
  CheckImportPosition(v);
  return objects_[static_cast<std::size_t>(v)];
}

}  // namespace qn7
