#include "storage/project_file_reader.h"

#include <string>

#include "common/runtime/file_io.h"
#include "common/runtime/runtime_error.h"
#include "settings/binary_primitives.h"
#include "storage/project_file_fields.h"

namespace qn7 {

namespace {

struct MarkerMismatch {};

struct FieldReader {
  int fileNumber;
  Single version;

  static constexpr bool Writing() { return false; }
  Single Version() const { return version; }
  Single VersionMark() const { return version; }
  void operator()(Integer& v) const { Get(fileNumber, v); }
  void operator()(Long& v) const { Get(fileNumber, v); }
  void operator()(Single& v) const { Get(fileNumber, v); }
  void operator()(double& v) const { Get(fileNumber, v); }
  void operator()(bool& v) const {
    Integer i = 0;
    Get(fileNumber, i);
    v = i != 0;
  }
  void operator()(std::string& v) const { v = ReadFileString(fileNumber); }
  void Text(std::string& v) const { v = ReadFileTextMultiline(fileNumber); }
  void Flag10(bool& v) const { (*this)(v); }
  void Mark(Single expected) const {
    Single m = 0.0f;
    Get(fileNumber, m);
    if (m != expected) throw MarkerMismatch{};
  }
  template <class T>
  void Const(const T&) const {
    T scratch{};
    (*this)(scratch);
  }
  template <class Fn>
  void Record(const Fn& fn) const {
    fn(fileNumber, false);
  }
  static void RederiveUserDay2Flows() {}
  static void StoreNotesAsFile() {}
};

}  // namespace

Integer ReadCurrentProjectFields(int fileNumber, Single version) {
  if (version != project_file::kVersionMark) return 1;
  try {
    popt().FileVersion = project_file::kFormatVersion;
    FieldReader io{fileNumber, version};
    project_file::AllFields(io);
    // A file cut short reads zeros at its end; the last field then could not be read whole.
    if (Eof(fileNumber)) return 1;
  } catch (const MarkerMismatch&) {
    return 1;
  } catch (const RuntimeError&) {
    return 1;
  }
  return 0;
}

Integer ReadProjectFileBody(Single& V) { return ReadCurrentProjectFields(kProjectFileNumber, V); }

}  // namespace qn7
