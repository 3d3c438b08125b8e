#include "settings/ini_fileselector.h"

#include <utility>

namespace qn7 {

namespace {
IniFileselectorProvider& iniFileselectorProvider() {
  static IniFileselectorProvider p;
  return p;
}
}  // namespace

IniFileselectorProvider setIniFileselectorProvider(IniFileselectorProvider p) {
  return std::exchange(iniFileselectorProvider(), std::move(p));
}

IniFileselectorAnswer ShowIniFileselector(const IniFileselectorRequest& request) {
  if (iniFileselectorProvider()) return iniFileselectorProvider()(request);
  return {};
}

}  // namespace qn7
