// The regulation text viewer's list and page placing: which page gets the scroll bar at the design
// size, where the bar's value puts a page, and that a new choice starts unscrolled.
#include "dialogs/regulation/bbr_text_viewer.h"

#include <gtest/gtest.h>

#include "platform/form_layout.h"

namespace qn7 {
namespace {

// Runs the text viewer on an in-memory layout whose header, pages and window have the design
// sizes, so the placing is computed from real heights. Choosing an entry shows one page under the
// header and works out how far it reaches below the window, which decides whether the scroll bar
// appears. Moving the bar then shifts that page by a part of this overflow. A choice has to come
// before a scroll, because the scroll uses the page and overflow it left behind.
class BbrViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Add("Head", "PictureBox");
    form.SetHeight("Head", kBbrHeadHeight);
    form.Add("SelText", "ComboBox");
    // The heights must be set before Form_Load, which already places the first page.
    for (int i = 0; i < kBbrPassages; ++i) {
      form.Add("TextImage", "Image", i);
      form.SetHeight(ControlId("TextImage", i), BbrPageHeight(i));
    }
    form.Add("ScrollPic", "VScrollBar");
    form.SetVisible("ScrollPic", false);
    viewer.Form_Load(form);
  }
  void Choose(int i) {
    form.SetListIndex("SelText", i);
    viewer.SelText_Click(form);
  }
  void Scroll(int value) {
    form.SetValue("ScrollPic", value);
    viewer.ScrollPic_Change(form);
  }
  double Top(int i) const { return form.Top(ControlId("TextImage", i)); }

  MapFormLayout form{kBbrViewerFormName, kBbrViewerWidth, kBbrViewerHeight};
  BBR_Viewer viewer;
};

TEST_F(BbrViewerTest, OpensOnTheFirstPassageUnderTheHeader) {
  ASSERT_EQ(form.ListCount("SelText"), kBbrPassages);
  EXPECT_EQ(form.List("SelText", 0), "Specifik energianvändning för lokaler");
  EXPECT_EQ(form.List("SelText", 3), "Beräkning av genomsnittlig värmegenomgångskoefficient");
  EXPECT_EQ(form.ListIndex("SelText"), 0);
  EXPECT_TRUE(form.Visible(ControlId("TextImage", 0)));
  EXPECT_EQ(Top(0), kBbrHeadHeight);
  EXPECT_FALSE(form.Visible("ScrollPic"));
}

TEST_F(BbrViewerTest, OnlyTheFourthPassageNeedsTheScrollBarAtTheDesignSize) {
  for (int i = 0; i < kBbrPassages; ++i) {
    Choose(i);
    for (int j = 0; j < kBbrPassages; ++j) EXPECT_EQ(form.Visible(ControlId("TextImage", j)), i == j) << i;
    EXPECT_EQ(form.Visible("ScrollPic"), i == 3) << i;
  }
  Choose(3);
  // The overflow is header height plus page height minus window height, as the end position in the
  // next test confirms.
  EXPECT_FLOAT_EQ(viewer.Overflow(), 2955.0f);
}

TEST_F(BbrViewerTest, TheBarSlidesThePageAndANewChoiceStartsUnscrolled) {
  Choose(3);
  Scroll(0);
  // The scroll handler places the page 2 units higher than a fresh choice does, even at value 0.
  EXPECT_DOUBLE_EQ(Top(3), kBbrHeadHeight - 2);
  Scroll(10);
  // 10 is the end of the bar: the page has moved up by the whole overflow and its lower edge
  // stands 2 units above the window's.
  EXPECT_DOUBLE_EQ(Top(3) + BbrPageHeight(3), kBbrViewerHeight - 2);
  Scroll(4);
  // Value 4 moves the page by 4/10 of 2955, which is 1182, plus the fixed 2.
  EXPECT_DOUBLE_EQ(Top(3), kBbrHeadHeight - 4 * 2955.0 / 10 - 2);
  Choose(1);
  EXPECT_EQ(Top(1), kBbrHeadHeight);
  // The bar keeps its old value while the page starts unscrolled, so the value alone does not tell
  // where a page stands.
  EXPECT_EQ(form.Value("ScrollPic"), 4);
  // A taller window: recomputed at the next choice only.
  form.SetScaleSize(kBbrViewerWidth, 20000);
  EXPECT_FALSE(form.Visible("ScrollPic"));
  Choose(3);
  EXPECT_FALSE(form.Visible("ScrollPic"));
}

TEST_F(BbrViewerTest, EveryPassageHasItsOwnPageText) {
  for (int i = 0; i < kBbrPassages; ++i) {
    EXPECT_GT(BbrPassageText(i).size(), 100u) << i;
    // Comparing with the earlier passages only covers each pair once and leaves out a passage
    // against itself.
    for (int j = 0; j < i; ++j) EXPECT_NE(BbrPassageText(i), BbrPassageText(j)) << i;
  }
  EXPECT_THROW(BbrPassageTitle(5), std::exception);
}

}  // namespace
}  // namespace qn7
