#pragma once

#include "engine/http/HttpClient.h"
#include "hosts/test/Driver.h"

#include <chrono>
#include <thread>

// Runs the loop until the real HTTP client has handled every reply, for at most `most`.
inline void waitForReplies(testhost::Driver& driver, const engine::HttpClient& http,
                           std::chrono::seconds most = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    do {
        driver.runUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (http.busy() && std::chrono::steady_clock::now() < deadline);
    driver.runUntilIdle();
}
