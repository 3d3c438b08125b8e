/*
 * Keeps one horizon: a list of shared part objects with the base part at 0, the factor tables, the
 * counters and the sky grid, together with its copying and its binary record. NrOfPoint holds the
 * number of the last part, and the list operations take their range from it through NrOfPart. Save
 * writes a head, the parts and then one fixed block made by EncodeFixed; load reads them in the
 * same order into locals, checks them and only then changes the object. The field order is
 * therefore shared by EncodeFixed, DecodeFixed and StoredSharesOfSky, and a change to one must be
 * made in all three.
 */
#include "model/shading/horizon_shading.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "platform/form_access.h"
#include "settings/binary_primitives.h"
#include "settings/main_window_services.h"

namespace qn7 {

namespace {

constexpr char kDeleteHorizonMenu[] = "MNUEdit_sunDelete";

bool InRange(int value, int lower, int upper) { return value >= lower && value <= upper; }

// Turns a failed range test into the runtime's subscript error, before the index reaches a table.
void RequireIndex(bool ok) {
  if (!ok) Raise(Err::SubscriptOutOfRange);
}

// Little-endian writer and reader of the record's fixed part.
class ByteWriter {
 public:
  // Only the position is kept, not the room left: the caller must provide a buffer for everything
  // it writes.
  explicit ByteWriter(unsigned char* out) : p_(out) {}
  // The low byte goes first: 258, which is 0x0102, is stored as 02 01.
  void Int16(Integer v) {
    const auto u = static_cast<std::uint16_t>(v);
    *p_++ = static_cast<unsigned char>(u & 0xFF);
    *p_++ = static_cast<unsigned char>(u >> 8);
  }
  // Stores the bit pattern, not a rounded value, so a Single comes back exactly; 1.0 is 0x3F800000
  // and is stored as 00 00 80 3F.
  void Float(Single v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) *p_++ = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
  }
  // A row of Singles: on a little-endian machine their bytes as they lie in memory.
  void Floats(const Single* values, std::size_t count) {
    // Both branches give the same bytes; the copy merely handles a whole row at once where memory
    // already has the file's order.
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(p_, values, count * sizeof(Single));
      p_ += count * sizeof(Single);
    } else {
      for (std::size_t i = 0; i < count; ++i) Float(values[i]);
    }
  }

 private:
  unsigned char* p_;
};

class ByteReader {
 public:
  explicit ByteReader(const unsigned char* in) : p_(in) {}
  Integer Int16() {
    // Joined as unsigned first, and the final cast restores the sign: FF FF becomes 65535 and then
    // -1.
    const auto u = static_cast<std::uint16_t>(p_[0] | (p_[1] << 8));
    p_ += 2;
    return static_cast<Integer>(u);
  }
  Single Float() {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p_[i]) << (8 * i);
    p_ += 4;
    return std::bit_cast<Single>(u);
  }

 private:
  const unsigned char* p_;
};

// Whether the stored factors, their spread over the classes and the sky-view grid are all shares
// of the sky: no calculation or window stores one beyond, so a record that holds one is damaged
// (a factor of -4 would take four times the sun away from a collector).
bool StoredSharesOfSky(const unsigned char* fixed) {
  constexpr int kFactorsAndClasses = HorizonShading::kRadiationTypes * HorizonShading::kDirections *
                                     (HorizonShading::kYearPeriods + kClassCount);
  constexpr int kCounters = 2 * 3 * HorizonShading::kCounterDirections * HorizonShading::kYearPeriods;
  // The walk follows EncodeFixed and starts behind its four Integers.
  ByteReader r(fixed + 4 * sizeof(Integer));
  const auto shares = [&r](int count) {
    for (int i = 0; i < count; ++i)
      if (!HorizonShading::IsSkyShare(r.Float())) return false;
    return true;
  };
  // Factors and class values alternate direction by direction in the record, but the same rule
  // applies to both, so one run over their total number is enough.
  if (!shares(kFactorsAndClasses)) return false;
  // The counters are not shares and may exceed 1; they are read only to move on to the sky grid.
  for (int i = 0; i < kCounters; ++i) r.Float();
  return shares(SkyViewTable::kCells);
}

// The part count of a stored NrOfPoint, rounded as the loops round it; -1 when it is no count
// of parts the list can hold.
int StoredPartCount(Single value) {
  // Ruled out before the rounding and the cast, since converting NaN or an infinity to int is
  // undefined.
  if (!std::isfinite(value)) return -1;
  const double r = std::nearbyint(static_cast<double>(value));
  // The rounded value is the number of the last part, so 0 is valid and means the base part alone.
  // A stored 2.5 rounds to the even 2, and -0.4 still passes as 0.
  if (r < 0 || r > HorizonShading::kMaxPart) return -1;
  return static_cast<int>(r);
}

}  // namespace

// Only entry 0 gets an object; the others stay empty until AddPart, SetPart, CopyFrom or load
// fills them.
HorizonShading::HorizonShading() {
  Parts[0] = ShadingFactorData::New();
  Parts[0]->nr = 0;
  ZeroShades();
}

HorizonShading::~HorizonShading() = default;

// ---- Tables ------------------------------------------------------------------------------------

Single HorizonShading::GetTotalCounter(Integer i, Integer j, Integer k) const {
  // Each index is tested by itself, because a wrong one could still lead CounterIndex to a cell
  // within the table, but to another cell's value.
  RequireIndex(InRange(i, 0, 2) && InRange(j, 0, 4) && InRange(k, 0, 2));
  return TotalCounter[CounterIndex(i, j, k)];
}

Single HorizonShading::GetShadeCounter(Integer i, Integer j, Integer k) const {
  RequireIndex(InRange(i, 0, 2) && InRange(j, 0, 4) && InRange(k, 0, 2));
  return ShadeCounter[CounterIndex(i, j, k)];
}

Single HorizonShading::GetSkyView(Integer column, Integer row) const { return SkyViewGrid.at(column, row); }

Single HorizonShading::GetDecla(Integer i) const {
  RequireIndex(InRange(i, 0, 8));
  return Decla[i];
}

// Hands out the shared pointer itself, which is empty for an unused entry; PartAt raises in that
// case.
const std::shared_ptr<ShadingFactorData>& HorizonShading::Part(Integer PartNr) const {
  RequireIndex(InRange(PartNr, 0, kMaxPart));
  return Parts[PartNr];
}

// Replaces the entry without touching NrOfPoint, so a part placed beyond the last number stays out
// of the loops until SetNrOfPart includes it.
void HorizonShading::SetPart(Integer PartNr, std::shared_ptr<ShadingFactorData> part) {
  RequireIndex(InRange(PartNr, 0, kMaxPart));
  Parts[PartNr] = std::move(part);
}

// This is the number of the last part, not how many there are: 3 means the entries 0..3, and 0 the
// base part alone.
Integer HorizonShading::NrOfPart() const { return CInt(static_cast<double>(NrOfPoint)); }

// Creates and removes no parts; a number that reaches past the filled entries makes later loops
// raise in PartAt.
void HorizonShading::SetNrOfPart(Integer value) { NrOfPoint = value; }

// Gives a writable reference and tests the indexes only, not what the caller then stores through
// it.
Single& HorizonShading::ShadingFactors(Integer RadiationType, Integer Direktion, Integer YearPeriod) {
  RequireIndex(InRange(RadiationType, 0, 2) && InRange(Direktion, 0, 5) && InRange(YearPeriod, 0, 2));
  return ShadingFactorsTable[FactorIndex(RadiationType, Direktion, YearPeriod)];
}

Single HorizonShading::ShadingFactors(Integer RadiationType, Integer Direktion, Integer YearPeriod) const {
  // Borrows the index test of the writable overload; the element is only read and goes out by
  // value.
  return const_cast<HorizonShading*>(this)->ShadingFactors(RadiationType, Direktion, YearPeriod);
}

Single& HorizonShading::SFT(Integer RadiationType, Integer Direktion, Integer TempIndex) {
  return SFTTable(RadiationType, Direktion, TempIndex);
}

// Tells two failures apart: a number outside the list and an entry without an object. The method
// is const, yet the part it returns can be changed, since constness does not reach through the
// shared pointer.
ShadingFactorData& HorizonShading::PartAt(int PartNr) const {
  RequireIndex(InRange(PartNr, 0, kMaxPart));
  if (!Parts[PartNr]) Raise(Err::ObjectNotSet);
  return *Parts[PartNr];
}

void HorizonShading::ZeroShades() {
  ShadingFactorsTable.fill(1);
  SFTTable.Fill(1);
}

void HorizonShading::TempDistrube_SFT() {
  const auto factors = [this](int t, int d, int p) { return ShadingFactorsTable[FactorIndex(t, d, p)]; };
  // The qualifier is needed: inside the class the plain name would find this member instead of the
  // namespace's function.
  qn7::TempDistrube_SFT(factors, SFTTable);
}

// ---- Parts list --------------------------------------------------------------------------------

void HorizonShading::AddPart(FormAccess& form) {
  const int next = NrOfPart() + 1;
  // A full list is refused here, before a part is made or the window is read.
  RequireIndex(next <= kMaxPart);
  auto part = ShadingFactorData::New();
  part->nr = static_cast<Integer>(next);
  // Read before the part joins the list, so that a failing read leaves the list as it was.
  part->ReadData(form);
  Parts[next] = std::move(part);
  NrOfPoint = static_cast<Single>(next);
}

void HorizonShading::DelPart(FormAccess& /*form*/, Integer PartNr) {
  const int last = NrOfPart();
  // With only the base part left there is nothing to delete. A PartNr of 0 or beyond the last part
  // is also ignored, so the base part always stays.
  if (last <= 0) return;
  if (PartNr >= 1 && PartNr < last) {
    Parts[PartNr].reset();
    // Closes the gap so that numbers stay without holes: with last 4 and PartNr 2, part 3 moves to
    // 2 and 4 to 3, and NrOfPoint becomes 3.
    for (int i = PartNr; i < last; ++i) Parts[i] = std::move(Parts[i + 1]);
    Parts[last].reset();
    NrOfPoint = static_cast<Single>(last - 1);
  } else if (PartNr == last) {
    Parts[PartNr].reset();
    NrOfPoint = static_cast<Single>(last - 1);
  }
}

void HorizonShading::ReadPart(FormAccess& form, Integer PartNr) { PartAt(PartNr).ReadData(form); }

void HorizonShading::WritePart(FormAccess& form, Integer PartNr, const std::string& description) {
  PartAt(PartNr).WriteData(form, description, PartNr);
}

// ---- reset, copy -------------------------------------------------------------------------------

void HorizonShading::reset() {
  Lattitude = 0;
  LattitudeDeg = 0;
  EditData = 0;
  Actual = 1;

  // The main window may be closed or lack this menu item, and a reset must work without either.
  if (FormAccess* main = Forms().Find(kMainWindowFormName); main && main->HasControl(kDeleteHorizonMenu)) {
    main->SetVisible(kDeleteHorizonMenu, false);
  }

  NrOfPoint = 0;
  // Starts at 1: the base part keeps its object and is only given new values, so others who share
  // it see the reset.
  for (int i = 1; i <= kMaxPart; ++i) Parts[i].reset();

  if (!Parts[0]) Parts[0] = ShadingFactorData::New();
  ShadingFactorData& base = *Parts[0];
  base.reset();
  Name = "Horizont";
  // The base part spans the whole circle but has height 0 at both ends, so it starts as a flat
  // horizon.
  base.AngleLow = -180;
  base.AngleHigh = 180;
  base.TopAngleLow = 0;
  base.TopAngleHigh = 0;
  base.BottomAngleLow = 0;
  base.BottomAngleHigh = 0;
  base.OpacTopAngleHigh = 1;
  base.OpacTopAngleLow = 1;
  base.OpacBottomAngleHigh = 1;
  base.OpacBottomAngleLow = 1;
  base.ReflexStart = 1;
  base.ReflexStop = 0;

  Manual = 0;
  SkyViewGrid.Fill(1);
  ShadingFactorsTable.fill(1);
  // Zero here, where ZeroShades puts 1: the class values do not match the factors of 1 until
  // TempDistrube_SFT has run.
  SFTTable.Fill(0);
}

void HorizonShading::CopyOwnParts() {
  // A memberwise copy of shared pointers leaves two horizons holding the same part objects, so an
  // edit in one would show in the other. Each entry is replaced through one SharedCopies that
  // lives for the whole loop.
  SharedCopies copies;
  for (auto& part : Parts) part = copies.Of(part);
  // The progress display belongs to the original's dialog.
  stepCount_ = 0;
}

void HorizonShading::CopyFrom(const HorizonShading& source) {
  // Copying onto itself would change nothing, so it ends before the list is touched.
  if (&source == this) return;
  const int m = source.NrOfPart();
  RequireIndex(InRange(m, 0, kMaxPart));
  // A source with an empty entry fails here, before anything is copied.
  for (int i = 0; i <= m; ++i) source.PartAt(i);

  DLL = source.DLL;
  Name = source.Name;
  EditData = source.EditData;
  Manual = source.Manual;
  WorkingMode = source.WorkingMode;
  Actual = source.Actual;

  const int n = NrOfPart();
  // Drops the surplus of a longer list: with 3 here and 1 in the source, parts 2 and 3 go.
  for (int i = m + 1; i <= n && i <= kMaxPart; ++i) Parts[i].reset();
  for (int i = 0; i <= m; ++i) {
    // Objects already present are kept and overwritten below, so anyone who shares them sees the
    // copied values.
    if (!Parts[i]) Parts[i] = ShadingFactorData::New();
  }
  NrOfPoint = static_cast<Single>(m);
  for (int i = 0; i <= m; ++i) Parts[i]->CopyOf(source.PartAt(i));

  ShadingFactorsTable = source.ShadingFactorsTable;
  SFTTable = source.SFTTable;
  TotalCounter = source.TotalCounter;
  ShadeCounter = source.ShadeCounter;
  SkyViewGrid = source.SkyViewGrid;
  Lattitude = source.Lattitude;
  LattitudeDeg = source.LattitudeDeg;
  Decl1 = source.Decl1;
  Decl2 = source.Decl2;
  Decla = source.Decla;
}

// ---- Storage -----------------------------------------------------------------------------------

void HorizonShading::EncodeFixed(unsigned char* out) const {
  // Every byte of the record is written below: Save writes it in place, with nothing zeroed first.
  static_assert(kFixedRecordBytes == 4 * sizeof(Integer) +
                                         (kRadiationTypes * kDirections * kYearPeriods + sizeof SFTTable.cells / sizeof(Single) +
                                          2 * 3 * kCounterDirections * kYearPeriods + SkyViewTable::kCells + 4 +
                                          std::tuple_size_v<decltype(Decla)>) *
                                             sizeof(Single));
  ByteWriter w(out);
  w.Int16(Manual);
  w.Int16(WorkingMode);
  w.Int16(Actual);
  w.Int16(EditData);
  for (int t = 0; t < kRadiationTypes; ++t) {
    for (int d = 0; d < kDirections; ++d) {
      // The year periods of one direction lie side by side in the table, which lets them be
      // written as one row; its class values follow before the next direction begins.
      w.Floats(&ShadingFactorsTable[FactorIndex(t, d, 0)], kYearPeriods);
      w.Floats(SFTTable.cells[t][d], std::size(SFTTable.cells[t][d]));
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < kCounterDirections; ++j) {
      for (int k = 0; k < kYearPeriods; ++k) {
        // The two counters alternate cell by cell, and DecodeFixed must read them in the same
        // alternation.
        w.Float(TotalCounter[CounterIndex(i, j, k)]);
        w.Float(ShadeCounter[CounterIndex(i, j, k)]);
      }
    }
  }
  w.Floats(SkyViewGrid.cells.data(), SkyViewGrid.cells.size());  // column by column, rows within
  w.Float(Lattitude);
  w.Float(LattitudeDeg);
  w.Float(Decl1);
  w.Float(Decl2);
  w.Floats(Decla.data(), Decla.size());
}

void HorizonShading::DecodeFixed(const unsigned char* in) {
  // Mirrors EncodeFixed field by field and tests nothing itself; load has checked length and
  // values before it calls this.
  ByteReader r(in);
  Manual = r.Int16();
  WorkingMode = r.Int16();
  Actual = r.Int16();
  EditData = r.Int16();
  for (int t = 0; t < kRadiationTypes; ++t) {
    for (int d = 0; d < kDirections; ++d) {
      for (int p = 0; p < kYearPeriods; ++p) ShadingFactorsTable[FactorIndex(t, d, p)] = r.Float();
      for (Single& v : SFTTable.cells[t][d]) v = r.Float();
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < kCounterDirections; ++j) {
      for (int k = 0; k < kYearPeriods; ++k) {
        TotalCounter[CounterIndex(i, j, k)] = r.Float();
        ShadeCounter[CounterIndex(i, j, k)] = r.Float();
      }
    }
  }
  for (Single& v : SkyViewGrid.cells) v = r.Float();
  Lattitude = r.Float();
  LattitudeDeg = r.Float();
  Decl1 = r.Float();
  Decl2 = r.Float();
  for (Single& v : Decla) v = r.Float();
}

void HorizonShading::Save(int fileNumber) const {
  const int last = NrOfPart();
  // Tested before the first write, so a bad count leaves the file untouched. The entries up to it
  // must also be filled, as PartAt raises at an empty one when the head is already written.
  RequireIndex(InRange(last, 0, kMaxPart));
  WriteFileString(fileNumber, Name);
  Put(fileNumber, Integer{0});  // the reserved variant, empty
  Put(fileNumber, DLL);
  // Stored as the unrounded Single; load rounds it again to learn how many part records follow.
  Put(fileNumber, NrOfPoint);
  for (int i = 0; i <= last; ++i) PartAt(i).Save(fileNumber);
  // Written where the file holds it (a backup's), not in a block of its own first.
  PutFilledBytes(fileNumber, kFixedRecordBytes, [this](std::uint8_t* out) noexcept { EncodeFixed(out); });
}

void HorizonShading::load(int fileNumber) {
  // Everything is read first and stored only when the whole record was read.
  std::string name = ReadFileString(fileNumber);
  Integer reservedTag = 0;
  Get(fileNumber, reservedTag);
  bool dll = false;
  Get(fileNumber, dll);
  Single nrOfPoint = 0;
  Get(fileNumber, nrOfPoint);
  // Part records must follow, so the end of the file here means a cut-off record. It is tested
  // before the tag and the count, so that a short file is reported as short and not as wrong
  // content.
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  // Files hold an empty value here; any other kind means the reader is out of step.
  if (reservedTag != 0) throw RuntimeError(Err::TypeMismatch, "ShadingFactor.load");
  const int last = StoredPartCount(nrOfPoint);
  if (last < 0) throw RuntimeError(Err::SubscriptOutOfRange, "ShadingFactor.load");

  std::vector<ShadingFactorData> records;
  // One more than last, because the base part 0 has a record too.
  records.reserve(static_cast<std::size_t>(last) + 1);
  for (int i = 0; i <= last; ++i) {
    bool complete = false;
    records.push_back(ShadingFactorData::ReadRecord(fileNumber, complete));
    if (!complete) Raise(Err::InputPastEndOfFile);
  }
  std::vector<unsigned char> fixed(kFixedRecordBytes);
  const std::size_t got = GetRawBytes(fileNumber, std::span<std::uint8_t>(fixed.data(), fixed.size()));
  // A short read is refused before any value is judged, since the rest of the buffer would still
  // hold its initial zeros.
  if (got < fixed.size()) Raise(Err::InputPastEndOfFile);
  // Past its four Integers the record holds Singles only, read here as one block.
  RequireFiniteSingles(fileNumber, std::span<const std::uint8_t>(fixed.data(), fixed.size()).subspan(4 * sizeof(Integer)));
  // Comes after the test for finite numbers, so this one only has to judge the range.
  if (!StoredSharesOfSky(fixed.data())) throw RuntimeError(Err::InvalidPropertyValue, "ShadingFactor.load");

  Name = std::move(name);
  DLL = dll;
  NrOfPoint = nrOfPoint;
  // From here the object changes: entries beyond the stored list are emptied, and existing parts
  // are reused so that those who share them see the loaded values.
  for (int i = last + 1; i <= kMaxPart; ++i) Parts[i].reset();
  for (int i = 0; i <= last; ++i) {
    if (!Parts[i]) Parts[i] = ShadingFactorData::New();
    Parts[i]->AssignRecord(records[static_cast<std::size_t>(i)]);
  }
  DecodeFixed(fixed.data());
}

}  // namespace qn7
