#pragma once

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

// A stand-in for the bank server on loopback: corrections, share codes, shared banks, usage
// counts and backups, kept in a data folder.
struct BankServerOptions {
    std::filesystem::path data;
    std::optional<std::filesystem::path> corrections;
    // Faults for tests, applied to every request: wait first, answer with this status, or send
    // a body that reads as neither JSON nor a number.
    long long stallMs = 0;
    int failStatus = 0;
    bool brokenBody = false;
    // The code service answers with this text instead of a new code.
    std::optional<std::string> countReply;
};

class BankServer {
  public:
    BankServer(BankServerOptions options, std::FILE* log);

    void install(httplib::Server& server);
    // Wakes stalled requests so the server can stop at once.
    void stop();

    // The names the server keeps files under; anything else could leave the data folder.
    static bool isShareCode(const std::string& code);
    static bool isBackupId(const std::string& id);

  private:
    std::string nextShareCode();
    void writeLog(std::string line);

    BankServerOptions options_;
    std::FILE* log_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, long long> usageCounts_;
};
