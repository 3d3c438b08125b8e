#include "settings/installed_versions.h"

#include <cstring>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"

namespace qn7 {

namespace {

constexpr Long kCR = static_cast<Long>(HKEY_CLASSES_ROOT);
constexpr Long kCU = static_cast<Long>(HKEY_CURRENT_USER);
constexpr Long kLM = static_cast<Long>(HKEY_LOCAL_MACHINE);

// The table of locations, in its fixed order (rows 1..35).
struct Row {
  Long key;
  const char* path;
  const char* name;
  const char* value;
  Long type;
};

#define Y "¤¤¤¤"
#define PF "C:\\Program Files\\QN7 " Y
constexpr const char* kOpenWithList = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.qn7\\OpenWithList";
constexpr const char* kRecentDocs = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RecentDocs\\.qn7";
constexpr const char* kAppsCommand = "SOFTWARE\\Classes\\Applications\\QN7_" Y ".EXE\\shell\\open\\command";
constexpr const char* kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Qn7_" Y;
constexpr const char* kMruListValue = "ALL_OF(11)";

const Row kTable[QN7_Enviroment::kRows] = {
    {kCR, ".QN7", "STANDARD", "QN7_" Y, 1},
    {kCR, "Applications\\QN7_" Y ".EXE\\shell\\open\\command", "STANDARD", PF "\\QN7_" Y ".EXE %1", 1},
    {kCR, "QN7_" Y, "STANDARD", "QN7_" Y " Program", 1},
    {kCR, "QN7_" Y "\\DefaultIcon", "STANDARD", PF "\\QN7.ICO", 1},
    {kCR, "QN7_" Y "\\shell\\open\\command", "STANDARD", PF "\\QN7_" Y ".EXE %1", 1},
    {kCR, "Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache", PF "\\QN7_" Y ".EXE", "QN7_" Y ".EXE", 1},
    {kCU, "Software\\Tellvara\\QN7_" Y, "ALL", "ALL", 1},
    {kCU, "Software\\Classes\\Applications\\Qn7_" Y ".exe\\shell\\open\\command", "ALL",
     "\"" PF "\\Qn7_" Y ".exe\" \"%1\"", 1},
    {kCU, "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\MuiCache", PF "\\QN7_" Y ".EXE",
     "QN7_" Y ".EXE", 1},
    {kCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32\\OpenSavePidlMRU\\qn7", "ALL", "FETCH", 1},
    {kCU, kOpenWithList, "CHAR_FOR_EACH_VERSION", "Qn7_" Y ".exe", 1},
    {kCU, kOpenWithList, "MRUList", kMruListValue, 1},
    {kCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.qn7\\OpenWithProgids", "Qn7_" Y, "", 0},
    {kCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.qn7\\UserChoice", "Progid",
     "Applications\\qn7_" Y ".exe", 0},
    {kCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MenuOrder\\Favorites\\QN7", "Order", "FETCH", 3},
    {kCU, kRecentDocs, "DIGIT_FOR_ALL_ITEM", "FETCH", 3},
    {kCU, kRecentDocs, "MRUListEx", "FETCH", 3},
    {kCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\EXTENSIONS", "qn7",
     "\"\"" PF "\\Qn7_" Y ".exe\"   ^.qn7\"", 1},
    {kLM, "Tellvara\\QN7_" Y "\\FirstDate", "STANDARD", "DATE", 1},
    {kLM, "Tellvara\\QN7_" Y "\\GlobDontUseReg", "STANDARD", "", 1},
    {kLM, "Tellvara\\QN7_" Y "\\Savearea", "STANDARD", PF "\\", 1},
    {kLM, "SOFTWARE\\Classes\\.qn7", "STANDARD", "QN7_" Y, 1},
    {kLM, kAppsCommand, "STANDARD", PF "\\QN7_" Y ".EXE %1", 1},
    {kLM, "SOFTWARE\\Classes\\QN7_" Y "\\DefaultIcon", "STANDARD", PF "\\QN7_" Y ".EXE", 1},
    {kLM, kAppsCommand, "STANDARD", PF "\\QN7_" Y ".EXE %1", 1},
    {kLM, "SOFTWARE\\Classes\\QN7_" Y "\\shell", "STANDARD", "open", 1},
    {kLM, "SOFTWARE\\Classes\\QN7_" Y "\\shell\\open\\command", "STANDARD", PF "\\QN7_" Y ".EXE %1", 1},
    {kLM, "SOFTWARE\\Microsoft\\Tracing\\Qn7_" Y " 1 8_RASAPI32", "ALL", "FETCH", 1},
    {kLM, "SOFTWARE\\Microsoft\\Tracing\\Qn7_" Y " 1 8_RASMANCS", "ALL", "FETCH", 1},
    {kLM, "SOFTWARE\\Microsoft\\Tracing\\qn7_" Y "_RASAPI32", "ALL", "FETCH", 1},
    {kLM, "SOFTWARE\\Microsoft\\Tracing\\qn7_" Y "_RASMANCS", "ALL", "FETCH", 1},
    {kLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Qn7_" Y ".exe", "STANDARD",
     "c:\\Program Files\\qn7 " Y "\\QN7_" Y ".EXE", 1},
    {kLM, kUninstall, "DisplayName", "Qn7_" Y, 1},
    {kLM, kUninstall, "EstimatedSize", "FETCH", 4},
    {kLM, kUninstall, "UninstallString", "C:\\Windows\\ViXUnin.exe " PF "\\Vinstall.log", 1},
};
#undef PF
#undef Y

constexpr Long kYearValues[QN7_Enviroment::kYears] = {0, 2007, 2010, 2012, 2013, 0};
constexpr int kIconRow = 4;         // the icon of project files
constexpr int kAssociationRow = 18; // the association that names the version in use

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// "STANDARD" is the key's default (unnamed) value.
std::string ValueNameOf(const std::string& name) { return name == "STANDARD" ? std::string() : name; }

bool KeyOpens(HKEY root, const std::string& path) {
  HKEY h = 0;
  if (RegOpenKeyEx(root, path, 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  RegCloseKey(h);
  return true;
}

}  // namespace

std::string WithYear(const std::string& text, const std::string& year) {
  return Replace(text, kYearPlaceholder, year);
}

std::string RegistryValue::AsText() const {
  switch (kind) {
    case Kind::Text:
      return text;
    case Kind::Number:
      return std::to_string(number);
    case Kind::Bytes:
      return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    case Kind::Empty:
      break;
  }
  return {};
}

QN7_Enviroment::QN7_Enviroment() {
  for (int i = 0; i < kRows; ++i) {
    QN7_Enviroment_part& part = rows_[static_cast<std::size_t>(i)];
    part.key = kTable[i].key;
    part.Path = kTable[i].path;
    part.Name = kTable[i].name;
    part.Value = kTable[i].value;
    part.RegType = kTable[i].type;
  }
}

Long QN7_Enviroment::YearText(Integer Index) const {
  if (Index < 0 || Index >= kYears) throw RuntimeError(Err::SubscriptOutOfRange);
  return kYearValues[Index];
}

bool QN7_Enviroment::ProgramVersionExist(Long myYear) const {
  for (int i = 0; i < 4; ++i)
    if (kYearValues[i + 1] == myYear) return exists_[static_cast<std::size_t>(i)];
  return false;
}

QN7_Enviroment_part& QN7_Enviroment::RegPosition(Integer Index) {
  if (Index < 1 || Index > kRows) throw RuntimeError(Err::SubscriptOutOfRange);
  return rows_[static_cast<std::size_t>(Index - 1)];
}

// ---- Presence and removal ----------------------------------------------------------------------

bool QN7_Enviroment::CheckIfOneVesionExist(Long myYear) {
  const std::string y = std::to_string(myYear);
  for (const QN7_Enviroment_part& row : rows_) {
    const std::string path = WithYear(row.Path, y);
    const std::string name = WithYear(row.Name, y);
    if (Contains(path, y) && KeyOpens(row.Root(), path)) return true;
    if (Contains(name, y) && KeyOpens(row.Root(), path)) {
      if (Contains(GetRegistryValue(row.Root(), path, ValueNameOf(name)).AsText(), y)) return true;
    }
  }
  return false;
}

void QN7_Enviroment::CheckIfAllVesionExist() {
  for (int i = 0; i < 4; ++i) exists_[static_cast<std::size_t>(i)] = CheckIfOneVesionExist(kYearValues[i + 1]);
}

bool QN7_Enviroment::ProgramVersionDelete(Integer YearIndex, Integer /*ReplacementYearIndex*/) {
  const std::string y = std::to_string(YearText(YearIndex));
  bool result = true;
  for (const QN7_Enviroment_part& row : rows_) {
    const std::string path = WithYear(row.Path, y);
    const std::string name = WithYear(row.Name, y);
    if (Contains(path, y) && KeyOpens(row.Root(), path)) {
      if (!DeleteAKeyAndSUBKeys(row.Root(), path)) result = false;
    } else if (Contains(name, y)) {
      HKEY h = 0;
      if (RegOpenKeyEx(row.Root(), path, 0, KEY_ALL_ACCESS, &h) == ERROR_SUCCESS) {
        RegDeleteValue(h, ValueNameOf(name));  // a missing value is no failure
        RegCloseKey(h);
      }
    }
  }
  return result;
}

bool QN7_Enviroment::Tellvara_Delete() { return DeleteAKeyAndSUBKeys(HKEY_CURRENT_USER, "Software\\Tellvara"); }

bool QN7_Enviroment::DeleteAKeyAndSUBKeys(HKEY key, const std::string& Path) {
  try {
    DeleteSubKeys(key, Path);
    RegDeleteKey(key, Path);
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

std::vector<std::string> QN7_Enviroment::SubKeyNamesOf(HKEY opened) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0;; ++i) {
    char buffer[256];
    std::memset(buffer, 0, sizeof buffer);
    if (RegEnumKey(opened, i, buffer, sizeof buffer) != ERROR_SUCCESS) break;
    names.emplace_back(buffer);
  }
  return names;
}

void QN7_Enviroment::DeleteSubKeys(HKEY root, const std::string& path) {
  HKEY h = 0;
  if (RegOpenKeyEx(root, path, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) {
    MsgBox("Error opening key '" + path + "'", vbOKOnly);
    return;
  }
  for (const std::string& name : SubKeyNamesOf(h)) {
    DeleteSubKeys(root, path + "\\" + name);
    RegDeleteKey(h, name);
  }
  RegCloseKey(h);
}

// ---- Association and icon ----------------------------------------------------------------------

std::string QN7_Enviroment::AssociationYear() {
  const QN7_Enviroment_part& row = rows_[kAssociationRow - 1];
  std::string text = GetRegistryValue(row.Root(), row.Path, ValueNameOf(row.Name)).AsText();
  std::string packed;
  for (char c : text)
    if (c != '"' && c != ' ') packed += c;
  std::string found;
  for (Integer i = 1; i <= YearText_Nr(); ++i) {
    const std::string year = std::to_string(YearText(i));
    if (Contains(packed, year)) found = year;  // the last matching year of the list wins
  }
  return found;
}

std::string QN7_Enviroment::Standard_Icon() {
  icon_ = WithYear(rows_[kIconRow - 1].Value, AssociationYear());
  return icon_;
}

void QN7_Enviroment::SetStandard_Icon(const std::string& ValueIn) {
  icon_ = ValueIn;
  const QN7_Enviroment_part& row = rows_[kIconRow - 1];
  const std::string path = WithYear(row.Path, AssociationYear());
  HKEY h = 0;
  if (RegCreateKey(row.Root(), path, &h) != ERROR_SUCCESS) return;
  RegSetValueEx(h, ValueNameOf(row.Name), 0, static_cast<std::uint32_t>(row.RegType),
                reinterpret_cast<const Byte*>(ValueIn.c_str()), static_cast<std::uint32_t>(ValueIn.size() + 1));
  RegCloseKey(h);
}

// ---- General registry operations ---------------------------------------------------------------

RegistryValue QN7_Enviroment::GetRegistryValue(HKEY hKey, const std::string& KeyName, const std::string& ValueName,
                                                const RegistryValue& DefaultValue) {
  RegistryValue result = DefaultValue;
  HKEY h = 0;
  if (RegOpenKeyEx(hKey, KeyName, 0, KEY_READ, &h) != ERROR_SUCCESS) return result;
  std::uint32_t type = 0;
  std::vector<Byte> data;
  if (Registry().RegQueryValue(h, ValueName, &type, &data) == ERROR_SUCCESS) {
    switch (type) {
      case REG_SZ:
      case REG_EXPAND_SZ: {
        std::size_t n = data.size();
        if (n > 0 && data[n - 1] == 0) --n;
        result = RegistryValue{};
        result.kind = RegistryValue::Kind::Text;
        result.text.assign(reinterpret_cast<const char*>(data.data()), n);
        break;
      }
      case REG_BINARY:
        result = RegistryValue{};
        result.kind = RegistryValue::Kind::Bytes;
        result.bytes = data;
        break;
      case REG_DWORD: {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4 && i < data.size(); ++i) v |= static_cast<std::uint32_t>(data[i]) << (8 * i);
        result = RegistryValue{};
        result.kind = RegistryValue::Kind::Number;
        result.number = static_cast<Long>(v);
        break;
      }
      case REG_MULTI_SZ: {
        const std::size_t n = data.size() >= 2 ? data.size() - 2 : 0;
        result = RegistryValue{};
        result.kind = RegistryValue::Kind::Text;
        result.text.assign(reinterpret_cast<const char*>(data.data()), n);
        break;
      }
      default:
        break;
    }
  }
  RegCloseKey(h);
  return result;
}

}  // namespace qn7
