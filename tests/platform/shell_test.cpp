/*
 * Starts real programs through SystemShell and checks that arguments, working folder, exit code
 * and errors come through unaltered. The fixture writes a small script that reports its arguments
 * into a file, and the tests compare that file with what they passed. The recording tests replace
 * the real shell with a RecordingShell, through which the free functions then run, so nothing is
 * launched there.
 */
#include "platform/shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// A file that does not exist gives an empty text and no error, which lets a test poll for output
// that has yet to appear.
std::string ReadShellFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PlatformShell : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable string; the pattern then holds
    // the real folder name.
    std::string pattern = (fs::temp_directory_path() / "qn7-shell-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // Writes the number of its arguments after the first, then each in brackets, one a line, into
    // the file named by the first.
    script = dir / "args.sh";
    // The temporary stream is closed at the end of the statement, so the script is complete before
    // it is run. Called with a file and "one", it writes 1 and then [one] on a line of its own.
    std::ofstream(script) << "#!/bin/sh\nout=\"$1\"\nshift\nprintf '%s\\n' \"$#\" > \"$out\"\n"
                             "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done\n"
                             "exit \"${QN7_TEST_EXIT:-0}\"\n";
    ::chmod(script.c_str(), 0700);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  fs::path script;
};

TEST_F(PlatformShell, ArgumentsReachTheProgramUnchangedAndNoShellInterpretsThem) {
  const fs::path victim = dir / "victim.txt";
  std::ofstream(victim) << "keep";
  const fs::path out = dir / "out.txt";
  // Several entries would leave a trace if a shell read them: victim.txt deleted, or pwned or
  // redirected created. The star and the backquotes would change the text, and the empty argument
  // would vanish instead of giving [].
  const std::vector<std::string> tricky = {
      "plain", "two words", "x; rm -f " + victim.string(), "$(touch " + (dir / "pwned").string() + ")",
      "`id`", "*", "", "quote\"s and 'single'", "a|b && c > " + (dir / "redirected").string(),
  };
  // The output file goes first and is shifted away by the script, so the count it reports is that
  // of the nine tricky arguments alone.
  std::vector<std::string> arguments{out.string()};
  arguments.insert(arguments.end(), tricky.begin(), tricky.end());

  SystemShell shell;
  const ShellResult result = shell.StartProgram(script, arguments, StartOptions{true, {}});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_GT(result.processId, 0);

  std::string expected = std::to_string(tricky.size()) + "\n";
  for (const std::string& a : tricky) expected += "[" + a + "]\n";
  EXPECT_EQ(ReadShellFile(out), expected);
  EXPECT_TRUE(fs::exists(victim));
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists(dir / "redirected"));
}

TEST_F(PlatformShell, WaitingGivesTheExitCodeAndTheWorkingFolderApplies) {
  const fs::path pwdScript = dir / "pwd.sh";
  std::ofstream(pwdScript) << "#!/bin/sh\npwd > \"$1\"\nexit 7\n";
  ::chmod(pwdScript.c_str(), 0700);
  const fs::path work = dir / "work folder";
  fs::create_directory(work);

  SystemShell shell;
  const ShellResult result = shell.StartProgram(pwdScript, {(dir / "pwd.txt").string()}, StartOptions{true, work});
  ASSERT_TRUE(result.ok) << result.error;
  // 7 can be mistaken neither for success nor for the -1 of a program that was not waited for.
  EXPECT_EQ(result.exitCode, 7);
  // Cuts the line break that pwd adds. The expected side is made canonical because the temporary
  // folder may itself be reached through a link.
  EXPECT_EQ(fs::path(ReadShellFile(dir / "pwd.txt").substr(0, ReadShellFile(dir / "pwd.txt").size() - 1)),
            fs::canonical(work));
}

TEST_F(PlatformShell, ProgramNotWaitedForStillRuns) {
  const fs::path out = dir / "late.txt";
  SystemShell shell;
  // Without options the call returns at once, possibly before the script has written anything.
  const ShellResult result = shell.StartProgram(script, {out.string(), "one"});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.exitCode, -1) << "not waited for: no exit code";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for the whole text, not just for the file: the script writes the count first and appends
  // the argument afterwards, so the file exists before it is complete. The deadline keeps a
  // failure from hanging the run.
  while (ReadShellFile(out) != "1\n[one]\n" && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadShellFile(out), "1\n[one]\n");
}

TEST_F(PlatformShell, FailuresAreReportedNotSwallowed) {
  SystemShell shell;
  const ShellResult missing = shell.StartProgram(dir / "no-such-program", {});
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.error.empty());
  EXPECT_EQ(missing.processId, 0);

  const ShellResult notOnPath = shell.StartProgram("qn7-no-such-program-on-path", {});
  EXPECT_FALSE(notOnPath.ok);

  const ShellResult badFolder = shell.StartProgram(script, {(dir / "x").string()}, StartOptions{true, dir / "nowhere"});
  EXPECT_FALSE(badFolder.ok);
  // The script itself is fine, so the message has to name the folder that could not be entered.
  EXPECT_NE(badFolder.error.find("nowhere"), std::string::npos);

  // A missing document is reported before anything is started.
  const ShellResult document = shell.OpenDocument((dir / "missing.pdf").string());
  EXPECT_FALSE(document.ok);
  EXPECT_EQ(document.processId, 0);
  EXPECT_FALSE(shell.OpenDocument("").ok);
}

TEST(PlatformShellRecording, DefaultShellRecordsInsteadOfStarting) {
  EXPECT_NE(dynamic_cast<RecordingShell*>(&shellService()), nullptr) << "core code must not launch programs by default";
  RecordingShell recording;
  // While this object lives, the free functions below go to the local recording instead of the
  // default one.
  ScopedShellService scope(recording);
  // A queued failure is used up by one call: opening the document fails with this text, and the
  // start after it succeeds again. Both are recorded, the failed one too.
  recording.QueueFailure("no program for .xlsx");
  const ShellResult opened = OpenDocument("/tmp/Rapport.xlsx");
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.error, "no program for .xlsx");
  const ShellResult started = StartProgram("installer", {"--quiet", "a b"}, StartOptions{true, "/tmp"});
  EXPECT_TRUE(started.ok);
  EXPECT_EQ(started.exitCode, 0);
  ASSERT_EQ(recording.Calls().size(), 2u);
  EXPECT_TRUE(recording.Calls()[0].open);
  EXPECT_EQ(recording.Calls()[0].target, "/tmp/Rapport.xlsx");
  EXPECT_EQ(recording.Calls()[1].arguments, (std::vector<std::string>{"--quiet", "a b"}));
  EXPECT_TRUE(recording.Calls()[1].options.wait);
}

TEST(PlatformShellRecording, UrlsAreToldFromPaths) {
  EXPECT_TRUE(IsUrl("https://www.example.se/qn7"));
  EXPECT_TRUE(IsUrl("mailto:support@example.se"));
  EXPECT_TRUE(IsUrl("file:///tmp/a.pdf"));
  EXPECT_FALSE(IsUrl("/home/user/a.pdf"));
  EXPECT_FALSE(IsUrl("C:\\Temp\\a.pdf"));
  EXPECT_FALSE(IsUrl("rapport.pdf"));
  // A scheme with nothing after it is not enough. Two slashes are not required, as mailto shows,
  // and the colon of a drive letter does not count.
  EXPECT_FALSE(IsUrl("http:"));
}

}  // namespace
}  // namespace qn7
