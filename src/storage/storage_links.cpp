/*
 * Keeps one program-wide set of callbacks, created empty on first use.
 */
#include "storage/storage_links.h"

#include "common/app_state.h"

namespace qn7 {

StorageLinks& storageLinks() {
  static StorageLinks links;
  return links;
}

void RecalculateAfterSystemLoad(const std::string& changedItem) {
  // The name is set even when no calculation is installed.
  appState().CurrentOperation = changedItem;
  if (const auto& run = storageLinks().Recalculate) {
    run();
    run();
  }
}

}  // namespace qn7
