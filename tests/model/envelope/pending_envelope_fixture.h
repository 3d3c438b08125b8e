#pragma once
// The hand-worked envelope of the U-value summary tests, put in the pending set, and its one
// thermal bridge of each kind.
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"

namespace qn7::test {

// In the pending set:
//   roof 100 m² (U 0.1) with 10 m² of roof windows (U 1.2)
//   south 100 m² (U 0.2), windows 20 m² (U 1.0), doors 2 m² (U 1.5)
//   east 50 m² (U 0.2), windows 5 m² (U 1.0)
//   west 50 m² (U 0.2)
//   north 100 m² (U 0.2), windows 10 m² (U 1.0), doors 2 m² (U 1.0)
//   slab 120 m² (U 0.15)
inline void SetPendingTestEnvelope(ConstructionWorkSet& w) {
  w.Bvtt_Roof[0] = 100;
  w.Bvtt_Roof[2] = 0.1f;
  w.Bvtt_Roof[3] = 10;
  w.Bvtt_Roof[6] = 1.2f;
  const float gross[4] = {100, 50, 50, 100};
  const float window[4] = {20, 5, 0, 10};
  const float door[4] = {2, 0, 0, 2};
  const float doorU[4] = {1.5f, 0, 0, 1.0f};
  for (int f = 0; f < 4; ++f) {
    w.Bvtt_Wall(f, 0) = gross[f];
    w.Bvtt_Wall(f, 2) = 0.2f;
    w.Bvtt_Window(f, 0) = window[f];
    w.Bvtt_Window(f, 2) = 1.0f;
    w.Bvtt_PortArea[f] = door[f];
    w.Bvtt_PortUVal[f] = doorU[f];
  }
  w.Bvtt_Base[0] = 120;
  w.Bvtt_Base[2] = 0.15f;
}

// One bridge of each kind, each counted per part, unnamed:
//   area bridge 4 m² of U 0.5 once on the south wall: K 4 m², L 2 W/K
//   linear bridge 0.1 W/mK of 10 m twice on the north wall: J 2 W/K
//   point bridge 0.5 W/K twice on the north wall: I 1 W/K
inline void SetOneBridgeOfEachKind(UmClass& um) {
  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Meas(1, kBridgeCountPerPart);
  um.SetArea_Bridge_Uvalue(1, 0.5f);
  um.SetArea_Bridge_Area(1, 4);
  um.SetArea_Bridge_NumberPerDirection(1, 1, 1);
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Meas(1, kBridgeCountPerPart);
  um.SetLength_Bridge_Uvalue(1, 0.1f);
  um.SetLength_Bridge_Length(1, 10);
  um.SetLength_Bridge_NumberPerDirection(4, 1, 2);
  um.SetPoint_Bridge_Nr(1);
  um.SetPoint_Bridge_Meas(1, kBridgeCountPerPart);
  um.SetPoint_Bridge_Uvalue(1, 0.5f);
  for (Integer d = 0; d <= 5; ++d) um.SetPoint_Bridge_NumberPerDirection(d, 1, d == 4 ? 2 : 0);
}

}  // namespace qn7::test
