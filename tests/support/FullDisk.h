#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no write of this process to a file gets a byte in, as on a full disk or a
// read-only folder: a file may be created but stays empty, and reads go on as before. A file size
// limit of 0 holds for every user, root included, where taking away write permission does not.
class FullDisk {
  public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit none = before_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        // A write past the limit fails with EFBIG instead of ending the process.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
};
