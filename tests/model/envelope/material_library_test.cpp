/*
 * Takes the material library through building its built-in table, editing entries, writing the
 * library file and reading it back. Entries start at -1, the air gap, while NrOfMaterial counts
 * from entry 0, so 39 materials make 40 entry lines. Many tests share the library behind
 * Material() and the flag behind MaterialLibraryChanged(), both of which outlive a single test. A
 * store needs the folder and language set, the library filled and the flag raised beforehand.
 * Reading goes through load2012 on an open file number, fed either from a text in the test or from
 * a file on disk.
 */
#include "model/envelope/material_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// Clears the shared library and its changed flag both before and after a test, so that neither an
// earlier suite nor a later one sees leftovers.
class MaterialLibraryTest : public test::EnvelopeFileTest {
 protected:
  void SetUp() override {
    EnvelopeFileTest::SetUp();
    MaterialLibraryChanged() = false;
    resetMaterial();
    Language& texts = popt().Language();
    texts.SetStrings(675, "Luftspalt");
    // One text for each of entries 0 to 38: the text number is 1361 plus the entry, so entry 26 is
    // named by text 1387. Text 675 names entry -1, and text 1277 becomes the heading, the second
    // line of a stored file.
    for (int n = 1361; n <= 1399; ++n) texts.SetStrings(static_cast<Integer>(n), "Material " + std::to_string(n));
    texts.SetStrings(1277, "Rubrik utan komma");
  }
  void TearDown() override {
    MaterialLibraryChanged() = false;
    resetMaterial();
    EnvelopeFileTest::TearDown();
  }

  // Points the material folder at the scratch folder.
  void UseScratchMaterialFolder(const std::string& language) {
    ProgramSettings& ps = popt();
    ps.SetAdress(MakeAdress());
    // store writes into this folder, which is why the tests can look for their files under
    // folder_.
    ps.Adress().Material().Dir = folder_.path().string();
    ps.SLANGUAGE = language;
    // The language chosen for the program names the file first; the machine's locale is not
    // the test's.
    ps.Language().DefinedLanguage = language;
  }

  // Splits at CR LF pairs only. A closing pair adds no empty last element, so the size is the
  // number of written lines; text after the last pair still counts as a line.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) {
        lines.push_back(text.substr(start));
        break;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  // Reads a library file written as `text` into `lib` with load2012.
  bool LoadText(MaterialLibrary& lib, const std::string& text) {
    const int fn = OpenBytes(text, OpenMode::Input, "lib.qni");
    // The result is kept until the file is closed, so a refused file releases its number just as
    // an accepted one does.
    const bool ok = lib.load2012(fn);
    Close(fn);
    return ok;
  }
};

// ---- Built-in table ---------------------------------------------------------------------------

TEST_F(MaterialLibraryTest, InitializeBuildsTheBuiltInTable) {
  MaterialLibrary& lib = Material();
  lib.Initialize();
  // Entry -1 is not in the count: 39 stands for entries 0 to 38.
  EXPECT_EQ(lib.NrOfMaterial, 39);
  struct Row {
    int entry;
    const char* name;
    float lambda;
    int types;
    float thickness;
  };
  const Row rows[] = {
      {-1, "Luftspalt", 0.0f, -1, 10},      {0, "Material 1361", 200.0f, 0, 1},
      {1, "Material 1362", 1.7f, 0, 100},   {9, "Material 1370", 0.22f, 0, 16},
      {26, "Material 1387", 0.13f, 0, 16},  {30, "Material 1391", 60.0f, 0, 100},
      {38, "Material 1399", 0.055f, 0, 100},
  };
  for (const Row& r : rows) {
    const MaterialSpec& m = lib.Lists(r.entry);
    EXPECT_EQ(m.Name, r.name) << r.entry;
    EXPECT_EQ(m.Lambda, r.lambda) << r.entry;
    EXPECT_EQ(m.Types, r.types) << r.entry;
    EXPECT_EQ(m.Thickness, r.thickness) << r.entry;
    EXPECT_EQ(m.Pattern, 0);
    EXPECT_EQ(m.BaseColor, 0);
    EXPECT_EQ(m.FrontColor, 0);
  }
  // Entry only looks and gives null for an entry that has not been made, whereas Lists makes it.
  // The built-in table therefore has blank entries made at 39 and 40, past its last material at
  // 38, and nothing at 41.
  EXPECT_NE(lib.Entry(39), nullptr);
  EXPECT_NE(lib.Entry(40), nullptr);
  EXPECT_EQ(lib.Lists(40).Name, "");
  EXPECT_EQ(lib.Entry(41), nullptr);
}

TEST_F(MaterialLibraryTest, InitializeDiscardsEveryEdit) {
  MaterialLibrary& lib = Material();
  lib.Initialize();
  lib.Lists(3).Name = "Ändrad";
  lib.Lists(3).Pattern = 5;
  // An entry far beyond the built-in table. Initialize has to drop it altogether, not just blank
  // it, which is why Entry(120) must give null afterwards.
  lib.Lists(120).Name = "Extra";
  lib.NrOfMaterial = 121;
  lib.Initialize();
  EXPECT_EQ(lib.NrOfMaterial, 39);
  EXPECT_EQ(lib.Lists(3).Name, "Material 1364");
  EXPECT_EQ(lib.Lists(3).Pattern, 0);
  EXPECT_EQ(lib.Entry(120), nullptr);
}

TEST_F(MaterialLibraryTest, EntriesAreMadeOnFirstReadAndCheckedForRange) {
  MaterialLibrary lib;
  // This has to come before the Lists call below, because reading through Lists makes the entry.
  EXPECT_EQ(lib.Entry(100), nullptr);
  const MaterialSpec& m = lib.Lists(100);
  EXPECT_NE(lib.Entry(100), nullptr);
  EXPECT_EQ(m.Name, "");
  EXPECT_EQ(m.Lambda, 0.0f);
  EXPECT_EQ(m.Types, 0);
  EXPECT_EQ(m.Thickness, 0.0f);
  // Indexes -1 to 250 are accepted, and the first one outside at either end raises error 9, for
  // reading and for setting alike.
  EXPECT_EQ(ErrorNumberOf([&] { lib.Lists(251); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { lib.Lists(-2); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { lib.SetLists(251, MaterialSpec()); }), 9);
  EXPECT_NO_THROW(lib.Lists(250));

  MaterialSpec given;
  given.Name = "Kalksten";
  given.Lambda = 2.3f;
  // The library keeps a copy: the name changed in the caller's object afterwards must not show up
  // in entry 7.
  lib.SetLists(7, given);
  given.Name = "changed afterwards";
  EXPECT_EQ(lib.Lists(7).Name, "Kalksten");
  EXPECT_EQ(lib.Lists(7).Lambda, 2.3f);
}

TEST_F(MaterialLibraryTest, ColourNamesGiveTheirValues) {
  struct Case {
    const char* name;
    Long value;
  };
  // Red sits in the low byte and blue in the third, so blue is 255 x 65536 = 16711680 and orange
  // is 192 + 64 x 256 = 16576. Case does not matter, but blanks are not trimmed. A name that is
  // not known gives 0, the same value as black.
  const Case cases[] = {
      {"red", 255},           {"RED", 255},           {"Purple", 16711935}, {"BLACK", 0},
      {"green", 65280},       {"yellow", 65535},      {"blue", 16711680},   {"magenta", 16711935},
      {"cyan", 16776960},     {"white", 16777215},    {"brown", 4210816},   {"orange", 16576},
      {"grey", 12632256},     {"lightblue", 16776960}, {"LightGreen", 12648384}, {"lightred", 12632319},
      {"lightgrey", 14737632}, {"darkgreen", 32768},  {"darkgrey", 8421504}, {"darkblue", 8388608},
      {"darkred", 128},       {"pink", 0},            {"", 0},              {" red", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MaterialSpec::LongOfColorName(c.name), c.value) << c.name;
}

// ---- Writing the library file -----------------------------------------------------------------

TEST_F(MaterialLibraryTest, StoreWritesNothingUnlessTheLibraryChanged) {
  UseScratchMaterialFolder("Svenska");
  // Filling the table does not raise the changed flag, so the store that follows has nothing to
  // do.
  Material().Initialize();
  Material().store();
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

TEST_F(MaterialLibraryTest, TheFileNameHoldsTheLanguageWithSwedishWrittenSvenska) {
  EXPECT_EQ(MaterialLibrary::LibraryFileName("Swedish"), "Material II [Svenska].QNI");
  EXPECT_EQ(MaterialLibrary::LibraryFileName("English"), "Material II [English].QNI");
  UseScratchMaterialFolder("Swedish");
  Material().Initialize();
  // Without the flag store returns before it writes, and the check for the file would fail
  // whatever name was chosen.
  MaterialLibraryChanged() = true;
  Material().store();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Material II [Svenska].QNI"));
  EXPECT_TRUE(MaterialLibraryChanged());  // store leaves the flag to its owner
}

TEST_F(MaterialLibraryTest, StoreWritesTheFileOfTheChosenLanguageNotTheSystems) {
  EXPECT_EQ(MaterialLibrary::LibraryFileName("swedish"), "Material II [Svenska].QNI");
  UseScratchMaterialFolder("English");  // the system's language
  // Overrides the language set by the helper, so the two settings differ and the file name shows
  // which one store follows.
  popt().Language().DefinedLanguage = "Svenska";
  // Marker content: had store picked the other language, this text would have been replaced.
  test::WriteFile(folder_ / "Material II [English].QNI", "english");
  Material().Initialize();
  MaterialLibraryChanged() = true;
  Material().store();
  // The file the start-up reader reads; the other language's library is not touched.
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Material II [Svenska].QNI"));
  EXPECT_EQ(test::ReadFile(folder_ / "Material II [English].QNI"), "english");
}

TEST_F(MaterialLibraryTest, StoreWritesTheCountTheHeadingAndOneLinePerEntry) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  UseScratchMaterialFolder("Svenska");
  MaterialLibrary& lib = Material();
  lib.Initialize();
  lib.Lists(2).Name = "Gnejs åäö";
  lib.Lists(2).Pattern = 4;
  lib.Lists(2).BaseColor = 255;
  lib.Lists(2).FrontColor = 16711680;
  MaterialLibraryChanged() = true;
  lib.store();
  const std::string bytes = test::ReadFile(folder_ / "Material II [Svenska].QNI");
  const std::vector<std::string> lines = Lines(bytes);
  // The count, the heading and entries -1..38.
  ASSERT_EQ(lines.size(), 42u);
  // The minus sign marks the tab-separated layout. load2012 takes a positive count as the older
  // layout with commas and quotes, so writing 39 here would make the file read wrongly.
  EXPECT_EQ(lines[0], "-39");
  EXPECT_EQ(lines[1], "Rubrik utan komma");
  // A decimal point although the system's sign is a comma; the colours and the pattern follow.
  EXPECT_EQ(lines[2], "-1\tLuftspalt\t-1\t0.0000\t10.00\t0\t0\t0");
  EXPECT_EQ(lines[3], "0\tMaterial 1361\t0\t200.0000\t1.00\t0\t0\t0");
  // Windows-1252 in the file.
  EXPECT_EQ(lines[5], "2\tGnejs \xE5\xE4\xF6\t0\t3.8500\t100.00\t255\t16711680\t4");
  EXPECT_EQ(lines[41], "38\tMaterial 1399\t0\t0.0550\t100.00\t0\t0\t0");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(MaterialLibraryTest, ANameKeepsToItsOwnFieldAndLine) {
  UseScratchMaterialFolder("Svenska");
  MaterialLibrary& lib = Material();
  lib.Initialize();
  lib.Lists(0).Name = "Skiva\tmed\r\nbrytning";
  MaterialLibraryChanged() = true;
  lib.store();
  const std::vector<std::string> lines = Lines(test::ReadFile(folder_ / "Material II [Svenska].QNI"));
  ASSERT_EQ(lines.size(), 42u);
  // The tab, the CR and the LF each become one blank, hence two blanks before the last word. Left
  // in the name, they would shift the fields after it and break the entry over two lines.
  EXPECT_EQ(lines[3], "0\tSkiva med  brytning\t0\t200.0000\t1.00\t0\t0\t0");
}

TEST_F(MaterialLibraryTest, AFailedStoreLeavesTheOldFile) {
  UseScratchMaterialFolder("Svenska");
  const auto path = folder_ / "Material II [Svenska].QNI";
  test::WriteFile(path, "old");
  MaterialLibrary& lib = Material();
  lib.Initialize();
  // Entries 251 to 299 are out of range, so the store fails partway through the entries. The old
  // file survives only if it is not replaced before all of them have been gone through.
  lib.NrOfMaterial = 300;  // more than the library holds
  MaterialLibraryChanged() = true;
  EXPECT_EQ(ErrorNumberOf([&] { lib.store(); }), 9);
  EXPECT_EQ(test::ReadFile(path), "old");
}

TEST_F(MaterialLibraryTest, StoreWithoutAMaterialFolderFails) {
  UseScratchMaterialFolder("Svenska");
  popt().Adress().Material().Dir = (folder_ / "missing").string();
  Material().Initialize();
  MaterialLibraryChanged() = true;
  // The error number is left open; what counts is that a missing folder is reported and the edits
  // are not silently lost.
  EXPECT_NE(ErrorNumberOf([&] { Material().store(); }), 0);
}

// ---- Reading the library file -----------------------------------------------------------------

TEST_F(MaterialLibraryTest, WrittenFileReadsBackWithPatternAndColoursUnderEitherLocale) {
  const LocaleSigns locales[] = {defaultLocaleSigns(), swedishLocaleSigns()};
  for (const LocaleSigns& writer : locales) {
    for (const LocaleSigns& reader : locales) {
      SCOPED_TRACE(writer.decimal + " written, " + reader.decimal + " read");
      UseScratchMaterialFolder("Svenska");
      MaterialLibrary& lib = Material();
      lib.Initialize();
      // Gives the entries differing values: entry -1 gets pattern 0 and base colour 7, entry 38
      // gets pattern 7 and base colour 65536 x 39 + 7 = 2555911. The colours need more than 16
      // bits, so a narrowed or swapped field would show.
      for (int i = -1; i <= 38; ++i) {
        lib.Lists(i).Pattern = static_cast<Integer>((i + 1) % 8);
        lib.Lists(i).BaseColor = 65536 * (i + 1) + 7;
        lib.Lists(i).FrontColor = 16777215 - (i + 1);
      }
      lib.Lists(5).Name = "Mineralull";
      // Both 0.037 and 145.5 fit the file's four and two decimals, so they come back exactly and
      // can be compared without a tolerance.
      lib.Lists(5).Lambda = 0.037f;
      lib.Lists(5).Types = 2;
      lib.Lists(5).Thickness = 145.5f;
      {
        ScopedLocaleSigns signs(writer);
        MaterialLibraryChanged() = true;
        lib.store();
      }

      // The writer's signs ended with the block above, so the reader's signs alone apply from here
      // on.
      ScopedLocaleSigns signs(reader);
      MaterialLibrary back;
      // A value no entry was written with: a pattern that is not read from the file stays 99 and
      // is caught, where the default 0 could pass unnoticed.
      for (int i = -1; i <= 38; ++i) back.Lists(i).Pattern = 99;
      const int fn = FreeFile();
      Open(PathOf("Material II [Svenska].QNI"), OpenMode::Input, fn);
      ASSERT_TRUE(back.load2012(fn));
      Close(fn);
      EXPECT_EQ(back.NrOfMaterial, 39);
      for (int i = -1; i <= 38; ++i) {
        EXPECT_EQ(back.Lists(i).Name, lib.Lists(i).Name) << i;
        EXPECT_EQ(back.Lists(i).Types, lib.Lists(i).Types) << i;
        EXPECT_EQ(back.Lists(i).Lambda, lib.Lists(i).Lambda) << i;
        EXPECT_EQ(back.Lists(i).Thickness, lib.Lists(i).Thickness) << i;
        EXPECT_EQ(back.Lists(i).Pattern, lib.Lists(i).Pattern) << i;
        EXPECT_EQ(back.Lists(i).BaseColor, lib.Lists(i).BaseColor) << i;
        EXPECT_EQ(back.Lists(i).FrontColor, lib.Lists(i).FrontColor) << i;
      }
    }
  }
}

TEST_F(MaterialLibraryTest, AnOlderFileWithDecimalCommasReadsOnAnySystem) {
  // Older writers wrote the system's sign and left out the colours and the pattern.
  for (const LocaleSigns& locale : {defaultLocaleSigns(), swedishLocaleSigns()}) {
    ScopedLocaleSigns signs(locale);
    MaterialLibrary lib;
    // Values set beforehand show what a line without the last three fields does: the pattern stays
    // 5, but the base colour goes from 9 to 0.
    lib.Lists(0).Pattern = 5;
    lib.Lists(0).BaseColor = 9;
    ASSERT_TRUE(LoadText(lib, "-1\r\nRubrik\r\n-1\tLuft\t-1\t0,0000\t10,00\r\n0\tBetong\t0\t1,7000\t150,00\r\n"));
    EXPECT_EQ(lib.Lists(0).Lambda, 1.7f) << locale.decimal;
    EXPECT_EQ(lib.Lists(0).Thickness, 150.0f) << locale.decimal;
    EXPECT_EQ(lib.Lists(0).Pattern, 5);
    EXPECT_EQ(lib.Lists(0).BaseColor, 0);
    EXPECT_EQ(lib.Lists(-1).Thickness, 10.0f);
  }
}

TEST_F(MaterialLibraryTest, TheShippedLibrariesLoadAndStoreBackUnchanged) {
  const std::filesystem::path dir = std::filesystem::path(QN7_DATA_DIR) / "Material_Descript";
  struct Shipped {
    const char* language;
    const char* air;
  };
  for (const Shipped& s : {Shipped{"Svenska", "Luftspalt"}, Shipped{"English", "Air gap"}}) {
    SCOPED_TRACE(s.language);
    ScopedLocaleSigns signs(swedishLocaleSigns());
    const std::string name = MaterialLibrary::LibraryFileName(s.language);
    const std::string shipped = test::ReadFile(dir / name);
    ASSERT_FALSE(shipped.empty());
    MaterialLibrary& lib = Material();
    const int fn = FreeFile();
    Open((dir / name).string(), OpenMode::Input, fn);
    ASSERT_TRUE(lib.load2012(fn));
    Close(fn);
    EXPECT_GE(lib.NrOfMaterial, 40);
    EXPECT_EQ(lib.Lists(-1).Name, s.air);
    EXPECT_EQ(lib.Lists(-1).Types, -1);
    // Entry -1 is checked on its own above, since its kind -1 lies outside the range 0 to 2 that
    // holds for the others.
    for (int i = 0; i < lib.NrOfMaterial; ++i) {
      const MaterialSpec& m = lib.Lists(i);
      EXPECT_NE(m.Name, "") << i;
      EXPECT_GE(m.Types, 0) << i;
      EXPECT_LE(m.Types, 2) << i;
      // Kind 1 is exempt, so a lambda of 0 is accepted there.
      if (m.Types != 1) {
        EXPECT_GT(m.Lambda, 0.0f) << m.Name;
      }
      EXPECT_GT(m.Thickness, 0.0f) << m.Name;
      EXPECT_GE(m.Pattern, 0) << m.Name;
      EXPECT_LE(m.Pattern, 7) << m.Name;
    }
    EXPECT_EQ(lib.Lists(0).Lambda, 1.7f);
    EXPECT_EQ(lib.Lists(0).BaseColor, 12632256);

    // Written back by the program, the file is the same byte for byte.
    UseScratchMaterialFolder(s.language);
    // store takes the heading from text 1277, so that text must be the shipped file's own second
    // line, converted to UTF-8 first, or the comparison of bytes would fail at the heading.
    popt().Language().SetStrings(1277, Lines(Cp1252ToUtf8(shipped))[1]);
    MaterialLibraryChanged() = true;
    lib.store();
    EXPECT_EQ(test::ReadFile(folder_ / name), shipped);
  }
}

TEST_F(MaterialLibraryTest, TabLinesTakeColoursAndPatternAndStopAtABadNumber) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  MaterialLibrary lib;
  // None of these old values occurs in the matching line of the file, so a kept value can be told
  // from one read or set to 0.
  lib.Lists(1).Lambda = 7;
  lib.Lists(1).Thickness = 8;
  lib.Lists(1).BaseColor = 11;
  lib.Lists(1).FrontColor = 12;
  lib.Lists(2).Pattern = 4;
  lib.Lists(2).BaseColor = 13;
  const std::string text =
      "-4\r\nrubrik\r\n"
      "-1\tLuft\t1\t0,17\t25\r\n"
      "0\tBetong\t0\t1,7\t100\t255\t65280\t3\r\n"
      "1\tTrasig\t0\tabc\t5\t1\t2\t3\r\n"
      "2\tKort\r\n";
  ASSERT_TRUE(LoadText(lib, text));
  // The count comes from the first line, although the file ends after entry 2 and has no line for
  // entry 3.
  EXPECT_EQ(lib.NrOfMaterial, 4);
  EXPECT_EQ(lib.Lists(-1).Name, "Luft");
  EXPECT_EQ(lib.Lists(-1).Types, 1);
  EXPECT_EQ(lib.Lists(-1).Lambda, 0.17f);
  EXPECT_EQ(lib.Lists(-1).Thickness, 25.0f);
  EXPECT_EQ(lib.Lists(0).BaseColor, 255);
  EXPECT_EQ(lib.Lists(0).FrontColor, 65280);
  EXPECT_EQ(lib.Lists(0).Pattern, 3);
  // A field that is no number ends its line: what came before it stays, the rest and the
  // colours keep their old values.
  EXPECT_EQ(lib.Lists(1).Name, "Trasig");
  EXPECT_EQ(lib.Lists(1).Lambda, 7.0f);
  EXPECT_EQ(lib.Lists(1).Thickness, 8.0f);
  EXPECT_EQ(lib.Lists(1).BaseColor, 11);
  EXPECT_EQ(lib.Lists(1).FrontColor, 12);
  // A short line: its colours become 0, the pattern stays.
  EXPECT_EQ(lib.Lists(2).Name, "Kort");
  EXPECT_EQ(lib.Lists(2).BaseColor, 0);
  EXPECT_EQ(lib.Lists(2).Pattern, 4);
}

TEST_F(MaterialLibraryTest, APositiveCountReadsTheOlderLayoutWithColourNames) {
  MaterialLibrary lib;
  // Lines in this layout carry no entry number: the first is entry -1, and a count of 2 means
  // three lines. Quotes keep the comma inside a name. A colour is either a quoted name or a plain
  // number, and an unknown name becomes 0.
  const std::string text =
      "2\r\nRubrik\r\n"
      "\"Luft, stilla\",-1,0,10,\"RED\",\"lightgrey\",0\r\n"
      "\"Betong\",0,1.7,100,255,\"Nonsense\",2\r\n"
      "\"Tegel\",0,0.6,100,0,16711680,1\r\n";
  ASSERT_TRUE(LoadText(lib, text));
  EXPECT_EQ(lib.NrOfMaterial, 2);
  EXPECT_EQ(lib.Lists(-1).Name, "Luft, stilla");
  EXPECT_EQ(lib.Lists(-1).Types, -1);
  EXPECT_EQ(lib.Lists(-1).BaseColor, 255);
  EXPECT_EQ(lib.Lists(-1).FrontColor, 14737632);
  EXPECT_EQ(lib.Lists(0).Lambda, 1.7f);
  EXPECT_EQ(lib.Lists(0).BaseColor, 255);
  EXPECT_EQ(lib.Lists(0).FrontColor, 0);
  EXPECT_EQ(lib.Lists(0).Pattern, 2);
  EXPECT_EQ(lib.Lists(1).Name, "Tegel");
  EXPECT_EQ(lib.Lists(1).Lambda, 0.6f);
  EXPECT_EQ(lib.Lists(1).FrontColor, 16711680);
  EXPECT_EQ(lib.Lists(1).Pattern, 1);
}

TEST_F(MaterialLibraryTest, AFileWithFewerEntriesThanItsCountKeepsTheRest) {
  MaterialLibrary& lib = Material();
  lib.Initialize();
  ASSERT_TRUE(LoadText(lib, "-45\r\nRubrik\r\n-1\tLuft\t-1\t0\t10\r\n0\tEtt\t0\t1\t2\r\n"));
  EXPECT_EQ(lib.NrOfMaterial, 45);
  EXPECT_EQ(lib.Lists(0).Name, "Ett");
  EXPECT_EQ(lib.Lists(1).Name, "Material 1362");
  EXPECT_EQ(lib.Lists(38).Name, "Material 1399");
  // The count rises to 45, but loading makes no entries that the file has no lines for.
  EXPECT_EQ(lib.Entry(41), nullptr);
}

TEST_F(MaterialLibraryTest, ADamagedFileLeavesTheLibraryAsItWas) {
  const std::vector<std::string> damaged = {
      "",                                             // nothing at all
      "-252\r\nRubrik\r\n-1\tLuft\t-1\t0\t10\r\n",     // more entries than the library holds
      "-99999\r\nRubrik\r\n",                         // a count beyond any
      "-3\r\n",                                       // no heading
  };
  for (const std::string& text : damaged) {
    MaterialLibrary& lib = Material();
    // Refilled for each text, so that damage done by one case cannot carry over into the next.
    lib.Initialize();
    EXPECT_FALSE(LoadText(lib, text)) << text;
    EXPECT_EQ(lib.NrOfMaterial, 39) << text;
    EXPECT_EQ(lib.Lists(-1).Name, "Luftspalt") << text;
    // Together with the count and the name this shows that the text was refused before anything
    // was changed or added.
    EXPECT_EQ(lib.Entry(41), nullptr) << text;
  }
  // The largest library it holds: 251 entries, -1..249.
  MaterialLibrary lib;
  // A heading without a single entry line is enough; the count alone decides here, and 251 is
  // accepted where 252 above is refused.
  EXPECT_TRUE(LoadText(lib, "-251\r\nRubrik\r\n"));
  EXPECT_EQ(lib.NrOfMaterial, 251);
}

}  // namespace
}  // namespace qn7
