/*
 * Writes and reads a text file through numbered files, finds values by key in lines already read,
 * and turns bytes into hexadecimal text and back. Binary records pass through a scratch file:
 * HeatPlantScratchWrite collects what a callback wrote so that HeatPlantHex can make it text, and
 * HeatPlantHexBytes restores the bytes that HeatPlantScratchRead hands to a reader. Errors raised
 * while such a file is in use become false or nullopt, but HeatPlantFindValue lets a failed
 * conversion through to its caller.
 */
#include "model/supply/heat_plant_file.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "platform/system_values.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/settings_startup.h"

namespace qn7 {

namespace {

// Used in catch blocks, where a second error from Close would otherwise escape in place of the
// failure result.
void CloseHeatPlantQuietly(int fileNumber) {
  try {
    Close(fileNumber);
  } catch (const RuntimeError&) {
  }
}

}  // namespace

bool WriteHeatPlantFile(const std::string& fileName, std::span<const std::string> lines) {
  const int fileNumber = FreeFile();
  try {
    // Output goes to a temporary file that replaces the old one only on Close.
    Open(fileName, OpenMode::Output, fileNumber);
    Print(fileNumber, {kHeatPlantHeader});
    for (const std::string& line : lines) Print(fileNumber, {line});
    Close(fileNumber);
    return true;
  } catch (const RuntimeError&) {
    CloseHeatPlantQuietly(fileNumber);
    return false;
  }
}

std::optional<std::vector<std::string>> ReadHeatPlantLines(const std::string& fileName) {
  const int fileNumber = FreeFile();
  try {
    Open(fileName, OpenMode::Input, fileNumber);
    std::vector<std::string> lines;
    while (!Eof(fileNumber)) {
      // Tested before each read, so 800 lines ending at the end of the file are accepted and one
      // more gives nullopt. The header line counts too.
      if (static_cast<Integer>(lines.size()) >= kHeatPlantMaxLine) {
        Close(fileNumber);
        return std::nullopt;
      }
      lines.push_back(LineInput(fileNumber));
    }
    Close(fileNumber);
    return lines;
  } catch (const RuntimeError&) {
    CloseHeatPlantQuietly(fileNumber);
    return std::nullopt;
  }
}

std::string SystemDecimalSign() {
  // The sign between the two digits of 1.1 written in the system's number format.
  const std::string text = CStr(1.1);
  // Drops the first and last character: "1,1" gives ",". A sign of several bytes survives whole.
  return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string(".");
}

std::string OtherDecimalSign(std::string_view decimalSign) { return decimalSign == "." ? "," : "."; }

void HeatPlantFindValue(std::span<const std::string> lines, Integer readMax, Integer& pos, std::string_view key,
                        ValueRef value) {
  const Long keyLength = Len(key);
  const auto matches = [&](Long i) {
    // Places outside the table simply do not match, so readMax may be larger than the table.
    if (i < 0 || static_cast<std::size_t>(i) >= lines.size()) return false;
    return Left(lines[static_cast<std::size_t>(i)], keyLength) == key;
  };
  Long found = -1;
  for (Long i = pos; i <= readMax && found < 0; ++i)
    if (matches(i)) found = i;
  // Wraps round to place 1 for keys that stand before the cursor. Keys asked for in file order are
  // found by the first loop without this second search.
  for (Long i = 1; i <= pos && found < 0; ++i)
    if (matches(i)) found = i;

  if (found < 0) {
    if (value.AsString() != nullptr)
      value.Assign(Variant(std::string("0")));
    else
      value.Assign(Variant(0.0));
    pos = 1;
    return;
  }
  // Mid counts from 1: for "Unit=4F" the key length is 4, so the text from position 6, "4F", is
  // taken.
  std::string text = Mid(lines[static_cast<std::size_t>(found)], keyLength + 2);
  if (value.AsString() != nullptr) {
    value.Assign(Variant(text));
  } else {
    // "12,5" becomes "12.5". A text holding both signs stays as it is, so Val stops at the comma.
    if (text.find(',') != std::string::npos && text.find('.') == std::string::npos) text = Replace(text, ",", ".");
    value.Assign(Variant(Val(text)));
  }
  // Moved only after the assignment, so a value that does not fit leaves pos where it was.
  pos = static_cast<Integer>(found + 1);
}

std::string HeatPlantHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xAF would be negative and index in front of the digit
    // table. Unsigned, it gives 10 and 15, "AF".
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0F];
  }
  return hex;
}

std::optional<std::string> HeatPlantHexBytes(std::string_view hex) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  // Empty text counts as invalid here, not as zero bytes.
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "4F" gives 4 * 16 + 15 = 79.
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

namespace {

// A new name in the program's temporary folder; another running program never meets it.
std::filesystem::path HeatPlantScratchPath() {
  const std::string& folder = settingsStartupState().Ps_TempFolder;
  const std::filesystem::path dir = folder.empty() ? TempFolder() : std::filesystem::path(folder);
  std::random_device seed;
  // Two draws fill 64 bits, which become 16 hexadecimal digits of the name. Their byte order does
  // not matter, as the name is not read back.
  const std::uint64_t tag = (static_cast<std::uint64_t>(seed()) << 32) ^ seed();
  return dir / ("qn7_heatplant_" + HeatPlantHex(std::string_view(reinterpret_cast<const char*>(&tag), sizeof tag)) +
                ".tmp");
}

// Opens a scratch file, runs `body` on it and removes it, whatever happens.
template <class Body>
bool WithHeatPlantScratch(const Body& body) {
  const std::filesystem::path path = HeatPlantScratchPath();
  const int fileNumber = FreeFile();
  bool done = false;
  try {
    Open(path.string(), OpenMode::Binary, fileNumber, OpenAccess::ReadWrite);
    done = body(fileNumber);
    // Closed before the removal below, because some systems refuse to delete an open file.
    Close(fileNumber);
  } catch (const std::exception&) {
    CloseHeatPlantQuietly(fileNumber);
    done = false;
  }
  std::error_code ignore;
  // The error_code form does not throw, so a file that cannot be deleted leaves the result
  // unchanged.
  std::filesystem::remove(path, ignore);
  return done;
}

}  // namespace

std::optional<std::string> HeatPlantScratchWrite(const std::function<void(int fileNumber)>& write) {
  std::string bytes;
  const bool done = WithHeatPlantScratch([&](int fileNumber) {
    write(fileNumber);
    // The size is taken after the callback has written. The position then goes back to 1, the
    // first byte, and a short read counts as failure.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(Lof(fileNumber)));
    Seek(fileNumber, 1);
    if (GetRawBytes(fileNumber, buffer) != buffer.size()) return false;
    bytes.assign(buffer.begin(), buffer.end());
    return true;
  });
  if (!done) return std::nullopt;
  return bytes;
}

bool HeatPlantScratchRead(std::string_view bytes, const std::function<void(int fileNumber)>& read) {
  return WithHeatPlantScratch([&](int fileNumber) {
    const std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
    PutRawBytes(fileNumber, buffer);
    Seek(fileNumber, 1);
    // The record goes into a unit of the project, whose reader refuses a value that is no number.
    const FiniteReadsOnly finite(fileNumber);
    read(fileNumber);
    // Seek gives the next position counted from 1: after 10 bytes it is 11, and 11 - 1 must equal
    // the size. A reader that stops early therefore fails.
    return Seek(fileNumber) - 1 == static_cast<Long>(bytes.size());
  });
}

}  // namespace qn7
