// The simple mean U-value dialog's lists and picture, on a model of its own: typed counts, the
// rows a family answers (also for groups it does not have), point groups listed only where they
// exist, the area written back, and the definition picture inside its area.
#include "model/envelope/um_simple_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/envelope/um_class.h"
#include "model/envelope/um_definition_picture.h"
#include "platform/canvas.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using Texts = std::vector<std::string>;

class UmSimpleLists : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(UmSimpleLists, ATypedCountIsTheLeadingNumberAsA16BitInteger) {
  struct Case {
    const char* typed;
    Integer count;
  };
  const Case cases[] = {
      {"3", 3},     {"-2", -2}, {"", 0},         {"abc", 0},      {"12 st", 12},
      {"2,6", 3},   // a decimal comma reads as a point; rounded to the nearest
      {"2.5", 2},   // halves to even
      {"32767", 32767},
      {"40000", 0},  // beyond the 16-bit range: no count
      {"-1e9", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(UmSimpleTypedCount(c.typed), c.count) << c.typed;
}

TEST_F(UmSimpleLists, LinearRowsShowWhatTheModelAnswersForEveryTypedGroup) {
  UmClass fresh;
  // A new model keeps an empty group 1 in its storage; groups above it read as no name and 0.
  const UmSimpleRows three = UmSimpleLinearRows(fresh, "3");
  EXPECT_EQ(three.names, (Texts{"", "", ""}));
  EXPECT_EQ(three.values, (Texts{"0", "0", "0"}));
  EXPECT_EQ(three.sizes, (Texts{"0", "0", "0"}));
  for (const char* none : {"0", "-2", "", "x"}) {
    const UmSimpleRows rows = UmSimpleLinearRows(fresh, none);
    EXPECT_TRUE(rows.names.empty() && rows.values.empty() && rows.sizes.empty()) << none;
  }
  EXPECT_EQ(fresh.Length_Bridge_Nr(), 0);  // listing adds no group

  UmClass um;
  um.Length_Bridge_Check(2);
  um.SetLength_Bridge_Name(1, "Bjälklagskant");
  um.SetLength_Bridge_Uvalue(1, 0.05f);
  um.SetLength_Bridge_Length(1, 12.5f);
  um.SetLength_Bridge_Name(2, "Fönstersmyg");
  um.SetLength_Bridge_Uvalue(2, 1.2f);
  um.SetLength_Bridge_Length(2, 40);
  const UmSimpleRows rows = UmSimpleLinearRows(um, "2");
  EXPECT_EQ(rows.names, (Texts{"Bjälklagskant", "Fönstersmyg"}));
  EXPECT_EQ(rows.values, (Texts{"0.05", "1.2"}));
  EXPECT_EQ(rows.sizes, (Texts{"12.5", "40"}));
}

TEST_F(UmSimpleLists, PointRowsListOnlyTheGroupsTheModelHas) {
  popt().Language().SetStrings(4157, "Ny punktformig köldbrygga som nr");
  UmClass fresh;
  for (const char* typed : {"1", "3"}) EXPECT_TRUE(UmSimplePointRows(fresh, typed).names.empty()) << typed;
  // Asking for group 1 would have made the model add one.
  EXPECT_EQ(fresh.Point_Bridge_Nr(), 0);

  UmClass um;
  um.SetPoint_Bridge_Nr(2);
  um.SetPoint_Bridge_Uvalue(2, 0.35f);
  const UmSimpleRows all = UmSimplePointRows(um, "5");
  ASSERT_EQ(all.names.size(), 2u);
  EXPECT_EQ(all.names[0], "Ny punktformig köldbrygga som nr1");
  EXPECT_EQ(all.values, (Texts{"1", "0.35"}));
  EXPECT_TRUE(all.sizes.empty());
  EXPECT_EQ(UmSimplePointRows(um, "1").names.size(), 1u);
  EXPECT_EQ(um.Point_Bridge_Nr(), 2);
}

TEST_F(UmSimpleLists, AreaRowsAndTheAreaWrittenBack) {
  UmClass fresh;
  EXPECT_TRUE(UmSimpleAreaRows(fresh).names.empty());
  UmSimpleStoreArea(fresh, 1, "3");  // no group: nothing is written, nothing grows
  EXPECT_EQ(fresh.Area_Bridge_Nr(), 0);
  EXPECT_EQ(fresh.Area_Bridge_Area(1), 0.0f);

  UmClass um;
  um.SetArea_Bridge_Nr(2);
  um.SetArea_Bridge_Name(1, "Pelare");
  um.SetArea_Bridge_Area(1, 0.5f);
  const UmSimpleRows rows = UmSimpleAreaRows(um);
  EXPECT_EQ(rows.names, (Texts{"Pelare", ""}));
  EXPECT_EQ(rows.sizes, (Texts{"0.5", "0"}));
  EXPECT_TRUE(rows.values.empty());
  UmSimpleStoreArea(um, 2, "3,25");
  EXPECT_EQ(um.Area_Bridge_Area(2), 3.25f);
  UmSimpleStoreArea(um, 3, "7");
  EXPECT_EQ(um.Area_Bridge_Nr(), 2);
  // Um = (sum Ui·Ai + sum lk·ψk + sum χj) / Aom: the dialog's model has no enclosing area
  // (Aom = 0), so the quotient is undefined whatever its groups hold.
  EXPECT_EQ(um.Value(), "UNDEF");
}

TEST_F(UmSimpleLists, TheDefinitionPictureFitsItsArea) {
  ASSERT_GE(UmDefinitionLines().size(), 8u);
  EXPECT_EQ(UmDefinitionLines()[1].rfind("Um = (Σ Ui·Ai + Σ lk·ψk + Σ χj) / Aom", 0), 0u);
  const ApproximateFontMetrics metrics;
  struct Case {
    double width, height;
  };
  std::vector<double> sizes;
  for (const Case c : {Case{2000, 1500}, Case{9500, 6400}, Case{40000, 30000}}) {
    SCOPED_TRACE(c.width);
    RecordingCanvas picture(c.width, c.height);
    DrawUmDefinition(picture);
    std::vector<std::string> drawn;
    double size = 0;
    for (const CanvasOp& op : picture.Ops()) {
      const auto* text = std::get_if<TextOp>(&op);
      if (text == nullptr) continue;
      drawn.push_back(text->text);
      size = text->font.size;
      EXPECT_GE(text->at.x, 0);
      EXPECT_GE(text->at.y, 0);
      EXPECT_LE(text->at.x + metrics.LineWidthTwips(text->font, text->text), c.width) << text->text;
      EXPECT_LE(text->at.y + metrics.LineHeightTwips(text->font), c.height) << text->text;
    }
    Texts expected;
    for (const std::string& line : UmDefinitionLines())
      if (!line.empty()) expected.push_back(line);
    EXPECT_EQ(drawn, expected);
    sizes.push_back(size);
  }
  // The text grows with the area up to 12 pt.
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_LT(sizes[0], sizes[1]);
  EXPECT_LE(sizes[1], sizes[2]);
  EXPECT_EQ(sizes[2], 12.0);
  RecordingCanvas empty(0, 0);
  DrawUmDefinition(empty);
  EXPECT_TRUE(empty.Ops().empty());
}

}  // namespace
}  // namespace qn7
