#pragma once
// A size limit on files (ulimit -f) answers an over-long write with the signal SIGXFSZ, which
// ends the program, unsaved experiment and all, and leaves temporary files behind. While an
// object of this class lives (around a save) the signal is ignored, so the write fails with
// EFBIG instead and the save ends with a message like any other failed write.

#include <csignal>

class TOhneGroessensignal {
public:
    TOhneGroessensignal() {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        aktiv_ = ::sigaction(SIGXFSZ, &ignorieren, &vorher_) == 0;
    }
    ~TOhneGroessensignal() {
        if (aktiv_) ::sigaction(SIGXFSZ, &vorher_, nullptr);
    }
    TOhneGroessensignal(const TOhneGroessensignal&) = delete;
    TOhneGroessensignal& operator=(const TOhneGroessensignal&) = delete;

private:
    struct sigaction vorher_ {};
    bool aktiv_ = false;
};
