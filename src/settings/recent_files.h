#pragma once
// The main window's table of recent-file texts that SetIndivid fills: kind 1 the whole path,
// kind 2 its folder, kind 3 its file name, for entries 1..15 (the table holds kinds 0..3 and
// entries 0..25; any other index is error 9). The main window owns one and hands it to
// ProgramSettings::SetIndivid together with its menus.
#include <array>
#include <string>

namespace qn7 {

class FileMemmoryAreasTable {
 public:
  static constexpr int kKinds = 3;     // 0..3
  static constexpr int kEntries = 25;  // 0..25

  std::string& operator()(int kind, int entry);

 private:
  std::array<std::array<std::string, kEntries + 1>, kKinds + 1> cells_;
};

// A recent file split for the File menu: the folder (up to the last "\" or "/"), the name after
// it, the name without a ".qn7" ending (any letter case) and the menu caption
// "name (folder)", the folder cut to 60 characters and "...)" when longer.
struct RecentFileParts {
  std::string folder;
  std::string fileName;
  std::string caption;
};
RecentFileParts SplitRecentFile(const std::string& entry);

}  // namespace qn7
