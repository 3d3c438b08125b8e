#include "calc/internal_loads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/numeric_helpers.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kLoadTypes = 3;
constexpr int kPersons = 2;
constexpr int kPersonCount = 5;  // Lv_Load slot of the number of persons of a room type

// Single arithmetic with the classic faults of a zero divisor (6 for 0 / 0, else 11).
Single DivideLoad(Single a, Single b) {
  if (b == 0.0f) [[unlikely]]
    RaiseDivisionError(a, true);
  return a / b;
}

// W per m2 of the room type's own floor area from a number of persons in it.
Single PersonsToLoad(Single persons, int room) {
  const LvInput& lv = Lv();
  return DivideLoad(lv.Lv_PersonVärmeValue * persons, Bv().Bv_Totalyta * lv.Lv_diff_area.at(room) / 100.0f);
}

void TakeLarger(Single& peak, Single value) {
  if (value > peak) peak = value;
}

// "Kan ej hitta schema för ..." for a schedule that is assigned but cannot be had, while the
// run's missing-schedule count allows; the count grows either way.
void ReportMissingSchedule(int type, int season, int room) {
  Integer& count = runTables().Ps_FanScheduleMsgCount;
  if (count < RunTables::kShownScheduleMessages) {
    static const char* const kTypeNames[] = {"", "Belysning", "Personer", "Maskiner"};
    std::string seasonText;
    if (season == 2)
      seasonText = ",Vinter ";
    else if (Lv().LI_Different_in_Year.at(runTables().USERDAY_I, type, room) != 0)
      seasonText = ",Sommar ";
    const std::string roomText = Lv().Ll_Max_rumstyper > 1.0f ? ",Rum " + std::to_string(room) + " " : "";
    MsgBox("Kan ej hitta schema för " + std::string(kTypeNames[type]) + seasonText + roomText +
               ", var god att åtgärda detta!",
           vbOKOnly);
  }
  ++count;
}

}  // namespace

Single SchedulePeakInDayPart(const Shema& schedule, int dayPart) {
  // The scans stop at the end row (time 1440), also for a schedule whose times never reach it.
  const int end = std::clamp<int>(schedule.Ntal + 1, 0, Shema::kLastRow);
  const auto time = [&](int k) { return schedule.Mat(k, 0); };
  const auto level = [&](int k) { return schedule.Mat(k, 1); };
  // The level in force at a boundary the scan has just reached at row k.
  const auto inForceAt = [&](int k, Single boundary) {
    return (time(k) == boundary || k == 0) ? level(k) : level(k - 1);
  };
  int k = 0;
  if (dayPart == 1) {
    while (k < end && time(k) < Shema::kDayStart) ++k;
    Single peak = inForceAt(k, Shema::kDayStart);
    for (; k < end && time(k) < Shema::kDayEnd; ++k) TakeLarger(peak, level(k));
    return peak;
  }
  Single peak = level(0);
  for (; k < end && time(k) < Shema::kDayStart; ++k) TakeLarger(peak, level(k));
  while (k < end && time(k) < Shema::kDayEnd) ++k;
  TakeLarger(peak, inForceAt(k, Shema::kDayEnd));
  for (; k < end; ++k) TakeLarger(peak, level(k));
  return peak;
}

void CalcInternalLoads() {
  LvInput& lv = Lv();
  const Integer day = runTables().USERDAY_I;
  // Two zones have schedules of their own; otherwise both user days follow user day 1's.
  const Integer scheduleDay = Bl().Bl_TwoZone != 0 ? day : Integer{1};
  const Single rooms = lv.Ll_Max_rumstyper;
  const bool personsCounted = lv.Lv_PersonAntal == 1;
  ResultatClass& result = YearResult();
  ShemaGrupp& schedules = popt().GS();

  if (personsCounted)
    for (int a = 1; a <= 2; ++a)
      for (int b = 1; b <= 2; ++b)
        for (int I = 1; I <= rooms; ++I)
          lv.Lv_Load.at(day, kPersons, a, b, I) = PersonsToLoad(lv.Lv_Load.at(day, kPersonCount, a, b, I), I);

  for (int t = 1; t <= kLoadTypes; ++t) {
    for (int a = 1; a <= 2; ++a) {
      for (int b = 1; b <= 2; ++b) {
        // The energy takes the loads as they stood before the schedules below replace them.
        Single energy = 0.0f;
        for (int I = 1; I <= rooms; ++I)
          energy += lv.Lv_Load.at(day, t, a, b, I) * lv.Lv_diff_area.at(I) * lv.Lv_SamEne.at(day, t, a, b, I);
        FysikalClass& load = *result.User(t, b);
        load.SetEne(a, energy / 100.0f);

        Single mean = 0.0f;
        Single peak = 0.0f;
        for (int I = 1; I <= rooms; ++I) {
          const Single area = lv.Lv_diff_area.at(I);
          Single& typed = lv.Lv_Load.at(day, t, a, b, I);
          Single& meanFactor = lv.Lv_SamEff.at(day, t, a, b, I);
          const int season = lv.LI_Different_in_Year.at(day, t, I) != 0 ? b : 1;
          Shema* schedule = nullptr;
          if (schedules.ExistShema(scheduleDay, t, season, I) != 0) {
            schedule = schedules.LShema(scheduleDay, t, season, I);
            if (schedule == nullptr) ReportMissingSchedule(t, season, I);
          }
          if (schedule != nullptr) {
            schedule->CalcAver();
            Single scheduleMean = schedule->Avg(a);
            Single schedulePeak = SchedulePeakInDayPart(*schedule, a);
            // A persons' schedule counts persons while the persons are given as a count.
            if (t == kPersons && personsCounted) {
              scheduleMean = PersonsToLoad(scheduleMean, I);
              schedulePeak = PersonsToLoad(schedulePeak, I);
            }
            typed = scheduleMean;
            meanFactor = 1.0f;
            peak += schedulePeak * area;
          } else {
            peak += typed * area * meanFactor;
          }
          mean += typed * area * meanFactor;
        }
        load.SetEff(a, mean / 100.0f);
        load.SetMaxEff(a, peak / 100.0f);
      }
      FysikalClass& larger = *result.User(t, 0);
      larger.SetEff(a, Maximum(result.User(t, 1)->Eff(a), result.User(t, 2)->Eff(a)));
      larger.SetMaxEff(a, Maximum(result.User(t, 1)->MaxEff(a), result.User(t, 2)->MaxEff(a)));
    }
  }

  for (int a = 1; a <= 2; ++a) {
    result.AuxPart().SetEff(a, result.User(3, 0)->Eff(a));
    result.AuxPart().SetMaxEff(a, result.User(3, 0)->MaxEff(a));
    result.PersonPart().SetEff(a, result.User(2, 0)->Eff(a));
    result.PersonPart().SetMaxEff(a, result.User(2, 0)->MaxEff(a));
    result.LightPart().SetEff(a, result.User(1, 0)->Eff(a));
    result.LightPart().SetMaxEff(a, result.User(1, 0)->MaxEff(a));
  }
}

void ShiftLoadsBetweenDayParts() {
  const Single f = runTables().Lv_StorageFactor;
  const Single g = runTables().Lv_StorageFactorRest;
  // Night hours over day hours; a Double, so the terms with it are worked out in Double.
  constexpr double kNightOverDay = 1.4;
  const auto shift = [&](Single D, Single N, Single& day, Single& night) {
    if ((D >= 0 && N >= 0) || (D <= 0 && N <= 0)) {
      if (std::abs(D) > std::abs(N)) {
        day = N + f * (D - N);
        night = static_cast<Single>(N + g * (D - N) / kNightOverDay);
      } else {
        day = static_cast<Single>(D + kNightOverDay * g * (N - D));
        night = D + f * (N - D);
      }
    } else {
      day = static_cast<Single>(f * D + kNightOverDay * g * N);
      night = static_cast<Single>(g * D / kNightOverDay + f * N);
    }
  };
  ResultatClass& result = YearResult();
  for (int t = 1; t <= kLoadTypes; ++t) {
    for (int s = 1; s <= 2; ++s) {
      const FysikalClass& in = *result.User(t, s);
      FysikalClass& out = *result.Exch(t, s);
      Single day = 0.0f;
      Single night = 0.0f;
      shift(in.Eff(1), in.Eff(2), day, night);
      out.SetEff(1, day);
      out.SetEff(2, night);
      shift(in.Ene(1), in.Ene(2), day, night);
      out.SetEne(1, day);
      out.SetEne(2, night);
    }
  }
}

}  // namespace qn7
