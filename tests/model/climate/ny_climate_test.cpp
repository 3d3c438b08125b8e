/*
 * Tests the reading of two tab-separated station libraries into one NyClimate object, first from
 * numbered open files and then through the directory table that names the library files. A read
 * overwrites the table cells its lines supply and sets the station count, while cells it does not
 * reach keep their earlier contents. A read that fails must leave the object as it was. The
 * fixtures write small files to a scratch folder and close whatever a failing read has left open.
 */
#include "model/climate/ny_climate.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/startup_status.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/startup_captions.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

class StationDataTest : public test::StateTest {
 protected:
  // Files are closed before the base class tears down its state, and while folder_ still exists,
  // since members are destroyed only after TearDown.
  void TearDown() override {
    CloseAll();
    StateTest::TearDown();
  }
  // Each call writes a new file, f1.qni, f2.qni and so on, so an earlier one that is still open is
  // never overwritten.
  int OpenText(const std::string& bytes) {
    const std::filesystem::path p = folder_ / ("f" + std::to_string(++count_) + ".qni");
    WriteFile(p, bytes);
    const int fn = FreeFile();
    Open(p.string(), OpenMode::Input, fn);
    return fn;
  }
  // The reader works on a file that the caller opens and closes. If it throws, Close is skipped,
  // and the file stays open until CloseAll.
  void ReadAshrae(NyClimate& c, const std::string& bytes) {
    const int fn = OpenText(bytes);
    c.ReadClimatRef(fn);
    Close(fn);
  }
  void ReadEnergy(NyClimate& c, const std::string& bytes) {
    const int fn = OpenText(bytes);
    c.ReadEnergyRef(fn);
    Close(fn);
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  int count_ = 0;
};

// The first column is the line type: 1 for a heading, 2 for a station. The name is column 1 of a
// station and its numbers start at column 2, so -28.4 is Data(1, 8).
const std::string kAshrae =
    "1\tSverige\t\r\n"
    "2\tKIRUNA\t020440\t67.82\t20.34\t459\t95.91\t9120\t-28.4\r\n"
    "2\tSTOCKHOLM ARLANDA\t24605\t59.65\t17.95\t61\t100.6\t9120\t-18.9";  // the last line, no line end

using StationDataReading = StationDataTest;

TEST_F(StationDataReading, AshraeHeadingsAndStationsIncludingTheLastLine) {
  NyClimate c;
  ReadAshrae(c, kAshrae);
  EXPECT_EQ(c.StationNumber, 2);
  EXPECT_EQ(c.Heading(1), "Sverige");
  EXPECT_EQ(c.StationName(1), "KIRUNA");
  EXPECT_EQ(c.StationName(2), "STOCKHOLM ARLANDA");
  EXPECT_EQ(c.Data(1, 1), 0.0f);  // the number of the name column
  // The column is stored as a number, so the leading zero of 020440 is gone.
  EXPECT_EQ(c.Data(1, 2), 20440.0f);
  EXPECT_FLOAT_EQ(c.Data(2, 3), 59.65f);
  EXPECT_FLOAT_EQ(c.Data(2, 8), -18.9f);
  EXPECT_EQ(c.Data(2, 9), 0.0f);
  EXPECT_EQ(c.WMO("v", Integer{1}), Variant(Long{20440}));
  EXPECT_EQ(c.WMO("v", Integer{2}), Variant(Long{24605}));
  EXPECT_EQ(c.STdP("v", Integer{2}), Variant(100.6f));
  // Only two stations were read; a station inside the table but not filled gives 0 and no error.
  EXPECT_EQ(c.STdP("v", Integer{3}), Variant(0.0f));

  // A later read overwrites the stations it reads and keeps the rest.
  ReadAshrae(c, "2\tABISKO\t20.5\t68.36");
  // The count follows the latest read although station 2 still has its name below, so only
  // StationNumber tells how many stations that read supplied.
  EXPECT_EQ(c.StationNumber, 1);
  EXPECT_EQ(c.StationName(1), "ABISKO");
  EXPECT_EQ(c.WMO("v", Integer{1}), Variant(Long{20}));  // 20.5 rounds to the even 20
  EXPECT_FLOAT_EQ(c.Data(1, 3), 68.36f);
  EXPECT_FLOAT_EQ(c.Data(1, 8), -28.4f);  // not on the new line: kept
  EXPECT_EQ(c.StationName(2), "STOCKHOLM ARLANDA");
  EXPECT_EQ(c.Heading(1), "Sverige");
}

// Every station line is read, the last included.
TEST_F(StationDataReading, EnergyColumnsAsTextAndTheLastLineAStation) {
  NyClimate c;
  // Files are Windows-1252.
  ReadEnergy(c, "' comment\r\nab\r\nKiruna\t\t5\r\nLule\xE5\t65.54\t22.11\r\nLast\t1\t2\r\n");
  EXPECT_EQ(c.EnergyStationNr, 3);
  EXPECT_EQ(c.EnergySationName(1), "Kiruna");
  EXPECT_EQ(c.EnergyData(1, 1), "0");
  // An empty column between two TABs becomes -999, whereas a column beyond the end of the line,
  // such as 4 here, stays an empty text.
  EXPECT_EQ(c.EnergyData(1, 2), "-999");
  EXPECT_EQ(c.EnergyData(1, 3), "5");
  EXPECT_EQ(c.EnergyData(1, 4), "");
  EXPECT_EQ(c.EnergyData(1, 0), "");
  EXPECT_EQ(c.EnergySationName(2), "Luleå");
  EXPECT_EQ(c.EnergyData(2, 2), "65.54");
  EXPECT_EQ(c.EnergySationName(3), "Last");
  EXPECT_EQ(c.EnergyData(3, 3), "2");

  ReadEnergy(c, "Kiruna\t\r\n' end\r\n");  // an empty last column is 0
  EXPECT_EQ(c.EnergyStationNr, 1);
  EXPECT_EQ(c.EnergyData(1, 2), "0");
  EXPECT_EQ(c.EnergyData(1, 3), "5");  // kept from the first read
}

TEST_F(StationDataReading, ADamagedFileRaisesItsErrorAndChangesNothing) {
  NyClimate c;
  ReadAshrae(c, kAshrae);
  ReadEnergy(c, "Kiruna\t1\r\n' end\r\n");
  struct Case {
    const char* what;
    bool ashrae;
    std::string bytes;
    int error;
  };
  std::string many = "2\tX";
  // The numbers take columns 2 to 50, which makes 49, so the fiftieth would need column 51.
  for (int i = 0; i < 50; ++i) many += "\t1";
  std::string columns = "X";
  // With the name in column 1, the twentieth number would need column 21, one more than the table
  // has.
  for (int i = 0; i < 20; ++i) columns += "\t1";
  const Case cases[] = {
      {"empty ASHRAE file", true, "", 62},
      {"ASHRAE line without TAB", true, "1\tSverige\t\r\n2\tNEW\t1\r\nno tab here", 5},
      {"more than 49 numbers", true, many, 9},
      {"type too large", true, "99999\tx\ty", 6},
      {"energy line without TAB", false, "Kiruna\r\nend\r\n", 5},
      {"more than 20 energy columns", false, columns + "\r\nend\r\n", 9},
  };
  for (const Case& k : cases) {
    try {
      if (k.ashrae)
        ReadAshrae(c, k.bytes);
      else
        ReadEnergy(c, k.bytes);
      ADD_FAILURE() << k.what;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), k.error) << k.what;
    }
    // The throw went past the Close in the helper, so the file is closed here before the next
    // case.
    CloseAll();
  }
  EXPECT_EQ(c.StationNumber, 2);
  EXPECT_EQ(c.StationName(2), "STOCKHOLM ARLANDA");
  EXPECT_EQ(c.Heading(1), "Sverige");
  EXPECT_EQ(c.EnergyStationNr, 1);
  EXPECT_EQ(c.EnergySationName(1), "Kiruna");

  std::string thousand;
  // Stations are numbered up to 999, so the last of these lines has no place and the whole read is
  // refused.
  for (int i = 0; i < 1000; ++i) thousand += "2\tS\t1\r\n";
  try {
    ReadAshrae(c, thousand);
    ADD_FAILURE() << "a 1000th station was read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  EXPECT_EQ(c.StationNumber, 2);
}

// The first argument selects what is returned, and its case matters: l is a fixed short label and
// L a text in the interface language, while v is the value and V is unknown and gives an empty
// Variant.
TEST_F(StationDataReading, DescriptorsAnswerByTheirTypeLetter) {
  NyClimate c;
  const Language& texts = popt().Language();
  EXPECT_EQ(c.WMO("l"), Variant("WMO#"));
  EXPECT_EQ(c.STdP("l"), Variant("STdP"));
  EXPECT_EQ(c.WMO("L"), Variant(texts.Strings(2064)));
  EXPECT_EQ(c.STdP("L"), Variant(texts.Strings(2060)));
  // This selector is itself a language text, so it has to be fetched from the table and not
  // written out.
  EXPECT_EQ(c.WMO(texts.Strings(513)), Variant(texts.Strings(2065)));
  EXPECT_EQ(c.STdP(texts.Strings(513)), Variant(texts.Strings(2061)));
  EXPECT_EQ(c.WMO("s"), Variant("-"));
  EXPECT_EQ(c.STdP("s"), Variant("[kPa]"));
  // Without a station number the value is -999, unlike a station that has not been filled, which
  // gives 0.
  EXPECT_EQ(c.WMO("v"), Variant(Integer{-999}));
  EXPECT_EQ(c.STdP("v"), Variant(Integer{-999}));
  EXPECT_TRUE(c.STdP("x").IsEmpty());
  EXPECT_TRUE(c.WMO("V").IsEmpty());
  try {
    c.WMO("v", Integer{1000});
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

TEST_F(StationDataReading, TablesAreReachedByStationAndValueNumber) {
  NyClimate c;
  // The extra argument makes the call a store, and the text is converted to a number on the way
  // in.
  c.Data(999, 50, Variant("2.5"));
  EXPECT_EQ(c.Data(999, 50), 2.5f);
  c.StationName(0, "noll");
  EXPECT_EQ(c.StationName(0), "noll");
  c.EnergyData(3, 0, "x");
  EXPECT_EQ(c.EnergyData(3, 0), "x");
  c.EnergySationName(999, "sist");
  EXPECT_EQ(c.EnergySationName(999), "sist");
  // Wrapping the calls in functions delays them until the loop's try block. The limits differ:
  // Data has no column 0, while EnergyData has columns 0 to 20.
  const std::vector<std::function<void()>> outside = {
      [&] { c.Data(1000, 1); },       [&] { c.Data(1, 0); },           [&] { c.Data(1, 51); },
      [&] { c.StationName(-1); },     [&] { c.EnergyData(1, 21); },    [&] { c.EnergyData(1, -1); },
      [&] { c.EnergySationName(1000); },
  };
  for (std::size_t i = 0; i < outside.size(); ++i) {
    try {
      outside[i]();
      ADD_FAILURE() << i;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9) << i;
    }
  }
}

TEST_F(StationDataReading, FilingTouchesNeitherTheFileNorTheObject) {
  NyClimate c;
  ReadAshrae(c, kAshrae);
  const std::filesystem::path p = folder_ / "settings.txt";
  WriteFile(p, "line 1\r\n");
  const int fn = FreeFile();
  Open(p.string(), OpenMode::Input, fn);
  c.filing(fn, 2, "LRefClimate");
  // Getting the first line here shows that filing read nothing from the open file.
  EXPECT_EQ(LineInput(fn), "line 1");
  Close(fn);
  EXPECT_EQ(c.StationNumber, 2);
}

// Reading through the directory table.
class StationDataLoading : public StationDataTest {
 protected:
  void SetUp() override {
    StationDataTest::SetUp();
    // The makers are copied before the links are installed, so that TearDown can put back the
    // earlier set.
    savedMakers_ = settingsPartMakers();
    InstallAdressLinks();
    for (AdressSpec* e : {&popt().Adress().Ashrae(), &popt().Adress().Energy()}) {
      e->Dir = folder_.path().string();
      // With no file name in the entry, the loader has to work out the name itself, which the test
      // checks.
      e->FileName.clear();
    }
    previous_ = setStartupStatusWriter([this](const std::string& caption) { captions.push_back(caption); });
  }
  void TearDown() override {
    // The writer installed in SetUp points into this fixture, so it must be replaced before the
    // fixture is destroyed.
    setStartupStatusWriter(previous_);
    StationDataTest::TearDown();
    settingsPartMakers() = savedMakers_;
  }
  std::vector<std::string> captions;

 private:
  SettingsPartMakers savedMakers_;
  StartupStatusWriter previous_;
};

TEST_F(StationDataLoading, ReadsTheLibrariesNamedByTheDirectoryTable) {
  NyClimate c;
  // The result is 0 here and also after a successful read below, so StationNumber is what tells
  // them apart.
  EXPECT_EQ(c.ReadClimatRefFile(), 0);  // no file: nothing read
  EXPECT_EQ(c.StationNumber, 0);
  EXPECT_EQ(popt().Adress().Ashrae().FileName, "Ashrae_SW.QNI");

  WriteFile(folder_ / "Ashrae_SW.QNI", kAshrae);
  WriteFile(folder_ / "Energy_SW.QNI", "Kiruna\t-1.5\t\t\t\t\t\t-999\r\n' end\r\n");
  appState().RunMode = 0;
  EXPECT_EQ(c.ReadClimatRefFile(), 0);
  EXPECT_EQ(c.ReadEnergyRefFile(), 0);
  EXPECT_EQ(c.StationNumber, 2);
  EXPECT_EQ(c.EnergyStationNr, 1);
  EXPECT_EQ(popt().Adress().Energy().FileName, "Energy_SW.QNI");
  // The readers' own captions, beside the finder's progress texts.
  ASSERT_EQ(test::WithoutFinderProgress(captions).size(), 2u);
  EXPECT_EQ(test::WithoutFinderProgress(captions)[0], popt().Language().Strings(1438));

  // The library is read again, but the count of captions stays at the two written earlier, one for
  // each reader.
  appState().RunMode = 1;  // unattended: no caption of the reader's own
  c.ReadClimatRefFile();
  EXPECT_EQ(test::WithoutFinderProgress(captions).size(), 2u);
}

}  // namespace
}  // namespace qn7
