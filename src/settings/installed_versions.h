#pragma once
// The registry traces of the program's earlier versions (2007, 2010, 2012, 2013): the project-file
// association, the maker's program keys, shell caches, uninstall and path entries. A table of 35
// registry locations with a four-character year placeholder drives the detection of installed
// versions, the removal of one version's traces, the icon of project files and the deletion of
// the maker's whole settings tree. Everything works on the program's registry store.
//
// Each user (the registry clean-up dialog, the start-up file dialog, the start-up form on the
// command "reset") makes its own instance.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "platform/registry_store.h"

namespace qn7 {

// The placeholder that stands for a version's year in a location's path, name or value.
inline constexpr const char* kYearPlaceholder = "\xC2\xA4\xC2\xA4\xC2\xA4\xC2\xA4";  // "¤¤¤¤"

// One registry location of a version's traces.
class QN7_Enviroment_part {
 public:
  Long key = -99;                // root: HKEY_CLASSES_ROOT, HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE
  std::string Path = "UNSET";    // key path under the root
  std::string Name = "STANDARD"; // value name, or STANDARD / ALL / CHAR_FOR_EACH_VERSION / DIGIT_FOR_ALL_ITEM
  std::string Value = "FETCH";   // data as the version wrote it, or FETCH / ALL / DATE / ALL_OF(11)
  Long RegType = 1;              // 0 none, 1 text, 3 bytes, 4 32-bit number

  HKEY Root() const { return static_cast<HKEY>(static_cast<std::uint32_t>(key)); }
};

// What GetRegistryValue read: a text, a 32-bit number, bytes, or nothing (the default).
struct RegistryValue {
  enum class Kind { Empty, Text, Number, Bytes };
  Kind kind = Kind::Empty;
  std::string text;
  Long number = 0;
  std::vector<Byte> bytes;

  // The value as text: a number in decimal, bytes as their Windows-1252 characters.
  std::string AsText() const;
};

class QN7_Enviroment {
 public:
  static constexpr int kRows = 35;
  static constexpr int kYears = 6;  // YearText 0..5

  QN7_Enviroment();

  // 0, 2007, 2010, 2012, 2013, 0 for Index 0..5; error 9 outside.
  Long YearText(Integer Index) const;
  // Known versions: YearText(1) .. YearText(YearText_Nr).
  Integer YearText_Nr() const { return 4; }
  // The presence flag the last CheckIfAllVesionExist stored for 2007, 2010, 2012 or 2013; false
  // for any other year.
  bool ProgramVersionExist(Long myYear) const;

  Integer RegPosition_Nr() const { return kRows; }
  // Row Index (1..35); error 9 outside.
  QN7_Enviroment_part& RegPosition(Integer Index);

  // The icon project files show: row 4's value with the year of the association in row 18.
  std::string Standard_Icon();
  // Writes a new icon path into row 4's key for the year of the association.
  void SetStandard_Icon(const std::string& ValueIn);

  void CheckIfAllVesionExist();
  bool CheckIfOneVesionExist(Long myYear);
  // Deletes the maker's whole key of the current user.
  bool Tellvara_Delete();
  // Removes the traces of version YearText(YearIndex). ReplacementYearIndex changes nothing.
  bool ProgramVersionDelete(Integer YearIndex, Integer ReplacementYearIndex);
  bool DeleteAKeyAndSUBKeys(HKEY key, const std::string& Path);

  // A value of any type; the default (or nothing) when the key or value is missing or of a
  // type not handled.
  RegistryValue GetRegistryValue(HKEY hKey, const std::string& KeyName, const std::string& ValueName,
                                 const RegistryValue& DefaultValue = {});
  // The current icon text (the last one read or written).
  const std::string& IconText() const { return icon_; }

 private:
  // Every subkey of the key, depth first.
  void DeleteSubKeys(HKEY root, const std::string& path);
  // The year found in the association value of row 18 ("" when none).
  std::string AssociationYear();
  static std::vector<std::string> SubKeyNamesOf(HKEY opened);

  std::array<QN7_Enviroment_part, kRows> rows_;
  std::array<bool, 4> exists_{};  // 2007, 2010, 2012, 2013
  std::string icon_;
};

// Every "¤¤¤¤" of text replaced by year.
std::string WithYear(const std::string& text, const std::string& year);

}  // namespace qn7
