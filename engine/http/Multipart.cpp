/*
 * Builds multipart/form-data bodies and reads them back. addHeader and addFile collect checked
 * headers and parts; body() then writes each part after a delimiter line made from boundary_, and
 * headers() announces the same boundary, so take both after the last addFile, which may change it.
 * In the other direction, multipartBoundary gets the boundary from a content type and
 * parseMultipart cuts the body at it. The parser relies on the CRLF layout that body() writes and
 * returns no parts at all when a delimiter, a header line or a part's end is malformed.
 */
#include "engine/http/Multipart.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace engine {

namespace {

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool isSafePartName(std::string_view name) {
    return !holdsLineBreak(name) && name.find('"') == name.npos;
}

std::string randomBoundary() {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string boundary = "----VeltranoFormBoundary";
    // sizeof counts the terminating zero, so 36 digits give 37 and the highest index is 35; the
    // distribution includes both ends.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kDigits) - 2);
    for (int i = 0; i < 24; ++i)
        boundary += kDigits[pick(random)];
    return boundary;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must match first, because this form of std::equal reads as many characters from b
    // as a has. The casts keep negative char values away from tolower, which is undefined for
    // them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The value of `name="..."` or `name=token` among the parameters of a header value.
std::optional<std::string> headerParameter(std::string_view value, std::string_view name) {
    // Tries the text after each semicolon in turn. For "filename" in `form-data; name="a";
    // filename="b"`, the first round sees the key "name" and moves on, the second returns b.
    // Stepping past the semicolon with ++at is what lets the search advance.
    std::size_t at = 0;
    while ((at = value.find(';', at)) != value.npos) {
        std::string_view rest = trim(value.substr(++at));
        std::size_t equals = rest.find('=');
        if (equals == rest.npos || !equalsIgnoringCase(trim(rest.substr(0, equals)), name))
            continue;
        std::string_view raw = trim(rest.substr(equals + 1));
        if (!raw.empty() && raw.front() == '"') {
            std::size_t close = raw.find('"', 1);
            if (close == raw.npos)
                return std::nullopt;
            return std::string(raw.substr(1, close - 1));
        }
        return std::string(raw.substr(0, raw.find(';')));
    }
    return std::nullopt;
}

} // namespace

MultipartBody::MultipartBody() : boundary_(randomBoundary()) {}

bool MultipartBody::addHeader(std::string name, std::string value) {
    // A colon in the name would shift where the name ends and the value begins.
    if (name.empty() || name.find(':') != name.npos || holdsLineBreak(name) || holdsLineBreak(value))
        return false;
    headers_.push_back({std::move(name), std::move(value)});
    return true;
}

bool MultipartBody::addFile(std::string fieldName, const std::filesystem::path& path, std::string contentType,
                            std::string fileName) {
    if (!isSafePartName(fieldName) || !isSafePartName(fileName) || holdsLineBreak(contentType))
        return false;
    // The content is read before anything is stored, so a failed read leaves the parts and the
    // boundary unchanged.
    auto content = readWholeFile(path);
    if (!content)
        return false;
    parts_.push_back(
        {std::move(fieldName), std::move(fileName), std::move(contentType), std::move(*content)});
    chooseBoundary();
    return true;
}

// A boundary that turns up inside a part would cut it short, so pick another.
void MultipartBody::chooseBoundary() {
    auto clashes = [this] {
        // Looks through all parts, not just the newest, since a freshly drawn boundary could also
        // occur in an earlier one.
        return std::any_of(parts_.begin(), parts_.end(), [this](const MultipartPart& part) {
            return part.content.find(boundary_) != std::string::npos;
        });
    };
    while (clashes())
        boundary_ = randomBoundary();
}

std::string MultipartBody::body() const {
    std::string body;
    for (const MultipartPart& part : parts_) {
        body += "--" + boundary_ + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + part.fieldName + "\"; filename=\"" +
                part.fileName + "\"\r\n";
        if (!part.contentType.empty())
            body += "Content-Type: " + part.contentType + "\r\n";
        body += "\r\n";
        body += part.content;
        body += "\r\n";
    }
    // The closing delimiter has two extra dashes. Without parts it is the whole body, which
    // parseMultipart reads as an empty list.
    body += "--" + boundary_ + "--\r\n";
    return body;
}

HttpHeaders MultipartBody::headers() const {
    // Works on a copy, so repeated calls do not pile up Content-Type entries in headers_.
    HttpHeaders headers = headers_;
    headers.push_back({"Content-Type", "multipart/form-data; boundary=" + boundary_});
    return headers;
}

std::optional<std::string> multipartBoundary(std::string_view contentType) {
    std::string_view type = trim(contentType.substr(0, contentType.find(';')));
    if (!equalsIgnoringCase(type, "multipart/form-data"))
        return std::nullopt;
    auto boundary = headerParameter(contentType, "boundary");
    if (!boundary || boundary->empty())
        return std::nullopt;
    return boundary;
}

std::optional<std::vector<MultipartPart>> parseMultipart(std::string_view body, std::string_view boundary) {
    const std::string delimiter = "--" + std::string(boundary);
    if (body.substr(0, delimiter.size()) != delimiter)
        return std::nullopt;
    std::vector<MultipartPart> parts;
    std::size_t at = delimiter.size();
    while (true) {
        // Here at stands just behind a delimiter: two dashes end the body, a line break starts
        // another part. A body that stops here yields an empty substr and is refused.
        if (body.substr(at, 2) == "--")
            return parts;
        if (body.substr(at, 2) != "\r\n")
            return std::nullopt;
        at += 2;
        std::size_t headerEnd = body.find("\r\n\r\n", at);
        if (headerEnd == body.npos)
            return std::nullopt;
        MultipartPart part;
        std::string_view headerBlock = body.substr(at, headerEnd - at);
        while (!headerBlock.empty()) {
            // The last header line has no line break left in the block, so find gives npos and
            // both min calls clamp to what remains. In "A: 1\r\nB: 2" the first round removes 6
            // characters, the second the remaining 4.
            std::size_t lineEnd = std::min(headerBlock.find("\r\n"), headerBlock.size());
            std::string_view line = headerBlock.substr(0, lineEnd);
            headerBlock.remove_prefix(std::min(lineEnd + 2, headerBlock.size()));
            std::size_t colon = line.find(':');
            if (colon == line.npos)
                return std::nullopt;
            std::string_view name = trim(line.substr(0, colon));
            std::string_view value = trim(line.substr(colon + 1));
            if (equalsIgnoringCase(name, "Content-Disposition")) {
                part.fieldName = headerParameter(value, "name").value_or("");
                part.fileName = headerParameter(value, "filename").value_or("");
            } else if (equalsIgnoringCase(name, "Content-Type")) {
                part.contentType = std::string(value);
            }
        }
        std::size_t contentStart = headerEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not to the content, so
        // content ending in its own line break keeps it.
        std::size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == body.npos)
            return std::nullopt;
        part.content = std::string(body.substr(contentStart, next - contentStart));
        parts.push_back(std::move(part));
        // Skips the line break and the delimiter. With boundary X and the body "--X\r\nA:
        // b\r\n\r\nhi\r\n--X--", next is 15 and at becomes 15 + 2 + 3 = 20, where the closing
        // dashes stand.
        at = next + 2 + delimiter.size();
    }
}

} // namespace engine
