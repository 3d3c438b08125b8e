#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "printing/life_cycle_print.h"
#include "printing/recording_printer_fixture.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr double kCm = 1440.0 / 2.54;

class LifeCyclePrintTest : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    for (const auto& [n, text] : std::vector<std::pair<Integer, const char*>>{
             {705, "Aktuellt objekt"}, {728, "Referensobjekt"}, {741, "Resultat"}, {713, "Kyla"},
             {723, "Egna kommentarer"}, {787, " Kommentarer"}, {740, "Livscykelekonomi"}})
      popt().Language().SetStrings(n, text);
  }
  static LifeCyclePrintInput Input() {
    LifeCyclePrintInput in;
    LifeCycleObjectTexts& p = in.present;
    p.energy[0] = "10", p.energy[1] = "2", p.energy[2] = "1";
    for (auto& price : p.price) price = "0.5";
    p.cost[0] = "5000", p.cost[1] = "1000", p.cost[2] = "500";
    for (auto& change : p.change) change = "0";
    p.maintenance = "0", p.running = "6500", p.present = "28141", p.investment = "0", p.rate = "5", p.period = "5";
    p.total = "28141";
    p.comment = "Egna kommentarer";
    in.reference.värmemängd = 12.0f;
    in.reference.pris.at(0) = 0.5f;
    in.reference.Kost.at(0) = 6000.0f;
    in.referenceCost[0] = "6000";
    in.referenceRunning = "6000";
    in.referencePresent = "25976";
    in.referenceTotal = "25976";
    return in;
  }
  // The pictures painted on the one page of the last document, top first.
  static std::vector<const PictureOp*> Blocks(const RecordingPrinter& printer) {
    std::vector<const PictureOp*> blocks;
    EXPECT_EQ(printer.Documents().size(), 1u);
    if (printer.Documents().empty() || printer.Documents().back().pages.size() != 1) return blocks;
    for (const CanvasOp& op : printer.Documents().back().pages.front().ops)
      if (const auto* p = std::get_if<PictureOp>(&op)) blocks.push_back(p);
    return blocks;
  }
  static std::set<std::string> Texts(const PictureOp& block) {
    std::set<std::string> texts;
    for (const CanvasOp& op : block.picture->drawing->ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.insert(t->text);
    return texts;
  }
  static std::set<Long> BandColours(const PictureOp& block) {
    std::set<Long> colours;
    for (const CanvasOp& op : block.picture->drawing->ops)
      if (const auto* r = std::get_if<RectOp>(&op); r && r->brush.style == fill_style::Solid) colours.insert(r->brush.colour);
    return colours;
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(LifeCyclePrintTest, SubStringShowsTheDecimalsOfItsOperands) {
  struct Case {
    Variant first, second;
    int decimals;
    const char* expected;
  };
  const Case table[] = {
      {Variant(12.5f), Variant("10"), 2, "2.50"},   // a Single always has the decimals
      {Variant("12"), Variant("10"), 2, "2"},       // two texts without a decimal sign have none
      {Variant("12.5"), Variant("10"), 2, "2.50"},  // a text with one has them
      {Variant(12.5f), Variant("10"), 7, ""},       // more than 6 decimals give nothing
      {Variant(Integer{5}), Variant(Long{2}), 3, "3"},
      {Variant("abc"), Variant("1"), 0, "-1"},      // a first text that is no number counts 0
      {Variant(0.1f), Variant("0.35"), 3, "-0.250"},
  };
  for (const Case& c : table)
    EXPECT_EQ(SubString(c.first, c.second, c.decimals), c.expected) << c.first.ToString() << " - " << c.second.ToString();
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  EXPECT_EQ(SubString(Variant(12.5f), Variant("10"), 2), "2,50");
  EXPECT_EQ(SubString(Variant(Integer{5}), Variant("2,5"), 2), "2,50");
}

TEST_F(LifeCyclePrintTest, WithoutComparisonThePageHoldsThePresentObjectAtSixCentimetres) {
  LifeCyclePrintInput in = Input();
  in.presentCooling = true;
  PrintLifeCycleEconomy(in);
  const std::vector<const PictureOp*> blocks = Blocks(*printer_);
  // The page frame carries the title, once.
  int titles = 0;
  for (const CanvasOp& op : printer_->Documents().back().pages.front().ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titles += t->text == "Livscykelekonomi";
  EXPECT_EQ(titles, 1);
  ASSERT_EQ(blocks.size(), 1u);
  // At the prepared scale, as the frame's cells.
  EXPECT_NEAR(blocks[0]->at.x, 2 * kCm * popt().prints().Scale_X1, 1);
  EXPECT_NEAR(blocks[0]->at.y, 6 * kCm * popt().prints().Scale_Y1, 1);
  const std::set<std::string> texts = Texts(*blocks[0]);
  EXPECT_TRUE(texts.count("Aktuellt objekt"));
  EXPECT_TRUE(texts.count("Kyla"));
  EXPECT_TRUE(texts.count("5000"));
  // The comment is the new project's: no comments box.
  EXPECT_FALSE(texts.count(" Kommentarer"));
  // Colour printing off: every band white.
  EXPECT_EQ(BandColours(*blocks[0]), (std::set<Long>{kColourWhite}));
}

// The default comment of a new project made in either language is no comment of the user's: a
// project made in Swedish and printed in English shows no "Kalkyl".
TEST_F(LifeCyclePrintTest, TheDefaultCommentOfEitherLanguageGetsNoCommentsBox) {
  for (const char* comment : {"Kalkyl", "Calculation"}) {
    SCOPED_TRACE(comment);
    SetUp();  // a printer of its own for each
    LifeCyclePrintInput in = Input();
    in.present.comment = comment;
    PrintLifeCycleEconomy(in);
    const std::set<std::string> texts = Texts(*Blocks(*printer_).at(0));
    EXPECT_FALSE(texts.count(comment));
    EXPECT_FALSE(texts.count(" Kommentarer"));
  }
}

TEST_F(LifeCyclePrintTest, WithComparisonReferencePresentAndResultDownThePage) {
  LifeCyclePrintInput in = Input();
  in.compare = true;
  in.colour = true;
  in.presentCooling = true;
  in.referenceCooling = false;
  in.resultCooling = false;
  in.present.comment = "Tilläggsisolering";
  in.investmentDifference = "0";
  in.result = "-2165";
  in.payback = "-";
  PrintLifeCycleEconomy(in);
  const std::vector<const PictureOp*> blocks = Blocks(*printer_);
  ASSERT_EQ(blocks.size(), 3u);
  // Painted present (13 cm), reference (6 cm), result (20 cm).
  const double sy = popt().prints().Scale_Y1;
  EXPECT_NEAR(blocks[0]->at.y, 13 * kCm * sy, 1);
  EXPECT_NEAR(blocks[1]->at.y, 6 * kCm * sy, 1);
  EXPECT_NEAR(blocks[2]->at.y, 20 * kCm * sy, 1);
  const std::set<std::string> present = Texts(*blocks[0]);
  const std::set<std::string> reference = Texts(*blocks[1]);
  const std::set<std::string> result = Texts(*blocks[2]);
  EXPECT_TRUE(present.count("Kyla"));
  EXPECT_TRUE(present.count(" Kommentarer"));
  EXPECT_TRUE(present.count("Tilläggsisolering"));
  EXPECT_TRUE(reference.count("Referensobjekt"));
  EXPECT_FALSE(reference.count("Kyla"));  // taken without cooling
  EXPECT_TRUE(reference.count("12.00"));  // the stored energy, two decimals
  EXPECT_TRUE(reference.count("6000"));   // the window's reference cell
  // Reference minus present: 12.00 - 10 = 2.00 MWh; 6000 - 5000 = 1000.00 kr; 6000 - 6500 = -500.
  EXPECT_TRUE(result.count("2.00"));
  EXPECT_TRUE(result.count("1000.00"));
  EXPECT_TRUE(result.count("-500"));
  EXPECT_TRUE(result.count("-2165"));
  EXPECT_FALSE(result.count("Kyla"));
  // The heat, electricity and cost bands in colour; no cooling band in the reference.
  EXPECT_EQ(BandColours(*blocks[0]), (std::set<Long>{kLifeCycleHeatBand, kLifeCycleElectricityBand,
                                                     kLifeCycleCoolingBand, kLifeCycleCostBand}));
  EXPECT_EQ(BandColours(*blocks[1]),
            (std::set<Long>{kLifeCycleHeatBand, kLifeCycleElectricityBand, kLifeCycleCostBand}));
  // Light orange is red 255, green 192, blue 128.
  EXPECT_EQ(kLifeCycleHeatBand, 0x80C0FF);
}

}  // namespace
}  // namespace qn7
