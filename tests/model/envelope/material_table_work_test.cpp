// The material table editor's working copy: loading (thicknesses rounded half to even, kind -1
// shown as an air gap), the user's edits, the sort by upper-cased name, adding and removing, the
// write-back that changes only the fields the user changed, and the layer slots following their
// materials after a sort or a removal.
#include "model/envelope/material_table_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "model/envelope/lager_material_typ.h"
#include "model/envelope/material_library.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

struct Entry {
  const char* name;
  Integer kind;
  Single lambda;
  Single thickness;
};

class MaterialTableWorkTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  // A library of the entries at positions 0.., each with a colour and pattern of its own
  // (position p: BaseColor 1000 + p, Pattern p % 8).
  static MaterialLibrary Library(const std::vector<Entry>& entries) {
    MaterialLibrary lib;
    lib.Lists(-1).Name = "Luftspalt";
    lib.Lists(-1).Types = -1;
    for (std::size_t p = 0; p < entries.size(); ++p) {
      MaterialSpec& m = lib.Lists(static_cast<int>(p));
      m.Name = entries[p].name;
      m.Types = entries[p].kind;
      m.Lambda = entries[p].lambda;
      m.Thickness = entries[p].thickness;
      m.BaseColor = 1000 + static_cast<Long>(p);
      m.Pattern = static_cast<Integer>(p % 8);
    }
    lib.NrOfMaterial = static_cast<Integer>(entries.size());
    return lib;
  }
  static std::vector<std::string> Names(const MaterialTableWork& w) {
    std::vector<std::string> names;
    for (const MaterialTableRow& r : w.Rows()) names.push_back(r.name);
    return names;
  }
  // Working and stored slot k holding material `nr` as a layer.
  static void Slot(int k, Integer nr) {
    for (LagerMaterialTyp* s : {&popt().LagerMaterial_T(k), &popt().LagerMaterial(k)}) {
      s->nr = nr;
      s->Exist = true;
      s->Tjocklek = 50;
    }
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(MaterialTableWorkTest, LoadingRoundsThicknessesHalfToEvenAndShowsKindMinusOneAsAnAirGap) {
  const MaterialLibrary lib = Library({{"Gips", 0, 0.25f, 12.5f},
                                       {"Skiva", 0, 0.13f, 13.5f},
                                       {"Folie", 0, 0.33f, 0.2f},
                                       {"Spalt", -1, 0.0f, 25.0f},
                                       {"Motstånd", 2, 0.18f, 25.0f}});
  MaterialTableWork w;
  w.Load(lib);
  ASSERT_EQ(w.Count(), 5);
  struct Case {
    int p;
    Integer thickness;
    Integer kind;
  };
  // 12.5 -> 12 and 13.5 -> 14 (halves to the even number), 0.2 -> 0.
  for (const Case c : {Case{0, 12, 0}, Case{1, 14, 0}, Case{2, 0, 0}, Case{3, 25, 1}, Case{4, 25, 2}}) {
    EXPECT_EQ(w.Row(c.p).thickness, c.thickness) << c.p;
    EXPECT_EQ(w.Row(c.p).kind, c.kind) << c.p;
    EXPECT_EQ(w.Row(c.p).origin, c.p);
  }
  EXPECT_EQ(w.Row(4).value, 0.18f);
  EXPECT_EQ(test::ErrorNumberOf([&] { (void)w.Row(5); }), 9);
}

TEST_F(MaterialTableWorkTest, OkWritesBackOnlyWhatTheUserChanged) {
  MaterialLibrary lib = Library({{"Gips", 0, 0.25f, 12.5f}, {"Spalt", -1, 0.0f, 25.0f}, {"Betong", 0, 1.7f, 150.5f}});
  MaterialTableWork w;
  w.Load(lib);
  // Nothing edited: every field as it was, although the table shows 12 and kind 1.
  MaterialLibrary back = lib;
  w.WriteInto(back);
  EXPECT_EQ(back.NrOfMaterial, 3);
  EXPECT_EQ(back.Lists(0).Thickness, 12.5f);
  EXPECT_EQ(back.Lists(1).Types, -1);
  EXPECT_EQ(back.Lists(2).Thickness, 150.5f);

  // The name of the gap and the value of the concrete edited: those fields alone change.
  w.SetName(1, "Luftspalt 20");
  w.SetValueText(2, "1,65");
  w.WriteInto(back);
  EXPECT_EQ(back.Lists(1).Name, "Luftspalt 20");
  EXPECT_EQ(back.Lists(1).Types, -1);
  EXPECT_EQ(back.Lists(1).Thickness, 25.0f);
  EXPECT_EQ(back.Lists(2).Lambda, 1.65f);
  EXPECT_EQ(back.Lists(2).Thickness, 150.5f);
  EXPECT_EQ(back.Lists(2).BaseColor, 1002);
  // A thickness typed or a kind clicked is written as the table holds it.
  w.SetThicknessText(0, "12");
  w.SetKind(1, 1);
  w.WriteInto(back);
  EXPECT_EQ(back.Lists(0).Thickness, 12.0f);
  EXPECT_EQ(back.Lists(1).Types, 1);
  // The entry before the list is never written.
  EXPECT_EQ(back.Lists(-1).Name, "Luftspalt");
}

TEST_F(MaterialTableWorkTest, TypedNumbersAreReadAsTheDialogsReadThem) {
  MaterialTableWork w;
  w.Load(Library({{"A", 0, 1.0f, 10.0f}}));
  struct Case {
    const char* text;
    Integer thickness;
  };
  // A decimal comma, a unit after the number, no number at all, and beyond 16 bits (limited).
  for (const Case c : {Case{"12,6", 13}, Case{"12.5", 12}, Case{"45 mm", 45}, Case{"abc", 0}, Case{"99999", 32767},
                       Case{"-99999", -32768}}) {
    w.SetThicknessText(0, c.text);
    EXPECT_EQ(w.Row(0).thickness, c.thickness) << c.text;
  }
  w.SetValueText(0, "0,037");
  EXPECT_EQ(w.Row(0).value, 0.037f);
  // Beyond a Single the value stays.
  w.SetValueText(0, "1e300");
  EXPECT_EQ(w.Row(0).value, 0.037f);
}

TEST_F(MaterialTableWorkTest, SortOrdersByUpperCasedNameWithTheSwedishLettersAfterZ) {
  MaterialTableWork w;
  w.Load(Library({{"vägg", 0, 1, 1}, {"Betong", 0, 1, 1}, {"ÅTERVUNNEN", 0, 1, 1}, {"Ärtgips", 0, 1, 1}, {"abc", 0, 1, 1}}));
  int before = 0, after = 0;
  w.Sort([&](bool b) { ++(b ? before : after); });
  EXPECT_EQ(Names(w), (std::vector<std::string>{"abc", "Betong", "vägg", "Ärtgips", "ÅTERVUNNEN"}));
  // One step for each of positions 0 .. count - 2.
  EXPECT_EQ(before, 4);
  EXPECT_EQ(after, 4);

  // Equal apart from case: the order they had; digits and blanks before letters.
  MaterialTableWork same;
  same.Load(Library({{"betong", 0, 1, 1}, {"Öl", 0, 1, 1}, {"BETONG", 0, 1, 1}, {"1 skiva", 0, 1, 1}, {"Betong", 0, 1, 1}}));
  same.Sort();
  EXPECT_EQ(Names(same), (std::vector<std::string>{"1 skiva", "betong", "BETONG", "Betong", "Öl"}));
  EXPECT_EQ(same.Row(1).origin, 0);
  EXPECT_EQ(same.Row(2).origin, 2);
  EXPECT_EQ(same.Row(3).origin, 4);
}

TEST_F(MaterialTableWorkTest, ColoursAndPatternGoWithTheirMaterialWhenSorted) {
  MaterialLibrary lib = Library({{"Tegel", 0, 0.6f, 120}, {"Betong", 0, 1.7f, 150}, {"Asfalt", 0, 0.7f, 30}});
  MaterialTableWork w;
  w.Load(lib);
  w.Sort();
  MaterialLibrary back = lib;
  w.WriteInto(back);
  // Asfalt was at 2 (colour 1002, pattern 2), Betong at 1, Tegel at 0.
  EXPECT_EQ(back.Lists(0).Name, "Asfalt");
  EXPECT_EQ(back.Lists(0).BaseColor, 1002);
  EXPECT_EQ(back.Lists(0).Pattern, 2);
  EXPECT_EQ(back.Lists(0).Lambda, 0.7f);
  EXPECT_EQ(back.Lists(2).Name, "Tegel");
  EXPECT_EQ(back.Lists(2).BaseColor, 1000);
}

TEST_F(MaterialTableWorkTest, AddingStopsAtTwoHundredFiftyAndRemovingNeedsAPosition) {
  std::vector<Entry> many(249, Entry{"M", 0, 1, 1});
  MaterialTableWork w;
  w.Load(Library(many));
  ASSERT_TRUE(w.Add());
  const MaterialTableRow& added = w.Row(249);
  EXPECT_EQ(added.name, "Nytt material");
  EXPECT_EQ(added.kind, 0);
  EXPECT_EQ(added.value, 1.0f);
  EXPECT_EQ(added.thickness, 1);
  EXPECT_EQ(added.origin, kMaterialNoOrigin);
  EXPECT_FALSE(w.Add());
  EXPECT_EQ(w.Count(), 250);

  EXPECT_FALSE(w.Remove(250));
  EXPECT_FALSE(w.Remove(-1));
  EXPECT_TRUE(w.Remove(0));
  EXPECT_EQ(w.Count(), 249);
  MaterialTableWork empty;
  empty.Load(Library({}));
  EXPECT_FALSE(empty.Remove(0));
  EXPECT_EQ(empty.Count(), 0);
  // An added material is written with the pattern and colours of a new one.
  MaterialLibrary back = Library({{"gammal", 0, 2, 2}});
  MaterialTableWork one;
  one.Load(Library({}));
  one.Add();
  one.WriteInto(back);
  EXPECT_EQ(back.NrOfMaterial, 1);
  EXPECT_EQ(back.Lists(0).Name, "Nytt material");
  EXPECT_EQ(back.Lists(0).BaseColor, 0);
  EXPECT_EQ(back.Lists(0).Thickness, 1.0f);
}

TEST_F(MaterialTableWorkTest, LayerSlotsFollowTheirMaterialsAfterASortAndARemoval) {
  // Positions 0..6 named so that the sort reverses them: G F E D C B A.
  MaterialTableWork w;
  Slot(0, 3);   // D
  Slot(1, 5);   // B
  Slot(2, 2);   // E
  Slot(3, -1);  // the built-in air gap
  Slot(4, 6);   // A
  popt().LagerMaterial_T(5).nr = 9;  // no loaded position
  popt().LagerMaterial_T(5).Exist = true;
  w.Load(Library({{"G", 0, 1, 1}, {"F", 0, 1, 1}, {"E", 0, 1, 1}, {"D", 0, 1, 1}, {"C", 0, 1, 1}, {"B", 0, 1, 1},
                  {"A", 0, 1, 1}}));
  w.Sort();  // A B C D E F G
  // The material at 3 (D) is at 3 again, B (5) at 1, E (2) at 4.
  EXPECT_EQ(w.NewPositionOf(3), 3);
  EXPECT_EQ(w.NewPositionOf(5), 1);
  EXPECT_EQ(w.NewPositionOf(2), 4);
  EXPECT_EQ(w.NewPositionOf(-1), -1);
  EXPECT_EQ(w.NewPositionOf(9), kMaterialNoOrigin);
  // Remove E (now at 4): A B C D F G; the slot on E is cleared, A at 0, B at 1.
  ASSERT_TRUE(w.Remove(4));
  w.Add();  // a new material at 6 takes over nothing
  for (int twice = 0; twice < 2; ++twice) {
    SCOPED_TRACE(twice);
    EXPECT_TRUE(w.RepointLayerSlots() || twice == 1);
    const auto slot = [](int k) { return popt().LagerMaterial_T(k); };
    EXPECT_EQ(slot(0).nr, 3);
    EXPECT_TRUE(slot(0).Exist);
    EXPECT_EQ(slot(1).nr, 1);
    EXPECT_EQ(slot(2).nr, 0);
    EXPECT_FALSE(slot(2).Exist);
    EXPECT_EQ(slot(3).nr, -1);
    EXPECT_TRUE(slot(3).Exist);
    EXPECT_EQ(slot(4).nr, 0);
    EXPECT_TRUE(slot(4).Exist);
    EXPECT_EQ(slot(5).nr, 0);
    EXPECT_FALSE(slot(5).Exist);
    // The stored list follows too; thicknesses stay.
    EXPECT_EQ(popt().LagerMaterial(1).nr, 1);
    EXPECT_FALSE(popt().LagerMaterial(2).Exist);
    EXPECT_EQ(popt().LagerMaterial(0).Tjocklek, 50.0f);
  }
}

TEST_F(MaterialTableWorkTest, RemovingShiftsTheSlotsBehindAndClearsTheRemovedOnesSlot) {
  // After removing the material at position 2, a slot on 5 refers to 4 and one on 2 is cleared.
  Slot(0, 5);
  Slot(1, 2);
  Slot(2, 1);
  MaterialTableWork w;
  w.Load(Library({{"a", 0, 1, 1}, {"b", 0, 1, 1}, {"c", 0, 1, 1}, {"d", 0, 1, 1}, {"e", 0, 1, 1}, {"f", 0, 1, 1}}));
  ASSERT_TRUE(w.Remove(2));
  EXPECT_TRUE(w.RepointLayerSlots());
  EXPECT_EQ(popt().LagerMaterial_T(0).nr, 4);
  EXPECT_EQ(popt().LagerMaterial_T(1).nr, 0);
  EXPECT_FALSE(popt().LagerMaterial_T(1).Exist);
  EXPECT_EQ(popt().LagerMaterial_T(2).nr, 1);
  // Nothing moved: the stored list is as it was.
  ResetAllState();
  Slot(0, 1);
  MaterialTableWork still;
  still.Load(Library({{"a", 0, 1, 1}, {"b", 0, 1, 1}}));
  EXPECT_FALSE(still.RepointLayerSlots());
}

}  // namespace
}  // namespace qn7
