#pragma once
// The record that names the climate to load; the loader and the data-file finder both fill it.
#include <string>

#include "runtime/types.h"

namespace qn7 {

// The climate to load and, after a load, the loaded climate's file names.
struct ClimateToBeLoadRecord {
  std::string String1, String2, String3, String4;
  // The site number of the last load.
  Long SiteNr = 0;
  std::string FileName;      // the climate file's name without folder
  std::string FileNameFull;  // its full path
  std::string Dir;
  // The site's display name: for a ".clm" file the text between the site number and the first
  // "." of the file name; for an old site its "version 2000" name. The data-file finder puts the
  // climate file name it resolved here.
  std::string FileIdText;
  bool operator==(const ClimateToBeLoadRecord&) const = default;
};

// The record of the current project.
ClimateToBeLoadRecord& ClimateToBeLoad();

}  // namespace qn7
