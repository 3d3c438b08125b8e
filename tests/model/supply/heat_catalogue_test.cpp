/*
 * Runs catalogue texts through PrimEnergyData::ReadData and checks the blocks, their rows and the
 * message boxes that result. In the text a keyword with "-" sizes a block and one with "*" fills a
 * row of it. A row outside its block costs that row, while a format error gives one load message
 * and leaves the catalogue as it was before the file. Small tests write their text to a scratch
 * file; the last fixture reads the shipped catalogues in both languages and with both decimal
 * signs.
 */
#include "model/supply/heat_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "common/program_end.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class HeatCatalogueTest : public test::StateTest {
 protected:
  // Reads `text` (UTF-8, lines ended by CR LF) as a catalogue file into `cat`.
  void Read(PrimEnergyData& cat, const std::string& text) {
    const auto path = scratch_ / "catalogue.QN7HPData";
    {
      // Binary mode keeps the CR LF pairs as they stand in the text. The inner block ends the
      // stream's life, so the file is complete before it is opened for reading.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << Utf8ToCp1252(text);
    }
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path.string(), OpenMode::Input, fn);
    // ReadData closes the file number itself, so no test here calls Close.
    cat.ReadData(fn);
    EXPECT_FALSE(IsFileOpen(fn)) << "the reader closes the file";
  }

  test::ScratchFolder scratch_;
  ScriptedMessageBoxes boxes_;
};

// The one prompt of a file that breaks the format, whichever line is at fault.
constexpr const char* kLoadError = "Error when loading data about prim energy";

TEST_F(HeatCatalogueTest, ReadsTheWorkedExampleAndReportsTheRowOutsideItsBlock) {
  PrimEnergyData cat;
  Read(cat,
       "Heat production catalogue\r\n"
       "** fuels\r\n"
       "FUEL-, 1, 2, DEFAULT=1\r\n"
       "FUEL*, 1, Oil, oil, 1, 2, 0, 10, 0.5, 0.3\r\n"
       "FUEL*, 3, Gas\r\n"
       "COPS-, 1, 1\r\n"
       "COPS*, 0, 1, 0, 1, Pump A, 1, B\r\n"
       "COPS*, 4, 1, 0, 1, Low, High\r\n"
       "COPS*, 2, 1, 0, 1, -5, 3.2\r\n");
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  // The prompt holds the path of the scratch file, which changes, so its parts are matched one by
  // one. The row in it is not the plain line number: the Gas line is the fifth line of the text
  // and is reported as row 4.
  const std::string prompt = boxes_.Prompts()[0];
  EXPECT_EQ(prompt.rfind("A wrong index in the file \"", 0), 0u) << prompt;
  EXPECT_NE(prompt.find("\"\r\n on row 4 ( FUEL*, 3, Gas )\r\n it is 3 and cannot be greater than 2"), std::string::npos);
  EXPECT_EQ(prompt.find("end the program"), std::string::npos);
  EXPECT_EQ(boxes_.Records()[0].title, "Error in conversion");
  EXPECT_EQ(boxes_.Records()[0].buttons, vbOKOnly + vbExclamation);

  EXPECT_EQ(cat.Fuels.NrOf, 2);
  EXPECT_EQ(cat.Fuels.StandardNr, 1);
  EXPECT_EQ(cat.Fuels.NrOwn, 0);
  // After the row number come name, short name, menu number 1, sort number 2, a field without a
  // check here (0), energy 10, price 0.5 and CO2 0.3.
  const PrimEnergyDataUnitBlockUnit& oil = cat.Fuels.Unit(1);
  EXPECT_EQ(oil.Name, "Oil");
  EXPECT_EQ(oil.FuelsShortName(), "oil");
  EXPECT_EQ(oil.FuelsMenyNr(), 1);
  EXPECT_EQ(oil.FuelsSortNr(), 2);
  EXPECT_EQ(oil.FuelsEnergy(), 10.0f);
  EXPECT_EQ(oil.FuelsPrice(), 0.5f);
  EXPECT_EQ(oil.FuelsCO2(), 0.3f);
  // The header made rows 1 and 2. Gas asked for row 3 and was left out, so row 2 still has the
  // name of an unfilled row.
  EXPECT_EQ(cat.Fuels.Unit(2).Name, "UNSET UnitBlockUnit NAME");

  EXPECT_EQ(cat.COPs.StandardNr, 1);
  // A COPS* line starts with its mode, the set number and the first and last parameter. Mode 0
  // gives name, type number and version, mode 4 the short names and mode 2 the values, so "High"
  // is parameter 1 with the value 3.2.
  const PrimEnergyDataUnitBlockUnit& pump = cat.COPs.Unit(1);
  EXPECT_EQ(pump.Name, "Pump A");
  EXPECT_EQ(pump.VTypeNr, 1);
  EXPECT_EQ(pump.Version, "B");
  EXPECT_EQ(pump.FieldCount, 2);
  EXPECT_EQ(pump.IndexStart, 0);
  EXPECT_EQ(pump.IndexStop, 1);
  Single high = -1.0f;
  EXPECT_TRUE(pump.ReadParam("High", high));
  EXPECT_EQ(high, 3.2f);
  EXPECT_EQ(pump.DataValue(0), -5.0f);
  // Still the one message of the Gas row: finding a parameter reports nothing.
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
}

// The rules of the grammar, each shown by a small file. A case that breaks the format expects
// the load error and a catalogue left exactly as it was (no fuels).
struct ParseCase {
  const char* what;
  // True reads the case with Swedish signs, where points in the fields turn into commas.
  bool decimalComma;
  // The lines after the title; the loop puts the title line in front.
  std::string body;
  // The complete list in order, so an empty list demands that no message appears.
  std::vector<std::string> prompts;
  std::function<void(const PrimEnergyData&)> check;
};

TEST_F(HeatCatalogueTest, ParsingRules) {
  // Each case starts with a new catalogue, whose blocks count 0 rows. Several broken bodies open
  // with a valid header that would give a count of 1, so 0 shows that the header's effect is gone
  // too.
  const auto untouched = [](const PrimEnergyData& c) {
    EXPECT_EQ(c.Fuels.NrOf, 0);
    EXPECT_EQ(c.Heaters.NrOf, 0);
    EXPECT_EQ(c.COPs.NrOf, 0);
  };
  const std::string heaterHead = "HEATER-, 1, 1\r\n";
  const std::vector<ParseCase> cases = {
      {"keywords ignore blanks and case; flags too", false, " fuel - , 1, 2, default = 2, Custom=1\r\n", {},
       [](const PrimEnergyData& c) {
         // Rows 1 to 2 give 2 - 1 + 1 = 2. NrOwn comes from the Custom flag.
         EXPECT_EQ(c.Fuels.NrOf, 2);
         EXPECT_EQ(c.Fuels.StandardNr, 2);
         EXPECT_EQ(c.Fuels.NrOwn, 1);
       }},
      {"a quoted field keeps its commas; text after the quote is dropped", false,
       "FUEL-,1,1\r\nFUEL*, 1, \"Oil, light\"x y, oil ,\"last\r\n", {},
       [](const PrimEnergyData& c) {
         // The characters between the closing quote and the next comma, here "x y", are dropped.
         EXPECT_EQ(c.Fuels.Unit(1).Name, "Oil, light");
         EXPECT_EQ(c.Fuels.Unit(1).FuelsShortName(), "oil ");  // trailing blanks belong to the field
         // Sort counts the fields from the name as 1. This quote is not closed, and the field then
         // runs to the end of the line.
         EXPECT_EQ(c.Fuels.Unit(1).Sort(3), "last");
       }},
      {"with a decimal comma points become commas and still read", true,
       "FUEL-,1,1\r\nFUEL*,1,Oil.x,oil,1,2,0,10,0.5,0.3\r\n", {},
       [](const PrimEnergyData& c) {
         // The name stays one field, so the points are changed after the line has been split at
         // its commas.
         EXPECT_EQ(c.Fuels.Unit(1).Name, "Oil,x");
         // The raw text keeps the comma, and the getter still reads it as 0.5. Counted from the
         // name as 1, the price is field 7.
         EXPECT_EQ(c.Fuels.Unit(1).Sort(7), "0,5");
         EXPECT_EQ(c.Fuels.Unit(1).FuelsPrice(), 0.5f);
       }},
      {"header numbers by their leading number, halves to even", false,
       "FUEL-, 1 st, 2.5 rows, DEFAULT=3.5\r\nCOPS-, -0.5, 0.5x, DEFAULT=2.5\r\n", {},
       [](const PrimEnergyData& c) {
         EXPECT_EQ(c.Fuels.IndexStart, 1);
         // 2.5 goes to the even 2, and DEFAULT=3.5 to the even 4. In the COPS header -0.5 and 0.5
         // both become 0, which leaves row 0 alone.
         EXPECT_EQ(c.Fuels.IndexStop, 2);
         EXPECT_EQ(c.Fuels.StandardNr, 4);
         EXPECT_EQ(c.COPs.IndexStart, 0);
         EXPECT_EQ(c.COPs.IndexStop, 0);
         EXPECT_EQ(c.COPs.StandardNr, 2);
       }},
      {"a header without a number makes row 0 alone", false, "SORT-, none, x\r\nSORT*, abc, kWh\r\n", {},
       [](const PrimEnergyData& c) {
         // "none" and "x" have no leading number and count as 0, so the block runs from 0 to 0.
         // The row number "abc" is 0 in the same way and hits that row.
         EXPECT_EQ(c.Sorts.NrOf, 1);
         EXPECT_EQ(c.Sorts.Unit(0).Name, "kWh");
         EXPECT_EQ(c.Sorts.Unit(0).SortsName(), "kWh");
       }},
      {"flags beyond field 8 count for heaters, not for fuels", false,
       "FUEL-,1,1,a,b,c,d,e,f,g,DEFAULT=1\r\nHEATER-,1,1,a,b,c,d,e,f,g,NOFUEL=1\r\n", {},
       [](const PrimEnergyData& c) {
         // DEFAULT=1 stands in the eleventh field, beyond what a fuel header looks at, so the
         // number stays 0. The heater header does find its flag in that place.
         EXPECT_EQ(c.Fuels.StandardNr, 0);
         EXPECT_EQ(c.Heaters.NoNr, 1);
       }},
      {"the empty entry is one kept value; NOFUEL is not NO", false,
       "HEATER-,1,1,NOFUEL=2\r\nCOPS-,1,1,NO=7,NOFUEL=3\r\nSYSTEMP-,1,1\r\nFUEL-,1,1,NO=5\r\n", {},
       [](const PrimEnergyData& c) {
         // The kept value passes from header to header. NOFUEL=2 sets it for the heaters, NO=7
         // replaces it in the COPS line, where NOFUEL=3 has no effect, and the SYSTEMP header
         // without a flag takes 7. A fuel header does not read NO, so its 5 is lost and it gets 7
         // as well.
         EXPECT_EQ(c.Heaters.NoNr, 2);
         EXPECT_EQ(c.COPs.NoNr, 7);
         EXPECT_EQ(c.SysTemps.NoNr, 7);
         EXPECT_EQ(c.Fuels.NoNr, 7);
       }},
      {"heater flags must be whole numbers; 0.5 and 1.5 round to even", false,
       heaterHead + "HEATER*,1,Boiler,4,2,0,0,0,0.9,0,0,0.5,1.5, 1 ,0\r\n", {},
       [](const PrimEnergyData& c) {
         const auto& h = c.Heaters.Unit(1);
         // 0.5 rounds to 0 and 1.5 to 2, so a flag can hold more than 0 or 1. Blanks around a
         // number, as in " 1 ", are accepted.
         EXPECT_EQ(h.DoRad, 0);
         EXPECT_EQ(h.DoVent, 2);
         EXPECT_EQ(h.DoWater, 1);
         EXPECT_EQ(h.DoEl, 0);
         // Thirteen fields follow the row number, and the row number is counted with them.
         EXPECT_EQ(h.FieldCount, 14);
       }},
      {"an empty heater flag breaks the file", false, heaterHead + "HEATER*,1,Boiler,4,2,0,0,0,0.9,0,0,,1,1,0\r\n",
       {kLoadError}, untouched},
      {"a heater flag with text after its number breaks the file", false,
       heaterHead + "HEATER*,1,Boiler,4,2,0,0,0,0.9,0,0,1 st,1,1,0\r\n", {kLoadError}, untouched},
      {"mode-line numbers are strict and round half to even", false,
       "COPS-,1,1\r\nCOPS*, 2.5, 1, 0, 1, 7, 8.5\r\nCOPS*, 3.5, 1, 0.5, 1, A, B\r\n", {},
       [](const PrimEnergyData& c) {
         // Mode 2.5 rounds to 2, the values, and 3.5 to 4, the short names. The start 0.5 becomes
         // 0, so both lines cover parameters 0 and 1.
         const auto& s = c.COPs.Unit(1);
         EXPECT_EQ(s.DataValue(0), 7.0f);
         EXPECT_EQ(s.DataValue(1), 8.5f);
         EXPECT_EQ(s.ShortPreText(0), "A");
         EXPECT_EQ(s.ShortPreText(1), "B");
       }},
      {"a mode line with a word for a number breaks the file", false, "COPS-,1,1\r\nCOPS*, 2, 1, zero, 1, 7\r\n",
       {kLoadError}, untouched},
      {"values read by the value rule: comma, leading number, empty", false,
       "COPS-,1,1\r\nCOPS*,2,1,0,3,\"1,5\",2 kW,,x\r\n", {},
       [](const PrimEnergyData& c) {
         const auto& s = c.COPs.Unit(1);
         // The quotes keep "1,5" in one field, and the comma is read as a decimal sign although
         // points are in force. "2 kW" gives its leading 2; the empty field and "x" give 0.
         EXPECT_EQ(s.DataValue(0), 1.5f);
         EXPECT_EQ(s.DataValue(1), 2.0f);
         EXPECT_EQ(s.DataValue(2), 0.0f);
         EXPECT_EQ(s.DataValue(3), 0.0f);
       }},
      {"two stars after a blank are no comment", false, "  ** note\r\n",
       {"Unknown expr. in Class PrimEnergyData:ReadData Pointer->**NOTE"}, untouched},
      {"an unknown mode and an unknown command cost only their line", false,
       "COPS-,1,1\r\nCOPS*,5,1,0,1,x\r\nCOPS*,9,1,0,1,avaktivera\r\nCOPS*,9,1,1,1,Avaktivera\r\n",
       {"Error in class PrimEnergyDataCOPRead:ModeCheck=5",
        "Unrecognized command! Following are approved : Visa_ej, Avaktivera, Första_prioritet",
        "Unrecognized command! Following are approved : Visa_ej, Avaktivera, Första_prioritet"},
       [](const PrimEnergyData& c) {
         // Mode 5 gives the first message. The first mode 9 line spans parameters 0 and 1 but has
         // one word: "avaktivera" in lower case is not known and the missing second word is not
         // either, hence two more messages. The last line, with the exact spelling, disables
         // parameter 1.
         EXPECT_EQ(c.COPs.Unit(1).Disabled(0), 0);
         EXPECT_EQ(c.COPs.Unit(1).Disabled(1), 1);
       }},
      {"VERSION- and HEATER+ are read and ignored", false, "Version-, 3\r\nHEATER+, 1, x\r\n", {}, untouched},
      {"a row number beyond 16 bits breaks the file", false, "FUEL-, 1, 40000\r\n", {kLoadError}, untouched},
      {"a header ending below its start breaks the file", false, "FUEL-, 2, 1\r\n", {kLoadError}, untouched},
      {"a parameter number beyond 50 breaks the file", false, "COPS-,1,1\r\nCOPS*,2,1,50,51,1,2\r\n",
       {kLoadError}, untouched},
      {"values running past field 50 break the file", false,
       "COPS-,1,1\r\nCOPS*,1,1,0,47" + std::string(48, ',') + "\r\n", {kLoadError}, untouched},
      {"a line of 53 fields breaks the file", false, "FUEL-,1,1" + std::string(50, ',') + "x\r\n", {kLoadError},
       untouched},
      {"a line of 52 fields is read", false, "FUEL-,1,1" + std::string(49, ',') + "x\r\n", {},
       [](const PrimEnergyData& c) { EXPECT_EQ(c.Fuels.NrOf, 1); }},
      {"but not as a parameter-set header", false, "COPS-,1,1" + std::string(49, ',') + "x\r\n", {kLoadError},
       untouched},
      {"a second heading line renames the set and widens its range", false,
       "COPS-,1,1\r\nCOPS*,0,1,2,3,A,1,x\r\nCOPS*,0,1,0,1,B,2.5 st,y\r\n", {},
       [](const PrimEnergyData& c) {
         const auto& s = c.COPs.Unit(1);
         EXPECT_EQ(s.Name, "B");
         EXPECT_EQ(s.VTypeNr, 2);
         EXPECT_EQ(s.Version, "y");
         // The ranges 2 to 3 and 0 to 1 join to 0 to 3, while FieldCount is 2, the size of the
         // last heading's own range.
         EXPECT_EQ(s.IndexStart, 0);
         EXPECT_EQ(s.IndexStop, 3);
         EXPECT_EQ(s.FieldCount, 2);
       }},
  };
  for (const ParseCase& pc : cases) {
    SCOPED_TRACE(pc.what);
    // The signs must be in force before the read, because the decimal sign changes how fields are
    // stored.
    ScopedLocaleSigns signs(pc.decimalComma ? swedishLocaleSigns() : defaultLocaleSigns());
    // The cases share one message recorder; without this the prompts of earlier cases would count
    // again.
    boxes_.Clear();
    PrimEnergyData cat;
    Read(cat, "Title\r\n" + pc.body);
    EXPECT_EQ(boxes_.Prompts(), pc.prompts);
    pc.check(cat);
  }
}

// A catalogue with a fuel row numbered outside its block (tests/fixtures): the row is left out
// with one message and the rows after it are read. The catalogue is read while the program
// starts, so the message asks nothing (an OK box: no Yes that would end the program), and the
// file is closed.
TEST_F(HeatCatalogueTest, ARowOutsideItsBlockCostsThatRowAndNeverEndsTheProgram) {
  PrimEnergyData cat;
  Integer fn = static_cast<Integer>(FreeFile());
  Open((std::filesystem::path(QN7_FIXTURES_DIR) / "heat_catalogue_row_outside_block.QN7HPData").string(),
       OpenMode::Input, fn);
  // A request to end the program arrives as an exception. It is caught so that the checks below
  // still run.
  try {
    cat.ReadData(fn);
  } catch (const ProgramEndRequest&) {
    ADD_FAILURE() << "the catalogue ended the program";
  }
  EXPECT_FALSE(IsFileOpen(fn));
  ASSERT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_NE(boxes_.Prompts()[0].find("on row 3 ( FUEL*, 7, Gas, gas, 1, 5, 0, 10, 0.9, 0.2 )"), std::string::npos)
      << boxes_.Prompts()[0];
  EXPECT_NE(boxes_.Prompts()[0].find(" it is 7 and cannot be greater than 2"), std::string::npos);
  EXPECT_EQ(boxes_.Prompts()[0].find("end the program"), std::string::npos);
  // The lowest three bits hold the set of buttons, so the icon does not matter here.
  EXPECT_EQ(boxes_.Records()[0].buttons & 7, vbOKOnly);
  EXPECT_EQ(cat.Fuels.NrOf, 2);
  EXPECT_EQ(cat.Fuels.Unit(1).Name, "Oil");
  // Pellets comes after the faulty row in the file, so its presence shows that reading went on.
  EXPECT_EQ(cat.Fuels.Unit(2).Name, "Pellets");
  EXPECT_EQ(cat.Fuels.Unit(2).FuelsEnergy(), 4.8f);
}

TEST_F(HeatCatalogueTest, TheTitleIsTheFirstItemOnly) {
  PrimEnergyData cat;
  // The quotes keep the comma inside the title, so nothing is left over that could be taken for a
  // data line.
  Read(cat, "\"Catalogue, 2026\"\r\n");
  EXPECT_EQ(cat.Fuels.NrOf, 0);
  // Row 1 can be asked for before any header, because a new block already has rows 0 and 1.
  EXPECT_EQ(cat.Fuels.Unit(1).Name, "UNSET UnitBlockUnit NAME");

  // After a comma on the first line the rest of it is the first data line.
  Read(cat, "Title, FUEL-, 1, 3, DEFAULT=2\r\nFUEL*, 3, Pellets\r\n");
  // The header behind the title was obeyed: rows 1 to 3, and the next line fills row 3.
  EXPECT_EQ(cat.Fuels.NrOf, 3);
  EXPECT_EQ(cat.Fuels.StandardNr, 2);
  EXPECT_EQ(cat.Fuels.Unit(3).Name, "Pellets");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

TEST_F(HeatCatalogueTest, ASecondFileReplacesOnlyTheBlocksItNamesAndABrokenOneNothing) {
  PrimEnergyData cat;
  Read(cat, "T\r\nFUEL-,1,1\r\nFUEL*,1,Oil\r\nSORT-,1,1\r\nSORT*,1,kWh\r\n");
  Read(cat, "T\r\nFUEL-,1,2\r\nFUEL*,2,Gas\r\n");
  EXPECT_EQ(cat.Fuels.NrOf, 2);
  // A header builds its block anew, so the Oil of the first file is gone although the second file
  // says nothing about row 1.
  EXPECT_EQ(cat.Fuels.Unit(1).Name, "UNSET UnitBlockUnit NAME");
  EXPECT_EQ(cat.Fuels.Unit(2).Name, "Gas");
  EXPECT_EQ(cat.Sorts.Unit(1).Name, "kWh");

  // The fuel header reads well, the heater line after it does not: nothing of the file stays.
  Read(cat, "T\r\nFUEL-,5,5\r\nSORT*,1,MWh\r\nHEATER-,1,1\r\nHEATER*,1,Boiler\r\n");
  // One prompt in total, so the two good files before gave none.
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{kLoadError});
  EXPECT_EQ(cat.Fuels.IndexStart, 1);
  EXPECT_EQ(cat.Fuels.Unit(2).Name, "Gas");
  EXPECT_EQ(cat.Sorts.Unit(1).Name, "kWh");
  EXPECT_EQ(cat.Heaters.NrOf, 0);
}

TEST_F(HeatCatalogueTest, BlocksStartWithTwoEmptyRowsAndCheckTheirIndexes) {
  PrimEnergyDataUnitBlock block;
  EXPECT_EQ(block.NrOf, 0);
  EXPECT_EQ(block.Unit(0).Name, "UNSET UnitBlockUnit NAME");
  // A new block has rows 0 and 1. Index 2 is in range but holds no row, which is error 91; 3 and
  // -1 are outside and give error 9.
  EXPECT_EQ(ErrorNumberOf([&] { block.Unit(2); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { block.Unit(3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { block.Unit(-1); }), 9);

  block.NrOwn = 4;
  // 3 - (-1) + 1 = 5 rows. Resizing keeps NrOwn.
  block.reset(-1, 3);
  EXPECT_EQ(block.NrOf, 5);
  EXPECT_EQ(block.NrOwn, 4);
  block.Unit(-1).Name = "none";
  PrimEnergyDataUnitBlock copy = block;
  // Copies have rows of their own: a name changed in the copy does not show in the original.
  copy.Unit(-1).Name = "changed";
  EXPECT_EQ(block.Unit(-1).Name, "none");
  // An end below the start is refused with an error, the same rule that makes a header such as "2,
  // 1" break a file.
  EXPECT_EQ(ErrorNumberOf([&] { block.reset(2, 1); }), 9);

  const PrimEnergyDataUnitBlockUnit row;
  // The placeholder texts are checked at index 1, while index 0 starts empty. The highest index is
  // 50, so 51 raises error 9.
  EXPECT_EQ(row.PreText(1), "unset Variable name");
  EXPECT_EQ(row.Sort(1), "unset sort");
  EXPECT_EQ(row.ShortPreText(1), "unset shortname");
  EXPECT_EQ(row.PreText(0), "");
  EXPECT_EQ(ErrorNumberOf([&] { row.Sort(51); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { row.Disabled(-1); }), 9);
}

TEST_F(HeatCatalogueTest, RowGettersReadTheirRawFields) {
  PrimEnergyData cat;
  Read(cat,
       "T\r\nHEATER-,1,2\r\n"
       "HEATER*,1,Pump,3,4,3.5,2.5,7,2.8,1,12.5,1,0,1,0,x\r\n"
       "HEATER*,2,Big,40000,1,0,0,0,1,0,0,1,1,1,0\r\n");
  // The getters take the fields in file order. The 7 between system temperature and efficiency has
  // no check here, and the four flags follow the power.
  const auto& h = cat.Heaters.Unit(1);
  EXPECT_EQ(h.HeatersName(), "Pump");
  EXPECT_EQ(h.HeatersFuelNr(), 3);
  EXPECT_EQ(h.HeatersChoise(), 4);
  EXPECT_EQ(h.HeatersCOP(), 3.5f);
  EXPECT_EQ(h.HeatersSysTemp(), 2.5f);
  EXPECT_EQ(h.HeatersEfficiency(), 2.8f);
  EXPECT_EQ(h.HeatersLimited(), 1.0f);
  EXPECT_EQ(h.HeatersPower(), 12.5f);
  EXPECT_EQ(h.DoRad, 1);
  EXPECT_EQ(h.DoVent, 0);
  EXPECT_EQ(h.DoWater, 1);
  EXPECT_EQ(h.DoEl, 0);
  // Counted from the name as 1, the flags are fields 10 to 13, so extra text after them is kept as
  // field 14.
  EXPECT_EQ(h.Sort(14), "x");
  // A whole-number getter beyond 16 bits is an overflow for the caller.
  EXPECT_EQ(ErrorNumberOf([&] { cat.Heaters.Unit(2).HeatersFuelNr(); }), 6);
}

TEST_F(HeatCatalogueTest, ReadParamComparesNamesExactlyAndListsTheNamesInFives) {
  PrimEnergyData cat;
  Read(cat,
       "T\r\nCOPS-,1,1\r\n"
       "COPS*,0,1,0,6,Set,3,v1\r\n"
       "COPS*,4,1,0,6,a,b,c,d,e,f,g\r\n"
       "COPS*,2,1,0,6,1,2,3,4,5,6,7\r\n");
  const auto& set = cat.COPs.Unit(1);
  Single value = 42.0f;
  // "g" is the seventh name, parameter 6, and the value line gives it 7.
  EXPECT_TRUE(set.ReadParam("g", value));
  EXPECT_EQ(value, 7.0f);
  // Case counts, so "G" is unknown. Such a miss returns false, shows a message and leaves the
  // variable alone, so a caller can preset its default.
  EXPECT_FALSE(set.ReadParam("G", value));
  EXPECT_EQ(value, 7.0f) << "a missing name leaves the target";
  Integer whole = 5;
  EXPECT_FALSE(set.ReadParam("G", whole));
  EXPECT_EQ(whole, 5);
  EXPECT_TRUE(set.ReadParam("c", whole));
  EXPECT_EQ(whole, 3);
  // One message for each of the two failed lookups, the Single and the Integer one.
  ASSERT_EQ(boxes_.MsgBoxCount(), 2u);
  // Names are listed in full groups of five, each on a new line. Seven names need two groups, and
  // the three places after "g" come out empty.
  EXPECT_EQ(boxes_.Prompts()[0],
            "Can't find Parameter G in PrimEnergyDataUnitBlockUnit:Set\rYou can slelect by following words."
            "\ra, b, c, d, e, \rf, g, , , , ");
}

TEST_F(HeatCatalogueTest, FuelListFollowsTheMenuNumbers) {
  PrimEnergyData cat;
  MapFormAccess form("System");
  form.Add("FuelList", "ListBox");
  cat.Lista_Fuel(form, "FuelList", 2);
  // Without fuel rows the list gets one filler line and does not stay empty.
  EXPECT_EQ(form.At("FuelList").items, std::vector<std::string>{"NoData"});

  Read(cat, "T\r\nFUEL-,-1,1\r\nFUEL*,-1,Oil,o,1\r\nFUEL*,0,Gas,g,2\r\nFUEL*,1,Peat,p,3\r\n");
  const std::vector<std::vector<std::string>> expected = {{"Oil"}, {"Oil", "Gas"}, {"Oil", "Gas", "Peat"}};
  // The limit is compared with the menu number and not with the row number: Oil has menu number 1
  // in row -1, so limit 1 shows Oil alone and limit 3 shows all three.
  for (Integer over = 1; over <= 3; ++over) {
    cat.Lista_Fuel(form, "FuelList", over);
    EXPECT_EQ(form.At("FuelList").items, expected[static_cast<std::size_t>(over - 1)]) << over;
  }
}

TEST_F(HeatCatalogueTest, TheProgramHoldsOneCatalogue) {
  // This changes the shared object, so the reset further down is needed to show that the program's
  // state can be brought back to an empty catalogue.
  HeatCatalogue().Fuels.reset(1, 4);
  EXPECT_EQ(&HeatCatalogue(), &HeatCatalogue());
  EXPECT_EQ(HeatCatalogue().Fuels.NrOf, 4);
  ResetAllState();
  EXPECT_EQ(HeatCatalogue().Fuels.NrOf, 0);
}

}  // namespace
}  // namespace qn7

namespace qn7 {
namespace {

// The catalogues we ship, read as the program reads them at start.
class ShippedHeatCatalogueTest : public test::StateTest {
 protected:
  // The language is part of the file name, in square brackets, so the folder and names must match
  // what is shipped.
  static void Load(PrimEnergyData& cat, const char* language) {
    const auto path = std::filesystem::path(QN7_DATA_DIR) / "HeatPlants" / (std::string("Data [") + language + "].QN7HPData");
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path.string(), OpenMode::Input, fn);
    cat.ReadData(fn);
  }
  ScriptedMessageBoxes boxes_;
};

TEST_F(ShippedHeatCatalogueTest, BothLanguagesLoadWithoutAMessageAndKeepTheNumbersTheCodeUses) {
  const std::vector<std::string> heatPump = {
      "BrineLowLimit", "BrineHighLimit", "HeatCircLowLimit", "HeatCircHighLimit", "BrineLow",
      "BrineHigh", "HeatCircLow", "HeatCircHigh", "COPBrineHighHeatCircHigh", "COPBrineLowHeatCircHigh",
      "COPBrineHighHeatCircLow", "COPBrineLowHeatCircLow", "UMinDt", "NoLoEff"};
  const std::vector<std::string> solar = {"SolarCirkPumpCap", "SolarCirkPumpEff", "SolarEfficiencyDiffuse",
                                          "SolarEfficiencyDirect", "SolarMediaTemp", "SolarUValue",
                                          "SolarMediaMass", "SolarOptimation"};
  const std::vector<std::string> outdoor = {"OutdoorTempMax", "OutdoorTempHigh", "OutdoorTempLow", "OutdoorTempMin"};
  const std::vector<std::string> circuits = {"SysTempHeatCircLow_1",  "SysTempHeatCircLow_2",  "SysTempHeatCircLow_3",
                                             "SysTempHeatCircHigh_1", "SysTempHeatCircHigh_2", "SysTempHeatCircHigh_3"};
  for (const char* language : {"Svenska", "English"}) {
    // Under the Swedish signs the points in the numbers are rewritten as commas, so prices and
    // limits are read in both ways and must pass the same checks.
    for (const LocaleSigns& locale : {defaultLocaleSigns(), swedishLocaleSigns()}) {
      SCOPED_TRACE(std::string(language) + " " + locale.decimal);
      ScopedLocaleSigns signs(locale);
      // Four loads share one recorder, so it is emptied before each of them.
      boxes_.Clear();
      PrimEnergyData cat;
      Load(cat, language);
      EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});

      // Fuels -1..18 as the regulation categories number them, all counted in kWh. Sort -1 is
      // the amount unit of no fuel, which the combined sums leave out: a fuel that is bought
      // must not stand on it, or its heat drops out of the specific energy.
      EXPECT_EQ(cat.Fuels.IndexStart, -1);
      EXPECT_EQ(cat.Fuels.IndexStop, 18);
      EXPECT_EQ(cat.Fuels.StandardNr, 2);
      EXPECT_EQ(cat.Sorts.Unit(0).Name, "kWh");
      EXPECT_EQ(cat.Sorts.StandardNr, 0);
      EXPECT_EQ(cat.Fuels.Unit(-1).FuelsSortNr(), -1) << "no fuel";
      for (int f = -1; f <= 18; ++f) {
        const auto& fuel = cat.Fuels.Unit(static_cast<Integer>(f));
        // All fuels are counted in kWh, so the energy of one unit is 1.
        EXPECT_EQ(fuel.FuelsEnergy(), 1.0f) << f;
        if (f >= 0) {
          EXPECT_EQ(fuel.FuelsSortNr(), 0) << f;
        }
        EXPECT_GE(fuel.FuelsPrice(), 0.0f) << f;
        EXPECT_GE(fuel.FuelsCO2(), 0.0f) << f;
        EXPECT_LE(fuel.FuelsMenyNr(), 2) << f;
        EXPECT_NE(fuel.FuelsShortName(), "") << f;
      }
      EXPECT_GT(cat.Fuels.Unit(3).FuelsPrice(), cat.Fuels.Unit(2).FuelsPrice()) << "electricity dearer than district heat";

      // Heaters -1..: 1, 12, 13 heat pumps, 10 the solar collector, 14 solar cells; the default
      // is district heating, which a new project can use as it stands.
      EXPECT_EQ(cat.Heaters.IndexStart, -1);
      // A lower bound and not an exact number: rows may be added at the end, but rows up to 14 are
      // addressed below.
      EXPECT_GE(cat.Heaters.IndexStop, 14);
      const auto& standard = cat.Heaters.Unit(cat.Heaters.StandardNr);
      EXPECT_EQ(standard.HeatersChoise(), 1);
      EXPECT_EQ(standard.HeatersFuelNr(), 2);
      EXPECT_EQ(standard.HeatersEfficiency(), 1.0f);
      // With flags of 0 or 1 the sum is 3 only if radiators, ventilation and water are all
      // switched on.
      EXPECT_EQ(standard.DoRad + standard.DoVent + standard.DoWater, 3);
      for (Integer h : {1, 12, 13}) {
        EXPECT_EQ(cat.Heaters.Unit(h).HeatersChoise(), 2) << h;
        EXPECT_EQ(cat.Heaters.Unit(h).HeatersFuelNr(), 3) << h;
      }
      EXPECT_EQ(cat.Heaters.Unit(10).HeatersChoise(), 3);
      EXPECT_EQ(cat.Heaters.Unit(14).HeatersChoise(), 14);
      EXPECT_EQ(cat.Heaters.Unit(14).DoEl, 1);
      for (int h = cat.Heaters.IndexStart; h <= cat.Heaters.IndexStop; ++h) {
        const auto& heater = cat.Heaters.Unit(static_cast<Integer>(h));
        const int fuel = heater.HeatersFuelNr();
        // A fuel number outside the block would raise error 9 as soon as its row is asked for.
        EXPECT_TRUE(fuel >= cat.Fuels.IndexStart && fuel <= cat.Fuels.IndexStop) << h;
        // The COP field of a heater is the number of a parameter set, held as a Single and rounded
        // here. Heat pumps (choice 2) must name set 3, 4 or 6, and solar collectors (choice 3) set
        // 5, the sets whose names are checked below.
        const int cop = CInt(static_cast<double>(heater.HeatersCOP()));
        if (heater.HeatersChoise() == 2) {
          EXPECT_TRUE(cop == 3 || cop == 4 || cop == 6) << h;
        }
        if (heater.HeatersChoise() == 3) {
          EXPECT_EQ(cop, 5) << h;
        }
      }

      // Every parameter set answers the names the standard values ask for, without a message.
      for (Integer c : {3, 4, 6})
        for (const std::string& name : heatPump) {
          Single v = -999.0f;
          EXPECT_TRUE(cat.COPs.Unit(c).ReadParam(name, v)) << c << name;
        }
      for (Integer c : {5, 7})
        for (const std::string& name : solar) {
          Single v = -999.0f;
          EXPECT_TRUE(cat.COPs.Unit(c).ReadParam(name, v)) << c << name;
        }
      for (Integer s = 1; s <= 7; ++s) {
        // The names build up with the set number: set 1 needs two outdoor limits, set 2 four
        // outdoor and six circuit names, and sets 3 to 7 the two brine names too, so 2, 10 and 12
        // names.
        std::vector<std::string> names = s == 1 ? std::vector<std::string>{"OutdoorTempMax", "OutdoorTempMin"} : outdoor;
        if (s >= 2) names.insert(names.end(), circuits.begin(), circuits.end());
        if (s >= 3) names.insert(names.end(), {"SysTempBrineLow", "SysTempBrineHigh"});
        for (const std::string& name : names) {
          Single v = -999.0f;
          EXPECT_TRUE(cat.SysTemps.Unit(s).ReadParam(name, v)) << s << name;
        }
      }
      // Asked again because ReadParam reports a missing name in a message box, after the first
      // check of the prompts.
      EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{});
      // The dialogs label the solar rows 1..7 from COP set 5.
      for (int i = 1; i <= 7; ++i) EXPECT_NE(cat.COPs.Unit(5).PreText(i), "") << i;
    }
  }
}

}  // namespace
}  // namespace qn7
