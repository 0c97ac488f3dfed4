/*
 * Forks and execs a server program for one test, learns its port from the line it prints on
 * standard output, and ends it on destruction. The constructor blocks until readPort has the port
 * or gives up, so a test can check port() right away and then build addresses with url(). pid_
 * ties start and stop together: a positive value means there is a child to signal and reap, and
 * stop() sets it back to -1, so the destructor does nothing after a stop() made by hand.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The built bank-server program, started on a free loopback port for one test and stopped with
// it. Its request log goes to a file so that its output pipe never fills.
class BankServerProcess {
  public:
    BankServerProcess(const std::filesystem::path& data, std::vector<std::string> options = {}) {
        const char* binDir = std::getenv("VELTRANO_BIN_DIR");
        std::string program = std::string(binDir ? binDir : ".") + "/bank-server";
        logFile_ = data / "requests.log";
        std::vector<std::string> args = {program, "--data", data.string(), "--log", logFile_.string()};
        args.insert(args.end(), options.begin(), options.end());

        int out[2];
        if (::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            // execv wants a null-terminated array of mutable char pointers; these point into args,
            // which must stay unchanged until the call.
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // With the parent's write end closed, a child that exits early, for instance with 127
        // because execv failed, gives end of file here, and the port is 0 without waiting out the
        // deadline.
        port_ = readPort(out[0]);
        ::close(out[0]);
    }

    ~BankServerProcess() { stop(); }
    BankServerProcess(const BankServerProcess&) = delete;
    BankServerProcess& operator=(const BankServerProcess&) = delete;

    // 0 when the server did not come up.
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    const std::filesystem::path& logFile() const { return logFile_; }

    void stop() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // WNOHANG gives 0 only while the child still runs.
        while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
    }

  private:
    // Reads "bank-server listening on 127.0.0.1:PORT", waiting at most five seconds.
    static int readPort(int fd) {
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // One read may bring only part of the line, and the time left is worked out anew on each
        // turn, so the limit covers the whole line.
        while (line.find('\n') == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd waiting{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                return 0;
            char buffer[256];
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                return 0;
            line.append(buffer, static_cast<std::size_t>(n));
        }
        auto colon = line.rfind(':');
        return colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    }

    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path logFile_;
};
