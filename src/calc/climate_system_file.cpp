/*
 * Converts one record of the climate-control working set to and from an open binary file, and
 * wraps that record with a name string into a library file. The record has no field tags, so the
 * reader and the writer stay in step only by handling the same values with the same widths in the
 * same order. Reading fills a clone of ClimateWork() and moves it into place only after the
 * required part has proved complete; writing takes most values from ClimateWork() and a few from
 * the project's own Bv() and Bl() inputs. A head holds values for two user days side by side, then
 * come two week-type blocks of one layout and a tail whose contents depend on the last marker
 * read. The load and save functions add the file handling and turn exceptions into a message and a
 * false result.
 */
#include "calc/climate_system_file.h"

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/binary_primitives.h"
#include "settings/refused_file_text.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

constexpr const char* kReadFailed = "Misslyckade att hämta klimathållningssystem";
constexpr const char* kSaveFailed = "Misslyckade att lagra klimathållningssystem";
// Markers above these carry the SFP break values and the further duct-loss switches.
constexpr Single kMarkerWithSfpBreak = 1.1f;
constexpr Single kMarkerWithDuctLoss = 1.2f;
// The current records; those below it hold no night indoor temperatures.
constexpr Single kMarker = 1.4f;
// A marker of exactly 1.4 counts as having night values, because the test against this constant is
// strictly "less than". The writer stores the same Single constant, so the comparison is exact.
constexpr Single kMarkerWithNight = kMarker;
// The fan schedule of week type d is the group's (d, 0, 1, 1).
constexpr int kFanType = 0;
constexpr int kFanPart = 1;
constexpr int kFanRoom = 1;

// Reads in file order and notes whether a read went past the end of the file (the runtime then
// gives zeros) or met a value no writer stores, so that the caller can refuse the whole file.
class RecordReader {
 public:
  // The length is taken once here, and each later end-of-file test compares against it, so the
  // reader suits only a file that does not grow while it is being read.
  explicit RecordReader(int fileNumber) : file_(fileNumber), length_(Lof(fileNumber)) {}

  // Integers take 2 bytes and Singles 4. Calling the wrong one of Int and Sng shifts each value
  // after it, and nothing in the record would detect that directly.
  Integer Int() {
    Integer v = 0;
    Get(file_, v);
    return Checked(v);
  }
  Single Sng() {
    Single v = 0.0f;
    Get(file_, v);
    return Checked(v);
  }
  // Any nonzero Integer counts as true, which covers the -1 that the writer stores.
  bool Bool() { return Int() != 0; }
  // A Single the dialog keeps as an Integer; one outside the Integer range marks the file as
  // damaged.
  Integer IntFromSng() {
    const Single v = Sng();
    // The limits are the points where rounding would leave the Integer range: 32767.4 still
    // becomes 32767, while 32767.5 is refused before CInt can overflow. Writing the test as a
    // negated "inside" also refuses NaN, for which both comparisons are false.
    if (!(v > -32768.5f && v < 32767.5f)) {
      short_ = true;
      return 0;
    }
    return CInt(static_cast<double>(v));
  }
  // The marker's value is not checked here. It is only remembered, and a later marker replaces it,
  // so a caller that needs an earlier one must fetch it with LastMarker before reading on.
  Single Marker() { return lastMarker_ = Sng(); }
  Single LastMarker() const { return lastMarker_; }
  // A string that cannot be read raises its error straight through to the caller, whereas Schedule
  // turns such an error into the damaged mark.
  std::string Code() { return Checked(ReadFileString(file_)); }
  // Moves past the three flow texts stored without a length. The 13 code strings and Integers
  // that follow hold the same texts at 1..3, so the length that makes them repeat the bytes passed
  // is the stored one; `likely` lengths are tried first. None fitting marks the file as damaged.
  void SkipPlainTexts(std::initializer_list<Long> likely) {
    // Each trial moves the file position, so the start is kept and every outcome is placed
    // relative to it. With the texts "10", "5" and "0.35" the fitting length is 2 + 1 + 4 = 7, and
    // reading resumes at start + 7, on the first code string.
    const Long start = Seek(file_);
    for (Long n : likely)
      if (PlainTextsFit(start, n)) return Seek(file_, start + n);
    // The search goes upward from 0, so three empty texts fit at length 0 and otherwise the
    // shortest fitting length wins.
    for (Long n = 0; n <= kMaxPlainTextBytes; ++n)
      if (PlainTextsFit(start, n)) return Seek(file_, start + n);
    // No position is restored here. The mark is never cleared, so whatever is read afterwards is
    // thrown away with the rest of the record.
    short_ = true;
  }
  std::optional<Shema> Schedule() {
    Shema schedule;
    try {
      schedule.ShemaGet(file_);
    } catch (const RuntimeError&) {
      // The error is turned into the damaged mark instead of being passed on. The caller cannot
      // tell this empty result from a schedule that was not stored, so it must test Short() before
      // using it.
      short_ = true;
      return std::nullopt;
    }
    Check();
    return schedule;
  }
  // Whether n more bytes stand in the file.
  bool Holds(Long n) const { return Seek(file_) - 1 + n <= length_; }
  bool Short() const { return short_; }

 private:
  void Check() {
    // Standing just behind the last byte is still valid: after reading all of a 100-byte file the
    // position is 101, and 101 - 1 is not above 100. Only a read that needed more bytes than that
    // sets the mark.
    if (Seek(file_) - 1 > length_) short_ = true;
  }
  // Notes the end-of-file state after a read and hands the value on unchanged. Reading therefore
  // continues with zeros, and one test of Short() at the end of the record replaces a test after
  // each value.
  template <class T>
  T Checked(T v) {
    Check();
    return v;
  }

  // The dialog's flow texts are short numbers; a longer search only reads a damaged file longer.
  static constexpr Long kMaxPlainTextBytes = 1024;

  bool PlainTextsFit(Long start, Long n) {
    // A length that runs past the end is rejected before the buffer is allocated and read.
    if (start - 1 + n > length_) return false;
    std::vector<std::uint8_t> passed(static_cast<std::size_t>(n));
    Seek(file_, start);
    GetRawBytes(file_, passed);
    std::string repeated;
    try {
      // All 13 pairs are parsed although only the texts at 1..3 are compared. A wrong length
      // usually makes one of the string lengths absurd, so parsing on to the last pair also
      // filters out false starts.
      for (int k = 0; k <= 12; ++k) {
        const std::string text = ReadFileString(file_);
        Integer sort = 0;
        Get(file_, sort);
        if (k >= 1 && k <= 3) repeated += Utf8ToCp1252(text);
      }
    } catch (const RuntimeError&) {
      // A string that cannot be read only means that this length is wrong, so the search goes on
      // with the next one.
      return false;
    }
    // The comparison is made in code page bytes, the form in which the unmarked texts stand in the
    // file. The end test is needed because reads past the end give zeros instead of an error.
    return Seek(file_) - 1 <= length_ &&
           repeated == std::string_view(reinterpret_cast<const char*>(passed.data()), passed.size());
  }

  int file_;
  Long length_;
  Single lastMarker_ = 0.0f;
  bool short_ = false;
};

// The bytes the flow texts 1..3 of a user day take in the code page.
Long PlainTextBytes(const ClimateControlCopies& w, int d) {
  // The count must be made after conversion: the letter å is two bytes in UTF-8 but one in the
  // file.
  Long n = 0;
  for (int k = 1; k <= 3; ++k) n += static_cast<Long>(Utf8ToCp1252(w.Bvt_FlowExcData.at(d, k)).size());
  return n;
}

// Reads one week-type block into user day e, in the exact order of WriteWeekTypeBlock. Several
// fields occur more than once, such as the low supply-air temperature; each occurrence must be
// read to keep the position, and the last one stays. A value added here needs its counterpart in
// the writer at the same place.
void ReadWeekTypeBlock(RecordReader& r, int e, ClimateControlCopies& w) {
  w.Bvt_SupplyAirTemp_low[e] = r.Sng();
  w.Bvt_MaximeraCoolingPower[e] = r.Int();
  w.Bvt_MaxCoolingPower[e] = r.Sng();
  w.iMemory_CoolOn[e] = r.Int();
  w.Bvt_CoolRegen[e] = r.Int();
  w.Bvt_SupplyAirTemp_low[e] = r.Sng();
  w.Blt_UserFlowSel[e] = r.Int();
  for (int k = 1; k <= 5; ++k) {
    w.Lvt_extrem(e, 0, k) = r.Sng();
    w.Lvt_extrem(e, 1, k) = r.Sng();
  }
  w.iMemory_CoolOn[e] = r.Int();
  w.Bvt_MaximeraCoolingPower[e] = r.Int();
  w.Bvt_MaxCoolingPower[e] = r.Sng();
  w.Bvt_FreeCoolTemp[e] = r.Sng();
  w.Pvt_BrytPunkt[e] = r.Int();
  w.Blt_AC[e] = r.Int();
  w.Blt_ACnight[e] = r.Int();
  w.Bvt_CoolFactor[e] = r.Sng();
  w.Blt_FreeCool[e] = r.Int();
  w.Bvt_FlowExcSort.at(e, 4) = r.Int();
  w.Blt_UserFlowSel[e] = r.Int();
  w.Bvt_Systemval[e] = r.Int();
  w.Bvt_Verkningsgrad[e] = r.Sng();
  w.Bvt_VerkningsgradLimit[e] = r.Sng();
  w.Bvt_VerkningsgradVariUse.at(e, 1) = r.Sng();
  w.Bvt_VerkningsgradVariOn[e] = r.Sng();
  // (value, item) pairs in the writer's order; the values are 0..1 here.
  constexpr int kDataOrder[8][2] = {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 3}, {1, 3}, {0, 4}, {1, 4}};
  for (const auto& vi : kDataOrder) w.Bvt_VerkningsgradVariabel(e, vi[0], vi[1]) = r.Sng();
  w.Bvt_SupplyAirTemp_low[e] = r.Sng();
  w.Bvt_SupplyAirTemp_high[e] = r.Sng();
  w.Bvt_MinFlow.at(e, 0) = r.Sng();
  w.Bvt_MinFlow.at(e, 1) = r.Sng();
  w.Blt_TwoFlow[e] = r.Int();
  w.Bvt_DFlowBreak.at(e, 0) = r.Sng();
  w.Bvt_DFlowBreak.at(e, 1) = r.Sng();
  w.Bvt_FlowExcSort.at(e, 5) = r.Int();
  w.Bvt_NightOnlyLowFlow[e] = r.Int();
  w.Bvt_SupplyAirFlow_Max[e] = r.Sng();
  w.Bvt_SupplyAirFlow_Dim[e] = r.Sng();
  w.Bvt_Max_int_Belastning[e] = r.Sng();
  w.Bvt_UteTempMax_inblås[e] = r.Sng();
  w.Bvt_UteTempMin_inblås[e] = r.Sng();
  w.Bvt_HygienFlow.at(e, 1) = r.Sng();
  w.Bvt_HygienFlow.at(e, 2) = r.Sng();
  w.Bvt_FlowExcSort.at(e, 2) = r.Int();
  w.Bvt_FlowExcSort.at(e, 1) = r.Int();
  w.Bvt_CoolRegen[e] = r.Int();
  // This and the other LibraryStored values were written from the saving project's inputs, not
  // from its working set. They are kept apart so that they do not overwrite the dialog's own
  // choices, such as Bvt_Systemval.
  w.LibraryStored.Bv_Systemval[e] = r.Int();
  w.Bvt_Fantal[e] = r.Sng();
  for (int k = 0; k <= 12; ++k) w.Bvt_SFP_Detail.at(e, k) = r.Sng();
  w.Bvt_FreqContr[e] = r.Int();
  w.Bvt_NightFan[e] = r.Int();
  w.Blt_ForcedNightCool[e] = r.Sng();
  w.Bvt_ForcedNightCool_OFF[e] = r.Sng();
  w.Bvt_HygExist[e] = r.Int();
  // These two are indexed 1 and 2, not by e. Both blocks carry the pair, so the values of the
  // second block are the ones that remain.
  w.Bvt_UseAdvancedSystem[1] = r.Int();
  w.Bvt_UseAdvancedSystem[2] = r.Int();
  w.Bvt_Sfp_HygDay[e] = r.Sng();
  w.Bvt_SFP_HygNight[e] = r.Sng();
  w.Bvt_SFP_ZeroFlow[e] = r.Sng();
  // The dialog stores the curve kind as a Single and the exponent as an Integer.
  w.Bvt_SFP_ExponentType[e] = r.IntFromSng();
  w.Bvt_SFP_Exponent[e] = r.Int();
  w.Bvt_SFP_Aux[e] = r.Sng();
  w.Bvt_Sfp_HygDay[e] = r.Sng();
  w.Bvt_SFP_HygNight[e] = r.Sng();
  w.Bvt_InAirProtected[e] = r.Sng();
  w.Bvt_HeatingPart_In[e] = r.Sng();
  w.Bvt_HeatingPart_Exhaust[e] = r.Sng();
  ClimateLibraryStored& stored = w.LibraryStored;
  stored.Bl_UserFlowSel[e] = r.Int();
  stored.Bv_Systemval[e] = r.Int();
  stored.Bl_UserFlowSel[e] = r.Int();
  stored.Bv_SupplyAirFlow_Dim[e] = r.Sng();
  stored.Bv_HygienFlow.at(e, 1) = r.Sng();
  stored.Bv_HygienFlow.at(e, 2) = r.Sng();
  // The code strings below give these texts; only the bytes to pass matter.
  r.SkipPlainTexts({PlainTextBytes(w, e), PlainTextBytes(w, 3 - e)});
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_FlowExcData.at(e, k) = r.Code();
    w.Bvt_FlowExcSort.at(e, k) = r.Int();
  }
  w.Blt_ForcedNightCool[e] = r.Sng();
  w.Bvt_ForcedNightCool_OFF[e] = r.Sng();
  // The block ends with its marker, so after both blocks LastMarker gives the second block's
  // marker, which decides what the tail holds.
  r.Marker();
}

// Puts a schedule read from the file at the fan address of week type d of the group, or takes
// the group's schedule there away when the file has none.
void PlaceFanSchedule(ShemaGrupp& group, int d, const std::optional<Shema>& read) {
  // A missing schedule is an instruction, not a gap: without the removal, a schedule from the
  // system loaded before would stay in force.
  if (!read) {
    group.RemoveShema(d, kFanType, kFanPart, kFanRoom);
    return;
  }
  // An existing schedule is overwritten in place, so its object stays in the group; a new one is
  // created only where the address is empty.
  if (Shema* target = group.LShema(d, kFanType, kFanPart, kFanRoom)) {
    target->CopyOf(*read);
    return;
  }
  group.SetLShema(d, kFanType, kFanPart, kFanRoom, std::make_shared<Shema>(*read));
}

// Writes in the reader's order; Booleans as the classic runtime stores them (True -1).
class RecordWriter {
 public:
  explicit RecordWriter(int fileNumber) : file_(fileNumber) {}
  void Int(Integer v) { Put(file_, v); }
  void Sng(Single v) { Put(file_, v); }
  void Bool(bool v) { Int(v ? Integer{-1} : Integer{0}); }
  void Marker() { Sng(kMarker); }
  void Code(const std::string& text) { WriteFileString(file_, text); }
  void Plain(const std::string& text) {
    // The converted bytes need a named variable because the span below only points into them and
    // must stay valid until they are written. No length is stored, so the reader can recover it
    // only from the code strings that follow.
    const std::string bytes = Utf8ToCp1252(text);
    PutRawBytes(file_, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }

 private:
  int file_;
};

// Writes one week-type block from user day v; ReadWeekTypeBlock must mirror each line, repeats
// included. The caller may pass the same day for both blocks.
void WriteWeekTypeBlock(RecordWriter& o, int v, const ClimateControlCopies& w) {
  o.Sng(w.Bvt_SupplyAirTemp_low[v]);
  o.Int(w.Bvt_MaximeraCoolingPower[v]);
  o.Sng(w.Bvt_MaxCoolingPower[v]);
  o.Int(w.iMemory_CoolOn[v]);
  o.Int(w.Bvt_CoolRegen[v]);
  o.Sng(w.Bvt_SupplyAirTemp_low[v]);
  o.Int(w.Blt_UserFlowSel[v]);
  for (int k = 1; k <= 5; ++k) {
    o.Sng(w.Lvt_extrem(v, 0, k));
    o.Sng(w.Lvt_extrem(v, 1, k));
  }
  o.Int(w.iMemory_CoolOn[v]);
  o.Int(w.Bvt_MaximeraCoolingPower[v]);
  o.Sng(w.Bvt_MaxCoolingPower[v]);
  o.Sng(w.Bvt_FreeCoolTemp[v]);
  o.Int(w.Pvt_BrytPunkt[v]);
  o.Int(w.Blt_AC[v]);
  o.Int(w.Blt_ACnight[v]);
  o.Sng(w.Bvt_CoolFactor[v]);
  o.Int(w.Blt_FreeCool[v]);
  o.Int(w.Bvt_FlowExcSort.at(v, 4));
  o.Int(w.Blt_UserFlowSel[v]);
  o.Int(w.Bvt_Systemval[v]);
  o.Sng(w.Bvt_Verkningsgrad[v]);
  o.Sng(w.Bvt_VerkningsgradLimit[v]);
  o.Sng(w.Bvt_VerkningsgradVariUse.at(v, 1));
  o.Sng(w.Bvt_VerkningsgradVariOn[v]);
  constexpr int kDataOrder[8][2] = {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 3}, {1, 3}, {0, 4}, {1, 4}};
  for (const auto& vi : kDataOrder) o.Sng(w.Bvt_VerkningsgradVariabel(v, vi[0], vi[1]));
  o.Sng(w.Bvt_SupplyAirTemp_low[v]);
  o.Sng(w.Bvt_SupplyAirTemp_high[v]);
  o.Sng(w.Bvt_MinFlow.at(v, 0));
  o.Sng(w.Bvt_MinFlow.at(v, 1));
  o.Int(w.Blt_TwoFlow[v]);
  o.Sng(w.Bvt_DFlowBreak.at(v, 0));
  o.Sng(w.Bvt_DFlowBreak.at(v, 1));
  o.Int(w.Bvt_FlowExcSort.at(v, 5));
  o.Int(w.Bvt_NightOnlyLowFlow[v]);
  o.Sng(w.Bvt_SupplyAirFlow_Max[v]);
  o.Sng(w.Bvt_SupplyAirFlow_Dim[v]);
  o.Sng(w.Bvt_Max_int_Belastning[v]);
  o.Sng(w.Bvt_UteTempMax_inblås[v]);
  o.Sng(w.Bvt_UteTempMin_inblås[v]);
  o.Sng(w.Bvt_HygienFlow.at(v, 1));
  o.Sng(w.Bvt_HygienFlow.at(v, 2));
  o.Int(w.Bvt_FlowExcSort.at(v, 2));
  o.Int(w.Bvt_FlowExcSort.at(v, 1));
  o.Int(w.Bvt_CoolRegen[v]);
  // Taken from the project's input, not from the working set, as are the six values just before
  // the plain texts. On reading they go to LibraryStored.
  o.Int(Bv().Bv_Systemval[v]);
  o.Sng(w.Bvt_Fantal[v]);
  for (int k = 0; k <= 12; ++k) o.Sng(w.Bvt_SFP_Detail.at(v, k));
  o.Int(w.Bvt_FreqContr[v]);
  o.Int(w.Bvt_NightFan[v]);
  o.Sng(w.Blt_ForcedNightCool[v]);
  o.Sng(w.Bvt_ForcedNightCool_OFF[v]);
  o.Int(w.Bvt_HygExist[v]);
  o.Int(w.Bvt_UseAdvancedSystem[1]);
  o.Int(w.Bvt_UseAdvancedSystem[2]);
  o.Sng(w.Bvt_Sfp_HygDay[v]);
  o.Sng(w.Bvt_SFP_HygNight[v]);
  o.Sng(w.Bvt_SFP_ZeroFlow[v]);
  // The record keeps the curve kind as a Single and the exponent as an Integer.
  o.Sng(static_cast<Single>(w.Bvt_SFP_ExponentType[v]));
  // The record has room only for a whole number here, so an exponent of 2.4 is stored as 2 and
  // comes back as 2.
  o.Int(CInt(static_cast<double>(w.Bvt_SFP_Exponent[v])));
  o.Sng(w.Bvt_SFP_Aux[v]);
  o.Sng(w.Bvt_Sfp_HygDay[v]);
  o.Sng(w.Bvt_SFP_HygNight[v]);
  o.Sng(w.Bvt_InAirProtected[v]);
  o.Sng(w.Bvt_HeatingPart_In[v]);
  o.Sng(w.Bvt_HeatingPart_Exhaust[v]);
  o.Int(Bl().Bl_UserFlowSel[v]);
  o.Int(Bv().Bv_Systemval[v]);
  o.Int(Bl().Bl_UserFlowSel[v]);
  o.Sng(Bv().Bv_SupplyAirFlow_Dim[v]);
  o.Sng(Bv().Bv_HygienFlow.at(v, 1));
  o.Sng(Bv().Bv_HygienFlow.at(v, 2));
  // These bare texts must be the same ones that the loop below writes at 1..3, and must stand
  // directly before it. The reader finds their length by matching the two copies.
  for (int k = 1; k <= 3; ++k) o.Plain(w.Bvt_FlowExcData.at(v, k));
  for (int k = 0; k <= 12; ++k) {
    o.Code(w.Bvt_FlowExcData.at(v, k));
    o.Int(w.Bvt_FlowExcSort.at(v, k));
  }
  o.Sng(w.Blt_ForcedNightCool[v]);
  o.Sng(w.Bvt_ForcedNightCool_OFF[v]);
  o.Marker();
}

bool HasFanSchedule(const ShemaGrupp* group, int d) {
  // A missing group counts as having no schedule, so callers that test this first may then use the
  // group pointer.
  return group && group->ExistShema(d, kFanType, kFanPart, kFanRoom) > 0;
}


}  // namespace

// Reads the head, both blocks and the tail into a clone, tests once whether all of it was there,
// and only then changes the working set, the fan schedules and the check box. An exception on the
// way discards the clone as well.
bool FillClimateSystemSchedules(int fileNumber, FormAccess* workHoliDialog) {
  RecordReader r(fileNumber);
  // Starting from a clone and not from an empty set means that values the record does not carry,
  // and the optional ones at its end, keep their present contents.
  std::unique_ptr<ClimateControlWorkSet> copy = ClimateWork().Clone();
  ClimateControlCopies& w = *copy;

  // The writer stores the check box state twice; the first copy is passed over and the second one
  // used.
  r.Int();
  const Integer workholi = r.Int();
  const Integer s1 = r.Int();
  const Integer s2 = r.Int();
  // Indexed by week type 1 and 2. The schedules are held back here and go into the group only
  // after the record has proved complete.
  std::optional<Shema> fan[3];
  if (s1 == 1) fan[1] = r.Schedule();
  if (s2 == 1) fan[2] = r.Schedule();
  r.Marker();
  for (int k = 1; k <= 4; ++k) {
    w.Bvt_SpecialInairI.at(1, k) = r.Int();
    w.Bvt_SpecialInairI.at(2, k) = r.Int();
  }
  r.Marker();
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_SpecialInairV.at(1, k) = r.Sng();
    w.Bvt_SpecialInairV.at(2, k) = r.Sng();
  }
  r.Marker();
  w.Bvt_Systemval[1] = r.Int();
  w.Bvt_Systemval[2] = r.Int();
  w.Bvt_DiffrentInAirTemp.at(0, 1) = r.Bool();
  w.Bvt_DiffrentInAirTempValue[1] = r.Sng();
  w.Bvt_DiffrentInAirTemp.at(0, 2) = r.Bool();
  w.Bvt_DiffrentInAirTempValue[2] = r.Sng();
  r.Marker();
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) {
      w.Bvt_Details(1, i, j) = r.Sng();
      w.Bvt_Details(2, i, j) = r.Sng();
    }
  // These texts of both days are read before the blocks, which lets SkipPlainTexts try their
  // lengths first. The blocks then store their own texts over them.
  for (int k = 0; k <= 12; ++k) {
    w.Bvt_FlowExcData.at(1, k) = r.Code();
    w.Bvt_FlowExcData.at(2, k) = r.Code();
    w.Bvt_FlowExcSort.at(1, k) = r.Int();
    w.Bvt_FlowExcSort.at(2, k) = r.Int();
  }
  r.Marker();
  w.Bvt_Fantal[1] = r.Sng();
  w.Bvt_Fantal[2] = r.Sng();
  w.Bvt_Leaking = r.Sng();
  w.Bvt_Leaking2 = r.Sng();
  w.Blt_DetaljFan[1].IsSet = r.Int();
  w.Blt_DetaljFan[2].IsSet = r.Int();
  w.Blt_DetaljFan[1].nr = r.Int();
  w.Blt_DetaljFan[2].nr = r.Int();
  w.Blt_DetaljFan[1].text = r.Code();
  w.Blt_DetaljFan[2].text = r.Code();
  w.Blt_AC[1] = r.Int();
  w.Blt_AC[2] = r.Int();
  w.Blt_ACnight[1] = r.Int();
  w.Blt_ACnight[2] = r.Int();
  for (int k = 1; k <= 5; ++k) {
    w.Lvt_extrem(1, 0, k) = r.Sng();
    w.Lvt_extrem(1, 1, k) = r.Sng();
    w.Lvt_extrem(2, 0, k) = r.Sng();
    w.Lvt_extrem(2, 1, k) = r.Sng();
  }
  w.Bvt_HygExist[1] = r.Int();
  w.Bvt_HygExist[2] = r.Int();
  // Must be taken before the blocks are read, since their markers replace it.
  const Single headMarker = r.LastMarker();
  for (auto* day : {&w.Lvt_MinTillatenTemp, &w.Lvt_MaxTillatenTemp, &w.Lvt_BörTemp}) {
    day->at(1, 1) = r.Sng();
    day->at(2, 1) = r.Sng();
  }
  // The night order is lowest, set point, highest, while the day order above is lowest, highest,
  // set point. Both follow the file, so they cannot be made alike on one side only.
  for (auto* night : {&w.Lvt_MinTillatenTemp, &w.Lvt_BörTemp, &w.Lvt_MaxTillatenTemp}) {
    night->at(1, 2) = r.Sng();
    night->at(2, 2) = r.Sng();
  }
  // Older records carry no night values of their own: the night follows the day.
  if (headMarker < kMarkerWithNight)
    for (auto* limits : {&w.Lvt_MinTillatenTemp, &w.Lvt_BörTemp, &w.Lvt_MaxTillatenTemp})
      for (int u = 1; u <= 2; ++u) limits->at(u, 2) = limits->at(u, 1);

  w.Bvt_Komcool[1] = r.Sng();
  w.Bvt_Komcool[2] = r.Sng();
  w.Bvt_SupplyAirFlow_Dim[1] = r.Sng();
  w.Bvt_SupplyAirFlow_Dim[2] = r.Sng();
  w.Bvt_SupplyAirTemp_low[1] = r.Sng();
  w.Bvt_SupplyAirTemp_low[2] = r.Sng();
  for (int e = 1; e <= 2; ++e) ReadWeekTypeBlock(r, e, w);

  const Single marker = r.LastMarker();
  // What the tail holds depends on the marker: at 1.2 these three values are read, because 1.2 is
  // above 1.1, but the duct-loss values below are not. Values without a place in the file become 0
  // and do not keep the clone's contents.
  for (int k = 0; k <= 2; ++k) w.Bvt_SFP_SV.at(2, k) = marker > kMarkerWithSfpBreak ? r.Sng() : 0.0f;
  const bool ductLoss = marker > kMarkerWithDuctLoss;
  // Item 1 of these switches came with each block; only items 2 to 4 stand in the tail, with both
  // user days side by side for each item.
  for (int item = 2; item <= 4; ++item)
    for (int u = 1; u <= 2; ++u) w.Bvt_VerkningsgradVariUse.at(u, item) = ductLoss ? r.Sng() : 0.0f;
  for (int u = 1; u <= 2; ++u) w.Bvt_VerkningsgradFull[u] = ductLoss ? r.Int() : Integer{0};

  // This test must come before anything outside the clone changes, and after the last required
  // read. It covers short files, damaged schedules, an unusable curve kind and flow texts that
  // matched no length.
  if (r.Short()) {
    MsgBox(kReadFailed, vbOKOnly);
    return false;
  }
  // The writers end the file here; a file that goes on holds the second rules.
  if (r.Holds(4)) {
    w.Bvt_DiffrentInAirTemp.at(1, 1) = r.Bool();
    w.Bvt_DiffrentInAirTemp.at(1, 2) = r.Bool();
  }

  for (int d = 1; d <= 2; ++d) PlaceFanSchedule(*copy->GSt, d, fan[d]);
  // The whole set is replaced in one step, after the schedules have been placed in the clone's
  // group. The check box follows last, so a refused file leaves it alone.
  ClimateWork() = std::move(*copy);
  if (workHoliDialog) workHoliDialog->SetValue("workholi", workholi);
  return true;
}

void WriteClimateSystemRecord(int fileNumber, Integer workholi) {
  const ClimateControlWorkSet& w = ClimateWork();
  // May be null; both LShema calls below are reached only when HasFanSchedule has found a group.
  ShemaGrupp* group = w.GSt.get();
  RecordWriter o(fileNumber);
  o.Int(workholi);
  o.Int(workholi);
  // Both flags are written before either schedule because the reader needs them to know how many
  // schedules follow.
  const bool fan1 = HasFanSchedule(group, 1);
  const bool fan2 = HasFanSchedule(group, 2);
  o.Int(fan1 ? 1 : 0);
  o.Int(fan2 ? 1 : 0);
  if (fan1) group->LShema(1, kFanType, kFanPart, kFanRoom)->ShemaPut(fileNumber);
  if (fan2) group->LShema(2, kFanType, kFanPart, kFanRoom)->ShemaPut(fileNumber);
  // The head's second user day is the one with a fan schedule of its own.
  const int n = fan2 ? 2 : 1;
  o.Marker();
  for (int k = 1; k <= 4; ++k) {
    o.Int(w.Bvt_SpecialInairI.at(1, k));
    o.Int(w.Bvt_SpecialInairI.at(n, k));
  }
  o.Marker();
  for (int k = 0; k <= 12; ++k) {
    o.Sng(w.Bvt_SpecialInairV.at(1, k));
    o.Sng(w.Bvt_SpecialInairV.at(n, k));
  }
  o.Marker();
  o.Int(w.Bvt_Systemval[1]);
  o.Int(w.Bvt_Systemval[n]);
  o.Bool(w.Bvt_DiffrentInAirTemp.at(0, 1));
  o.Sng(w.Bvt_DiffrentInAirTempValue[1]);
  o.Bool(w.Bvt_DiffrentInAirTemp.at(0, n));
  o.Sng(w.Bvt_DiffrentInAirTempValue[n]);
  o.Marker();
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) {
      o.Sng(w.Bvt_Details(1, i, j));
      o.Sng(w.Bvt_Details(n, i, j));
    }
  for (int k = 0; k <= 12; ++k) {
    o.Code(w.Bvt_FlowExcData.at(1, k));
    o.Code(w.Bvt_FlowExcData.at(n, k));
    o.Int(w.Bvt_FlowExcSort.at(1, k));
    o.Int(w.Bvt_FlowExcSort.at(n, k));
  }
  o.Marker();
  o.Sng(w.Bvt_Fantal[1]);
  o.Sng(w.Bvt_Fantal[n]);
  o.Sng(w.Bvt_Leaking);
  o.Sng(w.Bvt_Leaking2);
  o.Int(w.Blt_DetaljFan[1].IsSet);
  o.Int(w.Blt_DetaljFan[n].IsSet);
  o.Int(w.Blt_DetaljFan[1].nr);
  o.Int(w.Blt_DetaljFan[n].nr);
  o.Code(w.Blt_DetaljFan[1].text);
  o.Code(w.Blt_DetaljFan[n].text);
  o.Int(w.Blt_AC[1]);
  o.Int(w.Blt_AC[n]);
  o.Int(w.Blt_ACnight[1]);
  o.Int(w.Blt_ACnight[n]);
  for (int k = 1; k <= 5; ++k) {
    o.Sng(w.Lvt_extrem(1, 0, k));
    o.Sng(w.Lvt_extrem(1, 1, k));
    o.Sng(w.Lvt_extrem(n, 0, k));
    o.Sng(w.Lvt_extrem(n, 1, k));
  }
  o.Int(w.Bvt_HygExist[1]);
  o.Int(w.Bvt_HygExist[n]);
  for (const auto* day : {&w.Lvt_MinTillatenTemp, &w.Lvt_MaxTillatenTemp, &w.Lvt_BörTemp}) {
    o.Sng(day->at(1, 1));
    o.Sng(day->at(n, 1));
  }
  for (const auto* night : {&w.Lvt_MinTillatenTemp, &w.Lvt_BörTemp, &w.Lvt_MaxTillatenTemp}) {
    o.Sng(night->at(1, 2));
    o.Sng(night->at(n, 2));
  }
  o.Sng(w.Bvt_Komcool[1]);
  o.Sng(w.Bvt_Komcool[n]);
  o.Sng(w.Bvt_SupplyAirFlow_Dim[1]);
  o.Sng(w.Bvt_SupplyAirFlow_Dim[n]);
  o.Sng(w.Bvt_SupplyAirTemp_low[1]);
  o.Sng(w.Bvt_SupplyAirTemp_low[n]);

  // The second block and the tail hold the holiday only when the week is split.
  const int u2 = workholi != 0 ? 2 : 1;
  WriteWeekTypeBlock(o, 1, w);
  WriteWeekTypeBlock(o, u2, w);
  for (int k = 0; k <= 2; ++k) o.Sng(w.Bvt_SFP_SV.at(u2, k));
  for (int item = 2; item <= 4; ++item) {
    o.Sng(w.Bvt_VerkningsgradVariUse.at(1, item));
    o.Sng(w.Bvt_VerkningsgradVariUse.at(u2, item));
  }
  o.Int(w.Bvt_VerkningsgradFull[1]);
  o.Int(w.Bvt_VerkningsgradFull[u2]);
  // The reader treats these two as optional, so they must remain the last values of the record.
  // The second one follows the head's day n, like the first rule it belongs with.
  o.Bool(w.Bvt_DiffrentInAirTemp.at(1, 1));
  o.Bool(w.Bvt_DiffrentInAirTemp.at(1, n));
}

// Without a name of its own, the file carries its path as the name string.
bool SaveClimateSystemLibraryFile(const std::string& path, Integer workholi) {
  return SaveClimateSystemLibraryFile(path, path, workholi);
}

bool SaveClimateSystemLibraryFile(const std::string& path, const std::string& name, Integer workholi) {
  try {
    WriteSystemFile(path, [&](int fileNumber) {
      // The name must come first: the record reader expects to start directly behind it.
      WriteFileString(fileNumber, name);
      WriteClimateSystemRecord(fileNumber, workholi);
    });
    return true;
  } catch (const std::exception&) {
    // Errors of any standard kind, from the file handling or from a value that cannot be stored,
    // end here as the same message.
    MsgBox(kSaveFailed, vbOKOnly);
    return false;
  }
}

bool LoadClimateSystemLibraryFile(const std::string& path, FormAccess* workHoliDialog) {
  return LoadClimateSystemLibraryFile(path, workHoliDialog, nullptr);
}

bool LoadClimateSystemLibraryFile(const std::string& path, FormAccess* workHoliDialog, std::string* name) {
  try {
    // There are two ways to fail, each with one message: a record found incomplete has already
    // shown its own and only returns false, while an exception is reported in the handler below.
    return ReadSystemFile(path, [&](int fileNumber) {
      const std::string read = ReadFileString(fileNumber);
      if (!FillClimateSystemSchedules(fileNumber, workHoliDialog)) return false;
      // The name is handed back only after the record was accepted, so a refused file leaves the
      // caller's string as it was.
      if (name) *name = read;
      return true;
    });
  } catch (const std::exception& e) {
    MsgBox(RefusedFileText(e, path, kReadFailed), vbOKOnly);
    return false;
  }
}

}  // namespace qn7
