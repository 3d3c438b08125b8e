// The program qn7-run: projects calculated without windows (app/headless_run.h).
#include <malloc.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/headless_run.h"
#include "app/program.h"

namespace {

// The program folder's data: data/ beside the program in the build tree, share/qn7 when
// installed, as the program qn7 finds it.
std::filesystem::path DefaultDataFolder(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  const fs::path folder = exe.parent_path();
  for (const fs::path& candidate : {folder / "data", folder / ".." / "share" / "qn7"})
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
  return folder / "data";
}

}  // namespace

int main(int argc, char** argv) {
  // Each project's copies and run tables take and give back tens of megabytes: glibc would hand
  // each back to the system and fault the next one in afresh, a third of the time in the kernel.
  // Kept in the process instead.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  qn7::StartMainProgram();
  const int status = qn7::RunHeadless(args, DefaultDataFolder(argv[0]), std::cin, std::cout, std::cerr);
  qn7::EndMainProgram();
  return status;
}
