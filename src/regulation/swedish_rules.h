#pragma once
// The climate-link list of the regulation check: each climate data set the program knows, by its
// id number, tied to the regulation data of its locality (FEBY12 locality, climate zones, ...).
// The program-wide object is made on first use and then reads the link file.
#include <array>
#include <string>

#include "runtime/types.h"
#include "settings/file_identity.h"

namespace qn7 {

class Swedish_Roules_Class {
 public:
  static constexpr Integer kSlots = 256;
  // An id number from here on belongs to no link.
  static constexpr Long kFirstUnlinkedId = 999999;
  static constexpr const char* kLinkFileName = "Standard_Link.prn";

  Integer BBR_Ask = 0;
  // The links in use are positions 1..FileLink_NrOf; slot 0 is not used.
  Integer FileLink_NrOf = 0;

  // The link in slot Index 0..255 (error 9 outside); a new link is empty.
  FileLink_Class& FileLink(Integer Index);
  const FileLink_Class& FileLink(Integer Index) const;
  void FileLink(Integer Index, const FileLink_Class& link);

  // Finds the link file (application-data folder first, then the climate folder) and reads it;
  // says so when there is none and keeps the list.
  void LoadLinkFile();
  // Reads the list from the file. A damaged file (bad record, more links than slots, cut short)
  // is refused with a message and the list stays as it was; false then.
  bool LoadLinkFile_(const std::string& FullFileName);
  // Writes the list; an empty name becomes the default file, which the caller then receives.
  void StoredLinkFile(std::string& FullFileName) const;
  // Position 1..FileLink_NrOf of the first link with this id number; -1 when none has it or the
  // number is 999999 or more.
  Integer GetIndex(Long IdNr) const;
  // The default link file, in the program's application-data folder.
  static std::string DefaultLinkFile();

 private:
  std::array<FileLink_Class, kSlots> links_{};
};

// The program-wide object; its first use reads the link file.
Swedish_Roules_Class& SwedishRoules();

}  // namespace qn7
