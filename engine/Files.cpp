#include "engine/Files.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

bool writeFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    static thread_local std::mt19937_64 salt{std::random_device{}()};
    fs::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(salt() & 0xffffff);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fdatasync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(content).str();
}

DocumentsFolder::DocumentsFolder(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
}

bool DocumentsFolder::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> DocumentsFolder::pathOf(std::string_view name) const {
    if (!isSafeName(name))
        return std::nullopt;
    return root_ / fs::path(std::string(name));
}

std::optional<std::string> DocumentsFolder::read(std::string_view name) const {
    auto path = pathOf(name);
    if (!path)
        return std::nullopt;
    return readWholeFile(*path);
}

bool DocumentsFolder::write(std::string_view name, std::string_view content) const {
    auto path = pathOf(name);
    return path && writeFileAtomically(*path, content);
}

bool DocumentsFolder::remove(std::string_view name) const {
    auto path = pathOf(name);
    std::error_code ec;
    return path && fs::remove(*path, ec);
}

bool DocumentsFolder::exists(std::string_view name) const {
    auto path = pathOf(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool DocumentsFolder::rename(std::string_view from, std::string_view to) const {
    auto source = pathOf(from);
    auto target = pathOf(to);
    std::error_code ec;
    if (!source || !target)
        return false;
    fs::rename(*source, *target, ec);
    return !ec;
}

ResourceFolder::ResourceFolder(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> ResourceFolder::lookup(std::string_view name) const {
    // The folder lives on a case-sensitive file system, so an exact lookup tells a name that
    // differs only in case as missing, as on a phone.
    auto path =
        DocumentsFolder::isSafeName(name) ? std::optional(root_ / fs::path(std::string(name))) : std::nullopt;
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec))
        return std::nullopt;
    return path;
}

std::optional<std::string> ResourceFolder::read(std::string_view name) const {
    auto path = lookup(name);
    if (!path)
        return std::nullopt;
    return readWholeFile(*path);
}

} // namespace engine
