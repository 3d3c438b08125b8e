#pragma once
// The input-data export text: one buffer that the section writers append to, never rewriting what
// stands in it, and the four forms in which a number is written into it.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

inline constexpr char kExportTab[] = "\t";
inline constexpr char kExportLineEnd[] = "\r\n";

class InputExportText {
 public:
  // Appends pieces as they stand: no separator is added anywhere, nothing is escaped.
  InputExportText& operator<<(std::string_view piece) {
    text_.append(piece);
    return *this;
  }
  InputExportText& Tab() { return *this << kExportTab; }
  InputExportText& EndLine() { return *this << kExportLineEnd; }
  void Clear() { text_.clear(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Language text n of the chosen language.
std::string ExportLabel(Integer n);

// Locale form: the system's decimal sign, no blank, a zero before the sign ("2,5", "0,5").
std::string LocaleForm(Single x);
std::string LocaleForm(Integer x);
// Pattern form: `pattern` such as "0.00", "00.00", "00", "0.0" or "(.00%)", halves away from zero.
std::string PatternForm(Single x, std::string_view pattern);
// Language text 369, 370 or 371 for 0, 1 or 2, any other value in pattern form "0.00".
std::string ChoiceForm(Single x);

}  // namespace qn7
