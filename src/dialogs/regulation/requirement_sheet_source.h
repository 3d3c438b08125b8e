#pragma once
// What the requirement sheet of versions 25 to 28 reads from its data object. The sheet reads by
// member name: the project's regulation check serves, and so does the combined zone of a co-run,
// which lacks some of the check's members. A member the object lacks reads as empty here, and the
// sheet shows "-" in its place rather than a number the object never had.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7 {

struct RequirementSheetValues {
  using Number = std::optional<Single>;
  using Text = std::optional<std::string>;

  Number BenVersion;
  Text VersionsNamn;
  Text ByggnadsNamnet;
  Number Primärenergifaktor_Ort;
  Number Primärenergifaktor_OrtKvot;
  Number Primärenergifaktor_Värme_PE;   // heat use 0
  Number Primärenergifaktor_Värme_TOT;  // heat use 0
  Number Primärenergifaktor_Kyla;
  Number Primärenergifaktor_Kyla_Disp;
  // The version object's factor of electricity.
  Number Primärenergifaktor_El;
  // The weighting factors of the versions from 29 on; a co-run's zone lacks those of heating and
  // cooling, and a version without weighting lacks that of electricity.
  Number Viktningsfaktor_Värme_PE;   // heat use 0
  Number Viktningsfaktor_Värme_TOT;  // heat use 0
  Number Viktningsfaktor_Kyla;
  Number Viktningsfaktor_Kyla_Disp;
  Number Viktningsfaktor_El;

  Number Värme_Radiator_ÄrVärde;
  Number Värme_Ventilation_ÄrVärde;
  Number Värme_Varmvatten_ÄrVärde;
  Number Solfångare_ÄrVärde;
  Number Värme_FrånSolceller_ÄrVärde;
  Number Värme_ÄrVärde;
  Number Värme_ÄrVärde_Korr;

  Number Fjärrkyla_ÄrVärde;
  Number Frikyla_ÄrVärde;
  Number Kyla_Kylmask_Water_ÄrVärde;
  Number Kyla_Kylmask_Air_ÄrVärde;
  Number Kyla_Kylmask_Water_ÄrVärde_Komp;
  Number Kyla_Kylmask_Air_ÄrVärde_Komp;
  Number ElUppvärmt;
  Number Kyla_Solceller_ÄrVärde;
  Number Kylenergi_ÄrVärde_SubKorr;
  Number Kylenergi_ÄrVärde_Korr;

  Number Fastighetsel_Belysning_ÄrVärde;
  Number Fastighetsel_Maskiner_ÄrVärde;
  Number Fastighetsel_Fläktar_ÄrVärde;
  Number Fastighetsel_Extra_ÄrVärde;
  Number Fastighetsel_Solceller_ÄrVärde_Tot;
  Number Fastighetsel_ÄrVärde;
  Number Fastighetsel_ÄrVärde_Korr;

  Number Byggnadens_primärenergital;
  Number SpecifikEnergi_Max;
  Text GrundVärdeText_Energi;
  Text TilläggsText_Energi_Flöde;
  Number UM_Ärvärde;
  Number UM_Max;
  Number Effekt_ÄrVärde;
  Number Effekt_MaxInstallerad;
  Text GrundVärdeText_Effekt;
  Text TilläggsText_Effekt_Area;
  Text TilläggsText_Effekt_Flöde;

  Number Brukarel_Maskiner_ÄrVärde;
  Number Brukarel_Belysning_ÄrVärde;
  Number Brukarel_Extra_ÄrVärde;
  Number Brukarel_Solceller_ÄrVärde_Tot;
  Number Brukarel_ÄrVärde;
  Number Solceller_Tot_ÄrVärde;
  Number Solceller_Export_ÄrVärde;
};

// The sheet's data object: the regulation check, or a co-run's combined zone.
class RequirementSheetSource {
 public:
  virtual ~RequirementSheetSource() = default;
  // Runs the object's calculation (the whole regulation check; nothing for a zone).
  virtual void Calc() = 0;
  virtual RequirementSheetValues Read() = 0;
};

// A member read by name: a function without arguments, a function of heat use 0, or a field.
#define QN7_SHEET_NUMBER(object, member)                     \
  [&]() -> RequirementSheetValues::Number {                  \
    if constexpr (requires { (object).member(); }) {         \
      return static_cast<Single>((object).member());         \
    } else if constexpr (requires { (object).member(0); }) { \
      return static_cast<Single>((object).member(0));        \
    } else if constexpr (requires { (object).member; }) {    \
      return static_cast<Single>((object).member);           \
    } else {                                                 \
      return std::nullopt;                                   \
    }                                                        \
  }()

#define QN7_SHEET_TEXT(object, member)                    \
  [&]() -> RequirementSheetValues::Text {                 \
    if constexpr (requires { (object).member(); }) {      \
      return std::string((object).member());              \
    } else if constexpr (requires { (object).member; }) { \
      return std::string((object).member);                \
    } else {                                              \
      return std::nullopt;                                \
    }                                                     \
  }()

// Reads every member the sheet shows from any object that offers them under the check's names.
template <class Object>
RequirementSheetValues ReadRequirementSheetValues(Object& o) {
  RequirementSheetValues v;
  v.BenVersion = QN7_SHEET_NUMBER(o, BenVersion);
  v.VersionsNamn = QN7_SHEET_TEXT(o, VersionsNamn);
  v.ByggnadsNamnet = QN7_SHEET_TEXT(o, ByggnadsNamnet);
  // The factor the check judged by (a zone keeps only that one); none where no place is known.
  if constexpr (requires { o.Fgeo(); }) {
    if (o.Fgeo() > 0.0f) v.Primärenergifaktor_Ort = o.Fgeo();
  } else {
    v.Primärenergifaktor_Ort = QN7_SHEET_NUMBER(o, Primärenergifaktor_Ort);
  }
  v.Primärenergifaktor_OrtKvot = QN7_SHEET_NUMBER(o, Primärenergifaktor_OrtKvot);
  v.Primärenergifaktor_Värme_PE = QN7_SHEET_NUMBER(o, Primärenergifaktor_Värme_PE);
  v.Primärenergifaktor_Värme_TOT = QN7_SHEET_NUMBER(o, Primärenergifaktor_Värme_TOT);
  v.Primärenergifaktor_Kyla = QN7_SHEET_NUMBER(o, Primärenergifaktor_Kyla);
  v.Primärenergifaktor_Kyla_Disp = QN7_SHEET_NUMBER(o, Primärenergifaktor_Kyla_Disp);
  if constexpr (requires { o.VERSIONSDATA(); }) {
    if (auto* version = o.VERSIONSDATA()) {
      v.Primärenergifaktor_El = version->Primärenergifaktor("El");
      try {
        v.Viktningsfaktor_El = version->Viktningsfaktor("El");
      } catch (const RuntimeError&) {
        // A version before 29 has no weighting factors.
      }
    }
  }
  v.Viktningsfaktor_Värme_PE = QN7_SHEET_NUMBER(o, Viktningsfaktor_Värme_PE);
  v.Viktningsfaktor_Värme_TOT = QN7_SHEET_NUMBER(o, Viktningsfaktor_Värme_TOT);
  v.Viktningsfaktor_Kyla = QN7_SHEET_NUMBER(o, Viktningsfaktor_Kyla);
  v.Viktningsfaktor_Kyla_Disp = QN7_SHEET_NUMBER(o, Viktningsfaktor_Kyla_Disp);

  v.Värme_Radiator_ÄrVärde = QN7_SHEET_NUMBER(o, Värme_Radiator_ÄrVärde);
  v.Värme_Ventilation_ÄrVärde = QN7_SHEET_NUMBER(o, Värme_Ventilation_ÄrVärde);
  v.Värme_Varmvatten_ÄrVärde = QN7_SHEET_NUMBER(o, Värme_Varmvatten_ÄrVärde);
  v.Solfångare_ÄrVärde = QN7_SHEET_NUMBER(o, Solfångare_ÄrVärde);
  v.Värme_FrånSolceller_ÄrVärde = QN7_SHEET_NUMBER(o, Värme_FrånSolceller_ÄrVärde);
  v.Värme_ÄrVärde = QN7_SHEET_NUMBER(o, Värme_ÄrVärde);
  v.Värme_ÄrVärde_Korr = QN7_SHEET_NUMBER(o, Värme_ÄrVärde_Korr);

  v.Fjärrkyla_ÄrVärde = QN7_SHEET_NUMBER(o, Fjärrkyla_ÄrVärde);
  v.Frikyla_ÄrVärde = QN7_SHEET_NUMBER(o, Frikyla_ÄrVärde);
  v.Kyla_Kylmask_Water_ÄrVärde = QN7_SHEET_NUMBER(o, Kyla_Kylmask_Water_ÄrVärde);
  v.Kyla_Kylmask_Air_ÄrVärde = QN7_SHEET_NUMBER(o, Kyla_Kylmask_Air_ÄrVärde);
  v.Kyla_Kylmask_Water_ÄrVärde_Komp = QN7_SHEET_NUMBER(o, Kyla_Kylmask_Water_ÄrVärde_Komp);
  v.Kyla_Kylmask_Air_ÄrVärde_Komp = QN7_SHEET_NUMBER(o, Kyla_Kylmask_Air_ÄrVärde_Komp);
  v.ElUppvärmt = QN7_SHEET_NUMBER(o, ElUppvärmt);
  v.Kyla_Solceller_ÄrVärde = QN7_SHEET_NUMBER(o, Kyla_Solceller_ÄrVärde);
  v.Kylenergi_ÄrVärde_SubKorr = QN7_SHEET_NUMBER(o, Kylenergi_ÄrVärde_SubKorr);
  v.Kylenergi_ÄrVärde_Korr = QN7_SHEET_NUMBER(o, Kylenergi_ÄrVärde_Korr);

  v.Fastighetsel_Belysning_ÄrVärde = QN7_SHEET_NUMBER(o, Fastighetsel_Belysning_ÄrVärde);
  v.Fastighetsel_Maskiner_ÄrVärde = QN7_SHEET_NUMBER(o, Fastighetsel_Maskiner_ÄrVärde);
  v.Fastighetsel_Fläktar_ÄrVärde = QN7_SHEET_NUMBER(o, Fastighetsel_Fläktar_ÄrVärde);
  v.Fastighetsel_Extra_ÄrVärde = QN7_SHEET_NUMBER(o, Fastighetsel_Extra_ÄrVärde);
  v.Fastighetsel_Solceller_ÄrVärde_Tot = QN7_SHEET_NUMBER(o, Fastighetsel_Solceller_ÄrVärde_Tot);
  v.Fastighetsel_ÄrVärde = QN7_SHEET_NUMBER(o, Fastighetsel_ÄrVärde);
  v.Fastighetsel_ÄrVärde_Korr = QN7_SHEET_NUMBER(o, Fastighetsel_ÄrVärde_Korr);

  v.Byggnadens_primärenergital = QN7_SHEET_NUMBER(o, Byggnadens_primärenergital);
  v.SpecifikEnergi_Max = QN7_SHEET_NUMBER(o, SpecifikEnergi_Max);
  v.GrundVärdeText_Energi = QN7_SHEET_TEXT(o, GrundVärdeText_Energi);
  v.TilläggsText_Energi_Flöde = QN7_SHEET_TEXT(o, TilläggsText_Energi_Flöde);
  v.UM_Ärvärde = QN7_SHEET_NUMBER(o, UM_Ärvärde);
  v.UM_Max = QN7_SHEET_NUMBER(o, UM_Max);
  v.Effekt_ÄrVärde = QN7_SHEET_NUMBER(o, Effekt_ÄrVärde);
  v.Effekt_MaxInstallerad = QN7_SHEET_NUMBER(o, Effekt_MaxInstallerad);
  v.GrundVärdeText_Effekt = QN7_SHEET_TEXT(o, GrundVärdeText_Effekt);
  v.TilläggsText_Effekt_Area = QN7_SHEET_TEXT(o, TilläggsText_Effekt_Area);
  v.TilläggsText_Effekt_Flöde = QN7_SHEET_TEXT(o, TilläggsText_Effekt_Flöde);

  v.Brukarel_Maskiner_ÄrVärde = QN7_SHEET_NUMBER(o, Brukarel_Maskiner_ÄrVärde);
  v.Brukarel_Belysning_ÄrVärde = QN7_SHEET_NUMBER(o, Brukarel_Belysning_ÄrVärde);
  v.Brukarel_Extra_ÄrVärde = QN7_SHEET_NUMBER(o, Brukarel_Extra_ÄrVärde);
  v.Brukarel_Solceller_ÄrVärde_Tot = QN7_SHEET_NUMBER(o, Brukarel_Solceller_ÄrVärde_Tot);
  v.Brukarel_ÄrVärde = QN7_SHEET_NUMBER(o, Brukarel_ÄrVärde);
  v.Solceller_Tot_ÄrVärde = QN7_SHEET_NUMBER(o, Solceller_Tot_ÄrVärde);
  v.Solceller_Export_ÄrVärde = QN7_SHEET_NUMBER(o, Solceller_Export_ÄrVärde);
  return v;
}

#undef QN7_SHEET_NUMBER
#undef QN7_SHEET_TEXT

// A data object of any class that offers the check's members by name; not owning.
template <class Object>
class SheetSourceOf final : public RequirementSheetSource {
 public:
  explicit SheetSourceOf(Object& object) : object_(&object) {}
  void Calc() override {
    if constexpr (requires { object_->Calc(); }) object_->Calc();
  }
  RequirementSheetValues Read() override { return ReadRequirementSheetValues(*object_); }

 private:
  Object* object_;
};

}  // namespace qn7
