#include "model/climate/open_file_at_near.h"

#include <filesystem>

#include "common/runtime/convert.h"
#include "common/runtime/file_io.h"
#include "common/runtime/file_lookup.h"
#include "common/runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

Integer OpenFileAtNear(Integer& FileNumber, const std::string& FileToRead, const std::string& Mode,
                       std::string& /*Description*/) {
  static constexpr const char* kKinds[] = {"Climate",  "HeatPlant", "Energy", "AverageYear", "Ashrae",
                                           "Material", "Authority", "People", "Window"};
  bool known = false;
  for (const char* kind : kKinds) known = known || FileToRead == kind;
  if (!known) return 0;

  const std::string mode = UCase(Mode);
  OpenMode openMode;
  if (mode == "INPUT") {
    openMode = OpenMode::Input;
  } else if (mode == "BINARY") {
    openMode = OpenMode::Binary;
  } else {
    return 0;
  }

  Adress& table = popt().Adress();
  const std::string name = table.FileName(FileToRead);
  if (name.empty()) return 0;
  const std::string folder = table.DirName(FileToRead);
  const std::filesystem::path found = FindFileNoCase(ToNativePath(folder.empty() ? "." : folder), name);
  std::error_code ec;
  if (found.empty() || !std::filesystem::is_regular_file(found, ec)) return 0;

  try {
    const int number = FreeFile();
    Open(found.string(), openMode, number, OpenAccess::Read);
    FileNumber = static_cast<Integer>(number);
  } catch (const RuntimeError&) {
    return 0;
  }
  return 1;
}

}  // namespace qn7
