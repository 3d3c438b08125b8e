/*
 * Checks that a layer record starts zeroed and returns to that state through Initialize, then that
 * the settings object's two lists, indexed -1 to 12, start with the right contents.
 */
#include "model/envelope/lager_material_typ.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "model/envelope/envelope_settings_links.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {
namespace {

class LagerMaterialRecord : public test::EnvelopeFileTest {};

TEST_F(LagerMaterialRecord, ANewRecordAndInitializeGiveZeroes) {
  LagerMaterialTyp l;
  EXPECT_EQ(l.nr, 0);
  EXPECT_EQ(l.Tjocklek, 0.0f);
  EXPECT_FALSE(l.Editerad);
  EXPECT_FALSE(l.Exist);
  // Each of the four fields leaves its default first, so one that Initialize skipped would fail
  // below.
  l.nr = 7;
  l.Tjocklek = 0.2f;
  l.Editerad = true;
  l.Exist = true;
  l.Initialize();
  EXPECT_EQ(l.nr, 0);
  EXPECT_EQ(l.Tjocklek, 0.0f);
  EXPECT_FALSE(l.Editerad);
  EXPECT_FALSE(l.Exist);
}

// The settings object makes real layer lists and gives them their defaults.
class LagerMaterialSettings : public test::EnvelopeFileTest {};

TEST_F(LagerMaterialSettings, TheSettingsHoldLayerListsWithTheirDefaults) {
  ProgramSettings& ps = popt();
  for (int i = 0; i <= 11; ++i) {
    EXPECT_EQ(ps.LagerMaterial(i).Tjocklek, 0.0f) << i;
    EXPECT_FALSE(ps.LagerMaterial(i).Exist) << i;
  }
  // The end entries are the outer and inner surfaces; their Tjocklek holds a resistance, not
  // millimetres: 0.04 + 0.13 = 0.17 with no layers between.
  EXPECT_TRUE(ps.LagerMaterial(-1).Exist);
  EXPECT_EQ(ps.LagerMaterial(-1).Tjocklek, 0.04f);
  EXPECT_TRUE(ps.LagerMaterial(12).Exist);
  EXPECT_EQ(ps.LagerMaterial(12).Tjocklek, 0.13f);
  EXPECT_FALSE(ps.LagerMaterial(12).Editerad);
  // Here even the surfaces start absent, unlike in the other list.
  for (int i = -1; i <= 12; ++i) EXPECT_FALSE(ps.LagerMaterial_T(i).Exist) << i;
  // Distinct addresses: writing slot 3 of one list leaves the other's alone.
  EXPECT_NE(&ps.LagerMaterial(3), &ps.LagerMaterial_T(3));
}

}  // namespace
}  // namespace qn7
