/*
 * Applies a standard sun-protection choice to one wall surface and compares two simple-wall
 * facades. StoreStandardSunProtectionOfFacade translates the facade number to a surface, picks the
 * pending or the project tables and passes them to StoreStandardSunProtection, which reports
 * whether a stored value changed. Only such a change sets the touched or changed mark. The tables
 * travel as references, so SunProtectionPanelValues reads what was really stored.
 */
#include "dialogs/building/wall_simple_store.h"

#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/xx_wall_simple_class.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "runtime/runtime_error.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Facade 1 S, 2 W, 3 E, 4 N onto the surfaces 1 S, 3 W, 2 E, 4 N.
constexpr std::array<Integer, 4> kWallSimpleSurfaceOfFacade{1, 3, 2, 4};

// Only the summer factors of these shadings vary by surface; their winter factors are the same for
// every surface and are set in StoreStandardSunProtection.
struct WallSimpleSummerFactors {
  Single direct;
  Single diffuse;
};

// Summer factors (direct, diffuse) of the fixed solid shading, the fixed sparse shading and the
// awning, by surface 0 roof, 1 S, 2 E, 3 W, 4 N.
constexpr std::array<std::array<WallSimpleSummerFactors, 3>, 5> kWallSimpleSummerTable{{
    {{{0.48f, 0.59f}, {0.55f, 0.68f}, {0.55f, 0.5f}}},
    {{{0.61f, 0.61f}, {0.61f, 0.67f}, {0.39f, 0.46f}}},
    {{{0.32f, 0.55f}, {0.51f, 0.67f}, {0.88f, 0.56f}}},
    {{{0.32f, 0.55f}, {0.51f, 0.67f}, {0.89f, 0.56f}}},
    {{{0.79f, 0.65f}, {0.79f, 0.77f}, {0.5f, 0.5f}}},
}};

constexpr int kWallSimpleWinter = 0;
constexpr int kWallSimpleSummer = 1;

// The exact comparison is enough for the standard factors: the same constant stored twice is
// equal, so repeating a choice reports no change.
bool WallSimpleSet(Single& slot, Single value) {
  if (slot == value) return false;
  slot = value;
  return true;
}

}  // namespace

Integer SimpleWallSurface(Integer n) {
  // The check must come first, because n - 1 for n = 0 would wrap to a huge index in the cast.
  if (n < 1 || n > 4) Raise(Err::SubscriptOutOfRange);
  return kWallSimpleSurfaceOfFacade[static_cast<std::size_t>(n - 1)];
}

bool StoreStandardSunProtection(int choice, Integer surface, Single breakLow, Single breakHigh,
                                const SunProtectionArrays& arrays) {
  // The tables' first index starts at -1, but kWallSimpleSummerTable has rows for 0 to 4 only, so
  // the surface is checked here and not left to the tables.
  if (choice < 0 || choice > static_cast<int>(StandardSunProtection::Own) || surface < 0 || surface > 4)
    Raise(Err::SubscriptOutOfRange);
  const auto kind = static_cast<StandardSunProtection>(choice);
  if (kind == StandardSunProtection::Own) return false;

  // The starting values mean no damping all year with the climate's break temperatures as limits;
  // each case below overrides only what differs. The awning, for instance, keeps winter factors of
  // 1.
  Single directWinter = 1.0f;
  Single diffuseWinter = 1.0f;
  WallSimpleSummerFactors summer{1.0f, 1.0f};
  Single winterLimit = breakLow;
  Single summerLimit = breakHigh;
  switch (kind) {
    case StandardSunProtection::None:
      // This choice and the awning use fixed limits, so they store them even while the break
      // temperatures are unset.
      winterLimit = 0.0f;
      summerLimit = 10.0f;
      break;
    case StandardSunProtection::Film:
      directWinter = diffuseWinter = 0.5f;
      summer = {0.5f, 0.5f};
      break;
    case StandardSunProtection::FixedSolid:
      diffuseWinter = 0.69f;
      summer = kWallSimpleSummerTable[static_cast<std::size_t>(surface)][0];
      break;
    case StandardSunProtection::FixedSparse:
      diffuseWinter = 0.77f;
      summer = kWallSimpleSummerTable[static_cast<std::size_t>(surface)][1];
      break;
    case StandardSunProtection::Awning:
      summer = kWallSimpleSummerTable[static_cast<std::size_t>(surface)][2];
      winterLimit = 15.0f;
      summerLimit = 17.0f;
      break;
    case StandardSunProtection::Own:
      break;
  }
  // The |= form makes every call run; a short-circuiting || would skip the remaining writes after
  // the first change.
  bool changed = false;
  changed |= WallSimpleSet(arrays.direct.at(surface, kWallSimpleWinter), directWinter);
  changed |= WallSimpleSet(arrays.direct.at(surface, kWallSimpleSummer), summer.direct);
  changed |= WallSimpleSet(arrays.diffuse.at(surface, kWallSimpleWinter), diffuseWinter);
  changed |= WallSimpleSet(arrays.diffuse.at(surface, kWallSimpleSummer), summer.diffuse);
  // Before the first run the break temperatures are not known: the limits held so far stay.
  if (winterLimit != kBreakTemperatureUnset)
    changed |= WallSimpleSet(arrays.limits.at(surface, kWallSimpleWinter), winterLimit);
  // Each limit is tested by itself: with breakLow -999 and breakHigh 18, the film keeps the old
  // winter limit and stores 18 for summer.
  if (summerLimit != kBreakTemperatureUnset)
    changed |= WallSimpleSet(arrays.limits.at(surface, kWallSimpleSummer), summerLimit);
  return changed;
}

SunProtectionArrays StoreStandardSunProtectionOfFacade(int choice, Integer wallIndex) {
  // An invalid facade raises here, before the working slot or a table is written. The slot is set
  // even for a choice that changes nothing.
  const Integer surface = SimpleWallSurface(wallIndex);
  Bv().Bv_ShadeSlotWork = surface;
  AppState& app = appState();
  const bool pending = (app.Ps_EditDialogs & 2) != 0;
  ConstructionWorkSet& w = Work();
  BvInput& bv = Bv();
  // Both branches bind references, so the writes below land directly in the chosen set and the
  // returned arrays show them without copying.
  const SunProtectionArrays arrays = pending
                                         ? SunProtectionArrays{w.Bvtt_ShadeFaktorDir, w.Bvtt_ShadeFaktorDiff, w.Bvtt_ShadeOnTemp}
                                         : SunProtectionArrays{bv.Bv_ShadeFaktorDir, bv.Bv_ShadeFaktorDiff, bv.Bv_ShadeOnTemp};
  const RunTables& run = runTables();
  if (StoreStandardSunProtection(choice, surface, run.Kv_ClimateTemp20Percent.at(1), run.Kv_ClimateTemp80Percent.at(1),
                                 arrays)) {
    if (pending) {
      app.Ps_InputTouched = true;
    } else {
      MarkProjectChanged();
    }
  }
  return arrays;
}

std::array<Single, 6> SunProtectionPanelValues(Integer surface, const SunProtectionArrays& arrays) {
  // A limit that was kept because its break temperature was unset appears here with its old value.
  return {arrays.direct.at(surface, kWallSimpleWinter),  arrays.diffuse.at(surface, kWallSimpleWinter),
          arrays.limits.at(surface, kWallSimpleWinter),  arrays.limits.at(surface, kWallSimpleSummer),
          arrays.direct.at(surface, kWallSimpleSummer),  arrays.diffuse.at(surface, kWallSimpleSummer)};
}

bool SimpleWallDialogValuesEqual(const XX_WallSimple_Class& a, const XX_WallSimple_Class& b) {
  // The comparison is exact and field by field. A value added to the dialog must be added here
  // too, or a change to it alone would count as no change.
  return a.SameAs_A == b.SameAs_A && a.SameAs_F == b.SameAs_F && a.SameAs_W == b.SameAs_W && a.SameAs_P == b.SameAs_P &&
         a.WallArea == b.WallArea && a.WallHeavyIndex == b.WallHeavyIndex && a.WallUval == b.WallUval &&
         a.WindowArea == b.WindowArea && a.WindowGlasArea == b.WindowGlasArea &&
         a.WindowSolarfactor == b.WindowSolarfactor && a.WindowUval == b.WindowUval && a.WindowIndCur == b.WindowIndCur &&
         a.WindowShade == b.WindowShade && a.WindowProp == b.WindowProp && a.PortArea == b.PortArea &&
         a.PortUVal == b.PortUVal;
}

}  // namespace qn7
