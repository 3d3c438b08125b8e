// The watched folder: one file a tick, taken by name, logged and moved under its time stamp into
// the day's folder; an empty folder makes nothing, a name already taken gets "_2", a file that
// cannot be moved is logged and never taken again, and a tick never starts inside another.
#include "economy/batch/watched_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p, const std::string& text = "x") { std::ofstream(p, std::ios::binary) << text; }

Date At(int y, int mo, int d, int h, int mi, int s) { return DateSerial(y, mo, d) + TimeSerial(h, mi, s); }

struct WatchedFolderTest : ::testing::Test {
  test::ScratchFolder scratch;
  fs::path in = scratch / "in";
  fs::path out = scratch / "out";
  WatchedFolder watched;
  std::vector<fs::path> calculated;
  WatchedFolder::Calculate calculate = [this](const fs::path& f) {
    calculated.push_back(f);
    return std::string("Passed");
  };
  void SetUp() override {
    fs::create_directories(in);
    fs::create_directories(out);
  }
};

TEST_F(WatchedFolderTest, FilesAreTakenOneATickByNameAndMovedIntoTheirDayFolder) {
  // An empty folder: nothing taken, no day folder made.
  EXPECT_FALSE(watched.RunTick(in, out, At(2026, 12, 28, 12, 0, 0), calculate).took);
  EXPECT_TRUE(fs::is_empty(out));

  Touch(in / "b.qn7");
  Touch(in / "A.QN7");
  Touch(in / "c.qn7");
  Touch(in / "notes.txt");
  fs::create_directories(out / "OUTQN7_20261228");  // the day folder may exist already
  const Date times[] = {At(2026, 12, 28, 23, 59, 58), At(2026, 12, 28, 23, 59, 59), At(2026, 12, 29, 0, 0, 1)};
  std::vector<std::string> lines;
  for (const Date& now : times) {
    const WatchedFolder::Tick tick = watched.RunTick(in, out, now, calculate);
    ASSERT_TRUE(tick.took);
    lines.push_back(tick.logLine);
  }
  ASSERT_EQ(calculated.size(), 3u);
  EXPECT_EQ(calculated[0].filename(), "A.QN7");  // by name without regard to case
  EXPECT_EQ(calculated[1].filename(), "b.qn7");
  EXPECT_TRUE(fs::exists(out / "OUTQN7_20261228" / "20261228235958_A.QN7"));
  EXPECT_TRUE(fs::exists(out / "OUTQN7_20261228" / "20261228235959_b.qn7"));
  // After midnight the next day's folder.
  EXPECT_TRUE(fs::exists(out / "OUTQN7_20261229" / "20261229000001_c.qn7"));
  EXPECT_FALSE(fs::exists(in / "A.QN7"));
  EXPECT_TRUE(fs::exists(in / "notes.txt"));
  EXPECT_EQ(lines[1].rfind("Calcylation User=0000001 Time ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find(" File:b.qn7 Result:Passed"), std::string::npos) << lines[1];
  // Nothing left: the next tick takes nothing.
  EXPECT_FALSE(watched.RunTick(in, out, times[2], calculate).took);
}

TEST_F(WatchedFolderTest, ATakenNameAFailedMoveAndAFailedRunLoseNothing) {
  const Date now = At(2027, 1, 2, 10, 20, 30);
  fs::create_directories(out / "OUTQN7_20270102");
  Touch(out / "OUTQN7_20270102" / "20270102102030_a.qn7", "earlier");
  Touch(in / "a.qn7", "new");
  const WatchedFolder::Tick tick = watched.RunTick(in, out, now, [](const fs::path&) -> std::string {
    throw std::runtime_error("damaged");
  });
  ASSERT_TRUE(tick.took);
  EXPECT_NE(tick.logLine.find("Result:Failed: damaged"), std::string::npos) << tick.logLine;
  EXPECT_EQ(tick.movedTo, out / "OUTQN7_20270102" / "20270102102030_a_2.qn7");
  std::ifstream earlier(out / "OUTQN7_20270102" / "20270102102030_a.qn7");
  std::string text;
  earlier >> text;
  EXPECT_EQ(text, "earlier");

  // An output folder that cannot hold the day folder: logged, the file stays and is not taken again.
  Touch(in / "b.qn7");
  const fs::path blocked = scratch / "blocked";
  Touch(blocked);  // a file where the output folder should be
  const WatchedFolder::Tick stuck = watched.RunTick(in, blocked, now, calculate);
  ASSERT_TRUE(stuck.took);
  EXPECT_TRUE(stuck.movedTo.empty());
  EXPECT_NE(stuck.logLine.find("not moved"), std::string::npos);
  EXPECT_TRUE(fs::exists(in / "b.qn7"));
  EXPECT_FALSE(watched.RunTick(in, blocked, now, calculate).took);
  EXPECT_EQ(calculated.size(), 1u);

  // A tick asked for inside a calculation takes nothing.
  Touch(in / "c.qn7");
  bool innerTook = true;
  watched.RunTick(in, out, now, [&](const fs::path&) {
    innerTook = watched.RunTick(in, out, now, calculate).took;
    return std::string("Passed");
  });
  EXPECT_FALSE(innerTook);
}

}  // namespace
}  // namespace qn7
