#include "results/charts/chart_file_lines.h"

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"

namespace qn7 {

// Always with the point: the files are read with the point as the only decimal sign, so a comma
// written under Swedish settings would come back as the whole part.
std::string ChartFileLines::FieldText(Single v) {
  std::string text = CStr(v);
  const std::string& sign = currentLocaleSigns().decimal;
  if (sign != ".")
    if (const std::size_t at = text.find(sign); at != std::string::npos) text.replace(at, sign.size(), ".");
  return text;
}

std::string ChartFileLines::Bytes() const {
  std::string bytes;
  for (const std::string& line : lines_) {
    bytes += Utf8ToCp1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

AtomicWriteResult ChartFileLines::WriteTo(const std::filesystem::path& file) const {
  return WriteFileAtomically(file, Bytes());
}

}  // namespace qn7
