// The layer table's list: each type's U-value from its own inputs, layers without a resistance
// at 0, rows exchanged and moved with their marks, and the layer table file (a hand-made file,
// round trip, damaged files leaving the list as it was, failed writes).
#include "model/envelope/u_val_layer_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

// Calc puts its result in U_Value. The rows that expect a computed figure or 0 start from a typed
// U of 9, which none of them expects, so a Calc that left the field alone would fail.
TEST(UValLayerListCalc, EachTypeGivesItsUValue) {
  struct Case {
    const char* what;
    Integer type;
    Single mm, lambda, share, studLambda, ri, typedU;
    double u;
  };
  // Taken as it stands, a share of 1.5 would give (-0.5 x 0.04 + 1.5 x 0.13) / 0.1 = 1.75, so the
  // expected 1.3 shows that the share is held at 1. The last two rows would divide by zero if the
  // missing thickness or Ri were not caught first.
  const Case cases[] = {
      // 0.04 / 0.100 m = 0.4
      {"plain layer", kUValLayerPlain, 100, 0.04f, 0.5f, 0.13f, 0.17f, 9, 0.4},
      // (0.9 x 0.04 + 0.1 x 0.13) / 0.100 m = 0.049 / 0.1 = 0.49
      {"layer with studs", kUValLayerStuds, 100, 0.04f, 0.1f, 0.13f, 0.17f, 9, 0.49},
      // a share beyond 1 counts as studs alone: 0.13 / 0.1 = 1.3
      {"studs only", kUValLayerStuds, 100, 0.04f, 1.5f, 0.13f, 0, 9, 1.3},
      {"known U stays as typed", kUValLayerKnownU, 100, 0.04f, 0.1f, 0.13f, 0.17f, 0.25f, 0.25},
      // 1 / 0.17 = 5.882353
      {"air gap by its Ri", kUValLayerAirGap, 20, 0.04f, 0, 0, 0.17f, 9, 5.882353},
      {"no lambda", kUValLayerPlain, 100, 0, 0, 0, 0.17f, 9, 0},
      {"no thickness", kUValLayerStuds, 0, 0.04f, 0.1f, 0.13f, 0.17f, 9, 0},
      {"air gap without Ri", kUValLayerAirGap, 20, 0.04f, 0, 0, 0, 9, 0},
  };
  for (const Case& c : cases) {
    UValLayer l;
    l.TypeOfLayer = c.type;
    l.Thickness = c.mm;
    l.Lambda = c.lambda;
    l.Regelandel = c.share;
    l.RegelLambda = c.studLambda;
    l.Ri = c.ri;
    l.U_Value = c.typedU;
    l.Calc();
    EXPECT_NEAR(l.U_Value, c.u, 1e-5) << c.what;
  }
}

// Rows count from 1 and a new list holds 12, so 0 and 13 are the nearest rows outside it, and both
// throw.
TEST(UValLayerListCalc, ChangeRowExchangesWholeEntries) {
  UValLayerList list;
  EXPECT_EQ(list.UVal_Layer_Nr, 12);
  EXPECT_EQ(list.UVal_Layer(12).nr, 12);
  list.UVal_Layer(2).Name = "B";
  list.UVal_Layer(2).Chk = 1;
  list.UVal_Layer(4).Name = "D";
  list.ChangeRow(2, 4);
  EXPECT_EQ(list.UVal_Layer(4).Name, "B");
  EXPECT_EQ(list.UVal_Layer(4).Chk, 1);
  // nr belongs to the entry and not to the place: after the exchange row 4 says 2. Code that needs
  // the row must use the index.
  EXPECT_EQ(list.UVal_Layer(4).nr, 2);
  EXPECT_EQ(list.UVal_Layer(2).Name, "D");
  EXPECT_EQ(list.UVal_Layer(2).Chk, 0);
  EXPECT_THROW(list.UVal_Layer(0), RuntimeError);
  EXPECT_THROW(list.ChangeRow(1, 13), RuntimeError);
}

std::string Names(const UValLayerList& list, int n) {
  std::string names;
  for (int i = 1; i <= n; ++i) names += list.UVal_Layer(i).Name;
  return names;
}

// Gives a dot for an unmarked row. The cases below write a dash in their input instead; just the x
// counts there.
std::string Marks(const UValLayerList& list, int n) {
  std::string marks;
  for (int i = 1; i <= n; ++i) marks += list.UVal_Layer(i).Chk == 1 ? 'x' : '.';
  return marks;
}

// Moving down has to start from the bottom. For A B C D with B and C marked, starting at the top
// would swap B with C and then B with D, giving A C D B with marks on rows 2 and 4, so the block
// would be torn apart. A marked row at the edge stays, though a marked neighbour may still trade
// with it.
TEST(UValLayerListMove, MarkedLayersMoveOnePlaceWithTheirMarks) {
  struct Case {
    const char* what;
    const char* marks;  // of A B C D E, 'x' marked
    int n;
    bool down;
    const char* names;
    const char* after;
  };
  const Case cases[] = {
      // row 3 (C) trades with D, then row 2 (B) with the D now above it
      {"two marked down", "-xx--", 4, true, "ADBC", "..xx"},
      // D trades with E; both keep their marks
      {"a block at the bottom trades within itself", "---xx", 5, true, "ABCED", "...xx"},
      {"the last place never moves down", "---x-", 4, true, "ABCD", "...x"},
      {"the first place never moves up", "x----", 4, false, "ABCD", "x..."},
      {"one marked up", "--x--", 4, false, "ACBD", ".x.."},
      {"beyond n nothing moves", "----x", 4, true, "ABCD", "...."},
  };
  for (const Case& c : cases) {
    UValLayerList list;
    // Five rows are filled even where n is 4, so an exchange reaching past n would bring an E into
    // the names read back.
    for (int i = 1; i <= 5; ++i) {
      list.UVal_Layer(i).Name = std::string(1, static_cast<char>('A' + i - 1));
      list.UVal_Layer(i).Chk = c.marks[i - 1] == 'x' ? 1 : 0;
    }
    list.MoveMarkedRows(c.n, c.down);
    EXPECT_EQ(Names(list, c.n), c.names) << c.what;
    EXPECT_EQ(Marks(list, c.n), c.after) << c.what;
  }
  // "v" twice on A B C D with B and C marked: A D B C, then A D C B, the marks staying on 3 and 4.
  UValLayerList list;
  for (int i = 1; i <= 4; ++i) list.UVal_Layer(i).Name = std::string(1, static_cast<char>('A' + i - 1));
  list.UVal_Layer(2).Chk = 1;
  list.UVal_Layer(3).Chk = 1;
  list.MoveMarkedRows(4, true);
  list.MoveMarkedRows(4, true);
  EXPECT_EQ(Names(list, 4), "ADCB");
  EXPECT_EQ(Marks(list, 4), "..xx");
}

// Twelve layers in the file's form: layer 1 and 2 given, the rest as a new list holds them.
std::string HandMadeTable(const std::string& count, const std::string& layer1) {
  std::string text = "QN7 skikttabell 1\r\n" + count + "\r\n" + layer1 + "\r\n";
  // Four backslashes in the source are two in the file, the escaped form of the one in the name.
  text += "2\t1\t45\t0.037\t0\t0.12\t0.03\t1\t0\t0\t1\tRegel\\\\vägg\t\tLösull (0.03)\r\n";
  for (int i = 3; i <= 12; ++i) text += std::to_string(i) + "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t\r\n";
  return text;
}
const char kLayer1[] = "1\t0\t100\t0.04\t0\t0\t0\t0\t0.13\t0.4\t0\tMineralull\tx\ty";

TEST(UValLayerTableFile, AHandMadeFileGivesItsFieldsAndWritesBackTheSame) {
  const std::string file = HandMadeTable("3", kLayer1);
  UValLayerList list;
  Integer rows = 0;
  ASSERT_TRUE(ParseUValLayerTable(file, list, rows));
  EXPECT_EQ(rows, 3);
  // The count goes both to rows and to the list, although the file holds twelve layers.
  EXPECT_EQ(list.UVal_Layer_Nr, 3);
  const UValLayer& a = list.UVal_Layer(1);
  EXPECT_EQ(a.nr, 1);
  EXPECT_EQ(a.TypeOfLayer, 0);
  EXPECT_FLOAT_EQ(a.Thickness, 100);
  EXPECT_FLOAT_EQ(a.Lambda, 0.04f);
  EXPECT_FLOAT_EQ(a.Ri, 0.13f);
  EXPECT_FLOAT_EQ(a.U_Value, 0.4f);
  EXPECT_EQ(a.Name, "Mineralull");
  EXPECT_EQ(a.Lambda_Str, "x");
  EXPECT_EQ(a.RegelLambda_Str, "y");
  const UValLayer& b = list.UVal_Layer(2);
  EXPECT_EQ(b.TypeOfLayer, kUValLayerStuds);
  EXPECT_FLOAT_EQ(b.Thickness, 45);
  EXPECT_FLOAT_EQ(b.Regelandel, 0.12f);
  EXPECT_EQ(b.RegelLambda_M, 1);
  EXPECT_EQ(b.Chk, 1);
  EXPECT_EQ(b.Name, "Regel\\vägg");  // one backslash in the name
  EXPECT_EQ(b.RegelLambda_Str, "Lösull (0.03)");
  EXPECT_EQ(UValLayerTableText(list, rows), file);
  // A file with plain line feeds reads the same.
  std::string lf = file;
  for (std::size_t k; (k = lf.find('\r')) != std::string::npos;) lf.erase(k, 1);
  UValLayerList again;
  ASSERT_TRUE(ParseUValLayerTable(lf, again, rows));
  EXPECT_EQ(UValLayerTableText(again, rows), file);
}

TEST(UValLayerTableFile, TextsAndNumbersComeBackExactly) {
  UValLayerList list;
  UValLayer& l = list.UVal_Layer(7);
  l.Name = "Tab\there\\ and\r\nnew line, åäö";
  l.Thickness = 12.345678f;
  l.Lambda = 1.0f / 3.0f;
  l.U_Value = 3.4e-7f;
  l.Lambda_M = -2;
  l.Chk = 1;
  // The layer now stands on row 12 with nr 7, so the file has to carry nr itself; numbering the
  // layers by their lines would give 12.
  list.ChangeRow(7, 12);
  const std::string text = UValLayerTableText(list, 12);
  UValLayerList read;
  Integer rows = 0;
  ASSERT_TRUE(ParseUValLayerTable(text, read, rows));
  EXPECT_EQ(rows, 12);
  const UValLayer& r = read.UVal_Layer(12);
  EXPECT_EQ(r.nr, 7);
  EXPECT_EQ(r.Name, "Tab\there\\ and\r\nnew line, åäö");
  // There is no tolerance here: the text must hold enough digits to give back the same Single, and
  // nine significant ones are sufficient.
  EXPECT_EQ(r.Thickness, 12.345678f);
  EXPECT_EQ(r.Lambda, 1.0f / 3.0f);
  EXPECT_EQ(r.U_Value, 3.4e-7f);
  EXPECT_EQ(r.Lambda_M, -2);
  EXPECT_EQ(read.UVal_Layer(7).nr, 12);
  EXPECT_EQ(UValLayerTableText(read, rows), text);
  // The row count is kept within 1..12 when written.
  EXPECT_EQ(UValLayerTableText(list, 0).substr(19, 3), "1\r\n");
  EXPECT_EQ(UValLayerTableText(list, 40).substr(19, 4), "12\r\n");
}

TEST(UValLayerTableFile, ADamagedFileLeavesTheListAsItWas) {
  struct Case {
    const char* what;
    std::string text;
  };
  std::string good = HandMadeTable("3", kLayer1);
  // The cases spoil one thing in a valid file. rfind is needed for the short one, since the first
  // "12" before a tab belongs to the 0.12 of layer 2. The cut escape ends its line with a
  // backslash that has nothing left to escape, and 40000 is over the 32767 an Integer can hold.
  const Case cases[] = {
      {"empty", ""},
      {"another marker", "QN7 skikttabell 2" + good.substr(17)},
      {"a layer short", good.substr(0, good.rfind("12\t"))},
      {"a layer more", good + "13\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t\r\n"},
      {"no rows", HandMadeTable("0", kLayer1)},
      {"thirteen rows", HandMadeTable("13", kLayer1)},
      {"a count that is no number", HandMadeTable("3 rader", kLayer1)},
      {"a decimal comma", HandMadeTable("3", "1\t0\t100\t0,04\t0\t0\t0\t0\t0.13\t0.4\t0\tM\t\t")},
      {"a field short", HandMadeTable("3", "1\t0\t100\t0.04\t0\t0\t0\t0\t0.13\t0.4\t0\tM\t")},
      {"a field more", HandMadeTable("3", std::string(kLayer1) + "\tz")},
      {"an unknown escape", HandMadeTable("3", "1\t0\t100\t0.04\t0\t0\t0\t0\t0.13\t0.4\t0\tM\\x\t\t")},
      {"a cut escape", HandMadeTable("3", "1\t0\t100\t0.04\t0\t0\t0\t0\t0.13\t0.4\t0\t\t\tM\\")},
      {"not a finite number", HandMadeTable("3", "1\t0\tinf\t0.04\t0\t0\t0\t0\t0.13\t0.4\t0\tM\t\t")},
      {"a mode beyond 16 bits", HandMadeTable("3", "1\t0\t100\t0.04\t40000\t0\t0\t0\t0.13\t0.4\t0\tM\t\t")},
  };
  for (const Case& c : cases) {
    // The list gets contents that neither a new list nor the file has, such as 5 rows against 12
    // and 3. A reader that cleared the list first, or filled it before its last check, would be
    // caught.
    UValLayerList list;
    list.UVal_Layer(1).Name = "kvar";
    list.UVal_Layer(1).Thickness = 7;
    list.UVal_Layer_Nr = 5;
    Integer rows = 5;
    EXPECT_FALSE(ParseUValLayerTable(c.text, list, rows)) << c.what;
    EXPECT_EQ(rows, 5) << c.what;
    EXPECT_EQ(list.UVal_Layer_Nr, 5) << c.what;
    EXPECT_EQ(list.UVal_Layer(1).Name, "kvar") << c.what;
    EXPECT_EQ(list.UVal_Layer(1).Thickness, 7) << c.what;
    EXPECT_EQ(list.UVal_Layer(2).Name, "") << c.what;
  }
}

TEST(UValLayerTableFile, SavedAndLoadedThroughTheDisk) {
  test::ScratchFolder folder;
  UValLayerList list;
  list.UVal_Layer(1).Name = "Träpanel";
  list.UVal_Layer(1).Thickness = 22;
  std::string why;
  ASSERT_TRUE(SaveUValLayerTable(folder / "vägg.qnl", list, 4, why)) << why;
  UValLayerList read;
  Integer rows = 0;
  ASSERT_TRUE(LoadUValLayerTable(folder / "vägg.qnl", read, rows));
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(read.UVal_Layer(1).Name, "Träpanel");
  EXPECT_EQ(read.UVal_Layer(1).Thickness, 22);

  // A folder that is not there: the write fails and says why; a missing file is no table.
  EXPECT_FALSE(SaveUValLayerTable(folder / "saknas" / "x.qnl", list, 4, why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "saknas"));
  EXPECT_FALSE(LoadUValLayerTable(folder / "saknas.qnl", read, rows));
  // The failed load leaves the 4 from the load before.
  EXPECT_EQ(rows, 4);
}

}  // namespace
}  // namespace qn7
