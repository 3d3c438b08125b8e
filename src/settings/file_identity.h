#pragma once
// Small records that describe files and store themselves field by field at the current position
// of a file open for Binary (little-endian, back to back; texts as code strings):
//   FileLink_Class  one climate link of the regulation model's link list
//   FileId          the identity of a stored file (dates, language, user, version, file type)
//   FileInfoClass   the program's current version values
#include <functional>
#include <string>

#include "runtime/date.h"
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

class FileId {
 public:
  // The file version from which a FileId record holds more than its first field.
  static constexpr Long kFullRecordVersion = 20021;

  Date FileDate;
  Date SaveDate;
  std::string Language;
  std::string User;
  std::string ProgramVersion;
  Integer FileType = 0;
  Integer OldProgramType = 0;

  // Keeps the given object reference; nothing reads it.
  void SetSource(const void* Vdata) { source_ = Vdata; }
  const void* Source() const { return source_; }

  // SaveDate := now, then OldProgramType, FileType, FileDate, SaveDate, Language, User,
  // ProgramVersion. Always 0.
  Integer Save(int FileNr);
  // Reads OldProgramType, and the remaining fields in the order Save wrote them only when the
  // file's version is known to be above 20021. Always 0.
  Integer load(int FileNr, Long FileVersion = 0);

 private:
  const void* source_ = nullptr;
};

class FileInfoClass {
 public:
  Integer ViewVersion = 0;
  Integer HVAC_ViewVersion = 0;
  Integer VersionNr = 0;
  Integer GVersion = 0;
  std::string GVersionT;
  Long Version = 0;  // 201705 does not fit 16 bits
  std::string Versionstext;
  std::string Versionstext2;

  // Writes nothing.
  void Save(int FileNr) const;
  // Reads nothing; for a file version below 201603 sets the current version values.
  void load(int FileNr, Long FileVersion);
};

// The program's current view-version values that FileInfoClass::load copies. They belong to the
// start-up and settings windows; until those provide them, both give 2017, the start-up value.
struct FileInfoSources {
  std::function<Integer()> ViewVersion;
  std::function<Integer()> HVAC_ViewVersion;
};
FileInfoSources& fileInfoSources();

}  // namespace qn7
