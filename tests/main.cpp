#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "app/program.h"
#include "platform/processor_road.h"
#include "support/test_environment.h"

#if defined(__SANITIZE_ADDRESS__)
#define QN7_TESTS_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QN7_TESTS_LEAK_CHECKED 1
#endif
#endif

#ifdef QN7_TESTS_LEAK_CHECKED
namespace {
const pid_t kTestsProcess = ::getpid();
}  // namespace

// A process a test forks has its parent's memory but none of its threads: what only the kept
// side-run workers hold (their thread-local caches) is reachable from no live thread there, and
// the leak check at the child's exit reported it as lost. The tests' own process is checked.
extern "C" int __lsan_is_turned_off();
extern "C" int __lsan_is_turned_off() { return ::getpid() != kTestsProcess ? 1 : 0; }
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The suite's run of the figure tests on the road a processor without the wide registers takes.
  if (const char* plain = std::getenv("QN7_TEST_PLAIN_ROAD"); plain != nullptr && std::strcmp(plain, "1") == 0)
    qn7::TakeFourWideRoad(false);
  qn7::test::InstallIsolatedUserFolders();
  qn7::StartMainProgram();
  const int result = RUN_ALL_TESTS();
  qn7::EndMainProgram();
  return result;
}
