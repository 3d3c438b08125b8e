/*
 * Checks what a ProgramSettings object takes from the user's locale and from the registered
 * program path while it is being constructed. The tests plant the locale signs or registry strings
 * first and construct the object afterwards, so a changed locale is met with a new object. The
 * sign tests at the end go on to call CheckNumSign, with the answer to its message box queued
 * beforehand, and look for the result both in the object and in the registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/program_end.h"
#include "settings/program_settings.h"
#include "settings/settings_fixture.h"

namespace qn7 {
namespace {

using test::SettingsTest;

class SettingsSystemValues : public SettingsTest {};

TEST_F(SettingsSystemValues, NumberSignsComeFromTheUsersLocale) {
  struct Case {
    const char* decimal;
    const char* thousand;
    const char* inverse;
  };
  // The inverse sign is "." for a decimal comma and "," for a decimal point. Other signs have no
  // counterpart, so "'" and the empty sign give an empty inverse.
  for (const Case& c : std::vector<Case>{{",", " ", "."}, {".", ",", ","}, {"'", ".", ""}, {"", ",", ""}}) {
    SetLocaleSigns(c.decimal, c.thousand);
    ProgramSettings ps;
    EXPECT_EQ(ps.SDECIMAL, c.decimal);
    EXPECT_EQ(ps.STHOUSAND, c.thousand);
    EXPECT_EQ(ps.SDECIMALINV, c.inverse) << "decimal sign '" << c.decimal << "'";
  }
}

TEST_F(SettingsSystemValues, LocaleNamesAndMoneySigns) {
  SetLocaleSigns(",", " ", "Deutsch (Deutschland)");
  ProgramSettings ps;
  // The blank before the parenthesis is gone here as well, although CheckName by itself leaves it:
  // "Svenska (Sverige)" becomes "Svenska " there.
  EXPECT_EQ(ps.SLANGUAGE, "Deutsch");
  EXPECT_EQ(ps.SCURRENCY, "kr");
  EXPECT_EQ(ps.ICOUNTRY, "46");
  EXPECT_EQ(ps.SMONDECIMALSEP, ",");
  EXPECT_EQ(ps.SMONTHOUSANDSEP, " ");
  SetLocaleSigns(",", " ", "");
  ProgramSettings unnamed;
  EXPECT_EQ(unnamed.SLANGUAGE, "English");
}

// Prices, tariffs and costs are in kronor in both languages: a machine whose locale names another
// currency (en_US "$", the C locale none) does not rename them.
TEST_F(SettingsSystemValues, TheCurrencyIsTheKronaWhateverTheLocaleNames) {
  for (const char* sign : {"$", "", "€", "kr"}) {
    HostLocale s = ReadHostLocale("C");
    s.currency = sign;
    s.languageCode = "en";
    s.territory = "US";
    SetHostLocaleOverride(s);
    ProgramSettings ps;
    EXPECT_EQ(ps.SCURRENCY, "kr") << "locale currency '" << sign << "'";
    EXPECT_EQ(ps.EnergyCostSort, "kr");
    // The parent link is set to this local object before the texts are asked for, as texts -6 and
    // -7 carry the currency sign in front of their slash.
    ps.Language().Parent = &ps;
    EXPECT_EQ(ps.Language().Strings(-6), "kr/kWh");
    EXPECT_EQ(ps.Language().Strings(-7), "kr/");
  }
}

TEST_F(SettingsSystemValues, CheckNameCutsBeforeAParenthesis) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Svenska(Sverige)", "Svenska"}, {"Svenska (Sverige)", "Svenska "}, {"(x)", "(x)"}, {"", "English"},
      {"Eesti", "Eesti"}};
  for (auto [in, out] : cases) {
    // CheckName changes its argument in place, so it works on a copy and the input stays whole for
    // the failure message. A parenthesis in first place is not cut, as nothing would be left of
    // "(x)".
    std::string name = in;
    ProgramSettings::CheckName(name);
    EXPECT_EQ(name, out) << "'" << in << "'";
  }
}

TEST_F(SettingsSystemValues, ARegisteredProgramFileGivesTheProgramFolder) {
  const auto folder = Root() / "installed";
  // The file must exist on disk before the object is made, or the registration is passed over. Its
  // lower-case name is still recognised as the program's, so SROOTDIR is the folder without the
  // file name.
  test::WriteFileMakingFolders(folder / "qn7_2017.exe", "");
  SetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, "", (folder / "qn7_2017.exe").string());
  {
    ProgramSettings ps;
    EXPECT_EQ(ps.SROOTDIR, folder.string());
    EXPECT_EQ(ps.SROOTDIRTOT, (folder / "qn7_2017.exe").string());
  }
  // A registered file of another name is taken as the folder itself.
  test::WriteFileMakingFolders(folder / "other.bin", "");
  SetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, "", (folder / "other.bin").string());
  ProgramSettings ps;
  EXPECT_EQ(ps.SROOTDIR, (folder / "other.bin").string());
}

TEST_F(SettingsSystemValues, WithNothingRegisteredTheCurrentFolderIsRegistered) {
  ProgramSettings ps;
  EXPECT_EQ(ps.SROOTDIR, Prog());
  EXPECT_EQ(ps.SROOTDIRTOT, Prog() + "/QN7_2017.EXE");
  // Construction writes as well as reads: the path it settles on is stored under the registry key
  // it looked in.
  EXPECT_EQ(GetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, ""), Prog() + "/QN7_2017.EXE");
  // A registered file that is gone counts as nothing registered.
  const std::string gone = (Root() / "gone" / "QN7_2017.EXE").string();
  SetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, "", gone);
  ProgramSettings again;
  EXPECT_EQ(again.SROOTDIR, Prog());
  EXPECT_EQ(GetRegString(HKEY_LOCAL_MACHINE, kAppPathKey, ""), Prog() + "/QN7_2017.EXE");
}

TEST_F(SettingsSystemValues, EqualSignsAreChangedWhenTheUserAgrees) {
  SetLocaleSigns(",", ",", "English");
  ProgramSettings ps;
  boxes.QueueAnswer(vbYes);
  ps.CheckNumSign();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Sign settings");
  EXPECT_EQ(boxes.Records()[0].prompt,
            "This system is set with same sign for decimalsign and for thousand number sign! "
            "QN7 does not work with this setting. Do you want to change it?");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  // The thousand sign gives way and the decimal sign stays.
  EXPECT_EQ(ps.STHOUSAND, " ");
  EXPECT_EQ(ps.SDECIMAL, ",");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kInternationalKey, "sThousand"), " ");

  // With two blanks the thousand sign already is what it would be changed to, so the decimal sign
  // changes instead, to ",", and its inverse has to follow to ".".
  SetLocaleSigns(" ", " ");
  ProgramSettings blanks;
  boxes.QueueAnswer(vbYes);
  blanks.CheckNumSign();
  EXPECT_EQ(blanks.SDECIMAL, ",");
  EXPECT_EQ(blanks.SDECIMALINV, ".");
  EXPECT_EQ(blanks.STHOUSAND, " ");
  EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, kInternationalKey, "sDecimal"), ",");
}

TEST_F(SettingsSystemValues, EqualSignsEndTheProgramWhenTheUserRefuses) {
  SetLocaleSigns(".", ".");
  ProgramSettings ps;
  boxes.QueueAnswer(vbNo);
  // A refusal leaves CheckNumSign by an exception, so callers must let ProgramEndRequest pass
  // through.
  EXPECT_THROW(ps.CheckNumSign(), ProgramEndRequest);
}

TEST_F(SettingsSystemValues, DifferentSignsAskNothing) {
  ProgramSettings ps;
  ps.CheckNumSign();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(ps.STHOUSAND, " ");
}

}  // namespace
}  // namespace qn7
