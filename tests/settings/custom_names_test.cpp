/*
 * Checks how names chosen by the user replace the standard item names in the program's texts, and
 * how those names survive a text file and a block inside a binary file. The usual path is to fill
 * the language with texts, rebuild the names table from them, change some rows, and then ask for a
 * text from the table itself or through the language. The table is shared state reached through
 * customNames(), so references taken before and after a plain rebuild see the same rows. Texts
 * must be in the language before the rebuild, since that is when the standard names are picked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/language_fixture.h"

namespace qn7::test {
namespace {

// Standard names of the items in a Swedish language, as the shipped file has them.
const std::vector<std::pair<int, std::string>> kSwedishItemTexts = {
    {440, "Fasader"},   {444, "Fönster"},     {442, "Tak"},          {441, "Platta mot mark"},
    {439, "Portar"},    {3604, "Köldbryggor"}, {2892, "Radiator"},    {2889, "Värmebatt"},
    {2539, "Solfångarvärme"}, {2872, "Totalt"}, {2891, "Återvinning"}, {7420, "Kylmaskin luftkyla"},
    {7419, "Kylmaskin vattenkrets"}, {879, "Belysning"}, {881, "Maskiner"}, {1476, "Fläktar"},
    {7424, "Extra elförbrukare"}, {2538, "Solceller"}, {2883, "Vattenkrets"}, {2890, "Kylbatt"},
    {880, "Person"},    {1014, "Solinstrålning"}, {7417, "Fjärrkyla"}, {818, "Tappvarmvatten"},
};

// The table has 35 rows: 0 to 26 take their standard names from the language, 27 to 34 are free
// rows. The 24 Swedish texts are enough for 27 items because some items share a standard name.
class CustomNamesTest : public LanguageTestBase {
 protected:
  void SetUp() override {
    LanguageTestBase::SetUp();
    for (const auto& [n, text] : kSwedishItemTexts) language.SetStrings(static_cast<Integer>(n), text);
  }
  BenämningarClass& Names() { return customNames(); }
  // Items rebuilt from the language's texts (and the names file, when there is one).
  BenämningarClass& Rebuilt() {
    // The plain texts bypass the user's names, so a rebuild with UseThis on does not rename the
    // very words it collects. A rebuild also drops user names that are in no file, but leaves
    // UseThis as it was.
    Names().SetData(&language, language.PlainTexts());
    return Names();
  }
  std::vector<std::string> NamesFileLines() const {
    const std::string bytes = test::ReadFile(NamesFile());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass cuts one line and moves start past its CR LF. After the last line start equals the
    // file size, so any tail without a line end fails the check below.
    for (std::size_t pos; (pos = bytes.find("\r\n", start)) != std::string::npos; start = pos + 2)
      lines.push_back(bytes.substr(start, pos - start));
    EXPECT_EQ(start, bytes.size()) << "the file must end with CR LF";
    return lines;
  }
};

// The empty subclasses give each group of tests its own suite name on the same fixture, so that a
// group can be run by itself.
class CustomNamesRenaming : public CustomNamesTest {};
class CustomNamesFile : public CustomNamesTest {};
class CustomNamesProjectBlock : public CustomNamesTest {};
class CustomNamesLookup : public CustomNamesTest {};

// ---- Renaming ----------------------------------------------------------------------------------

TEST_F(CustomNamesRenaming, ReplacesWholeTextsAndWordsMindingSwedishForms) {
  // UseThis stays off here: Benämning renames whenever it is called directly, and the flag only
  // decides whether lookups through the language go that way.
  BenämningarClass& names = Rebuilt();
  names.SetBenämning_Mitt_Nr(0, "Väggar");
  names.SetBenämning_Mitt_Nr(6, "element");
  names.SetBenämning_Org_Nr(27, "fläkt");
  names.SetBenämning_Mitt_Nr(27, "fläkteffekt");
  names.SetBenämning_Org_Nr(28, "tak");
  names.SetBenämning_Mitt_Nr(28, "yttertak och mer");

  struct Case {
    // 440 is the number of item 0, so its name applies even to an empty text. 5000 belongs to no
    // item here, which leaves only the words of the text to match.
    Long n;
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {440, "Fasader", "Väggar"},                       // by the item's number
      {5000, "Fasader och fönster", "Väggar och fönster"},
      {5000, "Radiatorer i rum", "Element i rum"},      // plural ending dropped
      {5000, "radiator-effekt", "element-effekt"},
      {5000, "Radiatoreffekt", "Elementeffekt"},
      {5000, "radiatorvärme", "elementvärme"},
      {5000, "total fläkteffekt idag", "total fläkt-effekt idag"},
      {5000, "tak", "yttertak och mer"},               // whole text, however long the name
      {5000, "Tak och golv", "Tak och golv"},           // the name is too long for a word
      {440, "", "VÄGGAR"},                              // empty text: capitals
      {5000, "Helt Orörd Text", "Helt Orörd Text"},     // untouched, case kept
      {5000, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(names.Benämning(c.n, c.text), c.expected) << c.text;
}

// Every language starts the user's names from the Swedish words. In English one name of the
// user's own puts the names in use, and the items that keep their Swedish word rename nothing:
// the English texts stay English. In Swedish the word is the standard text itself.
TEST_F(CustomNamesRenaming, ItemsKeepingTheSwedishWordRenameNothingInEnglish) {
  language.SetStrings(440, "Facades");
  language.SetStrings(444, "Windows");
  BenämningarClass& names = Rebuilt();
  // The rest of the test depends on this state: item 1 has the standard name "Windows" but still
  // carries the Swedish word as the user's name.
  ASSERT_EQ(names.Benämning_Mitt_Nr(1), "Fönster");
  names.SetBenämning_Mitt_Nr(0, "Walls");
  names.UseThis = true;
  EXPECT_EQ(names.Benämning(440, "Facades"), "Walls");
  EXPECT_EQ(names.Benämning(444, "Windows"), "Windows");
  // Only item 0 has a name of its own, so "facades" becomes "walls", in lower case like the word
  // it replaces, while "Windows" does not turn into "Fönster".
  EXPECT_EQ(names.Benämning(5000, "Windows and facades"), "Windows and walls");
  // Named by the user, the Swedish word is the user's name like any other.
  names.SetBenämning_Mitt_Nr(1, "Glas");
  EXPECT_EQ(names.Benämning(444, "Windows"), "Glas");

  language.SetStrings(440, "Fasader");
  language.SetStrings(444, "Fönster");
  // The rebuild discards "Walls" and "Glas", and item 1 is back to "Fönster". Otherwise the lookup
  // of 444 below would give "GLAS".
  BenämningarClass& swedish = Rebuilt();
  swedish.SetBenämning_Mitt_Nr(0, "Väggar");
  swedish.UseThis = true;
  EXPECT_EQ(swedish.Benämning(444, ""), "FÖNSTER");  // by its number, in the text's case style
  EXPECT_EQ(swedish.Benämning(5000, "Fasader och fönster"), "Väggar och fönster");
}

TEST_F(CustomNamesRenaming, ItemWithoutRenameAllWordsAppliesOnlyByNumber) {
  BenämningarClass& names = Rebuilt();
  names.SetBenämning_Mitt_Nr(0, "Väggar");
  names.SetBenämning_ChangeAll(0, 0);
  EXPECT_EQ(names.Benämning(440, "Fasader"), "Väggar");
  EXPECT_EQ(names.Benämning(5000, "Fasader och fönster"), "Fasader och fönster");
  // With the flag at 0 even a text that is exactly the standard name stays, unless it comes with
  // the item's number.
  EXPECT_EQ(names.Benämning(5000, "Fasader"), "Fasader");
}

TEST_F(CustomNamesRenaming, FreeRowWithoutStandardNameLeavesEmptyTextsAlone) {
  BenämningarClass& names = Rebuilt();
  // Row 30 now has a user name but an empty standard name. An empty search word could match an
  // empty text or the gap between two blanks, and neither may bring in "ord".
  names.SetBenämning_Mitt_Nr(30, "ord");
  EXPECT_EQ(names.Benämning(5000, ""), "");
  EXPECT_EQ(names.Benämning(5000, "a  b"), "a  b");
}

TEST_F(CustomNamesRenaming, ChangeAllFlagAndIndexRange) {
  BenämningarClass& names = Rebuilt();
  names.SetBenämning_ChangeAll(3, -1);
  // The flag reads back as 1 or 0: a stored -1 does not count as on.
  EXPECT_EQ(names.Benämning_ChangeAll(3), 0);
  names.SetBenämning_ChangeAll(3, 1);
  EXPECT_EQ(names.Benämning_ChangeAll(3), 1);
  // The count covers the items with standard names, not the free rows, so it must not be used as
  // the index limit. Valid indexes run from 0 to 34, and those outside raise error 9.
  EXPECT_EQ(names.AntalBenämningar(), 27);
  for (Integer bad : {Integer(-1), Integer(35)}) {
    try {
      names.Benämning_ChangeAll(bad);
      FAIL() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
  EXPECT_NO_THROW(names.SetBenämning_Mitt_Nr(34, "x"));
}

TEST_F(CustomNamesRenaming, StandardNamesComeFromTheLanguageWithoutTheUserNames) {
  BenämningarClass& names = Rebuilt();
  EXPECT_EQ(names.Benämning_Org_Nr(0), "Fasader");
  EXPECT_EQ(names.Benämning_Mitt_Nr(0), "Fasader");
  names.UseThis = true;
  names.SetBenämning_Mitt_Nr(1, "Glas");
  language.SetStrings(440, "Fönster mot gata");  // would be renamed through item 1
  // Read through the renaming lookup, the new text would come back as "Glas mot gata" and be
  // stored as a standard name.
  names.SetData(&language, language.PlainTexts());
  EXPECT_EQ(names.Benämning_Org_Nr(0), "Fönster mot gata");
  EXPECT_EQ(names.Benämning_Org_Nr(27), "");
  EXPECT_TRUE(names.UseThis);  // not changed by a rebuild
}

// ---- Lookups through the language --------------------------------------------------------------

TEST_F(CustomNamesLookup, LanguageLookupsPassThroughTheNamesWhileUseThisIsOn) {
  // Text 222 holds the same word as item 0, so a rename by words would catch it if the language
  // did not exempt that number.
  language.SetStrings(222, "Fasader");
  language.SetStrings(5000, "Fasader och fönster ##currency##");
  BenämningarClass& names = Rebuilt();
  names.SetBenämning_Mitt_Nr(0, "Väggar");
  EXPECT_EQ(language.Strings(440), "Fasader");
  names.UseThis = true;
  EXPECT_EQ(language.Strings(440), "Väggar");
  // One lookup does both jobs: the words are renamed and the currency mark is filled in.
  EXPECT_EQ(language.Strings(5000), "Väggar och fönster kr");
  EXPECT_EQ(language.Strings(222), "Fasader");  // never renamed
  EXPECT_EQ(language.PlainStrings(440), "Fasader");
  language.SetInitLanguage("svenska");
  EXPECT_EQ(language.LStrings(52), "Senaste simulering");
}

TEST_F(CustomNamesLookup, AnswerOfTwoAnglesFallsBackToTheText) {
  language.SetStrings(5001, "en text");
  BenämningarClass& names = Rebuilt();
  names.UseThis = true;
  // The extra number ties text 5001 to item 0, so the lookup reaches the name "<>" by number.
  // Without it the text has no word to rename, and the test would pass without trying the
  // fallback.
  names.Item(0).NrInList_Ext_1 = 5001;
  names.SetBenämning_Mitt_Nr(0, "<>");
  EXPECT_EQ(language.Strings(5001), "en text");
}

TEST_F(CustomNamesLookup, LanguageLoadRebuildsTheNames) {
  WriteCod("svenska.cod", {"440\tFasader", "736\tÅr"});
  WriteCod("english.cod", {"440\tFacades", "736\tYear"});
  std::string name = "svenska.cod";
  language.SetLanguage(name);
  EXPECT_EQ(Names().Benämning_Org_Nr(0), "Fasader");
  Names().SetBenämning_Mitt_Nr(0, "från projektet");
  name = "english.cod";
  language.SetLanguage(name);
  EXPECT_EQ(Names().Benämning_Org_Nr(0), "Facades");
  // The name given before the load is gone, and the default is the Swedish word even though the
  // standard name is now English.
  EXPECT_EQ(Names().Benämning_Mitt_Nr(0), "Fasader");
}

// ---- The names file ----------------------------------------------------------------------------

TEST_F(CustomNamesFile, WrittenAfterRebuildHas38LinesAndReadsBackUnchanged) {
  BenämningarClass& names = Rebuilt();
  names.SaveTextFile();
  const std::vector<std::string> lines = NamesFileLines();
  // Three header lines and one line for each of the 35 rows, free rows included. The indexing
  // below needs this to hold, hence the ASSERT.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[0], "\"<FileVersion>1:0:0</>\"");
  EXPECT_EQ(lines[1], "\"<NrOfData>27</>\"");
  EXPECT_EQ(lines[2], "\"<UseThis>0</>\"");
  // A row is the standard name in the tag, then eight fields: six text numbers, the user's name
  // and the change-all flag.
  EXPECT_EQ(lines[3], "\"<Fasader>440;-9999;-9999;-9999;-9999;-9999;Fasader;1;</>\"");
  // The file holds Windows-1252, with ö as the single byte F6, while the strings in memory are
  // UTF-8. The lines are compared as raw bytes.
  EXPECT_EQ(lines[4], "\"<F\xF6nster>444;-9999;-9999;-9999;-9999;-9999;F\xF6nster;1;</>\"");
  EXPECT_EQ(lines[37], "\"<>-9999;-9999;-9999;-9999;-9999;-9999;;1;</>\"");

  std::vector<std::string> before;
  for (Integer i = 0; i < 35; ++i) before.push_back(names.Benämning_Org_Nr(i) + "|" + names.Benämning_Mitt_Nr(i));
  Rebuilt();
  for (Integer i = 0; i < 35; ++i)
    EXPECT_EQ(names.Benämning_Org_Nr(i) + "|" + names.Benämning_Mitt_Nr(i), before[static_cast<std::size_t>(i)]);
  EXPECT_EQ(names.FileVersion, "1:0:0");
}

TEST_F(CustomNamesFile, FreeRowsAreReadBack) {
  BenämningarClass& names = Rebuilt();
  names.UseThis = true;
  for (Integer i = 27; i <= 34; ++i) {
    names.SetBenämning_Org_Nr(i, "ord" + std::to_string(i));
    names.SetBenämning_Mitt_Nr(i, "namn " + std::to_string(i));
    // Alternates the flag so that both values are tested: row 27 gets 1 and row 28 gets 0. The
    // word lookup at the end uses "ord27" because that row has it on.
    names.SetBenämning_ChangeAll(i, i % 2);
  }
  names.SaveTextFile();
  EXPECT_EQ(NamesFileLines()[1], "\"<NrOfData>27</>\"");  // the count stays as readers expect it

  // Clears the table in memory, so whatever is found afterwards can only come from the file.
  resetCustomNames();
  BenämningarClass& again = Rebuilt();
  EXPECT_TRUE(again.UseThis);
  for (Integer i = 27; i <= 34; ++i) {
    EXPECT_EQ(again.Benämning_Org_Nr(i), "ord" + std::to_string(i));
    EXPECT_EQ(again.Benämning_Mitt_Nr(i), "namn " + std::to_string(i));
    EXPECT_EQ(again.Benämning_ChangeAll(i), i % 2);
  }
  EXPECT_EQ(again.Benämning(5000, "ett ord27 till"), "ett namn 27 till");
}

TEST_F(CustomNamesFile, ItemsSharingAStandardNameKeepTheirOwnNames) {
  BenämningarClass& names = Rebuilt();
  // Items 9, 18 and 21 share one standard name, and so do 10 and 22, so their lines carry equal
  // tags. A search by tag alone would send "Summa A", "Summa B" and "Summa C" to the same item.
  names.SetBenämning_Mitt_Nr(9, "Summa A");
  names.SetBenämning_Mitt_Nr(18, "Summa B");
  names.SetBenämning_Mitt_Nr(21, "Summa C");
  names.SetBenämning_Mitt_Nr(10, "VÅV 1");
  names.SetBenämning_Mitt_Nr(22, "VÅV 2");
  names.SaveTextFile();
  BenämningarClass& again = Rebuilt();
  EXPECT_EQ(again.Benämning_Mitt_Nr(9), "Summa A");
  EXPECT_EQ(again.Benämning_Mitt_Nr(18), "Summa B");
  EXPECT_EQ(again.Benämning_Mitt_Nr(21), "Summa C");
  EXPECT_EQ(again.Benämning_Mitt_Nr(10), "VÅV 1");
  EXPECT_EQ(again.Benämning_Mitt_Nr(22), "VÅV 2");
}

TEST_F(CustomNamesFile, ReadsAHandMadeFileOfKnownBytes) {
  // Quoted and unquoted lines alike; lines in another order find their item by its name.
  test::WriteFileMakingFolders(NamesFile(),
             "\"<FileVersion>1:0:0</>\"\r\n"
             "<NrOfData>27</>\r\n"
             "\"<UseThis>1</>\"\r\n"
             "\"<Tak>442;-9999;-9999;-9999;-9999;-9999;Yttertak;0;</>\"\r\n"
             "<Fasader>440;5000;-9999;-9999;-9999;-9999;V\xE4ggar, puts;1;</>\r\n"
             "\"<Ok\xE4nt>1;2;3;4;5;6;ingen;1;</>\"\r\n"
             "\r\n");
  // Text 5000 contains no standard word; it is renamed only because the "Fasader" line lists 5000
  // as its first extra number.
  language.SetStrings(5000, "Något annat");
  BenämningarClass& names = Rebuilt();
  EXPECT_TRUE(names.UseThis);
  // The comma belongs to the name even on an unquoted line, so a line must be read whole and not
  // split at commas.
  EXPECT_EQ(names.Benämning_Mitt_Nr(0), "Väggar, puts");
  EXPECT_EQ(names.Item(0).NrInList_Ext_1, 5000);
  EXPECT_EQ(names.Benämning_Mitt_Nr(2), "Yttertak");
  EXPECT_EQ(names.Benämning_ChangeAll(2), 0);
  // An item without a line in the file keeps its default. The header may say 27 while fewer lines
  // follow, and the line with an unknown name touches no item.
  EXPECT_EQ(names.Benämning_Mitt_Nr(1), "Fönster");
  EXPECT_EQ(language.Strings(5000), "Väggar, puts");
}

TEST_F(CustomNamesFile, DamagedFileRaisesAndChangesNothing) {
  const std::vector<std::string> damaged = {
      "\"<NrOfData>27</>\"\r\n\"<Fasader>440;1;2;3;4;5;kort</>\"\r\n",  // seven fields
      "\"<NrOfData>27</>\"\r\n\"no tag here\"\r\n",
  };
  for (const std::string& bytes : damaged) {
    resetCustomNames();
    std::error_code ec;
    // The damaged file of the previous pass has to go before the rebuild, which would otherwise
    // read it.
    std::filesystem::remove(NamesFile(), ec);
    BenämningarClass& names = Rebuilt();
    // Item 0 gets a marker first. The damaged "Fasader" row is meant for this same item, so a load
    // that stored fields before checking them would overwrite it.
    names.SetBenämning_Mitt_Nr(0, "Före");
    test::WriteFileMakingFolders(NamesFile(), bytes);
    const int fn = FreeFile();
    Open(NamesFile().string(), OpenMode::Input, fn);
    try {
      // Called directly, the load lets its error reach the caller. During a language load the same
      // kind of damage ends in a message box instead.
      names.LoadTextFile(fn);
      ADD_FAILURE() << "no error for " << bytes;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
    Close(fn);
    EXPECT_EQ(names.Benämning_Mitt_Nr(0), "Före");
  }
}

TEST_F(CustomNamesFile, DamagedFileDoesNotStopTheLanguageLoad) {
  test::WriteFileMakingFolders(NamesFile(), "\"<NrOfData>27</>\"\r\n\"<Fasader>440;kort</>\"\r\n");
  WriteCod("svenska.cod", {"440\tFasader", "736\tÅr", "5\ta#(CrLf)#b"});
  std::string name = "svenska.cod";
  // The names file is read as part of the language load. Its failure costs only the user's names:
  // the language texts and the standard names are still taken over.
  EXPECT_EQ(language.SetLanguage(name), 2);
  EXPECT_EQ(YearWord(), "År");
  EXPECT_EQ(language.Strings(5), "a\r\nb");
  EXPECT_EQ(Names().Benämning_Org_Nr(0), "Fasader");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find("CustomNames.txt"), std::string::npos);
}

TEST_F(CustomNamesFile, NoFileLeavesTheDefaults) {
  BenämningarClass& names = Rebuilt();
  EXPECT_FALSE(names.UseThis);
  EXPECT_EQ(names.Benämning_Mitt_Nr(5), "Köldbryggor");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// ---- The block of the project file ---------------------------------------------------------------

// A stand-in for the project file's code strings: one 16-bit code per byte, then 0.
void WriteCodes(int fileNumber, const std::string& text) {
  // The loop variable is unsigned so that bytes from 128 up give positive codes. As a signed char
  // the byte C3, which begins "ä" in UTF-8, would be -61, and ReadCodes would take it for the end
  // of the text.
  for (unsigned char c : text) Put(fileNumber, static_cast<Integer>(c));
  Put(fileNumber, Integer{0});
}
std::string ReadCodes(int fileNumber) {
  std::string text;
  for (;;) {
    Integer c = 0;
    Get(fileNumber, c);
    if (c <= 0) return text;
    text += static_cast<char>(c);
  }
}

TEST_F(CustomNamesProjectBlock, RoundTripKeepsAllItemsButTheStandardNames) {
  BenämningarClass& names = Rebuilt();
  names.UseThis = true;
  // The semicolon and angle brackets are separators in the names file. In the block a text ends at
  // its 0 code, so they are ordinary characters.
  names.SetBenämning_Mitt_Nr(0, "Väggar; <med> tecken");
  names.SetBenämning_Mitt_Nr(33, "fri rad");
  names.Item(33).NrInList = 123;
  names.SetBenämning_ChangeAll(4, 0);
  const std::string path = (root_ / "block.bin").string();
  int fn = FreeFile();
  Open(path, OpenMode::Binary, fn);
  Put(fn, Integer{7});  // something before the block
  // The caller supplies the function that writes strings, so the reader passed to LoadBinFile must
  // use the same coding.
  names.SaveBinFile(fn, WriteCodes);
  Close(fn);

  resetCustomNames();
  BenämningarClass& again = Rebuilt();
  // Set before the load so that the check further down can tell whether the block overwrites
  // standard names.
  again.SetBenämning_Org_Nr(33, "eget ord");
  fn = FreeFile();
  Open(path, OpenMode::Binary, fn);
  Integer lead = 0;
  Get(fn, lead);
  again.LoadBinFile(fn, ReadCodes);
  // Seek gives the 1-based position of the next byte, so Seek - 1 is the number of bytes consumed.
  EXPECT_EQ(Lof(fn), Seek(fn) - 1);  // the whole block was read
  Close(fn);
  EXPECT_EQ(again.FileVersion, "1:0:0");
  EXPECT_TRUE(again.UseThis);
  EXPECT_EQ(again.Benämning_Mitt_Nr(0), "Väggar; <med> tecken");
  EXPECT_EQ(again.Benämning_Mitt_Nr(33), "fri rad");
  EXPECT_EQ(again.Item(33).NrInList, 123);
  EXPECT_EQ(again.Benämning_Org_Nr(33), "eget ord");  // not part of the block
  EXPECT_EQ(again.Benämning_ChangeAll(4), 0);
}

TEST_F(CustomNamesProjectBlock, CountAbove35RaisesAndChangesNothing) {
  const std::string path = (root_ / "big.bin").string();
  int fn = FreeFile();
  Open(path, OpenMode::Binary, fn);
  // Builds the block by hand in its stored order: version, row count, UseThis, then for each row
  // six numbers, the name and the change-all flag. All 36 rows are complete, so the count is the
  // only thing to object to.
  WriteCodes(fn, "9:9:9");
  Put(fn, Integer{36});
  Put(fn, Integer{-1});
  for (int r = 0; r < 36; ++r) {
    for (int k = 0; k < 6; ++k) Put(fn, Long{1});
    WriteCodes(fn, "x");
    Put(fn, Integer{0});
  }
  Close(fn);
  BenämningarClass& names = Rebuilt();
  fn = FreeFile();
  Open(path, OpenMode::Binary, fn);
  try {
    names.LoadBinFile(fn, ReadCodes);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  Close(fn);
  EXPECT_FALSE(names.UseThis);
  EXPECT_EQ(names.Benämning_Mitt_Nr(0), "Fasader");
  // The version comes before the count in the block, yet "9:9:9" has not been stored: nothing may
  // be taken over until the count is accepted.
  EXPECT_EQ(names.FileVersion, "");
}

}  // namespace
}  // namespace qn7::test
