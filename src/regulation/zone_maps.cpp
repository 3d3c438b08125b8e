#include "regulation/zone_maps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/format.h"
#include "model/climate/sveby16_site_rows.h"
#include "platform/canvas.h"
#include "regulation/regulation_texts.h"
#include "regulation/standard_links.h"

namespace qn7 {

namespace zone_maps {

constexpr Long kYellow = MakeColour(255, 255, 65);
constexpr Long kRed = MakeColour(255, 65, 65);
constexpr Long kGreen = MakeColour(65, 197, 125);
constexpr Long kBlue = MakeColour(65, 149, 209);
constexpr Long kGrey = MakeColour(0xF0, 0xF0, 0xF0);


// The country's frame, degrees. Fixed rather than taken from the sites, so that the three maps
// lie over one another.
constexpr double kWest = 10.9, kEast = 24.4, kSouth = 55.2, kNorth = 69.2;
// Longitude degrees shrink with the cosine of the latitude; the middle of the country is used.
const double kLongitudeScale = std::cos(63.0 * 3.14159265358979 / 180.0);
constexpr double kMargin = 120;
constexpr double kDotRadius = 40;

struct MapFrame {
  double left = 0, top = 0, scale = 0;
  double X(double longitude) const { return left + (longitude - kWest) * kLongitudeScale * scale; }
  double Y(double latitude) const { return top + (kNorth - latitude) * scale; }
};

MapFrame FrameFor(double width, double height, double top) {
  const double spanX = (kEast - kWest) * kLongitudeScale;
  const double spanY = kNorth - kSouth;
  const double areaW = width - 2 * kMargin;
  const double areaH = height - top - kMargin;
  MapFrame frame;
  frame.scale = std::max(0.0, std::min(areaW / spanX, areaH / spanY));
  frame.left = kMargin + (areaW - spanX * frame.scale) / 2;
  frame.top = top;
  return frame;
}

void Text(Canvas& canvas, double x, double y, const std::string& text) {
  canvas.SetCurrentX(x);
  canvas.SetCurrentY(y);
  canvas.Print(text, PrintEnd::SameLine);
}

const char* ZoneName(ZoneDivision division, Integer zone) {
  if (division == ZoneDivision::Two2006) return zone == 1 ? "Norra klimatzonen" : "Södra klimatzonen";
  static constexpr const char* kRoman[] = {"", "Klimatzon I", "Klimatzon II", "Klimatzon III", "Klimatzon IV"};
  return zone >= 1 && zone <= 4 ? kRoman[zone] : "";
}

const char* MapTitle(ZoneDivision division) {
  switch (division) {
    case ZoneDivision::Two2006: return "Klimatzoner 2006 (BBR 15)";
    case ZoneDivision::Three2008: return "Klimatzoner 2008 (BBR 16-21)";
    case ZoneDivision::Four2015: return "Klimatzoner 2015 (BBR 22-24)";
  }
  return "";
}

// ---- information pages ----

std::string Whole(double v) { return Format(v, "0"); }
std::string One(double v) { return Format(v, "0.0"); }
std::string Three(double v) { return Format(v, "0.000"); }

class Page {
 public:
  explicit Page(Canvas& canvas) : canvas_(canvas), width_(canvas.WidthTwips()) {}
  void Title(const std::string& text) {
    canvas_.SetFontSize(12);
    canvas_.SetFontBold(true);
    Text(canvas_, kMargin * 2, y_, RegulationText(text));
    y_ += 480;
    canvas_.SetFontSize(9);
    canvas_.SetFontBold(false);
  }
  void Heading(const std::string& text) {
    y_ += 120;
    canvas_.SetFontBold(true);
    Text(canvas_, kMargin * 2, y_, RegulationText(text));
    canvas_.SetFontBold(false);
    y_ += kRowHeight;
  }
  // One row of the table: its caption and the figures of zones III, II and I.
  void Row(const std::string& caption, const std::string& III, const std::string& II, const std::string& I,
           bool band = false) {
    if (band) canvas_.Line(kMargin, y_ - 30, width_ - kMargin, y_ + kRowHeight - 30, kGrey, LineForm::FilledBox);
    Text(canvas_, kMargin * 2, y_, RegulationText(caption));
    Text(canvas_, width_ * 0.62, y_, III);
    Text(canvas_, width_ * 0.74, y_, II);
    Text(canvas_, width_ * 0.86, y_, I);
    y_ += kRowHeight;
  }
  void Line(const std::string& text) {
    Text(canvas_, kMargin * 2, y_, RegulationText(text));
    y_ += kRowHeight;
  }

 private:
  static constexpr double kRowHeight = 300;
  Canvas& canvas_;
  double width_;
  double y_ = 240;
};

}  // namespace zone_maps

Integer SiteZone(const Sveby16SiteRow& site, ZoneDivision division) {
  switch (division) {
    case ZoneDivision::Two2006: {
      const Integer zone = CountyZoneBBR2006(site.Lan);
      return zone != 0 ? zone : 2;
    }
    case ZoneDivision::Three2008: {
      const Integer zone = CountyZoneBBR2008(site.Lan);
      return zone != 0 ? zone : 3;
    }
    case ZoneDivision::Four2015: return site.BBR;
  }
  return 0;
}

int ZoneCount(ZoneDivision division) { return static_cast<int>(division) + 2; }

Long ZoneColour(ZoneDivision division, Integer zone) {
  using namespace zone_maps;
  switch (division) {
    case ZoneDivision::Two2006: return zone == 2 ? kRed : zone == 1 ? kBlue : kColourWhite;
    case ZoneDivision::Three2008: {
      static constexpr Long kColours[] = {kBlue, kGreen, kRed};
      return zone >= 1 && zone <= 3 ? kColours[zone - 1] : kColourWhite;
    }
    case ZoneDivision::Four2015: {
      static constexpr Long kColours[] = {kBlue, kGreen, kRed, kYellow};
      return zone >= 1 && zone <= 4 ? kColours[zone - 1] : kColourWhite;
    }
  }
  return kColourWhite;
}

void DrawZoneMap(Canvas& canvas, ZoneDivision division) {
  using namespace zone_maps;
  canvas.Scale();
  canvas.SetBackColor(kColourWhite);
  canvas.Cls();
  const double width = canvas.WidthTwips();
  const double height = canvas.HeightTwips();
  if (width <= 0 || height <= 0) return;
  canvas.SetFontName("Arial");
  canvas.SetFontSize(8);
  canvas.SetFontBold(true);
  canvas.SetForeColor(kColourBlack);
  Text(canvas, kMargin, 60, RegulationText(MapTitle(division)));
  canvas.SetFontBold(false);
  // The legend stands in the north-west corner, where the map shows the neighbouring country.
  const int zones = ZoneCount(division);
  double y = 360;
  for (Integer zone = 1; zone <= zones; ++zone, y += 240) {
    canvas.Line(kMargin, y + 30, kMargin + 200, y + 170, ZoneColour(division, zone), LineForm::FilledBox);
    canvas.Line(kMargin, y + 30, kMargin + 200, y + 170, kColourBlack, LineForm::Box);
    Text(canvas, kMargin + 280, y, RegulationText(ZoneName(division, zone)));
  }
  const MapFrame frame = FrameFor(width, height, 360);
  canvas.SetFillStyle(fill_style::Solid);
  for (const Sveby16SiteRow& site : Sveby16SiteRows()) {
    if (site.NrOfFile < 1) continue;
    const Long colour = ZoneColour(division, SiteZone(site, division));
    canvas.SetFillColor(colour);
    canvas.Circle(frame.X(site.Longitud), frame.Y(site.Latitud), kDotRadius, colour);
  }
  canvas.SetFillStyle(fill_style::Transparent);
}

void DrawRequirementInfoPage(Canvas& canvas, bool dwellings) {
  using namespace zone_maps;
  canvas.Scale();
  canvas.SetBackColor(kColourWhite);
  canvas.Cls();
  if (canvas.WidthTwips() <= 0 || canvas.HeightTwips() <= 0) return;
  canvas.SetFontName("Arial");
  canvas.SetForeColor(kColourBlack);
  Page page(canvas);
  page.Title(dwellings ? "Information BBR 19 - bostäder" : "Information BBR 19 - lokaler");
  page.Row("Klimatzon", "III", "II", "I", true);
  page.Heading("Krav på specifik energianvändning [kWh/m² Atemp och år]");
  if (dwellings) {
    page.Row("Ej elvärmd bostad", Whole(90), Whole(110), Whole(130));
    page.Row("Elvärmd bostad", Whole(55), Whole(75), Whole(95));
  } else {
    page.Row("Ej elvärmd lokal", Whole(80), Whole(100), Whole(120));
    page.Row("Elvärmd lokal", Whole(55), Whole(75), Whole(95));
    page.Heading("Tillägg vid medelflöde uteluft över 0,35 l/s,m² [kWh/m² per l/s,m²]");
    page.Row("Ej elvärmd lokal", Whole(70), Whole(90), Whole(110));
    page.Row("Elvärmd lokal", Whole(45), Whole(55), Whole(65));
    page.Line("Flödet räknas högst till 1 l/s,m².");
  }
  page.Heading(dwellings ? "Installerad eleffekt för uppvärmning, elvärmd bostad [kW]"
                         : "Installerad eleffekt för uppvärmning, elvärmd lokal [kW]");
  page.Row("Grundvärde", One(4.5), One(5.0), One(5.5));
  page.Row("+ per m² Atemp över 130 m²", Three(0.025), Three(0.030), Three(0.035));
  if (!dwellings) page.Row("+ per l/s,m² uteluft över 0,35 och m² Atemp", Three(0.022), Three(0.026), Three(0.030));
  page.Heading("Genomsnittlig värmegenomgångskoefficient");
  page.Line(RegulationText("Um högst ") + One(dwellings ? 0.4 : 0.6) + RegulationText(" W/m²K i alla klimatzoner"));
}

}  // namespace qn7
