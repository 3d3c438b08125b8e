#pragma once
// The layer table's list: up to twelve layers, each with its own U-value. A layer is one of four
// types: a plain layer (U = 1/R with R = thickness / lambda), a layer with studs (the studs' share
// and the insulation side conduct in parallel), a layer of known U-value (as typed) and an air
// gap given by its resistance Ri (U = 1/Ri). A layer without a resistance has U 0.
//
// A layer table file keeps the list and the number of rows shown: UTF-8 text, one line each for
// the marker "QN7 skikttabell 1", the row count (1..12) and the twelve layers (their fields
// separated by tabs: nr, type, thickness, lambda, lambda mode, stud share, stud lambda, stud
// lambda mode, Ri, U, mark, name, lambda label, stud lambda label; numbers with "."; a backslash,
// tab, CR or LF inside a text as \\, \t, \r, \n).
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

inline constexpr Integer kUValLayerPlain = 0;
inline constexpr Integer kUValLayerStuds = 1;
inline constexpr Integer kUValLayerKnownU = 2;
inline constexpr Integer kUValLayerAirGap = 3;

class UValLayer {
 public:
  Integer nr = 0;
  std::string Name;
  Integer TypeOfLayer = kUValLayerPlain;
  Single Thickness = 0;   // mm
  Single Lambda = 0;      // W/(m K)
  Integer Lambda_M = 0;   // 1 while Lambda comes from the value list
  std::string Lambda_Str;
  Single Regelandel = 0;  // stud share 0..1
  Single RegelLambda = 0; // W/(m K)
  Integer RegelLambda_M = 0;
  std::string RegelLambda_Str;
  Single Ri = 0;          // m²K/W
  Single U_Value = 0;     // W/(m² K)
  Integer Chk = 0;

  void Calc();
};

class UValLayerList {
 public:
  static constexpr int kMaxLayers = 12;
  UValLayerList();

  Integer UVal_Layer_Nr = kMaxLayers;
  // Layer i, 1..12; error 9 outside.
  UValLayer& UVal_Layer(int i);
  const UValLayer& UVal_Layer(int i) const;
  // Exchanges the entries at a and b (their marks and numbers too); error 9 outside 1..12.
  void ChangeRow(int a, int b);
  // Moves the marked layers (Chk 1) of the first n one place down (towards n) or up, testing the
  // places from the far end: a marked layer trades places with its neighbour whatever that holds,
  // so a mark on the last place (down) or the first (up) moves nothing by itself.
  void MoveMarkedRows(int n, bool down);

 private:
  std::array<UValLayer, kMaxLayers> layers_{};
};

// The file's text for the list with `rows` rows shown (limited to 1..12).
std::string UValLayerTableText(const UValLayerList& list, int rows);
// Reads a file's text; false for anything but a whole, well-formed table, which leaves `list`
// and `rows` as they were.
bool ParseUValLayerTable(std::string_view text, UValLayerList& list, Integer& rows);
// Writes the file whole or not at all; `why` tells what went wrong.
bool SaveUValLayerTable(const std::filesystem::path& path, const UValLayerList& list, int rows, std::string& why);
// False for a file that cannot be read or is no whole table; `list` and `rows` stay as they were.
bool LoadUValLayerTable(const std::filesystem::path& path, UValLayerList& list, Integer& rows);

}  // namespace qn7
