#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The app's own writable folder. Every name is relative to it; a name that could leave the
// folder ("..", a backslash, a leading "/") is refused, so no outside text reaches another path.
class DocumentsFolder {
  public:
    explicit DocumentsFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    static bool isSafeName(std::string_view name);
    // The full path of a safe name, or nothing.
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;

    std::optional<std::string> read(std::string_view name) const;
    // Replaces the file atomically: a temporary file in the same folder, flushed, renamed over
    // the target, the folder flushed. A crash at any moment leaves the old or the new content,
    // never a mix, and a power cut after the write keeps the new one. A file that already holds
    // exactly these bytes is left alone, so an unchanged key or table costs no flush.
    bool write(std::string_view name, std::string_view content) const;
    // How many writes reached the disk through this folder (unchanged files not counted).
    std::size_t flushedWrites() const { return flushedWrites_; }
    bool remove(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Moves a file aside under a new name of the same folder (used to keep damaged tables).
    bool rename(std::string_view from, std::string_view to) const;
    // Removes the temporary files that writes cut short by the end of the program left behind
    // (anywhere in the folder), and nothing else. For start-up, before anything is written.
    void removeTemporaryFiles() const;

  private:
    std::filesystem::path root_;
    mutable std::size_t flushedWrites_ = 0;
};

// The read-only folder of pictures, sounds and data that ships with the app.
class ResourceFolder {
  public:
    explicit ResourceFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The path of a resource whose name matches exactly, case included; nothing when missing.
    std::optional<std::filesystem::path> lookup(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

// Writes a file atomically (temporary file, flush, rename, flush of the folder). Shared by the
// folders above. False when the new content may not have reached the disk.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

} // namespace engine
