// bank-server: the stand-in bank server on 127.0.0.1, for `make run` and the tests.
//   bank-server [--port N] [--data DIR] [--corrections FILE] [--log FILE]
//               [--stall-ms MS] [--status CODE] [--broken-body] [--count-reply TEXT]
// Prints "bank-server listening on 127.0.0.1:PORT" once it takes requests; stops on SIGINT or
// SIGTERM. Without --data it keeps its files in a temporary folder, removed when it stops.
#include "BankServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <httplib.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

struct CommandLine {
    BankServerOptions options;
    int port = 0;
    std::optional<std::string> logFile;
};

std::optional<long long> wholeNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 12)
        return std::nullopt;
    return std::stoll(text);
}

std::optional<CommandLine> parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--broken-body") {
            line.options.brokenBody = true;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        std::string value = argv[++i];
        std::optional<long long> number = wholeNumber(value);
        if (option == "--port" && number && *number <= 65535)
            line.port = static_cast<int>(*number);
        else if (option == "--data")
            line.options.data = value;
        else if (option == "--corrections")
            line.options.corrections = value;
        else if (option == "--count-reply")
            line.options.countReply = value;
        else if (option == "--log")
            line.logFile = value;
        else if (option == "--stall-ms" && number)
            line.options.stallMs = *number;
        else if (option == "--status" && number && *number >= 100 && *number <= 599)
            line.options.failStatus = static_cast<int>(*number);
        else
            return std::nullopt;
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    auto line = parse(argc, argv);
    if (!line) {
        std::fprintf(stderr, "usage: bank-server [--port N] [--data DIR] [--corrections FILE] [--log FILE] "
                             "[--stall-ms MS] [--status CODE] [--broken-body] [--count-reply TEXT]\n");
        return 2;
    }
    std::filesystem::path temporary;
    if (line->options.data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bank-server-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("bank-server: temporary folder");
            return 1;
        }
        temporary = line->options.data = pattern;
    }
    std::FILE* log = stdout;
    if (line->logFile && !(log = std::fopen(line->logFile->c_str(), "a"))) {
        std::perror("bank-server: log file");
        return 1;
    }

    // The signals are taken by one thread, so that the server stops cleanly and the temporary
    // folder goes with it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    BankServer bank(line->options, log);
    httplib::Server server;
    server.set_keep_alive_timeout(1);
    server.set_payload_max_length(16 * 1024 * 1024);
    bank.install(server);
    int port = line->port == 0 ? server.bind_to_any_port("127.0.0.1")
                               : (server.bind_to_port("127.0.0.1", line->port) ? line->port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "bank-server: cannot listen on 127.0.0.1:%d\n", line->port);
        return 1;
    }
    std::printf("bank-server listening on 127.0.0.1:%d\n", port);
    std::fflush(stdout);

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&signals, &signal);
        bank.stop();
        server.stop();
    });
    server.listen_after_bind();
    // Ends the waiting thread also when the server stopped on its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (log != stdout)
        std::fclose(log);
    if (!temporary.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporary, ec);
    }
    return 0;
}
