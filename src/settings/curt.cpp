/*
 * Keeps the installed window provider in one static variable and passes each question on to it.
 */
#include "settings/curt.h"

#include <utility>

namespace qn7 {

namespace {
CurtProvider& curtProvider() {
  static CurtProvider p;
  return p;
}
}  // namespace

// Hands back the provider it replaces, so the caller can restore it.
CurtProvider setCurtProvider(CurtProvider p) { return std::exchange(curtProvider(), std::move(p)); }

std::optional<std::string> ShowCurt(const std::string& currentPath) {
  if (curtProvider()) return curtProvider()(currentPath);
  return std::nullopt;
}

}  // namespace qn7
