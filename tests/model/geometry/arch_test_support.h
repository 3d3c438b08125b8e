#pragma once
// Shared helpers of the architecture-document tests: a fixture that starts from a fresh current
// document and shape-editor plan with scripted message boxes and a scratch folder, and a builder
// of hand-made block bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "app/program.h"
#include "common/coded_byte_string.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace qn7::test {

// What a read raised: its error number and description; 0 and "nothing raised" when it raised
// nothing.
struct Raised {
  int number = 0;
  std::string description = "nothing raised";
};
template <class Fn>
Raised RaisedBy(Fn&& fn) {
  try {
    fn();
  } catch (const RuntimeError& e) {
    return {e.Number(), e.Description()};
  }
  return {};
}

// Empty when the two byte strings are equal; else where they first differ, with some context,
// so that a failing comparison of whole files stays readable.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  auto hex = [](const std::string& s, std::size_t from) {
    std::string out;
    char buffer[4];
    for (std::size_t k = from; k < s.size() && k < from + 24; ++k) {
      std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(s[k]));
      out += buffer;
    }
    return out;
  };
  const std::size_t from = i >= 8 ? i - 8 : 0;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
         std::to_string(i) + "\n  " + hex(a, from) + "\n  " + hex(b, from);
}

// Hand-made stored bytes: coded texts, little-endian numbers.
class ArchBytes {
 public:
  ArchBytes& Text(std::string_view text) {
    bytes_ += EncodeCodedString(text);
    return *this;
  }
  ArchBytes& I16(int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    bytes_.push_back(static_cast<char>(u & 0xFF));
    bytes_.push_back(static_cast<char>(u >> 8));
    return *this;
  }
  ArchBytes& I32(long v) {
    const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
  }
  ArchBytes& F32(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
  }
  ArchBytes& Raw(std::string_view raw) {
    bytes_ += raw;
    return *this;
  }
  // Tagged values.
  ArchBytes& TagI16(std::string_view tag, int v) { return Text(tag).I16(v); }
  ArchBytes& TagI32(std::string_view tag, long v) { return Text(tag).I32(v); }
  ArchBytes& TagF32(std::string_view tag, float v) { return Text(tag).F32(v); }
  ArchBytes& TagText(std::string_view tag, std::string_view v) { return Text(tag).Text(v); }
  // A block header: identity, template name, kundnr, section limit, edit rights, owner, the 22
  // password bytes (as given) and the three further owners.
  ArchBytes& Header(std::string_view identity, std::string_view passwordBytes, int sectionLimit = 250) {
    Text(identity).Text("Mall").I32(42).I16(sectionLimit).I16(0).Text("Ägare");
    std::string pw(passwordBytes);
    pw.resize(22, '\x78');
    Raw(pw);
    return Text("O1").Text("O2").Text("O3");
  }

  const std::string& str() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

// The 22 stored bytes of an empty password (fill only).
inline std::string EmptyPasswordBytes() { return std::string(22, '\x78'); }

// Runs `body` with `path` open for Binary under a free file number, closing it afterwards.
template <class Body>
void WithBinaryFile(const std::filesystem::path& path, Body&& body, OpenAccess access = OpenAccess::Default) {
  const int fileNumber = FreeFile();
  Open(path.string(), OpenMode::Binary, fileNumber, access);
  try {
    body(fileNumber);
  } catch (...) {
    Close(fileNumber);
    throw;
  }
  Close(fileNumber);
}

class ArchTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }

  static void ResetAll() {
    ResetAllState();
    ResetProjectArchFile();
    ResetGraphMenu();
  }

  QN7ArchFile& Doc() { return ProjectArchFile(); }

  // Writes the current document's block to a file and returns the bytes.
  std::string WriteBlockBytes(QN7ArchFile& doc, std::string_view name = "block.bin") {
    const auto path = folder_ / name;
    std::filesystem::remove(path);
    WithBinaryFile(path, [&](int fn) { EXPECT_EQ(doc.Fileing(fn, "Save", 201800.0f), 0); });
    return ReadFile(path);
  }

  // Reads a block from the given bytes into doc and returns Fileing's result.
  Integer ReadBlockBytes(QN7ArchFile& doc, std::string_view bytes, std::string_view name = "in.bin") {
    const auto path = folder_ / name;
    WriteFile(path, bytes);
    Integer result = -99;
    WithBinaryFile(path, [&](int fn) { result = doc.Fileing(fn, "load", 201800.0f); }, OpenAccess::Read);
    return result;
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

}  // namespace qn7::test
