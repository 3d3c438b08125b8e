// The solar collector of a production unit: its orientation prepared before a run and its heat
// production per outdoor-temperature class.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "runtime/runtime_error.h"
#include "platform/processor_road.h"
#include "common/numeric_helpers.h"
#include "common/trig_geometry.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/compass_interpolation.h"
#include "model/climate/heaviness_rows.h"
#include "model/climate/plane_sun.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/run/class_curves.h"
#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "model/shading/shading_factor.h"
#include "model/supply/field_hours_of_year.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// The climate's radiation curves without glass.
constexpr Integer kNoGlassCurves = 1;
// Without an hourly year, the direct radiation a field's cover glass passes over a year: the
// angle loss of clear glass, 1 - 0.1 (1 / cos i - 1), at the mean cosine of incidence 0.75 of a
// field facing the sun's side of the sky.
constexpr Single kCoverDirectShare = 0.967f;
constexpr Integer kFieldCellsHeater = 14;
constexpr Integer kFieldCollectorType = 3;
constexpr int kFieldClasses = kClassMax - kClassMin + 1;
static_assert(kFieldClasses == kFieldHoursClasses);
// The losses over the mean sun the field's usable sun is held at: 0 to 10 in steps of 1/20.
constexpr int kUsableSteps = 201;
constexpr double kUsableStep = 0.05;

// The plane's direct sun as the five surfaces' values x give it (0 the roof, 1 south, 2 east,
// 3 west, 4 north): the tilt's sine times the facing facade's plus its cosine times the roof's.
struct PlaneOfSurfaces {
  Single I, c, s, direction, opposite;
  Single Facing(const Single (&x)[5], Single towards) const {
    return InterpolateCompassValue(towards, x[1], x[3], x[2], x[4]);
  }
  Single Direct(const Single (&B)[5]) const {
    if (I <= 90.0f) return s * Facing(B, direction) + c * B[0];
    if (I <= 180.0f) return s * Facing(B, direction);
    if (I < 270.0f) return -s * Facing(B, opposite);
    if (I <= 360.0f) return c * B[0] - s * Facing(B, opposite);
    return 0.0f;
  }
  // A factor known for each surface, for the plane: its surfaces weighed as its direct sun
  // weighs them.
  Single Across(const Single (&f)[5]) const {
    if (I <= 90.0f) return (s * Facing(f, direction) + c * f[0]) / (s + c);
    if (I <= 180.0f) return Facing(f, direction);
    if (I < 270.0f) return Facing(f, opposite);
    return (c * f[0] - s * Facing(f, opposite)) / (c - s);
  }
};

PlaneOfSurfaces PlaneOf(const PrimärEnergiUnits& u) {
  Single opposite = u.DirectionWork + 180.0f;
  if (opposite > 360.0f) opposite -= 360.0f;
  return {u.InclinationWork, u.InclinationPart2, u.InclinationPart3, u.DirectionWork, opposite};
}

// Days of the hourly years' months; their calendar has no 29 February.
constexpr int kFieldMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Single IntoFullCircle(Single degrees) {
  while (degrees < 0.0f) degrees += 360.0f;
  while (degrees > 360.0f) degrees -= 360.0f;
  return degrees;
}

}  // namespace

bool FieldFitFrom::operator==(const FieldFitFrom& o) const {
  return field == o.field && std::memcmp(classes.data(), o.classes.data(), sizeof classes) == 0;
}

Integer PrimärEnergiUnits::Right() {
  InclinationWork = IntoFullCircle(static_cast<Single>(SolarInClin));
  DirectionWork = IntoFullCircle(static_cast<Single>(SolarDirection));
  InclinationPart2 = CosDeg(InclinationWork);
  InclinationPart3 = SinDeg(InclinationWork);
  const Single I = InclinationWork;
  if (I <= 90.0f)
    InclinationFak5s = (90.0f - I) / 90.0f;
  else if (I <= 180.0f)
    InclinationFak5s = (180.0f - I) / 90.0f;
  else if (I <= 270.0f)
    InclinationFak5s = (270.0f - I) / 90.0f;
  else if (I <= 360.0f)
    InclinationFak5s = (360.0f - I) / 90.0f;
  else
    InclinationFak5s = 0.0f;
  if (Limited != 1) {
    LimitedPower = 1e14f;
  } else if (LimitedPowerType == 1) {
    // A data value of 0 would divide by zero; the tiny addend keeps the limit finite unless the
    // power itself is huge, which is reported as an overflow.
    const double temp = static_cast<double>(LimitedPower) / (static_cast<double>(LimitedPowerTypeData + 1e-20f));
    if (temp > FLT_MAX || temp < -FLT_MAX) return static_cast<Integer>(Err::Overflow);
    LimitedPowerTemp = static_cast<Single>(temp);
  }
  for (int p = 1; p <= 2; ++p) {
    for (int k = 0; k <= 3; ++k) {
      HeatPartKind(p, k) = 0.0f;
      ReserveTableA(p, k) = 0.0f;
      ReserveTableB(p, k) = 0.0f;
    }
    ReserveRowA(p) = 0.0f;
    ReserveRowB(p) = 0.0f;
    ReserveRowC(p) = 0.0f;
  }
  if (Heater_Nr == kFieldCellsHeater || Heater_TypeNr == kFieldCollectorType) SetPlaneSun();
  return 0;
}

namespace {

// One day of a climate year as the plane's sun takes it, by clock hour: the temperature, degC,
// and the direct and diffuse radiation on the horizontal, W/m2.
struct PlaneDay {
  double temperature[24], direct[24], diffuse[24];
};

// The class of an hour's own temperature T, as the curves take it: floor(2 T + 0.5) within the
// classes, NaN the lowest.
int ClassOfHour(double T) {
  const double x = 2.0 * T + 0.5;
  if (!(x > kClassMin)) return kClassMin;
  if (x >= kClassMax) return kClassMax;
  const int i = static_cast<int>(x);
  return static_cast<double>(i) > x ? i - 1 : i;
}

// The program's own synthetic year of a site without an hourly year of its own, made from the
// site's normals as its climate file's curves were, and its direct and diffuse radiation on the
// horizontal over the year, Wh/m2: the last few sites' years are kept, shared by all threads and
// never changed once kept.
struct SyntheticSiteYear {
  std::shared_ptr<const SyntheticClimateYear> year;
  std::array<double, 2> sums{};
};

SyntheticSiteYear SyntheticYearOfSite(double latitude, double longitude) {
  static std::mutex mutex;
  static std::vector<std::pair<std::array<double, 2>, SyntheticSiteYear>> kept;
  const std::array<double, 2> key{latitude, longitude};
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [k, year] : kept)
      if (k == key) return year;
  }
  SyntheticSiteYear made;
  made.year = std::make_shared<const SyntheticClimateYear>(GenerateClimateYear(
      BlendClimateNormals(latitude, longitude).normals, latitude, longitude, kSyntheticSiteSeed,
      ClimateYearFields::kTemperatureAndRadiation));
  // Each sum hour by hour in order; where it can, both side by side, four hours at a time.
  const float* const direct = made.year->direct.data();
  const float* const diffuse = made.year->diffuse.data();
  int i = 0;
#if defined(__x86_64__)
  __m128d sums = _mm_setzero_pd();
  for (; i + 4 <= kClimateYearHours; i += 4) {
    const __m128 b = _mm_loadu_ps(direct + i), d = _mm_loadu_ps(diffuse + i);
    const __m128 first = _mm_unpacklo_ps(b, d), second = _mm_unpackhi_ps(b, d);
    sums = _mm_add_pd(sums, _mm_cvtps_pd(first));
    sums = _mm_add_pd(sums, _mm_cvtps_pd(_mm_movehl_ps(first, first)));
    sums = _mm_add_pd(sums, _mm_cvtps_pd(second));
    sums = _mm_add_pd(sums, _mm_cvtps_pd(_mm_movehl_ps(second, second)));
  }
  _mm_storeu_pd(made.sums.data(), sums);
#endif
  for (; i < kClimateYearHours; ++i) {
    made.sums[0] += direct[i];
    made.sums[1] += diffuse[i];
  }
  const std::lock_guard<std::mutex> lock(mutex);
  constexpr std::size_t kKept = 8;
  if (kept.size() == kKept) kept.erase(kept.begin());
  kept.emplace_back(key, made);
  return made;
}

// Where the program made the climate in force from its synthetic year (the older sites and the
// six built-in ones, their curves made from it): the site's position as that year was made for
// it. None for any other climate, for one not read, and while a tool answers for the curves.
std::optional<std::array<double, 2>> SyntheticSitePosition() {
  if (solarFactorForDirectionHook() || !climateTables().SOLBELASTNING) return std::nullopt;
  const Long nr = MyClimate().SiteNr;
  const std::vector<KlmClimateSite>& builtIn = KlmClimateSites();
  if (nr >= 0 && nr < static_cast<Long>(builtIn.size()))
    return std::array<double, 2>{builtIn[static_cast<std::size_t>(nr)].latitude,
                                 builtIn[static_cast<std::size_t>(nr)].longitude};
  for (const OlderClimateSite& older : OlderClimateSites())
    if (older.number == nr) return std::array<double, 2>{older.latitude, older.longitude};
  return std::nullopt;
}

// The hours of a year on a plane are most of a run with solar cells or a collector, and every run
// of a project, every case of an analysis of it on any worker and every copy of its units would
// work them out again from the same year: the last few are kept, shared by all threads and never
// changed once kept.
class KeptFieldYears {
 public:
  std::shared_ptr<const FieldHoursOfYear> Find(const std::shared_ptr<const void>& year, const std::array<double, 5>& from) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& kept : kept_)
      if (kept->MadeOf(year) && std::memcmp(kept->from.data(), from.data(), sizeof from) == 0) return kept;
    return nullptr;
  }
  std::shared_ptr<const FieldHoursOfYear> Keep(std::shared_ptr<const FieldHoursOfYear> made) {
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& kept : kept_)
      if (!kept->year.owner_before(made->year) && !made->year.owner_before(kept->year) &&
          std::memcmp(kept->from.data(), made->from.data(), sizeof made->from) == 0)
        return kept;
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.push_back(made);
    return made;
  }

 private:
  static constexpr std::size_t kKept = 16;
  std::mutex mutex_;
  std::vector<std::shared_ptr<const FieldHoursOfYear>> kept_;
};

KeptFieldYears& keptFieldYears() {
  static KeptFieldYears* const kept = new KeptFieldYears;
  return *kept;
}

// What the sums of a day's hours take from each of its clock hours: the hour's class and
// its sun on the plane's sky and ground and on the horizontal, and which hours have any sun.
struct PlaneDayHours {
  int outdoorClass[24];
  double sky[24], horizon[24];
  std::uint32_t sunny = 0;
};

#if defined(__x86_64__)
// FormDayHours four hours at a time where the processor has the registers for them, each hour
// with the same operations as the hour-by-hour loop (and no fused multiply-add, which would round
// otherwise). The day part changes at hour 18, inside the fifth four.
__attribute__((target("avx2"))) void FormFourHoursAtOnce(const PlaneDay& day, const double (&beams)[24],
                                                         const PlaneNormal& plane, double ground, int month,
                                                         FieldHoursOfYear::Hour* into, PlaneDayHours& out) {
  const __m256d twice = _mm256_set1_pd(2.0), half = _mm256_set1_pd(0.5);
  const __m256d lowest = _mm256_set1_pd(kClassMin), highest = _mm256_set1_pd(kClassMax);
  const __m256d skyView = _mm256_set1_pd(plane.skyView), groundView = _mm256_set1_pd(plane.groundView);
  const __m256d reflected = _mm256_set1_pd(ground), zero = _mm256_setzero_pd();
  const __m128i classBits = _mm_set1_epi32(0xFFFF);
  const __m128i night = _mm_set1_epi32((2 << 16) | (month << 24));
  const __m128i daytime = _mm_set1_epi32((1 << 16) | (month << 24));
  const __m128i dayThenNight = _mm_unpacklo_epi64(daytime, night);
  std::uint32_t sunny = 0;
#pragma GCC unroll 6
  for (int h = 0; h < 24; h += 4) {
    const __m128i partAndMonth = h < 8 ? night : h < 16 ? daytime : h == 16 ? dayThenNight : night;
    const __m256d T = _mm256_loadu_pd(day.temperature + h);
    const __m256d Ib = _mm256_loadu_pd(day.direct + h), Id = _mm256_loadu_pd(day.diffuse + h);
    const __m256d beam = _mm256_loadu_pd(beams + h);
    const __m256d x =
        _mm256_min_pd(_mm256_max_pd(_mm256_add_pd(_mm256_mul_pd(twice, T), half), lowest), highest);
    const __m128i whole = _mm256_cvttpd_epi32(x);
    // The four lanes' masks of the truncation above x, each as wide as its class.
    const __m256 above = _mm256_castpd_ps(_mm256_cmp_pd(_mm256_cvtepi32_pd(whole), x, _CMP_GT_OQ));
    const __m128 aboveEach = _mm_shuffle_ps(_mm256_castps256_ps128(above), _mm256_extractf128_ps(above, 1),
                                            _MM_SHUFFLE(2, 0, 2, 0));
    const __m128i c = _mm_add_epi32(whole, _mm_castps_si128(aboveEach));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out.outdoorClass + h), c);
    const __m256d horizon = _mm256_add_pd(Ib, Id);
    const __m256d sky =
        _mm256_add_pd(_mm256_mul_pd(Id, skyView), _mm256_mul_pd(_mm256_mul_pd(horizon, reflected), groundView));
    _mm256_storeu_pd(out.sky + h, sky);
    _mm256_storeu_pd(out.horizon + h, horizon);
    const __m256d any = _mm256_or_pd(_mm256_or_pd(_mm256_cmp_pd(beam, zero, _CMP_NEQ_UQ), _mm256_cmp_pd(sky, zero, _CMP_NEQ_UQ)),
                                     _mm256_cmp_pd(horizon, zero, _CMP_NEQ_UQ));
    sunny |= static_cast<std::uint32_t>(_mm256_movemask_pd(any)) << h;
    // The four hours as they are kept, each a row: temperature, beam, sky, then the class, part
    // and month.
    __m128 t = _mm256_cvtpd_ps(T), b = _mm256_cvtpd_ps(beam), k = _mm256_cvtpd_ps(sky);
    __m128 kind = _mm_castsi128_ps(_mm_or_si128(_mm_and_si128(c, classBits), partAndMonth));
    _MM_TRANSPOSE4_PS(t, b, k, kind);
    _mm_storeu_ps(reinterpret_cast<float*>(into + h), t);
    _mm_storeu_ps(reinterpret_cast<float*>(into + h + 1), b);
    _mm_storeu_ps(reinterpret_cast<float*>(into + h + 2), k);
    _mm_storeu_ps(reinterpret_cast<float*>(into + h + 3), kind);
  }
  out.sunny = sunny;
}
#endif

// A day's hours of the plane as its kept hours hold them, and what their sums take from them:
// hour h's class ClassOfHour, its sky's and ground's sun, its horizontal sun, and whether any of
// them or its beam is not zero.
void FormDayHours(const PlaneDay& day, const double (&beams)[24], const PlaneNormal& plane, double ground, int month,
                  FieldHoursOfYear::Hour* into, PlaneDayHours& out) {
  const auto partOf = [](int h) { return h >= 8 && h < 18 ? 1 : 2; };
#if defined(__x86_64__)
  if (FourWideRoad()) {
    FormFourHoursAtOnce(day, beams, plane, ground, month, into, out);
    return;
  }
#endif
  out.sunny = 0;
  for (int h = 0; h < 24; ++h) {
    const int c = ClassOfHour(day.temperature[h]);
    const double Ib = day.direct[h], Id = day.diffuse[h];
    // Isotropic sky and ground: the plane sees the share of each that lies before it.
    const double sky = Id * plane.skyView + (Ib + Id) * ground * plane.groundView;
    const double horizon = Ib + Id;
    out.outdoorClass[h] = c;
    out.sky[h] = sky;
    out.horizon[h] = horizon;
    if (beams[h] != 0.0 || sky != 0.0 || horizon != 0.0) out.sunny |= std::uint32_t{1} << h;
    into[h] = {static_cast<float>(day.temperature[h]), static_cast<float>(beams[h]), static_cast<float>(sky),
               static_cast<std::int16_t>(c), static_cast<std::uint8_t>(partOf(h)), static_cast<std::uint8_t>(month)};
  }
}

// Every hour of the year on the plane `from` names (the sun's latitude and longitude, the tilt,
// the direction, the ground's reflectance), the hours of each day as dayOf(month, day, day of the
// year, hours) gives them; the direct sun is worked out for the hours that have some.
template <class DayOf>
std::shared_ptr<const FieldHoursOfYear> MakeFieldHours(const std::shared_ptr<const void>& year,
                                                       const std::array<double, 5>& from, DayOf&& dayOf) {
  auto field = std::make_shared<FieldHoursOfYear>();
  field->year = year;
  field->from = from;
  field->hours.resize(static_cast<std::size_t>(kClimateYearHours));
  FieldHoursOfYear::Hour* into = field->hours.data();
  const double ground = from[4];
  const PlaneNormal plane(from[2], from[3]);
  const double latitude = from[0] * std::numbers::pi / 180.0;
  const double sinLat = std::sin(latitude), cosLat = std::cos(latitude);
  Integer julianDay = 0;
  PlaneDay day;
  double beams[24];
  PlaneDayHours formed;
  // The hours of each day part's classes, counted whole (as their sums of ones would be).
  std::array<std::int32_t, 2 * kFieldClasses> classCounts{};
  // The smoothed temperatures of the heaviness columns 2..5 through the year, from 0 degC.
  const std::array<double, kHeavinessRowCount>& rowFactors = HeavinessRowExtremes::Factors();
  const double smoothing[4] = {rowFactors[10], rowFactors[20], rowFactors[30], rowFactors[40]};
  float smoothed[4] = {0.0f, 0.0f, 0.0f, 0.0f};
#if defined(__x86_64__)
  // All four side by side, each lane with the one step's operations in its order.
  __m128 smoothedFour = _mm_setzero_ps();
  const __m128d smoothingLow = _mm_set_pd(smoothing[1], smoothing[0]), smoothingHigh = _mm_set_pd(smoothing[3], smoothing[2]);
  const auto smoothDay = [&](const FieldHoursOfYear::Hour* hours) {
    for (int h = 0; h < 24; ++h) {
      const float t = hours[h].temperature;
      const __m128d T = _mm_set1_pd(static_cast<double>(t));
      const __m128 off = _mm_sub_ps(smoothedFour, _mm_set1_ps(t));
      const __m128d low = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(off), smoothingLow), T);
      const __m128d high = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(off, off)), smoothingHigh), T);
      smoothedFour = _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high));
    }
  };
#else
  const auto smoothDay = [&](const FieldHoursOfYear::Hour* hours) {
    for (int h = 0; h < 24; ++h)
      for (int k = 0; k < 4; ++k) smoothed[k] = HeavinessRowExtremes::Step(smoothed[k], hours[h].temperature, smoothing[k]);
  };
#endif
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= kFieldMonthDays[m]; ++d) {
      const SunOfDay sun = SunOfDayAt(sinLat, cosLat, from[1], ++julianDay);
      dayOf(m, d, julianDay, day);
      PlaneSunOfDay(sun, plane).Beams(day.direct, beams);
      FormDayHours(day, beams, plane, ground, m, into, formed);
      smoothDay(into);
      into += 24;
      // The day parts' hours in turn: 0-7 the night's, 8-17 the day's, 18-23 the night's again.
      const auto hoursOfPart = [&](int first, int end, int part) {
        std::int32_t* const classHours = classCounts.data() + part * kFieldClasses - kClassMin;
        double* const classDirect = field->direct.data() + part * kFieldClasses - kClassMin;
        double* const classDiffuse = field->diffuse.data() + part * kFieldClasses - kClassMin;
        // The month's running sums, held here while its hours add to them in turn.
        const std::size_t month = static_cast<std::size_t>(12 * part + m - 1);
        double monthDirect = field->monthDirect[month], monthDiffuse = field->monthDiffuse[month];
        double monthHorizon = field->monthHorizon[month];
        for (int h = first; h < end; ++h) {
          const int c = formed.outdoorClass[h];
          ++classHours[c];
          // An hour without sun adds a zero to each sum, which leaves it as it is (the sums start
          // at +0, so none is -0).
          if (formed.sunny >> h & 1u) {
            const double beam = beams[h], sky = formed.sky[h];
            classDirect[c] += beam;
            classDiffuse[c] += sky;
            monthDirect += beam;
            monthDiffuse += sky;
            monthHorizon += formed.horizon[h];
          }
        }
        field->monthDirect[month] = monthDirect;
        field->monthDiffuse[month] = monthDiffuse;
        field->monthHorizon[month] = monthHorizon;
      };
      hoursOfPart(0, 8, 1);
      hoursOfPart(8, 18, 0);
      hoursOfPart(18, 24, 1);
    }
  }
  for (std::size_t k = 0; k < classCounts.size(); ++k) field->classHours[k] = classCounts[k];
#if defined(__x86_64__)
  _mm_storeu_ps(smoothed, smoothedFour);
#endif
  std::copy(std::begin(smoothed), std::end(smoothed), field->smoothedAtYearEnd.begin());
  return field;
}

}  // namespace

// The surfaces' curves hold each one's sun only while the sun is in front of it, so their sum
// by the tilt gives a tilted plane sun from behind it, and a cover's angle loss follows each
// hour's incidence: a plane's own sun comes from the hours of the climate's year, or, for a
// climate without one, of the synthetic year its curves were made from.
namespace {

// The year a plane's sun comes from, and where its sun stood.
struct PlaneYear {
  const SVEBY16_ClimateClass* hourly = nullptr;
  std::shared_ptr<const SyntheticClimateYear> synthetic;
  // Its hours, which stand for it while held; none without a year.
  std::shared_ptr<const void> keeper;
  // The sun stands where the year's hours were made: a test year's site lies up to some 150 km
  // from the reference station whose position the climate holds.
  std::array<Single, 2> place{};
  // The year's direct and diffuse radiation on the horizontal, Wh/m2.
  std::array<double, 2> sums{};
};

PlaneYear PlaneYearInForce() {
  ClimateClass& site = MyClimate();
  PlaneYear y;
  y.place = {site.Latitude, site.Longitude};
  if (projectInput().SVEBY16 > 0) {
    y.hourly = &site.D().YearOfTheRun();
    y.keeper = y.hourly->HoursRead();
    y.sums = {y.hourly->STRL(1), y.hourly->STRL(2)};
    if (const std::optional<YearPlace> made = site.D().PlaceOfTheRun()) y.place = {made->latitude, made->longitude};
  } else if (const std::optional<std::array<double, 2>> position = SyntheticSitePosition()) {
    const SyntheticSiteYear site = SyntheticYearOfSite((*position)[0], (*position)[1]);
    y.synthetic = site.year;
    y.keeper = y.synthetic;
    y.place = {static_cast<Single>((*position)[0]), static_cast<Single>((*position)[1])};
    y.sums = site.sums;
  }
  return y;
}

}  // namespace

void PrimärEnergiUnits::SetPlaneSun() {
  PlaneYear in = PlaneYearInForce();
  const SVEBY16_ClimateClass* hourly = in.hourly;
  const std::shared_ptr<const SyntheticClimateYear>& synthetic = in.synthetic;
  const std::array<Single, 2>& place = in.place;
  const std::array<double, 2>& sums = in.sums;
  if (!(sums[0] > 0.0)) {
    PlaneSunSet = false;
    PlaneHours.reset();
    return;
  }
  const std::shared_ptr<const void>& keeper = in.keeper;
  const void* year = keeper.get();
  const double ground = projectInput().Kv_MarkReflektion;
  const std::array<double, 7> from = {InclinationWork, DirectionWork, place[0], place[1], ground, sums[0], sums[1]};
  if (PlaneSunSet && PlaneHours && from == PlaneSunFrom && PlaneHours->MadeOf(keeper)) {
    FitPlaneSunToClasses();
    return;
  }
  PlaneSunSet = false;
  PlaneHours.reset();
  PlaneSunFrom = from;
  PlaneSunYear = year;
  const std::array<double, 5> made = {place[0], place[1], InclinationWork, DirectionWork, ground};
  std::shared_ptr<const FieldHoursOfYear> field = keptFieldYears().Find(keeper, made);
  if (!field) {
    auto dayOf = [&](int m, int d, Integer julianDay, PlaneDay& day) {
      if (hourly != nullptr) {
        Single temp[24], direct[24], diffuse[24];
        hourly->DayHours(m, d, temp, direct, diffuse);
        for (int h = 0; h < 24; ++h) {
          day.temperature[h] = temp[h] / 10.0;
          day.direct[h] = direct[h];
          day.diffuse[h] = diffuse[h];
        }
        return;
      }
      const std::size_t first = static_cast<std::size_t>((julianDay - 1) * 24);
      for (std::size_t h = 0; h < 24; ++h) {
        day.temperature[h] = synthetic->temperature[first + h];
        day.direct[h] = synthetic->direct[first + h];
        day.diffuse[h] = synthetic->diffuse[first + h];
      }
    };
    field = keptFieldYears().Keep(MakeFieldHours(keeper, made, dayOf));
  }
  const FieldHoursOfYear& f = *field;
  const std::array<double, 2 * kFieldClasses>& hours = f.classHours;
  const std::array<double, 2 * kFieldClasses>& direct = f.direct;
  const std::array<double, 2 * kFieldClasses>& diffuse = f.diffuse;
  for (std::size_t k = 0; k < f.monthHorizon.size(); ++k) {
    PlaneMonthDirect[k] = static_cast<Single>(f.monthDirect[k]);
    PlaneMonthDiffuse[k] = static_cast<Single>(f.monthDiffuse[k]);
    HorizonMonthSun[k] = static_cast<Single>(f.monthHorizon[k]);
  }
  // A class without hours of its own takes the nearest class below that has some, else above.
  for (int part = 0; part <= 1; ++part) {
    const std::size_t base = static_cast<std::size_t>(part * kFieldClasses);
    double partHours = 0.0, partDirect = 0.0, partDiffuse = 0.0;
    for (int i = 0; i < kFieldClasses; ++i) {
      partHours += hours[base + static_cast<std::size_t>(i)];
      partDirect += direct[base + static_cast<std::size_t>(i)];
      partDiffuse += diffuse[base + static_cast<std::size_t>(i)];
    }
    PlaneSunOfPart[static_cast<std::size_t>(2 * part)] = static_cast<Single>(partHours > 0.0 ? partDirect / partHours : 0.0);
    PlaneSunOfPart[static_cast<std::size_t>(2 * part + 1)] = static_cast<Single>(partHours > 0.0 ? partDiffuse / partHours : 0.0);
    int first = -1;
    for (int i = 0; i < kFieldClasses; ++i) {
      const std::size_t at = base + static_cast<std::size_t>(i);
      if (hours[at] > 0.0) {
        PlaneDirectSun[at] = static_cast<Single>(direct[at] / hours[at]);
        PlaneDiffuseSun[at] = static_cast<Single>(diffuse[at] / hours[at]);
        if (first < 0) first = i;
      } else if (first >= 0) {
        PlaneDirectSun[at] = PlaneDirectSun[at - 1];
        PlaneDiffuseSun[at] = PlaneDiffuseSun[at - 1];
      }
    }
    if (first < 0) return;
    for (int i = 0; i < first; ++i) {
      PlaneDirectSun[base + static_cast<std::size_t>(i)] = PlaneDirectSun[base + static_cast<std::size_t>(first)];
      PlaneDiffuseSun[base + static_cast<std::size_t>(i)] = PlaneDiffuseSun[base + static_cast<std::size_t>(first)];
    }
  }
  PlaneHours = std::move(field);
  PlaneSunSet = true;
  FitPlaneSunToClasses();
}

const FieldHoursOfYear* PrimärEnergiUnits::PlaneSunOfHours() const {
  if (!PlaneSunSet || !PlaneHours) return nullptr;
  const PlaneYear in = PlaneYearInForce();
  const std::array<double, 5> now = {in.place[0], in.place[1], IntoFullCircle(static_cast<Single>(SolarInClin)),
                                     IntoFullCircle(static_cast<Single>(SolarDirection)),
                                     projectInput().Kv_MarkReflektion};
  if (!PlaneHours->MadeOf(in.keeper) || PlaneHours->from != now) return nullptr;
  return PlaneHours.get();
}

namespace {

// Where a table of the plane's sun (day part 1..2, class) is read at the part's temperature T:
// between the classes either side of it, the lower's place and the upper's share.
struct PlaneSunPlace {
  std::size_t i;
  Single f;
  Single From(const std::array<Single, 2 * kFieldClasses>& v) const { return v[i] * (1.0f - f) + v[i + 1] * f; }
};

inline PlaneSunPlace PlaneSunPlaceAt(int part, Single T) {
  const Single x = std::clamp(2.0f * T, static_cast<Single>(kClassMin), static_cast<Single>(kClassMax));
  // floor(x): the whole part, one less below a negative fraction.
  int whole = static_cast<int>(x);
  if (static_cast<Single>(whole) > x) --whole;
  const int below = std::min(whole, kClassMax - 1);
  return {static_cast<std::size_t>((part - 1) * kFieldClasses + (below - kClassMin)), x - static_cast<Single>(below)};
}

// A table of the plane's sun at the part's temperature T.
Single PlaneSunAt(const std::array<Single, 2 * kFieldClasses>& v, int part, Single T) {
  return PlaneSunPlaceAt(part, T).From(v);
}

}  // namespace

namespace {

// What OwnPlaneSun gives class c, each day part's and month's as each(part, month, sun), the
// parts without hours left out; false where the run carried no sun of the class's own hours.
template <class Each>
bool EachOwnPlaneSun(const PrimärEnergiUnits& u, Integer c, const double (&over)[2][12], Each each) {
  const RunTables& run = runTables();
  const EffectiveSunTable& carried = run.Kv_EffectiveSun;
  const BvInput& bv = Bv();
  // A temperature correction moves the classes after the mapping carried the sun.
  if (!u.PlaneSunSet || !carried.valid || bv.Bv_SpecialInairI.at(run.USERDAY_I, 4) == 1) return false;
  for (int p = 1; p <= 2; ++p) {
    if (!(run.Kv_EffectiveHours.at(p, c) > 0.0f)) continue;
    // The class's hours over those the sun was carried with: the average year scales the hours,
    // not an hour's sun.
    const double hours = bv.bv_Korr_officiell == 1 ? run.Kv_AverageYearFactor.at(p - 1, c) : 1.0;
    for (int m = 1; m <= 12; ++m)
      each(p, m, static_cast<double>(carried.at(p, 0, m, c)) * over[p - 1][m - 1] * u.SolarArea * hours);
  }
  return true;
}

}  // namespace

double PrimärEnergiUnits::PlaneOverHorizon(Integer part, Integer month) const {
  const std::size_t k = static_cast<std::size_t>(12 * (part - 1) + month - 1);
  if (!PlaneSunSet || !(HorizonMonthSun.at(k) > 0.0f)) return 1.0;
  return (static_cast<double>(SolarEfficiencyDirect) * PlaneMonthDirect.at(k) +
          static_cast<double>(SolarEfficiencyDiffuse) * PlaneMonthDiffuse.at(k)) /
         HorizonMonthSun.at(k);
}

void PrimärEnergiUnits::PlaneOverHorizonByMonth(double (&over)[2][12]) const {
  for (int p = 1; p <= 2; ++p)
    for (int m = 1; m <= 12; ++m) over[p - 1][m - 1] = PlaneOverHorizon(p, m);
}

bool PrimärEnergiUnits::OwnPlaneSun(Integer c, double (&sun)[2][12]) const {
  double over[2][12];
  PlaneOverHorizonByMonth(over);
  return OwnPlaneSun(c, over, sun);
}

bool PrimärEnergiUnits::OwnPlaneSun(Integer c, const double (&over)[2][12], double (&sun)[2][12]) const {
  for (auto& part : sun)
    for (double& v : part) v = 0.0;
  return EachOwnPlaneSun(*this, c, over, [&sun](int p, int m, double v) { sun[p - 1][m - 1] = v; });
}
namespace {

// The horizon the unit's plane sees, none when it sees none.
const ShadingFactor* HorizonOf(const PrimärEnergiUnits& u) {
  if (u.UseHorisont > 0 && BuildingHorizonToRead().Actual == 1)
    return u.UseHorisont == 1 ? &BuildingHorizonToRead() : &CollectorHorizonToRead();
  return nullptr;
}

// The horizon's shading of each surface at an outdoor temperature, direct (fB) and diffuse (fD):
// the winter value in cold weather, the summer value in warm.
void HorizonFactors(const ShadingFactor* shading, Single Tout, Single (&fB)[5], Single (&fD)[5]) {
  for (int g = 0; g < 5; ++g) fB[g] = fD[g] = 1.0f;
  if (shading == nullptr) return;
  for (int g = 0; g < 5; ++g) {
    fD[g] = InterpolateBetweenLimits(Tout, shading->ShadingFactors(2, g, 2), shading->ShadingFactors(2, g, 1));
    fB[g] = InterpolateBetweenLimits(Tout, shading->ShadingFactors(1, g, 2), shading->ShadingFactors(1, g, 1));
  }
}

}  // namespace

bool PrimärEnergiUnits::PlaneSeesHorizon() const { return HorizonOf(*this) != nullptr; }

Single PrimärEnergiUnits::HorizonShareOfPlane(Integer kind, Single outdoorTemp) const {
  const ShadingFactor* shading = HorizonOf(*this);
  if (shading == nullptr) return 1.0f;
  Single fB[5];
  Single fD[5];
  HorizonFactors(shading, outdoorTemp, fB, fD);
  // From the unit's own angles: a window may ask before a run has worked them.
  const Single I = IntoFullCircle(static_cast<Single>(SolarInClin));
  const Single direction = IntoFullCircle(static_cast<Single>(SolarDirection));
  Single opposite = direction + 180.0f;
  if (opposite > 360.0f) opposite -= 360.0f;
  const PlaneOfSurfaces plane{I, CosDeg(I), SinDeg(I), direction, opposite};
  return plane.Across(kind == 1 ? fB : fD);
}

namespace {

bool IsCollectorField(const PrimärEnergiUnits& u) {
  return u.Heater_TypeNr == kFieldCollectorType && u.Heater_Nr != kFieldCellsHeater;
}

// What the field's output by the hours is formed from, as the unit stands; the horizon's year
// periods change between the temperatures below which 20 % and 80 % of the hours lie.
FieldFigures FieldFiguresOf(const PrimärEnergiUnits& u) {
  FieldFigures f{.direct = u.SolarEfficiencyDirect * u.SolarArea,
                 .diffuse = u.SolarEfficiencyDiffuse * u.SolarArea,
                 .loss = u.SolarArea * u.SolarUValue,
                 .medium = u.SolarMediaTemp,
                 .efficiencyDirect = u.SolarEfficiencyDirect,
                 .efficiencyDiffuse = u.SolarEfficiencyDiffuse};
  if (HorizonOf(u) == nullptr) return f;
  f.shaded = true;
  f.directCold = u.HorizonShareOfPlane(1, -FLT_MAX);
  f.directWarm = u.HorizonShareOfPlane(1, FLT_MAX);
  f.diffuseCold = u.HorizonShareOfPlane(2, -FLT_MAX);
  f.diffuseWarm = u.HorizonShareOfPlane(2, FLT_MAX);
  f.cold = runTables().Kv_Temp20Percent[1];
  f.warm = runTables().Kv_Temp80Percent[1];
  return f;
}

// The field's output the run's classes read in day part 1..2 at their temperatures, over their
// hours, brought to the part's output of the year (a heavy envelope's smoothed classes hold
// hours of other temperatures than the one they are read at): the classes' hours and
// temperatures as FieldFitFrom holds them.
void FitToClasses(const std::array<Single, 2 * kFieldClasses>& byClass, const std::array<Single, 2>& ofPart,
                  const std::array<Single, 4 * kFieldClasses>& classes, std::array<Single, 2>& fit) {
  fit = {1.0f, 1.0f};
  for (int p = 1; p <= 2; ++p) {
    double classHours = 0.0, read = 0.0;
    const std::size_t row = static_cast<std::size_t>((p - 1) * kFieldClasses);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kFieldClasses); ++i) {
      const double h = classes[row + i];
      if (!(h > 0.0)) continue;
      classHours += h;
      read += h * PlaneSunAt(byClass, p, classes[2 * kFieldClasses + row + i]);
    }
    if (read > 0.0)
      fit[static_cast<std::size_t>(p - 1)] = static_cast<Single>(ofPart[static_cast<std::size_t>(p - 1)] * classHours / read);
  }
}

// What the factors of the field's means by class are made of: the means' own figures and the
// run's classes as they stand.
FieldFitFrom FitOfTheRun(const FieldFormedFrom& field) {
  static_assert(kClassCount == kFieldClasses);
  const RunTables& run = runTables();
  FieldFitFrom from{field, {}};
  std::copy_n(&run.Kv_EffectiveHours.cells[1][0], 2 * kFieldClasses, from.classes.begin());
  std::copy_n(&run.Kv_DayPartTemp.cells[1][0], 2 * kFieldClasses, from.classes.begin() + 2 * kFieldClasses);
  return from;
}

// A collector's field output formed for its figures as they stand.
bool FieldOutputInForce(const PrimärEnergiUnits& u) {
  if (!IsCollectorField(u) || !u.PlaneSunSet || !u.PlaneHours) return false;
  if (u.FieldKept.over.from == FieldFormedFrom{u.PlaneHours, FieldFiguresOf(u)}) return true;
  return u.SetFieldOutput();
}

// A day part's and month's usable share of its sun over each step's loss, and the share of its
// hours above that loss, from the part's n hours of absorbed sun (their sum `total`).
void UsableOfMonthPart(const float* sun, std::size_t n, double total, Single* usable, Single* running) {
  const double mean = n > 0 ? total / static_cast<double>(n) : 0.0;
  if (!(mean > 0.0)) {
    std::fill_n(usable, kUsableSteps, 0.0f);
    std::fill_n(running, kUsableSteps, 0.0f);
    return;
  }
  // Each hour counted once, at the last step whose loss x its sun is above (x grows with the
  // step); then from the last step down, the hours above each step's loss and their sun.
  std::array<double, kUsableSteps> lossAt;
  for (int k = 0; k < kUsableSteps; ++k) lossAt[static_cast<std::size_t>(k)] = k * kUsableStep * mean;
  // The first guess of the step only shortens the search: the step found is the last whose loss
  // the sun is above whatever the guess.
  const double perStep = 1.0 / (kUsableStep * mean);
  std::array<std::uint16_t, kUsableSteps> hoursAt{};
  std::array<long double, kUsableSteps> sunAt{};
  int highest = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = sun[i];
    if (!(v > 0.0)) continue;
    int k = static_cast<int>(std::min(v * perStep, static_cast<double>(kUsableSteps - 1)));
    while (k < kUsableSteps - 1 && v > lossAt[static_cast<std::size_t>(k + 1)]) ++k;
    while (k > 0 && !(v > lossAt[static_cast<std::size_t>(k)])) --k;
    ++hoursAt[static_cast<std::size_t>(k)];
    sunAt[static_cast<std::size_t>(k)] += v;
    highest = std::max(highest, k);
  }
  // Above the highest step an hour reached no hour's sun is above the loss: nothing usable, no
  // hour running.
  std::fill(usable + highest + 1, usable + kUsableSteps, 0.0f);
  std::fill(running + highest + 1, running + kUsableSteps, 0.0f);
  std::size_t hoursAbove = 0;
  long double sunAbove = 0.0L;
  for (int k = highest; k >= 0; --k) {
    hoursAbove += hoursAt[static_cast<std::size_t>(k)];
    sunAbove += sunAt[static_cast<std::size_t>(k)];
    const long double above = sunAbove - static_cast<long double>(hoursAbove) * lossAt[static_cast<std::size_t>(k)];
    const double positive = static_cast<double>(above > 0.0L ? above : 0.0L);
    usable[k] = static_cast<Single>(positive / (static_cast<double>(n) * mean));
    running[k] = static_cast<Single>(static_cast<double>(hoursAbove) / static_cast<double>(n));
  }
}

// A field's output in one hour, W: the hour's absorbed sun, the horizon's share of each kind taken
// where the plane sees one, less its loss to the air at the hour's temperature.
double HourOutput(const FieldFigures& f, const FieldHoursOfYear::Hour& hour) {
  const double Ab = f.direct, Ad = f.diffuse, UA = f.loss, Tm = f.medium;
  const Single T = hour.temperature;
  if (f.shaded) {
    const double fB = InterpolateBetweenLimits(T, f.directCold, f.directWarm, f.cold, f.warm);
    const double fD = InterpolateBetweenLimits(T, f.diffuseCold, f.diffuseWarm, f.cold, f.warm);
    return Ab * hour.beam * fB + Ad * hour.sky * fD - UA * (Tm - T);
  }
  return Ab * hour.beam + Ad * hour.sky - UA * (Tm - T);
}

// The field output's month and class means, W (index (month - 1) x 201 + class - kClassMin), by the
// hours of its year: only a class whose run carried no sun reads them. Needs the field output in
// force.
const std::array<Single, 12 * kFieldClasses>& FieldMonthOutputInForce(const PrimärEnergiUnits& u) {
  FieldKeptTables& kept = u.FieldKept;
  kept.monthOutput.For(*kept.over.from, [](const FieldFormedFrom& from, std::array<Single, 12 * kFieldClasses>& means) {
    std::array<double, 12 * kFieldClasses> monthOutput{}, monthHours{};
    for (const FieldHoursOfYear::Hour& hour : from.hours->hours) {
      const double output = HourOutput(from.figures, hour);
      const std::size_t inMonth = static_cast<std::size_t>((hour.month - 1) * kFieldClasses + hour.outdoorClass - kClassMin);
      monthOutput[inMonth] += output > 0.0 ? output : 0.0;
      monthHours[inMonth] += 1.0;
    }
    // A month without hours of a class gives it the month's mean output.
    for (int m = 0; m < 12; ++m) {
      const std::size_t base = static_cast<std::size_t>(m * kFieldClasses);
      double output = 0.0, hours = 0.0;
      for (int i = 0; i < kFieldClasses; ++i) {
        output += monthOutput[base + static_cast<std::size_t>(i)];
        hours += monthHours[base + static_cast<std::size_t>(i)];
      }
      const double mean = hours > 0.0 ? output / hours : 0.0;
      for (int i = 0; i < kFieldClasses; ++i) {
        const std::size_t at = base + static_cast<std::size_t>(i);
        means[at] = static_cast<Single>(monthHours[at] > 0.0 ? monthOutput[at] / monthHours[at] : mean);
      }
    }
  });
  return kept.monthOutput.table;
}

// The plane's own hours by the run's classes (FieldClassMonths): each hour in the class of the
// mapping's column's temperature, its own or the smoothed one (entering the year as it leaves it,
// as the climate's statistics count it), drawn towards its day part's and month's mean class as the
// mapping draws the class.
void FormClassMonths(const FieldClassMonthsFrom& from, std::shared_ptr<const FieldClassMonths>& table) {
  const std::vector<FieldHoursOfYear::Hour>& year = from.field.hours->hours;
  const FieldFigures& figures = from.field.figures;
  const ClassMapping& mapping = from.mapping;
  auto own = std::make_shared<FieldClassMonths>();
  own->cells.reserve(24 * 64);
  // A month's sums of each day part by the column's class, held while its hours come.
  struct Sums {
    double hours = 0.0, made = 0.0, giving = 0.0, madeRunning = 0.0, givingRunning = 0.0;
  };
  Sums sums[2][kFieldClasses];
  // The month's classes drawn towards each part's mean class into the part's and month's cells.
  const auto monthDone = [&](int m) {
    for (int part = 0; part <= 1; ++part) {
      const std::size_t k = static_cast<std::size_t>(12 * part + m - 1);
      own->offset[k] = static_cast<std::int32_t>(own->cells.size());
      Sums* const s = sums[part];
      int first = kFieldClasses, last = -1;
      double n = 0.0, moment = 0.0;
      for (int i = 0; i < kFieldClasses; ++i) {
        if (!(s[i].hours > 0.0)) continue;
        first = std::min(first, i);
        last = i;
        n += s[i].hours;
        moment += s[i].hours * (i + kClassMin);
      }
      if (last < first) continue;
      const double mean = moment / n;
      const double f = mapping.factor[part];
      DrawnClass drawnOf[kFieldClasses];
      int low = kClassMax, high = kClassMin;
      for (int i = first; i <= last; ++i) {
        if (!(s[i].hours > 0.0)) continue;
        drawnOf[i] = ClassDrawnTowardsMean(i + kClassMin, mean, f);
        low = std::min(low, drawnOf[i].below);
        high = std::max(high, drawnOf[i].upper > 0.0 ? drawnOf[i].below + 1 : drawnOf[i].below);
      }
      own->first[k] = static_cast<std::int16_t>(low);
      own->count[k] = static_cast<std::int16_t>(high - low + 1);
      own->cells.resize(own->cells.size() + static_cast<std::size_t>(high - low + 1));
      FieldClassMonths::Cell* const cells = own->cells.data() + own->offset[k] - low;
      for (int i = first; i <= last; ++i) {
        const Sums& from = s[i];
        if (!(from.hours > 0.0)) continue;
        const DrawnClass& drawn = drawnOf[i];
        const auto share = [&from](FieldClassMonths::Cell& to, double w) {
          to.hours += static_cast<float>(w * from.hours);
          to.made += static_cast<float>(w * from.made);
          to.giving += static_cast<float>(w * from.giving);
          to.madeRunning += static_cast<float>(w * from.madeRunning);
          to.givingRunning += static_cast<float>(w * from.givingRunning);
        };
        share(cells[drawn.below], 1.0 - drawn.upper);
        if (drawn.upper > 0.0) share(cells[drawn.below + 1], drawn.upper);
        s[i] = Sums{};
      }
    }
  };
  const int row = 10 * (mapping.column - 1);
  const double factor = row > 0 ? HeavinessRowExtremes::Factors()[static_cast<std::size_t>(row)] : 0.0;
  float smoothed = row > 0 ? from.field.hours->smoothedAtYearEnd[static_cast<std::size_t>(mapping.column - 2)] : 0.0f;
  int month = 0;
  for (const FieldHoursOfYear::Hour& hour : year) {
    if (hour.month != month) {
      if (month != 0) monthDone(month);
      month = hour.month;
    }
    int c = hour.outdoorClass;
    if (row > 0) {
      smoothed = HeavinessRowExtremes::Step(smoothed, hour.temperature, factor);
      c = ClassOfHour(smoothed);
    }
    Sums& into = sums[hour.part - 1][c - kClassMin];
    into.hours += 1.0;
    // An hour without sun loses to air colder than the medium: it gives nothing.
    if (hour.beam == 0.0f && hour.sky == 0.0f && !(hour.temperature > figures.medium)) continue;
    const double output = HourOutput(figures, hour);
    if (!(output > 0.0)) continue;
    into.made += output;
    into.giving += 1.0;
    if (hour.temperature < from.lowest) continue;
    into.madeRunning += output;
    into.givingRunning += 1.0;
  }
  if (month != 0) monthDone(month);
  table = std::move(own);
}

// The plane's own hours by the run's classes, where the run's classes hold the hours of the
// months they lie in (none where their months are shared out by the rank of the air's hours).
// Needs the field output in force.
const FieldClassMonths* OwnClassMonths(const PrimärEnergiUnits& u) {
  FieldKeptTables& kept = u.FieldKept;
  const ClassMapping& mapping = runTables().Kv_ClassMapping;
  if (!mapping.ownMonths || !kept.over.from || kept.over.from->hours != u.PlaneHours) return nullptr;
  kept.classMonths.For({*kept.over.from, u.OutdoorTempMin, mapping}, FormClassMonths);
  return kept.classMonths.table.get();
}

// The field output's means by day part and class by the hours of its year, formed with it, and
// their factors for the run's classes as they stand: only a run that carried no sun of its classes'
// own hours reads them. Needs the field output in force.
const FieldKeptTables& FieldOutputByClassInForce(const PrimärEnergiUnits& u) {
  FieldKeptTables& kept = u.FieldKept;
  kept.byClass.For(*kept.over.from, [](const FieldFormedFrom& from, FieldClassMeans& means) {
    // Wh and hours with output by day part and class; the hours the plane's hours counted.
    std::array<double, 2 * kFieldClasses> partOutput{}, partRunning{};
    const std::array<double, 2 * kFieldClasses>& partHours = from.hours->classHours;
    for (const FieldHoursOfYear::Hour& hour : from.hours->hours) {
      const double output = HourOutput(from.figures, hour);
      const std::size_t inPart = static_cast<std::size_t>((hour.part - 1) * kFieldClasses + hour.outdoorClass - kClassMin);
      partOutput[inPart] += output > 0.0 ? output : 0.0;
      if (output > 0.0) partRunning[inPart] += 1.0;
    }
    // A class without hours of its own takes the nearest class below that has some, else above.
    const auto byClass = [&partHours](const std::array<double, 2 * kFieldClasses>& sums,
                                      std::array<Single, 2 * kFieldClasses>& mean, std::array<Single, 2>& ofPart) {
      for (int part = 0; part <= 1; ++part) {
        const std::size_t base = static_cast<std::size_t>(part * kFieldClasses);
        double sum = 0.0, hours = 0.0;
        int first = -1;
        for (int i = 0; i < kFieldClasses; ++i) {
          const std::size_t at = base + static_cast<std::size_t>(i);
          sum += sums[at];
          hours += partHours[at];
          if (partHours[at] > 0.0) {
            mean[at] = static_cast<Single>(sums[at] / partHours[at]);
            if (first < 0) first = i;
          } else {
            mean[at] = first >= 0 ? mean[at - 1] : 0.0f;
          }
        }
        for (int i = 0; i < first; ++i) mean[base + static_cast<std::size_t>(i)] = mean[base + static_cast<std::size_t>(first)];
        ofPart[static_cast<std::size_t>(part)] = static_cast<Single>(hours > 0.0 ? sum / hours : 0.0);
      }
    };
    byClass(partOutput, means.output, means.outputOfPart);
    byClass(partRunning, means.running, means.runningOfPart);
  });
  kept.fit.For(FitOfTheRun(*kept.byClass.from), [&kept](const FieldFitFrom& from, FieldFit& fit) {
    const FieldClassMeans& means = kept.byClass.table;
    FitToClasses(means.output, means.outputOfPart, from.classes, fit.output);
    FitToClasses(means.running, means.runningOfPart, from.classes, fit.running);
  });
  return kept;
}

// The field's usable sun, formed from the field output's figures when a day part and month of a
// class without hours of its own in the plane's year first reads it. Needs the field output in
// force.
const FieldUsableSun& UsableSunInForce(const PrimärEnergiUnits& u) {
  FieldKeptTables& kept = u.FieldKept;
  kept.usable.For(*kept.over.from, [](const FieldFormedFrom& from, FieldUsableSun& usable) {
    const double Ab = from.figures.direct, Ad = from.figures.diffuse;
    // Each month's absorbed sun by day part, its hours in order, for the month's usable shares
    // below, which are worked out as the next month's hours begin. Each part's count and sum held
    // apart: an hour of one part does not wait on the sum of the other's.
    std::array<float, 31 * 24> sun[2] = {};
    std::size_t inDay = 0, inNight = 0;
    double dayTotal = 0.0, nightTotal = 0.0;
    bool monthDone[12] = {};
    const auto usableOfMonth = [&](int m) {
      const auto row = [m](int part) { return static_cast<std::size_t>((12 * (part - 1) + m - 1) * kUsableSteps); };
      UsableOfMonthPart(sun[0].data(), inDay, dayTotal, &usable.usable[row(1)], &usable.running[row(1)]);
      UsableOfMonthPart(sun[1].data(), inNight, nightTotal, &usable.usable[row(2)], &usable.running[row(2)]);
      inDay = inNight = 0;
      dayTotal = nightTotal = 0.0;
      monthDone[m - 1] = true;
    };
    int month = 0;
    for (const FieldHoursOfYear::Hour& hour : from.hours->hours) {
      if (hour.month != month) {
        if (month != 0) usableOfMonth(month);
        month = hour.month;
      }
      const float absorbed = static_cast<float>(Ab * hour.beam + Ad * hour.sky);
      if (hour.part == 1) {
        if (inDay < sun[0].size()) {
          sun[0][inDay++] = absorbed;
          dayTotal += absorbed;
        }
      } else if (inNight < sun[1].size()) {
        sun[1][inNight++] = absorbed;
        nightTotal += absorbed;
      }
    }
    if (month != 0) usableOfMonth(month);
    for (int m = 1; m <= 12; ++m)
      if (!monthDone[m - 1]) usableOfMonth(m);
  });
  return kept.usable.table;
}

}  // namespace

// The loss to the air is each hour's at its own temperature, and an hour whose sun is less than
// its loss gives nothing: taken off a class's mean sun it would cut a spring class of sunny and
// dull hours to nothing and leave a warm summer class its dull hours' share.
bool PrimärEnergiUnits::SetFieldOutput() const {
  if (!IsCollectorField(*this) || !PlaneSunSet || !PlaneHours) return false;
  // Made of the efficiencies and the months' sums of the plane's hours, which SetPlaneSun takes
  // from them when it sets PlaneHours.
  FieldKept.over.For({PlaneHours, FieldFiguresOf(*this)},
                     [this](const FieldFormedFrom&, FieldOverHorizon& over) { PlaneOverHorizonByMonth(over.of); });
  return true;
}

namespace {

// What the run's hours of a class make in a day part and month, Wh, and how many of them give heat.
struct OwnHoursMade {
  double made = 0.0, running = 0.0;
};

// What the field makes, Wh, of sun Wh (absorbed) over `hours` hours that lose `loss` Wh to the
// air together, in a day part and month whose hours' sun is spread as its usable sun holds; and how
// many of them give heat: each one whose sun is above its loss, every one when the air is warmer
// than the medium. Both tables are read at the one place of the loss over the sun.
OwnHoursMade MadeOfSun(const PrimärEnergiUnits& u, int part, int month, double sun, double loss, double hours) {
  if (!(sun > 0.0)) return {loss < 0.0 ? -loss : 0.0, loss < 0.0 ? hours : hours * 0.0};
  const double x = loss / sun;
  if (loss < 0.0) return {sun - loss, hours};
  const double at = x / kUsableStep;
  if (at >= kUsableSteps - 1) return {x <= 0.0 ? sun - loss : sun * 0.0, hours * 0.0};
  const int k = static_cast<int>(at);
  const double f = at - k;
  const std::size_t row = static_cast<std::size_t>((12 * (part - 1) + month - 1) * kUsableSteps);
  const FieldUsableSun& kept = UsableSunInForce(u);
  const Single* usable = &kept.usable[row];
  const Single* running = &kept.running[row];
  const double share = running[k] * (1.0 - f) + running[k + 1] * f;
  return {x <= 0.0 ? sun - loss : sun * (usable[k] * (1.0 - f) + usable[k + 1] * f), hours * share};
}

// Whether the unit stands still in day part 1..2 of class c: the part's air is colder than the
// lowest outdoor temperature it runs at.
bool BelowLowestTemp(const PrimärEnergiUnits& u, int part, Integer c) {
  return runTables().Kv_DayPartTemp.at(part, c) < u.OutdoorTempMin;
}

// For each day part with hours of class c (with `running`, each one the unit runs in; with `only`
// 1 or 2, that part alone) and each month: what the run's hours of the class make there, from the
// class's own hours of the month where the field's year has some (each hour's output at its own
// temperature, and with `running` only the hours at or above the field's lowest outdoor
// temperature), else from the sun the run's hours carried onto the field, its horizon's share
// taken, less their loss to the air at the class's temperature as the month's hours spread their
// sun (with `running` none in a part colder than the lowest). False where the run carried no sun.
// `over` is the plane's sun over the horizontal's (PlaneOverHorizonByMonth).
template <class Each>
bool EachOwnMonth(const PrimärEnergiUnits& u, Integer c, bool running, int only, const double (&over)[2][12],
                  Each each) {
  double sun[2][12];
  if (!u.OwnPlaneSun(c, over, sun)) return false;
  const RunTables& run = runTables();
  const MonthShareTable& months = climateTables().Kv_MonthShare;
  const ShadingFactor* shading = HorizonOf(u);
  // A smoothed class holds hours of other temperatures than its own: its own hours are those the
  // mapping put in it.
  const FieldClassMonths* own = OwnClassMonths(u);
  for (int p = 1; p <= 2; ++p) {
    if (only != 0 && only != p) continue;
    const double hours = MaxValue(0.0f, run.Kv_EffectiveHours.at(p, c));
    if (!(hours > 0.0)) continue;
    const bool stands = running && BelowLowestTemp(u, p, c);
    const Single T = run.Kv_DayPartTemp.at(p, c);
    const double loss = static_cast<double>(u.SolarArea) * u.SolarUValue * (u.SolarMediaTemp - T);
    const double fB = shading != nullptr ? u.HorizonShareOfPlane(1, T) : 1.0;
    const double fD = shading != nullptr ? u.HorizonShareOfPlane(2, T) : 1.0;
    for (int m = 1; m <= 12; ++m) {
      const double monthHours = hours * months.at(p, m, c);
      // The class's own hours of the month, over the hours the run gives the class there.
      const FieldClassMonths::Cell* cell = own != nullptr ? own->At(p, m, c) : nullptr;
      if (cell != nullptr && cell->hours > 0.0f) {
        const double perHour = monthHours / cell->hours;
        each(p, m,
             running ? OwnHoursMade{cell->madeRunning * perHour, cell->givingRunning * perHour}
                     : OwnHoursMade{cell->made * perHour, cell->giving * perHour});
        continue;
      }
      if (stands) continue;
      // The horizon's share of the month's sun on the plane, its direct and diffuse as absorbed.
      double shaded = 1.0;
      if (shading != nullptr) {
        const std::size_t k = static_cast<std::size_t>(12 * (p - 1) + m - 1);
        const double direct = static_cast<double>(u.SolarEfficiencyDirect) * u.PlaneMonthDirect[k];
        const double diffuse = static_cast<double>(u.SolarEfficiencyDiffuse) * u.PlaneMonthDiffuse[k];
        if (direct + diffuse > 0.0) shaded = (direct * fB + diffuse * fD) / (direct + diffuse);
      }
      each(p, m, MadeOfSun(u, p, m, sun[p - 1][m - 1] * shaded, loss * monthHours, monthHours));
    }
  }
  return true;
}

}  // namespace

namespace {

// With `hoursRunning`, the hours of each day part the field gives heat in, as FieldRunningShare
// counts them. `over` as EachOwnMonth's.
bool OutputByMonth(const PrimärEnergiUnits& u, Integer c, bool running, const double (&over)[2][12],
                   double (&output)[12], double* hoursRunning = nullptr) {
  for (double& v : output) v = 0.0;
  return EachOwnMonth(u, c, running, 0, over, [&](int p, int m, const OwnHoursMade& made) {
    output[m - 1] += made.made;
    if (hoursRunning != nullptr) hoursRunning[p - 1] += made.running;
  });
}

}  // namespace

bool PrimärEnergiUnits::FieldOutputByMonth(Integer c, double (&output)[12]) const {
  double over[2][12];
  PlaneOverHorizonByMonth(over);
  return OutputByMonth(*this, c, false, over, output);
}

Single PrimärEnergiUnits::FieldRunningShare(Integer c, Integer part) const {
  CheckSubscript(c, kClassMin, kClassMax);
  CheckSubscript(part, 1, 2);
  const RunTables& run = runTables();
  const double hours = MaxValue(0.0f, run.Kv_EffectiveHours.at(part, c));
  if (!(hours > 0.0)) return 0.0f;
  if (climateTables().SOLBELASTNING && FieldOutputInForce(*this)) {
    double running = 0.0;
    if (EachOwnMonth(*this, c, true, part, FieldKept.over.table.of,
                     [&](int, int, const OwnHoursMade& made) { running += made.running; }))
      return static_cast<Single>(std::min(1.0, running / hours));
    if (BelowLowestTemp(*this, part, c)) return 0.0f;
    const FieldKeptTables& kept = FieldOutputByClassInForce(*this);
    const Single share = PlaneSunAt(kept.byClass.table.running, part, run.Kv_DayPartTemp.at(part, c)) *
                         kept.fit.table.running[static_cast<std::size_t>(part - 1)];
    return std::clamp(share, 0.0f, 1.0f);
  }
  if (BelowLowestTemp(*this, part, c)) return 0.0f;
  // The production takes the loss to the air over 6, 8 or 10 hours a day by the day part's
  // temperature: the hours the field runs, the day part's before the night part's.
  const Single T1 = run.Kv_DayPartTemp.at(1, c);
  const double perDay = T1 < -10.0f ? 6.0 : T1 < 0.0f ? 8.0 : 10.0;
  const double h1 = MaxValue(0.0f, run.Kv_EffectiveHours.at(1, c));
  const double h2 = MaxValue(0.0f, run.Kv_EffectiveHours.at(2, c));
  const double on = perDay / 24.0 * (h1 + h2);
  const double inPart = part == 1 ? std::min(on, h1) : std::max(0.0, on - h1);
  return static_cast<Single>(inPart / hours);
}

bool PrimärEnergiUnits::FieldMonthShares(Integer c, Single (&share)[12], const FieldOfClass* field) const {
  if (!climateTables().SOLBELASTNING || !FieldOutputInForce(*this)) return false;
  CheckSubscript(c, kClassMin, kClassMax);
  double own[12];
  const bool known = field != nullptr && field->known;
  if (known) std::copy(std::begin(field->months), std::end(field->months), own);
  if (known || OutputByMonth(*this, c, true, FieldKept.over.table.of, own)) {
    double given = 0.0, weighed = 0.0;
    for (int m = 0; m < 12; ++m) {
      given += share[m];
      weighed += own[m];
    }
    if (!(weighed > 0.0) || !(given > 0.0)) return false;
    for (int m = 0; m < 12; ++m) share[m] = static_cast<Single>(own[m] * given / weighed);
    return true;
  }
  const RunTables& run = runTables();
  const double h1 = MaxValue(0.0f, run.Kv_EffectiveHours.at(1, c));
  const double h2 = MaxValue(0.0f, run.Kv_EffectiveHours.at(2, c));
  const double T1 = run.Kv_DayPartTemp.at(1, c), T2 = run.Kv_DayPartTemp.at(2, c);
  // The class's hours' own temperature, as the field's hours are classed.
  const double T = h1 + h2 > 0.0 ? (h1 * T1 + h2 * T2) / (h1 + h2) : (T1 + T2) / 2.0;
  const int real = std::clamp(static_cast<int>(std::floor(2.0 * T + 0.5)), kClassMin, kClassMax);
  const std::array<Single, 12 * kFieldClasses>& monthOutput = FieldMonthOutputInForce(*this);
  double given = 0.0, weighed = 0.0;
  double w[12];
  for (int m = 0; m < 12; ++m) {
    given += share[m];
    w[m] = static_cast<double>(share[m]) * monthOutput[static_cast<std::size_t>(m * kFieldClasses + real - kClassMin)];
    weighed += w[m];
  }
  if (!(weighed > 0.0) || !(given > 0.0)) return false;
  for (int m = 0; m < 12; ++m) share[m] = static_cast<Single>(w[m] * given / weighed);
  return true;
}

namespace {

// What a unit's production of every class shares, worked out once for all of them: a level of
// the cells takes every class's in turn.
class ClassProduction {
 public:
  // With `running`, a day part the unit stands still in gives nothing.
  ClassProduction(const PrimärEnergiUnits& unit, bool running)
      : u_(unit),
        running_(running),
        run_(runTables()),
        Ad_(unit.SolarEfficiencyDiffuse * unit.SolarArea),
        Ab_(unit.SolarEfficiencyDirect * unit.SolarArea),
        shading_(HorizonOf(unit)),
        solarLoad_(climateTables().SOLBELASTNING),
        field_(solarLoad_ && FieldOutputInForce(unit)),
        plane_(PlaneOf(unit)) {
    // The horizon's shares weighed as the plane's sun weighs its surfaces; without a horizon they
    // are the same at every temperature.
    if (field_ || !u_.PlaneSunSet || !solarLoad_ || shading_ != nullptr) return;
    const std::array<Single, 4> of = {plane_.I, plane_.c, plane_.s, plane_.direction};
    u_.FieldKept.unshadedAcross.For(of, [this](const std::array<Single, 4>&, Single& across) {
      Single fB[5];
      Single fD[5];
      HorizonFactors(nullptr, 0.0f, fB, fD);
      across = plane_.Across(fB);
    });
  }

  Single At(Integer classIndex, PrimärEnergiUnits::FieldOfClass* field = nullptr) const;

 private:
  bool Stands(int part, Integer classIndex) const { return running_ && BelowLowestTemp(u_, part, classIndex); }

  const PrimärEnergiUnits& u_;
  const bool running_;
  const RunTables& run_;
  const Single Ad_, Ab_;
  const ShadingFactor* const shading_;
  const bool solarLoad_, field_;
  const PlaneOfSurfaces plane_;
};

Single ClassProduction::At(Integer classIndex, PrimärEnergiUnits::FieldOfClass* field) const {
  const PrimärEnergiUnits& u = u_;
  const int t = classIndex;
  const Single Ad = Ad_;
  const Single Ab = Ab_;
  const RunTables& run = run_;
  const ShadingFactor* shading = shading_;

  // A collector's field: the mean of the outputs of the part's hours at the part's temperature.
  if (field_) {
    CheckSubscript(classIndex, kClassMin, kClassMax);
    const Single medium = (u.SolarMediaTemp - run.Kv_DayPartTemp.at(1, t)) * u.SolarMediaMass / 24.0f;
    // Where the run carried the sun of the class's own hours (a smoothed class holds hours of
    // other temperatures than its own), the output of that sun spread over them as the month's
    // hours spread their sun.
    double months[12];
    double hoursRunning[2] = {0.0, 0.0};
    if (OutputByMonth(u, classIndex, running_, u.FieldKept.over.table.of, months, field != nullptr ? hoursRunning : nullptr)) {
      if (field != nullptr) {
        field->known = true;
        std::copy(std::begin(months), std::end(months), field->months);
        for (int p = 1; p <= 2; ++p) {
          const double hours = MaxValue(0.0f, run.Kv_EffectiveHours.at(p, t));
          field->running[p - 1] = hours > 0.0 ? static_cast<Single>(std::min(1.0, hoursRunning[p - 1] / hours)) : 0.0f;
        }
      }
      const double h = static_cast<double>(MaxValue(0.0f, run.Kv_EffectiveHours.at(1, t))) +
                       MaxValue(0.0f, run.Kv_EffectiveHours.at(2, t));
      double sum = 0.0;
      for (const double v : months) sum += v;
      const Single P = h > 0.0 ? static_cast<Single>(sum / h) - medium : 0.0f;
      return P >= 0.0f ? P : 0.0f;
    }
    const FieldKeptTables& kept = FieldOutputByClassInForce(u);
    Single S[2];
    for (int p = 1; p <= 2; ++p)
      S[p - 1] = Stands(p, classIndex) ? 0.0f
                                       : PlaneSunAt(kept.byClass.table.output, p, run.Kv_DayPartTemp.at(p, t)) *
                                             kept.fit.table.output[static_cast<std::size_t>(p - 1)];
    const Single h1 = MaxValue(0.0f, run.Kv_EffectiveHours.at(1, t));
    const Single h2 = MaxValue(0.0f, run.Kv_EffectiveHours.at(2, t));
    Single P = h1 + h2 > 0.0f ? (h1 * S[0] + h2 * S[1]) / (h1 + h2) : (S[0] + S[1]) / 2.0f;
    P -= medium;
    return P >= 0.0f ? P : 0.0f;
  }

  const Single I = u.InclinationWork;
  const Single c = u.InclinationPart2;
  const PlaneOfSurfaces& plane = plane_;
  Single S[3] = {0.0f, 0.0f, 0.0f};
  for (int p = 1; p <= 2; ++p) {
    if (Stands(p, classIndex)) continue;
    const Single Tout = run.Kv_DayPartTemp.at(p, t);
    Single fB[5];
    Single fD[5];

    // With an hourly year the plane takes its own sun of the day part's hours at the part's
    // temperature, between the classes either side of it, and the horizon's shading of its
    // surfaces weighed as its sun.
    if (u.PlaneSunSet) {
      // The curves give no sun while the solar load is off; nor does the hourly year then.
      if (!solarLoad_) continue;
      Single acrossB = u.FieldKept.unshadedAcross.table, acrossD = acrossB;
      if (shading != nullptr) {
        HorizonFactors(shading, Tout, fB, fD);
        acrossB = plane.Across(fB);
        acrossD = plane.Across(fD);
      }
      const std::size_t k = static_cast<std::size_t>(2 * (p - 1));
      const PlaneSunPlace at = PlaneSunPlaceAt(p, Tout);
      const Single Pb = at.From(u.PlaneDirectSun) * u.PlaneSunFit[k] * Ab * acrossB;
      const Single Pd = at.From(u.PlaneDiffuseSun) * u.PlaneSunFit[k + 1] * Ad * acrossD;
      S[p] = MaxValue(0.0f, Pb + Pd);
      continue;
    }
    HorizonFactors(shading, Tout, fB, fD);

    // Otherwise the climate's curves as they are: kind 1 the direct radiation on each surface
    // (each hour's beam times that hour's cosine of incidence, averaged over the class's hours),
    // kind 2 the diffuse; without glass, whatever the windows' choice: a surface's glass loss
    // follows its own incidence, so glass curves do not add up to a plane's. The diffuse is linear
    // in the plane's normal; the direct is the tilt's sine times the facade's plus its cosine
    // times the roof's, which holds for a facade or a roof and gives a plane tilted between them
    // sun from behind it; the field's cover takes its share of the direct.
    Single D[5];
    Single B[5];
    for (int g = 0; g < 5; ++g) {
      B[g] = GetSolarFactorForDirectionOfSet(kNoGlassCurves, static_cast<Integer>(g), 1, Tout) * Ab * fB[g];
      D[g] = GetSolarFactorForDirectionOfSet(kNoGlassCurves, static_cast<Integer>(g), 2, Tout) * Ad * fD[g];
    }
    // The isotropic sky the plane sees is (1 + cos) / 2 of the horizontal's diffuse; a facade
    // sees half of it.
    Single Pd = 0.0f;
    if (I <= 90.0f) {
      Pd = (1.0f - c) * plane.Facing(D, plane.direction) + c * D[0];
    } else if (I <= 180.0f) {
      Pd = (1.0f + c) * plane.Facing(D, plane.direction);
    } else if (I < 270.0f) {
      Pd = (1.0f + c) * plane.Facing(D, plane.opposite);
    } else if (I <= 360.0f) {
      Pd = (1.0f - c) * plane.Facing(D, plane.opposite) + c * D[0];
    }
    // The ground reflects the horizontal's whole sun; the plane sees (1 - cos) / 2 of it.
    const Single ground = projectInput().Kv_MarkReflektion;
    if (ground > 0.0f) {
      const Single horizontal = GetSolarFactorForDirectionOfSet(kNoGlassCurves, 0, 1, Tout) +
                                GetSolarFactorForDirectionOfSet(kNoGlassCurves, 0, 2, Tout);
      Pd += ground * horizontal * Ad * plane.Across(fD) * (1.0f - c) / 2.0f;
    }
    S[p] = MaxValue(0.0f, Pd + kCoverDirectShare * plane.Direct(B));
  }
  // The curves are means over all hours of a class: the class's mean hour weighs each day part's
  // plane by its hours.
  const Single h1 = MaxValue(0.0f, run.Kv_EffectiveHours.at(1, t));
  const Single h2 = MaxValue(0.0f, run.Kv_EffectiveHours.at(2, t));
  Single P = h1 + h2 > 0.0f ? (h1 * S[1] + h2 * S[2]) / (h1 + h2) : (S[1] + S[2]) / 2.0f;

  const Single T1 = run.Kv_DayPartTemp.at(1, t);
  const Single dT = u.SolarMediaTemp - T1;
  const Single h = T1 < -10.0f ? 6.0f : T1 < 0.0f ? 8.0f : 10.0f;
  const Single L = u.SolarArea * u.SolarUValue * dT * h / 24.0f;
  P = P > L ? P - L : 0.0f;
  P -= dT * u.SolarMediaMass / 24.0f;
  return P >= 0.0f ? P : 0.0f;
}


}  // namespace

Single PrimärEnergiUnits::SolarProdFast(Integer classIndex) const {
  return ClassProduction(*this, false).At(classIndex);
}

Single PrimärEnergiUnits::SolarProdRunning(Integer classIndex, FieldOfClass* field) const {
  if (field != nullptr) *field = FieldOfClass{};
  return ClassProduction(*this, true).At(classIndex, field);
}

// A heavy envelope's classes are classes of its smoothed temperature, read at each class's real
// outdoor temperature in the day part: over their hours they do not give the part's sun of the
// year exactly, so one factor per part and kind brings it there, as the windows' sun is brought.
void PrimärEnergiUnits::FitPlaneSunToClasses() {
  PlaneSunFit = {1.0f, 1.0f, 1.0f, 1.0f};
  OwnSunLevelled = false;
  OwnSunLevel = 0.0;
  if (!PlaneSunSet) return;
  const RunTables& run = runTables();
  for (int p = 1; p <= 2; ++p) {
    double classHours = 0.0, direct = 0.0, diffuse = 0.0;
    for (int t = kClassMin; t <= kClassMax; ++t) {
      const double h = run.Kv_EffectiveHours.at(p, t);
      if (!(h > 0.0)) continue;
      const Single T = run.Kv_DayPartTemp.at(p, t);
      classHours += h;
      const PlaneSunPlace at = PlaneSunPlaceAt(p, T);
      direct += h * at.From(PlaneDirectSun);
      diffuse += h * at.From(PlaneDiffuseSun);
    }
    const std::size_t k = static_cast<std::size_t>(2 * (p - 1));
    if (direct > 0.0) PlaneSunFit[k] = static_cast<Single>(PlaneSunOfPart[k] * classHours / direct);
    if (diffuse > 0.0) PlaneSunFit[k + 1] = static_cast<Single>(PlaneSunOfPart[k + 1] * classHours / diffuse);
  }
  if (Heater_Nr != kFieldCellsHeater) {
    SetFieldOutput();
    return;
  }
  // A class's electricity is the sun its own hours brought (a heavy envelope's smoothed class
  // holds hours of other temperatures and months than the air's class it is read at), the year
  // staying what the classes read: the windows' sun is levelled so.
  double read = 0.0;
  double own = 0.0;
  double over[2][12];
  PlaneOverHorizonByMonth(over);
  // A part without hours adds nothing (own starts at +0).
  const auto add = [&own](int, int, double v) { own += v; };
  const ClassProduction production(*this, false);
  for (int t = kClassMin; t <= kClassMax; ++t) {
    const double h = static_cast<double>(MaxValue(0.0f, run.Kv_EffectiveHours.at(1, t))) +
                     MaxValue(0.0f, run.Kv_EffectiveHours.at(2, t));
    if (!(h > 0.0)) continue;
    read += static_cast<double>(production.At(static_cast<Integer>(t))) * h;
    if (!EachOwnPlaneSun(*this, static_cast<Integer>(t), over, add)) return;
  }
  if (!(own > 0.0)) return;
  OwnSunLevelled = true;
  OwnSunLevel = read / own;
}

}  // namespace qn7
