#pragma once
// The localities and post codes behind the climate-site dialog's choice of a place: a table of
// county names, locality names and records (county, locality, latitude, longitude, post code)
// read once from the binary locality file "as.bin", and the built-in candidate list of
// municipalities (AskList). The class fills the dialog's list boxes, orders their entries, finds
// the record of a chosen text or of a point on the map, selects a record's entry without letting
// the dialog react to it, and describes a record.
//
// The locality file, little-endian, no header or padding: Int16 county count (0..25) and the
// county names; Int16 locality count (0..2000) and the locality names; Int32 record count
// (0..20000) and the records of 16 bytes (Int16 county number, Int16 locality number, Float32
// latitude north, Float32 longitude east, Int32 post code such as 12345 for 123 45). A name is an
// Int16 count k and k bytes, each the character's Windows-1252 code lowered by
// kLocalityNameOffset. The file shipped in the program's climate folder is made by
// scripts/make_locality_file.py.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr int kLocalityNameOffset = 32;

// A list box of the dialog, reached through its window's form access. Writing the selection
// raises the list's click event at once.
class ListBoxRef {
 public:
  ListBoxRef(FormAccess& form, std::string name, int index = kNoIndex)
      : form_(&form), name_(std::move(name)), index_(index) {}
  void Clear() { form_->Clear(Id()); }
  void AddItem(const std::string& text) { form_->AddItem(Id(), text); }
  int ListCount() const { return form_->ListCount(Id()); }
  std::string List(int item) const { return form_->List(Id(), item); }
  void SetListIndex(int item) { form_->SetListIndex(Id(), item); }

 private:
  ControlId Id() const { return ControlId(name_, index_); }
  FormAccess* form_;
  std::string name_;
  int index_;
};

// One record of the locality file.
struct LocalityRecord {
  Integer Lan = 0;  // county number (0 = none)
  Integer Ort = 0;  // locality number (0 = none)
  Single Latitude = 0.0f;
  Single Longitude = 0.0f;
  Long PostNr = 0;
};

class PostNr_Class {
 public:
  static constexpr Integer kMaxLan = 25;
  static constexpr Integer kMaxOrt = 2000;
  static constexpr Long kMaxRecords = 20000;
  static constexpr Integer kMaxAsk = 512;

  // The locality file FileDir/FileName.
  PostNr_Class(std::string fileDir, std::string fileName);

  // ---- Public fields, in this order --------------------------------------------------------
  Integer LanLength = 0;
  Integer OrtLength = 0;
  Long Antal = 0;
  std::string FileDir;
  std::string FileName = "as.bin";
  bool DontUpdate = false;

  // Reads the locality file; true when read whole. A file that cannot be opened, announces more
  // than the capacity, ends early or holds a name that is no Windows-1252 text gives false and
  // leaves the tables as they were.
  bool GetList();

  void Write_AskList(ListBoxRef list) const;
  void WriteAll_City(ListBoxRef list) const;
  void Write_City(ListBoxRef list) const { WriteAll_City(list); }
  void Write_PostNr(ListBoxRef list) const;
  void Write_Lan(ListBoxRef list) const;
  void Write_SelOrt(ListBoxRef list, const std::string& TextIn) const;

  // Selects the first entry that Text does not come after; the last entry when it comes after
  // them all; nothing in an empty list.
  void GetCityInList(ListBoxRef list, const std::string& Text);
  void SetCityInList(ListBoxRef list, Long record);
  void SetPostNrInList(ListBoxRef list, Long record);
  void SetHirarkiInList(ListBoxRef lanList, ListBoxRef cityList, Long record);

  Long GetIdfromCityList(const std::string& TextIn) const;
  Long GetIdfromPostNrList(const std::string& TextIn) const;
  Long GetIdfromHirarki(const std::string& TextIn_Lan, const std::string& TextIn_City) const;
  Long GetNearestCity(Single latitude, Single longitude) const;

  // Record 0..20000 (error 9 outside); records beyond Antal read as the empty record.
  std::string GetInfo(Integer record) const;
  Single GetLatitude(Integer record) const;
  Single Getlongitud(Integer record) const;

  // Accept a station's data and keep nothing.
  void SetDataY(const std::string& Name, Long StationNr, Single latitude, Single longitude, Single HeightOverSea,
                Single AverageTemp, Single AverageTemp2) {}
  void SetDataZ(const std::string& Name, Long StationNr, Single latitude, Single longitude,
                std::span<const Long> values) {}
  void SetupW(const std::string& Name, std::span<const Long> values) {}

  // ---- Reads of the tables -----------------------------------------------------------------
  // The names; "" for 0 and for numbers beyond the counts.
  std::string LanName(Integer i) const;
  std::string OrtName(Integer i) const;
  const LocalityRecord& Record(Long i) const;
  // Record text "Ort (Län)", candidate text "Ort ( Län)", post-code text "12345".
  std::string RecordText(Long i) const;
  std::string PostNrText(Long i) const;
  Integer AskCount() const { return static_cast<Integer>(ask_.size()); }
  std::string AskText(Integer i) const;  // 1..AskCount

 private:
  struct AskEntry {
    std::string Lan;
    std::string Ort;
  };
  void AddAsk(const std::string& lan, const std::string& ort);
  void Select(ListBoxRef& list, int item);

  std::vector<std::string> lan_;  // 1..LanLength at 0..
  std::vector<std::string> ort_;
  std::vector<LocalityRecord> records_;
  std::vector<AskEntry> ask_;
};

}  // namespace qn7
