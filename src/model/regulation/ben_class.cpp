// The regulations' standard use data: the tables per building type and part, and their
// area-weighted means.
#include "model/regulation/ben_class.h"

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/project_input.h"
#include "platform/form_access.h"

namespace qn7 {

namespace {

// Values of types 1..6 and of any other type.
struct TypeRow {
  // Entry 0 belongs to type 1 and entry 5 to type 6. A shorter initializer list leaves the
  // remaining types at 0.
  std::array<Single, 6> types;
  Single other;
  // The type must already have gone through Resolve: a raw -1 would fall to `other` here instead
  // of meaning the object's own type. In BörtemperaturKyla, for example, type 3 reads types[2] =
  // 23, while types 0 and 7 give `other`.
  Single operator()(Integer type) const { return type >= 1 && type <= 6 ? types[type - 1] : other; }
};

// Persons per flat of size classes 1..5.
constexpr std::array<Single, 5> kPersonsPerFlat{1.42f, 1.63f, 2.18f, 2.79f, 3.51f};

// Checks the index before the cast to an unsigned type, so a negative index raises error 9 instead
// of wrapping to a huge one. Index 0 is accepted: andelArea_ has five elements and takes 0..4. The
// reference returned lets callers write through the accessor.
template <std::size_t N>
Single& Element(std::array<Single, N>& a, int i) {
  if (i < 0 || i >= static_cast<int>(N)) Raise(Err::SubscriptOutOfRange);
  return a[static_cast<std::size_t>(i)];
}

template <std::size_t N>
Single Element(const std::array<Single, N>& a, int i) {
  if (i < 0 || i >= static_cast<int>(N)) Raise(Err::SubscriptOutOfRange);
  return a[static_cast<std::size_t>(i)];
}

}  // namespace

Single& BEN_Class::AndelArea(int i) { return Element(andelArea_, i); }
Single BEN_Class::AndelArea(int i) const { return Element(andelArea_, i); }
Single& BEN_Class::AntalLägenheter(int i) { return Element(antalLägenheter_, i); }
Single BEN_Class::AntalLägenheter(int i) const { return Element(antalLägenheter_, i); }
Single BEN_Class::HW_MonthValue(int i) const { return Element(hwMonthValue_, i); }

// Element 0 of the shares is copied too, so the target also takes over the source's last share
// sum. Version and BEN_Version are left alone.
void BEN_Class::CopyOf(const BEN_Class& source) {
  ByggnadsIndex = source.ByggnadsIndex;
  hwMonthValue_ = source.hwMonthValue_;
  antalLägenheter_ = source.antalLägenheter_;
  andelArea_ = source.andelArea_;
}

std::string BEN_Class::ByggnadstypsNamn(Integer type) const {
  switch (Resolve(type)) {
    case 1: return "Småhus";
    case 2: return "Flerbostadshus";
    case 3: return "Kontorslokaler";
    case 4: return "Förskolor";
    case 5: return "Grund o Gymnasieskolor";
    case 6: return "Högskolor o Universitet";
    default: return "Odefinierad";
  }
}

// Type and part are folded into one two-digit key, so part 3 of type 4 becomes 43.
std::string BEN_Class::BrukarAreadelsNamn(Integer type, Integer part) const {
  type = Resolve(type);
  static constexpr const char* kOther = "Övriga utr., teknikrum, förråd m.m.";
  // A part outside 1..4 counts as 0. Without that, part 11 of type 4 would give 4 * 10 + 11 = 51
  // and return the name of type 5's first part.
  switch (type * 10 + (part >= 1 && part <= 4 ? part : 0)) {
    case 41: return "Kök";
    case 42: return "Avdelningar och annat";
    case 43: return kOther;
    case 51: return "Kök och matsal";
    case 52: return "Idrott, dusch m.m.";
    case 53: return "Klassrum,grupprum m.m.";
    case 54: return kOther;
    case 61: return "Undervisning och tillhörande utrymmen";
    case 62: return "Kontor och dyligt";
    case 63: return kOther;
    // The type shown is the resolved one: a call with -1 prints the stored ByggnadsIndex.
    default: return "OdefDel:" + CStr(type) + ":";
  }
}

void BEN_Class::DrawForm(FormAccess& form, const std::function<void()>& BType_Click) {
  form.Clear("BType");
  // Starting at type 0, "Odefinierad", makes each list position equal to its type number, which
  // the selection by ByggnadsIndex below relies on.
  for (Integer t = 0; t <= 6; ++t) form.AddItem("BType", ByggnadstypsNamn(t));
  form.SetListIndex("BType", ByggnadsIndex);
  form.Clear("BenVariant");
  form.AddItem("BenVariant", "1.0");
  form.SetListIndex("BenVariant", Version);
  for (int i = 1; i <= 5; ++i) form.SetText(ControlId("AntalLägenheter", i), CStr(AntalLägenheter(i)));
  for (int i = 1; i <= 4; ++i) form.SetText(ControlId("AreaAndel", i), CStr(AndelArea(i)));
  // Runs last, so the handler finds the lists, selections and texts already in place. An empty
  // handler is skipped.
  if (BType_Click) BType_Click();
}

// ---- Values per building type ---------------------------------------------------------------

Single BEN_Class::AntalRumsTyper(Integer t) const { return TypeRow{{1, 1, 1, 3, 4, 3}, 0}(Resolve(t)); }
Single BEN_Class::Innetemperatur_Tid(Integer t) const { return TypeRow{{24, 24, 24, 24, 24, 15}, 24}(Resolve(t)); }
Single BEN_Class::BörtemperaturKyla(Integer t) const { return TypeRow{{0, 0, 23, 0, 0, 0}, 0}(Resolve(t)); }
Single BEN_Class::Luftflöde_DriftTid(Integer t) const { return TypeRow{{24, 24, 9, 12, 10, 15}, 0}(Resolve(t)); }
// The second argument has no influence; the value depends on the type alone.
Single BEN_Class::Luftflöde_ForceringsTid(Integer t, Integer) const {
  return TypeRow{{0.5f, 0.5f, 0, 6, 5, 0}, 0}(Resolve(t));
}
Single BEN_Class::Solavskärmning(Integer t) const {
  return TypeRow{{0.5f, 0.5f, 0.5f, 0.65f, 0.65f, 0.65f}, 0}(Resolve(t));
}
Single BEN_Class::Solavskärmning_Fast(Integer t) const {
  return TypeRow{{0.71f, 0.71f, 0.71f, 0, 0, 0}, 0}(Resolve(t));
}
Single BEN_Class::Verksamhetssenergi_AndelTillVärme(Integer t) const {
  return TypeRow{{0.7f, 0.7f, 1, 1, 1, 1}, 0}(Resolve(t));
}
Single BEN_Class::PersonNärvaro(Integer t) const { return TypeRow{{14, 14, 9, 6, 6, 9}, 0}(Resolve(t)); }
// True for types 3, 4 and 5 only. The type is resolved first so that -1 is tested as the stored
// type.
bool BEN_Class::PersonNärvaro_HelgUppdelning(Integer t) const {
  t = Resolve(t);
  return t >= 3 && t <= 5;
}
Single BEN_Class::Vädringspåslag(Integer t) const { return TypeRow{{4, 4, 0, 4, 4, 4}, 0}(Resolve(t)); }

// ---- Values per part ------------------------------------------------------------------------

Single BEN_Class::ShareSum(int n) {
  // Reads shares 1..n and overwrites element 0, which is why the queries that can end in a mean
  // are not const. With n above 4 the element access raises error 9.
  Single s = 0.0f;
  for (int i = 1; i <= n; ++i) s += AndelArea(i);
  AndelArea(0) = s;
  return s;
}

namespace {

// The parts of types 4..6: how many a part argument may select and how many the mean takes.
struct Parts {
  // Parts above this number give 0, even though the value arrays have room for four.
  int select;
  int mean;
};
constexpr Parts kThreeParts{3, 3};
constexpr Parts kFourParts{4, 4};

}  // namespace

// Values of types 1, 2, 3, the parts of 4, 5, 6, and any other type.
struct BEN_Class::PartRow {
  // Types 1 to 3 have one value regardless of part. Rows of three-part types give three numbers
  // and leave the fourth at 0, which the part limits keep from being read.
  Single t1, t2, t3;
  std::array<Single, 4> t4, t5, t6;
  Single other;
};

// A selected part returns its own value and leaves AndelArea(0) untouched; only part 0 computes
// the mean and stores the share sum. For type 4 with values 22, 22, 18 and shares 50, 30, 20 the
// mean is (1100 + 660 + 360) / 100 = 21.2. The shares need not add up to 100, since the division
// uses their actual sum.
Single BEN_Class::PartValue(Integer type, Integer part, const std::array<Single, 4>& values,
                            const std::array<Single, 4>* weights) {
  const Parts parts = type == 5 ? kFourParts : kThreeParts;
  if (part >= 1 && part <= parts.select) return values[static_cast<std::size_t>(part - 1)];
  if (part != 0) return 0.0f;
  const Single s = ShareSum(parts.mean);
  // With no shares entered the mean is 0 and no division by zero takes place. The negated
  // comparison also catches a sum that is not a number.
  if (!(s > 0.0f)) return 0.0f;
  const std::array<Single, 4>& w = weights != nullptr ? *weights : values;
  Single sum = 0.0f;
  for (int i = 1; i <= parts.mean; ++i) sum += w[static_cast<std::size_t>(i - 1)] * AndelArea(i);
  return sum / s;
}

// Expects a resolved type, as -1 would end in the default branch. Types 1 to 3 and unknown types
// ignore `part` and do not refresh AndelArea(0).
Single BEN_Class::ByPart(Integer type, Integer part, const PartRow& row) {
  switch (type) {
    case 1: return row.t1;
    case 2: return row.t2;
    case 3: return row.t3;
    case 4: return PartValue(4, part, row.t4);
    case 5: return PartValue(5, part, row.t5);
    case 6: return PartValue(6, part, row.t6);
    default: return row.other;
  }
}

Single BEN_Class::Innetemperatur(Integer type, Integer part) {
  return ByPart(Resolve(type), part, PartRow{20, 22, 21, {22, 22, 18}, {22, 22, 22, 18}, {22, 21, 18}, 21});
}

Single BEN_Class::Innetemperatur_EjDrift(Integer type, Integer part) {
  return ByPart(Resolve(type), part, PartRow{20, 22, 21, {22, 22, 18}, {22, 22, 22, 18}, {20, 20, 18}, 21});
}

Single BEN_Class::Luftflöde(Integer type, Integer part) {
  return ByPart(Resolve(type), part,
                PartRow{0.35f, 0.35f, 1.3f, {2, 2.5f, 0.35f}, {2, 2, 3, 0.35f}, {2, 1.3f, 0.35f}, 0});
}

// For types 4 and 5 the answer is true for the parts whose value in Luftflöde_Forcering is above
// that in Luftflöde, and for part 0, the whole building.
bool BEN_Class::Luftflöde_Forcering_Finns(Integer type, Integer part) const {
  switch (Resolve(type)) {
    case 1:
    case 2: return true;
    case 4: return part == 0 || part == 1;
    case 5: return part == 0 || part == 1 || part == 2;
    default: return false;
  }
}

Single BEN_Class::Luftflöde_Forcering(Integer type, Integer part) {
  type = Resolve(type);
  if (type == 6) {
    // The parts' own values differ from the weights of their mean, and part 4 of a three-part
    // type answers too.
    static constexpr std::array<Single, 4> kValues{2, 2, 3, 0.35f};
    // Only the mean uses these. Shares 50, 30, 20 give (2 * 50 + 1.3 * 30 + 0.35 * 20) / 100 =
    // 1.46, while part 2 asked for alone gives 2.
    static constexpr std::array<Single, 4> kWeights{2, 1.3f, 0.35f, 0};
    // Has to come before PartValue, which stops at three parts for type 6 and would return 0.
    if (part == 4) return kValues[3];
    return PartValue(6, part, kValues, &kWeights);
  }
  // Type 6 has already returned above, so its empty row is never read.
  return ByPart(type, part, PartRow{0.02083f, 0.02083f, 1.3f, {4, 2.5f, 0.35f}, {4, 4, 3, 0.35f}, {}, 0});
}

Single BEN_Class::AntalPersoner(Integer type, Integer part) {
  type = Resolve(type);
  if (type == 1 || type == 2) {
    if (part >= 1 && part <= 5) return kPersonsPerFlat[static_cast<std::size_t>(part - 1)];
    if (part != 0) return 0.0f;
    Single persons = 0.0f;
    // A total and not a mean: flats times persons per flat, with no division. Ten flats of class 2
    // and five of class 3 give 16.3 + 10.9 = 27.2 persons. The area shares play no part.
    for (int k = 1; k <= 5; ++k) persons += AntalLägenheter(k) * kPersonsPerFlat[static_cast<std::size_t>(k - 1)];
    return persons;
  }
  // Types 1 and 2 were answered above; the zeros in their places only fill the row.
  return ByPart(type, part,
                PartRow{0, 0, 0.05f, {0.067f, 0.067f, 0}, {0.067f, 0.067f, 0.067f, 0}, {0.067f, 0.067f, 0}, 0});
}

Single BEN_Class::PersonVärmePerPerson(Integer type, Integer part) {
  switch (Resolve(type)) {
    case 1:
    case 2: return 80.0f;
    case 3: return 108.0f;
    case 4: {
      if (part >= 1 && part <= 3) return part == 1 ? 70.0f : 80.0f;
      if (part != 0) return 0.0f;
      // The mean leaves out the third part.
      const Single s = ShareSum(2);
      // With shares 30 and 20 the mean is (2100 + 1600) / 50 = 74. AndelArea(0) then holds the sum
      // of the first two shares, 50, unlike after the other means of type 4.
      return s > 0.0f ? (70.0f * AndelArea(1) + 80.0f * AndelArea(2)) / s : 0.0f;
    }
    case 5: return 80.0f;
    case 6: return 108.0f;
    default: return 0.0f;
  }
}

// AntalPersoner gives a head count for types 1 and 2, so the area is not applied to it. From type
// 3 on it gives persons per m²: type 3 with 1000 m² makes 0.05 * 1000 = 50. With no type chosen
// the result is 0.
Single BEN_Class::AntalPersoner_Totalt(Single area) {
  if (area == -1.0f) area = projectInput().bv.Bv_Totalyta;
  const Integer type = ByggnadsIndex;
  const Single perUnit = AntalPersoner(-1, 0);
  return type == 1 || type == 2 ? perUnit : perUnit * area;
}

}  // namespace qn7
