/*
 * Both functions act on the storage member of whatever CurrentSettingsState() returns at the call.
 */
#include "settings/storage_state.h"

#include "settings/settings_state.h"

namespace qn7 {

StorageState& storageState() { return CurrentSettingsState().storage.get(); }

void resetStorageState() { CurrentSettingsState().storage.reset(); }

}  // namespace qn7
