/*
 * Keeps the old version's site slots and current-site fields, filled at construction from a
 * built-in table, and moves them to and from files in two forms. Save and load share a binary
 * record without field names, so both must go through the fields in the same order. The
 * named-value form in filing leaves out the slots but carries FilenameOId and FilenameFull, which
 * the binary record lacks; it then hands the same open file to the directory entry and the
 * reference climate. Two lookups translate between old site numbers and climate-file names.
 */
#include "model/climate/sites.h"

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "model/climate/ny_climate.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/named_value_lines.h"

namespace qn7 {

namespace {

// The slot is stored explicitly because the table skips number 6. Slots without a row keep an
// empty name and zeros.
struct BuiltInSiteRow {
  int slot;
  const char* name;
  Single latitude;
  Single longitude;
  Single meanTemp;
};

// Annual mean temperatures are approximate 1961-1990 normals of the towns (degC).
constexpr BuiltInSiteRow kBuiltInSites[] = {
    {0, "Malmö", 55.72f, 13.22f, 7.9f},     {1, "Växjö", 56.93f, 14.73f, 6.0f},
    {2, "Göteborg", 57.70f, 12.00f, 7.6f},  {3, "Stockholm", 59.35f, 18.07f, 6.6f},
    {4, "Borlänge", 60.48f, 15.43f, 4.4f},  {5, "Östersund", 63.20f, 14.50f, 2.7f},
    {7, "Visby", 57.67f, 18.35f, 6.9f},
};

// The row's position in kOldFiles is the site number, so rows must not be moved or inserted in
// between. The numbers in klimatfilsnr have to agree: site 3 gives "stokholm.klm", and that name
// gives 3 again.
struct OldClimateFile {
  const char* siteName;
  const char* filenameId;
  const char* file;
};

constexpr OldClimateFile kOldFiles[] = {
    {"MALMÖ", "(version 2000) Malmö", "malmo.klm"},
    {"VÄXJÖ", "(version 2000) Växjö", "vaxjo.klm"},
    {"GÖTEBORG", "(version 2000) Göteborg", "goteborg.klm"},
    {"STOCKHOLM", "(version 2000) Stockholm", "stokholm.klm"},
    {"BORLÄNGE", "(version 2000) Borlänge", "borlange.klm"},
    {"ÖSTERSUND", "(version 2000) Östersund", "ostersnd.klm"},
};

// The empty typed value that Save writes in place of an old field.
constexpr Integer kEmptyType = 0;

// Reads a typed value (a type code, then a value of that type) and drops it.
void SkipTypedValue(int fileNumber) {
  // Each branch must consume exactly the bytes of its type, since the next field starts right
  // behind the value. Save writes code 0 here, which has no value after it, but load accepts the
  // other types as well.
  Integer type = 0;
  Get(fileNumber, type);
  switch (type) {
    case 0:  // Empty
    case 1:  // Null
      return;
    case 2:  // Integer
    case 11: {  // Boolean
      Integer v = 0;
      Get(fileNumber, v);
      return;
    }
    case 3:    // Long
    case 4: {  // Single
      // Only the width matters because the value is dropped: a Long takes the same four bytes as a
      // Single.
      Long v = 0;
      Get(fileNumber, v);
      return;
    }
    case 5:    // Double
    case 6:    // Currency
    case 7: {  // Date
      // All three types take eight bytes, so one read serves them.
      double v = 0;
      Get(fileNumber, v);
      return;
    }
    case 8: {  // String: a 16-bit length, then the characters
      Integer length = 0;
      Get(fileNumber, length);
      // The length is a signed 16-bit number; a negative one cannot be skipped and is refused
      // before any characters are read.
      if (length < 0) Raise(Err::TypeMismatch);
      GetFixedString(fileNumber, length);
      return;
    }
    case 17: {  // Byte
      Byte v = 0;
      Get(fileNumber, v);
      return;
    }
    default:
      // The size of an unknown type is unknown too, so the position of the following fields would
      // be lost.
      Raise(Err::TypeMismatch);
  }
}

}  // namespace

Sites::Sites() : adress_(std::make_shared<AdressSpec>()), refClimate_(std::make_shared<NyClimate>()) {
  // Sites can be neither copied nor moved, so the pointer handed over here stays right as long as
  // this object lives.
  refClimate_->Source(this);
  for (const BuiltInSiteRow& s : kBuiltInSites) {
    Slot& slot = slots_[static_cast<std::size_t>(s.slot)];
    slot.name = s.name;
    slot.latitude = s.latitude;
    slot.longitude = s.longitude;
    slot.meanTemp = s.meanTemp;
  }
}

Sites::~Sites() = default;

const Sites::Slot& Sites::At(int slot) const {
  // Tested while the number is still signed; the cast below would turn -1 into a huge index.
  if (slot < 0 || slot >= kSlots) Raise(Err::SubscriptOutOfRange);
  return slots_[static_cast<std::size_t>(slot)];
}

Sites::Slot& Sites::At(int slot) {
  if (slot < 0 || slot >= kSlots) Raise(Err::SubscriptOutOfRange);
  return slots_[static_cast<std::size_t>(slot)];
}

std::string Sites::MySitesNameOldv(int slot) const { return At(slot).name; }
void Sites::MySitesNameOldv(int slot, const std::string& value) { At(slot).name = value; }
Single Sites::MySitesLatOldv(int slot) const { return At(slot).latitude; }
void Sites::MySitesLatOldv(int slot, Single value) { At(slot).latitude = value; }
Single Sites::MySitesLongOldv(int slot) const { return At(slot).longitude; }
void Sites::MySitesLongOldv(int slot, Single value) { At(slot).longitude = value; }
Single Sites::MySitesMTempOldv(int slot) const { return At(slot).meanTemp; }
void Sites::MySitesMTempOldv(int slot, Single value) { At(slot).meanTemp = value; }

// Writes all eleven slots, used or not, because load expects exactly that many. The return value
// is 0 in every case; failures arrive as errors.
Integer Sites::Save(int fileNumber) const {
  for (const Slot& s : slots_) {
    WriteFileString(fileNumber, s.name);
    Put(fileNumber, s.latitude);
    Put(fileNumber, s.longitude);
    Put(fileNumber, s.meanTemp);
  }
  Put(fileNumber, SiteNr);
  WriteFileString(fileNumber, SiteName);
  // Holds the place of the typed value that load skips between SiteName and SiteNameOld.
  Put(fileNumber, kEmptyType);
  WriteFileString(fileNumber, SiteNameOld);
  Put(fileNumber, NrOfSites);
  Put(fileNumber, SiteNrOpt);
  WriteFileString(fileNumber, FileName);
  WriteFileString(fileNumber, FilenameId);
  return 0;
}

Integer Sites::load(int fileNumber) {
  // Everything is read into locals first, so an error on the way leaves the object unchanged.
  std::array<Slot, kSlots> slots{};
  for (Slot& s : slots) {
    s.name = ReadFileString(fileNumber);
    Get(fileNumber, s.latitude);
    Get(fileNumber, s.longitude);
    Get(fileNumber, s.meanTemp);
  }
  Single siteNr = 0.0f;
  Get(fileNumber, siteNr);
  std::string siteName = ReadFileString(fileNumber);
  SkipTypedValue(fileNumber);
  std::string siteNameOld = ReadFileString(fileNumber);
  Single nrOfSites = 0.0f;
  Get(fileNumber, nrOfSites);
  Integer siteNrOpt = 0;
  Get(fileNumber, siteNrOpt);
  std::string fileName = ReadFileString(fileNumber);
  std::string filenameId = ReadFileString(fileNumber);
  // A record cut short by the end of the file is damaged: keep the list as it was.
  if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);

  // Reached only with a complete record. FilenameOId and FilenameFull are not part of it and keep
  // their values.
  slots_ = std::move(slots);
  SiteNr = siteNr;
  SiteName = std::move(siteName);
  SiteNameOld = std::move(siteNameOld);
  NrOfSites = nrOfSites;
  SiteNrOpt = siteNrOpt;
  FileName = std::move(fileName);
  FilenameId = std::move(filenameId);
  return 0;
}

std::string Sites::klimatfilsnamn(const Variant& siteNumber) {
  const double nr = CDbl(siteNumber);
  for (int i = 0; i < static_cast<int>(std::size(kOldFiles)); ++i) {
    // Compared as double without rounding, so 2 finds Göteborg while 2.5 finds nothing and ends at
    // the message.
    if (nr != static_cast<double>(i)) continue;
    // Only these two fields follow the number; SiteNr and FileName are left to the caller. For an
    // unknown number neither changes.
    SiteName = kOldFiles[i].siteName;
    FilenameId = kOldFiles[i].filenameId;
    return kOldFiles[i].file;
  }
  MsgBox("Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:" + CStr(siteNumber), vbOKOnly);
  return {};
}

Integer Sites::klimatfilsnr(const Variant& strang) const {
  // Two file names share number 3, so the way back through klimatfilsnamn gives "stokholm.klm" for
  // both.
  static constexpr std::pair<const char*, Integer> kNumbers[] = {
      {"MALMO.KLM", 0},    {"VAXJO.KLM", 1},    {"GOTEBORG.KLM", 2}, {"SODERTLJ.KLM", 3},
      {"STOKHOLM.KLM", 3}, {"BORLANGE.KLM", 4}, {"OSTERSND.KLM", 5},
  };
  const std::string text = CStr(strang);
  // A path (with either separator) names the file as the folder lists it; a missing one none.
  const bool isPath = text.find('\\') != std::string::npos || text.find('/') != std::string::npos;
  // Upper case makes the match independent of case. A bare name is compared without looking at the
  // disk, so "malmo.klm" gives 0 even when no such file exists, whereas a path needs the file to
  // be there.
  const std::string name = UCase(isPath ? Dir(text, vbDirectory) : text);
  for (const auto& [file, nr] : kNumbers)
    if (name == file) return nr;
  return 6;
}

void Sites::filing(int fileNumber, Integer direction, std::string& label) {
  // Takes part as a line only to keep its place in the sequence: written without a value, and
  // dropped after reading.
  Variant siteNrOld;
  Integer status = FileNamedValue(fileNumber, label, direction, "String", "SITESClass:");
  // Passes a line on only while the status is 1, so the first other status, the label's included,
  // skips the rest of these lines.
  auto line = [&](ValueRef value, const char* type, const char* name) {
    if (status == 1) status = FileNamedValue(fileNumber, value, direction, type, name);
  };
  line(SiteNr, "Single", "SiteNr");
  line(SiteName, "String", "SiteName");
  line(siteNrOld, "Integer", "SiteNrOld");
  line(SiteNameOld, "String", "SiteNameOld");
  line(NrOfSites, "Single", "NrOfSites");
  line(SiteNrOpt, "Integer", "SiteNrOpt");
  line(FilenameId, "String", "FilenameId");
  // The label in the file is "Filename", spelled unlike the field. These labels belong to the file
  // format and cannot follow a renaming in the code.
  line(FileName, "String", "Filename");
  line(FilenameOId, "String", "FilenameOId");
  line(FilenameFull, "String", "FilenameFull");

  std::string adressLabel = "LAdress";
  adress_->filing(fileNumber, direction, adressLabel);
  refClimate_->filing(fileNumber, direction, "LRefClimate");
}

}  // namespace qn7
