// The shading-factor calculation of a typical horizon: a few buildings and a stand of trees around
// the site. It runs for the project's horizons before every calculation run whose latitude has
// changed, and for every window orientation a run looks at.
#include <benchmark/benchmark.h>

#include "model/shading/horizon_window.h"
#include "model/shading/shading_factor.h"
#include "platform/form_access.h"
#include "platform/progress.h"

namespace {

void AddPart(qn7::ShadingFactor& h, float low, float high, float bottom, float topLow, float topHigh, float opacity) {
  const auto n = static_cast<qn7::Integer>(h.NrOfPart() + 1);
  auto p = qn7::ShadingFactorData::New();
  p->nr = n;
  p->AngleLow = low;
  p->AngleHigh = high;
  p->BottomAngleLow = p->BottomAngleHigh = bottom;
  p->TopAngleLow = topLow;
  p->TopAngleHigh = topHigh;
  p->OpacTopAngleLow = p->OpacTopAngleHigh = p->OpacBottomAngleLow = p->OpacBottomAngleHigh = opacity;
  h.SetPart(n, p);
  h.SetNrOfPart(n);
}

void BM_ShadingFactorCalculation(benchmark::State& state) {
  qn7::ShadingFactor h;
  h.reset();
  h.DLL = false;
  h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 3;  // a low general horizon
  AddPart(h, -120, -60, 0, 15, 25, 1);                    // a house to the east
  AddPart(h, -20, 30.5f, 0, 8, 12, 0.6f);                 // trees to the south
  AddPart(h, 95, 140, 0, 30, 18, 1);                      // a taller block to the west
  AddPart(h, 150, 180, 2, 10, 10, 0.8f);                  // a hill to the north

  qn7::MapFormAccess form(qn7::kShowShadinCalculationForm);
  form.Add("Manual", "CheckBox");
  form.Add("ManualMode", "Frame");
  form.Add("Actvate", "Frame");
  form.Add("ActV", "Label");
  qn7::NullProgress progress;
  qn7::HorizonWindow window(form, progress);

  for (auto _ : state) {
    h.Draw(window, 0, 59.3f);
    benchmark::DoNotOptimize(h.ShadingFactors(2, 0, 0));
  }
}
BENCHMARK(BM_ShadingFactorCalculation)->Unit(benchmark::kMillisecond);

}  // namespace
