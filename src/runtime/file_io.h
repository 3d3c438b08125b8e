#pragma once
// Files by number, as the classic runtime kept them: one program-wide table of file numbers
// 1..511, files opened for Input, Output, Append or Binary, typed Get/Put at the shared position,
// Line Input, Input #, Print # and Write #. Errors are RuntimeErrors with the classic numbers.
//
// Behaviour worth knowing (the stored files and their readers rely on it):
// - Binary: values back to back, little-endian, no padding. A Get that reaches past the end of
//   the file raises no error: the bytes that exist are read, the rest of the value is zero
//   (so a value read wholly beyond the end is 0, a string of NULs), and the position moves on by
//   the value's full width. EOF is true exactly when the last Get could not read its whole value;
//   reaching the last byte with a complete Get leaves it false. Only Get changes it.
// - Opening for Binary never shortens a file (an old tail behind new content stays) and creates
//   a missing file unless the access is Read (then 53).
// - Input: EOF is true when no character remains; the line end after the last line is read with
//   that line, so a file ending in CR LF is at EOF after its last Line Input. Lines end at CR LF,
//   LF or CR. Reading at EOF raises 62.
// - Output: written to a temporary file beside the target and moved over it on Close, so the old
//   file stays whole until the new one is complete; a write failure (61) discards the new content
//   and leaves the old file as it was. Append writes at the end of the file in place.
// - Text is UTF-8 in memory and Windows-1252 in the file unless the file was opened with
//   TextEncoding::Raw (bytes pass unchanged both ways). Binary strings are always converted.
// - Paths accept "\" and "/" and are looked up without regard to case (runtime/file_lookup.h).
#include "runtime/print_end.h"
#include <bit>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/date.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

enum class OpenMode { Input, Output, Append, Binary };
// Default for Binary tries read-write (creating a missing file) and falls back to read-only for a
// file that may not be written, as the classic runtime did.
enum class OpenAccess { Default, Read, Write, ReadWrite };
enum class TextEncoding { Cp1252, Raw };

constexpr int kMaxFileNumber = 511;

// The lowest free file number: range 0 looks in 1..255, range 1 in 256..511. 67 when none is free.
int FreeFile(int range = 0);

// 52 bad number (outside 1..511) or bad name, 55 number in use or the file already open for
// Output/Append (or opened for Output/Append while open at all), 53 missing file to read,
// 76 missing folder, 70 no permission, 75 a folder or other path/file access failure.
void Open(std::string_view path, OpenMode mode, int fileNumber, OpenAccess access = OpenAccess::Default,
          TextEncoding encoding = TextEncoding::Cp1252);
// Close of a number that is not open does nothing, as classic. An Output file is committed here;
// if its content cannot be written, the old file stays, the number is freed and 61 is raised.
void Close(int fileNumber);
void CloseAll();  // the classic `Reset` and `Close` without numbers
bool IsFileOpen(int fileNumber);
// Whether the file at `path` is open under any number (Kill, Name and FileCopy refuse it, as the
// classic runtime did).
bool IsPathOpen(std::string_view path);

bool Eof(int fileNumber);
Long Lof(int fileNumber);
Long Seek(int fileNumber);                  // the 1-based position of the next read or write
void Seek(int fileNumber, Long position);   // 63 for a position below 1

// ---- Binary access --------------------------------------------------------------------------

// The value types Get and Put know by width: Integer 2, Long 4, Single 4, Double 8, Byte 1,
// Boolean 2 (0 / -1; any non-zero reads as true). A plain `int` is none of them on purpose.
template <class T>
concept BinaryValue = std::same_as<T, Integer> || std::same_as<T, Long> || std::same_as<T, float> ||
                      std::same_as<T, double> || std::same_as<T, Byte> || std::same_as<T, bool>;

namespace file_detail {
void PutBytes(int fileNumber, const std::uint8_t* bytes, std::size_t count);
// PutBytes of one value of `Width` (1, 2, 4 or 8) bytes: a project file writes thousands, and a
// copy of known width is a move rather than a call.
template <std::size_t Width>
void PutValueBytes(int fileNumber, const std::uint8_t* bytes);
// Reads up to `count` bytes, zero-fills the rest, returns how many came from the file.
std::size_t GetBytes(int fileNumber, std::uint8_t* bytes, std::size_t count);
template <BinaryValue T>
constexpr std::size_t WidthOf() {
  return std::same_as<T, bool> ? 2 : sizeof(T);
}
// Binary: room for `count` bytes at the position of a file whose writes are held in memory
// (HoldWritesInMemory), the position moved past them, for the caller to write every one of them
// before the file's next operation; nullptr when the file writes at once (or count is 0).
std::uint8_t* HeldRoom(int fileNumber, std::size_t count);
// Little-endian, whatever the machine's order: in line, as every value written passes here.
template <class U>
void StoreLE(U u, std::uint8_t* out) {
  for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFFu);
}
inline void Encode(Integer v, std::uint8_t* out) { StoreLE(static_cast<std::uint16_t>(v), out); }
inline void Encode(Long v, std::uint8_t* out) { StoreLE(static_cast<std::uint32_t>(v), out); }
inline void Encode(float v, std::uint8_t* out) { StoreLE(std::bit_cast<std::uint32_t>(v), out); }
inline void Encode(double v, std::uint8_t* out) { StoreLE(std::bit_cast<std::uint64_t>(v), out); }
inline void Encode(Byte v, std::uint8_t* out) { out[0] = v; }
inline void Encode(bool v, std::uint8_t* out) { Encode(v ? kTrue16 : kFalse16, out); }
void Decode(const std::uint8_t* in, Integer& v);
void Decode(const std::uint8_t* in, Long& v);
void Decode(const std::uint8_t* in, float& v);
void Decode(const std::uint8_t* in, double& v);
void Decode(const std::uint8_t* in, Byte& v);
void Decode(const std::uint8_t* in, bool& v);
// A Single or Double read that is no number: raises 6 while the file reads finite values only.
void NonFiniteRead(int fileNumber);
// The same of a Single or Double put while the file writes finite values only.
void NonFiniteWrite(int fileNumber);
}  // namespace file_detail

// Error 6 for a Single or Double read that is no number, of a type of its own: a reader can tell the
// user that the file is damaged rather than that a number overflowed.
class NotFiniteRead : public RuntimeError {
 public:
  NotFiniteRead() : RuntimeError(Err::Overflow) {}
};

// While one lives, a Single or Double that is no number (NaN, an infinity) read from `fileNumber`
// raises NotFiniteRead: a reader of files that no writer stores such a value in refuses a damaged
// one whole, wherever in its records the value lies. Scopes nest.
class FiniteReadsOnly {
 public:
  explicit FiniteReadsOnly(int fileNumber);
  ~FiniteReadsOnly();
  FiniteReadsOnly(const FiniteReadsOnly&) = delete;
  FiniteReadsOnly& operator=(const FiniteReadsOnly&) = delete;

 private:
  int previous_;
};

// Error 6 for a Single or Double put that is no number while FiniteWritesOnly holds for the file.
class NotFiniteWrite : public RuntimeError {
 public:
  NotFiniteWrite() : RuntimeError(Err::Overflow) {}
};

// While one lives, a Single or Double that is no number put to `fileNumber` raises NotFiniteWrite
// before its bytes are written: a writer whose reader (FiniteReadsOnly) would refuse the file
// stops instead, and a file written whole only (WriteSystemFile) is left as it was. Scopes nest.
class FiniteWritesOnly {
 public:
  explicit FiniteWritesOnly(int fileNumber);
  ~FiniteWritesOnly();
  FiniteWritesOnly(const FiniteWritesOnly&) = delete;
  FiniteWritesOnly& operator=(const FiniteWritesOnly&) = delete;

 private:
  int previous_;
};

template <BinaryValue T>
void Put(int fileNumber, T value) {
  if constexpr (std::same_as<T, float> || std::same_as<T, double>)
    if (!std::isfinite(value)) file_detail::NonFiniteWrite(fileNumber);
  std::uint8_t b[8];
  file_detail::Encode(value, b);
  file_detail::PutValueBytes<file_detail::WidthOf<T>()>(fileNumber, b);
}

template <BinaryValue T>
void Get(int fileNumber, T& value) {
  std::uint8_t b[8];
  file_detail::GetBytes(fileNumber, b, file_detail::WidthOf<T>());
  file_detail::Decode(b, value);
  if constexpr (std::same_as<T, float> || std::same_as<T, double>)
    if (!std::isfinite(value)) file_detail::NonFiniteRead(fileNumber);
}

// Arrays: the elements one after the other, as a whole-array Get/Put wrote them; Put is defined
// after PutFilledBytes.
template <BinaryValue T>
void Put(int fileNumber, std::span<const T> values);
template <BinaryValue T>
void Get(int fileNumber, std::span<T> values) {
  for (T& v : values) Get(fileNumber, v);
}

// Date: 8 bytes, the serial as a Double.
void Put(int fileNumber, Date value);
void Get(int fileNumber, Date& value);

// A variable-length string: Put writes its characters only (no length); Get reads as many bytes
// as the string has characters and replaces them.
void Put(int fileNumber, std::string_view text);
inline void Put(int fileNumber, const std::string& text) { Put(fileNumber, std::string_view(text)); }
inline void Put(int fileNumber, const char* text) { Put(fileNumber, std::string_view(text)); }
void Get(int fileNumber, std::string& text);

// Binary: the writes from here on are kept in memory and reach the file at Close (or before the
// next Get), at the places they were written to; a failure to write them raises 61 there.
void HoldWritesInMemory(int fileNumber);

// Raw bytes at the position, without conversion. GetRawBytes returns the count read from the file
// (the rest of the buffer is zeroed).
void PutRawBytes(int fileNumber, std::span<const std::uint8_t> bytes);
// `count` bytes at the position that `fill(bytes)` writes, every one of them and without
// throwing: into the held bytes themselves when the file holds its writes, else into a block of
// its own that is then written.
template <class Fill>
void PutFilledBytes(int fileNumber, std::size_t count, Fill&& fill) {
  static_assert(noexcept(fill(static_cast<std::uint8_t*>(nullptr))), "a fill that throws would leave unset bytes");
  if (std::uint8_t* room = file_detail::HeldRoom(fileNumber, count)) {
    fill(room);
    return;
  }
  if (count == 0) return;
  const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(count);
  fill(bytes.get());
  file_detail::PutBytes(fileNumber, bytes.get(), count);
}
// The array in one stretch: its bytes are those of each value put in turn, at a stretch's cost
// rather than a write's per value.
template <BinaryValue T>
void Put(int fileNumber, std::span<const T> values) {
  constexpr std::size_t width = file_detail::WidthOf<T>();
  if constexpr (std::same_as<T, float> || std::same_as<T, double>)
    for (const T& v : values)
      if (!std::isfinite(v)) file_detail::NonFiniteWrite(fileNumber);
  PutFilledBytes(fileNumber, values.size() * width, [values](std::uint8_t* out) noexcept {
    for (const T& v : values) {
      file_detail::Encode(v, out);
      out += width;
    }
  });
}
std::size_t GetRawBytes(int fileNumber, std::span<std::uint8_t> bytes);
// Singles back to back that came from `fileNumber` as raw bytes, to be decoded in memory: they
// answer to FiniteReadsOnly as a Get of each would.
void RequireFiniteSingles(int fileNumber, std::span<const std::uint8_t> bytes);

// ---- Text input -----------------------------------------------------------------------------

// Line Input #: the next line without its line end. 62 at EOF.
std::string LineInput(int fileNumber);

// Input #: the next field. Blanks before a field are skipped; a field in double quotes keeps its
// commas and blanks and anything after its closing quote up to the delimiter is dropped; an
// unquoted text field ends at a comma or line end, its trailing blanks dropped; a number field
// also ends at a blank. A blank line is an empty field; a line end right after a comma is not.
// 62 when nothing at all is left.
void Input(int fileNumber, std::string& value);
// Numbers are read with "." as decimal sign from the start of the field (trailing text ignored,
// no number gives 0); "#TRUE#" / "#FALSE#" give -1 / 0. Integer rounds half to even and raises 6
// when out of range.
void Input(int fileNumber, float& value);
void Input(int fileNumber, Integer& value);

// ---- Text output ----------------------------------------------------------------------------

// One item of a Print # list. Items follow each other directly (the classic ";"); Comma() moves
// to the next print zone of 14 columns; Spc(n) writes n blanks; Tab(n) moves to column n (on the
// next line when already past it). Numbers are written as Str gives them: a blank for the sign
// of a non-negative number, and a blank behind every number; Booleans as "True" / "False".
class PrintItem {
 public:
  enum class Kind { Text, Number, Zone, Spaces, Column };

  PrintItem(std::string_view text) : kind_(Kind::Text), text_(text) {}
  PrintItem(const std::string& text) : kind_(Kind::Text), text_(text) {}
  PrintItem(const char* text) : kind_(Kind::Text), text_(text) {}
  PrintItem(bool value) : kind_(Kind::Text), text_(value ? "True" : "False") {}
  PrintItem(double value) : kind_(Kind::Number), number_(value) {}
  PrintItem(float value) : kind_(Kind::Number), number_(value), single_(true) {}
  PrintItem(Integer value) : kind_(Kind::Number), number_(value) {}
  PrintItem(Long value) : kind_(Kind::Number), number_(value) {}
  PrintItem(std::int64_t value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}

  static PrintItem Comma() { return PrintItem(Kind::Zone, 0); }
  static PrintItem Spc(int count) { return PrintItem(Kind::Spaces, count); }
  static PrintItem Tab(int column) { return PrintItem(Kind::Column, column); }

  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  double number() const { return number_; }
  bool isSingle() const { return single_; }
  int count() const { return count_; }

 private:
  PrintItem(Kind kind, int count) : kind_(kind), count_(count) {}
  Kind kind_;
  std::string_view text_;
  double number_ = 0.0;
  bool single_ = false;
  int count_ = 0;
};

// PrintEnd::None: the classic trailing ";" (or "," after Comma()).

// Print #n, items  (CR LF at the end unless `end` is None). Print #n alone writes CR LF.
void Print(int fileNumber, std::initializer_list<PrintItem> items = {}, PrintEnd end = PrintEnd::NewLine);

// One item of a Write # list: texts in double quotes, numbers without blanks and with "." as
// decimal sign, Booleans #TRUE# / #FALSE#, dates #yyyy-mm-dd hh:nn:ss#, Empty nothing.
class WriteItem {
 public:
  enum class Kind { Text, Number, Boolean, DateValue, Empty };

  WriteItem(std::string_view text) : kind_(Kind::Text), text_(text) {}
  WriteItem(const std::string& text) : kind_(Kind::Text), text_(text) {}
  WriteItem(const char* text) : kind_(Kind::Text), text_(text) {}
  WriteItem(bool value) : kind_(Kind::Boolean), number_(value ? 1 : 0) {}
  WriteItem(double value) : kind_(Kind::Number), number_(value) {}
  WriteItem(float value) : kind_(Kind::Number), number_(value), single_(true) {}
  WriteItem(Integer value) : kind_(Kind::Number), number_(value) {}
  WriteItem(Long value) : kind_(Kind::Number), number_(value) {}
  WriteItem(std::int64_t value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}
  WriteItem(Date value) : kind_(Kind::DateValue), number_(value.Serial()) {}

  static WriteItem Empty() { return WriteItem(); }

  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  double number() const { return number_; }
  bool isSingle() const { return single_; }

 private:
  WriteItem() : kind_(Kind::Empty) {}
  Kind kind_;
  std::string_view text_;
  double number_ = 0.0;
  bool single_ = false;
};

// A number for a temporary file's name: another at each call, and unlike another process's.
std::uint64_t TempNameNumber();

// Write #n, items: the items separated by commas, then CR LF.
void Write(int fileNumber, std::initializer_list<WriteItem> items = {});

}  // namespace qn7
