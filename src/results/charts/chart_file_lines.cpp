#include "results/charts/chart_file_lines.h"

#include "runtime/codepage.h"
#include "runtime/convert.h"

namespace qn7 {

std::string ChartFileLines::FieldText(Single v) { return CStr(v); }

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
