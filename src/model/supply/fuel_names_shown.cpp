#include "model/supply/fuel_names_shown.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_thread_rule.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The two languages the program ships a catalogue in, as their file names spell them.
constexpr std::array<const char*, 2> kCatalogueLanguages = {"Svenska", "English"};

// The texts of one language's catalogue by row.
struct CatalogueNames {
  std::map<Integer, std::string> fuelName, fuelShort, sort, heaterName;
};

struct ShippedCatalogueNames {
  std::string folder;
  std::array<CatalogueNames, 2> language;
};

CatalogueNames CatalogueNamesOf(const PrimEnergyData& catalogue) {
  CatalogueNames names;
  const PrimEnergyDataUnitBlock& fuels = catalogue.Fuels;
  for (Integer i = fuels.IndexStart; i <= fuels.IndexStop; ++i)
    if (const PrimEnergyDataUnitBlockUnit* f = fuels.Find(i)) {
      names.fuelName[i] = f->FuelsName();
      names.fuelShort[i] = f->FuelsShortName();
    }
  const PrimEnergyDataUnitBlock& heaters = catalogue.Heaters;
  for (Integer i = heaters.IndexStart; i <= heaters.IndexStop; ++i)
    if (const PrimEnergyDataUnitBlockUnit* h = heaters.Find(i)) names.heaterName[i] = h->HeatersName();
  const PrimEnergyDataUnitBlock& sorts = catalogue.Sorts;
  for (Integer i = sorts.IndexStart; i <= sorts.IndexStop; ++i)
    if (const PrimEnergyDataUnitBlockUnit* s = sorts.Find(i)) names.sort[i] = s->Name;
  return names;
}

// A catalogue file missing or not readable gives no names: its texts then show as stored.
CatalogueNames ReadCatalogueNames(const std::string& folder, const char* language) {
  std::error_code error;
  const std::filesystem::path path = ResolvePathNoCase(ToNativePath(folder + "/Data [" + language + "].QN7HPData"));
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return {};
  PrimEnergyData catalogue;
  try {
    Integer fn = static_cast<Integer>(FreeFile());
    Open(path.string(), OpenMode::Input, fn);
    catalogue.ReadData(fn);
  } catch (const RuntimeError&) {
    return {};
  }
  return CatalogueNamesOf(catalogue);
}

// The catalogues of both languages in the folder the program reads its catalogue from, read once
// for each such folder.
std::shared_ptr<const ShippedCatalogueNames> ShippedNames() {
  static std::mutex guard;
  static std::shared_ptr<const ShippedCatalogueNames> names;
  const std::lock_guard<std::mutex> lock(guard);
  const std::string folder = popt().HasAdress() ? popt().Adress().HeatPlant().Dir : std::string();
  if (names && names->folder == folder) return names;
  // A thread barred from files works with what the program read before it.
  if (file_thread_detail::barred) return names ? names : std::make_shared<const ShippedCatalogueNames>();
  auto read = std::make_shared<ShippedCatalogueNames>();
  read->folder = folder;
  for (std::size_t l = 0; l < kCatalogueLanguages.size(); ++l)
    read->language[l] = ReadCatalogueNames(folder, kCatalogueLanguages[l]);
  names = read;
  return names;
}

using CatalogueTexts = std::map<Integer, std::string> CatalogueNames::*;

std::string ShownCatalogueText(const std::string& stored, Integer row, CatalogueTexts texts) {
  const std::shared_ptr<const ShippedCatalogueNames> names = ShippedNames();
  const auto of = [&](std::size_t l) -> const std::string* {
    const std::map<Integer, std::string>& rows = names->language[l].*texts;
    const auto found = rows.find(row);
    return found == rows.end() ? nullptr : &found->second;
  };
  const std::string* own = of(IsEnglishLanguage() ? 1 : 0);
  if (own == nullptr) return stored;
  for (std::size_t l = 0; l < kCatalogueLanguages.size(); ++l)
    if (const std::string* text = of(l); text != nullptr && *text == stored) return *own;
  return stored;
}

// The sort is stored as its text alone: its row is the one it names, in either language.
std::string ShownCatalogueSort(const std::string& stored) {
  const std::shared_ptr<const ShippedCatalogueNames> names = ShippedNames();
  for (const CatalogueNames& language : names->language)
    for (const auto& [row, name] : language.sort)
      if (name == stored) return ShownCatalogueText(stored, row, &CatalogueNames::sort);
  return stored;
}

}  // namespace

std::string ShownFuelName(const PrimärEnergiUnits& unit) {
  return ShownCatalogueText(unit.Fuel.Name, unit.FuelNr, &CatalogueNames::fuelName);
}

std::string ShownFuelShortName(const PrimärEnergiUnits& unit) {
  return ShownCatalogueText(unit.Fuel.NameShort, unit.FuelNr, &CatalogueNames::fuelShort);
}

std::string ShownFuelSort(const PrimärEnergiUnits& unit) { return ShownCatalogueSort(unit.Sort); }

std::string ShownUnitName(const PrimärEnergiUnits& unit) {
  const std::string& stored = unit.Name;
  const std::string shown = ShownCatalogueText(stored, unit.Heater_Nr, &CatalogueNames::heaterName);
  if (shown != stored) return shown;
  // The proposal "Enhet:2 Fjärrvärme" (WithoutProposedNumber reads the same two words): its word
  // and its kind follow the language shown, its number stays.
  const std::string kind = WithoutProposedNumber(stored);
  if (kind.size() == stored.size()) return stored;
  const std::string shownKind = ShownCatalogueText(kind, unit.Heater_Nr, &CatalogueNames::heaterName);
  if (shownKind == kind) return stored;
  const std::size_t colon = stored.find(':');
  const std::string number = stored.substr(colon + 1, stored.size() - kind.size() - colon - 1);
  return popt().Language().Strings(kProposedUnitWordText) + ":" + number + shownKind;
}

std::string StoredUnitName(const std::string& box, const PrimärEnergiUnits& unit) {
  return StoredFuelText(box, ShownUnitName(unit), unit.Name);
}

std::string ShownFuelUnit(const PrimärEnergiUnits& unit) { return ShownFuelSort(unit) + " " + ShownFuelShortName(unit); }

std::string StoredFuelText(const std::string& box, const std::string& shown, const std::string& stored) {
  return box == shown ? stored : box;
}

}  // namespace qn7
