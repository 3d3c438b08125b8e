/*
 * Keeps the measures of an analysis in numbered slots and stores them in a binary record, together
 * with the project copies found in the application data folder. Slots are filled on demand, so
 * asking for a measure within the range can create it. The record has no field tags: Save and load
 * must go through the same fields in the same order and with the same types. Save gathers all its
 * input before it writes, and load reads and checks the whole record into local values before it
 * replaces files, and changes the analysis last.
 */
#include "economy/simple/total_analyse_simple.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/binary_primitives.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// Closes the caller's file however the record ends, as both record members promise.
struct CloseOnExit {
  int fileNumber;
  // The destructor also runs when an exception leaves the record half done. The test for an open
  // file allows for one that has been closed in the meantime.
  ~CloseOnExit() {
    if (IsFileOpen(fileNumber)) Close(fileNumber);
  }
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The parameter is unsigned char because std::tolower is undefined for the negative values that
  // a plain char can give for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The copies in the folder, ordered by name without regard to case as a folder listing gives them.
std::vector<std::string> ListCopies(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that does not exist counts as one without copies, not as an error.
  if (!fs::is_directory(folder, ec)) return names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ec) && IsTosProjectCopyName(name)) names.push_back(name);
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  return names;
}

std::string ReadWholeFile(const fs::path& path) {
  // Binary mode keeps the bytes as they are; translated line ends would change both content and
  // length.
  std::ifstream in(path, std::ios::binary);
  if (!in) Raise(Err::FileNotFound);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) Raise(Err::DeviceIoError);
  return bytes;
}

// A read that ran past the end of the record: the runtime gives zeros there, the record is cut short.
void CheckNotPastEnd(int fileNumber) {
  // Seek gives the position of the next byte, counted from 1, so one less is the number of bytes
  // passed. At the exact end of a 100 byte file it is 101, and 100 > 100 is false; one byte
  // further raises the error.
  if (Seek(fileNumber) - 1 > Lof(fileNumber)) Raise(Err::InputPastEndOfFile);
}

// This and the two readers below do not report a short file themselves, so their callers run
// CheckNotPastEnd after a group of reads and before relying on the values.
Long GetLong(int fileNumber) {
  Long v = 0;
  Get(fileNumber, v);
  return v;
}

Integer GetInteger(int fileNumber) {
  Integer v = 0;
  Get(fileNumber, v);
  return v;
}

Single GetSingle(int fileNumber) {
  Single v = 0.0f;
  Get(fileNumber, v);
  return v;
}

// One measure as the binary record holds it.
struct StoredMeasure {
  std::string Name, FileName, FilenameDir, Description;
  Integer Index = 0;
  Single Cost = 0.0f, Maintenance = 0.0f, LifeTime = 0.0f;
};

StoredMeasure ReadStoredMeasure(int fileNumber) {
  StoredMeasure m;
  // The version must be read even though it is not used, since it moves the file on to the name.
  GetLong(fileNumber);  // its record version; every version has the same fields
  m.Name = ReadFileString(fileNumber);
  m.Index = GetInteger(fileNumber);
  m.FileName = ReadFileString(fileNumber);
  m.FilenameDir = ReadFileString(fileNumber);
  m.Description = ReadFileString(fileNumber);
  m.Cost = GetSingle(fileNumber);
  m.Maintenance = GetSingle(fileNumber);
  m.LifeTime = GetSingle(fileNumber);
  // One check after the last field covers them all, because the position only moves forward.
  CheckNotPastEnd(fileNumber);
  return m;
}

}  // namespace

fs::path TosProjectCopyFolder() { return AppDataFolder() / "QN7" / "TOTAL"; }

bool IsTosProjectCopyName(std::string_view name) {
  // Nine is the five characters of the prefix plus the four of the extension, so "File_.qn7" is
  // the shortest name accepted.
  if (name.size() < 9) return false;  // "File_" + ".qn7"
  // The loop variable is unsigned so that bytes above 127, as in UTF-8 letters, are not taken for
  // control characters below 32.
  for (unsigned char c : name) {
    if (c < 32 || c == '/' || c == '\\' || c == ':') return false;
  }
  const std::string low = Lower(name);
  return low.starts_with("file_") && low.ends_with(".qn7");
}

// ---- the measure -------------------------------------------------------------------------------

TotalAnalyse_Simple_Measure_Class::TotalAnalyse_Simple_Measure_Class() { CalcData.SetMother(this); }

// Gives the measure its place and its starting values. CalcData, Rent and Nuvalue are not touched,
// so a measure that has been used keeps its calculated results.
void TotalAnalyse_Simple_Measure_Class::SetNewIndex(Integer level, Integer number, TotalAnalyse_Simple_Class* analysis) {
  Mother = analysis;
  Name = "Ny åtgärd nr " + std::to_string(number);
  Index = number;
  Stage = level;
  FileName = "odef";
  FilenameDir = "odef";
  Description.clear();
  Cost = 1000.0f;
  Maintenance = 0.0f;
  LifeTime = 50.0f;
  CalcylTime = 50.0f;
  Saving = 100.0f;
  SavingEnergy = 0.0f;
  ReinvestRent = 0.0f;
  UseReinvestRent = 0;
  UseReinvest = 0;
  UseRestvalue = 0;
}

// Mother, Stage and CalcData are left alone: the target stays in its own analysis and keeps its
// own results.
void TotalAnalyse_Simple_Measure_Class::CopyOf(const TotalAnalyse_Simple_Measure_Class& s) {
  Name = s.Name;
  Index = s.Index;
  FileName = s.FileName;
  FilenameDir = s.FilenameDir;
  Description = s.Description;
  Cost = s.Cost;
  Maintenance = s.Maintenance;
  LifeTime = s.LifeTime;
  SavingEnergy = s.SavingEnergy;
  ReinvestRent = s.ReinvestRent;
  UseReinvestRent = s.UseReinvestRent;
  UseReinvest = s.UseReinvest;
  UseRestvalue = s.UseRestvalue;
  CalcylTime = s.CalcylTime;
}

// ReadStoredMeasure mirrors this sequence, so a change here needs the same change there. Fields
// not written, such as CalcylTime and UseReinvest, do not survive a save and load.
void TotalAnalyse_Simple_Measure_Class::Save(Long recordVersion, int fileNumber) const {
  Put(fileNumber, recordVersion);
  WriteFileString(fileNumber, Name);
  Put(fileNumber, Index);
  WriteFileString(fileNumber, FileName);
  WriteFileString(fileNumber, FilenameDir);
  WriteFileString(fileNumber, Description);
  Put(fileNumber, Cost);
  Put(fileNumber, Maintenance);
  Put(fileNumber, LifeTime);
}

// ---- the analysis ------------------------------------------------------------------------------

TotalAnalyse_Simple_Class::TotalAnalyse_Simple_Class() {
  // Each pair is a slot and the level given to its measure; slot 0 takes the analysis's own Stage.
  const std::pair<int, Integer> first[] = {{-1, -1}, {0, Stage}, {1, 0}};
  for (const auto& [slot, level] : first) {
    SlotRef(slot) = std::make_shared<TotalAnalyse_Simple_Measure_Class>();
    SlotRef(slot)->SetNewIndex(level, static_cast<Integer>(slot), this);
  }
}

// Unlike Measures, this raises an error for a number outside the slots, and a measure it creates
// gets its starting values and its link to the analysis.
void TotalAnalyse_Simple_Class::CheckMeasure(Integer number) {
  CheckSubscript(number, kFirstSlot, kLastSlot);
  SimpleMeasureRef& slot = SlotRef(number);
  if (slot) return;
  slot = std::make_shared<TotalAnalyse_Simple_Measure_Class>();
  slot->SetNewIndex(Stage, number, this);
}

void TotalAnalyse_Simple_Class::SetGround() {
  CheckSubscript(MeasureLevel, kFirstSlot, kLastSlot);
  groundMeasures_[Slot(MeasureLevel)] = std::make_shared<TotalAnalyse_Simple_Measure_Class>();
  GetResult(groundMeasures_[Slot(MeasureLevel)].get(), nullptr);
}

// A value out of range is ignored and the count stays as it was. Lowering the count does not empty
// the slots above it: going from 5 to 3 and back to 5 brings the old measures 4 and 5 back.
void TotalAnalyse_Simple_Class::SetMeasures_NrOf(Integer value) {
  if (value < 0 || value > kLastSlot) return;
  for (int i = 0; i <= value; ++i) {
    if (!SlotRef(i)) SlotRef(i) = std::make_shared<TotalAnalyse_Simple_Measure_Class>();
  }
  n_ = value;
}

// The slot keeps ownership of the measure behind this pointer; SharedMeasure gives a reference
// that also holds it after the slot is emptied.
TotalAnalyse_Simple_Measure_Class* TotalAnalyse_Simple_Class::Measures(int i) { return SharedMeasure(i).get(); }

SimpleMeasureRef TotalAnalyse_Simple_Class::SharedMeasure(int i) {
  // Null is returned only for a number outside the slots; an empty slot within them is filled
  // first.
  if (i < kFirstSlot || i > kLastSlot) return nullptr;
  SimpleMeasureRef& slot = SlotRef(i);
  if (!slot) slot = std::make_shared<TotalAnalyse_Simple_Measure_Class>();
  return slot;
}

bool TotalAnalyse_Simple_Class::HasMeasure(int i) const {
  // Looks without creating, which makes it the way to ask whether a slot is filled.
  return i >= kFirstSlot && i <= kLastSlot && measures_[Slot(i)] != nullptr;
}

const TotalAnalyse_Simple_Measure_Class* TotalAnalyse_Simple_Class::GroundMeasures(int i) const {
  if (i < kFirstSlot || i > kLastSlot) return nullptr;
  return groundMeasures_[Slot(i)].get();
}

void TotalAnalyse_Simple_Class::CopyOf(TotalAnalyse_Simple_Class& source) {
  Name = source.Name;
  // The count is set first so that n_ follows the source. The values are then copied measure by
  // measure, and the two analyses do not come to share measure objects.
  SetMeasures_NrOf(source.Measures_NrOf());
  for (int i = 0; i <= n_; ++i) Measures(i)->CopyOf(*source.Measures(i));
}

void TotalAnalyse_Simple_Class::RemoveItem(int i) {
  // Slot 0 cannot be removed. With n_ = 4 and i = 2, measures 3 and 4 move to slots 2 and 3, slot
  // 4 is emptied and n_ becomes 3. Only the references move, so each measure keeps its own Index.
  if (i < 1 || i > n_) return;
  for (int k = i; k < n_; ++k) SlotRef(k) = SlotRef(k + 1);
  SlotRef(n_).reset();
  --n_;
}

void TotalAnalyse_Simple_Class::SwitchItem(int a, int b) {
  // Out of range numbers raise an error here, where RemoveItem ignores them. Both are checked
  // before anything is swapped.
  CheckSubscript(a, kFirstSlot, kLastSlot);
  CheckSubscript(b, kFirstSlot, kLastSlot);
  std::swap(SlotRef(a), SlotRef(b));
}

// ---- binary record -----------------------------------------------------------------------------

void TotalAnalyse_Simple_Class::Save(Long callerVersion, int fileNumber) {
  // Made before anything that can fail, so the file is also closed when a copy cannot be read.
  CloseOnExit closer{fileNumber};
  // The copies are read before the record is begun: one that cannot be read leaves no record
  // broken off in the middle.
  const fs::path folder = TosProjectCopyFolder();
  std::vector<std::pair<std::string, std::string>> copies;
  for (const std::string& name : ListCopies(folder)) copies.emplace_back(name, ReadWholeFile(folder / name));
  Put(fileNumber, callerVersion);
  Put(fileNumber, kRecordVersion);
  WriteFileString(fileNumber, Name);
  Put(fileNumber, n_);
  // Slot 0 is stored as well, so n_ + 1 measures follow the count.
  for (int i = 0; i <= n_; ++i) Measures(i)->Save(kRecordVersion, fileNumber);
  // The repeated version values from here on hold places in the record; load reads past them, and
  // dropping one would shift everything behind it.
  Put(fileNumber, kRecordVersion);
  Put(fileNumber, static_cast<Integer>(copies.size()));
  Integer k = 0;
  for (const auto& [name, bytes] : copies) {
    Put(fileNumber, ++k);
    WriteFileString(fileNumber, name);
    Put(fileNumber, kRecordVersion);
    Put(fileNumber, kRecordVersion);
    // The length goes before the bytes because load has no other way to find where a copy ends.
    Put(fileNumber, static_cast<Long>(bytes.size()));
    PutRawBytes(fileNumber, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  Put(fileNumber, kRecordVersion);
  Put(fileNumber, kRecordVersion);
}

void TotalAnalyse_Simple_Class::load(Long, int fileNumber) {
  CloseOnExit closer{fileNumber};
  GetLong(fileNumber);  // caller version
  GetLong(fileNumber);  // record version: the fields are the same in every version
  const std::string name = ReadFileString(fileNumber);
  const Integer n = GetInteger(fileNumber);
  CheckNotPastEnd(fileNumber);
  // The count is checked before it sizes the vector and drives the loop, so a damaged record stops
  // here.
  if (n < 0 || n > kLastSlot) Raise(Err::SubscriptOutOfRange);
  std::vector<StoredMeasure> stored;
  stored.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) stored.push_back(ReadStoredMeasure(fileNumber));
  GetLong(fileNumber);  // marker
  const Integer f = GetInteger(fileNumber);
  CheckNotPastEnd(fileNumber);
  // No upper limit is needed, as each round checks the position and a count that is too high runs
  // into the end of the file.
  if (f < 0) Raise(Err::SubscriptOutOfRange);
  std::vector<std::pair<std::string, std::string>> copies;
  for (int k = 1; k <= f; ++k) {
    GetInteger(fileNumber);  // its number
    std::string copyName = ReadFileString(fileNumber);
    GetLong(fileNumber);
    GetLong(fileNumber);
    const Long length = GetLong(fileNumber);
    CheckNotPastEnd(fileNumber);
    if (!IsTosProjectCopyName(copyName)) {
      // A name with a folder part would be written outside the folder of the copies.
      throw RuntimeError(static_cast<int>(Err::BadFileNameOrNumber),
                         RuntimeError(Err::BadFileNameOrNumber).Description() + ": " + copyName,
                         "TotalAnalyse_Simple_Class.load");
    }
    // The length is compared with what is left before memory is set aside for it. In a file of
    // 1000 bytes with 900 already read, at most 100 is accepted.
    if (length < 0 || length > Lof(fileNumber) - (Seek(fileNumber) - 1)) Raise(Err::InputPastEndOfFile);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (length > 0) {
      GetRawBytes(fileNumber, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    }
    copies.emplace_back(std::move(copyName), std::move(bytes));
  }
  GetLong(fileNumber);
  GetLong(fileNumber);
  // The two closing values must be present too, so a record cut off just before them is refused
  // before anything has changed.
  CheckNotPastEnd(fileNumber);

  // The whole record is read: now the folder and the analysis change. The copies of the record
  // are written first, each replacing its file whole, so a failure leaves the older copies there.
  const fs::path folder = TosProjectCopyFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Raise(Err::PathNotFound);
  for (const auto& [copyName, bytes] : copies) {
    const AtomicWriteResult written = WriteFileAtomically(folder / copyName, bytes);
    if (!written) throw RuntimeError(static_cast<int>(Err::PathFileAccessError), written.message, "TotalAnalyse_Simple_Class.load");
  }
  // Copies that the record does not hold are removed only after all of its own are written. Names
  // are compared without regard to case, because a file system that ignores case may still list a
  // replaced file under its old spelling, and an exact comparison would then delete the copy just
  // written.
  for (const std::string& old : ListCopies(folder)) {
    const bool kept = std::any_of(copies.begin(), copies.end(), [&](const auto& c) { return Lower(c.first) == Lower(old); });
    // A copy that cannot be removed stays in the folder, and loading goes on.
    if (!kept) fs::remove(folder / old, ec);
  }

  Name = name;
  // The count can be set directly, since it was checked above and Measures(i) fills an empty slot.
  // Only the stored fields are overwritten; the others keep what the slot's measure already held.
  n_ = n;
  for (int i = 0; i <= n; ++i) {
    TotalAnalyse_Simple_Measure_Class& m = *Measures(i);
    const StoredMeasure& s = stored[static_cast<std::size_t>(i)];
    m.Name = s.Name;
    m.Index = s.Index;
    m.FileName = s.FileName;
    m.FilenameDir = s.FilenameDir;
    m.Description = s.Description;
    m.Cost = s.Cost;
    m.Maintenance = s.Maintenance;
    m.LifeTime = s.LifeTime;
  }
}

}  // namespace qn7
