#pragma once
// The simple measures analysis: a named list of measures, each with a few economic inputs, a
// reference to a project file and a status record that receives the results of the current
// calculation. Its .tos record also carries the project copies "File_*.qn7" of the TOTAL folder
// (TosProjectCopyFolder()).
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "economy/simple/total_status.h"
#include "runtime/types.h"

namespace qn7 {

class TotalAnalyse_Simple_Class;

class TotalAnalyse_Simple_Measure_Class {
 public:
  TotalAnalyse_Simple_Measure_Class();
  TotalAnalyse_Simple_Measure_Class(const TotalAnalyse_Simple_Measure_Class&) = delete;
  TotalAnalyse_Simple_Measure_Class& operator=(const TotalAnalyse_Simple_Measure_Class&) = delete;

  std::string Name = "Ny åtgärd";
  Integer Index = 0;
  Integer Stage = 0;
  std::string FileName = "odef";  // "odef": no project file given yet
  std::string FilenameDir = "odef";
  std::string Description;
  Single Cost = 100.0f;        // investment
  Single Maintenance = 0.0f;   // a year
  Single LifeTime = 50.0f;     // years
  Single MaintenanceDecrease = 0.0f;
  Single CalcylTime = 50.0f;   // calculation period, years
  Single EnergyCost_Sum_Bought = 0.0f, EnergyCost_El_Bought = 0.0f, EnergyCost_Heat_Bought = 0.0f,
         EnergyCost_Cool_Bought = 0.0f;
  Single EnergyDecrease_Sum_Bought = 0.0f, EnergyDecrease_El_Bought = 0.0f, EnergyDecrease_Heat_Bought = 0.0f,
         EnergyDecrease_Cool_Bought = 0.0f;
  Single Energy_Sum_Bought = 0.0f, Energy_El_Bought = 0.0f, Energy_Heat_Bought = 0.0f, Energy_Cool_Bought = 0.0f;
  Single Rent = 5.0f;  // internal rate of return, %
  Single Nuvalue = 0.0f;
  Single Saving = 10.0f;
  Single SavingHeat = 2.0f;
  Single SavingEl = 2.0f;
  Single SavingEnergy = 2.0f;
  Single ReinvestRent = 5.0f;  // %
  Integer UseReinvestRent = 0;
  Integer UseReinvest = 0;
  Integer UseRestvalue = 0;
  Total_Status_0_Class CalcData;  // linked to this measure from creation
  TotalAnalyse_Simple_Class* Mother = nullptr;

  void SetNewIndex(Integer level, Integer number, TotalAnalyse_Simple_Class* analysis);
  // The economic inputs and references (not Stage, the results, CalcData or Mother).
  void CopyOf(const TotalAnalyse_Simple_Measure_Class& source);
  void Save(Long recordVersion, int fileNumber) const;
};

using SimpleMeasureRef = std::shared_ptr<TotalAnalyse_Simple_Measure_Class>;

// The folder of the project copies carried in a .tos record: QN7/TOTAL in the application data.
std::filesystem::path TosProjectCopyFolder();
// A plain "File_*.qn7" name (letter case aside) with no folder part: the only names a record may
// write into that folder.
bool IsTosProjectCopyName(std::string_view name);

class TotalAnalyse_Simple_Class {
 public:
  static constexpr int kFirstSlot = -1;
  static constexpr int kLastSlot = 255;
  static constexpr Long kRecordVersion = 201705;
  static constexpr Long kCallerVersion = 201701;  // what the window passes to Save

  TotalAnalyse_Simple_Class();
  TotalAnalyse_Simple_Class(const TotalAnalyse_Simple_Class&) = delete;
  TotalAnalyse_Simple_Class& operator=(const TotalAnalyse_Simple_Class&) = delete;

  std::string Name;
  Integer Stage = 0;
  Integer MeasureLevel = 0;  // slot of the ground measures SetGround fills
  bool Change = false;
  void* Mother = nullptr;
  Integer Flag_GroundDefined = 0;

  // A new measure with SetNewIndex(Stage, number) in an empty slot; error 9 outside -1..255.
  void CheckMeasure(Integer number);
  // Slot MeasureLevel of the ground measures gets a fresh measure; error 9 outside -1..255.
  void SetGround();
  // Copies the current calculation's results into the target's status record and forms its
  // totals and its differences against the reference. Either may be absent.
  void GetResult(TotalAnalyse_Simple_Measure_Class* reference, TotalAnalyse_Simple_Measure_Class* target);

  Integer Measures_NrOf() const { return n_; }
  // Outside 0..255 changes nothing; else empty slots 0..value get new measures.
  void SetMeasures_NrOf(Integer value);
  // The slot's measure, made with start values when empty; nullptr outside -1..255.
  TotalAnalyse_Simple_Measure_Class* Measures(int i);
  SimpleMeasureRef SharedMeasure(int i);
  bool HasMeasure(int i) const;
  const TotalAnalyse_Simple_Measure_Class* GroundMeasures(int i) const;

  void CopyOf(TotalAnalyse_Simple_Class& source);
  // i outside 1..N is ignored; the later measures move down one slot.
  void RemoveItem(int i);
  // Exchanges two slots (-1..255; another index is error 9); N and the Index fields stay.
  void SwitchItem(int a, int b);

  // The binary record on a file the caller opened for Binary; both close it. load reads the
  // whole record before it changes anything: a record cut short, a count past 255 or a stored
  // file name that is not a plain "File_*.qn7" name is refused (its error raised, the analysis
  // and the TOTAL folder as they were).
  void Save(Long callerVersion, int fileNumber);
  void load(Long callerVersion, int fileNumber);

 private:
  static std::size_t Slot(int i) { return static_cast<std::size_t>(i + 1); }
  SimpleMeasureRef& SlotRef(int i) { return measures_[Slot(i)]; }

  Integer n_ = 0;
  std::array<SimpleMeasureRef, 257> measures_;
  std::array<SimpleMeasureRef, 257> groundMeasures_;
  std::unique_ptr<Total_Status_0_Class> calcData_;
};

}  // namespace qn7
