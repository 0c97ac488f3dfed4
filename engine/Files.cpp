/*
 * Reads and writes whole files below two root folders. DocumentsFolder turns each name into a path
 * through pathOf, which refuses unsafe names before the disk is touched, and its writes go through
 * writeFileAtomically. That function fills a temporary file beside the target and renames it into
 * place; removeTemporaryFiles later recognises leftovers purely by the name pattern
 * temporaryPathOf produces, so the two must change together. Failures come back as false or an
 * empty optional.
 */
#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

// "<name>.tmp<pid>-<number>": unique to this process and call, in the target's folder so that
// the rename stays within one file system.
fs::path temporaryPathOf(const fs::path& path) {
    static thread_local std::mt19937_64 salt{std::random_device{}()};
    fs::path temporary = path;
    // += appends to the file name itself, where /= would start a new path component: "keys/a.json"
    // becomes something like "keys/a.json.tmp4021-77".
    temporary +=
        std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(salt() & 0xffffff);
    return temporary;
}

// Drops the digits at the end of text; false when there were none.
bool dropDigits(std::string_view& text) {
    const std::size_t size = text.size();
    while (!text.empty() && text.back() >= '0' && text.back() <= '9')
        text.remove_suffix(1);
    return text.size() < size;
}

// A file name as temporaryPathOf makes them, and nothing else.
bool isTemporaryName(std::string_view name) {
    // Parsed from the end backwards. For "a.json.tmp4021-77" this drops "77", then "-", then
    // "4021", then ".tmp", and the remaining "a.json" must not be empty. A user's "notes.tmp"
    // fails at the first step, as it does not end in digits.
    if (!dropDigits(name) || !name.ends_with('-'))
        return false;
    name.remove_suffix(1);
    if (!dropDigits(name) || !name.ends_with(kTemporaryMark))
        return false;
    name.remove_suffix(kTemporaryMark.size());
    return !name.empty();
}

// The rename lives in the folder's own entry; until the folder is flushed a power cut can bring
// the old file back. A file system that cannot flush a folder (EINVAL) has nothing to flush.
bool flushFolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The result is settled before close, which could overwrite errno.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

} // namespace

bool writeFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ec;
    // The error is not checked here: if the folder is really unusable, the open below fails and
    // reports it.
    fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = temporaryPathOf(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop advances by what was taken. Empty
        // content skips the loop and still produces an empty file.
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name pointing at incomplete content.
    ok = ok && ::fdatasync(fd) == 0;
    // close stands on the left of && so that the descriptor is released even when an earlier step
    // failed.
    ok = (::close(fd) == 0) && ok;
    // After a failed write or flush the rename is not attempted, so the old file stays untouched
    // and only the temporary one is removed.
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // A false from here comes after the rename, so readers may already see the new content
    // although the call reports failure.
    return flushFolderOf(path);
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

void DocumentsFolder::removeTemporaryFiles() const {
    std::error_code ec;
    // Paths are collected first and deleted afterwards, so the folder does not change under the
    // iterator.
    std::vector<fs::path> leftovers;
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // is_regular_file follows symbolic links, hence the separate is_symlink test that leaves
        // links alone.
        if (it->is_regular_file(ec) && !it->is_symlink(ec) && isTemporaryName(it->path().filename().string()))
            leftovers.push_back(it->path());
    }
    for (const auto& path : leftovers)
        fs::remove(path, ec);
}

bool DocumentsFolder::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // <= rather than < gives a trailing slash its own empty last part: for "a/" start becomes 2,
    // equal to the size, and the empty part is refused. "a//b" fails the same way in the middle.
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
    if (!path)
        return false;
    std::error_code ec;
    // The size comparison is the cheap test; the old content is read only when the sizes agree.
    // For a missing file ec is set and the write goes ahead.
    const auto size = fs::file_size(*path, ec);
    if (!ec && size == content.size() && fs::is_regular_file(*path, ec))
        if (auto current = readWholeFile(*path); current && *current == content)
            return true;
    if (!writeFileAtomically(*path, content))
        return false;
    ++flushedWrites_;
    return true;
}

bool DocumentsFolder::remove(std::string_view name) const {
    auto path = pathOf(name);
    std::error_code ec;
    // fs::remove tells whether something was deleted, so a missing file gives false, just like a
    // refused name.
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
    // An existing file under the target name is replaced, so a caller that wants to keep it must
    // pick a free name first, as TableStore does with its ".bad" copies.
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
    // A folder of that name counts as missing too.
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
