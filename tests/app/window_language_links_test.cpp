// The backups' action names and the source-power table's texts come from the keyed language
// texts once a program has started.
#include "app/window_language_links.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/hvac/calculate_max_pff_class.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class WindowLanguageLinks : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    popt().Adress().Language().Dir = folder_.path().string();
    popt().Language().DefinedLanguage = "Svenska";
    test::WriteFile(folder_ / "Standard_svenska.txt", "<air>luft</>\r\n<ground slab>ny grundplatta</>\r\n");
    test::WriteFile(folder_ / "Restore_OldRuns_Form_svenska.txt", "<ground slab_short>grund</>\r\n");
  }
  test::ScratchFolder folder_;
};

TEST_F(WindowLanguageLinks, AreInstalledWithEveryProgram) {
  CalculateMaxPFF_Class table;
  EXPECT_EQ(table.Medialisttext(0), "Luft");
  EXPECT_EQ(table.Medialisttext(1), "Water");  // no file holds it: the key with a capital

  ProgramBackup_Class& backup = programBackup();
  backup.SetAux_One("Ground slab");
  backup.SetAux_One("Window");
  backup.SetAux_One("Ground slab");
  EXPECT_EQ(backup.LastAction_Aux_1, "Ny grundplatta,Window_short,Grund");
}

}  // namespace
}  // namespace qn7
