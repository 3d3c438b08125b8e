#include "settings/named_value_lines.h"

#include <algorithm>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr int kMaxInfoFields = 8;
constexpr Integer kRecreatePromptText = 50;
constexpr Integer kRecreateTitleText = 51;

bool IsNamedValueType(std::string_view typeName) {
  return typeName == "Boolean" || typeName == "Integer" || typeName == "Long" || typeName == "String" ||
         typeName == "Single";
}

void NotImplemented(std::string_view typeName) {
  MsgBox("Type " + std::string(typeName) + " is not implemented", vbOKOnly);
}

// A start-up text of the language; the English text when there is no language object yet.
std::string StartupText(Integer number, const char* english) {
  try {
    return popt().Language().LStrings(number);
  } catch (const RuntimeError& e) {
    if (e.Number() != static_cast<int>(Err::ObjectNotSet)) throw;
    return english;
  }
}

int AskRecreate() {
  const int answer = MsgBox(StartupText(kRecreatePromptText, "Corrupt inifile. Do you whant to recreate it?"), vbYesNo,
                            StartupText(kRecreateTitleText, "Error in reading inifile"));
  return answer == vbYes ? vbYes : vbNo;
}

// Reads one line and returns its name (the text before the first TAB); the segments after it go in
// turn to the first `fieldCount` of `values`, the first through InfoOf, the later ones as text,
// and the rest of the line to the next value. A line without a TAB gives "NoIndata". At the end of
// the file: the recreate question; `endAnswer` is the user's answer then, else 0. (A line whose name happened to hold the end
// marker text must not pass for the end of the file.)
std::string ReadInfoLine(int fileNumber, int fieldCount, std::span<const ValueRef> values, int& endAnswer) {
  endAnswer = 0;
  if (Eof(fileNumber)) {
    endAnswer = AskRecreate();
    return "Corrupt inifile " + std::to_string(endAnswer);
  }
  const std::string line = LineInput(fileNumber);
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) return "NoIndata";

  const std::size_t wanted =
      std::min<std::size_t>({static_cast<std::size_t>(std::max(fieldCount, 0)), values.size(), kMaxInfoFields});
  std::size_t pos = tab + 1;  // start of the next segment; npos when the line has no more
  for (std::size_t i = 0; i < wanted && pos != std::string::npos; ++i) {
    const std::size_t next = line.find('\t', pos);
    const std::string segment = line.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
    if (i == 0)
      InfoOf(values[0], segment);
    else
      values[i].Assign(Variant(segment));
    pos = next == std::string::npos ? std::string::npos : next + 1;
  }
  if (pos != std::string::npos && wanted < values.size() && wanted < kMaxInfoFields)
    values[wanted].Assign(Variant(line.substr(pos)));
  return line.substr(0, tab);
}

thread_local NamedValueNameCheck* activeNameCheck = nullptr;

}  // namespace

std::string PeekLineName(int fileNumber) {
  if (Eof(fileNumber)) return {};
  const Long position = Seek(fileNumber);
  const std::string line = LineInput(fileNumber);
  Seek(fileNumber, position);
  return line.substr(0, line.find('\t'));
}

NamedValueNameCheck::NamedValueNameCheck() : previous_(activeNameCheck) { activeNameCheck = this; }
NamedValueNameCheck::~NamedValueNameCheck() { activeNameCheck = previous_; }

void NamedValueNameCheck::Record(std::string_view expected, std::string found) {
  if (failed_) return;
  failed_ = true;
  expected_ = std::string(expected);
  found_ = std::move(found);
}

Integer FileNamedValue(int fileNumber, ValueRef value, Integer direction, std::string_view typeName,
                       std::string_view name) {
  if (direction == kFileWrite) {
    if (!IsNamedValueType(typeName)) {
      NotImplemented(typeName);
      return 1;
    }
    const Variant v = value.Get();
    std::string text = typeName == "Boolean" ? (CBool(v) ? "True" : "False") : CStr(v);
    if (typeName == "Single") {
      const std::string& sign = popt().SDECIMAL;
      if (!sign.empty()) {
        if (const std::size_t p = text.find(sign); p != std::string::npos) text.replace(p, sign.size(), ".");
      }
    }
    const std::string line = std::string(name) + "\t" + text;
    Print(fileNumber, {PrintItem(line)});
    return 1;
  }
  if (direction == kFileRead) {
    if (!IsNamedValueType(typeName)) {
      NotImplemented(typeName);
      return 1;
    }
    if (activeNameCheck != nullptr && !Eof(fileNumber)) {
      std::string found = PeekLineName(fileNumber);
      if (found != name) {
        activeNameCheck->Record(name, std::move(found));
        return 0;
      }
    }
    Variant rest;  // what follows a second TAB is dropped
    const ValueRef fields[2] = {value, ValueRef(rest)};
    int endAnswer = 0;
    ReadInfoLine(fileNumber, 1, fields, endAnswer);
    return static_cast<Integer>(endAnswer != 0 ? endAnswer : 1);
  }
  return 1;
}

void InfoOf(ValueRef target, std::string_view text) {
  switch (target.FieldKind()) {
    case ValueRef::Kind::None: return;
    case ValueRef::Kind::Integer: *target.AsInteger() = CInt(Val(text)); return;
    case ValueRef::Kind::Long: *target.AsLong() = CLng(Val(text)); return;
    case ValueRef::Kind::Single: *target.AsSingle() = CSng(Val(text)); return;
    case ValueRef::Kind::Boolean: *target.AsBoolean() = text == "True"; return;
    case ValueRef::Kind::String: target.AsString()->assign(text); return;
    case ValueRef::Kind::Variant: {
      Variant& v = *target.AsVariant();
      switch (v.Type()) {
        case VbVarType::Empty:
        case VbVarType::String: v = Variant(text); return;
        case VbVarType::Integer:
        case VbVarType::Long:
        case VbVarType::Single: v = Variant(Val(text)); return;
        case VbVarType::Boolean: v = Variant(text == "True"); return;
        case VbVarType::Double:
        case VbVarType::Date: break;
      }
      break;
    }
    case ValueRef::Kind::Double:
    case ValueRef::Kind::Date:
    case ValueRef::Kind::Byte:
    case ValueRef::Kind::Object: break;
  }
  MsgBox("Error in InfoOf due to type=" + target.TypeName(), vbOKOnly);
}

std::string VersionCodeText(Integer code) {
  const Long c = code;
  return Chr(c % 256) + Chr(c / 256) + "   Version of program:" + Format(c, "0");
}

}  // namespace qn7
