// The standard-use display's sentences per building type: flats, persons, use parts, indoor
// temperatures and occupancy, with the user's decimal sign.
#include "dialogs/regulation/ben_show_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/ben_class.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Fixture that puts a building type and its figures in ben, fills an in-memory form through
// FillBenShow and reads back captions and visibility. The labels have to be on the form before a
// test calls Show.
class BenShowTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Each label starts with its own name as caption, so a label the fill leaves untouched fails a
    // caption check with a recognisable text instead of an empty one.
    for (const char* name :
         {"Minbyggnad", "AntalLägenheter", "Uppdelning", "Innomhustemperatur", "Innomhustemperatur_Of", "AntalPeroner"})
      form.Add(name, "Label").caption = name;
  }
  // The area goes both into the building input and to FillBenShow as an argument, so the two agree
  // whichever of them a sentence is built from.
  void Show(Single area = 100) {
    Bv().Bv_Totalyta = area;
    FillBenShow(form, ben, area);
  }
  std::string Caption(const char* name) const { return form.Caption(name); }
  bool Shown(const char* name) const { return form.Visible(name); }

  // The expected texts are written with a decimal point, as in 1.42, so the signs are pinned here
  // and do not depend on the machine that runs the tests.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  MapFormAccess form{kBenShowFormName};
  BEN_Class ben;
};

// The persons are the flats of each size class times a figure for that class, added up. Class 1
// counts 1.42 and class 5 counts 3.51, so {3, 0, 1, 0, 2} gives 4.26 + 7.02 = 11.28, and the one
// flat of class 3 adds 2.18 to reach 13.46.
TEST_F(BenShowTest, FlatsAndPersonsOfDwellings) {
  struct Case {
    int type;
    std::vector<Single> flats;  // size classes 1..5
    const char* flatsLine;
    const char* personsLine;
  };
  // A count of 1 takes the singular and a larger one takes "st" and the plural. Half a flat or
  // minus two flats name no class, so the sentence ends after "har", yet they still count as
  // persons: 0.5 * 1.42 = 0.71.
  for (const Case& c : {
           Case{2, {0, 0, 0, 0, 0}, "Byggnaden har inga Bostäder!", "Noll personer!"},
           Case{1, {1, 0, 0, 0, 0}, "Byggnaden har 1 etta.", "Antal personer som vistas i byggnaden ska vara 1.42st"},
           Case{2, {0, 2, 0, 1, 0}, "Byggnaden har 2 st tvåor,1 fyra.",
                "Antal personer som vistas i byggnaden ska vara 6.05st"},
           Case{2, {3, 0, 1, 0, 2}, "Byggnaden har 3 st ettor,1 trea,2 st femmor eller större.",
                "Antal personer som vistas i byggnaden ska vara 13.46st"},
           Case{1, {0.5f, 0, 0, 0, 0}, "Byggnaden har.", "Antal personer som vistas i byggnaden ska vara 0.71st"},
           Case{1, {0, 0, 0, 0, -2}, "Byggnaden har.", "Antal personer som vistas i byggnaden ska vara -7.02st"},
       }) {
    // A fresh object for each row, since flats left from the row before would add to both
    // sentences.
    ben = BEN_Class{};
    ben.ByggnadsIndex = static_cast<Integer>(c.type);
    // AntalLägenheter counts its size classes from 1 while the vector counts from 0, hence the i -
    // 1.
    for (int i = 1; i <= 5; ++i) ben.AntalLägenheter(i) = c.flats[static_cast<std::size_t>(i - 1)];
    Show();
    EXPECT_TRUE(Shown("AntalLägenheter"));
    EXPECT_FALSE(Shown("Uppdelning"));
    EXPECT_EQ(Caption("AntalLägenheter"), c.flatsLine);
    EXPECT_EQ(Caption("AntalPeroner"), c.personsLine);
  }
}

TEST_F(BenShowTest, OfficesShowOneTemperatureAndNoFlatsOrParts) {
  ben.ByggnadsIndex = 3;
  Show(200);
  EXPECT_EQ(Caption("Minbyggnad"), "Byggnaden är av typ Kontorslokaler Total storlek är 200m2");
  EXPECT_FALSE(Shown("AntalLägenheter"));
  EXPECT_FALSE(Shown("Uppdelning"));
  EXPECT_EQ(Caption("Innomhustemperatur"), "Innetemperatur ska vara minst 21°C");
  EXPECT_FALSE(Shown("Innomhustemperatur_Of"));
  EXPECT_TRUE(Shown("AntalPeroner"));
}

// The mean weighs each part's temperature by its share of the area: 60% at 22°C gives 13.2 and 40%
// at 18°C gives 7.2, together 20.4°C.
TEST_F(BenShowTest, SchoolsListTheirPartsAndTheWeightedMean) {
  ben.ByggnadsIndex = 5;
  ben.AndelArea(1) = 10;
  ben.AndelArea(2) = 20;
  ben.AndelArea(3) = 30;
  ben.AndelArea(4) = 40;
  Show();
  EXPECT_TRUE(Shown("Uppdelning"));
  EXPECT_FALSE(Shown("AntalLägenheter"));
  EXPECT_EQ(Caption("Uppdelning"),
            "Byggnaden består av 4 olika brukardelar, Kök och matsal:10%, Idrott, dusch m.m.:20%, "
            "Klassrum,grupprum m.m.:30%, Övriga utr., teknikrum, förråd m.m.:40%");
  // The doubled full stop after "m.m." is expected: the first belongs to the name of the part, the
  // second ends the sentence.
  EXPECT_EQ(Caption("Innomhustemperatur"),
            "Innetemperatur ska vara minst 22°C i Kök och matsal och 22°C i Idrott, dusch m.m. och 22°C i "
            "Klassrum,grupprum m.m. och 18°C i Övriga utr., teknikrum, förråd m.m.. Medeltemperatur om man inte "
            "rumsuppdelar vid simulering blir 20.4°C");
  EXPECT_FALSE(Shown("Innomhustemperatur_Of"));
}

TEST_F(BenShowTest, UniversitiesShowTheUnoccupiedTemperatureAndHours) {
  // The third part gets no share, yet it stays in both lists with 0% and its 18°C. It adds nothing
  // to the mean: 0.5 * 20 + 0.5 * 20 + 0 * 18 = 20.0.
  ben.ByggnadsIndex = 6;
  ben.AndelArea(1) = 50;
  ben.AndelArea(2) = 50;
  Show();
  EXPECT_EQ(Caption("Uppdelning"),
            "Byggnaden består av 3 olika brukardelar, Undervisning och tillhörande utrymmen:50%, Kontor och dyligt:50%, "
            "Övriga utr., teknikrum, förråd m.m.:0%");
  EXPECT_TRUE(Shown("Innomhustemperatur_Of"));
  EXPECT_EQ(Caption("Innomhustemperatur_Of"),
            "Innetemperatur när ingen vistas i lokalerna ska vara minst 20°C i Undervisning och tillhörande utrymmen "
            "och 20°C i Kontor och dyligt och 18°C i Övriga utr., teknikrum, förråd m.m.. Medeltemperatur om man inte "
            "rumsuppdelar vid simulering blir 20.0°C. Vistelsetiden är 15 timmar per dag,");
  // The occupied mean is looked up as a piece of the text, so the rest of that sentence is left
  // open here.
  EXPECT_NE(Caption("Innomhustemperatur").find("21.5°C"), std::string::npos);
}

// The English program shows the same sentences in English, the names of the types and parts too.
TEST_F(BenShowTest, TheEnglishProgramShowsTheSentencesInEnglish) {
  popt().Language().LanguageName = "english";
  ben.ByggnadsIndex = 2;
  ben.AntalLägenheter(2) = 2;
  ben.AntalLägenheter(4) = 1;
  Show();
  EXPECT_EQ(Caption("Minbyggnad"), "The building is of the type Multi-dwelling building Total size is 100m2");
  EXPECT_EQ(Caption("AntalLägenheter"), "The building has 2 two-room flats, 1 four-room flat.");
  // The same persons as the Swedish line of these flats: 6.05.
  EXPECT_EQ(Caption("AntalPeroner"), "The number of persons staying in the building is to be 6.05");

  // The second half starts from an empty object, so the flats set above do not follow along into
  // the university.
  ben = BEN_Class{};
  ben.ByggnadsIndex = 6;
  ben.AndelArea(1) = 50;
  ben.AndelArea(2) = 50;
  Show();
  EXPECT_EQ(Caption("Uppdelning"),
            "The building consists of 3 different parts of use, Teaching and its rooms:50%, Offices and the like:50%, "
            "Other spaces, plant rooms, stores etc.:0%");
  EXPECT_EQ(Caption("Innomhustemperatur_Of"),
            "The indoor temperature when nobody is in the premises is to be at least 20°C in Teaching and its rooms "
            "and 20°C in Offices and the like and 18°C in Other spaces, plant rooms, stores etc.. The mean temperature "
            "when the simulation does not split the rooms is 20.0°C. The time of stay is 15 hours a day.");
}

TEST_F(BenShowTest, TheAreaUsesTheUsersDecimalSignWithoutABlankBeforeTheUnit) {
  // This inner scope replaces the fixture's decimal point with a comma until the test ends. 1234.5
  // then reads 1234,5, with no sign between the thousands.
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  ben.ByggnadsIndex = 0;
  Show(1234.5f);
  EXPECT_EQ(Caption("Minbyggnad"), "Byggnaden är av typ Odefinierad Total storlek är 1234,5m2");
}

}  // namespace
}  // namespace qn7
