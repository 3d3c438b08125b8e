// The versions 25 to 28 in the result window's regulation frame: captions, values, the verdict of
// each row and of the frame, and the help box over a value or a limit.
#include "regulation/versions/bbr25_28_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "model/regulation/bbr_class.h"
#include "regulation/versions/bbr25_28.h"
#include "results/window/res_form_fixture.h"

namespace qn7::test {
namespace bbr25_28_frame_test {

using namespace bbr25_28_colours;

// Colour values hold red in the lowest byte, so 0x0000FF is pure red and the frame's 0xB0B0FF and
// 0xC0C0FF are light reds, while 0x80FF80 and 0xC0FFC0 are light greens.
constexpr std::int32_t kGreen = 0x008000;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kWhite = 0xFFFFFF;

// The version object under test is not built here but fetched from the check object, which obtains
// it through the global creation link. SetUp therefore replaces the link before it selects a
// version, and the tests then change fields of the check and let the version object write them
// into the fake result window.
class Bbr25To28FrameTest : public ResFormTest {
 protected:
  void SetUp() override {
    ResFormTest::SetUp();
    regulationVersionLinks().Create = [](Integer version) -> std::unique_ptr<BBRVersionData> {
      return version >= 25 && version <= 28 ? MakeBBR25_28(version) : nullptr;
    };
    UseVersion(28);
    check.Byggnads_Index = 1;
    check.NormalStorlek = 1;
    check.Primärenergifaktor_Ort = 1.2f;
    // Every row met, none on its limit.
    check.SpecifikEnergi_ÄrVärde = 70.26f;
    check.SpecifikEnergi_Max = 85.0f;
    check.Effekt_ÄrVärde = 3.0f;
    check.Effekt_MaxInstallerad = 6.27f;
    check.UM_Ärvärde = 0.3214f;
    check.UM_Max = 0.4f;
  }
  // The link is global state, so it must be put back, or later tests would get a factory that
  // answers null for versions outside 25 to 28.
  void TearDown() override {
    regulationVersionLinks() = savedLinks;
    ResFormTest::TearDown();
  }
  void UseVersion(Integer version) {
    check.Version = version;
    check.SetVersion(version);
  }
  // Fetched anew on each call because UseVersion can change the answer. The result is dereferenced
  // without a test, so only versions the link can create may be selected.
  BBRVersionData& V() { return *check.VERSIONSDATA(); }
  std::string Caption(const char* name, int i = kNoIndex) { return res.Caption(ControlId(name, i)); }
  std::int32_t Back(const char* name, int i = kNoIndex) { return res.BackColor(ControlId(name, i)); }
  std::string HelpText() { return res.Caption("BBR_ShowHelp_Text"); }

  // Initialised when the fixture is constructed, before SetUp replaces the link, so it holds the
  // link as it was.
  RegulationVersionLinks savedLinks = regulationVersionLinks();
  BBR_Class check;
};

TEST_F(Bbr25To28FrameTest, FillsCaptionsValuesAndGreenVerdicts) {
  // Made visible first, so that the later check for hidden proves FillForm hides it and does not
  // merely find it hidden.
  res.SetVisible("BBR_ElCheck", true);
  V().FillForm(res);
  EXPECT_EQ(Caption("BBR_Variable", 0), "PE tal [kWh/m²]");
  EXPECT_EQ(Caption("BBR_Variable", 1), "Eleffekt [kW]");
  EXPECT_EQ(Caption("BBR_Variable", 2), "Um [W/m²·°C]");
  EXPECT_EQ(Caption("BBR_ZON_Head"), "Geo.faktor:");
  EXPECT_EQ(Caption("BBR_ZON"), "1.2");
  EXPECT_EQ(Caption("BBR_StorCheck"), "normal");
  EXPECT_TRUE(res.Visible("BBR_StorCheck"));
  EXPECT_FALSE(res.Visible("BBR_ElCheck"));
  EXPECT_EQ(Caption("BBR_Version"), "SVERIGE BBR 28(2019)");
  EXPECT_EQ(Caption("BBR_Byggnad"), "Flerbostadshus");
  // Energy and power are shown with one decimal and the U-value with three: 70.26 becomes 70.3 and
  // 0.3214 becomes 0.321. The limits follow the same pattern, 6.27 becoming 6.3.
  EXPECT_EQ(Caption("BBR_Simulated", 0), "70.3");
  EXPECT_EQ(Caption("BBR_Simulated", 1), "3.0");
  EXPECT_EQ(Caption("BBR_Simulated", 2), "0.321");
  EXPECT_EQ(Caption("BBR_Demand", 0), "85.0");
  EXPECT_EQ(Caption("BBR_Demand", 1), "6.3");
  EXPECT_EQ(Caption("BBR_Demand", 2), "0.400");
  for (int i = 0; i <= 2; ++i) {
    // The verdict of a row is painted on its actual value; the limit beside it takes the light
    // colour of the whole frame's verdict.
    EXPECT_EQ(Back("BBR_Simulated", i), kGreen);
    EXPECT_EQ(Back("BBR_Demand", i), 0xC0FFC0);
  }
  for (const char* name : {"BBR_Frame", "BBR_StorCheck", "BBR_ElCheck"}) EXPECT_EQ(Back(name), 0x80FF80) << name;
  EXPECT_EQ(Back("BBRShowHelp"), 0xC0FFC0);

  check.NormalStorlek = 0;
  V().FillForm(res);
  EXPECT_FALSE(res.Visible("BBR_StorCheck"));
}

TEST_F(Bbr25To28FrameTest, RowVerdictsFollowTheOneRule) {
  struct Case {
    const char* what;
    Single energy, energyMax, power, powerMax, meanU, meanUMax;
    // Expected colours of the actual values for energy, power and mean U-value, in control index
    // order.
    std::int32_t row0, row1, row2;
    const char* demand0;
    const char* demand1;
    bool frameRed;
  };
  // One failing row is enough to turn the frame red. In "markers" that row is power: its limit 0
  // is an ordinary number, shown as "0.0", and 3 exceeds it. The two negative limits give no
  // verdict, and "energy marker only" shows that such a row leaves the frame green.
  const Case cases[] = {
      // Equality meets a maximum.
      {"on the limits", 85, 85, 6.27f, 6.27f, 0.4f, 0.4f, kGreen, kGreen, kGreen, "85.0", "6.3", false},
      {"only U over", 70, 85, 3, 6.27f, 0.41f, 0.4f, kGreen, kGreen, kRed, "85.0", "6.3", true},
      {"energy over", 85.1f, 85, 3, 6.27f, 0.3f, 0.4f, kRed, kGreen, kGreen, "85.0", "6.3", true},
      // No requirement: met, whatever the figure.
      {"no requirements", 500, 9999, 50, 9999, 0.3f, 0.4f, kGreen, kGreen, kGreen, "Inget krav", "Inget krav", false},
      {"power without requirement only", 70, 85, 50, 9999, 0.3f, 0.4f, kGreen, kGreen, kGreen, "85.0", "Inget krav",
       false},
      // A marker of a code outside the tables: no verdict, and no red frame.
      {"markers", 70, -1999, 3, 0, 0.3f, -11990, kRowNoVerdict, kRed, kRowNoVerdict, "-", "0.0", true},
      {"energy marker only", 70, -1999, 3, 6.27f, 0.3f, 0.4f, kRowNoVerdict, kGreen, kGreen, "-", "6.3", false},
  };
  // The same window is refilled for all cases, so a red left by one case must be painted over by
  // the next: "energy over" needs row 2 back to green after "only U over".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    check.SpecifikEnergi_ÄrVärde = c.energy;
    check.SpecifikEnergi_Max = c.energyMax;
    check.Effekt_ÄrVärde = c.power;
    check.Effekt_MaxInstallerad = c.powerMax;
    check.UM_Ärvärde = c.meanU;
    check.UM_Max = c.meanUMax;
    V().FillForm(res);
    EXPECT_EQ(Back("BBR_Simulated", 0), c.row0);
    EXPECT_EQ(Back("BBR_Simulated", 1), c.row1);
    EXPECT_EQ(Back("BBR_Simulated", 2), c.row2);
    EXPECT_EQ(Caption("BBR_Demand", 0), c.demand0);
    EXPECT_EQ(Caption("BBR_Demand", 1), c.demand1);
    EXPECT_EQ(Back("BBR_Frame"), c.frameRed ? 0xB0B0FF : 0x80FF80);
    EXPECT_EQ(Back("BBR_ElCheck"), c.frameRed ? 0xB0B0FF : 0x80FF80);
    EXPECT_EQ(Back("BBR_Demand", 2), c.frameRed ? 0xC0C0FF : 0xC0FFC0);
    EXPECT_EQ(Back("BBRShowHelp"), c.frameRed ? 0xC0C0FF : 0xC0FFC0);
  }
}

TEST_F(Bbr25To28FrameTest, EveryVersionShowsTheSameFrame) {
  V().FillForm(res);
  // Taken from version 28, which SetUp selected, as the pattern for the other three.
  const std::string expected = Caption("BBR_Simulated", 0) + Caption("BBR_Demand", 1) + Caption("BBR_Byggnad");
  for (Integer version : {25, 26, 27}) {
    SCOPED_TRACE(version);
    UseVersion(version);
    // Overwritten so that a match afterwards proves this version wrote the caption and did not
    // inherit the text of the previous fill.
    res.SetCaption(ControlId("BBR_Simulated", 0), "x");
    V().FillForm(res);
    EXPECT_EQ(Caption("BBR_Simulated", 0) + Caption("BBR_Demand", 1) + Caption("BBR_Byggnad"), expected);
    EXPECT_EQ(Caption("BBR_Version"), check.VersionsNamn());
  }
  EXPECT_EQ(Caption("BBR_Version"), "SVERIGE BBR 27(2019)");
}

struct HelpCase {
  const char* what;
  bool onLimit;  // the help for the limit instead of the actual value
  // 0 is energy, 1 power and 2 mean U-value, the same numbers as the control indexes of the rows.
  Integer index;
  Single value, limit;
  const char* text;
  std::int32_t colour;
};

TEST_F(Bbr25To28FrameTest, HelpBoxTextsAndVerdicts) {
  // The help has its own rounding: 70.256 reads 70.26, against one decimal in the frame. Without a
  // requirement, or with a marker as limit, the verdict line is left out and the box is green,
  // also where the frame's row would show no verdict. A power of 0 has a text of its own but still
  // gets a verdict.
  const HelpCase cases[] = {
      {"energy met", false, 0, 70.256f, 85, "PE tal är = 70.26 kWh / m²\rUPPFYLLER BBR KRAV!", kGreen},
      // The help judges as the frame does: a value on its limit meets it.
      {"energy on limit", false, 0, 85, 85, "PE tal är = 85.00 kWh / m²\rUPPFYLLER BBR KRAV!", kGreen},
      {"energy over", false, 0, 85.5f, 85, "PE tal är = 85.50 kWh / m²\rUPPFYLLER EJ BBR KRAV!", kRed},
      {"energy no requirement", false, 0, 500, 9999, "PE tal är = 500.00 kWh / m²", kGreen},
      {"energy marker", false, 0, 70, -1999, "PE tal är = 70.00 kWh / m²", kGreen},
      {"no electric heating", false, 1, 0, 6.27f, "Ingen installerad eleffekt\rför uppvärmning!\rUPPFYLLER BBR KRAV!",
       kGreen},
      {"power on limit", false, 1, 6.27f, 6.27f, "Max effektbehov är 6.27kW\rUPPFYLLER BBR KRAV!", kGreen},
      {"power no requirement", false, 1, 12, 9999, "Max effektbehov är 12.00kW", kGreen},
      {"U over", false, 2, 0.4012f, 0.4f, "Byggnadens\rmedel uvärde = 0.401 W/m²,°C\rUPPFYLLER EJ BBR KRAV!", kRed},
      {"U on limit", false, 2, 0.4f, 0.4f, "Byggnadens\rmedel uvärde = 0.400 W/m²,°C\rUPPFYLLER BBR KRAV!", kGreen},
      {"energy limit", true, 0, 70, 85, "Max Primärenergital\rfår vara 85.0 kWh / m²\rUPPFYLLER BBR KRAV!", kGreen},
      {"energy limit reached", true, 0, 85, 85, "Max Primärenergital\rfår vara 85.0 kWh / m²\rUPPFYLLER BBR KRAV!",
       kGreen},
      {"energy limit exceeded", true, 0, 90, 85,
       "Max Primärenergital\rfår vara 85.0 kWh / m²\rUPPFYLLER EJ BBR KRAV!", kRed},
      {"energy without limit", true, 0, 90, 9999, "Max Primärenergital\rInget krav", kGreen},
      {"power limit", true, 1, 6.27f, 6.27f, "Max installerad effekt\rfår vara 6.27kW\rUPPFYLLER BBR KRAV!", kGreen},
      {"power limit exceeded", true, 1, 7, 6.27f, "Max installerad effekt\rfår vara 6.27kW\rUPPFYLLER EJ BBR KRAV!",
       kRed},
      {"U limit", true, 2, 0.4f, 0.4f, "Byggnadens medel uvärde\rfår vara max 0.4 W/m²,°C\rUPPFYLLER BBR KRAV!", kGreen},
      {"U limit marker", true, 2, 0.4f, -11990, "Byggnadens medel uvärde\r-", kGreen},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the pair of the asked row is set; the others keep what earlier cases left. "U limit"
    // thus runs while power is still 7 against 6.27 and must be green, which shows that another
    // row's failure does not colour the box.
    switch (c.index) {
      case 0: check.SpecifikEnergi_ÄrVärde = c.value, check.SpecifikEnergi_Max = c.limit; break;
      case 1: check.Effekt_ÄrVärde = c.value, check.Effekt_MaxInstallerad = c.limit; break;
      default: check.UM_Ärvärde = c.value, check.UM_Max = c.limit; break;
    }
    // A red box of the row before must not stay red.
    res.SetBackColor("BBRShowHelp", kRed);
    // Both calls compare the same pair and differ in the figure they quote: 90 against 85 fails in
    // the limit's help too, although its text names only 85.
    if (c.onLimit) {
      V().MoveInForm_Demand(res, c.index);
    } else {
      V().MoveInForm_Actual(res, c.index);
    }
    EXPECT_EQ(HelpText(), c.text);
    EXPECT_EQ(Back("BBRShowHelp"), c.colour);
    EXPECT_EQ(Back("BBR_ShowHelp_Text"), c.colour);
    EXPECT_EQ(res.LookOf("BBR_ShowHelp_Text").foreColor, kWhite);
    EXPECT_EQ(res.LookOf("BBR_ShowHelp_Text").alignment, kAlignLeft);
    EXPECT_TRUE(res.Visible("BBRShowHelp"));
  }
}

TEST_F(Bbr25To28FrameTest, HelpBoxSitsAtItsRowAndObeysTheSwitch) {
  // A left edge away from zero, so that the 0 expected below proves the call moved the box.
  res.LookOf("BBRShowHelp").left = 600;
  V().MoveInForm_Actual(res, 1);
  EXPECT_EQ(res.LookOf("BBRShowHelp").left, 0);
  EXPECT_EQ(res.LookOf("BBRShowHelp").top, res.LookOf(ControlId("BBR_Simulated", 1)).top);
  V().MoveInForm_Demand(res, 2);
  EXPECT_EQ(res.LookOf("BBRShowHelp").top, res.LookOf(ControlId("BBR_Demand", 2)).top);

  // Switched off: hidden, yet the text and colours follow the row.
  appState().HelpBoxSwitches[1] = false;
  // Now above the limit 0.4, so that text and colour have to change while the box is hidden.
  check.UM_Ärvärde = 0.5f;
  V().MoveInForm_Actual(res, 2);
  EXPECT_FALSE(res.Visible("BBRShowHelp"));
  EXPECT_EQ(HelpText(), "Byggnadens\rmedel uvärde = 0.500 W/m²,°C\rUPPFYLLER EJ BBR KRAV!");
  EXPECT_EQ(Back("BBRShowHelp"), kRed);
}

TEST_F(Bbr25To28FrameTest, WithoutOwnerTheFrameIsNotTouched) {
  // Built directly and not through a check, so it has no owner to read values from.
  BBR25_28 orphan(28);
  res.SetCaption(ControlId("BBR_Simulated", 0), "kept");
  EXPECT_THROW(orphan.FillForm(res), RuntimeError);
  // The old caption survives, so the missing owner is noticed before this caption is written.
  EXPECT_EQ(Caption("BBR_Simulated", 0), "kept");
}

}  // namespace bbr25_28_frame_test
}  // namespace qn7::test
