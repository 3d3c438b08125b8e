// A new project of a kind is the shipped type building of that kind: every input the run reads,
// as the program's own input listing writes it, for both user days.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "model/run/run_tables.h"
#include "settings/settings_startup.h"
#include "storage/new_project.h"
#include "storage/variable_dump.h"
#include "support/file_bytes.h"

namespace qn7 {
namespace {

class NewTypeBuilding : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    settingsStartupState().Ps_TempFolder = folder_.path().string() + "/";
  }
  // The listing of both user days, one entry a line; without the room types' names and the
  // project description's labels, which come from the language in use (the file keeps the
  // Swedish ones) and which no run reads.
  std::vector<std::string> Listing() {
    std::vector<std::string> lines;
    const Integer current = runTables().USERDAY_I;
    for (Integer day = 1; day <= 2; ++day) {
      runTables().USERDAY_I = day;
      DumpVariablesToText();
      const std::string bytes = test::ReadFile(folder_ / "prfil.txt");
      std::size_t start = 0;
      while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        if (!line.starts_with("Ps_Typename(") && !line.starts_with("Bs_beskriv("))
          lines.push_back("day " + std::to_string(day) + ": " + line);
        start = end + 2;
      }
    }
    runTables().USERDAY_I = current;
    return lines;
  }
};

TEST_F(NewTypeBuilding, FileNewOfEachKindGivesTheShippedTypeBuildingsInputs) {
  struct Case {
    Integer kind;  // as File > New numbers them
    const char* file;
  };
  for (const Case& c : {Case{1, "Kontor.QN7"}, Case{2, "Hyresfast.QN7"}, Case{3, "Skola.QN7"}}) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(LoadTypeBuilding(c.file));
    const std::vector<std::string> shipped = Listing();
    FormAccess* window = nullptr;
    ASSERT_TRUE(NewProject(window, c.kind));
    const std::vector<std::string> made = Listing();
    for (const auto& p : boxes_.Prompts()) ADD_FAILURE() << p;
    boxes_.Clear();
    ASSERT_GT(shipped.size(), 200u);
    EXPECT_EQ(made.size(), shipped.size());
    for (std::size_t i = 0; i < std::min(made.size(), shipped.size()); ++i)
      EXPECT_EQ(made[i], shipped[i]);
  }
}

}  // namespace
}  // namespace qn7
