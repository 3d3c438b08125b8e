// The settings window's folder and printer pages without widgets: the working copies of the
// directory table, the heat-plant file's name, the print font's size, the page boxes and the
// printer list.
#include "dialogs/common/option_form_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class OptionFormPages : public test::StateTest {
 protected:
  ScriptedMessageBoxProvider boxes_;
  ScopedMessageBoxProvider scoped_{boxes_};
};

TEST_F(OptionFormPages, TheCopiesAreEditedAloneAndOkWritesBackOnlyTheListedEntries) {
  Adress& table = popt().Adress();
  table.HeatPlant().Dir = "/data/plants";
  table.HeatPlant().InfoFilename = "kept";
  ASSERT_NE(table.TypeStart3(), nullptr);
  table.TypeStart3()->Dir = "/third/start";
  table.AverageYear().Dir = "/typical";
  DirectoryCopies copies = CopyDirectoryTable();
  EXPECT_EQ(copies[3], nullptr);
  ASSERT_NE(copies[Adress::kHeatPlant], nullptr);
  copies[Adress::kHeatPlant]->Dir = "/mine/plants";
  copies[Adress::kHeatPlant]->Update = 0;
  copies[Adress::kAverageYear]->Dir = "/mine/typical";
  copies[Adress::kTypeStart3]->Dir = "/mine/third";  // no row shows this entry
  // Until OK the stored table is untouched.
  EXPECT_EQ(table.HeatPlant().Dir, "/data/plants");
  StoreDirectoryCopies(copies);
  EXPECT_EQ(table.HeatPlant().Dir, "/mine/plants");
  EXPECT_EQ(table.HeatPlant().Update, 0);
  EXPECT_EQ(table.AressReg(Adress::kHeatPlant)->Dir, "/mine/plants");
  EXPECT_EQ(table.HeatPlant().InfoFilename, "kept");
  EXPECT_EQ(table.AverageYear().Dir, "/mine/typical");
  EXPECT_EQ(table.TypeStart3()->Dir, "/third/start");
  // Each of the 21 rows edits an entry of its own.
  std::vector<int> slots;
  for (const FileKindRow& row : FileKindRows()) slots.push_back(row.slot);
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
  EXPECT_EQ(std::count(slots.begin(), slots.end(), 3), 0);
}

TEST_F(OptionFormPages, WithoutADirectoryTableThereIsNothingToCopy) {
  popt().SetAdress(nullptr);
  try {
    CopyDirectoryTable();
    ADD_FAILURE() << "copied a table that is not there";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 91);
  }
}

TEST_F(OptionFormPages, TheCatalogueFileTakesTheLanguageAndAMissingOneIsReported) {
  EXPECT_EQ(CatalogueFilePath("/a/b", "Data [Selected language].QN7HPData", "Svenska"), "/a/b/Data [Svenska].QN7HPData");
  EXPECT_EQ(CatalogueFilePath("/a/b/", "plants.txt", "Svenska"), "/a/b/plants.txt");
  test::ScratchFolder folder;
  const std::string missing = (folder.path() / "Data [Svenska].QN7HPData").string();
  EXPECT_FALSE(ReadHeatPlantCatalogueFile(missing));
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Filen " + missing + " finns ej!");
}

TEST_F(OptionFormPages, AChosenFontSizeRoundsHalvesToTheEvenPoint) {
  struct Case {
    double chosen;
    Integer stored;
  };
  for (const Case c : {Case{10.5, 10}, Case{11.5, 12}, Case{9.4, 9}, Case{9.6, 10}, Case{8.0, 8}}) {
    EXPECT_EQ(PrintFontSizeOf(c.chosen), c.stored) << c.chosen;
  }
}

TEST_F(OptionFormPages, ThePageBoxesShowTwoIntegerDigitsOrThreeDecimalsAndTakeThirtyCentimetres) {
  PrinterProp& p = popt().prints();
  p.Yo = 1.25f;  // exactly representable: the half rounds away from zero
  p.Xs = 0.5f;
  p.Xo = 12.0f;
  p.Ys = -0.125f;
  const std::array<std::string, kPageBoxes> shown = PageBoxTexts();
  const char sign = shown[1][1];  // the system's decimal sign
  EXPECT_EQ(shown[0], std::string("01") + sign + "3");
  EXPECT_EQ(shown[1], std::string("0") + sign + "500");
  EXPECT_EQ(shown[2], std::string("12") + sign + "0");
  EXPECT_EQ(shown[3], std::string("-0") + sign + "125");
  for (int k = 0; k < kPageBoxes; ++k) {
    EXPECT_TRUE(CheckPageBoxText(k, "30", "box").ok) << k;
    EXPECT_TRUE(CheckPageBoxText(k, "-30", "box").ok) << k;
    EXPECT_FALSE(CheckPageBoxText(k, "30.01", "box").ok) << k;
    EXPECT_FALSE(CheckPageBoxText(k, "abc", "box").ok) << k;
  }
  StorePageLayout(true, {"2,5", "0.25", "-1", "3"});
  EXPECT_EQ(popt().SelectedPrinter, 1);
  EXPECT_FLOAT_EQ(p.Yo, 2.5f);
  EXPECT_FLOAT_EQ(p.Xs, 0.25f);
  EXPECT_FLOAT_EQ(p.Xo, -1.0f);
  EXPECT_FLOAT_EQ(p.Ys, 3.0f);
}

TEST_F(OptionFormPages, ThePrinterListKeepsFiveHundredThirteenAndFindsTheCurrentOne) {
  std::vector<std::string> installed;
  for (int i = 0; i < 600; ++i) installed.push_back("P" + std::to_string(i));
  ListedPrinters listed = ListPrintersFor(installed, "P512");
  EXPECT_EQ(listed.names.size(), 513u);
  EXPECT_EQ(listed.index, 512);
  listed = ListPrintersFor(installed, "P513");  // beyond the list: the first position
  EXPECT_EQ(listed.index, 0);
  listed = ListPrintersFor({"Kontor", "Plan 2"}, "Plan 2");
  EXPECT_EQ(listed.names, (std::vector<std::string>{"Kontor", "Plan 2"}));
  EXPECT_EQ(listed.index, 1);
}

}  // namespace
}  // namespace qn7
