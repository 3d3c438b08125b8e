// The co-run set-up: time shares against a full week, the area check before a run, the zone edits
// that keep one area mode for all zones, the time check's corrections, the status panel's lines
// and the grid's area distribution, each against figures worked out by hand.
#include "economy/batch/co_run_setup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/batch/co_run_grid.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {
namespace {

std::string T(Integer n) { return popt().Language().Strings(n); }

BvInput CoRunCounts(Integer times, Integer areas) {
  BvInput bv;
  bv.Bv_ZonAntalTime = static_cast<Single>(times);
  bv.Bv_ZonAntalArea = static_cast<Single>(areas);
  return bv;
}

void Days(BvInput& bv, Integer t, Single time, Integer sort = 0) {
  bv.Bv_BatchFiler(t, 0).Time = time;
  bv.Bv_BatchFiler(t, 0).TimeSort = sort;
}

TEST(CoRunSetup, TimeSharesAreCheckedAgainstAFullWeek) {
  struct Case {
    Integer zones;
    Single first;
    Integer firstSort;
    Single second;
    Integer secondSort;
    double sum;
    Integer wrong;
  };
  // 5/7 + 2/7 = 1; 5/7 + 0.30 = 1.0143 (> 1.005); 5/7 + 0.29 = 1.00428 (inside 0.005); one zone
  // never counts as off; a sort of 2 gives no fraction: 5/7 = 0.714.
  const Case cases[] = {{2, 5, 0, 2, 0, 1.0, 0},        {2, 5, 0, 30, 1, 1.0142857, 1}, {2, 5, 0, 29, 1, 1.0042857, 0},
                        {1, 5, 0, 30, 1, 0.7142857, 0}, {2, 5, 0, 30, 2, 0.7142857, 1}};
  for (const Case& c : cases) {
    BvInput bv = CoRunCounts(c.zones, 1);
    Days(bv, 1, c.first, c.firstSort);
    Days(bv, 2, c.second, c.secondSort);
    const CoRunTimeSum s = SumCoRunTimes(bv);
    EXPECT_NEAR(s.sum, c.sum, 1e-6) << c.second;
    EXPECT_EQ(s.wrong, c.wrong) << c.second;
  }
}

TEST(CoRunSetup, TheAreaCheckComparesFileAreasOnlyWhereTheyCount) {
  // One area zone passes even with no total area.
  BvInput one = CoRunCounts(2, 1);
  EXPECT_FALSE(CheckCoRunAreas(one).has_value());

  // File-area mode, two time zones, files of 120 and 121 m² in area zone 2.
  BvInput bv = CoRunCounts(2, 2);
  for (Integer a = 1; a <= 2; ++a) bv.Bv_BatchFiler(0, a).Area = 100;
  bv.Bv_BatchFiler(0, 1).TotArea = 300;
  bv.Bv_BatchFiler(1, 1).TotArea = 300;
  bv.Bv_BatchFiler(2, 1).TotArea = 300;
  bv.Bv_BatchFiler(0, 2).TotArea = 120;
  bv.Bv_BatchFiler(1, 2).TotArea = 120;
  bv.Bv_BatchFiler(2, 2).TotArea = 121;
  bv.Bv_BatchFiler(0, 0).TotArea = 420;
  EXPECT_EQ(CheckCoRunAreas(bv).value_or(""), "Det är olika stora areor i filerna för olika tidszoner i areazon 2");
  // With one time zone the files are not compared.
  bv.Bv_ZonAntalTime = 1;
  EXPECT_FALSE(CheckCoRunAreas(bv).has_value());
  // A total below 0.5 m² stops the run; 0.5 itself passes.
  bv.Bv_BatchFiler(0, 0).TotArea = 0.25f;
  EXPECT_EQ(CheckCoRunAreas(bv).value_or(""), "För liten totalarea (0.25)");
  bv.Bv_BatchFiler(0, 0).TotArea = 0.5f;
  EXPECT_FALSE(CheckCoRunAreas(bv).has_value());
}

TEST(CoRunSetup, ZoneEditsKeepOneAreaModeForAllZones) {
  BvInput bv = CoRunCounts(2, 2);
  bv.Bv_BatchFiler(0, 1).Area = 30;
  bv.Bv_BatchFiler(0, 2).Area = 70;
  // Zone 2 open with its 70: the others sum to 30, so the rest up to 100 is 70.
  EXPECT_EQ(CoRunShareToHundred(bv, 70).value_or(-1), 70.0f);
  SetCoRunAreaCount(bv, 3);
  bv.Bv_BatchFiler(0, 1).Area = 60;
  bv.Bv_BatchFiler(0, 2).Area = 50;
  bv.Bv_BatchFiler(0, 3).Area = 10;
  EXPECT_FALSE(CoRunShareToHundred(bv, 10).has_value());  // 60 + 50 > 100

  // Percent, zone 1 at 40: raising 3 → 5 where zone 4 holds 100 from before gives it 99; zone 5 keeps 37.
  bv.Bv_BatchFiler(0, 1).Area = 40;
  bv.Bv_BatchFiler(0, 4).Area = 100;
  bv.Bv_BatchFiler(0, 5).Area = 37;
  SetCoRunAreaCount(bv, 5);
  EXPECT_EQ(bv.Bv_ZonAntalArea, 5.0f);
  EXPECT_EQ(bv.Bv_BatchFiler(0, 4).Area, 99.0f);
  EXPECT_EQ(bv.Bv_BatchFiler(0, 5).Area, 37.0f);

  // Zone 3 in m²: every zone is read as m² from then on.
  StoreCoRunAreaZone(bv, 3, CoRunAreaChoice::SquareMetres, 250);
  for (Integer a = 1; a <= 5; ++a) EXPECT_EQ(bv.Bv_BatchFiler(0, a).AreaSort, 1) << a;
  EXPECT_EQ(CoRunAreaModeOf(bv), CoRunAreaMode::SquareMetres);

  // Back in percent, 100 typed for zone 2 turns the set-up into the files' own areas.
  StoreCoRunAreaZone(bv, 2, CoRunAreaChoice::Percent, 100);
  for (Integer a = 1; a <= 5; ++a) {
    EXPECT_EQ(bv.Bv_BatchFiler(0, a).AreaSort, 0) << a;
    EXPECT_EQ(bv.Bv_BatchFiler(0, a).Area, 100.0f) << a;
  }
  EXPECT_EQ(CoRunAreaModeOf(bv), CoRunAreaMode::FileArea);
  EXPECT_EQ(CoRunAreaChoiceOf(bv, 4), CoRunAreaChoice::FileArea);
  // 35 % for zone 1 leaves file-area mode; the others holding 100 drop to 99.
  StoreCoRunAreaZone(bv, 1, CoRunAreaChoice::Percent, 35);
  EXPECT_EQ(CoRunAreaModeOf(bv), CoRunAreaMode::Percent);
  EXPECT_EQ(bv.Bv_BatchFiler(0, 2).Area, 99.0f);
}

TEST(CoRunSetup, TheTimeCheckOffersCorrectionsThatFillTheWeek) {
  // 5 + 3 days: S = 8/7; zone 1 becomes 5 + 7 (1 − 8/7) = 4, zone 2 becomes 3 − 1 = 2.
  BvInput bv = CoRunCounts(2, 1);
  Days(bv, 1, 5);
  Days(bv, 2, 3);
  const CoRunTimeCheck check = CheckCoRunTimes(bv);
  ASSERT_TRUE(check.correct);
  EXPECT_NEAR(check.timeSum, 8.0 / 7, 1e-6);
  const std::string to = T(305);
  EXPECT_EQ(check.captions[1], T(307) + "1" + T(304) + "5" + T(290) + to + "4.0" + T(290));
  EXPECT_EQ(check.captions[2], T(307) + "2" + T(304) + "3" + T(290) + to + "2.0" + T(290));
  EXPECT_TRUE(check.shown[4]);  // the leave-as-is button at count + 2
  EXPECT_EQ(check.captions[4], T(306));
  EXPECT_FALSE(check.shown[3]);
  EXPECT_NEAR(CorrectCoRunTime(bv, 2, check.timeSum).value_or(-1), 2.0f, 1e-5);
  EXPECT_NEAR(bv.Bv_BatchFiler(2, 0).Time, 2.0f, 1e-5);
  EXPECT_FALSE(CorrectCoRunTime(bv, 4, check.timeSum).has_value());
  EXPECT_EQ(SumCoRunTimes(bv).wrong, 0);

  // Per cent: 60 % + 50 % = 1.1 → zone 1 becomes 100 (0.6 + 1 − 1.1) = 50.0 %.
  Days(bv, 1, 60, 1);
  Days(bv, 2, 50, 1);
  EXPECT_EQ(CheckCoRunTimes(bv).captions[1], T(307) + "1" + T(304) + "60%" + to + "50.0%");

  // Files of different areas in one area zone stop the check; one time zone does nothing.
  bv.Bv_BatchFiler(2, 1).TotArea = 10;
  const CoRunTimeCheck areas = CheckCoRunTimes(bv);
  EXPECT_EQ(areas.areaMessage, "Olika areor ger fel värde!");
  EXPECT_FALSE(areas.correct);
  bv.Bv_ZonAntalTime = 1;
  EXPECT_FALSE(CheckCoRunTimes(bv).ran);
}

TEST(CoRunSetup, TheStatusPanelListsZonesAndCells) {
  BvInput single = CoRunCounts(1, 1);
  single.Bv_BatchFiler(1, 1).Filname = "/p/a.qn7";
  const CoRunStatus s1 = CoRunStatusOf(single);
  EXPECT_FALSE(s1.timeListShown);
  EXPECT_FALSE(s1.areaListShown);
  ASSERT_EQ(s1.files.size(), 1u);
  EXPECT_EQ(s1.files[0], " Fil: /p/a.qn7");
  EXPECT_FALSE(s1.lastLineHasNoFile);

  BvInput bv = CoRunCounts(2, 2);
  Days(bv, 1, 5);
  Days(bv, 2, 40, 1);
  bv.Bv_BatchFiler(0, 1).AreaSort = 1;
  bv.Bv_BatchFiler(0, 1).Area = 250;
  bv.Bv_BatchFiler(0, 2).AreaSort = 1;
  bv.Bv_BatchFiler(0, 2).Area = 150;
  bv.Bv_BatchFiler(1, 1).Filname = "x.qn7";
  const CoRunStatus s = CoRunStatusOf(bv);
  EXPECT_EQ(s.timeHeading, "Tidszoner, Antal = 2");
  EXPECT_EQ(s.timeLines[0], "Tidszon 1 Tid = 5 dagar/vecka");
  EXPECT_EQ(s.timeLines[1], "Tidszon 2 Tid = 40 %");
  EXPECT_EQ(s.areaLeft, 2760);
  EXPECT_EQ(s.areaLines[1], "Areazon 2 Area = 150 m²");
  // Area zones outermost: (t1, a1), (t2, a1), (t1, a2), (t2, a2).
  ASSERT_EQ(s.files.size(), 4u);
  EXPECT_EQ(s.files[0], " Tid=1 Area=1 Fil: x.qn7");
  EXPECT_EQ(s.files[3], " Tid=2 Area=2 *  Ingen fil vald !  *");
  EXPECT_TRUE(s.lastLineHasNoFile);
}

TEST(CoRunSetup, TheEnglishStatusPanelAndGridNameZonesAndFilesInEnglish) {
  const std::string language = popt().Language().LanguageName;
  popt().Language().LanguageName = "English";
  BvInput bv = CoRunCounts(2, 2);
  Days(bv, 1, 5);
  Days(bv, 2, 40, 1);
  bv.Bv_BatchFiler(0, 1).Area = 100;
  bv.Bv_BatchFiler(0, 2).AreaSort = 1;
  bv.Bv_BatchFiler(0, 2).Area = 150;
  bv.Bv_BatchFiler(1, 1).Filname = "x.qn7";
  const CoRunStatus s = CoRunStatusOf(bv);
  EXPECT_EQ(s.timeHeading, "Time zones, number = 2");
  EXPECT_EQ(s.timeLines[0], "Time zone 1 Time = 5 days/week");
  EXPECT_EQ(s.areaHeading, "Area zones, number = 2");
  EXPECT_EQ(s.areaLines[1], "Area zone 2 Area = 150 m²");
  ASSERT_EQ(s.files.size(), 4u);
  EXPECT_EQ(s.files[0], " Time=1 Area=1 File: x.qn7");
  EXPECT_EQ(s.files[3], " Time=2 Area=2 *  No file chosen!  *");
  EXPECT_EQ(CoRunTooSmallAreaMessage(0.25F), "Too small a total area (0.25)");

  // One time zone, zone 1 the whole area: its head and, with 300 of 400 m², a label of 75 %.
  std::array<Single, 12> zoneArea{};
  BvInput files = CoRunCounts(1, 2);
  for (Integer a = 1; a <= 2; ++a) files.Bv_BatchFiler(0, a).Area = 100;
  files.Bv_BatchFiler(0, 1).TotArea = 300;
  files.Bv_BatchFiler(0, 2).TotArea = 100;
  const CoRunGrid g = RedrawCoRunGrid(files, "5", 1, CoRunDialogKind::Newer, zoneArea);
  EXPECT_EQ(g.areaHeaders[0], "whole area");
  EXPECT_EQ(g.labels[0], "Area share = 75% No file!");
  popt().Language().LanguageName = language;
}

TEST(CoRunSetup, CancelPutsBackCountsDefinitionsAndFiles) {
  BvInput bv = CoRunCounts(2, 3);
  bv.Bv_BatchFiler(1, 2).Filname = "keep.qn7";
  bv.Bv_BatchFiler(0, 3).Area = 33;
  const CoRunSetupCopy saved = SaveCoRunSetup(bv);
  SetCoRunTimeCount(bv, 5);
  SetCoRunAreaCount(bv, 1);
  bv.Bv_BatchFiler(1, 2).Filname.clear();
  bv.Bv_BatchFiler(0, 3).Area = 1;
  RestoreCoRunSetup(bv, saved);
  EXPECT_EQ(bv.Bv_ZonAntalTime, 2.0f);
  EXPECT_EQ(bv.Bv_ZonAntalArea, 3.0f);
  EXPECT_EQ(bv.Bv_BatchFiler(1, 2).Filname, "keep.qn7");
  EXPECT_EQ(bv.Bv_BatchFiler(0, 3).Area, 33.0f);
  // Button 23 is time zone 3, area zone 4.
  EXPECT_EQ(CoRunCellOfButton(23).t, 3);
  EXPECT_EQ(CoRunCellOfButton(23).a, 4);
  EXPECT_EQ(CoRunCellOfButton(69).t, 7);
  EXPECT_EQ(CoRunCellOfButton(69).a, 10);
}

TEST(CoRunGridView, PercentSharesOfATypedTotalGiveCellAreasAndTheBar) {
  BvInput bv = CoRunCounts(2, 3);
  const Single shares[] = {20, 30, 50};
  for (Integer a = 1; a <= 3; ++a) bv.Bv_BatchFiler(0, a).Area = shares[a - 1];
  std::array<Single, 12> zoneArea{};
  const CoRunGrid g = RedrawCoRunGrid(bv, "1000", 0, CoRunDialogKind::Newer, zoneArea);
  // 20 %, 30 %, 50 % of 1000 m²: 200, 300, 500 m² in every time zone.
  for (Integer t = 1; t <= 2; ++t) {
    EXPECT_EQ(bv.Bv_BatchFiler(t, 1).Area, 200.0f);
    EXPECT_EQ(bv.Bv_BatchFiler(t, 2).Area, 300.0f);
    EXPECT_EQ(bv.Bv_BatchFiler(t, 3).Area, 500.0f);
  }
  EXPECT_EQ(zoneArea[3], 500.0f);
  EXPECT_EQ(bv.Bv_BatchFiler(0, 0).TotArea, 1000.0f);
  EXPECT_TRUE(g.sumAreaEnabled);
  EXPECT_EQ(g.areaHeaders[0], "20%");
  EXPECT_EQ(g.areaHeaders[2], "50%");
  ASSERT_EQ(g.bar.size(), 3u);
  EXPECT_NEAR(g.bar[1].top, 0.2, 1e-6);
  EXPECT_NEAR(g.bar[1].bottom, 0.5, 1e-6);
  EXPECT_NEAR(g.bar[2].bottom, 1.0, 1e-6);
  EXPECT_EQ(g.bar[1].colour, 0xFF0000);  // zone 2 blue (0x00BBGGRR)
  EXPECT_TRUE(g.notAllFile);
  EXPECT_FALSE(g.timeno);  // the missing files take precedence
  // Two time zones of three area zones: 6 cells, X = 1560·2 + 1575 + 10.
  EXPECT_EQ(g.gridRight, 4705);
  EXPECT_TRUE(g.cellShown[12]);
  EXPECT_FALSE(g.cellShown[3]);
  EXPECT_FALSE(g.cellShown[20]);
}

TEST(CoRunGridView, CountsModesAndPlacesAsTheGridShowsThem) {
  std::array<Single, 12> zoneArea{};
  // One area zone, two time zones: no bar, the typed total (or 1) is the table's total.
  BvInput one = CoRunCounts(2, 1);
  const CoRunGrid g1 = RedrawCoRunGrid(one, "", 0, CoRunDialogKind::Newer, zoneArea);
  EXPECT_FALSE(g1.barShown);
  EXPECT_FALSE(g1.areaHeaderShown[0]);
  EXPECT_TRUE(g1.addAreaZonesShown);
  EXPECT_TRUE(g1.oneAreaZoneEnabled);
  EXPECT_EQ(g1.sumAreaText, "1");
  EXPECT_EQ(one.Bv_BatchFiler(0, 0).TotArea, 1.0f);

  // Ten area zones, seven time zones: X = 10920 + 1575 + 10 = 12505.
  BvInput full = CoRunCounts(7, 10);
  const CoRunGrid g2 = RedrawCoRunGrid(full, "10", 0, CoRunDialogKind::Older, zoneArea);
  EXPECT_EQ(g2.gridRight, 12505);
  for (bool shown : g2.cellShown) EXPECT_TRUE(shown);

  // One time zone, three area zones in file-area mode, zone 3 without an area: X = 3145, labels at
  // 3740 (newer) and 3980 (older).
  BvInput files = CoRunCounts(1, 3);
  for (Integer a = 1; a <= 3; ++a) files.Bv_BatchFiler(0, a).Area = 100;
  files.Bv_BatchFiler(0, 1).TotArea = 300;
  files.Bv_BatchFiler(0, 2).TotArea = 100;
  const CoRunGrid g3 = RedrawCoRunGrid(files, "5", 1, CoRunDialogKind::Newer, zoneArea);
  EXPECT_EQ(g3.gridRight, 3145);
  EXPECT_EQ(g3.labelLeft, 3740);
  EXPECT_EQ(RedrawCoRunGrid(files, "5", 1, CoRunDialogKind::Older, zoneArea).labelLeft, 3980);
  EXPECT_EQ(g3.sumAreaText, "ingen area i pos 3");
  EXPECT_FALSE(g3.sumAreaEnabled);
  EXPECT_EQ(g3.areaHeaders[1], "hela ytan");
  EXPECT_FALSE(g3.timeHeaderShown[0]);
  EXPECT_TRUE(g3.oneTimeZoneEnabled);
  // 300 of 400 m²: 75 %; no file: " Ingen fil!".
  EXPECT_EQ(g3.labels[0], "Areaandel = 75% Ingen fil!");
  EXPECT_EQ(files.Bv_BatchFiler(0, 0).TotArea, 400.0f);

  // m²: 250 + 150 = 400 m², the box shows the sum and is disabled; headers "250m²".
  BvInput sq = CoRunCounts(2, 2);
  sq.Bv_BatchFiler(0, 1) = {0, 0, 250, 1, {}, 0, {}, 0};
  sq.Bv_BatchFiler(0, 2) = {0, 0, 150, 1, {}, 0, {}, 0};
  const CoRunGrid g4 = RedrawCoRunGrid(sq, "9", 0, CoRunDialogKind::Newer, zoneArea);
  EXPECT_EQ(g4.sumAreaText, "400");
  EXPECT_EQ(g4.areaHeaders[0], "250m²");
  EXPECT_NEAR(g4.areaShare[2], 0.375, 1e-6);
  EXPECT_EQ(sq.Bv_BatchFiler(2, 2).Area, 150.0f);
}

TEST(CoRunGridView, TheTimeBarShowsTheZoneAmongTheOthers) {
  // Zones of 2, 3 and 2 days, zone 2 open on a gauge 4215 wide at 5760: 28.57 %, 42.86 %, 28.57 %.
  BvInput bv = CoRunCounts(3, 1);
  Days(bv, 1, 2);
  Days(bv, 2, 3);
  Days(bv, 3, 2);
  const auto s = CoRunTimeBar(bv, 2, 5760, 4215);
  EXPECT_FALSE(s[0].red);
  EXPECT_TRUE(s[1].red);
  EXPECT_FALSE(s[2].red);
  EXPECT_NEAR(s[0].width, 4215 * 2.0 / 7, 1e-6);
  EXPECT_NEAR(s[1].left, 5760 + 4215 * 2.0 / 7, 1e-6);
  EXPECT_NEAR(s[1].width, 4215 * 3.0 / 7, 1e-6);
  EXPECT_NEAR(s[2].left + s[2].width, 5760 + 4215, 1e-6);
  // Per cent, the first of 60 % and 40 %: red 60 % of the gauge, white 40 % after it.
  BvInput pc = CoRunCounts(2, 1);
  Days(pc, 1, 60, 1);
  Days(pc, 2, 40, 1);
  const auto p = CoRunTimeBar(pc, 1, 0, 1000);
  EXPECT_TRUE(p[0].red);
  EXPECT_NEAR(p[0].width, 600, 1e-6);
  EXPECT_NEAR(p[1].left, 600, 1e-6);
  EXPECT_NEAR(p[1].width, 400, 1e-6);
  EXPECT_FALSE(p[2].shown);
}

}  // namespace
}  // namespace qn7
