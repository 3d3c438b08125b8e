/*
 * Turns a measure name kept in Swedish into the text to show. When the program's language is
 * English, the name is looked up by a walk through a constant table of pairs, and the first row
 * whose Swedish text equals it gives the answer. In another language, or with no equal row, the
 * caller gets its own text back, so an unknown name is no error. No result is kept: the language
 * setting is asked anew on each call.
 */
#include "model/economy/measure_catalogue_names.h"

#include <string_view>

#include "settings/form_translation.h"

namespace qn7 {

namespace {

// One row of the table: the key to match and the text to show for it. The rows below fill both
// members from string literals, so a row owns no memory and the table can be constexpr.
struct CatalogueName {
  std::string_view swedish;
  const char* english;
};

// Keys are compared whole and byte for byte, so their spelling, capitals and spaces must stay as
// stored names have them. "Tillägg av skikt med uvärde" and "Tilläg av skikt med uvärde" are
// therefore two rows with one English text, and "Ändring av  innetemperatur" matches only with its
// two spaces. If a key were tidied, names stored in the old spelling would be shown in Swedish.
constexpr CatalogueName kCatalogueEnglish[] = {
    {"Manuell", "Manual"},
    {"Förluster", "Losses"},
    {"Tätning av byggnad", "Sealing of the building"},
    {"Dörrar", "Doors"},
    {"Manuell indata", "Manual input"},
    {"Manuell indata (specifierat för olika delar)", "Manual input (given by part)"},
    {"Fasadåtgärder", "Facade measures"},
    {"Faktorförändring av uvärde", "Factor change of the U-value"},
    {"Tillägg av skikt med uvärde", "Added layer of a U-value"},
    {"Tilläg av skikt med uvärde", "Added layer of a U-value"},
    {"Ange nytt uvärde", "New U-value"},
    {"Ange förbättrad isolerng i procent av tidigare u-värde", "Improved insulation in per cent of the former U-value"},
    {"Tillägg mm med mineralull (0.037)", "Added mm of mineral wool (0.037)"},
    {"Fönsteråtgärder", "Window measures"},
    {"Byte av fönster", "Change of windows"},
    {"Takåtgärder", "Roof measures"},
    {"Åtgärder på bottenplatta och källarväggar", "Measures on the ground slab and basement walls"},
    {"Åtgärder på klimathållningssystem", "Measures on the climate control system"},
    {"Byte av ventilationssystem", "Change of the ventilation system"},
    {"Ändring av värmeåtervinning", "Change of the heat recovery"},
    {"Ändring av luftflöde", "Change of the air flow"},
    {"Minskning av SFP", "Reduction of SFP"},
    {"Nytt SFP värde", "New SFP value"},
    {"Byte till fjärrkyla", "Change to district cooling"},
    {"Åtgärder på belysning", "Measures on the lighting"},
    {"Faktorförändring av elförbrukning", "Factor change of the electricity use"},
    {"Ta bort en viss elförbrukning", "Removal of an electricity use"},
    {"Minska elförbrukning med en viss procentsats", "Reduction of the electricity use in per cent"},
    {"Åtgärder på uppvärmningssystem", "Measures on the heating system"},
    {"Byte av uppvärmningssystem", "Change of the heating system"},
    {"Byte av uppvärmningssystemsdel", "Change of a part of the heating system"},
    {"Ta bort uppvärmningssystemsdel", "Removal of a part of the heating system"},
    {"Lägg till uppvärmningssystemsdel", "Addition of a part of the heating system"},
    {"Åtgärder på apparater i byggnad", "Measures on the building's appliances"},
    {"Åtgärder på inneklimat", "Measures on the indoor climate"},
    {"Ändring av  innetemperatur", "Change of the indoor temperature"},
    {"Ange nya innetemperatur", "New indoor temperatures"},
    {"Åtgärder på varmvatten", "Measures on the hot water"},
    {"Faktorförändring av varmvattenförbrukning", "Factor change of the hot-water use"},
    {"varmvattenförbrukning", "hot-water use"},
    {"Minskning av varmvattenförbrukning i procent", "Reduction of the hot-water use in per cent"},
    {"Åtgärder på solskydd", "Measures on the solar protection"},
    {"Faktorförändring av Solskydd", "Factor change of the solar protection"},
    {"Tillägg av solskydd", "Added solar protection"},
    {"Ange värde på solskydd", "Value of the solar protection"},
    {"Förbättrad solskydd i procent", "Improved solar protection in per cent"},
    {"Åtgärder på personvärme", "Measures on the heat from people"},
    {"Faktorförändring av personvärme", "Factor change of the heat from people"},
    {"Ange ny personvärme", "New heat from people"},
    {"Ta bort en viss personvärme", "Removal of a heat from people"},
    {"Minska personvärme med en viss procentsats", "Reduction of the heat from people in per cent"},
    {"Tätning av byggnad som faktor", "Sealing of the building as a factor"},
    {"Tätning som ger ett angivet mindre flöde", "Sealing that gives a given smaller flow"},
    {"Nya värden på luftläckage i byggnad", "New air leakage values of the building"},
    {"Tätning av byggnad i procent av läckage", "Sealing of the building in per cent of the leakage"},
    {"Byte av dörrar", "Change of doors"},
};

}  // namespace

// The result is a string of its own, so it outlives the argument. An English text passed in again
// equals no key and comes back unchanged.
std::string MeasureCatalogueNameShown(const std::string& swedish) {
  // In English "Dörrar" gives "Doors", while "Dörrar 2" equals no row and reaches the last return
  // as it is.
  if (IsEnglishLanguage())
    for (const CatalogueName& n : kCatalogueEnglish)
      if (n.swedish == swedish) return n.english;
  return swedish;
}

}  // namespace qn7
