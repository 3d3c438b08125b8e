#pragma once
// The site maps of the site selection window: Sweden (`Karta`) and Estonia (`Estonia`) in user
// scales of degrees (x the longitude east, y the latitude), the coast, lake and border outlines
// of data/Climate/site_map_outlines.txt under the dots of the listed sites and the marker of the
// selected one.
#include <string>
#include <vector>

#include "dialogs/climate/climate_file_list.h"
#include "platform/canvas.h"

namespace qn7 {

enum class SiteMapKind {
  SwedenListed,  // the list rebuilt: dots only
  SwedenShown,   // a site shown: dots and marker
  Estonia,
};

struct SiteMapScale {
  double left, top, right, bottom;
};
SiteMapScale SiteMapScaleOf(SiteMapKind kind);

struct MapOutline {
  char kind = 'C';  // C coast, L lake shore, B national border
  std::vector<CanvasPoint> points;
};

// The outlines of the file, read once; empty when the file is missing or damaged.
const std::vector<MapOutline>& SiteMapOutlines(const std::string& climateFolder);
// Reads an outline file; false when it cannot be read whole.
bool ReadMapOutlines(const std::string& path, std::vector<MapOutline>& outlines);

// The sea behind the outlines.
inline constexpr Long kSiteMapSea = 0xF5E6D2;

// The outlines in the picture's scale: coast and lake shores solid, borders dotted.
void DrawMapOutlines(Canvas& picture, const std::vector<MapOutline>& outlines);
// A disc filled in `fill` with a rim in `rim`, radius in horizontal units.
void DrawMapDot(Canvas& picture, double x, double y, double radius, Long fill, Long rim);

// Clears the picture, sets its scale and draws the outlines, the listed rows' dots and, with
// markerRow 0 or more, the marker of that row.
void DrawSiteMap(Canvas& picture, SiteMapKind kind, const std::vector<MapOutline>& outlines,
                 const ClimateFileList& list, bool oldSites, Integer markerRow);

}  // namespace qn7
