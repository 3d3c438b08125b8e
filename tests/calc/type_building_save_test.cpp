// A shipped type building opened, calculated and saved is a file that the program gives back
// byte for byte when it opens, calculates and saves it again without an edit, also in a program
// that has calculated nothing yet: nothing the file holds is worked out anew from tables of no
// calculation.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "runtime/file_io.h"
#include "model/loads/hot_water_class.h"
#include "model/run/run_tables.h"
#include "settings/binary_primitives.h"
#include "settings/program_settings.h"
#include "storage/project_file_writer.h"
#include "model/input/pv_input.h"
#include "storage/project_open.h"
#include "storage/vent_system_file.h"
#include "support/file_bytes.h"

namespace qn7 {
namespace {

class TypeBuildingSave : public test::RunDriverFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    mainFlowCalcHook() = nullptr;  // the whole run, balance included
    popt().SDECIMAL = ",";         // the shipped files were written with a decimal comma
  }
  std::string Save(const std::string& name) {
    appState().Ps_AktuelProjectFile = GetParam();  // the header holds the project's own name
    const std::string path = Path(name);
    const int fn = FreeFile();
    Open(path, OpenMode::Binary, fn);
    WriteProjectFields(fn, path);
    Close(fn);
    return test::ReadFile(path);
  }
  std::string Path(const std::string& name) const { return (folder_.path() / name).string(); }
  void RunWithoutAnError() {
    boxes_.Clear();
    Run();
    ASSERT_FALSE(runTables().Ps_RunErrorMet) << (boxes_.MsgBoxCount() ? boxes_.Prompts()[0] : std::string());
  }
};

// The offset of the first byte in which two files differ; their common length when one is the
// start of the other.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

std::string SingleBytes(float v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

// Opened and saved without a calculation: the shipped file but for what the load itself works
// out. The hot-water record's calculation at load gives the two year shares 0.5 each while the
// summer and winter limits are unset (-999); the shipped files hold them as a new project has
// them, 0. The school's working day has no upper room temperature to follow, so its supply air
// is 16 degC low and high: the file holds it as the reader takes it, and as a new school has it.
TEST_P(TypeBuildingSave, OpenAndSaveChangesOnlyWhatTheLoadWorksOut) {
  std::string expected = test::ReadFile(std::filesystem::path(QN7_SOURCE_DIR) / "data" / GetParam());
  const std::size_t limits = expected.rfind(SingleBytes(-999.0f) + SingleBytes(-999.0f));
  ASSERT_NE(limits, std::string::npos);
  const std::size_t shares = limits + 8 + 3 * 4;  // after the three shares of hours
  ASSERT_EQ(expected.substr(shares, 16),
            SingleBytes(0.0f) + SingleBytes(0.0f) + SingleBytes(1000.0f) + SingleBytes(1000.0f));
  expected.replace(shares, 8, SingleBytes(0.5f) + SingleBytes(0.5f));
  if (std::string(GetParam()) == "Skola.QN7") {
    // User day 1's supply-air temperatures, near the file's start.
    EXPECT_LT(expected.find(SingleBytes(16.0f) + SingleBytes(16.0f)), 400u);
  }
  // The identification fields of a new project are empty, two bytes (the end code) each; a file
  // written before kept their labels as texts ("Projekt" in the field "Projekt"), none the
  // user's, and reads them as empty fields too.
  {
    const char* labels[] = {"Projekt", "Fastighetsbeteckning", "Adress", "Ort", "Beställare",
                            "Handläggare", "Datum", "ID1", "ID2", "ID3"};
    std::string stored;
    for (const char* label : labels) stored += CodeStringBytes(label);
    const std::size_t at = expected.find(stored);
    if (at != std::string::npos) {
      expected.replace(at, stored.size(), std::string(2 * 10, '\0'));
      const std::size_t last = expected.find(CodeStringBytes("ID4"), at);
      ASSERT_NE(last, std::string::npos);
      expected.replace(last, CodeStringBytes("ID4").size(), std::string(2, '\0'));
    }
  }
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  const std::string opened = Save("opened.QN7");
  ASSERT_EQ(opened.size(), expected.size());
  // The shipped files hold no solar-load shares (only zeros), so the load takes the program's
  // table and its shares at the site: one stretch of the solar-load block (the day shares, the
  // shares at the latitude and the table: 2 kinds x 6 directions x (3 + 4 x 2 Singles + 4 x 20
  // Integers) = 2448 bytes) that the shipped file holds as zeros.
  constexpr std::size_t kSolarLoadBlock = 2448;
  const std::size_t first = FirstDifference(opened, expected);
  std::size_t last = expected.size();
  while (last > first && opened[last - 1] == expected[last - 1]) --last;
  ASSERT_LT(first, expected.size());
  EXPECT_LE(last - first, kSolarLoadBlock);
  EXPECT_EQ(expected.substr(first, last - first), std::string(last - first, '\0'));
  EXPECT_NE(Pv().Pv_SolLastFlyttningFacLat, SolarLoadDistributionTable{});
}

TEST_P(TypeBuildingSave, OpenCalculateSaveGivesTheSameBytesOnceCalculated) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  const auto uncalculated = std::make_unique<RunTables>(runTables());
  RunWithoutAnError();
  const std::string calculated = Save("calculated.QN7");
  const HotWater_Class& water = hotWater();
  // The summer and winter limits unset at load (-999): half a year each, the inverses as they
  // were made.
  const Single shares[] = {water.SommerPart, water.WinterPart, water.SommerPartInv, water.WinterPartInv};
  EXPECT_EQ(shares[0], 0.5f);
  EXPECT_EQ(shares[1], 0.5f);
  EXPECT_EQ(shares[2], 1000.0f);
  EXPECT_EQ(shares[3], 1000.0f);

  // Opened in a program that has calculated nothing since it started: the climate's shares per
  // class are not there yet, and the year shares stay those of the file.
  runTables() = *uncalculated;
  storageState().Ps_QuietLoad = 1;
  OpenProjectFile(Path("calculated.QN7"), 0);
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(hotWater().SommerPart, shares[0]);
  EXPECT_EQ(hotWater().WinterPart, shares[1]);
  EXPECT_EQ(hotWater().SommerPartInv, shares[2]);
  EXPECT_EQ(hotWater().WinterPartInv, shares[3]);

  RunWithoutAnError();
  const std::string again = Save("again.QN7");
  EXPECT_EQ(again.size(), calculated.size());
  EXPECT_EQ(FirstDifference(again, calculated), calculated.size());
}

// The building's climate-control system written to a file of its own and read back into the
// same project changes nothing the project file holds: a user day without a fan schedule gets
// none from the empty one the file carries for it. Saved and opened twice after that, the file
// stays the same.
TEST_P(TypeBuildingSave, ItsVentilationSystemReadBackLeavesTheProjectFileAsItWas) {
  ASSERT_TRUE(LoadTypeBuilding(GetParam()));
  const std::string before = Save("before.QN7");
  ASSERT_TRUE(WriteVentSystemFile(Path("system.qns")));
  ASSERT_TRUE(ReadVentSystemFile(Path("system.qns")));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  const std::string after = Save("after.QN7");
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(FirstDifference(after, before), before.size());

  // Each generation opens the file the one before saved.
  const char* generations[] = {"after.QN7", "first.QN7", "second.QN7"};
  for (int g = 1; g <= 2; ++g) {
    SCOPED_TRACE(generations[g]);
    const std::string opened = test::ReadFile(Path(generations[g - 1]));
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(Path(generations[g - 1]), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    const std::string saved = Save(generations[g]);
    EXPECT_EQ(saved.size(), opened.size());
    EXPECT_EQ(FirstDifference(saved, opened), opened.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TypeBuildingSave, ::testing::Values("Kontor.QN7", "Skola.QN7", "Hyresfast.QN7"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace qn7
