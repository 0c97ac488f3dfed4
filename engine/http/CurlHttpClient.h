#pragma once

#include "engine/http/HttpClient.h"

#include <map>
#include <memory>

namespace engine {

// The real client: libcurl's multi interface, advanced only by pump(), so every transfer runs
// without a thread of its own and every callback runs on the caller's thread. Only http and
// https addresses are fetched; TLS peers are checked against the system's certificates.
class CurlHttpClient : public HttpClient {
  public:
    explicit CurlHttpClient(DocumentsFolder documents);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId request(HttpRequest request, ReplyCallback onReply) override;
    RequestId download(HttpRequest request, std::string fileName, DownloadCallback onEvent) override;
    void cancel(RequestId id) override;
    void pump() override;
    bool busy() const override { return !transfers_.empty(); }

  private:
    struct Transfer;

    RequestId start(HttpRequest request, std::string fileName, ReplyCallback onReply,
                    DownloadCallback onEvent);
    void finish(RequestId id, HttpReply reply);

    DocumentsFolder documents_;
    void* multi_; // CURLM, kept out of this header
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId nextId_ = 1;
};

} // namespace engine
