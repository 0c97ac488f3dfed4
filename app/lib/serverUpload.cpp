/*
 * Builds the request that uploads a stored file and sorts the server's reply into an outcome.
 * Sending happens between the two calls and is left to the caller.
 */
#include "app/lib/serverUpload.h"

#include "engine/http/Multipart.h"

namespace app {

std::optional<engine::HttpRequest> fileUploadRequest(const engine::DocumentsFolder& documents,
                                                     std::string url, std::string_view storedName,
                                                     std::string_view sentName) {
    // A name without a path, or a header or file the body won't take, yields no request at all.
    const std::optional<std::filesystem::path> path = documents.pathOf(storedName);
    engine::MultipartBody body;
    if (!path || !body.addHeader("Customer-Header", "Custom Header Value") ||
        !body.addFile("myfile", *path, "application/json", std::string(sentName)))
        return std::nullopt;
    engine::HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers = body.headers();
    request.body = body.body();
    return request;
}

// A transport error is checked first. A success status alone isn't enough: a body of exactly
// "Error" still counts as refused.
UploadOutcome uploadOutcome(const engine::HttpReply& reply) {
    if (reply.isError)
        return UploadOutcome::networkError;
    if (!engine::isSuccessStatus(reply.status) || reply.body == "Error")
        return UploadOutcome::refused;
    return UploadOutcome::done;
}

} // namespace app
