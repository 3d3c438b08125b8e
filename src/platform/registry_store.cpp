/*
 * Imitates the Windows registry on top of two text files, user.reg and machine.reg, each held in
 * memory as a tree of keys. A typical call takes the store's lock, turns a handle and subkey into
 * a root and a path, rereads the file if another program changed it, and then works on the tree.
 * Changes go through Mutate, which writes the whole file and puts the old tree back when the write
 * fails. Serialize and Parse are two halves of one format and have to change together. The free
 * functions at the end forward to one store for the whole program.
 */
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/system_values.h"

namespace qn7 {

namespace fs = std::filesystem;

namespace {

// Parse compares the start of the first line with this text and reads what follows as the version,
// so the closing space is part of the format.
constexpr std::string_view kHeader = "QN7 registry ";
constexpr int kFormatVersion = 1;
constexpr std::string_view kEndLine = "end";

// These rights are not tested anywhere directly: EffectiveAccess first turns them into the KEY_
// rights a handle carries.
constexpr std::uint32_t GENERIC_READ = 0x80000000u;
constexpr std::uint32_t GENERIC_WRITE = 0x40000000u;
constexpr std::uint32_t GENERIC_EXECUTE = 0x20000000u;
constexpr std::uint32_t GENERIC_ALL = 0x10000000u;
constexpr std::uint32_t kFullAccess = KEY_ALL_ACCESS;

// Letter case is ignored in key and value names, as Windows does: ASCII and the Latin-1 letters
// (the Swedish ones among them) written in UTF-8.
std::string Fold(std::string_view s) {
  // Folding changes bytes in place and keeps the length, which SameName and FindValue rely on when
  // they compare sizes first. Bytes outside the two handled ranges are left as they are.
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      unsigned char d = static_cast<unsigned char>(out[i + 1]);
      // In UTF-8 the capitals of this block are C3 80 to C3 9E and their small letters lie 0x20
      // higher: C3 85 becomes C3 A5. C3 97 is the multiplication sign, which has no small form.
      if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      // The second byte of the pair has been dealt with, so the loop steps over it.
      ++i;
    }
  }
  return out;
}

bool SameName(std::string_view a, std::string_view b) { return a.size() == b.size() && Fold(a) == Fold(b); }

// An empty name marks the key's default value. The data is kept as raw bytes, so a text normally
// includes its closing zero here.
struct Value {
  std::string name;
  std::uint32_t type = REG_NONE;
  std::vector<Byte> data;
};

// One node of the tree, owning its subkeys. The map key must be Fold of the child's name, because
// Child, MakePath and DeleteKey look it up that way, while name keeps the spelling the key was
// made with.
struct Key {
  std::string name;
  std::map<std::string, std::unique_ptr<Key>> children;  // by folded name: enumerated in name order
  std::vector<Value> values;                             // in the order they were first written
  bool system = false;         // always there; cannot be deleted
  bool international = false;  // answers the locale's number signs

  // The result points into the vector, so it is good only until a value is added or removed.
  Value* FindValue(std::string_view n) {
    const std::string f = Fold(n);
    for (auto& v : values)
      if (v.name.size() == n.size() && Fold(v.name) == f) return &v;
    return nullptr;
  }
  Key* Child(std::string_view n) {
    auto it = children.find(Fold(n));
    return it == children.end() ? nullptr : it->second.get();
  }
};

// Copies the whole subtree, so that Mutate can put it back after a failed save without sharing any
// node with the changed tree.
std::unique_ptr<Key> Clone(const Key& k) {
  auto c = std::make_unique<Key>();
  c->name = k.name;
  c->values = k.values;
  c->system = k.system;
  c->international = k.international;
  for (const auto& [folded, child] : k.children) c->children.emplace(folded, Clone(*child));
  return c;
}

// The key itself counts too, so a recursive delete is refused as a whole before anything has been
// removed.
bool ContainsSystemKey(const Key& k) {
  if (k.system) return true;
  for (const auto& [f, child] : k.children)
    if (ContainsSystemKey(*child)) return true;
  return false;
}

// Empties a key; keys that are always there stay, emptied in turn.
void ClearKey(Key& k) {
  k.values.clear();
  for (auto it = k.children.begin(); it != k.children.end();) {
    if (it->second->system) {
      ClearKey(*it->second);
      ++it;
    } else {
      // Erasing drops the whole subtree below. EnsureSystemKeys also marks the parents of each
      // marked key, so a marked key cannot be lost inside an unmarked one.
      it = k.children.erase(it);
    }
  }
}

std::vector<Byte> TextBytes(std::string_view text) {
  std::vector<Byte> b(text.begin(), text.end());
  // Registry texts are stored with their closing zero, so "ab" becomes three bytes and an empty
  // text one.
  b.push_back(0);
  return b;
}

// The number signs under "Control Panel\International", by their Windows value names.
constexpr std::string_view kInternationalNames[] = {"sDecimal", "sThousand", "sMonDecimalSep", "sMonThousandSep",
                                                    "sList"};

// Answers nullopt for a name that is not one of the five signs. The locale is asked anew on each
// match, so a sign follows the host's present setting and is not stored in the tree.
std::optional<std::string> InternationalValue(std::string_view name) {
  for (std::string_view n : kInternationalNames) {
    if (!SameName(n, name)) continue;
    const HostLocale s = CurrentHostLocale();
    if (n == "sDecimal") return s.decimal;
    if (n == "sThousand") return s.thousand;
    if (n == "sMonDecimalSep") return s.monDecimal;
    if (n == "sMonThousandSep") return s.monThousand;
    // Only "sList" is left once the four names above have been ruled out.
    return s.list;
  }
  return std::nullopt;
}

// The values a key shows: its stored ones, then the locale's signs it does not store itself.
std::vector<Value> VisibleValues(Key& k) {
  std::vector<Value> all = k.values;
  if (k.international) {
    for (std::string_view n : kInternationalNames) {
      // A stored value hides the locale's sign of the same name, so a name is not listed twice.
      if (k.FindValue(n)) continue;
      // The name comes from the same table InternationalValue searches, so the optional is filled
      // here.
      all.push_back(Value{std::string(n), REG_SZ, TextBytes(*InternationalValue(n))});
    }
  }
  return all;
}

// A stored value wins over the locale's sign, as in VisibleValues; the two must agree, or listing
// and querying a key would give different answers. A sign is returned under the table's spelling,
// whatever letter case was asked for.
std::optional<Value> LookUpValue(Key& k, std::string_view name) {
  if (Value* v = k.FindValue(name)) return *v;
  if (k.international) {
    if (auto text = InternationalValue(name)) {
      for (std::string_view n : kInternationalNames)
        if (SameName(n, name)) return Value{std::string(n), REG_SZ, TextBytes(*text)};
    }
  }
  return std::nullopt;
}

// Keys that exist on every system.
struct SystemKey {
  std::vector<std::string_view> path;
  bool international;
};

// Adds what is missing and marks what is there, so it can run on a new tree as well as on one just
// parsed. It has to run after each Parse, because the file holds neither the two flags nor empty
// system keys.
void EnsureSystemKeys(Key& root, bool user) {
  static const std::vector<SystemKey> kUser = {{{"Software"}, false},
                                               {{"Control Panel"}, false},
                                               {{"Control Panel", "International"}, true}};
  // A parent needs its own entry ahead of its subkey: only the last key of a path is marked, and
  // an unmarked parent could be deleted together with the marked key below it.
  static const std::vector<SystemKey> kMachine = {{{"Software"}, false}, {{"Software", "Classes"}, false}};
  for (const SystemKey& sk : user ? kUser : kMachine) {
    Key* k = &root;
    for (std::string_view n : sk.path) {
      Key* c = k->Child(n);
      if (!c) {
        auto made = std::make_unique<Key>();
        made->name = std::string(n);
        c = made.get();
        k->children.emplace(Fold(n), std::move(made));
      }
      k = c;
    }
    // Reached after the whole path has been walked, so k is the last key of the path. A key the
    // file already held is marked here too, keeping its values and spelling.
    k->system = true;
    k->international = sk.international;
  }
}

// ---- the file format ----
//
//   QN7 registry 1
//   [Software\Tellvara\QN7_2017]
//   "FirstDate"=sz:"2024/03/01"
//   "ProjectFileMemoryNrMax"=dword:00000005
//   @=sz:"the key's default value"
//   "Order"=binary:01 02 ff
//   "Other"=hex(11):01 00 00 00 00 00 00 00
//   end
//
// Text values are written without their closing zero; a text value that does not end in a zero
// is written in the hex form with its type, so that every value comes back byte for byte.

void AppendEscaped(std::string& out, const Byte* p, size_t n) {
  // Line breaks and control characters are escaped, so a value takes exactly one line in the file.
  // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
  static const char* hex = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = p[i];
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      // The reader takes no digits after \0, so a zero byte followed by the character 1 is written
      // \01 and comes back as those two bytes.
      case 0: out += "\\0"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          // Exactly two digits are written, since ReadQuoted takes exactly two: byte 0x1B becomes
          // \x1b.
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void AppendHex(std::string& out, const std::vector<Byte>& data) {
  static const char* hex = "0123456789abcdef";
  for (size_t i = 0; i < data.size(); ++i) {
    if (i) out += ' ';
    out += hex[data[i] >> 4];
    out += hex[data[i] & 15];
  }
}

bool IsText(std::uint32_t type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Picks the most readable form that loses nothing and falls back to the numbered hex form. A form
// added here needs its counterpart in ReadValueLine.
void AppendValue(std::string& out, const Value& v) {
  if (v.name.empty()) {
    out += '@';
  } else {
    AppendEscaped(out, reinterpret_cast<const Byte*>(v.name.data()), v.name.size());
  }
  out += '=';
  const auto& d = v.data;
  // Only one closing zero is taken off, and the reader adds one back. A multi_sz ending in two
  // zeros therefore shows the first of them as \0 inside the quotes.
  if (IsText(v.type) && !d.empty() && d.back() == 0) {
    out += v.type == REG_SZ ? "sz:" : v.type == REG_EXPAND_SZ ? "expand_sz:" : "multi_sz:";
    AppendEscaped(out, d.data(), d.size() - 1);
  } else if (v.type == REG_DWORD && d.size() == 4) {
    char buffer[16];
    // The bytes are stored lowest first: 05 01 00 00 gives 0x00000105 and is written
    // dword:00000105. The top byte is widened before its shift, so that a value of 0x80 or more
    // does not reach the sign bit of an int.
    const std::uint32_t n = d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
    std::snprintf(buffer, sizeof buffer, "dword:%08x", n);
    out += buffer;
  } else if (v.type == REG_BINARY) {
    out += "binary:";
    AppendHex(out, d);
  } else {
    // This also takes known types of unusual shape, such as a REG_DWORD whose data is not four
    // bytes long or an empty REG_SZ, which keeps its type number and has no bytes after the colon.
    out += "hex(" + std::to_string(v.type) + "):";
    AppendHex(out, d);
  }
  out += '\n';
}

void AppendKey(std::string& out, const Key& k, const std::string& path, bool isRoot) {
  // A key is written when it could not be known otherwise: keys that are always there are made
  // again on reading, and a key with subkeys is implied by them.
  const bool implied = k.system || (!k.children.empty() && !isRoot);
  // The root gets a line only when it has values of its own. Its path is empty, so the line is
  // "[]", which Parse leads back to the root.
  if (!k.values.empty() || (!implied && !isRoot)) {
    out += '\n';
    out += '[';
    out += path;
    out += "]\n";
    for (const Value& v : k.values) AppendValue(out, v);
  }
  // Subkeys follow in the order of their folded names, so an unchanged tree gives the same text
  // again. Only the root has an empty path, and its children are written without a leading
  // backslash.
  for (const auto& [f, child] : k.children)
    AppendKey(out, *child, path.empty() ? child->name : path + "\\" + child->name, false);
}

// The end line comes last, so that Parse can tell a whole file from one that was cut short.
std::string Serialize(const Key& root, std::string_view rootName) {
  std::string out;
  out += kHeader;
  out += std::to_string(kFormatVersion);
  out += "\n; ";
  out += rootName;
  out += " of QN7. The program rewrites this file after every change; edit it only while QN7 is closed.\n";
  AppendKey(out, root, "", true);
  out += '\n';
  out += kEndLine;
  out += '\n';
  return out;
}

// The line counts from 1 and is shown to the user in the load message. Load treats unsupported
// apart from damage: such a file is left in place and not moved aside.
struct ParseError {
  int line = 0;
  std::string reason;
  bool unsupported = false;
};

// Takes both letter cases, although the writer uses small letters, so a file edited by hand is
// accepted too. Anything else gives -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text at text[pos] (the opening quote); pos ends after the closing quote.
bool ReadQuoted(std::string_view text, size_t& pos, std::vector<Byte>& out, std::string& why) {
  // Bytes are appended to out, which the caller passes in empty. On failure out may hold a part of
  // the text, and why names the reason.
  if (pos >= text.size() || text[pos] != '"') {
    why = "a quoted text was expected";
    return false;
  }
  ++pos;
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == '"') return true;
    if (c != '\\') {
      out.push_back(static_cast<Byte>(c));
      continue;
    }
    // A backslash as the last character has nothing to escape; leaving the loop reports the text
    // as not closed.
    if (pos >= text.size()) break;
    char e = text[pos++];
    switch (e) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case '0': out.push_back(0); break;
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 'x': {
        // Both positions are checked against the end, so an escape cut off by the end of the line
        // fails here instead of reading past it.
        int hi = pos < text.size() ? HexDigit(text[pos]) : -1;
        int lo = pos + 1 < text.size() ? HexDigit(text[pos + 1]) : -1;
        if (hi < 0 || lo < 0) {
          why = "a bad \\x escape";
          return false;
        }
        out.push_back(static_cast<Byte>(hi * 16 + lo));
        pos += 2;
        break;
      }
      default:
        why = std::string("an unknown escape \\") + e;
        return false;
    }
  }
  why = "a quoted text is not closed";
  return false;
}

// Blanks and commas between byte pairs are skipped, but the two digits of one byte must stand
// together: "01 02 ff" gives three bytes, "0 1" fails. An empty text is a valid value without
// bytes.
bool ReadHexBytes(std::string_view text, std::vector<Byte>& out, std::string& why) {
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == ',') {
      ++i;
      continue;
    }
    int hi = HexDigit(text[i]);
    int lo = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
    if (hi < 0 || lo < 0) {
      why = "bad hexadecimal bytes";
      return false;
    }
    out.push_back(static_cast<Byte>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

// True for an empty text as well, and Parse counts on that before it looks at line[0].
bool OnlyBlanks(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

// Expects a non-empty line that begins with a quote or @, which Parse has checked, and a new Value
// whose data is still empty. On failure v may be half filled, and Parse then drops the whole tree.
bool ReadValueLine(std::string_view line, Value& v, std::string& why) {
  size_t pos = 0;
  if (line[0] == '@') {
    pos = 1;
  } else {
    std::vector<Byte> name;
    if (!ReadQuoted(line, pos, name, why)) return false;
    v.name.assign(name.begin(), name.end());
    // The default value has just one spelling, so a quoted empty name is refused.
    if (v.name.empty()) {
      why = "the default value is written @";
      return false;
    }
  }
  if (pos >= line.size() || line[pos] != '=') {
    why = "\"=\" was expected after the value name";
    return false;
  }
  ++pos;
  // The search starts after the equals sign, so a colon inside the quoted name does no harm. Only
  // the first colon divides, and later ones belong to the payload.
  size_t colon = line.find(':', pos);
  if (colon == std::string_view::npos) {
    why = "the value has no type";
    return false;
  }
  const std::string_view type = line.substr(pos, colon - pos);
  const std::string_view payload = line.substr(colon + 1);
  if (type == "sz" || type == "expand_sz" || type == "multi_sz") {
    v.type = type == "sz" ? REG_SZ : type == "expand_sz" ? REG_EXPAND_SZ : REG_MULTI_SZ;
    size_t p = 0;
    if (!ReadQuoted(payload, p, v.data, why)) return false;
    if (!OnlyBlanks(payload.substr(p))) {
      why = "text follows the closing quote";
      return false;
    }
    // Puts back the closing zero that AppendValue left out.
    v.data.push_back(0);
    return true;
  }
  if (type == "dword") {
    std::string_view digits = payload;
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    // Exactly eight digits are required, so the number below fills 32 bits and cannot overflow.
    if (digits.size() != 8) {
      why = "a dword needs 8 hexadecimal digits";
      return false;
    }
    std::uint32_t n = 0;
    for (char c : digits) {
      int d = HexDigit(c);
      if (d < 0) {
        why = "a dword needs 8 hexadecimal digits";
        return false;
      }
      n = n * 16 + static_cast<std::uint32_t>(d);
    }
    v.type = REG_DWORD;
    // Lowest byte first, the order in which AppendValue and GetDword put the number together.
    v.data = {static_cast<Byte>(n), static_cast<Byte>(n >> 8), static_cast<Byte>(n >> 16), static_cast<Byte>(n >> 24)};
    return true;
  }
  if (type == "binary") {
    v.type = REG_BINARY;
    return ReadHexBytes(payload, v.data, why);
  }
  if (type.size() > 5 && type.substr(0, 4) == "hex(" && type.back() == ')') {
    // Takes off the four characters "hex(" and the closing bracket: "hex(11)" has seven
    // characters, so two remain, "11". The size check above means there is at least one.
    std::string_view digits = type.substr(4, type.size() - 5);
    std::uint64_t n = 0;
    for (char c : digits) {
      // The limit is tested before each multiplication, so n stays far below the 64-bit range
      // however many digits are given. The test after the loop catches a last digit that went
      // over.
      if (c < '0' || c > '9' || n > 0xFFFFFFFFull) {
        why = "a bad value type";
        return false;
      }
      n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (digits.empty() || n > 0xFFFFFFFFull) {
      why = "a bad value type";
      return false;
    }
    v.type = static_cast<std::uint32_t>(n);
    return ReadHexBytes(payload, v.data, why);
  }
  why = "an unknown value type \"" + std::string(type) + "\"";
  return false;
}

// An empty path is valid and means the key itself, with no parts. A leading, doubled or closing
// backslash gives an empty part and fails; Resolve takes off one closing backslash beforehand.
bool SplitKeyPath(std::string_view path, std::vector<std::string>& parts) {
  parts.clear();
  if (path.empty()) return true;
  size_t start = 0;
  while (true) {
    size_t sep = path.find('\\', start);
    std::string_view part = path.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
    if (part.empty()) return false;
    parts.emplace_back(part);
    if (sep == std::string_view::npos) return true;
    start = sep + 1;
  }
}

// Walks down and makes each missing key with the spelling given; keys already there keep theirs.
// created, when asked for, is true if at least one key was made.
Key* MakePath(Key& root, const std::vector<std::string>& parts, bool* created = nullptr) {
  Key* k = &root;
  if (created) *created = false;
  for (const std::string& n : parts) {
    Key* c = k->Child(n);
    if (!c) {
      auto made = std::make_unique<Key>();
      made->name = n;
      c = made.get();
      k->children.emplace(Fold(n), std::move(made));
      if (created) *created = true;
    }
    k = c;
  }
  return k;
}

// Reads the whole text or nothing: the first error gives null, with the line and reason in error,
// so a half-read tree does not reach the caller. The tree still lacks its system keys until
// EnsureSystemKeys has run.
std::unique_ptr<Key> Parse(const std::string& text, ParseError& error) {
  auto root = std::make_unique<Key>();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  Key* current = nullptr;
  bool ended = false;
  auto fail = [&](std::string reason) {
    error.line = number;
    error.reason = std::move(reason);
    return nullptr;
  };
  while (std::getline(in, line)) {
    ++number;
    // Accepts Windows line ends, which an editor may have left behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line.compare(0, kHeader.size(), kHeader) != 0) return fail("it is not a registry file of QN7");
      const std::string version = line.substr(kHeader.size());
      // At most six digits are let through, so stoi below can neither overflow nor meet a
      // character it cannot read.
      if (version.empty() || version.size() > 6 || version.find_first_not_of("0123456789") != std::string::npos)
        return fail("the version in the first line is unreadable");
      if (std::stoi(version) != kFormatVersion) {
        // Only a higher version counts as unsupported; a lower one is handled by Load as a damaged
        // file.
        error.unsupported = std::stoi(version) > kFormatVersion;
        return fail("it has the format version " + version + ", this program reads version " +
                    std::to_string(kFormatVersion));
      }
      continue;
    }
    // The blank test stands first, so line[0] is not read from an empty line. Blank lines and
    // comments are also accepted after the end line.
    if (OnlyBlanks(line) || line[0] == ';') continue;
    if (ended) return fail("text follows the end line");
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    if (line[0] == '[') {
      // The last bracket closes the path, so a key name may itself contain one: "[a]b]" is the key
      // a]b.
      size_t close = line.rfind(']');
      if (close == std::string::npos || !OnlyBlanks(std::string_view(line).substr(close + 1)))
        return fail("a key line must end with \"]\"");
      std::vector<std::string> parts;
      if (!SplitKeyPath(std::string_view(line).substr(1, close - 1), parts)) return fail("a key path has an empty name");
      // A key that appears twice is found again, and its values go to the same node.
      current = MakePath(*root, parts);
      continue;
    }
    if (line[0] == '"' || line[0] == '@') {
      if (!current) return fail("a value stands before the first key line");
      Value v;
      std::string why;
      if (!ReadValueLine(line, v, why)) return fail(why);
      // When a name is repeated the later type and data win, but the value keeps its first place
      // and spelling.
      if (Value* old = current->FindValue(v.name)) {
        old->type = v.type;
        old->data = std::move(v.data);
      } else {
        current->values.push_back(std::move(v));
      }
      continue;
    }
    return fail("the line is neither a key nor a value");
  }
  if (number == 0) return fail("the file is empty");
  if (!ended) {
    // The message then points to the line after the last one, where the end line is missing.
    ++number;
    return fail("the file ends before its end line");
  }
  return root;
}

// Combines the specific rights asked for with those that the general ones stand for. GENERIC_READ
// alone leaves nothing after the mask and then adds KEY_READ; the execute right counts as reading.
// A request with none of these bits gives a handle without rights.
std::uint32_t EffectiveAccess(std::uint32_t sam) {
  std::uint32_t a = sam & 0x000F003Fu;
  if (sam & (MAXIMUM_ALLOWED | GENERIC_ALL)) a |= kFullAccess;
  if (sam & (GENERIC_READ | GENERIC_EXECUTE)) a |= KEY_READ;
  if (sam & GENERIC_WRITE) a |= KEY_WRITE;
  return a;
}

// Translates a system error of a save into the code a registry caller expects; an error not listed
// counts as a failed write.
Long CodeOfErrno(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    default: return ERROR_WRITE_FAULT;
  }
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text takes 15 characters, eight for the day, a hyphen and six for the time, so 32 leaves
  // ample room.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// Identifies one state of a file. The inode and device are included because a file that was
// replaced can have the same size and time. A default stamp stands for no file and is not equal to
// the stamp of an existing one.
struct FileStamp {
  bool valid = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool operator==(const FileStamp& o) const {
    return valid == o.valid && device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
  }
};

// errno when the file cannot be read whole; 0 otherwise.
int ReadWholeFile(const fs::path& file, std::string& text) {
  text.clear();
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before it gave anything, so it is simply tried again.
      if (errno == EINTR) continue;
      // Kept before close, which may set errno itself.
      int err = errno;
      ::close(fd);
      return err;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return 0;
}

// errno when the file cannot be looked at; 0 and the stamp otherwise.
int StampOf(const fs::path& file, FileStamp& stamp) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    stamp = FileStamp{};
    return errno;
  }
  stamp.valid = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  return 0;
}

}  // namespace

// ---- the store ----

struct RegistryStore::Impl {
  struct Root {
    bool user = true;
    const char* displayName = "";
    fs::path file;
    std::unique_ptr<Key> tree;
    LoadStatus status;
    // Once set it stays set for the life of the store: Refresh no longer rereads this root, and
    // Mutate refuses its changes.
    bool readOnly = false;  // a file this program must not overwrite
    FileStamp stamp;        // the file as last read or written, to notice another program's changes
  };

  // Holds a path and not a pointer to the key, so it outlives a reload or a rollback that replaces
  // the tree. If its key is deleted, calls answer ERROR_KEY_DELETED, and if a key is made again at
  // that path the handle leads to the new one.
  struct Handle {
    int root = 0;
    std::vector<std::string> path;
    std::uint32_t access = 0;
  };

  // Where a key handle and a path lead.
  struct Place {
    int root = 0;
    std::vector<std::string> path;
    std::uint32_t access = kFullAccess;
  };

  Root roots[2];
  std::map<HKEY, Handle> handles;
  HKEY nextHandle = 1;
  std::string lastSaveError;

  explicit Impl(const fs::path& folder) {
    roots[0].user = true;
    roots[0].displayName = "HKEY_CURRENT_USER";
    roots[0].file = folder / "user.reg";
    roots[1].user = false;
    roots[1].displayName = "HKEY_LOCAL_MACHINE";
    roots[1].file = folder / "machine.reg";
    for (Root& r : roots) {
      r.status.file = r.file;
      r.tree = std::make_unique<Key>();
      // The system keys must be there before Load, which leaves this tree in place when the file
      // is missing or cannot be used.
      EnsureSystemKeys(*r.tree, r.user);
      RemoveLeftoverTempFiles(r.file);
      Load(r, true);
    }
  }

  // Reads the root's file. At start an unusable file leaves the root empty; later (the file was
  // changed by another program) the keys in memory stay.
  void Load(Root& r, bool atStart) {
    // The stamp is taken before the file is read. If another program saves in between, the stored
    // stamp is the older one, and the next Refresh notices the difference.
    FileStamp stamp;
    int err = StampOf(r.file, stamp);
    // A missing file is no error: the keys in memory stay, and the first change that is saved
    // creates the file.
    if (err == ENOENT || err == ENOTDIR) {
      r.stamp = FileStamp{};
      return;
    }
    std::string text;
    if (err == 0) err = ReadWholeFile(r.file, text);
    if (err != 0) {
      r.readOnly = true;
      r.stamp = stamp;
      r.status.state = LoadStatus::State::Unreadable;
      r.status.message = "The registry file \"" + r.file.string() + "\" could not be read (" + std::strerror(err) +
                         "). It is left as it is, and settings are not saved this run.";
      return;
    }
    ParseError pe;
    std::unique_ptr<Key> tree = Parse(text, pe);
    if (tree) {
      // Done before the tree is put in place, since the rest of the store expects the system keys
      // to exist.
      EnsureSystemKeys(*tree, r.user);
      r.tree = std::move(tree);
      r.stamp = stamp;
      return;
    }
    const std::string what = "The registry file \"" + r.file.string() + "\" " +
                              (pe.unsupported ? "was written by a newer version of QN7"
                                              : "is damaged (line " + std::to_string(pe.line) + ": " + pe.reason + ")");
    if (pe.unsupported) {
      r.readOnly = true;
      r.stamp = stamp;
      r.status.state = LoadStatus::State::Unsupported;
      r.status.message = what + ". It is left as it is, and settings are not saved this run.";
      return;
    }
    // Keep the damaged file for the user, under a name no later save touches.
    fs::path aside = r.file;
    aside += ".damaged-" + Timestamp();
    std::error_code ec;
    // Two damaged files within one second would get the same name, so a number from 2 up is added
    // until the name is free.
    for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) {
      aside = r.file;
      aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    r.status.state = LoadStatus::State::Damaged;
    if (::rename(r.file.c_str(), aside.c_str()) == 0) {
      r.status.keptAs = aside;
      // The file has moved away, so the stamp is emptied. The root stays writable, and the next
      // change writes a new file at the old place.
      r.stamp = FileStamp{};
      r.status.message = what + ". It was kept as \"" + aside.string() + "\"" +
                         (atStart ? ", and the settings it held start anew." : ".");
    } else {
      const int renameError = errno;
      // With the damaged file still in its place, a save would overwrite the only copy.
      r.readOnly = true;
      r.stamp = stamp;
      r.status.message = what + " and could not be kept aside (" + std::strerror(renameError) +
                         "). It is left as it is, and settings are not saved this run.";
    }
  }

  // Another program (a second QN7) may have saved since: take its file before reading or changing.
  void Refresh(Root& r) {
    if (r.readOnly) return;
    FileStamp now;
    if (StampOf(r.file, now) != 0) return;  // gone: what is in memory is all there is
    // The usual case: one look at the file's data, without reading it.
    if (now == r.stamp) return;
    // A successful load replaces the whole tree, so Key pointers taken from this root before are
    // no longer valid.
    Load(r, false);
  }

  // Writes the entire root, not only what changed. The reason for a failure goes to lastSaveError,
  // and the next save that succeeds clears it, whichever root it was for.
  Long Save(Root& r) {
    std::error_code ec;
    fs::create_directories(r.file.parent_path(), ec);
    if (ec) {
      lastSaveError = "Could not create the folder \"" + r.file.parent_path().string() + "\": " + ec.message();
      return CodeOfErrno(ec.value());
    }
    AtomicWriteResult w = WriteFileAtomically(r.file, Serialize(*r.tree, r.displayName));
    if (!w) {
      lastSaveError = w.message;
      return CodeOfErrno(w.error.value());
    }
    lastSaveError.clear();
    // Without the new stamp, Refresh would take this program's own save for another program's
    // change and read the file again.
    StampOf(r.file, r.stamp);
    return ERROR_SUCCESS;
  }

  // Runs a change on the root's keys and saves it; when it cannot be saved the keys stay as
  // they were. `change` answers a result code and whether anything changed.
  template <class Change>
  Long Mutate(int rootIndex, Change&& change) {
    Root& r = roots[rootIndex];
    if (r.readOnly) return ERROR_ACCESS_DENIED;
    // The copy is made before change runs, because change works on the live tree. It costs a copy
    // of the whole root even when nothing turns out to differ.
    std::unique_ptr<Key> before = Clone(*r.tree);
    bool changed = false;
    Long rc = change(*r.tree, changed);
    // Nothing is written when the tree is the same as before, so setting a value to what it
    // already holds leaves the file alone.
    if (!changed) return rc;
    Long saved = Save(r);
    if (saved != ERROR_SUCCESS) {
      // Memory goes back to what the file last held. The pointers change used die with the tree it
      // worked on.
      r.tree = std::move(before);
      return saved;
    }
    return rc;
  }

  // Resolves a key handle (a root or an open handle) and a subkey path.
  Long Resolve(HKEY key, std::string_view subKey, Place& place) {
    // Classes have no file of their own: HKEY_CLASSES_ROOT with "x" leads to root 1 and the path
    // Software, Classes, x, the same key that HKEY_LOCAL_MACHINE with "Software\Classes\x"
    // reaches.
    switch (key) {
      case HKEY_CURRENT_USER: place = Place{0, {}, kFullAccess}; break;
      case HKEY_LOCAL_MACHINE: place = Place{1, {}, kFullAccess}; break;
      case HKEY_CLASSES_ROOT: place = Place{1, {"Software", "Classes"}, kFullAccess}; break;
      default: {
        auto it = handles.find(key);
        if (it == handles.end()) return ERROR_INVALID_HANDLE;
        place = Place{it->second.root, it->second.path, it->second.access};
      }
    }
    // One closing backslash is forgiven, so "A\B\" means "A\B"; two of them still fail in
    // SplitKeyPath.
    if (!subKey.empty() && subKey.back() == '\\') subKey.remove_suffix(1);
    std::vector<std::string> parts;
    if (!SplitKeyPath(subKey, parts)) return ERROR_BAD_PATHNAME;
    for (const std::string& p : parts)
      for (char c : p)
        if (static_cast<unsigned char>(c) < 0x20) return ERROR_INVALID_PARAMETER;
    place.path.insert(place.path.end(), parts.begin(), parts.end());
    // The file is checked here, before the caller looks anything up, so that Find works on the
    // latest tree. Resolve itself does not test whether the key exists.
    Refresh(roots[place.root]);
    return ERROR_SUCCESS;
  }

  Key* Find(const Place& place) {
    Key* k = roots[place.root].tree.get();
    for (const std::string& n : place.path) {
      k = k->Child(n);
      if (!k) return nullptr;
    }
    return k;
  }

  // The key of an open handle (or root); ERROR_KEY_DELETED when it has gone since it was opened.
  Long KeyOf(HKEY key, std::uint32_t needed, Key*& k) {
    Place place;
    Long rc = Resolve(key, {}, place);
    if (rc != ERROR_SUCCESS) return rc;
    // Each needed right must be present; having some of them is not enough.
    if ((place.access & needed) != needed) return ERROR_ACCESS_DENIED;
    k = Find(place);
    return k ? ERROR_SUCCESS : ERROR_KEY_DELETED;
  }

  HKEY NewHandle(const Place& place, std::uint32_t access) {
    HKEY h = nextHandle++;
    // Numbers stay below HKEY_CLASSES_ROOT, so a handle is not mistaken for a root in Resolve.
    // Counting starts again at 1, since 0 is what a caller gets when no key was opened.
    if (nextHandle >= HKEY_CLASSES_ROOT) nextHandle = 1;
    handles[h] = Handle{place.root, place.path, access};
    return h;
  }

  // A missing key is reported and not made, and *result is then 0. No right is tested here; the
  // ones asked for are stored with the handle and tested when it is used.
  Long OpenKey(HKEY key, std::string_view subKey, std::uint32_t sam, HKEY* result) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = 0;
    Place place;
    Long rc = Resolve(key, subKey, place);
    if (rc != ERROR_SUCCESS) return rc;
    if (!Find(place)) return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(place, EffectiveAccess(sam));
    return ERROR_SUCCESS;
  }

  // Opens the key when it exists, and otherwise makes it with its missing parents in a single
  // save. If that save fails, no handle is given out.
  Long CreateKey(HKEY key, std::string_view subKey, std::uint32_t sam, HKEY* result, std::uint32_t* disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = 0;
    Place place;
    Long rc = Resolve(key, subKey, place);
    if (rc != ERROR_SUCCESS) return rc;
    bool created = false;
    if (!Find(place)) {
      Place parent;
      Resolve(key, {}, parent);
      // A gone parent is not silently made again, although MakePath would do so from the full
      // path.
      if (!Find(parent)) return ERROR_KEY_DELETED;
      // The right is needed only when something has to be made; opening an existing key through
      // this call does without it.
      if (!(parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      rc = Mutate(place.root, [&](Key& root, bool& changed) {
        MakePath(root, place.path, &created);
        changed = created;
        return ERROR_SUCCESS;
      });
      if (rc != ERROR_SUCCESS) return rc;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(place, EffectiveAccess(sam));
    return ERROR_SUCCESS;
  }

  // Adds the value or overwrites the one of the same name, which keeps its place and first
  // spelling. Null data is accepted only with size 0 and gives an empty value.
  Long SetValue(HKEY key, std::string_view name, std::uint32_t type, const Byte* data, std::uint32_t size) {
    if (!data && size) return ERROR_INVALID_PARAMETER;
    Key* k = nullptr;
    Place place;
    Long rc = KeyOf(key, KEY_SET_VALUE, k);
    if (rc != ERROR_SUCCESS) return rc;
    Resolve(key, {}, place);
    std::vector<Byte> bytes(data, data + size);
    return Mutate(place.root, [&](Key& root, bool& changed) {
      Key* target = Find(place);
      if (Value* v = target->FindValue(name)) {
        // Compared before the old content is overwritten, and before bytes is moved from.
        changed = v->type != type || v->data != bytes;
        v->type = type;
        v->data = std::move(bytes);
      } else {
        target->values.push_back(Value{std::string(name), type, std::move(bytes)});
        changed = true;
      }
      return ERROR_SUCCESS;
    });
  }

  // Works on stored values only: a locale sign that is merely shown answers ERROR_FILE_NOT_FOUND,
  // and deleting a stored one lets the locale's sign show through again.
  Long DeleteValue(HKEY key, std::string_view name) {
    Key* k = nullptr;
    Place place;
    Long rc = KeyOf(key, KEY_SET_VALUE, k);
    if (rc != ERROR_SUCCESS) return rc;
    Resolve(key, {}, place);
    if (!k->FindValue(name)) return ERROR_FILE_NOT_FOUND;
    return Mutate(place.root, [&](Key& root, bool& changed) {
      auto& values = Find(place)->values;
      const std::string f = Fold(name);
      values.erase(std::remove_if(values.begin(), values.end(),
                                  [&](const Value& v) { return v.name.size() == name.size() && Fold(v.name) == f; }),
                   values.end());
      changed = true;
      return ERROR_SUCCESS;
    });
  }

  // Serves both RegDeleteKey, which wants a key without subkeys, and RegDeleteTree. Values do not
  // stand in the way of either.
  Long DeleteKey(HKEY key, std::string_view subKey, bool withSubkeys) {
    Place place;
    Long rc = Resolve(key, subKey, place);
    if (rc != ERROR_SUCCESS) return rc;
    Key* k = Find(place);
    // With no subkey named, the handle's own key has gone; otherwise it is the named key that was
    // not found.
    if (!k) return subKey.empty() ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND;
    if (withSubkeys && subKey.empty()) {
      // Without a subkey, the key stays and loses everything under it.
      return Mutate(place.root, [&](Key& root, bool& changed) {
        Key* target = Find(place);
        changed = !target->values.empty() || !target->children.empty();
        ClearKey(*target);
        return ERROR_SUCCESS;
      });
    }
    // An empty path is a root, which cannot be deleted. The test also guarantees that the path has
    // a last name to take off below.
    if (place.path.empty() || (withSubkeys ? ContainsSystemKey(*k) : k->system)) return ERROR_ACCESS_DENIED;
    if (!withSubkeys && !k->children.empty()) return ERROR_ACCESS_DENIED;
    return Mutate(place.root, [&](Key& root, bool& changed) {
      Place parent = place;
      const std::string last = parent.path.back();
      parent.path.pop_back();
      // The parent owns the key, so erasing the map entry frees the key and its whole subtree.
      // Handles to them stay listed until they are closed.
      Find(parent)->children.erase(Fold(last));
      changed = true;
      return ERROR_SUCCESS;
    });
  }

  // The index counts in the order of the folded names. Adding or deleting a subkey between two
  // calls shifts the numbers, so a loop that deletes as it goes should ask for index 0 again.
  Long EnumKey(HKEY key, std::uint32_t index, std::string& name) {
    Key* k = nullptr;
    Long rc = KeyOf(key, KEY_ENUMERATE_SUB_KEYS, k);
    if (rc != ERROR_SUCCESS) return rc;
    if (index >= k->children.size()) return ERROR_NO_MORE_ITEMS;
    auto it = k->children.begin();
    std::advance(it, index);
    name = it->second->name;
    return ERROR_SUCCESS;
  }

  Long EnumValue(HKEY key, std::uint32_t index, Value& value) {
    Key* k = nullptr;
    Long rc = KeyOf(key, KEY_QUERY_VALUE, k);
    if (rc != ERROR_SUCCESS) return rc;
    // This key shows more than it stores, so the index runs over the stored values first and then
    // over the locale's signs.
    if (k->international) {
      std::vector<Value> all = VisibleValues(*k);
      if (index >= all.size()) return ERROR_NO_MORE_ITEMS;
      value = all[index];
      return ERROR_SUCCESS;
    }
    if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    value = k->values[index];
    return ERROR_SUCCESS;
  }
};

// The parameter has been moved from by then, so Impl is given folder_. That requires folder_ to be
// declared ahead of impl_ in the class.
RegistryStore::RegistryStore(fs::path folder) : folder_(std::move(folder)), impl_(std::make_unique<Impl>(folder_)) {}

// Defined here because destroying impl_ needs the complete Impl, which only this source file has.
RegistryStore::~RegistryStore() = default;

namespace {
// Anything but HKEY_CURRENT_USER counts as the machine root, which suits HKEY_CLASSES_ROOT, as it
// lives in the machine file.
int RootIndex(HKEY root) { return root == HKEY_CURRENT_USER ? 0 : 1; }
}  // namespace

RegistryStore::LoadStatus RegistryStore::LoadStatusOf(HKEY root) const {
  std::lock_guard lock(mutex_);
  return impl_->roots[RootIndex(root)].status;
}

// Lists load problems first, the user's before the machine's, and then the last save error. An
// empty list means there is nothing to report.
std::vector<std::string> RegistryStore::Problems() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> all;
  for (const auto& r : impl_->roots)
    if (!r.status.ok()) all.push_back(r.status.message);
  if (!impl_->lastSaveError.empty()) all.push_back(impl_->lastSaveError);
  return all;
}

std::string RegistryStore::LastSaveError() const {
  std::lock_guard lock(mutex_);
  return impl_->lastSaveError;
}

Long RegistryStore::RegOpenKeyEx(HKEY key, std::string_view subKey, std::uint32_t, std::uint32_t samDesired,
                                 HKEY* result) {
  std::lock_guard lock(mutex_);
  return impl_->OpenKey(key, subKey, samDesired, result);
}

Long RegistryStore::RegCreateKeyEx(HKEY key, std::string_view subKey, std::uint32_t, const char*, std::uint32_t,
                                   std::uint32_t samDesired, const void*, HKEY* result, std::uint32_t* disposition) {
  std::lock_guard lock(mutex_);
  return impl_->CreateKey(key, subKey, samDesired, result, disposition);
}

Long RegistryStore::RegCreateKey(HKEY key, std::string_view subKey, HKEY* result) {
  std::lock_guard lock(mutex_);
  return impl_->CreateKey(key, subKey, MAXIMUM_ALLOWED, result, nullptr);
}

Long RegistryStore::RegCloseKey(HKEY key) {
  std::lock_guard lock(mutex_);
  // Closing a root does nothing and succeeds, since roots have no entry in handles.
  if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_CLASSES_ROOT) return ERROR_SUCCESS;
  return impl_->handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

Long RegistryStore::RegSetValueEx(HKEY key, std::string_view valueName, std::uint32_t, std::uint32_t type,
                                  const Byte* data, std::uint32_t dataSize) {
  std::lock_guard lock(mutex_);
  return impl_->SetValue(key, valueName, type, data, dataSize);
}

Long RegistryStore::RegDeleteValue(HKEY key, std::string_view valueName) {
  std::lock_guard lock(mutex_);
  return impl_->DeleteValue(key, valueName);
}

Long RegistryStore::RegDeleteKey(HKEY key, std::string_view subKey) {
  std::lock_guard lock(mutex_);
  return impl_->DeleteKey(key, subKey, false);
}

Long RegistryStore::RegDeleteTree(HKEY key, std::string_view subKey) {
  std::lock_guard lock(mutex_);
  return impl_->DeleteKey(key, subKey, true);
}

Long RegistryStore::RegEnumKey(HKEY key, std::uint32_t index, std::string& name) {
  std::lock_guard lock(mutex_);
  return impl_->EnumKey(key, index, name);
}

Long RegistryStore::RegEnumKey(HKEY key, std::uint32_t index, char* name, std::uint32_t nameSize) {
  std::lock_guard lock(mutex_);
  if (!name) return ERROR_INVALID_PARAMETER;
  std::string found;
  Long rc = impl_->EnumKey(key, index, found);
  if (rc != ERROR_SUCCESS) return rc;
  // The size must include the closing zero: a name of 5 bytes needs 6. When it does not fit,
  // nothing is written to name.
  if (nameSize < found.size() + 1) return ERROR_MORE_DATA;
  std::memcpy(name, found.c_str(), found.size() + 1);
  return ERROR_SUCCESS;
}

// type and data may be null when the caller does not want them. On failure the outputs keep what
// they held.
Long RegistryStore::RegEnumValue(HKEY key, std::uint32_t index, std::string& name, std::uint32_t* type,
                                 std::vector<Byte>* data) {
  std::lock_guard lock(mutex_);
  Value v;
  Long rc = impl_->EnumValue(key, index, v);
  if (rc != ERROR_SUCCESS) return rc;
  name = v.name;
  if (type) *type = v.type;
  if (data) *data = std::move(v.data);
  return ERROR_SUCCESS;
}

// Hands back the whole value at once, so the caller needs no size query first. For the
// international key it also finds the locale's signs.
Long RegistryStore::RegQueryValue(HKEY key, std::string_view valueName, std::uint32_t* type, std::vector<Byte>* data) {
  std::lock_guard lock(mutex_);
  Key* k = nullptr;
  Long rc = impl_->KeyOf(key, KEY_QUERY_VALUE, k);
  if (rc != ERROR_SUCCESS) return rc;
  std::optional<Value> v = LookUpValue(*k, valueName);
  if (!v) return ERROR_FILE_NOT_FOUND;
  if (type) *type = v->type;
  if (data) *data = std::move(v->data);
  return ERROR_SUCCESS;
}

// ---- handier forms ----

namespace {

// Opens a key for the length of one call.
class ScopedKey {
 public:
  // Readers pass create as false, so looking for a setting does not add its key to the file.
  // Writers pass true and make the path on first use.
  ScopedKey(RegistryStore& store, HKEY root, std::string_view path, bool create) : store_(store) {
    rc_ = create ? store.RegCreateKeyEx(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr)
                 : store.RegOpenKeyEx(root, path, 0, KEY_ALL_ACCESS, &key_);
  }
  ~ScopedKey() {
    // Only a key that was really opened is closed. Copying is forbidden because two copies would
    // close the same handle twice.
    if (rc_ == ERROR_SUCCESS) store_.RegCloseKey(key_);
  }
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;

  bool ok() const { return rc_ == ERROR_SUCCESS; }
  HKEY key() const { return key_; }

 private:
  RegistryStore& store_;
  HKEY key_ = 0;
  Long rc_ = ERROR_INVALID_HANDLE;
};

}  // namespace

bool RegistryStore::KeyExists(HKEY root, std::string_view path) {
  // The methods called below lock mutex_ again on the same thread, so it has to be a recursive
  // mutex. The lock is declared before the ScopedKey in these forms, so the key is closed while it
  // is still held.
  std::lock_guard lock(mutex_);
  return ScopedKey(*this, root, path, false).ok();
}

bool RegistryStore::ValueExists(HKEY root, std::string_view path, std::string_view name) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, false);
  return k.ok() && RegQueryValue(k.key(), name, nullptr, nullptr) == ERROR_SUCCESS;
}

std::string RegistryStore::GetString(HKEY root, std::string_view path, std::string_view name, std::string_view fallback) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, false);
  std::uint32_t type = REG_NONE;
  std::vector<Byte> data;
  if (!k.ok() || RegQueryValue(k.key(), name, &type, &data) != ERROR_SUCCESS) return std::string(fallback);
  // Other types give the fallback, multi_sz among them. An expand_sz text is returned as stored,
  // with its variables not replaced.
  if (type != REG_SZ && type != REG_EXPAND_SZ && type != REG_NONE) return std::string(fallback);
  // The text ends at the first zero, so the bytes "ab", 0, "cd", 0 give "ab". Without a zero the
  // whole data is taken.
  auto zero = std::find(data.begin(), data.end(), Byte{0});
  return std::string(data.begin(), zero);
}

std::uint32_t RegistryStore::GetDword(HKEY root, std::string_view path, std::string_view name, std::uint32_t fallback) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, false);
  std::uint32_t type = REG_NONE;
  std::vector<Byte> data;
  if (!k.ok() || RegQueryValue(k.key(), name, &type, &data) != ERROR_SUCCESS) return fallback;
  // A value of another type or one that is too short counts as missing; of longer data the first
  // four bytes are used.
  if (type != REG_DWORD || data.size() < 4) return fallback;
  return data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
}

// The type is not checked, so a text value comes back as bytes with its closing zero. nullopt
// means missing, while an empty vector is a value without data.
std::optional<std::vector<Byte>> RegistryStore::GetBinary(HKEY root, std::string_view path, std::string_view name) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, false);
  std::vector<Byte> data;
  if (!k.ok() || RegQueryValue(k.key(), name, nullptr, &data) != ERROR_SUCCESS) return std::nullopt;
  return data;
}

bool RegistryStore::SetString(HKEY root, std::string_view path, std::string_view name, std::string_view value,
                              std::uint32_t type) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, true);
  if (!k.ok()) return false;
  // TextBytes adds the closing zero, so the size handed on includes it.
  std::vector<Byte> bytes = TextBytes(value);
  return RegSetValueEx(k.key(), name, 0, type, bytes.data(), static_cast<std::uint32_t>(bytes.size())) ==
         ERROR_SUCCESS;
}

bool RegistryStore::SetDword(HKEY root, std::string_view path, std::string_view name, std::uint32_t value) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, true);
  if (!k.ok()) return false;
  // The bytes are laid out by hand, lowest first, so the result does not depend on the processor:
  // 261 gives 05 01 00 00.
  const Byte bytes[4] = {static_cast<Byte>(value), static_cast<Byte>(value >> 8), static_cast<Byte>(value >> 16),
                         static_cast<Byte>(value >> 24)};
  return RegSetValueEx(k.key(), name, 0, REG_DWORD, bytes, 4) == ERROR_SUCCESS;
}

bool RegistryStore::SetBinary(HKEY root, std::string_view path, std::string_view name, const std::vector<Byte>& value) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, true);
  if (!k.ok()) return false;
  // An empty vector may have a null data pointer, which SetValue accepts together with size 0.
  return RegSetValueEx(k.key(), name, 0, REG_BINARY, value.data(), static_cast<std::uint32_t>(value.size())) ==
         ERROR_SUCCESS;
}

bool RegistryStore::DeleteValue(HKEY root, std::string_view path, std::string_view name) {
  std::lock_guard lock(mutex_);
  ScopedKey k(*this, root, path, false);
  return k.ok() && RegDeleteValue(k.key(), name) == ERROR_SUCCESS;
}

std::vector<std::string> RegistryStore::SubKeyNames(HKEY root, std::string_view path) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  ScopedKey k(*this, root, path, false);
  std::string name;
  // The lock is held over the whole loop, so another thread cannot shift the indexes halfway. A
  // key that cannot be opened gives an empty list.
  for (std::uint32_t i = 0; k.ok() && RegEnumKey(k.key(), i, name) == ERROR_SUCCESS; ++i) names.push_back(name);
  return names;
}

std::vector<std::string> RegistryStore::ValueNames(HKEY root, std::string_view path) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  ScopedKey k(*this, root, path, false);
  std::string name;
  // For the international key the list also names the locale's signs that are not stored.
  for (std::uint32_t i = 0; k.ok() && RegEnumValue(k.key(), i, name, nullptr, nullptr) == ERROR_SUCCESS; ++i)
    names.push_back(name);
  return names;
}

// ---- the program's registry ----

namespace {

std::mutex& GlobalMutex() {
  static std::mutex m;
  return m;
}

// Built on first use, so the store does not depend on the order in which static objects of
// different sources are set up.
std::unique_ptr<RegistryStore>& GlobalStore() {
  static std::unique_ptr<RegistryStore> store;
  return store;
}

}  // namespace

RegistryStore& Registry() {
  std::lock_guard lock(GlobalMutex());
  auto& store = GlobalStore();
  const fs::path folder = ConfigFolder();
  // A changed configuration folder replaces the store. Handles and references taken from the old
  // one are then no longer valid, so callers should not keep them across such a change.
  if (!store || store->Folder() != folder) store = std::make_unique<RegistryStore>(folder);
  // The global lock ends here and covers only the choice of store; the calls that follow are
  // guarded by the store's own mutex.
  return *store;
}

// Nothing needs saving first, because each change was written when it was made. The next call to
// Registry reads the files again.
void ResetRegistry() {
  std::lock_guard lock(GlobalMutex());
  GlobalStore().reset();
}

// Each of these forms fetches the store anew, so a handle works only as long as the store that
// gave it out is the current one.
Long RegOpenKeyEx(HKEY key, std::string_view subKey, std::uint32_t options, std::uint32_t samDesired, HKEY* result) {
  return Registry().RegOpenKeyEx(key, subKey, options, samDesired, result);
}
Long RegCreateKey(HKEY key, std::string_view subKey, HKEY* result) {
  return Registry().RegCreateKey(key, subKey, result);
}
Long RegCloseKey(HKEY key) { return Registry().RegCloseKey(key); }
Long RegSetValueEx(HKEY key, std::string_view valueName, std::uint32_t reserved, std::uint32_t type, const Byte* data,
                   std::uint32_t dataSize) {
  return Registry().RegSetValueEx(key, valueName, reserved, type, data, dataSize);
}
Long RegDeleteValue(HKEY key, std::string_view valueName) { return Registry().RegDeleteValue(key, valueName); }
Long RegDeleteKey(HKEY key, std::string_view subKey) { return Registry().RegDeleteKey(key, subKey); }
Long RegDeleteTree(HKEY key, std::string_view subKey) { return Registry().RegDeleteTree(key, subKey); }
Long RegEnumKey(HKEY key, std::uint32_t index, char* name, std::uint32_t nameSize) {
  return Registry().RegEnumKey(key, index, name, nameSize);
}

}  // namespace qn7
