/*
 * Adds, removes, saves and loads air leakage records. Add and Del work on the numbered list of the
 * project's architecture document, not on the object they are called on, while FileWork moves this
 * object's own fields to or from an open file. Removal renumbers the later records, so it also
 * corrects the references held by constructions.
 */
#include "model/geometry/leakage_data.h"

#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/geometry/arch_tagged_io.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

namespace {
constexpr Integer kLeakageItemLimit = 40;
}  // namespace

LeakageData::LeakageData() : Name("Normal svensk konstruktion (0.2 oms/hr)") {}

void LeakageData::Add() {
  QN7ArchFile& doc = ProjectArchFile();
  const Integer n = doc.LeakageNr();
  if (n >= QN7ArchFile::kLeakageMax) Raise(Err::SubscriptOutOfRange);
  // With two records in the list, the new one becomes number 3 and carries that number in its
  // name.
  const Integer count = static_cast<Integer>(n + 1);
  doc.LeakageNrInternt(count);
  LeakageData& added = doc.Leakage(count);
  added.Name = "Luftläckage beskrivning nr " + CStr(count);
}

void LeakageData::Del(Integer Nr) {
  QN7ArchFile& doc = ProjectArchFile();
  const Integer count = doc.LeakageNr();
  if (!(Nr <= count && count > 1)) return;
  // A number below 1 raises only while two or more records exist; with a single record the test
  // above has already returned.
  if (Nr < 1) Raise(Err::SubscriptOutOfRange);
  doc.SetLeakage(Nr, nullptr);
  const Integer newCount = static_cast<Integer>(count - 1);
  doc.LeakageNrInternt(newCount);
  // With 4 records and Nr 2, record 3 moves to 2 and 4 to 3; place 4 then still holds the moved
  // record and is emptied below.
  for (int i = Nr; i <= newCount; ++i) doc.SetLeakage(i, doc.LeakageAt(i + 1));
  doc.SetLeakage(count, nullptr);
  // Constructions use record LeakageRef + 1: they follow the move, and one that used the removed
  // record is left without one.
  for (int j = 1; j <= doc.ConstructNr() && j <= QN7ArchFile::kConstructMax; ++j) {
    auto c = doc.ConstructAt(j);
    if (!c) continue;
    // The reference counts from 0: with record 2 removed, a reference of 1 becomes -1, 3 becomes 2
    // and 0 stays.
    const int used = c->LeakageRef + 1;
    if (used == Nr) {
      c->LeakageRef = -1;
    } else if (used > Nr) {
      c->LeakageRef = static_cast<Integer>(c->LeakageRef - 1);
    }
  }
}

Integer LeakageData::FileWork(int fileNumber, std::string_view direction) {
  if (arch_io::IsSave(direction)) {
    PutCodedString(fileNumber, CStr(MyNr));
    PutCodedString(fileNumber, "ConstructData");
    Put(fileNumber, kLeakageItemLimit);
    arch_io::PutText(fileNumber, "Name", Name);
    arch_io::PutValue(fileNumber, "Data1", Data1);
    arch_io::PutValue(fileNumber, "Data2", Data2);
    PutCodedString(fileNumber, "LDEnd");
    return 0;
  }

  MyNr = CInt(GetCodedString(fileNumber));
  GetCodedString(fileNumber);  // kind text, not checked
  Integer limit = 0;
  Get(fileNumber, limit);
  // The limit is the one stored in the file, not the constant used for saving. Fields are set as
  // their tags turn up, so a field without a tag keeps its value.
  arch_io::ReadTaggedItems(fileNumber, limit, "LDEnd", [&](const std::string& tag) {
    if (tag == "Name") {
      Name = GetCodedString(fileNumber);
    } else if (tag == "Data1") {
      Get(fileNumber, Data1);
    } else if (tag == "Data2") {
      Get(fileNumber, Data2);
    } else {
      arch_io::RaiseUnknownTag("LeakageFileLoad unknown indata type", tag, "LeakageData");
    }
  });
  return 0;
}

}  // namespace qn7
