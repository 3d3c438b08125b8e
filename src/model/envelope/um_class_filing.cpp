// The stored record of the mean U-value model inside the project file. Little-endian, no
// padding; f32 a Single, i16 an Integer, text a coded byte string (common/coded_byte_string.h).
// V0 is the project file's format version, passed in by the caller.
//
//   version V0 (f32)                              when V0 >= 201010
//   version V0 again (f32)                        when V0 >= 201200
//   legacy count A (f32), legacy entries A        count always 0 when written
//   check copy V0 (f32)                           when V0 > 201200   (position 2)
//   SumArea (f32)
//   legacy count B (f32), legacy entries B        count always 0 when written
//   check copy (position 3)
//   LegacyTermA (f32)
//   area count (i16), per group: name, U, area per item, number per direction 0..5 (f32 each)
//   check copy (position 4)
//   LegacyTermB (f32)
//   linear count (i16), per group: name, psi, length per item, number per direction 0..5
//   check copy (position 5)
//   LegacyTermC (f32)
//   point count (i16), per group: name, chi, number per direction 0..5
//   LegacyTermD (f32), UM (f32), the text "BreakUm"
//   check copy (position 6)
//   modes extension                               when V0 >= 201705 and a group has a mode or
//                                                 principle other than 0:
//     marker 9950 (f32), byte count n (i32) of what follows,
//     per area, linear and point group in that order: quantity mode (i16), input principle (i16),
//     then n - 4 x groups bytes a later writer may add, passed over.
//
// Without the extension a group reads back with mode 0 (a number of items per part) and
// principle 0. It is written only when needed, so a record without modes keeps the bytes older
// programs wrote and read; a reader recognises it by its marker, which no field that follows the
// record can equal (the next field of a project file is the format version).
#include <cmath>
#include <utility>

#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Single kFirstCopyVersion = 201010.0f;   // from here the record carries its version
constexpr Single kSecondCopyVersion = 201200.0f;  // from here twice; check copies above it
constexpr char kMarker[] = "BreakUm";
constexpr Single kModesVersion = 201705.0f;  // files of this version on may carry the modes
constexpr Single kModesMark = 9950.0f;
constexpr int kAnyOtherFailure = -1;

// Ends a read or write: the check position (1..6) or kAnyOtherFailure.
struct RecordFailure {
  int position;
};

bool IsSave(std::string_view direction) { return LCase(direction) == "save"; }

// "The U-value data of the project file could not be read" (or written), in the language in use,
// alone or with the check position that failed (%1; kAnyOtherFailure for any other fault).
constexpr Integer kUnreadableText = 9878;
constexpr Integer kUnreadableAtText = 9879;
constexpr Integer kUnwritableAtText = 9809;

void ReportFailure(bool save, int position) {
  const std::string text = popt().Language().Strings(save ? kUnwritableAtText : kUnreadableAtText);
  MsgBox(Replace(text, "%1", CStr(static_cast<Long>(position))), vbOKOnly);
}

// Reads at the shared position; a value that runs past the end of the file means the record
// was cut.
class RecordReader {
 public:
  explicit RecordReader(int fileNr) : fn_(fileNr) {}

  Single f32() {
    Single v = 0;
    Get(fn_, v);
    Check();
    return v;
  }
  Integer i16() {
    Integer v = 0;
    Get(fn_, v);
    Check();
    return v;
  }
  std::string text() {
    std::string t = GetCodedString(fn_);
    Check();
    return t;
  }
  // Whether the next Single is `mark`; the position is left as it was when it is not. Nothing is
  // read when fewer than four bytes remain, so the end of the file is not touched.
  bool NextIs(Single mark) {
    const Long at = Seek(fn_);
    if (at + 3 > Lof(fn_)) return false;
    Single v = 0;
    Get(fn_, v);
    if (v == mark) return true;
    Seek(fn_, at);
    return false;
  }
  // Passes over n bytes, which must lie within the file.
  void Skip(Long n) {
    const Long at = Seek(fn_);
    if (n < 0 || at - 1 + n > Lof(fn_)) throw RecordFailure{kAnyOtherFailure};
    Seek(fn_, at + n);
  }
  Long i32() {
    Long v = 0;
    Get(fn_, v);
    Check();
    return v;
  }
  // A check copy that must equal the caller's version.
  void CheckCopy(Single version, int position) {
    if (f32() != version) throw RecordFailure{position};
  }
  // An older list the program no longer keeps: a count, then per entry a name, `values` numbers
  // and a number per direction. The entries are passed over; true when there were any.
  bool SkipLegacyList(Single count, int values) {
    if (!(count >= 0 && count <= 32767 && std::floor(count) == count)) throw RecordFailure{kAnyOtherFailure};
    const int n = static_cast<int>(count);
    for (int e = 0; e < n; ++e) {
      text();
      for (int k = 0; k < values + UmClass::kDirections; ++k) f32();
    }
    return n > 0;
  }

 private:
  void Check() const {
    if (Eof(fn_)) throw RecordFailure{kAnyOtherFailure};
  }
  int fn_;
};

}  // namespace

bool UmClass::filing(std::string_view direction, int FileNr, Single version) {
  const bool save = IsSave(direction);
  try {
    if (save) {
      SaveRecord(FileNr, version);
    } else {
      LoadRecord(FileNr, version);
    }
    return true;
  } catch (const RecordFailure& f) {
    ReportFailure(save, f.position);
  } catch (const RuntimeError&) {
    ReportFailure(save, kAnyOtherFailure);
  }
  return false;
}

void UmClass::SaveRecord(int FileNr, Single version) const {
  const Single V0 = version;
  const bool checks = V0 > kSecondCopyVersion;
  // Every name is coded before the first byte is written, so that a name that cannot be stored
  // fails the record without leaving half of it in the file.
  auto codable = [](const GroupList& list, Integer count) {
    for (Integer i = 1; i <= count; ++i) EncodeCodedString(list[static_cast<std::size_t>(i)].Name);
  };
  codable(area_, areaNr_);
  codable(length_, lengthNr_);
  codable(point_, pointNr_);

  auto putGroups = [&](const GroupList& list, Integer count, bool withSize) {
    Put(FileNr, count);
    for (Integer i = 1; i <= count; ++i) {
      const Group& g = list[static_cast<std::size_t>(i)];
      PutCodedString(FileNr, g.Name);
      Put(FileNr, g.Uvalue);
      if (withSize) Put(FileNr, g.Size);
      for (Single n : g.Number) Put(FileNr, n);
    }
  };
  auto checkCopy = [&] {
    if (checks) Put(FileNr, V0);
  };

  if (V0 >= kFirstCopyVersion) Put(FileNr, V0);
  if (V0 >= kSecondCopyVersion) Put(FileNr, V0);
  Put(FileNr, Single{0});  // legacy count A
  checkCopy();
  Put(FileNr, sumArea_);
  Put(FileNr, Single{0});  // legacy count B
  checkCopy();
  Put(FileNr, legacy_[0]);
  putGroups(area_, areaNr_, true);
  checkCopy();
  Put(FileNr, legacy_[1]);
  putGroups(length_, lengthNr_, true);
  checkCopy();
  Put(FileNr, legacy_[2]);
  putGroups(point_, pointNr_, false);
  Put(FileNr, legacy_[3]);
  Put(FileNr, um_);
  PutCodedString(FileNr, kMarker);
  checkCopy();

  auto hasModes = [](const GroupList& list, Integer count) {
    for (Integer i = 1; i <= count; ++i) {
      const Group& g = list[static_cast<std::size_t>(i)];
      if (g.Meas != 0 || g.Detalj != 0) return true;
    }
    return false;
  };
  if (V0 < kModesVersion || !(hasModes(area_, areaNr_) || hasModes(length_, lengthNr_) || hasModes(point_, pointNr_)))
    return;
  Put(FileNr, kModesMark);
  Put(FileNr, static_cast<Long>(4 * (areaNr_ + lengthNr_ + pointNr_)));
  for (const auto& [list, count] : {std::pair{&area_, areaNr_}, std::pair{&length_, lengthNr_}, std::pair{&point_, pointNr_}})
    for (Integer i = 1; i <= count; ++i) {
      const Group& g = (*list)[static_cast<std::size_t>(i)];
      Put(FileNr, g.Meas);
      Put(FileNr, g.Detalj);
    }
}

void UmClass::LoadRecord(int FileNr, Single version) {
  const Single V0 = version;
  const bool checks = V0 > kSecondCopyVersion;
  RecordReader in(FileNr);

  // Read into these first: a record that fails leaves the model as it was.
  GroupList area, length, point;
  Integer areaNr = 0, lengthNr = 0, pointNr = 0;
  Single sumArea = 0, um = 0;
  std::array<Single, 4> legacy{};

  bool haveCountA = false;
  Single countA = 0;
  if (V0 >= kFirstCopyVersion) {
    const Single V = in.f32();
    if (V == kFirstCopyVersion) {
      // Writers of this version wrote the version once or twice: a second copy is far above
      // any legacy count.
      const Single t = in.f32();
      if (t <= 1000) {
        countA = t;
        haveCountA = true;
      }
    } else if (V0 < kSecondCopyVersion) {
      // Below 201200 the version is written once; tell a second copy from the legacy count the
      // same way, rather than take the count for a copy and refuse the record.
      const Single t = in.f32();
      if (t > 1000) {
        if (t != V0) throw RecordFailure{1};
      } else {
        if (V != V0) throw RecordFailure{1};
        countA = t;
        haveCountA = true;
      }
    } else {
      if (in.f32() != V0) throw RecordFailure{1};
    }
  }
  if (!haveCountA) countA = in.f32();
  bool legacyEntries = in.SkipLegacyList(countA, 1);
  if (checks) in.CheckCopy(V0, 2);
  sumArea = in.f32();
  legacyEntries = in.SkipLegacyList(in.f32(), 2) || legacyEntries;
  if (checks) in.CheckCopy(V0, 3);
  legacy[0] = in.f32();

  auto readGroups = [&](GroupList& list, Integer count, bool withSize) {
    list.assign(static_cast<std::size_t>(count) + 1, Group{});
    for (Integer i = 1; i <= count; ++i) {
      Group& g = list[static_cast<std::size_t>(i)];
      g.Name = in.text();
      g.Uvalue = in.f32();
      if (withSize) g.Size = in.f32();
      for (Single& n : g.Number) n = in.f32();
    }
  };

  areaNr = in.i16();
  if (areaNr < 0) throw RecordFailure{kAnyOtherFailure};
  readGroups(area, areaNr, true);
  if (checks) in.CheckCopy(V0, 4);
  legacy[1] = in.f32();
  lengthNr = in.i16();
  if (lengthNr < 0) throw RecordFailure{kAnyOtherFailure};
  readGroups(length, lengthNr, true);
  if (checks) in.CheckCopy(V0, 5);
  legacy[2] = in.f32();
  pointNr = in.i16();
  if (pointNr < 0) pointNr = 1;
  readGroups(point, pointNr, false);
  legacy[3] = in.f32();
  um = in.f32();
  if (in.text() != kMarker) {
    // Behind legacy entries read by their presumed layout, a wrong marker means they were read
    // wrongly, and so was everything after them.
    if (legacyEntries) throw RecordFailure{kAnyOtherFailure};
    MsgBox(popt().Language().Strings(kUnreadableText), vbOKOnly);
  }
  if (checks) in.CheckCopy(V0, 6);

  if (V0 >= kModesVersion && in.NextIs(kModesMark)) {
    const Long bytes = in.i32();
    const Long known = 4 * (static_cast<Long>(areaNr) + lengthNr + pointNr);
    if (bytes < known) throw RecordFailure{kAnyOtherFailure};
    for (auto [list, count] : {std::pair{&area, areaNr}, std::pair{&length, lengthNr}, std::pair{&point, pointNr}})
      for (Integer i = 1; i <= count; ++i) {
        Group& g = (*list)[static_cast<std::size_t>(i)];
        g.Meas = in.i16();
        g.Detalj = in.i16();
      }
    in.Skip(bytes - known);
  }

  area_ = std::move(area);
  length_ = std::move(length);
  point_ = std::move(point);
  areaNr_ = areaNr;
  lengthNr_ = lengthNr;
  pointNr_ = pointNr;
  sumArea_ = sumArea;
  um_ = um;
  legacy_ = legacy;
}

}  // namespace qn7
