// The copy panel: which slot the room, type and season address, the room box's bounds, the
// preview's labels and the copy OK takes; and the name box.
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "dialogs/loads/schedules/schedule_editor_fixture.h"
#include "model/input/lv_input.h"

namespace qn7 {
namespace {

class ScheduleCopyTest : public test::ScheduleEditorTest {
 protected:
  void SetUp() override {
    ScheduleEditorTest::SetUp();
    AddTemplate("Dag");
  }
  std::shared_ptr<Shema> Store(int type, int part, int room, const char* name, Single level) {
    auto s = std::make_shared<Shema>();
    SetPoints(*s, {{0, 0}, {480, level}, {1440, 0}});
    s->Namn = name;
    group.SetLShema(1, type, part, room, s);
    return s;
  }
  ScheduleCopyPanel& panel() { return editor.CopyPanel; }
};

TEST_F(ScheduleCopyTest, TheRoomBoxStaysWithinTheEditorsRoomTypes) {
  Store(1, 1, 1, "Ett", 1);
  Store(1, 1, 3, "Tre", 3);
  OpenMode("0", 3);
  editor.MNU_Arch_Loa_lok_Click();
  EXPECT_TRUE(panel().Visible);
  EXPECT_TRUE(panel().Framerum);
  EXPECT_EQ(panel().Frrum, "3");
  EXPECT_FALSE(panel().Fr_no_gr);
  EXPECT_EQ(panel().Fr_g_text, "Tre");
  editor.frrum_Up_Click();
  EXPECT_EQ(panel().Frrum, "3");
  editor.frrum_Ned_Click();
  editor.frrum_Ned_Click();
  EXPECT_EQ(panel().Frrum, "1");
  EXPECT_EQ(panel().Fr_g_text, "Ett");
  editor.frrum_Ned_Click();
  EXPECT_EQ(panel().Frrum, "1");
  // Room 2 has no schedule; 250 lies above the editor's room types.
  panel().Frrum = "2";
  editor.Frrum_Change();
  EXPECT_TRUE(panel().Fr_no_gr);
  EXPECT_FALSE(panel().fr_ok);
  panel().Frrum = "250";
  editor.Frrum_Change();
  EXPECT_TRUE(panel().Fr_no_gr);
  editor.Frrum_LostFocus();
  EXPECT_EQ(panel().Frrum, "99");
  panel().Frrum = "x";
  editor.Frrum_LostFocus();
  EXPECT_EQ(panel().Frrum, "0");
  EXPECT_TRUE(panel().Fr_no_gr);
}

TEST_F(ScheduleCopyTest, ASingleRoomTypeHidesTheRoomFrame) {
  Store(1, 1, 1, "Ett", 1);
  OpenMode("0", 1);
  editor.OpenCopyPanel();
  EXPECT_FALSE(panel().Framerum);
  EXPECT_EQ(panel().Fr_g_text, "Ett");
  editor.FrType_Click(2);
  EXPECT_FALSE(panel().Framerum);
  EXPECT_TRUE(panel().Fr_no_gr);
}

TEST_F(ScheduleCopyTest, TheFanTypeLooksUpRoomOne) {
  Store(0, 1, 1, "Fläkt", 1);
  OpenMode("0", 3);
  editor.OpenCopyPanel();
  panel().Frrum = "0";
  editor.FrType_Click(0);
  EXPECT_EQ(panel().Frrum, "1");
  EXPECT_FALSE(panel().Framerum);
  EXPECT_EQ(panel().Fr_g_text, "Fläkt");
  EXPECT_TRUE(panel().Frame_SameYear);
}

TEST_F(ScheduleCopyTest, TheSeasonCountsOnlyWhereTheLoadVariesOverTheYear) {
  Store(2, 1, 2, "Sommar", 1);
  Store(2, 2, 2, "Vinter", 2);
  OpenMode("2", 2);
  editor.OpenCopyPanel();
  editor.FrType_Click(2);
  editor.Frår_Click(2);
  EXPECT_TRUE(panel().Frame_SameYear);
  EXPECT_EQ(panel().Fr_g_text, "Sommar");
  Lv().LI_Different_in_Year.at(1, 2, 2) = 1;
  editor.Frår_Click(2);
  EXPECT_FALSE(panel().Frame_SameYear);
  EXPECT_EQ(panel().Fr_g_text, "Vinter");
  editor.Frår_Click(1);
  EXPECT_EQ(panel().Fr_g_text, "Sommar");
}

TEST_F(ScheduleCopyTest, OkTakesACopyOfTheStoredSchedule) {
  auto stored = Store(3, 1, 2, "Kontor", 6);
  stored->MaxEVärde = 40;
  OpenMode("0", 2);
  editor.OpenCopyPanel();
  editor.FrType_Click(3);
  ASSERT_TRUE(panel().fr_ok);
  // 40 - i x 4 for i = 0..10, one decimal.
  const char* labels[11] = {"40.0", "36.0", "32.0", "28.0", "24.0", "20.0", "16.0", "12.0", "8.0", "4.0", "0.0"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(panel().Yex[i], labels[i]) << i;
  editor.fr_ok_Click();
  EXPECT_FALSE(panel().Visible);
  EXPECT_EQ(editor.Edit().Namn, "Kontor");
  editor.Edit().Mat(1, 1) = 9;
  EXPECT_FLOAT_EQ(stored->Mat(1, 1), 6);
}

TEST_F(ScheduleCopyTest, TheNameBoxRenamesOnlyOnceLoaded) {
  OpenMode("0", 2);
  editor.Namn_Change("Rum 1");
  EXPECT_EQ(editor.Edit().Namn, "Rum 1");
  editor.FormReady = 0;
  editor.Namn_Change("Översatt");
  EXPECT_EQ(editor.Edit().Namn, "Rum 1");
}

}  // namespace
}  // namespace qn7
