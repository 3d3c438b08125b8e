#pragma once
// The head of a project file as the file stores it, for a preview of the file without taking its
// values: the ten description texts in the file's order (older files place them otherwise in the
// project) and the climate fields (from 200201 on four site texts, before that a site number).
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

struct ProjectFileHead {
  std::array<std::string, 10> texts;
  bool textsRead = false;
  std::array<std::string, 4> siteTexts;
  bool siteTextsRead = false;
  Integer siteNumber = 0;
  bool siteNumberRead = false;
  // The test-year site the file names, its name and data set, as the climate load reads them.
  Integer testYearSite = 0;
  std::string testYearSiteName;
  Integer generation = 0;
  // True: the read ends with ClimateIdentityNoted once the climate identity is noted, so that a
  // look at a file's site costs only the fields before it.
  bool stopAtClimate = false;
};

// Thrown by a read that notes its head with stopAtClimate once the climate identity is noted.
struct ClimateIdentityNoted {};

// Where the project reader notes the head of the file it reads; nullptr (the rule) notes nothing.
ProjectFileHead*& projectFileHeadNote();

}  // namespace qn7
