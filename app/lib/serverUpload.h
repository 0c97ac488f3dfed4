#pragma once

#include "engine/Files.h"
#include "engine/http/HttpClient.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// A POST of one documents file to an upload script of the bank server: a multipart body with
// the file field "myfile" (application/json, named `sentName`) and the header the scripts ask
// for. Nothing when the file cannot be read or a name could break the body.
std::optional<engine::HttpRequest> fileUploadRequest(const engine::DocumentsFolder& documents,
                                                     std::string url, std::string_view storedName,
                                                     std::string_view sentName);

enum class UploadOutcome { networkError, refused, done };
// Done only on a success status whose text is not "Error".
UploadOutcome uploadOutcome(const engine::HttpReply& reply);

} // namespace app
