/*
 * Exercises a list of thermal bridges and the bridge types kept beside it: growing, shrinking,
 * dropping inactive entries and copying single records. Entries are numbered from 1 and handed out
 * as shared pointers, so a test can hold one and see whether the list keeps, moves or releases
 * that very object. Each bridge also owns a type record of its own, apart from the list's types.
 * An index or count out of range is expected to raise error 9. Each test builds its own lists and
 * shares no state with the others.
 */
#include "model/envelope/thermal_bridges_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(BridgeLibraryTest, ANewListHasNoBridgesAndTheSteelStudType) {
  ThermalBridges_Class list;
  EXPECT_EQ(list.NrOfBridge(), 0);
  EXPECT_EQ(list.NrOfBridgeType(), 1);
  const auto type = list.BridgeType(1);
  EXPECT_EQ(type->BridgeName, "Stålregel");
  EXPECT_EQ(type->BridgeType, 2);
  EXPECT_EQ(type->ThermalRes, 23.0f);
  EXPECT_EQ(type->IndataType, 2);
  EXPECT_FALSE(type->Active);
  EXPECT_EQ(type->Uval, 0.0f);
}

TEST(BridgeLibraryTest, GrowingKeepsTheBridgesAndShrinkingReleasesThem) {
  ThermalBridges_Class list;
  list.SetNrOfBridge(2);
  const auto first = list.Bridge(1);
  const auto second = list.Bridge(2);
  first->BridgeName = "Ny köldbrygga";
  list.SetNrOfBridge(4);
  // Compares pointers, not contents: growing must keep the same objects, since callers may still
  // hold them.
  EXPECT_EQ(list.Bridge(1), first);
  EXPECT_EQ(list.Bridge(2), second);
  EXPECT_EQ(list.Bridge(1)->BridgeName, "Ny köldbrygga");
  for (Integer i : {Integer(3), Integer(4)}) {
    EXPECT_EQ(list.Bridge(i)->IndataType, 2);
    EXPECT_FALSE(list.Bridge(i)->Active);
    ASSERT_NE(list.Bridge(i)->Bridge, nullptr);  // each bridge has its own type record
  }
  EXPECT_NE(list.Bridge(3)->Bridge, list.Bridge(4)->Bridge);
  list.SetNrOfBridge(1);
  EXPECT_EQ(list.NrOfBridge(), 1);
  // The one remaining owner is the local variable second, so the object outlives its place in the
  // list.
  EXPECT_EQ(second.use_count(), 1);  // the list let it go
  EXPECT_EQ(ErrorNumberOf([&] { list.Bridge(2); }), 9);
  list.SetNrOfBridge(0);
  EXPECT_EQ(list.NrOfBridge(), 0);
  // Zero is a valid count that empties the list; a negative one is refused.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetNrOfBridge(-1); }), 9);

  // Types resize on their own, and the built-in first entry survives the growth.
  list.SetNrOfBridgeType(3);
  EXPECT_EQ(list.BridgeType(1)->BridgeName, "Stålregel");
  EXPECT_EQ(list.BridgeType(3)->BridgeName, "");
}

TEST(BridgeLibraryTest, RemovingTheInactiveBridgesKeepsEachActiveOneWhole) {
  // Active, inactive, active, active: the first, third and fourth stay in order, each with its
  // own name and type; an inactive bridge in between does not take the ones after it along.
  ThermalBridges_Class list;
  list.SetNrOfBridge(4);
  const bool active[] = {true, false, true, true};
  for (Integer i = 1; i <= 4; ++i) {
    list.Bridge(i)->BridgeName = "Brygga " + std::to_string(i);
    list.Bridge(i)->Bridge->BridgeType = i;
    // The list counts from 1 and the array from 0, hence i - 1.
    list.Bridge(i)->Active = active[i - 1];
  }
  // Taken before the removal, to show that bridge 3 becomes number 2 as the same object, not as a
  // copy.
  const auto third = list.Bridge(3);
  list.RemoveInactiveBridges();
  ASSERT_EQ(list.NrOfBridge(), 3);
  EXPECT_EQ(list.Bridge(2), third);
  const char* names[] = {"Brygga 1", "Brygga 3", "Brygga 4"};
  const Integer types[] = {1, 3, 4};
  for (Integer i = 1; i <= 3; ++i) {
    EXPECT_EQ(list.Bridge(i)->BridgeName, names[i - 1]);
    EXPECT_EQ(list.Bridge(i)->Bridge->BridgeType, types[i - 1]);
  }
  // Only inactive bridges: none is left; the types stay.
  ThermalBridges_Class none;
  none.SetNrOfBridge(2);
  none.RemoveInactiveBridges();
  EXPECT_EQ(none.NrOfBridge(), 0);
  EXPECT_EQ(none.NrOfBridgeType(), 1);
}

TEST(BridgeLibraryTest, TypeEntriesCheckTheirIndex) {
  ThermalBridges_Class list;
  EXPECT_EQ(ErrorNumberOf([&] { list.BridgeType(0); }), 9);
  // Setting an entry does not grow the list: with one type, number 2 is out of range.
  EXPECT_EQ(ErrorNumberOf([&] { list.SetBridgeType(2, std::make_shared<ThermalBridgeType_Class>()); }), 9);
}

TEST(BridgeLibraryTest, CopyOfMovesOnlyWhatEachClassCopies) {
  ThermalBridges_Class list;
  ThermalBridge_Class a;
  a.BridgeName = "A";
  a.Mother = &list;
  a.Lenght = 3;
  a.Active = true;
  ThermalBridge_Class b;
  b.CopyOf(a);
  EXPECT_EQ(b.BridgeName, "A");
  EXPECT_EQ(b.Mother, &list);
  // A bridge copy takes the name and the Mother pointer; length and active flag stay at the
  // defaults of the fresh b.
  EXPECT_EQ(b.Lenght, 0.0f);
  EXPECT_FALSE(b.Active);

  ThermalBridgeType_Class t;
  t.BridgeName = "T";
  t.BridgeType = 4;
  t.Lenght = 1;
  t.Area = 2;
  t.Uval = 3;
  t.ThermalRes = 4;
  t.Active = true;
  t.IndataType = 9;
  ThermalBridgeType_Class u;
  u.CopyOf(t);
  EXPECT_EQ(u.BridgeName, "T");
  EXPECT_EQ(u.BridgeType, 4);
  EXPECT_EQ(u.Lenght, 1.0f);
  EXPECT_EQ(u.Area, 2.0f);
  EXPECT_EQ(u.Uval, 3.0f);
  EXPECT_EQ(u.ThermalRes, 4.0f);
  EXPECT_TRUE(u.Active);
  // The type copy carries every field set above except IndataType: the source has 9, the copy
  // reads 0.
  EXPECT_EQ(u.IndataType, 0);
}

}  // namespace
}  // namespace qn7
