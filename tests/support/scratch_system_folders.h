#pragma once
// The application-data and temporary folders of the program pointed into a scratch folder for
// the life of the object (both made), the system's own folders again afterwards.
#include <filesystem>

#include "platform/system_values.h"
#include "support/scratch_folder.h"

namespace qn7::test {

class ScratchSystemFolders {
 public:
  ScratchSystemFolders() {
    SystemFolders folders;
    folders.appData = AppData();
    folders.temp = Temp();
    std::filesystem::create_directories(folders.appData);
    std::filesystem::create_directories(folders.temp);
    SetSystemFolders(folders);
  }
  ~ScratchSystemFolders() { ResetSystemFolders(); }
  ScratchSystemFolders(const ScratchSystemFolders&) = delete;
  ScratchSystemFolders& operator=(const ScratchSystemFolders&) = delete;

  std::filesystem::path AppData() const { return scratch_ / "appdata"; }
  std::filesystem::path Temp() const { return scratch_ / "temp"; }
  const ScratchFolder& scratch() const { return scratch_; }

 private:
  ScratchFolder scratch_;
};

}  // namespace qn7::test
