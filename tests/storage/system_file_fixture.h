#pragma once
// Scripted file dialogs and a counted calculation run, for
// the tests of the climate-control and heating-system files.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "settings/binary_primitives.h"
#include "storage/storage_links.h"

namespace qn7::test {

// Typed values as the system files store them: each value, then the check word 999.
class TypedBytes {
 public:
  TypedBytes& I16(int v) { return Raw(Le(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2)).Check(); }
  TypedBytes& I32(long v) { return Raw(Le(static_cast<std::uint32_t>(static_cast<std::int32_t>(v)), 4)).Check(); }
  TypedBytes& F32(float v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    return Raw(Le(u, 4)).Check();
  }
  TypedBytes& B(bool v) { return I16(v ? -1 : 0); }
  TypedBytes& S(std::string_view text) { return Raw(CodeStringBytes(text)).Check(); }
  TypedBytes& Raw(std::string_view raw) {
    bytes_ += raw;
    return *this;
  }
  const std::string& str() const { return bytes_; }

 private:
  static std::string Le(std::uint32_t u, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
    return out;
  }
  TypedBytes& Check() {
    bytes_ += Le(999, 2);
    return *this;
  }
  std::string bytes_;
};

class SystemFileTestParts {
 protected:
  SystemFileTestParts() : previousDialogs_(setCommonDialogs(&dialogs)), previousLinks_(storageLinks()) {
    storageLinks().Recalculate = [this] { ++runs; };
  }
  ~SystemFileTestParts() {
    setCommonDialogs(previousDialogs_);
    storageLinks() = previousLinks_;
  }

  ScriptedDialogs dialogs;
  int runs = 0;

 private:
  CommonDialogs* previousDialogs_;
  StorageLinks previousLinks_;
};

}  // namespace qn7::test
