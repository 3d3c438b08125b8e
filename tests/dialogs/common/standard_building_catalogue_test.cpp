// The standard-building catalogue on disk and the rescaling of a loaded building to typed
// dimensions: listings as the folder gives them, descriptions in their file format, and the
// rescaled envelope worked out by hand.
#include "dialogs/common/standard_building_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/input/bv_input.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace catalogue_test {

namespace fs = std::filesystem;
using test::ReadFile;
using test::WriteFile;

class StandardBuildingCatalogue : public test::StateTest {
 protected:
  std::string Root() const { return (folder / "root").string(); }
  test::ScratchFolder folder;
};

TEST_F(StandardBuildingCatalogue, TypesAndVariantsAreListedByNameFilesAndFoldersAlike) {
  fs::create_directories(folder / "root" / "Skola");
  fs::create_directories(folder / "root" / "kontor" / "Gammal.qn7");  // a folder named as a variant
  WriteFile(folder / "root" / "readme.txt", "x");
  WriteFile(folder / "root" / "kontor" / "Kontor B.qn7", "x");
  WriteFile(folder / "root" / "kontor" / "Kontor A.QN7", "x");
  WriteFile(folder / "root" / "kontor" / "Kontor A.qni", "x");
  WriteFile(folder / "root" / "kontor" / "noter.txt", "x");

  // By name without regard to case; a plain file in the root is a type too.
  EXPECT_EQ(ListBuildingTypes(Root()), (std::vector<std::string>{"kontor", "readme.txt", "Skola"}));
  const std::string kontor = CataloguePath(Root(), "kontor");
  EXPECT_EQ(ListConstructionVariants(kontor), (std::vector<std::string>{"Gammal", "Kontor A", "Kontor B"}));
  EXPECT_TRUE(ListConstructionVariants(CataloguePath(Root(), "readme.txt")).empty());
  // The base "Kontor A" finds the file spelt "Kontor A.QN7"; a missing one keeps the built path.
  EXPECT_EQ(fs::path(VariantFile(CataloguePath(kontor, "Kontor A"), ".qn7")).filename(), "Kontor A.QN7");
  EXPECT_EQ(fs::path(VariantFile(CataloguePath(kontor, "Kontor B"), ".qni")).filename(), "Kontor B.qni");

  EXPECT_EQ(VariantDisplayName("Kontor A.QN7"), "Kontor A");
  EXPECT_EQ(VariantDisplayName("x.qn7.qn7"), "x");
  // A missing root, or none at all, lists nothing (not the file system's root).
  EXPECT_TRUE(ListBuildingTypes((folder / "borta").string()).empty());
  EXPECT_TRUE(ListBuildingTypes("").empty());
  EXPECT_TRUE(ListConstructionVariants("").empty());
}

TEST_F(StandardBuildingCatalogue, AtMostAHundredTypesAndAHundredVariantsPerType) {
  for (int i = 0; i < 101; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "T%03d", i);
    fs::create_directories(folder / "root" / name);
    WriteFile(folder / "root" / "T000" / (std::string(name) + ".qn7"), "x");
  }
  const std::vector<std::string> types = ListBuildingTypes(Root());
  ASSERT_EQ(types.size(), 100u);
  EXPECT_EQ(types.back(), "T099");
  const std::vector<std::string> variants = ListConstructionVariants(CataloguePath(Root(), "T000"));
  ASSERT_EQ(variants.size(), 100u);
  EXPECT_EQ(variants.back(), "T099");
}

TEST_F(StandardBuildingCatalogue, ADescriptionIsItsLinesEachEndedByCrLf) {
  const std::string file = (folder / "Kontor A.qni").string();
  // Each save writes the box and a line end; each read gives every line a line end: one empty
  // line more per read-and-save.
  WriteVariantDescription(file, "abc");
  EXPECT_EQ(ReadFile(file), "abc\r\n");
  const std::string read = ReadVariantDescription(file).value();
  EXPECT_EQ(read, "abc\r\n");
  WriteVariantDescription(file, read);
  EXPECT_EQ(ReadFile(file), "abc\r\n\r\n");

  // A box with bare line feeds still gives the file CR LF; the file is Windows-1252.
  WriteVariantDescription(file, "Kontor för 40\npersoner");
  EXPECT_EQ(ReadFile(file), "Kontor f\xF6r 40\r\npersoner\r\n");
  EXPECT_EQ(ReadVariantDescription(file).value(), "Kontor för 40\r\npersoner\r\n");

  // An empty file is an empty description; no file is no description.
  WriteFile(file, "");
  EXPECT_EQ(ReadVariantDescription(file).value(), "");
  EXPECT_FALSE(ReadVariantDescription((folder / "saknas.qni").string()).has_value());
}

// ---- Rescaling ----------------------------------------------------------------------------------------

// A loaded building as the rescale reads it.
struct OldBuilding {
  Single totalyta, volym, footprint, storeys;
  Single wall0, wall1, window0, window1, roof, door0, door1, slab;
};

BvInput Loaded(const OldBuilding& o) {
  BvInput bv;
  bv.Bv_Totalyta = o.totalyta;
  bv.Bv_VOLYM = o.volym;
  bv.Bv_Floor.at(0) = o.footprint;
  bv.Bv_Floor.at(3) = o.storeys;
  bv.Bv_Wall(0, 0) = o.wall0;
  bv.Bv_Wall(1, 0) = o.wall1;
  bv.Bv_Wall(2, 0) = 999.0f;  // the facades opposite take 0's and 1's values, whatever they had
  bv.Bv_Wall(3, 0) = 888.0f;
  bv.Bv_Window(0, 0) = o.window0;
  bv.Bv_Window(1, 0) = o.window1;
  bv.Bv_Window(2, 0) = 77.0f;
  bv.Bv_Window(3, 0) = 66.0f;
  bv.Bv_Roof.at(0) = o.roof;
  bv.Bv_Base.at(0) = o.slab;
  bv.Bv_PortArea.at(0) = o.door0;
  bv.Bv_PortArea.at(1) = o.door1;
  bv.Bv_Wall(0, 2) = 0.25f;  // no U-value changes
  return bv;
}

struct RescaleCase {
  const char* what;
  OldBuilding old;
  TypedDimensions typed;
  // Expected: walls 0 (= 3) and 1 (= 2), windows 0 (= 3) and 1 (= 2), footprint, storeys, floor
  // area, volume, roof, doors 0 (= 3) and 1 (= 2), slab.
  Single wall0, wall1, window0, window1, footprint, storeys, totalyta, volym, roof, door0, door1, slab;
};

// h = 6000 / 2000 = 3 m; L0 = 300 / 3 / 2 = 50 m, L1 = 120 / 3 / 2 = 20 m.
constexpr OldBuilding kThreeMetres{2000, 6000, 1000, 2, 300, 120, 60, 24, 1000, 5, 4, 1000};
// h = 2700 / 1000 = 2.7 m; L0 = 135 / 2.7 / 1 = 50 m, L1 = 54 / 2.7 = 20 m.
constexpr OldBuilding kTwoPointSeven{1000, 2700, 1000, 1, 135, 54, 27, 10.8f, 500, 0, 2, 250};
// A slab and a roof that are not the footprint (an overhang, a cellar under part of it).
constexpr OldBuilding kSmallSlab{600, 1800, 200, 3, 90, 72, 18, 14.4f, 237, 2, 2, 237};

const RescaleCase kRescaleCases[] = {
    // Walls 40 × 3 × 3 = 360 and 20 × 3 × 3 = 180; windows 360 × 60 / 300 = 72 and
    // 180 × 24 / 120 = 36; footprint 40 × 20 = 800, floor area 3 × 800 = 2400, volume
    // 2400 × 3 = 7200; roof 1000 × 800 / 1000 = 800; doors 5 × 40 / 50 = 4 and 4 × 20 / 20 = 4;
    // slab as the roof, 800.
    {"40 x 20 x 3", kThreeMetres, {40, 20, 3}, 360, 180, 72, 36, 800, 3, 2400, 7200, 800, 4, 4, 800},
    // 33.33 × 3 × 2.7 = 269.973 → 270.0; 12 × 3 × 2.7 = 97.2; windows 270 × 27 / 135 = 54 and
    // 97.2 × 10.8 / 54 = 19.44; footprint 399.96 → 400.0; 3 × 399.96 = 1199.88 → 1200;
    // 1199.88 × 2.7 = 3239.676 → 3240; roof 500 × 399.96 / 1000 = 199.98 → 200.0; doors
    // 0 and 2 × 12 / 20 = 1.2; slab 250 × 399.96 / 1000 = 99.99 → 99.99.
    {"rounded to 4 digits",
     kTwoPointSeven,
     {33.33, 12, 3},
     270.0f,
     97.2f,
     54,
     19.44f,
     400,
     3,
     1200,
     3240,
     200,
     0,
     1.2f,
     99.99f},
    // The footprint 10.004 × 10 = 100.04 is stored as 100.0, but the floor area is 5 × 100.04 =
    // 500.2 (not 5 × 100.0 = 500) and the volume 500.2 × 3 = 1500.6 → 1501; walls
    // 10.004 × 5 × 3 = 150.06 → 150.1 and 10 × 5 × 3 = 150; windows 150.1 × 60 / 300 = 30.02
    // and 150 × 24 / 120 = 30; roof 1000 × 100.04 / 1000 = 100.04 → 100.0; doors
    // 5 × 10.004 / 50 = 1.0004 → 1.000 and 4 × 10 / 20 = 2; slab as the roof.
    {"footprint unrounded", kThreeMetres, {10.004, 10, 5}, 150.1f, 150, 30.02f, 30, 100, 5, 500.2f, 1501, 100, 1, 2, 100},
    // h = 1800 / 600 = 3 m; L0 = 90 / 3 / 3 = 10 m, L1 = 72 / 3 / 3 = 8 m. The 40 × 20 office of
    // three storeys: footprint 800 = 4 times the old 200, so roof and slab 4 × 237 = 948 each;
    // walls 40 × 3 × 3 = 360 and 180, windows 360 × 18 / 90 = 72 and 180 × 14.4 / 72 = 36;
    // doors 2 × 40 / 10 = 8 and 2 × 20 / 8 = 5.
    {"slab and roof beside the footprint", kSmallSlab, {40, 20, 3}, 360, 180, 72, 36, 800, 3, 2400, 7200, 948, 8, 5, 948},
};

TEST_F(StandardBuildingCatalogue, TheEnvelopeIsRescaledToTheTypedDimensions) {
  for (const RescaleCase& c : kRescaleCases) {
    SCOPED_TRACE(c.what);
    BvInput bv = Loaded(c.old);
    ASSERT_EQ(RescaleBuilding(bv, c.typed), RescaleRefusal::None);
    EXPECT_FLOAT_EQ(bv.Bv_Wall(0, 0), c.wall0);
    EXPECT_FLOAT_EQ(bv.Bv_Wall(3, 0), c.wall0);  // south and north face each other
    EXPECT_FLOAT_EQ(bv.Bv_Wall(1, 0), c.wall1);
    EXPECT_FLOAT_EQ(bv.Bv_Wall(2, 0), c.wall1);  // as do east and west
    EXPECT_FLOAT_EQ(bv.Bv_Window(0, 0), c.window0);
    EXPECT_FLOAT_EQ(bv.Bv_Window(3, 0), c.window0);
    EXPECT_FLOAT_EQ(bv.Bv_Window(1, 0), c.window1);
    EXPECT_FLOAT_EQ(bv.Bv_Window(2, 0), c.window1);
    EXPECT_FLOAT_EQ(bv.Bv_Floor.at(0), c.footprint);
    EXPECT_FLOAT_EQ(bv.Bv_Floor.at(3), c.storeys);
    EXPECT_FLOAT_EQ(bv.Bv_Totalyta, c.totalyta);
    EXPECT_FLOAT_EQ(bv.Bv_VOLYM, c.volym);
    EXPECT_FLOAT_EQ(bv.Bv_Roof.at(0), c.roof);
    EXPECT_FLOAT_EQ(bv.Bv_Base.at(0), c.slab);
    EXPECT_FLOAT_EQ(bv.Bv_PortArea.at(0), c.door0);
    EXPECT_FLOAT_EQ(bv.Bv_PortArea.at(3), c.door0);
    EXPECT_FLOAT_EQ(bv.Bv_PortArea.at(1), c.door1);
    EXPECT_FLOAT_EQ(bv.Bv_PortArea.at(2), c.door1);
    EXPECT_FLOAT_EQ(bv.Bv_Wall(0, 2), 0.25f);
  }
}

TEST_F(StandardBuildingCatalogue, NothingChangesWhenTheRescaleHasNothingToWorkWith) {
  struct Refused {
    const char* what;
    OldBuilding old;
    TypedDimensions typed;
    RescaleRefusal why;
  };
  OldBuilding noFloorArea = kThreeMetres, noStoreys = kThreeMetres, noFootprint = kThreeMetres, noWall = kThreeMetres;
  noFloorArea.totalyta = 0;
  noStoreys.storeys = 0;
  noFootprint.footprint = 0;
  noWall.wall1 = 0;
  const Refused cases[] = {
      {"length 0", kThreeMetres, {0, 20, 3}, RescaleRefusal::TypedDimension},
      {"negative width", kThreeMetres, {40, -20, 3}, RescaleRefusal::TypedDimension},
      {"no storeys typed", kThreeMetres, {40, 20, 0}, RescaleRefusal::TypedDimension},
      {"no floor area", noFloorArea, {40, 20, 3}, RescaleRefusal::OldBuilding},
      {"no storeys", noStoreys, {40, 20, 3}, RescaleRefusal::OldBuilding},
      {"no footprint", noFootprint, {40, 20, 3}, RescaleRefusal::OldBuilding},
      {"no wall on facade 1", noWall, {40, 20, 3}, RescaleRefusal::OldBuilding},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    BvInput bv = Loaded(c.old);
    EXPECT_EQ(RescaleBuilding(bv, c.typed), c.why);
    EXPECT_FLOAT_EQ(bv.Bv_Wall(0, 0), c.old.wall0);
    EXPECT_FLOAT_EQ(bv.Bv_Wall(2, 0), 999.0f);
    EXPECT_FLOAT_EQ(bv.Bv_Totalyta, c.old.totalyta);
    EXPECT_FLOAT_EQ(bv.Bv_Roof.at(0), c.old.roof);
    EXPECT_FLOAT_EQ(bv.Bv_Base.at(0), c.old.slab);
  }
}

}  // namespace catalogue_test
}  // namespace qn7
