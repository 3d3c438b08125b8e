#include "calc/hot_water_results.h"

#include <algorithm>

#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// The operating group whose monthly shares the hot water follows.
constexpr int kHotWaterGroup = 5;

}  // namespace

void HotWaterToResults() {
  const int u = runTables().USERDAY_I;
  const QVV_Class& use = QVV();
  FysikalClass& year = MonthResults(u, 0).HotWater();

  year.SetEff(1, use.Eff(1));
  year.SetEff(2, use.Eff(2));
  year.SetEff(0, std::max(use.Eff(1), use.Eff(2)));
  // kWh/m2 a year into Wh/m2; the day share is in per cent.
  const double energy = use.Ene(0);
  year.SetEne(1, energy * use.ford * 10.0);
  year.SetEne(2, (100.0 - use.ford) * energy * 10.0);
  year.SetEne(0, energy * 1000.0);

  const MonthDistrubInput& months = MonthDistrub();
  const bool profileOn = projectInput().DistSTAR_Aktiv != 0;
  double shareDays = 0.0;
  for (int j = 1; j <= 12; ++j)
    shareDays += static_cast<double>(months.MonthDistrub_Factors.at(kHotWaterGroup, j)) * months.DaysOnMonth.at(0, j);

  for (int j = 1; j <= 12; ++j) {
    const double profile = profileOn ? Pv().Pv_HotWaterMonthProfile.at(j) : 1.0;
    const double days = months.DaysOnMonth.at(0, j);
    const double w = shareDays != 0.0
                         ? profile * days * months.MonthDistrub_Factors.at(kHotWaterGroup, j) / shareDays
                         : profile * days / 365.0;
    FysikalClass& month = MonthResults(u, j).HotWater();
    month.SetEne(1, year.Ene(1) * w);
    month.SetEne(2, year.Ene(2) * w);
    month.SetEne(0, static_cast<double>(month.Ene(1)) + month.Ene(2));
  }
}

}  // namespace qn7
