/*
 * Computes the U-value of single layers, reorders the rows of the twelve-layer table and turns the
 * table into file text and back. Saving builds the whole text in memory and hands it to the atomic
 * writer; loading reads the whole file and parses it into a separate list, which replaces the
 * caller's once every field has been accepted. The writer and UValParseLayer share one field order
 * and one escaping scheme, so a change to either side needs the same change on the other. U-values
 * are stored and read like the other fields: loading does not run Calc.
 */
#include "model/envelope/u_val_layer_list.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

constexpr std::string_view kUValTableMarker = "QN7 skikttabell 1";
constexpr int kUValTableFields = 14;

void UValLayerCheck(int i) {
  if (i < 1 || i > UValLayerList::kMaxLayers) throw RuntimeError(9, "UValLayerList");
}

// Escaping keeps a tab or line end inside a name from being taken for a separator when the file is
// split. The backslash is escaped as well, so a typed \t (two characters) does not come back as a
// tab.
void UValPutText(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c; break;
    }
  }
}

bool UValGetText(std::string_view field, std::string& text) {
  std::string out;
  for (std::size_t k = 0; k < field.size(); ++k) {
    if (field[k] != '\\') {
      out += field[k];
      continue;
    }
    // Steps on to the character after the backslash; a backslash that ends the field has none, and
    // the field is refused.
    if (++k == field.size()) return false;
    switch (field[k]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: return false;
    }
  }
  text = std::move(out);
  return true;
}

// Without a precision, to_chars gives the shortest digits that read back as the same value, with
// "." whatever the locale.
void UValPutNumber(std::string& out, Single x) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  out.append(buf, res.ptr);
}

void UValPutNumber(std::string& out, Integer x) {
  char buf[8];
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int>(x));
  out.append(buf, res.ptr);
}

bool UValGetNumber(std::string_view field, Single& x) {
  float v = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  // The whole field must be the number, so "0.04x" and an empty field fail. from_chars also
  // accepts "inf" and "nan", hence the finite test.
  if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(v)) return false;
  x = v;
  return true;
}

bool UValGetNumber(std::string_view field, Integer& x) {
  int v = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  if (ec != std::errc() || end != field.data() + field.size()) return false;
  // Tested while still an int, because the cast below could turn a number too large for Integer
  // into another one.
  if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max()) return false;
  x = static_cast<Integer>(v);
  return true;
}

// Keeps empty parts, so n separators give n + 1 parts and an empty name still counts as a field.
// The parts are views into text, which must outlive them.
std::vector<std::string_view> UValSplit(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool UValParseLayer(std::string_view line, UValLayer& l) {
  const std::vector<std::string_view> f = UValSplit(line, '\t');
  if (static_cast<int>(f.size()) != kUValTableFields) return false;
  // Stops at the first bad field, with the earlier ones already written to l; the caller therefore
  // passes a layer of a temporary list.
  return UValGetNumber(f[0], l.nr) && UValGetNumber(f[1], l.TypeOfLayer) && UValGetNumber(f[2], l.Thickness) &&
         UValGetNumber(f[3], l.Lambda) && UValGetNumber(f[4], l.Lambda_M) && UValGetNumber(f[5], l.Regelandel) &&
         UValGetNumber(f[6], l.RegelLambda) && UValGetNumber(f[7], l.RegelLambda_M) && UValGetNumber(f[8], l.Ri) &&
         UValGetNumber(f[9], l.U_Value) && UValGetNumber(f[10], l.Chk) && UValGetText(f[11], l.Name) &&
         UValGetText(f[12], l.Lambda_Str) && UValGetText(f[13], l.RegelLambda_Str);
}

}  // namespace

void UValLayer::Calc() {
  const double d = static_cast<double>(Thickness) / 1000.0;  // m
  double u = 0;
  switch (TypeOfLayer) {
    case kUValLayerPlain:
      // Example: 100 mm with lambda 0.04 gives d = 0.1 and U = 0.04 / 0.1 = 0.4.
      if (d > 0 && Lambda > 0) u = Lambda / d;
      break;
    case kUValLayerStuds: {
      // Studs and insulation side by side: their conductances add by area share.
      const double share = Regelandel < 0 ? 0.0 : (Regelandel > 1 ? 1.0 : static_cast<double>(Regelandel));
      // Example: share 0.1, insulation 0.04 and studs 0.14 give 0.9 * 0.04 + 0.1 * 0.14 = 0.05,
      // and at 200 mm U = 0.25. A lambda that is not positive conducts nothing, but its share of
      // the area still counts.
      const double lambda = (1.0 - share) * (Lambda > 0 ? Lambda : 0.0f) + share * (RegelLambda > 0 ? RegelLambda : 0.0f);
      if (d > 0 && lambda > 0) u = lambda / d;
      break;
    }
    case kUValLayerKnownU:
      // A break here would replace the typed U-value with 0 at the end of the function.
      return;  // typed by the user
    case kUValLayerAirGap:
      if (Ri > 0) u = 1.0 / Ri;
      break;
    default:
      break;
  }
  U_Value = static_cast<Single>(u);
}

UValLayerList::UValLayerList() {
  // These are starting numbers: ChangeRow moves nr along with its layer, so later nr need not
  // equal the place.
  for (int i = 0; i < kMaxLayers; ++i) layers_[static_cast<std::size_t>(i)].nr = static_cast<Integer>(i + 1);
}

UValLayer& UValLayerList::UVal_Layer(int i) {
  UValLayerCheck(i);
  return layers_[static_cast<std::size_t>(i - 1)];
}

const UValLayer& UValLayerList::UVal_Layer(int i) const {
  UValLayerCheck(i);
  return layers_[static_cast<std::size_t>(i - 1)];
}

void UValLayerList::ChangeRow(int a, int b) {
  UValLayerCheck(a);
  UValLayerCheck(b);
  std::swap(layers_[static_cast<std::size_t>(a - 1)], layers_[static_cast<std::size_t>(b - 1)]);
}

void UValLayerList::MoveMarkedRows(int n, bool down) {
  // Keeps i + 1 below within the table; with n under 2 neither loop runs.
  if (n > kMaxLayers) n = kMaxLayers;
  if (down) {
    // The far end goes first so that a layer moves one place at most by its own mark. With marks
    // on 2 and 3 and n = 5, 3 goes to 4, then 2 to 3; counting upwards would meet the same mark
    // again at each step and carry it to the end.
    for (int i = n - 1; i >= 1; --i)
      if (UVal_Layer(i).Chk == 1) ChangeRow(i, i + 1);
  } else {
    for (int i = 2; i <= n; ++i)
      if (UVal_Layer(i).Chk == 1) ChangeRow(i, i - 1);
  }
}

std::string UValLayerTableText(const UValLayerList& list, int rows) {
  if (rows < 1) rows = 1;
  if (rows > UValLayerList::kMaxLayers) rows = UValLayerList::kMaxLayers;
  std::string out(kUValTableMarker);
  out += "\r\n";
  UValPutNumber(out, static_cast<Integer>(rows));
  out += "\r\n";
  // Writes all twelve layers whatever rows says, so the contents of rows not shown are kept as
  // well.
  for (int i = 1; i <= UValLayerList::kMaxLayers; ++i) {
    const UValLayer& l = list.UVal_Layer(i);
    UValPutNumber(out, l.nr);
    out += '\t';
    UValPutNumber(out, l.TypeOfLayer);
    out += '\t';
    UValPutNumber(out, l.Thickness);
    out += '\t';
    UValPutNumber(out, l.Lambda);
    out += '\t';
    UValPutNumber(out, l.Lambda_M);
    out += '\t';
    UValPutNumber(out, l.Regelandel);
    out += '\t';
    UValPutNumber(out, l.RegelLambda);
    out += '\t';
    UValPutNumber(out, l.RegelLambda_M);
    out += '\t';
    UValPutNumber(out, l.Ri);
    out += '\t';
    UValPutNumber(out, l.U_Value);
    out += '\t';
    UValPutNumber(out, l.Chk);
    out += '\t';
    UValPutText(out, l.Name);
    out += '\t';
    UValPutText(out, l.Lambda_Str);
    out += '\t';
    UValPutText(out, l.RegelLambda_Str);
    out += "\r\n";
  }
  return out;
}

bool ParseUValLayerTable(std::string_view text, UValLayerList& list, Integer& rows) {
  std::vector<std::string_view> lines = UValSplit(text, '\n');
  // A last line end is where the file may end.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Marker, row count and twelve layers make 14 lines. One final line end was dropped above; a
  // further blank line makes 15 and the text is refused.
  if (static_cast<int>(lines.size()) != 2 + UValLayerList::kMaxLayers) return false;
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (lines[0] != kUValTableMarker) return false;
  Integer count = 0;
  if (!UValGetNumber(lines[1], count) || count < 1 || count > UValLayerList::kMaxLayers) return false;
  UValLayerList read;
  for (int i = 1; i <= UValLayerList::kMaxLayers; ++i)
    if (!UValParseLayer(lines[static_cast<std::size_t>(i + 1)], read.UVal_Layer(i))) return false;
  read.UVal_Layer_Nr = count;
  list = std::move(read);
  rows = count;
  return true;
}

bool SaveUValLayerTable(const std::filesystem::path& path, const UValLayerList& list, int rows, std::string& why) {
  const AtomicWriteResult result = WriteFileAtomically(path, UValLayerTableText(list, rows));
  why = result.message;
  return result.ok();
}

bool LoadUValLayerTable(const std::filesystem::path& path, UValLayerList& list, Integer& rows) {
  // Binary mode hands the bytes over unchanged; the parser itself strips the CR of each line end.
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return false;
  return ParseUValLayerTable(bytes, list, rows);
}

}  // namespace qn7
