#pragma once

#include "app/lib/ConverterFiles.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A resource folder the test writes paper texts into (or copies fixtures into), a documents
// folder for the banks, and the console lines and alerts the converters give.
class ConverterRig {
  public:
    ConverterRig()
        : resources(resourceFolder.path()), documents(documentsFolder.path()), tables(documents),
          console([this](std::string_view line) { printed.emplace_back(line); }) {}

    app::ConverterFiles files(app::QuestionList* aaa = nullptr) {
        return app::ConverterFiles{resources, tables, console,
                                   [this](const std::string& title, const std::string& message,
                                          const std::vector<std::string>& buttons) {
                                       alerts.push_back(title + " | " + message + " | " + buttons.at(0));
                                   },
                                   aaa};
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(resourceFolder.path() / name, std::ios::binary) << text;
    }

    // Copies the fixture `tests/<folder>/fixtures/<name>` into the resource folder.
    void copyFixture(const std::string& folder, const std::string& name) {
        std::filesystem::copy_file(fixturePath(folder, name), resourceFolder.path() / name);
    }

    static std::filesystem::path fixturePath(const std::string& folder, const std::string& name) {
        return std::filesystem::path(VELTRANO_SOURCE_DIR) / "tests" / folder / "fixtures" / name;
    }

    static engine::Json fixtureJson(const std::string& folder, const std::string& name) {
        std::ifstream in(fixturePath(folder, name));
        return engine::Json::parse(in);
    }

    // A paper of `count` questions "題" with options 甲 to 丁.
    static std::string paperOf(std::size_t count) {
        std::string paper;
        for (std::size_t i = 1; i <= count; ++i)
            paper += std::to_string(i) + ".題\n(A)甲(B)乙(C)丙(D)丁\n";
        return paper;
    }

    // R of every record of the bank, "-" where there is none.
    std::vector<std::string> answers(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& record : bank(name))
            found.push_back(record.value("R", "-"));
        return found;
    }

    engine::Json bank(const std::string& name) const {
        return tables.readTableFile(name + ".json").value_or(nullptr);
    }

    TempFolder resourceFolder;
    TempFolder documentsFolder;
    engine::ResourceFolder resources;
    engine::DocumentsFolder documents;
    engine::TableStore tables;
    engine::Console console;
    std::vector<std::string> printed;
    std::vector<std::string> alerts;
};
