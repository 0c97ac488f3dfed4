#pragma once

#include "support/AppRig.h"

#include <filesystem>
#include <string>
#include <vector>

// A test host with an app context over a documents folder: a fresh one, or the folder of an
// earlier rig to launch again over the same store. Set the host's screen and platform, the
// native models' host side and the config before starting up.
struct StartupRig : AppRig {
    explicit StartupRig(std::filesystem::path root = {}) : AppRig(Pictures::none, std::move(root)) {
        engine.runtime.scenes().addShownListener([this](const std::string& name) { shown.push_back(name); });
    }

    // Scenes in the order they were shown.
    std::vector<std::string> shown;

    bool hasFile(std::string_view name) const { return documents.exists(name); }
};
