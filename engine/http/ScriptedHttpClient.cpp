/*
 * Plays scripted HTTP replies from a queue, without a network. request() and download() both go
 * through enqueue(), which logs the request, settles its reply and due time at once and adds it to
 * pending_; pump() later runs the callbacks whose time has come on the clock nowMs_. Since the
 * reply is fixed on queuing, setReply() has to come before the request it should answer.
 */
#include "engine/http/ScriptedHttpClient.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<std::string> ScriptedHttpClient::LoggedRequest::header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        // The four-iterator form compares lengths too, so "Content" does not match "Content-Type".
        if (std::equal(name.begin(), name.end(), header.name.begin(), header.name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return header.value;
    }
    return std::nullopt;
}

ScriptedHttpClient::ScriptedHttpClient(DocumentsFolder documents, std::function<long long()> nowMs)
    : documents_(std::move(documents)), nowMs_(std::move(nowMs)) {}

void ScriptedHttpClient::setReply(std::string url, Reply reply) {
    replies_[std::move(url)] = std::move(reply);
}

RequestId ScriptedHttpClient::request(HttpRequest request, ReplyCallback onReply) {
    return enqueue(std::move(request), {}, std::move(onReply), {});
}

RequestId ScriptedHttpClient::download(HttpRequest request, std::string fileName, DownloadCallback onEvent) {
    return enqueue(std::move(request), std::move(fileName), {}, std::move(onEvent));
}

RequestId ScriptedHttpClient::enqueue(HttpRequest request, std::string fileName, ReplyCallback onReply,
                                      DownloadCallback onEvent) {
    // Logged before the outcome is chosen, so refused, unreachable and timed-out requests appear
    // in requests() as well. The fields are copied because request and fileName are still needed
    // below.
    LoggedRequest logged{request.method, request.url, request.headers, request.body, request.timeoutMs,
                         fileName,       {}};
    if (auto type = logged.header("Content-Type")) {
        if (auto boundary = multipartBoundary(*type))
            logged.parts = parseMultipart(request.body, *boundary).value_or(std::vector<MultipartPart>{});
    }
    log_.push_back(std::move(logged));

    const long long now = nowMs_();
    // Due now unless a branch below sets a later time, so a refused name or an unknown address is
    // answered by the next pump().
    Pending pending{nextId_++, now, {}, std::move(onReply), std::move(fileName), std::move(onEvent)};
    auto scripted = replies_.find(request.url);
    if (pending.onEvent && !DocumentsFolder::isSafeName(pending.fileName)) {
        pending.reply = {true, 0, "refused file name: " + pending.fileName};
    } else if (scripted == replies_.end()) {
        pending.reply = {true, 0, "could not connect to " + request.url};
    } else if (request.timeoutMs > 0 && scripted->second.delayMs > request.timeoutMs) {
        // With now at 1000, a limit of 200 and a delay of 500, the error falls due at 1200. A
        // delay of exactly 200 still gets its reply.
        pending.dueMs = now + request.timeoutMs;
        pending.reply = {true, 0, "timed out after " + std::to_string(request.timeoutMs) + " ms"};
    } else {
        const Reply& reply = scripted->second;
        pending.dueMs = now + reply.delayMs;
        pending.reply =
            reply.isError ? HttpReply{true, 0, reply.body} : HttpReply{false, reply.status, reply.body};
    }
    pending_.push_back(std::move(pending));
    return pending_.back().id;
}

void ScriptedHttpClient::cancel(RequestId id) {
    std::erase_if(pending_, [id](const Pending& pending) { return pending.id == id; });
}

std::optional<long long> ScriptedHttpClient::nextDueMs() const {
    std::optional<long long> earliest;
    for (const Pending& pending : pending_) {
        // A "began" still to be told is due at once.
        long long due =
            pending.onEvent && !pending.beganSent ? std::min(pending.dueMs, nowMs_()) : pending.dueMs;
        if (!earliest || due < *earliest)
            earliest = due;
    }
    return earliest;
}

void ScriptedHttpClient::pump() {
    // Requests made by the callbacks below wait for the next pump, so a callback that asks
    // again cannot keep this one running forever.
    const RequestId firstNew = nextId_;
    while (true) {
        auto began = std::find_if(pending_.begin(), pending_.end(), [firstNew](const Pending& p) {
            return p.onEvent && !p.beganSent && p.id < firstNew;
        });
        if (began == pending_.end())
            break;
        began->beganSent = true;
        DownloadEvent event(DownloadPhase::began, began->fileName, {}, documents_);
        // Copied because the callback may start or cancel requests, which can move or erase the
        // entry that began points to. For the same reason beganSent is set before the call and the
        // search restarts after it.
        DownloadCallback onEvent = began->onEvent;
        onEvent(event);
    }
    const long long now = nowMs_();
    while (true) {
        auto due = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            // The strict comparison keeps queue order among equal times: entries due at 30, 10 and
            // 10 are delivered second, third, first.
            if (it->id < firstNew && it->dueMs <= now && (due == pending_.end() || it->dueMs < due->dueMs))
                due = it;
        }
        if (due == pending_.end())
            break;
        // Taken out of the queue before its callback runs, so the callback can change pending_
        // freely, and cancelling its own id finds nothing.
        Pending done = std::move(*due);
        pending_.erase(due);
        if (done.onEvent) {
            DownloadEvent event(DownloadPhase::ended, done.fileName, std::move(done.reply), documents_);
            done.onEvent(event);
        } else {
            done.onReply(done.reply);
        }
    }
}

} // namespace engine
