// The hourly radiation curves on a hand-made climate year: the date list of a class, the colours
// of the single-day curves, the class means of a month as filled hours, and the cumulative
// frequency of the classes.
#include "results/status/hour_radiation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "model/climate/sveby16_climate_class.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Day d (0 = 1 January) at 5 + d % 5 degC all day, so the daily means fall in the classes 10, 12,
// 14, 16 and 18 with 73 days each (1752 hours); the direct radiation is 400 W/m2 from 10 to 13
// o'clock and the diffuse 100 from 9 to 14 on every day.
void ReadHandMadeYear(SVEBY16_ClimateClass& year, const std::filesystem::path& file) {
  std::string body = "Test year\r\nSite;Lat;Long\r\nname;m;d;h;a;b;T;RH;W;c;R1;R2\r\n";
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int day = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays[m - 1]; ++d, ++day)
      for (int h = 0; h < 24; ++h) {
        const int direct = h >= 10 && h <= 13 ? 400 : 0;
        const int diffuse = h >= 9 && h <= 14 ? 100 : 0;
        body += "Stn;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;x;" +
                std::to_string(5 + day % 5) + ";80;3;x;" + std::to_string(direct) + ";" + std::to_string(diffuse) + "\r\n";
      }
  test::WriteFile(file, body);
  year.ReadHourFile(file.string(), ",");
}

class HourRadiation : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ReadHandMadeYear(year_, folder_.path() / "year.csv");
  }
  std::map<Long, int> FilledBoxes() const {
    std::map<Long, int> n;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* r = std::get_if<RectOp>(&op)) ++n[r->brush.colour];
    return n;
  }
  std::map<Long, int> Lines() const {
    std::map<Long, int> n;
    for (const CanvasOp& op : canvas_.Ops())
      if (const auto* l = std::get_if<LineOp>(&op)) ++n[l->pen.colour];
    return n;
  }

  test::ScratchFolder folder_;
  SVEBY16_ClimateClass year_;
  RecordingCanvas canvas_{7200, 4800};
  std::array<Single, 202> cumulative_{};
};

TEST_F(HourRadiation, DatesAndColoursOfTheSingleDayCurves) {
  const std::vector<HourRadiationDate> dates = HourRadiationDates("-12;1-5;1-12;2-3");
  ASSERT_EQ(dates.size(), 3u);
  EXPECT_EQ(dates[2].month, 2);
  EXPECT_EQ(dates[2].day, 3);
  EXPECT_TRUE(HourRadiationDates("-12").empty());
  // Entries 1..8 and 10..17 are the eight colours twice, 18..25 black; the 27th date starts over.
  EXPECT_EQ(HourRadiationColour(1), 0xFF0000);  // blue (red in the low byte)
  EXPECT_EQ(HourRadiationColour(10), 0xFF0000);
  EXPECT_EQ(HourRadiationColour(19), 0);
  EXPECT_EQ(HourRadiationColour(27), 0xFF0000);
}

TEST_F(HourRadiation, TheClassMeansFillEachHourAndTheFrequencyClimbsToTheRangesShare) {
  HourRadiationChoice choice;
  choice.klass = 14;
  choice.lo = 10;
  choice.hi = 18;
  choice.means = true;
  const HourRadiationDate last = DrawHourRadiation(canvas_, year_, choice, cumulative_);
  EXPECT_EQ(last.month, 0);  // no single days drawn
  const std::map<Long, int> boxes = FilledBoxes();
  // Per hour a diffuse box (grey) and the direct radiation above it (yellow), besides the grey and
  // white frame.
  EXPECT_EQ(boxes.at(0x00FFFF), 24);
  EXPECT_EQ(boxes.at(0xC0C0C0), 24);
  // Five classes of 1752 hours: 0.2 of the year each, so the curve steps 220 at the even classes.
  EXPECT_NEAR(cumulative_[10 + 101], 220.0f, 0.5f);
  EXPECT_NEAR(cumulative_[11 + 101], 220.0f, 0.5f);
  EXPECT_NEAR(cumulative_[14 + 101], 660.0f, 0.5f);
  EXPECT_NEAR(cumulative_[18 + 101], 1100.0f, 0.5f);
}

TEST_F(HourRadiation, SingleDaysDrawOneCurvePerDateInItsColour) {
  HourRadiationChoice choice;
  choice.klass = 12;
  choice.lo = 10;
  choice.hi = 18;
  const HourRadiationDate last = DrawHourRadiation(canvas_, year_, choice, cumulative_);
  // The 73 days of class 12, each a polyline of 24 lines; the last one is 28 December (day 361).
  EXPECT_EQ(last.month, 12);
  EXPECT_EQ(last.day, 28);
  const std::map<Long, int> lines = Lines();
  // Red is entry 2 and 11 of the 26 colours: dates 2, 11, 28, 37, 54 and 63, 24 lines each; green
  // (entries 3 and 12) as many.
  EXPECT_EQ(lines.at(0x0000FF), 6 * 24);
  EXPECT_EQ(lines.at(0x00FF00), 6 * 24);
  // A class without days draws no single-day curve.
  canvas_.Cls();
  choice.klass = 13;
  EXPECT_EQ(DrawHourRadiation(canvas_, year_, choice, cumulative_).month, 0);
  EXPECT_EQ(Lines().count(0x0000FF), 0u);
}

}  // namespace
}  // namespace qn7
