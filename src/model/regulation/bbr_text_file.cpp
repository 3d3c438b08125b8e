// The regulation check's standard values as tagged text lines.
#include "model/regulation/bbr_text_file.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/regulation/bbr_class.h"
#include "platform/system_values.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// A line that names no field: written as it stands, skipped when read.
struct NoField {};
// It has no ">", so ParseLine rejects it when the file is read back.
constexpr std::string_view kDeadLine = "<Luftflöde_DVUT_tillskott  As Single";

// The lines in file order, tags without their angle brackets. The file's readers know these tags
// as they stand: the doubled power lines, the blank in one tag and the tags that differ from
// their fields' names are part of the format.
template <class Check, class F>
void EachTextLine(Check& c, F&& f) {
  // Saving and loading both walk this one list, so a field added here is written and read at once.
  // Each call passes the field with its own type, so `f` must be generic. Tags are compared
  // exactly, including upper and lower case.
  f("A_Temp", c.A_Temp);
  f("A_Temp_ÖverGräns", c.A_Temp_ÖverGräns);
  f("TillLägg_Area_Effekt", c.TillLägg_Area_Effekt);
  f("Byggnads_Index", c.Byggnads_Index);
  f("Byggnads_Kod", c.Byggnads_Kod);
  f("Effekt_ÄrVärde", c.Effekt_ÄrVärde);
  f("Effekt_MaxInstallerad", c.Effekt_MaxInstallerad);
  f("Effekt_MaxInstallerad_Auto", c.Effekt_MaxInstallerad_Auto);
  f("Effekt_MaxInstallerad_Eget", c.Effekt_MaxInstallerad_Eget);
  f("Effekt_MaxInstallerad_Godkänd", c.Effekt_MaxInstallerad_Godkänd);
  f("Effekt_Ok", c.Effekt_Ok);
  f("ElUppvärmt", c.ElUppvärmt);
  f("ElUppvärmt_Auto", c.ElUppvärmt_Auto);
  f("ElUppvärmt_Effekt", c.ElUppvärmt_Effekt);
  f("Energi", c.Energi);
  f("Energi_Ok", c.Energi_Ok);
  f("Fastighetsel_ÄrVärde", c.Fastighetsel_ÄrVärde);
  f("Fastighetsel_Belysning", c.Fastighetsel_Belysning);
  f("Fastighetsel_Belysning_ÄrVärde", c.Fastighetsel_Belysning_ÄrVärde);
  f("Fastighetsel_Belysning_Andel", c.Fastighetsel_Belysning_Andel);
  f("Fastighetsel_Extra", c.Fastighetsel_Extra);
  f("Fastighetsel_Extra_ÄrVärde", c.Fastighetsel_Extra_ÄrVärde);
  f("Fastighetsel_Extra_Andel", c.Fastighetsel_Extra_Andel);
  f("Fastighetsel_Fläktar_ÄrVärde", c.Fastighetsel_Fläktar_ÄrVärde);
  f("Kyla_Kylmask_Air_ÄrVärde", c.Kyla_Kylmask_Air_ÄrVärde);
  f("Kyla_Kylmask_Water_ÄrVärde", c.Kyla_Kylmask_Water_ÄrVärde);
  f("Fastighetsel_Maskiner", c.Fastighetsel_Maskiner);
  f("Fastighetsel_Maskiner_ÄrVärde", c.Fastighetsel_Maskiner_ÄrVärde);
  f("Fastighetsel_Maskiner_Andel", c.Fastighetsel_Maskiner_Andel);
  f("Fastighetsel_Sort", c.Fastighetsel_Sort);
  f("Fjärrkyla_ÄrVärde", c.Fjärrkyla_ÄrVärde);
  f("Help", c.Help);
  // A line with one of these repeated tags matches twice on loading, both times setting the same
  // field to the same value.
  f("Effekt_MaxInstallerad", c.Effekt_MaxInstallerad);
  f("Effekt_MaxInstallerad_Auto", c.Effekt_MaxInstallerad_Auto);
  f("Effekt_MaxInstallerad_Eget", c.Effekt_MaxInstallerad_Eget);
  f("Kylenergi_ÄrVärde", c.Kylenergi_ÄrVärde);
  f("Luftflöde_ÄrVärde", c.Luftflöde_ÄrVärde);
  f("Luftflöde_Övergräns", c.Luftflöde_Övergräns);
  f("Luftflöde_Auto", c.Luftflöde_Auto);
  f("Luftflöde_DVUT_ÄrVärde", c.Luftflöde_DVUT_ÄrVärde);
  // ParseLine does not trim tags, so the blank before the closing quote must stay for saved lines
  // to find their field.
  f("Luftflöde_DVUT_Övergräns ", c.Luftflöde_DVUT_Övergräns);
  f("Luftflöde_DVUT_Auto", c.Luftflöde_DVUT_Auto);
  f("Luftflöde_DVUT_Eget", c.Luftflöde_DVUT_Eget);
  // A named variable, because the loading lambda takes `auto&`, which a temporary cannot bind to.
  NoField none;
  f(kDeadLine, none);
  f("Luftflöde_DVUT_tillskott", c.Luftflöde_DVUT_tillskott);
  f("Luftflöde_Eget", c.Luftflöde_Eget);
  f("Luftflöde_tillskott", c.Luftflöde_Tillskott);
  f("Luftflöde_Typ", c.Luftflöde_Typ);
  f("Luftläckage_Max", c.Luftläckage_Max);
  f("NormalStorlek", c.NormalStorlek);
  f("NormalStorlek_Auto", c.NormalStorlek_Auto);
  f("Solceller_ÄrVärde", c.Solceller_ÄrVärde);
  f("Solfångare_ÄrVärde", c.Solfångare_ÄrVärde);
  f("SpecifikEnergi_ÄrVärde", c.SpecifikEnergi_ÄrVärde);
  f("SpecifikEnergi_Max", c.SpecifikEnergi_Max);
  f("SpecifikEnergi_Max_UtanTillägg", c.SpecifikEnergi_Max_UtanTillägg);
  f("UM_ÄrVärde", c.UM_Ärvärde);
  f("UM_Godkänd", c.UM_Godkänd);
  f("UM_Max", c.UM_Max);
  f("Värme_ÄrVärde", c.Värme_ÄrVärde);
  f("Värme_Köpt_ÄrVärde", c.Värme_Köpt_ÄrVärde);
  f("Värme_Radiator_ÄrVärde", c.Värme_Radiator_ÄrVärde);
  f("Värme_Varmvatten_ÄrVärde", c.Värme_Varmvatten_ÄrVärde);
  f("Värme_Ventilation_ÄrVärde", c.Värme_Ventilation_ÄrVärde);
  f("Version", c.Version);
  f("Version_Index", c.Version_Index);
  f("Version_Nr", c.Version_Nr);
  f("ZON", c.zon);
  f("Zon_Auto", c.Zon_Auto);
  f("BENVERSION", c.BenVersion);
  f("Primärenergifaktor_Ort", c.Primärenergifaktor_Ort);
  // Both tables need one entry for each index of the loop below, 0 to 4.
  static constexpr std::string_view kPE[] = {"Primärenergifaktor_Värme_PE_(0)", "Primärenergifaktor_Värme_PE_(1)",
                                             "Primärenergifaktor_Värme_PE_(2)", "Primärenergifaktor_Värme_PE_(3)",
                                             "Primärenergifaktor_Värme_PE_(4)"};
  static constexpr std::string_view kTOT[] = {"Primärenergifaktor_Värme_TOT_(0)", "Primärenergifaktor_Värme_TOT_(1)",
                                              "Primärenergifaktor_Värme_TOT_(2)", "Primärenergifaktor_Värme_TOT_(3)",
                                              "Primärenergifaktor_Värme_TOT_(4)"};
  for (int i = 0; i <= 4; ++i) {
    // `auto&&` accepts a reference or a value from the accessor, and the name makes it something
    // `auto&` can bind to. Loading changes the check only through a reference.
    auto&& pe = c.Primärenergifaktor_Värme_PE(i);
    f(kPE[i], pe);
    auto&& tot = c.Primärenergifaktor_Värme_TOT(i);
    f(kTOT[i], tot);
  }
  f("Primärenergifaktor_Kyla", c.Primärenergifaktor_Kyla);
  f("Primärenergifaktor_Kyla_Disp", c.Primärenergifaktor_Kyla_Disp);
  f("Primärenergifaktor_FastEl", c.Primärenergifaktor_FastEl);
  f("Byggnadens_primärenergital", c.Byggnadens_primärenergital);
}

// The value text of a field: the locale's general number text, or "True"/"False".
template <class T>
std::string ValueText(const T& v) {
  // FieldValue compares with exactly "True", so these words must not change with the locale.
  if constexpr (std::is_same_v<T, bool>)
    return v ? "True" : "False";
  else
    return CStr(v);
}

// One tagged line as read: its tag, value text and the number the value text gives.
struct TaggedLine {
  std::string tag;
  std::string text;
  // Kept as a double so that the range is judged later by the field's type: a number may fit a
  // Single field and still be too large for an Integer one.
  double number = 0.0;
};

// The tag and value of a line; false for a line without ">" (no file this program writes
// holds one), which is skipped.
bool ParseLine(const std::string& line, TaggedLine& out) {
  // "<ZON>3</>" becomes "<ZON>3" and then "ZON>3". The end mark must go first; removing "<" first
  // would leave "ZON>3/>" and the value "3/".
  std::string rest = Replace(Replace(line, "</>", ""), "<", "");
  const std::size_t gt = rest.find('>');
  if (gt == std::string::npos) return false;
  out.tag = rest.substr(0, gt);
  // The value runs to a second ">" if there is one, otherwise to the end of the line. Blanks in it
  // are kept.
  const std::size_t end = rest.find('>', gt + 1);
  out.text = rest.substr(gt + 1, end == std::string::npos ? std::string::npos : end - gt - 1);
  // Runs for every line with a ">", even if its tag is unknown or its value is "True". An error
  // raised here stops the load before any field is set.
  out.number = CDbl(NumValue(out.text));
  return true;
}

// The value a field of type T takes from a line; raises 6 beyond the field's range.
template <class T>
T FieldValue(const TaggedLine& line) {
  // Anything but the exact text "True" reads as false, including "true", "1" and an empty value.
  if constexpr (std::is_same_v<T, bool>)
    return line.text == "True";
  else if constexpr (std::is_same_v<T, Integer>)
    return CInt(line.number);
  else
    return CSng(line.number);
}

}  // namespace

// Needs a file already open for output and leaves closing it to the caller. Zone 3 gives the line
// "<ZON>3</>".
void BBR_Class::SaveTextFile(int fileNumber) const {
  EachTextLine(*this, [&](std::string_view tag, const auto& field) {
    using T = std::decay_t<decltype(field)>;
    // `if constexpr` also keeps ValueText from being compiled for NoField, which CStr has no text
    // for.
    if constexpr (std::is_same_v<T, NoField>)
      Print(fileNumber, {tag});
    else
      Print(fileNumber, {"<" + std::string(tag) + ">" + ValueText(field) + "</>"});
  });
}

// Reads all lines, tries every conversion, then assigns. Fields without a line keep their values,
// lines with unknown tags are ignored, and the caller opens and closes the file.
void BBR_Class::LoadTextFile(int fileNumber) {
  std::vector<TaggedLine> lines;
  while (!Eof(fileNumber)) {
    TaggedLine line;
    if (ParseLine(LineInput(fileNumber), line)) lines.push_back(std::move(line));
  }
  // Every value is converted before any field changes, so a value out of range changes nothing.
  for (const TaggedLine& line : lines) {
    // A trial run: the converted value is thrown away and only a raised error matters. The const
    // view ensures that the lambda cannot assign to a field.
    EachTextLine(std::as_const(*this), [&](std::string_view tag, const auto& field) {
      using T = std::decay_t<decltype(field)>;
      if constexpr (!std::is_same_v<T, NoField>)
        if (tag == line.tag) (void)FieldValue<T>(line);
    });
  }
  // Lines are applied in file order, so the last of several lines with the same tag wins. The same
  // conversions have already succeeded above.
  for (const TaggedLine& line : lines) {
    EachTextLine(*this, [&](std::string_view tag, auto& field) {
      using T = std::decay_t<decltype(field)>;
      if constexpr (!std::is_same_v<T, NoField>)
        if (tag == line.tag) field = FieldValue<T>(line);
    });
  }
}

std::filesystem::path StandardValuesFile() { return AppDataFolder() / "QN7" / "BBRStandard.txt"; }

void SaveStandardValues(const BBR_Class& check) {
  const std::filesystem::path path = StandardValuesFile();
  std::error_code ec;
  // With an error code the call reports failure without throwing, and an existing folder is no
  // error. A folder that could not be made shows up when Open fails.
  std::filesystem::create_directories(path.parent_path(), ec);
  const int fn = FreeFile();
  Open(path.string(), OpenMode::Output, fn);
  try {
    check.SaveTextFile(fn);
  } catch (...) {
    // Without this the file would stay open after a failed write; the error then goes on to the
    // caller unchanged.
    Close(fn);
    throw;
  }
  // Outside the try block, so an error from this Close does not lead to a second one.
  Close(fn);
}

void LoadStandardValues(BBR_Class& check) {
  const int fn = FreeFile();
  // Stands before the try block because a failed Open leaves nothing to close, and `check` has not
  // been touched yet.
  Open(StandardValuesFile().string(), OpenMode::Input, fn);
  try {
    check.LoadTextFile(fn);
  } catch (...) {
    Close(fn);
    throw;
  }
  Close(fn);
}

}  // namespace qn7
