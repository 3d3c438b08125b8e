#pragma once
// The comparison of up to five alternatives of the building, A to E (0 to 4): each with its
// yearly heat, electricity and cooling energy (MWh), their prices (kr/kWh) and real yearly price
// changes (%), a yearly maintenance cost with its own change, an interest rate (%), a period
// (years) and an investment (kr). Calc turns them into yearly costs, present values, totals,
// differences against the reference alternative and a payback time. One program-wide comparison
// lives from start to exit and is stored in no file; the comparison window works on a copy.
//
// A yearly energy of -99999 marks a carrier whose yearly cost was typed directly: Calc keeps
// that cost. Entry 5 of every array is kept and copied, never computed or shown.
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ChartControl;
class FormAccess;

inline constexpr Single kCostTypedDirectly = -99999.0f;

// What SetForm hands the comparison window besides its controls.
struct ComparisonWindowFields {
  bool IndataEnabled = true;
  Integer GraphView = 0;
  std::string LastDiskFileExportDir, LastDiskFileExportName;
};

class MultiCalkyl {
 public:
  static constexpr int kEntries = 6;
  static constexpr int kAlternatives = 5;

  MultiCalkyl();

  // Options. The four equal-value options hold the window's check boxes, 0 or 1: Calc acts on
  // one only when it is 1 exactly, SetForm when it is not 0.
  bool IndataEnabled = true;
  Integer NrCol = 2;      // alternatives shown and compared, 1..5
  Integer ShowGraph = 1;  // 0 no chart, 1 total present values, 2 present values by row, 3 yearly costs
  Integer Reference = 0;  // the reference alternative, 0..4
  Integer FetchOption = 1;  // the fetch of an alternative: 0 net use, 1 heat production
  Single EqualEnergyprice = 1;
  Single EqualRealPriceAlternation = 1;
  Single EqualRänta = 1;
  Single EqualPeriod = 1;
  std::string LastDiskFileDir, LastDiskFileFileName, LastDiskFileExportDir, LastDiskFileExportName;

  // The inputs of alternative i (0..5); another index is error 9 and changes nothing.
  std::string& Descript(int i);
  Single& energivh(int i);
  Single& EnergyCostH(int i);
  // 0: the heat is priced at EnergyCostH per kWh; above 0: the price per unit of energivh; below
  // 0: energivh is the yearly heating cost itself.
  Single& EnergyCostHPrim(int i);
  Single& EnergiprisökningH(int i);
  Single& kostnadh(int i);
  Single& energivE(int i);
  Single& EnergyCostE(int i);
  Single& EnergiprisökningE(int i);
  Single& kostnadE(int i);
  Single& energivC(int i);
  Single& EnergyCostC(int i);
  Single& EnergiprisökningC(int i);
  Single& kostnadC(int i);
  Single& kostnadt(int i);
  Single& EnergiprisökningF(int i);
  Single& Kalkylränta(int i);
  Single& Kalkylperiod(int i);
  Single& InvestCost(int i);

  // The results of alternative i, as the last Calc left them, in kronor to the öre (years for
  // the payback).
  double nuvärdeh(int i) const { return Result(nuvärdeh_, i); }
  double nuvärdeE(int i) const { return Result(nuvärdeE_, i); }
  double nuvärdeC(int i) const { return Result(nuvärdeC_, i); }
  double nuvärdet(int i) const { return Result(nuvärdet_, i); }
  double driftkostnadTotal(int i) const { return Result(driftkostnadTotal_, i); }
  double nuvärdeDrift(int i) const { return Result(nuvärdeDrift_, i); }
  double nuvärdeTotal(int i) const { return Result(nuvärdeTotal_, i); }
  double diffDrift(int i) const { return Result(diffDrift_, i); }
  double diffNuvärdeDrift(int i) const { return Result(diffNuvärdeDrift_, i); }
  double diffInvest(int i) const { return Result(diffInvest_, i); }
  double diffNuvärdeTotal(int i) const { return Result(diffNuvärdeTotal_, i); }
  double återbetalningstid(int i) const { return Result(återbetalningstid_, i); }

  // Copy alternative i's prices, four price changes, period or interest rate to the other
  // alternatives 0..4 (EnergyCostHPrim stays).
  void SetSameEnergyCost(int i);
  void SetSameEqualRealPriceAlternation(int i);
  void SetSameEqualPeriod(int i);
  void SetSameEqualRänta(int i);

  // Every result. `x` is not used (callers pass the edited alternative). A real price change or
  // an interest rate of -100 %, or an overflow, stops it with error 11 or 6; the alternatives
  // before keep their new results.
  void Calc(int x);
  // This comparison as a copy of `other`'s options and inputs; IndataEnabled ends false, the
  // results and the file names stay.
  void SetEqual(const MultiCalkyl& other);

  // The comparison written into the comparison window (its controls by name, arrays by the
  // alternative), laid out for the number of alternatives and the options. It changes the
  // comparison too: the central prices when the settings' CostSame is 1, and the equal values.
  void SetForm(FormAccess& window, ComparisonWindowFields* fields = nullptr);
  // The chart of the alternatives: stacked bars, one series per kind of cost and the investment.
  void DrawChart(ChartControl& chart, const std::string& investmentCaption);

 private:
  using Row = std::array<Single, kEntries>;
  using ResultRow = std::array<double, kEntries>;
  static double Result(const ResultRow& row, int i);
  static Single& At(Row& row, int i);
  void SetAlternativeColumn(FormAccess& window, int i);
  void LayOutForColumns(FormAccess& window);
  void ApplyEqualValues(FormAccess& window);
  void SetHeatPriceColumn(FormAccess& window);

  std::array<std::string, kEntries> descript_;
  Row energivh_{}, energyCostH_{}, energyCostHPrim_{}, energiprisökningH_{}, kostnadh_{};
  Row energivE_{}, energyCostE_{}, energiprisökningE_{}, kostnadE_{};
  Row energivC_{}, energyCostC_{}, energiprisökningC_{}, kostnadC_{};
  Row kostnadt_{}, energiprisökningF_{}, kalkylränta_{}, kalkylperiod_{}, investCost_{};
  ResultRow nuvärdeh_{}, nuvärdeE_{}, nuvärdeC_{}, nuvärdet_{};
  ResultRow driftkostnadTotal_{}, nuvärdeDrift_{}, nuvärdeTotal_{};
  ResultRow diffDrift_{}, diffNuvärdeDrift_{}, diffInvest_{}, diffNuvärdeTotal_{}, återbetalningstid_{};
};

// The program-wide comparison.
MultiCalkyl& ProgramMultiCalkyl();

// The central price of heat (kr/kWh): the one the prices window states as in use, the heating
// units' unless an own price is chosen there.
Single CentralHeatPrice();

// The central energy prices of the settings as the heat, electricity and cooling prices of
// alternatives 0..4: what the comparison takes when the prices were changed while it was open.
void TakeCentralEnergyPrices(MultiCalkyl& calk);

// What the comparison window, while it is open, lets the main window's prices command do once
// the prices window has closed: take the central prices, fill the window and bring it forward.
struct ComparisonWindowLinks {
  std::function<void()> CentralPricesChanged;
};
ComparisonWindowLinks& comparisonWindowLinks();

}  // namespace qn7
