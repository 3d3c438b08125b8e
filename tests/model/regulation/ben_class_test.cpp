// The regulations' standard use data: values per building type and part, their area-weighted
// means, persons, names, the copy and the dialog it fills.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "model/project_input.h"
#include "model/regulation/ben_class.h"
#include "platform/form_access.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

// Checks the standard use data that BEN_Class answers per building type and part, and the figures
// worked out from it. A type of -1 stands for the object's own ByggnadsIndex, and part 0 asks
// types 4 to 6 for a mean weighted by the shares in AndelArea. Types 1 and 2 count persons from
// the flats in AntalLägenheter instead of from an area. All state is reset before and after each
// test, because one of them writes the floor area into the shared project input.
class BenClassTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAllState(); }
  void TearDown() override { ResetAllState(); }

  // Sets only elements 1 to 4. Element 0 is no input: after a weighted query it holds the sum of
  // the shares that belong to the type.
  static BEN_Class WithShares(Integer type, Single a1, Single a2, Single a3, Single a4) {
    BEN_Class b;
    b.ByggnadsIndex = type;
    b.AndelArea(1) = a1;
    b.AndelArea(2) = a2;
    b.AndelArea(3) = a3;
    b.AndelArea(4) = a4;
    return b;
  }
};

TEST_F(BenClassTest, ANewObjectHasNoTypeAndTheOtherColumnsValues) {
  BEN_Class b;
  EXPECT_FALSE(b.Active());
  EXPECT_EQ(b.ByggnadstypsNamn(-1), "Odefinierad");
  EXPECT_EQ(b.BEN_Version, "1.0");
  // Without a type the part makes no difference: 0, which otherwise asks for a mean, and the
  // invalid -2 get the same answers as 1 and 3.
  for (Integer part : {0, 1, 3, -2}) {
    EXPECT_EQ(b.Innetemperatur(-1, part), 21.0f);
    EXPECT_EQ(b.Innetemperatur_EjDrift(-1, part), 21.0f);
    EXPECT_EQ(b.Luftflöde(-1, part), 0.0f);
    EXPECT_EQ(b.AntalPersoner(-1, part), 0.0f);
    EXPECT_EQ(b.PersonVärmePerPerson(-1, part), 0.0f);
    EXPECT_FALSE(b.Luftflöde_Forcering_Finns(-1, part));
  }
  EXPECT_EQ(b.Innetemperatur_Tid(-1), 24.0f);
  EXPECT_EQ(b.AntalRumsTyper(-1), 0.0f);
  EXPECT_EQ(b.Solavskärmning(-1), 0.0f);
  EXPECT_FALSE(b.PersonNärvaro_HelgUppdelning(-1));
  // The monthly hot-water factors sum to 12.1 (month 0 holds none).
  Single sum = 0.0f;
  for (int m = 1; m <= 12; ++m) sum += b.HW_MonthValue(m);
  // Twelve Singles are added with rounding at each step, hence the tolerance.
  EXPECT_NEAR(sum, 12.1f, 1e-5f);
  // Month 0 is a valid element that holds 0, while month 13 is refused with an error.
  EXPECT_EQ(b.HW_MonthValue(0), 0.0f);
  // The "other" column answers for 0, 7 and negative types alike.
  EXPECT_EQ(b.ByggnadstypsNamn(7), "Odefinierad");
  EXPECT_EQ(b.Innetemperatur_Tid(7), 24.0f);
  EXPECT_EQ(b.Innetemperatur(-5, 1), 21.0f);
}

TEST_F(BenClassTest, ValuesPerTypeFollowTheTable) {
  BEN_Class b;
  struct Case {
    const char* name;
    // The lambdas give the queries one signature, so that a single loop can run them all; the
    // Boolean query is turned into 1 or 0.
    std::function<Single(Integer)> query;
    std::array<Single, 6> values;
  };
  // Luftflöde_ForceringsTid is asked for part 99, which no type has, and still gives the value of
  // the type, such as 6 for type 4.
  const Case cases[] = {
      {"AntalRumsTyper", [&](Integer t) { return b.AntalRumsTyper(t); }, {1, 1, 1, 3, 4, 3}},
      {"Innetemperatur_Tid", [&](Integer t) { return b.Innetemperatur_Tid(t); }, {24, 24, 24, 24, 24, 15}},
      {"BörtemperaturKyla", [&](Integer t) { return b.BörtemperaturKyla(t); }, {0, 0, 23, 0, 0, 0}},
      {"Luftflöde_DriftTid", [&](Integer t) { return b.Luftflöde_DriftTid(t); }, {24, 24, 9, 12, 10, 15}},
      {"Luftflöde_ForceringsTid", [&](Integer t) { return b.Luftflöde_ForceringsTid(t, 99); },
       {0.5f, 0.5f, 0, 6, 5, 0}},
      {"Solavskärmning_Fast", [&](Integer t) { return b.Solavskärmning_Fast(t); }, {0.71f, 0.71f, 0.71f, 0, 0, 0}},
      {"Verksamhetssenergi_AndelTillVärme", [&](Integer t) { return b.Verksamhetssenergi_AndelTillVärme(t); },
       {0.7f, 0.7f, 1, 1, 1, 1}},
      {"PersonNärvaro", [&](Integer t) { return b.PersonNärvaro(t); }, {14, 14, 9, 6, 6, 9}},
      {"PersonNärvaro_HelgUppdelning", [&](Integer t) { return b.PersonNärvaro_HelgUppdelning(t) ? 1.0f : 0.0f; },
       {0, 0, 1, 1, 1, 0}},
      {"Vädringspåslag", [&](Integer t) { return b.Vädringspåslag(t); }, {4, 4, 0, 4, 4, 4}},
  };
  // Types count from 1 and the array from 0, so type 3 reads values[2], which is 23 for
  // BörtemperaturKyla.
  for (const Case& c : cases)
    for (Integer t = 1; t <= 6; ++t) EXPECT_EQ(c.query(t), c.values[t - 1]) << c.name << " type " << t;
  // -1 is the object's own type.
  b.ByggnadsIndex = 5;
  // 4 and 10 are the type 5 entries of AntalRumsTyper and Luftflöde_DriftTid in the table above.
  EXPECT_EQ(b.AntalRumsTyper(-1), 4.0f);
  EXPECT_EQ(b.Luftflöde_DriftTid(-1), 10.0f);
}

TEST_F(BenClassTest, APartArgumentSelectsThePartOfTypes4To6Only) {
  BEN_Class b;
  struct Case {
    Integer type;
    Integer part;
    Single innetemp, ejDrift, luftflöde, forcering, personer, värme;
  };
  for (const Case& k : {
           // Types 1..3 answer one value for any part, even an invalid one.
           Case{1, 7, 20, 20, 0.35f, 0.02083f, 1.42f * 0, 80},
           Case{3, -1, 21, 21, 1.3f, 1.3f, 0.05f, 108},
           Case{4, 1, 22, 22, 2, 4, 0.067f, 70},
           Case{4, 3, 18, 18, 0.35f, 0.35f, 0, 80},
           Case{5, 2, 22, 22, 2, 4, 0.067f, 80},
           Case{5, 4, 18, 18, 0.35f, 0.35f, 0, 80},
           Case{6, 1, 22, 20, 2, 2, 0.067f, 108},
           Case{6, 2, 21, 20, 1.3f, 2, 0.067f, 108},
           // A part beyond the type's parts gives 0; type 6 still answers 0.35 forcing for part 4.
           Case{4, 4, 0, 0, 0, 0, 0, 0},
           Case{6, 4, 0, 0, 0, 0.35f, 0, 108},
           Case{5, -1, 0, 0, 0, 0, 0, 80},
       }) {
    // The personer entry of the type 1 row is not used. For flats the part is a size class from 1
    // to 5, so 7 gives 0, unlike the other queries, which ignore the part for this type.
    if (k.type == 1) {
      // Types 1 and 2 count persons by flats, so part 7 is no size class.
      EXPECT_EQ(b.AntalPersoner(k.type, k.part), 0.0f);
    } else {
      EXPECT_EQ(b.AntalPersoner(k.type, k.part), k.personer) << k.type << "/" << k.part;
    }
    EXPECT_EQ(b.Innetemperatur(k.type, k.part), k.innetemp) << k.type << "/" << k.part;
    EXPECT_EQ(b.Innetemperatur_EjDrift(k.type, k.part), k.ejDrift) << k.type << "/" << k.part;
    EXPECT_EQ(b.Luftflöde(k.type, k.part), k.luftflöde) << k.type << "/" << k.part;
    EXPECT_EQ(b.Luftflöde_Forcering(k.type, k.part), k.forcering) << k.type << "/" << k.part;
    EXPECT_EQ(b.PersonVärmePerPerson(k.type, k.part), k.värme) << k.type << "/" << k.part;
  }
  // The flag does not follow from a forcing value above 0: type 3 gives 1.3 as its forcing flow
  // and still answers False here. For part 0 it needs no shares, since this object has none and
  // types 4 and 5 answer True.
  EXPECT_FALSE(b.Luftflöde_Forcering_Finns(4, 2));
  EXPECT_TRUE(b.Luftflöde_Forcering_Finns(5, 2));
  EXPECT_TRUE(b.Luftflöde_Forcering_Finns(4, 0));
  EXPECT_TRUE(b.Luftflöde_Forcering_Finns(5, 0));
  EXPECT_FALSE(b.Luftflöde_Forcering_Finns(6, 0));
  EXPECT_TRUE(b.Luftflöde_Forcering_Finns(2, 9));
  EXPECT_FALSE(b.Luftflöde_Forcering_Finns(3, 1));
}

TEST_F(BenClassTest, PartZeroGivesTheAreaWeightedMeanOfTheTypesParts) {
  // Type 5, shares 10/20/60/10: (22*10 + 22*20 + 22*60 + 18*10) / 100 = 21.6.
  BEN_Class b = WithShares(5, 10, 20, 60, 10);
  // The products add up to 220 + 440 + 1320 + 180 = 2160, and 2160 / 100 gives 21.6.
  EXPECT_EQ(b.Innetemperatur(5, 0), 21.6f);
  EXPECT_EQ(b.AndelArea(0), 100.0f);

  // Type 4 takes parts 1..3 only, whatever part 4 holds: (2*50 + 2.5*50) / 100 = 2.25.
  BEN_Class four = WithShares(4, 50, 50, 0, 30);
  EXPECT_EQ(four.Luftflöde(4, 0), 2.25f);
  // The sum stays at 100 and not 130, since the 30 in part 4 does not belong to type 4. Counting
  // it would lower every mean of the type.
  EXPECT_EQ(four.AndelArea(0), 100.0f);
  // Its heat per person leaves out part 3: (70*50 + 80*50) / 100 = 75.
  EXPECT_EQ(four.PersonVärmePerPerson(4, 0), 75.0f);
  BEN_Class storeOnly = WithShares(4, 0, 0, 100, 0);
  // All area lies in the part that is left out, so nothing remains to divide by and the answer is
  // 0. Asked for directly, part 3 gives 80.
  EXPECT_EQ(storeOnly.PersonVärmePerPerson(4, 0), 0.0f);

  // Type 6 forcing: the mean weighs 2 / 1.3 / 0.35, not the parts' 2 / 2 / 3:
  // (2*20 + 1.3*30 + 0.35*50) / 100 = 0.965.
  BEN_Class six = WithShares(6, 20, 30, 50, 0);
  // Weighing the values that the parts themselves answer would give (2*20 + 2*30 + 3*50) / 100 =
  // 2.5, so this mean cannot be rebuilt from the part queries.
  EXPECT_NEAR(six.Luftflöde_Forcering(6, 0), 0.965f, 1e-6f);

  // Without shares every weighted query gives 0 and the sum reads 0.
  BEN_Class none = WithShares(6, 0, 0, 0, 0);
  // A stale sum is planted here; it must neither serve as the divisor nor survive the query.
  none.AndelArea(0) = 55.0f;
  for (const auto& query :
       {std::function<Single()>([&] { return none.Innetemperatur(6, 0); }),
        std::function<Single()>([&] { return none.Innetemperatur_EjDrift(6, 0); }),
        std::function<Single()>([&] { return none.Luftflöde(6, 0); }),
        std::function<Single()>([&] { return none.Luftflöde_Forcering(6, 0); }),
        std::function<Single()>([&] { return none.AntalPersoner(6, 0); })}) {
    // The query runs first and the sum is read after it, so each of the five is seen to leave 0 in
    // element 0.
    EXPECT_EQ(query(), 0.0f);
    EXPECT_EQ(none.AndelArea(0), 0.0f);
  }
  // Negative shares are no area either.
  BEN_Class negative = WithShares(4, -10, 0, 0, 0);
  // Dividing by the negative sum would give (22 * -10) / -10 = 22, a plausible temperature for no
  // area at all.
  EXPECT_EQ(negative.Innetemperatur(4, 0), 0.0f);
}

TEST_F(BenClassTest, PersonsComeFromTheFlatsOrTheArea) {
  BEN_Class b;
  b.ByggnadsIndex = 2;
  b.AntalLägenheter(1) = 10.0f;
  b.AntalLägenheter(3) = 5.0f;
  // 10 * 1.42 + 5 * 2.18 = 25.1
  EXPECT_NEAR(b.AntalPersoner(2, 0), 25.1f, 1e-5f);
  // A size class asked for directly gives the persons in one such flat, even though no flat of
  // size 4 was entered; only part 0 multiplies by the number of flats.
  EXPECT_EQ(b.AntalPersoner(2, 4), 2.79f);
  // The area is ignored for flats.
  EXPECT_NEAR(b.AntalPersoner_Totalt(500.0f), 25.1f, 1e-5f);
  BEN_Class sizeZero;
  // Element 0 can be written but is no size class, so these 40 flats add nobody.
  sizeZero.AntalLägenheter(0) = 40.0f;
  EXPECT_EQ(sizeZero.AntalPersoner(2, 0), 0.0f);

  // Offices: 0.05 per m², 0.05 * 500 = 25.
  BEN_Class office;
  office.ByggnadsIndex = 3;
  EXPECT_EQ(office.AntalPersoner_Totalt(500.0f), 25.0f);
  // -1 takes the project's floor area: 0.05 * 1200 = 60.
  projectInput().bv.Bv_Totalyta = 1200.0f;
  // The floor area is read from the shared project input at the time of the call, since it was set
  // after the object was built.
  EXPECT_EQ(office.AntalPersoner_Totalt(-1.0f), 60.0f);
  // Schools weigh persons per m² over their parts: 0.067 * 50% * 1000 m² = 33.5.
  BEN_Class school = WithShares(4, 50, 0, 50, 0);
  // The mean is (0.067*50 + 0*50) / 100 = 0.0335 per m², as part 3 has no persons of its own;
  // times 1000 that gives 33.5.
  EXPECT_NEAR(school.AntalPersoner_Totalt(1000.0f), 33.5f, 1e-4f);
}

TEST_F(BenClassTest, NamesOfTypesAndParts) {
  BEN_Class b;
  EXPECT_EQ(b.ByggnadstypsNamn(1), "Småhus");
  EXPECT_EQ(b.ByggnadstypsNamn(5), "Grund o Gymnasieskolor");
  EXPECT_EQ(b.ByggnadstypsNamn(6), "Högskolor o Universitet");
  EXPECT_EQ(b.ByggnadstypsNamn(0), "Odefinierad");
  EXPECT_EQ(b.BrukarAreadelsNamn(4, 1), "Kök");
  EXPECT_EQ(b.BrukarAreadelsNamn(5, 3), "Klassrum,grupprum m.m.");
  EXPECT_EQ(b.BrukarAreadelsNamn(5, 4), "Övriga utr., teknikrum, förråd m.m.");
  EXPECT_EQ(b.BrukarAreadelsNamn(6, 1), "Undervisning och tillhörande utrymmen");
  EXPECT_EQ(b.BrukarAreadelsNamn(4, 4), "OdefDel:4:");
  // The number in the fallback name is the type and not the part: type 3 with part 1 gives 3, and
  // type 6 with part 0 gives 6.
  EXPECT_EQ(b.BrukarAreadelsNamn(3, 1), "OdefDel:3:");
  EXPECT_EQ(b.BrukarAreadelsNamn(6, 0), "OdefDel:6:");
}

TEST_F(BenClassTest, ElementsOutsideTheirRangesAreRefused) {
  BEN_Class b;
  EXPECT_EQ(test::ErrorNumberOf([&] { b.HW_MonthValue(13); }), 9);
  // Writes are checked like reads. The highest valid elements are 5 for flats, 4 for shares and 12
  // for months.
  EXPECT_EQ(test::ErrorNumberOf([&] { b.AntalLägenheter(6) = 1.0f; }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { b.AndelArea(-1); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { b.AndelArea(5) = 1.0f; }), 9);
  EXPECT_EQ(b.HW_MonthValue(12), 1.16f);
}

TEST_F(BenClassTest, CopyOfTakesTypeFlatsAndSharesOnly) {
  BEN_Class s = WithShares(5, 10, 20, 60, 10);
  s.AntalLägenheter(2) = 3.0f;
  // These two fields are given values unlike a new object's, so that the checks at the end can
  // tell that CopyOf leaves them alone.
  s.Version = 3;
  s.BEN_Version = "2.0";
  BEN_Class c;
  c.CopyOf(s);
  EXPECT_EQ(c.ByggnadsIndex, 5);
  EXPECT_EQ(c.AntalLägenheter(2), 3.0f);
  // The type -1 is looked up through the copied ByggnadsIndex, and part 0 needs the copied shares,
  // so equal means show that both arrived.
  EXPECT_EQ(c.Innetemperatur(-1, 0), s.Innetemperatur(-1, 0));
  EXPECT_EQ(c.Luftflöde(-1, 0), s.Luftflöde(-1, 0));
  EXPECT_EQ(c.Version, 0);
  EXPECT_EQ(c.BEN_Version, "1.0");
}

TEST_F(BenClassTest, DrawFormFillsTheDialogAndRunsItsTypeHandlerLast) {
  ScopedLocaleSigns comma(swedishLocaleSigns());
  MapFormAccess form("BEN_Options");
  // The old item must be gone afterwards: the list is rebuilt and not added to, which gives 7
  // entries, the undefined one and six types.
  form.Add("BType", "ComboBox").items = {"stale"};
  form.Add("BenVariant", "ComboBox");
  for (int i = 1; i <= 5; ++i) form.Add("AntalLägenheter", "TextBox", i);
  for (int i = 1; i <= 4; ++i) form.Add("AreaAndel", "TextBox", i);
  BEN_Class b = WithShares(4, 12.5f, 80, 7.5f, 0);
  b.AntalLägenheter(5) = 2.0f;
  std::string seenAtClick;
  // Reads the last used share from inside the handler. "7,5" there shows that the text boxes are
  // filled before the handler runs, so it can work on complete input.
  b.DrawForm(form, [&] { seenAtClick = form.Text(ControlId("AreaAndel", 3)); });
  ASSERT_EQ(form.ListCount("BType"), 7);
  EXPECT_EQ(form.List("BType", 0), "Odefinierad");
  EXPECT_EQ(form.List("BType", 4), "Förskolor");
  // The undefined entry takes position 0, so the list position equals the type number, here 4.
  EXPECT_EQ(form.ListIndex("BType"), 4);
  ASSERT_EQ(form.ListCount("BenVariant"), 1);
  EXPECT_EQ(form.List("BenVariant", 0), "1.0");
  EXPECT_EQ(form.ListIndex("BenVariant"), 0);
  // Numbers are shown with the decimal sign in force, which is a comma in this test.
  EXPECT_EQ(form.Text(ControlId("AreaAndel", 1)), "12,5");
  EXPECT_EQ(form.Text(ControlId("AntalLägenheter", 5)), "2");
  // A flat count that was never set is shown as "0" and not as an empty box.
  EXPECT_EQ(form.Text(ControlId("AntalLägenheter", 1)), "0");
  EXPECT_EQ(seenAtClick, "7,5");
}

}  // namespace
}  // namespace qn7
