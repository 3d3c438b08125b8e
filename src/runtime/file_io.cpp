#include "runtime/file_io.h"
#include "runtime/memory_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <system_error>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_lookup.h"
#include "runtime/file_thread_rule.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

struct FileHandle {
  OpenMode mode = OpenMode::Input;
  TextEncoding encoding = TextEncoding::Cp1252;
  bool canRead = false;
  bool canWrite = false;
  fs::path target;    // the file as opened (Output: where Close moves the content)
  fs::path identity;  // absolute, links resolved: tells whether two opens are the same file

  // Binary, Output (on the temporary file) and Append.
  std::FILE* fp = nullptr;
  std::int64_t pos = 0;  // 0-based position of the next read or write
  std::int64_t size = 0;
  bool needSeek = true;  // stdio's position may differ from pos, or the last operation differs
  bool lastWasRead = false;
  bool eof = false;  // Binary: the last Get could not read its whole value

  // Input, and Binary open for reading alone: the whole file, read at Open.
  std::string data;
  bool binaryInMemory = false;
  std::size_t readPos = 0;

  // Output.
  fs::path tempPath;
  bool failed = false;  // a write failed: Close keeps the old file

  int column = 0;  // Print #: characters since the last line end

  // Binary, when asked for: the bytes written since the last flush, which belong at heldAt on.
  bool holdWrites = false;
  std::unique_ptr<std::uint8_t[]> held;  // heldCapacity bytes, heldLength of them in use
  std::size_t heldCapacity = 0;
  std::size_t heldLength = 0;
  std::int64_t heldAt = 0;
};

// The file that holds its writes in memory, open for writing, that was last asked to: the values
// of a project file all go to it, and are put without a look-up each. Cleared when it closes.
struct HeldWriter {
  int fileNumber = 0;
  FileHandle* handle = nullptr;
};
HeldWriter heldWriter;

class FileTable {
 public:
  ~FileTable() {
    heldWriter = {};
    // Files left open at the end of the run are closed as the classic runtime closed them.
    for (auto& h : handles_) {
      if (!h) continue;
      try {
        Finish(*h);
      } catch (...) {
      }
      h.reset();
    }
  }
  std::unique_ptr<FileHandle>& Slot(int n) { return handles_[static_cast<std::size_t>(n)]; }
  std::array<std::unique_ptr<FileHandle>, kMaxFileNumber + 1>& All() { return handles_; }

  // Closes the stdio file and, for Output, moves the new content over the target.
  static void Finish(FileHandle& h);

 private:
  std::array<std::unique_ptr<FileHandle>, kMaxFileNumber + 1> handles_{};
};

FileTable& Table() {
  RequireFileAccess("The file table used");
  static FileTable table;
  return table;
}

[[noreturn]] void RaiseNumber(int number) { throw RuntimeError(number); }

// The handle when `fileNumber` is that file, else nullptr.
FileHandle* HeldWriterOf(int fileNumber) {
  RequireFileAccess("The file table used");
  return fileNumber == heldWriter.fileNumber ? heldWriter.handle : nullptr;
}

FileHandle& Handle(int n) {
  if (n < 1 || n > kMaxFileNumber) Raise(Err::BadFileNameOrNumber);
  auto& slot = Table().Slot(n);
  if (!slot) Raise(Err::BadFileNameOrNumber);
  return *slot;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// The classic error for a failed open of `p`, from the system's reason.
int ErrorForOpen(int err, const fs::path& p) {
  switch (err) {
    case ENOENT: {
      const fs::path parent = p.parent_path();
      return parent.empty() || Exists(parent) ? 53 : 76;
    }
    case ENOTDIR: return 76;
    case EACCES:
    case EPERM:
    case EROFS: return 70;
    case EISDIR: return 75;
    case EMFILE:
    case ENFILE: return 67;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return 61;
    case ENAMETOOLONG: return 52;
    default: return 75;
  }
}

std::FILE* OpenStdio(const fs::path& p, const char* how) {
  errno = 0;
#ifdef _WIN32
  std::wstring wm(how, how + std::strlen(how));
  return _wfopen(p.c_str(), wm.c_str());
#else
  return std::fopen(p.c_str(), how);
#endif
}

std::int64_t StdioSize(std::FILE* fp) {
  if (std::fseek(fp, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(fp);
  std::fseek(fp, 0, SEEK_SET);
  return end < 0 ? 0 : end;
}

std::string Decode(const FileHandle& h, std::string_view bytes) {
  return h.encoding == TextEncoding::Raw ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

std::string Encode(const FileHandle& h, std::string_view text) {
  return h.encoding == TextEncoding::Raw ? std::string(text) : Utf8ToCp1252(text);
}

void SeekStdio(FileHandle& h) {
  if (std::fseek(h.fp, static_cast<long>(h.pos), SEEK_SET) != 0) Raise(Err::DeviceIoError);
  h.needSeek = false;
}

// The largest file open for reading alone that is read whole at its Open.
constexpr std::int64_t kBinaryReadWhole = std::int64_t{64} << 20;

// Room for a whole project file, so that the bytes held are seldom copied to a larger block.
constexpr std::size_t kHeldStart = std::size_t{1} << 20;

// Writes the held bytes where they belong; false when the file took them not all.
bool FlushHeld(FileHandle& h) {
  if (h.heldLength == 0) return true;
  // A file in memory alone has nowhere to put what it holds.
  if (!h.fp) return false;
  h.needSeek = true;
  h.lastWasRead = false;
  const bool ok = std::fseek(h.fp, static_cast<long>(h.heldAt), SEEK_SET) == 0 &&
                  std::fwrite(h.held.get(), 1, h.heldLength, h.fp) == h.heldLength;
  h.heldLength = 0;
  if (!ok) std::clearerr(h.fp);
  return ok;
}

void FlushHeldOrRaise(FileHandle& h) {
  if (FlushHeld(h)) return;
  h.failed = true;
  Raise(Err::DiskFull);
}

// Room for `count` (> 0) bytes at the handle's position among the held bytes, the position moved
// past them: the held bytes are first written out when the position lies outside them, and moved
// to a larger block when the room is not there.
[[gnu::noinline]] std::uint8_t* HeldRoomElsewhere(FileHandle& h, std::size_t count) {
  const std::int64_t heldEnd = h.heldAt + static_cast<std::int64_t>(h.heldLength);
  if (h.heldLength == 0 || h.pos < h.heldAt || h.pos > heldEnd) {
    FlushHeldOrRaise(h);
    h.heldAt = h.pos;
  }
  const auto offset = static_cast<std::size_t>(h.pos - h.heldAt);
  const std::size_t end = offset + count;
  if (end > h.heldCapacity) {
    // Not zeroed: only bytes written are ever in use.
    const std::size_t capacity = std::max(end, std::max<std::size_t>(2 * h.heldCapacity, kHeldStart));
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    if (h.heldLength != 0) std::memcpy(grown.get(), h.held.get(), h.heldLength);
    h.held = std::move(grown);
    h.heldCapacity = capacity;
  }
  h.heldLength = std::max(h.heldLength, end);
  h.pos += static_cast<std::int64_t>(count);
  if (h.pos > h.size) h.size = h.pos;
  return h.held.get() + offset;
}

// The same in line for the common case, a position at or inside the held bytes with the room
// there: a project file's values are written one after the other.
inline std::uint8_t* HeldRoom(FileHandle& h, std::size_t count) {
  // A position before the held bytes is far beyond them unsigned.
  const auto offset = static_cast<std::size_t>(h.pos - h.heldAt);
  const std::size_t end = offset + count;
  if (h.heldLength == 0 || offset > h.heldLength || end > h.heldCapacity) [[unlikely]]
    return HeldRoomElsewhere(h, count);
  if (end > h.heldLength) h.heldLength = end;
  h.pos += static_cast<std::int64_t>(count);
  if (h.pos > h.size) h.size = h.pos;
  return h.held.get() + offset;
}

// Copies `count` (> 0) bytes; most writes are one value, and a copy of known width compiles to a move.
inline void CopyValueBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
  switch (count) {
    case 1: *to = *from; break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    case 8: std::memcpy(to, from, 8); break;
    default: std::memcpy(to, from, count); break;
  }
}

// Writes at the handle's position; a failure marks an Output file as failed and raises 61.
void WriteAt(FileHandle& h, const void* bytes, std::size_t count) {
  if (count == 0) return;
  if (h.holdWrites) {
    // One write of the whole at the end costs far less than a stdio call per value.
    CopyValueBytes(HeldRoom(h, count), static_cast<const std::uint8_t*>(bytes), count);
    return;
  }
  if (h.needSeek || h.lastWasRead) SeekStdio(h);
  h.lastWasRead = false;
  if (std::fwrite(bytes, 1, count, h.fp) != count) {
    std::clearerr(h.fp);
    h.needSeek = true;
    h.failed = true;
    Raise(Err::DiskFull);
  }
  h.pos += static_cast<std::int64_t>(count);
  if (h.pos > h.size) h.size = h.pos;
}

void FileTable::Finish(FileHandle& h) {
  if (!h.fp) return;
  bool ok = FlushHeld(h);
  ok = std::fflush(h.fp) == 0 && !std::ferror(h.fp) && ok;
  ok = std::fclose(h.fp) == 0 && ok;
  h.fp = nullptr;
  // A write that failed was reported when it failed (61); Close then only cleans up, so that an
  // error handler that closes the file is not hit by the same failure again.
  if (h.mode != OpenMode::Output) {
    if (!ok && h.canWrite && !h.failed) Raise(Err::DiskFull);
    return;
  }
  std::error_code ec;
  if (!ok || h.failed) {
    fs::remove(h.tempPath, ec);  // the old file stays as it was
    if (!h.failed) Raise(Err::DiskFull);
    return;
  }
  fs::path dest = h.target;
  if (fs::is_symlink(dest, ec)) {
    fs::path real = fs::canonical(dest, ec);
    if (!ec) dest = real;
  }
  ec.clear();
  if (fs::exists(dest, ec)) {
    const fs::perms old = fs::status(dest, ec).permissions();
    if (!ec) fs::permissions(h.tempPath, old, ec);
  }
  ec.clear();
  fs::rename(h.tempPath, dest, ec);
  if (ec) {
    std::error_code ignore;
    fs::remove(h.tempPath, ignore);
    RaiseNumber(ec.value() == EACCES || ec.value() == EPERM ? 70 : 75);
  }
}

fs::path TempPathBeside(const fs::path& target) {
  const std::string base = "." + target.filename().string() + ".~qn7-";
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "%08llx.tmp", static_cast<unsigned long long>(TempNameNumber() & 0xFFFFFFFFull));
  return target.parent_path() / (base + suffix);
}

// The path to open: separators converted, looked up without regard to case, and what is there.
// 52 for a name with wildcards (Windows refused them), 75 for an empty name.
fs::path FilePathOf(std::string_view text, fs::file_status& status) {
  if (text.empty()) Raise(Err::PathFileAccessError);
  if (text.find_first_of("*?") != std::string_view::npos) Raise(Err::BadFileNameOrNumber);
  return ResolvePathNoCase(ToNativePath(text), status);
}

// What a path is known to be by (`status`, when its status was looked at already: weakly_canonical
// looks at it first only to take canonical for a path that exists).
fs::path IdentityOf(const fs::path& p, const fs::file_status& status = fs::file_status()) {
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  if (ec) abs = p;
  fs::path canon = fs::exists(status) ? fs::canonical(abs, ec) : fs::weakly_canonical(abs, ec);
  return ec ? abs.lexically_normal() : canon;
}

// Two opens name the same file when their paths differ at most in letter case: an Output file
// does not exist under its name until Close, so the lookup cannot settle the spelling yet.
bool SameFile(const fs::path& a, const fs::path& b) { return NamesEqualNoCase(a.string(), b.string()); }

bool IsTextOutput(OpenMode m) { return m == OpenMode::Output || m == OpenMode::Append; }

FileHandle& BinaryHandle(int n) {
  FileHandle& h = Handle(n);
  if (h.mode != OpenMode::Binary) Raise(Err::BadFileMode);
  return h;
}

FileHandle& InputHandle(int n) {
  FileHandle& h = Handle(n);
  if (h.mode != OpenMode::Input) Raise(Err::BadFileMode);
  return h;
}

FileHandle& OutputHandle(int n) {
  FileHandle& h = Handle(n);
  if (!IsTextOutput(h.mode)) Raise(Err::BadFileMode);
  return h;
}

// Writes text bytes to an Output/Append file and keeps the Print column.
void WriteText(FileHandle& h, std::string_view bytes) {
  WriteAt(h, bytes.data(), bytes.size());
  const std::size_t lastBreak = bytes.find_last_of("\r\n");
  if (lastBreak == std::string_view::npos) {
    h.column += static_cast<int>(bytes.size());
  } else {
    h.column = static_cast<int>(bytes.size() - lastBreak - 1);
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void SkipLineEnd(const std::string& d, std::size_t& p) {
  if (p < d.size() && d[p] == '\r') {
    ++p;
    if (p < d.size() && d[p] == '\n') ++p;
  } else if (p < d.size() && d[p] == '\n') {
    ++p;
  }
}

// One Input # field, still in file bytes. `numeric`: an unquoted field also ends at a blank.
std::string ReadField(FileHandle& h, bool numeric) {
  const std::string& d = h.data;
  std::size_t& p = h.readPos;
  if (p >= d.size()) Raise(Err::InputPastEndOfFile);
  bool lineStart = p == 0 || IsLineEnd(d[p - 1]);
  for (;;) {
    while (p < d.size() && IsBlank(d[p])) ++p;
    if (p >= d.size()) return {};
    if (!IsLineEnd(d[p])) break;
    SkipLineEnd(d, p);
    if (lineStart) return {};  // a blank line is an empty field
    lineStart = true;          // the line end that closes a line after its last comma
  }
  std::string field;
  if (d[p] == '"') {
    ++p;
    const std::size_t close = d.find('"', p);
    const std::size_t end = close == std::string::npos ? d.size() : close;
    field.assign(d, p, end - p);
    p = close == std::string::npos ? d.size() : close + 1;
    while (p < d.size() && d[p] != ',' && !IsLineEnd(d[p])) ++p;
  } else {
    const std::size_t start = p;
    while (p < d.size() && d[p] != ',' && !IsLineEnd(d[p]) && !(numeric && IsBlank(d[p]))) ++p;
    std::size_t end = p;
    while (end > start && IsBlank(d[end - 1])) --end;
    field.assign(d, start, end - start);
  }
  while (p < d.size() && IsBlank(d[p])) ++p;
  if (p < d.size()) {
    if (d[p] == ',') {
      ++p;
    } else if (IsLineEnd(d[p])) {
      SkipLineEnd(d, p);
    }
  }
  return field;
}

bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// The number at the start of a field, read as Val reads it; "#TRUE#"/"#FALSE#" as -1/0.
double FieldNumber(std::string_view f) {
  std::size_t i = 0;
  while (i < f.size() && IsBlank(f[i])) ++i;
  f.remove_prefix(i);
  if (EqualsNoCaseAscii(f, "#TRUE#")) return -1.0;
  if (EqualsNoCaseAscii(f, "#FALSE#")) return 0.0;
  return Val(f);
}

template <class T>
T RoundToWhole(double v) {
  const double r = std::nearbyint(v);  // the default rounding: half to even
  if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
        r <= static_cast<double>(std::numeric_limits<T>::max()))) {
    Raise(Err::Overflow);
  }
  return static_cast<T>(r);
}

std::string TwoDigits(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

std::string DateLiteral(Date d) {
  const double serial = d.Serial();
  const bool hasDate = std::trunc(serial) != 0.0;
  const bool hasTime = serial != std::trunc(serial);
  std::string out;
  if (hasDate || !hasTime) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", Year(d), Month(d), Day(d));
    out += b;
  }
  if (hasTime) {
    if (!out.empty()) out += ' ';
    out += TwoDigits(Hour(d)) + ":" + TwoDigits(Minute(d)) + ":" + TwoDigits(Second(d));
  }
  return out;
}

std::string NumberText(double v, bool single) {
  return single ? Str(static_cast<float>(v)) : Str(v);
}

std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

}  // namespace

// ---- Table ----------------------------------------------------------------------------------

int FreeFile(int range) {
  const int first = range == 0 ? 1 : 256;
  const int last = range == 0 ? 255 : kMaxFileNumber;
  if (range != 0 && range != 1) Raise(Err::InvalidCall);
  for (int n = first; n <= last; ++n) {
    if (!Table().Slot(n)) return n;
  }
  RaiseNumber(67);
}

void Open(std::string_view path, OpenMode mode, int fileNumber, OpenAccess access, TextEncoding encoding) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) Raise(Err::BadFileNameOrNumber);
  auto& slot = Table().Slot(fileNumber);
  if (slot) Raise(Err::FileAlreadyOpen);

  fs::file_status status;
  const fs::path target = FilePathOf(path, status);
  if (fs::is_directory(status)) Raise(Err::PathFileAccessError);

  auto h = std::make_unique<FileHandle>();
  h->mode = mode;
  h->encoding = encoding;
  h->target = target;
  h->identity = IdentityOf(target, status);

  for (const auto& other : Table().All()) {
    if (other && SameFile(other->identity, h->identity) && (IsTextOutput(mode) || IsTextOutput(other->mode))) {
      Raise(Err::FileAlreadyOpen);
    }
  }

  switch (mode) {
    case OpenMode::Input: {
      if (access == OpenAccess::Write) Raise(Err::BadFileMode);
      std::FILE* fp = OpenStdio(target, "rb");
      if (!fp) RaiseNumber(ErrorForOpen(errno, target));
      char buf[65536];
      std::size_t got = 0;
      while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0) h->data.append(buf, got);
      const bool bad = std::ferror(fp) != 0;
      std::fclose(fp);
      if (bad) Raise(Err::DeviceIoError);
      h->canRead = true;
      h->size = static_cast<std::int64_t>(h->data.size());
      break;
    }
    case OpenMode::Output: {
      if (access == OpenAccess::Read) Raise(Err::BadFileMode);
      if (Exists(target)) {
        // A file that may not be written must not be replaced behind the user's back.
        std::FILE* probe = OpenStdio(target, "r+b");
        if (!probe) RaiseNumber(ErrorForOpen(errno, target));
        std::fclose(probe);
      }
      std::FILE* fp = nullptr;
      for (int attempt = 0; attempt < 16 && !fp; ++attempt) {
        h->tempPath = TempPathBeside(target);
        fp = OpenStdio(h->tempPath, "wbx");
        if (!fp && errno != EEXIST) break;
      }
      if (!fp) RaiseNumber(ErrorForOpen(errno, target));
      h->fp = fp;
      h->canWrite = true;
      break;
    }
    case OpenMode::Append: {
      if (access == OpenAccess::Read) Raise(Err::BadFileMode);
      std::FILE* fp = OpenStdio(target, "ab");
      if (!fp) RaiseNumber(ErrorForOpen(errno, target));
      h->fp = fp;
      h->size = StdioSize(fp);
      h->pos = h->size;
      h->canWrite = true;
      break;
    }
    case OpenMode::Binary: {
      std::FILE* fp = nullptr;
      if (access == OpenAccess::Read) {
        fp = OpenStdio(target, "rb");
        if (!fp) RaiseNumber(ErrorForOpen(errno, target));
        h->canRead = true;
        // A file only read is read whole, as Input is: its values are then taken from memory
        // (a project file is some thirty thousand of them). A very large one is read as it goes.
        const std::int64_t size = StdioSize(fp);
        if (size <= kBinaryReadWhole) {
          h->data.resize(static_cast<std::size_t>(size));
          const bool whole = std::fread(h->data.data(), 1, h->data.size(), fp) == h->data.size();
          std::fclose(fp);
          if (!whole) Raise(Err::DeviceIoError);
          h->binaryInMemory = true;
          h->size = size;
          break;
        }
      } else {
        fp = OpenStdio(target, "r+b");
        int err = errno;
        if (!fp && err == ENOENT) {
          const fs::path parent = target.parent_path();
          if (!parent.empty() && !Exists(parent)) Raise(Err::PathNotFound);
          fp = OpenStdio(target, "w+b");  // classic Binary creates a missing file
          err = errno;
        }
        if (!fp && access == OpenAccess::Default && (err == EACCES || err == EPERM || err == EROFS) &&
            Exists(target)) {
          fp = OpenStdio(target, "rb");
          if (fp) {
            h->canRead = true;
          } else {
            err = errno;
          }
        } else if (fp) {
          h->canRead = access != OpenAccess::Write;
          h->canWrite = true;
        }
        if (!fp) RaiseNumber(ErrorForOpen(err, target));
      }
      h->fp = fp;
      h->size = StdioSize(fp);
      break;
    }
  }
  slot = std::move(h);
}

void Close(int fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) Raise(Err::BadFileNameOrNumber);
  auto& slot = Table().Slot(fileNumber);
  if (!slot) return;
  if (heldWriter.fileNumber == fileNumber) heldWriter = {};
  std::unique_ptr<FileHandle> h = std::move(slot);
  FileTable::Finish(*h);
}

void CloseAll() {
  std::exception_ptr first;
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    try {
      Close(n);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

bool IsFileOpen(int fileNumber) {
  return fileNumber >= 1 && fileNumber <= kMaxFileNumber && Table().Slot(fileNumber) != nullptr;
}

bool IsPathOpen(std::string_view path) {
  if (path.empty()) return false;
  const fs::path id = IdentityOf(ResolvePathNoCase(ToNativePath(path)));
  for (const auto& h : Table().All()) {
    if (h && SameFile(h->identity, id)) return true;
  }
  return false;
}

bool Eof(int fileNumber) {
  const FileHandle& h = Handle(fileNumber);
  switch (h.mode) {
    case OpenMode::Input: return h.readPos >= h.data.size();
    case OpenMode::Binary: return h.eof;
    default: return true;  // classic: a file open for writing is always at its end
  }
}

Long Lof(int fileNumber) {
  const FileHandle& h = Handle(fileNumber);
  return static_cast<Long>(h.size);
}

Long Seek(int fileNumber) {
  const FileHandle& h = Handle(fileNumber);
  const std::int64_t bytes = h.mode == OpenMode::Input ? static_cast<std::int64_t>(h.readPos) : h.pos;
  return static_cast<Long>(bytes + 1);
}

void Seek(int fileNumber, Long position) {
  FileHandle& h = Handle(fileNumber);
  if (position < 1) Raise(Err::BadRecordNumber);
  switch (h.mode) {
    case OpenMode::Input:
      h.readPos = static_cast<std::size_t>(position - 1);
      if (h.readPos > h.data.size()) h.readPos = h.data.size();
      break;
    case OpenMode::Append:
      break;  // an appended file is always written at its end
    default:
      h.pos = position - 1;
      h.needSeek = true;
      h.column = 0;
      break;
  }
}

// ---- Binary ---------------------------------------------------------------------------------

namespace file_detail {

void PutBytes(int fileNumber, const std::uint8_t* bytes, std::size_t count) {
  if (FileHandle* held = HeldWriterOf(fileNumber)) {
    if (count != 0) CopyValueBytes(HeldRoom(*held, count), bytes, count);
    return;
  }
  FileHandle& h = BinaryHandle(fileNumber);
  if (!h.canWrite) Raise(Err::PathFileAccessError);
  if (h.holdWrites && count != 0) {
    CopyValueBytes(HeldRoom(h, count), bytes, count);
    return;
  }
  WriteAt(h, bytes, count);
}

template <std::size_t Width>
void PutValueBytes(int fileNumber, const std::uint8_t* bytes) {
  if (FileHandle* held = HeldWriterOf(fileNumber)) {
    std::memcpy(HeldRoom(*held, Width), bytes, Width);
    return;
  }
  FileHandle& h = BinaryHandle(fileNumber);
  if (!h.canWrite) Raise(Err::PathFileAccessError);
  if (h.holdWrites) {
    std::memcpy(HeldRoom(h, Width), bytes, Width);
    return;
  }
  WriteAt(h, bytes, Width);
}
template void PutValueBytes<1>(int, const std::uint8_t*);
template void PutValueBytes<2>(int, const std::uint8_t*);
template void PutValueBytes<4>(int, const std::uint8_t*);
template void PutValueBytes<8>(int, const std::uint8_t*);

std::uint8_t* HeldRoom(int fileNumber, std::size_t count) {
  if (FileHandle* held = HeldWriterOf(fileNumber)) return count == 0 ? nullptr : HeldRoom(*held, count);
  FileHandle& h = BinaryHandle(fileNumber);
  if (!h.canWrite) Raise(Err::PathFileAccessError);
  if (!h.holdWrites || count == 0) return nullptr;
  return HeldRoom(h, count);
}

std::size_t GetBytes(int fileNumber, std::uint8_t* bytes, std::size_t count) {
  FileHandle& h = BinaryHandle(fileNumber);
  if (!h.canRead) Raise(Err::PathFileAccessError);
  if (count == 0) return 0;
  if (h.binaryInMemory) {
    const std::size_t size = h.data.size();
    const std::size_t from = h.pos < 0 ? size : static_cast<std::size_t>(std::min<std::int64_t>(h.pos, static_cast<std::int64_t>(size)));
    const std::size_t got = std::min(count, size - from);
    if (got != 0) std::memcpy(bytes, h.data.data() + from, got);
    if (got < count) std::memset(bytes + got, 0, count - got);
    h.eof = got < count;
    h.pos += static_cast<std::int64_t>(count);
    return got;
  }
  FlushHeldOrRaise(h);
  if (h.needSeek || !h.lastWasRead) SeekStdio(h);
  h.lastWasRead = true;
  const std::size_t got = std::fread(bytes, 1, count, h.fp);
  if (got < count) {
    std::memset(bytes + got, 0, count - got);
    std::clearerr(h.fp);
    h.needSeek = true;
    h.eof = true;
  } else {
    h.eof = false;
  }
  h.pos += static_cast<std::int64_t>(count);
  return got;
}

namespace {
template <class U>
U LoadLE(const std::uint8_t* in) {
  U u = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) u = static_cast<U>(u | (static_cast<U>(in[i]) << (8 * i)));
  return u;
}
}  // namespace

void Decode(const std::uint8_t* in, Integer& v) { v = static_cast<Integer>(LoadLE<std::uint16_t>(in)); }
void Decode(const std::uint8_t* in, Long& v) { v = static_cast<Long>(LoadLE<std::uint32_t>(in)); }
void Decode(const std::uint8_t* in, float& v) { v = std::bit_cast<float>(LoadLE<std::uint32_t>(in)); }
void Decode(const std::uint8_t* in, double& v) { v = std::bit_cast<double>(LoadLE<std::uint64_t>(in)); }
void Decode(const std::uint8_t* in, Byte& v) { v = in[0]; }
void Decode(const std::uint8_t* in, bool& v) { v = LoadLE<std::uint16_t>(in) != 0; }

// The file number whose Single and Double reads must be finite; 0 for none.
int& FiniteOnlyFile() {
  static thread_local int file = 0;
  return file;
}

void NonFiniteRead(int fileNumber) {
  if (fileNumber != 0 && fileNumber == FiniteOnlyFile()) throw NotFiniteRead();
}

// The file number whose Single and Double writes must be finite; 0 for none.
int& FiniteWriteOnlyFile() {
  static thread_local int file = 0;
  return file;
}

void NonFiniteWrite(int fileNumber) {
  if (fileNumber != 0 && fileNumber == FiniteWriteOnlyFile()) throw NotFiniteWrite();
}

}  // namespace file_detail

FiniteReadsOnly::FiniteReadsOnly(int fileNumber) : previous_(file_detail::FiniteOnlyFile()) {
  file_detail::FiniteOnlyFile() = fileNumber;
}
FiniteReadsOnly::~FiniteReadsOnly() { file_detail::FiniteOnlyFile() = previous_; }

FiniteWritesOnly::FiniteWritesOnly(int fileNumber) : previous_(file_detail::FiniteWriteOnlyFile()) {
  file_detail::FiniteWriteOnlyFile() = fileNumber;
}
FiniteWritesOnly::~FiniteWritesOnly() { file_detail::FiniteWriteOnlyFile() = previous_; }

void Put(int fileNumber, Date value) { Put(fileNumber, value.Serial()); }

void Get(int fileNumber, Date& value) {
  double serial = 0.0;
  Get(fileNumber, serial);
  value = Date(serial);
}

void Put(int fileNumber, std::string_view text) {
  const std::string bytes = Utf8ToCp1252(text);
  file_detail::PutBytes(fileNumber, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void Get(int fileNumber, std::string& text) {
  std::string bytes(Utf8Length(text), '\0');
  file_detail::GetBytes(fileNumber, reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
  text = Cp1252ToUtf8(bytes);
}

void HoldWritesInMemory(int fileNumber) {
  FileHandle& h = BinaryHandle(fileNumber);
  h.holdWrites = true;
  if (h.canWrite) heldWriter = {fileNumber, &h};
}

MemoryFileBytes WrittenInMemory(const std::function<void(int fileNumber)>& body) {
  const int fileNumber = FreeFile();
  auto& slot = Table().Slot(fileNumber);
  slot = std::make_unique<FileHandle>();
  FileHandle& h = *slot;
  h.mode = OpenMode::Binary;
  h.canWrite = true;
  HoldWritesInMemory(fileNumber);
  MemoryFileBytes bytes;
  try {
    body(fileNumber);
    if (h.heldAt != 0 || h.size != static_cast<std::int64_t>(h.heldLength)) Raise(Err::DiskFull);
    bytes.size = h.heldLength;
    bytes.data = std::move(h.held);
  } catch (...) {
    h.heldLength = 0;
    Close(fileNumber);
    throw;
  }
  h.heldLength = 0;
  h.heldCapacity = 0;
  Close(fileNumber);
  return bytes;
}

void PutRawBytes(int fileNumber, std::span<const std::uint8_t> bytes) {
  file_detail::PutBytes(fileNumber, bytes.data(), bytes.size());
}

std::size_t GetRawBytes(int fileNumber, std::span<std::uint8_t> bytes) {
  return file_detail::GetBytes(fileNumber, bytes.data(), bytes.size());
}

void RequireFiniteSingles(int fileNumber, std::span<const std::uint8_t> bytes) {
  if (fileNumber == 0 || fileNumber != file_detail::FiniteOnlyFile()) return;
  for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
    float v = 0.0f;
    file_detail::Decode(bytes.data() + at, v);
    if (!std::isfinite(v)) file_detail::NonFiniteRead(fileNumber);
  }
}

// ---- Text input -----------------------------------------------------------------------------

std::string LineInput(int fileNumber) {
  FileHandle& h = InputHandle(fileNumber);
  const std::string& d = h.data;
  std::size_t& p = h.readPos;
  if (p >= d.size()) Raise(Err::InputPastEndOfFile);
  std::size_t end = d.find_first_of("\r\n", p);
  if (end == std::string::npos) end = d.size();
  std::string line = Decode(h, std::string_view(d).substr(p, end - p));
  p = end;
  SkipLineEnd(d, p);
  return line;
}

void Input(int fileNumber, std::string& value) {
  FileHandle& h = InputHandle(fileNumber);
  value = Decode(h, ReadField(h, false));
}

void Input(int fileNumber, float& value) {
  const double v = FieldNumber(ReadField(InputHandle(fileNumber), true));
  if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) Raise(Err::Overflow);
  value = static_cast<float>(v);
}

void Input(int fileNumber, Integer& value) {
  value = RoundToWhole<Integer>(FieldNumber(ReadField(InputHandle(fileNumber), true)));
}

// ---- Text output ----------------------------------------------------------------------------

void Print(int fileNumber, std::initializer_list<PrintItem> items, PrintEnd end) {
  FileHandle& h = OutputHandle(fileNumber);
  // The line is built first and written at once; the column is followed as it grows.
  std::string out;
  int column = h.column;
  auto emit = [&](std::string_view bytes) {
    out += bytes;
    const std::size_t lastBreak = bytes.find_last_of("\r\n");
    column = lastBreak == std::string_view::npos ? column + static_cast<int>(bytes.size())
                                                 : static_cast<int>(bytes.size() - lastBreak - 1);
  };
  const std::string& decimal = currentLocaleSigns().decimal;
  for (const PrintItem& item : items) {
    switch (item.kind()) {
      case PrintItem::Kind::Text: emit(Encode(h, item.text())); break;
      case PrintItem::Kind::Number: {
        // As Str, with the regional decimal sign (the classic print statement was regional).
        std::string s = NumberText(item.number(), item.isSingle());
        if (decimal != ".") {
          const std::size_t dot = s.find('.');
          if (dot != std::string::npos) s.replace(dot, 1, decimal);
        }
        emit(Encode(h, s + " "));
        break;
      }
      case PrintItem::Kind::Zone: emit(Spaces(14 - column % 14)); break;
      case PrintItem::Kind::Spaces: emit(Spaces(item.count())); break;
      case PrintItem::Kind::Column: {
        const int wanted = (item.count() < 1 ? 1 : item.count()) - 1;
        if (column > wanted) {
          emit("\r\n");
          emit(Spaces(wanted));
        } else {
          emit(Spaces(wanted - column));
        }
        break;
      }
    }
  }
  if (end == PrintEnd::NewLine) emit("\r\n");
  WriteText(h, out);
}

void Write(int fileNumber, std::initializer_list<WriteItem> items) {
  FileHandle& h = OutputHandle(fileNumber);
  std::string out;
  bool first = true;
  for (const WriteItem& item : items) {
    if (!first) out += ',';
    first = false;
    switch (item.kind()) {
      case WriteItem::Kind::Text:
        out += '"';
        out += Encode(h, item.text());
        out += '"';
        break;
      case WriteItem::Kind::Number: {
        std::string s = NumberText(item.number(), item.isSingle());
        if (!s.empty() && s.front() == ' ') s.erase(0, 1);
        out += s;
        break;
      }
      case WriteItem::Kind::Boolean: out += item.number() != 0.0 ? "#TRUE#" : "#FALSE#"; break;
      case WriteItem::Kind::DateValue: out += "#" + DateLiteral(Date(item.number())) + "#"; break;
      case WriteItem::Kind::Empty: break;
    }
  }
  out += "\r\n";
  WriteText(h, out);
}

std::uint64_t TempNameNumber() {
  // A count from a seed of the system's randomness, mixed (splitmix64): a seeding each name, or
  // of a large generator once, costs a backup's writer more than its names are worth.
  static std::atomic<std::uint64_t> count{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
  std::uint64_t z = count.fetch_add(0x9E3779B97F4A7C15ull, std::memory_order_relaxed) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace qn7
