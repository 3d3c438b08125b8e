// qn7_run_dump: runs each type building once, as the program runs it after an edit, and writes
// what the run leaves behind to one text file per building (support/run_dump_writer.h).
//
//   qn7_run_dump <folder> [building ...]     (default: the three type buildings)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "calc/run_driver.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "support/isolated_user_folders.h"
#include "support/run_dump_writer.h"
#include "support/started_program.h"

namespace {

using namespace qn7;

bool DumpBuilding(const std::filesystem::path& folder, const char* building) {
  qn7::test::StartedProgram program(building);
  if (!program.loaded()) {
    std::fprintf(stderr, "qn7_run_dump: %s was not read\n", building);
    return false;
  }
  ScriptedMessageBoxes boxes;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);

  const std::filesystem::path file = folder / (std::string(building) + ".dump");
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "qn7_run_dump: cannot write %s\n", file.c_str());
    return false;
  }
  qn7::test::WriteRunDump(out, [&] { return boxes.Prompts(); });
  std::printf("%s\n", file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qn7_run_dump <folder> [building ...]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  qn7::StartMainProgram();
  bool ok = true;
  if (argc == 2) {
    for (const char* b : {"Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"}) ok = DumpBuilding(folder, b) && ok;
  } else {
    for (int i = 2; i < argc; ++i) ok = DumpBuilding(folder, argv[i]) && ok;
  }
  qn7::EndMainProgram();
  folders.Remove();
  return ok ? 0 : 1;
}
