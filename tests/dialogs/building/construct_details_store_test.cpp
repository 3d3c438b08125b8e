// The construction window's logic without widgets: the working copy loaded, compared and stored;
// constructions added (a full document refused) and deleted with the facade data's references
// following and the entry chosen afterwards; the type rule and the heaviness options; the leakage
// choice kept on its record across a refill; the solar-protection slot -1; typed numbers; the
// position the facade window's list is given back.
#include "dialogs/building/construct_details_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/envelope/construction_work_set.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ConstructSpecStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().SetStrings(76, "Konstruktion");
    popt().Language().SetStrings(kConstructListFullText, "Listan är full");
    Pv().Pv_ChangeTime = 0;
  }
  // Constructions named A, B, C, ... with U-values 0.1, 0.2, ...
  static void Constructions(int n) {
    QN7ArchFile& doc = ProjectArchFile();
    doc.ConstructNrInternt(static_cast<Integer>(n));
    for (int i = 1; i <= n; ++i) {
      doc.Construct(i).Name = std::string(1, static_cast<char>('A' + i - 1));
      doc.Construct(i).Uval = 0.1f * static_cast<float>(i);
    }
  }
  static std::shared_ptr<LeakageData> Leakage(int i, const char* name) {
    QN7ArchFile& doc = ProjectArchFile();
    if (doc.LeakageNr() < i) doc.LeakageNrInternt(static_cast<Integer>(i));
    doc.Leakage(i).Name = name;
    return doc.LeakageAt(i);
  }
  static bool Stamped() { return Pv().Pv_ChangeTime != 0; }
  ScriptedMessageBoxes boxes;
};

TEST_F(ConstructSpecStore, TheWorkingCopyReachesTheConstructionOnlyWhenStored) {
  Constructions(2);
  ProjectArchFile().Construct(2).LeakageRef = 1;
  ProjectArchFile().Construct(2).MenuType = kConstructTypeWindow;
  ConstructData work;
  LoadConstructData(2, work);
  EXPECT_EQ(work.Name, "B");
  EXPECT_EQ(work.Uval, 0.2f);
  EXPECT_EQ(work.LeakageRef, 1);
  EXPECT_EQ(work.MenuType, kConstructTypeWindow);
  EXPECT_TRUE(ConstructDataUnchanged(2, work));
  EXPECT_FALSE(ConstructDataUnchanged(1, work));

  // Each of the seventeen values counts; the record keeps its own until stored.
  work.solarParDiff2 = 0.5f;
  EXPECT_FALSE(ConstructDataUnchanged(2, work));
  EXPECT_EQ(ProjectArchFile().Construct(2).solarParDiff2, 1.0f);
  work.solarParDiff2 = 1.0f;
  work.Name = "b";  // the name compared letter by letter, case included
  EXPECT_FALSE(ConstructDataUnchanged(2, work));
  work.Area = 12.5f;
  StoreConstructData(2, work);
  EXPECT_TRUE(ConstructDataUnchanged(2, work));
  EXPECT_EQ(ProjectArchFile().Construct(2).Name, "b");
  EXPECT_EQ(ProjectArchFile().Construct(2).Area, 12.5f);
  EXPECT_EQ(ProjectArchFile().Construct(1).Name, "A");
  // The working copy is no record of the document.
  work.Uval = 3.0f;
  EXPECT_EQ(ProjectArchFile().Construct(2).Uval, 0.2f);
  EXPECT_EQ((std::vector<std::string>{"A", "b"}), ConstructNames());
}

TEST_F(ConstructSpecStore, AddingAppendsANumberedConstructionAndStampsTheProject) {
  Constructions(2);
  ASSERT_TRUE(AddConstruct());
  ASSERT_EQ(ProjectArchFile().ConstructNr(), 3);
  EXPECT_EQ(ProjectArchFile().Construct(3).Name, "Konstruktion (3)");
  // The defaults of a new construction.
  EXPECT_EQ(ProjectArchFile().Construct(3).Uval, 1.0f);
  EXPECT_EQ(ProjectArchFile().Construct(3).SolarFactor, 0.67f);
  EXPECT_TRUE(Stamped());
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(ConstructSpecStore, AFullDocumentRefusesTheAdditionWithAMessage) {
  ProjectArchFile().ConstructNrInternt(QN7ArchFile::kConstructMax);
  EXPECT_FALSE(AddConstruct());
  EXPECT_EQ(ProjectArchFile().ConstructNr(), 999);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Listan är full");
  EXPECT_FALSE(Stamped());
}

TEST_F(ConstructSpecStore, DeletingMovesTheLaterOnesDownAndChoosesTheOneInThePlace) {
  struct Case {
    int count, deleted;
    Integer entry;                    // the list entry chosen afterwards
    std::vector<std::string> names;   // what is left
    bool stamped;
  };
  const Case cases[] = {
      {5, 3, 2, {"A", "B", "D", "E"}, true},  // the former construction 4, now number 3
      {5, 5, 0, {"A", "B", "C", "D"}, true},  // none moved into the place: the first
      {5, 1, 0, {"B", "C", "D", "E"}, true},
      {1, 1, 0, {"A"}, false},                // the only construction stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deleted << " of " << c.count);
    ResetProjectArchFile();
    Pv().Pv_ChangeTime = 0;
    Constructions(c.count);
    EXPECT_EQ(DeleteConstruct(static_cast<Integer>(c.deleted)), c.entry);
    EXPECT_EQ(ConstructNames(), c.names);
    EXPECT_EQ(Stamped(), c.stamped);
  }
}

TEST_F(ConstructSpecStore, DeletingRenumbersTheFacadeDataReferences) {
  Constructions(5);
  QN7ArchFile& doc = ProjectArchFile();
  doc.FasadeDataNrInternt(1);
  FasadeData& facade = doc.FasadeData(1);
  facade.ConstructNr = 4;
  const Integer refs[] = {1, 3, 4, 5};
  for (int i = 1; i <= 4; ++i) facade.ConstructRef(i) = refs[i - 1];
  DeleteConstruct(3);
  // 1 stays; 3 was deleted: none; 4 and 5 moved down to 3 and 4, still naming D and E.
  EXPECT_EQ(facade.ConstructRef(1), 1);
  EXPECT_EQ(facade.ConstructRef(2), -1);
  EXPECT_EQ(facade.ConstructRef(3), 3);
  EXPECT_EQ(facade.ConstructRef(4), 4);
  EXPECT_EQ(doc.Construct(facade.ConstructRef(3)).Name, "D");
}

TEST_F(ConstructSpecStore, RoofWallSlabAndDoorTakeNoGlass) {
  const float expected[kConstructTypes] = {0.0f, 0.0f, 0.0f, 0.8f, 0.0f, 0.8f};
  for (Integer type = 0; type < kConstructTypes; ++type) {
    ConstructData work;
    work.GlasPart = 0.8f;
    ApplyConstructType(work, type);
    EXPECT_EQ(work.MenuType, type);
    EXPECT_EQ(work.GlasPart, expected[type]) << "type " << type;
  }
}

TEST_F(ConstructSpecStore, AHeavinessOptionMeansTheSameInEveryPanel) {
  // Option 10·panel + h: the door panel's "Tung port" (41) is medium like the wall's (11).
  const Integer options[] = {0, 1, 2, 10, 11, 22, 41, 52};
  const Integer heaviness[] = {0, 1, 2, 0, 1, 2, 1, 2};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(HeavinessOfOption(options[i]), heaviness[i]) << options[i];
}

TEST_F(ConstructSpecStore, TheLeakageChoiceStaysOnItsRecordAcrossARefill) {
  Leakage(1, "Tät");
  Leakage(2, "Normal");
  const std::shared_ptr<LeakageData> otat = Leakage(3, "Otät");
  // Working LeakageRef 2 chooses record 3.
  EXPECT_EQ(ChosenLeakage(2), otat);
  EXPECT_EQ(ChosenLeakage(3), nullptr);
  EXPECT_EQ(ChosenLeakage(-1), nullptr);
  EXPECT_EQ(LeakageRefAfterRefill(otat, 2), 2);
  EXPECT_EQ((std::vector<std::string>{"Tät", "Normal", "Otät"}), LeakageNames());

  // Record 2 deleted in the editor: "Otät" moves to record 2, the choice with it.
  LeakageData().Del(2);
  EXPECT_EQ(LeakageRefAfterRefill(otat, 2), 1);
  // The chosen record itself deleted: the first record.
  LeakageData().Del(2);
  EXPECT_EQ(LeakageRefAfterRefill(otat, 1), 0);
  // No record chosen before (LeakageRef -1 after a deletion): the first.
  EXPECT_EQ(LeakageRefAfterRefill(nullptr, -1), 0);
}

TEST_F(ConstructSpecStore, AnEmptyLeakageListChoosesNothing) {
  ASSERT_EQ(ProjectArchFile().LeakageNr(), 0);
  EXPECT_TRUE(LeakageNames().empty());
  EXPECT_EQ(LeakageRefAfterRefill(nullptr, 4), 4);
}

TEST_F(ConstructSpecStore, TheSolarParametersGoThroughSlotMinusOne) {
  ConstructionWorkSet& w = Work();
  w.Bvtt_ShadeOnTemp(1, 0) = 7.0f;
  ConstructData work;
  work.solarParTemp1 = 12.0f;
  work.solarParTemp2 = 22.0f;
  work.solarParDir1 = 0.9f;
  work.solarParDir2 = 0.3f;
  work.solarParDiff1 = 0.8f;
  work.solarParDiff2 = 0.4f;
  Bv().Bv_ShadeSlotWork = 2;
  PutSolarParametersIntoSlot(work);
  EXPECT_EQ(Bv().Bv_ShadeSlotWork, -1);
  EXPECT_EQ(w.Bvtt_ShadeOnTemp(-1, 0), 12.0f);
  EXPECT_EQ(w.Bvtt_ShadeOnTemp(-1, 1), 22.0f);
  EXPECT_EQ(w.Bvtt_ShadeFaktorDir(-1, 0), 0.9f);
  EXPECT_EQ(w.Bvtt_ShadeFaktorDir(-1, 1), 0.3f);
  EXPECT_EQ(w.Bvtt_ShadeFaktorDiff(-1, 0), 0.8f);
  EXPECT_EQ(w.Bvtt_ShadeFaktorDiff(-1, 1), 0.4f);
  EXPECT_EQ(w.Bvtt_ShadeOnTemp(1, 0), 7.0f);  // a facade's slot untouched

  // What the dialog typed comes back, every value in its own field.
  w.Bvtt_ShadeOnTemp(-1, 0) = 5.0f;
  w.Bvtt_ShadeOnTemp(-1, 1) = 28.0f;
  w.Bvtt_ShadeFaktorDir(-1, 0) = 0.7f;
  w.Bvtt_ShadeFaktorDir(-1, 1) = 0.2f;
  w.Bvtt_ShadeFaktorDiff(-1, 0) = 0.6f;
  w.Bvtt_ShadeFaktorDiff(-1, 1) = 0.1f;
  TakeSolarParametersFromSlot(work);
  EXPECT_EQ(work.solarParTemp1, 5.0f);
  EXPECT_EQ(work.solarParTemp2, 28.0f);
  EXPECT_EQ(work.solarParDir1, 0.7f);
  EXPECT_EQ(work.solarParDir2, 0.2f);
  EXPECT_EQ(work.solarParDiff1, 0.6f);
  EXPECT_EQ(work.solarParDiff2, 0.1f);
}

TEST_F(ConstructSpecStore, TypedNumbersTakeEitherDecimalSign) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_EQ(ConstructNumber("0,9"), 0.9f);
  EXPECT_EQ(ConstructNumber("0.9"), 0.9f);
  EXPECT_EQ(ConstructNumber("1,20"), 1.2f);
  EXPECT_EQ(ConstructNumber(""), 0.0f);
}

TEST_F(ConstructSpecStore, TheFacadeWindowsListGetsBackTheConstructionItWasOpenedOn) {
  struct Case {
    Integer returnPosition, selectedEntry, position;
  };
  const Case cases[] = {
      {3, 0, 3},    // opened on construction 3: that one, whatever was chosen since
      {5, 1, 5},    // also when 5 was deleted meanwhile (the list then takes its last entry)
      {0, 2, 0},    // opened on none of its entries
      {-1, 3, 4},   // opened without a construction: the one chosen here, entry 3
      {-1, -1, 0},  // and none chosen
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConstructSpecReturnPosition(c.returnPosition, c.selectedEntry), c.position)
        << c.returnPosition << ", " << c.selectedEntry;
}

}  // namespace
}  // namespace qn7
