/*
 * Chooses the message for a file that a reader refused, going by the type of the exception.
 * FuelOutsideCatalogue carries the fuel number beside its own text, so that RefusedFileText can
 * put it into the text of the program's language.
 */
#include "settings/refused_file_text.h"

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {
constexpr Integer kNotFiniteFileText = 9845;
// "%1" the fuel number.
constexpr Integer kFuelOutsideCatalogueText = 9848;
}  // namespace

FuelOutsideCatalogue::FuelOutsideCatalogue(Integer fuel)
    : RuntimeError(static_cast<int>(Err::InvalidCall), "Bränsle " + CStr(fuel) + " finns inte i katalogen",
                   "FuelOutsideCatalogue"),
      fuel_(fuel) {}

std::string RefusedFileText(const std::exception& e, const std::string& path, std::string otherwise) {
  if (const auto* fuel = dynamic_cast<const FuelOutsideCatalogue*>(&e))
    return Replace(popt().Language().Strings(kFuelOutsideCatalogueText), "%1", CStr(fuel->Fuel())) + "\n" + path;
  // The pointer form of dynamic_cast gives null for another type instead of throwing, so it serves
  // as a plain type test.
  if (dynamic_cast<const NotFiniteRead*>(&e) == nullptr) return otherwise;
  return popt().Language().Strings(kNotFiniteFileText) + "\n" + path;
}

}  // namespace qn7
