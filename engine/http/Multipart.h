#pragma once

#include "engine/http/HttpClient.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MultipartPart {
    std::string fieldName;
    std::string fileName;
    std::string contentType;
    std::string content;
    bool operator==(const MultipartPart&) const = default;
};

// Builds a multipart/form-data body and the request headers that go with it.
class MultipartBody {
  public:
    MultipartBody();

    // A request header sent with the body. Refused (false) when the name or value could
    // break the header block: a line break, or a name that is empty or holds a colon.
    bool addHeader(std::string name, std::string value);
    // A file field holding the file's bytes as they are now. Refused when a name holds a line
    // break or a double quote (they would end the part's header early), when the content type
    // holds a line break, or when the file cannot be read.
    bool addFile(std::string fieldName, const std::filesystem::path& path, std::string contentType,
                 std::string fileName);

    std::string body() const;
    // The added headers and the multipart content type with its boundary.
    HttpHeaders headers() const;
    const std::vector<MultipartPart>& parts() const { return parts_; }

  private:
    void chooseBoundary();

    std::string boundary_;
    HttpHeaders headers_;
    std::vector<MultipartPart> parts_;
};

// The boundary of a "multipart/form-data; boundary=..." content type.
std::optional<std::string> multipartBoundary(std::string_view contentType);
// The parts of a multipart body; nothing when the body does not have that form.
std::optional<std::vector<MultipartPart>> parseMultipart(std::string_view body, std::string_view boundary);

} // namespace engine
