#include "common/registry_helpers.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/variant.h"
#include "platform/message_box.h"
#include "platform/system_values.h"

namespace qn7 {

namespace {

// The text of a text value (REG_SZ or untyped) up to its first zero; nothing when the key or the
// value is missing or the value is of another type.
std::optional<std::string> QueryRegString(HKEY root, std::string_view subKey, std::string_view valueName) {
  RegistryStore& reg = Registry();
  HKEY key = 0;
  if (reg.RegOpenKeyEx(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  std::optional<std::string> result;
  std::uint32_t type = 0;
  std::vector<Byte> data;
  if (reg.RegQueryValue(key, valueName, &type, &data) == ERROR_SUCCESS && (type == REG_SZ || type == REG_NONE)) {
    std::size_t n = 0;
    while (n < data.size() && data[n] != 0) ++n;
    result.emplace(reinterpret_cast<const char*>(data.data()), n);
  }
  reg.RegCloseKey(key);
  return result;
}

bool CheckDirection(const std::string& direction) {
  if (direction == "Save" || direction == "Read") return true;
  MsgBox("Error in Transfer_One_FromTo_Reg Direction=" + direction, vbOKOnly);
  return false;
}

void TypeMessage(const std::string& direction, const std::string& typeName) {
  MsgBox((direction == "Save" ? "Error printing in Transfer_One_FromTo_Reg Types="
                              : "Error reading in Transfer_One_FromTo_Reg Types=") +
             typeName,
         vbOKOnly);
}

}  // namespace

std::string GetRegString(HKEY root, std::string_view subKey, std::string_view valueName) {
  return QueryRegString(root, subKey, valueName).value_or(std::string());
}

void SetRegString(HKEY root, std::string_view subKey, std::string_view valueName, std::string_view text) {
  Registry().SetString(root, subKey, valueName, text, REG_SZ);
}

Long GetRegDword(HKEY root, std::string_view subKey, std::string_view valueName) {
  return static_cast<Long>(Registry().GetDword(root, subKey, valueName, 0));
}

void SetRegDword(HKEY root, std::string_view subKey, std::string_view valueName, Long value) {
  Registry().SetDword(root, subKey, valueName, static_cast<std::uint32_t>(value));
}

void DeleteRegKey(HKEY root, std::string_view subKey) { Registry().RegDeleteKey(root, subKey); }

void Transfer_One_FromTo_Reg(const std::string& direction, ValueRef value, const std::string& typeName,
                             const std::string& valueName) {
  if (!CheckDirection(direction)) return;
  const bool save = direction == "Save";
  if (typeName == "String") {
    if (save) {
      SetRegString(HKEY_CURRENT_USER, kProgramRegKey, valueName, CStr(value.Get()));
    } else {
      // A missing value is an empty tagged value: "" for a text field, 0 for a number field.
      std::optional<std::string> text = QueryRegString(HKEY_CURRENT_USER, kProgramRegKey, valueName);
      value.Assign(text ? Variant(std::move(*text)) : Variant());
    }
  } else if (typeName == "Long") {
    if (save)
      SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, valueName, CLng(value.Get()));
    else
      value.Assign(Variant(GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, valueName)));
  } else {
    TypeMessage(direction, typeName);
  }
}

std::string GetTempFolder() {
  if (TempFolder().empty()) return {};
  return TempFolderWithSeparator();
}

}  // namespace qn7
