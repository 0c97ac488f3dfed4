#pragma once

#include "engine/Files.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};
using HttpHeaders = std::vector<HttpHeader>;

struct HttpRequest {
    std::string method = "GET";
    std::string url{};
    HttpHeaders headers{};
    std::string body{};
    // Whole-transfer limit in milliseconds; 0 leaves the request without a limit of its own.
    long long timeoutMs = 0;
};

struct HttpReply {
    // No reply came: no connection, a time-out, a broken transfer. Then status is 0 and body
    // tells what went wrong.
    bool isError = false;
    int status = 0;
    std::string body{};
};

enum class DownloadPhase { began, ended };

// What a download's callback is told. The target file changes only when the callback of the
// "ended" phase calls accept(); a failed, rejected or unaccepted download leaves it as it was.
class DownloadEvent {
  public:
    DownloadEvent(DownloadPhase phase, std::string fileName, HttpReply reply, DocumentsFolder documents);

    DownloadPhase phase;
    std::string fileName;
    bool isError;
    int status;
    // "ended": the downloaded content, or the description of the error.
    std::string body{};

    // Moves the content into the target file atomically; true once the file holds it. Only an
    // "ended" event with a success status can be accepted: an error page never replaces a file.
    bool accept();
    bool accepted() const { return accepted_; }

  private:
    DocumentsFolder documents_;
    bool accepted_ = false;
};

using RequestId = unsigned long long;

// The one HTTP client of the app. Calls return at once; callbacks run only inside pump(), on
// the thread that calls it (the event loop), never inside request() or download() themselves.
// A callback may start or cancel requests.
class HttpClient {
  public:
    using ReplyCallback = std::function<void(const HttpReply&)>;
    using DownloadCallback = std::function<void(DownloadEvent&)>;

    virtual ~HttpClient() = default;

    virtual RequestId request(HttpRequest request, ReplyCallback onReply) = 0;
    // Fetches the address for a file of the documents folder: a "began" event, then one "ended"
    // event. A name the documents folder refuses ends at once with an error.
    virtual RequestId download(HttpRequest request, std::string fileName, DownloadCallback onEvent) = 0;
    // Drops the request; its callback never runs again. Unknown or finished ids are ignored.
    virtual void cancel(RequestId id) = 0;
    // Advances transfers and runs the callbacks that are due. Never blocks.
    virtual void pump() = 0;
    // Whether anything is still to be delivered, so a loop knows to keep pumping.
    virtual bool busy() const = 0;
};

// Reply statuses 200 to 299.
inline bool isSuccessStatus(int status) {
    return status >= 200 && status < 300;
}

} // namespace engine
