/*
 * Turns a facade record, a list of construction rows, into areas and area-weighted sums, and also
 * stores, copies, adds and deletes such records. CalcAreas is the centre of the calculations: it
 * gives each measured row its area for one facade size, and the averages, the base and roof sums
 * and the glazing sums run it first and then weight construction values with the result. Those row
 * areas are shared state that belongs to the last facade size passed in. Constructions, leakage
 * data and the table of records come from the project document, so a record's results change when
 * these do.
 */
#include "model/geometry/fasade_data.h"

#include <array>
#include <string>

#include "common/coded_byte_string.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/geometry/arch_tagged_io.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kRecordMarker = 778;
constexpr Integer kWindowMenuType = 3;

// Ignores case for ASCII letters and needs exactly four characters. FileWork reads on every other
// text, so a misspelt direction reads instead of writing.
bool IsFasadeSave(std::string_view direction) {
  if (direction.size() != 4) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    char c = direction[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != "save"[i]) return false;
  }
  return true;
}

// The construction of a row, or none for a row whose construction was removed (reference below 1).
ConstructData* RowConstruction(QN7ArchFile& doc, Integer ref) {
  if (ref < 1) return nullptr;
  return &doc.Construct(ref);
}

// A range of 1 to 0 passes, which is what a record without rows writes.
void CheckRowRange(int first, int last) {
  if (first < 1 || last > FasadeData::kMaxRows) Raise(Err::SubscriptOutOfRange);
}

}  // namespace

// An unlisted class returns the coefficient passed in. Callers hand over the one from the row
// before, starting at 0, so classes 1 and then 7 both give 0.02, while a 7 in the first row gives
// 0.
Single HeavinessCoefficientOf(Integer heavynessClass, Single previous) {
  switch (heavynessClass) {
    case 0:
      return 0.05f;
    case 1:
      return 0.02f;
    case 2:
      return 0.0075f;
    default:
      return previous;
  }
}

// Row 1 starts as construction 1 measured as a share of 1, which means the whole facade area after
// the form factor.
FasadeData::FasadeData() {
  ConstructRef_.at(1) = 1;
  ConstructMeasureType_.at(1) = 1;
  ConstructPart_.at(1) = 1.0f;
  G_ShadesProp_.Fill(1.0f);
}

// Mode 1 takes the values over, and any other mode copies them out. Copying out makes no check in
// advance, so the caller's arrays must already have room for ConstructNr rows.
void FasadeData::SetData(Integer Mode, std::string& NameT, Integer& ConstructNrT, BoundedArray<Integer>& ConstructRefT,
                         BoundedArray<Integer>& ConstructMeasureTypeT, BoundedArray<Single>& ConstructPartT,
                         Integer& FormTypeT, Single& FormFactorT, Integer& TempTypeT, Integer& TempFromZoneT,
                         Single& TempT, Integer& MenuTypeT) {
  if (Mode == 1) {
    // Checked before anything is taken, so a short array changes nothing.
    for (Integer i = 1; i <= ConstructNrT; ++i) {
      (void)ConstructRef_.at(i);
      (void)ConstructRefT(i);
      (void)ConstructMeasureTypeT(i);
      (void)ConstructPartT(i);
    }
    Name = NameT;
    ConstructNr = ConstructNrT;
    for (Integer i = 1; i <= ConstructNrT; ++i) {
      ConstructRef_.at(i) = ConstructRefT(i);
      ConstructMeasureType_.at(i) = ConstructMeasureTypeT(i);
      ConstructPart_.at(i) = ConstructPartT(i);
    }
    FormType = FormTypeT;
    FormFactor = FormFactorT;
    TempType = TempTypeT;
    TempFromZone = TempFromZoneT;
    Temp = TempT;
    MenuType = MenuTypeT;
  } else {
    NameT = Name;
    ConstructNrT = ConstructNr;
    for (Integer i = 1; i <= ConstructNr; ++i) {
      ConstructRefT(i) = ConstructRef_.at(i);
      ConstructMeasureTypeT(i) = ConstructMeasureType_.at(i);
      ConstructPartT(i) = ConstructPart_.at(i);
    }
    FormTypeT = FormType;
    FormFactorT = FormFactor;
    TempTypeT = TempType;
    TempFromZoneT = TempFromZone;
    TempT = Temp;
    MenuTypeT = MenuType;
  }
}

// The row counts are compared before the rows, so the loop reads only rows that both sides have in
// use. Values left in rows above ConstructNr do not count as a difference, and the Single values
// must match exactly.
bool FasadeData::FormIsSameAsMe(std::string_view NameT, Integer ConstructNrT, const BoundedArray<Integer>& ConstructRefT,
                                const BoundedArray<Integer>& ConstructMeasureTypeT,
                                const BoundedArray<Single>& ConstructPartT, Integer FormTypeT, Single FormFactorT,
                                Integer TempTypeT, Integer TempFromZoneT, Single TempT, Integer MenuTypeT) const {
  if (NameT != Name) return false;
  if (ConstructNrT != ConstructNr) return false;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    if (ConstructRefT(i) != ConstructRef_.at(i)) return false;
    if (ConstructMeasureTypeT(i) != ConstructMeasureType_.at(i)) return false;
    if (ConstructPartT(i) != ConstructPart_.at(i)) return false;
  }
  return FormTypeT == FormType && FormFactorT == FormFactor && TempTypeT == TempType &&
         TempFromZoneT == TempFromZone && TempT == Temp && MenuTypeT == MenuType;
}

// Appends a record to the project document and leaves the object it is called on alone. Type -1
// gives a record with only a name set; the other types also set MenuType and take over rows from
// an earlier record of the same type.
void FasadeData::Add(Integer Types) {
  QN7ArchFile& doc = ProjectArchFile();
  const int count = doc.FasadeDataNr() + 1;
  if (count > QN7ArchFile::kFasadeDataMax) Raise(Err::SubscriptOutOfRange);
  doc.FasadeDataNrInternt(static_cast<Integer>(count));
  qn7::FasadeData& added = doc.FasadeData(count);
  const Language& texts = popt().Language();
  const std::string number = std::to_string(count);
  switch (Types) {
    case -1:
      added.Name = texts.Strings(3529) + " " + number;
      break;
    case 0:
      added.Name = texts.Strings(3530) + " " + number;
      added.MenuType = 0;
      break;
    case 1:
      added.Name = texts.Strings(3531) + " " + number;
      added.MenuType = 1;
      // Stands only when no earlier record of this type exists; otherwise the copied rows replace
      // it.
      added.ConstructRef(1) = 1;
      break;
    case 2:
      added.Name = texts.Strings(3532) + " " + number;
      added.MenuType = 2;
      break;
    default:
      added.Name = texts.Strings(3529) + "(" + std::to_string(Types) + ") " + number;
      added.MenuType = Types;
      break;
  }
  if (Types == -1) return;
  // Searches backwards so that the latest record of the type is the model. With types 1, 2, 1 in
  // the table, adding type 1 makes record 4 with the rows of record 3. Form and temperature values
  // are not copied.
  for (int i = count - 1; i >= 1; --i) {
    const std::shared_ptr<qn7::FasadeData> model = doc.FasadeDataAt(i);
    if (!model || model.get() == &added || model->MenuType != Types) continue;
    added.ConstructNr = model->ConstructNr;
    for (Integer r = 1; r <= model->ConstructNr; ++r) {
      added.ConstructRef(r) = model->ConstructRef(r);
      added.ConstructPart(r) = model->ConstructPart(r);
      added.ConstructMeasureType(r) = model->ConstructMeasureType(r);
    }
    break;
  }
}

// Removes a record and closes the gap, then corrects the face references of the bodies. The last
// remaining record is kept, and a number above the count is ignored.
void FasadeData::Del(Integer Nr) {
  QN7ArchFile& doc = ProjectArchFile();
  const Integer count = doc.FasadeDataNr();
  if (Nr > count || count <= 1) return;
  if (Nr < 1) Raise(Err::SubscriptOutOfRange);
  const Integer newCount = static_cast<Integer>(count - 1);
  doc.SetFasadeData(Nr, nullptr);
  doc.FasadeDataNrInternt(newCount);
  // The slots hand over shared pointers, so the records themselves are not copied. With four
  // records and Nr 2, slot 2 takes record 3 and slot 3 takes record 4; slot 4 still holds that
  // record too until it is cleared below.
  for (int i = Nr; i <= newCount; ++i) doc.SetFasadeData(i, doc.FasadeDataAt(i + 1));
  doc.SetFasadeData(count, nullptr);

  // The bodies' faces keep the records they referred to.
  for (int b = 1; b <= doc.CubeNr && b <= QN7ArchFile::kCubeMax; ++b) {
    const std::shared_ptr<CubeClass> body = doc.CubeAt(b);
    if (!body) continue;
    for (Long face = 0; face <= 5; ++face) body->FasadDataRef(face, FaceRefAfterDel(face, body->FasadDataRef(face), Nr));
  }
}

// With record 3 deleted, a roof entry 5 becomes 4. A side entry 9 names record 5 and becomes 8, a
// side entry 7 names record 3 and becomes -1, and a side entry 2 names another side and stays. An
// entry that is already -1 stays as well.
Integer FasadeData::FaceRefAfterDel(Long face, Integer ref, Integer deletedNr) {
  // Numbers above the removed record follow the move. A face that referred to the removed record
  // refers to none (-1), never to a record that it did not name.
  constexpr Integer kNoRecord = -1;
  const auto renumber = [deletedNr](Integer record) -> Integer {
    if (record == deletedNr) return kNoRecord;
    if (record > deletedNr) return static_cast<Integer>(record - 1);
    return record;
  };
  if (face == 0 || face == 5) return renumber(ref);
  // Sides: entries 1..4 name another side, entries from 5 record entry - 4.
  if (ref < 5) return ref;
  const Integer record = renumber(static_cast<Integer>(ref - 4));
  return record == kNoRecord ? kNoRecord : static_cast<Integer>(record + 4);
}

// A row whose construction is deleted keeps its place with the reference -1. RowConstruction then
// returns null for it and the sums skip it, but a row measured as a share or a fixed area still
// takes its part of the facade in CalcAreas.
void FasadeData::RenumberConstructRefs(Integer deletedNr) {
  for (Integer i = 1; i <= ConstructNr && i <= kMaxRows; ++i) {
    Integer& ref = ConstructRef_.at(i);
    if (ref == deletedNr) {
      ref = -1;
    } else if (ref > deletedNr) {
      --ref;
    }
  }
}


// ---- Stored record -------------------------------------------------------------------------------

Integer FasadeData::FileWork(int fileNumber, std::string_view direction) {
  if (IsFasadeSave(direction)) {
    PutCodedString(fileNumber, std::to_string(MyNr));
    PutCodedString(fileNumber, "FasadeData");
    Put(fileNumber, kRecordMarker);
    PutCodedString(fileNumber, "Name");
    PutCodedString(fileNumber, Name);
    PutCodedString(fileNumber, "MenuType");
    Put(fileNumber, MenuType);
    PutCodedString(fileNumber, "Multi-Steps,Construct");
    // The block gives its first and last row, then three values for each row in the order in which
    // the reader takes them.
    Put(fileNumber, Integer{1});
    Put(fileNumber, ConstructNr);
    for (Integer i = 1; i <= ConstructNr; ++i) {
      Put(fileNumber, ConstructRef_.at(i));
      Put(fileNumber, ConstructMeasureType_.at(i));
      Put(fileNumber, ConstructPart_.at(i));
    }
    PutCodedString(fileNumber, "FormType");
    Put(fileNumber, FormType);
    PutCodedString(fileNumber, "FormFactor");
    Put(fileNumber, FormFactor);
    PutCodedString(fileNumber, "TempType");
    Put(fileNumber, TempType);
    PutCodedString(fileNumber, "TempFromZone");
    Put(fileNumber, TempFromZone);
    PutCodedString(fileNumber, "Temp");
    Put(fileNumber, Temp);
    PutCodedString(fileNumber, "FDEnd");
    return 0;
  }

  // Read into a copy: a failing read (a number text that is no number, a row range outside
  // 1..255, a value cut off by the end of the file, a tag it does not know) raises the error and
  // leaves this record as it was. A record that ends with the file between two items keeps what it has read.
  FasadeData read(*this);
  read.MyNr = CInt(GetCodedString(fileNumber));
  (void)GetCodedString(fileNumber);
  // Called after values, where at least an end tag should still follow, so reaching the end of the
  // file there means that the record was cut off.
  const auto cut = [fileNumber]() {
    if (Eof(fileNumber)) Raise(Err::InputPastEndOfFile);
  };
  Integer marker = 0;
  Get(fileNumber, marker);
  cut();
  for (;;) {
    const std::string tag = GetCodedString(fileNumber);
    if (Eof(fileNumber) || tag == "FDEnd") break;
    if (tag == "Name") {
      read.Name = GetCodedString(fileNumber);
    } else if (tag == "MenuType") {
      Get(fileNumber, read.MenuType);
    } else if (tag == "Multi-Steps,Construct") {
      Integer first = 0, last = 0;
      Get(fileNumber, first);
      Get(fileNumber, last);
      cut();
      CheckRowRange(first, last);
      // This is the last row number and not the number of rows read: a block for rows 3 to 4 sets
      // 4 and leaves rows 1 and 2 as they were.
      read.ConstructNr = last;
      for (int i = first; i <= last; ++i) {
        Get(fileNumber, read.ConstructRef_.at(i));
        Get(fileNumber, read.ConstructMeasureType_.at(i));
        Get(fileNumber, read.ConstructPart_.at(i));
        cut();
      }
    } else if (tag == "FormType") {
      Get(fileNumber, read.FormType);
    } else if (tag == "FormFactor") {
      Get(fileNumber, read.FormFactor);
    } else if (tag == "TempType") {
      Get(fileNumber, read.TempType);
    } else if (tag == "TempFromZone") {
      Get(fileNumber, read.TempFromZone);
    } else if (tag == "Temp") {
      Get(fileNumber, read.Temp);
    } else {
      // Values carry no length of their own in the record, so the reader could not step over one
      // that belongs to an unknown tag.
      arch_io::RaiseUnknownTag("unknown indata type", tag, "FasadeData");
    }
    cut();
    // A negative marker means a record with a single item and no end tag to wait for.
    if (marker < 0) break;
  }
  *this = read;
  return 0;
}

// ---- Areas and sums ------------------------------------------------------------------------------

void FasadeData::CalcAreas(Single AreaOfFasade) {
  QN7ArchFile& doc = ProjectArchFile();
  SumAreaForParts = 0.0f;
  const Single X = FormFactor * AreaOfFasade;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    Single part;
    switch (ConstructMeasureType_.at(i)) {
      case 1:
        part = X * ConstructPart_.at(i);
        break;
      case 2:
        part = ConstructPart_.at(i);
        break;
      case 3: {
        const ConstructData* c = RowConstruction(doc, ConstructRef_.at(i));
        part = (c != nullptr ? c->Area : 0.0f) * ConstructPart_.at(i);
        break;
      }
      default:
        continue;
    }
    PartArea_.at(i) = part;
    SumAreaForParts += part;
  }
  // The rest needs a second pass because a type 0 row may stand before rows that are still to be
  // measured. SumAreaForParts does not include it.
  for (Integer i = 1; i <= ConstructNr; ++i) {
    if (ConstructMeasureType_.at(i) == 0) PartArea_.at(i) = X - SumAreaForParts;
  }
}

// The sum is divided by the plain facade area and not by the form-corrected one, so the form
// factor raises the result: one row covering everything with U-value 0.5 and factor 1.2 gives 0.6.
Single FasadeData::AverageUValue(Single AreaOfFasade) {
  QN7ArchFile& doc = ProjectArchFile();
  // Written as a negated comparison so that NaN is caught along with zero and negative areas.
  if (!(AreaOfFasade > 0.0f)) return doc.Construct(1).Uval;
  CalcAreas(AreaOfFasade);
  Single sum = 0.0f;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    const ConstructData* c = RowConstruction(doc, ConstructRef(i));
    if (c != nullptr) sum += c->Uval * PartArea(i);
  }
  return sum / AreaOfFasade;
}

// With form factor 1, 80 of class 0 and 20 of class 2 give (80 * 0.05 + 20 * 0.0075) / 100 =
// 0.0415. Without an area the answer is the class 1 coefficient.
Single FasadeData::AverageHeavyness(Single AreaOfFasade) {
  if (!(AreaOfFasade > 0.0f)) return 0.02f;
  CalcAreas(AreaOfFasade);
  QN7ArchFile& doc = ProjectArchFile();
  Single coefficient = 0.0f;
  Single sum = 0.0f;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    const ConstructData* c = RowConstruction(doc, ConstructRef_.at(i));
    if (c == nullptr) continue;
    coefficient = HeavinessCoefficientOf(c->heavyness, coefficient);
    sum += coefficient * PartArea_.at(i);
  }
  return sum / AreaOfFasade;
}

// Adds products of value and area to the running totals without dividing, so several bodies can be
// summed in one result and an average needs a division by BaseArea. The temperature is weighted
// with the plain area, the other values with the row areas.
Integer FasadeData::AddBaseData(GraphResultClass& resultat, Single Area) {
  if (!(Area > 0.0f)) return 0;
  resultat.BaseArea += Area;
  CalcAreas(Area);
  QN7ArchFile& doc = ProjectArchFile();
  Single coefficient = 0.0f;
  Single H = 0.0f;
  Single U = 0.0f;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    const ConstructData* c = RowConstruction(doc, ConstructRef_.at(i));
    if (c == nullptr) continue;
    coefficient = HeavinessCoefficientOf(c->heavyness, coefficient);
    H += coefficient * PartArea_.at(i);
    U += c->Uval * PartArea_.at(i);
  }
  resultat.BaseHeavy += H;
  resultat.BaseUval += U;
  resultat.BaseTemp += Temp * Area;
  return 0;
}

// Rows of the window type go to the window totals and the remaining rows to the heaviness and
// U-value totals, so RoofUVal holds no window losses, while RoofArea is the full area with windows
// included. As for the base, these are undivided sums.
Integer FasadeData::AddRoofData(GraphResultClass& resultat, Single Area) {
  if (!(Area > 0.0f)) return 0;
  resultat.RoofArea += Area;
  CalcAreas(Area);
  QN7ArchFile& doc = ProjectArchFile();
  Single coefficient = 0.0f;
  Single heavy = 0.0f, opaqueUA = 0.0f;
  Single windowArea = 0.0f, glass = 0.0f, windowUA = 0.0f, solar = 0.0f, shade = 0.0f, innerShade = 0.0f;
  std::array<Single, 6> s{};
  for (Integer i = 1; i <= ConstructNr; ++i) {
    const ConstructData* c = RowConstruction(doc, ConstructRef_.at(i));
    if (c == nullptr) continue;
    const Single P = PartArea_.at(i);
    if (c->MenuType == kWindowMenuType) {
      windowArea += P;
      glass += c->GlasPart * P;
      windowUA += c->Uval * P;
      solar += c->SolarFactor * P;
      shade += static_cast<Single>(c->Shades) * P;
      innerShade += static_cast<Single>(c->InternalShades) * P;
      s[0] += P * c->solarParDir1;
      s[1] += P * c->solarParDiff1;
      s[2] += P * c->solarParDir2;
      s[3] += P * c->solarParDiff2;
      s[4] += P * c->solarParTemp1;
      s[5] += P * c->solarParTemp2;
    } else {
      // Window rows do not pass here, so an unlisted class takes the coefficient of the last row
      // that was not a window.
      coefficient = HeavinessCoefficientOf(c->heavyness, coefficient);
      heavy += coefficient * P;
      opaqueUA += c->Uval * P;
    }
  }
  resultat.RoofHeavy += heavy;
  resultat.RoofUVal += opaqueUA;
  resultat.RoofWindowArea += windowArea;
  resultat.RoofWindowProp += glass;
  resultat.RoofWindowUval += windowUA;
  resultat.RoofWindowSolarfactor += solar;
  resultat.RoofWindowShade += shade;
  resultat.RoofWindowIndCur += innerShade;
  for (Integer k = 0; k <= 5; ++k) resultat.WindowOutshadeP(0, k) += s[static_cast<std::size_t>(k)];
  return 0;
}

// Averages over rows of MenuType 1 only and divides by their own area, so windows do not thin out
// the result: 60 at 0.2 and 20 at 0.4 give 20 / 80 = 0.25. Index 0 selects Data1 and 1 selects
// Data2. Without such rows the result is 0.
Single FasadeData::AverageLeakage(Single AreaOfFasade, Integer Index) {
  QN7ArchFile& doc = ProjectArchFile();
  if (!(AreaOfFasade > 0.0f)) {
    if (Index == 0) return doc.Leakage(1).Data1;
    if (Index == 1) return doc.Leakage(1).Data2;
    return 0.0f;
  }
  CalcAreas(AreaOfFasade);
  Single areaSum = 0.0f;
  Single leakageSum = 0.0f;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    const ConstructData* c = RowConstruction(doc, ConstructRef_.at(i));
    if (c == nullptr || c->MenuType != 1) continue;
    const Single P = PartArea_.at(i);
    areaSum += P;
    // LeakageRef counts from 0 and the document's table from 1. A reference of -1 therefore gives
    // L = 0, which skips the table and keeps the fixed 0.1.
    const int L = c->LeakageRef + 1;
    Single value = 0.1f;
    if (L != 0) {
      const LeakageData& leak = doc.Leakage(L);
      value = Index == 0 ? leak.Data1 : (Index == 1 ? leak.Data2 : 0.0f);
    }
    leakageSum += value * P;
  }
  return areaSum > 0.0f ? leakageSum / areaSum : 0.0f;
}

// Returns the glass area and leaves area-weighted averages of the glazed rows in the G_ fields.
// For a row of 10 with GlasPart 0.8 and SolarFactor 0.5, Mode 0 returns 8 and any other mode 4. An
// area of 0 returns before the G_ fields are touched, so they keep the values of the previous
// call.
Single FasadeData::CalcGlasSums(Single A, Integer Mode) {
  CalcAreas(A);
  if (A == 0.0f) return 0.0f;
  QN7ArchFile& doc = ProjectArchFile();
  G_SolarFactor = G_GlasPart = G_IndCur = G_Shades = G_WUval = GW_Area = 0.0f;
  G_ShadesProp_.Fill(0.0f);
  Single glass = 0.0f;
  for (Integer i = 1; i <= ConstructNr; ++i) {
    const ConstructData* c = RowConstruction(doc, ConstructRef_.at(i));
    if (c == nullptr || c->GlasPart == 0.0f) continue;
    const Single P = PartArea_.at(i);
    // In Mode 0 the factor is 1 for every glazed row, so G_SolarFactor then averages to 1; the
    // constructions' own factors reach it only in the other mode.
    const Single f = Mode == 0 ? 1.0f : c->SolarFactor;
    glass += f * c->GlasPart * P;
    G_SolarFactor += P * f;
    G_GlasPart += P * c->GlasPart;
    G_Shades += P * static_cast<Single>(c->Shades);
    G_IndCur += P * static_cast<Single>(c->InternalShades);
    G_ShadesProp_.at(0) += P * c->solarParDir1;
    G_ShadesProp_.at(1) += P * c->solarParDiff1;
    G_ShadesProp_.at(2) += P * c->solarParDir2;
    G_ShadesProp_.at(3) += P * c->solarParDiff2;
    G_ShadesProp_.at(4) += P * c->solarParTemp1;
    G_ShadesProp_.at(5) += P * c->solarParTemp2;
    G_WUval += P * c->Uval;
    GW_Area += P;
  }
  if (GW_Area > 0.0f) {
    G_SolarFactor /= GW_Area;
    G_GlasPart /= GW_Area;
    G_Shades /= GW_Area;
    G_IndCur /= GW_Area;
    G_WUval /= GW_Area;
    for (Integer k = 0; k <= 5; ++k) G_ShadesProp_.at(k) /= GW_Area;
  } else {
    // Without glazed area there is nothing to divide by, so fixed values stand in and GW_Area
    // stays 0.
    G_SolarFactor = 0.671f;
    G_GlasPart = 1.0f;
    G_Shades = 0.0f;
    G_IndCur = 0.0f;
    constexpr std::array<Single, 6> defaults{1.0f, 1.0f, 0.0f, 1.0f, 10.0f, 25.0f};
    for (Integer k = 0; k <= 5; ++k) G_ShadesProp_.at(k) = defaults[static_cast<std::size_t>(k)];
    G_WUval = 1.0f;
  }
  return glass;
}

// Both calls rewrite the same G_ fields, so what those hold depends on which of the two ran last.
Single FasadeData::GlasArea(Single AreaOfFasade) { return CalcGlasSums(AreaOfFasade, 0); }
Single FasadeData::GlasAreaEffective(Single AreaOfFasade) { return CalcGlasSums(AreaOfFasade, 1); }

}  // namespace qn7
