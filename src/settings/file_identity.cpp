/*
 * Puts one climate link into an open file, or takes one back, as a bare run of values at the
 * current position. No value carries a name, so StoreFile and LoadFile must go through the same
 * fields in the same order, and a field added or moved in one needs the same change in the other.
 */
#include "settings/file_identity.h"

#include "runtime/file_io.h"
#include "settings/binary_primitives.h"

namespace qn7 {

void FileLink_Class::StoreFile(int FileNr, Integer RecNr) const {
  Put(FileNr, kMarker);
  Put(FileNr, RecNr);
  WriteFileString(FileNr, FileName);
  WriteFileString(FileNr, OrtName);
  WriteFileString(FileNr, FileIdText);
  WriteFileString(FileNr, Description);
  // The 48 bytes from here on are one Long (4), eight Integers (16) and seven Singles (28).
  Put(FileNr, IdNr);
  Put(FileNr, FileGeneration);
  Put(FileNr, BBR21_Index);
  Put(FileNr, FEBY_Index);
  Put(FileNr, Korr_officiell);
  Put(FileNr, Korr_Index);
  Put(FileNr, Korr_Value);
  Put(FileNr, BBR15Zon);
  Put(FileNr, BBR19Zon);
  Put(FileNr, TypeCode);
  Put(FileNr, Altitude);
  Put(FileNr, Latitude);
  Put(FileNr, Longitude);
  Put(FileNr, Humidity);
  Put(FileNr, FileTemp);
  Put(FileNr, Average_Temperature);
}

Integer FileLink_Class::LoadFile(int FileNr) {
  Integer marker = 0;
  Get(FileNr, marker);
  if (marker != kMarker) return -1;
  Integer recNr = 0;
  // The number goes back to the caller only; the object does not keep it.
  Get(FileNr, recNr);
  FileName = ReadFileString(FileNr);
  OrtName = ReadFileString(FileNr);
  FileIdText = ReadFileString(FileNr);
  Description = ReadFileString(FileNr);
  Get(FileNr, IdNr);
  Get(FileNr, FileGeneration);
  Get(FileNr, BBR21_Index);
  Get(FileNr, FEBY_Index);
  Get(FileNr, Korr_officiell);
  Get(FileNr, Korr_Index);
  Get(FileNr, Korr_Value);
  Get(FileNr, BBR15Zon);
  Get(FileNr, BBR19Zon);
  Get(FileNr, TypeCode);
  Get(FileNr, Altitude);
  Get(FileNr, Latitude);
  Get(FileNr, Longitude);
  Get(FileNr, Humidity);
  Get(FileNr, FileTemp);
  Get(FileNr, Average_Temperature);
  return recNr;
}

}  // namespace qn7
