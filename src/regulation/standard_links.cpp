// The shipped climate-link list from its source table.
#include "regulation/standard_links.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "regulation/swedish_rules.h"

namespace qn7 {

namespace {

struct Place {
  Integer number = 0;
  double latitude = 0, longitude = 0;
};

// Splits at every tab and keeps empty fields, so a line with n tabs gives n + 1 strings: "S", tab,
// "3", tab, tab, "x" becomes "S", "3", "", "x". The result has at least one element, which lets
// BuildStandardLinks read f[0] without a size check. A trailing tab adds an empty field and so
// changes the count the row tests compare.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    out.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

// The file's numbers are written with a point whatever the user's locale.
bool Number(const std::string& text, double& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && (*first == ' ' || *first == '\t')) ++first;
  // std::from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
  if (first != last && *first == '+') ++first;
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(first, last, parsed);
  // The whole rest of the text must be the number: "12.5x" stops at the x and is refused, and so
  // is a trailing blank. `value` is only written after this test, so a failed call leaves it as it
  // was.
  if (error != std::errc() || end != last || first == last) return false;
  value = parsed;
  return true;
}

// Distance on the sphere's surface, in degrees of arc; near enough for choosing a neighbour.
double ArcDegrees(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  // A degree of longitude shrinks with the cosine of the latitude, here the mean of the two
  // points. Two places at 60° north that lie 2 degrees of longitude apart get x = 2 * 0.5 = 1, as
  // much as one degree of latitude.
  const double x = (lon2 - lon1) * std::cos((lat1 + lat2) / 2 * kRad);
  const double y = lat2 - lat1;
  return std::sqrt(x * x + y * y);
}

struct CountyZones {
  const char* county;
  Integer zone2008, zone2006;
};
// Zone I north, II middle, III south (2008); north 1 and south 2 (2006), as the older regulation
// sheet numbers its two zones. Åland is not Swedish:
// its climate is zoned as the Stockholm coast across the sea.
constexpr CountyZones kCounties[] = {
    {"Norrbottens län", 1, 1},     {"Västerbottens län", 1, 1},   {"Jämtlands län", 1, 1},
    {"Västernorrlands län", 2, 1}, {"Gävleborgs län", 2, 1},      {"Dalarnas län", 2, 1},
    {"Värmlands län", 2, 1},       {"Stockholms län", 3, 2},      {"Uppsala län", 3, 2},
    {"Södermanlands län", 3, 2},   {"Östergötlands län", 3, 2},   {"Jönköpings län", 3, 2},
    {"Kronobergs län", 3, 2},      {"Kalmar län", 3, 2},          {"Gotlands län", 3, 2},
    {"Blekinge län", 3, 2},        {"Skåne län", 3, 2},           {"Hallands län", 3, 2},
    {"Västra Götalands län", 3, 2}, {"Örebro län", 3, 2},
    {"Västmanlands län", 3, 2},    {"Ålands landskap", 3, 2},
};

// Compares the name exactly, so spelling, capitals and the encoding of letters such as å and ö
// must agree with kCounties. The pointer leads into that constant table; nullptr means the name is
// not in it.
const CountyZones* FindCounty(std::string_view county) {
  for (const CountyZones& c : kCounties)
    if (county == c.county) return &c;
  return nullptr;
}

}  // namespace

Integer CountyZoneBBR2008(std::string_view county) {
  const CountyZones* c = FindCounty(county);
  return c ? c->zone2008 : 0;
}

Integer CountyZoneBBR2006(std::string_view county) {
  const CountyZones* c = FindCounty(county);
  return c ? c->zone2006 : 0;
}

// Works in stages: every row is parsed into local lists, the counts are checked, each site gets
// its nearest locality, and only then is `rules` written. Each return of false comes before that
// last stage. Since neighbours are chosen after the whole table is read, locality and site rows
// may come in any order.
bool BuildStandardLinks(std::string_view table, Swedish_Roules_Class& rules, std::string& error) {
  std::vector<Place> localities;
  struct Site {
    FileLink_Class link;
    std::string county;
  };
  std::vector<Site> sites;
  int lineNr = 0;
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = table.find('\n', start);
    // A last line without a newline runs to the end of the table; `start` then becomes size + 1,
    // which ends the loop.
    if (end == std::string_view::npos) end = table.size();
    std::string_view line = table.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the number in an error message is the
    // line's place in the table.
    ++lineNr;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> f = Fields(line);
    const std::string where = "line " + std::to_string(lineNr);
    double nr = 0, lat = 0, lon = 0;
    // The field count is tested before f[1] and later fields are read, so the order of these
    // conditions matters. A row with the right letter but a bad number or count falls through to
    // the last branch and is reported there.
    if (f[0] == "F" && f.size() == 5 && Number(f[1], nr) && Number(f[3], lat) && Number(f[4], lon)) {
      localities.push_back({static_cast<Integer>(nr), lat, lon});
    } else if (f[0] == "S" && f.size() == 7 && Number(f[1], nr) && Number(f[5], lat) && Number(f[6], lon)) {
      // Checked before the zones are looked up, so no stored link gets the zone 0 that stands for
      // an unknown county.
      if (!FindCounty(f[4])) {
        error = where + ": unknown county " + f[4];
        return false;
      }
      Site s;
      s.link.IdNr = static_cast<Long>(nr);
      s.link.FileName = f[2];
      s.link.OrtName = f[3];
      s.link.Description = f[4];
      s.link.Latitude = static_cast<Single>(lat);
      s.link.Longitude = static_cast<Single>(lon);
      s.link.BBR19Zon = CountyZoneBBR2008(f[4]);
      s.link.BBR15Zon = CountyZoneBBR2006(f[4]);
      sites.push_back(std::move(s));
    } else {
      error = where + ": not a locality or site row";
      return false;
    }
  }
  // Must come before the search for neighbours: without localities `best` would stay null and be
  // dereferenced there. A table that is empty or holds only comments ends here too.
  if (localities.empty()) {
    error = "no FEBY12 localities";
    return false;
  }
  // Slot 0 is not used, so 255 of the 256 slots can hold sites: 255 sites pass, 256 are refused.
  if (sites.size() > static_cast<std::size_t>(Swedish_Roules_Class::kSlots - 1)) {
    error = "more sites than the list holds";
    return false;
  }
  for (Site& s : sites) {
    const Place* best = nullptr;
    double bestDistance = 0;
    for (const Place& p : localities) {
      const double d = ArcDegrees(s.link.Latitude, s.link.Longitude, p.latitude, p.longitude);
      // The strict comparison keeps the earlier row when two localities are equally near, so the
      // order of the table decides ties.
      if (!best || d < bestDistance) best = &p, bestDistance = d;
    }
    s.link.FEBY_Index = best->number;
  }
  // Site n of the zero-based list goes to slot n + 1. Slots above the new count keep their old
  // content; only FileLink_NrOf marks them as out of use.
  for (std::size_t n = 0; n < sites.size(); ++n)
    rules.FileLink(static_cast<Integer>(n + 1), sites[n].link);
  rules.FileLink_NrOf = static_cast<Integer>(sites.size());
  return true;
}

}  // namespace qn7
