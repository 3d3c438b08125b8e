// qn7_run_figures: opens each type building as a user opens it from the start panel (with the
// site and regulation defaults the start gives it), runs it once more, as the program runs it
// after an edit, and prints the figures a reader of the results checks first, one line each: the
// regulation figures and the year's main energies by day, night and the whole day. Another
// project file is read as it stands. For comparing a change's figures by eye; qn7_run_dump is the
// bit-exact check.
//
//   qn7_run_figures [building ...]     (default: the three type buildings)
#include <cstdio>
#include <string>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "started_program.h"
#include "support/start_panel_project.h"
#include "support/isolated_user_folders.h"

namespace {

using namespace qn7;

void PrintPart(const char* label, FysikalClass& r) {
  std::printf("  %-28s day %10.1f  night %10.1f  total %10.1f Wh/m2\n", label, r.Ene(1), r.Ene(2), r.Ene(0));
}

// The twelve months of the week's user days (each already weighed by its days) against the
// year: they should add up.
void PrintMonthSum(const char* label, FysikalClass& (ResultatClass::*part)()) {
  const int lastDay = runTables().Bl_TwoUserDays ? 2 : 1;
  double months = 0.0;
  for (int u = 1; u <= lastDay; ++u)
    for (int m = 1; m <= 12; ++m) months += (MonthResults(u, m).*part)().Ene(0);
  const double year = (YearResult().*part)().Ene(0);
  std::printf("  %-28s months %10.1f  year %10.1f  (%+.2f %%)\n", label, months, year,
              year == 0.0 ? 0.0 : 100.0 * (months - year) / year);
}

bool Figures(const char* building) {
  qn7::bench::StartedProgram program(building, qn7::test::StartPanelChoiceOf(building).has_value());
  if (!program.loaded()) {
    std::fprintf(stderr, "qn7_run_figures: %s was not read\n", building);
    return false;
  }
  ScriptedMessageBoxes boxes;
  const bool fromStartPanel = qn7::test::StartPanelChoiceOf(building).has_value();
  if (fromStartPanel && !qn7::test::OpenFromStartPanel(building)) {
    std::fprintf(stderr, "qn7_run_figures: %s did not open from the start panel\n", building);
    return false;
  }
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
  BBR_Class& c = RegulationCheck();
  c.Calc();
  std::printf("%s%s%s\n", building, fromStartPanel ? " (from the start panel)" : " (the file as it stands)",
              c.VERSIONSDATA() == nullptr ? " (no regulation version)" : "");
  std::printf("  A_temp %.1f m2, regulation version %d, category %d, geographic factor %.3f\n",
              static_cast<double>(Bv().Bv_Totalyta), c.Version, c.Byggnads_Index,
              static_cast<double>(c.Primärenergifaktor_Ort));
  std::printf("  specific energy %.6f kWh/m2\n", YearResult().BBR().Ene(0));
  std::printf("  check: figure %.6f (max %.1f), primary energy number %.6f, Um %.4f (max %.3f)\n",
              c.SpecifikEnergi_ÄrVärde, c.SpecifikEnergi_Max, c.Byggnadens_primärenergital, c.UM_Ärvärde,
              c.UM_Max);
  std::printf("  heat bought %.2f, radiators %.2f, ventilation %.2f, hot water %.2f, property el %.2f, fans %.2f kWh/m2\n",
              c.Värme_ÄrVärde, c.Värme_Radiator_ÄrVärde, c.Värme_Ventilation_ÄrVärde, c.Värme_Varmvatten_ÄrVärde,
              c.Fastighetsel_ÄrVärde, c.Fastighetsel_Fläktar_ÄrVärde);
  ResultatClass& y = YearResult();
  PrintPart("radiator heat (HeatRad)", y.HeatRad());
  PrintPart("heating coil (HeatBatt)", y.HeatBatt());
  PrintPart("solar gains (SolarPart)", y.SolarPart());
  PrintPart("persons (PersonPart)", y.PersonPart());
  PrintPart("lighting (LightPart)", y.LightPart());
  PrintPart("fans (FanPart)", y.FanPart());
  PrintPart("hot water (HotWater)", y.HotWater());
  PrintPart("cooling need (CoolNeed)", y.CoolNeed());
  PrintPart("chillers' el (CoolMachWaterEl)", y.CoolMachWaterEl());
  PrintPart("extra users (ExtraEl)", y.ExtraEl());
  PrintMonthSum("months: radiator heat", &ResultatClass::HeatRad);
  PrintMonthSum("months: heating coil", &ResultatClass::HeatBatt);
  PrintMonthSum("months: solar gains", &ResultatClass::SolarPart);
  PrintMonthSum("months: persons", &ResultatClass::PersonPart);
  PrintMonthSum("months: fans", &ResultatClass::FanPart);
  PrintMonthSum("months: hot water", &ResultatClass::HotWater);
  for (const std::string& prompt : boxes.Prompts()) std::printf("  box: %s\n", prompt.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  qn7::StartMainProgram();
  bool ok = true;
  if (argc == 1) {
    for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) ok = Figures(b) && ok;
  } else {
    for (int i = 1; i < argc; ++i) ok = Figures(argv[i]) && ok;
  }
  qn7::EndMainProgram();
  folders.Remove();
  return ok ? 0 : 1;
}
