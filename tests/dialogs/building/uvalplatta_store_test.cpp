// The slab calculator's logic: its output texts in the system's decimal sign, boxes whose text
// is no number keeping their last number, the record written back on close, the refusal of a
// result without a value, and where the result goes.
#include "dialogs/building/uvalplatta_store.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/uval_base_type.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "runtime/locale_signs.h"
#include "storage/change_stamp.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The building input starts at 9 and the pending set at 8, so a store into the wrong one of the
// two shows up in the checks.
class SlabCalculatorLogic : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // Counts the runs instead of making them; TearDown clears the hook because the lambda holds
    // this.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    Bv().Bv_Base[2] = 9.0f;
    Work().Bvtt_Base[2] = 8.0f;
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    appState().Ps_InputTouched = false;
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  // -1 stands for no option chosen in an array. An Rfinval of 1 means that the user gives Uf, 0
  // that it is worked out from the construction.
  static SlabChoices Chosen(Integer lamda, Integer rfval, Integer rfinval) {
    SlabChoices c;
    c.lamda = lamda;
    c.Rfval = rfval;
    c.Rfinval = rfinval;
    return c;
  }
  int runs = 0;
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

TEST_F(SlabCalculatorLogic, OutputTextsInTheSystemsDecimalSign) {
  // The defaults have conductivity 2.3 and resistances 1 + 0.13, so dt = 2.3 x 1.13 = 2.599. It is
  // below B', so U = 2 x 2.3 / (pi x 4.68 + 2.599) x ln(pi x 4.68 / 2.599 + 1) = 0.504.
  const SlabBoxNumbers defaults = SlabRecordNumbers(UvalBaseType());
  // Defaults: B' 4.68, dt 2.599, Uf 1/1.13 = 0.885, U 0.50400.
  SlabOutputTexts t = SlabRecalculate(defaults, Chosen(1, 1, 0));
  EXPECT_EQ(t.bPrime, "4,68");
  EXPECT_EQ(t.dv, "2,60");
  EXPECT_TRUE(t.writeU);
  // 1 / 1.13 = 0.88496, which rounds to 0,88 at two decimals.
  EXPECT_EQ(t.u, "0,88");
  EXPECT_EQ(t.Uval, "0,50400");
  // Uf given (1): dt 2.3, U 0.54122; the Uf box is the user's.
  t = SlabRecalculate(defaults, Chosen(1, 1, 1));
  // With Uf given, dt is 2.3 / 1.
  EXPECT_EQ(t.dv, "2,30");
  EXPECT_FALSE(t.writeU);
  EXPECT_EQ(t.Uval, "0,54122");
  // Area 100, perimeter 40, clay 1.4, well insulated 3.9: B' 5, dt 5.642, U 0.17661.
  SlabBoxNumbers small = defaults;
  small.golvyta = 100;
  small.golvomkrets = 40;
  t = SlabRecalculate(small, Chosen(0, 2, 0));
  // B' is the area over half the perimeter: 100 / 20 = 5.
  EXPECT_EQ(t.bPrime, "5,00");
  EXPECT_EQ(t.dv, "5,64");
  // dt = 1.4 x (3.9 + 0.13) = 5.642 is above B', so the formula for well insulated floors applies:
  // 1.4 / (0.457 x 5 + 5.642) = 0.17661.
  EXPECT_EQ(t.Uval, "0,17661");
  // No construction chosen and Ri = Ry = 0: Uf "-", dt 0, U 0.
  SlabBoxNumbers bare = defaults;
  bare.ri = 0;
  t = SlabRecalculate(bare, Chosen(1, -1, 0));
  // With no resistance at all there is no 1 / R to show. The zero U that follows is a text
  // SlabResultValue refuses.
  EXPECT_EQ(t.u, "-");
  EXPECT_EQ(t.dv, "0,00");
  EXPECT_EQ(t.Uval, "0,00000");
}

TEST_F(SlabCalculatorLogic, ABoxWhoseTextIsNoNumberKeepsItsLastNumber) {
  struct Case {
    const char* text;
    Single expected;
  };
  // 1E+40 is a number but too large for a Single, so it is treated like a text that is none. A
  // negative number is taken: the reading checks no range.
  const Case cases[] = {{"12,5", 12.5f}, {"", 3.0f}, {"-", 3.0f}, {"abc", 3.0f}, {"1,2,3", 3.0f},
                        {"1E+40", 3.0f}, {"-0,5", -0.5f}, {" 7 ", 7.0f}};
  for (const Case& c : cases) {
    Single last = 3.0f;
    EXPECT_EQ(SlabBoxNumber(c.text, last), c.expected) << c.text;
    // The last number is updated along with the return value, so it is what the next unreadable
    // text falls back on.
    EXPECT_EQ(last, c.expected) << c.text;
  }
}

TEST_F(SlabCalculatorLogic, CloseWritesTheInputsAndKeepsAnUnchosenArraysField) {
  UvalBaseType record;
  record.Mode = 3;
  // The seven numbers all differ, so two fields swapped in the store would be noticed.
  SlabBoxNumbers b{150, 50, 0.17f, 0.04f, 2.5f, 1.8f, 0.3f};
  SlabStoreInputs(record, b, Chosen(-1, 3, 1));
  EXPECT_EQ(record.golvyta, 150.0f);
  EXPECT_EQ(record.golvomkrets, 50.0f);
  EXPECT_EQ(record.ri, 0.17f);
  EXPECT_EQ(record.ry, 0.04f);
  EXPECT_EQ(record.rf, 2.5f);
  EXPECT_EQ(record.lamdaval, 1.8f);
  EXPECT_EQ(record.u, 0.3f);
  EXPECT_EQ(record.lamda, 1);  // none chosen: as it was
  EXPECT_EQ(record.Rfval, 3);
  EXPECT_EQ(record.Rfinval, 1);
  EXPECT_EQ(record.Mode, 3);  // the dialogs' bits are not the calculator's
}

TEST_F(SlabCalculatorLogic, AResultWithoutAValueIsRefused) {
  // -1 is a marker: a refusal must leave the caller's variable untouched.
  Single u = -1;
  EXPECT_TRUE(SlabResultValue("0,50400", u));
  EXPECT_FLOAT_EQ(u, 0.504f);
  for (const char* none : {"0,00000", "", "-", "x"}) {
    u = -1;
    EXPECT_FALSE(SlabResultValue(none, u)) << none;
    EXPECT_EQ(u, -1.0f) << none;
  }
}

TEST_F(SlabCalculatorLogic, TargetBySenderThenByTheOpenDialogs) {
  struct Case {
    bool hasSender;
    const char* sender;
    Integer mode;
    bool konBaseOpen;
    SlabTarget target;
  };
  // A sender decides alone, whatever the mode. Without one the mode's bits count: bit 1 only while
  // Kon_base is open, then bit 2 for the pending set. Mode 3 therefore gives the open dialog, or
  // the pending set once that dialog is closed.
  const Case cases[] = {
      {true, "ConstructSpec", 0, false, SlabTarget::ConstructSpec},
      {true, "Kon_base", 2, true, SlabTarget::KonBase},
      {true, "Kon_base_2", 0, true, SlabTarget::KonBase2},
      {true, "Kon_roof", 0, false, SlabTarget::Nothing},
      {true, "", 0, false, SlabTarget::Nothing},  // the sender closed since: not the building
      {false, "", 0, false, SlabTarget::Project},
      {false, "", 1, true, SlabTarget::OpenKonBase},
      {false, "", 3, true, SlabTarget::OpenKonBase},
      {false, "", 2, false, SlabTarget::PendingSet},
      {false, "", 1, false, SlabTarget::Project},     // a stale ground-dialog bit
      {false, "", 3, false, SlabTarget::PendingSet},
      {false, "", 4, false, SlabTarget::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlabHandOverTarget(c.hasSender, c.sender, c.mode, c.konBaseOpen), c.target)
        << c.sender << " mode " << c.mode << " open " << c.konBaseOpen;
}

TEST_F(SlabCalculatorLogic, IntoTheBuildingInputMarksChangedAndRuns) {
  SlabStoreIntoProject(0.504f);
  EXPECT_EQ(Bv().Bv_Base[2], 0.504f);
  // The pending set keeps its 8: this path goes past it.
  EXPECT_EQ(Work().Bvtt_Base[2], 8.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(appState().CurrentOperation, "U-värdesberäkning");
  EXPECT_EQ(runs, 1);
}

TEST_F(SlabCalculatorLogic, IntoThePendingSetTouchesTheInputOnly) {
  SlabStoreIntoPendingSet(0.504f);
  EXPECT_EQ(Work().Bvtt_Base[2], 0.504f);
  EXPECT_EQ(Bv().Bv_Base[2], 9.0f);
  EXPECT_TRUE(appState().Ps_InputTouched);
  // The project isn't stamped and no run is made, as the building input hasn't changed yet; only
  // the touched flag tells of the edit.
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace qn7
