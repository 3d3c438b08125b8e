/*
 * Reads the locality file into name and record tables and uses them to fill list boxes, select
 * rows and find records. Numbers of counties, localities and records count from 1, with 0 for
 * none, while the vectors behind them count from 0. Control goes out and back through text: the
 * Write_ methods put texts in a list box, and the GetIdfrom methods rebuild the same texts record
 * by record until one equals the chosen text. The constructor fills the candidate list first and
 * then calls GetList, which replaces the tables only after a complete read.
 */
#include "model/climate/post_nr_class.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "model/climate/built_in_locality_table.h"
#include "settings/form_translation.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Counts distinct texts, not records; with at most 20000 records and 512 candidates the limit cuts
// nothing off.
constexpr std::size_t kMaxDistinctTexts = 20000;
constexpr std::size_t kMaxCountyLocalities = 9999;
// The position in this string is the rank, so its order is the sorting order. Å must stand before
// Ä here although its Windows-1252 code is the higher one.
constexpr char kRanks[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC5\xC4\xD6";  // Å Ä Ö in Windows-1252

// Record returns a reference to this for numbers without a record, so it has to outlive every
// call.
const LocalityRecord kEmptyRecord{};

// Rank of one Windows-1252 character: digits 1..10, A..Z 11..36, Å 37, Ä 38, Ö 39 (small letters
// as capitals); 0 for any other character.
Integer RankOf(unsigned char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (c == 0xE5 || c == 0xE4 || c == 0xF6) c = static_cast<unsigned char>(c - 0x20);  // å ä ö
  const char* hit = std::strchr(kRanks, static_cast<char>(c));
  // strchr also finds the terminating zero, so without the test of c a zero character would get
  // rank 40.
  return (c != 0 && hit) ? static_cast<Integer>(hit - kRanks + 1) : Integer{0};
}

// Positions count from 1. A position outside the text gives 0, the same rank as a space or a
// bracket.
Integer CharOfCp(const std::string& cp, Integer position) {
  if (position < 1 || static_cast<std::size_t>(position) > cp.size()) return 0;
  return RankOf(static_cast<unsigned char>(cp[static_cast<std::size_t>(position - 1)]));
}

// True when t1 sorts strictly after t2, decided at the first differing rank. When one text runs
// out first, p steps back to the last shared position, where the ranks are equal, so a text and
// its extension tie: "Lund" and "Lunda" give false both ways round. Texts that differ only in case
// or punctuation tie too.
bool TextAfterCp(const std::string& t1, const std::string& t2) {
  if (t1.empty()) return false;
  if (t2.empty()) return true;
  std::size_t p = 1;
  while (p <= t1.size() && p <= t2.size() &&
         CharOfCp(t1, static_cast<Integer>(p)) == CharOfCp(t2, static_cast<Integer>(p)))
    ++p;
  if (p > t1.size() || p > t2.size()) --p;
  return CharOfCp(t1, static_cast<Integer>(p)) > CharOfCp(t2, static_cast<Integer>(p));
}

// Adds the texts to the list in the order the selection by TextAfterCp produces: each time the
// first text not yet added, replaced by every later one that it comes after.
void AddInTextAfterOrder(ListBoxRef& list, const std::vector<std::string>& texts) {
  // Converted once up front, because the selection below compares the texts a quadratic number of
  // times.
  std::vector<std::string> cp;
  cp.reserve(texts.size());
  for (const std::string& t : texts) cp.push_back(Utf8ToCp1252(t));
  std::vector<bool> added(texts.size(), false);
  // std::sort cannot take over here: "A" ties with both "AB" and "AC" while "AC" comes after "AB",
  // so TextAfterCp is no strict weak ordering. Ties keep the earlier candidate, which makes the
  // result depend on the input order: "AC", "A", "AB" is added as "AB", "AC", "A".
  for (std::size_t n = 0; n < texts.size(); ++n) {
    std::size_t candidate = 0;
    while (added[candidate]) ++candidate;
    for (std::size_t t = 0; t < texts.size(); ++t)
      if (!added[t] && TextAfterCp(cp[candidate], cp[t])) candidate = t;
    list.AddItem(texts[candidate]);
    added[candidate] = true;
  }
}

// Adds the distinct texts in ordinal order of their character codes.
void AddDistinctOrdinal(ListBoxRef& list, const std::vector<std::string>& texts) {
  std::vector<std::string> kept;
  std::unordered_set<std::string> seen;
  for (const std::string& t : texts) {
    if (kept.size() >= kMaxDistinctTexts) break;
    if (seen.insert(t).second) kept.push_back(t);
  }
  // UTF-8 byte order is the order of the character codes.
  std::sort(kept.begin(), kept.end());
  for (const std::string& t : kept) list.AddItem(t);
}

// Tests against the capacity, not against Antal, so 0 and numbers just past the last record pass
// and are left to Record.
void CheckRecordNumber(Long record) {
  if (record < 0 || record > PostNr_Class::kMaxRecords) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

PostNr_Class::PostNr_Class(std::string fileDir, std::string fileName)
    : FileDir(std::move(fileDir)), FileName(std::move(fileName)) {
  // The result of GetList is dropped: without a readable file the object still exists, with its
  // candidate list and with empty tables.
  for (const BuiltInLocality& e : BuiltInLocalityTable()) AddAsk(e.Lan, e.Ort);
  GetList();
}

void PostNr_Class::AddAsk(const std::string& lan, const std::string& ort) {
  // Tested before the entry is added, so the size stays within 512 and AskCount can narrow it to
  // Integer.
  if (static_cast<Integer>(ask_.size()) >= kMaxAsk) Raise(Err::SubscriptOutOfRange);
  ask_.push_back({lan, ort});
}

bool PostNr_Class::GetList() {
  std::vector<std::string> lan;
  std::vector<std::string> ort;
  std::vector<LocalityRecord> records;
  const int fn = FreeFile();
  try {
    // Only read: a missing file must not be created.
    Open(FileDir + "/" + FileName, OpenMode::Binary, fn, OpenAccess::Read);
  } catch (const RuntimeError&) {
    // Open failed, so there is nothing to close.
    return false;
  }
  bool complete = false;
  try {
    auto readName = [&](std::string& name) {
      // A count of zero or below gives an empty name and reads no further bytes.
      Integer k = 0;
      Get(fn, k);
      std::string cp;
      if (k > 0) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(k));
        if (GetRawBytes(fn, bytes) != bytes.size()) return false;
        for (std::uint8_t b : bytes) {
          // A stored 44 becomes 76, the letter L. Stored bytes above 223 would pass 255, which no
          // character code can, so they mark the file as damaged.
          const int code = b + kLocalityNameOffset;
          if (code > 255) return false;
          cp.push_back(static_cast<char>(code));
        }
      }
      name = Cp1252ToUtf8(cp);
      return !Eof(fn);
    };
    auto readNames = [&](std::vector<std::string>& names, Integer max) {
      Integer count = 0;
      Get(fn, count);
      // The count is checked before resize, so a damaged one cannot ask for more than the
      // capacity.
      if (Eof(fn) || count < 0 || count > max) return false;
      names.resize(static_cast<std::size_t>(count));
      for (std::string& n : names)
        if (!readName(n)) return false;
      return true;
    };
    // The short circuit keeps the order of the file: the localities are read only after all
    // counties, and the records after both.
    if (readNames(lan, kMaxLan) && readNames(ort, kMaxOrt)) {
      Long count = 0;
      Get(fn, count);
      if (!Eof(fn) && count >= 0 && count <= kMaxRecords) {
        records.resize(static_cast<std::size_t>(count));
        for (LocalityRecord& r : records) {
          // Read field by field to match the 16 bytes in the file. The county and locality numbers
          // are not compared with the name tables; LanName and OrtName give "" for a number
          // without a name.
          Get(fn, r.Lan);
          Get(fn, r.Ort);
          Get(fn, r.Latitude);
          Get(fn, r.Longitude);
          Get(fn, r.PostNr);
        }
        // Eof has to mean that a Get ran past the end, not that the file is used up, or a whole
        // file would be refused here.
        complete = !Eof(fn);
      }
    }
  } catch (const RuntimeError&) {
    // Swallowed so that Close below still runs after a read error.
    complete = false;
  }
  Close(fn);
  if (!complete) return false;
  lan_ = std::move(lan);
  ort_ = std::move(ort);
  records_ = std::move(records);
  // The public counts, not the vector sizes, guard the indexing in LanName, OrtName and Record, so
  // they must change only together with the vectors.
  LanLength = static_cast<Integer>(lan_.size());
  OrtLength = static_cast<Integer>(ort_.size());
  Antal = static_cast<Long>(records_.size());
  return true;
}

std::string PostNr_Class::LanName(Integer i) const {
  return (i >= 1 && i <= LanLength) ? lan_[static_cast<std::size_t>(i - 1)] : std::string();
}

std::string PostNr_Class::OrtName(Integer i) const {
  return (i >= 1 && i <= OrtLength) ? ort_[static_cast<std::size_t>(i - 1)] : std::string();
}

// The reference points into records_ and is good only until GetList next replaces the table.
const LocalityRecord& PostNr_Class::Record(Long i) const {
  CheckRecordNumber(i);
  return (i >= 1 && i <= Antal) ? records_[static_cast<std::size_t>(i - 1)] : kEmptyRecord;
}

std::string PostNr_Class::RecordText(Long i) const {
  const LocalityRecord& r = Record(i);
  return OrtName(r.Ort) + " (" + LanName(r.Lan) + ")";
}

std::string PostNr_Class::PostNrText(Long i) const { return std::to_string(Record(i).PostNr); }

// The space after the bracket makes this text differ from RecordText for the same names. Unlike
// LanName, a number out of range raises an error here.
std::string PostNr_Class::AskText(Integer i) const {
  if (i < 1 || i > AskCount()) Raise(Err::SubscriptOutOfRange);
  const AskEntry& e = ask_[static_cast<std::size_t>(i - 1)];
  return e.Ort + " ( " + e.Lan + ")";
}

void PostNr_Class::Write_AskList(ListBoxRef list) const {
  list.Clear();
  std::vector<std::string> texts;
  texts.reserve(ask_.size());
  for (Integer i = 1; i <= AskCount(); ++i) texts.push_back(AskText(i));
  AddDistinctOrdinal(list, texts);
}

// Records with the same locality and county share one row, so a row number is no record number;
// GetIdfromCityList leads back from the text to the first such record.
void PostNr_Class::WriteAll_City(ListBoxRef list) const {
  list.Clear();
  std::vector<std::string> texts;
  texts.reserve(records_.size());
  for (Long i = 1; i <= Antal; ++i) texts.push_back(RecordText(i));
  AddDistinctOrdinal(list, texts);
}

// One row per record in table order, repeats included, so record i is row i - 1. SetPostNrInList
// relies on this.
void PostNr_Class::Write_PostNr(ListBoxRef list) const {
  list.Clear();
  for (Long i = 1; i <= Antal; ++i) list.AddItem(PostNrText(i));
}

void PostNr_Class::Write_Lan(ListBoxRef list) const {
  list.Clear();
  AddInTextAfterOrder(list, lan_);
}

void PostNr_Class::Write_SelOrt(ListBoxRef list, const std::string& TextIn) const {
  list.Clear();
  std::vector<std::string> names;
  std::unordered_set<std::string> seen;
  for (Long i = 1; i <= Antal && names.size() < kMaxCountyLocalities; ++i) {
    const LocalityRecord& r = records_[static_cast<std::size_t>(i - 1)];
    // Compares names, not numbers, and exactly, so TextIn must be spelled as Write_Lan listed it.
    if (LanName(r.Lan) != TextIn) continue;
    std::string name = OrtName(r.Ort);
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  AddInTextAfterOrder(list, names);
}

// Setting the selection raises the click event at once, so DontUpdate must be on before the call
// and is switched off again even when the call throws.
void PostNr_Class::Select(ListBoxRef& list, int item) {
  DontUpdate = true;
  try {
    list.SetListIndex(item);
  } catch (...) {
    DontUpdate = false;
    throw;
  }
  DontUpdate = false;
}

// Walks down the list and stops at the first tie, so a typed beginning is enough: with rows "Lund"
// and "Malmö", the text "M" passes "Lund" and stops at "Malmö".
void PostNr_Class::GetCityInList(ListBoxRef list, const std::string& Text) {
  const int count = list.ListCount();
  const std::string cp = Utf8ToCp1252(Text);
  int i = 0;
  while (i < count && TextAfterCp(cp, Utf8ToCp1252(list.List(i)))) ++i;
  // Without this an empty list would give item -1.
  if (count == 0) return;
  Select(list, std::min(i, count - 1));
}

void PostNr_Class::SetCityInList(ListBoxRef list, Long record) { GetCityInList(list, RecordText(record)); }

void PostNr_Class::SetPostNrInList(ListBoxRef list, Long record) {
  // Goes back through the text, so records that share a post code all select the row of the first
  // one.
  const Long k = GetIdfromPostNrList(PostNrText(record));
  Select(list, static_cast<int>(k - 1));
}

void PostNr_Class::SetHirarkiInList(ListBoxRef lanList, ListBoxRef cityList, Long record) {
  const LocalityRecord& r = Record(record);
  const std::string lan = LanName(r.Lan);
  const std::string ort = OrtName(r.Ort);
  // Selected with DontUpdate off, so that the dialog refills the locality list for the county.
  for (int i = 0; i < lanList.ListCount(); ++i) {
    if (lanList.List(i) == lan) {
      lanList.SetListIndex(i);
      break;
    }
  }
  // Lets queued events run before the rows are searched, since the locality is looked for among
  // those of the new county.
  ProcessPendingEvents();
  for (int i = 0; i < cityList.ListCount(); ++i) {
    if (cityList.List(i) == ort) {
      cityList.SetListIndex(i);
      break;
    }
  }
}

Long PostNr_Class::GetIdfromCityList(const std::string& TextIn) const {
  for (Long i = 1; i <= Antal; ++i)
    if (RecordText(i) == TextIn) return i;
  return 0;
}

Long PostNr_Class::GetIdfromPostNrList(const std::string& TextIn) const {
  for (Long i = 1; i <= Antal; ++i)
    if (PostNrText(i) == TextIn) return i;
  return 0;
}

Long PostNr_Class::GetIdfromHirarki(const std::string& TextIn_Lan, const std::string& TextIn_City) const {
  for (Long i = 1; i <= Antal; ++i) {
    const LocalityRecord& r = records_[static_cast<std::size_t>(i - 1)];
    if (LanName(r.Lan) == TextIn_Lan && OrtName(r.Ort) == TextIn_City) return i;
  }
  return 0;
}

Long PostNr_Class::GetNearestCity(Single latitude, Single longitude) const {
  // A degree of latitude counts as much as two degrees of longitude.
  auto distance = [&](Long i) {
    // One degree off in latitude gives 2, one and a half in longitude gives 1.5, so the second
    // place is nearer. At 60 degrees north a degree of longitude is about half as long as one of
    // latitude.
    const LocalityRecord& r = Record(i);
    const double dLat = static_cast<double>(r.Latitude) - static_cast<double>(latitude);
    const double dLon = static_cast<double>(r.Longitude) - static_cast<double>(longitude);
    return static_cast<Single>(std::sqrt(4.0 * dLat * dLat + dLon * dLon));
  };
  // With an empty table distance(1) reads the empty record, the loop does not run and the result
  // is 1.
  Long best = 1;
  Single bestDistance = distance(1);
  for (Long i = 1; i <= Antal; ++i) {
    const Single d = distance(i);
    // Strictly less, so of equally near records the lowest number wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// The parts are separated by carriage returns alone. Record 0 gives empty names and zeros.
std::string PostNr_Class::GetInfo(Integer record) const {
  const LocalityRecord& r = Record(record);
  const bool english = IsEnglishLanguage();
  return std::string(english ? "Chosen place\rCounty : " : "Vald ort\rLän : ") + LanName(r.Lan) +
         (english ? "\rPlace : " : "\rOrt : ") + OrtName(r.Ort) + (english ? "\rLatitude : " : "\rLatitud : ") +
         CStr(r.Latitude) + (english ? "\rLongitude : " : "\rLongitud : ") + CStr(r.Longitude) +
         (english ? "\rPost code : " : "\rPostnummer : ") + std::to_string(r.PostNr);
}

Single PostNr_Class::GetLatitude(Integer record) const { return Record(record).Latitude; }

Single PostNr_Class::Getlongitud(Integer record) const { return Record(record).Longitude; }

}  // namespace qn7
