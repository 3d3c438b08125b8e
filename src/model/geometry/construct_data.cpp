/*
 * Compares, copies, stores and reads construction records and keeps their list in the current
 * document without gaps. Add and Del change the document that ProjectArchFile returns, not the
 * object they are called on. FileWork writes values behind tags and reads them back by tag, so
 * their order in the file is free. A new field has to be added to the comparison, the copying and
 * both halves of FileWork.
 */
#include "model/geometry/construct_data.h"

#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/geometry/arch_tagged_io.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
// Written into the record and used by the reader as its limit. The writer stores 17 items and the
// end tag, well below it; a record with more items than the limit allows would be left before its
// end.
constexpr Integer kItemLimit = 40;
constexpr int kNameText = 76;
}  // namespace

ConstructData::ConstructData() : Name(popt().Language().Strings(kNameText)) {}

// Numbers are compared exactly, so a value that lost a digit on its way through a text counts as
// changed. MyNr is not compared.
bool ConstructData::FormIsSameAsMe(std::string_view NameT, Integer LeakageRefT, Single GlasPartT,
                                   Single SolarFactorT, Integer InternalShadesT, Single solarParDir1T,
                                   Single solarParDir2T, Single solarParDiff1T, Single solarParDiff2T,
                                   Single solarParTemp1T, Single solarParTemp2T, Integer HeavynessT, Integer ShadesT,
                                   Single UvalT, Single ThicknessT, Single AreaT, Integer MenuTypeT) const {
  return Name == NameT && LeakageRef == LeakageRefT && GlasPart == GlasPartT && SolarFactor == SolarFactorT &&
         InternalShades == InternalShadesT && solarParDir1 == solarParDir1T && solarParDir2 == solarParDir2T &&
         solarParDiff1 == solarParDiff1T && solarParDiff2 == solarParDiff2T && solarParTemp1 == solarParTemp1T &&
         solarParTemp2 == solarParTemp2T && heavyness == HeavynessT && Shades == ShadesT && Uval == UvalT &&
         Thickness == ThicknessT && Area == AreaT && MenuType == MenuTypeT;
}

// The arguments are references because they are the source in mode 1 and the target otherwise.
// MyNr is not passed in either direction. Neighbours such as HeavynessT and ShadesT share a type,
// so a caller that swaps them still compiles.
void ConstructData::SetData(Integer Mode, std::string& NameT, Integer& LeakageRefT, Single& GlasPartT,
                            Single& SolarFactorT, Integer& InternalShadesT, Single& solarParDir1T,
                            Single& solarParDir2T, Single& solarParDiff1T, Single& solarParDiff2T,
                            Single& solarParTemp1T, Single& solarParTemp2T, Integer& HeavynessT, Integer& ShadesT,
                            Single& UvalT, Single& ThicknessT, Single& AreaT, Integer& MenuTypeT) {
  // One list of pairs, copied in the direction the mode asks for.
  auto pass = [Mode](auto& field, auto& argument) {
    if (Mode == 1) {
      field = argument;
    } else {
      argument = field;
    }
  };
  pass(Name, NameT);
  pass(LeakageRef, LeakageRefT);
  pass(GlasPart, GlasPartT);
  pass(SolarFactor, SolarFactorT);
  pass(InternalShades, InternalShadesT);
  pass(solarParDir1, solarParDir1T);
  pass(solarParDir2, solarParDir2T);
  pass(solarParDiff1, solarParDiff1T);
  pass(solarParDiff2, solarParDiff2T);
  pass(solarParTemp1, solarParTemp1T);
  pass(solarParTemp2, solarParTemp2T);
  pass(heavyness, HeavynessT);
  pass(Shades, ShadesT);
  pass(Uval, UvalT);
  pass(Thickness, ThicknessT);
  pass(Area, AreaT);
  pass(MenuType, MenuTypeT);
}

void ConstructData::Add() {
  QN7ArchFile& doc = ProjectArchFile();
  const Integer n = doc.ConstructNr();
  // Tested before the count is changed, so that a full list stays as it was.
  if (n >= QN7ArchFile::kConstructMax) Raise(Err::SubscriptOutOfRange);
  const Integer count = static_cast<Integer>(n + 1);
  doc.ConstructNrInternt(count);
  ConstructData& added = doc.Construct(count);
  // With five constructions present the new one is number 6 and its name ends in " (6)".
  added.Name = popt().Language().Strings(kNameText) + " (" + CStr(count) + ")";
}

void ConstructData::Del(Integer Nr) {
  QN7ArchFile& doc = ProjectArchFile();
  const Integer count = doc.ConstructNr();
  // A number past the end, or a list with one construction left, is passed over in silence. A
  // number below 1 raises, but only when there is more than one construction.
  if (!(Nr <= count && count > 1)) return;
  if (Nr < 1) Raise(Err::SubscriptOutOfRange);
  doc.SetConstruct(Nr, nullptr);
  const Integer newCount = static_cast<Integer>(count - 1);
  doc.ConstructNrInternt(newCount);
  // Each place takes the record behind it, going upwards so that a record is read before its place
  // is overwritten. Removing 2 of 5 moves 3 to 2, 4 to 3 and 5 to 4. When the last one is removed
  // the loop does not run.
  for (int i = Nr; i <= newCount; ++i) doc.SetConstruct(i, doc.ConstructAt(i + 1));
  // Without this the last record would stand in two places, its old one and the one below.
  doc.SetConstruct(count, nullptr);
  // The facade data refer to constructions by position: they follow the move.
  for (int j = 1; j <= doc.FasadeDataNr() && j <= QN7ArchFile::kFasadeDataMax; ++j) {
    // Places without a record are passed over.
    if (auto record = doc.FasadeDataAt(j)) record->RenumberConstructRefs(Nr);
  }
}

// The layout is the number as text, a kind text, the item limit, the tagged values and "CDEnd".
// Both directions return 0; damage is reported by raising.
Integer ConstructData::FileWork(int fileNumber, std::string_view direction) {
  if (arch_io::IsSave(direction)) {
    PutCodedString(fileNumber, CStr(MyNr));
    PutCodedString(fileNumber, "ConstructData");
    Put(fileNumber, kItemLimit);
    arch_io::PutText(fileNumber, "Name", Name);
    arch_io::PutValue(fileNumber, "LeakageRef", LeakageRef);
    arch_io::PutValue(fileNumber, "GlasPart", GlasPart);
    arch_io::PutValue(fileNumber, "SolarFactor", SolarFactor);
    arch_io::PutValue(fileNumber, "InternalShades", InternalShades);
    arch_io::PutValue(fileNumber, "solarParDir1", solarParDir1);
    arch_io::PutValue(fileNumber, "solarParDir2", solarParDir2);
    arch_io::PutValue(fileNumber, "solarParDiff1", solarParDiff1);
    arch_io::PutValue(fileNumber, "solarParDiff2", solarParDiff2);
    arch_io::PutValue(fileNumber, "solarParTemp1", solarParTemp1);
    arch_io::PutValue(fileNumber, "solarParTemp2", solarParTemp2);
    arch_io::PutValue(fileNumber, "Shades", Shades);
    arch_io::PutValue(fileNumber, "heavyness", heavyness);
    // Tags are compared exactly, letter case included, so this one must stay "UVal" although the
    // member is Uval.
    arch_io::PutValue(fileNumber, "UVal", Uval);
    arch_io::PutValue(fileNumber, "Thickness", Thickness);
    arch_io::PutValue(fileNumber, "MenuType", MenuType);
    arch_io::PutValue(fileNumber, "Area", Area);
    PutCodedString(fileNumber, "CDEnd");
    return 0;
  }

  // These three reads must follow the order of writing, since they carry no tags.
  MyNr = CInt(GetCodedString(fileNumber));
  GetCodedString(fileNumber);  // kind text, not checked
  Integer limit = 0;
  Get(fileNumber, limit);
  // The handler must take exactly the value behind the tag, in the type it was written in;
  // otherwise the next read starts in the wrong place. A tag that is absent leaves the member as
  // it was, and a repeated one overwrites the earlier value.
  arch_io::ReadTaggedItems(fileNumber, limit, "CDEnd", [&](const std::string& tag) {
    if (tag == "Name") {
      // The name is read here as a value, so a construction named "CDEnd" does not end the record.
      Name = GetCodedString(fileNumber);
    } else if (tag == "LeakageRef") {
      Get(fileNumber, LeakageRef);
    } else if (tag == "GlasPart") {
      Get(fileNumber, GlasPart);
    } else if (tag == "SolarFactor") {
      Get(fileNumber, SolarFactor);
    } else if (tag == "InternalShades") {
      Get(fileNumber, InternalShades);
    } else if (tag == "solarParDir1") {
      Get(fileNumber, solarParDir1);
    } else if (tag == "solarParDir2") {
      Get(fileNumber, solarParDir2);
    } else if (tag == "solarParDiff1") {
      Get(fileNumber, solarParDiff1);
    } else if (tag == "solarParDiff2") {
      Get(fileNumber, solarParDiff2);
    } else if (tag == "solarParTemp1") {
      Get(fileNumber, solarParTemp1);
    } else if (tag == "solarParTemp2") {
      Get(fileNumber, solarParTemp2);
    } else if (tag == "Shades") {
      Get(fileNumber, Shades);
    } else if (tag == "heavyness") {
      Get(fileNumber, heavyness);
    } else if (tag == "UVal") {
      Get(fileNumber, Uval);
    } else if (tag == "Thickness") {
      Get(fileNumber, Thickness);
    } else if (tag == "MenuType") {
      Get(fileNumber, MenuType);
    } else if (tag == "Area") {
      Get(fileNumber, Area);
    } else {
      // The size of an unknown value is not known, so it cannot be skipped. Members read before
      // this point keep their new values.
      arch_io::RaiseUnknownTag("unknown indata type", tag, "ConstructData");
    }
  });
  return 0;
}

}  // namespace qn7
