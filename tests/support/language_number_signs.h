#pragma once
// The number signs that a start in a language gives on a Swedish system, for the lifetime of the
// object: the conversions' signs and the settings' signs alike. English takes the point as its
// decimal sign; the system's blank grouping stays. `grouping` replaces the conversions' grouping
// sign alone, as a system whose registry names another thousands sign than its locale has.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

class LanguageNumberSigns {
 public:
  explicit LanguageNumberSigns(bool english, const std::string& grouping = {})
      : english_(english), locale_(Signs(english, grouping)) {
    const LocaleSigns swedish = swedishLocaleSigns();
    const std::string decimal(1, Sign());
    const std::array<std::string, 5> signs{decimal, std::string(1, Other()), swedish.thousands, decimal,
                                           swedish.monThousands};
    for (std::size_t i = 0; i < kSigns.size(); ++i) {
      saved_[i] = popt().*kSigns[i];
      popt().*kSigns[i] = signs[i];
    }
  }
  ~LanguageNumberSigns() {
    for (std::size_t i = 0; i < kSigns.size(); ++i) popt().*kSigns[i] = saved_[i];
  }
  LanguageNumberSigns(const LanguageNumberSigns&) = delete;
  LanguageNumberSigns& operator=(const LanguageNumberSigns&) = delete;

  char Sign() const { return english_ ? '.' : ','; }
  char Other() const { return english_ ? ',' : '.'; }
  // A case's text, its comma the language's decimal sign and its point the other one.
  std::string Written(std::string text) const {
    for (char& c : text) c = c == ',' ? Sign() : c == '.' ? Other() : c;
    return text;
  }
  // The question a box asks about a number typed with the other sign (language texts 3512-3515).
  std::string SignQuestion() const {
    return english_ ? "The system's decimal sign is '.' but the number contains ',' \rDo you want to change to '.' ?"
                    : "Systemets decimaltecken är ',' men talet innehåller '.' \rVill du byta till ',' ?";
  }
  // The boxes cleared and the answers to the questions to come queued.
  static void Answer(ScriptedMessageBoxProvider& boxes, const std::vector<int>& answers) {
    boxes.Clear();
    for (const int a : answers) boxes.QueueAnswer(a);
  }
  // The question was asked `times` times, each with its beep, and every queued answer was used.
  void ExpectAsked(const ScriptedMessageBoxProvider& boxes, std::size_t times) const {
    EXPECT_EQ(boxes.PendingAnswers(), 0u);
    EXPECT_EQ(boxes.MsgBoxCount(), times);
    EXPECT_EQ(boxes.Beeps().size(), times);
    for (const std::string& prompt : boxes.Prompts()) {
      EXPECT_EQ(prompt, SignQuestion());
    }
  }

 private:
  static constexpr std::array<std::string ProgramSettings::*, 5> kSigns{
      &ProgramSettings::SDECIMAL, &ProgramSettings::SDECIMALINV, &ProgramSettings::STHOUSAND,
      &ProgramSettings::SMONDECIMALSEP, &ProgramSettings::SMONTHOUSANDSEP};
  static LocaleSigns Signs(bool english, const std::string& grouping) {
    LocaleSigns signs = swedishLocaleSigns();
    if (english) signs.decimal = signs.monDecimal = ".";
    if (!grouping.empty()) signs.thousands = grouping;
    return signs;
  }
  bool english_;
  ScopedLocaleSigns locale_;
  std::array<std::string, 5> saved_;
};

}  // namespace qn7::test
