#pragma once

#include "engine/TableStore.h"

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// A table of 5000 entries, big enough that writing it takes a while; mark tells two apart.
inline engine::Json bigTable(int mark) {
    engine::Json table = engine::Json::object();
    for (int i = 0; i < 5000; ++i)
        table["Q" + std::to_string(i)] = (i + mark) % 5 + 1;
    table["mark"] = mark;
    return table;
}

// Writes the two tables by turns in a child process and kills it after the delay, as a phone
// that dies at that moment. False when the child could not be started.
inline bool killWriterAfter(const engine::TableStore& tables, std::string_view name,
                            const engine::Json& first, const engine::Json& second,
                            std::chrono::microseconds delay) {
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        for (int i = 0;; ++i)
            tables.writeTableFile(i % 2 ? first : second, name);
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return true;
}
