#pragma once
// The regulation rules' climate-link list: each climate data set the program knows, by its id
// number, tied to the regulation data of its locality (FEBY12 locality, climate zones, ...).
// The program-wide list is made on first use; it holds what its link file gives it.
#include <array>

#include "common/runtime/types.h"
#include "settings/file_identity.h"

namespace qn7 {

class Swedish_Roules_Class {
 public:
  static constexpr Integer kSlots = 256;
  // An id number from here on belongs to no link.
  static constexpr Long kFirstUnlinkedId = 999999;

  // The links in use are positions 1..FileLink_NrOf; slot 0 is not used.
  Integer FileLink_NrOf = 0;
  Integer BBR_Ask = 0;

  // The link in slot Index 0..255 (error 9 outside); a new link is empty.
  FileLink_Class& FileLink(Integer Index);
  const FileLink_Class& FileLink(Integer Index) const;
  void FileLink(Integer Index, const FileLink_Class& link);

  // Position 1..FileLink_NrOf of the first link with this id number; -1 when none has it or the
  // number is 999999 or more.
  Integer GetIndex(Long IdNr) const;

 private:
  std::array<FileLink_Class, kSlots> links_{};
};

// The program-wide list.
Swedish_Roules_Class& SwedishRoules();

}  // namespace qn7
