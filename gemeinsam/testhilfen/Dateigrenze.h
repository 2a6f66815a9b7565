#pragma once
// Test help: a full disk, made by a size limit on the files of this process (as `ulimit -f`).

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow beyond `bytes`: a write beyond fails. The
// signal SIGXFSZ such a write raises gets `umgang` meanwhile: SIG_IGN where the program ignores
// it from its start (which a test does not run), SIG_DFL where the code under test must
// ignore it itself, so that a test would end if it did not.
class TDateigrenze {
public:
    TDateigrenze(rlim_t bytes, void (*umgang)(int)) {
        getrlimit(RLIMIT_FSIZE, &vorher_);
        struct sigaction neu_signal {};
        neu_signal.sa_handler = umgang;
        sigemptyset(&neu_signal.sa_mask);
        sigaction(SIGXFSZ, &neu_signal, &signal_vorher_);
        rlimit neu = vorher_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TDateigrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        sigaction(SIGXFSZ, &signal_vorher_, nullptr);
    }
    TDateigrenze(const TDateigrenze&) = delete;
    TDateigrenze& operator=(const TDateigrenze&) = delete;

private:
    rlimit vorher_{};
    struct sigaction signal_vorher_ {};
};
