// The requirement table a version shows is the one its check applies: for every version with a
// table and every building kind, the primary-energy figure and the mean U-value read from the
// text equal GetMaxPrimärenergital and U_medel of each building code of that kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "regulation/versions/bbr25_28.h"
#include "regulation/versions/bbr29.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace requirement_table_limits_test {

constexpr Single kNoLimit = 9999.0f;

// The figure a cell leads with: "Inget krav" is no limit, else the number before the first
// carriage return, written with a decimal comma.
Single LeadingFigure(const std::string& cell) {
  if (cell.rfind("Inget krav", 0) == 0) return kNoLimit;
  std::string number = cell.substr(0, cell.find('\r'));
  for (char& c : number)
    if (c == ',') c = '.';
  std::size_t used = 0;
  const Single value = std::stof(number, &used);
  EXPECT_EQ(used, number.size()) << "not a figure: " << cell.substr(0, 40);
  return value;
}

struct Kind {
  int row;
  const char* name;
  std::vector<Integer> codes;  // type x 100 + 10 x (above 50 m²) + electric heating
};

const Kind kKinds[] = {
    {3, "Småhus", {110, 111}},
    {4, "Småhus där Atemp är mindre än 50 m²", {100, 101}},
    {5, "Flerbostadshus", {200, 201, 210, 211}},
    {6, "Lokaler", {310, 311}},
    {7, "Lokal där Atemp är mindre än 50 m²", {300, 301}},
};

class RequirementTableLimitsTest : public test::StateTest {};

TEST_F(RequirementTableLimitsTest, EveryVersionShowsTheLimitsItsCheckApplies) {
  for (Integer version = 25; version <= 33; ++version) {
    std::unique_ptr<BBRVersionData> v = version <= 28 ? MakeBBR25_28(version) : MakeBBR29(version);
    ASSERT_NE(v, nullptr) << version;
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", " << kind.name);
      ASSERT_EQ(v->BBRTEXT(static_cast<Integer>(kind.row), 0), kind.name);
      const Single energy = LeadingFigure(v->BBRTEXT(static_cast<Integer>(kind.row), 1));
      const Single meanU = LeadingFigure(v->BBRTEXT(static_cast<Integer>(kind.row), 3));
      for (const Integer code : kind.codes) {
        const Single energyLimit =
            version <= 28 ? BBR25_28::GetMaxPrimärenergital(code) : BBR29::GetMaxPrimärenergital(code);
        EXPECT_EQ(energy, energyLimit) << "code " << code;
        for (const Integer zone : {1, 2, 3, 4}) EXPECT_EQ(meanU, v->U_medel(code, zone)) << "code " << code;
      }
    }
  }
}

// The air leakage: a figure the text shows is the check's limit for each code of the kind (a
// text without one asks the envelope to be tight enough for the other requirements).
TEST_F(RequirementTableLimitsTest, EveryVersionShowsTheAirLeakageItsCheckApplies) {
  int figures = 0;
  for (Integer version = 25; version <= 33; ++version) {
    std::unique_ptr<BBRVersionData> v = version <= 28 ? MakeBBR25_28(version) : MakeBBR29(version);
    ASSERT_NE(v, nullptr) << version;
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", " << kind.name);
      const std::string cell = v->BBRTEXT(static_cast<Integer>(kind.row), 4);
      if (cell.empty() || cell[0] < '0' || cell[0] > '9') continue;
      ++figures;
      const Single shown = LeadingFigure(cell);
      for (const Integer code : kind.codes)
        for (const Integer zone : {1, 2, 3, 4}) {
          const Single limit = version <= 28 ? static_cast<BBR25_28&>(*v).Luftläckage(code, zone)
                                             : BBR29::Luftläckage(code, zone);
          EXPECT_EQ(shown, limit) << "code " << code;
        }
    }
  }
  EXPECT_GE(figures, 9 * 2);  // each version's two small kinds at least
}

// The figures of the 2020 regulation (BFS 2020:4) for houses, flats and premises.
TEST_F(RequirementTableLimitsTest, Version29ShowsTheFiguresOf2020) {
  std::unique_ptr<BBRVersionData> v = MakeBBR29(29);
  EXPECT_EQ(LeadingFigure(v->BBRTEXT(3, 1)), 90.0f);
  EXPECT_EQ(LeadingFigure(v->BBRTEXT(5, 1)), 75.0f);
  EXPECT_EQ(LeadingFigure(v->BBRTEXT(6, 1)), 70.0f);
  EXPECT_EQ(LeadingFigure(v->BBRTEXT(3, 3)), 0.3f);
  EXPECT_EQ(LeadingFigure(v->BBRTEXT(5, 3)), 0.4f);
  EXPECT_EQ(LeadingFigure(v->BBRTEXT(6, 3)), 0.5f);
}

}  // namespace requirement_table_limits_test
}  // namespace qn7
