// The loops that take four values at once where the processor has the registers and one at a time
// elsewhere give the same bytes on both roads: the synthetic years and the climate files made of
// them. The figure tests of these loops also run on the plain road alone (the suite's plain-road
// run): a plane's beams of a day there are each hour's own to the bit, as on the wide road.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "platform/processor_road.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

// The road asked for while alive; the one before after it.
class OnRoad {
 public:
  explicit OnRoad(bool fourWide) : before_(TakeFourWideRoad(fourWide)) {}
  ~OnRoad() { TakeFourWideRoad(before_); }
  OnRoad(const OnRoad&) = delete;
  OnRoad& operator=(const OnRoad&) = delete;

 private:
  bool before_;
};

bool SameBytes(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

TEST(ProcessorRoads, TheSwitchTakesThePlainRoadAndBackToTheProcessorsOwn) {
  {
    const OnRoad plain(false);
    EXPECT_FALSE(FourWideRoad());
    {
      const OnRoad wide(true);
      // A processor without the registers stays on the plain road whatever is asked.
      EXPECT_EQ(FourWideRoad(), ProcessorHasFourWideRoad());
    }
    EXPECT_FALSE(FourWideRoad());
  }
}

// The south of Sweden, Stockholm and the far north, by the standard sites' seed and the reference
// stations', with every field and with temperature and radiation alone; and the sun above the
// atmosphere each hour, before the year's rounding to tenths.
TEST(ProcessorRoads, ASyntheticYearIsTheSameBytesOnBothRoads) {
  if (!ProcessorHasFourWideRoad()) GTEST_SKIP() << "this processor has the plain road alone";
  const struct {
    double latitude, longitude;
  } places[] = {{55.7, 13.2}, {59.3, 18.0}, {67.8, 20.2}};
  for (const auto& p : places)
    for (const std::uint64_t seed : {kSyntheticSiteSeed, kSyntheticReferenceSeed})
      for (const ClimateYearFields fields : {ClimateYearFields::kAll, ClimateYearFields::kTemperatureAndRadiation}) {
        SCOPED_TRACE(testing::Message() << p.latitude << " " << p.longitude << ", seed " << seed);
        const MonthlyNormals normals = InterpolateClimateNormals(p.latitude, p.longitude);
        const auto year = [&](bool fourWide) {
          const OnRoad road(fourWide);
          return GenerateClimateYear(normals, p.latitude, p.longitude, seed, fields);
        };
        const SyntheticClimateYear wide = year(true), plain = year(false);
        EXPECT_TRUE(SameBytes(wide.temperature, plain.temperature));
        EXPECT_TRUE(SameBytes(wide.direct, plain.direct));
        EXPECT_TRUE(SameBytes(wide.diffuse, plain.diffuse));
        EXPECT_TRUE(SameBytes(wide.humidity, plain.humidity));
        EXPECT_TRUE(SameBytes(wide.windSpeed, plain.windSpeed));
        EXPECT_TRUE(SameBytes(wide.windDirection, plain.windDirection));
        const auto above = [&](bool fourWide) {
          const OnRoad road(fourWide);
          return ExtraterrestrialHourly(p.latitude, p.longitude);
        };
        const std::vector<double> aboveWide = above(true), abovePlain = above(false);
        EXPECT_TRUE(aboveWide.size() == abovePlain.size() &&
                    std::memcmp(aboveWide.data(), abovePlain.data(), aboveWide.size() * sizeof(double)) == 0)
            << "the sun above the atmosphere";
        // The year is a real one: the sun shines.
        ASSERT_EQ(plain.direct.size(), static_cast<std::size_t>(kClimateYearHours));
        EXPECT_GT(*std::max_element(plain.direct.begin(), plain.direct.end()), 100.0f);
      }
}

// Three sites' test years, a reference station's year and their list, written on each road: the
// same files byte for byte.
TEST(ProcessorRoads, TheClimateFilesAreTheSameBytesOnBothRoads) {
  if (!ProcessorHasFourWideRoad()) GTEST_SKIP() << "this processor has the plain road alone";
  const std::vector<SyntheticClimateSite> sites = {
      {211, "Stockholm", "Stockholm Sveby16.csv", 59.283, 18.04, kSyntheticSiteSeed},
      {127, "Lund", "Lund Sveby16.csv", 55.71, 13.19, kSyntheticSiteSeed},
      {211, "Stockholm referensår", "Stockholm 81-10 SvebySMHI.csv", 59.283, 18.04, kSyntheticReferenceSeed}};
  test::ScratchFolder folder;
  const auto write = [&](bool fourWide) {
    const OnRoad road(fourWide);
    const std::filesystem::path climate = folder.path() / (fourWide ? "wide" : "plain");
    EXPECT_GT(WriteSyntheticClimateData(climate, kSyntheticDataSetFolder, sites), 0);
    return climate;
  };
  const std::filesystem::path wide = write(true), plain = write(false);
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(plain)) {
    if (!e.is_regular_file()) continue;
    ++files;
    const std::filesystem::path other = wide / std::filesystem::relative(e.path(), plain);
    ASSERT_TRUE(std::filesystem::exists(other)) << other;
    EXPECT_TRUE(test::ReadFile(e.path()) == test::ReadFile(other)) << e.path();
  }
  // Each site's hours and statistics, the reference's, and the list.
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace qn7
