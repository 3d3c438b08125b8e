#include "model/envelope/std_material_class.h"

#include <utility>
#include <vector>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/program_libraries.h"
#include "platform/message_box.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr std::size_t kFields = 16;
constexpr char kFieldMark[] = "\xC2\xA4";  // "¤", UTF-8
constexpr Long kShortLine = 10;

void CheckIndex(int index) {
  if (index < 0 || index >= StdMaterial_Class::kMaxMaterials) throw RuntimeError(Err::SubscriptOutOfRange);
}

void ReplaceAll(std::string& text, std::string_view find, std::string_view with) {
  std::size_t p = 0;
  while ((p = text.find(find, p)) != std::string::npos) {
    text.replace(p, find.size(), with);
    p += with.size();
  }
}

}  // namespace

// ---- StdMaterialPart_Class --------------------------------------------------------------------

void StdMaterialPart_Class::Interpretate(std::string& line) {
  while (line.find("   ") != std::string::npos) ReplaceAll(line, "   ", "  ");
  ReplaceAll(line, "  ", kFieldMark);
  std::vector<std::string> f = Split(line, kFieldMark);
  f.resize(kFields);

  Name = f[0];
  nr = CInt(Val(f[1]));
  Favorite = CInt(Val(f[2]));
  Dencity = CSng(NumValue(std::string_view(f[3])));
  HeatCapacity = CSng(NumValue(std::string_view(f[4])));
  HeatConductivity = CSng(NumValue(std::string_view(f[5])));
  Thickness = CSng(NumValue(std::string_view(f[6])));
  color = CLng(NumValue(std::string_view(f[7])));
  Pattern = CInt(NumValue(std::string_view(f[8])));
  Patterncolor = CLng(NumValue(std::string_view(f[9])));
  if (HeatConductivity == 0) MsgBox("Lambda för " + Name + "är noll!", vbOKOnly);
}

// ---- StdMaterial_Class ------------------------------------------------------------------------

StdMaterialPart_Class& StdMaterial_Class::Material(int Index) {
  CheckIndex(Index);
  auto& slot = list_[static_cast<std::size_t>(Index)];
  if (!slot) slot = std::make_unique<StdMaterialPart_Class>();
  return *slot;
}

Integer StdMaterial_Class::LoadFromFile(int FileNr) {
  // Read into a list of its own: a file that fails part-way changes nothing.
  std::vector<StdMaterialPart_Class> read;
  if (!Eof(FileNr)) LineInput(FileNr);  // the heading
  while (!Eof(FileNr)) {
    std::string line = LineInput(FileNr);
    while (Len(Trim(line)) <= kShortLine && !Eof(FileNr)) line = LineInput(FileNr);
    if (read.size() >= static_cast<std::size_t>(kMaxMaterials)) throw RuntimeError(Err::SubscriptOutOfRange);
    read.emplace_back().Interpretate(line);
  }

  std::array<std::unique_ptr<StdMaterialPart_Class>, kMaxMaterials> fresh;
  for (std::size_t k = 0; k < read.size(); ++k) fresh[k] = std::make_unique<StdMaterialPart_Class>(std::move(read[k]));
  // Entries above the new count keep what they held, as the list always did.
  for (std::size_t k = read.size(); k < fresh.size(); ++k) fresh[k] = std::move(list_[k]);
  list_ = std::move(fresh);
  NrOf = static_cast<Integer>(read.size());
  return 0;
}

// ---- The program-wide list --------------------------------------------------------------------

StdMaterial_Class& StdMaterial() { return CurrentLibraries().stdMaterials.get(); }
void resetStdMaterial() { CurrentLibraries().stdMaterials.reset(); }

}  // namespace qn7
