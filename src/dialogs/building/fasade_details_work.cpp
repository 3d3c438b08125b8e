#include "dialogs/building/fasade_details_work.h"

#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace fasade_details_detail {

std::string Text(Integer n) { return popt().Language().Strings(n); }

// Measure types of a part.
constexpr Integer kRemainingArea = 0;
constexpr Integer kShare = 1;
constexpr Integer kArea = 2;
constexpr Integer kCount = 3;

}  // namespace fasade_details_detail

int FasadeSpecList::ListPosOfFasadeNr(Integer nr) const {
  for (std::size_t p = 0; p < FasadeNrOfListPos.size(); ++p)
    if (FasadeNrOfListPos[p] == nr) return static_cast<int>(p);
  return -1;
}

Integer FasadeSpecList::FasadeNrAt(int position) const {
  if (position < 0 || position >= static_cast<int>(FasadeNrOfListPos.size())) return 0;
  return FasadeNrOfListPos[static_cast<std::size_t>(position)];
}

FasadeSpecList FasadeSpecDescriptions(const QN7ArchFile& document, Integer types) {
  FasadeSpecList list;
  for (Integer n = 1; n <= document.FasadeDataNr() && n <= QN7ArchFile::kFasadeDataMax; ++n) {
    const auto record = document.FasadeDataAt(n);
    if (!record || record->MenuType != types) continue;
    list.FasadeNrOfListPos.push_back(n);
    list.Names.push_back(record->Name);
  }
  return list;
}

std::string FasadeSpecConstructionTypeText(Integer menuType) {
  static constexpr Integer kTexts[] = {4037, 4038, 4039, 4017, 4063, 4040};
  if (menuType < 0 || menuType > 5) return {};
  return fasade_details_detail::Text(kTexts[menuType]);
}

std::string FasadeSpecDescriptionTypeText(Integer types) {
  if (types < 0 || types > 3) return {};
  return fasade_details_detail::Text(static_cast<Integer>(4037 + types));
}

std::vector<std::string> FasadeSpecConstructionNames(const QN7ArchFile& document) {
  std::vector<std::string> names;
  for (Integer n = 1; n <= document.ConstructNr() && n <= QN7ArchFile::kConstructMax; ++n) {
    const auto record = document.ConstructAt(n);
    names.push_back(record ? record->Name : std::string());
  }
  return names;
}

int FasadeSpecValListaSelection(Integer position, int entries) {
  if (entries <= 0) return -1;
  if (position < 0) return 0;
  if (position >= 1 && position - 1 < entries) return position - 1;
  return entries - 1;
}

FasadeSpecWork::FasadeSpecWork()
    : ConstructRef(1, kFasadeSpecMaxParts), ConstructMeasureType(1, kFasadeSpecMaxParts),
      ConstructPart(1, kFasadeSpecMaxParts) {}

void FasadeSpecWork::Load(QN7ArchFile& document, Integer nr) {
  FasadeData& record = document.FasadeData(nr);
  record.SetData(0, Name, ConstructNr, ConstructRef, ConstructMeasureType, ConstructPart, FormType, FormFactor,
                 TempType, TempFromZone, Temp, MenuType);
}

void FasadeSpecWork::Store(QN7ArchFile& document, Integer nr) const {
  // SetData takes its arguments by reference; the copy stays as it is.
  FasadeSpecWork copy = *this;
  document.FasadeData(nr).SetData(1, copy.Name, copy.ConstructNr, copy.ConstructRef, copy.ConstructMeasureType,
                                  copy.ConstructPart, copy.FormType, copy.FormFactor, copy.TempType,
                                  copy.TempFromZone, copy.Temp, copy.MenuType);
}

bool FasadeSpecWork::SameAs(QN7ArchFile& document, Integer nr) const {
  return document.FasadeData(nr).FormIsSameAsMe(Name, ConstructNr, ConstructRef, ConstructMeasureType, ConstructPart,
                                                FormType, FormFactor, TempType, TempFromZone, Temp, MenuType);
}

std::string FasadeSpecWork::PartEntry(const QN7ArchFile& document, Integer i) const {
  using namespace fasade_details_detail;
  const Integer ref = ConstructRef(i);
  // A construction removed elsewhere leaves its number behind; it is shown without a name, never
  // created by the look-up.
  const auto construction = ref >= 1 && ref <= QN7ArchFile::kConstructMax ? document.ConstructAt(ref) : nullptr;
  const std::string name = construction ? construction->Name : std::string();
  const std::string type = construction ? FasadeSpecConstructionTypeText(construction->MenuType) : std::string();
  const std::string value = CStr(ConstructPart(i));
  switch (ConstructMeasureType(i)) {
    case kRemainingArea:
      return name + " '" + type + Text(4044);
    case kShare:
      return name + " '" + type + Text(4045) + value + ")";
    case kArea:
      return name + " '" + type + Text(4046) + value + " m²)";
    case kCount:
      return name + " '" + type + "'(" + value + Text(4047);
    default:
      return name;
  }
}

std::vector<std::string> FasadeSpecWork::PartEntries(const QN7ArchFile& document) {
  if (ConstructNr < 1) ConstructNr = 1;
  if (ConstructNr > kFasadeSpecMaxParts) ConstructNr = kFasadeSpecMaxParts;
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(ConstructNr));
  for (Integer i = 1; i <= ConstructNr; ++i) {
    if (ConstructRef(i) < 1) ConstructRef(i) = 1;
    entries.push_back(PartEntry(document, i));
  }
  return entries;
}

Single FasadeSpecWork::SumOfParts() const {
  Single sum = 0.0f;
  for (Integer i = 1; i <= ConstructNr && i <= kFasadeSpecMaxParts; ++i) sum += ConstructPart(i);
  return sum;
}

bool FasadeSpecWork::AddPart(const QN7ArchFile& document, int valListaPosition, Integer measureType, Single value) {
  if (valListaPosition < 0 || valListaPosition >= document.ConstructNr()) return false;
  if (ConstructNr >= kFasadeSpecMaxParts) {
    MsgBox(fasade_details_detail::Text(kFasadeSpecPartsFullText), vbOKOnly);
    return false;
  }
  ++ConstructNr;
  ConstructRef(ConstructNr) = static_cast<Integer>(valListaPosition + 1);
  ConstructMeasureType(ConstructNr) = measureType;
  ConstructPart(ConstructNr) = value;
  return true;
}

bool FasadeSpecWork::RemovePart(const QN7ArchFile& document, int position) {
  using namespace fasade_details_detail;
  const Integer k = static_cast<Integer>(position + 1);
  if (position < 0 || k > ConstructNr) return false;
  const Integer ref = ConstructRef(k);
  const auto construction = ref >= 1 && ref <= QN7ArchFile::kConstructMax ? document.ConstructAt(ref) : nullptr;
  const std::string prompt = Text(kFasadeSpecRemovePartText) + " (" + (construction ? construction->Name : std::string()) +
                             Text(kFasadeSpecQuestionEnd);
  if (MsgBox(prompt, vbYesNo, Text(kFasadeSpecRemoveTitle)) != vbYes) return false;
  for (Integer i = k; i < ConstructNr; ++i) {
    ConstructRef(i) = ConstructRef(i + 1);
    ConstructMeasureType(i) = ConstructMeasureType(i + 1);
    ConstructPart(i) = ConstructPart(i + 1);
  }
  ConstructNr = static_cast<Integer>(ConstructNr - 1 < 1 ? 1 : ConstructNr - 1);
  return true;
}

Integer FasadeSpecWork::StoreWarning() const {
  using namespace fasade_details_detail;
  int remaining = 0;
  Single shares = 0.0f;
  for (Integer i = 1; i <= ConstructNr && i <= kFasadeSpecMaxParts; ++i) {
    if (ConstructMeasureType(i) == kRemainingArea) ++remaining;
    if (ConstructMeasureType(i) == kShare) shares += ConstructPart(i);
  }
  if (remaining > 2) return kFasadeSpecManyBasePartsText;
  if (shares < 0.0f) return kFasadeSpecSharesBelowZeroText;
  if (shares > 1.0f) return kFasadeSpecSharesAboveOneText;
  return 0;
}

FasadeSpecStored StoreFasadeSpecWork(QN7ArchFile& document, Integer nr, const FasadeSpecWork& work) {
  using namespace fasade_details_detail;
  if (const Integer warning = work.StoreWarning(); warning != 0) {
    if (MsgBox(Text(warning), vbYesNo, Text(kFasadeSpecCheckTitle)) == vbYes) return FasadeSpecStored::Declined;
  }
  if (nr < 1 || nr > document.FasadeDataNr()) return FasadeSpecStored::NothingLoaded;
  work.Store(document, nr);
  MarkProjectChanged();
  return FasadeSpecStored::Stored;
}

Integer AddFasadeSpecDescription(QN7ArchFile& document, Integer types) {
  if (document.FasadeDataNr() >= QN7ArchFile::kFasadeDataMax) {
    MsgBox(fasade_details_detail::Text(kFasadeSpecListFullText), vbOKOnly);
    return 0;
  }
  FasadeData().Add(types);
  MarkProjectChanged();
  return document.FasadeDataNr();
}

void AskToSaveFasadeSpecWork(QN7ArchFile& document, Integer nr, const FasadeSpecWork& work) {
  using namespace fasade_details_detail;
  if (nr < 1 || nr > document.FasadeDataNr() || work.SameAs(document, nr)) return;
  if (MsgBox(Text(kFasadeSpecSaveQuestion), vbYesNo, Text(kFasadeSpecSaveTitle)) != vbYes) return;
  work.Store(document, nr);
  MarkProjectChanged();
}

bool DeleteFasadeSpecDescription(QN7ArchFile& document, Integer nr, std::string_view listText) {
  using namespace fasade_details_detail;
  if (nr < 1 || nr > document.FasadeDataNr()) return false;
  const std::string stored = document.FasadeData(nr).Name;
  const std::string prompt =
      listText == stored ? Text(kFasadeSpecDeleteText) + stored + Text(kFasadeSpecQuestionEnd)
                         : Text(kFasadeSpecDeleteRenamedText) + std::string(listText) +
                               Text(kFasadeSpecDeleteStoredAsText) + stored + Text(kFasadeSpecQuestionEnd);
  if (MsgBox(prompt, vbYesNo, Text(kFasadeSpecRemoveTitle)) != vbYes) return false;
  const Integer before = document.FasadeDataNr();
  // Called on a record of its own: the removed record may be the last reference to itself.
  FasadeData().Del(nr);
  if (document.FasadeDataNr() != before) MarkProjectChanged();
  return true;
}

}  // namespace qn7
