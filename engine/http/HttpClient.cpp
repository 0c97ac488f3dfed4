/*
 * Carries a download's outcome to its callback, which can have the received body written to the
 * documents folder.
 */
#include "engine/http/HttpClient.h"

namespace engine {

DownloadEvent::DownloadEvent(DownloadPhase phase, std::string fileName, HttpReply reply,
                             DocumentsFolder documents)
    : phase(phase), fileName(std::move(fileName)), isError(reply.isError), status(reply.status),
      body(std::move(reply.body)), documents_(std::move(documents)) {}

bool DownloadEvent::accept() {
    if (phase != DownloadPhase::ended || isError || !isSuccessStatus(status))
        return false;
    // Once a write has succeeded, further calls do not repeat it; after a failed one they try
    // again.
    if (!accepted_)
        accepted_ = documents_.write(fileName, body);
    return accepted_;
}

} // namespace engine
