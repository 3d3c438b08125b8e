/*
 * Sets up the program-wide state in steps passed to Run, which turns an exception into a false
 * return and a text in one shared error string. StartValues goes first, because it empties the
 * shared objects that later steps fill or read. The library and settings steps follow, then the
 * closing steps that pick the standard heater and create the first project. State travels through
 * accessors such as Bl(), popt() and CurrentProject() rather than through parameters, so the order
 * of the calls is the only link between the steps.
 */
#include "app/init_program.h"

#include <exception>
#include <string>

#include "app/project_activation.h"
#include "app/version_objects.h"
#include "calc/library_files.h"
#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "economy/economi_class.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_lib_class.h"
#include "model/climate/startup_status.h"
#include "model/envelope/external_building_part.h"
#include "model/envelope/um_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/hvac/air_flow_class.h"
#include "model/hvac/fan_detalj_class.h"
#include "model/loads/hot_water_class.h"
#include "model/program_libraries.h"
#include "model/project.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/run/run_state.h"
#include "model/run/run_tables.h"
#include "model/run/solar_load_table.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "results/data_container.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/new_project.h"

namespace qn7 {

namespace {

constexpr char kRightQuote[] = "\xE2\x80\x99";  // the code page's character 146

std::string Text(Integer n) { return popt().Language().Strings(n); }

// The text is looked up and shown only in run mode 0; in other modes the call does nothing.
void StartupProgress(Integer n) {
  if (appState().RunMode == 0) ShowStartupStatus(Text(n));
}

// The error's own text, for the phase's message.
template <class F>
bool Run(F&& step, std::string& error) {
  // On success `error` keeps whatever an earlier step left in it, so callers may read it only
  // after a false return. An exception of neither caught type passes through to the caller.
  try {
    step();
    return true;
  } catch (const RuntimeError& e) {
    error = e.Description();
  } catch (const std::exception& e) {
    error = e.what();
  }
  return false;
}

// Called through Run as one step: a throw part way leaves the assignments below it undone, which
// is why InitProgram stops on a failure here.
void StartValues() {
  BlInput& bl = Bl();
  // The places filled are 1 and 2; element 0 is left as it is.
  for (int u = 1; u <= 2; ++u) {
    bl.Bl_DetaljFan.at(u) = fanDetalj_Class();
    bl.Bl_DetaljFan2.at(u) = fanDetalj_Class();
  }
  RunTables& run = runTables();
  // The division is done in double and narrowed once, giving about 0.114, 0.274 and 0.192.
  run.PowerSetFactors[0] = static_cast<Single>(1.0 / 8.76);
  run.PowerSetFactors[1] = static_cast<Single>(1.0 / 3.65);
  run.PowerSetFactors[2] = static_cast<Single>(1.0 / 5.21);
  run.SizeReference[0] = 50000.0f;
  run.SizeReference[1] = 300000.0f;
  run.SizeReference[2] = 1250000.0f;

  Pv().Pv_HvacViewVersion = 2017;
  CreateVersionObjects();
  appState().SplitSign = "\u00A4";
  auto& view = appState().BalanceViewSettings;
  view.at(0) = 0.0F;
  view.at(1) = -20.0F;
  view.at(2) = 20.0F;
  view.at(3) = 2.0F;
  view.at(4) = 0.0F;
  view.at(5) = 0.0F;
  // All eleven g entries of a month get the same day count. Month 0 is filled too, so DaysInMonth
  // must accept 0.
  for (int m = 0; m <= 12; ++m)
    for (int g = 0; g <= 10; ++g) MonthDistrub().DaysOnMonth.at(g, m) = DaysInMonth(static_cast<Integer>(m));

  HotWater_Class& w = hotWater();
  w.Menu = 1;
  w.Consume = 100;
  w.ConsumeSort = 0;
  w.ColdWaterTempSummer = 15;
  w.ColdWaterTempWinter = 5;
  w.ColdWatertempAuto = 1;
  w.HotWatertemp = 60;
  w.PartNightTimeAuto = 1;
  w.PartNightTime = static_cast<Single>(1400.0 / 24.0);  // 14 of 24 hours, in percent
  w.PartSummerTimeAuto = 1;
  w.PartSummerTime = 50;
  w.PartWeekendTimeAuto = 1;
  w.PartWeekendTime = static_cast<Single>(200.0 / 7.0);  // 2 of 7 days, in percent
  w.Volume = 500;
  w.UA = 5;
  w.SommerTemp = 14;
  w.WinterTemp = 0;
  w.SommerTempAndel = 0;
  w.WinterTempAndel = 0;
  w.BetweenTempAndel = 0;
  w.SommerPart = 0;
  w.WinterPart = 0;

  for (int k = 0; k < SolarStorageFactorTable::kClasses; ++k)
    for (int d = 0; d < SolarStorageFactorTable::kDirections; ++d) run.Pv_SolStorageFac.at(k, d) = 0.0f;

  for (int i = 1; i <= 4; ++i) HvacView().CavAirFlows.at(i) = AirFlowClass();

  // Fresh program-wide objects.
  resetControlledArea();
  resetUm();
  resetReportVariables();
  resetMyClimate();
  // Both results become empty, so nothing from an earlier run can be taken for a result of the new
  // project.
  CurrentRun().coRunResult.reset();
  CurrentRun().yearResult.reset();
  ResetProjectArchFile();
  CurrentLibraries().heatCatalogue.reset();
  resetMyPrimEnergy();
  CurrentProject().presentCase.reset();
  CurrentProject().referenceCase.reset();

  Bv().Bv_FlowSort.at(0) = popt().Flowsort(0);
}

// The system's number format must read back a number it wrote.
void CheckNumberFormat() {
  // CStr writes the number with the separator in force, so its second character is that separator:
  // "1,1" gives a comma.
  const std::string t = CStr(1.1);
  // The length test matters because substr(1, 1) throws on an empty string; a text that is too
  // short gives an empty sign, which the last check below reports.
  const std::string sign = t.size() >= 2 ? t.substr(1, 1) : std::string();
  // Both texts are read back and compared as numbers, so a difference in spelling alone does not
  // count. If CDbl throws instead, the step ends and its error is shown by ReportDataStep.
  if (CDbl(t) != CDbl(Format(1.1, "0.0"))) {
    const std::string prompt =
        Text(1416) + kRightQuote + sign + kRightQuote + "\n" + Text(1417) + "\n" + Text(1418);
    // Yes carries on with the start despite the mismatch.
    if (MsgBox(prompt, vbYesNo, Text(1419)) == vbNo) EndProgramOrFlagError();
  }
  // This one only informs; the start goes on whatever the separator is.
  if (sign != "." && sign != ",") MsgBox(Text(1420) + "\n\n" + Text(1421), vbOKOnly, Text(1419));
}

void ReportDataStep(const std::string& error) { MsgBox(error, vbOKOnly + vbExclamation, Text(1444)); }

}  // namespace

void InitProgram() {
  std::string error;
  // Returning here skips the libraries, NewProject and KeepStartProject as well.
  if (!Run(StartValues, error)) {
    MsgBox("Error in starting program in QN7module:InitProgram (" + error + ")", vbOKOnly);
    return;
  }

  // The data files and settings: a step that fails is reported and the next one still runs.
  StartupProgress(1415);
  // Run replaces `error` on each failure, so the box shows the text of the step that just failed.
  const auto dataStep = [&error](auto&& step) {
    if (!Run(step, error)) ReportDataStep(error);
  };
  dataStep(CheckNumberFormat);
  Bv().Bv_Totalyta = 600;
  StartupProgress(1422);
  StartupProgress(1423);
  dataStep(ReadWindowLibrary);
  dataStep(ReadPeopleLibrary);
  dataStep(ReadAuthorityLibrary);
  dataStep(ReadMaterialLibrary);
  dataStep(ReadHeatPlantData);
  // A nonzero DontUseReg skips the transfer, and the step then counts as done.
  dataStep([] {
    if (popt().DontUseReg == 0) popt().Transfer_FromTo_Reg("Save");
  });
  // The three loads share one step: if the first throws, the other two are not tried, and one
  // message covers them all.
  dataStep([] {
    ClimateLibClass& libraries = popt().Climate();
    libraries.LoadAshraeFromFile();
    libraries.LoadEnergyFromFile();
    libraries.LoadAverageYearFromFile();
  });
  // Also resets the between-day storage factors to their defaults.
  dataStep([] { FillSolarLoadTable(Pv().Pv_SolLastFlyttningFacLat); });

  StartupProgress(1440);
  const auto closingStep = [&error](auto&& step) {
    if (!Run(step, error)) MsgBox("Error " + error, vbOKOnly);
  };
  // Set ahead of NewProject, so the flag is already in place when the project is created.
  closingStep([] { popt().NewStart = -1; });
  // Has to follow ReadHeatPlantData, since StartValues emptied the heat catalogue that the
  // standard heater's number is taken from.
  closingStep(InitPriceAdvanced);
  closingStep([] {
    // A reference to the StartForm pointer itself, not a copy, so a change made through `window`
    // reaches the shared state.
    FormAccess*& window = appState().StartForm;
    NewProject(window, 0);
  });
  // Runs even if NewProject failed, and outside Run, so an exception from here leaves InitProgram.
  KeepStartProject();
}

void InitPriceAdvanced() { MyPrimEnergy()->TypeNr = HeatCatalogue().Heaters.StandardNr; }

void ShowMessage(const std::string& text) { MsgBox(text, vbOKOnly); }

}  // namespace qn7
