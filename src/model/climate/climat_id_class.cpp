/*
 * Tells whether the project's present climate is still the one first seen since reset(), and
 * collects the distinct climate names met on the way. SameClimate drives both: its first call
 * stores the reference, later calls compare with it, and each call hands the current name to
 * SetName. All state sits in the one instance that ClimatID() returns.
 */
#include "model/climate/climat_id_class.h"

#include "model/climate/climate_to_load.h"
#include "model/project_input.h"

namespace qn7 {

namespace {

// The label of each test-year data set, trailing blanks included. A data set outside these
// (the special site's -1) has no label: its name is the site name alone.
std::string ClimatIdLabel(Integer generation) {
  // The label is joined directly to the site name, so its trailing blanks separate the two and
  // also count when names are compared.
  switch (generation) {
    case 0: return "SVEBY NORMALÅR ";
    case 1: return "SVEBY TESTÅR 2015 ";
    case 2: return "SVEBY TESTÅR 2016  ";
    case 3: return "SVEBY TESTÅR 2018  ";
    case 4: return "SVEBY TESTÅR 2019  ";
    default: return {};
  }
}

}  // namespace

// The value -999, as number or text, means no reference yet; SameClimate tests two of these fields
// to decide whether to store one.
void ClimatID_Class::reset() {
  Ref_SVEBY16 = -999, Ref_SVEBY16_Generation = -999;
  Ref_SVEBY16_GenerationPlace = Ref_SVEBY16_SiteName = "-999";
  Ref_ClimateToBeLoad_String1 = Ref_ClimateToBeLoad_String2 = Ref_ClimateToBeLoad_String3 =
      Ref_ClimateToBeLoad_String4 = "-999";
  Ref_ClimateToBeLoad_FileName = Ref_ClimateToBeLoad_FileNameFull = Ref_ClimateToBeLoad_Dir =
      Ref_ClimateToBeLoad_FileIdText = "-999";
  Ref_DistSTAR_Aktiv = 0;
  Ref_ClimateToBeLoad_SiteNr = -999;
  ClimateID_Nr = 0;
  ClimateID_Text.clear();
  for (std::string& n : ClimateID_Names) n.clear();
}

std::string ClimatID_Class::CurrentName() const {
  const ProjectInput& in = projectInput();
  if (in.SVEBY16 > 0) return ClimatIdLabel(in.SVEBY16_Generation) + in.SVEBY16_SiteName;
  return ClimateToBeLoad().FileName;
}

// Positions count from 1. A known name returns its place and changes nothing: with A and B listed,
// A gives 1 and the count stays 2.
Integer ClimatID_Class::SetName() {
  const std::string name = CurrentName();
  for (Integer i = 1; i <= ClimateID_Nr; ++i)
    if (ClimateID_Names[i] == name) return i;
  // A full list keeps its names; its text already ends in "...".
  if (ClimateID_Nr >= kNameRoom) return ClimateID_Nr;
  ++ClimateID_Nr;
  ClimateID_Names[ClimateID_Nr] = name;
  // The text spells out at most three names: A, B, C and D become "A och B och C...".
  ClimateID_Text = ClimateID_Names[1];
  for (int i = 2; i <= 3 && i <= ClimateID_Nr; ++i) ClimateID_Text += " och " + ClimateID_Names[i];
  if (ClimateID_Nr >= 4) ClimateID_Text += "...";
  return ClimateID_Nr;
}

// The reference is not moved by a mismatch, so the climates A, B, B, A give true, false, false,
// true.
bool ClimatID_Class::SameClimate() {
  const ProjectInput& in = projectInput();
  const ClimateToBeLoadRecord& load = ClimateToBeLoad();
  if (Ref_SVEBY16 == -999 && Ref_ClimateToBeLoad_SiteNr == -999) {
    Ref_SVEBY16 = in.SVEBY16;
    Ref_SVEBY16_Generation = in.SVEBY16_Generation;
    Ref_SVEBY16_GenerationPlace = in.SVEBY16_GenerationPlace;
    Ref_SVEBY16_SiteName = in.SVEBY16_SiteName;
    Ref_DistSTAR_Aktiv = in.DistSTAR_Aktiv;
    Ref_ClimateToBeLoad_String1 = in.Kv_ProjectSiteText.at(0);
    Ref_ClimateToBeLoad_String2 = in.Kv_ProjectSiteText.at(1);
    Ref_ClimateToBeLoad_String3 = in.Kv_ProjectSiteText.at(2);
    Ref_ClimateToBeLoad_String4 = in.Kv_ProjectSiteText.at(3);
    Ref_ClimateToBeLoad_SiteNr = in.Kv_ProjectSiteNr;
    Ref_ClimateToBeLoad_FileName = load.FileName;
    Ref_ClimateToBeLoad_FileNameFull = load.FileNameFull;
    Ref_ClimateToBeLoad_Dir = load.Dir;
    Ref_ClimateToBeLoad_FileIdText = load.FileIdText;
    SetName();
    return true;
  }
  bool same;
  // With SVEBY16 above 0, site number, generation and SVEBY16 must all agree. Otherwise the file
  // name decides, but only if the reference had SVEBY16 at 0, so a switch between the two kinds
  // counts as a different climate.
  if (in.SVEBY16 > 0)
    same = in.Kv_ProjectSiteNr == Ref_ClimateToBeLoad_SiteNr && in.SVEBY16_Generation == Ref_SVEBY16_Generation &&
           in.SVEBY16 == Ref_SVEBY16;
  else
    same = load.FileName == Ref_ClimateToBeLoad_FileName && Ref_SVEBY16 == 0;
  // The position found is not kept: ClimateID_Nr goes on counting the names of the list.
  SetName();
  return same;
}

ClimatID_Class& ClimatID() {
  static ClimatID_Class instance;
  return instance;
}

}  // namespace qn7
