#include "model/supply/heat_plant_file.h"

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"

namespace qn7 {

namespace {

void CloseHeatPlantQuietly(int fileNumber) {
  try {
    Close(fileNumber);
  } catch (const RuntimeError&) {
  }
}

}  // namespace

bool WriteHeatPlantFile(const std::string& fileName) {
  const int fileNumber = FreeFile();
  try {
    // Output goes to a temporary file that replaces the old one only on Close.
    Open(fileName, OpenMode::Output, fileNumber);
    Print(fileNumber, {kHeatPlantHeader});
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
  return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string(".");
}

std::string OtherDecimalSign(std::string_view decimalSign) { return decimalSign == "." ? "," : "."; }

void HeatPlantFindValue(std::span<const std::string> lines, Integer readMax, Integer& pos, std::string_view key,
                        ValueRef value) {
  const Long keyLength = Len(key);
  const auto matches = [&](Long i) {
    if (i < 0 || static_cast<std::size_t>(i) >= lines.size()) return false;
    return Left(lines[static_cast<std::size_t>(i)], keyLength) == key;
  };
  Long found = -1;
  for (Long i = pos; i <= readMax && found < 0; ++i)
    if (matches(i)) found = i;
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
  std::string text = Mid(lines[static_cast<std::size_t>(found)], keyLength + 2);
  if (value.AsString() != nullptr) {
    value.Assign(Variant(text));
  } else {
    if (text.find(',') != std::string::npos && text.find('.') == std::string::npos) text = Replace(text, ",", ".");
    value.Assign(Variant(Val(text)));
  }
  pos = static_cast<Integer>(found + 1);
}

}  // namespace qn7
