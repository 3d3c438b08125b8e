/*
 * Checks the three climate libraries (ASHRAE, energy, average year) and the factors that shift a
 * climate's hours to a wanted yearly mean. Reader tests write bytes to a scratch file, open it and
 * pass the file number to the library. The damaged-file tests first read a good file, so that a
 * failed read can be seen to leave its records in place. Factor tests call the weight and factor
 * functions directly, then once through the library with the run tables. Loading tests instead go
 * through the settings' directory table, which with the startup writer is shared state that the
 * fixture sets up and puts back.
 */
#include "model/climate/climate_lib_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/app_state.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/startup_status.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/startup_captions.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

// Readers on hand-made files: each test writes the bytes, opens them and reads them with the
// library's reader for an open file.
class ClimateLibReaders : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so no file inside folder_ is still open when
  // folder_ goes.
  void TearDown() override { CloseAll(); }

  // The counter gives each call its own file name, so a test can read several files in turn. The
  // inner call needs its qn7:: prefix because this member hides the runtime's Open.
  int Open(const std::string& bytes) {
    const std::filesystem::path p = folder_ / ("f" + std::to_string(++count_) + ".qni");
    WriteFile(p, bytes);
    const int fn = FreeFile();
    qn7::Open(p.string(), OpenMode::Input, fn);
    return fn;
  }
  void ReadAshrae(const std::string& bytes) {
    const int fn = Open(bytes);
    try {
      lib.ReadAshrae(fn, "Ashrae_SW.QNI");
    } catch (...) {
      Close(fn);
      throw;
    }
    Close(fn);
  }
  void ReadEnergy(const std::string& bytes) {
    const int fn = Open(bytes);
    try {
      lib.ReadEnergy(fn, "Energy_SW.QNI");
    } catch (...) {
      Close(fn);
      throw;
    }
    Close(fn);
  }
  void ReadAverageYear(const std::string& bytes) {
    const int fn = Open(bytes);
    try {
      lib.ReadAverageYear(fn, "AverageYear_SW.QNI");
    } catch (...) {
      Close(fn);
      throw;
    }
    Close(fn);
  }

  // GoogleTest builds a new fixture for each test, so a test starts with a fresh library. Reads
  // within one test share it, which the damaged-file tests rely on.
  ClimateLibClass lib;

 private:
  ScratchFolder folder_;
  int count_ = 0;
};

double Num(const Variant& v) { return v.ToDouble(); }

// ---- ASHRAE library --------------------------------------------------------------------------

TEST_F(ClimateLibReaders, AshraeEveryLineIsARecordOfItsType) {
  // The first column is the record type and decides what is filled: type 1 sets Land, type 2 the
  // name and its values, types 0 and 3 nothing checked here. Lines of each type still take a slot.
  ReadAshrae(
      "0\tStation\tWMO#\r\n"
      "1\tSverige\t\r\n"
      "2\tKIRUNA\t1\t2\t3\t4\t5\t6\r\n"
      "3\tanything\tat all\r\n"
      "2\t12 Abc\t02044\t67.82\t20.34\t459\t95.93\t9120\t-29.5\r\n");
  // Slots count from 0, so the five lines are records 0 to 4 and the first KIRUNA line is record
  // 2.
  EXPECT_EQ(lib.AshraeNr, 5);

  EXPECT_EQ(lib.Ashrae(0).Name, "");  // type 0: nothing filled
  EXPECT_TRUE(lib.Ashrae(0).Data(2).IsEmpty());
  EXPECT_EQ(lib.Ashrae(1).Land, "Sverige");
  EXPECT_EQ(lib.Ashrae(1).Name, "");
  EXPECT_EQ(lib.Ashrae(3).Name, "");

  const ClimateRefAshraeClass& k = lib.Ashrae(2);
  EXPECT_EQ(k.Name, "KIRUNA");
  EXPECT_EQ(Num(k.Data(1)), 0.0);  // the name's own number
  // Value 1 belongs to the name, so the first number after it is value 2. Values 2 to 7 also fill
  // WMO, Latitud, Longitud, Elevation, STdP and Dates in that order; value 8 onwards is reached
  // through Data alone.
  for (int v = 2; v <= 7; ++v) EXPECT_EQ(Num(k.Data(v)), v - 1) << "value " << v;
  EXPECT_TRUE(k.Data(8).IsEmpty());
  EXPECT_EQ(k.WMO, 1);
  EXPECT_EQ(k.Latitud, 2.0f);
  EXPECT_EQ(k.Longitud, 3.0f);
  EXPECT_EQ(k.Elevation, 4.0f);
  EXPECT_EQ(k.STdP, 5.0f);
  EXPECT_EQ(k.Dates, 6.0f);

  const ClimateRefAshraeClass& s = lib.Ashrae(4);
  EXPECT_EQ(Num(s.Data(1)), 12.0);  // "12 Abc" reads as 12
  EXPECT_EQ(s.WMO, 2044);
  EXPECT_FLOAT_EQ(s.Latitud, 67.82f);
  EXPECT_EQ(s.Data(8).Type(), VbVarType::Double);
  EXPECT_DOUBLE_EQ(Num(s.Data(8)), -29.5);
}

TEST_F(ClimateLibReaders, AshraeSlotsBeyondTheCountGiveTheSharedEmptyRecord) {
  ReadAshrae("2\tA\t1\r\n2\tB\t2\r\n");
  EXPECT_EQ(lib.AshraeNr, 2);
  EXPECT_EQ(lib.Ashrae(2).Name, "");
  // Comparing addresses shows that unused slots up to 999 give one common record, not an empty
  // record each.
  EXPECT_EQ(&lib.Ashrae(2), &lib.Ashrae(999));
  EXPECT_NE(&lib.Ashrae(1), &lib.Ashrae(2));
  // Slots run from 0 to 999; outside them the call raises error 9, subscript out of range. 40000
  // is also beyond a 16-bit Integer and must still give 9, not overflow.
  for (int bad : {-1, 1000, 40000}) {
    try {
      lib.Ashrae(bad);
      ADD_FAILURE() << bad;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
}

TEST_F(ClimateLibReaders, AshraeNumbersRoundHalvesToEvenAndIgnoreBlanks) {
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Blanks inside a number are
  // dropped, so "1 2.5" is 12.5, and both E and D mark an exponent, so 2D1 is 20.
  ReadAshrae("2.5\tA\t2.5\r\n2\tB\t3.5\t1 2.5\t1e1\t2D1\r\n");
  EXPECT_EQ(lib.Ashrae(0).Name, "A");  // type 2.5 rounds to 2
  EXPECT_EQ(lib.Ashrae(0).WMO, 2);
  EXPECT_EQ(lib.Ashrae(1).WMO, 4);
  EXPECT_FLOAT_EQ(lib.Ashrae(1).Latitud, 12.5f);
  EXPECT_FLOAT_EQ(lib.Ashrae(1).Longitud, 10.0f);
  EXPECT_FLOAT_EQ(lib.Ashrae(1).Elevation, 20.0f);
}

TEST_F(ClimateLibReaders, AshraeDataOutsideTheTableReadsMinusOne) {
  ClimateRefAshraeClass r;
  // An index outside the table answers with an Integer -1 instead of raising, unlike a slot number
  // outside the library. Index 50 is the last one that holds a value.
  for (int i : {-1, 51, 1000}) {
    EXPECT_EQ(r.Data(i).Type(), VbVarType::Integer);
    EXPECT_EQ(r.Data(i).GetInteger(), -1);
  }
}

// Each number is preceded by a TAB and none follows the last: Numbers(3) gives TAB 0 TAB 1 TAB 2.
// Appended to a name, it makes count further columns.
std::string Numbers(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += "\t" + std::to_string(i);
  return s;
}

// One broken file: the runtime error number it must raise, and in `where` the line that the
// message must name straight after the file name.
struct DamagedCase {
  const char* what;
  std::string bytes;
  int number;
  const char* where;
};

TEST_F(ClimateLibReaders, AshraeDamagedFileFailsClearlyAndKeepsTheLibrary) {
  // These two records must survive each case below. Several cases begin with a valid line, so a
  // reader that stored records while still reading would be caught overwriting KEEP.
  ReadAshrae("2\tKEEP\t42\r\n2\tALSO\t43\r\n");
  std::string tooMany;
  for (int i = 0; i < 1001; ++i) tooMany += "3\tx\r\n";
  // The numbers are the Basic runtime's: 5 invalid call (a missing TAB), 6 overflow, 9 subscript
  // out of range, 62 input past end of file. 3000000000 is above the 32-bit limit 2147483647, and
  // the type 40000 above the 16-bit limit 32767.
  const std::vector<DamagedCase> cases = {
      {"line without TAB", "2\tA\t1\r\nno tab here\r\n", 5, "line 2"},
      {"station without TAB after its name", "2\tA\t1\r\n2\tB\r\n", 5, "line 2"},
      {"region without TAB after its name", "1\tSverige\r\n", 5, "line 1"},
      {"50 numbers after the name", "2\tA" + Numbers(50) + "\r\n", 9, "line 1"},
      {"WMO too large", "2\tA\t3000000000\r\n", 6, "line 1"},
      {"type too large", "40000\tA\t1\r\n", 6, "line 1"},
      {"empty file", "", 62, "line 1"},
      {"more than 1000 lines", tooMany, 9, "line 1001"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadAshrae(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number);
      EXPECT_NE(e.Description().find(std::string("Ashrae_SW.QNI, ") + c.where), std::string::npos) << e.Description();
    }
    EXPECT_EQ(lib.AshraeNr, 2);
    EXPECT_EQ(lib.Ashrae(0).Name, "KEEP");
    EXPECT_EQ(lib.Ashrae(0).WMO, 42);
    EXPECT_EQ(lib.Ashrae(1).Name, "ALSO");
    // The slot behind the kept records must still read as empty, so nothing of the refused file is
    // left past the count.
    EXPECT_EQ(lib.Ashrae(2).Name, "");
  }
}

TEST_F(ClimateLibReaders, AshraeFortyNineNumbersAfterTheNameFit) {
  // The largest line that fits: the numbers 0 to 48 fill values 2 to 50, so value 50 holds 48. One
  // number more would need value 51 and gives error 9 above.
  ReadAshrae("2\tA" + Numbers(49) + "\r\n");
  EXPECT_EQ(Num(lib.Ashrae(0).Data(2)), 0.0);
  EXPECT_EQ(Num(lib.Ashrae(0).Data(50)), 48.0);
}

// ---- Energy library --------------------------------------------------------------------------

// Every station line is read, the last included.
TEST_F(ClimateLibReaders, EnergyStationsSkipCommentsAndReadTheLastLine) {
  // The short line "ab" is passed over although it has no TAB, while the longer "Stockholm 59.3"
  // in the damaged cases raises error 5.
  ReadEnergy(
      "' comment\tline\r\n"
      "ab\r\n"
      "Name\t\t5\r\n"
      "Ett\t1\t2\t\r\n"
      "Två\t3\t4\r\n");
  // Stations count from 1 here, so the last valid slot equals EnergyNr. The other two libraries
  // count from 0.
  EXPECT_EQ(lib.EnergyNr, 3);
  EXPECT_EQ(lib.Energy(0).Name, "");  // slot 0 stays empty

  const ClimateRefEnergyClass& a = lib.Energy(1);
  EXPECT_EQ(a.Name, "Name");
  // Columns are stored as Single, the name column too: "Name" reads as 0. An empty column between
  // two TABs becomes -999, the mark for a missing value.
  EXPECT_EQ(a.Data(1).Type(), VbVarType::Single);
  EXPECT_EQ(a.Data(1).GetSingle(), 0.0f);
  EXPECT_EQ(a.Data(2).GetSingle(), -999.0f);
  EXPECT_EQ(a.Data(3).GetSingle(), 5.0f);

  const ClimateRefEnergyClass& b = lib.Energy(2);
  EXPECT_EQ(b.Name, "Ett");
  EXPECT_EQ(b.Data(2).GetSingle(), 1.0f);
  EXPECT_EQ(b.Data(3).GetSingle(), 2.0f);
  // Nothing after the last TAB reads as 0, not as the -999 of an empty column in the middle.
  EXPECT_EQ(b.Data(4).GetSingle(), 0.0f);  // a line ending in a TAB

  EXPECT_EQ(lib.Energy(3).Data(2).GetSingle(), 3.0f);
  EXPECT_EQ(lib.Energy(3).Data(3).GetSingle(), 4.0f);
}

TEST_F(ClimateLibReaders, EnergyFileOfOneLineHasOneStation) {
  // The text has no line end at all, so the single line is both the first and the last and must
  // still be stored.
  ReadEnergy("Stockholm\t59.3\t18.1");
  EXPECT_EQ(lib.EnergyNr, 1);
  EXPECT_EQ(lib.Energy(1).Name, "Stockholm");
  EXPECT_EQ(lib.Energy(2).Name, "");
}

TEST_F(ClimateLibReaders, EnergyRecordAdvancesItsPositionsAndReturnsOne) {
  ClimateRefEnergyClass r;
  // The caller passes the TAB before the current column (0 for none) and the next TAB, counted
  // from 1. In "Name\t\t5" the TABs stand at 5 and 6, so the call ends with start at 6 and tab at
  // 0, no further TAB.
  Integer start = 0;
  Integer tab = 5;
  EXPECT_EQ(r.LoadFromFile("Name\t\t5", start, tab), 1);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(tab, 0);
  EXPECT_EQ(r.Data(3).GetSingle(), 5.0f);
  // An empty name column reads -999.
  start = 0;
  // The positions were changed by the call before and must be set again. A first TAB at position 1
  // means that the name column has no characters.
  tab = 1;
  r.LoadFromFile("\t7", start, tab);
  EXPECT_EQ(r.Data(1).GetSingle(), -999.0f);
  EXPECT_EQ(r.Data(2).GetSingle(), 7.0f);
}

TEST_F(ClimateLibReaders, EnergyDataOutsideTheTableReadsMinusOne) {
  ClimateRefEnergyClass r;
  EXPECT_EQ(r.Data(21).GetInteger(), -1);
  EXPECT_EQ(r.Data(-1).GetInteger(), -1);
}

TEST_F(ClimateLibReaders, EnergyDamagedFileFailsClearlyAndKeepsTheLibrary) {
  // A comment as the last line is accepted in this library; the average-year reader raises error
  // 62 for it.
  ReadEnergy("Keep\t1\r\n'end\r\n");
  ASSERT_EQ(lib.EnergyNr, 1);
  // The name and 20 numbers make 21 columns, one more than the last index, 20. The first case has
  // a good station before the bad line, which must not replace Keep.
  const std::vector<DamagedCase> cases = {
      {"station line without TAB", "Good\t1\r\nStockholm 59.3\r\n'end\r\n", 5, "line 2"},
      {"21 columns", "X" + Numbers(20) + "\r\n'end\r\n", 9, "line 1"},
      {"empty file", "", 62, "line 1"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadEnergy(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number);
      EXPECT_NE(e.Description().find(std::string("Energy_SW.QNI, ") + c.where), std::string::npos) << e.Description();
    }
    EXPECT_EQ(lib.EnergyNr, 1);
    EXPECT_EQ(lib.Energy(1).Name, "Keep");
    EXPECT_EQ(lib.Energy(2).Name, "");
  }
}

// ---- Average-year library --------------------------------------------------------------------

TEST_F(ClimateLibReaders, AverageYearSitesReadCommasAsPointsAndFallBackToN1) {
  // Site B has -99 as its eighth field, so N takes n1, 3.4. Site C has -99 in both, so N stays -99
  // and the site has no temperature.
  ReadAverageYear(
      "' comment\r\n"
      "   ' indented comment\r\n"
      "Site A\tSec\t02485\t59,34\t18.06\t43\t6,6\t7.9\textra\r\n"
      "\r\n"
      "' a comment between sites\r\n"
      "Site B\t\t0\t60\t15\t0\t3.4\t-99\r\n"
      "Site C\tX\t0\t61\t16\t0\t-99\t-99\r\n");
  // Comment lines take no slot, even when indented, but the empty line does: Site A, the empty
  // site, Site B and Site C are slots 0 to 3.
  EXPECT_EQ(lib.AverageYearNr, 4);

  const ClimateRefAverageYearClass& a = lib.AverageYear(0);
  EXPECT_EQ(a.Name, "Site A");
  EXPECT_EQ(a.NameSec, "Sec");
  EXPECT_EQ(a.Land, "");
  EXPECT_EQ(a.WMO, 2485);
  EXPECT_FLOAT_EQ(a.Latitud, 59.34f);
  EXPECT_FLOAT_EQ(a.Longitud, 18.06f);
  EXPECT_FLOAT_EQ(a.Elevation, 43.0f);
  EXPECT_FLOAT_EQ(a.n1, 6.6f);
  EXPECT_FLOAT_EQ(a.N, 7.9f);
  // Fields count from 0 here, so field 0 is the name and field 3 the latitude. The comma is turned
  // into a point only for the number in Latitud, not in the stored text.
  EXPECT_EQ(a.Data(3).GetString(), "59,34");  // fields are kept as text
  EXPECT_EQ(a.Data(8).GetString(), "extra");
  EXPECT_TRUE(a.Data(9).IsEmpty());
  EXPECT_EQ(a.Data(51).GetInteger(), -1);

  const ClimateRefAverageYearClass& empty = lib.AverageYear(1);  // the empty line is a site
  EXPECT_EQ(empty.Name, "");
  EXPECT_EQ(empty.Latitud, 0.0f);
  EXPECT_EQ(empty.N, 0.0f);

  EXPECT_FLOAT_EQ(lib.AverageYear(2).N, 3.4f);
  EXPECT_EQ(lib.AverageYear(3).N, -99.0f);
}

TEST_F(ClimateLibReaders, AverageYearDamagedFileFailsClearlyAndKeepsTheLibrary) {
  ReadAverageYear("Keep\t\t0\t59\t18\t0\t1\t2\r\n");
  ASSERT_EQ(lib.AverageYearNr, 1);
  std::string fields = "X";
  // X and 51 further fields make 52, while the indices 0 to 50 hold 51.
  for (int i = 0; i < 51; ++i) fields += "\t1";
  const std::vector<DamagedCase> cases = {
      {"file ending with comment lines", "A\t\t0\t1\t1\t0\t1\t1\r\n' trailing\r\n", 62, "line 3"},
      {"52 fields", fields + "\r\n", 9, "line 1"},
      {"empty file", "", 62, "line 1"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadAverageYear(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number);
      EXPECT_NE(e.Description().find(std::string("AverageYear_SW.QNI, ") + c.where), std::string::npos)
          << e.Description();
    }
    EXPECT_EQ(lib.AverageYearNr, 1);
    EXPECT_EQ(lib.AverageYear(0).Name, "Keep");
    EXPECT_EQ(lib.AverageYear(1).Name, "");
  }
}

TEST_F(ClimateLibReaders, AnEmptyAverageYearLineIsASiteToo) {
  // The second line end closes an empty line, which counts as a site even at the end of the file.
  ReadAverageYear("R\t\t0\t58\t17\t0\t-99\t-99\r\n\r\n");  // no temperature; an empty site
  EXPECT_EQ(lib.AverageYearNr, 2);
  EXPECT_EQ(lib.AverageYear(0).N, -99.0f);
  EXPECT_EQ(lib.AverageYear(1).Name, "");
}

// ---- Average-year temperature factors --------------------------------------------------------

TEST(ClimateLibFactors, WindowWeightsAroundTheTarget) {
  // Classes are half degrees from -100 to 100, so class 16 is 8 degC. The array starts at index 0,
  // and the helper takes off kClassMin to look up by class.
  std::array<Single, kClassCount> w{};
  auto at = [&](int c) { return w[static_cast<std::size_t>(c - kClassMin)]; };

  // The window reaches 40 classes to each side of the target's class 16, and the weight at step k
  // is sin(k * 6.28 / 80). As 6.28 is slightly less than two pi, the centre (k = 40) and the end
  // (k = 80) come out near zero but not at it.
  AverageYearWeights(8.0f, w);  // window -24..56
  EXPECT_EQ(at(-24), 0.0f);
  EXPECT_NEAR(at(-23), 0.0784194, 1e-5);
  EXPECT_NEAR(at(-4), 0.9999997, 1e-5);
  EXPECT_NEAR(at(16), 0.0015927, 1e-5);
  EXPECT_NEAR(at(36), -0.9999971, 1e-5);
  EXPECT_NEAR(at(56), -0.0031853, 1e-5);
  EXPECT_EQ(at(-25), 0.0f);
  EXPECT_EQ(at(57), 0.0f);
  EXPECT_EQ(at(-100), 0.0f);
  EXPECT_EQ(at(100), 0.0f);

  // The centre is now 16.5, and each point rounds half to even: -22.5 and -21.5 both go to -22,
  // where the later one stays. Odd classes get nothing. The array still holds the previous
  // weights, so the zeros also show that it is cleared first.
  AverageYearWeights(8.25f, w);  // points -23.5, -22.5, ... meet in the even classes
  EXPECT_EQ(at(-24), 0.0f);
  EXPECT_EQ(at(-23), 0.0f);
  EXPECT_NEAR(at(-22), 0.1563558, 1e-5);  // k = 2 stands over k = 1
  EXPECT_EQ(at(-21), 0.0f);
  EXPECT_NEAR(at(-20), 0.3088655, 1e-5);  // k = 4
  EXPECT_EQ(at(57), 0.0f);
}

TEST(ClimateLibFactors, WindowMustStayInsideTheClassRange) {
  std::array<Single, kClassCount> w{};
  // The limits that just fit: -30 degC gives classes -100 to -20, and 30 degC gives 20 to 100.
  // Class -99 is step 1 of the first window and class 100 step 80 of the second.
  AverageYearWeights(-30.0f, w);
  EXPECT_NEAR(w[static_cast<std::size_t>(-99 - kClassMin)], 0.0784194, 1e-5);
  AverageYearWeights(30.0f, w);
  EXPECT_NEAR(w[static_cast<std::size_t>(100 - kClassMin)], -0.0031853, 1e-5);

  // Half a degree further moves the window one class out, to 101 or -101. The huge, infinite and
  // not-a-number targets must be refused in the same way, before they are used as an index.
  for (float target : {30.5f, -30.5f, 1e9f, INFINITY, NAN}) {
    AverageYearHours hours;
    AverageYearFactorTable f;
    // Marks in the first and last cells of the table show whether the refused call wrote anything
    // before raising.
    f.at(0, 0) = 7.0f;
    f.at(3, 100) = 7.0f;
    try {
      ComputeAverageYearFactors(target, hours, f);
      ADD_FAILURE() << target;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
    EXPECT_EQ(f.at(0, 0), 7.0f) << "nothing written";
    EXPECT_EQ(f.at(3, 100), 7.0f);
  }
}

// One class per day part and table, so the factors can be worked out by hand. Target 8 degC,
// window -24..56, W(t) = sin((t + 24) * 6.28 / 80).
//  effective, day part 1: 3650 h at class 10 (5 degC): mean 5, a = (5 - 8) / (-5 W(10)) = 0.6 / W(10)
//  effective, day part 2: no hours: factors 1
//  climate, day part 1: 3650 h at class 20 (10 degC): a' = (10 - 8) / (-10 W(20)) = -0.2 / W(20)
//  climate, day part 2: 5110 h at class 12 (6 degC): a' = (6 - 8) / (-6 W(12)) = (1/3) / W(12)
TEST(ClimateLibFactors, HandComputedFactors) {
  AverageYearHours hours;
  hours.effective[0][10 - kClassMin] = 3650.0f;
  hours.climate[0][20 - kClassMin] = 3650;
  hours.climate[1][12 - kClassMin] = 5110;
  AverageYearFactorTable f;
  ComputeAverageYearFactors(8.0f, hours, f);

  // The factor is 1 + a W(t). At class 10 that is 1 + 0.6, and the 5 degC mean times 1.6 gives the
  // wanted 8. Rows 0 and 1 are the effective hours of day parts 1 and 2, rows 2 and 3 the climate
  // hours.
  EXPECT_NEAR(f.at(0, 10), 1.6, 1e-4);
  EXPECT_NEAR(f.at(0, -4), 2.3181123, 1e-4);
  // Where W is near -1 a large correction makes the factor negative: a is about 1.318, so 1 -
  // 1.318 gives -0.318. The function does not cut it off at zero.
  EXPECT_NEAR(f.at(0, 36), -0.3181089, 1e-4);
  EXPECT_EQ(f.at(0, -30), 1.0f);
  for (int t : {-100, -4, 10, 100}) EXPECT_EQ(f.at(1, t), 1.0f) << t;
  EXPECT_NEAR(f.at(2, 20), 0.8, 1e-4);
  EXPECT_NEAR(f.at(2, -4), 1.6507230, 1e-4);
  EXPECT_NEAR(f.at(3, 12), 1.3333333, 1e-4);
  EXPECT_NEAR(f.at(3, 36), -0.0739496, 1e-4);
}

// A spread of hours: after scaling, each day part has the mean target (with the fixed divisor).
TEST(ClimateLibFactors, ScaledHoursHaveTheTargetMean) {
  AverageYearHours hours;
  for (int t = -30; t <= 50; ++t) {
    const auto i = static_cast<std::size_t>(t - kClassMin);
    // A triangle with 91 hours at class 10 and 11 at each end, 4091 in sum. The day parts
    // therefore do not hold exactly 3650 and 5110 hours, which tells the fixed divisor from a
    // division by the real sum.
    const float tri = static_cast<float>(91 - std::abs(t - 10) * 2);
    hours.effective[0][i] = tri * 0.9f;
    hours.effective[1][i] = tri * 1.2f;
    hours.climate[0][i] = static_cast<Integer>(tri);
    hours.climate[1][i] = static_cast<Integer>(tri * 1.4f);
  }
  for (float target : {3.0f, 8.25f, 12.0f}) {
    AverageYearFactorTable f;
    ComputeAverageYearFactors(target, hours, f);
    const double yearHours[2] = {3650.0, 5110.0};
    for (int d = 0; d < 2; ++d) {
      double effective = 0.0, climate = 0.0;
      for (int t = kClassMin; t <= kClassMax; ++t) {
        const auto i = static_cast<std::size_t>(t - kClassMin);
        effective += t * hours.effective[static_cast<std::size_t>(d)][i] * f.at(d, t);
        climate += t * hours.climate[static_cast<std::size_t>(d)][i] * f.at(d + 2, t);
      }
      // The sums are in half-degree classes, so the division by 2 gives degC. The small tolerance
      // leaves room for single-precision factors.
      EXPECT_NEAR(effective / yearHours[d] / 2.0, target, 2e-3) << "day part " << d + 1 << ", T " << target;
      EXPECT_NEAR(climate / yearHours[d] / 2.0, target, 2e-3) << "day part " << d + 1 << ", T " << target;
    }
  }
}

TEST(ClimateLibFactors, HoursFarFromTheTargetGiveFactorsOne) {
  AverageYearHours hours;
  // The weight is 0 at class -100, so the sum that the correction is divided by is 0 as well. The
  // result must then be plain factors of 1, not infinity or not-a-number.
  hours.effective[0][0] = 3650.0f;  // class -100, more than 20 degC from the target
  hours.climate[1][0] = 5110;
  AverageYearFactorTable f;
  ComputeAverageYearFactors(8.0f, hours, f);
  for (int j = 0; j < 4; ++j)
    for (int t : {-100, -24, -4, 36, 100}) EXPECT_EQ(f.at(j, t), 1.0f) << j << ", " << t;
}

TEST(ClimateLibFactors, LibraryUsesTheRunTablesAndTheProjectTemperature) {
  ResetAllState();
  RunTables& s = runTables();
  // The target comes from the project input and the hours from the run tables, with the same
  // figures as the hand-computed case, so the same factors must come out.
  Bv().bv_Korr_officiell_value = 8.0f;
  s.Kv_EffectiveHours.at(1, 10) = 3650.0f;
  // The run table counts day parts from 1 while the factor rows start at 0: day part 1 here ends
  // up in row 0. The large value in day part 0 would spoil the result if it were read.
  s.Kv_EffectiveHours.at(0, 10) = 99999.0f;  // day part 0 is not used
  s.Kv_ClimateHours.at(1, 1, 20) = 3650;
  s.Kv_ClimateHours.at(1, 2, 30) = 3650;     // only column 1 counts
  s.Kv_ClimateHours.at(2, 1, 12) = 5110;
  ClimateLibClass lib;
  lib.CreateTempFactor_AverageYear();
  EXPECT_NEAR(s.Kv_AverageYearFactor.at(0, 10), 1.6, 1e-4);
  EXPECT_EQ(s.Kv_AverageYearFactor.at(1, 10), 1.0f);
  EXPECT_NEAR(s.Kv_AverageYearFactor.at(2, 20), 0.8, 1e-4);
  EXPECT_NEAR(s.Kv_AverageYearFactor.at(3, 12), 1.3333333, 1e-4);
  ResetAllState();
}

// ---- Loading through the directory table -----------------------------------------------------

class ClimateLibLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    // The makers are saved before InstallAdressLinks, so that TearDown can put back the set that
    // was in force before this fixture.
    savedMakers_ = settingsPartMakers();
    InstallAdressLinks();
    popt();
    for (AdressSpec* e : {&popt().Adress().Ashrae(), &popt().Adress().Energy(), &popt().Adress().AverageYear()}) {
      e->Dir = folder_.path().string();
      // With the file name empty, the loader has to fill in its own default name, which a test
      // below checks.
      e->FileName.clear();
    }
    // The writer captures this fixture, so TearDown must put the previous one back before the
    // fixture is destroyed.
    previousWriter_ = setStartupStatusWriter([this](const std::string& caption) { captions.push_back(caption); });
  }
  void TearDown() override {
    setStartupStatusWriter(previousWriter_);
    CloseAll();
    ResetAllState();
    settingsPartMakers() = savedMakers_;
  }
  // Copies one shipped library into the scratch folder, so that loading finds it through the same
  // directory entry as the hand-made files.
  void CopyShipped(const char* name) {
    std::filesystem::copy_file(std::filesystem::path(QN7_DATA_DIR) / "Climate" / "InfoFiles" / name, folder_ / name);
  }

  std::vector<std::string> captions;
  ScratchFolder folder_;

 private:
  ScriptedMessageBoxes boxes_;
  SettingsPartMakers savedMakers_;
  StartupStatusWriter previousWriter_;
};

TEST_F(ClimateLibLoading, SettingsOwnOneLibraryAndOneClimateFileList) {
  ClimateLibClass& lib = popt().Climate();
  EXPECT_EQ(&lib, &popt().Climate());
  EXPECT_EQ(lib.AshraeNr, 0);
  EXPECT_EQ(lib.EnergyNr, 0);
  EXPECT_EQ(lib.AverageYearNr, 0);
}

TEST_F(ClimateLibLoading, ShippedLibrariesLoad) {
  for (const char* name : {"Ashrae_SW.QNI", "Energy_SW.QNI", "AverageYear_SW.QNI"}) CopyShipped(name);
  ClimateLibClass& lib = popt().Climate();
  // The loaders return 1 once the file has been read and 0 when there is none; a damaged file
  // raises instead.
  EXPECT_EQ(lib.LoadAshraeFromFile(), 1);
  EXPECT_EQ(lib.LoadEnergyFromFile(), 1);
  EXPECT_EQ(lib.LoadAverageYearFromFile(), 1);
  EXPECT_EQ(popt().Adress().Ashrae().FileName, "Ashrae_SW.QNI");  // the default name was set
  EXPECT_EQ(popt().Adress().Energy().FileName, "Energy_SW.QNI");
  EXPECT_EQ(popt().Adress().AverageYear().FileName, "AverageYear_SW.QNI");

  EXPECT_EQ(lib.AshraeNr, 10);  // the column heading line and nine stations
  bool arlanda = false;
  // Starts at 1 because slot 0 is the column heading line, which has no station name.
  for (Integer i = 1; i < lib.AshraeNr; ++i) {
    const ClimateRefAshraeClass& s = lib.Ashrae(i);
    EXPECT_FALSE(s.Name.empty());
    EXPECT_GT(s.Latitud, 55.0f);
    EXPECT_LT(Num(s.Data(8)), Num(s.Data(9))) << s.Name;   // 99.6 % colder than 99 %
    EXPECT_GT(Num(s.Data(25)), Num(s.Data(27))) << s.Name;  // 0.4 % warmer than 1 %
    if (s.Name == "STOCKHOLM/ARLANDA") {
      arlanda = true;
      EXPECT_EQ(s.WMO, 2460);
      EXPECT_FLOAT_EQ(s.Dates, 9120.0f);
    }
  }
  EXPECT_TRUE(arlanda);

  EXPECT_EQ(lib.EnergyNr, 9);
  EXPECT_EQ(lib.Energy(6).Name, "Stockholm");
  EXPECT_NEAR(lib.Energy(6).Data(2).GetSingle(), 6.6f, 1e-6);  // normal annual mean 1961-1990
  EXPECT_EQ(lib.Energy(2).Name, "Luleå");
  EXPECT_NEAR(lib.Energy(2).Data(2).GetSingle(), 1.3f, 1e-6);
  // Runs up to and including EnergyNr, since stations count from 1; the average-year loops below
  // stop before their count.
  for (Integer e = 1; e <= lib.EnergyNr; ++e) {
    // No public figure at hand for the highest and lowest annual means and temperatures.
    for (int c : {3, 4, 7, 8}) EXPECT_EQ(lib.Energy(e).Data(c).GetSingle(), -999.0f) << lib.Energy(e).Name << " " << c;
    EXPECT_GT(lib.Energy(e).Data(2).GetSingle(), -5.0f) << lib.Energy(e).Name;  // a temperature, not a latitude
    EXPECT_LT(lib.Energy(e).Data(2).GetSingle(), 10.0f) << lib.Energy(e).Name;
  }

  EXPECT_EQ(lib.AverageYearNr, 9);
  std::set<std::string> names;
  for (Integer i = 0; i < lib.AverageYearNr; ++i) names.insert(lib.AverageYear(i).Name);
  EXPECT_TRUE(names.count("Stockholm"));
  EXPECT_TRUE(names.count("Malmö"));
  // A value other than -99 means that each shipped site has a temperature to use, from N itself or
  // taken over from n1.
  for (Integer i = 0; i < lib.AverageYearNr; ++i) EXPECT_NE(lib.AverageYear(i).N, -99.0f);
}

TEST_F(ClimateLibLoading, MissingFileGivesZeroAndLeavesTheLibraryEmpty) {
  ClimateLibClass& lib = popt().Climate();
  EXPECT_EQ(lib.LoadAshraeFromFile(), 0);
  EXPECT_EQ(lib.LoadEnergyFromFile(), 0);
  EXPECT_EQ(lib.LoadAverageYearFromFile(), 0);
  EXPECT_EQ(lib.AshraeNr, 0);
  EXPECT_EQ(lib.EnergyNr, 0);
  EXPECT_EQ(lib.AverageYearNr, 0);
  // A missing file is no error, and the loader must not announce a step it does not carry out.
  EXPECT_TRUE(test::WithoutFinderProgress(captions).empty());
}

TEST_F(ClimateLibLoading, StartupStepIsShownOnlyInInteractiveRuns) {
  CopyShipped("Ashrae_SW.QNI");
  ClimateLibClass& lib = popt().Climate();
  appState().RunMode = 1;
  EXPECT_EQ(lib.LoadAshraeFromFile(), 1);
  // The list must be empty before the second load, since captions add up; the single caption found
  // later then comes from the run with RunMode 0.
  EXPECT_TRUE(test::WithoutFinderProgress(captions).empty());
  appState().RunMode = 0;
  EXPECT_EQ(lib.LoadAshraeFromFile(), 1);
  const std::vector<std::string> own = test::WithoutFinderProgress(captions);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0], popt().Language().Strings(1438));
}

TEST_F(ClimateLibLoading, DamagedFileRaisesNamesItClosesItAndKeepsTheLibrary) {
  WriteFile(folder_ / "AverageYear_SW.QNI", "Good\t\t0\t59\t18\t0\t1\t2\r\n");
  ClimateLibClass& lib = popt().Climate();
  ASSERT_EQ(lib.LoadAverageYearFromFile(), 1);
  // The second file has a good first line and then fails on its trailing comment, so "Other" has
  // been read by the time the error is raised and must not reach the library.
  WriteFile(folder_ / "AverageYear_SW.QNI", "Other\t\t0\t59\t18\t0\t1\t2\r\n' trailing comment\r\n");
  // FreeFile gives the next unused number, so the same answer after the failure means that the
  // loader gave its number back.
  const int freeBefore = FreeFile();
  try {
    lib.LoadAverageYearFromFile();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 62);
    EXPECT_NE(e.Description().find("AverageYear_SW.QNI"), std::string::npos);
  }
  EXPECT_EQ(FreeFile(), freeBefore);  // the file was closed
  EXPECT_EQ(lib.AverageYearNr, 1);
  EXPECT_EQ(lib.AverageYear(0).Name, "Good");
}

}  // namespace
}  // namespace qn7
