// The named legend styles of a user chart: their list, their edit transfer and what each style
// does to the chart's legend.
#include <gtest/gtest.h>

#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/charts/legends.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// The legend edit window's controls, named as the window names them.
void AddLegendEditControls(MapFormAccess& form) {
  // The legend methods reach their controls by name and fail on a form that lacks one, so the
  // controls they touch have to be added here.
  form.Add("LegendStyleName", "TextBox");
  for (const char* list : {"LegendHorzAlignment", "LegendOrientation", "LegendVertAlignment", "LegendLocationType"})
    form.Add(list, "ComboBox");
  for (const char* box : {"LegendWordWrap", "LegendFontBold", "LegendFontItalic", "LegendStrikethrue", "LegendFontUnderline"})
    form.Add(box, "CheckBox");
  // Starts hidden, so that finding it visible after ViewToEdit proves the call showed it.
  form.Add("Legent_def", "Frame").visible = false;
  // Box k belongs to Scales[k + 1]: box 0 shows Scales[1], and box 2 is read back into Scales[3].
  for (int k = 0; k < 4; ++k) form.Add("scal", "TextBox", k);
  form.Add("LegendFontName", "TextBox");
  form.Add("LegendFontsize", "TextBox");
  form.Add("SubLegend", "CommandButton");
  form.Add("Addlegend", "CommandButton");
  // Two lists share one name and differ by index; adding a style must refill both.
  form.Add("LegentList", "ComboBox", 0);
  form.Add("LegentList", "ComboBox", 1);
}

class LegendStyles : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Language().SetStrings(9143, "Högst 64");
    AddLegendEditControls(form);
  }
  MapFormAccess form{"GraphOption"};
  ScriptedMessageBoxes boxes;
  Legends legends;
};

TEST_F(LegendStyles, EachStyleCodeReachesTheChartAsItsOwnValue) {
  // Code (the list position) → the chart's value, from the edit window's lists.
  struct Row {
    Long location, locationValue;
  };
  const Row locations[] = {{0, 6}, {1, 5}, {2, 7}, {3, 8}, {4, 3}, {5, 4}, {6, 1}, {7, 0}, {8, 2}};
  for (const Row& r : locations) {
    // A new chart for each code, so a setter that did nothing could not pass on the value left by
    // the row before.
    RecordingChart chart;
    Legends::SetLocationTypeToChart(chart, r.location);
    EXPECT_EQ(chart.LegendLocationType(), r.locationValue) << r.location;
  }
  RecordingChart unchanged;
  // Code 9 is one past the last location code, 8. The chart must keep the 4 it was given: an
  // unknown code changes nothing.
  unchanged.SetLegendLocationType(4);
  Legends::SetLocationTypeToChart(unchanged, 9);
  EXPECT_EQ(unchanged.LegendLocationType(), 4);

  // The code is a list position and not the chart's value: position 0 reads "Orientation Down" and
  // must reach the chart as 3.
  const std::pair<Long, int> orientations[] = {{0, 3}, {1, 0}, {2, 2}, {3, 1}};
  for (const auto& [code, value] : orientations) {
    RecordingChart chart;
    Legends::SetOrientationToChart(chart, code);
    EXPECT_EQ(chart.LegendLayout().orientation, value) << code;
  }
  const std::pair<Long, int> verticals[] = {{0, 1}, {1, 2}, {2, 0}};
  for (const auto& [code, value] : verticals) {
    RecordingChart chart;
    Legends::SetVertAlignmentToChart(chart, code);
    EXPECT_EQ(chart.LegendLayout().vertAlignment, value) << code;
  }
  const std::pair<Long, int> horizontals[] = {{0, 2}, {1, 3}, {2, 4}, {3, 0}, {4, 1}};
  for (const auto& [code, value] : horizontals) {
    RecordingChart chart;
    Legends::SetHorzAlignmentToChart(chart, code);
    EXPECT_EQ(chart.LegendLayout().horzAlignment, value) << code;
  }

  // The lists show the codes' texts in code order.
  legends.SetSelectebly(form);
  EXPECT_EQ(form.ListCount("LegendLocationType"), 9);
  EXPECT_EQ(form.List("LegendLocationType", 3), "Location Type Custom");
  EXPECT_EQ(form.List("LegendHorzAlignment", 4), "Horizontal Alignment Right");
  EXPECT_EQ(form.List("LegendOrientation", 0), "Orientation Down");
  EXPECT_EQ(form.List("LegendVertAlignment", 2), "Vertical Alignment Top");
}

TEST_F(LegendStyles, AStyleOnTheChartSetsFontBoxPlaceAndFreeRectangle) {
  // A reference into the list, so later changes to s reach the next SetToChart call without being
  // stored again.
  LegendStyle& s = legends.Style(1);
  s.FontName = "Verdana";
  s.Fontsize = 9.5f;
  // The effect is a sum of bits, 256 for strike-through and 512 for underline; the font style
  // below is 1 for bold plus 2 for italic, so 3 is both.
  s.FontEffekt = 512;
  s.FontStyle = 3;
  s.FontColor = 0x0000FF;
  s.Background = 1;
  s.BackgroundColor = 0x00FFFF;
  s.VertAlignment = 2;
  s.WordWrap = 1;
  s.LocationType = 3;
  // Entry 0 takes no part; entries 1 to 4 become the chart's rectangle in that order.
  s.Scales = {0, 100, 200, 3000, 1500};
  RecordingChart chart;
  // Hidden first, so the check below proves that applying a style switches the legend on.
  chart.SetShowLegend(false);
  legends.SetToChart(chart);
  EXPECT_TRUE(chart.ShowLegend());
  EXPECT_EQ(chart.LegendLocationType(), legend_location::Custom);
  EXPECT_EQ(chart.LegendRect(), (ChartRect{100, 200, 3000, 1500}));
  EXPECT_EQ(chart.LegendFont(), (ChartFont{"Verdana", 9.5, 3, 512, 0x0000FF}));
  // Right-aligned whatever the style says; the style's vertical code 2 is the chart's top (0).
  EXPECT_EQ(chart.LegendLayout(), (LegendTextLayout{1, 0, 3, true}));
  EXPECT_EQ(chart.LegendBackdrop(), (ChartFill{1, brush_style::Solid, 0x00FFFF}));

  // Top right (8) leaves the free rectangle alone; no background: no fill.
  s.LocationType = 8;
  s.Background = 0;
  RecordingChart other;
  // Numbers unlike the style's 100, 200, 3000 and 1500, so a rectangle written in spite of the
  // place code would show.
  other.SetLegendRect({1, 2, 3, 4});
  legends.SetToChart(other);
  EXPECT_EQ(other.LegendLocationType(), legend_location::TopRight);
  EXPECT_EQ(other.LegendRect(), (ChartRect{1, 2, 3, 4}));
  EXPECT_EQ(other.LegendBackdrop().fillStyle, 0);
  EXPECT_EQ(test::ErrorNumberOf([&] { legends.SetToChart(other, 66); }), 9);
}

TEST_F(LegendStyles, TheListAddsCopiesDeletesAndFindsStylesByName) {
  EXPECT_EQ(legends.Count, 1);
  EXPECT_EQ(legends.Style(1).Name, "Standard");
  // Marks style 1, so that finding the same value in style 2 proves the new style was copied.
  legends.Style(1).Background = 1;
  legends.Additem(form);
  EXPECT_EQ(legends.Count, 2);
  EXPECT_EQ(legends.Present, 2);
  EXPECT_EQ(legends.Style(2).Name, "Legend nr 2");
  EXPECT_EQ(legends.Style(2).Background, 1);
  EXPECT_EQ(legends.Style(2).Fontsize, 14.0f);
  for (int e = 0; e < 2; ++e) {
    EXPECT_EQ(form.ListCount(ControlId("LegentList", e)), 2);
    // The list index is the style number less one: the new style 2 is selected at index 1.
    EXPECT_EQ(form.ListIndex(ControlId("LegentList", e)), 1);
  }
  legends.Additem(form);
  legends.Style(2).Name = "Standard";  // two styles of one name: the lower number wins
  legends.SetPresent("Standard");
  EXPECT_EQ(legends.Present, 1);
  // A name that no style has leaves the present style as it was.
  legends.SetPresent("Ingen sådan");
  EXPECT_EQ(legends.Present, 1);

  legends.SubItem(form, 3);  // the last of three
  EXPECT_EQ(legends.Count, 2);
  EXPECT_EQ(legends.Present, 3);
  // Two styles are left: the first call removes one, and the second is refused with a message
  // because one style has to remain.
  legends.SubItem(form, 1);
  legends.SubItem(form, 1);
  EXPECT_EQ(legends.Count, 1);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"You cant delete the last legend!"});

  // Room for 64 styles: the 65th is refused with a message.
  while (legends.Count < 64) legends.Additem(form);
  // A full list hides the add button here; deleting stays possible.
  legends.ViewData(form);
  EXPECT_FALSE(form.Visible("Addlegend"));
  EXPECT_TRUE(form.Visible("SubLegend"));
  // Calls past the hidden button: Additem has its own limit, so the count stays at 64 and text
  // 9143 is shown.
  legends.Additem(form);
  EXPECT_EQ(legends.Count, 64);
  EXPECT_EQ(boxes.Prompts().back(), "Högst 64");
}

TEST_F(LegendStyles, TheEditWindowShowsAStyleAndReadsItBackWithTheUsersDecimalSign) {
  ScopedLocaleSigns comma(swedishLocaleSigns());
  legends.SetSelectebly(form);
  LegendStyle& s = legends.Style(1);
  s.FontStyle = 2;
  s.FontEffekt = 256 + 512;
  s.LocationType = 5;
  s.Scales = {0, 1.5f, 0, 6000, 2000};
  legends.ViewToEdit(form, 1);
  // Slot 0 holds the copy of the style being edited, so real styles are numbered from 1.
  EXPECT_EQ(legends.Style(0), s);
  EXPECT_EQ(form.Text(ControlId("scal", 0)), "1,5");
  EXPECT_EQ(form.Text("LegendFontsize"), "14,0");
  EXPECT_EQ(form.Value("LegendFontItalic"), 1);
  EXPECT_EQ(form.Value("LegendFontBold"), 0);
  EXPECT_EQ(form.Value("LegendStrikethrue"), 1);
  EXPECT_EQ(form.ListIndex("LegendLocationType"), 5);
  EXPECT_TRUE(form.Visible("Legent_def"));

  form.SetText("LegendStyleName", "Ny stil");
  // Typed with a point although the sign in use is a comma; both forms must be read, as "1,5" in
  // box 0 is left untouched.
  form.SetText(ControlId("scal", 2), "4500.5");
  // Bold adds 1 to the italic 2, giving 3. Clearing underline takes 512 from 768 and leaves the
  // strike-through bit, 256.
  form.SetValue("LegendFontBold", 1);
  form.SetValue("LegendFontUnderline", 0);
  legends.GetDataFromEdit(form, 1);
  EXPECT_EQ(s.Name, "Ny stil");
  EXPECT_EQ(s.Scales[1], 1.5f);  // "1,5" as it was shown
  EXPECT_EQ(s.Scales[3], 4500.5f);
  EXPECT_EQ(s.Fontsize, 14.0f);  // "14,0"
  EXPECT_EQ(s.FontStyle, 3);
  EXPECT_EQ(s.FontEffekt, 256);
  EXPECT_EQ(s.LocationType, 5);

  // Only the name box exists, so ViewToEdit writes the name and then fails at the next control.
  // What was already written stays; nothing is rolled back.
  MapFormAccess lacking("Other");
  lacking.Add("LegendStyleName", "TextBox");
  EXPECT_NE(test::ErrorNumberOf([&] { legends.ViewToEdit(lacking, 1); }), 0);
  EXPECT_EQ(lacking.Text("LegendStyleName"), "Ny stil");  // the steps before the missing control
}

}  // namespace
}  // namespace qn7
