#pragma once
// A type building made two-zone for tests of runs with a second user day.
#include <memory>

#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"

namespace qn7::test {

// The current project made two-zone, as a two-zone type building is: the second zone (user day 2,
// the holidays) has the first's loads and schedules at half their levels, so that the run takes
// the two-zone path with a second user day that differs from the first.
inline void SwitchToTwoZones() {
  Bl().Bl_TwoZone = 1;
  Bl().HVACDAY = 0;
  LvInput& lv = Lv();
  ShemaGrupp& gs = popt().GS();
  const int rooms = static_cast<int>(lv.Ll_Max_rumstyper);
  for (int I = 1; I <= rooms; ++I)
    for (int t = 1; t <= 3; ++t) {
      lv.LI_Different_in_Year.at(2, t, I) = lv.LI_Different_in_Year.at(1, t, I);
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) {
          lv.Lv_SamEne.at(2, t, a, b, I) = lv.Lv_SamEne.at(1, t, a, b, I);
          lv.Lv_SamEff.at(2, t, a, b, I) = lv.Lv_SamEff.at(1, t, a, b, I);
        }
      for (int s = 1; s <= 2; ++s) {
        if (gs.ExistShema(1, t, s, I) == 0) continue;
        const Shema* weekday = gs.LShema(1, t, s, I);
        if (weekday == nullptr) continue;
        auto holiday = std::make_shared<Shema>();
        holiday->CopyOf(*weekday);
        for (int k = 0; k <= holiday->Ntal + 1; ++k) holiday->Mat(k, 1) *= 0.5f;
        gs.SetLShema(2, t, s, I, std::move(holiday));
      }
    }
  for (int I = 1; I <= rooms; ++I)
    for (int t = -2; t <= 5; ++t)
      for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b) lv.Lv_Load.at(2, t, a, b, I) = 0.5f * lv.Lv_Load.at(1, t, a, b, I);
}

}  // namespace qn7::test
