// The zone maps and information pages of the older specific-energy sheet: every standard site is
// a dot in the colour of its zone in each division, counties fall in the zones the help texts
// name, and the pages carry the requirement figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "runtime/locale_signs.h"
#include "model/climate/sveby16_site_rows.h"
#include "platform/canvas.h"
#include "regulation/zone_maps.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

// Checks which climate zone a site gets in three zone divisions, and what the zone maps and
// requirement pages draw. The drawing goes to a RecordingCanvas, whose recorded operations are
// examined instead of pixels: Dots collects the ellipses, and PageText joins the texts into one
// string to search. These colours are the expected values for ZoneColour and the map dots. The
// page tests set the locale signs first because the figures contain a decimal sign, and the
// English test also changes the shared program language and puts it back at the end.
constexpr Long kMapYellow = MakeColour(255, 255, 65);
constexpr Long kMapRed = MakeColour(255, 65, 65);
constexpr Long kMapGreen = MakeColour(65, 197, 125);
constexpr Long kMapBlue = MakeColour(65, 149, 209);

// Returns copies in drawing order, so the list stays valid when the canvas is drawn again. Other
// kinds of operation make get_if return null and are passed over.
std::vector<EllipseOp> Dots(const RecordingCanvas& canvas) {
  std::vector<EllipseOp> dots;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* e = std::get_if<EllipseOp>(&op)) dots.push_back(*e);
  return dots;
}

// Skips rows whose NrOfFile is below 1 and returns the first match. An unknown name throws, so a
// misspelt site fails the test instead of yielding some other row.
const Sveby16SiteRow& SiteNamed(std::string_view name) {
  for (const Sveby16SiteRow& row : Sveby16SiteRows())
    if (row.NrOfFile >= 1 && name == row.Name) return row;
  throw std::runtime_error("no site " + std::string(name));
}

TEST(ZoneMaps, CountiesFallInTheZonesTheHelpTextsName) {
  struct Case {
    const char* lan;
    Integer zone2006;
    Integer zone2008;
  };
  // The 2008 division splits the old zone 1 into 1 and 2 and turns the old zone 2 into 3. Dalarna
  // goes from 1 to 2 and Uppsala from 2 to 3, so a zone number means nothing without its division.
  const Case cases[] = {
      {"Norrbottens län", 1, 1},     {"Västerbottens län", 1, 1}, {"Jämtlands län", 1, 1},
      {"Västernorrlands län", 1, 2}, {"Gävleborgs län", 1, 2},    {"Dalarnas län", 1, 2},
      {"Värmlands län", 1, 2},       {"Uppsala län", 2, 3},       {"Stockholms län", 2, 3},
      {"Västmanlands län", 2, 3},    {"Västra Götalands län", 2, 3}, {"Örebro län", 2, 3},
      {"Skåne län", 2, 3},           {"Gotlands län", 2, 3},      {"", 2, 3},
  };
  for (const Case& c : cases) {
    // Only the county is filled in, which is enough for these two divisions. Four2015 is left out
    // because it reads the zone column of the site table.
    Sveby16SiteRow site{};
    site.Lan = c.lan;
    EXPECT_EQ(SiteZone(site, ZoneDivision::Two2006), c.zone2006) << c.lan;
    EXPECT_EQ(SiteZone(site, ZoneDivision::Three2008), c.zone2008) << c.lan;
  }
}

TEST(ZoneMaps, NamedSitesTakeTheirZoneInEachDivision) {
  struct Case {
    const char* site;
    Integer z2006, z2008, z2015;
  };
  // Skutskär lies in Uppsala county but in zone II of the site table: the four-zone map follows
  // the table, the county divisions its county.
  const Case cases[] = {{"Kiruna", 1, 1, 1}, {"Falun", 1, 2, 2},     {"Karlstad", 1, 2, 2},
                        {"Stockholm", 2, 3, 3}, {"Malmö", 2, 3, 4}, {"Skutskär", 2, 3, 2}};
  for (const Case& c : cases) {
    const Sveby16SiteRow& row = SiteNamed(c.site);
    EXPECT_EQ(SiteZone(row, ZoneDivision::Two2006), c.z2006) << c.site;
    EXPECT_EQ(SiteZone(row, ZoneDivision::Three2008), c.z2008) << c.site;
    EXPECT_EQ(SiteZone(row, ZoneDivision::Four2015), c.z2015) << c.site;
  }
}

TEST(ZoneMaps, ZoneColoursAreTheBarColours) {
  // The same number changes colour with the division: 2 is red here but green in the other two. A
  // number outside the division, such as 3 here or 0 in Four2015, is white.
  EXPECT_EQ(ZoneColour(ZoneDivision::Two2006, 2), kMapRed);  // south
  EXPECT_EQ(ZoneColour(ZoneDivision::Two2006, 1), kMapBlue);
  EXPECT_EQ(ZoneColour(ZoneDivision::Two2006, 3), kColourWhite);
  EXPECT_EQ(ZoneColour(ZoneDivision::Three2008, 3), kMapRed);
  EXPECT_EQ(ZoneColour(ZoneDivision::Three2008, 2), kMapGreen);
  EXPECT_EQ(ZoneColour(ZoneDivision::Three2008, 1), kMapBlue);
  EXPECT_EQ(ZoneColour(ZoneDivision::Three2008, 4), kColourWhite);
  EXPECT_EQ(ZoneColour(ZoneDivision::Four2015, 4), kMapYellow);
  EXPECT_EQ(ZoneColour(ZoneDivision::Four2015, 3), kMapRed);
  EXPECT_EQ(ZoneColour(ZoneDivision::Four2015, 2), kMapGreen);
  EXPECT_EQ(ZoneColour(ZoneDivision::Four2015, 1), kMapBlue);
  EXPECT_EQ(ZoneColour(ZoneDivision::Four2015, 0), kColourWhite);
}

TEST(ZoneMaps, EverySiteIsADotInItsZoneColour) {
  // Sites per zone counted from the site table by county (2006, 2008) and by its zone column.
  struct Case {
    ZoneDivision division;
    std::map<Long, int> dots;
    Long north, south;  // colour of the northernmost and southernmost dot
  };
  // Each row adds up to the 310 sites. The 99 northern sites of 2006 become 46 + 53 in 2008.
  // Four2015 has one more green dot, 54, and one fewer in the south, 148 + 62 = 210 against 211,
  // because it follows the site table and not the county.
  const Case cases[] = {
      {ZoneDivision::Two2006, {{kMapBlue, 99}, {kMapRed, 211}}, kMapBlue, kMapRed},
      {ZoneDivision::Three2008, {{kMapBlue, 46}, {kMapGreen, 53}, {kMapRed, 211}}, kMapBlue, kMapRed},
      {ZoneDivision::Four2015, {{kMapBlue, 46}, {kMapGreen, 54}, {kMapRed, 148}, {kMapYellow, 62}}, kMapBlue, kMapYellow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.division));
    RecordingCanvas canvas(3000, 4200);
    DrawZoneMap(canvas, c.division);
    const std::vector<EllipseOp> dots = Dots(canvas);
    // Must stop the test on failure: with no dots, the iterators from minmax_element below would
    // point at the end and could not be dereferenced.
    ASSERT_EQ(dots.size(), 310u);
    std::map<Long, int> counted;
    for (const EllipseOp& dot : dots) {
      EXPECT_EQ(dot.brush.style, fill_style::Solid);
      EXPECT_EQ(dot.pen.colour, dot.brush.colour);
      ++counted[dot.brush.colour];
      EXPECT_GT(dot.centre.x, 0);
      EXPECT_LT(dot.centre.x, 3000);
      EXPECT_GT(dot.centre.y, 0);
      EXPECT_LT(dot.centre.y, 4200);
    }
    // Comparing whole maps also catches a dot in an unexpected colour, which would add a key of
    // its own.
    EXPECT_EQ(counted, c.dots);
    // y grows downwards on the canvas, so the smallest y is the northernmost dot.
    const auto [top, bottom] = std::minmax_element(
        dots.begin(), dots.end(), [](const EllipseOp& a, const EllipseOp& b) { return a.centre.y < b.centre.y; });
    EXPECT_EQ(top->brush.colour, c.north);
    EXPECT_EQ(bottom->brush.colour, c.south);
    // The legend shows each zone once, in its colour.
    std::map<Long, int> legend;
    // Legend boxes are the solid rectangles; those with another fill style are not counted.
    for (const CanvasOp& op : canvas.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.style == fill_style::Solid)
        ++legend[r->brush.colour];
    EXPECT_EQ(legend.size(), c.dots.size());
    for (const auto& [colour, n] : legend) EXPECT_EQ(n, 1) << colour;
  }
}

TEST(ZoneMaps, MapIsRedrawnWholeAndNeedsASize) {
  RecordingCanvas canvas(3000, 4200);
  DrawZoneMap(canvas, ZoneDivision::Four2015);
  DrawZoneMap(canvas, ZoneDivision::Two2006);
  // If the second drawing did not clear the first, there would be 620 dots.
  EXPECT_EQ(Dots(canvas).size(), 310u);  // the earlier map is gone
  // Yellow occurs only in the four-zone division, so a yellow dot here would be left over from the
  // earlier map.
  for (const EllipseOp& dot : Dots(canvas)) EXPECT_NE(dot.brush.colour, kMapYellow);

  // A canvas created without a size must end up with no operations at all, from the map or from
  // the page.
  RecordingCanvas empty;
  DrawZoneMap(empty, ZoneDivision::Four2015);
  DrawRequirementInfoPage(empty, true);
  EXPECT_TRUE(empty.Ops().empty());
}

// Every text is followed by a bar, so a match on "90|110|130|" means three whole texts drawn
// directly after one another. It shows the order of drawing, not the position on the page.
std::string PageText(const RecordingCanvas& canvas) {
  std::string text;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* t = std::get_if<TextOp>(&op)) text += t->text + "|";
  return text;
}

TEST(ZoneMaps, InformationPagesCarryTheRequirementsByZone) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  RecordingCanvas dwellings(10000, 12400);
  DrawRequirementInfoPage(dwellings, true);
  const std::string d = PageText(dwellings);
  // Zones III, II, I from left to right.
  EXPECT_NE(d.find("III|II|I|"), std::string::npos) << d;
  EXPECT_NE(d.find("Ej elvärmd bostad|90|110|130|"), std::string::npos) << d;
  // The search is case-sensitive, so the capital E keeps this from matching inside "Ej elvärmd
  // bostad".
  EXPECT_NE(d.find("Elvärmd bostad|55|75|95|"), std::string::npos) << d;
  EXPECT_NE(d.find("Grundvärde|4,5|5,0|5,5|"), std::string::npos) << d;
  EXPECT_NE(d.find("|0,025|0,030|0,035|"), std::string::npos) << d;
  EXPECT_NE(d.find("Um högst 0,4 W/m²K"), std::string::npos) << d;
  EXPECT_EQ(d.find("0,022"), std::string::npos) << "dwellings have no flow addition";

  RecordingCanvas premises(10000, 12400);
  DrawRequirementInfoPage(premises, false);
  const std::string p = PageText(premises);
  EXPECT_NE(p.find("Ej elvärmd lokal|80|100|120|"), std::string::npos) << p;
  EXPECT_NE(p.find("Elvärmd lokal|55|75|95|"), std::string::npos) << p;
  // The same row label appears in two blocks, first with the energy limits and here with the
  // air-flow additions, so only the figures after it tell them apart.
  EXPECT_NE(p.find("Ej elvärmd lokal|70|90|110|"), std::string::npos) << p;
  EXPECT_NE(p.find("Elvärmd lokal|45|55|65|"), std::string::npos) << p;
  EXPECT_NE(p.find("|0,022|0,026|0,030|"), std::string::npos) << p;
  EXPECT_NE(p.find("Um högst 0,6 W/m²K"), std::string::npos) << p;
}

TEST(ZoneMaps, TheEnglishProgramDrawsThePagesAndTheMapLegendInEnglish) {
  // The decimal point in 4.5 comes from these signs and the English words from LanguageName; the
  // two are set separately.
  ScopedLocaleSigns signs(defaultLocaleSigns());
  const std::string language = popt().Language().LanguageName;
  popt().Language().LanguageName = "english";
  RecordingCanvas premises(10000, 12400);
  DrawRequirementInfoPage(premises, false);
  const std::string p = PageText(premises);
  EXPECT_NE(p.find("Information BBR 19 - premises|"), std::string::npos) << p;
  EXPECT_NE(p.find("Premises not electrically heated|80|100|120|"), std::string::npos) << p;
  EXPECT_NE(p.find("Base value|4.5|5.0|5.5|"), std::string::npos) << p;
  EXPECT_NE(p.find("Um at most 0.6 W/m²K in every climate zone|"), std::string::npos) << p;
  RecordingCanvas map(3000, 4200);
  DrawZoneMap(map, ZoneDivision::Two2006);
  const std::string m = PageText(map);
  EXPECT_NE(m.find("Climate zones 2006 (BBR 15)|Northern climate zone|Southern climate zone|"), std::string::npos) << m;
  // The language is shared program state and is restored by this plain statement. The checks above
  // are EXPECTs, which carry on after a failure; an ASSERT would return before reaching this line
  // and leave later tests in English.
  popt().Language().LanguageName = language;
}

}  // namespace
}  // namespace qn7
