/*
 * Reads the map outlines from a text file, keeps them per climate folder and draws them with the
 * site dots on a canvas scaled in degrees. DrawSiteMap sets the scale first, then lays outlines,
 * dots and marker over each other in that order. The outline and dot routines draw in whatever
 * scale the canvas has, so other maps can use them after setting their own.
 */
#include "dialogs/climate/site_maps.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace qn7 {

namespace {

// Colours are written blue, green, red from the high byte down, so 0x0000FF is red and 0x00FFFF
// yellow.
constexpr Long kMapRed = 0x0000FF;
constexpr Long kMapYellow = 0x00FFFF;
constexpr Long kMapBlack = 0x000000;
constexpr Long kMapCoast = 0x5A5A5A;
constexpr Long kMapLake = 0xB48C64;
constexpr Long kMapBorder = 0x9696C8;
constexpr double kDotRadius = 0.2;
constexpr double kMarkerRadius = 0.5;
constexpr Integer kFillSolid = 0;
constexpr Integer kFillTransparent = 1;
constexpr Integer kDrawDot = 2;
constexpr Integer kDrawSolid = 0;

}  // namespace

void DrawMapDot(Canvas& c, double x, double y, double radius, Long fill, Long rim) {
  c.SetFillColor(fill);
  c.SetFillStyle(kFillSolid);
  c.Circle(x, y, radius, fill);
  // The second circle draws the rim alone. The canvas is left with the transparent style, so later
  // filled drawing has to set its own.
  c.SetFillStyle(kFillTransparent);
  c.Circle(x, y, radius, rim);
}

void DrawMapOutlines(Canvas& picture, const std::vector<MapOutline>& outlines) {
  for (const MapOutline& o : outlines) {
    picture.SetDrawStyle(o.kind == 'B' ? kDrawDot : kDrawSolid);
    picture.Polyline(o.points, o.kind == 'C' ? kMapCoast : o.kind == 'L' ? kMapLake : kMapBorder);
  }
  // The dots drawn next would otherwise get dotted rims when the last outline is a border.
  picture.SetDrawStyle(kDrawSolid);
}

// The top value is greater than the bottom one, so north is up.
SiteMapScale SiteMapScaleOf(SiteMapKind kind) {
  switch (kind) {
    case SiteMapKind::SwedenListed: return {8.65, 69, 26, 54.3};
    case SiteMapKind::SwedenShown: return {8.15, 69.2, 26, 54.3};
    case SiteMapKind::Estonia: return {21.0, 59.75, 28.5, 57.5};
  }
  return {8.65, 69, 26, 54.3};
}

// The outlines are collected apart and handed over at the end, so a false return leaves the
// caller's list as it was.
bool ReadMapOutlines(const std::string& path, std::vector<MapOutline>& outlines) {
  std::ifstream in(path);
  if (!in) return false;
  std::vector<MapOutline> read;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream head(line);
    MapOutline o;
    int count = 0;
    // A head line such as "C 3" promises three lines of x and y. Blank lines and # lines are
    // skipped between outlines but not among the points, where they make the whole read fail.
    if (!(head >> o.kind >> count) || count < 2 || count > 1000000 || (o.kind != 'C' && o.kind != 'L' && o.kind != 'B'))
      return false;
    o.points.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      double x = 0, y = 0;
      if (!std::getline(in, line)) return false;
      std::istringstream p(line);
      if (!(p >> x >> y)) return false;
      o.points.push_back({x, y});
    }
    read.push_back(std::move(o));
  }
  outlines = std::move(read);
  return true;
}

const std::vector<MapOutline>& SiteMapOutlines(const std::string& climateFolder) {
  static std::map<std::string, std::vector<MapOutline>> cache;
  auto it = cache.find(climateFolder);
  if (it == cache.end()) {
    std::vector<MapOutline> outlines;
    // The result is not tested: a failed read leaves the list empty, and that is cached too, so
    // the file is not tried again for this folder while the program runs. References handed out
    // stay valid when other folders are added, as map entries do not move.
    ReadMapOutlines((std::filesystem::path(climateFolder) / "site_map_outlines.txt").string(), outlines);
    it = cache.emplace(climateFolder, std::move(outlines)).first;
  }
  return it->second;
}

void DrawSiteMap(Canvas& picture, SiteMapKind kind, const std::vector<MapOutline>& outlines,
                 const ClimateFileList& list, bool oldSites, Integer markerRow) {
  const SiteMapScale s = SiteMapScaleOf(kind);
  picture.SetBackColor(kSiteMapSea);
  picture.Cls();
  picture.Scale(s.left, s.top, s.right, s.bottom);
  DrawMapOutlines(picture, outlines);
  for (int i = 0; i <= list.LastRow; ++i) {
    if (!list.Listed(i, oldSites)) continue;
    const SiteEntry& e = list.Rows[static_cast<std::size_t>(i)];
    // The list holds longitudes with east negative, so the sign is turned for the map: -18 is
    // drawn at x = 18.
    DrawMapDot(picture, -e.Longitud, e.Latitud, kDotRadius, kMapRed, kMapBlack);
  }
  // A row outside the list, such as -1, draws no marker. The marked row need not be among those
  // listed, and its larger disc covers the dot beneath.
  if (markerRow >= 0 && markerRow <= list.LastRow) {
    const SiteEntry& e = list.Rows[static_cast<std::size_t>(markerRow)];
    DrawMapDot(picture, -e.Longitud, e.Latitud, kMarkerRadius, kMapYellow, kMapBlack);
  }
}

}  // namespace qn7
