// The simple total analysis apart from its window: an analysis stored in a .tos file and read back,
// a damaged file refused, the question before a new analysis, the variant's refused numbers, the
// places of the edit copy, the rows of the alternatives and the analysis name as a folder.
#include "dialogs/economy/total_simple.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Runs TotalSimpleSession without a window: file dialogs and message boxes are scripted, so a test
// queues each answer before the call that asks for it. The box and dialog records belong to the
// fixture, not to a session, so within one test they add up across sessions and loop passes.
class SimpleAnalysisSession : public test::StateTest {
 protected:
  // Runs before the members are destroyed, so CloseAll comes while folder_ still exists. The
  // program's analysis outlives a test: EditOk writes to it, and a later test that expects 0
  // measures there would fail without the empty copy.
  void TearDown() override {
    CloseAll();
    TotalAnalyse_Simple_Class empty;
    CopySimpleAnalysisWhole(ProgramSimpleAnalysis(), empty);
    test::StateTest::TearDown();
  }
  // Measures count from 1, and their number is set before any is fetched. Cost (100, 200, 300) and
  // life (21, 22, 23 years) differ per variant, so a mixed-up order shows; maintenance is 1.5 for
  // all three.
  static void ThreeVariants(TotalAnalyse_Simple_Class& a) {
    a.Name = "Kontor 2030";
    a.SetMeasures_NrOf(3);
    const char* names[] = {"Tak", "Fönster", "Fläktar"};
    for (int i = 1; i <= 3; ++i) {
      TotalAnalyse_Simple_Measure_Class* m = a.Measures(i);
      m->Name = names[i - 1];
      m->Description = "Variant " + std::to_string(i);
      m->Cost = 100.0f * static_cast<Single>(i);
      m->Maintenance = 1.5f;
      m->LifeTime = 20.0f + static_cast<Single>(i);
    }
  }
  std::string Path(const std::string& name) { return (folder_.path() / name).string(); }
  test::ScratchFolder folder_;
  ScriptedDialogs dialogs_;
  // Built from dialogs_, so it must stay declared after it: members are constructed in declaration
  // order and destroyed in reverse.
  ScopedCommonDialogs dialogsScope_{dialogs_};
  ScriptedMessageBoxes boxes_;
};

TEST_F(SimpleAnalysisSession, AnAnalysisStoredInATosFileIsReadBackEqualAndADamagedOneIsRefused) {
  TotalSimpleSession writer;
  ThreeVariants(writer.TS);
  const std::string path = Path("kontor.tos");
  dialogs_.QueueSave(path);
  ASSERT_TRUE(writer.StoreToFile());
  EXPECT_EQ(dialogs_.Records().back().file.title, "Spara totalanalys");
  EXPECT_EQ(dialogs_.Records().back().file.defaultExt, "tos");

  TotalSimpleSession reader;
  // A name of its own beforehand, so that the check below proves the load replaced it.
  reader.TS.Name = "Annan";
  dialogs_.QueueOpen(path);
  ASSERT_TRUE(reader.LoadFromFile());
  EXPECT_EQ(reader.TS.Name, "Kontor 2030");
  ASSERT_EQ(reader.TS.Measures_NrOf(), 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const TotalAnalyse_Simple_Measure_Class* m = reader.TS.Measures(i);
    EXPECT_EQ(m->Name, writer.TS.Measures(i)->Name);
    EXPECT_EQ(m->Description, "Variant " + std::to_string(i));
    EXPECT_EQ(m->Cost, 100.0f * static_cast<Single>(i));
    EXPECT_EQ(m->Maintenance, 1.5f);
    EXPECT_EQ(m->LifeTime, 20.0f + static_cast<Single>(i));
  }
  // Neither storing nor a good load shows a box, so the single box counted further down comes from
  // the damaged file.
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);

  const std::string bytes = test::ReadFile(path);
  const std::string cut = Path("halv.tos");
  // The temporary stream closes at the end of this statement, so the half file is fully on disk
  // before LoadFromFile opens it.
  std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  TotalSimpleSession damaged;
  damaged.TS.Name = "Egen";
  dialogs_.QueueOpen(cut);
  EXPECT_FALSE(damaged.LoadFromFile());
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Records().back().prompt.find(cut), std::string::npos);
  // A refused load leaves the session as it was: its name stays and no measure from the readable
  // half gets in.
  EXPECT_EQ(damaged.TS.Name, "Egen");
  EXPECT_EQ(damaged.TS.Measures_NrOf(), 0);
}

TEST_F(SimpleAnalysisSession, ANewAnalysisFollowsTheAnswerAndYesStoresFirst) {
  struct Case {
    const char* what;
    int answer;
    bool saveChosen;
    bool renewed;
  };
  const Case cases[] = {{"Cancel keeps it", vbCancel, false, false},
                        {"No renews it", vbNo, false, true},
                        {"Yes with the storing cancelled keeps it", vbYes, false, false},
                        {"Yes stores, then renews", vbYes, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TotalSimpleSession s;
    ThreeVariants(s.TS);
    boxes_.QueueAnswer(c.answer);
    // Both Yes cases get the same file, "Yes.tos". The cancelled one must therefore come first:
    // after the storing one the file would exist and its check would fail.
    const std::string path = Path(std::string(c.what).substr(0, 3) + ".tos");
    // Only Yes leads to the save dialog, so the other answers queue nothing for it.
    if (c.answer == vbYes) {
      if (c.saveChosen) {
        dialogs_.QueueSave(path);
      } else {
        dialogs_.QueueCancel(ScriptedDialogs::Kind::Save);
      }
    }
    EXPECT_EQ(s.NewAnalysis(), c.renewed);
    EXPECT_EQ(s.TS.Name, c.renewed ? "" : "Kontor 2030");
    EXPECT_EQ(s.TS.Measures_NrOf(), c.renewed ? 0 : 3);
    EXPECT_EQ(fs::exists(path), c.saveChosen);
  }
}

TEST_F(SimpleAnalysisSession, AVariantsNumbersAreRefusedWithAMessageAndStartAsNew) {
  TotalSimpleSession s;
  s.NewVariant();
  EXPECT_EQ(s.AlternativNr, 1);
  EXPECT_EQ(s.Position, 1);
  EXPECT_EQ(s.Pro.Cost, 0.0f);
  EXPECT_EQ(s.Pro.Maintenance, 0.0f);
  EXPECT_EQ(s.Pro.LifeTime, 50.0f);
  // The setters return nothing when the text is taken and the message when it is refused. A
  // decimal comma is read, so "12,5" gives 12.5.
  EXPECT_EQ(s.SetProCost("12,5", "Investeringskostnad"), std::nullopt);
  EXPECT_EQ(s.Pro.Cost, 12.5f);
  // The refusal names the box by the name its window gives.
  const std::optional<std::string> refused = s.SetProCost("12 kkr", "Investeringskostnad");
  ASSERT_NE(refused, std::nullopt);
  EXPECT_EQ(refused->substr(0, refused->find('\n')), "Investeringskostnad:");
  EXPECT_EQ(s.Pro.Cost, 12.5f);
  // The life on each side of its limits: above 0, at most 1000 years.
  const std::pair<const char*, bool> lives[] = {{"0", false}, {"0,1", true}, {"1000", true}, {"1000,5", false},
                                                {"-5", false}, {"", false}};
  for (const auto& [text, taken] : lives) {
    SCOPED_TRACE(text);
    // Reset on each pass, since a taken value stays: after "1000" the refused "1000,5" would
    // otherwise leave 1000, not 50.
    s.Pro.LifeTime = 50.0f;
    EXPECT_EQ(!s.SetProLifeTime(text).has_value(), taken);
    if (!taken) {
      EXPECT_EQ(s.Pro.LifeTime, 50.0f);
    }
  }
}

TEST_F(SimpleAnalysisSession, ThePlacesOfTheEditCopyAreListedRemovedAndMoved) {
  TotalSimpleSession s;
  ThreeVariants(s.TS);
  s.EnterEdit(true);
  // One place more than the analysis has measures, each named by its place.
  EXPECT_EQ(s.PlaceList(), (std::vector<std::string>{"Utgångsbyggnad", "Åtgärd nr 1", "Åtgärd nr 2", "Åtgärd nr 3",
                                                     "Åtgärd nr 4"}));
  EXPECT_FALSE(s.Temp.Change);
  // Place 0 is the starting building: it cannot be removed, and no question is asked. A No gives
  // the same -1.
  EXPECT_EQ(s.RemovePlace(0), -1);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  boxes_.QueueAnswer(vbNo);
  EXPECT_EQ(s.RemovePlace(2), -1);
  EXPECT_EQ(s.Temp.Measures_NrOf(), 4);
  // Removing the last place selects the new last one.
  boxes_.QueueAnswer(vbYes);
  EXPECT_EQ(s.RemovePlace(4), 3);
  EXPECT_EQ(boxes_.Records().back().prompt, "Vill du ta bort åtgärd nr4 Åtgärd nr 4?");
  EXPECT_TRUE(s.Temp.Change);
  const Single secondCost = s.Temp.Measures(2)->Cost;
  // Place 1 cannot go up, and place 3 cannot go down, being the last since place 4 was removed.
  EXPECT_FALSE(s.MovePlace(1, true));
  EXPECT_FALSE(s.MovePlace(3, false));
  EXPECT_TRUE(s.MovePlace(2, true));
  EXPECT_EQ(s.Temp.Measures(1)->Cost, secondCost);
  // The edit copy reaches the working analysis and the program's only through Ok, or Yes to the
  // question of Cancel.
  EXPECT_EQ(s.TS.Measures_NrOf(), 3);
  boxes_.QueueAnswer(vbNo);
  s.EditCancel();
  EXPECT_EQ(s.TS.Measures(1)->Cost, 100.0f);
  boxes_.QueueAnswer(vbYes);
  // The No above dropped neither the edit copy nor the move in it, so a second Cancel answered Yes
  // can still bring the move into TS.
  s.EditCancel();
  EXPECT_EQ(s.TS.Measures(1)->Cost, secondCost);
  // Yes to Cancel reaches the working analysis alone; the program's gets the change at EditOk.
  EXPECT_EQ(ProgramSimpleAnalysis().Measures_NrOf(), 0);
  s.EditOk();
  EXPECT_EQ(ProgramSimpleAnalysis().Measures_NrOf(), 3);
  EXPECT_EQ(ProgramSimpleAnalysis().Measures(1)->Cost, secondCost);
}

TEST_F(SimpleAnalysisSession, EachAlternativesRowShowsItsOwnEnergyAndTheScrollBarTheRest) {
  TotalSimpleSession s;
  s.Alternativ.SetMeasures_NrOf(17);
  for (int i = 1; i <= 17; ++i) {
    s.Alternativ.Measures(i)->Name = "V" + std::to_string(i);
    // Steps of 1/8 are exact in a Single, so the texts need no rounding: row 1 is 100.125, row 15
    // is 100 + 15/8 = 101.875.
    s.Alternativ.Measures(i)->CalcData.Energy.ActValue.Total.Energy_m2 = 100.0f + static_cast<Single>(i) / 8.0f;
  }
  const std::vector<TotalSimpleSession::AlternativeRow> top = s.AlternativeRows(0);
  ASSERT_EQ(top.size(), 15u);
  EXPECT_EQ(top[0].name, "V1");
  EXPECT_EQ(top[0].saving, "100.125");
  EXPECT_EQ(top[14].saving, "101.875");
  // The offset skips that many alternatives: 15 rows from offset 2 are V3 to V17.
  const std::vector<TotalSimpleSession::AlternativeRow> shifted = s.AlternativeRows(2);
  ASSERT_EQ(shifted.size(), 15u);
  EXPECT_EQ(shifted[14].name, "V17");
  // The maximum is AlternativNr less 14, never below 0: 14 gives 0, 15 gives 1, 20 gives 6. It
  // follows AlternativNr, not the 17 measures set above.
  const std::pair<Integer, int> ranges[] = {{0, 0}, {14, 0}, {15, 1}, {20, 6}};
  for (const auto& [asked, maximum] : ranges) {
    s.AlternativNr = asked;
    EXPECT_EQ(s.ScrollMaximum(), maximum) << asked;
  }
}

TEST_F(SimpleAnalysisSession, AnAnalysisNameThatIsNoFolderNameIsRefusedAndNothingWritten) {
  // An empty name, the parent folder, both path separators, two characters Windows forbids in
  // names, and a trailing dot.
  for (const char* name : {"", "..", "a/b", "a\\b", "Hus:1", "Kontor?", "slut."}) {
    SCOPED_TRACE(name);
    EXPECT_NE(SimpleAnalysisFolderFault(name), "");
    TotalSimpleSession s;
    s.TS.Name = name;
    s.EnterEdit(true);
    EXPECT_EQ(s.StoreCurrentBuilding(1), "");
  }
  // One box for each of the seven names, counted over the whole loop.
  EXPECT_EQ(boxes_.MsgBoxCount(), 7u);
  // Spaces, digits and Swedish letters are accepted.
  EXPECT_EQ(SimpleAnalysisFolderFault("Kontor 2030 åtgärder"), "");
}

}  // namespace
}  // namespace qn7
