/*
 * Builds the fixed table of localities with their position, twelve cold-spell temperatures,
 * degree-hour sum and identification number. Ten rows carry given figures; they are copied in
 * first and then serve as the sample through which straight lines are fitted against the climate
 * normals. Every other row gets its figures from those lines at its own position, held within the
 * extremes of the given rows. Numbering comes last, because it sorts the rows by their final
 * latitudes and has to work around the numbers already taken. The whole table is made once, on
 * first use, and shared from then on.
 */
#include "model/climate/dvut_locality_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "model/climate/climate_normals.h"
#include "model/climate/sveby16_site_rows.h"

namespace qn7 {

namespace {

// Rows 1..310 by name, in table order (character-code order, Älvdalen before Älmhult).
constexpr std::array<std::string_view, kDvutRowCount> kDvutNames = {
    "Abisko", "Adelsö", "Ale", "Alingsås", "Alvesta", "Aneby", "Arboga", "Arjeplog",
    "Arvidsjaur", "Arvika", "Askersund", "Avesta", "Bengtsfors", "Bjurholm", "Bjuv", "Boden",
    "Bollebygd", "Bollnäs", "Borgholm", "Borlänge", "Borås", "Botkyrka", "Broby", "Bromölla",
    "Bräcke", "Burlöv", "Båstad", "Charlottenberg", "Danderyd", "Degerfors", "Delsbo", "Dorotea",
    "Ed", "Edsbyn", "Eksjö", "Emmaboda", "Enköping", "Eskilstuna", "Eslöv", "Essunga",
    "Fagersta", "Falkenberg", "Falköping", "Falsterbo", "Falun", "Filipstad", "Films Kyrkby", "Finspång",
    "Flen", "Forshaga", "Fredrika", "Färgelanda", "Föllinge", "Gagnef", "Gislaved", "Gnesta",
    "Gnosjö", "Grums", "Grästorp", "Gäddede", "Gällivare", "Gävle", "Göteborg", "Götene",
    "Habo", "Hagfors", "Hallsberg", "Hallstahammar", "Halmstad", "Hammarstrand", "Hammarö", "Haninge",
    "Haparanda", "Hede", "Hedemora", "Helsingborg", "Hemavan", "Hemse", "Herrljunga", "Hjo",
    "Hofors", "Hova", "Huddinge", "Hudiksvall", "Hultsfred", "Hyltebruk", "Hällefors", "Härnösand",
    "Härryda", "Hässleholm", "Håbo", "Höganäs", "Högsby", "Hörby", "Höör", "Jokkmokk",
    "Junsele", "Järfälla", "Jönköping", "Kalix", "Kalmar", "Karesuando", "Karlsborg", "Karlshamn",
    "Karlskoga", "Karlskrona", "Karlstad", "Katrineholm", "Kil", "Kinna", "Kiruna", "Kisa",
    "Klippan", "Knivsta", "Kopparberg", "Kramfors", "Kristianstad", "Kristinehamn", "Kumla", "Kungsbacka",
    "Kungsör", "Kungälv", "Kvikkjokk", "Kävlinge", "Köping", "Laholm", "Landskrona", "Laxå",
    "Lekeberg", "Leksand", "Lerum", "Lessebo", "Lidingö", "Lidöping", "LillaEdet", "Lindesberg",
    "Linköping", "Ljungby", "Ljusdal", "Lomma", "Ludvika", "Luleå", "Lund", "Lycksele",
    "Lysekil", "Malexander", "Malmö", "Malung", "Malå", "Mariestad", "Markaryd", "Mellerud",
    "Mjölby", "Mora", "Motala", "Mullsjö", "Munkedal", "Munkfors", "Märsta", "Mölndal",
    "Mönsterås", "Mörbylånga", "Nacka", "Nora", "Norberg", "Nordanstig", "Nordmaling", "Norrköping",
    "Norrtälje", "Norsjö", "Nybro", "Nykvarn", "Nyköping", "Nynäshamn", "Nässjö", "Ockelbo",
    "Olofström", "Orsa", "Orust", "Osby", "Oskarshamn", "Oxelösund", "Pajala", "Partille",
    "Perstorp", "Piteå", "Ritsem", "Robertsfors", "Ronneby", "Rättvik", "Sala", "Salem",
    "Sandviken", "Sigtuna", "Simrishamn", "Sjöbo", "Skara", "Skellefteå", "Skinnskatteberg", "Skurup",
    "Skutskär", "Skövde", "Smedjebacken", "Sollefteå", "Sollentuna", "Solna", "Sorsele", "Sotenäs",
    "Staffanstorp", "Stenungsund", "Stockholm", "Stockholm-Bromma", "Storfors", "Storlien", "Storuman", "Strängnäs",
    "Strömstad", "Strömsund", "Sundbyberg", "Sundsvall", "Sunne", "Surahammar", "Svalöv", "Svedala",
    "Sveg", "Svenljunga", "Svenstavik", "Säffle", "Sälen-Högfjällshotell", "Särna", "Säter", "Sävsjö",
    "Såtenäs", "Söderhamn", "Söderköping", "Södertälje", "Sölvesborg", "Tanum", "Tibro", "Tidaholm",
    "Tierp", "Timrå", "Tingsryd", "Tjörn", "Tomelilla", "Torsby", "Torsås", "Tranemo",
    "Tranås", "Trelleborg", "Trollhättan", "Trosa", "Tyresö", "Täby", "Tännäs", "Tärnsjö",
    "Töreboda", "Uddevalla", "Ullared", "Ulricehamn", "Umeå", "Upplands-Bro", "Upplands-Väsby", "Uppsala",
    "Vadstena", "Vaggeryd", "Valdermarsvik", "Vallentuna", "Vansbro", "Vara", "Varberg", "Vaxholm",
    "Vetlanda", "Vilhelmina", "Vimmerby", "Vindeln", "Vingåker", "Visby", "Vänersborg", "Vännäs",
    "Värmdö", "Värnamo", "Västervik", "Västerås", "Växjö", "Vårgårda", "Ydre", "Ystad",
    "Älvdalen", "Älmhult", "Älvsbyn", "Ängelholm", "Åmål", "Ånge", "Åre", "Årjäng",
    "Åseda", "Åstorp", "Åtvidaberg", "Öckerö", "Ödeshög", "Örebro", "Örkelljunga", "Örnsköldsvik",
    "Östersund", "Österåker", "Östhammar", "Östmark", "Överkalix", "Övertorneå",};

// The field row is 1-based, so it is the position in kDvutNames plus one, and has to be corrected
// here if a name is ever inserted before it. The entries of dygn run from the 1-day to the 12-day
// temperature.
struct DvutGivenRow {
  int row;
  float ortnr, lat, lon;
  std::array<float, 12> dygn;
  float graddagar;
};

// The published rows.
constexpr DvutGivenRow kDvutGiven[] = {
    {1, 102023, 68.36f, 18.82f, {-25.6f, -25.2f, -24.2f, -23.5f, -23.0f, -22.3f, -21.7f, -21.2f, -20.9f, -20.9f, -20.6f, -20.2f}, 157396},
    {44, 102121, 55.38f, 12.82f, {-9.4f, -8.5f, -8.1f, -7.8f, -7.8f, -7.8f, -7.7f, -7.2f, -7.1f, -7.1f, -7.0f, -6.8f}, 72760},
    {96, 102008, 66.61f, 19.84f, {-34.5f, -33.4f, -32.3f, -31.5f, -30.5f, -29.3f, -29.3f, -29.0f, -28.5f, -28.2f, -27.8f, -27.6f}, 148278},
    {102, 102016, 68.44f, 22.49f, {-32.5f, -31.7f, -31.0f, -30.0f, -29.5f, -29.1f, -28.8f, -27.8f, -27.4f, -26.6f, -26.5f, -26.4f}, 161242},
    {141, 102701, 60.14f, 15.20f, {-20.7f, -19.8f, -19.1f, -18.6f, -18.0f, -17.7f, -17.2f, -17.0f, -16.6f, -16.3f, -16.1f, -15.9f}, 106606},
    {142, 102005, 65.59f, 22.17f, {-27.5f, -26.6f, -25.7f, -25.0f, -24.7f, -24.4f, -23.9f, -23.5f, -23.1f, -22.8f, -22.6f, -22.4f}, 133215},
    {211, 102612, 59.28f, 18.04f, {-15.5f, -14.9f, -14.4f, -13.7f, -13.1f, -12.8f, -12.7f, -12.4f, -11.9f, -11.9f, -11.6f, -11.4f}, 90778},
    {250, 102101, 55.38f, 13.17f, {-10.3f, -9.3f, -9.0f, -8.8f, -8.5f, -8.3f, -8.2f, -7.9f, -7.8f, -7.7f, -7.5f, -7.4f}, 75789},
    {278, 102330, 57.63f, 18.31f, {-9.4f, -8.8f, -8.5f, -8.2f, -8.2f, -8.2f, -8.2f, -8.0f, -8.0f, -8.0f, -8.0f, -8.0f}, 87223},
    {310, 102024, 66.38f, 23.67f, {-29.2f, -28.6f, -27.8f, -26.9f, -25.9f, -25.7f, -25.2f, -24.9f, -24.6f, -24.4f, -24.4f, -24.2f}, 133215},
};

// Rows known to share Luleå's degree-hour sum.
constexpr std::string_view kDvutLuleaSum[] = {"Boden", "Piteå", "Skellefteå", "Älvsbyn", "Överkalix"};
// Equal to the sum in given row 142 (Luleå), so the two have to be changed together.
constexpr float kDvutLuleaGraddagar = 133215;

// Names of the table that the standard climate sites spell otherwise, and a locality they lack.
constexpr std::string_view kDvutSiteAlias[][2] = {{"Lidöping", "Lidköping"}};
// DvutPosition returns this position as it stands, without rounding or clamping, so it must itself
// lie inside the ranges below.
constexpr float kDvutVaxholmLat = 59.40f, kDvutVaxholmLon = 18.35f;

// The table's stated ranges. The extremes belong to the given rows, so a derived row stays
// strictly inside where a given row holds the extreme alone.
constexpr double kDvutLatMin = 55.38, kDvutLatMax = 68.44, kDvutLonMin = 11.19, kDvutLonMax = 24.13;
// These limits and the sum limits below are copied from kDvutGiven by hand: -34.5 and -27.6 from
// row 96, -9.4 from rows 44 and 278, -6.8 and 72760 from row 44, 161242 from row 102. A change to
// a given row that moves an extreme must be repeated here.
constexpr double kDvutColdest1 = -34.5, kDvutColdest12 = -27.6, kDvutMildest1 = -9.4, kDvutMildest12 = -6.8;
constexpr double kDvutSumMin = 72760, kDvutSumMax = 161242;

// Identification numbers: group digit, group sizes 0..9, filled south to north in this order.
constexpr int kDvutGroupSize[10] = {18, 38, 47, 41, 22, 33, 47, 28, 20, 16};
// The ten sizes add up to 310, one place per row. The numbering in DvutBuildRows relies on this:
// with a smaller total it would run out of groups and read past the end of this array.
constexpr int kDvutGroupOrder[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

// February has 28 days, so the degree hours are those of a 365-day year.
constexpr int kDvutMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kDvutHeatingBase = 17.0;  // degC, base of the degree-hour sum

// Halves round away from zero, also below zero: -16.25 to one decimal becomes -16.3.
double DvutRound(double x, int decimals) {
  const double f = std::pow(10.0, decimals);
  return std::round(x * f) / f;
}

// Compares the haversine term of the great-circle distance. The arcsine and square root are left
// out because they grow with the term and cannot change which station is nearest. On a tie the
// earlier station wins. The station list must not be empty, since best is dereferenced without a
// test, and the result refers to an entry of that list, not to a copy.
const ClimateNormalsStation& DvutNearestStation(double lat, double lon) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const ClimateNormalsStation* best = nullptr;
  double bestD = 0;
  for (const ClimateNormalsStation& s : ClimateNormalsStations()) {
    const double a = std::sin((s.latitude - lat) * kRad / 2), b = std::sin((s.longitude - lon) * kRad / 2);
    const double d = a * a + std::cos(lat * kRad) * std::cos(s.latitude * kRad) * b * b;
    if (best == nullptr || d < bestD) best = &s, bestD = d;
  }
  return *best;
}

// The two figures the rule scales: the mean of the coldest month of the nearest station, and the
// heating degree hours of the normals blended for the place itself (climate_normals.h), the sum
// over the months of hours x (17 - monthly mean) where below 17.
double DvutColdestMonth(const MonthlyNormals& n) { return *std::min_element(n.meanTemp.begin(), n.meanTemp.end()); }
// A 31-day month with a mean of -3 degC gives 31 x 24 x 20 = 14880 degree hours; a month at 17
// degC or warmer gives 0 rather than a negative amount that would offset the winter.
double DvutDegreeHours(const MonthlyNormals& n) {
  double sum = 0;
  for (int m = 0; m < 12; ++m) sum += kDvutMonthDays[m] * 24.0 * std::max(0.0, kDvutHeatingBase - n.meanTemp[m]);
  return sum;
}

struct DvutLine {
  double a = 0, b = 0;
  double At(double x) const { return a + b * x; }
};

// Ordinary least squares; the line passes through the mean point. For (0, 1) and (2, 5) the means
// are 1 and 3, sxy is 4 and sxx is 2, so b = 2 and a = 1. If all x are equal the slope is 0 and
// the line is the constant mean of y. n must be at least 1.
DvutLine DvutFit(const double* x, const double* y, int n) {
  double mx = 0, my = 0;
  for (int i = 0; i < n; ++i) mx += x[i], my += y[i];
  mx /= n, my /= n;
  double sxy = 0, sxx = 0;
  for (int i = 0; i < n; ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
  const double b = sxx > 0 ? sxy / sxx : 0;
  return {my - b * mx, b};
}

// The alias changes only the local copy of the name used for the search, so the table keeps its
// own spelling in Ort. When no site matches, lat and lon keep the values the caller passed in.
void DvutPosition(std::string_view name, float& lat, float& lon) {
  if (name == "Vaxholm") {
    lat = kDvutVaxholmLat, lon = kDvutVaxholmLon;
    return;
  }
  for (const auto& alias : kDvutSiteAlias)
    if (alias[0] == name) name = alias[1];
  // A name can occur on several site rows. The first match is taken, but one with NrOfFile 0 gives
  // way to the first later match whose NrOfFile is not 0.
  const Sveby16SiteRow* found = nullptr;
  for (const Sveby16SiteRow& r : Sveby16SiteRows())
    if (name == r.Name && (found == nullptr || (found->NrOfFile == 0 && r.NrOfFile != 0))) found = &r;
  if (found == nullptr) return;  // every name is found; the range test guards the list
  // The 0.01 margin keeps a looked-up latitude within 55.39..68.43, strictly inside the stated
  // range; longitude may lie on its limits.
  lat = static_cast<float>(std::clamp(DvutRound(found->Latitud, 2), kDvutLatMin + 0.01, kDvutLatMax - 0.01));
  lon = static_cast<float>(std::clamp(DvutRound(found->Longitud, 2), kDvutLonMin, kDvutLonMax));
}

// The order of the passes matters. Given rows are written over the looked-up positions and marked
// by Source, which the later passes test to leave them alone. The lines are fitted before any
// derived row is filled, and numbers are dealt out when all latitudes are settled.
std::array<DvutLocalityRow, kDvutRowCount> DvutBuildRows() {
  std::array<DvutLocalityRow, kDvutRowCount> rows{};
  for (int i = 0; i < kDvutRowCount; ++i) {
    rows[i].Ort = kDvutNames[i];
    DvutPosition(kDvutNames[i], rows[i].Latitud, rows[i].Longitud);
  }
  for (const DvutGivenRow& g : kDvutGiven) {
    DvutLocalityRow& r = rows[g.row - 1];
    r.Ortnr = g.ortnr, r.Latitud = g.lat, r.Longitud = g.lon, r.Graddagar = g.graddagar;
    r.Dygn = g.dygn;
    r.Source = DvutRowSource::Given;
  }

  // The lines through the given rows: each n-day temperature against the coldest month, the
  // degree-hour sum against the normals' degree hours.
  constexpr int kGiven = static_cast<int>(std::size(kDvutGiven));
  // One sample per given row; y is refilled for each fit while the two x arrays stay the same.
  double cold[kGiven], hours[kGiven], y[kGiven];
  for (int i = 0; i < kGiven; ++i) {
    // The temperatures are fitted against the nearest station's own normals, the sum against
    // normals interpolated for the place. The derived rows below must feed the lines the same two
    // quantities, or the coefficients no longer apply.
    const ClimateNormalsStation& s = DvutNearestStation(kDvutGiven[i].lat, kDvutGiven[i].lon);
    cold[i] = DvutColdestMonth(s.normals);
    hours[i] = DvutDegreeHours(InterpolateClimateNormals(kDvutGiven[i].lat, kDvutGiven[i].lon));
  }
  DvutLine day[12];
  for (int n = 0; n < 12; ++n) {
    for (int i = 0; i < kGiven; ++i) y[i] = kDvutGiven[i].dygn[n];
    day[n] = DvutFit(cold, y, kGiven);
  }
  for (int i = 0; i < kGiven; ++i) y[i] = kDvutGiven[i].graddagar;
  const DvutLine sum = DvutFit(hours, y, kGiven);

  for (DvutLocalityRow& r : rows) {
    if (r.Source == DvutRowSource::Given) continue;
    const ClimateNormalsStation& s = DvutNearestStation(r.Latitud, r.Longitud);
    const double x = DvutColdestMonth(s.normals);
    // One decimal; never falling with more days; inside the extremes the given rows hold.
    double previous = kDvutColdest1 + 0.1;
    // The starting value of previous, -34.4, is the floor for the first day, and each result is
    // the floor for the next. If a day came out at -16.0 and the line gives -16.3 for the
    // following one, that one also becomes -16.0. The first day is also capped at -9.5.
    for (int n = 0; n < 12; ++n) {
      double t = std::max(DvutRound(day[n].At(x), 1), previous);
      if (n == 0) t = std::min(t, kDvutMildest1 - 0.1);
      previous = t;
      r.Dygn[n] = static_cast<float>(t);
    }
    // Capping every entry at the same -6.9 cannot break the rising order, and neither can lifting
    // the last entry to at least -27.5 in the next step.
    for (float& t : r.Dygn) t = std::min(t, static_cast<float>(kDvutMildest12 - 0.1));
    r.Dygn[11] = std::max(r.Dygn[11], static_cast<float>(kDvutColdest12 + 0.1));
    // Rounded to a whole number and kept within 72761..161241, so a derived sum never equals a
    // given extreme. Whole numbers of this size are exact in a float.
    r.Graddagar = static_cast<float>(std::clamp(std::round(sum.At(DvutDegreeHours(InterpolateClimateNormals(r.Latitud, r.Longitud)))), kDvutSumMin + 1, kDvutSumMax - 1));
    // Only the sum is replaced; the temperatures stay derived. The separate Source value still
    // differs from Given, so these rows get their identification number below like other derived
    // rows.
    if (std::find(std::begin(kDvutLuleaSum), std::end(kDvutLuleaSum), r.Ort) != std::end(kDvutLuleaSum)) {
      r.Graddagar = kDvutLuleaGraddagar;
      r.Source = DvutRowSource::DerivedGivenSum;
    }
  }

  // Identification numbers of the derived rows: the groups take the rows south to north in the
  // order 1, 2, ..., 9, 0 (the given rows hold their places), and within a group the rows in
  // table order take the lowest serials the given rows leave free.
  int room[10];
  // After the given rows are subtracted, room holds the places left for derived rows: group 1
  // falls from 38 to 36, group 0 from 18 to 13, and 300 remain in total.
  std::copy(std::begin(kDvutGroupSize), std::end(kDvutGroupSize), room);
  bool used[10][100] = {};
  for (const DvutGivenRow& g : kDvutGiven) {
    // The last three digits hold group and serial: 102612 gives 612, group 6, serial 12.
    const int code = static_cast<int>(g.ortnr) - 102000;
    --room[code / 100];
    used[code / 100][code % 100] = true;
  }
  std::array<int, kDvutRowCount> order{};
  std::iota(order.begin(), order.end(), 0);
  // The stable sort leaves rows of equal latitude in table order, so the numbers come out the same
  // on every build.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rows[a].Latitud < rows[b].Latitud; });
  std::array<int, kDvutRowCount> group{};
  int k = 0;
  // k only moves forward, so a group is filled before the next one opens: the 36 southernmost
  // derived rows go to group 1, the next 47 to group 2.
  for (int i : order) {
    if (rows[i].Source == DvutRowSource::Given) continue;
    while (room[kDvutGroupOrder[k]] == 0) ++k;
    group[i] = kDvutGroupOrder[k];
    --room[group[i]];
  }
  // This runs in table order, not by latitude. In group 1 the serials 1 and 21 are taken, so its
  // first derived row gets 102102 and the serials later skip from 20 to 22.
  for (int i = 0; i < kDvutRowCount; ++i) {
    if (rows[i].Source == DvutRowSource::Given) continue;
    int serial = 1;
    while (used[group[i]][serial]) ++serial;
    used[group[i]][serial] = true;
    rows[i].Ortnr = static_cast<float>(102000 + group[i] * 100 + serial);
  }
  return rows;
}

}  // namespace

// The static local is initialised on the first call, and the language makes concurrent first calls
// wait for it. The span points into that array, so callers may keep it without copying the rows.
std::span<const DvutLocalityRow> DvutLocalityRows() {
  static const std::array<DvutLocalityRow, kDvutRowCount> rows = DvutBuildRows();
  return rows;
}

}  // namespace qn7
