#pragma once
// The English of the measure catalogue's type and subtype names. The project stores the Swedish
// names; they are translated where they are shown.
#include <string>

namespace qn7 {

// The name in the language in use: its English in the English program where the catalogue has
// one, else the name as it stands (a name the user gave).
std::string MeasureCatalogueNameShown(const std::string& swedish);

}  // namespace qn7
