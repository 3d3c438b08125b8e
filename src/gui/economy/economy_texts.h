#pragma once
// Small text helpers the economy windows share.
#include <QString>

#include <string>

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui::economy_texts {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string Text(Integer n) { return popt().Language().Strings(n); }

}  // namespace qn7::gui::economy_texts
