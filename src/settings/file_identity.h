#pragma once
// Small records that describe files and store themselves field by field at the current position
// of a file open for Binary (little-endian, back to back; texts as code strings):
//   FileLink_Class  one climate link of the regulation model's link list
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FileLink_Class {
 public:
  static constexpr Integer kMarker = 9898;

  // ---- Public fields, in this order (a new record: empty texts and zeros) ------------------
  std::string FileName;     // climate file the link stands for
  std::string Description;
  std::string OrtName;      // site name
  Long IdNr = 0;            // identity number the link is found by
  Integer BBR21_Index = 0;
  Integer FEBY_Index = 0;
  Integer FileGeneration = 0;
  std::string FileIdText;
  Integer Korr_officiell = 0;
  Integer Korr_Index = 0;
  Single Korr_Value = 0;
  Integer BBR15Zon = 0;
  Integer BBR19Zon = 0;
  Integer TypeCode = 0;
  Single Altitude = 0;
  Single Latitude = 0;
  Single Longitude = 0;
  Single Humidity = 0;
  Single FileTemp = 0;
  Single Average_Temperature = 0;

  // Writes the link record: the marker 9898, RecNr, the four texts (FileName, OrtName,
  // FileIdText, Description) and 48 bytes of numbers. The file order differs from the field order.
  void StoreFile(int FileNr, Integer RecNr) const;
  // Reads one link record into the fields and returns its record number; -1 (after reading only
  // the 2 bytes of the marker, fields unchanged) when the record does not begin with the marker.
  Integer LoadFile(int FileNr);
};

}  // namespace qn7
