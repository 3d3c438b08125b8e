#pragma once
// The project's input variables: the ones the project file stores. Each family of variables
// (Bv_, Bl_, Lv_, Pv_, Qn_, Ev_, ...) has a header of its own under model/input/, so that code
// which uses one family includes only that header; this header gathers them for the few
// places (project file, reset) that need all of them.
#include <string>

#include "runtime/bounded_array.h"
#include "runtime/types.h"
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
  // First: Bv() (model/input/bv_input.h) takes the input's address for it.
  BvInput bv;

  // Ground reflectance: the share of the radiation on a surface that the ground adds to its
  // diffuse radiation.
  Single Kv_MarkReflektion = 0.0f;

  PvInput pv;
  BlInput bl;
  LvInput lv;
  PsInput ps;
  BsInput bs;
  MonthDistrubInput monthDistrub;
  HvacViewInput hvacView;

  // The project's climate site number: 0..5 the old built-in sites, otherwise the number that
  // leads the name of the site's climate file.
  Long Kv_ProjectSiteNr = 0;
  // The test-year site: its number in the standard-site table (above 0 while a test year is in
  // use), the data set (-1 special site, 0 typical year, 1..4 the years 2015, 2016, 2018, 2019),
  // the site's name as the table gives it for that data set, and the data set's folder below the
  // climate folder ("\Sveby16\" ...).
  Integer SVEBY16 = 0;
  Integer SVEBY16_Generation = 0;
  std::string SVEBY16_SiteName;
  std::string SVEBY16_GenerationPlace;

  // ---- Stored by the project file (header, envelope and loads) ----
  Integer DistSTAR_Aktiv = 0;
  Integer Kv_SunEdited = 0;
  // Settings of the climate-data view: exceedance percentages, then temperatures, degC.
  FixedArray<Single, 0, 17> Kv_ClimateDataSettings{};

  // ---- Project file reader ----
  // The climate site as the project file names it: its number as text, then its name three
  // times.
  FixedArray<std::string, 0, 3> Kv_ProjectSiteText{};
};

// The input of the current project (model/project.h).
ProjectInput& projectInput();

}  // namespace qn7
