#pragma once
// Everything of one project: the input families of the project file and every model object the
// project owns. A value: a copy shares nothing mutable, so a second project (measures analysis,
// batch run, undo copy, a project compared with the open one) is a copy or a fresh Project, worked
// on by making it current (common/program_context.h). Parts are made on first use.
//
// Where the program's state lives (every holder, by what it belongs to):
//
//   per project (Project, this file)
//     input            ProjectInput: Bv(), Pv(), Bl(), Lv(), Ps()     model/project_input.h
//     um               UmClass: Um()                                   model/envelope/um_class.h
//     shield           BuildingSheild_Class: BS()                      model/envelope/building_sheild_class.h
//     controlledArea   ExternalBuildingPart: ControlledArea()          model/envelope/external_building_part.h
//     work             ConstructionWorkSet: Work()                     model/envelope/construction_work_set.h
//     uValue           UValue_Class: UValue()                          model/envelope/u_value_class.h
//     facades          W_Facades: FacadeModel()                        model/envelope/w_facades.h
//     walls            XX_Walls_Class: XX_Walls()                      model/envelope/xx_walls_class.h
//     plan             PlanModel: Graph_Menu()                         model/geometry/plan_model.h
//     surroundings     OmgivningClass: Omgivning()                     model/geometry/omgivning.h
//     archFile         QN7ArchFile: ProjectArchFile()                  model/geometry/qn7_arch_file.h
//     climate          ClimateClass: MyClimate()                       model/climate/climate_class.h
//     climateToBeLoad  ClimateToBeLoadRecord: ClimateToBeLoad()        model/climate/climate_to_load.h
//     hotWater         HotWater_Class: hotWater()                      model/loads/hot_water_class.h
//     hotWaterUse      QVV_Class: QVV()                                model/loads/qvv_class.h
//     internalLoads    InternalLoad_All_Class: internalLoadStore()     model/loads/internal_load.h
//     powerDuration    DurationOfPower_Class: durationOfPowerSettings() model/loads/duration_of_power.h
//     extraElWork      ExtraElWorkList: ExtraElWork()                  model/loads/extra_electricity_users.h
//     building-, collectorHorizon, horizonWorkCopy
//                      ShadingFactor: BuildingHorizon(), CollectorHorizon(), HorizonWorkCopy()
//                                                                      model/shading/shading_factor.h
//     sourcePower      CalculateMaxPFF_Class: SourcePowerTable()       model/hvac/calculate_max_pff_class.h
//     returnAir        RetAir_Class: ReturnAirCalc()                   model/hvac/ret_air_class.h
//     aggregates       Aggregate_All_Class: Aggregates()               model/hvac/aggregate_all_class.h
//     climateWork      ClimateControlWorkSet: ClimateWork()            model/hvac/climate_control_work_set.h
//     cavCopies        VCavCopies: CavCopies()                         dialogs/hvac/v_cav_fields.h
//     present-, referenceCase
//                      EconomiClass: PresentCase(), ReferenceCase()    economy/economi_class.h
//     heatSupply       Primärenergi: MyPrimEnergy()                    model/supply/heat_supply.h
//     regulationCheck  BBR_Class: RegulationCheck()                    model/regulation/bbr_class.h
//     primaryEnergyFactors
//                      PE_Faktorer_Class: PrimaryEnergyFactors()       model/regulation/pe_faktorer_class.h
//     feby12           FEBY12_class: Feby12Data()                      model/regulation/feby12_class.h
//     totalAnalys      TotalAnalysClass: ProjectTotalAnalys()          model/economy/total_analys_class.h
//
//   per run (RunState, model/run/run_state.h)
//     RunTables: runTables(); ClimateTables: climateTables(); BalanceTables: balanceTables()
//
//   program-wide (owned by Program, app/program.h)
//     AppState: appState() (windows, current file, run mode, last file message, the result
//       window's stored bars ResultBars() and the report generator's free texts
//       ReportFreeTextStore())                                          common/app_state.h
//     SettingsState (settings/settings_state.h): ProgramSettings popt(), custom names
//       customNames(), start-up state settingsStartupState(), language-text switches
//       ShowTextNumbers(), YearWord(), the run backups programBackup() and their switch, the
//       state of the binary file being read storageState()
//     ProgramLibraries (model/program_libraries.h): material library Material() with
//       MaterialLibraryChanged(), standard materials StdMaterial(), the climate files and sites
//       already reported missing
//
//   process wiring, set once by the composition root and not part of any holder: the hooks a
//   lower floor declares for a higher one (run driver, diagram pane, project save, diagram
//   routines, main-window services, settings links and part makers, backup links, file-info
//   sources, start-up windows, start-up status, message windows, horizon dialog, the solar
//   factor of a direction, the source-power table's language look-up) and the platform services
//   (message boxes, dialogs, clipboard, shell, forms, printer, progress, registry store, system
//   values, the runtime's file table, Dir listing and locale signs).
#include "common/owned_part.h"
#include "common/program_context.h"

namespace qn7 {

struct ProjectInput;
class UmClass;
class BuildingSheild_Class;
class ExternalBuildingPart;
struct ConstructionWorkSet;
class Primärenergi;
class UValue_Class;
class W_Facades;
class XX_Walls_Class;
class PlanModel;
struct OmgivningClass;
class QN7ArchFile;
class ClimateClass;
struct ClimateToBeLoadRecord;
class HotWater_Class;
class QVV_Class;
class InternalLoad_All_Class;
class DurationOfPower_Class;
struct ExtraElWorkList;
class ShadingFactor;
class CalculateMaxPFF_Class;
class RetAir_Class;
class Aggregate_All_Class;
struct ClimateControlWorkSet;
struct VCavCopies;
class EconomiClass;
class BBR_Class;
class PE_Faktorer_Class;
class FEBY12_class;
class TotalAnalysClass;

class Project {
 public:
  OwnedPart<ProjectInput> input;
  OwnedPart<UmClass> um;
  OwnedPart<BuildingSheild_Class> shield;
  OwnedPart<ExternalBuildingPart> controlledArea;
  OwnedPart<ConstructionWorkSet> work;
  OwnedPart<UValue_Class> uValue;
  SharedPart<W_Facades> facades;
  SharedPart<XX_Walls_Class> walls;
  // The shape editor's working plan with its objects: a run never reaches it, so the
  // cases copied from a side-run source borrow the source's (app/side_run.h). The open project
  // lends it to no one: the editor's window and the plan's objects keep references to it.
  LendablePart<PlanModel> plan;
  OwnedPart<OmgivningClass> surroundings;
  // The drawn building (its bodies keep references to the document): a run never reaches it, so
  // it is lent as the plan is.
  LendablePart<QN7ArchFile> archFile;
  OwnedPart<ClimateClass> climate;
  OwnedPart<ClimateToBeLoadRecord> climateToBeLoad;
  OwnedPart<HotWater_Class> hotWater;
  OwnedPart<QVV_Class> hotWaterUse;
  OwnedPart<InternalLoad_All_Class> internalLoads;
  OwnedPart<DurationOfPower_Class> powerDuration;
  OwnedPart<ExtraElWorkList> extraElWork;
  // The horizons (0.1 MB each): a run only reads them unless the climate's latitude changed
  // since they were drawn, so a copy shares them until one side writes.
  CopiedOnWritePart<ShadingFactor> buildingHorizon;
  CopiedOnWritePart<ShadingFactor> collectorHorizon;
  CopiedOnWritePart<ShadingFactor> horizonWorkCopy;
  OwnedPart<CalculateMaxPFF_Class> sourcePower;
  OwnedPart<RetAir_Class> returnAir;
  OwnedPart<Aggregate_All_Class> aggregates;
  OwnedPart<ClimateControlWorkSet> climateWork;
  OwnedPart<VCavCopies> cavCopies;
  // The economy cases: the building as last calculated and priced, and the reference it is
  // compared with.
  OwnedPart<EconomiClass> presentCase;
  OwnedPart<EconomiClass> referenceCase;
  OwnedPart<Primärenergi> heatSupply;
  // The heat-supply object the run works with (MyPrimEnergy()): the project's own unless the run
  // driver handed back another. A copy starts empty, so it never leads into the original.
  UnsharedSlot<Primärenergi> heatSupplySlot;
  OwnedPart<BBR_Class> regulationCheck;
  OwnedPart<PE_Faktorer_Class> primaryEnergyFactors;
  OwnedPart<FEBY12_class> feby12;
  // The measures analysis's tables (3.5 MB): shared by a copy until one of them reaches them.
  CopiedOnWritePart<TotalAnalysClass> totalAnalys;
};

// The project of the current context.
inline Project& CurrentProject() { return *CurrentContext().project; }

}  // namespace qn7
