// A copy of a project shares nothing mutable: every object of the copy, nested children included,
// can be changed without touching the original, and the copy's internal links lead into the copy.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "model/climate/climate_class.h"
#include "model/economy/total_analys_class.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/u_value_class.h"
#include "model/envelope/um_class.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/w_layer.h"
#include "model/envelope/xx_wall_class.h"
#include "model/envelope/xx_wall_simple_class.h"
#include "model/envelope/xx_walls_class.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/level_class.h"
#include "model/geometry/line_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/polynomclass.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/hvac/aggregate_all_class.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/hvac/ret_air_class.h"
#include "model/input/bv_input.h"
#include "model/loads/duration_of_power.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/internal_load.h"
#include "model/loads/qvv_class.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/run/run_state.h"
#include "model/shading/shading_factor.h"
#include "model/supply/heat_supply.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// One value somewhere in a project: read as text, and changed to another value.
struct ProjectValue {
  const char* name;
  std::string (*read)();
  void (*change)();
};

std::string Text(double v) { return std::to_string(v); }

W_Layer& FirstLayer() { return *FacadeModel().Facade(1)->Element(0)->Construction(0)->Detail(0)->Layer(0); }

// Every object of the project, and children nested in them.
std::vector<ProjectValue> Values() {
  return {
      {"input", [] { return Text(Bv().Bv_Totalyta); }, [] { Bv().Bv_Totalyta = 999; }},
      {"um group", [] { return Um().Area_Bridge_Name(1); }, [] { Um().SetArea_Bridge_Name(1, "changed"); }},
      {"shield wall", [] { return Text(BS().Wall(2)->Area); }, [] { BS().Wall(2)->Area = 999; }},
      {"shield shared wall", [] { return Text(BS().Wall(3)->Uval); }, [] { BS().Wall(3)->Uval = 9.99f; }},
      {"shield roof", [] { return Text(BS().ROOF.Uval); }, [] { BS().ROOF.Uval = 9.99f; }},
      {"controlled area", [] { return Text(ControlledArea().BuildingTemp); }, [] { ControlledArea().BuildingTemp = 99; }},
      {"work set", [] { return Text(Work().Bvtt_Roof.at(2)); }, [] { Work().Bvtt_Roof.at(2) = 999; }},
      {"u-value layer", [] { return UValue().LayerName(0, 1); }, [] { UValue().LayerName(0, 1) = "changed"; }},
      {"facade", [] { return FacadeModel().Facade(0)->Name; }, [] { FacadeModel().Facade(0)->Name = "changed"; }},
      {"facade layer", [] { return FirstLayer().Material; }, [] { FirstLayer().Material = "changed"; }},
      {"simple wall", [] { return XX_Walls().Wall(2).Name; }, [] { XX_Walls().Wall(2).Name = "changed"; }},
      {"simple wall values", [] { return Text(XX_Walls().Wall(1).Wall_Simple().WallArea); },
       [] { XX_Walls().Wall(1).Wall_Simple().WallArea = 999; }},
      {"plan point", [] { return Text(Graph_Menu().Punkt(1).x); }, [] { Graph_Menu().Punkt(1).x = 999; }},
      {"plan line", [] { return Text(Graph_Menu().Streck(1).P2); }, [] { Graph_Menu().Streck(1).P2 = 99; }},
      {"plan side", [] { return Text(Graph_Menu().Fasade(1).Owner); }, [] { Graph_Menu().Fasade(1).Owner = 99; }},
      {"plan results", [] { return Graph_Menu().Results().Name; }, [] { Graph_Menu().Results().Name = "changed"; }},
      {"plan revised results", [] { return Graph_Menu().Rev->Name; }, [] { Graph_Menu().Rev->Name = "changed"; }},
      {"plan value", [] { return Text(Graph_Menu().Heigth(3)); }, [] { Graph_Menu().Heigth(3) = 999; }},
      {"plan edge table", [] { return Text(Graph_Menu().PStreckX()(1, 2, 3)); },
       [] { Graph_Menu().PStreckXToWrite()(1, 2, 3) = 999; }},
      {"measures analysis", [] { return ProjectTotalAnalys().memory(1, 2, 3); },
       [] { ProjectTotalAnalys().memory(1, 2, 3) = "changed"; }},
      {"surroundings", [] { return Text(Omgivning().ByggnadsVinkel); }, [] { Omgivning().ByggnadsVinkel = 99; }},
      {"document body", [] { return ProjectArchFile().Cube(1).Name; }, [] { ProjectArchFile().Cube(1).Name = "changed"; }},
      {"document construction", [] { return ProjectArchFile().Construct(1).Name; },
       [] { ProjectArchFile().Construct(1).Name = "changed"; }},
      {"document facade data", [] { return ProjectArchFile().FasadeData(1).Name; },
       [] { ProjectArchFile().FasadeData(1).Name = "changed"; }},
      {"document leakage", [] { return ProjectArchFile().Leakage(1).Name; },
       [] { ProjectArchFile().Leakage(1).Name = "changed"; }},
      {"document levels", [] { return Text(ProjectArchFile().Levels().LevelNr); },
       [] { ProjectArchFile().Levels().LevelNr = 99; }},
      {"document text", [] { return ProjectArchFile().Description(0); },
       [] { ProjectArchFile().SetDescription(0, "changed"); }},
      {"climate", [] { return MyClimate().Name; }, [] { MyClimate().Name = "changed"; }},
      {"climate day", [] { return Text(MyClimate().OutdoorTempDay(1, 10, 0)); },
       [] { MyClimate().OutdoorTempDay(1, 10, 0, 99); }},
      {"hot water", [] { return Text(hotWater().Consume); }, [] { hotWater().Consume = 999; }},
      {"hot-water use", [] { return QVV().Name; }, [] { QVV().Name = "changed"; }},
      {"internal load item", [] { return internalLoadStore().Data(3, 1, 1, 0, 0)->Name; },
       [] { internalLoadStore().Data(3, 1, 1, 0, 0)->Name = "changed"; }},
      {"internal load count", [] { return Text(internalLoadStore().NrOfZone); },
       [] { internalLoadStore().NrOfZone = 99; }},
      {"power duration", [] { return Text(durationOfPowerSettings().color(1)); },
       [] { durationOfPowerSettings().color(1) = 9; }},
      {"building horizon part", [] { return BuildingHorizon().Part(0)->Name; },
       [] { BuildingHorizon().Part(0)->Name = "changed"; }},
      {"collector horizon", [] { return CollectorHorizon().Name; }, [] { CollectorHorizon().Name = "changed"; }},
      {"horizon work copy", [] { return Text(HorizonWorkCopy().ShadingFactors(1, 2, 0)); },
       [] { HorizonWorkCopy().ShadingFactors(1, 2, 0) = 0.01f; }},
      {"source power point", [] { return Text(SourcePowerTable().Point(1)->OutDoorTemp); },
       [] { SourcePowerTable().Point(1)->OutDoorTemp = 99; }},
      {"return air", [] { return Text(ReturnAirCalc().ExtFlow); }, [] { ReturnAirCalc().ExtFlow = 99; }},
      {"air-handling unit", [] { return Aggregates().Aggregat(0, 1, 3)->Name; },
       [] { Aggregates().Aggregat(0, 1, 3)->Name = "changed"; }},
      {"heat supply unit", [] { return MyPrimEnergy()->Unit(1).Name; },
       [] { MyPrimEnergy()->Unit(1).Name = "changed"; }},
      {"heat supply zone", [] { return Text(MyPrimEnergy()->ZoneSize(2, 1)); },
       [] { MyPrimEnergy()->ZoneSize(2, 1) = 0.9f; }},
  };
}

// Distinctive values in every object of the current project, with children held twice.
void Fill() {
  Bv().Bv_Totalyta = 123;
  Um().SetArea_Bridge_Nr(1);
  Um().SetArea_Bridge_Name(1, "balcony");
  BS().Wall(2)->Area = 42;
  BS().SetWall(3, BS().Wall(1));
  BS().Wall(1)->Uval = 0.3f;
  BS().ROOF.Uval = 0.12f;
  ControlledArea().BuildingTemp = 18;
  Work().Bvtt_Roof.at(2) = 7;
  UValue().LayerName(0, 1) = "brick";
  FacadeModel().Facade(0)->Name = "south";
  FirstLayer().Material = "wool";
  FacadeModel().Facade(1)->Element(1)->SetConstruction(0, FacadeModel().Facade(1)->Element(0)->Construction(0));
  XX_Walls().Wall(2).Name = "west";
  XX_Walls().Wall(1).Wall_Simple().WallArea = 55;
  PlanModel& plan = Graph_Menu();
  plan.Punkt(1).x = 4;
  plan.Punkt(2).x = 8;
  plan.AddStreck(1, 1, 2);
  plan.Fasade(1).Owner = 3;
  plan.SetFasade(2, plan.FasadeSlot(1));
  plan.Results().Name = "drawn";
  plan.Rev = std::make_shared<GraphResultClass>();
  plan.Rev->Name = "revised";
  plan.Heigth(3) = 6;
  plan.PStreckXToWrite()(1, 2, 3) = 4;
  ProjectTotalAnalys().memory(1, 2, 3) = "kept";
  plan.Polynom(0);
  Omgivning().ByggnadsVinkel = 15;
  QN7ArchFile& document = ProjectArchFile();
  document.CubeNr = 1;
  document.Cube(1).Name = "house";
  document.Construct(1).Name = "timber";
  document.FasadeData(1).Name = "plaster";
  document.SetFasadeData(2, document.FasadeDataRef(1));
  document.Leakage(1).Name = "tight";
  document.Levels().LevelNr = 2;
  document.SetDescription(0, "a house");
  MyClimate().Name = "Lund";
  MyClimate().DetaljedTemp = true;
  MyClimate().OutdoorTempDay(1, 10, 0, -5);
  hotWater().Consume = 25;
  QVV().Name = "flats";
  internalLoadStore().Data(3, 1, 1, 0, 0)->Name = "people";
  durationOfPowerSettings().color(1) = 60;
  BuildingHorizon().Part(0)->Name = "hill";
  CollectorHorizon().Name = "roof horizon";
  HorizonWorkCopy().ShadingFactors(1, 2, 0) = 0.7f;
  SourcePowerTable().NrOfPoint(2);
  SourcePowerTable().Point(1)->OutDoorTemp = -10;
  SourcePowerTable().Point(1)->Mother = &SourcePowerTable();
  ReturnAirCalc().ExtFlow = 3;
  Aggregates().Aggregat(0, 1, 3)->Name = "supply unit";
  MyPrimEnergy()->Unit(1).Name = "boiler";
  MyPrimEnergy()->ZoneSize(2, 1) = 0.5f;
}

class ProjectCopyTest : public test::StateTest {};

TEST_F(ProjectCopyTest, ChangingTheCopyLeavesTheOriginal) {
  const std::vector<ProjectValue> values = Values();
  Fill();
  std::vector<std::string> filled;
  for (const auto& v : values) filled.push_back(v.read());

  Project copy(program().OpenProject());
  RunState run;
  std::vector<std::string> changed;
  {
    const ProgramContext context = program().ContextFor(copy, run);
    ContextScope scope(context);
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(values[i].read(), filled[i]) << values[i].name << ": the copy lacks the value";
      values[i].change();
      changed.push_back(values[i].read());
      EXPECT_NE(changed[i], filled[i]) << values[i].name;
    }
  }
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(values[i].read(), filled[i]) << values[i].name << ": the original changed with the copy";
  const ProgramContext context = program().ContextFor(copy, run);
  ContextScope scope(context);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].read(), changed[i]) << values[i].name;
}

// The large tables a run only reads are shared by a copy until one side writes: the side that
// writes, original or copy, takes its own first.
TEST_F(ProjectCopyTest, ChangingTheOriginalLeavesTheCopy) {
  const std::vector<ProjectValue> values = Values();
  Fill();
  std::vector<std::string> filled;
  for (const auto& v : values) filled.push_back(v.read());

  Project copy(program().OpenProject());
  EXPECT_EQ(&copy.plan.get().PStreckX(), &program().OpenProject().plan.get().PStreckX())
      << "a copy takes the edge table before anything writes it";
  EXPECT_EQ(copy.totalAnalys.peek(), program().OpenProject().totalAnalys.peek())
      << "a copy takes the measures analysis before anything reaches it";
  for (const auto& v : values) v.change();
  RunState run;
  const ProgramContext context = program().ContextFor(copy, run);
  ContextScope scope(context);
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(values[i].read(), filled[i]) << values[i].name << ": the copy changed with the original";
}

TEST_F(ProjectCopyTest, TheCopysLinksLeadIntoTheCopy) {
  Fill();
  Project& original = program().OpenProject();
  Project copy(original);
  RunState run;
  const ProgramContext context = program().ContextFor(copy, run);
  ContextScope scope(context);

  // A child held twice is one new child.
  EXPECT_EQ(BS().Wall(3), BS().Wall(1));
  EXPECT_NE(BS().Wall(1), original.shield.get().Wall(1));
  auto& elements = *FacadeModel().Facade(1);
  EXPECT_EQ(elements.Element(1)->Construction(0), elements.Element(0)->Construction(0));
  EXPECT_NE(elements.Element(0)->Construction(0), original.facades.get().Facade(1)->Element(0)->Construction(0));
  EXPECT_EQ(Graph_Menu().FasadeSlot(2), Graph_Menu().FasadeSlot(1));
  EXPECT_EQ(ProjectArchFile().FasadeDataAt(2), ProjectArchFile().FasadeDataAt(1));

  // Back-references refer to the copy's objects.
  W_Facade& facade = *FacadeModel().Facade(1);
  EXPECT_TRUE(facade.Element(0)->Mother.Is(facade));
  W_Element_Construction& construction = *facade.Element(0)->Construction(0);
  EXPECT_TRUE(construction.Mother.Is(*facade.Element(0)));
  EXPECT_TRUE(construction.Detail(0)->Mother.Is(construction));
  EXPECT_TRUE(FirstLayer().Mother.Is(*construction.Detail(0)));
  EXPECT_EQ(XX_Walls().Wall(1).Mother.lock().get(), &XX_Walls());
  EXPECT_EQ(XX_Walls().Wall(1).Wall_Simple().Mother.lock().get(), &XX_Walls());
  EXPECT_EQ(SourcePowerTable().Point(1)->Mother, &SourcePowerTable());

  // The plan's objects work on the copy's plan, whichever project is current.
  PlanModel& plan = Graph_Menu();
  {
    ContextScope back(program().Context());
    EXPECT_EQ(&plan.Punkt(1).Plan(), &plan);
    EXPECT_EQ(&plan.Streck(1).Plan(), &plan);
    EXPECT_EQ(&plan.Fasade(1).Plan(), &plan);
    EXPECT_EQ(&plan.Polynom(0).Plan(), &plan);
  }
  EXPECT_EQ(plan.Streck(1).P1, 1);
  EXPECT_EQ(plan.Streck(1).P2, 2);
}

}  // namespace
}  // namespace qn7
