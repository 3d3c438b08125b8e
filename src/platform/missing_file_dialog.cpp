/*
 * Keeps one program-wide callback for the missing-file window and passes each request to it; with
 * no callback installed, the answer is a default-built one, "¤Skip", without waiting.
 */
#include "platform/missing_file_dialog.h"

#include <utility>

namespace qn7 {

namespace {
MissingFileProvider& currentMissingFileProvider() {
  static MissingFileProvider provider;
  return provider;
}
}  // namespace

MissingFileProvider setMissingFileProvider(MissingFileProvider provider) {
  return std::exchange(currentMissingFileProvider(), std::move(provider));
}

MissingFileAnswer ShowMissingFileDialog(const MissingFileRequest& request) {
  const MissingFileProvider& provider = currentMissingFileProvider();
  if (!provider) return MissingFileAnswer{};
  return provider(request);
}

}  // namespace qn7
