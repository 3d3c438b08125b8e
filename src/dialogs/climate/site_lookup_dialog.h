#pragma once
// The site look-up window StandardClimateFiles: a Swedish locality found among the localities
// that refer to a climate-file site, in the complete list, by county and locality, or by post
// code, or by a click on the map; it shows the locality's description and marks it on a map of
// Sweden. It only looks up: nothing of the project changes.
#include <memory>

#include "model/climate/post_nr_class.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kStandardClimateFilesName[] = "StandardClimateFiles";
// The map's scale: longitude 7..23 across, latitude 69..55 down; a point is drawn at
// x = longitude - (latitude - 15) / 50.
inline constexpr double kLookupMapLeft = 7, kLookupMapTop = 69, kLookupMapRight = 23, kLookupMapBottom = 55;
inline constexpr double kLookupShortList = 2400, kLookupLongList = 6500;
inline double LookupMapX(double latitude, double longitude) { return longitude - (latitude - 15) / 50; }
inline double LookupLongitude(double x, double y) { return x + (y - 15) / 50; }

class SiteLookupDialog {
 public:
  // The map picture, set by the window.
  Canvas* Picture1 = nullptr;

  void Form_Load(FormAccess& form);
  void Combo1_Click(FormAccess& form);
  void List1_Click(FormAccess& form, int index);
  void Text3_Change(FormAccess& form, int index);
  void Picture1_MouseDown(FormAccess& form, double x, double y);

  // The map with a marker at (x, y) in map units; none for a record of no position.
  void DrawMap(bool marker, double x = 0, double y = 0);
  PostNr_Class& table();
  Long ShownRecord = 0;
  // The first list's height for the mode, twips (the window sizes the list by it).
  double ListHeight = kLookupLongList;

 private:
  void Describe(FormAccess& form, Long record);
  void Mark(Long record);
  std::unique_ptr<PostNr_Class> table_;
};

}  // namespace qn7
