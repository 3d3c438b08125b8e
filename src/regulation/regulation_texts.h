#pragma once
// The regulation sheets' own texts in the language in use. The sheets and the check's requirement
// lines are written in Swedish; in the English program each of them shows an English text of the
// same meaning. Names that files or the rules hold (places, fuels, version names) are not among
// them and show as they stand.
#include <string>
#include <string_view>

namespace qn7 {

// The text in the language in use: its English where the program runs in English and the text is
// one of the sheets', else the text as it stands.
std::string RegulationText(std::string_view swedish);
// The English of a sheet text; the text as it stands where it has none.
std::string RegulationTextInEnglish(std::string_view swedish);

}  // namespace qn7
