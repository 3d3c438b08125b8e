#pragma once
// The project's input variables: the ones the project file stores. Each family of variables
// (Bv_, Bl_, Lv_, Pv_, Qn_, Ev_, ...) has a header of its own under model/input/, so that code
// which uses one family includes only that header; this header gathers them for the few
// places (project file, reset) that need all of them.
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/ps_input.h"
#include "model/input/pv_input.h"

namespace qn7 {

struct ProjectInput {
  BvInput bv;
  PvInput pv;
  BlInput bl;
  LvInput lv;
  PsInput ps;
  BsInput bs;
  MonthDistrubInput monthDistrub;
  HvacViewInput hvacView;
};

// The input of the current project (model/project.h).
ProjectInput& projectInput();
void resetProjectInput();

}  // namespace qn7
