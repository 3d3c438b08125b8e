// The site look-up on the shipped locality file: the four modes, the county then locality
// choice, the search box, the map click; the description and the marker.
#include "dialogs/climate/site_lookup_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SiteLookup : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Adress().Climate().Dir = (std::filesystem::path(QN7_BUILD_DATA_DIR) / "Climate").string();
    form.Add("Combo1", "ComboBox");
    form.Add("Label1", "Label").caption = "Label1";
    for (int i = 0; i < 2; ++i) {
      form.Add("List1", "ListBox", i);
      form.Add("Text3", "TextBox", i);
    }
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (name == "Combo1" && event == "Click") dialog.Combo1_Click(form);
      if (name == "List1" && event == "Click") dialog.List1_Click(form, index);
      if (name == "Text3" && event == "Change") dialog.Text3_Change(form, index);
    });
    dialog.Picture1 = &map;
  }
  // The last red disc of the map, if any: the marker.
  const EllipseOp* Marker() const {
    const EllipseOp* found = nullptr;
    for (const CanvasOp& op : map.Ops())
      if (const auto* e = std::get_if<EllipseOp>(&op); e && e->brush.colour == MakeColour(255, 0, 0)) found = e;
    return found;
  }

  MapFormAccess form{kStandardClimateFilesName};
  RecordingCanvas map{4215, 7935};
  SiteLookupDialog dialog;
};

TEST_F(SiteLookup, OpensOnTheFirstClimateFileLocalityWithoutAMarker) {
  dialog.Form_Load(form);
  ASSERT_GT(dialog.table().Antal, 100);
  EXPECT_EQ(form.ListCount("Combo1"), 4);
  EXPECT_EQ(form.ListIndex("Combo1"), 0);
  EXPECT_EQ(form.ListCount(ControlId("List1", 0)), dialog.table().AskCount());
  EXPECT_EQ(form.ListIndex(ControlId("List1", 0)), 0);
  EXPECT_GT(dialog.ShownRecord, 0);
  EXPECT_EQ(form.Caption("Label1"), dialog.table().GetInfo(static_cast<Integer>(dialog.ShownRecord)));
  EXPECT_EQ(Marker(), nullptr);
  EXPECT_EQ(map.ScaleLeft(), 7);
  EXPECT_EQ(map.ScaleTop(), 69);
}

TEST_F(SiteLookup, CountyThenLocalityAndTheSearchBox) {
  dialog.Form_Load(form);
  form.SetListIndex("Combo1", 2);
  EXPECT_EQ(dialog.ListHeight, 2400);
  const int counties = form.ListCount(ControlId("List1", 0));
  ASSERT_GT(counties, 10);
  const std::string before = form.Caption("Label1");
  form.SetListIndex(ControlId("List1", 0), 3);
  ASSERT_GT(form.ListCount(ControlId("List1", 1)), 0);
  EXPECT_EQ(form.Caption("Label1"), before);  // a county alone describes nothing
  form.SetListIndex(ControlId("List1", 1), 0);
  const Long record = dialog.ShownRecord;
  ASSERT_GT(record, 0);
  const PostNr_Class& t = dialog.table();
  EXPECT_EQ(t.LanName(t.Record(record).Lan), form.List(ControlId("List1", 0), 3));
  ASSERT_NE(Marker(), nullptr);
  // Marked where the map bends the locality's position: x = longitude - (latitude - 15) / 50.
  const double lat = t.GetLatitude(static_cast<Integer>(record));
  EXPECT_NEAR(Marker()->centre.x, map.ToTwipsX(LookupMapX(lat, t.Getlongitud(static_cast<Integer>(record)))), 1e-6);
  // Typing selects an entry without a look-up: the description stays, the marker goes.
  form.SetListIndex("Combo1", 1);
  const std::string described = form.Caption("Label1");
  form.SetText(ControlId("Text3", 0), "Stock");
  const int row = form.ListIndex(ControlId("List1", 0));
  ASSERT_GE(row, 0);
  EXPECT_EQ(form.List(ControlId("List1", 0), row).rfind("Stock", 0), 0u);
  EXPECT_EQ(form.Caption("Label1"), described);
  EXPECT_EQ(Marker(), nullptr);
}

TEST_F(SiteLookup, AMapClickPicksTheNearestAndMarksThePointClicked) {
  dialog.Form_Load(form);
  form.SetListIndex("Combo1", 3);
  // A click at 59.33 N in map units where 18.06 E lies: x = 18.06 - (59.33 - 15) / 50.
  const double x = LookupMapX(59.33, 18.06);
  dialog.Picture1_MouseDown(form, x, 59.33);
  const PostNr_Class& t = dialog.table();
  const Long nearest = t.GetNearestCity(59.33f, static_cast<Single>(LookupLongitude(x, 59.33)));
  EXPECT_EQ(dialog.ShownRecord, nearest);
  const int row = form.ListIndex(ControlId("List1", 0));
  ASSERT_GE(row, 0);
  EXPECT_EQ(form.List(ControlId("List1", 0), row), t.PostNrText(nearest));
  ASSERT_NE(Marker(), nullptr);
  EXPECT_NEAR(Marker()->centre.x, map.ToTwipsX(x), 1e-6);
  EXPECT_NEAR(Marker()->centre.y, map.ToTwipsY(59.33), 1e-6);
}

}  // namespace
}  // namespace qn7
