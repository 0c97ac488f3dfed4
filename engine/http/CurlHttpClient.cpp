/*
 * Runs HTTP requests and downloads to memory through one libcurl multi handle. request and
 * download both go through start, which files a Transfer under a new id; pump then advances the
 * transfers, collects results and only afterwards runs callbacks, ending each transfer in finish.
 * Callbacks may start or cancel transfers, so pump works from lists of ids and looks each one up
 * again. A transfer with failure set is not in the multi handle, which is why the removals test
 * for it.
 */
#include "engine/http/CurlHttpClient.h"

#include <curl/curl.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Holds the buffers that curl keeps pointers to while a transfer runs. It lives behind a
// unique_ptr, so their addresses stay put when ownership moves.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string requestBody;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
    ReplyCallback onReply;
    std::string fileName;
    DownloadCallback onEvent;
    bool beganSent = false;
    // Set when the transfer could not start; delivered at the next pump.
    std::optional<HttpReply> failure;

    ~Transfer() {
        // The easy handle goes before the header list it refers to. It must already be out of the
        // multi handle by now.
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

size_t appendReceived(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    // Returning any other count would make curl abort the transfer with a write error.
    return size * count;
}

// Only the address and the protocol limit decide the result; a transfer must not start without
// either. body, headers, errorText and received must outlive the transfer, as curl keeps pointers
// to them.
bool configure(CURL* easy, const HttpRequest& request, std::string& body, curl_slist*& headers,
               char* errorText, std::string& received) {
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Keeps curl from using signals for its timeouts, which could disturb the rest of the program.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendReceived);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // With 0 or less, curl's default of no overall time limit stays.
    if (request.timeoutMs > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // Setting the post fields below already makes this a POST; other methods, such as PUT,
        // replace just the verb and still send the body.
        if (request.method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // curl does not copy POSTFIELDS, so the body is kept in the transfer. The explicit size
        // lets it contain zero bytes.
        body = request.body;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    }

    for (const HttpHeader& header : request.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        // curl copies the line, so the local string may go.
        headers = curl_slist_append(headers, line.c_str());
    }
    // Without this curl waits for a "100 Continue" that small servers never send.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return ok;
}

} // namespace

CurlHttpClient::CurlHttpClient(DocumentsFolder documents) : documents_(std::move(documents)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Handles leave the multi handle first, then are freed with their transfers, and only then do
    // the multi handle and curl's global state go.
    for (auto& [id, transfer] : transfers_) {
        if (transfer->easy && !transfer->failure)
            curl_multi_remove_handle(multi_, transfer->easy);
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

RequestId CurlHttpClient::request(HttpRequest request, ReplyCallback onReply) {
    return start(std::move(request), {}, std::move(onReply), {});
}

RequestId CurlHttpClient::download(HttpRequest request, std::string fileName, DownloadCallback onEvent) {
    return start(std::move(request), std::move(fileName), {}, std::move(onEvent));
}

RequestId CurlHttpClient::start(HttpRequest request, std::string fileName, ReplyCallback onReply,
                                DownloadCallback onEvent) {
    auto transfer = std::make_unique<Transfer>();
    transfer->onReply = std::move(onReply);
    transfer->fileName = std::move(fileName);
    transfer->onEvent = std::move(onEvent);
    // A set onEvent is what marks a download; plain requests have no file name to check.
    if (transfer->onEvent && !DocumentsFolder::isSafeName(transfer->fileName)) {
        transfer->failure = HttpReply{true, 0, "refused file name: " + transfer->fileName};
    } else if (!multi_ || !(transfer->easy = curl_easy_init()) ||
               !configure(transfer->easy, request, transfer->requestBody, transfer->headers,
                          transfer->errorText, transfer->received)) {
        transfer->failure = HttpReply{true, 0, "could not start a request to " + request.url};
    } else if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
        transfer->failure = HttpReply{true, 0, "could not start a request to " + request.url};
    }
    // A failed start gets an id too, so the caller hears of it through the callback and never from
    // inside request or download.
    RequestId id = nextId_++;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::cancel(RequestId id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end())
        return;
    if (found->second->easy && !found->second->failure)
        curl_multi_remove_handle(multi_, found->second->easy);
    // Dropped without a callback. If pump has already collected its result, finish finds no entry
    // and does nothing.
    transfers_.erase(found);
}

void CurlHttpClient::pump() {
    // Work started by the callbacks below waits for the next pump.
    const RequestId firstNew = nextId_;
    std::vector<RequestId> began;
    std::vector<std::pair<RequestId, HttpReply>> done;
    for (auto& [id, transfer] : transfers_) {
        // A download that could not start is put on both lists, so it still reports began before
        // ended.
        if (transfer->onEvent && !transfer->beganSent)
            began.push_back(id);
        if (transfer->failure)
            done.emplace_back(id, *transfer->failure);
    }

    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    // Results are copied out here because removing a handle from curl invalidates its message;
    // finish does that later.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        for (auto& [id, transfer] : transfers_) {
            if (transfer->easy != message->easy_handle)
                continue;
            HttpReply reply;
            if (message->data.result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
                // Any HTTP answer counts as a reply without error, even a 404; isError means that
                // no complete answer arrived.
                reply = {false, static_cast<int>(status), std::move(transfer->received)};
            } else {
                // The error buffer has the more specific text but can be empty, in which case
                // curl's general wording for the code is used.
                std::string detail =
                    transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(message->data.result);
                reply = {true, 0, std::move(detail)};
            }
            done.emplace_back(id, std::move(reply));
            break;
        }
    }

    for (RequestId id : began) {
        auto found = transfers_.find(id);
        if (found == transfers_.end() || id >= firstNew)
            continue;
        found->second->beganSent = true;
        DownloadEvent event(DownloadPhase::began, found->second->fileName, {}, documents_);
        // A copy, because the callback may cancel this download and so destroy the transfer that
        // holds the original.
        DownloadCallback onEvent = found->second->onEvent;
        onEvent(event);
    }
    for (auto& [id, reply] : done)
        finish(id, std::move(reply));
}

void CurlHttpClient::finish(RequestId id, HttpReply reply) {
    auto found = transfers_.find(id);
    if (found == transfers_.end())
        return; // cancelled by an earlier callback of this pump
    // Taken out of the map before the callback runs, so cancelling this id from inside it finds
    // nothing and busy no longer counts it, while the local pointer keeps the callback alive.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    if (transfer->easy && !transfer->failure)
        curl_multi_remove_handle(multi_, transfer->easy);
    if (transfer->onEvent) {
        DownloadEvent event(DownloadPhase::ended, transfer->fileName, std::move(reply), documents_);
        transfer->onEvent(event);
    } else {
        transfer->onReply(reply);
    }
}

} // namespace engine
