// The architecture block: the stored form of the architecture document inside project and
// template files. A header, then tagged sections that a reader takes in any order,
// then an end tag. Reading goes into a scratch document that replaces the content of the
// document only when the block was read without damage.
#include <array>
#include <cstdint>
#include <cstdio>

#include "common/coded_byte_string.h"
#include "runtime/codepage.h"
#include "runtime/date.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/geometry/arch_tagged_io.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kSectionLimit = 250;
// The reader accepts this many tags beyond the stored section limit.
constexpr int kSectionSlack = 100;

constexpr std::string_view kIdentity = "A1";
constexpr std::string_view kEndTag = "EndQN7ArchFile";

// Password scrambling. These constants are part of the stored format: changing them makes every
// stored password unreadable. The 24 positions are rearranged so that the first 22 (the ones
// stored) come from the password's first 22 characters; positions 23 and 24 only ever hold fill.
constexpr int kPasswordSlots = 24;
constexpr int kPasswordStored = 22;
constexpr unsigned char kPasswordFill = 0x7F;
constexpr unsigned char kPasswordShift = 7;
// Output position i takes the input position kScramble[i].
constexpr std::array<std::uint8_t, kPasswordSlots> kScramble = {13, 2,  19, 7,  0, 16, 10, 21, 4,  12, 18, 1,
                                                                9,  15, 6,  20, 3, 11, 17, 8,  14, 5,  23, 22};

constexpr std::array<std::uint8_t, kPasswordSlots> InversePermutation(const std::array<std::uint8_t, kPasswordSlots>& p) {
  std::array<std::uint8_t, kPasswordSlots> inverse{};
  for (int i = 0; i < kPasswordSlots; ++i) inverse[p[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(i);
  return inverse;
}
constexpr std::array<std::uint8_t, kPasswordSlots> kUnscramble = InversePermutation(kScramble);

constexpr bool IsPermutationKeepingStoredPart(const std::array<std::uint8_t, kPasswordSlots>& p) {
  std::array<bool, kPasswordSlots> seen{};
  for (int i = 0; i < kPasswordSlots; ++i) {
    const int from = p[static_cast<std::size_t>(i)];
    if (from >= kPasswordSlots || seen[static_cast<std::size_t>(from)]) return false;
    seen[static_cast<std::size_t>(from)] = true;
    if ((i < kPasswordStored) != (from < kPasswordStored)) return false;
  }
  return true;
}
static_assert(IsPermutationKeepingStoredPart(kScramble), "the stored 22 positions must carry characters 1-22");

// The date text of the block: "yyyy-mm-dd hh:nn:ss", independent of the machine's settings.
std::string DateText(Date d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(d), Month(d), Day(d), Hour(d),
                Minute(d), Second(d));
  return buffer;
}

// Older blocks carry the date in the writer's regional form; the forms this reader knows are the
// ISO ones and a time alone (the zero date). An empty text is the zero date. Another text leaves
// the date as it was: a date is not worth losing the drawing over.
void ReadDateText(const std::string& text, Date& date) {
  if (text.empty()) {
    date = Date();
    return;
  }
  Date parsed;
  if (TryParseDate(text, parsed)) {
    date = parsed;
    return;
  }
  int h = 0, n = 0, s = 0;
  char tail = 0;
  const int fields = std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &n, &s, &tail);
  if ((fields == 3 || fields == 2) && h >= 0 && h < 24 && n >= 0 && n < 60 && s >= 0 && s < 60) {
    date = TimeSerial(h, n, s);
  }
}

[[noreturn]] void RaiseCutShort() { throw RuntimeError(Err::InputPastEndOfFile); }

void CheckNotCut(int fileNumber) {
  if (Eof(fileNumber)) RaiseCutShort();
}

template <class T, class List>
void CheckListForWriting(int count, int max, const List& at) {
  if (count < 0 || count > max) Raise(Err::SubscriptOutOfRange);
  for (int i = 1; i <= count; ++i) {
    if (!at(i)) Raise(Err::ObjectNotSet);
  }
}

constexpr int kNotAnArchBlockText = 9285;

enum ReadOutcome : Integer { kReadEndTag = 0, kReadBadIdentity = 1, kReadStopped = 2 };

}  // namespace

// ---- Password ----------------------------------------------------------------------------

std::string QN7ArchFile::Chiff(std::string_view direction, std::string_view text) const {
  std::string out(kPasswordSlots, '\0');
  if (arch_io::IsSave(direction)) {
    // Text in, the stored bytes out.
    std::string in = Utf8ToCp1252(text);
    in.resize(kPasswordSlots, static_cast<char>(kPasswordFill));
    for (int i = 0; i < kPasswordSlots; ++i) {
      const auto c = static_cast<unsigned char>(in[kScramble[static_cast<std::size_t>(i)]]);
      out[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<unsigned char>(c - kPasswordShift));
    }
    return out;
  }
  // The stored bytes in (22, or all 24), the text out without its fill.
  std::string in(text.substr(0, kPasswordSlots));
  in.resize(kPasswordSlots, static_cast<char>(static_cast<unsigned char>(kPasswordFill - kPasswordShift)));
  for (int i = 0; i < kPasswordSlots; ++i) {
    const auto c = static_cast<unsigned char>(in[kUnscramble[static_cast<std::size_t>(i)]]);
    out[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<unsigned char>(c + kPasswordShift));
  }
  while (!out.empty() && static_cast<unsigned char>(out.back()) == kPasswordFill) out.pop_back();
  return Cp1252ToUtf8(out);
}

void QN7ArchFile::PutPassword(int fileNumber, std::string_view text) const {
  std::array<std::uint8_t, kPasswordStored> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : static_cast<std::uint8_t>(kPasswordFill);
  }
  PutRawBytes(fileNumber, bytes);
}

std::string QN7ArchFile::GetPassword(int fileNumber) const {
  std::array<std::uint8_t, kPasswordStored> bytes{};
  GetRawBytes(fileNumber, bytes);
  return std::string(bytes.begin(), bytes.end());
}

// ---- The block ---------------------------------------------------------------------------

Integer QN7ArchFile::Fileing(int fileNumber, std::string_view direction, Single /*version*/) {
  if (arch_io::IsSave(direction)) return WriteBlock(fileNumber, direction);

  // Missing sections leave the values as they were: the scratch starts from them.
  auto scratch = std::make_unique<QN7ArchFile>();
  scratch->CopyValuesFrom(*this);
  std::shared_ptr<GraphResultClass> rev;
  const Integer outcome = scratch->ReadBlock(fileNumber, direction, rev);
  if (outcome == kReadBadIdentity) return 1;

  SwapContent(*scratch);
  PlanModel& plan = Graph_Menu();
  if (outcome == kReadEndTag) {
    plan.reset();
    if (rev) plan.Rev = std::move(rev);
    try {
      CalcMyBuilding();
    } catch (const RuntimeError&) {
      MsgBox("failed building calculation", vbOKOnly);
    }
  } else {
    if (rev) plan.Rev = std::move(rev);
    for (int b = 1; b <= CubeNr; ++b) Cube(b).Checkcube(Lot_GridDraw);
  }
  LockMall = 1;
  return 0;
}

Integer QN7ArchFile::WriteBlock(int fileNumber, std::string_view direction) {
  // Every record must be there before the first byte is written: a block with a hole in a list
  // could not be read back.
  CheckListForWriting<CubeClass>(CubeNr, kCubeMax, [this](int i) { return CubeAt(i); });
  CheckListForWriting<ConstructData>(constructNr_, kConstructMax, [this](int i) { return ConstructAt(i); });
  CheckListForWriting<qn7::FasadeData>(fasadeDataNr_, kFasadeDataMax, [this](int i) { return FasadeDataAt(i); });
  CheckListForWriting<LeakageData>(leakageNr_, kLeakageMax, [this](int i) { return LeakageAt(i); });
  if (combiNr_ > kCombiMax) Raise(Err::SubscriptOutOfRange);

  PutCodedString(fileNumber, MyID);
  PutCodedString(fileNumber, MallName);
  Put(fileNumber, kundnr);
  Put(fileNumber, kSectionLimit);
  Put(fileNumber, EditRights);
  PutCodedString(fileNumber, Owner);
  PutPassword(fileNumber, Chiff("Save", password_));
  PutCodedString(fileNumber, Owner1);
  PutCodedString(fileNumber, Owner2);
  PutCodedString(fileNumber, Owner3);

  PutCodedString(fileNumber, "Multi-Steps,Description");
  Put(fileNumber, Integer{0});
  Put(fileNumber, static_cast<Integer>(kDescriptionCount - 1));
  for (const std::string& text : description_) PutCodedString(fileNumber, text);

  PutCodedString(fileNumber, "CubeList");
  Put(fileNumber, CubeNr);
  for (int i = 1; i <= CubeNr; ++i) CubeAt(i)->FileWork(fileNumber, direction);

  PutCodedString(fileNumber, "ConstructList");
  Put(fileNumber, constructNr_);
  for (int i = 1; i <= constructNr_; ++i) ConstructAt(i)->FileWork(fileNumber, direction);

  PutCodedString(fileNumber, "FasadeDataList");
  Put(fileNumber, fasadeDataNr_);
  for (int i = 1; i <= fasadeDataNr_; ++i) FasadeDataAt(i)->FileWork(fileNumber, direction);

  PutCodedString(fileNumber, "LeakageList");
  Put(fileNumber, leakageNr_);
  for (int i = 1; i <= leakageNr_; ++i) LeakageAt(i)->FileWork(fileNumber, direction);

  PutCodedString(fileNumber, "Verification");
  PlanModel& plan = Graph_Menu();
  if (!plan.Rev) plan.Rev = std::make_shared<GraphResultClass>();
  plan.Rev->FileWork(fileNumber, direction);

  arch_io::PutValue(fileNumber, "UserRights", UserRights);
  arch_io::PutValue(fileNumber, "Classic", Classic);
  arch_io::PutValue(fileNumber, "ClimateRights", ClimateRights);
  arch_io::PutValue(fileNumber, "LockMall", LockMall);
  arch_io::PutValue(fileNumber, "HvacTypeRights", HvacTypeRights);
  arch_io::PutValue(fileNumber, "HvacTempMaxRights", HvacTempMaxRights);
  arch_io::PutValue(fileNumber, "HvacTempMinRights", HvacTempMinRights);
  arch_io::PutValue(fileNumber, "HvacTempSetRights", HvacTempSetRights);
  arch_io::PutValue(fileNumber, "HvacTempF1Rights", HvacTempF1Rights);
  arch_io::PutValue(fileNumber, "HvacTempF2Rights", HvacTempF2Rights);
  arch_io::PutValue(fileNumber, "GraphicRights", GraphicRights);
  arch_io::PutValue(fileNumber, "Lot_LockData", Lot_LockData);
  arch_io::PutText(fileNumber, "Lot_BackPicture", Lot_BackPicture);
  arch_io::PutValue(fileNumber, "Lot_UseBackPicture", Lot_UseBackPicture);
  arch_io::PutValue(fileNumber, "Lot_Length", Lot_Length);
  arch_io::PutValue(fileNumber, "Lot_Width", Lot_Width);
  arch_io::PutValue(fileNumber, "Lot_ShowDirection", Lot_ShowDirection);
  arch_io::PutValue(fileNumber, "Lot_Direction", Lot_Direction);
  arch_io::PutValue(fileNumber, "Lot_Grid", Lot_Grid);
  arch_io::PutValue(fileNumber, "Lot_GridDraw", Lot_GridDraw);
  arch_io::PutValue(fileNumber, "Lot_GridDrawThick", Lot_GridDrawThick);
  arch_io::PutText(fileNumber, "FileId", FileId);
  arch_io::PutText(fileNumber, "SubDate", DateText(SubDate));
  arch_io::PutText(fileNumber, "SubName", SubName);
  arch_io::PutText(fileNumber, "SubDescript", SubDescript);

  PutCodedString(fileNumber, "Multi-Steps,CombiData");
  Put(fileNumber, Integer{1});
  Put(fileNumber, combiNr_);
  for (int i = 1; i <= combiNr_; ++i) Put(fileNumber, combiData_[static_cast<std::size_t>(i)]);

  PutCodedString(fileNumber, kEndTag);
  LockMall = 1;
  return 0;
}

Integer QN7ArchFile::ReadBlock(int fileNumber, std::string_view direction, std::shared_ptr<GraphResultClass>& rev) {
  // Preparation: one fresh body, construction and facade-data record; no air-leakage record
  // counted, a fresh one at position 1. The fresh records are not numbered.
  CubeNr = 1;
  cube_[1] = std::make_shared<CubeClass>();
  constructNr_ = 1;
  construct_[1] = std::make_shared<ConstructData>();
  fasadeDataNr_ = 1;
  fasadeData_[1] = std::make_shared<qn7::FasadeData>();
  leakageNr_ = 0;
  leakage_[1] = std::make_shared<LeakageData>();

  const std::string identity = GetCodedString(fileNumber);
  if (identity != kIdentity) {
    MsgBox(popt().Language().Strings(kNotAnArchBlockText) + " " + identity, vbOKOnly);
    return kReadBadIdentity;
  }
  MallName = GetCodedString(fileNumber);
  Get(fileNumber, kundnr);
  Integer sectionLimit = 0;
  Get(fileNumber, sectionLimit);
  Get(fileNumber, EditRights);
  Owner = GetCodedString(fileNumber);
  password_ = Chiff("Read", GetPassword(fileNumber));
  Owner1 = GetCodedString(fileNumber);
  Owner2 = GetCodedString(fileNumber);
  Owner3 = GetCodedString(fileNumber);
  CheckNotCut(fileNumber);

  // Reads a list section: the count, then the records 1..count into the list's positions.
  auto readList = [&](auto& list, int max, auto& count) {
    Integer n = 0;
    Get(fileNumber, n);
    CheckNotCut(fileNumber);
    // The writer holds a list to the same range: a count outside it would make the project unsavable.
    if (n < 0 || n > max) Raise(Err::SubscriptOutOfRange);
    count = n;
    for (int i = 1; i <= n; ++i) {
      auto& slot = list[static_cast<std::size_t>(i)];
      if (!slot) slot = std::make_shared<typename std::remove_reference_t<decltype(slot)>::element_type>();
      try {
        slot->FileWork(fileNumber, direction);
      } catch (const RuntimeError&) {
        // A record that fails because the file ended is a list cut short.
        if (Eof(fileNumber)) RaiseCutShort();
        throw;
      }
      CheckNotCut(fileNumber);
    }
  };

  const int bound = sectionLimit + kSectionSlack;
  for (int tags = 1;; ++tags) {
    const std::string tag = GetCodedString(fileNumber);
    if (Eof(fileNumber)) {
      // Between two sections the block may end with the file; inside a tag it may not.
      if (tag.empty()) return kReadStopped;
      RaiseCutShort();
    }
    if (tag == "Multi-Steps,Description") {
      Integer first = 0, last = 0;
      Get(fileNumber, first);
      Get(fileNumber, last);
      CheckNotCut(fileNumber);
      for (int i = first; i <= last; ++i) {
        std::string text = GetCodedString(fileNumber);
        CheckNotCut(fileNumber);
        SetDescription(i, std::move(text));
      }
    } else if (tag == "CubeList") {
      readList(cube_, kCubeMax, CubeNr);
    } else if (tag == "ConstructList") {
      readList(construct_, kConstructMax, constructNr_);
    } else if (tag == "FasadeDataList") {
      readList(fasadeData_, kFasadeDataMax, fasadeDataNr_);
    } else if (tag == "LeakageList") {
      readList(leakage_, kLeakageMax, leakageNr_);
    } else if (tag == "Verification") {
      // Into a copy of the editor's record: it becomes the editor's only when the block is good.
      const auto& held = Graph_Menu().Rev;
      rev = held ? std::make_shared<GraphResultClass>(*held) : std::make_shared<GraphResultClass>();
      rev->FileWork(fileNumber, direction);
    } else if (tag == "UserRights") {
      Get(fileNumber, UserRights);
    } else if (tag == "Classic") {
      Get(fileNumber, Classic);
    } else if (tag == "ClimateRights") {
      Get(fileNumber, ClimateRights);
    } else if (tag == "LockMall") {
      Get(fileNumber, LockMall);
    } else if (tag == "HvacTypeRights") {
      Get(fileNumber, HvacTypeRights);
    } else if (tag == "HvacTempMaxRights") {
      Get(fileNumber, HvacTempMaxRights);
    } else if (tag == "HvacTempMinRights") {
      Get(fileNumber, HvacTempMinRights);
    } else if (tag == "HvacTempSetRights") {
      Get(fileNumber, HvacTempSetRights);
    } else if (tag == "HvacTempF1Rights") {
      Get(fileNumber, HvacTempF1Rights);
    } else if (tag == "HvacTempF2Rights") {
      Get(fileNumber, HvacTempF2Rights);
    } else if (tag == "GraphicRights") {
      Get(fileNumber, GraphicRights);
    } else if (tag == "Lot_LockData") {
      Get(fileNumber, Lot_LockData);
    } else if (tag == "Lot_BackPicture") {
      Lot_BackPicture = GetCodedString(fileNumber);
    } else if (tag == "Lot_UseBackPicture") {
      Get(fileNumber, Lot_UseBackPicture);
    } else if (tag == "Lot_Length") {
      Get(fileNumber, Lot_Length);
    } else if (tag == "Lot_Width") {
      Get(fileNumber, Lot_Width);
    } else if (tag == "Lot_ShowDirection") {
      Get(fileNumber, Lot_ShowDirection);
    } else if (tag == "Lot_Direction") {
      Get(fileNumber, Lot_Direction);
    } else if (tag == "Lot_Grid") {
      Get(fileNumber, Lot_Grid);
    } else if (tag == "Lot_GridDraw") {
      Get(fileNumber, Lot_GridDraw);
    } else if (tag == "Lot_GridDrawThick") {
      Get(fileNumber, Lot_GridDrawThick);
    } else if (tag == "FileId") {
      FileId = GetCodedString(fileNumber);
    } else if (tag == "SubDate") {
      ReadDateText(GetCodedString(fileNumber), SubDate);
    } else if (tag == "SubName") {
      SubName = GetCodedString(fileNumber);
    } else if (tag == "SubDescript") {
      SubDescript = GetCodedString(fileNumber);
    } else if (tag == "Multi-Steps,CombiData") {
      Integer first = 0, count = 0;
      Get(fileNumber, first);
      Get(fileNumber, count);
      CheckNotCut(fileNumber);
      combiNr_ = count;
      for (int i = first; i <= count; ++i) {
        Integer value = 0;
        Get(fileNumber, value);
        CheckNotCut(fileNumber);
        SetCombiData(i, value);
      }
    } else if (tag == kEndTag) {
      return kReadEndTag;
    } else if (!arch_io::IsTagText(tag)) {
      // Another tag is passed over with nothing read behind it; a text that is no tag at all is
      // a block damaged there, whose values would be lost without a word.
      arch_io::RaiseUnknownTag("QN7ArchFile unknown indata type", {}, "QN7ArchFile");
    }
    CheckNotCut(fileNumber);
    if (tags > bound) return kReadStopped;
  }
}

}  // namespace qn7
