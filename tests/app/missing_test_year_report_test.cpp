// A test year missing from the data folder is told to every project that needs it, in whatever
// order the projects come: what a record says depends on its project and the data alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/program.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// The shipped data folder, linked entry by entry, without the files of Göteborg's test year.
void LinkDataWithoutGoteborgsTestYear(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(from)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("Goteborg Sveby16.")) continue;
    if (e.is_directory() && (name == "Climate" || name == "Sveby16"))
      LinkDataWithoutGoteborgsTestYear(e.path(), to / name);
    else
      fs::create_symlink(e.path(), to / name);
  }
}

std::string Said(const nlohmann::json& record) {
  std::string said = record.value("error", std::string());
  if (record.contains("messages"))
    for (const auto& m : record["messages"]) said += "\n" + m.get<std::string>();
  return said;
}

TEST(MissingTestYear, EveryProjectOnItIsToldInEitherOrder) {
  test::ScratchFolder scratch;
  const fs::path data = scratch.path() / "data";
  LinkDataWithoutGoteborgsTestYear(QN7_BUILD_DATA_DIR, data);
  // The start files of the office and the school, opened from the start panel, both stand on
  // Göteborg's test year.
  const std::string office = (data / "Kontor.QN7").string();
  const std::string school = (data / "Skola.QN7").string();
  for (const std::vector<std::string>& order : {std::vector{office, school}, std::vector{school, office}}) {
    SCOPED_TRACE(order[0]);
    ResetAllState();
    std::vector<std::string> args = {"--lang", "en", "--start-panel"};
    args.insert(args.end(), order.begin(), order.end());
    std::istringstream input;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(args, data.string(), input, out, err), 1);
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> records;
    for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(records.size(), 2u) << out.str() << err.str();
    for (const nlohmann::json& r : records) {
      SCOPED_TRACE(r.dump());
      EXPECT_FALSE(r["ok"].get<bool>());
      EXPECT_NE(Said(r).find("Site Goteborg do not have any file!"), std::string::npos);
    }
  }
  ResetAllState();
}

}  // namespace
}  // namespace qn7
