#include "settings/storage_state.h"

namespace qn7 {

StorageState& storageState() {
  static StorageState state;
  return state;
}

void resetStorageState() { storageState() = StorageState{}; }

}  // namespace qn7
