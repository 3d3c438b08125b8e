#pragma once
// A list of result series chosen for the spreadsheet export, kept in a tagged text file: one
// value a line, "<Tag>value</>", Windows-1252 with CR LF. An entry names a result by its group,
// its variable and up to seven indexes; the items 1..count are the list (place 0 is never saved).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

struct ExcelData_Class {
  Integer Groupe = 0;
  Integer variable = 0;
  Integer Index_Nr = 0;
  Integer Index_1 = 0;
  Integer Index_2 = 0;
  Integer Index_3 = 0;
  Integer Index_4 = 0;
  Integer Index_5 = 0;
  Integer Index_6 = 0;

  // The entry's nine lines.
  void Save(std::vector<std::string>& lines) const;
  // The value of a tagged line: what stands between the first ">" and the closing "</>".
  static std::string ReadText(std::string_view line);
  // That value's leading number (the point the decimal sign), rounded half to even.
  static Integer ReadInteger(std::string_view line);
  bool operator==(const ExcelData_Class&) const = default;
};

class ExcelDatas_Class {
 public:
  static constexpr int kPlaces = 2501;  // 0..2500

  Integer Count = 0;

  // The item at place i, or nullptr (9 outside 0..2500).
  std::shared_ptr<const ExcelData_Class> DS(int i) const;
  void SetDS(int i, const ExcelData_Class& item);

  // Writes the list through a temporary file: the old file stays whole when anything fails.
  // Raises 9 for an empty place among 1..Count and 75 when the file cannot be written.
  void Save(const std::filesystem::path& FullFileName) const;
  // The inverse of Save. A damaged file (a missing count or item line, a tag out of place, an
  // item number out of order, more than 2500 items) shows what is wrong and changes nothing;
  // a missing file shows its name. False when nothing was read.
  bool load(const std::filesystem::path& FullFileName);
  // Reads nothing.
  static Variant ReadInteger() { return Variant(); }

 private:
  std::vector<std::shared_ptr<const ExcelData_Class>> items_ =
      std::vector<std::shared_ptr<const ExcelData_Class>>(kPlaces);
};

}  // namespace qn7
