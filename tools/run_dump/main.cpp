// qn7_run_dump: runs each type building once, as the program runs it after an edit, and writes
// what the run leaves behind to one text file per building (support/run_dump_writer.h).
//
//   qn7_run_dump <folder> [building ...]     (default: the three type buildings)
//   qn7_run_dump --all <folder>              the three type buildings as they are and made
//                                            two-zone, each run twice, a file after each run:
//                                            what a change that must leave every result alone
//                                            is checked against, state carried from run to run
//                                            included
//   qn7_run_dump --systems <folder>          the three type buildings with each ventilation
//                                            system choice 1..5 for both user days, run twice
//   qn7_run_dump --collector <folder>        the three type buildings as their files stand and
//                                            as opened from the start panel, the catalogue's
//                                            flat collector put before their own units, run
//                                            twice: the first run after adding it and a later one;
//                                            each also with a light envelope (whose classes are
//                                            the air's own) and with a temperature correction
//                                            (whose run carries no sun of the classes' hours)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/envelope_heaviness.h"
#include "support/isolated_user_folders.h"
#include "support/run_dump_writer.h"
#include "support/start_panel_project.h"
#include "support/started_program.h"
#include "support/supply_units.h"
#include "support/two_zone_project.h"

namespace {

using namespace qn7;

bool WriteDump(const std::filesystem::path& file, const ScriptedMessageBoxes& boxes) {
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "qn7_run_dump: cannot write %s\n", file.c_str());
    return false;
  }
  qn7::test::WriteRunDump(out, [&] { return boxes.Prompts(); });
  std::printf("%s\n", file.c_str());
  return true;
}

// `runs` runs of the building, a dump after each ("<building>[.two-zones].<n>.dump" when more
// than one plain dump is asked for).
bool DumpBuilding(const std::filesystem::path& folder, const char* building, bool twoZones = false, int runs = 0,
                  int system = 0) {
  qn7::test::StartedProgram program(building);
  if (!program.loaded()) {
    std::fprintf(stderr, "qn7_run_dump: %s was not read\n", building);
    return false;
  }
  if (twoZones) qn7::test::SwitchToTwoZones();
  if (system != 0)
    for (int u = 1; u <= 2; ++u) Bv().Bv_Systemval.at(u) = static_cast<Integer>(system);
  ScriptedMessageBoxes boxes;
  if (runs == 0) {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    return WriteDump(folder / (std::string(building) + ".dump"), boxes);
  }
  bool ok = true;
  for (int n = 1; n <= runs; ++n) {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const std::string name = std::string(building) + (twoZones ? ".two-zones." : ".") +
                             (system != 0 ? "system-" + std::to_string(system) + "." : std::string()) +
                             std::to_string(n) + ".dump";
    ok = WriteDump(folder / name, boxes) && ok;
  }
  return ok;
}

// How the envelope and the indoor temperature are changed for a collector's dump.
enum class CollectorCase { AsItStands, LightEnvelope, TemperatureCorrection };

// The building with the catalogue's collector first, opened as its file stands or from the start
// panel (whose standard site reads the hourly climates), run twice with a dump after each run.
bool DumpWithCollector(const std::filesystem::path& folder, const char* building, bool fromStartPanel,
                       CollectorCase kind) {
  qn7::test::StartedProgram program(building, fromStartPanel);
  ScriptedMessageBoxes boxes;
  if (!program.loaded() || (fromStartPanel && !qn7::test::OpenFromStartPanel(building))) {
    std::fprintf(stderr, "qn7_run_dump: %s was not opened\n", building);
    return false;
  }
  qn7::test::PutCatalogueCollectorFirst(*MyPrimEnergy());
  if (kind == CollectorCase::LightEnvelope) qn7::test::SetMeanHeaviness(0.3);
  if (kind == CollectorCase::TemperatureCorrection)
    for (int u = 1; u <= 2; ++u) Bv().Bv_SpecialInairI.at(u, 4) = 1;
  const char* const caseName = kind == CollectorCase::LightEnvelope           ? "light."
                               : kind == CollectorCase::TemperatureCorrection ? "corrected."
                                                                              : "";
  bool ok = true;
  for (int n = 1; n <= 2; ++n) {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    const std::string name = std::string(building) + ".collector." + (fromStartPanel ? "start-panel." : "") +
                             caseName + std::to_string(n) + ".dump";
    ok = WriteDump(folder / name, boxes) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qn7_run_dump <folder> [building ...]\n");
    return 2;
  }
  const bool all = std::string(argv[1]) == "--all";
  const bool systems = std::string(argv[1]) == "--systems";
  const bool collector = std::string(argv[1]) == "--collector";
  if ((all || systems || collector) && argc != 3) {
    std::fprintf(stderr, "usage: qn7_run_dump --all|--systems|--collector <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[all || systems || collector ? 2 : 1];
  std::filesystem::create_directories(folder);
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  qn7::StartMainProgram();
  bool ok = true;
  if (collector) {
    for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"})
      for (const bool fromStartPanel : {false, true})
        for (const CollectorCase kind :
             {CollectorCase::AsItStands, CollectorCase::LightEnvelope, CollectorCase::TemperatureCorrection})
          ok = DumpWithCollector(folder, b, fromStartPanel, kind) && ok;
  } else if (systems) {
    for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"})
      for (int system = 1; system <= 5; ++system) ok = DumpBuilding(folder, b, false, 2, system) && ok;
  } else if (all) {
    for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"})
      for (const bool twoZones : {false, true}) ok = DumpBuilding(folder, b, twoZones, 2) && ok;
  } else if (argc == 2) {
    for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) ok = DumpBuilding(folder, b) && ok;
  } else {
    for (int i = 2; i < argc; ++i) ok = DumpBuilding(folder, argv[i]) && ok;
  }
  qn7::EndMainProgram();
  folders.Remove();
  return ok ? 0 : 1;
}
