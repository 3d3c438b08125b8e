#pragma once
// The registry the program keeps its settings in: a tree of keys with typed values, one file per
// root in the user's configuration folder. It answers the Windows registry calls the program is
// written against (same arguments, same result codes), and a handier C++ interface beside them.
//
// Key paths use "\" between names and are compared without regard to letter case; a key keeps the
// case it was created with. HKEY_CLASSES_ROOT is the machine root's "Software\Classes". The
// current user's "Control Panel\International" answers the locale's number signs (sDecimal,
// sThousand, sMonDecimalSep, sMonThousandSep, sList) unless the program has written its own.
// Every change is written to disk at once, through a temporary file and a rename.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// A key handle: one of the predefined roots, or a handle returned by an open or create call.
using HKEY = std::uint32_t;

constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

// Result codes.
constexpr Long ERROR_SUCCESS = 0;
constexpr Long ERROR_FILE_NOT_FOUND = 2;
constexpr Long ERROR_ACCESS_DENIED = 5;
constexpr Long ERROR_INVALID_HANDLE = 6;
constexpr Long ERROR_WRITE_FAULT = 29;
constexpr Long ERROR_INVALID_PARAMETER = 87;
constexpr Long ERROR_DISK_FULL = 112;
constexpr Long ERROR_BAD_PATHNAME = 161;
constexpr Long ERROR_MORE_DATA = 234;
constexpr Long ERROR_NO_MORE_ITEMS = 259;
constexpr Long ERROR_KEY_DELETED = 1018;

// Value types.
constexpr std::uint32_t REG_NONE = 0;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_BINARY = 3;
constexpr std::uint32_t REG_DWORD = 4;
constexpr std::uint32_t REG_MULTI_SZ = 7;
constexpr std::uint32_t REG_QWORD = 11;

// Access rights of an opened key.
constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
constexpr std::uint32_t KEY_SET_VALUE = 0x0002;
constexpr std::uint32_t KEY_CREATE_SUB_KEY = 0x0004;
constexpr std::uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr std::uint32_t KEY_NOTIFY = 0x0010;
constexpr std::uint32_t KEY_READ = 0x20019;
constexpr std::uint32_t KEY_WRITE = 0x20006;
constexpr std::uint32_t KEY_EXECUTE = 0x20019;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;
constexpr std::uint32_t MAXIMUM_ALLOWED = 0x02000000;

// Dispositions of RegCreateKeyEx.
constexpr std::uint32_t REG_CREATED_NEW_KEY = 1;
constexpr std::uint32_t REG_OPENED_EXISTING_KEY = 2;

class RegistryStore {
 public:
  // How a root's file was found when it was read.
  struct LoadStatus {
    enum class State {
      Ok,           // read, or no file yet
      Damaged,      // bad header or syntax: the file was renamed aside and the root starts empty
      Unsupported,  // written by a newer version: kept untouched, the root is read-only this run
      Unreadable,   // could not be read (permissions, i/o): kept untouched, read-only this run
    };
    State state = State::Ok;
    std::filesystem::path file;
    std::filesystem::path keptAs;  // where a damaged file now lies
    std::string message;           // for the user; empty when Ok

    bool ok() const noexcept { return state == State::Ok; }
  };

  // Reads the roots' files in `folder` (created when the first change is saved).
  explicit RegistryStore(std::filesystem::path folder);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  const std::filesystem::path& Folder() const noexcept { return folder_; }
  LoadStatus LoadStatusOf(HKEY root) const;
  // The messages of every root that did not load cleanly, and of the last failed save.
  std::vector<std::string> Problems() const;
  // Why the last change could not be saved; empty when it was.
  std::string LastSaveError() const;

  // ---- the Windows calls ----
  // Reserved and unused arguments are kept so that calls read like the originals.
  Long RegOpenKeyEx(HKEY key, std::string_view subKey, std::uint32_t options, std::uint32_t samDesired, HKEY* result);
  Long RegCreateKeyEx(HKEY key, std::string_view subKey, std::uint32_t reserved, const char* keyClass,
                      std::uint32_t options, std::uint32_t samDesired, const void* securityAttributes,
                      HKEY* result, std::uint32_t* disposition);
  Long RegCreateKey(HKEY key, std::string_view subKey, HKEY* result);
  Long RegCloseKey(HKEY key);
  Long RegSetValueEx(HKEY key, std::string_view valueName, std::uint32_t reserved, std::uint32_t type,
                     const Byte* data, std::uint32_t dataSize);
  Long RegDeleteValue(HKEY key, std::string_view valueName);
  // Fails with ERROR_ACCESS_DENIED while the key has subkeys. An empty subKey deletes `key` itself.
  Long RegDeleteKey(HKEY key, std::string_view subKey);
  // Deletes the key with everything under it.
  Long RegDeleteTree(HKEY key, std::string_view subKey);
  // `nameSize` counts characters with the closing zero.
  Long RegEnumKey(HKEY key, std::uint32_t index, char* name, std::uint32_t nameSize);

  // Forms with owned buffers.
  Long RegEnumKey(HKEY key, std::uint32_t index, std::string& name);
  Long RegEnumValue(HKEY key, std::uint32_t index, std::string& name, std::uint32_t* type, std::vector<Byte>* data);
  Long RegQueryValue(HKEY key, std::string_view valueName, std::uint32_t* type, std::vector<Byte>* data);

  // ---- handier forms: a root (or open key), a path under it and a value name ----
  bool KeyExists(HKEY root, std::string_view path);
  bool ValueExists(HKEY root, std::string_view path, std::string_view name);
  // A text value (REG_SZ, REG_EXPAND_SZ or untyped) up to its first zero; `fallback` otherwise.
  std::string GetString(HKEY root, std::string_view path, std::string_view name, std::string_view fallback = {});
  // A REG_DWORD value; `fallback` when missing or of another type.
  std::uint32_t GetDword(HKEY root, std::string_view path, std::string_view name, std::uint32_t fallback = 0);
  // A value's bytes of any type.
  std::optional<std::vector<Byte>> GetBinary(HKEY root, std::string_view path, std::string_view name);
  // The Set forms create the key when missing; true when the change was saved.
  bool SetString(HKEY root, std::string_view path, std::string_view name, std::string_view value,
                 std::uint32_t type = REG_SZ);
  bool SetDword(HKEY root, std::string_view path, std::string_view name, std::uint32_t value);
  bool SetBinary(HKEY root, std::string_view path, std::string_view name, const std::vector<Byte>& value);
  bool DeleteValue(HKEY root, std::string_view path, std::string_view name);
  std::vector<std::string> SubKeyNames(HKEY root, std::string_view path);
  std::vector<std::string> ValueNames(HKEY root, std::string_view path);

 private:
  struct Impl;
  std::filesystem::path folder_;
  std::unique_ptr<Impl> impl_;
  mutable std::recursive_mutex mutex_;
};

// The program's registry, on the configuration folder (ConfigFolder()). Opened on first use, and
// opened anew when the configuration folder has changed (tests point it at their own folder).
RegistryStore& Registry();
// Forgets the program's registry; the next Registry() reads the files again.
void ResetRegistry();

// The Windows calls on the program's registry.
Long RegOpenKeyEx(HKEY key, std::string_view subKey, std::uint32_t options, std::uint32_t samDesired, HKEY* result);
Long RegCreateKey(HKEY key, std::string_view subKey, HKEY* result);
Long RegCloseKey(HKEY key);
Long RegSetValueEx(HKEY key, std::string_view valueName, std::uint32_t reserved, std::uint32_t type, const Byte* data,
                   std::uint32_t dataSize);
Long RegDeleteValue(HKEY key, std::string_view valueName);
Long RegDeleteKey(HKEY key, std::string_view subKey);
Long RegDeleteTree(HKEY key, std::string_view subKey);
Long RegEnumKey(HKEY key, std::uint32_t index, char* name, std::uint32_t nameSize);

}  // namespace qn7
