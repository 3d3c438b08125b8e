#pragma once
// The logic of the window DimEffekt ("Beräkning av dimensionerande effekt"): the heating power
// the building needs at a design outdoor temperature, in a day and a night column, for the whole
// building (kW) or per floor area (W/m²); its OK locks the shown powers into Bv().EffDim and runs
// the calculation again, "Låt QN7 beräkna dim.värmeeffekt" returns to the computed powers.
//
// EffDim's 2x2 arrays are indexed (day part 0 day / 1 night, unit 0 W/m² / 1 kW).
#include <cstdint>
#include <string>

#include "runtime/types.h"
#include "runtime/bounded_array.h"

namespace qn7 {

class FormAccess;
struct EffDimRecord;

inline constexpr char kPowerDimFormName[] = "DimEffekt";

// Codes of the input the user works in.
inline constexpr Integer kPowerDimInputIndoorTemp = 27;
inline constexpr Integer kPowerDimInputUA = 28;
inline constexpr Integer kPowerDimInputOwnDut = 100;   // + index of TempDUT_Eg
inline constexpr Integer kPowerDimInputOwnEut = 200;   // + index of TempEUT_Eg
inline constexpr Integer kPowerDimInputOwnFree = 300;  // + index of FreeEff_Eg
inline constexpr Integer kPowerDimInputHelp = 678;

inline constexpr Integer kPowerDimNoPowerText = 587;
inline constexpr Integer kPowerDimFirstHelpText = 5299;
inline constexpr Integer kPowerDimNoHelpText = 302;
// The lock is refused while the building has no floor area.
inline constexpr Integer kPowerDimNoFloorAreaText = 9451;
inline constexpr Integer kPowerDimTitleText = 9452;

inline constexpr std::int32_t kPowerDimCountedColour = 0x0080FFFF;  // (255, 255, 128)
inline constexpr std::int32_t kPowerDimGreyColour = 0x00E0E0E0;

using EffDimMatrix = FixedArray2<Single, 0, 1, 0, 1>;

// W/m² to kW for the whole building and back; 0 while the building has no floor area.
Single Totaleffekt(Single valuePerSquareMetre);
Single PerSquarMeter(Single total);
// A value in kW into column 1 and its W/m² into column 0, or the other way round.
void GiveAsTotaleffekt(EffDimMatrix& matrix, Integer index, Single value);
void GiveAsPerSquarMeter(EffDimMatrix& matrix, Integer index, Single value);
// sortType not 0: the value is in kW.
void GiveData(EffDimMatrix& matrix, Integer index, Single value, Integer sortType);

// The record's values of a new project's settings (indoor 20 °C, own design temperatures −9 and
// −26 °C, day and night apart, indoor temperature and conductance following the project).
void SetEffDimDefaults(EffDimRecord& e);

// The window's state, kept while the program runs.
class PowerDimDialog {
 public:
  Integer LoadState = 0;
  Integer ActiveInput = 0;

  void Form_Load(FormAccess& f);
  void Calc(FormAccess& f);
  void calcs(FormAccess& f);

  void DiffDay_Click(FormAccess& f);
  void Sort_Click(FormAccess& f);
  // Mouse-up on DUT(i): the static-temperature box follows, then Calc.
  void DUT_Click(FormAccess& f, int index);
  void I_Temp_Qn_Click(FormAccess& f);
  // Any other choice (UA_Qn, EUT, FreeEff_EGS, FreeEff, Temptyp): Calc.
  void Choice_Click(FormAccess& f);
  // The text of an input changed; only the user's own typing (ActiveInput) starts anything.
  void Text_Change(FormAccess& f, const std::string& name, int index);
  // hlp(index): the help text to show; sets ActiveInput.
  std::string HelpText(int index);

  // "Lås till ovanstående värden": false (and nothing stored) when the building has no floor
  // area; true when the window is to close.
  bool ok_Click(FormAccess& f);
  // "Låt QN7 beräkna dim.värmeeffekt".
  void Use_st_Click();

 private:
  void ShowOwnTempColumns(FormAccess& f);
};

PowerDimDialog& DimEffekt();

}  // namespace qn7
