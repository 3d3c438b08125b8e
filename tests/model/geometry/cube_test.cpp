// Building bodies: defaults, face references, editing, copying, snapping, the stored record and
// the inside test.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade.h"
#include "plan_test_support.h"

namespace qn7 {
namespace {

using test::PlanTest;

// Checks building bodies as data: defaults, index ranges, editing through SetData, copying,
// snapping, the stored record and the inside test. The record is checked from both ends: Sample
// fills a body, SampleBytes spells out the same body as bytes, and ExpectSample compares what a
// load gives. Saving and loading go through FileWork on files in the scratch folder. The inside
// tests skip the plan and place corners and bounding box directly in the body.
class CubeTest : public PlanTest {
 protected:
  test::ScratchFolder folder;
};

TEST_F(CubeTest, ANewBodyHasItsDefaults) {
  CubeClass body;
  EXPECT_EQ(body.Name, "Byggnadskropp 1");
  EXPECT_EQ(body.Xo, 10.0f);
  EXPECT_EQ(body.Yo, 10.0f);
  EXPECT_EQ(body.XL, 10.0f);
  EXPECT_EQ(body.YL, 10.0f);
  EXPECT_EQ(body.Height, 10.0f);
  EXPECT_EQ(body.TopLevel(), 10.0f);
  EXPECT_EQ(body.Angle, 0.0f);
  EXPECT_EQ(body.NrFloor, 3);
  EXPECT_EQ(body.heavyness, 1);
  EXPECT_EQ(body.HeavynessValue, 0.0f);
  EXPECT_EQ(body.Baselevel, 0.0f);
  EXPECT_EQ(body.LineRefNr, 0);
  // The references have indexes 0 to 5, unlike the corner, line and height references, which count
  // from 1.
  const std::array<Integer, 6> refs = {1, 7, 8, 1, 2, 2};
  for (Long i = 0; i <= 5; ++i) EXPECT_EQ(body.FasadDataRef(i), refs[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(body.HeightRef(999), 0);
  EXPECT_EQ(doc().Cube(7).Name, "Byggnadskropp 1") << "always 1, whatever the number";
  // Asking the document for a body gives it its number, even for one not set up before.
  EXPECT_EQ(doc().Cube(7).MyNr, 7);
}

TEST_F(CubeTest, IndexedMembersCheckTheirRanges) {
  CubeClass body;
  EXPECT_RUNTIME_ERROR(body.HeightRef(0), 9);
  EXPECT_RUNTIME_ERROR(body.FasadDataRef(6), 9);
  // The setting form checks its index just like the reading form.
  EXPECT_RUNTIME_ERROR(body.FasadDataRef(-1, 2), 9);
  EXPECT_RUNTIME_ERROR(body.Corner(5), 9);
  EXPECT_RUNTIME_ERROR(body.LineRef(1000), 9);
  body.Corner_Int(4, 12);
  EXPECT_EQ(body.Corner(4), 12);
  // Four different values show the order in which MittPunkt reads the table: round the ring (1,1),
  // (2,1), (2,2), (1,2), not row by row.
  body.MittNr.at(1, 1) = 3;
  body.MittNr.at(2, 1) = 4;
  body.MittNr.at(2, 2) = 5;
  body.MittNr.at(1, 2) = 6;
  EXPECT_EQ(body.MittPunkt(1), 3.0f);
  EXPECT_EQ(body.MittPunkt(2), 4.0f);
  EXPECT_EQ(body.MittPunkt(3), 5.0f);
  EXPECT_EQ(body.MittPunkt(4), 6.0f);
  // Numbers outside 1 to 4 give 0 here, whereas Corner and LineRef raise an error.
  EXPECT_EQ(body.MittPunkt(0), 0.0f);
  EXPECT_EQ(body.MittPunkt(5), 0.0f);
}

TEST_F(CubeTest, TopLevelIsHeightAboveGroundLevel) {
  CubeClass body;
  body.GroundLevel = 2;
  EXPECT_EQ(body.TopLevel(), 8.0f);
  body.TopLevel(13);
  EXPECT_EQ(body.Height, 11.0f);
}

// One full set of editable values, different from the defaults of a new body, so that a copy into
// the body is visible. The refs stand for indexes 0 to 5.
struct Editable {
  std::string name = "Hus";
  std::vector<Integer> refs = {1, 6, 5, 2, 1, 2};
  Single height = 12, base = 1, under = 2, xo = 20, yo = 30, xl = 8, yl = 14, angle = 15;
  Integer floors = 4, heavy = 2;
  Single heavyValue = 0.5f;
};

TEST_F(CubeTest, SetDataCopiesInWithModeOneAndOutOtherwise) {
  CubeClass body;
  Editable in;
  // Mode 1 copies into the body; other modes copy out, so the arguments must be variables that can
  // be written to.
  body.SetData(1, in.name, in.refs, in.height, in.base, in.under, in.xo, in.yo, in.xl, in.yl, in.angle, in.floors,
               in.heavy, in.heavyValue);
  EXPECT_EQ(body.Name, "Hus");
  EXPECT_EQ(body.FasadDataRef(1), 6);
  EXPECT_EQ(body.Height, 12.0f);
  EXPECT_EQ(body.UndergroundLevel, 2.0f);
  EXPECT_EQ(body.YL, 14.0f);
  EXPECT_EQ(body.heavyness, 2);

  Editable out;
  // Name, refs and height get other values first, so that the copy out shows in them.
  out.name = "x";
  out.refs.assign(8, 0);  // more than six elements: the first six are used
  out.height = 0;
  body.SetData(0, out.name, out.refs, out.height, out.base, out.under, out.xo, out.yo, out.xl, out.yl, out.angle,
               out.floors, out.heavy, out.heavyValue);
  EXPECT_EQ(out.name, "Hus");
  // Elements 6 and 7 keep the 0 they were given; the array is neither cut nor filled further.
  EXPECT_EQ(out.refs, (std::vector<Integer>{1, 6, 5, 2, 1, 2, 0, 0}));
  EXPECT_EQ(out.height, 12.0f);
  EXPECT_EQ(out.heavyValue, 0.5f);

  // One element too few raises an error. All five are 1, so a partial copy would have changed
  // FasadDataRef(1) from 6 to 1.
  std::vector<Integer> shortRefs(5, 1);
  EXPECT_RUNTIME_ERROR(body.SetData(1, in.name, shortRefs, in.height, in.base, in.under, in.xo, in.yo, in.xl, in.yl,
                                    in.angle, in.floors, in.heavy, in.heavyValue),
                       9);
  EXPECT_EQ(body.FasadDataRef(1), 6) << "nothing taken from a short array";
}

TEST_F(CubeTest, SameAsMeTellsWhetherAnythingChanged) {
  CubeClass body;
  Editable e;
  body.SetData(1, e.name, e.refs, e.height, e.base, e.under, e.xo, e.yo, e.xl, e.yl, e.angle, e.floors, e.heavy,
               e.heavyValue);
  const auto same = [&](const Editable& v) {
    return body.SameAsMe(v.name, v.refs, v.height, v.base, v.under, v.xo, v.yo, v.xl, v.yl, v.angle, v.floors,
                         v.heavy, v.heavyValue);
  };
  EXPECT_TRUE(same(e));
  Editable changed = e;
  // One centimetre is enough: the sizes are compared without any such tolerance.
  changed.yl = 14.01f;
  EXPECT_FALSE(same(changed));
  changed = e;
  changed.name = "hus";
  EXPECT_FALSE(same(changed)) << "letter case counts";
  changed = e;
  // Index 5 is the last reference, so the comparison has to run to the end of the list.
  changed.refs[5] = 3;
  EXPECT_FALSE(same(changed));
  changed = e;
  changed.heavyValue = 0.25f;
  EXPECT_FALSE(same(changed));
}

TEST_F(CubeTest, CopyToPlacesACopyOneMetreNorthEast) {
  doc().CubeNr = 2;
  CubeClass& body = doc().Cube(2);
  body.Name = "Hus";
  body.Xo = 20;
  body.Yo = 30;
  body.XL = 7;
  body.YL = 9;
  body.Height = 14;
  body.NrFloor = 5;
  body.Angle = 12;
  body.FasadDataRef(1, 9);
  // A value other than the default 0, so that the 0 found in the copy proves it was left out.
  body.HeightRef(1, 1);
  body.LineRefNr = 2;
  body.LineRef(1, 5);
  body.LineRef(2, 6);
  // The target is simply the slot to fill; here it lies beyond the two bodies counted in CubeNr.
  body.CopyTo(5);
  const CubeClass& copy = doc().Cube(5);
  EXPECT_EQ(copy.Name, "Kopia av Hus");
  EXPECT_EQ(copy.Xo, 21.0f);
  EXPECT_EQ(copy.Yo, 31.0f);
  EXPECT_EQ(copy.XL, 7.0f);
  EXPECT_EQ(copy.YL, 9.0f);
  EXPECT_EQ(copy.Height, 14.0f);
  EXPECT_EQ(copy.NrFloor, 5);
  EXPECT_EQ(copy.Angle, 12.0f);
  EXPECT_EQ(copy.FasadDataRef(1), 9);
  EXPECT_EQ(copy.FasadDataRef(0), 1);
  EXPECT_EQ(copy.LineRefNr, 2);
  // The copy names the same sides, 5 and 6, as the body it came from.
  EXPECT_EQ(copy.LineRef(2), 6);
  EXPECT_EQ(copy.HeightRef(1), 0) << "not copied";
  // The copy has the number of its own slot, not the 2 of its source.
  EXPECT_EQ(copy.MyNr, 5);
}

TEST_F(CubeTest, CheckcubeSnapsSizesDownAndTheAngleToTenths) {
  struct Case {
    Single resolution;
    Single value;
    Single expected;
  };
  // Values go down to a multiple of the resolution, and 0 means millimetres. Down holds below zero
  // too: -0.2 at 0.5 gives -0.5 and -1.0005 gives -1.001, where cutting off the decimals would
  // move them up.
  const Case cases[] = {
      {0, 12.3456f, 12.345f}, {0, -1.0005f, -1.001f}, {0.5f, 10.7f, 10.5f}, {0.5f, -0.2f, -0.5f}, {2, 7, 6},
      // A size already on the millimetre stays: 10.7 is 10.6999998 as a Single, its thousandfold
      // as a Single 10700 exactly (a body read back must not shrink to 10.699 m).
      {0, 10.7f, 10.7f}, {0, 0.57f, 0.57f}, {0, -0.29f, -0.29f},
  };
  for (const Case& c : cases) {
    CubeClass body;
    // The same value goes into all seven lengths, so each has to be snapped by the same rule.
    body.Xo = body.Yo = body.XL = body.YL = body.Height = body.Baselevel = body.UndergroundLevel = c.value;
    body.Angle = 33.37f;
    body.RotateFromAct = 1;
    body.Checkcube(c.resolution);
    for (Single v : {body.Xo, body.Yo, body.XL, body.YL, body.Height, body.Baselevel, body.UndergroundLevel})
      EXPECT_FLOAT_EQ(v, c.expected) << c.resolution << " " << c.value;
    // The angle is cut to a tenth whatever the resolution is: 33.37 gives 33.3 even at resolution
    // 2.
    EXPECT_FLOAT_EQ(body.Angle, 33.3f);
    EXPECT_EQ(body.RotateFromAct, 1);
  }
  CubeClass turned;
  turned.Angle = -12.34f;
  turned.Checkcube(0);
  // Angles also go down rather than towards zero: -12.34 gives -12.4.
  EXPECT_FLOAT_EQ(turned.Angle, -12.4f);
  // 33.3 is 33.2999992 as a Single; its tenfold as a Single is 333: the angle keeps its tenth.
  CubeClass onTenth;
  onTenth.Angle = 33.3f;
  onTenth.Checkcube(0);
  EXPECT_FLOAT_EQ(onTenth.Angle, 33.3f);
}

// ---- The stored record ---------------------------------------------------------------------------

CubeClass& Sample(CubeClass& body) {
  // The values differ from those of a new body, and Yo is negative, so a field that is lost or
  // loses its sign shows up. SampleBytes and ExpectSample repeat them and have to change together
  // with them.
  body.MyNr = 3;
  body.Name = "Hus Öst";
  body.Height = 12.5f;
  body.Xo = 21.5f;
  body.Yo = -4.25f;
  body.XL = 8;
  body.YL = 16;
  body.LineRefNr = 4;
  body.Angle = 30;
  body.RotateFromAct = 1;
  body.Baselevel = 0.5f;
  body.NrFloor = 4;
  body.UndergroundLevel = 2.5f;
  body.heavyness = 2;
  body.HeavynessValue = 0.0075f;
  const Integer refs[6] = {3, 9, 10, 2, 1, 4};
  for (Long i = 0; i <= 5; ++i) body.FasadDataRef(i, refs[i]);
  return body;
}

test::PlanBytes SampleBytes() {
  test::PlanBytes b;
  // The record starts with its number as text, a title that repeats the number, and the item limit
  // 500. Tags with their values follow in the order in which a save writes them.
  b.Text("3").Text("Cube filer 3").I16(500);
  b.Text("Name").Text("Hus Öst");
  b.Text("Height").F32(12.5f).Text("Xo").F32(21.5f).Text("Yo").F32(-4.25f);
  b.Text("XL").F32(8).Text("YL").F32(16).Text("LineRefNr").I16(4).Text("Angle").F32(30);
  b.Text("RotateFromAct").I16(1).Text("BaseLevel").F32(0.5f).Text("NrFloor").I16(4);
  // The stored spelling is Heavyness where the member is heavyness, and BaseLevel where it is
  // Baselevel, so renaming a member must leave the tag alone.
  b.Text("UndergroundLevel").F32(2.5f).Text("Heavyness").I16(2).Text("HeavynessValue").F32(0.0075f);
  // The references are stored as a block: first index 0, last index 5, then the six values.
  b.Text("Multi-Steps,FasadDataRef").I16(0).I16(5).I16(3).I16(9).I16(10).I16(2).I16(1).I16(4);
  // The end tag carries the body's number too, so it changes with MyNr.
  b.Text("BPEnd3");
  return b;
}

// Compares floats exactly, which holds because the four bytes of a Single are stored and read
// without conversion.
void ExpectSample(const CubeClass& body) {
  EXPECT_EQ(body.MyNr, 3);
  EXPECT_EQ(body.Name, "Hus Öst");
  EXPECT_EQ(body.Height, 12.5f);
  EXPECT_EQ(body.Xo, 21.5f);
  EXPECT_EQ(body.Yo, -4.25f);
  EXPECT_EQ(body.XL, 8.0f);
  EXPECT_EQ(body.YL, 16.0f);
  EXPECT_EQ(body.LineRefNr, 4);
  EXPECT_EQ(body.Angle, 30.0f);
  EXPECT_EQ(body.RotateFromAct, 1);
  EXPECT_EQ(body.Baselevel, 0.5f);
  EXPECT_EQ(body.NrFloor, 4);
  EXPECT_EQ(body.UndergroundLevel, 2.5f);
  EXPECT_EQ(body.heavyness, 2);
  EXPECT_EQ(body.HeavynessValue, 0.0075f);
  const Integer refs[6] = {3, 9, 10, 2, 1, 4};
  for (Long i = 0; i <= 5; ++i) EXPECT_EQ(body.FasadDataRef(i), refs[i]) << i;
}

TEST_F(CubeTest, SaveWritesTheTaggedRecordByteForByte) {
  for (const char* direction : {"save", "SAVE", "Save"}) {
    const auto path = folder / "cube.bin";
    // Each pass has to make its own file. Without this, a pass that wrote nothing would find the
    // correct bytes of the pass before.
    std::filesystem::remove(path);
    CubeClass body;
    const int f = test::OpenBinary(path);
    EXPECT_EQ(Sample(body).FileWork(f, direction), 0);
    // Closed before the bytes are read back, so that everything written is in the file.
    Close(f);
    EXPECT_EQ(test::ReadFile(path), SampleBytes().str()) << direction;
  }
}

TEST_F(CubeTest, LoadReadsAHandMadeRecordBackWithAnyOtherDirection) {
  const auto path = folder / "cube.bin";
  // Extra bytes stand behind the record, as they would inside a larger file; the load must leave
  // them alone.
  test::WriteFile(path, SampleBytes().str() + "tail");
  // Anything that is not a form of save loads, so Read works as well as load.
  for (const char* direction : {"load", "Read"}) {
    CubeClass body;
    // Set before the load because no tag carries it; the load must not reset it to 0.
    body.GroundLevel = 1.5f;
    const int f = test::OpenBinary(path);
    EXPECT_EQ(body.FileWork(f, direction), 0);
    // Positions count from 1, so the next byte to read is at size + 1. Whatever follows in the
    // file is read from there.
    EXPECT_EQ(Seek(f), static_cast<Long>(SampleBytes().str().size() + 1)) << "stops right behind the end tag";
    Close(f);
    ExpectSample(body);
    EXPECT_EQ(body.GroundLevel, 1.5f) << "not stored";
  }
  EXPECT_EQ(boxes.Prompts().size(), 0u);
}

TEST_F(CubeTest, ARoundTripRestoresEveryStoredMember) {
  const auto path = folder / "round.bin";
  CubeClass written;
  Sample(written);
  // Two digits make the number text, the title and the end tag longer than in the sample, and they
  // must still match on reading.
  written.MyNr = 12;
  // The comma and quotation marks are part of the name and have to come back unchanged.
  written.Name = "Kropp, med \"citat\"";
  int f = test::OpenBinary(path);
  written.FileWork(f, "Save");
  Close(f);
  CubeClass read;
  f = test::OpenBinary(path);
  read.FileWork(f, "load");
  Close(f);
  EXPECT_EQ(read.MyNr, 12);
  EXPECT_EQ(read.Name, written.Name);
  EXPECT_EQ(read.Yo, -4.25f);
  EXPECT_EQ(read.FasadDataRef(2), 10);
}

TEST_F(CubeTest, TagsComeInAnyOrderAndMissingOnesKeepTheirValues) {
  const auto path = folder / "cube.bin";
  test::PlanBytes b;
  b.Text("7").Text("Cube filer 7").I16(500);
  // The block may cover part of the references: bounds 2 to 3 set 11 and 12 there, while index 1
  // keeps its default 7.
  b.Text("YL").F32(3).Text("Multi-Steps,FasadDataRef").I16(2).I16(3).I16(11).I16(12);
  b.Text("Name").Text("B").Text("BPEnd7");
  test::WriteFile(path, b.str());
  CubeClass body;
  const int f = test::OpenBinary(path);
  body.FileWork(f, "load");
  Close(f);
  EXPECT_EQ(body.MyNr, 7);
  EXPECT_EQ(body.YL, 3.0f);
  EXPECT_EQ(body.Name, "B");
  EXPECT_EQ(body.XL, 10.0f) << "missing tag: value kept";
  EXPECT_EQ(body.FasadDataRef(1), 7);
  EXPECT_EQ(body.FasadDataRef(2), 11);
  EXPECT_EQ(body.FasadDataRef(3), 12);
  EXPECT_TRUE(boxes.Prompts().empty());
}

// A tag the record does not know, a record the file ends inside and an item limit no writer
// stores are damage: each raises with the reader's message, so that the drawing and the project
// file it stands in are refused, and no box is shown on the way.
TEST_F(CubeTest, AnUnknownTagOrARecordCutShortRaises) {
  std::string withoutEnd = SampleBytes().str();
  // Cuts off exactly the end tag, so the tags and values before it are intact and only the missing
  // end can cause the error.
  withoutEnd.resize(withoutEnd.size() - test::PlanBytes().Text("BPEnd3").str().size());
  test::PlanBytes unknown;
  // The end tag is present here, so the unknown tag alone must stop the read.
  unknown.Text("7").Text("Cube filer 7").I16(500).Text("YL").F32(3).Text("Colour").Text("BPEnd7");
  test::PlanBytes cutValue;
  // The file ends in the middle of a value: only two of the four bytes of Height follow when the
  // cases are built.
  cutValue.Text("2").Text("Cube filer 2").I16(500).Text("Xo").F32(5).Text("Height");
  test::PlanBytes negativeLimit;
  // The tags and end tag are in order; the limit alone makes this record refused, and the message
  // quotes it as NrMaxt=-1.
  negativeLimit.Text("2").Text("Cube filer 2").I16(-1).Text("Xo").F32(5).Text("BPEnd2");
  const struct {
    const char* what;
    std::string bytes;
    int error;
    std::string description;
  } cases[] = {
      {"unknown tag", unknown.str(), 380, "CubeFileLoad unknown indata typeColour"},
      {"no end tag", withoutEnd, 62, "CubeFileLoad uncorrect file end NrMaxt=500 Nr=0"},
      {"value cut", cutValue.str() + std::string("\x01\x02", 2), 62, "CubeFileLoad uncorrect file end NrMaxt=500 Nr=0"},
      {"limit below 0", negativeLimit.str(), 62, "CubeFileLoad uncorrect file end NrMaxt=-1 Nr=0"},
  };
  for (const auto& c : cases) {
    const auto path = folder / "cube.bin";
    test::WriteFile(path, c.bytes);
    CubeClass body;
    const int f = test::OpenBinary(path);
    // Starts at 0, so a load that raises nothing fails the comparison below.
    int error = 0;
    std::string description;
    // Caught here so that the file is closed in every case before the next one rewrites it, and so
    // that number and text can both be compared.
    try {
      body.FileWork(f, "load");
    } catch (const RuntimeError& e) {
      error = e.Number();
      description = e.Description();
    }
    Close(f);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(description, c.description) << c.what;
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(CubeTest, ANumberTextThatIsNoNumberIsAnErrorAndFaceIndexesAreChecked) {
  const auto path = folder / "cube.bin";
  test::WriteFile(path, test::PlanBytes().Text("x").Text("Cube filer x").I16(500).str());
  CubeClass body;
  int f = test::OpenBinary(path);
  // The body number is stored as text, and "x" cannot be turned into a number, which raises 13.
  EXPECT_RUNTIME_ERROR(body.FileWork(f, "load"), 13);
  Close(f);

  test::PlanBytes b;
  // The bounds 4 to 6 reach one past the last reference: indexes 4 and 5 exist, 6 raises 9.
  b.Text("1").Text("Cube filer 1").I16(500).Text("Multi-Steps,FasadDataRef").I16(4).I16(6).I16(1).I16(1).I16(1);
  test::WriteFile(path, b.str());
  f = test::OpenBinary(path);
  EXPECT_RUNTIME_ERROR(body.FileWork(f, "load"), 9);
  Close(f);
}

// ---- Inside test -----------------------------------------------------------------------------------

// Corners (1,1), (2,1), (2,2), (1,2) and the bounding box, as the plan rebuild leaves them.
void PlaceCorners(CubeClass& body, const std::array<std::pair<Single, Single>, 4>& c) {
  const Long pos[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  // The box starts from the first corner and grows with the others. Starting from 0 would leave
  // the minimum at 0 for corners that all lie at positive coordinates.
  body.MinX = body.MaxX = c[0].first;
  body.MinY = body.MaxY = c[0].second;
  for (int k = 0; k < 4; ++k) {
    // The corner tables and the box are all these tests give InSideMe; centre, size and angle keep
    // their defaults.
    body.cX.at(pos[k][0], pos[k][1]) = c[static_cast<std::size_t>(k)].first;
    body.cY.at(pos[k][0], pos[k][1]) = c[static_cast<std::size_t>(k)].second;
    body.MinX = std::min(body.MinX, c[static_cast<std::size_t>(k)].first);
    body.MaxX = std::max(body.MaxX, c[static_cast<std::size_t>(k)].first);
    body.MinY = std::min(body.MinY, c[static_cast<std::size_t>(k)].second);
    body.MaxY = std::max(body.MaxY, c[static_cast<std::size_t>(k)].second);
  }
}

TEST_F(CubeTest, InSideMeAtEveryQuarterTurnAndAtOddAngles) {
  // The body at (50, 30), 10 by 20 m, with its corners rounded to 0.1 m as the plan holds them.
  using Corners = std::array<std::pair<Single, Single>, 4>;
  struct Case {
    int angle;
    Corners corners;
    Single x, y;
    bool inside;
  };
  // The corners stay in ring order while the body turns, so the first one moves: north-west at 0,
  // south-east at 180, though both outlines are the same.
  const Corners a0 = {{{45, 40}, {55, 40}, {55, 20}, {45, 20}}};
  const Corners a90 = {{{60, 35}, {60, 25}, {40, 25}, {40, 35}}};
  const Corners a180 = {{{55, 20}, {45, 20}, {45, 40}, {55, 40}}};
  const Corners a270 = {{{40, 25}, {40, 35}, {60, 35}, {60, 25}}};
  const Corners a30 = {{{50.7f, 41.2f}, {59.3f, 36.2f}, {49.3f, 18.8f}, {40.7f, 23.8f}}};
  const Corners a135 = {{{60.6f, 26.5f}, {53.5f, 19.4f}, {39.4f, 33.5f}, {46.5f, 40.6f}}};
  // On the edge, as at (45, 30), counts as outside. For the odd angles the outside points lie
  // within the bounding box, such as (58, 35) at 135 degrees, so the sides themselves have to
  // decide.
  const Case cases[] = {
      {0, a0, 50, 30, true},      {0, a0, 45.5f, 39.5f, true}, {0, a0, 45, 30, false},   {0, a0, 44, 30, false},
      {90, a90, 50, 30, true},    {90, a90, 59, 26, true},     {90, a90, 41, 34, true},  {90, a90, 40, 30, false},
      {90, a90, 50, 36, false},   {180, a180, 50, 30, true},   {180, a180, 54, 21, true}, {180, a180, 56, 30, false},
      {270, a270, 50, 30, true},  {270, a270, 41, 34, true},   {270, a270, 59, 26, true}, {270, a270, 61, 30, false},
      {30, a30, 50, 30, true},    {30, a30, 55, 36, true},     {30, a30, 41, 40, false}, {30, a30, 58, 20, false},
      {135, a135, 50, 30, true},  {135, a135, 55, 28, true},   {135, a135, 58, 35, false},
  };
  for (const Case& c : cases) {
    CubeClass body;
    PlaceCorners(body, c.corners);
    EXPECT_EQ(body.InSideMe(c.x, c.y), c.inside) << "angle " << c.angle << " at " << c.x << ", " << c.y;
  }
}

TEST_F(CubeTest, InSideMeOfANearlyTurnedBodyDoesNotDivideByZero) {
  // Turned by about 90 degrees, its rounded corners leave side 3 upright but side 4 not level.
  CubeClass body;
  // Side 3 runs from (40, 25) to (40, 35), so its slope would have a zero divisor. Side 4 climbs
  // 0.1 over 20, a slope of 0.005, so the body cannot be taken for one with all sides level or
  // upright.
  PlaceCorners(body, {{{60, 35.1f}, {60, 25}, {40, 25}, {40, 35}}});
  EXPECT_TRUE(body.InSideMe(50, 30));
  EXPECT_FALSE(body.InSideMe(61, 30));
}

}  // namespace
}  // namespace qn7
