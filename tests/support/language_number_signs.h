#pragma once
// The number signs that a start in a language gives on a Swedish system, for the lifetime of the
// object: the conversions' signs and the settings' signs alike. English takes the point as its
// decimal sign; the system's blank grouping stays. `grouping` replaces the conversions' grouping
// sign alone, as a system whose registry names another thousands sign than its locale has.
#include <string>

#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

class LanguageNumberSigns {
 public:
  explicit LanguageNumberSigns(bool english, const std::string& grouping = {})
      : locale_(Signs(english, grouping)), saved_(popt()) {
    ProgramSettings& s = popt();
    const LocaleSigns swedish = swedishLocaleSigns();
    s.SDECIMAL = english ? "." : ",";
    s.SDECIMALINV = english ? "," : ".";
    s.STHOUSAND = swedish.thousands;
    s.SMONDECIMALSEP = s.SDECIMAL;
    s.SMONTHOUSANDSEP = swedish.monThousands;
  }
  ~LanguageNumberSigns() {
    ProgramSettings& s = popt();
    s.SDECIMAL = saved_.decimal;
    s.SDECIMALINV = saved_.inverse;
    s.STHOUSAND = saved_.thousands;
    s.SMONDECIMALSEP = saved_.monDecimal;
    s.SMONTHOUSANDSEP = saved_.monThousands;
  }
  LanguageNumberSigns(const LanguageNumberSigns&) = delete;
  LanguageNumberSigns& operator=(const LanguageNumberSigns&) = delete;

 private:
  struct Saved {
    explicit Saved(const ProgramSettings& s)
        : decimal(s.SDECIMAL), inverse(s.SDECIMALINV), thousands(s.STHOUSAND), monDecimal(s.SMONDECIMALSEP),
          monThousands(s.SMONTHOUSANDSEP) {}
    std::string decimal, inverse, thousands, monDecimal, monThousands;
  };
  static LocaleSigns Signs(bool english, const std::string& grouping) {
    LocaleSigns signs = swedishLocaleSigns();
    if (english) signs.decimal = signs.monDecimal = ".";
    if (!grouping.empty()) signs.thousands = grouping;
    return signs;
  }
  ScopedLocaleSigns locale_;
  Saved saved_;
};

}  // namespace qn7::test
