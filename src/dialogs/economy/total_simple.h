#pragma once
// The simple total analysis window apart from its widgets: the working analysis it edits in
// place of the program's, the edit copy of its list of places, the alternatives taken from the
// calculations and the variant being entered, and what each command does to them.
#include <optional>
#include <string>
#include <vector>

#include "economy/simple/total_analyse_simple.h"
#include "runtime/types.h"

namespace qn7 {

// The program's simple analysis: made on first use, kept while the program runs.
TotalAnalyse_Simple_Class& ProgramSimpleAnalysis();

// Copies the analysis with what CopyOf leaves out and the window needs: the ground-case flag and
// every measure's results and rates.
void CopySimpleAnalysisWhole(TotalAnalyse_Simple_Class& destination, TotalAnalyse_Simple_Class& source);

// What an alternative gains over the ground case in a year, in kkr: the bought heat and hot-water
// energy it saves (kWh a year, as the capture gives it), electric at the electricity price and
// other at the heat price (kr/kWh), less its added maintenance.
struct SimpleAlternativePrices {
  Single heatPrice = 0.0f, electricityPrice = 0.0f;
  Single rate = 0.0f;  // calculation rate, % a year
};
Single SimpleYearlySaving(const Total_Status_0_Class& ground, const Total_Status_0_Class& alternative,
                          const SimpleAlternativePrices& prices);
// The alternative's Saving (kkr a year, before maintenance), Nuvalue (kkr: its net saving over its
// service life at the calculation rate, less its investment) and Rent (%: the rate at which that
// is 0; 0 when none is positive).
void PriceSimpleAlternative(const Total_Status_0_Class& ground, TotalAnalyse_Simple_Measure_Class& alternative,
                            const SimpleAlternativePrices& prices);
// The project's prices and calculation rate.
SimpleAlternativePrices ProjectSimplePrices();

// The analysis name as one folder name: empty when it may be used, else the reason.
std::string SimpleAnalysisFolderFault(const std::string& name);

class TotalSimpleSession {
 public:
  static constexpr Long kVersion = 201701;
  static constexpr int kRows = 15;

  TotalSimpleSession();

  TotalAnalyse_Simple_Class TS, Temp, Alternativ;
  TotalAnalyse_Simple_Measure_Class Pro;
  Integer AlternativNr = 0;
  Integer Position = 0;

  // Opening: the working analysis from the program's.
  void Open();
  bool GroundDefined() const { return TS.Flag_GroundDefined != 0; }

  // "Skapa ny totalanalys" after its question: Yes stores the analysis in a file first, and a
  // cancelled storing keeps it; Cancel keeps it. True when the analysis is new.
  bool NewAnalysis();
  // The current calculation as the ground case.
  void Ground();
  // A new variant: its fields start as "new" gives them (SetProp_II).
  void NewVariant();
  void SetProp_II(const std::string& mode);
  // The variant's number boxes: the text read as a number, or the box's message when it is no
  // number or out of range, naming the box `boxName` (its caption as the window shows it);
  // nothing is stored then.
  std::optional<std::string> SetProCost(const std::string& text, const std::string& boxName);
  std::optional<std::string> SetProMaintenance(const std::string& text, const std::string& boxName);
  std::optional<std::string> SetProLifeTime(const std::string& text);
  // "Ok" of the property panel: the variant and the current calculation's results as a new
  // alternative.
  void TakeVariant();

  struct AlternativeRow {
    std::string name, saving, investment, nuvalue, rent;
  };
  // Alternative first, first + 1, ... up to kRows of them.
  std::vector<AlternativeRow> AlternativeRows(int first);
  // The scroll bar's top; 0 while every alternative has a row of its own.
  int ScrollMaximum() const { return AlternativNr < kRows ? 0 : AlternativNr - (kRows - 1); }

  // "Ta bort" of the alternatives list: after its question the checked alternatives (numbers from
  // 1) go, the later ones moving up; the number removed, 0 when none was checked or the answer No.
  int RemoveAlternatives(const std::vector<int>& checked);

  // The edit panel: newPlace adds an empty place at the end of a fresh copy of the analysis.
  void EnterEdit(bool newPlace);
  std::vector<std::string> PlaceList();
  // After "Vill du ta bort åtgärd nr ...": the selection that follows, -1 when nothing went.
  int RemovePlace(int i);
  // Swaps place i with the one above (up) or below; false when there is none.
  bool MovePlace(int i, bool up);
  // "Spara aktuell byggnad för denna åtgärd": a copy of the open project as place i of the folder
  // named after the analysis. The project keeps its path, names and saved stamp. The path
  // written, empty after a message when the name is no folder name or the copy failed.
  std::string StoreCurrentBuilding(int i);
  // "Ok" of the edit panel: the edit copy becomes the working analysis, which becomes the
  // program's.
  void EditOk();
  // "Avbryt": the question when the edit copy changed; Yes keeps the edits in the working analysis.
  void EditCancel();

  // "Lagra Totalanalys som fil" / "Hämta Totalanalys från fil"; false when cancelled or refused
  // (reported; a refused file leaves the analysis as it was).
  bool StoreToFile();
  bool LoadFromFile();
};

}  // namespace qn7
