#include "settings/curt.h"

#include <utility>

namespace qn7 {

namespace {
CurtProvider& provider() {
  static CurtProvider p;
  return p;
}
}  // namespace

CurtProvider setCurtProvider(CurtProvider p) { return std::exchange(provider(), std::move(p)); }

std::optional<std::string> ShowCurt(const std::string& currentPath) {
  if (provider()) return provider()(currentPath);
  return std::nullopt;
}

}  // namespace qn7
