#pragma once
// The printed-form header: up to 30 labelled fields printed at the top of form-sheet printouts
// (field i in column i / 10, row i % 10), with the captions and texts of the eleven project
// identification fields. The tables live in the settings object (BlanketHeader,
// BlanketHeaderVisible, BlanketHeaderIndex, BlanketHeaderMLine, BlanketOriginal,
// BlanketOriginalLog); ResetBlanket, Standard_Header, LoadHeader and StoreHeader keep them.
//
// Header file (.qn7head), text lines ended by CR LF in Windows-1252:
//   11 captions (BlanketOriginal 0..10);
//   per field 0..29: caption (text), visible, content, parameter 1, parameter 2, multi-line
//   (numbers written as " 5 " / "-3 ");
//   complete files only: per identification field 11..21 its text and DontChange value.
// A plain file has 191 lines, a complete one 213.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ProgramSettings;

inline constexpr const char* kHeaderFileExtension = ".qn7head";
inline constexpr int kHeaderFields = 30;
inline constexpr int kIdentificationFields = 11;
inline constexpr int kHeaderPlainLines = 191;
inline constexpr int kHeaderCompleteLines = 213;

// Content numbers of a header field (BlanketHeaderIndex(i, 0)).
inline constexpr Integer kHeaderContentFileName = 0;
inline constexpr Integer kHeaderContentEditStamp = 1;
inline constexpr Integer kHeaderContentBuildingType = 2;
inline constexpr Integer kHeaderContentProjectValue = 3;
inline constexpr Integer kHeaderContentFirstIdentification = 4;   // 4..14: identification field c - 4
inline constexpr Integer kHeaderContentChosenValue = 15;

// A copy of the header tables, so that a header file is read whole before any table changes.
struct FormHeaderTables {
  std::array<std::string, 22> original{};
  std::array<Integer, 22> originalLog{};
  std::array<std::string, kHeaderFields> header{};
  std::array<Integer, kHeaderFields> visible{};
  std::array<std::array<Integer, 3>, kHeaderFields> index{};
  std::array<Integer, kHeaderFields> multiLine{};

  static FormHeaderTables Of(const ProgramSettings& settings);
  void ApplyTo(ProgramSettings& settings) const;
};

}  // namespace qn7
