// The settings image: the older binary form of QN7.INI, the values back to back, beginning with
// a 16-bit version below the settings file's 20071. Nothing in the program reads or writes it at
// start or end; the settings file replaced it. The writer and the reader keep one layout:
//
//   version (Integer, 20031); Timbas, Tidskonstant, toolbar, AutoCalc, AutoView, CheckChange,
//   ColorMeny (Integer); printer properties (their binary block); ProjectFileMemoryNrAct (Long);
//   Raster, SelHoleCoke, ManuelScale, MScale, ResPer_m2, Temptyp, FixTyp (Integer); LimitValue
//   1..5 x 1..2 (Single); folders of the Project, Climate, Schedule entries (code strings) and
//   their update flags (Integer); NewStart (Integer); an unused tagged value; DiagOption_m2 0..10
//   (Integer); Grunden_Top, _Left, _Height, _Width, _WindowState, _WindowStateOld (Long);
//   OptionTap (Integer); LineColor 0..10 x 0..10 (Long); Partdesk(1) (Integer); layer lists
//   -1..12 (their blocks); HourScale (Boolean); an unused Integer; schedule group (its block);
//   SelectedPrinter (Integer); Batch_minne (Boolean); Batch_file_0, _1 (code strings);
//   Batch_andel_0, _1 (Single); Count_Form_Max 0..20 (Integer); base U-value data (its block);
//   marker 5679 (Integer); EkonomiMode, EkonomiFärg (Integer); from version 20022: the language
//   name (code string), ClimatInputMode (tagged value), four unused Integers.
//
// A tagged value is its 16-bit type code and then the value's own bytes.
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {

namespace {

constexpr Integer kLanguageImageVersion = 20022;
constexpr Integer kOtherVersionText = 1741;
constexpr Integer kNotSavedText = 1738;
constexpr Integer kNotSavedTitle = 1739;
constexpr int kLayerLists = ProgramSettings::kUvalMax - ProgramSettings::kUvalMin + 1;

// Everything the image holds apart from the parts' blocks, read first and put into the settings
// only when the image proved whole.
struct ImageValues {
  Integer Timbas = 0, Tidskonstant = 0, toolbar = 0, AutoCalc = 0, AutoView = 0, CheckChange = 0, ColorMeny = 0;
  PrinterProp prints;
  Long ProjectFileMemoryNrAct = 0;
  Integer Raster = 0, SelHoleCoke = 0, ManuelScale = 0, MScale = 0, ResPer_m2 = 0, Temptyp = 0, FixTyp = 0;
  std::array<Single, 10> limits{};  // by position (i - 1) + 5 * (j - 1)
  std::array<std::string, 3> dirs;
  std::array<Integer, 3> updates{};
  Integer NewStart = 0;
  std::array<Integer, ProgramSettings::kDiagOptionMax + 1> diagOptions{};
  Long Grunden_Top = 0, Grunden_Left = 0, Grunden_Height = 0, Grunden_Width = 0, Grunden_WindowState = 0,
       Grunden_WindowStateOld = 0;
  Integer OptionTap = 0;
  std::array<std::array<Long, ProgramSettings::kLineColorMax + 1>, ProgramSettings::kLineColorMax + 1> lineColor{};
  Integer partdesk1 = 0;
  bool HourScale = false;
  Integer SelectedPrinter = 0;
  bool Batch_minne = false;
  std::string Batch_file_0, Batch_file_1;
  Single Batch_andel_0 = 0, Batch_andel_1 = 0;
  std::array<Integer, 21> countForm{};
  Integer marker = 0;
  Integer EkonomiMode = 0, EkonomiFärg = 0;
  std::string language;
  Integer ClimatInputMode = 0;
};

// The directory entries whose folders the image keeps.
std::array<AdressSpec*, 3> ImageEntries(ProgramSettings& ps) {
  if (!ps.HasAdress()) return {nullptr, nullptr, nullptr};
  qn7::Adress& a = ps.Adress();
  return {&a.Project(), &a.Climate(), &a.Schedule()};
}

// A tagged value: false for a type the image cannot hold.
bool ReadTagged(int fn, Variant& value) {
  Integer type = 0;
  Get(fn, type);
  switch (type) {
    case 0:
    case 1: value = Variant(); return true;
    case 2: { Integer v = 0; Get(fn, v); value = Variant(v); return true; }
    case 3: { Long v = 0; Get(fn, v); value = Variant(v); return true; }
    case 4: { Single v = 0; Get(fn, v); value = Variant(v); return true; }
    case 5: { double v = 0; Get(fn, v); value = Variant(v); return true; }
    case 7: { Date v; Get(fn, v); value = Variant(v); return true; }
    case 8: {
      Integer length = 0;
      Get(fn, length);
      if (length < 0) return false;
      std::string text(static_cast<std::size_t>(length), '\0');
      Get(fn, text);
      value = Variant(text);
      return true;
    }
    case 11: { bool v = false; Get(fn, v); value = Variant(v); return true; }
    case 17: { Byte v = 0; Get(fn, v); value = Variant(static_cast<Integer>(v)); return true; }
    default: return false;
  }
}

void PutTaggedInteger(int fn, Integer value) {
  Put(fn, static_cast<Integer>(2));
  Put(fn, value);
}

void PutEmpty(int fn) { Put(fn, static_cast<Integer>(0)); }

std::string LanguageText(const ProgramSettings& ps, Integer n) {
  return ps.HasLanguage() ? ps.Language().Strings(n) : std::to_string(n);
}

void OtherVersion(const ProgramSettings& ps) { MsgBox(LanguageText(ps, kOtherVersionText), vbOKOnly); }

}  // namespace

// ---- Reading ----------------------------------------------------------------------------------

void ProgramSettings::Get_ProgramImage(const std::string& fileName) {
  SettingsLinks& links = settingsLinks();
  SettingsPartMakers& makers = settingsPartMakers();
  const int fn = FreeFile();
  Open(fileName, OpenMode::Binary, fn, OpenAccess::Read);
  struct Closer {
    int fn;
    ~Closer() {
      try {
        Close(fn);
      } catch (const RuntimeError&) {
      }
    }
  } closer{fn};

  ImageValues v;
  if (prints_) {
    v.prints.mm_scale = prints_->mm_scale;
    v.prints.Status = prints_->Status;
    v.prints.Parent = prints_->Parent;
  }
  std::array<PartPtr<LagerMaterialTyp>, kLayerLists> layers;
  PartPtr<ShemaGrupp> schedules;
  PartPtr<UvalBaseType> uvalBase;

  Integer version = 0;
  Get(fn, version);
  for (Integer* x : {&v.Timbas, &v.Tidskonstant, &v.toolbar, &v.AutoCalc, &v.AutoView, &v.CheckChange, &v.ColorMeny})
    Get(fn, *x);
  v.prints.load(fn);
  Get(fn, v.ProjectFileMemoryNrAct);
  for (Integer* x : {&v.Raster, &v.SelHoleCoke, &v.ManuelScale, &v.MScale, &v.ResPer_m2, &v.Temptyp, &v.FixTyp})
    Get(fn, *x);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 2; ++j) Get(fn, v.limits[static_cast<std::size_t>((i - 1) + 5 * (j - 1))]);
  for (std::string& d : v.dirs) d = StoredFolderToNative(ReadFileString(fn));
  for (Integer& u : v.updates) Get(fn, u);
  Get(fn, v.NewStart);
  Variant unused;
  if (!ReadTagged(fn, unused)) return OtherVersion(*this);
  for (Integer& d : v.diagOptions) Get(fn, d);
  for (Long* x : {&v.Grunden_Top, &v.Grunden_Left, &v.Grunden_Height, &v.Grunden_Width, &v.Grunden_WindowState,
                  &v.Grunden_WindowStateOld})
    Get(fn, *x);
  Get(fn, v.OptionTap);
  for (auto& line : v.lineColor)
    for (Long& c : line) Get(fn, c);
  Get(fn, v.partdesk1);
  // The parts' blocks are read into new objects that replace the old ones only at the end.
  if (!makers.layerList || !links.LayerListLoad) return OtherVersion(*this);
  for (auto& layer : layers) {
    layer = makers.layerList();
    if (!layer || !links.LayerListLoad(*layer, fn)) return OtherVersion(*this);
  }
  Get(fn, v.HourScale);
  Integer unusedNumber = 0;
  Get(fn, unusedNumber);
  if (!makers.schedules || !links.ScheduleLoad) return OtherVersion(*this);
  schedules = makers.schedules();
  if (!schedules || !links.ScheduleLoad(*schedules, fn)) return OtherVersion(*this);
  Get(fn, v.SelectedPrinter);
  Get(fn, v.Batch_minne);
  v.Batch_file_0 = ReadFileString(fn);
  v.Batch_file_1 = ReadFileString(fn);
  Get(fn, v.Batch_andel_0);
  Get(fn, v.Batch_andel_1);
  for (Integer& c : v.countForm) Get(fn, c);
  if (!makers.uvalBase || !links.UvalBaseLoad) return OtherVersion(*this);
  uvalBase = makers.uvalBase();
  if (!uvalBase || !links.UvalBaseLoad(*uvalBase, fn)) return OtherVersion(*this);
  Get(fn, v.marker);
  // A wrong marker means the fields before it were not where this layout puts them.
  if (v.marker != kImageMarker) return OtherVersion(*this);
  Get(fn, v.EkonomiMode);
  Get(fn, v.EkonomiFärg);
  const bool withLanguage = version >= kLanguageImageVersion;
  Variant climatInputMode;
  if (withLanguage) {
    v.language = ReadFileString(fn);
    if (!ReadTagged(fn, climatInputMode)) return OtherVersion(*this);
    for (int k = 0; k < 4; ++k) Get(fn, unusedNumber);
  }
  // An image cut short reads as zeros past its end: nothing of it is taken.
  if (Seek(fn) - 1 > Lof(fn)) return OtherVersion(*this);

  Timbas = v.Timbas;
  Tidskonstant = v.Tidskonstant;
  toolbar = v.toolbar;
  AutoCalc = v.AutoCalc;
  AutoView = v.AutoView;
  CheckChange = v.CheckChange;
  ColorMeny = v.ColorMeny;
  if (prints_) *prints_ = v.prints;
  ProjectFileMemoryNrAct = std::clamp<Long>(v.ProjectFileMemoryNrAct, 0, projectFileMemoryNrMax_);
  Raster = v.Raster;
  SelHoleCoke = v.SelHoleCoke;
  ManuelScale = v.ManuelScale;
  MScale = v.MScale;
  ResPer_m2 = v.ResPer_m2;
  Temptyp = v.Temptyp;
  FixTyp = v.FixTyp;
  limitValue_ = v.limits;
  const auto entries = ImageEntries(*this);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (!entries[k]) continue;
    entries[k]->Dir = v.dirs[k];
    entries[k]->Update = v.updates[k];
  }
  NewStart = v.NewStart;
  diagOptionM2_ = v.diagOptions;
  Grunden_Top = v.Grunden_Top;
  Grunden_Left = v.Grunden_Left;
  Grunden_Height = v.Grunden_Height;
  Grunden_Width = v.Grunden_Width;
  Grunden_WindowState = v.Grunden_WindowState;
  Grunden_WindowStateOld = v.Grunden_WindowStateOld;
  OptionTap = v.OptionTap;
  lineColor_ = v.lineColor;
  partdesk_[1] = v.partdesk1;
  for (int i = kUvalMin; i <= kUvalMax; ++i) SetLagerMaterial(i, std::move(layers[static_cast<std::size_t>(i - kUvalMin)]));
  HourScale = v.HourScale;
  SetGS(std::move(schedules));
  SelectedPrinter = v.SelectedPrinter;
  Batch_minne = v.Batch_minne;
  Batch_file_0 = v.Batch_file_0;
  Batch_file_1 = v.Batch_file_1;
  Batch_andel_0 = v.Batch_andel_0;
  Batch_andel_1 = v.Batch_andel_1;
  for (int i = 0; i <= 20; ++i) countFormMax_[static_cast<std::size_t>(i)] = v.countForm[static_cast<std::size_t>(i)];
  SetUvalBase(std::move(uvalBase));
  EkonomiMode = v.EkonomiMode;
  EkonomiFärg = v.EkonomiFärg;
  if (!withLanguage) return;
  ClimatInputMode = climatInputMode.IsEmpty() ? Integer{0} : CInt(climatInputMode);
  SetDefinedLanguage(v.language);
  // A later image holds more than this layout knows.
  if (version > kImageVersion) OtherVersion(*this);
}

void ProgramSettings::Get_ProgramImage_OLD(int fileNumber, Integer /*version*/) {
  // The forms before the last one are not read; their layouts are not kept.
  try {
    Close(fileNumber);
  } catch (const RuntimeError&) {
  }
  OtherVersion(*this);
}

// ---- Writing ----------------------------------------------------------------------------------

void ProgramSettings::progimage_store() {
  SettingsLinks& links = settingsLinks();
  const std::string folder = HasAdress() ? Adress().Program().Dir : SROOTDIR;
  const std::filesystem::path dir = ToNativePath(folder.empty() ? "." : folder);
  std::filesystem::path target = FindFileNoCase(dir, "QN7.INI");
  if (target.empty()) target = dir / "QN7.INI";

  std::error_code ec;
  if (std::filesystem::is_regular_file(target, ec)) {
    const auto perms = std::filesystem::status(target, ec).permissions();
    if (!ec && (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
      const int answer = MsgBox((dir / "QN7.INI").string() + " is Readonly! do You whant to change this?", vbYesNo,
                                "Error in saving programsettings");
      if (answer != vbYes) return;
      std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    }
  }

  auto failed = [&] {
    MsgBox(LanguageText(*this, kNotSavedText), vbInformation, LanguageText(*this, kNotSavedTitle));
  };
  // Every part's block must be writable, or the image could not be read back.
  if (!links.LayerListStore || !links.ScheduleStore || !links.UvalBaseStore || !gs_ || !uvalBase_) return failed();
  for (const auto& layer : lagerMaterial_)
    if (!layer) return failed();

  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::filesystem::path temp = target.parent_path() / (target.filename().string() + ".tmp-" + std::to_string(stamp));
  const int fn = FreeFile();
  try {
    Open(temp.string(), OpenMode::Binary, fn, OpenAccess::Write);
    try {
      Put(fn, kImageVersion);
      for (Integer x : {Timbas, Tidskonstant, toolbar, AutoCalc, AutoView, CheckChange, ColorMeny}) Put(fn, x);
      PrinterProp defaults;
      (prints_ ? *prints_ : defaults).StoreBin(fn);
      Put(fn, ProjectFileMemoryNrAct);
      for (Integer x : {Raster, SelHoleCoke, ManuelScale, MScale, ResPer_m2, Temptyp, FixTyp}) Put(fn, x);
      for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 2; ++j) Put(fn, limitValue_[static_cast<std::size_t>((i - 1) + 5 * (j - 1))]);
      const auto entries = ImageEntries(*this);
      for (AdressSpec* e : entries) WriteFileString(fn, e ? e->Dir : std::string());
      for (AdressSpec* e : entries) Put(fn, e ? e->Update : Integer{1});
      Put(fn, NewStart);
      PutEmpty(fn);
      for (Integer d : diagOptionM2_) Put(fn, d);
      for (Long x : {Grunden_Top, Grunden_Left, Grunden_Height, Grunden_Width, Grunden_WindowState, Grunden_WindowStateOld})
        Put(fn, x);
      Put(fn, OptionTap);
      for (const auto& line : lineColor_)
        for (Long c : line) Put(fn, c);
      Put(fn, partdesk_[1]);
      for (const auto& layer : lagerMaterial_) links.LayerListStore(*layer, fn);
      Put(fn, HourScale);
      Put(fn, Integer{0});
      links.ScheduleStore(*gs_, fn);
      Put(fn, SelectedPrinter);
      Put(fn, Batch_minne);
      WriteFileString(fn, Batch_file_0);
      WriteFileString(fn, Batch_file_1);
      Put(fn, Batch_andel_0);
      Put(fn, Batch_andel_1);
      for (int i = 0; i <= 20; ++i) Put(fn, countFormMax_[static_cast<std::size_t>(i)]);
      links.UvalBaseStore(*uvalBase_, fn);
      Put(fn, kImageMarker);
      Put(fn, EkonomiMode);
      Put(fn, EkonomiFärg);
      WriteFileString(fn, DefinedLanguage());
      PutTaggedInteger(fn, ClimatInputMode);
      for (int k = 0; k < 4; ++k) Put(fn, Integer{0});
    } catch (...) {
      try {
        Close(fn);
      } catch (const RuntimeError&) {
      }
      throw;
    }
    Close(fn);
    std::filesystem::rename(temp, target);
  } catch (const std::exception&) {
    std::filesystem::remove(temp, ec);
    failed();
  }
}

}  // namespace qn7
