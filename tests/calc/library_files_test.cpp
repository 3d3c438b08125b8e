/*
 * Writes small library files to a scratch folder and checks what the readers of windows, people,
 * authority texts and materials put in their tables and which lines they report. Each reader takes
 * folder and file name from its entry in the address settings, with the chosen language in the
 * place of the bracketed words, so language and folder must be set before a reader is called. The
 * window, people and authority tables are closed by an end mark after the last row read, each with
 * its own text. Message boxes are caught by the fixture, where the tests read their prompts.
 */
#include "calc/library_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/envelope/material_library.h"
#include "model/reference_libraries.h"
#include "model/supply/heat_catalogue.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Each library file written into a scratch data folder in Windows-1252 with CR LF.
class LibraryFiles : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().DefinedLanguage = "English";
    for (AdressSpec* e : {&popt().Adress().Window(), &popt().Adress().People(), &popt().Adress().Authority(),
                          &popt().Adress().Material(), &popt().Adress().HeatPlant()})
      e->Dir = folder_.path().string();
  }
  // `text` in UTF-8, written in the code page.
  void Write(const std::string& name, const std::string& bytes) {
    // The bytes go out as given, so a character outside ASCII has to be in the code page already.
    // Binary mode keeps CR LF intact, and the temporary stream closes the file at the end of the
    // statement, before a reader opens it.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::string EndMark() { return popt().Language().Strings(1427); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(LibraryFiles, WindowLinesSplitAtTheFirstTwoTabs) {
  // line 1: four fields, the fourth stays with the solar factor; line 2: no tab; line 3: one
  // tab; line 4: empty.
  Write("Window [English].QNI", "Triple\t0.8\t0.5\tnote\r\nPlain\r\nDouble\t1.3\r\n\r\n");
  ReadWindowLibrary();
  auto& t = WindowLibrary();
  EXPECT_EQ(t.at(0).TypeName, "Triple");
  EXPECT_EQ(t.at(0).UValueText, "0.8");
  EXPECT_EQ(t.at(0).SolarFactorText, "0.5\tnote");
  EXPECT_EQ(t.at(1).TypeName, "Plain");
  EXPECT_EQ(t.at(1).UValueText, "");
  EXPECT_EQ(t.at(2).UValueText, "1.3");
  EXPECT_EQ(t.at(2).SolarFactorText, "");
  // The empty line keeps a row of its own, with no text, so the end mark lands in row 4 and not in
  // row 3.
  EXPECT_EQ(t.at(3).TypeName, "");
  EXPECT_EQ(t.at(4).TypeName, EndMark());
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(LibraryFiles, EmptyWindowFileGivesOnlyTheEndMark) {
  Write("Window [English].QNI", "");
  ReadWindowLibrary();
  EXPECT_EQ(WindowLibrary().at(0).TypeName, EndMark());
}

TEST_F(LibraryFiles, UnattendedRunReadsPeopleAndAuthorityButNoWindows) {
  Write("Window [English].QNI", "Triple\t0.8\t0.5\r\n");
  Write("People [English].QNI", "Sleeping\t80\r\n");
  Write("Authority [English].QNI", "\"Act, one\"\r\n");
  appState().RunMode = 1;
  ReadWindowLibrary();
  ReadPeopleLibrary();
  ReadAuthorityLibrary();
  // The window table is left untouched in this run mode: row 0 has neither "Triple" nor the end
  // mark.
  EXPECT_EQ(WindowLibrary().at(0).TypeName, "");
  EXPECT_EQ(PeopleLibrary().at(0).Activity, "Sleeping");
  EXPECT_EQ(AuthorityTexts().at(1, 0), "Act, one");
}

TEST_F(LibraryFiles, PeopleLineWithoutTabIsReportedWithItsLineAndSkipped) {
  Write("People [English].QNI", "Sleeping\t80\r\nno tab here\r\nWalking, 5 km/h\t360\r\nalso none\r\n");
  ReadPeopleLibrary();
  // A skipped line takes up no row: the file's third line lands in row 1 and the end word in row
  // 2. The numbers in the message count the file's lines, not the rows.
  auto& t = PeopleLibrary();
  EXPECT_EQ(t.at(0).Activity, "Sleeping");
  EXPECT_EQ(t.at(0).HeatText, "80");
  EXPECT_EQ(t.at(1).Activity, "Walking, 5 km/h");
  EXPECT_EQ(t.at(1).HeatText, "360");
  EXPECT_EQ(t.at(2).Activity, "end");
  // One message for the file, naming both lines.
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  const std::string p = boxes_.Prompts()[0];
  EXPECT_NE(p.find("People [English].QNI"), std::string::npos);
  EXPECT_NE(p.find("line 2:"), std::string::npos);
  EXPECT_NE(p.find("line 4:"), std::string::npos);
}

TEST_F(LibraryFiles, PeopleLinesBeyondTheTableAreSkippedNotWritten) {
  std::string bytes;
  // The table takes 100 people in rows 0 to 99, and row 100 is kept for the end word. The 101st
  // line, "a100", is thus the first without a place.
  for (int i = 0; i < 101; ++i) bytes += "a" + std::to_string(i) + "\t1\r\n";
  Write("People [English].QNI", bytes);
  ReadPeopleLibrary();
  EXPECT_EQ(PeopleLibrary().at(99).Activity, "a99");
  EXPECT_EQ(PeopleLibrary().at(100).Activity, "end");
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find("line 101:"), std::string::npos);
}

TEST_F(LibraryFiles, AuthoritySectionsFollowTheirMarks) {
  // "§" is A7 in the code page. Fields before the first mark go to section 1; a comma outside
  // quotes makes two rows; a mark of section 7 is reported and its fields stay where they were.
  Write("Authority [English].QNI",
        "first, second\r\n\xA7" "2\r\n\"Act (2010:900), chapter 1\"\r\n\xA7" "7\r\n\"third\"\r\n");
  // A section is closed by two rows, "-*-" and the section sign, both when the next valid mark
  // comes and when the file ends. Section 1 so has its fields in rows 0 and 1 and its closing in
  // rows 2 and 3. The mark of section 7 closes nothing, and "third" becomes row 1 of section 2.
  ReadAuthorityLibrary();
  auto& t = AuthorityTexts();
  EXPECT_EQ(t.at(1, 0), "first");
  EXPECT_EQ(t.at(1, 1), "second");
  EXPECT_EQ(t.at(1, 2), "-*-");
  EXPECT_EQ(t.at(1, 3), "\xC2\xA7");
  EXPECT_EQ(t.at(2, 0), "Act (2010:900), chapter 1");
  EXPECT_EQ(t.at(2, 1), "third");
  EXPECT_EQ(t.at(2, 2), "-*-");
  EXPECT_EQ(t.at(2, 3), "\xC2\xA7");
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find("line 4:"), std::string::npos);
}

TEST_F(LibraryFiles, AuthorityEntryTakesTheDefaultNameWhateverItHeld) {
  popt().Adress().Authority().FileName = "Other.QNI";
  Write("Authority [English].QNI", "x\r\n");
  ReadAuthorityLibrary();
  EXPECT_EQ(popt().Adress().Authority().FileName, "Authority [Selected language].QNI");
  EXPECT_EQ(AuthorityTexts().at(1, 0), "x");
}

TEST_F(LibraryFiles, MaterialEntryIsSwitchedToTheSecondLibrary) {
  popt().Adress().Material().FileName = "Material [Selected language].QNI";
  Write("Material II [English].QNI", "-2\r\nheading\r\n-1\tnone\t-1\t0\t0\t0\t0\t0\t\r\n0\tBrick\t0\t0.6\t120\t0\t0\t0\t\r\n");
  MaterialLibraryChanged() = true;
  ReadMaterialLibrary();
  EXPECT_EQ(popt().Adress().Material().FileName, "Material II [Selected language].QNI");
  // Both material lines count, "none" too. Brick, with 0 in its first field, is found as Lists(0),
  // and its Lambda is the fourth field.
  EXPECT_EQ(Material().NrOfMaterial, 2);
  EXPECT_EQ(Material().Lists(0).Name, "Brick");
  EXPECT_FLOAT_EQ(Material().Lists(0).Lambda, 0.6f);
  EXPECT_FALSE(MaterialLibraryChanged());
}

// An entry left empty is not switched to the second library: the file is there to be found, and
// still nothing is read.
TEST_F(LibraryFiles, EmptyMaterialEntryReadsNothing) {
  popt().Adress().Material().FileName.clear();
  Write("Material II [English].QNI", "-1\r\nheading\r\n-1\tnone\t-1\t0\t0\t0\t0\t0\t\r\n0\tBrick\t0\t0.6\t120\t0\t0\t0\t\r\n");
  ReadMaterialLibrary();
  EXPECT_EQ(popt().Adress().Material().FileName, "");
  EXPECT_EQ(Material().NrOfMaterial, 0);
}

TEST_F(LibraryFiles, ShippedLibrariesOfBothLanguagesRead) {
  for (const char* language : {"English", "Svenska"}) {
    SCOPED_TRACE(language);
    ResetAllState();
    popt().Language().DefinedLanguage = language;
    const std::string data = QN7_DATA_DIR;
    popt().Adress().Window().Dir = data + "/Window_Descript";
    popt().Adress().People().Dir = data + "/People_Descript";
    popt().Adress().Authority().Dir = data + "/Authority_Descript";
    ReadWindowLibrary();
    ReadPeopleLibrary();
    ReadAuthorityLibrary();
    EXPECT_TRUE(boxes_.Prompts().empty());
    // The value is kept as the text of the file, so the decimal sign follows the language.
    EXPECT_EQ(WindowLibrary().at(0).UValueText, std::string(language) == "English" ? "5.8" : "5,8");
    EXPECT_EQ(WindowLibrary().at(13).TypeName, popt().Language().Strings(1427));
    EXPECT_EQ(PeopleLibrary().at(1).HeatText, "100");
    EXPECT_EQ(PeopleLibrary().at(11).Activity, "end");
    for (int s = 1; s <= 3; ++s) EXPECT_NE(AuthorityTexts().at(s, 0), "");
    EXPECT_EQ(AuthorityTexts().at(2, 5), "-*-");
  }
}

}  // namespace
}  // namespace qn7
