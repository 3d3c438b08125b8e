#include <benchmark/benchmark.h>

#include "calc/internal_loads.h"
#include "calc/power_settings.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/balance_tables.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace {

constexpr int kLoadsBenchRooms = 10;

// Ten room types with every load typed and a schedule for lighting and machines of every other
// room type, summer and winter apart, and hot water giving off heat: every branch of the loads'
// preparation is taken.
void PrepareLoadsBuilding() {
  qn7::LvInput& lv = qn7::Lv();
  lv.Ll_Max_rumstyper = kLoadsBenchRooms;
  qn7::Bv().Bv_Totalyta = 1000.f;
  qn7::ShemaGrupp& group = qn7::popt().GS();
  for (int I = 1; I <= kLoadsBenchRooms; ++I) {
    lv.Lv_diff_area.at(I) = 100.f / kLoadsBenchRooms;
    for (int t = 1; t <= 3; ++t) {
      lv.LI_Different_in_Year.at(1, t, I) = 1;
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          lv.Lv_Load.at(1, t, a, b, I) = 2.f + t + a + b;
          lv.Lv_SamEne.at(1, t, a, b, I) = 0.8f;
          lv.Lv_SamEff.at(1, t, a, b, I) = 0.9f;
        }
    }
    if (I % 2 == 0)
      for (int t : {1, 3})
        for (int season = 1; season <= 2; ++season) {
          qn7::Shema& s = *group.LShema(1, t, season, I);
          const float points[][2] = {{0, 0.1f}, {420, 0.6f}, {480, 1.f}, {720, 0.7f}, {1080, 0.4f}, {1320, 0.1f}};
          for (int k = 0; k < 6; ++k) {
            s.Mat(k, 0) = points[k][0];
            s.Mat(k, 1) = points[k][1] * season;
          }
          s.Ntal = 5;
          s.Mat(6, 0) = 1440.f;
          s.Mat(6, 1) = 0.1f;
        }
  }
  qn7::hotWater().HeatBalance = 40.f;
}

// The loads' part of every outer pass of a user day: internal loads, their day/night shift and
// the gains per class.
void BM_InternalLoadsAndPowerSettings(benchmark::State& state) {
  PrepareLoadsBuilding();
  for (auto _ : state) {
    qn7::CalcInternalLoads();
    qn7::ShiftLoadsBetweenDayParts();
    qn7::Dd_PowerSet();
    benchmark::DoNotOptimize(qn7::balanceTables().Lv_PowerSet.at(1, 0, 1, 0));
  }
  qn7::Lv().Ll_Max_rumstyper = 0.f;
  qn7::hotWater().HeatBalance = 0.f;
  qn7::popt().GS().RemoveShema_All();
}
BENCHMARK(BM_InternalLoadsAndPowerSettings);

}  // namespace
