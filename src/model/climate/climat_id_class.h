#pragma once
// The climate identity of a series of co-run projects: the climate of the first project after a
// reset is recorded, each later project is compared with it, and a short text names every
// distinct climate met since the reset.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class ClimatID_Class {
 public:
  ClimatID_Class() { reset(); }

  void reset();
  // Records the current project's climate when nothing is recorded (True), else compares it
  // with the recorded one; either way its name is put in the list.
  bool SameClimate();
  // The position of the current climate's name in the list, appending it when new.
  Integer SetName();

  Integer Ref_SVEBY16 = -999;
  Integer Ref_SVEBY16_Generation = -999;
  std::string Ref_SVEBY16_GenerationPlace;
  std::string Ref_SVEBY16_SiteName;
  Integer Ref_DistSTAR_Aktiv = 0;
  std::string Ref_ClimateToBeLoad_String1, Ref_ClimateToBeLoad_String2, Ref_ClimateToBeLoad_String3,
      Ref_ClimateToBeLoad_String4;
  Long Ref_ClimateToBeLoad_SiteNr = -999;
  std::string Ref_ClimateToBeLoad_FileName;
  std::string Ref_ClimateToBeLoad_FileNameFull;
  std::string Ref_ClimateToBeLoad_Dir;
  std::string Ref_ClimateToBeLoad_FileIdText;
  // The number of names in the list.
  Integer ClimateID_Nr = 0;
  std::string ClimateID_Text;

  static constexpr int kNameRoom = 25;

 private:
  std::string CurrentName() const;
  std::array<std::string, kNameRoom + 1> ClimateID_Names{};
};

// The program's instance.
ClimatID_Class& ClimatID();

}  // namespace qn7
