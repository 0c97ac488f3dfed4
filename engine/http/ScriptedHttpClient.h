#pragma once

#include "engine/http/HttpClient.h"
#include "engine/http/Multipart.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A client for tests: every address gets the reply it was given, after a delay measured on the
// clock it is handed (so a virtual clock drives it), and every request is logged.
class ScriptedHttpClient : public HttpClient {
  public:
    struct Reply {
        bool isError = false;
        int status = 200;
        std::string body{};
        long long delayMs = 0;
    };

    struct LoggedRequest {
        std::string method;
        std::string url;
        HttpHeaders headers;
        std::string body{};
        long long timeoutMs = 0;
        // The name of the documents file for a download, empty for a plain request.
        std::string fileName;
        // The parts of a multipart/form-data body; empty for any other body.
        std::vector<MultipartPart> parts;

        // The value of the first header of that name (case ignored), or nothing.
        std::optional<std::string> header(std::string_view name) const;
    };

    ScriptedHttpClient(DocumentsFolder documents, std::function<long long()> nowMs);

    // The reply for an exact address; replaces an earlier one. An address without a reply
    // answers with a connection error.
    void setReply(std::string url, Reply reply);
    const std::vector<LoggedRequest>& requests() const { return log_; }
    void clearRequests() { log_.clear(); }

    RequestId request(HttpRequest request, ReplyCallback onReply) override;
    RequestId download(HttpRequest request, std::string fileName, DownloadCallback onEvent) override;
    void cancel(RequestId id) override;
    void pump() override;
    bool busy() const override { return !pending_.empty(); }
    // The clock time at which the next reply falls due, so a virtual clock can stop there.
    std::optional<long long> nextDueMs() const;

  private:
    struct Pending {
        RequestId id;
        long long dueMs;
        HttpReply reply;
        ReplyCallback onReply;
        std::string fileName;
        DownloadCallback onEvent;
        bool beganSent = false;
    };

    RequestId enqueue(HttpRequest request, std::string fileName, ReplyCallback onReply,
                      DownloadCallback onEvent);

    DocumentsFolder documents_;
    std::function<long long()> nowMs_;
    std::map<std::string, Reply> replies_;
    std::vector<LoggedRequest> log_;
    std::vector<Pending> pending_;
    RequestId nextId_ = 1;
};

} // namespace engine
