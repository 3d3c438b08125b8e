/*
 * Looks up a label in the program's chosen language and hands numbers on to the runtime's and
 * settings' text conversions; nothing is stored, so the result follows the settings in force at
 * the call.
 */
#include "export/input_export_text.h"

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

std::string ExportLabel(Integer n) { return popt().Language().Strings(n); }

std::string LocaleForm(Single x) { return CStr(x); }
std::string LocaleForm(Integer x) { return CStr(x); }
std::string PatternForm(Single x, std::string_view pattern) { return Format(x, pattern); }
std::string ChoiceForm(Single x) { return ChoiceOrNumberText(Variant(x)); }

}  // namespace qn7
