// qn7_stock: a building stock to run, made as a user's batch makes one (app/building_stock.h):
// variants of the type buildings and the catalogue's typical buildings in their site, envelope
// U-values, ventilation and heating system, each written by the program's project writer, with a
// list of their paths (one a line, the variants of a site together) and a table of what each
// variant was given (in the variants' order). A variant depends
// only on the seed and its number: variants 0..59 of a stock of 10 000 are the stock of 60 of the
// same seed, and --first K makes the variants from K on.
//
//   qn7_stock [--seed S] [--data DIR] [--first K] COUNT FOLDER
//
// DIR is the program folder (its climates, heat plants and type buildings); default: the data
// folder of the build. Writes FOLDER/stock.list and FOLDER/stock.tsv beside the projects.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/building_stock.h"
#include "app/init_program.h"
#include "app/program.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/isolated_user_folders.h"

namespace {

namespace fs = std::filesystem;
using namespace qn7;

int Usage() {
  std::fprintf(stderr, "usage: qn7_stock [--seed S] [--data DIR] [--first K] COUNT FOLDER\n");
  return 2;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

bool WholeNumber(const char* text, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0' && text[0] != '-';
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long seed = 1, first = 0, count = 0;
  fs::path data = QN7_BUILD_DATA_DIR;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--seed" && hasValue) {
      if (!WholeNumber(argv[++i], seed)) return Usage();
    } else if (a == "--first" && hasValue) {
      if (!WholeNumber(argv[++i], first)) return Usage();
    } else if (a == "--data" && hasValue) {
      data = argv[++i];
    } else if (a.starts_with("--")) {
      return Usage();
    } else {
      rest.push_back(a);
    }
  }
  if (rest.size() != 2 || !WholeNumber(rest[0].c_str(), count) || count == 0) return Usage();
  std::error_code ec;
  const fs::path folder = fs::absolute(rest[1]);
  fs::create_directories(folder, ec);
  data = fs::absolute(data);
  if (!fs::is_directory(folder) || !fs::is_directory(data / "Climate" / "Sveby16")) {
    std::fprintf(stderr, "qn7_stock: no folder %s, or no standard sites in %s\n", folder.c_str(), data.c_str());
    return 2;
  }

  // Nothing the stock is made with reads or writes the user's settings.
  qn7::test::IsolatedUserFolders user;
  user.Create();
  StartMainProgram();
  const int status = [&]() -> int {
    int failed = 0;
    ScriptedMessageBoxes boxes;
    popt().Adress().reset(data.string());
    popt().SROOTDIR = data.string();
    popt().Language().DefinedLanguage = "English";
    popt().DontUseReg = -1;
    InitProgram();
    popt().NewStart = 0;

    const std::vector<StockBase> bases = StockBaseBuildings(data);
    const std::vector<Integer> sites = StockSites();
    const std::vector<fs::path> plants = StockHeatPlants(data / "HeatPlants");
    if (sites.empty()) {
      std::fprintf(stderr, "qn7_stock: no standard site has a test year in %s\n", data.c_str());
      return 1;
    }
    std::vector<StockVariant> variants;
    for (unsigned long long i = first; i < first + count; ++i)
      variants.push_back(DrawStockVariant(seed, i, bases.size(), sites, plants.size()));
    // One base building open at a time, its variants by site; every variant sets all it varies,
    // so the order changes no file.
    std::vector<std::size_t> order(variants.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return variants[a].base != variants[b].base ? variants[a].base < variants[b].base : variants[a].site < variants[b].site;
    });
    std::vector<std::string> names(variants.size());
    std::size_t openBase = bases.size();
    std::optional<StockBaseValues> base;
    for (const std::size_t k : order) {
      const StockVariant& v = variants[k];
      const StockBase& b = bases[v.base];
      std::string why;
      if (openBase != v.base) {
        if (!OpenStockBase(b)) {
          std::fprintf(stderr, "qn7_stock: %s was not read\n", b.file.c_str());
          return 1;
        }
        openBase = v.base;
        base = TakeStockBaseValues(plants, why);
        if (!base) {
          std::fprintf(stderr, "qn7_stock: %s: %s\n", b.file.c_str(), why.c_str());
          return 1;
        }
      }
      const std::string name = StockVariantFileName(v, b);
      if (!ApplyStockVariant(v, *base, why) || !WriteStockVariant(folder / name)) {
        std::fprintf(stderr, "qn7_stock: variant %zu not written: %s\n", v.index, why.empty() ? "the writer failed" : why.c_str());
        failed = 1;
        continue;
      }
      names[k] = name;
    }

    // The list takes the variants of a site together: a program that opens a project of the site
    // it opened last keeps that site's climate, and loading a site's test year is three quarters
    // of opening a project of another site.
    std::vector<std::size_t> bySite(variants.size());
    for (std::size_t k = 0; k < bySite.size(); ++k) bySite[k] = k;
    std::stable_sort(bySite.begin(), bySite.end(),
                     [&](std::size_t a, std::size_t b) { return variants[a].site < variants[b].site; });
    std::ofstream list(folder / "stock.list");
    for (const std::size_t k : bySite)
      if (!names[k].empty()) list << (folder / names[k]).string() << '\n';
    std::ofstream table(folder / "stock.tsv");
    table << "variant\tfile\tbuilding\tsite\tsite name\twall U factor\twindow U factor\troof U factor\t"
             "slab U factor\tdoor U factor\theat recovery %\tSFP kW/(m3/s)\theating unit\n";
    std::size_t written = 0;
    for (std::size_t k = 0; k < variants.size(); ++k) {
      if (names[k].empty()) continue;
      const StockVariant& v = variants[k];
      ++written;
      table << v.index << '\t' << names[k] << '\t' << bases[v.base].name << '\t' << v.site << '\t'
            << MyClimate().D().SiteName(v.site, 0) << '\t' << Fixed(v.wallFactor, 2) << '\t'
            << Fixed(v.windowFactor, 2) << '\t' << Fixed(v.roofFactor, 2) << '\t' << Fixed(v.slabFactor, 2) << '\t'
            << Fixed(v.doorFactor, 2) << '\t' << Fixed(v.recovery, 0) << '\t' << Fixed(v.fanPower, 1) << '\t'
            << (v.heatPlant < 0 ? std::string("(as built)") : plants[static_cast<std::size_t>(v.heatPlant)].stem().string())
            << '\n';
    }
    list.close();
    table.close();
    for (const std::string& prompt : boxes.Prompts()) std::fprintf(stderr, "qn7_stock: message: %s\n", prompt.c_str());
    if (!list || !table) {
      std::fprintf(stderr, "qn7_stock: the list or the table in %s was not written\n", folder.c_str());
      return 1;
    }
    std::printf("%zu variants in %s (seed %llu)\n", written, folder.c_str(), seed);
    return failed;
  }();
  EndMainProgram();
  user.Remove();
  return status;
}
