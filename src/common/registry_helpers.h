#pragma once
// Registry values of the program and the temporary folder: the few calls the program's code
// makes on the registry store, with the classic behaviour that failures give an empty text or 0
// and are never reported.
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "common/value_ref.h"
#include "platform/registry_store.h"

namespace qn7 {

// The program's own key under HKEY_CURRENT_USER.
inline constexpr std::string_view kProgramRegKey = "Software\\Tellvara\\QN7_2017";

// A text value (REG_SZ or untyped) up to its first zero; empty when missing or of another type.
std::string GetRegString(HKEY root, std::string_view subKey, std::string_view valueName);
// Creates the key when missing and writes a REG_SZ value; failures are not reported.
void SetRegString(HKEY root, std::string_view subKey, std::string_view valueName, std::string_view text);
// A REG_DWORD value; 0 when missing or of another type.
Long GetRegDword(HKEY root, std::string_view subKey, std::string_view valueName);
void SetRegDword(HKEY root, std::string_view subKey, std::string_view valueName, Long value);
// Deletes the key; a key with sub-keys of its own is left alone.
void DeleteRegKey(HKEY root, std::string_view subKey);

// Saves a field under the program key ("Save") or reads it back ("Read"). The type name says how
// the value is kept: "String" as a text, "Long" as a 32-bit number. Reading converts to the
// field's own type: a missing text value reads as empty (0 for a number field), a missing number
// as 0; a number too large for the field raises error 6. A direction or type name that is not
// one of these (exact case) shows a message and changes nothing.
void Transfer_One_FromTo_Reg(const std::string& direction, ValueRef value, const std::string& typeName,
                             const std::string& valueName);

// The system's temporary folder with its closing separator; empty when the system gives none.
std::string GetTempFolder();

}  // namespace qn7
