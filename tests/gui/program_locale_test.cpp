// The program started on a Swedish or an English machine: the toolkit takes the user's locale for
// the C library at its start, and the program sets the numbers back to C form. The test program
// is started again with the user's locale in its environment, as the program would be, and the
// probe runs there under the application object it made.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/user_locale.h"

namespace qn7::gui {
namespace {

constexpr const char* kProbeVariable = "QN7_LOCALE_PROBE";

// Runs only in the started copy: the user's locale reached the C library (its monetary part is
// the machine's), its numbers did not.
TEST(ProgramLocaleProbe, NumbersInCFormUnderTheUsersLocale) {
  const char* expected = std::getenv(kProbeVariable);
  if (expected == nullptr) GTEST_SKIP() << "runs in the program started by ProgramLocale";
  EXPECT_STREQ(std::setlocale(LC_MONETARY, nullptr), expected);
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 12.218228);
  EXPECT_STREQ(text, "12.22");
  EXPECT_DOUBLE_EQ(std::strtod("0.235", nullptr), 0.235);
}

TEST(ProgramLocale, TheStartOnAUsersMachineKeepsTheCLibrarysNumbersInCForm) {
  if (std::getenv(kProbeVariable) != nullptr) GTEST_SKIP() << "the started copy";
  for (const char* name : {"sv_SE.UTF-8", "en_US.UTF-8"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path folder = test::CompiledLocaleFolder(name);
    if (folder.empty()) GTEST_SKIP() << name << " cannot be made here (localedef, locales)";
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LOCPATH", QString::fromStdString(folder.string()));
    env.insert("LC_ALL", name);
    env.insert("LANG", name);
    env.insert(kProbeVariable, name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The copy runs the probe whole: a shard of the suite's run would hand it another shard's share.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    env.remove("GTEST_FILTER");
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=ProgramLocaleProbe.NumbersInCFormUnderTheUsersLocale"});
    ASSERT_TRUE(copy.waitForFinished(-1));
    const std::string output = copy.readAll().toStdString();
    EXPECT_EQ(copy.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace qn7::gui
