#pragma once
// Input variables of the Bv_ family (building values).
#include "common/runtime/bounded_array.h"
#include "common/runtime/types.h"

namespace qn7 {

struct BvInput {
  // Members are added by the subsystems that specify them.

  // The building's heated floor area, m²: values per m² are converted to whole-building values
  // with it.
  Single Bv_Totalyta = 0.0f;

  // Envelope input per facade direction d: 0 south, 1 east, 2 west, 3 north (0 and 3 face each
  // other, as do 1 and 2).
  // (d, 0) gross wall area m², (d, 1) heaviness coefficient 0.05 light .. 0.0075 heavy,
  // (d, 2) U-value W/(m²K), (d, 3) a fourth wall value.
  FixedArray2<Single, 0, 3, 0, 3> Bv_Wall{};
  // (d, 0..4) window area incl. frame m², solar factor, U-value, glass share %, outside shading.
  FixedArray2<Single, 0, 4, 0, 4> Bv_Window{};
  // Outside-shading parameters of the windows, position d + 1 for direction d, 0 the roof
  // windows; set 0 and set 1: factor for direct radiation, for diffuse radiation, and the
  // outdoor temperature that governs the shading.
  FixedArray2<Single, -1, 4, 0, 1> Bv_ShadeFaktorDir{};
  FixedArray2<Single, -1, 4, 0, 1> Bv_ShadeFaktorDiff{};
  FixedArray2<Single, -1, 4, 0, 1> Bv_ShadeOnTemp{};
  // Doors per facade, elements 0..3 in the order of Bv_Wall.
  FixedArray<Single, 0, 5> Bv_PortArea{};
  FixedArray<Single, 0, 5> Bv_PortUVal{};
  FixedArray<Integer, 0, 3> Bv_PortFlag{};
  // 0 gross roof area m², 1 heaviness coefficient, 2 U-value, 3 roof-window area, 4 its glass
  // share %, 5 its solar factor, 6 its U-value, 7 a roof-window value (1.0 in new projects),
  // 8 its outside shading.
  FixedArray<Single, 0, 8> Bv_Roof{};
  // Ground slab: 0 area m², 2 U-value, 3 temperature below the slab (the ground temperature).
  FixedArray<Single, 0, 4> Bv_Base{};
  // 0 floor area of one storey m², 3 number of storeys above ground.
  FixedArray<Single, 0, 4> Bv_Floor{};
  // Air changes per hour at no temperature difference, at 20 K, and the leakage factor formed
  // from the two.
  Single Bv_Leaking = 0.0f;
  Single Bv_Leaking2 = 0.0f;
  Single Bv_Leakfakt = 0.0f;
  // Air volume of the building, m³.
  Single Bv_VOLYM = 0.0f;

  // 1: turn the project's climate into an average year with the mean temperature below, degC.
  Integer bv_Korr_officiell = 0;
  Single bv_Korr_officiell_value = 0.0f;
};

BvInput& Bv();

}  // namespace qn7
