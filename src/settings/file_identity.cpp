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

Integer FileId::Save(int FileNr) {
  SaveDate = Now();
  Put(FileNr, OldProgramType);
  Put(FileNr, FileType);
  Put(FileNr, FileDate);
  Put(FileNr, SaveDate);
  WriteFileString(FileNr, Language);
  WriteFileString(FileNr, User);
  WriteFileString(FileNr, ProgramVersion);
  return 0;
}

Integer FileId::load(int FileNr, Long FileVersion) {
  Get(FileNr, OldProgramType);
  if (FileVersion > kFullRecordVersion) {
    Get(FileNr, FileType);
    Get(FileNr, FileDate);
    Get(FileNr, SaveDate);
    Language = ReadFileString(FileNr);
    User = ReadFileString(FileNr);
    ProgramVersion = ReadFileString(FileNr);
  }
  return 0;
}

FileInfoSources& fileInfoSources() {
  static FileInfoSources sources;
  return sources;
}

void FileInfoClass::Save(int /*FileNr*/) const {}

void FileInfoClass::load(int /*FileNr*/, Long FileVersion) {
  if (FileVersion >= 201603) return;
  const FileInfoSources& s = fileInfoSources();
  ViewVersion = s.ViewVersion ? s.ViewVersion() : Integer{2017};
  HVAC_ViewVersion = s.HVAC_ViewVersion ? s.HVAC_ViewVersion() : Integer{2017};
  VersionNr = 10;
  GVersion = 2017;
  GVersionT = "2017";
  Version = 201705;
}

}  // namespace qn7
