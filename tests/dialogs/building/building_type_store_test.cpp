// The building-type dialog's load and OK: entries shown for stored values outside the lists, the
// zone's old-format code, the number of flats rounded as typed, a number beyond 16 bits refused
// with nothing stored, and the project marked changed only by a change.
#include "dialogs/building/building_type_store.h"

#include <gtest/gtest.h>

#include <string>

#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class BuildingTypeStoreTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(9840, "Ryms inte.");
    Pv().Pv_ChangeTime = 0;
  }
  ScriptedMessageBoxes boxes;
};

TEST_F(BuildingTypeStoreTest, TheListsInTheirOrder) {
  ASSERT_EQ(BuildingTypeEntries().size(), 12u);
  EXPECT_STREQ(BuildingTypeEntries()[0], "ospecifierad");
  EXPECT_STREQ(BuildingTypeEntries()[2], "Bostad");
  EXPECT_STREQ(BuildingTypeEntries()[11], "Simmhall");
  ASSERT_EQ(ClimateZoneEntries().size(), 4u);
  EXPECT_STREQ(ClimateZoneEntries()[3], "3 - Södra delen av sverige");
  EXPECT_TRUE(FlatsAsked(2));
  EXPECT_FALSE(FlatsAsked(7));
}

TEST_F(BuildingTypeStoreTest, AStoredValueOutsideItsListShowsTheFirstEntry) {
  struct Case {
    Integer type, zone;
    int shownType, shownZone;
  };
  const Case cases[] = {{2, 3, 2, 3}, {11, 0, 11, 0}, {12, 4, 0, 0}, {-1, -1, 0, 0}};
  for (const Case& c : cases) {
    Bv().Bv_Byggnad_Typ.at(0) = c.type;
    Bv().Bv_Byggnad_Typ.at(1) = 14;
    Pv().Pv_BBRZoneSel = c.zone;
    const BuildingTypeShown shown = LoadBuildingType();
    EXPECT_EQ(shown.type, c.shownType) << c.type;
    EXPECT_EQ(shown.zone, c.shownZone) << c.zone;
    EXPECT_EQ(shown.flats, "14");
  }
}

TEST_F(BuildingTypeStoreTest, OkStoresTypeZoneOldCodeAndFlats) {
  struct Case {
    int type, zone;
    const char* flats;
    Integer storedFlats;
    Single oldCode;  // BBRMinne(6), 9 when left as it was
  };
  const Case cases[] = {
      {2, 1, "2,6", 3, 2},  // north: code 2
      {2, 2, "2.5", 2, 1},  // a half goes to the even number
      {2, 3, "3.5", 4, 0},  // south: code 0
      {1, 0, "7", 7, 9},    // zone not given leaves the code
      {0, 0, "", 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flats);
    Bv().BBRMinne.at(6) = 9;
    EXPECT_TRUE(StoreBuildingType(c.type, c.zone, c.flats));
    EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), c.type);
    EXPECT_EQ(Pv().Pv_BBRZoneSel, c.zone);
    EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(1), c.storedFlats);
    EXPECT_EQ(Bv().BBRMinne.at(6), c.oldCode);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(BuildingTypeStoreTest, FlatsBeyondSixteenBitsAreRefusedAndNothingIsStored) {
  Bv().Bv_Byggnad_Typ.at(0) = 1;
  Bv().Bv_Byggnad_Typ.at(1) = 5;
  Pv().Pv_BBRZoneSel = 2;
  Bv().BBRMinne.at(6) = 1;
  for (const char* flats : {"32768", "-32769", "1e9"}) {
    boxes.Clear();
    EXPECT_FALSE(StoreBuildingType(2, 1, flats)) << flats;
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Ryms inte."});
  }
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 1);
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(1), 5);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 2);
  EXPECT_EQ(Bv().BBRMinne.at(6), 1.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_TRUE(StoreBuildingType(2, 1, "-32768"));
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(1), -32768);
}

TEST_F(BuildingTypeStoreTest, OnlyAChangeMarksTheProjectChanged) {
  Bv().Bv_Byggnad_Typ.at(0) = 2;
  Bv().Bv_Byggnad_Typ.at(1) = 12;
  Pv().Pv_BBRZoneSel = 3;
  Bv().BBRMinne.at(6) = 0;
  EXPECT_TRUE(StoreBuildingType(2, 3, "12"));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  // Only the old-format code differs from what zone 3 writes.
  Bv().BBRMinne.at(6) = 2;
  EXPECT_TRUE(StoreBuildingType(2, 3, "12"));
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  Pv().Pv_ChangeTime = 0;
  EXPECT_TRUE(StoreBuildingType(2, 3, "13"));
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

}  // namespace
}  // namespace qn7
