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

constexpr const char* kCrLf = "\r\n";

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

bool IsPlaceholderWord(const std::string& text) {
  return text == "FETCH" || text == "ALL" || text == "DATE" || text == kMruListValue ||
         text == "CHAR_FOR_EACH_VERSION" || text == "DIGIT_FOR_ALL_ITEM";
}

std::string TextUpToNul(const std::vector<Byte>& data) {
  std::size_t n = 0;
  while (n < data.size() && data[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(data.data()), n);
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

void QN7_Enviroment::RecursiveDeleteKey(HKEY section, std::string key_name) {
  if (!key_name.empty() && key_name.back() == '\\') key_name.pop_back();
  DeleteSubKeys(section, key_name);
  const std::size_t cut = key_name.rfind('\\');
  if (cut == std::string::npos) {
    RegDeleteKey(section, key_name);
    return;
  }
  HKEY parent = 0;
  if (RegOpenKeyEx(section, key_name.substr(0, cut), 0, KEY_ALL_ACCESS, &parent) != ERROR_SUCCESS) {
    MsgBox("Error opening parent key", vbOKOnly);
    return;
  }
  RegDeleteKey(parent, key_name.substr(cut + 1));
  RegCloseKey(parent);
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

void QN7_Enviroment::SetActQN7(const std::string& RootDir) {
  const std::string longExe = std::string("C:\\Program Files\\QN7 ") + kYearPlaceholder + "\\Qn7_" + kYearPlaceholder + ".exe";
  const std::string folder = std::string("C:\\Program Files\\QN7 ") + kYearPlaceholder;
  const std::string newExe = RootDir + "\\Qn7_" + kYearPlaceholder + ".exe";
  auto place = [&](const std::string& text) {
    return WithYear(Replace(Replace(text, longExe, newExe), folder, RootDir), "2012");
  };
  for (const QN7_Enviroment_part& row : rows_) {
    if (row.RegType != 1 || IsPlaceholderWord(row.Value) || IsPlaceholderWord(row.Name)) continue;
    const std::string path = place(row.Path);
    const std::string name = ValueNameOf(place(row.Name));
    const std::string value = place(row.Value);
    HKEY h = 0;
    if (RegCreateKey(row.Root(), path, &h) != ERROR_SUCCESS) continue;
    RegSetValueEx(h, name, 0, REG_SZ, reinterpret_cast<const Byte*>(value.c_str()),
                  static_cast<std::uint32_t>(value.size() + 1));
    RegCloseKey(h);
  }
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

std::string QN7_Enviroment::GetEnumValue(HKEY hRoot, const std::string& key_name) {
  HKEY h = 0;
  if (RegOpenKeyEx(hRoot, key_name, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return {};
  std::string lines;
  for (std::uint32_t i = 0;; ++i) {
    std::string name;
    std::uint32_t type = 0;
    std::vector<Byte> data;
    if (Registry().RegEnumValue(h, i, name, &type, &data) != ERROR_SUCCESS) break;
    if (name.empty() && data.empty()) continue;
    std::string typeName;
    std::string shown;
    switch (type) {
      case 0:
        typeName = "REG_NONE";
        break;
      case 1:
        typeName = "REG_SZ";
        shown = TextUpToNul(data);
        break;
      case 2:
        typeName = "REG_EXPAND_SZ";
        shown = TextUpToNul(data);
        break;
      case 7:
        typeName = "REG_MULTI_SZ";
        shown = TextUpToNul(data);
        break;
      case 8:
        typeName = "REG_RESOURCE_LIST";
        shown = TextUpToNul(data);
        break;
      case 10:
        typeName = "REG_RESOURCE_REQUIREMENTS_LIST";
        shown = TextUpToNul(data);
        break;
      case 3: {
        typeName = "REG_BINARY";
        std::string bytes;
        for (std::size_t k = 0; k < data.size() && k < 19; ++k) bytes += data[k] < 32 ? '.' : static_cast<char>(data[k]);
        shown = Cp1252ToUtf8(bytes);
        break;
      }
      case 4: {
        typeName = "DWORD";
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4 && k < data.size(); ++k) v |= static_cast<std::uint32_t>(data[k]) << (8 * k);
        shown = "0x" + Hex(static_cast<Long>(v));
        break;
      }
      case 6:
        typeName = "REG_LINK";
        break;
      default:
        typeName = "UNKNOWN";
        if (!data.empty()) shown.assign(reinterpret_cast<const char*>(data.data()), data.size() - 1);
        break;
    }
    lines += "\t" + (name.empty() ? std::string("(Default)") : name) + ": \t" + shown + "\t [" + typeName + "]" + kCrLf;
  }
  RegCloseKey(h);
  return lines;
}

void QN7_Enviroment::GetKeyAndSubKey(HKEY hRoot, std::string key_name) {
  if (!key_name.empty() && key_name.back() == '\\') key_name.pop_back();
  report_ = key_name + kCrLf;
  const std::string values = GetEnumValue(hRoot, key_name);
  if (!values.empty()) report_ += values + kCrLf;
  GetRecursiveSubkeys(hRoot, key_name);
}

void QN7_Enviroment::GetRecursiveSubkeys(HKEY hRoot, const std::string& key_name) {
  HKEY h = 0;
  if (RegOpenKeyEx(hRoot, key_name, 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return;
  const std::vector<std::string> names = SubKeyNamesOf(h);
  RegCloseKey(h);
  for (const std::string& name : names) {
    const std::string sub = key_name + "\\" + name;
    report_ += sub + kCrLf;
    const std::string values = GetEnumValue(hRoot, sub);
    if (!values.empty()) report_ += values + kCrLf;
    GetRecursiveSubkeys(hRoot, sub);
  }
}

}  // namespace qn7
