#pragma once
// What the operative-temperature window keeps between two openings: the observer's position, the
// three curves and the part of day, the legend labels' positions in both diagrams and the line
// colours. It reaches a file only on the user's command, as 28 lines "key;value" ended by CR LF.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class OperativTemp_Class {
 public:
  // Observer's position, 0..1000 each: across the room towards the facade, along the facade, and
  // the height (drawn in the side view only).
  double x = 500;
  double Y = 500;
  double Z = 500;
  // Curve numbers of the red, blue and green line (0..12, 0 none) and the part of day (0 daytime,
  // 1 night-time), as the window's list indexes.
  Integer Kurvval_1 = 1;
  Integer Kurvval_2 = 0;
  Integer Kurvval_3 = 0;
  Integer Kurvval_4 = 0;
  // Legend labels 1..4 in the temperature diagram, in its own units.
  Single Ex1X = 500, Ex1Y = 600;
  Single Ex2X = 500, Ex2Y = 550;
  Single Ex3X = 500, Ex3Y = 500;
  Single Ex4X = 500, Ex4Y = 450;
  // The same labels in the duration diagram.
  Single Ex1Xh = 500, Ex1Yh = 600;
  Single Ex2Xh = 500, Ex2Yh = 550;
  Single Ex3Xh = 500, Ex3Yh = 500;
  Single Ex4Xh = 500, Ex4Yh = 450;
  // Line colours, blue x 65536 + green x 256 + red.
  Long COLOR_1 = 255;
  Long COLOR_2 = 16711680;
  Long COLOR_3 = 32768;

  void reset();
  // Replaces the file with the settings; numbers with the system's decimal sign. A failure
  // (RuntimeError with the classic number and the file's name) leaves an old file as it was.
  void store(const std::string& fileName) const;
  // Reads a settings file. A first line without "OperativTemp_Class;" anywhere beeps and gives
  // false, nothing changed. The key in front of ";" is not compared: the line's place decides the
  // field. A file that cannot be read, a line without ";", a file shorter than 28 lines or a curve
  // or part-of-day number beyond 16 bits is a RuntimeError naming the file and the line, and
  // changes nothing. The values read are limited to the ranges the window can show.
  bool load(const std::string& fileName);
};

// The program's settings, made with the defaults on first use; they live as long as the program.
OperativTemp_Class& OperativTempSettings();

// The window's "Lagra utseende" and "Hämta utseende": store or load, and on a failure a message
// that names the file and the reason (the settings and the file stay as they were; a file
// without the header is named alone). True when the settings were stored or loaded.
bool StoreOperativTempSettings(const std::string& fileName);
bool LoadOperativTempSettings(const std::string& fileName);

}  // namespace qn7
