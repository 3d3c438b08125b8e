#pragma once
// The number and date signs of the user's regional settings as the runtime's conversions use
// them. The platform layer fills them from the host at start; tests set them explicitly.
// All texts are UTF-8 (a Swedish thousands sign is U+00A0, two bytes).
#include <array>
#include <string>

namespace qn7 {

struct LocaleSigns {
  std::string decimal = ".";
  std::string thousands = ",";
  std::string monDecimal = ".";
  std::string monThousands = ",";
  std::string dateSeparator = "/";   // written for "/" in a date pattern
  std::string timeSeparator = ":";   // written for ":" in a date pattern
  std::string shortDatePattern = "yyyy-mm-dd";
  std::string longDatePattern = "d mmmm yyyy";
  std::string shortTimePattern = "hh:nn";
  std::string longTimePattern = "hh:nn:ss";
  std::string am = "AM";
  std::string pm = "PM";
  std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 12> monthAbbrevs{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Sunday first.
  std::array<std::string, 7> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> dayAbbrevs{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};

// The signs in force. Set once at start, before any worker thread runs (and by tests); read by
// every conversion without locking.
const LocaleSigns& currentLocaleSigns();
void setLocaleSigns(const LocaleSigns& signs);

// The built-in defaults above ("." decimal, "," thousands).
LocaleSigns defaultLocaleSigns();
// Swedish regional settings as the host gives them ("," decimal, U+00A0 thousands, "-" in dates,
// Swedish month and day names); handy for tests and as the platform layer's fallback.
LocaleSigns swedishLocaleSigns();

// Sets the signs for the lifetime of the object and puts the previous ones back (tests).
class ScopedLocaleSigns {
 public:
  explicit ScopedLocaleSigns(const LocaleSigns& signs) : saved_(currentLocaleSigns()) { setLocaleSigns(signs); }
  ~ScopedLocaleSigns() { setLocaleSigns(saved_); }
  ScopedLocaleSigns(const ScopedLocaleSigns&) = delete;
  ScopedLocaleSigns& operator=(const ScopedLocaleSigns&) = delete;

 private:
  LocaleSigns saved_;
};

}  // namespace qn7
