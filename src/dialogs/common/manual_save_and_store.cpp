#include "dialogs/common/manual_save_and_store.h"

#include <array>
#include <vector>

#include "platform/message_box.h"
#include "platform/registry_store.h"
#include "runtime/convert.h"

namespace qn7 {

namespace {

constexpr const char* kComDlgKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32";
constexpr std::array<const char*, 4> kNumberedValueKeys = {"LastVisitedPidlMRU", "LastVisitedPidlMRULegacy",
                                                           "FirstFolder", "CIDSizeMRU"};

// The program name an entry starts with, in 16-bit characters: the bytes at even places up to
// the name's extension.
std::string ManualEntryProgramName(const std::vector<Byte>& data) {
  std::string name;
  for (std::size_t i = 0; i < data.size(); i += 2) {
    const char c = static_cast<char>(data[i]);
    if (c == '.') break;
    name += c;
  }
  return name;
}

}  // namespace

ManualFileMemory& manualFileMemory() {
  static ManualFileMemory memory;
  return memory;
}

std::string ManualFileName(std::string_view folder, std::string_view file) {
  std::string joined(folder);
  if (joined.empty() || (joined.back() != '/' && joined.back() != '\\')) joined += '/';
  return joined + std::string(file);
}

Integer CheckReg(std::string_view keyPath) {
  HKEY key = 0;
  // Opened for writing too: a key opened only for reading refuses the deletions.
  if (RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, KEY_READ | KEY_WRITE, &key) != ERROR_SUCCESS) return 0;
  RegistryStore& store = Registry();
  std::uint32_t n = 0;
  for (std::string name; store.RegEnumValue(key, n, name, nullptr, nullptr) == ERROR_SUCCESS;) ++n;
  Integer removed = 0;
  for (std::uint32_t i = 0; i <= n; ++i) {
    const std::string valueName = std::to_string(i);
    std::vector<Byte> data;
    if (store.RegQueryValue(key, valueName, nullptr, &data) != ERROR_SUCCESS) continue;
    if (UCase(ManualEntryProgramName(data)).find("QN7") == std::string::npos) continue;
    if (RegDeleteValue(key, valueName) == ERROR_SUCCESS) ++removed;
  }
  RegCloseKey(key);
  return removed;
}

Integer ClearFileDialogMemory() {
  Integer total = 0;
  for (const char* name : kNumberedValueKeys) total += CheckReg(std::string(kComDlgKey) + "\\" + name);
  HKEY key = 0;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, std::string(kComDlgKey) + "\\OpenSavePidlMRU", 0, KEY_WRITE, &key) ==
      ERROR_SUCCESS) {
    if (RegDeleteTree(key, "qn7") == ERROR_SUCCESS) ++total;
    RegCloseKey(key);
  }
  if (total > 0) {
    MsgBox("Tog bort " + std::to_string(total) + " sparade adresser!", vbOKOnly);
  } else {
    MsgBox("Hittade inga sparade adresser!", vbOKOnly);
  }
  return total;
}

}  // namespace qn7
