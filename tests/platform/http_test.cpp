// Web requests against a server on 127.0.0.1: answers, error statuses, failed connections,
// refused schemes, time-outs and downloads that replace a file only when complete.
#include "platform/http.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_bytes.h"
#include "support/local_http_server.h"
#include "support/scratch_folder.h"

namespace qn7 {
namespace {

using test::LocalHttpServer;

// The status an HttpError carries, -1 when the call raises none.
template <class F>
long FailureStatus(F&& f) {
  // Only an HttpError is turned into a number; another exception type passes through and fails the
  // test. The -1 for no error is distinct from the 0 that the tests below expect when no HTTP
  // answer was taken.
  try {
    f();
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Number(), kHttpErrorNumber);
    return e.Status();
  }
  return -1;
}

TEST(Http, AnswersComeBackWithTheirStatusAndTheHeadersGoOut) {
  test::ScratchFolder folder;
  const std::filesystem::path file = folder / "answer.txt";
  LocalHttpServer server;
  server.Queue({200, "Hej \xC3\xA5"});
  server.Queue({500, "broken"});
  // One request serves both calls, so the two queued answers meet it in turn: the 200 goes to the
  // download, the 500 to HttpGet.
  HttpRequest request{server.Base() + "/a/b?x=1", {{"User-Agent", "QN7 test"}}, 5};
  DownloadToFile(request, file);
  EXPECT_EQ(test::ReadFile(file), "Hej \xC3\xA5");
  // HttpGet hands an error status back with its body, whereas DownloadToFile raises it.
  const HttpResponse failed = HttpGet(request);
  EXPECT_EQ(failed.status, 500);
  EXPECT_EQ(failed.body, "broken");
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[0].line, "GET /a/b?x=1 HTTP/1.1");
  EXPECT_NE(server.Requests()[0].headers.find("User-Agent: QN7 test\r\n"), std::string::npos);
}

TEST(Http, FailuresAreErrorsNeverAnEmptySuccess) {
  test::ScratchFolder folder;
  const std::filesystem::path file = folder / "answer.txt";
  LocalHttpServer server;
  server.Queue({404, "not here"});
  EXPECT_EQ(FailureStatus([&] { DownloadToFile({server.Base() + "/missing", {}, 5}, file); }), 404);

  // The port comes from a server that is gone before the request, so nothing should be listening
  // there.
  int closedPort = 0;
  {
    LocalHttpServer gone;
    closedPort = gone.Port();
  }
  EXPECT_EQ(FailureStatus([&] { DownloadToFile({"http://127.0.0.1:" + std::to_string(closedPort) + "/", {}, 5}, file); }),
            0);
  // Only web addresses are fetched.
  EXPECT_EQ(FailureStatus([&] { DownloadToFile({"file:///etc/hostname", {}, 5}, file); }), 0);
  EXPECT_EQ(FailureStatus([] { HttpGet({"", {}, 5}); }), 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Http, ARequestThatGetsNoAnswerEndsAtItsTimeOut) {
  test::ScratchFolder folder;
  LocalHttpServer server;
  server.Queue({200, "", true});
  // The status is 0 although the queued answer carries 200, because a time-out ends the request
  // before an answer is taken.
  EXPECT_EQ(FailureStatus([&] { DownloadToFile({server.Base() + "/slow", {}, 1}, folder / "slow.txt"); }), 0);
}

TEST(Http, DownloadsReplaceTheFileOnlyWhenTheySucceed) {
  test::ScratchFolder folder;
  const std::filesystem::path file = folder / "Infofile.txt";
  test::WriteFile(file, "old");
  LocalHttpServer server;
  server.Queue({503, "busy"});
  server.Queue({200, "new\r\ncontent"});
  EXPECT_EQ(FailureStatus([&] { DownloadToFile({server.Base() + "/Infofile.txt", {}, 5}, file); }), 503);
  EXPECT_EQ(test::ReadFile(file), "old");
  DownloadToFile({server.Base() + "/Infofile.txt", {}, 5}, file);
  EXPECT_EQ(test::ReadFile(file), "new\r\ncontent");
  // An error can carry 200: the server answered, but the folder "no/such" does not exist, so the
  // body could not be stored. The status alone does not tell success.
  EXPECT_EQ(FailureStatus([&] { DownloadToFile({server.Base() + "/x", {}, 5}, folder / "no" / "such" / "dir"); }), 200);
}

}  // namespace
}  // namespace qn7
