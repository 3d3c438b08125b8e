// The fan and duct-loss details every new project takes for its ventilation system, as the
// program fills them at start.
#include "model/input/project_start_defaults.h"

#include <gtest/gtest.h>

namespace qn7 {
namespace {

// The table of the advanced loss settings, entry (i, j), for kinds 1, 2, 3, 5..9, kind 0 (the
// system without losses) and kind 4 (exhaust air only).
struct DetailsDefaultCase {
  int i, j;
  Single usual, lossless, exhaustAir;
};
constexpr DetailsDefaultCase kDetailsDefaults[] = {
    {1, 1, 0, 0, 0},   {1, 2, 5, 0, 0},   {1, 3, 35, 0, 0},  {2, 1, 25, 0, 100},
    {2, 2, 5, 0, 0},   {2, 3, 0, 0, 0},   {3, 1, 90, 100, 90}, {3, 2, 90, 100, 90},
    {4, 1, 90, 100, 90}, {4, 2, 90, 100, 90}, {3, 3, 1, 1, 1}, {4, 3, 1, 1, 1},
    {3, 4, 0, 0, 0},   {4, 4, 0, 0, 0},   {5, 1, 0, 0, 0},
};

TEST(ProjectStartDefaults, TheDetailsOfEverySystemAreTheLossTable) {
  const ProjectStartDefaults defaults;
  for (int kind = 0; kind <= 9; ++kind) {
    SCOPED_TRACE(kind);
    // Entries outside the table stay 0.
    for (int i = 1; i <= 6; ++i)
      for (int j = 0; j <= 6; ++j) {
        Single expected = 0;
        for (const DetailsDefaultCase& c : kDetailsDefaults)
          if (c.i == i && c.j == j) expected = kind == 0 ? c.lossless : kind == 4 ? c.exhaustAir : c.usual;
        EXPECT_EQ(defaults.Bv_DetailsDefault(kind, i, j), expected) << "(" << i << ", " << j << ")";
      }
  }
  // The shares of a CAV system leave 100 - (0 + 5 + 35 + 25 + 5 + 0) = 30 % unplaced; the
  // exhaust-air system places all at (2, 1), the lossless one nothing.
  Single cav = 0, exhaust = 0;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) cav += defaults.Bv_DetailsDefault(1, i, j), exhaust += defaults.Bv_DetailsDefault(4, i, j);
  EXPECT_EQ(cav, 70.0f);
  EXPECT_EQ(exhaust, 100.0f);
}

}  // namespace
}  // namespace qn7
