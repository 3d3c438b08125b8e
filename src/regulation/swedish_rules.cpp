// The climate-link list and its file.
#include "regulation/swedish_rules.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Slot 0 passes as well: it is a valid index although no link in use is kept there.
bool InSlots(Integer index) { return index >= 0 && index < Swedish_Roules_Class::kSlots; }

// Variant type codes a stored count may carry.
constexpr Integer kVtInteger = 2, kVtLong = 3, kVtSingle = 4, kVtDouble = 5;

void Refuse(const std::string& file, const std::string& why) {
  MsgBox("Klimatlänkfilen kan inte läsas (" + why + "): " + file, vbOKOnly);
}

// Reads the count as the typed value it was stored as; false for a type a count cannot have.
bool ReadCount(int fn, Long& count) {
  // A type code comes first and decides how many bytes the value after it takes. StoredLinkFile
  // writes code 2 and an Integer; the other codes are accepted only when reading. For an unknown
  // code no value is read, because its size is not known.
  Integer tag = 0;
  Get(fn, tag);
  switch (tag) {
    case kVtInteger: { Integer v = 0; Get(fn, v); count = v; return true; }
    case kVtLong: { Long v = 0; Get(fn, v); count = v; return true; }
    case kVtSingle: { Single v = 0; Get(fn, v); count = CLng(v); return true; }
    case kVtDouble: { double v = 0; Get(fn, v); count = CLng(v); return true; }
    default: return false;
  }
}

}  // namespace

FileLink_Class& Swedish_Roules_Class::FileLink(Integer Index) {
  if (!InSlots(Index)) Raise(Err::SubscriptOutOfRange);
  return links_[static_cast<std::size_t>(Index)];
}

const FileLink_Class& Swedish_Roules_Class::FileLink(Integer Index) const {
  if (!InSlots(Index)) Raise(Err::SubscriptOutOfRange);
  return links_[static_cast<std::size_t>(Index)];
}

// Goes through the accessor above, so an index outside 0..255 raises the same error before
// anything is assigned.
void Swedish_Roules_Class::FileLink(Integer Index, const FileLink_Class& link) { FileLink(Index) = link; }

// ---- The climate-link list ------------------------------------------------------------------

std::string Swedish_Roules_Class::DefaultLinkFile() { return (AppDataFolder() / "QN7" / kLinkFileName).string(); }

void Swedish_Roules_Class::LoadLinkFile() {
  namespace fs = std::filesystem;
  const std::string own = DefaultLinkFile();
  std::error_code ec;
  // The user's own file wins whenever it exists. The result of reading it is not looked at, so if
  // it is refused the shipped file is not tried instead. With the error_code form, a path that
  // cannot be examined counts as no file and does not throw.
  if (fs::is_regular_file(own, ec)) {
    LoadLinkFile_(own);
    return;
  }
  const std::string shipped = (fs::path(popt().Adress().Climate().Dir) / kLinkFileName).string();
  if (fs::is_regular_file(shipped, ec)) {
    LoadLinkFile_(shipped);
    return;
  }
  MsgBox("Kan inte hitta klimat länk fil!", vbOKOnly);
}

bool Swedish_Roules_Class::LoadLinkFile_(const std::string& FullFileName) {
  // Read into a copy: a damaged file leaves the list as it was.
  std::vector<FileLink_Class> read;
  Long count = 0;
  Integer ask = 0;
  std::string fault;
  const int fn = FreeFile();
  Open(FullFileName, OpenMode::Binary, fn, OpenAccess::Read);
  // A RuntimeError while reading is turned into a fault text, so that Close below still runs and
  // the file number is released.
  try {
    if (!ReadCount(fn, count)) {
      fault = "okänd typ av antal";
    } else if (count < 0 || count > kSlots - 1) {
      fault = "fler länkar än " + std::to_string(kSlots - 1);
    } else {
      // One element more than the count, so that record n sits at index n as it does in links_;
      // element 0 stays empty.
      read.resize(static_cast<std::size_t>(count) + 1);
      for (Long n = 1; n <= count && fault.empty(); ++n) {
        FileLink_Class link;
        // Each record must give back its own position: with a count of 3 the calls have to return
        // 1, 2 and 3. The first mismatch sets `fault`, which ends the loop.
        if (link.LoadFile(fn) != n) fault = "post " + std::to_string(n) + " är skadad";
        read[static_cast<std::size_t>(n)] = std::move(link);
      }
      // BBR_Ask follows the last record, so this read has to keep the order in which
      // StoredLinkFile writes.
      if (fault.empty()) Get(fn, ask);
      // Reading past the end gives zeros, not an error: a file cut short is found by its length.
      if (fault.empty() && (Eof(fn) || Seek(fn) - 1 > Lof(fn))) fault = "filen är avkortad";
    }
  } catch (const RuntimeError&) {
    fault = "filen är avkortad";
  }
  Close(fn);
  if (!fault.empty()) {
    Refuse(FullFileName, fault);
    return false;
  }
  // Reached only without a fault, and the count is then 0..255 and fits an Integer. Links above
  // the count keep old content, which GetIndex does not reach because it stops at FileLink_NrOf.
  for (Long n = 1; n <= count; ++n) links_[static_cast<std::size_t>(n)] = std::move(read[static_cast<std::size_t>(n)]);
  FileLink_NrOf = static_cast<Integer>(count);
  BBR_Ask = ask;
  return true;
}

void Swedish_Roules_Class::StoredLinkFile(std::string& FullFileName) const {
  if (FullFileName.empty()) FullFileName = DefaultLinkFile();
  MsgBox("Filen lagras i mapp " + FullFileName, vbOKOnly);
  // FileLink_NrOf is a public field and may hold anything: 300 is written as 255 and -5 as 0, so
  // the stored count stays within what LoadLinkFile_ accepts.
  const Integer count = std::clamp<Integer>(FileLink_NrOf, 0, kSlots - 1);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(FullFileName).parent_path(), ec);
  std::filesystem::remove(FullFileName, ec);  // a shorter list must not keep the old tail
  const int fn = FreeFile();
  Open(FullFileName, OpenMode::Binary, fn);
  // The type code must precede the count, as ReadCount reads it first.
  Put(fn, kVtInteger);
  Put(fn, count);
  for (Integer n = 1; n <= count; ++n) links_[static_cast<std::size_t>(n)].StoreFile(fn, n);
  Put(fn, BBR_Ask);
  Close(fn);
}

Integer Swedish_Roules_Class::GetIndex(Long IdNr) const {
  if (IdNr >= kFirstUnlinkedId) return -1;
  // A count beyond the slots cannot hold more links than the slots.
  const Integer last = std::min<Integer>(FileLink_NrOf, kSlots - 1);
  // With duplicate id numbers the lowest position is returned. A count of 0 or less skips the loop
  // and gives -1.
  for (Integer n = 1; n <= last; ++n) {
    if (links_[static_cast<std::size_t>(n)].IdNr == IdNr) return n;
  }
  return -1;
}

Swedish_Roules_Class& SwedishRoules() {
  // The static reference is initialised by the lambda, so the file is read once and before a
  // caller gets the object. LoadLinkFile must not call SwedishRoules() itself, since entering this
  // initialisation again is undefined. If loading throws, the next call tries again on the same
  // object.
  static Swedish_Roules_Class& rules = [] () -> Swedish_Roules_Class& {
    static Swedish_Roules_Class made;
    made.LoadLinkFile();
    return made;
  }();
  return rules;
}

}  // namespace qn7
