/*
 * Gives access to the current project's construction working set and fills it from the project's
 * input. LoadConstructionWorkSet copies plain values element by element and clones the shield and
 * thermal-bridge objects, so edits to the set leave the project's values alone. It assigns in
 * place: elements it does not name, such as row -1 of the shading arrays, keep what they held
 * before.
 */
#include "model/envelope/construction_work_set.h"

#include <cstdlib>

#include "model/envelope/building_sheild_class.h"
#include "model/envelope/um_class.h"
#include "model/project.h"
#include "model/project_input.h"

namespace qn7 {

// The set belongs to the current project, so another current project means another set.
ConstructionWorkSet& Work() { return CurrentProject().work.get(); }
void resetWork() { CurrentProject().work.reset(); }

void LoadConstructionWorkSet() {
  ConstructionWorkSet& w = Work();
  ProjectInput& input = projectInput();
  const BvInput& bv = input.bv;
  const BlInput& bl = input.bl;

  w.Bvtt_BaseFloor_AirInfluence = bv.Bv_BaseFloor_AirInfluence;

  // A new object is filled and then moved in; storing the project's own object would let pending
  // edits reach it directly.
  auto bridges = std::make_shared<UmClass>();
  bridges->CopyOf(Um());
  w.LocalCooldbrige = std::move(bridges);

  w.Bltt_ShadeData = bl.Bl_ShadeData;
  w.Bvtt_ShadeSame = bv.Bv_ShadeSame;
  for (int i = 0; i <= 4; ++i) {
    w.Bvtt_ShadeStandard.at(i) = bv.Bv_ShadeStandard.at(i);
    for (int s = 0; s <= 1; ++s) {
      w.Bvtt_ShadeOnTemp(i, s) = bv.Bv_ShadeOnTemp(i, s);
      w.Bvtt_ShadeFaktorDir(i, s) = bv.Bv_ShadeFaktorDir(i, s);
      w.Bvtt_ShadeFaktorDiff(i, s) = bv.Bv_ShadeFaktorDiff(i, s);
    }
  }

  w.Bvtt_Wallalfa = bv.Bv_Wallalfa;
  w.Bvtt_Walldeep = bv.Bv_Walldeep;
  w.Bvtt_Wallsunheat = bv.Bv_Wallsunheat;
  w.Bvtt_Flooralfa = bv.Bv_Flooralfa;
  w.Bvtt_Roofalfa = bv.Bv_Roofalfa;
  w.Bvtt_Roofdeep = bv.Bv_Roofdeep;
  w.Bvtt_Roofsunheat = bv.Bv_Roofsunheat;
  w.Bvtt_Basealfa = bv.Bv_Basealfa;

  // The change marks of the envelope dialogs start clear for this session of the summary.
  input.pv.Pl_WallChange = 0;
  // Written to the project's input itself, not to the working set.
  input.pv.Pl_WindowChange = 0;

  for (int i = 0; i <= 3; ++i) {
    for (int k = 0; k <= 3; ++k) {
      w.Bvtt_Wall(i, k) = bv.Bv_Wall(i, k);
      w.Bvtt_Window(i, k) = bv.Bv_Window(i, k);
    }
    w.Bvtt_PortArea.at(i) = bv.Bv_PortArea.at(i);
    w.Bvtt_PortUVal.at(i) = bv.Bv_PortUVal.at(i);
    w.Bvtt_PortFlag.at(i) = bv.Bv_PortFlag.at(i);
    w.Bltt_Wall.at(i) = bl.Bl_Wall.at(i);
    // Drops the sign, so -2 is loaded as 2.
    w.Bltt_Avskuggning.at(i) = static_cast<Integer>(std::abs(bl.Bl_Avskuggning.at(i)));
    w.Bltt_Window.at(i) = bl.Bl_Window.at(i);
    w.Bvtt_Floor.at(i) = bv.Bv_Floor.at(i);
    w.Bvtt_Base.at(i) = bv.Bv_Base.at(i);
    w.Bvtt_Base_Wall.at(i) = bv.Bv_Base_Wall.at(i);
  }
  for (int i = 0; i <= 8; ++i) w.Bvtt_Roof.at(i) = bv.Bv_Roof.at(i);

  auto shield = std::make_shared<BuildingSheild_Class>();
  shield->CopyOf(BS());
  w.LocalSheild = std::move(shield);

  // The ground values have a fifth element, which the loop over 0 to 3 above does not reach.
  w.Bvtt_Base.at(4) = bv.Bv_Base.at(4);
  w.Bltt_BaseArea = bl.Bl_BaseArea;
  w.Bvtt_BaseFloor_AirInfluence = bv.Bv_BaseFloor_AirInfluence;
  w.Pltt_NoSimp = input.pv.Pl_NoSimp;
  w.Pvtt_SimpVal = input.pv.Pv_SimpVal;

  w.Lvtt_InternalShade = input.lv.Lv_InternalShade;
  w.Bvtt_HeavySelect = bv.Bv_HeavySelect;
  w.Bvtt_HeavySelectValue = bv.Bv_HeavySelectValue;
  // Has no counterpart in the input; cleared so that no result from an earlier session remains.
  w.UmSummaryValue = 0.0f;
}

}  // namespace qn7
