#include <gtest/gtest.h>

#include <string>

#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class StandardFavourites : public test::StateTest {};

// In English the standard favourites are named in English, a standard one kept under its name
// in either language too; a name the user gave stays as given, and the file keys are one.
TEST_F(StandardFavourites, AreNamedInTheLanguageInUse) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("english"), 2);
  const ProgramSettings& ps = popt();
  EXPECT_EQ(ps.TotalAnalys_StdFav_Name(2), "Standard analysis, new offices");
  EXPECT_EQ(ps.TotalAnalys_StdFav_File(2), "¤SKN");
  EXPECT_EQ(ps.TotalAnalys_FavShownName("Standardanalys nybyggda kontor", "¤SKN"), "Standard analysis, new offices");
  EXPECT_EQ(ps.TotalAnalys_FavShownName("Mitt kontor", "¤SKN"), "Mitt kontor");
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  EXPECT_EQ(ps.TotalAnalys_StdFav_Name(2), "Standardanalys nybyggda kontor");
  EXPECT_EQ(ps.TotalAnalys_FavShownName("Standard analysis, new offices", "¤SKN"), "Standardanalys nybyggda kontor");
}

}  // namespace
}  // namespace qn7
