// The ground-construction dialog's OK on its copy of the envelope and the pending set: the
// refusals that leave both as they were, the change test (every stored value counts, limit
// 0.01), the ground-contact totals and the cellar check box.
#include "dialogs/building/ground_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_state.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class GroundStore : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Reset();
  }
  void Reset() {
    appState().Ps_InputTouched = false;
    for (Integer n : {423, 424, 425, 426, 427, 428, 430}) popt().Language().SetStrings(n, "<" + std::to_string(n) + ">");
    // A slab of 100 m², U 0.2, ground 8 °C, a tenth towards outdoor air, a cellar with 20 m² of
    // wall against the ground (U 0.3) and 10 m² towards outdoor air (U 0.5).
    auto shield = std::make_shared<BuildingSheild_Class>();
    BaseOfBuilding_Class& b = shield->Base;
    b.GroundSlab.Area = 100.0f;
    b.GroundSlab.Uval = 0.2f;
    b.GroundSlab.GroundTemp = 8.0f;
    b.GroundSlab.AirInfluence = 0.1f;
    b.Basement.Enabled = 1;
    b.Basement.Ground.Area = 20.0f;
    b.Basement.Ground.Uval = 0.3f;
    b.Basement.Outdoor.Area = 10.0f;
    b.Basement.Outdoor.Uval = 0.5f;
    ConstructionWorkSet& w = Work();
    w.LocalSheild = shield;
    // Totals as the boxes show them, so that an untouched OK finds no change.
    const float base[5] = {100.0f, 0.2f, 0.2f, 8.0f, 3.0f};
    for (int i = 0; i <= 4; ++i) w.Bvtt_Base[i] = base[i];
    const float wall[4] = {10.0f, 20.0f, 0.5f, 0.3f};
    for (int i = 0; i <= 3; ++i) w.Bvtt_Base_Wall[i] = wall[i];
    w.Bvtt_BaseFloor_AirInfluence = 0.1f;
    local_.CopyOf(*shield);
    texts_ = GroundDialogTextsOf(local_, w, false);
    before_ = w;
    sheildBefore_ = w.LocalSheild.get();
    bridgesBefore_ = w.LocalCooldbrige.get();
  }
  GroundOkResult Ok(const GroundDialogTexts& t) { return Kon_base_ok_Click(t, local_, std::make_shared<UmClass>()); }
  void ExpectNothingWritten() const {
    const ConstructionWorkSet& w = Work();
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(w.Bvtt_Base[i], before_.Bvtt_Base[i]) << i;
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(w.Bvtt_Base_Wall[i], before_.Bvtt_Base_Wall[i]) << i;
    EXPECT_EQ(w.Bvtt_BaseFloor_AirInfluence, before_.Bvtt_BaseFloor_AirInfluence);
    EXPECT_EQ(w.LocalSheild.get(), sheildBefore_);
    EXPECT_EQ(w.LocalSheild->Base.Basement.Ground.Area, 20.0f);
    EXPECT_EQ(w.LocalCooldbrige.get(), bridgesBefore_);
    EXPECT_EQ(local_.Base.GroundSlab.Area, 100.0f);
    EXPECT_EQ(local_.Base.Basement.Ground.Area, 20.0f);
    EXPECT_EQ(local_.Base.Basement.Ground.UA, 0.0f);
    EXPECT_FALSE(appState().Ps_InputTouched);
  }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  BuildingSheild_Class local_;
  GroundDialogTexts texts_;
  ConstructionWorkSet before_;
  const BuildingSheild_Class* sheildBefore_ = nullptr;
  const UmClass* bridgesBefore_ = nullptr;
};

TEST_F(GroundStore, AnUntouchedOkStoresTheGroundContactTotalsWithoutAChange) {
  EXPECT_EQ(texts_.bvarde[5], "0.3");  // the wall U-value against the ground
  EXPECT_EQ(texts_.bvarde[7], "10");   // the wall area towards outdoor air
  auto bridges = std::make_shared<UmClass>();
  const GroundOkResult r = Kon_base_ok_Click(texts_, local_, bridges);
  ASSERT_TRUE(r.stored);
  EXPECT_FALSE(r.changed);
  EXPECT_FALSE(appState().Ps_InputTouched);
  EXPECT_TRUE(boxes_.Records().empty());
  const ConstructionWorkSet& w = Work();
  // Ground side: 0.9 × 100 = 90 m² of slab + 20 m² of wall; UA 90 × 0.2 + 20 × 0.3 = 24.
  // Outdoor side: 10 m² of slab + 10 m² of wall; UA 10 × 0.2 + 10 × 0.5 = 7.
  EXPECT_NEAR(w.Bvtt_Base[0], 130.0, 1e-4);
  EXPECT_NEAR(w.Bvtt_Base[1], 31.0 / 130.0, 1e-6);
  EXPECT_EQ(w.Bvtt_Base[2], w.Bvtt_Base[1]);
  EXPECT_EQ(w.Bvtt_Base[3], 8.0f);
  EXPECT_EQ(w.Bvtt_Base[4], 3.0f);  // not the dialog's
  EXPECT_NEAR(w.Bvtt_BaseFloor_AirInfluence, 7.0 / 31.0, 1e-6);
  const float wall[4] = {10.0f, 20.0f, 0.5f, 0.3f};
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(w.Bvtt_Base_Wall[i], wall[i]) << i;
  // The summary's envelope is a copy of the dialog's; the bridge object is handed over itself.
  ASSERT_TRUE(w.LocalSheild);
  EXPECT_NE(w.LocalSheild.get(), &local_);
  EXPECT_NEAR(w.LocalSheild->Base.Basement.Ground.UA, 6.0, 1e-6);   // 20 × 0.3
  EXPECT_NEAR(w.LocalSheild->Base.Basement.Outdoor.UA, 5.0, 1e-6);  // 10 × 0.5
  EXPECT_NEAR(local_.Base.Basement.Ground.UA, 6.0, 1e-6);
  EXPECT_EQ(w.LocalCooldbrige.get(), bridges.get());
}

TEST_F(GroundStore, ARefusedOkWritesNothing) {
  const std::string mismatch = "<424>Type mismatch";
  const struct {
    int box;
    const char* text;
    std::string prompt;
    const char* title;
  } cases[] = {
      {0, "", "<423>\n" + mismatch, "<425>"},
      {0, "12,5x", "<423>\n" + mismatch, "<425>"},
      {2, "u", "<427>\n" + mismatch, "<425>"},
      {3, "", "<428>\n" + mismatch, "<425>"},
      // The share of outdoor air has no check of its own: the last message.
      {4, "", "<428>\n" + mismatch, "<425>"},
      // A wall beyond a Single: before the slab's checks, the unexpected error.
      {6, "1e39", "Overflow" "Pr=", "<430>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    SCOPED_TRACE(c.text);
    GroundDialogTexts t = texts_;
    t.bvarde[8] = "0.9";  // an edited wall that must not be written either
    t.FloorHeatEnabled = 1;
    t.bvarde[static_cast<std::size_t>(c.box)] = c.text;
    const std::size_t shown = boxes_.Records().size();
    EXPECT_FALSE(Ok(t).stored);
    ASSERT_EQ(boxes_.Records().size(), shown + 1);
    EXPECT_EQ(boxes_.Records().back().prompt, c.prompt);
    EXPECT_EQ(boxes_.Records().back().title, c.title);
    EXPECT_EQ(local_.Base.FloorHeat.Enabled, 0);
    ExpectNothingWritten();
  }
}

TEST_F(GroundStore, EveryStoredValueCountsInTheChangeTest) {
  const struct {
    int box;  // -1 a check box
    const char* text;
    Integer floorHeat, basement, zone;
    bool extended;
    bool changed;
  } cases[] = {
      {0, "100.02", 0, 1, 0, false, true},
      {0, "100.005", 0, 1, 0, false, false},  // 0.005: within the limit
      {2, "0.215", 0, 1, 0, false, true},
      {3, "7.5", 0, 1, 0, false, true},
      {4, "0.2", 0, 1, 0, false, true},       // the share alone reaches the project
      {4, "0.105", 0, 1, 0, false, false},
      {5, "0.305", 0, 1, 0, false, false},
      {8, "0.52", 0, 1, 0, false, true},
      {6, "21", 0, 1, 0, false, true},
      {-1, "", 1, 1, 0, false, true},         // floor heating switched on
      {-1, "", 0, 1, 1, false, true},         // the basement as its own zone
      {-1, "", 0, 0, 0, false, true},         // no cellar: and its wall areas become 0
      {-1, "", 0, 0, 0, true, false},         // the extended role has no cellar box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.box << " " << c.text << " " << c.floorHeat << c.basement << c.zone << c.extended);
    Reset();
    GroundDialogTexts t = texts_;
    if (c.box >= 0) t.bvarde[static_cast<std::size_t>(c.box)] = c.text;
    t.FloorHeatEnabled = c.floorHeat;
    t.BasementEnabled = c.basement;
    t.BasementZon = c.zone;
    t.extended = c.extended;
    const GroundOkResult r = Ok(t);
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(r.changed, c.changed);
    EXPECT_EQ(appState().Ps_InputTouched, c.changed);
  }
}

TEST_F(GroundStore, WithoutACellarTheWallAreasAreZeroAndTheirUValuesStay) {
  GroundDialogTexts t = texts_;
  t.BasementEnabled = 0;
  ASSERT_TRUE(Ok(t).stored);
  const ConstructionWorkSet& w = Work();
  EXPECT_EQ(w.Bvtt_Base_Wall[0], 0.0f);
  EXPECT_EQ(w.Bvtt_Base_Wall[1], 0.0f);
  EXPECT_EQ(w.Bvtt_Base_Wall[2], 0.5f);
  EXPECT_EQ(w.Bvtt_Base_Wall[3], 0.3f);
  EXPECT_EQ(local_.Base.Basement.Enabled, 0);
  EXPECT_EQ(local_.Base.Basement.Ground.UA, 0.0f);
  EXPECT_EQ(local_.Base.Basement.Outdoor.UA, 0.0f);
  // Slab only: 100 m²; UA 90 × 0.2 + 10 × 0.2 = 20, of which 2 towards outdoor air.
  EXPECT_NEAR(w.Bvtt_Base[0], 100.0, 1e-4);
  EXPECT_NEAR(w.Bvtt_Base[1], 0.2, 1e-6);
  EXPECT_NEAR(w.Bvtt_BaseFloor_AirInfluence, 0.1, 1e-6);

  // All zero: share 0, area 0, and the mean U-value 1e-11 / 1e-9 = 0.01.
  for (std::string& s : t.bvarde) s = "0";
  ASSERT_TRUE(Ok(t).stored);
  EXPECT_EQ(w.Bvtt_Base[0], 0.0f);
  EXPECT_NEAR(w.Bvtt_Base[1], 0.01, 1e-7);
  EXPECT_EQ(w.Bvtt_BaseFloor_AirInfluence, 0.0f);
}

TEST_F(GroundStore, AnEnvelopeWithoutASlabShowsTheGroundTotals) {
  // The shield holds no slab but the project's totals do: 130 m² of which 30 m² are cellar wall.
  BuildingSheild_Class empty;
  empty.Base.Basement.Ground.Area = 20.0f;
  empty.Base.Basement.Outdoor.Area = 10.0f;
  Work().Bvtt_Base[0] = 130.0f;
  Work().Bvtt_Base[1] = 0.25f;
  Work().Bvtt_BaseFloor_AirInfluence = 0.125f;
  const GroundDialogTexts t = GroundDialogTextsOf(empty, Work(), false);
  EXPECT_EQ(t.bvarde[0], "100");  // 130 - 20 - 10
  EXPECT_EQ(t.bvarde[1], "0.25");
  EXPECT_EQ(t.bvarde[2], "0.25");
  EXPECT_EQ(t.bvarde[3], "8");
  EXPECT_EQ(t.bvarde[4], "0.125");
  // A slab of its own is shown as it is, even when the totals differ.
  EXPECT_EQ(GroundDialogTextsOf(local_, Work(), false).bvarde[2], "0.2");
}

}  // namespace
}  // namespace qn7
