// The facade-description window's work without widgets: the description list of a surface type,
// the working copy loaded, renamed and stored, the part entries and their sum, adding and
// removing parts (construction 1 can be added), the store warnings (a Yes stores nothing), the
// save question, and adding and deleting descriptions with the bodies' face references.
#include "dialogs/building/fasade_details_work.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Fixture for the facade-description work: a test starts from a document with three named
// constructions, a zero change stamp and message boxes that answer from a script.
class FasadeSpecWorkTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Language& l = popt().Language();
    // The texts are joined piece by piece into entries and prompts, so quotes, brackets and spaces
    // belong to them. Changing one here changes the literal strings the tests expect.
    const std::pair<Integer, const char*> texts[] = {
        {4017, "Fönster"},  {4037, "Tak"},          {4038, "Vägg"},        {4039, "Bottenplatta"},
        {4040, "Avancerad"}, {4063, "Portar"},      {4044, "' (resten)"},  {4045, "' (andel "},
        {4046, "' ("},       {4047, " st)"},        {4042, "Spara?"},      {4043, "Ändrat"},
        {4048, "Ta bort del"}, {4049, ") ?"},       {4050, "Ta bort"},     {4051, "Ta bort ("},
        {4052, "Ta bort ("}, {4053, ", sparad som "}, {4054, "Fler än två basytor."},
        {4055, "Kontroll"},  {4056, "Andelar under 0."}, {4057, "Andelar över 1."},
        {3530, "Tak"},       {3531, "Vägg"},        {9230, "Fullt."},      {9231, "Listan är full."},
    };
    for (const auto& [n, text] : texts) l.SetStrings(n, text);
    QN7ArchFile& doc = ProjectArchFile();
    const struct {
      // The menu type picks the word shown in quotes in a part entry: 1 gives 'Vägg', 3 'Fönster'
      // and 4 'Portar'.
      const char* name;
      Integer menuType;
    } constructions[] = {{"Yttervägg", 1}, {"Fönster 12", 3}, {"Garageport", 4}};
    for (int n = 1; n <= 3; ++n) {
      doc.Construct(n).Name = constructions[n - 1].name;
      doc.Construct(n).MenuType = constructions[n - 1].menuType;
    }
    // The construction count bounds the list positions AddPart accepts: with 3, positions 0 to 2
    // are valid and 3 is refused.
    doc.ConstructNrInternt(3);
    // Zero is the baseline Changed() compares with, so any other value afterwards means that the
    // project was marked changed.
    Pv().Pv_ChangeTime = 0;
  }
  // Descriptions 1..n of the given types and names, one part each on construction 1.
  static void Descriptions(const std::vector<std::pair<Integer, std::string>>& records) {
    // Only type and name are written here. The single part comes with a fresh record, so a record
    // already filled in the same test keeps its other fields.
    QN7ArchFile& doc = ProjectArchFile();
    for (std::size_t k = 0; k < records.size(); ++k) {
      FasadeData& f = doc.FasadeData(static_cast<int>(k + 1));
      f.MenuType = records[k].first;
      f.Name = records[k].second;
    }
    // The count follows the vector, so a second call with fewer records also shortens the
    // document's list.
    doc.FasadeDataNrInternt(static_cast<Integer>(records.size()));
  }
  // Fills slot i, counted from 1, without touching ConstructNr; the test sets the count itself.
  // Measure type 0 takes the rest, 1 is a share, 2 an area in m² and 3 a number of pieces.
  static void Part(FasadeSpecWork& w, Integer i, Integer ref, Integer measureType, Single value) {
    w.ConstructRef(i) = ref;
    w.ConstructMeasureType(i) = measureType;
    w.ConstructPart(i) = value;
  }
  static bool Changed() { return Pv().Pv_ChangeTime != 0; }

  // Answers are used in the order queued, and records pile up until Clear, so counts and indexes
  // cover all boxes since then.
  ScriptedMessageBoxes boxes;
};

TEST_F(FasadeSpecWorkTest, TheListHoldsTheDescriptionsOfOneTypeInNumberOrder) {
  Descriptions({{1, "Tegel"}, {0, "Tak A"}, {0, "Tak B"}, {2, "Platta"}});
  const FasadeSpecList roofs = FasadeSpecDescriptions(ProjectArchFile(), 0);
  EXPECT_EQ(roofs.Names, (std::vector<std::string>{"Tak A", "Tak B"}));
  // List positions count from 0 and description numbers from 1. The roofs are descriptions 2 and
  // 3, so position 1 gives number 3.
  EXPECT_EQ(roofs.FasadeNrAt(1), 3);
  EXPECT_EQ(roofs.ListPosOfFasadeNr(3), 1);
  EXPECT_EQ(roofs.ListPosOfFasadeNr(1), -1);  // the wall is not listed
  // Past the end the answer is 0, which is no description number. The opposite lookup needs -1 for
  // "not found", because 0 is a valid position there.
  EXPECT_EQ(roofs.FasadeNrAt(2), 0);
  EXPECT_EQ(FasadeSpecDescriptions(ProjectArchFile(), 2).FasadeNrOfListPos, (std::vector<Integer>{4}));

  // Descriptions numbered above 250 are listed too, up to the document's 999.
  std::vector<std::pair<Integer, std::string>> many(999, {1, "Vägg"});
  many[998].second = "Sista";
  // This overwrites the four earlier records as well. All 999 are now walls, so description n
  // stands at position n - 1.
  Descriptions(many);
  const FasadeSpecList walls = FasadeSpecDescriptions(ProjectArchFile(), 1);
  ASSERT_EQ(walls.Names.size(), 999u);
  EXPECT_EQ(walls.Names[998], "Sista");
  EXPECT_EQ(walls.ListPosOfFasadeNr(999), 998);
}

TEST_F(FasadeSpecWorkTest, ACopyLoadedRenamedAndStoredReachesTheDescription) {
  Descriptions({{1, "Tegel"}, {2, "Platta"}});
  // A reference into the document, so the checks after Store see what was really written there.
  FasadeData& slab = ProjectArchFile().FasadeData(2);
  slab.ConstructNr = 2;
  // The second slot is filled rather than the first, so a copy that handled only slot 1 would
  // fail.
  slab.ConstructRef(2) = 3;
  slab.ConstructMeasureType(2) = 2;
  slab.ConstructPart(2) = 4.5f;
  slab.TempType = 2;
  slab.Temp = 8.0f;
  slab.TempFromZone = 3;
  slab.FormFactor = 1.25f;

  FasadeSpecWork w;
  w.Load(ProjectArchFile(), 2);
  EXPECT_EQ(w.Name, "Platta");
  EXPECT_EQ(w.ConstructNr, 2);
  EXPECT_EQ(w.ConstructRef(2), 3);
  EXPECT_EQ(w.ConstructPart(2), 4.5f);
  EXPECT_EQ(w.MenuType, 2);
  EXPECT_EQ(w.TempType, 2);
  EXPECT_EQ(w.Temp, 8.0f);
  EXPECT_EQ(w.TempFromZone, 3);
  EXPECT_EQ(w.FormFactor, 1.25f);
  EXPECT_TRUE(w.SameAs(ProjectArchFile(), 2));
  // The copy does not remember which description it came from; the caller passes the number to
  // SameAs and Store.
  EXPECT_FALSE(w.SameAs(ProjectArchFile(), 1));

  w.Name = "Platta på mark";
  w.ConstructPart(2) = 6.0f;
  EXPECT_FALSE(w.SameAs(ProjectArchFile(), 2));
  w.Store(ProjectArchFile(), 2);
  EXPECT_EQ(slab.Name, "Platta på mark");
  EXPECT_EQ(slab.ConstructPart(2), 6.0f);
  EXPECT_EQ(slab.TempFromZone, 3);  // passed through unchanged
  EXPECT_TRUE(w.SameAs(ProjectArchFile(), 2));
  EXPECT_EQ(ProjectArchFile().FasadeData(1).Name, "Tegel");
}

TEST_F(FasadeSpecWorkTest, PartEntriesShowTheConstructionTypeAndMeasureAndSumEveryValue) {
  LocaleSigns swedish;
  swedish.decimal = ",";
  swedish.thousands = " ";
  // Numbers in the entries follow the locale signs, hence "0,3" and "2,5" below. The scoped object
  // limits the Swedish signs to this test.
  ScopedLocaleSigns comma(swedish);
  FasadeSpecWork w;
  w.ConstructNr = 5;
  Part(w, 1, 1, 0, 0.5f);   // the wall takes the rest; its value still counts in the sum
  Part(w, 2, 2, 1, 0.3f);
  Part(w, 3, 3, 2, 2.5f);
  Part(w, 4, 2, 3, 4.0f);
  Part(w, 5, 0, 7, 1.0f);   // no construction: given construction 1; an unknown measure type
  // Building the entries also corrects the copy: a construction number of 0 becomes 1, and the
  // part count is brought into its range.
  const std::vector<std::string> entries = w.PartEntries(ProjectArchFile());
  EXPECT_EQ(entries, (std::vector<std::string>{
                         "Yttervägg 'Vägg' (resten)",
                         "Fönster 12 'Fönster' (andel 0,3)",
                         "Garageport 'Portar' (2,5 m²)",
                         "Fönster 12 'Fönster'(4 st)",
                         "Yttervägg",
                     }));
  EXPECT_EQ(w.ConstructRef(5), 1);
  // 0.5 + 0.3 + 2.5 + 4 + 1 = 8.3
  EXPECT_NEAR(w.SumOfParts(), 8.3f, 1e-5);

  // The rebuild keeps the count within 1..255.
  w.ConstructNr = 0;
  // A count of 0 is raised to 1, so there is one entry even for an empty copy.
  EXPECT_EQ(w.PartEntries(ProjectArchFile()).size(), 1u);
  w.ConstructNr = 300;
  EXPECT_EQ(w.PartEntries(ProjectArchFile()).size(), 255u);
  // A construction removed elsewhere: its number stays, the entry has no name and nothing is
  // created in the document.
  w.ConstructNr = 1;
  Part(w, 1, 40, 1, 0.2f);
  // Name and type word are empty but the measure is still written, so the user can see the part
  // and remove it.
  EXPECT_EQ(w.PartEntries(ProjectArchFile())[0], " '' (andel 0,2)");
  EXPECT_EQ(w.ConstructRef(1), 40);
  // ConstructAt returns null for a number without a record, which lets the test look without
  // creating one.
  EXPECT_EQ(ProjectArchFile().ConstructAt(40), nullptr);
}

TEST_F(FasadeSpecWorkTest, AddingTakesTheChosenConstructionFromTheFirstOn) {
  FasadeSpecWork w;
  w.ConstructNr = 2;
  Part(w, 1, 1, 0, 0.0f);
  Part(w, 2, 2, 1, 0.3f);
  // Construction 3 (list position 2) as a share of 0.2.
  ASSERT_TRUE(w.AddPart(ProjectArchFile(), 2, 1, 0.2f));
  // The new part goes into the slot after the last one, and its construction number is the list
  // position plus 1: position 2 gives construction 3.
  EXPECT_EQ(w.ConstructNr, 3);
  EXPECT_EQ(w.ConstructRef(3), 3);
  EXPECT_EQ(w.ConstructMeasureType(3), 1);
  EXPECT_EQ(w.ConstructPart(3), 0.2f);
  EXPECT_EQ(w.ConstructPart(2), 0.3f);
  // The first entry is construction 1, and it is added.
  ASSERT_TRUE(w.AddPart(ProjectArchFile(), 0, 2, 12.0f));
  EXPECT_EQ(w.ConstructNr, 4);
  EXPECT_EQ(w.ConstructRef(4), 1);
  // No choice, or a position past the three constructions: nothing.
  EXPECT_FALSE(w.AddPart(ProjectArchFile(), -1, 1, 0.1f));
  EXPECT_FALSE(w.AddPart(ProjectArchFile(), 3, 1, 0.1f));
  EXPECT_EQ(w.ConstructNr, 4);
  // An invalid position is refused silently; only a full list shows a message.
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // A full list takes no more, with a message.
  w.ConstructNr = 255;
  // Position 1 is a valid choice, so this refusal comes from the count of 255 alone.
  EXPECT_FALSE(w.AddPart(ProjectArchFile(), 1, 1, 0.1f));
  EXPECT_EQ(w.ConstructNr, 255);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Fullt."}));
}

TEST_F(FasadeSpecWorkTest, RemovingAPartMovesTheLaterOnesUpAfterAYes) {
  FasadeSpecWork w;
  w.ConstructNr = 3;
  Part(w, 1, 1, 0, 0.0f);
  Part(w, 2, 2, 1, 0.3f);
  Part(w, 3, 3, 3, 2.0f);
  boxes.QueueAnswers({vbNo, vbYes});
  // The argument is a list position from 0, so 1 means part 2, the window. The first queued answer
  // is No and leaves all three parts.
  EXPECT_FALSE(w.RemovePart(ProjectArchFile(), 1));
  EXPECT_EQ(w.ConstructNr, 3);
  EXPECT_TRUE(w.RemovePart(ProjectArchFile(), 1));
  EXPECT_EQ(w.ConstructNr, 2);
  // Part 3 moves into slot 2 with its reference, measure type and value together; moving only some
  // of them would mix two parts.
  EXPECT_EQ(w.ConstructRef(2), 3);
  EXPECT_EQ(w.ConstructMeasureType(2), 3);
  EXPECT_EQ(w.ConstructPart(2), 2.0f);
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Ta bort del (Fönster 12) ?");
  EXPECT_EQ(boxes.Records()[0].title, "Ta bort");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);  // no icon

  // The only part stays.
  w.ConstructNr = 1;
  boxes.QueueAnswer(vbYes);
  w.RemovePart(ProjectArchFile(), 0);
  EXPECT_EQ(w.ConstructNr, 1);
  EXPECT_EQ(w.ConstructRef(1), 1);
}

TEST_F(FasadeSpecWorkTest, TheStoreWarnsOfBasePartsFirstThenOfShares) {
  struct Case {
    const char* what;
    std::vector<std::pair<Integer, Single>> parts;  // measure type, value
    Integer warning;
  };
  // The warning is the number of the text to show, or 0 for none. 0.25 and 0.75 add up to exactly
  // 1 in binary, so the first case sits right on the limit. In the case with three base parts the
  // shares reach 1.5 too, yet 4054 wins because base parts are checked first.
  const Case cases[] = {
      {"shares 0.25 + 0.75 = 1", {{1, 0.25f}, {1, 0.75f}}, 0},
      {"shares 0.6 + 0.41 = 1.01", {{1, 0.6f}, {1, 0.41f}}, 4057},
      {"shares -0.1", {{1, -0.1f}}, 4056},
      {"two base parts", {{0, 0.0f}, {0, 0.0f}, {1, 0.5f}}, 0},
      {"three base parts, shares above 1", {{0, 0.0f}, {0, 0.0f}, {0, 0.0f}, {1, 1.5f}}, 4054},
      // Only shares count: an area of 50 m² is no share.
      {"area 50 m², count 3", {{2, 50.0f}, {3, 3.0f}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FasadeSpecWork w;
    w.ConstructNr = static_cast<Integer>(c.parts.size());
    // The loop runs to ConstructNr, so the count has to be set before it. Slots count from 1, the
    // vector from 0.
    for (Integer i = 1; i <= w.ConstructNr; ++i) Part(w, i, 1, c.parts[i - 1].first, c.parts[i - 1].second);
    EXPECT_EQ(w.StoreWarning(), c.warning);
  }
}

TEST_F(FasadeSpecWorkTest, AWarningAnsweredYesStoresNothingAndNoStores) {
  Descriptions({{1, "Tegel"}});
  FasadeSpecWork w;
  w.Load(ProjectArchFile(), 1);
  w.Name = "Glasfasad";
  Part(w, 1, 2, 1, 1.2f);  // a share above 1

  // Yes here means not storing, the reverse of the save and delete questions, where Yes carries
  // the action out.
  boxes.QueueAnswer(vbYes);
  EXPECT_EQ(StoreFasadeSpecWork(ProjectArchFile(), 1, w), FasadeSpecStored::Declined);
  EXPECT_EQ(ProjectArchFile().FasadeData(1).Name, "Tegel");
  EXPECT_FALSE(Changed());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Andelar över 1.");
  EXPECT_EQ(boxes.Records()[0].title, "Kontroll");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);

  // The same copy is stored now: declining left its edits in place, so the new name and the share
  // of 1.2 arrive together.
  boxes.QueueAnswer(vbNo);
  EXPECT_EQ(StoreFasadeSpecWork(ProjectArchFile(), 1, w), FasadeSpecStored::Stored);
  EXPECT_EQ(ProjectArchFile().FasadeData(1).Name, "Glasfasad");
  EXPECT_EQ(ProjectArchFile().FasadeData(1).ConstructPart(1), 1.2f);
  EXPECT_TRUE(Changed());

  // Without a warning there is no question; without a description nothing is stored.
  Part(w, 1, 2, 1, 0.4f);
  boxes.Clear();
  EXPECT_EQ(StoreFasadeSpecWork(ProjectArchFile(), 1, w), FasadeSpecStored::Stored);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  // Description number 0 stands for nothing loaded and is answered before anything is written.
  EXPECT_EQ(StoreFasadeSpecWork(ProjectArchFile(), 0, w), FasadeSpecStored::NothingLoaded);
}

TEST_F(FasadeSpecWorkTest, TheSaveQuestionComesOnlyForAChangedCopy) {
  Descriptions({{1, "Tegel"}, {1, "Puts"}});
  FasadeSpecWork w;
  w.Load(ProjectArchFile(), 1);
  // The copy still equals description 1, so no question is asked.
  AskToSaveFasadeSpecWork(ProjectArchFile(), 1, w);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  w.Name = "Tegel 2";
  boxes.QueueAnswers({vbNo, vbYes});
  AskToSaveFasadeSpecWork(ProjectArchFile(), 1, w);
  // No leaves the document alone but does not reset the copy, which is why the next call asks
  // again and can store "Tegel 2".
  EXPECT_EQ(ProjectArchFile().FasadeData(1).Name, "Tegel");
  EXPECT_FALSE(Changed());
  AskToSaveFasadeSpecWork(ProjectArchFile(), 1, w);
  EXPECT_EQ(ProjectArchFile().FasadeData(1).Name, "Tegel 2");
  EXPECT_TRUE(Changed());
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[1].prompt, "Spara?");
  EXPECT_EQ(boxes.Records()[1].title, "Ändrat");
  EXPECT_EQ(boxes.Records()[1].buttons, vbYesNo);
}

TEST_F(FasadeSpecWorkTest, AnAddedDescriptionStartsWithThePartsOfTheLastOfItsType) {
  Descriptions({{1, "Vägg 1"}, {0, "Tak 2"}, {1, "Vägg 3"}});
  FasadeData& third = ProjectArchFile().FasadeData(3);
  third.ConstructNr = 2;
  third.ConstructRef(2) = 2;
  third.ConstructMeasureType(2) = 1;
  third.ConstructPart(2) = 0.3f;
  // Description 3 is the last wall and has two parts while description 1 has one, so a count of 2
  // in the new record shows which one was copied.
  EXPECT_EQ(AddFasadeSpecDescription(ProjectArchFile(), 1), 4);
  const FasadeData& added = ProjectArchFile().FasadeData(4);
  // The name takes the number in the whole document: this is the third wall but description 4,
  // hence "Vägg 4".
  EXPECT_EQ(added.Name, "Vägg 4");
  EXPECT_EQ(added.MenuType, 1);
  EXPECT_EQ(added.ConstructNr, 2);
  EXPECT_EQ(added.ConstructRef(2), 2);
  EXPECT_EQ(added.ConstructPart(2), 0.3f);
  EXPECT_TRUE(Changed());

  // A full document list takes none, with a message.
  ProjectArchFile().FasadeDataNrInternt(999);
  // 0 reports that nothing was added; the count alone decides this, as records 5 to 999 were never
  // filled here.
  EXPECT_EQ(AddFasadeSpecDescription(ProjectArchFile(), 1), 0);
  EXPECT_EQ(ProjectArchFile().FasadeDataNr(), 999);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Listan är full."}));
}

TEST_F(FasadeSpecWorkTest, ADeletedDescriptionLeavesItsFacesWithNoneAndTheOthersFollow) {
  Descriptions({{0, "Tak 1"}, {0, "Tak 2"}, {0, "Tak 3"}, {0, "Tak 4"}});
  QN7ArchFile& doc = ProjectArchFile();
  doc.CubeNr = 1;
  CubeClass& body = doc.Cube(1);
  // The roof holds the plain description number. Facades hold it plus 4, since the low values
  // there mean "same as facade n".
  body.FasadDataRef(0, 3);      // roof: description 3
  body.FasadDataRef(1, 4 + 4);  // facade 1: description 4
  body.FasadDataRef(2, 2 + 4);  // facade 2: description 2, the one deleted
  body.FasadDataRef(3, 1);      // facade 3: same as facade 1
  body.FasadDataRef(5, 1);

  boxes.QueueAnswers({vbNo, vbYes});
  EXPECT_FALSE(DeleteFasadeSpecDescription(doc, 2, "Tak 2"));
  EXPECT_EQ(doc.FasadeDataNr(), 4);
  EXPECT_FALSE(Changed());
  // The list shows a name typed over the stored one.
  EXPECT_TRUE(DeleteFasadeSpecDescription(doc, 2, "Tak två"));
  EXPECT_EQ(doc.FasadeDataNr(), 3);
  EXPECT_EQ(doc.FasadeData(2).Name, "Tak 3");
  // References above the deleted number 2 drop by one: the roof goes from 3 to 2 and facade 1 from
  // 8 to 7, that is 3 + 4. Facade 2 pointed at the deleted one and gets -1.
  EXPECT_EQ(body.FasadDataRef(0), 2);
  EXPECT_EQ(body.FasadDataRef(1), 3 + 4);
  EXPECT_EQ(body.FasadDataRef(2), -1);
  EXPECT_EQ(body.FasadDataRef(3), 1);
  EXPECT_EQ(body.FasadDataRef(5), 1);
  EXPECT_TRUE(Changed());
  ASSERT_EQ(boxes.Records().size(), 2u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Ta bort (Tak 2) ?");
  EXPECT_EQ(boxes.Records()[1].prompt, "Ta bort (Tak två, sparad som Tak 2) ?");
  EXPECT_EQ(boxes.Records()[1].title, "Ta bort");

  // The document's only description stays.
  Descriptions({{0, "Ensam"}});
  // The deletion above set the stamp, so it is cleared again to show that the refused one leaves
  // it at zero.
  Pv().Pv_ChangeTime = 0;
  boxes.QueueAnswer(vbYes);
  // The result is true although the count stays 1, so a caller cannot take it as proof that a
  // description is gone.
  EXPECT_TRUE(DeleteFasadeSpecDescription(doc, 1, "Ensam"));
  EXPECT_EQ(doc.FasadeDataNr(), 1);
  EXPECT_FALSE(Changed());
}

TEST_F(FasadeSpecWorkTest, TheConstructionListHoldsNamesOnlyAndItsRefillSelectsByPosition) {
  EXPECT_EQ(FasadeSpecConstructionNames(ProjectArchFile()),
            (std::vector<std::string>{"Yttervägg", "Fönster 12", "Garageport"}));
  struct Case {
    Integer position;
    int entries;
    int selected;
  };
  // Positions count from 1 and the selection from 0: 3 of 3 selects 2. Too high a position, or 0,
  // selects the last entry, a negative one the first, and an empty list gives -1.
  const Case cases[] = {{-1, 3, 0}, {1, 3, 0}, {3, 3, 2}, {4, 3, 2}, {0, 3, 2}, {2, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(FasadeSpecValListaSelection(c.position, c.entries), c.selected);
  }
}

}  // namespace
}  // namespace qn7
