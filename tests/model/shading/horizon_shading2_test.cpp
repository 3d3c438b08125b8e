// The second horizon shading class: its own type, the same state, results and record.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "app/program.h"
#include "runtime/file_io.h"
#include "horizon_window_fixture.h"
#include "model/shading/shading_factor.h"
#include "platform/platform_test_folder.h"

namespace qn7 {
namespace {

// Two types of their own: neither is the other, derives from it or converts to it.
static_assert(!std::is_same_v<ShadingFactor, ShadingFactor_5>);
static_assert(!std::is_base_of_v<ShadingFactor, ShadingFactor_5>);
static_assert(!std::is_base_of_v<ShadingFactor_5, ShadingFactor>);
// Tested on references in both directions: a function that takes one class by reference cannot be
// handed the other by mistake.
static_assert(!std::is_convertible_v<ShadingFactor_5&, ShadingFactor&>);
static_assert(!std::is_convertible_v<ShadingFactor&, ShadingFactor_5&>);

// The second class copies only from the first class.
template <class T, class Source>
concept CopiesFrom = requires(T t, const Source& s) { t.CopyOf(s); };
// The concept only asks whether the call compiles with a const source, so a CopyOf overload added
// to either class later can break the build here rather than a test run.
static_assert(CopiesFrom<ShadingFactor_5, ShadingFactor> && !CopiesFrom<ShadingFactor_5, ShadingFactor_5>);
static_assert(!CopiesFrom<ShadingFactor, ShadingFactor_5>);

class HorizonShading2Test : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override {
    CloseAll();
    ResetAllState();
  }

  // Neither class converts to the other, so the helpers are templates and run the same statements
  // on both.
  template <class H>
  static void Build(H& h) {
    h.reset();
    for (int n = 1; n <= 2; ++n) {
      auto p = ShadingFactorData::New();
      p->nr = static_cast<Integer>(n);
      p->Name = "Del";
      // The half degree leaves a partly covered column, and the top rising from 15 to 35 brings
      // interpolation in, so the two classes are compared on more than whole cells.
      p->AngleLow = n == 1 ? -100.5f : 40;
      p->AngleHigh = n == 1 ? -20 : 95;
      p->TopAngleLow = 15;
      p->TopAngleHigh = 35;
      p->OpacTopAngleLow = p->OpacTopAngleHigh = p->OpacBottomAngleLow = p->OpacBottomAngleHigh = 0.75f;
      // The entry is filled before the count is raised, so the count never covers an empty entry.
      h.SetPart(static_cast<Integer>(n), p);
      h.SetNrOfPart(static_cast<Integer>(n));
    }
  }

  template <class H>
  std::string Bytes(const H& h, const std::string& name) {
    const std::string path = (folder / name).string();
    Open(path, OpenMode::Binary, 1);
    h.Save(1);
    // The file is closed before it is read back, so that the whole record is on disk.
    Close(1);
    return test::ReadFile(path);
  }

  test::ScratchFolder folder;
};

TEST_F(HorizonShading2Test, SameHorizonGivesTheSameFactorsDiagramAndRecord) {
  ShadingFactor first;
  ShadingFactor_5 second;
  Build(first);
  Build(second);
  // A window for each object keeps the drawn pages apart for the comparison.
  test::TestHorizonWindow w1, w2;
  first.Draw(w1.window, 0, 61.0f);
  second.Draw(w2.window, 0, 61.0f);
  for (int t = 0; t <= 2; ++t)
    for (int d = 0; d <= 5; ++d)
      for (int p = 0; p <= 2; ++p) EXPECT_EQ(first.ShadingFactors(t, d, p), second.ShadingFactors(t, d, p));
  // Guards the loop above: two objects that had computed nothing would agree as well, with every
  // factor still at 1.
  EXPECT_LT(first.ShadingFactors(1, 2, 0), 1);
  EXPECT_EQ(w1.drw->Page(), w2.drw->Page());
  EXPECT_EQ(w1.result[7]->Page(), w2.result[7]->Page());
  // The record also holds the grid, the counters and the declinations, which the checks above do
  // not look at.
  EXPECT_EQ(Bytes(first, "a.bin"), Bytes(second, "b.bin"));
}

TEST_F(HorizonShading2Test, RecordOfEitherClassReadsIntoTheOther) {
  ShadingFactor first;
  Build(first);
  first.Name = "Horisont för solfångare";
  test::TestHorizonWindow w(kShowShadinCalculationForm);
  // Drawing first puts computed values into the tables, so the exchange is tried on more than
  // defaults.
  first.Draw(w.window, 0, 57.0f);
  const std::string bytes = Bytes(first, "first.bin");

  ShadingFactor_5 second;
  second.reset();
  Open((folder / "first.bin").string(), OpenMode::Binary, 1);
  second.load(1);
  Close(1);
  EXPECT_EQ(Bytes(second, "second.bin"), bytes);
  EXPECT_EQ(second.Name, "Horisont för solfångare");
  EXPECT_EQ(second.GetSkyView(200, 20), first.GetSkyView(200, 20));
}

TEST_F(HorizonShading2Test, FilledFromTheFirstClassLikeAnObjectOfIt) {
  ShadingFactor source;
  Build(source);
  // Set by hand to a value that reset would not give, so it can only reach the copies through
  // CopyOf.
  source.ShadingFactors(2, 2, 2) = 0.4f;
  ShadingFactor viaFirst;
  ShadingFactor_5 viaSecond;
  viaFirst.CopyOf(source);
  viaSecond.CopyOf(source);
  EXPECT_EQ(Bytes(viaFirst, "1.bin"), Bytes(viaSecond, "2.bin"));
  EXPECT_EQ(viaSecond.ShadingFactors(2, 2, 2), 0.4f);
  // The part must be an object of its own; a shared one would let an edit of the copy change the
  // source.
  EXPECT_NE(viaSecond.Part(1).get(), source.Part(1).get());
  // reset: the same single default part.
  viaSecond.reset();
  viaFirst.reset();
  EXPECT_EQ(Bytes(viaFirst, "3.bin"), Bytes(viaSecond, "4.bin"));
  // The count leaves out the base part at index 0, so a reset horizon with its single part answers
  // 0.
  EXPECT_EQ(viaSecond.NrOfPart(), 0);
}

}  // namespace
}  // namespace qn7
