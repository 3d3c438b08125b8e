#pragma once
// Web requests over HTTP and HTTPS: one synchronous transfer on the calling thread, as the
// program's callers expect, with certificates checked. A failure is always an HttpError: a
// request that could not be made or answered, and, for DownloadToFile, an answer whose status is
// not a success. Nothing is ever cached.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/runtime_error.h"

namespace qn7 {

// The number web request failures carry (the classic "resource not found" of the system's web
// requests).
inline constexpr int kHttpErrorNumber = -2146697211;

class HttpError : public RuntimeError {
 public:
  // status 0: no answer arrived (name, connection, time-out, certificate).
  HttpError(long status, const std::string& description)
      : RuntimeError(kHttpErrorNumber, description, "Http"), status_(status) {}
  long Status() const noexcept { return status_; }

 private:
  long status_;
};

struct HttpRequest {
  std::string url;  // "http://..." or "https://..."; other schemes are refused
  std::vector<std::pair<std::string, std::string>> headers;
  long timeoutSeconds = 0;  // the whole transfer; 0: no limit
};

struct HttpResponse {
  long status = 0;
  std::string body;  // the bytes as they came
};

// Any answer, whatever its status. HttpError when none arrives.
HttpResponse HttpGet(const HttpRequest& request);
// The body of a successful answer written to the file, which is replaced only once the whole
// answer is in; on any failure the file stays as it was.
void DownloadToFile(const HttpRequest& request, const std::filesystem::path& path);

}  // namespace qn7
