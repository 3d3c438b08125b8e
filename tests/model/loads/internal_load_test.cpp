// Internal loads per zone: the load item with its schedule, averages and diagram, and the store
// of all items with the editing dialog's working list.
#include "model/loads/internal_load.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/loads/loads_test_support.h"
#include "platform/canvas.h"
#include "support/error_number.h"

namespace qn7::test {
namespace {

// Checks one load item on its own, then the diagram it draws, then the store that holds all items
// by kind, two part-of-year indexes, zone and slot. Diagram tests draw onto a recording canvas and
// decode the recorded operations back into diagram units, so hours and load values can be compared
// directly. Store tests rely on two ways of reading: Data creates an item in an empty slot and may
// raise the zone count, while Peek only looks. The working list is a set of copies loaded from one
// cell, edited, and written to a cell of choice. Failures are compared by runtime error number,
// usually with a check that nothing was changed first.
class InternalLoads : public LoadsTest {};

// ---- The item ---------------------------------------------------------------------------------

TEST_F(InternalLoads, NewItemHasTheStandardDaySchedule) {
  const InternalLoad_OneClass item;
  EXPECT_EQ(item.NrOfTimes, 4);
  // Entry i is the hour at which value i ends: value 1 lasts to 8, value 2 from 8 to 18, value 1
  // again to 24. The fifth entry is still zero in a new item.
  const Single times[] = {0, 8, 18, 24, 0};
  const Single values[] = {0, 1, 2, 1, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(item.Klockslag(i), times[i]) << i;
    EXPECT_EQ(item.MatrisValue(i), values[i]) << i;
  }
  EXPECT_EQ(item.Power_Average(1), 1);
  EXPECT_EQ(item.Power_Average(2), 2);
  EXPECT_FLOAT_EQ(item.Power_Average(0), 1.5833333f);  // the 24-hour mean of 10 h at 1 and 14 h at 2
  EXPECT_EQ(item.EnergyType, 0);
  EXPECT_EQ(item.Option_Type, 0);
  EXPECT_EQ(item.PersonAntal, 0);
  EXPECT_EQ(item.Name, "");
}

// The highest valid indexes are 255 for the schedule tables, 6 for Options and 2 for the
// three-case arrays. One step past either end must raise error 9, subscript out of range, instead
// of writing into a neighbouring field.
TEST_F(InternalLoads, IndexedValuesCheckTheirBoundsAndWriteNothingOutside) {
  InternalLoad_OneClass item;
  item.Klockslag(255) = 24;
  item.Options(6) = 3;
  EXPECT_EQ(item.Klockslag(255), 24);
  EXPECT_EQ(item.Options(6), 3);
  const std::vector<std::function<void()>> outside = {
      [&] { item.Klockslag(256) = 1; },       [&] { item.Klockslag(-1) = 1; },
      [&] { item.MatrisValue(256) = 1; },     [&] { item.Options(7) = 1; },
      [&] { item.Power_Average(3) = 1; },     [&] { item.Sammanlagring_Energy(-1) = 1; },
      [&] { item.Sammanlagring_Power(3) = 1; }};
  for (std::size_t k = 0; k < outside.size(); ++k) EXPECT_EQ(ErrorNumberOf(outside[k]), 9) << k;
  const InternalLoad_OneClass fresh;
  // Compares with an untouched item to show that the refused writes at -1 and 256 landed nowhere.
  // Entry 255 is left out because the test itself set it to 24.
  for (int i = 0; i < 255; ++i) EXPECT_EQ(item.Klockslag(i), fresh.Klockslag(i)) << i;
}

TEST_F(InternalLoads, ItemCopyTakesEveryFieldCaseAndPoint) {
  InternalLoad_OneClass source;
  source.Name = "Kontor";
  source.ZonName = "Zon 2";
  source.NrName = "Belysning";
  source.Year = 2;
  source.Week = 1;
  source.zon = 2;
  source.Version = 3.5f;
  source.NrNr = 4;
  source.NrANrOfTimes = 5;
  source.EnergyType = 3;
  source.NrSourcesComboSource = 6;
  source.Option_Simple = 1;
  source.ZonCombo = 2;
  source.Option_Type = 1;
  source.AndelBrukarEl = 0.7f;
  source.PersonANrOfTimes = 12;
  source.Andelsomvärmzon = 0.9f;
  source.PersonAntal = 25;
  // Index-dependent values (k + 1, and 10, 20 or 30 plus k below) make an element copied from the
  // wrong index or the wrong array show up.
  for (int k = 0; k <= 6; ++k) source.Options(k) = static_cast<Integer>(k + 1);
  for (int k = 0; k <= 2; ++k) {
    source.Power_Average(k) = 10.0f + k;
    source.Sammanlagring_Energy(k) = 20.0f + k;
    source.Sammanlagring_Power(k) = 30.0f + k;
  }
  source.Klockslag(0) = 1;
  source.MatrisValue(0) = 9;
  source.Klockslag(4) = 7;  // within the four points
  source.MatrisValue(4) = 8;
  source.Klockslag(5) = 99;  // beyond them

  InternalLoad_OneClass target;
  // The target starts with values of its own, so the copy has to overwrite 3 with 1 and -1 with
  // 12, not merely fill in blanks.
  target.Klockslag(0) = 3;
  target.Power_Average(2) = -1;
  target.CopyOf(source);

  EXPECT_EQ(target.Name, "Kontor");
  EXPECT_EQ(target.ZonName, "Zon 2");
  EXPECT_EQ(target.NrName, "Belysning");
  EXPECT_EQ(target.Year, 2);
  EXPECT_EQ(target.Week, 1);
  EXPECT_EQ(target.zon, 2);
  EXPECT_EQ(target.Version, 3.5f);
  EXPECT_EQ(target.NrNr, 4);
  EXPECT_EQ(target.NrANrOfTimes, 5);
  EXPECT_EQ(target.EnergyType, 3);
  EXPECT_EQ(target.NrSourcesComboSource, 6);
  EXPECT_EQ(target.Option_Simple, 1);
  EXPECT_EQ(target.ZonCombo, 2);
  EXPECT_EQ(target.Option_Type, 1);
  EXPECT_EQ(target.AndelBrukarEl, 0.7f);
  EXPECT_EQ(target.PersonANrOfTimes, 12);
  EXPECT_EQ(target.Andelsomvärmzon, 0.9f);
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(target.Options(k), k + 1);
  // Every case, the night (2) included, the whole schedule and the persons: what
  // the heat-sources editor types into the working list reaches the store through copies.
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(target.Power_Average(k), 10.0f + k);
    EXPECT_EQ(target.Sammanlagring_Energy(k), 20.0f + k);
    EXPECT_EQ(target.Sammanlagring_Power(k), 30.0f + k);
  }
  EXPECT_EQ(target.Klockslag(0), 1);
  EXPECT_EQ(target.MatrisValue(0), 9);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(target.Klockslag(i), source.Klockslag(i)) << i;
  EXPECT_EQ(target.MatrisValue(4), 8);
  // Entry 5 lies past the point count of 4 and still arrives, so the copy takes table entries that
  // are not in use as well.
  EXPECT_EQ(target.Klockslag(5), 99);
  EXPECT_EQ(target.PersonAntal, 25);

  // A point count beyond the table copies nothing.
  source.NrOfTimes = 300;
  // The new name reveals a partial copy: if the count of 300 were checked only after the plain
  // fields had been assigned, the target would already be called "Annat".
  source.Name = "Annat";
  EXPECT_EQ(ErrorNumberOf([&] { target.CopyOf(source); }), 9);
  EXPECT_EQ(target.Name, "Kontor");
  EXPECT_EQ(target.NrOfTimes, 4);
}

// ---- The diagram ------------------------------------------------------------------------------

struct Prim {
  // Tells which of the other fields carry meaning: a text uses only x1 and y1 as its position and
  // has width 0, and a shape has an empty text.
  char kind;  // 'L' line, 'F' filled box, 'B' box outline, 'T' text
  // Diagram units: hours across and load values upwards. For a box, y1 is the bottom and y2 the
  // top, so a box standing on the time axis has its value in y2.
  double x1, y1, x2, y2;
  // The brush colour for a filled box, otherwise the pen or text colour. Red is in the low byte.
  Long colour;
  // Pen width in whole pixels, at 15 twips per pixel.
  int width;
  std::string text;
};

// Turns the recorded operations into Prims in drawing order, which lets the tests pick a shape by
// its position in the list. It converts twips with the canvas's current scale, so it must run
// while the scale used for drawing is still set. Operations other than lines, boxes and texts are
// skipped.
std::vector<Prim> Decoded(const RecordingCanvas& c) {
  std::vector<Prim> out;
  for (const CanvasOp& op : c.Ops()) {
    if (const auto* l = std::get_if<LineOp>(&op)) {
      out.push_back({'L', c.FromTwipsX(l->from.x), c.FromTwipsY(l->from.y), c.FromTwipsX(l->to.x),
                     c.FromTwipsY(l->to.y), l->pen.colour, static_cast<int>(std::lround(l->pen.widthTwips / 15)), ""});
    } else if (const auto* r = std::get_if<RectOp>(&op)) {
      // A solid box is recorded by its brush colour only, so the colour of its border cannot be
      // checked through 'F'.
      const bool filled = r->brush.style == fill_style::Solid;
      out.push_back({filled ? 'F' : 'B', c.FromTwipsX(r->rect.left), c.FromTwipsY(r->rect.bottom),
                     c.FromTwipsX(r->rect.right), c.FromTwipsY(r->rect.top), filled ? r->brush.colour : r->pen.colour,
                     static_cast<int>(std::lround(r->pen.widthTwips / 15)), ""});
    } else if (const auto* t = std::get_if<TextOp>(&op)) {
      out.push_back({'T', c.FromTwipsX(t->at.x), c.FromTwipsY(t->at.y), 0, 0, t->colour, 0, t->text});
    }
  }
  return out;
}

// Keeps the drawing order, so indexes into the result follow the sequence in which that colour was
// used.
std::vector<Prim> Select(const std::vector<Prim>& all, char kind, Long colour) {
  std::vector<Prim> out;
  for (const Prim& p : all)
    if (p.kind == kind && p.colour == colour) out.push_back(p);
  return out;
}

TEST_F(InternalLoads, DiagramScaleOfTheStandardScheduleIsTwoWithSevenGridLines) {
  InternalLoad_OneClass item;
  RecordingCanvas c(5200, 2400);
  Integer step = 0;
  item.SetMax(c, step);
  // The step is the leading digit of the diagram top, here 2 for a largest value of 2.
  EXPECT_EQ(step, 2);
  EXPECT_EQ(item.DiagramTop(), 2);
  EXPECT_EQ(c.ScaleLeft(), -1);
  // The scale runs from 2.1 down to 2.1 - 2.4 = -0.3, leaving a margin above the top and room for
  // texts below the time axis. The height is negative because values grow upwards.
  EXPECT_NEAR(c.ScaleTop(), 2.1, 1e-9);
  EXPECT_EQ(c.ScaleWidth(), 26);
  EXPECT_NEAR(c.ScaleHeight(), -2.4, 1e-9);

  const auto d = Decoded(c);
  // The bands stop just below the top value: 0.999 x 2 = 1.998.
  const double h = 0.999 * 2;
  ASSERT_GE(d.size(), 5u);
  // The grey bands before 8 and after 18, the white one between them and the two axes must come
  // first in the drawing order, as later shapes cover earlier ones. The width and text given here
  // are not compared.
  const std::vector<Prim> bands = {{'F', 0, 0, 8, h, 0xE0E0E0, 1, ""},
                                   {'F', 8, 0, 18, h, 0xFFFFFF, 1, ""},
                                   {'F', 18, 0, 24, h, 0xE0E0E0, 1, ""},
                                   {'L', 0, 0, 24, 0, 0x000000, 1, ""},
                                   {'L', 0, 0, 0, h, 0x000000, 1, ""}};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d[i].kind, bands[i].kind);
    EXPECT_EQ(d[i].colour, bands[i].colour);
    EXPECT_NEAR(d[i].x1, bands[i].x1, 1e-9);
    EXPECT_NEAR(d[i].y1, bands[i].y1, 1e-9);
    EXPECT_NEAR(d[i].x2, bands[i].x2, 1e-9);
    EXPECT_NEAR(d[i].y2, bands[i].y2, 1e-9);
  }
  std::vector<double> grid;
  std::vector<double> threeHourly;
  // The same grey serves the horizontal grid and the three-hourly verticals. Only a horizontal
  // spans 0 to 24; the vertical at hour 0 also starts at 0 but ends there, so it goes to the
  // second list.
  for (const Prim& p : Select(d, 'L', 0x808080)) {
    if (p.x1 == 0 && p.x2 == 24)
      grid.push_back(p.y1);
    else
      threeHourly.push_back(p.x1);
  }
  // With top 2 the spacing is 2 / 8 = 0.25 and the last line is at 1.75, one spacing below the
  // top.
  const std::vector<double> eighths = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75};
  ASSERT_EQ(grid.size(), eighths.size());
  for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_NEAR(grid[i], eighths[i], 1e-9);
  EXPECT_EQ(threeHourly, (std::vector<double>{0, 3, 6, 9, 12, 15, 18, 21, 24}));
  EXPECT_EQ(Select(d, 'L', 0xC0C0C0).size(), 23u);
  // The noon mark is the last thing SetMax draws, so it lies over the bands and the grid.
  const Prim noon = d.back();
  EXPECT_EQ(noon.colour, 0x000000);
  EXPECT_EQ(noon.width, 3);
  EXPECT_NEAR(noon.x1, 12, 1e-9);
  EXPECT_NEAR(noon.y2, 2, 1e-9);
  // The width is back at 1 after the 3-pixel noon mark, so that whatever is drawn next does not
  // inherit the thick pen.
  EXPECT_EQ(c.DrawWidth(), 1);
}

TEST_F(InternalLoads, DiagramTopIsOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    Single largest;
    Single top;
    Integer step;
    std::size_t gridLines;
  };
  // The top is the smallest 1, 2 or 5 times a power of ten that is not below the largest value: 7
  // gives 10, 0.3 gives 0.5 and 45 gives 50. Exact values such as 1 and 1000 stay as they are
  // instead of moving up a step. Zero and negative maxima have no such power and give top 0, step
  // 0 and no grid.
  const std::vector<Case> cases = {{7, 10, 1, 8},      {0.3f, 0.5f, 5, 8}, {1000, 1000, 1, 8},
                                   {1, 1, 1, 8},       {1.5f, 2, 2, 7},    {45, 50, 5, 8},
                                   {0, 0, 0, 0},       {-3, 0, 0, 0}};
  for (const auto& c : cases) {
    InternalLoad_OneClass item;
    // The standard schedule is cleared first; its own peak of 2 would otherwise decide the top in
    // the cases with a smaller value.
    for (int i = 0; i <= 4; ++i) item.MatrisValue(i) = 0;
    item.MatrisValue(2) = c.largest;
    RecordingCanvas canvas(5200, 2400);
    Integer step = 0;
    // A maximum of 0 or -3 must also pass without a runtime error.
    ASSERT_EQ(ErrorNumberOf([&] { item.SetMax(canvas, step); }), 0) << c.largest;
    EXPECT_FLOAT_EQ(item.DiagramTop(), c.top) << c.largest;
    EXPECT_EQ(step, c.step) << c.largest;
    std::size_t grid = 0;
    for (const Prim& p : Select(Decoded(canvas), 'L', 0x808080))
      if (p.x1 == 0 && p.x2 == 24) ++grid;
    EXPECT_EQ(grid, c.gridLines) << c.largest;
    if (c.top == 0) {
      // An empty schedule keeps token bands.
      const auto bands = Select(Decoded(canvas), 'F', 0xE0E0E0);
      ASSERT_EQ(bands.size(), 2u);
      // The band height is 0.999 x 0.001, so the bands keep a small positive height although the
      // diagram top is 0.
      EXPECT_NEAR(bands[0].y2, 0.000999, 1e-12);
    }
  }
}

TEST_F(InternalLoads, ScheduleCurveAreaStepsAndAverageTexts) {
  InternalLoad_OneClass item;
  RecordingCanvas c(5200, 2400);
  item.DrawShema(c);
  const auto d = Decoded(c);

  // The value of point i fills from point i-1's hour to point i's.
  const auto area = Select(d, 'F', 0x00FF00);
  ASSERT_EQ(area.size(), 3u);
  // Start hour, end hour and height for points 1 to 3. Point 0 has no earlier hour to fill from
  // and gives no box.
  const double expected[3][3] = {{0, 8, 1}, {8, 18, 2}, {18, 24, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(area[i].x1, expected[i][0], 1e-9);
    EXPECT_NEAR(area[i].x2, expected[i][1], 1e-9);
    EXPECT_NEAR(area[i].y2, expected[i][2], 1e-9);
  }
  const auto outlines = Select(d, 'L', 0x00EE00);
  ASSERT_EQ(outlines.size(), 8u);
  EXPECT_NEAR(outlines[2].y1, 2, 1e-9);  // across 8-18 at the value of point 2
  EXPECT_NEAR(outlines[2].x2, 18, 1e-9);

  // One outline box for the first hour's value, then one per hour.
  const auto hours = Select(d, 'B', 0x00EE00);
  ASSERT_EQ(hours.size(), 25u);
  EXPECT_NEAR(hours[0].y2, 1, 1e-9);
  // The box for hour n is at index 1 + n. An hour that starts on a schedule point takes the value
  // after it: hour 8 already has 2, hour 17 is the last with 2, and hour 18 is back at 1.
  EXPECT_NEAR(hours[1 + 5].y2, 1, 1e-9);
  EXPECT_NEAR(hours[1 + 8].y2, 2, 1e-9);
  EXPECT_NEAR(hours[1 + 17].y2, 2, 1e-9);
  EXPECT_NEAR(hours[1 + 18].y2, 1, 1e-9);
  EXPECT_NEAR(hours[1 + 23].y2, 1, 1e-9);

  std::vector<Prim> ticks;
  // Black is also used for the axes and the noon mark; only the ticks end below the time axis.
  // There is one at each inner change of value, 8 and 18, and none at 0 or 24.
  for (const Prim& p : Select(d, 'L', 0x000000))
    if (p.y2 < 0) ticks.push_back(p);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_NEAR(ticks[0].x1, 8, 1e-9);
  EXPECT_NEAR(ticks[1].x1, 18, 1e-9);
  EXPECT_NEAR(ticks[0].y2, -0.5, 1e-9);

  // Averages are printed as they stand (nothing recomputes them while drawing).
  std::vector<Prim> texts;
  for (const Prim& p : d)
    if (p.kind == 'T') texts.push_back(p);
  ASSERT_EQ(texts.size(), 3u);
  // The comma comes from the Swedish settings made by the fixture.
  for (const Prim& t : texts) EXPECT_EQ(t.text, "0,00");
  const double w = c.TextWidth("0,00");
  const double th = c.TextHeight("0,00");
  // Subtracting half the text width centres a text on its period: 4 is the middle of 0-8, 21 of
  // 18-24 and 13 of 8-18. The two outer periods are thus written before the middle one.
  EXPECT_NEAR(texts[0].x1, 4 - w / 2, 1e-9);
  EXPECT_NEAR(texts[1].x1, 21 - w / 2, 1e-9);
  EXPECT_NEAR(texts[2].x1, 13 - w / 2, 1e-9);
  // The text height is negative in this upward scale, so a positive share of it moves the text
  // below the axis.
  EXPECT_NEAR(texts[0].y1, 0.3 * th, 1e-9);
  EXPECT_LT(texts[0].y1, 0);  // below the time axis
  // Drawing errors are not passed on but end in a beep, so an empty beep list is what shows that
  // the curve was drawn to its end.
  EXPECT_TRUE(boxes_.Beeps().empty());
}

TEST_F(InternalLoads, DrawingErrorEndsTheCurveWithABeep) {
  InternalLoad_OneClass item;
  item.NrOfTimes = 255;  // the step lines reach past the last point
  RecordingCanvas c(5200, 2400);
  Integer step = 0;
  // SetMax has to come first, since it sets the canvas scale and the step that draw_kurva is
  // given. It accepts 255 points; only the curve runs past the table.
  item.SetMax(c, step);
  // The error stays inside draw_kurva: the caller sees 0 and the single beep is the only sign.
  EXPECT_EQ(ErrorNumberOf([&] { item.draw_kurva(c, step); }), 0);
  EXPECT_EQ(boxes_.Beeps().size(), 1u);
}

// ---- The store --------------------------------------------------------------------------------

TEST_F(InternalLoads, NewStoreHasOneItemPerKindPartAndFirstTwoZones) {
  InternalLoad_All_Class store;
  // Six kinds, three by three parts of the year and two zones make 108 items, one per cell.
  EXPECT_EQ(store.ItemCount(), 6u * 3 * 3 * 2);
  for (int kind = 1; kind <= 6; ++kind)
    for (int y = 0; y <= 2; ++y)
      for (int w = 0; w <= 2; ++w) {
        for (int zone = 0; zone <= 1; ++zone) {
          EXPECT_EQ(store.DataNr(kind, y, w, zone), 1);
          EXPECT_NE(store.Peek(kind, y, w, zone, 0), nullptr);
          // Peek must be used for these checks, because Data would create the item whose absence
          // is being tested.
          EXPECT_EQ(store.Peek(kind, y, w, zone, 1), nullptr);
        }
        EXPECT_EQ(store.DataNr(kind, y, w, 2), 0);
      }
  for (int y = 0; y <= 2; ++y) {
    EXPECT_EQ(store.DataNr(0, y, 1, 0), 0);
    EXPECT_EQ(store.Peek(0, y, 1, 0, 0), nullptr);
  }
  // Holds the highest zone index in use, not a number of zones: zones 0 and 1 exist and the value
  // is 1.
  EXPECT_EQ(store.NrOfZone, 1);
  EXPECT_EQ(store.SimplifiedMenu, 1);
  EXPECT_EQ(store.TempHeatsNr, 0);
}

TEST_F(InternalLoads, ReadingAnEmptySlotCreatesAnItemOfThatKindAndRaisesTheZoneCount) {
  InternalLoad_All_Class store;
  auto persons = store.Data(3, 2, 1, 5, 0);
  ASSERT_NE(persons, nullptr);
  EXPECT_EQ(persons->EnergyType, 3);
  EXPECT_EQ(store.NrOfZone, 5);
  // The store hands out the item itself: the persons of zone 5 and their schedule stay put.
  persons->PersonAntal = 12;
  persons->Power_Average(1) = 8.5f;  // W/m2 by day
  persons->MatrisValue(2) = 0.5f;
  const auto again = store.Data(3, 2, 1, 5, 0);
  EXPECT_EQ(again, persons);
  EXPECT_EQ(again->PersonAntal, 12);
  EXPECT_EQ(again->Power_Average(1), 8.5f);
  // A lower zone does not lower the count.
  store.Data(1, 1, 1, 2, 0);
  EXPECT_EQ(store.NrOfZone, 5);
  // The slot of an existing item is re-marked with the kind it is read as.
  store.Data(1, 1, 1, 0, 0)->EnergyType = 0;
  EXPECT_EQ(store.Data(1, 1, 1, 0, 0)->EnergyType, 1);
}

TEST_F(InternalLoads, StoreIndexesAreCheckedAndAFailedReadCreatesNothing) {
  InternalLoad_All_Class store;
  // Taken before the failing reads so that an item created ahead of a bounds check would be
  // noticed.
  const std::size_t items = store.ItemCount();
  // The indexes are kind, the two parts of the year, zone and slot. The limits are 6, 2, 2, 255
  // and 255, and kind 0 is a valid index even though a new store has no items there.
  const std::vector<std::array<int, 5>> outside = {{7, 0, 0, 0, 0},  {-1, 0, 0, 0, 0}, {1, 3, 0, 0, 0},
                                                   {1, 0, -1, 0, 0}, {1, 0, 0, 256, 0}, {1, 0, 0, 300, 0},
                                                   {1, 0, 0, 0, 256}, {1, 0, 0, 0, -1}};
  for (const auto& i : outside) {
    EXPECT_EQ(ErrorNumberOf([&] { store.Data(i[0], i[1], i[2], i[3], i[4]); }), 9);
  }
  EXPECT_EQ(ErrorNumberOf([&] { store.DataNr(1, 0, 0, 256) = 3; }), 9);
  EXPECT_EQ(store.ItemCount(), items);
  // Zones 256 and 300 would have raised this count if it were updated before the zone index was
  // checked.
  EXPECT_EQ(store.NrOfZone, 1);
}

TEST_F(InternalLoads, StoreCopyIsDeepAndCoversTheSourceZones) {
  InternalLoad_All_Class source;
  // The count says 2 while only slot 0 is filled below, which leaves slot 1 empty for the copy to
  // deal with.
  source.DataNr(3, 1, 1, 2) = 2;
  source.Data(3, 1, 1, 2, 0)->Name = "Personer";
  source.Data(3, 1, 1, 2, 0)->PersonANrOfTimes = 40;
  source.Data(3, 1, 1, 2, 0)->MatrisValue(3) = 0.25f;
  source.Data(1, 0, 0, 0, 0)->Name = "Belysning";
  // Differs from the default of 1 in the target, so a copied setting would show.
  source.SimplifiedMenu = 0;

  InternalLoad_All_Class target;
  target.Data(5, 1, 1, 1, 0)->Name = "old";
  target.CopyOf(source);

  EXPECT_EQ(target.NrOfZone, 2);
  EXPECT_EQ(target.SimplifiedMenu, 1);  // the public settings are not copied
  EXPECT_EQ(target.DataNr(3, 1, 1, 2), 2);
  const auto copied = target.Peek(3, 1, 1, 2, 0);
  ASSERT_NE(copied, nullptr);
  // A different address means the items themselves were duplicated, not shared between the stores.
  EXPECT_NE(copied, source.Peek(3, 1, 1, 2, 0));
  EXPECT_EQ(copied->Name, "Personer");
  EXPECT_EQ(copied->PersonANrOfTimes, 40);
  EXPECT_EQ(copied->MatrisValue(3), 0.25f);
  EXPECT_EQ(target.Peek(1, 0, 0, 0, 0)->Name, "Belysning");
  EXPECT_EQ(target.Peek(5, 1, 1, 1, 0)->Name, "");  // replaced by the source's item
  // The source's empty second item was created by reading it, and copied.
  EXPECT_NE(source.Peek(3, 1, 1, 2, 1), nullptr);
  EXPECT_NE(target.Peek(3, 1, 1, 2, 1), nullptr);
  // Editing the copy leaves the source alone.
  copied->Name = "changed";
  EXPECT_EQ(source.Peek(3, 1, 1, 2, 0)->Name, "Personer");
}

TEST_F(InternalLoads, StoreCopyEmptiesZonesBeyondTheSourceAndFailsWhole) {
  InternalLoad_All_Class source;
  InternalLoad_All_Class target;
  target.Data(2, 0, 0, 3, 0)->Name = "zon 3";
  target.DataNr(2, 0, 0, 3) = 1;
  target.CopyOf(source);
  EXPECT_EQ(target.Peek(2, 0, 0, 3, 0), nullptr);
  // Only the items of zone 3 are dropped; the count of that cell keeps its old value. A count
  // above 0 therefore does not prove that an item is there.
  EXPECT_EQ(target.DataNr(2, 0, 0, 3), 1);
  EXPECT_EQ(target.NrOfZone, 1);

  InternalLoad_All_Class other;
  other.Data(4, 0, 0, 0, 0)->Name = "kept";
  // A cell has slots 0 to 255, so a count of 300 cannot be copied. The faulty count is in zone 1,
  // yet the item in zone 0 of the same kind has to survive in the target.
  source.DataNr(4, 0, 0, 1) = 300;
  EXPECT_EQ(ErrorNumberOf([&] { other.CopyOf(source); }), 9);
  EXPECT_EQ(other.Peek(4, 0, 0, 0, 0)->Name, "kept");
}

TEST_F(InternalLoads, WorkingListLoadsOneBeyondTheCountAndWritesBack) {
  InternalLoad_All_Class store;
  store.DataNr(1, 1, 2, 1) = 2;
  store.Data(1, 1, 2, 1, 0)->Name = "A";
  store.Data(1, 1, 2, 1, 1)->Name = "B";
  store.Data(1, 1, 2, 1, 1)->PersonAntal = 7;
  store.Data(1, 1, 2, 1, 1)->Power_Average(2) = 3;  // the night

  // Loads slots 0 to the count inclusive. With a count of 2 that is 0, 1 and 2, where slot 2 is a
  // blank item ready for the next entry.
  store.SetTempHeats(1, 1, 2, 1);
  EXPECT_EQ(store.TempHeatsNr, 2);
  ASSERT_NE(store.TempHeatAt(2), nullptr);
  EXPECT_NE(store.Peek(1, 1, 2, 1, 2), nullptr);  // the extra item exists in the cell too
  EXPECT_EQ(store.TempHeatAt(0)->Name, "A");
  EXPECT_EQ(store.TempHeatAt(1)->Name, "B");
  EXPECT_EQ(store.TempHeatAt(1)->PersonAntal, 7);
  EXPECT_EQ(store.TempHeatAt(1)->Power_Average(2), 3);
  EXPECT_NE(store.TempHeatAt(1), store.Peek(1, 1, 2, 1, 1));  // copies, not the items

  // TempHeat() returns the working item selected by TempHeatsActiveNr, so the index must be set
  // before the item is edited.
  store.TempHeatsActiveNr = 1;
  store.TempHeat()->Name = "B2";
  // Raises the count to 3 and sees to it that slot 3 exists, keeping one item beyond the count.
  store.AddTempHeats();
  EXPECT_EQ(store.TempHeatsNr, 3);
  store.TempHeatAt(3)->Name = "D";
  // Writes working slots 0 to TempHeatsNr inclusive into the given cell, which need not be the one
  // they were loaded from. That is why "D" in slot 3 arrives as well.
  store.AtetchTempHeats(1, 1, 2, 4);
  EXPECT_EQ(store.Peek(1, 1, 2, 4, 1)->Name, "B2");
  EXPECT_EQ(store.Peek(1, 1, 2, 4, 1)->PersonAntal, 7);
  EXPECT_EQ(store.Peek(1, 1, 2, 4, 1)->Power_Average(2), 3);
  EXPECT_EQ(store.Peek(1, 1, 2, 4, 3)->Name, "D");
  EXPECT_EQ(store.DataNr(1, 1, 2, 4), 0);  // the count stays the dialog's
  EXPECT_EQ(store.Peek(1, 1, 2, 1, 1)->Name, "B");  // the source cell is untouched
}

TEST_F(InternalLoads, RemovingAWorkingItemMovesTheRestDown) {
  InternalLoad_All_Class store;
  store.DataNr(2, 1, 1, 0) = 2;
  store.SetTempHeats(2, 1, 1, 0);
  ASSERT_EQ(store.TempHeatsNr, 2);
  store.TempHeatAt(0)->Name = "first";
  store.TempHeatAt(1)->Name = "second";
  store.TempHeatAt(2)->Name = "third";
  // Items 1 and 2 move to 0 and 1, the count drops from 2 to 1 and slot 2 is emptied. The list
  // still has exactly one item beyond its count.
  store.SubTempHeats(0);
  EXPECT_EQ(store.TempHeatsNr, 1);
  EXPECT_EQ(store.TempHeatAt(0)->Name, "second");
  EXPECT_EQ(store.TempHeatAt(1)->Name, "third");
  EXPECT_EQ(store.TempHeatAt(2), nullptr);

  // Adding again makes a fresh item in the emptied slot; an item already there stays.
  store.AddTempHeats();
  ASSERT_NE(store.TempHeatAt(2), nullptr);
  EXPECT_EQ(store.TempHeatAt(2)->Name, "");
  const auto kept = store.TempHeatAt(2);
  // Slot 2 equals the count here, so this removes the extra item itself. The count drops to 1
  // again, and the next add has to create another item.
  store.SubTempHeats(2);
  store.AddTempHeats();
  EXPECT_NE(store.TempHeatAt(2), kept);
  const auto fresh = store.TempHeatAt(2);
  // Lowering the count by hand leaves slot 2 filled, unlike SubTempHeats. The next add raises the
  // count to 2, finds the item and keeps it with its contents.
  store.TempHeatsNr = 1;
  store.AddTempHeats();
  EXPECT_EQ(store.TempHeatAt(2), fresh);
}

TEST_F(InternalLoads, WorkingListBoundsAreCheckedBeforeAnythingChanges) {
  InternalLoad_All_Class store;
  // Adding would need slot 256, so the call must fail before the count is raised.
  store.TempHeatsNr = 255;
  EXPECT_EQ(ErrorNumberOf([&] { store.AddTempHeats(); }), 9);
  EXPECT_EQ(store.TempHeatsNr, 255);
  // DataNr checks its indexes but not the value stored. A count of 256 is refused only on loading,
  // which would need slots 0 to 256.
  store.DataNr(1, 0, 0, 0) = 256;
  store.TempHeatsNr = 0;
  EXPECT_EQ(ErrorNumberOf([&] { store.SetTempHeats(1, 0, 0, 0); }), 9);
  EXPECT_EQ(store.TempHeatsNr, 0);
  // Writing back with an empty working slot names the missing object.
  store.TempHeatsNr = 1;
  // Error 91 is the runtime's number for an object that is not set. Nothing was loaded with
  // SetTempHeats, so the working slots are empty although the count says 1.
  EXPECT_EQ(ErrorNumberOf([&] { store.AtetchTempHeats(1, 0, 0, 0); }), 91);
  // Slot 1 is the telling one, since slot 0 of this cell is filled in any new store.
  EXPECT_EQ(store.Peek(1, 0, 0, 0, 1), nullptr);
}

TEST_F(InternalLoads, ProgramWideStoreLivesUntilReset) {
  InternalLoad_All_Class& store = internalLoadStore();
  store.Data(3, 1, 1, 4, 0)->PersonAntal = 30;
  EXPECT_EQ(&internalLoadStore(), &store);
  EXPECT_EQ(internalLoadStore().Peek(3, 1, 1, 4, 0)->PersonAntal, 30);
  resetInternalLoadStore();
  // The store is fetched again after the reset instead of being read through the earlier
  // reference. It is back in its starting state: zone 4 is empty and the highest zone is 1.
  EXPECT_EQ(internalLoadStore().Peek(3, 1, 1, 4, 0), nullptr);
  EXPECT_EQ(internalLoadStore().NrOfZone, 1);
}

}  // namespace
}  // namespace qn7::test
