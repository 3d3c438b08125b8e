// The standard-values file of the regulation check: its tagged lines, read back under either
// decimal sign, and lines that are skipped or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "model/envelope/envelope_test_support.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/bbr_text_file.h"
#include "platform/system_values.h"
#include "support/error_number.h"
#include "support/file_bytes.h"

namespace qn7 {
namespace {

// Takes a BBR_Class out to its tagged text file and back, and checks which lines the loader takes,
// skips or refuses. Saved gives the bytes that SaveTextFile writes, Load hands bytes to
// LoadTextFile, and Lines cuts them up so that a test can name a line by its position. Several
// tests save the object before and after a load and compare the two texts, so a change in a
// written field shows without being named. The last test goes through StandardValuesFile and the
// folder it lies in instead.
class BbrTextFileTest : public test::EnvelopeFileTest {
 protected:
  // The text depends on the decimal sign in force at the call, so two results can be compared only
  // when both were saved under the same signs.
  std::string Saved(const BBR_Class& c) {
    return Written([&](int fn) { c.SaveTextFile(fn); }, OpenMode::Output, "BBRStandard.txt");
  }
  void Load(BBR_Class& c, const std::string& bytes) {
    const int fn = OpenBytes(bytes, OpenMode::Input, "BBRStandard.txt");
    // A refused load throws. The file number is closed before the error goes on, because a test
    // that expects the error opens the same file name again afterwards.
    try {
      c.LoadTextFile(fn);
    } catch (...) {
      Close(fn);
      throw;
    }
    Close(fn);
  }
  // Every line, the last one included, must end in CR LF, since the next start is taken as two
  // bytes past the pair that was found. An empty line comes back as an empty string.
  static std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", at);
      // For "ab\r\ncd\r\n" the first pass finds end = 2, keeps "ab" and moves on to 4; the second
      // ends at 8, the size, so no empty entry follows the last line.
      lines.push_back(bytes.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // A check whose stored fields all differ from the defaults.
  static BBR_Class Sample() {
    BBR_Class c;
    c.A_Temp = 1234.5f;
    c.A_Temp_ÖverGräns = 1104.5f;
    c.Byggnads_Index = 2;
    c.Effekt_MaxInstallerad = 7.25f;
    c.Effekt_MaxInstallerad_Auto = 0;
    c.Effekt_MaxInstallerad_Eget = 6.5f;
    c.Effekt_Ok = true;
    c.Energi_Ok = false;
    c.UM_Godkänd = true;
    c.Fastighetsel_Belysning_Andel = 33.333f;
    c.Luftflöde_DVUT_Övergräns = 0.125f;
    c.Luftflöde_DVUT_tillskott = 0.875f;
    c.Luftflöde_Tillskott = 4.5f;
    c.UM_Ärvärde = 0.3812f;
    c.zon = 3;
    c.Zon_Auto = 0;
    c.Version = 29;
    c.BenVersion = 1.0f;
    c.Primärenergifaktor_Ort = 1.0001f;
    // The two factor groups are set at different indices, 3 and 4, so a value that lands in the
    // wrong group or element shows up in the checks.
    c.Primärenergifaktor_Värme_PE(3) = 1.8f;
    c.Primärenergifaktor_Värme_TOT(4) = 0.6f;
    c.Primärenergifaktor_Kyla_Disp = 2.5f;
    c.Byggnadens_primärenergital = 1.5e-7f;
    c.SpecifikEnergi_ÄrVärde = 3.0e12f;
    c.Fjärrkyla_ÄrVärde = -12.75f;
    return c;
  }
};

TEST_F(BbrTextFileTest, TheFileHoldsEightyFiveTaggedLinesInCodePage1252) {
  // The expected texts below have decimal points and would fail under a comma, so the signs are
  // fixed for this test.
  ScopedLocaleSigns point(defaultLocaleSigns());
  const std::string bytes = Saved(Sample());
  const std::vector<std::string> lines = Lines(bytes);
  // An ASSERT, because the checks below index the vector up to 84 and must not run on a shorter
  // one.
  ASSERT_EQ(lines.size(), 85u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(lines[0], "<A_Temp>1234.5</>");
  // "Ö" is one byte, 0xD6, in the file.
  EXPECT_EQ(lines[1], "<A_Temp_\xD6verGr\xE4ns>1104.5</>");
  EXPECT_EQ(lines[3], "<Byggnads_Index>2</>");
  EXPECT_EQ(lines[10], "<Effekt_Ok>True</>");
  EXPECT_EQ(lines[15], "<Energi_Ok>False</>");
  // The power lines come twice with the same values.
  EXPECT_EQ(lines[32], lines[6]);
  EXPECT_EQ(lines[33], lines[7]);
  EXPECT_EQ(lines[34], lines[8]);
  EXPECT_EQ(lines[6], "<Effekt_MaxInstallerad>7.25</>");
  // The blank before ">" belongs to the tag, and a line without it is not recognised. The literal
  // is split after \xF6 because "d" and "e" are hex digits and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(lines[40], "<Luftfl\xF6" "de_DVUT_\xD6vergr\xE4ns >0.125</>");
  // This line has neither ">" nor a value, so loading skips it; the value stands in the line after
  // it.
  EXPECT_EQ(lines[43], "<Luftfl\xF6" "de_DVUT_tillskott  As Single");
  EXPECT_EQ(lines[44], "<Luftfl\xF6" "de_DVUT_tillskott>0.875</>");
  // The tag has a small "t" although the field is Luftflöde_Tillskott. Tags are matched by case,
  // so writer and loader must keep this spelling.
  EXPECT_EQ(lines[46], "<Luftfl\xF6" "de_tillskott>4.5</>");
  // Large and small Singles are written with a signed exponent of at least two digits: 3.0e12
  // gives 3E+12, and 1.5e-7 gives 1.5E-07 further down.
  EXPECT_EQ(lines[53], "<SpecifikEnergi_\xC4rV\xE4rde>3E+12</>");
  EXPECT_EQ(lines[56], "<UM_\xC4rV\xE4rde>0.3812</>");
  EXPECT_EQ(lines[57], "<UM_Godk\xE4nd>True</>");
  EXPECT_EQ(lines[64], "<Version>29</>");
  EXPECT_EQ(lines[67], "<ZON>3</>");
  EXPECT_EQ(lines[69], "<BENVERSION>1</>");
  EXPECT_EQ(lines[70], "<Prim\xE4renergifaktor_Ort>1.0001</>");
  EXPECT_EQ(lines[77], "<Prim\xE4renergifaktor_V\xE4rme_PE_(3)>1.8</>");
  EXPECT_EQ(lines[80], "<Prim\xE4renergifaktor_V\xE4rme_TOT_(4)>0.6</>");
  EXPECT_EQ(lines[82], "<Prim\xE4renergifaktor_Kyla_Disp>2.5</>");
  EXPECT_EQ(lines[84], "<Byggnadens_prim\xE4renergital>1.5E-07</>");
  EXPECT_EQ(lines[30], "<Fj\xE4rrkyla_\xC4rV\xE4rde>-12.75</>");
}

TEST_F(BbrTextFileTest, AFileWrittenUnderOneDecimalSignReadsBackUnderTheOther) {
  const BBR_Class source = Sample();
  struct Case {
    LocaleSigns writer;
    LocaleSigns reader;
    const char* firstLine;
  };
  for (const Case& k : {Case{swedishLocaleSigns(), defaultLocaleSigns(), "<A_Temp>1234,5</>"},
                        Case{defaultLocaleSigns(), swedishLocaleSigns(), "<A_Temp>1234.5</>"}}) {
    std::string bytes;
    {
      // The inner block ends the writer's signs before the reader's begin, while bytes is declared
      // outside it and lives on.
      ScopedLocaleSigns writing(k.writer);
      bytes = Saved(source);
    }
    EXPECT_EQ(Lines(bytes)[0], k.firstLine);
    ScopedLocaleSigns reading(k.reader);
    BBR_Class r;
    Load(r, bytes);
    // Every field of the file comes back; rewriting gives the same file.
    EXPECT_EQ(Saved(r), Saved(source));
    // The comparison of the two files would not notice a field that saving and loading both leave
    // out, so single fields are checked too. They are compared exactly: the written text must
    // carry enough digits to give back the same Single.
    EXPECT_EQ(r.A_Temp, 1234.5f);
    EXPECT_EQ(r.Fastighetsel_Belysning_Andel, 33.333f);
    EXPECT_EQ(r.UM_Ärvärde, 0.3812f);
    EXPECT_EQ(r.Luftflöde_DVUT_Övergräns, 0.125f);
    EXPECT_EQ(r.Luftflöde_Tillskott, 4.5f);
    EXPECT_EQ(r.Byggnadens_primärenergital, 1.5e-7f);
    EXPECT_EQ(r.SpecifikEnergi_ÄrVärde, 3.0e12f);
    EXPECT_EQ(r.Fjärrkyla_ÄrVärde, -12.75f);
    EXPECT_EQ(r.Primärenergifaktor_Värme_PE(3), 1.8f);
    EXPECT_EQ(r.Primärenergifaktor_Värme_TOT(4), 0.6f);
    EXPECT_EQ(r.Primärenergifaktor_Kyla_Disp, 2.5f);
    EXPECT_TRUE(r.Effekt_Ok);
    EXPECT_TRUE(r.UM_Godkänd);
    EXPECT_FALSE(r.Energi_Ok);
    EXPECT_EQ(r.zon, 3);
    EXPECT_EQ(r.Version, 29);
    EXPECT_EQ(r.BenVersion, 1.0f);
  }
}

TEST_F(BbrTextFileTest, OnlyTheFieldsOfKnownTagsChange) {
  BBR_Class c;
  c.A_Temp = 50.0f;
  c.Energi_Ok = true;
  const std::string before = Saved(c);
  // A file may hold just one line. Fields whose tags are absent keep their values, so A_Temp stays
  // 50 and Energi_Ok stays true.
  Load(c, "<Help>3</>\r\n");
  EXPECT_EQ(c.Help, 3);
  // Puts back the one field that was meant to change; the saved text then equals the earlier one
  // only if nothing else moved.
  c.Help = 0;
  EXPECT_EQ(Saved(c), before);

  // The dead line, unknown tags, a tag of the wrong case, empty lines and lines without ">"
  // change nothing; the later of two lines wins.
  Load(c,
       "<Luftfl\xF6" "de_DVUT_tillskott  As Single\r\n"
       "<Luftfl\xF6" "de_DVUT_tillskott As Single>9</>\r\n"
       "<help>4</>\r\n"
       "\r\n"
       "<A_Temp\r\n"
       "<Nothing>5</>\r\n"
       "<Luftfl\xF6" "de_DVUT_\xD6vergr\xE4ns>7</>\r\n"  // the tag has a blank before ">"
       "<A_Temp>60</>\r\n"
       "<A_Temp>70</>\r\n");
  // A looser match of the tags would have left 9 here and 7 in the next field.
  EXPECT_EQ(c.Luftflöde_DVUT_tillskott, 0.0f);
  EXPECT_EQ(c.Luftflöde_DVUT_Övergräns, 0.0f);
  EXPECT_EQ(c.Help, 0);
  EXPECT_EQ(c.A_Temp, 70.0f);
  c.A_Temp = 50.0f;
  EXPECT_EQ(Saved(c), before);
}

TEST_F(BbrTextFileTest, ValueTextsConvertToTheirFieldsKinds) {
  // The sign in force is a point, yet the cases hold commas as well: the loader accepts both signs
  // whichever is set.
  ScopedLocaleSigns point(defaultLocaleSigns());
  struct Case {
    const char* line;
    // 2.5 becomes 2 and 3,5 becomes 4, each the even neighbour.
    Integer help;
    Single aTemp;
    bool ok;
  };
  // Integers round halves to even; Booleans are true for "True" only; a text that is no
  // number is 0; the leading number counts.
  for (const Case& k : {Case{"<Help>2.5</>\r\n<A_Temp>12,75</>\r\n<Effekt_Ok>True</>\r\n", 2, 12.75f, true},
                        Case{"<Help>3,5</>\r\n<A_Temp>abc</>\r\n<Effekt_Ok>true</>\r\n", 4, 0.0f, false},
                        Case{"<Help>-7</>\r\n<A_Temp>8 m2</>\r\n<Effekt_Ok>-1</>\r\n", -7, 8.0f, false},
                        Case{"<Help></>\r\n<A_Temp>1,5E+3</>\r\n<Effekt_Ok></>\r\n", 0, 1500.0f, false}}) {
    BBR_Class c;
    // No case expects 99, so an empty value must really store 0 and not leave the field as it was.
    // Effekt_Ok starts true because three of the four cases expect false.
    c.Help = 99;
    c.A_Temp = 99.0f;
    c.Effekt_Ok = true;
    Load(c, k.line);
    EXPECT_EQ(c.Help, k.help) << k.line;
    EXPECT_EQ(c.A_Temp, k.aTemp) << k.line;
    EXPECT_EQ(c.Effekt_Ok, k.ok) << k.line;
  }
}

TEST_F(BbrTextFileTest, AWholeNumberBeyondItsRangeIsRefusedAndChangesNothing) {
  BBR_Class c;
  c.A_Temp = 50.0f;
  const std::string before = Saved(c);
  // 40000 is more than an Integer holds. The valid A_Temp line stands before it and still must not
  // take effect, so no field may be changed until the whole file has been converted.
  EXPECT_EQ(test::ErrorNumberOf([&] { Load(c, "<A_Temp>60</>\r\n<Help>40000</>\r\n"); }), 6);
  EXPECT_EQ(Saved(c), before);
  // Here the bad line comes first: 1E+300 lies beyond the range of a Single, about 3.4E+38.
  EXPECT_EQ(test::ErrorNumberOf([&] { Load(c, "<A_Temp>1E+300</>\r\n<Help>1</>\r\n"); }), 6);
  EXPECT_EQ(Saved(c), before);
}

TEST_F(BbrTextFileTest, TheStandardValuesFileLivesInTheApplicationDataFolder) {
  EXPECT_EQ(StandardValuesFile(), AppDataFolder() / "QN7" / "BBRStandard.txt");
  // Starts without the folder; a file left there earlier would let the first load succeed.
  std::filesystem::remove_all(AppDataFolder() / "QN7");
  BBR_Class c;
  c.Help = 6;
  // Nothing saved yet: the folder is missing, then the file.
  EXPECT_EQ(test::ErrorNumberOf([&] { LoadStandardValues(c); }), 76);
  // With the folder in place but no file in it, the error changes from 76 to 53.
  std::filesystem::create_directories(AppDataFolder() / "QN7");
  EXPECT_EQ(test::ErrorNumberOf([&] { LoadStandardValues(c); }), 53);
  // Help still holds 6, so neither failed load touched the object.
  EXPECT_EQ(c.Help, 6);
  SaveStandardValues(c);
  BBR_Class r;
  LoadStandardValues(r);
  EXPECT_EQ(r.Help, 6);
  // Removes the saved file so that a later load does not pick up these values.
  std::filesystem::remove(StandardValuesFile());
}

}  // namespace
}  // namespace qn7
