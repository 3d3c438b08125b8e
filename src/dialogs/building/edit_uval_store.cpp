/*
 * Saves an edited material table to the library, or reloads the table from a freshly initialized
 * library.
 */
#include "dialogs/building/edit_uval_store.h"

#include <utility>

#include "model/envelope/material_library.h"
#include "model/envelope/material_table_work.h"
#include "runtime/runtime_error.h"
#include "storage/change_stamp.h"

namespace qn7 {

bool StoreMaterialTable(const MaterialTableWork& work, std::string& why) {
  // Edits a copy, so a failed store leaves the library in memory as it was and the changed mark is
  // put back.
  MaterialLibrary updated = Material();
  work.WriteInto(updated);
  const bool wasChanged = MaterialLibraryChanged();
  MaterialLibraryChanged() = true;
  try {
    updated.store();
  } catch (const RuntimeError& e) {
    MaterialLibraryChanged() = wasChanged;
    why = e.Description();
    return false;
  }
  Material() = std::move(updated);
  if (work.RepointLayerSlots()) MarkProjectChanged();
  return true;
}

void RestoreMaterialTable(MaterialTableWork& work) {
  Material().Initialize();
  work.Load(Material());
}

}  // namespace qn7
