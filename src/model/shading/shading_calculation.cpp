// The shading-factor calculation: the parts laid into the sky-view grid, the sun followed through
// the year hour by hour, and the share of direct sun and diffuse sky that the grid lets through,
// summed per radiation type, direction and period of the year.
//
// All sums are Singles; each addition is evaluated in double precision and rounded to single
// precision when it is stored, so the order of the additions into one sum is part of the result.
// The diffuse sums of the five directions are independent and run side by side; each keeps its
// own order, so the sums are the ones of a plain loop over the directions.
#include <cmath>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(QN7_SHADING_SCALAR)
#include <emmintrin.h>
#endif

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/shading/horizon_shading.h"
#include "model/shading/horizon_window.h"
#include "platform/form_access.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr double kPiShading = 3.14;
constexpr double kHalfPi = 1.57;

constexpr int kSkyRowSteps = 31;  // elevations 0, 3, ..., 90
constexpr int kRows = SkyViewTable::kRows;

inline void Add(Single& sum, double add) { sum = static_cast<Single>(static_cast<double>(sum) + add); }

// The facade that faces the sun at an hour, with its factor.
struct FacadeShare {
  int facade;
  Single factor;
};

struct HourFacades {
  FacadeShare first;
  FacadeShare second;
  bool known;
};

Single AbsCos(int column, int offset) {
  return static_cast<Single>(std::fabs(std::cos((column + offset) / 180.0 * kPiShading)));
}

HourFacades FacadesAt(int h) {
  const int c = 180 + h;
  if (-180 <= h && h < -90) return {{2, AbsCos(c, 90)}, {4, AbsCos(c, -180)}, true};
  if (-90 <= h && h < 0) return {{2, AbsCos(c, 90)}, {1, AbsCos(c, 0)}, true};
  if (0 <= h && h < 90) return {{3, AbsCos(c, 90)}, {1, AbsCos(c, 0)}, true};
  if (90 <= h && h <= 180) return {{3, AbsCos(c, 90)}, {4, AbsCos(c, -180)}, true};
  return {{0, 0}, {0, 0}, false};
}

// The sky weights of the diffuse sums: w = 1 + b / 90 for b = 0, 3, ..., 90, in single precision.
struct SkyWeights {
  Single w[kSkyRowSteps];
  SkyWeights() {
    for (int k = 0; k < kSkyRowSteps; ++k) w[k] = static_cast<Single>(1 + (3.0 * k) / 90);
  }
};
const SkyWeights& Weights() {
  static const SkyWeights weights;
  return weights;
}

// The sky cells the diffuse sums read, weighted: for every third column (0, 3, ..., 360) and
// every third row (0, 3, ..., 90) the pair {w, w cell}, w cell in single precision. Multiplied by
// the sun's s they give the two additions of a cell: w s to the total, s (w cell) to the shaded
// sum. The grid does not change while the sun is followed, so this is made once per calculation.
constexpr int kSkyColumnSteps = 121;
struct WeightedSky {
  alignas(16) double pair[kSkyColumnSteps][kSkyRowSteps][2];
  void Fill(const SkyViewTable& grid) {
    const Single* w = Weights().w;
    for (int j = 0; j < kSkyColumnSteps; ++j) {
      for (int k = 0; k < kSkyRowSteps; ++k) {
        pair[j][k][0] = w[k];
        pair[j][k][1] = static_cast<Single>(w[k] * grid(3 * j, 3 * k));
      }
    }
  }
};

// The diffuse sums of one radiation type, period and direction.
struct DiffuseChain {
  Single total;
  Single shade;
};

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(QN7_SHADING_SCALAR)
// The two sums of a direction side by side in one register pair: each step adds {w s, s w cell}
// in double precision and rounds both to single precision, as the scalar steps do.
struct SumPair {
  __m128d v;
  explicit SumPair(const DiffuseChain& c) : v(_mm_set_pd(c.shade, c.total)) {}
  void Add(const double* pair, __m128d s) {
    v = _mm_cvtps_pd(_mm_cvtpd_ps(_mm_add_pd(v, _mm_mul_pd(_mm_load_pd(pair), s))));
  }
  DiffuseChain Chain() const {
    alignas(16) double out[2];
    _mm_store_pd(out, v);
    return {static_cast<Single>(out[0]), static_cast<Single>(out[1])};
  }
};
inline __m128d Broadcast(double s) { return _mm_set1_pd(s); }
#else
struct SumPair {
  Single total, shade;
  explicit SumPair(const DiffuseChain& c) : total(c.total), shade(c.shade) {}
  void Add(const double* pair, double s) {
    qn7::Add(total, pair[0] * s);
    qn7::Add(shade, s * pair[1]);
  }
  DiffuseChain Chain() const { return {total, shade}; }
};
inline double Broadcast(double s) { return s; }
#endif

// Adds one column to a direction's sums, row by row.
template <class S>
inline void AddColumn(SumPair& sums, const double (*column)[2], S s) {
  for (int k = 0; k < kSkyRowSteps; ++k) sums.Add(column[k], s);
}

// The diffuse sky of one sun hour for the five directions: azimuths in 3-degree steps over
// 0 all, 1 -90..90, 2 -180..0, 3 0..180, 4 -180..-90 then 90..180 (grid columns 0..360,
// 90..270, 0..180, 180..360, 0..90 and 270..360).
//
// Each sum is one chain of dependent additions. Direction 0 has 121 columns, the others 61 or
// 62: with every column of direction 0 go the next columns of directions 1 and 2 (even
// columns) or 3 and 4 (odd columns), and the few left over follow. The sums stay in registers.
void AddDiffuseSky(const WeightedSky& sky, double sun, DiffuseChain* chains) {
  const auto s = Broadcast(sun);
  // Column j of direction 4: grid columns 0..90, then 270..360.
  auto north = [](int j) { return j < 31 ? j : 90 + (j - 31); };

  SumPair d0(chains[0]), d1(chains[1]), d2(chains[2]), d3(chains[3]), d4(chains[4]);
  int next34 = 0;
  for (int col = 0; col < kSkyColumnSteps; ++col) {
    const auto* c0 = sky.pair[col];
    if (col % 2 == 0) {
      const int j = col / 2;  // 0..60
      const auto* c1 = sky.pair[30 + j];
      const auto* c2 = sky.pair[j];
      for (int k = 0; k < kSkyRowSteps; ++k) {
        d0.Add(c0[k], s);
        d1.Add(c1[k], s);
        d2.Add(c2[k], s);
      }
    } else {
      const int j = next34++;  // 0..59
      const auto* c3 = sky.pair[60 + j];
      const auto* c4 = sky.pair[north(j)];
      for (int k = 0; k < kSkyRowSteps; ++k) {
        d0.Add(c0[k], s);
        d3.Add(c3[k], s);
        d4.Add(c4[k], s);
      }
    }
  }
  AddColumn(d3, sky.pair[60 + 60], s);
  AddColumn(d4, sky.pair[north(60)], s);
  AddColumn(d4, sky.pair[north(61)], s);

  chains[0] = d0.Chain();
  chains[1] = d1.Chain();
  chains[2] = d2.Chain();
  chains[3] = d3.Chain();
  chains[4] = d4.Chain();
}

}  // namespace

void HorizonShading::SumIt(Single& SumValue, Single SumAdd) {
  SumValue = CSng(static_cast<double>(SumValue) + static_cast<double>(SumAdd));
}

void HorizonShading::Draw(HorizonWindow& window, Integer Coarse) {
  Draw(window, Coarse, SunPlaceOfTheClimate().latitude);
}

void HorizonShading::Draw(HorizonWindow& window, Integer Coarse, Single latitudeDeg) {
  // The outside shading component is not available. With DLL set its path would fail at once
  // and fall back to the own calculation; that fallback is taken directly, so a failure of the
  // own calculation reaches the caller. With DLL clear a failing own calculation starts once
  // more before its failure reaches the caller.
  if (DLL) window.SetMousePointer(11);
  bool retried = DLL;
  for (;;) {
    try {
      OwnCalculation(window, Coarse, latitudeDeg);
      break;
    } catch (const RuntimeError&) {
      if (retried) throw;
      retried = true;
    }
  }
  window.SetMousePointer(0);
}

void HorizonShading::OwnCalculation(HorizonWindow& window, Integer Coarse, Single latitudeDeg) {
  FormAccess& form = window.Form();
  window.RunV = 0;
  if (form.Value("Manual") == 1) {
    form.SetVisible("ManualMode", true);
    return;
  }
  form.SetVisible("ManualMode", false);
  SetAct(window, -100);

  // Sky view.
  SkyViewGrid.Fill(1);
  SetAct(window, 1);
  const int lastPart = NrOfPart();
  for (int p = 0; p <= lastPart; ++p) PartAt(p).SetSky(SkyViewGrid);
  SetAct(window, 2);
  SetAct(window, 3);

  TotalCounter.fill(0);
  ShadeCounter.fill(0);

  LattitudeDeg = latitudeDeg;
  Lattitude = static_cast<Single>(LattitudeDeg / 180.0 * kPiShading);

  // The days of the highest and the lowest noon sun; the first of equal days wins.
  double hi = 0;
  Long dayHi = 170;
  double lo = 10000;
  Long dayLo = 365;
  for (Long day = 1; day <= 365; ++day) {
    Decl1 = static_cast<Single>(Declination(day));
    const double e = max(0.0, static_cast<double>(Altitude(Decl1, Lattitude, 0)));
    if (e > hi) {
      hi = e;
      dayHi = day;
    }
    if (e < lo) {
      lo = e;
      dayLo = day;
    }
  }

  // The nine sun paths of the diagram.
  SetAct(window, 4);
  Decl1 = static_cast<Single>(Declination(dayHi));
  Decl2 = static_cast<Single>(Declination(dayLo));
  for (int k = 1; k <= 7; ++k) {
    Decla[k] = static_cast<Single>(Declination(CLng(dayHi + k * 365 / 16.0)));
  }
  Decla[0] = Decl1;
  Decla[8] = Decl2;

  // Hour-independent values of the day loop.
  WeightedSky sky;
  sky.Fill(SkyViewGrid);
  HourFacades facades[25];
  for (int hour = 0; hour <= 24; ++hour) facades[hour] = FacadesAt((hour - 12) * 15);

  for (Single day = 1; day <= 365; day += 2) {
    window.DoEvents();
    if (window.StopAsked()) break;

    int period = 0;
    if ((dayLo - 17 <= day && day <= dayLo + 18) || day <= dayLo + 18 - 365) {
      period = 2;
    } else if (dayHi - 17 <= day && day <= dayHi + 18) {
      period = 1;
    }
    SetAct(window, static_cast<Single>(day / 3.65));
    Decl1 = static_cast<Single>(Declination(CLng(static_cast<double>(day))));

    // The day's sums, written back at the end of the day.
    Single& directTotal = TotalCounter[CounterIndex(1, 0, period)];
    Single& directShade = ShadeCounter[CounterIndex(1, 0, period)];
    DiffuseChain chains[5];
    for (int d = 0; d < 5; ++d) {
      chains[d] = {TotalCounter[CounterIndex(2, d, period)], ShadeCounter[CounterIndex(2, d, period)]};
    }

    for (int hour = 0; hour <= 24; ++hour) {
      const int h = (hour - 12) * 15;
      const int c = 180 + h;
      const Single omega = static_cast<Single>(h / 180.0 * kPiShading);
      const double e = Altitude(Decl1, Lattitude, omega);
      const int r = CInt(max(0.0, e / kPiShading * 180 + 0.42));
      const double s = std::cos(kHalfPi - e);
      if (e <= 0) continue;

      const Single cell = SkyViewGrid.at(c, r);
      Add(directTotal, s);
      Add(directShade, s * static_cast<double>(cell));

      AddDiffuseSky(sky, s, chains);

      const HourFacades& f = facades[hour];
      if (!f.known) {
        MsgBox("Unkown angle " + CStr(static_cast<Integer>(h)));
        continue;
      }
      for (const FacadeShare& share : {f.first, f.second}) {
        SumIt(TotalCounter[CounterIndex(1, share.facade, period)], share.factor);
        SumIt(ShadeCounter[CounterIndex(1, share.facade, period)], static_cast<Single>(cell * share.factor));
      }
    }

    for (int d = 0; d < 5; ++d) {
      TotalCounter[CounterIndex(2, d, period)] = chains[d].total;
      ShadeCounter[CounterIndex(2, d, period)] = chains[d].shade;
    }
  }

  SetAct(window, 5);
  SetShadingFactors();
  if (window.Name() == kHorizontalShadingForm) DRAW_(window, Coarse);
  SetAct(window, 256);
}

void HorizonShading::SetShadingFactors() {
  // Evaluated in extended precision, stored in single precision.
  using X = long double;
  const X w8 = static_cast<X>(0.8f);
  const X w2 = static_cast<X>(static_cast<Single>(1 - 0.8f));
  auto T = [this](int t, int i, int p) { return static_cast<X>(TotalCounter[CounterIndex(t, i, p)]); };
  auto S = [this](int t, int i, int p) { return static_cast<X>(ShadeCounter[CounterIndex(t, i, p)]); };
  auto F = [this](int t, int i, int p) -> Single& { return ShadingFactorsTable[FactorIndex(t, i, p)]; };
  for (int i = 0; i < 5; ++i) {
    const X A = T(1, i, 1) + T(1, i, 0) + T(1, i, 2);
    const X B = S(1, i, 1) + S(1, i, 0) + S(1, i, 2);
    F(1, i, 0) = A > 0 ? static_cast<Single>(B / A) : Single{1};
    F(1, i, 1) = T(1, i, 1) > 0 ? static_cast<Single>(S(1, i, 1) / T(1, i, 1)) : F(1, i, 0);
    F(1, i, 2) = T(1, i, 2) > 0 ? static_cast<Single>(S(1, i, 2) / T(1, i, 2)) : F(1, i, 0);

    const X C = T(2, i, 1) + T(2, i, 0) + T(2, i, 2);
    const X D = S(2, i, 1) + S(2, i, 0) + S(2, i, 2);
    F(2, i, 0) = C > 0 ? static_cast<Single>(w2 * F(1, i, 0) + w8 * D / C) : Single{1};
    F(2, i, 1) = T(2, i, 1) > 0 ? static_cast<Single>(w8 * S(2, i, 1) / T(2, i, 1) + w2 * F(1, i, 1)) : F(2, i, 0);
    F(2, i, 2) = T(2, i, 2) > 0 ? static_cast<Single>(w8 * S(2, i, 2) / T(2, i, 2) + w2 * F(1, i, 2)) : F(2, i, 0);
  }
}

}  // namespace qn7
