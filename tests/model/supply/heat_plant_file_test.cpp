#include "model/supply/heat_plant_file.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "model/supply/production_unit.h"
#include "supply_storage_fixture.h"

namespace qn7 {
namespace {

class HeatPlantFileTest : public test::SupplyStorageTest {
 protected:
  std::string Put(const std::string& name, const std::string& text) {
    test::WriteFile(folder / name, text);
    return (folder / name).string();
  }
};

TEST_F(HeatPlantFileTest, SaveLongWritesTheHeaderLineAlone) {
  PrimärEnergiUnits u;
  const std::string path = (folder / "a.txt").string();
  EXPECT_EQ(u.SaveLong(path), 0);
  EXPECT_EQ(test::ReadFile(path), "QN7 HEATPLANT FILE\r\n");
}

TEST_F(HeatPlantFileTest, AFileOfTheHeaderAloneGivesTheKeysNotFoundValues) {
  PrimärEnergiUnits u;
  u.ID = 4;
  const std::string path = (folder / "a.txt").string();
  u.SaveLong(path);
  EXPECT_EQ(u.LoadName(path), "0");
  EXPECT_EQ(u.ID, 0);
  EXPECT_EQ(u.Name, "0");
  EXPECT_EQ(u.ReadM(1), "QN7 HEATPLANT FILE");
  EXPECT_EQ(u.ReadMax, 2);
}

TEST_F(HeatPlantFileTest, KeysAreFoundAfterTheLastMatchFirstThenFromTheTop) {
  PrimärEnergiUnits u;
  // Name stands before Id: its search wraps round to the top.
  const std::string path = Put("a.txt", "QN7 HEATPLANT FILE\r\nName=Pelletspanna\r\nname=fel\r\nId 17\r\n");
  EXPECT_EQ(u.LoadName(path), "Pelletspanna");
  EXPECT_EQ(u.ID, 17);
  EXPECT_EQ(u.ReadMax, 5);
  EXPECT_EQ(u.ReadM(3), "name=fel");
}

TEST_F(HeatPlantFileTest, NumbersTakeADecimalCommaOnlyWithoutAPoint) {
  struct Case {
    const char* value;
    Integer id;
  };
  // 12.5 rounds half to even; "1.234,5" keeps its comma and reads as 1.234.
  const Case cases[] = {{"12,5", 12}, {"13,5", 14}, {"1.234,5", 1}, {"abc", 0}, {" 7", 7}};
  for (const Case& c : cases) {
    PrimärEnergiUnits u;
    u.ID = 99;
    const std::string path = Put("n.txt", std::string("QN7 HEATPLANT FILE\r\nNr=") + c.value + "\r\nInClin=30\r\n");
    EXPECT_EQ(u.LoadLong(path), 0);
    EXPECT_EQ(u.ID, c.id) << c.value;
  }
}

TEST_F(HeatPlantFileTest, AFileWithoutTheHeaderChangesOnlyTheLines) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  PrimärEnergiUnits u;
  u.Name = "Kvar";
  u.ID = 3;
  const std::string path = Put("b.txt", "QN7 HEATPLANT\r\nName=Annan\r\n");
  EXPECT_EQ(u.LoadName(path), "");
  EXPECT_EQ(u.Name, "Kvar");
  EXPECT_EQ(u.ID, 3);
  EXPECT_EQ(u.ReadM(2), "Name=Annan");
  EXPECT_EQ(u.ReadMax, 3);
  EXPECT_EQ(u.DPSt, ",");
  EXPECT_EQ(u.NDPSt, ".");
  EXPECT_FALSE(IsPathOpen(path));
}

TEST_F(HeatPlantFileTest, AFileThatCannotBeTakenChangesNothing) {
  PrimärEnergiUnits u;
  u.Name = "Kvar";
  u.ReadM(1) = "gammal";
  u.ReadMax = 1;
  std::string many = "QN7 HEATPLANT FILE\r\n";
  for (int i = 0; i < 800; ++i) many += "x\r\n";
  const std::string tooLong = Put("long.txt", many);
  // An Id beyond the Integer range.
  const std::string tooLarge = Put("large.txt", "QN7 HEATPLANT FILE\r\nId=40000\r\nName=Ny\r\n");
  for (const std::string& path : {tooLong, tooLarge, (folder / "missing.txt").string()}) {
    EXPECT_EQ(u.LoadName(path), "") << path;
    EXPECT_EQ(u.Name, "Kvar") << path;
    EXPECT_EQ(u.ReadM(1), "gammal") << path;
    EXPECT_EQ(u.ReadMax, 1) << path;
    EXPECT_FALSE(IsPathOpen(path));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(HeatPlantFileTest, ALineOfAnEarlierFileIsNotTakenForThisOnes) {
  PrimärEnergiUnits u;
  u.LoadName(Put("a.txt", "QN7 HEATPLANT FILE\r\nx\r\nName=Gammal\r\n"));
  // The shorter file ends before place 3; what the longer one left there does not count.
  EXPECT_EQ(u.LoadName(Put("b.txt", "QN7 HEATPLANT FILE\r\nId=2\r\n")), "0");
  EXPECT_EQ(u.ID, 2);
}

}  // namespace
}  // namespace qn7
