/*
 * Answers quiz requests over HTTP from files in a data folder, plus usage counts held in memory.
 * install registers the handlers, each wrapped so that configured faults act around it, and a
 * logger that writes one line per request. Uploads and downloads share the same name checks, so a
 * stored file can be fetched back under its own name. One mutex guards the share code counter, the
 * usage counts, the log and the stop flag; it is not recursive, so a handler must release it
 * before calling anything that locks it.
 */
#include "BankServer.h"

#include "engine/Files.h"

#include <algorithm>
#include <chrono>
#include <httplib.h>

namespace {

namespace fs = std::filesystem;

constexpr char kJson[] = "application/json";
constexpr char kText[] = "text/plain; charset=utf-8";
// Codes handed out start above this, so every code has at least five digits.
constexpr long long kFirstCounter = 10000;
// The largest number with eight digits, the longest code isShareCode accepts.
constexpr long long kLastCode = 99999999;
constexpr std::size_t kLongestUsageKey = 64;

// Lengths count bytes, not characters. The cast keeps bytes above 0x7F from reaching the check as
// negative values.
bool allOf(const std::string& text, std::size_t least, std::size_t most, bool (*accept)(unsigned char)) {
    return text.size() >= least && text.size() <= most &&
           std::all_of(text.begin(), text.end(),
                       [accept](char c) { return accept(static_cast<unsigned char>(c)); });
}

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool isDigitOrLetter(unsigned char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "<stem>.json" with a stem that passes the check, else nothing.
std::optional<std::string> jsonStem(const std::string& fileName, bool (*isStem)(const std::string&)) {
    constexpr std::string_view suffix = ".json";
    // The bare name ".json" is refused here, so a stem has at least one character; "12345.json"
    // goes on with "12345".
    if (fileName.size() <= suffix.size() || !fileName.ends_with(suffix))
        return std::nullopt;
    std::string stem = fileName.substr(0, fileName.size() - suffix.size());
    return isStem(stem) ? std::optional(stem) : std::nullopt;
}

void serveFile(const fs::path& path, httplib::Response& response) {
    auto content = engine::readWholeFile(path);
    if (!content) {
        response.status = 404;
        response.set_content("Not Found", kText);
        return;
    }
    response.set_content(*content, kJson);
}

} // namespace

// The log stays the caller's to close and must outlive this object. Folder errors are swallowed,
// so construction goes on without the folders.
BankServer::BankServer(BankServerOptions options, std::FILE* log) : options_(std::move(options)), log_(log) {
    std::error_code ec;
    fs::create_directories(options_.data / "uploadedQuiz", ec);
    fs::create_directories(options_.data / "backup", ec);
}

bool BankServer::isShareCode(const std::string& code) {
    return allOf(code, 5, 8, isDigit);
}

bool BankServer::isBackupId(const std::string& id) {
    return allOf(id, 1, 64, isDigitOrLetter);
}

std::string BankServer::nextShareCode() {
    // Held from the read to the write, so two requests at once cannot get the same number.
    std::lock_guard lock(mutex_);
    const fs::path counterFile = options_.data / "count.txt";
    long long last = kFirstCounter;
    if (auto text = engine::readWholeFile(counterFile)) {
        try {
            // A missing file, text without a leading number or a smaller count all leave 10000,
            // making the first code 10001.
            last = std::max(kFirstCounter, std::stoll(*text));
        } catch (const std::exception&) {
        }
    }
    // The new count is stored before the code is returned, so a failed write hands out nothing.
    // The empty result also means the codes have run out, and the caller answers both with 503.
    if (last >= kLastCode || !engine::writeFileAtomically(counterFile, std::to_string(last + 1)))
        return {};
    return std::to_string(last + 1);
}

void BankServer::writeLog(std::string line) {
    // Decoded query texts may hold line breaks; one request stays one line.
    std::replace_if(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    // Keeps lines from parallel requests whole; the flush below makes each one readable while the
    // server still runs.
    std::lock_guard lock(mutex_);
    std::fprintf(log_, "%s\n", line.c_str());
    std::fflush(log_);
}

void BankServer::stop() {
    std::lock_guard lock(mutex_);
    // Set under the lock so a request between testing the flag and falling asleep cannot miss the
    // wake-up. It is never reset, so later stalls end at once too.
    stopping_ = true;
    stopped_.notify_all();
}

// The handlers capture this object, so it must outlive the server's use of them.
void BankServer::install(httplib::Server& server) {
    // Every route goes through the test faults first.
    auto route = [this](httplib::Server::Handler handler) {
        return [this, handler](const httplib::Request& request, httplib::Response& response) {
            if (options_.stallMs > 0) {
                // The wait releases the mutex while it sleeps, and the block ends before the
                // handler runs, since handlers may lock it themselves.
                std::unique_lock lock(mutex_);
                stopped_.wait_for(lock, std::chrono::milliseconds(options_.stallMs),
                                  [this] { return stopping_; });
            }
            // Returning before the handler means a forced status changes no counter and stores no
            // file. It also wins over brokenBody.
            if (options_.failStatus > 0) {
                response.status = options_.failStatus;
                response.set_content("Error", kText);
                return;
            }
            handler(request, response);
            // The handler has already run, so its effects and status stay and only the body is
            // replaced.
            if (options_.brokenBody)
                response.set_content("{\"broken", kJson);
        };
    };

    server.Get("/apps/quiz/Veltrano1/question.json",
               route([this](const httplib::Request&, httplib::Response& response) {
                   if (options_.corrections)
                       serveFile(*options_.corrections, response);
                   else
                       response.set_content("{}", kJson);
               }));

    server.Get("/apps/quiz/count.php", route([this](const httplib::Request&, httplib::Response& response) {
                   // A fixed reply leaves count.txt untouched.
                   if (options_.countReply) {
                       response.set_content(*options_.countReply, kText);
                       return;
                   }
                   std::string code = nextShareCode();
                   if (code.empty()) {
                       response.status = 503;
                       response.set_content("Error", kText);
                       return;
                   }
                   response.set_content(code, kText);
               }));

    server.Get("/apps/quiz/Halvorin/count.php",
               route([this](const httplib::Request& request, httplib::Response& response) {
                   std::string key = request.get_param_value("key");
                   // A missing key reads as empty, so both get 400.
                   if (key.empty() || key.size() > kLongestUsageKey) {
                       response.status = 400;
                       response.set_content("Error", kText);
                       return;
                   }
                   long long count = 0;
                   {
                       std::lock_guard lock(mutex_);
                       // A new key starts at zero, so its first request answers 1. The counts are
                       // not written to disk and start over with a new BankServer.
                       count = ++usageCounts_[key];
                   }
                   response.set_content(std::to_string(count), kText);
               }));

    // Both upload scripts keep the file field "myfile" under its own name, when that name is
    // one the folder serves; anything else is refused with "Error".
    auto upload = [this, route](const char* folder, bool (*isStem)(const std::string&)) {
        return route([this, folder, isStem](const httplib::Request& request, httplib::Response& response) {
            if (!request.has_file("myfile")) {
                // Refusals leave the status at its default, so a client has to read the body to
                // tell them from success.
                response.set_content("Error", kText);
                return;
            }
            httplib::MultipartFormData file = request.get_file_value("myfile");
            // The name is checked first, so only a plain stem with ".json" ever becomes part of a
            // path. For quizzes, "12345.json" is stored as uploadedQuiz/12345.json.
            if (!jsonStem(file.filename, isStem) ||
                !engine::writeFileAtomically(options_.data / folder / file.filename, file.content)) {
                response.set_content("Error", kText);
                return;
            }
            response.set_content("Uploaded " + file.filename, kText);
        });
    };
    server.Post("/apps/quiz/uploadQuiz.php", upload("uploadedQuiz", isShareCode));
    server.Post("/apps/uploadData.php", upload("backup", isBackupId));

    auto serveStored = [this, route](const char* folder, bool (*isStem)(const std::string&)) {
        return route([this, folder, isStem](const httplib::Request& request, httplib::Response& response) {
            std::string name = std::string(request.matches[1]);
            // The route pattern accepts any text without a slash, even none, so the stem check
            // decides what may be looked up.
            if (!isStem(name)) {
                response.status = 404;
                response.set_content("Not Found", kText);
                return;
            }
            serveFile(options_.data / folder / (name + ".json"), response);
        });
    };
    server.Get(R"(/apps/quiz/uploadedQuiz/([^/]*)\.json)", serveStored("uploadedQuiz", isShareCode));
    server.Get(R"(/apps/backup/([^/]*)\.json)", serveStored("backup", isBackupId));

    // Parameters are logged decoded and in key order, which may differ from the order sent. A
    // first usage request for key "ab" logs "GET /apps/quiz/Halvorin/count.php?key=ab 200 1", the
    // last number being the body's bytes.
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        std::string target = request.path;
        if (!request.params.empty()) {
            std::string query;
            for (const auto& [name, value] : request.params)
                query += (query.empty() ? "?" : "&") + name + "=" + value;
            target += query;
        }
        writeLog(request.method + " " + target + " " + std::to_string(response.status) + " " +
                 std::to_string(response.body.size()));
    });
}
