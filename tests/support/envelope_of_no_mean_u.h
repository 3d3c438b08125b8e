#pragma once
// An envelope of finite figures whose mean U no Single holds: no wall, window, door or ground
// part, a roof of 1e-45 m² (the least Single above 0, a part too small to count but for its area)
// and four linear bridges of 0.5 W/K on the east. UA 2 W/K over 1.4e-45 m² is 1.4e45 W/m²K,
// beyond the largest Single (3.4e38); the run's losses are the bridges' 2 W/K alone.
#include <limits>

#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"

namespace qn7::test {

inline void GiveAnEnvelopeOfNoMeanU(BvInput& bv, UmClass& um) {
  for (int f = 0; f < 4; ++f) {
    bv.Bv_Wall.at(f, 0) = 0.0f;
    bv.Bv_Window.at(f, 0) = 0.0f;
    bv.Bv_PortArea.at(f) = 0.0f;
  }
  bv.Bv_Roof.at(0) = std::numeric_limits<float>::denorm_min();
  bv.Bv_Roof.at(3) = 0.0f;
  bv.Bv_Base.at(0) = 0.0f;
  um.Exist = 0;
  um.SetLength_Bridge_Nr(1);
  um.SetLength_Bridge_Uvalue(1, 0.05f);
  um.SetLength_Bridge_Length(1, 10);
  um.SetLength_Bridge_Meas(1, kBridgeCountPerPart);
  um.SetLength_Bridge_NumberPerDirection(2, 1, 4);
}

}  // namespace qn7::test
