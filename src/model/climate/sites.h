#pragma once
// The site list of the old climate version: eleven site slots (name, latitude, longitude and
// annual mean temperature), the current site with its names and climate-file names, a directory
// entry and a reference-climate object. It maps the six old built-in sites to their ".klm" files
// and back, and files itself as a binary record inside an open file or as named-value lines.
//
// Positions are decimal degrees: latitude north, longitude east of Greenwich (both positive in
// Sweden), as in the standard-site table.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class AdressSpec;
class NyClimate;

class Sites {
 public:
  static constexpr int kSlots = 11;  // 0..10

  Sites();
  ~Sites();
  Sites(const Sites&) = delete;
  Sites& operator=(const Sites&) = delete;

  // ---- Public fields, in declaration order -------------------------------------------------
  Single SiteNr = 2.0f;
  std::string SiteName;
  std::string SiteNameOld;
  Single NrOfSites = 6.0f;
  Integer SiteNrOpt = 0;
  std::string FilenameId;
  std::string FileName;
  std::string FilenameOId;
  std::string FilenameFull;

  AdressSpec& Adress() { return *adress_; }
  NyClimate& RefClimate() { return *refClimate_; }

  // Slot 0..10; error 9 outside.
  std::string MySitesNameOldv(int slot) const;
  void MySitesNameOldv(int slot, const std::string& value);
  Single MySitesLatOldv(int slot) const;
  void MySitesLatOldv(int slot, Single value);
  Single MySitesLongOldv(int slot) const;
  void MySitesLongOldv(int slot, Single value);
  Single MySitesMTempOldv(int slot) const;
  void MySitesMTempOldv(int slot, Single value);

  // The binary record at the position of a file open for Binary. 0. File errors reach the
  // caller; a record that ends early raises 62 and load changes nothing.
  Integer Save(int fileNumber) const;
  Integer load(int fileNumber);

  // The ".klm" file of old site 0..5 (sets SiteName and FilenameId); any other number shows a
  // message and gives "".
  std::string klimatfilsnamn(const Variant& siteNumber);
  // The old site number 0..5 of a climate file name or path (6 when none).
  Integer klimatfilsnr(const Variant& strang) const;

  // The named-value lines, then the directory entry ("LAdress") and the reference climate
  // ("LRefClimate"). Direction 1 writes, 2 reads.
  void filing(int fileNumber, Integer direction, std::string& label);

 private:
  struct Slot {
    std::string name;
    Single latitude = 0.0f;
    Single longitude = 0.0f;
    Single meanTemp = 0.0f;
  };
  const Slot& At(int slot) const;
  Slot& At(int slot);

  std::array<Slot, kSlots> slots_{};
  std::shared_ptr<AdressSpec> adress_;
  std::shared_ptr<NyClimate> refClimate_;
};

}  // namespace qn7
