#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

// The built program, as CMake tells the tests where it is.
inline std::filesystem::path veltranoProgram() {
    const char* folder = std::getenv("VELTRANO_BIN_DIR");
    return std::filesystem::path(folder ? folder : ".") / "veltrano";
}

struct ProgramResult {
    int status = -1;
    std::string output; // stdout and stderr
};

// Runs the program with the arguments (already quoted for the shell), in the environment
// given as NAME=VALUE words.
inline ProgramResult runVeltrano(const std::string& arguments, const std::string& environment = "") {
    const std::string command = (environment.empty() ? "" : "env " + environment + " ") + "'" +
                                veltranoProgram().string() + "' " + arguments + " 2>&1";
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, read);
    }
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}
