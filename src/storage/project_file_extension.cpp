#include "storage/project_file_extension.h"

#include "runtime/file_io.h"
#include "model/run/climate_tables.h"
#include "settings/binary_primitives.h"

namespace qn7::project_file {

namespace {

// The window-reflection model of the window dialog: 1..3, 1 in a project without a choice.
ExtensionRecord SolarCoefSetRecord() {
  return {
      .key = "Kv_SolarCoefSet",
      .needed = [] { return climateTables().Kv_SolarCoefSet != 1; },
      .write = [](int fn) { Put(fn, climateTables().Kv_SolarCoefSet); },
      .read =
          [](int fn, Long length) {
            if (length < 2) return false;
            Integer set = 0;
            Get(fn, set);
            if (set < 1 || set > 3) return false;
            climateTables().Kv_SolarCoefSet = set;
            return true;
          },
      .absent = [] { climateTables().Kv_SolarCoefSet = 1; },
  };
}

// The 1-based position one past the last byte of the file.
Long EndOfFile(int fn) { return Lof(fn) + 1; }

}  // namespace

const std::vector<ExtensionRecord>& ExtensionRecords() {
  static const std::vector<ExtensionRecord> records{SolarCoefSetRecord()};
  return records;
}

void WriteExtensionSection(int fileNumber) {
  bool any = false;
  for (const ExtensionRecord& r : ExtensionRecords()) any = any || r.needed();
  if (!any) return;
  Put(fileNumber, kExtensionMark);
  const Long countAt = Seek(fileNumber);
  Put(fileNumber, Long{0});
  for (const ExtensionRecord& r : ExtensionRecords()) {
    if (!r.needed()) continue;
    WriteFileString(fileNumber, r.key);
    const Long lengthAt = Seek(fileNumber);
    Put(fileNumber, Long{0});
    r.write(fileNumber);
    const Long end = Seek(fileNumber);
    // The lengths are known only once the data is written: put them in place afterwards.
    Seek(fileNumber, lengthAt);
    Put(fileNumber, static_cast<Long>(end - lengthAt - 4));
    Seek(fileNumber, end);
  }
  const Long end = Seek(fileNumber);
  Seek(fileNumber, countAt);
  Put(fileNumber, static_cast<Long>(end - countAt - 4));
  Seek(fileNumber, end);
}

bool ReadExtensionSection(int fileNumber) {
  for (const ExtensionRecord& r : ExtensionRecords()) r.absent();
  const Long fileEnd = EndOfFile(fileNumber);
  const Long at = Seek(fileNumber);
  if (at + 4 > fileEnd) return true;
  Single mark = 0.0f;
  Get(fileNumber, mark);
  if (mark != kExtensionMark) {
    Seek(fileNumber, at);
    return true;
  }
  if (Seek(fileNumber) + 4 > fileEnd) return false;
  Long count = 0;
  Get(fileNumber, count);
  const Long sectionEnd = Seek(fileNumber) + count;
  if (count < 0 || sectionEnd > fileEnd) return false;
  while (Seek(fileNumber) < sectionEnd) {
    const std::string key = ReadFileString(fileNumber);
    if (Eof(fileNumber) || Seek(fileNumber) + 4 > sectionEnd) return false;
    Long length = 0;
    Get(fileNumber, length);
    const Long dataAt = Seek(fileNumber);
    if (length < 0 || dataAt + length > sectionEnd) return false;
    for (const ExtensionRecord& r : ExtensionRecords()) {
      if (r.key != key) continue;
      if (!r.read(fileNumber, length) || Seek(fileNumber) > dataAt + length) return false;
      break;
    }
    Seek(fileNumber, dataAt + length);
  }
  return Seek(fileNumber) == sectionEnd;
}

}  // namespace qn7::project_file
