// The measure costs of a tab-separated text file as a cost spreadsheet exports it (Windows-1252,
// CR LF or LF): each line's unit and category, the measures a shorter file leaves, and damaged
// files refused whole with the list as it was.
#include "economy/measures/cost_text_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class CostTextImport : public test::StateTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (folder_.path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Ten measures, the first with a subtype, life class and running cost of its own.
  void TenMeasures(TotalAnalysClass& a) {
    for (int m = 1; m <= 10; ++m) a.Åtgärd(m).Namn = "Gammal " + std::to_string(m);
    a.Åtgärd(1).UnderTyp = 2;
    a.Åtgärd(1).Brukstid = 3;
    a.Åtgärd(1).DriftKostnadSort = 2;
  }
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// Windows-1252 bytes: ä E4, å E5, ö F6, Ä C4, Ö D6.
const char* const kCostLines[] = {
    "Till\xE4ggsisolering vind\t2500\tkr\tTak\tL\xF6sull 300 mm",
    "F\xF6nsterbyte\t3\tmkr\tF\xF6nster\tTreglas",
    "Injustering\t3\tkkr\tVentilation",
    "Golvv\xE4rme\t120,5\tKR / M2A\tBottenplatta och k\xE4llare\tBeskrivning",
    "Sockel\t40\tkr/m2Atemp\tGrund",
    "T\xE4tning\t1500\tkr/L\xE4genhet\tT\xC4TNING",
    "Pumpbyte\t12000\t\t\xD6vrigt",
    ("Ok\xE4nd\t1\xA0" "500\tkr\tn\xE5got annat"),  // digits grouped by a no-break space (the split ends its escape)
};

TEST_F(CostTextImport, EachLineGivesItsMeasureTheCostInTheUnitsKindAndTheCategorysType) {
  struct Expected {
    const char* name;
    Single cost;
    Integer kind;
    Integer type;
    const char* description;
  };
  // Totals in thousands of kronor (kind 1): 2500 kr = 2.5, 3 Mkr = 3000, an unknown unit as kr;
  // per m² of floor area (kind 3) and per apartment (kind 9) as they stand. Types by catalogue:
  // tak 4, fönster 3, ventilation 6, grund 5, tätning 16, övrigt and unknown 1; 1 500 kr = 1.5.
  const Expected expected[] = {
      {"Tilläggsisolering vind", 2.5f, 1, 4, "Lösull 300 mm"},
      {"Fönsterbyte", 3000.0f, 1, 3, "Treglas"},
      {"Injustering", 3.0f, 1, 6, ""},
      {"Golvvärme", 120.5f, 3, 5, "Beskrivning"},
      {"Sockel", 40.0f, 3, 5, ""},
      {"Tätning", 1500.0f, 9, 16, ""},
      {"Pumpbyte", 12.0f, 1, 1, ""},
      {"Okänd", 1.5f, 1, 1, ""},
  };
  for (const char* end : {"\r\n", "\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
    std::string bytes;
    for (const char* line : kCostLines) bytes += std::string(line) + end;
    TotalAnalysClass a;
    TenMeasures(a);
    ASSERT_EQ(ImportCostText(a, Write("kostnader.txt", bytes)), "");
    ASSERT_EQ(a.AntalÅtgärder, 8);
    for (int k = 1; k <= 8; ++k) {
      const Expected& e = expected[k - 1];
      SCOPED_TRACE(e.name);
      TotalAnalysÅtgärdClass& m = a.Åtgärd(k);
      EXPECT_EQ(m.Namn, e.name);
      EXPECT_FLOAT_EQ(m.kostnad, e.cost);
      EXPECT_EQ(m.KostnadSort, e.kind);
      EXPECT_EQ(m.typ, e.type);
      EXPECT_EQ(m.Beskrivning, e.description);
    }
    // The measure that was there keeps the rest of its settings; the last two slots are empty.
    EXPECT_EQ(a.Åtgärd(1).UnderTyp, 2);
    EXPECT_EQ(a.Åtgärd(1).Brukstid, 3);
    EXPECT_EQ(a.Åtgärd(1).DriftKostnadSort, 2);
    EXPECT_FALSE(a.HasÅtgärd(9));
    EXPECT_FALSE(a.HasÅtgärd(10));
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(CostTextImport, ADamagedFileIsRefusedWholeWithTheLineNamedAndTheListAsItWas) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* named;  // what the message must hold
  };
  std::string manyColumns = "Bred\t1\tkkr";
  for (int c = 0; c < 253; ++c) manyColumns += "\tx";  // 256 columns
  std::string manyLines;
  for (int k = 0; k < 255; ++k) manyLines += "Rad\t1\tkkr\tTak\r\n";
  std::string columns255 = "Bred\t1\tkkr";
  for (int c = 0; c < 252; ++c) columns255 += "\tx";  // 255 columns: still taken
  const Case cases[] = {
      {"an empty cost with an empty unit", "Tak\t1\tkkr\tTak\r\nVind\t2\tkkr\tTak\r\nTomt\t\t\tTak\r\n", "3: "},
      {"a cost in Mkr that is no number", "Tak\t1\tkkr\tTak\r\nVind\tmycket\tMkr\tTak\r\n", "2: "},
      {"256 columns", "Tak\t1\tkkr\tTak\r\n" + manyColumns + "\r\n", "2: "},
      {"255 measures", manyLines, "255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TotalAnalysClass a;
    TenMeasures(a);
    const std::string message = ImportCostText(a, Write("trasig.txt", c.bytes));
    EXPECT_NE(message.find(c.named), std::string::npos) << message;
    EXPECT_EQ(a.AntalÅtgärder, 10);
    EXPECT_EQ(a.Åtgärd(1).Namn, "Gammal 1");
    EXPECT_EQ(a.Åtgärd(2).Namn, "Gammal 2");
    EXPECT_EQ(a.Åtgärd(10).Namn, "Gammal 10");
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 4u);
  // A cost cell that is no cost, in any unit: refused with the file, the line and the allowed
  // range named, the list as it was (a text once gave a cost of 0, a negative one ranked first).
  struct Cell {
    const char* text;
    const char* unit;
    Integer why;  // 9370 no number, 9745 an empty cell, 9372 outside the range
  };
  ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  const Cell cells[] = {{"-600", "kr", 9372}, {"1e30", "kkr", 9372}, {"abc", "kr/m2A", 9370},
                        {"", "kr/l\xE4genhet", 9745}, {"-600", "Mkr", 9372}, {"1e30", "", 9372}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(std::string(c.text) + " " + c.unit);
    TotalAnalysClass a;
    TenMeasures(a);
    const std::string message =
        ImportCostText(a, Write("trasig.txt", std::string("Tak\t1\tkkr\tTak\r\nVind\t") + c.text + "\t" + c.unit + "\tTak\r\n"));
    EXPECT_EQ(message.rfind(popt().Language().Strings(9353) + "\ntrasig.txt, " + popt().Language().Strings(9743) + " 2: ", 0), 0u)
        << message;
    std::string why = popt().Language().Strings(c.why);
    if (const std::size_t mark = why.find("%1"); mark != std::string::npos) why = why.substr(mark + 2);
    EXPECT_NE(message.find(why), std::string::npos) << message;
    EXPECT_NE(message.find(popt().Language().Strings(9373).substr(0, 6)), std::string::npos) << message;
    EXPECT_EQ(a.AntalÅtgärder, 10);
    EXPECT_EQ(a.Åtgärd(2).Namn, "Gammal 2");
    EXPECT_EQ(a.Åtgärd(2).kostnad, TotalAnalysÅtgärdClass().kostnad);
  }
  // On the other side of each limit: 255 columns and 254 lines are taken.
  TotalAnalysClass a;
  EXPECT_EQ(ImportCostText(a, Write("bred.txt", columns255 + "\r\n")), "");
  EXPECT_EQ(a.AntalÅtgärder, 1);
  manyLines.erase(0, manyLines.find('\n') + 1);
  EXPECT_EQ(ImportCostText(a, Write("lang.txt", manyLines)), "");
  EXPECT_EQ(a.AntalÅtgärder, 254);
}

}  // namespace
}  // namespace qn7
