#include "platform/http.h"

#include <curl/curl.h>

#include <memory>

#include "platform/atomic_file.h"

namespace qn7 {

namespace {

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

void InitialiseOnce() {
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) throw HttpError(0, std::string("Http: ") + curl_easy_strerror(init));
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

void Check(CURLcode code, const std::string& url) {
  if (code != CURLE_OK) throw HttpError(0, std::string("Http: ") + curl_easy_strerror(code) + " (" + url + ")");
}

HttpResponse SuccessfulAnswer(const HttpRequest& request) {
  HttpResponse response = HttpGet(request);
  if (response.status < 200 || response.status > 299)
    throw HttpError(response.status, "Http: answer " + std::to_string(response.status) + " (" + request.url + ")");
  return response;
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& request) {
  InitialiseOnce();
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw HttpError(0, "Http: no transfer could be started");
  CURL* c = curl.get();
  HttpResponse response;
  const std::string& url = request.url;
  Check(curl_easy_setopt(c, CURLOPT_URL, url.c_str()), url);
  // Only web addresses: a setting or a stored text must not reach files or other services.
  Check(curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"), url);
  Check(curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"), url);
  Check(curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L), url);
  Check(curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L), url);
  Check(curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L), url);
  Check(curl_easy_setopt(c, CURLOPT_TIMEOUT, request.timeoutSeconds), url);
  Check(curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody), url);
  Check(curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body), url);
  std::unique_ptr<curl_slist, HeaderListDeleter> headers;
  for (const auto& [name, value] : request.headers) {
    curl_slist* grown = curl_slist_append(headers.get(), (name + ": " + value).c_str());
    if (grown == nullptr) throw HttpError(0, "Http: out of memory");
    headers.release();
    headers.reset(grown);
  }
  if (headers) Check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()), url);
  Check(curl_easy_perform(c), url);
  Check(curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status), url);
  return response;
}

void DownloadToFile(const HttpRequest& request, const std::filesystem::path& path) {
  const HttpResponse response = SuccessfulAnswer(request);
  const AtomicWriteResult written = WriteFileAtomically(path, response.body);
  if (!written) throw HttpError(response.status, "Http: " + written.message);
}

}  // namespace qn7
