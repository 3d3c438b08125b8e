// The tariffs written into their windows' controls and read back, by the controls' names.
#include <gtest/gtest.h>

#include "economy/tariffs/tariff_forms.h"
#include "economy/tariffs/tariff_favourites.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"
#include "tariff_window_maps.h"

namespace qn7 {
namespace {

using test::ManualWindow;
using test::SeasonalWindow;

// Checks both directions between a tariff and its window: DrawForm fills the controls from the
// object, the test types over some of them, and ReadForm carries the changes back. The seasonal
// window hands its file name over as a string, while the manual window keeps the file name and its
// extra costs in an editor state that both calls share. Swedish number signs apply throughout, so
// drawn numbers have a decimal comma. The last test covers the row labels alone, without a window.
class TariffFormsTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // DrawForm also fills the favourites menu, so favourites left by other tests would make
    // Mnu_Fav 1 visible.
    std::filesystem::remove_all(FavoritesFolder());
  }
  ScriptedMessageBoxes boxes_;
  const ScopedLocaleSigns swedish_{swedishLocaleSigns()};
};

TEST_F(TariffFormsTest, TheSeasonalTariffFillsItsGridAndReadsTypedNumbersWithEitherSign) {
  MapFormAccess f = SeasonalWindow();
  Taxesystem_Class taxa;
  // Starts non-empty so that the check below proves DrawForm clears it.
  std::string windowFile = "x";
  DrawForm(taxa, f, windowFile);
  EXPECT_EQ(f.Text(ControlId("EFFEKT_NIVÅ", 5)), "3001");
  EXPECT_EQ(f.Text(ControlId("ENERGI_VINTER_AVGIFT", 2)), "0,734");
  EXPECT_EQ(f.Text(ControlId("ENERGI_SOMMAR_AVGIFT", 4)), "0,141");
  EXPECT_EQ(f.Text(ControlId("FAST_AVGIFT", 3)), "44628");
  EXPECT_EQ(f.Text("Namn"), "Standard taxa");
  EXPECT_EQ(f.Value(ControlId("Effektavgiftberäkning", 0)), -1);
  EXPECT_EQ(windowFile, "");
  EXPECT_FALSE(f.Enabled("Mnusave"));
  EXPECT_EQ(f.Caption(ControlId("Mnu_Fav", 0)), "Standard");
  EXPECT_FALSE(f.Visible(ControlId("Mnu_Fav", 1)));

  // A point here and a comma on the next line: both must be read as decimals although the comma is
  // the sign in use. This column is period 2 of EnergiPris.
  f.SetText(ControlId("ENERGI_VARHOST_AVGIFT", 1), "0.5");
  f.SetText(ControlId("EFFEKT_AVGIFT", 0), "1200,5");
  f.SetText(ControlId("EFFEKT_NIVÅ", 1), "35");
  f.SetText("Namn", "Ny taxa");
  // The options are set as a pair, -1 meaning chosen. ReadForm stores the index of the chosen one,
  // here 1.
  f.SetValue(ControlId("Effektavgiftberäkning", 0), 0);
  f.SetValue(ControlId("Effektavgiftberäkning", 1), -1);
  ReadForm(taxa, f, "fil.xml");
  EXPECT_EQ(taxa.EnergiPris(2, 1), 0.5f);
  EXPECT_EQ(taxa.EffektPris(0), 1200.5f);
  EXPECT_EQ(taxa.EffektGräns(1), 35.0f);
  EXPECT_EQ(taxa.Namn, "Ny taxa");
  EXPECT_EQ(taxa.FileName, "fil.xml");
  EXPECT_EQ(taxa.EffektberäkningsTyp, 1);
}

TEST_F(TariffFormsTest, TheManualTariffFillsRowsExtraCostsAndResolutionsAndReadsThemBack) {
  MapFormAccess f = ManualWindow();
  // The lists need their entries before drawing, since DrawForm selects among them. Positions
  // count from 0: position 1 stands for two energy periods and position 4 for five power levels.
  for (int k = 0; k < 4; ++k) f.AddItem(ControlId("ValAvupplösning", 0), "e" + std::to_string(k));
  for (int k = 1; k <= 12; ++k) f.AddItem(ControlId("ValAvupplösning", 1), std::to_string(k));
  Taxesystem_man_Class taxa;
  ManualTariffEditorState editor;
  DrawForm(taxa, f, editor);
  // The standard tariff: five levels, the fifth without limit, two energy periods.
  EXPECT_EQ(f.Text(ControlId("ENERGI_01_AVGIFT", 2)), "100");
  EXPECT_EQ(f.Text(ControlId("ENERGI_05_AVGIFT", 2)), "Obegränsad");
  EXPECT_EQ(f.Text(ControlId("ENERGI_02_AVGIFT", 0)), "0,64");
  EXPECT_EQ(f.Text(ControlId("ENERGI_03_AVGIFT", 3)), "59000");
  EXPECT_EQ(f.ListIndex(ControlId("ValAvupplösning", 0)), 1);
  EXPECT_EQ(f.ListIndex(ControlId("ValAvupplösning", 1)), 4);
  // "Inga!" takes position 0, so the position in the list equals the number of the extra cost,
  // with 0 for none.
  EXPECT_EQ(f.ListCount(ControlId("Extra", 0)), 3);
  EXPECT_EQ(f.List(ControlId("Extra", 0), 0), "Inga!");
  EXPECT_EQ(f.List(ControlId("Extra", 0), 2), "Straff Vinter");
  EXPECT_EQ(f.ListIndex(ControlId("Extra", 1)), 2);
  EXPECT_EQ(editor.MemExtraAntal, 2);
  EXPECT_EQ(editor.MemExtraNamnExt(1), "Bonus Sommar");
  // The field comes first and the extra cost second: field 6, the amount, of cost 1.
  EXPECT_EQ(editor.MemExtraExt(6, 1), 6.15f);

  // The number in the control's name is the row, the index is the column: 0 the energy price, 2
  // the level's limit. The two edits swap which row is unlimited, and the word is read back as
  // -9999.
  f.SetText(ControlId("ENERGI_05_AVGIFT", 2), "4000");
  f.SetText(ControlId("ENERGI_01_AVGIFT", 2), "Obegränsad");
  f.SetText(ControlId("ENERGI_12_AVGIFT", 0), "0.33");
  f.SetListIndex(ControlId("Extra", 0), 0);
  f.SetListIndex(ControlId("ValAvupplösning", 0), 3);
  f.SetListIndex(ControlId("ValAvupplösning", 1), 11);
  f.SetValue(ControlId("Effektavgiftberäkning", 1), -1);
  f.SetValue(ControlId("Effektavgiftberäkning", 0), 0);
  // ReadForm takes the count and names of the extra costs from the editor, so these changes reach
  // the tariff without touching a control.
  editor.MemExtraAntal = 1;
  editor.MemExtraNamnExt(1) = "Endast bonus";
  editor.FileName = "m.xml";
  ReadForm(taxa, f, editor);
  EXPECT_EQ(taxa.MaxEffekt(5), 4000.0f);
  EXPECT_EQ(taxa.MaxEffekt(1), -9999.0f);
  EXPECT_EQ(taxa.Energiavgift(12), 0.33f);
  EXPECT_EQ(taxa.Energiavgift_Extra(1), 0);
  // Row 2 was not edited and keeps its choice, even with the count now 1.
  EXPECT_EQ(taxa.Energiavgift_Extra(2), 2);
  // EnergiVal gives the number of rows, not the list position: position 3, the monthly resolution,
  // yields 12.
  EXPECT_EQ(taxa.EnergiVal(), 12);
  EXPECT_EQ(taxa.EffektValP, 12);
  EXPECT_EQ(taxa.EffektberäkningsTyp, 1);
  EXPECT_EQ(taxa.ExtraEnergiAntal, 1);
  EXPECT_EQ(taxa.ExtraEnergiNamn(1), "Endast bonus");
  EXPECT_EQ(taxa.FileName, "m.xml");
}

TEST_F(TariffFormsTest, TheEnergyRowsAreLabelledByTheResolution) {
  // Modes count from 1 and have 1, 2, 3 and 12 rows. A row past the mode's last gives an empty
  // label, as 13 does in mode 4 and 2 in mode 1.
  const struct {
    Integer mode, row;
    const char* label;
  } cases[] = {{1, 1, "Energiavgift"},        {2, 1, "april-oktober"},
               {2, 2, "november-mars"},       {3, 1, "vinter\n(dec-feb)"},
               {3, 2, "vår och höst\n(mars-maj,sep-nov)"}, {3, 3, "sommar\n(jun-aug)"},
               {4, 1, "Januari"},             {4, 12, "December"},
               {4, 13, ""},                   {1, 2, ""}};
  for (const auto& c : cases) EXPECT_EQ(EnergyRowLabel(c.mode, c.row), c.label) << c.mode << " " << c.row;
}

}  // namespace
}  // namespace qn7
