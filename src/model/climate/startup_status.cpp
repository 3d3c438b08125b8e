/*
 * Keeps one process-wide caption callback that callers swap in and out, and forwards captions to
 * it.
 */
#include "model/climate/startup_status.h"

#include <utility>

namespace qn7 {

namespace {
StartupStatusWriter& currentWriter() {
  // Constructed empty on first use, so even calls during static initialisation find a valid
  // object.
  static StartupStatusWriter writer;
  return writer;
}
}  // namespace

StartupStatusWriter setStartupStatusWriter(StartupStatusWriter writer) {
  return std::exchange(currentWriter(), std::move(writer));
}

bool ShowStartupStatus(const std::string& caption) {
  const StartupStatusWriter& writer = currentWriter();
  if (!writer) return false;
  writer(caption);
  return true;
}

}  // namespace qn7
