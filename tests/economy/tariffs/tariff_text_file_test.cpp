// The tariffs as tagged text: the bytes of the standard tariff, a hand-made file read field by
// field, round trips between a decimal comma and a decimal point, and damaged files.
#include <gtest/gtest.h>

#include "economy/tariffs/tariff_text_file.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class TariffTextFileTest : public test::StateTest {
 protected:
  std::filesystem::path File(const char* name) const { return folder_ / name; }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(TariffTextFileTest, TheStandardTariffIsWrittenAsTaggedWindowsText) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  Taxesystem_Class taxa;
  taxa.Namn = "Standard taxa för Åre";
  SaveTariffFile(taxa, File("std.xml"));
  EXPECT_EQ(test::ReadFile(File("std.xml")),
            "<Namn>Standard taxa f\xF6r \xC5re</>\r\n"
            "<Energiavgift_1>0,734;0,734;0,734;0,734;0,734</>\r\n"
            "<Energiavgift_2>0,394;0,394;0,394;0,394;0,394</>\r\n"
            "<Energiavgift_3>0,141;0,141;0,141;0,141;0,141</>\r\n"
            "<Effektavgift>1100;960;810;708;648</>\r\n"
            "<Fastavgift>9060;9060;24984;44628;64704</>\r\n"
            "<Maxeffekt>0;31;111;251;421;3001</>\r\n"
            "<Effektber\xE4kningsTyp>0</>\r\n");
}

// Written by hand: a point and a comma mixed, LF line ends, an unknown tag, a name cut at ";".
TEST_F(TariffTextFileTest, AHandMadeFileIsReadFieldByField) {
  test::WriteFile(File("hand.xml"),
                  "<Namn>N\xE4t A;gammal</>\n"
                  "<Energiavgift_1>0.8;0,81;0.82;0.83;0.84</>\n"
                  "<Energiavgift_2>0,4;0.41;0.42;0.43;0.44</>\n"
                  "<Okand>1;2;3</>\n"
                  "<Energiavgift_3>0.1;0.11;0.12;0.13;0.14;99</>\n"
                  "<Effektavgift>1000;900;800;700;600</>\n"
                  "<Fastavgift>100;200;300;400;500</>\n"
                  "<Maxeffekt>0;20;40;60;80;100</>\n"
                  "<Effektber\xE4kningsTyp>1</>\n");
  Taxesystem_Class taxa;
  taxa.FileName = "kvar.xml";
  LoadTariffFile(taxa, File("hand.xml"));
  EXPECT_EQ(taxa.Namn, "Nät A");
  EXPECT_EQ(taxa.FileName, "kvar.xml");
  const Single winter[5] = {0.8f, 0.81f, 0.82f, 0.83f, 0.84f};
  const Single spring[5] = {0.4f, 0.41f, 0.42f, 0.43f, 0.44f};
  const Single summer[5] = {0.1f, 0.11f, 0.12f, 0.13f, 0.14f};
  const Single power[5] = {1000, 900, 800, 700, 600};
  const Single fixed[5] = {100, 200, 300, 400, 500};
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(taxa.EnergiPris(1, k), winter[k]) << k;
    EXPECT_EQ(taxa.EnergiPris(2, k), spring[k]) << k;
    EXPECT_EQ(taxa.EnergiPris(3, k), summer[k]) << k;
    EXPECT_EQ(taxa.EffektPris(k), power[k]);
    EXPECT_EQ(taxa.FastPris(k), fixed[k]);
  }
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(taxa.EffektGräns(n), 20.0f * n);
  EXPECT_EQ(taxa.EffektberäkningsTyp, 1);
}

TEST_F(TariffTextFileTest, AFileWrittenWithOneDecimalSignReadsBackWithTheOther) {
  Taxesystem_Class taxa;
  taxa.Namn = "Taxa 2027";
  taxa.EnergiPris(2, 3) = 0.4567f;
  taxa.EffektPris(1) = 955.25f;
  taxa.EffektGräns(5) = 2999.5f;
  taxa.EffektberäkningsTyp = 1;
  const LocaleSigns signs[2] = {swedishLocaleSigns(), defaultLocaleSigns()};
  for (int w = 0; w < 2; ++w) {
    {
      const ScopedLocaleSigns writer(signs[w]);
      SaveTariffFile(taxa, File("t.xml"));
    }
    const ScopedLocaleSigns reader(signs[1 - w]);
    Taxesystem_Class back;
    LoadTariffFile(back, File("t.xml"));
    EXPECT_EQ(back.Namn, "Taxa 2027");
    for (Integer kind = 1; kind <= 4; ++kind)
      for (Integer s = 1; s <= 3; ++s)
        for (Integer i = 0; i <= (kind == 4 ? 5 : 4); ++i) EXPECT_EQ(back.Data(kind, s, i), taxa.Data(kind, s, i));
    EXPECT_EQ(back.EffektberäkningsTyp, 1);
  }
}

TEST_F(TariffTextFileTest, AFileWithOnlyTheNameChangesOnlyTheName) {
  test::WriteFile(File("namn.xml"), "<Namn>Bara namn</>\r\n");
  Taxesystem_Class taxa;
  taxa.FastPris(2) = 1.5f;
  LoadTariffFile(taxa, File("namn.xml"));
  EXPECT_EQ(taxa.Namn, "Bara namn");
  EXPECT_EQ(taxa.FastPris(2), 1.5f);
  EXPECT_EQ(taxa.EffektGräns(1), 31.0f);
}

TEST_F(TariffTextFileTest, ADamagedLineIsAnErrorAndTheTariffStaysAsItWas) {
  const struct {
    const char* what;
    const char* bytes;
  } cases[] = {
      {"empty line", "<Namn>Ny</>\r\n\r\n<Fastavgift>1;2;3;4;5</>\r\n"},
      {"no closing >", "<Namn>Ny</>\r\n<Fastavgift 1;2;3;4;5\r\n"},
      {"too few values", "<Namn>Ny</>\r\n<Maxeffekt>0;1;2;3;4</>\r\n"},
  };
  for (const auto& c : cases) {
    test::WriteFile(File("bad.xml"), c.bytes);
    Taxesystem_Class taxa;
    taxa.Namn = "Före";
    EXPECT_EQ(test::ErrorNumberOf([&] { LoadTariffFile(taxa, File("bad.xml")); }), 62) << c.what;
    EXPECT_EQ(taxa.Namn, "Före") << c.what;
    EXPECT_EQ(taxa.FastPris(1), 9060.0f) << c.what;
  }
}

// A price that no tariff has, in either kind of tariff: the file is refused with its name, the
// line, the tag and place of the value and the allowed range, and the tariff stays as it was (a
// text once read as a price of 0, a negative price lowered every cost).
TEST_F(TariffTextFileTest, APriceOutsideItsRangeRefusesTheFileAndTheTariffStaysAsItWas) {
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  const std::string allowed = popt().Language().Strings(9373).substr(0, 6);
  for (const char* cell : {"-600", "1e30", "abc", ""}) {
    SCOPED_TRACE(cell);
    test::WriteFile(File("pris.xml"), std::string("<Namn>Ny</>\r\n<Effektavgift>1000;900;") + cell + ";700;600</>\r\n");
    boxes_.Clear();
    Taxesystem_Class taxa;
    taxa.Namn = "Före";
    EXPECT_FALSE(LoadChosenTariffFile(taxa, File("pris.xml")));
    Taxesystem_man_Class man;
    man.Namn = "Före";
    const Single row3 = man.Effektavgift(3);
    EXPECT_FALSE(LoadChosenTariffFile(man, File("pris.xml")));
    ASSERT_EQ(boxes_.Prompts().size(), 2u);
    for (const std::string& prompt : boxes_.Prompts()) {
      EXPECT_NE(prompt.find("pris.xml"), std::string::npos) << prompt;
      EXPECT_NE(prompt.find("Rad 2 i taxefilen: <Effektavgift> 3:\n"), std::string::npos) << prompt;
      EXPECT_NE(prompt.find(allowed), std::string::npos) << prompt;
      EXPECT_NE(prompt.find("kr/kW"), std::string::npos) << prompt;
    }
    EXPECT_EQ(taxa.Namn, "Före");
    EXPECT_EQ(taxa.EffektPris(2), 810.0f);  // the standard tariff's third class
    EXPECT_EQ(man.Namn, "Före");
    EXPECT_EQ(man.Effektavgift(3), row3);
  }
}

// What the tariff windows refuse, their files refuse too: each damaged value refuses the file and
// leaves the tariff as it was. An extra fee's row of 65536 and a condition's code of 1e10 were
// taken once, and every pricing of the tariff then raised Overflow.
TEST_F(TariffTextFileTest, AFileValueTheWindowRefusesRefusesTheFile) {
  const std::string seasonalHead = "<Namn>Ny</>\r\n";
  const std::string extra = "<ExtraEnergiAntal>1</>\r\n<ExtraEnergiNamn_1>Straff</>\r\n";
  const struct {
    const char* what;
    std::string line;
  } manualCases[] = {
      {"extra fee row 65536", "<Energiavgift_Extra>1;1;1;1;65536;1;1;1;1;1;1;1</>\r\n"},
      {"extra fee row 1.5", "<Energiavgift_Extra>1;1.5</>\r\n"},
      {"extra fee row -1", "<Energiavgift_Extra>-1</>\r\n"},
      {"condition code 1e10", extra + "<ExtraEnergi_1>0;1e10;1;40;0;2;10;0;0;0;0;0;0</>\r\n"},
      {"comparison 3", extra + "<ExtraEnergi_1>0;1;3;40;0;2;10;0</>\r\n"},
      {"action abc", extra + "<ExtraEnergi_1>0;1;1;40;0;abc;10;0</>\r\n"},
      {"condition value 1e30", extra + "<ExtraEnergi_1>0;1;1;1e30;0;2;10;0</>\r\n"},
      {"amount -1e30", extra + "<ExtraEnergi_1>0;1;1;40;0;2;-1e30;0</>\r\n"},
      {"level power 1e38", "<Maxeffekt>100;1e38</>\r\n"},
      {"level power -1e30", "<Maxeffekt>-1e30</>\r\n"},
      {"dimensioning power -1", "<PowerDim>-1</>\r\n"},
      {"dimensioning flow 1e30", "<FlowDim>1e30</>\r\n"},
      {"return temperature 500", "<ReturnTempDim>500</>\r\n"},
      {"supply temperature -300", "<Framledningstemp>100;-300</>\r\n"},
      // The window's lists: a code beyond them once passed Hämta taxa, and the project saved
      // afterwards could not be opened (a split of 4), or the window raised 380 (13 levels).
      {"supply temperature split 4", "<Framledningstemp_scale>4</>\r\n"},
      {"supply temperature split -1", "<Framledningstemp_scale>-1</>\r\n"},
      {"power levels 13", "<EffektValP>13</>\r\n"},
      {"energy resolution 5", "<EnergiValP>5</>\r\n"},
      {"energy resolution 1e10", "<EnergiValP>1e10</>\r\n"},
      {"power calculation 2", "<Effektber\xE4kningsTyp>2</>\r\n"},
      {"extra cost count 256", "<ExtraEnergiAntal>256</>\r\n"},
      // The return temperature divides by the flow: 0 once priced every run at infinity.
      {"dimensioning flow 0", "<FlowDim>0</>\r\n"},
      {"dimensioning flow 0.0009", "<FlowDim>0.0009</>\r\n"},
  };
  for (const auto& c : manualCases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(File("man.xml"), seasonalHead + c.line);
    const std::string onDisk = test::ReadFile(File("man.xml"));
    Taxesystem_man_Class man;
    man.Namn = "Före";
    const Taxesystem_man_Class before = man;
    boxes_.Clear();
    EXPECT_FALSE(LoadChosenTariffFile(man, File("man.xml")));
    ASSERT_EQ(boxes_.Prompts().size(), 1u);
    EXPECT_NE(boxes_.Prompts()[0].find(" i taxefilen: <"), std::string::npos) << boxes_.Prompts()[0];
    EXPECT_EQ(man.Namn, "Före");
    EXPECT_TRUE(man.SameExtensionAs(before));
    EXPECT_EQ(man.MaxEffekt(2), before.MaxEffekt(2));
    EXPECT_EQ(man.EffektberäkningsTyp, before.EffektberäkningsTyp);
    EXPECT_EQ(test::ReadFile(File("man.xml")), onDisk);
  }
  // The classes rise: a class limit at or below the one before it (500 then 111, or 40 twice).
  for (const char* limits : {"-1e30;0;40;60;80;100", "0;NaN;40;60;80;100", "0;20;40;60;80;1e38", "0;20;-40;60;80;100",
                             "0;500;111;251;421;3001", "0;20;40;40;80;100"}) {
    SCOPED_TRACE(limits);
    test::WriteFile(File("s.xml"), seasonalHead + "<Maxeffekt>" + limits + "</>\r\n");
    Taxesystem_Class taxa;
    taxa.Namn = "Före";
    boxes_.Clear();
    EXPECT_FALSE(LoadChosenTariffFile(taxa, File("s.xml")));
    EXPECT_EQ(boxes_.Prompts().size(), 1u);
    EXPECT_EQ(taxa.Namn, "Före");
    EXPECT_EQ(taxa.EffektGräns(5), 3001.0f);  // the standard tariff's top limit
  }
  // The window's "Obegränsad" (0 or below) and whole choices within the lists pass.
  test::WriteFile(File("ok.xml"), seasonalHead + "<Maxeffekt>100;0;-1;-9999</>\r\n<Energiavgift_Extra>0;1;2</>\r\n" +
                                      extra + "<ExtraEnergi_1>0;1;2;40;1;2;-20.5;1</>\r\n");
  Taxesystem_man_Class man;
  EXPECT_TRUE(LoadChosenTariffFile(man, File("ok.xml")));
  EXPECT_EQ(man.MaxEffekt(1), 100.0f);
  EXPECT_EQ(man.MaxEffekt(4), -9999.0f);
  EXPECT_EQ(man.Energiavgift_Extra(3), 2);
  EXPECT_EQ(man.ExtraEnergi(6, 1), -20.5f);
  // The ends of the lists and of the flow's range pass as they stand.
  test::WriteFile(File("ends.xml"), seasonalHead +
                                        "<EnergiValP>4</>\r\n<EffektValP>12</>\r\n<Framledningstemp_scale>3</>\r\n"
                                        "<Effektber\xE4kningsTyp>1</>\r\n<FlowDim>0.001</>\r\n<ExtraEnergiAntal>255</>\r\n");
  Taxesystem_man_Class ends;
  EXPECT_TRUE(LoadChosenTariffFile(ends, File("ends.xml")));
  EXPECT_EQ(ends.EnergiValP, 4);
  EXPECT_EQ(ends.EffektValP, 12);
  EXPECT_EQ(ends.Framledningstemp_scale, 3);
  EXPECT_EQ(ends.EffektberäkningsTyp, 1);
  EXPECT_EQ(ends.FlowDim, 0.001f);
  EXPECT_EQ(ends.ExtraEnergiAntal, 255);
}

// A manual tariff's levels in use rise as the district-heating classes do: each limit above the
// last limit before it, an unlimited level (0 or below) between them having none. A file out of
// order is refused with the place, the range above that limit and the unit, in the language in
// use, and the tariff and the file stay as they were; rows past the levels in use pass as they
// stand.
TEST_F(TariffTextFileTest, AManualTariffsPowerLevelsInUseRise) {
  const std::string seasonalHead = "<Namn>Ny</>\r\n";
  const struct {
    const char* line;
    const char* svenska;
    const char* english;
  } cases[] = {
      {"<EffektValP>3</>\r\n<Maxeffekt>100;500;400</>\r\n",
       "<Maxeffekt> 3:\n400 ligger utanför det tillåtna.\nTillåtet: över 500 och högst 1 000 000 kW.",
       "<Maxeffekt> 3:\n400 is outside the allowed range.\nAllowed: above 500 and at most 1 000 000 kW."},
      {"<Maxeffekt>100;100</>\r\n<EffektValP>2</>\r\n",
       "<Maxeffekt> 2:\n100 ligger utanför det tillåtna.\nTillåtet: över 100 och högst 1 000 000 kW.",
       "<Maxeffekt> 2:\n100 is outside the allowed range.\nAllowed: above 100 and at most 1 000 000 kW."},
      {"<EffektValP>4</>\r\n<Maxeffekt>500;-1;200;0</>\r\n",
       "<Maxeffekt> 3:\n200 ligger utanför det tillåtna.\nTillåtet: över 500 och högst 1 000 000 kW.",
       "<Maxeffekt> 3:\n200 is outside the allowed range.\nAllowed: above 500 and at most 1 000 000 kW."},
  };
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    const bool english = std::string_view(language) == "english";
    for (const auto& c : cases) {
      SCOPED_TRACE(c.line);
      test::WriteFile(File("levels.xml"), seasonalHead + c.line);
      const std::string onDisk = test::ReadFile(File("levels.xml"));
      Taxesystem_man_Class man;
      const Taxesystem_man_Class before = man;
      boxes_.Clear();
      EXPECT_FALSE(LoadChosenTariffFile(man, File("levels.xml")));
      ASSERT_EQ(boxes_.Prompts().size(), 1u);
      EXPECT_NE(boxes_.Prompts()[0].find(english ? c.english : c.svenska), std::string::npos) << boxes_.Prompts()[0];
      EXPECT_EQ(man.Namn, before.Namn);
      for (Integer r = 1; r <= 12; ++r) EXPECT_EQ(man.MaxEffekt(r), before.MaxEffekt(r)) << r;
      EXPECT_EQ(man.EffektValP, before.EffektValP);
      EXPECT_EQ(test::ReadFile(File("levels.xml")), onDisk);
    }
  }
  test::WriteFile(File("unused.xml"), seasonalHead + "<EffektValP>2</>\r\n<Maxeffekt>100;500;50;20</>\r\n");
  Taxesystem_man_Class unused;
  EXPECT_TRUE(LoadChosenTariffFile(unused, File("unused.xml")));
  EXPECT_EQ(unused.MaxEffekt(2), 500.0f);
  EXPECT_EQ(unused.MaxEffekt(3), 50.0f);
  EXPECT_EQ(unused.MaxEffekt(4), 20.0f);
}

// A name with a control character is read as the project file stores it ('~' for each), so the
// name the window shows is the one a saved project keeps.
TEST_F(TariffTextFileTest, ANamesControlCharactersReadAsTheStoredTilde) {
  test::WriteFile(File("nul.xml"), std::string("<Namn>N\0t\x01" "A</>\r\n<ExtraEnergiAntal>1</>\r\n<ExtraEnergiNamn_1>S\0B</>\r\n", 67));
  Taxesystem_man_Class man;
  ASSERT_TRUE(LoadChosenTariffFile(man, File("nul.xml")));
  EXPECT_EQ(man.Namn, "N~t~A");
  EXPECT_EQ(man.ExtraEnergiNamn(1), "S~B");
}

// The manual tariff keeps the whole tariff in its file; the seasonal reader takes the first five
// rows of the shared tags and passes over the manual tariff's own.
TEST_F(TariffTextFileTest, TheManualTariffKeepsItsWholeTariffAndTheSeasonalReaderTakesTheSharedTags) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  Taxesystem_man_Class man;
  man.Namn = "Månadstaxa";
  for (Integer r = 1; r <= 12; ++r) {
    man.SetEnergiavgift(r, 0.5f + 0.01f * r);
    man.Effektavgift(r) = 800.0f - r;
    man.Fastavgift(r) = 100.0f * r;
    man.MaxEffekt(r) = r == 12 ? -9999.0f : 50.0f * r;
    man.Energiavgift_ExtraTabell(r) = static_cast<Single>(r % 4);
  }
  man.EnergiValP = 4;
  man.EffektValP = 12;
  man.EffektberäkningsTyp = 1;
  man.ExtraEnergiAntal = 3;
  man.ExtraEnergiNamn(3) = "Straff; höst";
  // The lists' choices whole numbers, as the panel sets them; the other fields any figure.
  for (Integer k = 0; k <= 12; ++k) man.ExtraEnergi(k, 3) = 1.25f * k;
  for (Integer k : {1, 2, 4, 5, 7}) man.ExtraEnergi(k, 3) = static_cast<Single>(k % 2);
  man.PowerDim = 60.5f;
  man.FlowDim = 0.25f;
  man.ReturnTempDim = 41.0f;
  man.Framledningstemp_scale = 3;
  for (Integer i = 0; i <= 11; ++i) man.Framledningstemp(i) = 70.0f + i;
  SaveTariffFile(man, File("man.xml"));

  Taxesystem_man_Class back;
  {
    const ScopedLocaleSigns point(defaultLocaleSigns());
    LoadTariffFile(back, File("man.xml"));
  }
  EXPECT_EQ(back.Namn, "Månadstaxa");
  for (Integer r = 1; r <= 12; ++r) {
    EXPECT_EQ(back.Energiavgift(r), man.Energiavgift(r)) << r;
    EXPECT_EQ(back.Effektavgift(r), man.Effektavgift(r));
    EXPECT_EQ(back.Fastavgift(r), man.Fastavgift(r));
    EXPECT_EQ(back.MaxEffekt(r), man.MaxEffekt(r));
  }
  EXPECT_EQ(back.EffektberäkningsTyp, 1);
  EXPECT_TRUE(back.SameExtensionAs(man));
  EXPECT_EQ(back.ExtraEnergiNamn(3), "Straff; höst");

  Taxesystem_Class seasonal;
  LoadTariffFile(seasonal, File("man.xml"));
  EXPECT_EQ(seasonal.Namn, "Månadstaxa");
  EXPECT_EQ(seasonal.EnergiPris(1, 4), 0.55f);   // row 5
  EXPECT_EQ(seasonal.EnergiPris(2, 0), 0.394f);  // no such tag in a manual file
  EXPECT_EQ(seasonal.EffektGräns(5), 300.0f);    // row 6
  EXPECT_EQ(seasonal.EffektberäkningsTyp, 1);
}

// A seasonal file read by the manual tariff fills the rows the lines hold.
TEST_F(TariffTextFileTest, TheManualTariffTakesTheRowsASeasonalFileHolds) {
  Taxesystem_Class seasonal;
  seasonal.EffektPris(4) = 600.0f;
  SaveTariffFile(seasonal, File("s.xml"));
  Taxesystem_man_Class man;
  const Single row6 = man.Effektavgift(6);
  LoadTariffFile(man, File("s.xml"));
  EXPECT_EQ(man.Effektavgift(1), 1100.0f);
  EXPECT_EQ(man.Effektavgift(5), 600.0f);
  EXPECT_EQ(man.Effektavgift(6), row6);
  EXPECT_EQ(man.MaxEffekt(6), 3001.0f);
  EXPECT_EQ(man.Energiavgift(3), 0.734f);
}

}  // namespace
}  // namespace qn7
