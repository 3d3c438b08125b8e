#pragma once
// A project file calculated on its own, as a side run, for comparing a combination of projects
// with the projects' own figures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/side_run_hook.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"

namespace qn7::test {

// Per m² of the project's floor area: energies of the whole day (Wh/m²), maximum powers (W/m²).
struct ZoneOwnFigures {
  double area = 0;
  double heat = 0, el = 0, cool = 0;
  double heatP = 0, elP = 0;
  // The heat supply's year of unit 1, all uses, produced (kWh for the project's whole floor).
  double unit1 = 0;
  Integer units = 0;
};

// The file read as opening reads it (with its own site's climate), run as the program runs a
// project after an edit and its regulation check made.
inline ZoneOwnFigures ZoneOwnRun(const std::string& file) {
  ZoneOwnFigures o;
  std::unique_ptr<SideRunCopy> copy = sideRunner().ReadCopy(file);
  EXPECT_TRUE(copy) << file;
  if (!copy) return o;
  {
    const ContextScope scope(copy->Context());
    const Long site = projectInput().Kv_ProjectSiteNr;
    if (MyClimate().SiteNr != site) LoadClimateFile(site);
    EXPECT_EQ(MyClimate().SiteNr, site) << file;
  }
  SideRunCopy* one[] = {copy.get()};
  RunCaseCopies(one, 1, "own");
  const ContextScope scope(copy->Context());
  RegulationCheck().Calc();
  ResultatClass& r = YearResult();
  o.area = Bv().Bv_Totalyta;
  o.heat = r.TotalHeat().Ene(0);
  o.el = r.ElTotal().Ene(0);
  o.cool = r.CoolTotal().Ene(0);
  o.heatP = r.TotalHeat().MaxEff(0);
  o.elP = r.ElTotal().MaxEff(0);
  o.unit1 = MyPrimEnergy()->Energy(0, 0, 2, 1);
  o.units = MyPrimEnergy()->NrOfUnits;
  return o;
}

}  // namespace qn7::test
