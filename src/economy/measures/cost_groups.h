#pragma once
// The number reader of the measures' parameter texts, shared by applying a measure and its
// description lines.
#include <string>
#include <string_view>

#include "model/economy/total_analys_atgard_class.h"
#include "runtime/types.h"

namespace qn7 {

// The leading number of a text with every comma read as a point ("2,5" and "2.5" are 2.5,
// "12abc" 12, "1,234.5" 1.234); 0 when the text holds none. Never an error.
double NumValueH(std::string_view text);

// A parameter text that must be a number as a whole: a comma and a point are both the decimal
// sign, so "0,8" is 0.8 whatever the system's sign; any other text is error 13.
double WholeNumberText(std::string_view text);

// x / y as a Single, as the classic runtime divided: 0 / 0 is an overflow (error 6), x / 0 a
// division by zero (error 11), a quotient beyond the Single range an overflow.
Single SingleQuotient(double x, double y);

// ---- A measure's prices per unit turned into kronor on the current project ----------------
// Investment kinds 0..10 (kr, kkr, Mkr, per m² of floor, facade, roof, slab, window or treated
// area, per flat, per m² of solar area) and running-cost kinds 0..23 (per year or month, as a
// sum or per m² of an area). The type argument of the ...I members has no effect. A kind outside
// its table has the label "Ej tillgänlig index (n)", factor 0 and area 0 (investment kinds
// 11..15 the solar area): it prices nothing, and applying the measure fails naming the kind.
inline constexpr Integer kMissingCostKindText = 9933;
inline constexpr Integer kMissingRunningCostKindText = 9934;
bool IsInvestmentKind(Integer kind);
bool IsRunningCostKind(Integer kind);
std::string KostnadsLabelI(Integer type, Integer kind);
std::string DriftKostnadsLabelI(Integer type, Integer kind);
// Areas refresh ÅtgärdadArea first; kind 9 reports the flats (floor / 75) while pricing per flat
// as a lump sum.
Single NormAreaI_(TotalAnalysÅtgärdClass& m, Integer kind);
Single NormAreaI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind);
Single NormKostnadsFaktorI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind);
Single NormKostnadI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind);
// An investment kind priced per m² of some area of the building (not a sum in kr).
bool IsAreaCostKind(Integer kind);
Single NormDriftAreaI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind);
Single NormDriftKostnadsFaktorI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind);
Single NormDriftKostnadI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind);
// The solar area of types 13 (collectors: entered, or from the hot water of the latest run) and
// 14 (cells: entered, or from the electricity of the latest run); 0 for other types. A subtype
// it cannot read shows "Fel undertyp" and gives 0; type 14 subtypes 5..16, 0 and below keep it.
void SetÅtgärdadArea(TotalAnalysÅtgärdClass& m);
Single CalcedSolarAreaFromHotWater(TotalAnalysÅtgärdClass& m);

}  // namespace qn7
