/*
 * Ties a randomly named directory to an object's lifetime, from constructor to destructor.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("veltrano-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // Failure to remove is swallowed here, as an exception leaving a destructor would
        // terminate the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Copies would share one path, and the first destroyed would delete the other's folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
