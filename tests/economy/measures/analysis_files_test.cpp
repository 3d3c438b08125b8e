// Analysis files: a saved analysis reads back whole in a fresh one, and a damaged or missing file
// changes nothing and says so.
#include "economy/measures/analysis_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/economy/total_analys_class.h"
#include "platform/message_box.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Sends an analysis filled by TwoMeasures through SaveAnalysis and LoadAnalysis, and compares both
// the fields and the raw bytes on disk. The tests write only to one folder under the system's
// temporary directory, made before each test and removed after it. The base fixture is set up
// first and torn down last.
class AnalysisFiles : public test::StateTest {
 protected:
  fs::path folder = fs::temp_directory_path() / "qn7 analysfiler";
  void SetUp() override {
    test::StateTest::SetUp();
    fs::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ec;
    // The error code keeps a failed removal from throwing, so the base fixture's TearDown still
    // runs.
    fs::remove_all(folder, ec);
    test::StateTest::TearDown();
  }
  // Binary mode keeps line ends as they are stored, so two files compare byte for byte. A file
  // that cannot be opened gives an empty string.
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

void TwoMeasures(TotalAnalysClass& a) {
  a.Namn = "Kontorspaket";
  a.PrisEl = 1.25f;
  // 0.6 has no exact binary form, so the equality check after loading needs the very same Single
  // back.
  a.PrisVärme = 0.6f;
  a.BrukstidsTid(2) = 30.0f;
  a.Gruppnamn(2, 4) = "Fönster och tak";
  TotalAnalysÅtgärdClass& roof = a.Åtgärd(1);
  roof.Namn = "Tilläggsisolering tak";
  roof.typ = 4;
  roof.UnderTyp = 5;
  roof.Data(1, "100");
  roof.kostnad = 350.0f;
  roof.Brukstid = 2;
  TotalAnalysÅtgärdClass& fans = a.Åtgärd(2);
  fans.Namn = "Nya fläktar";
  fans.typ = 6;
  fans.UnderTyp = 5;
  fans.Data(1, "1,5");
  fans.KombinationsIndex = 4;
}

TEST_F(AnalysisFiles, ASavedAnalysisReadsBackInAFreshOne) {
  TotalAnalysClass a;
  TwoMeasures(a);
  const fs::path file = folder / "kontor.tot";
  popt().FileVersion = 199801;  // the last project read was old: the file is written as new
  ASSERT_TRUE(SaveAnalysis(a, 0, file.string()));
  EXPECT_EQ(popt().FileVersion, 199801);
  // Saving again over a longer file leaves nothing of it behind.
  const std::string once = Bytes(file);
  {
    // The stream closes at the end of this block, so the 500 extra bytes are in the file before
    // the next save. A save that wrote over the start without truncating would leave them there.
    std::ofstream grow(file, std::ios::binary | std::ios::app);
    grow << std::string(500, 'x');
  }
  ASSERT_TRUE(SaveAnalysis(a, 0, file.string()));
  EXPECT_EQ(Bytes(file), once);

  TotalAnalysClass b;
  ASSERT_TRUE(LoadAnalysis(b, 0, file.string()));
  EXPECT_EQ(b.AntalÅtgärder, 2);
  EXPECT_EQ(b.PrisEl, 1.25f);
  EXPECT_EQ(b.PrisVärme, 0.6f);
  EXPECT_EQ(b.BrukstidsTid(2), 30.0f);
  EXPECT_EQ(b.Gruppnamn(2, 4), "Fönster och tak");
  EXPECT_EQ(b.Åtgärd(1).Namn, "Tilläggsisolering tak");
  EXPECT_EQ(b.Åtgärd(1).UnderTyp, 5);
  EXPECT_EQ(b.Åtgärd(1).Data(1), "100");
  EXPECT_EQ(b.Åtgärd(1).kostnad, 350.0f);
  EXPECT_EQ(b.Åtgärd(2).Data(1), "1,5");
  EXPECT_EQ(b.Åtgärd(2).KombinationsIndex, 4);
  // The parent must be the analysis that was loaded into, not the one that was saved.
  EXPECT_EQ(b.Åtgärd(2).Parent, &b);
  // Written again, the read analysis gives the same bytes.
  const fs::path again = folder / "igen.tot";
  // Comparing the bytes also covers stored fields that the checks above do not name.
  ASSERT_TRUE(SaveAnalysis(b, 0, again.string()));
  EXPECT_EQ(Bytes(again), once);
}

TEST_F(AnalysisFiles, AMissingOrCutFileChangesNothingAndSaysSo) {
  TotalAnalysClass a;
  TwoMeasures(a);
  const fs::path file = folder / "hel.tot";
  ASSERT_TRUE(SaveAnalysis(a, 0, file.string()));
  const std::string whole = Bytes(file);
  const fs::path cut = folder / "kapad.tot";
  {
    std::ofstream out(cut, std::ios::binary);
    out << whole.substr(0, whole.size() / 2);
  }
  ScriptedMessageBoxes shown;
  for (const fs::path& bad : {folder / "finns inte.tot", cut}) {
    SCOPED_TRACE(bad.string());
    // Cleared for each file, so the single prompt expected below belongs to this load alone.
    shown.Clear();
    TotalAnalysClass b;
    // A load that filled the analysis while still reading would replace this name before it
    // reached the cut.
    b.Åtgärd(1).Namn = "min egen";
    EXPECT_FALSE(LoadAnalysis(b, 0, bad.string()));
    EXPECT_EQ(b.AntalÅtgärder, 1);
    EXPECT_EQ(b.Åtgärd(1).Namn, "min egen");
    // Stops the test here if no message came, since the next line reads the first prompt.
    ASSERT_EQ(shown.Prompts().size(), 1u);
    EXPECT_NE(shown.Prompts()[0].find(bad.string()), std::string::npos);
  }
}

}  // namespace
}  // namespace qn7
