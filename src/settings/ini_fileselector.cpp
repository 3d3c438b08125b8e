#include "settings/ini_fileselector.h"

#include <utility>

namespace qn7 {

namespace {
IniFileselectorProvider& provider() {
  static IniFileselectorProvider p;
  return p;
}
}  // namespace

IniFileselectorProvider setIniFileselectorProvider(IniFileselectorProvider p) {
  return std::exchange(provider(), std::move(p));
}

IniFileselectorAnswer ShowIniFileselector(const IniFileselectorRequest& request) {
  if (provider()) return provider()(request);
  return {};
}

}  // namespace qn7
