/*
 * Keeps one process-wide set of signs that the setter overwrites whole and readers see through a
 * const reference, and builds the ready-made sets by value, so changing a returned set alters
 * nothing in force.
 */
#include "runtime/locale_signs.h"

namespace qn7 {

namespace {
// Built on first use, so a conversion run during static initialization already finds the defaults.
LocaleSigns& Signs() {
  static LocaleSigns signs;
  return signs;
}
}  // namespace

const LocaleSigns& currentLocaleSigns() { return Signs(); }

// Assigns into the same object: references handed out earlier stay valid but show the new signs.
void setLocaleSigns(const LocaleSigns& signs) { Signs() = signs; }

LocaleSigns defaultLocaleSigns() { return LocaleSigns{}; }

LocaleSigns swedishLocaleSigns() {
  LocaleSigns s;
  s.decimal = ",";
  s.thousands = "\xC2\xA0";
  s.monDecimal = ",";
  s.monThousands = "\xC2\xA0";
  s.dateSeparator = "-";
  s.timeSeparator = ":";
  s.shortDatePattern = "yyyy-mm-dd";
  // Quoted, since the d of a bare den would be read as the day.
  s.longDatePattern = "\"den \"d mmmm yyyy";
  s.shortTimePattern = "hh:nn";
  s.longTimePattern = "hh:nn:ss";
  s.am = "fm";
  s.pm = "em";
  s.monthNames = {"januari", "februari", "mars",      "april",   "maj",      "juni",
                  "juli",    "augusti",  "september", "oktober", "november", "december"};
  s.monthAbbrevs = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
  s.dayNames = {"s\xC3\xB6ndag", "m\xC3\xA5ndag", "tisdag", "onsdag", "torsdag", "fredag", "l\xC3\xB6rdag"};
  s.dayAbbrevs = {"s\xC3\xB6n", "m\xC3\xA5n", "tis", "ons", "tor", "fre", "l\xC3\xB6r"};
  return s;
}

}  // namespace qn7
