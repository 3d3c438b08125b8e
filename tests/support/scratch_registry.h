#pragma once
// The program's registry store on scratch configuration, data, home and temporary folders for the
// life of the object; the system's folders and a fresh registry again afterwards.
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "support/scratch_folder.h"

namespace qn7::test {

class ScratchRegistry {
 public:
  ScratchRegistry() {
    SystemFolders f;
    f.config = folder_ / "config";
    f.appData = folder_ / "data";
    f.home = folder_ / "home";
    f.temp = folder_ / "temp";
    SetSystemFolders(f);
    ResetRegistry();
  }
  ~ScratchRegistry() {
    ResetRegistry();
    ResetSystemFolders();
  }
  ScratchRegistry(const ScratchRegistry&) = delete;
  ScratchRegistry& operator=(const ScratchRegistry&) = delete;

 private:
  ScratchFolder folder_;
};

}  // namespace qn7::test
