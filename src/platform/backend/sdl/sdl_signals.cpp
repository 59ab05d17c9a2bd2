// SIGINT and SIGTERM become Quit, once each.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/backend/sdl/sdl_impl.h"

namespace platform {

namespace {

// Signals only raise a flag and poke a pipe; a small thread turns the poke into
// an SDL wake-up, since nothing of SDL may be called from a signal handler.
std::atomic<bool> gSignalled{false};
std::atomic<int> gSignalPipeWrite{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void onTerminateSignal(int) {
    int saved = errno;
    gSignalled.store(true);
    int fd = gSignalPipeWrite.load();
    char c = 's';
    if (fd >= 0 && write(fd, &c, 1) < 0) {
        // Full pipe: a wake-up is already on its way.
    }
    errno = saved;
}

}  // namespace

void Sdl2Backend::Impl::installSignals() {
    if (pipe2(signalPipe, O_CLOEXEC) != 0)
        throw BackendError(std::string("cannot make the signal pipe: ") + std::strerror(errno));
    fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    gSignalled.store(false);
    gSignalPipeWrite.store(signalPipe[1]);
    signalThread = std::thread([this] {
        char c = 0;
        for (;;) {
            ssize_t n = read(signalPipe[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == 'q') return;
            wake();
        }
    });
    struct sigaction sa{};
    sa.sa_handler = &onTerminateSignal;
    sigemptyset(&sa.sa_mask);
    // A second signal of the kind ends a program that no longer answers.
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &sa, &oldInt);
    sigaction(SIGTERM, &sa, &oldTerm);
    signalsInstalled = true;
}

void Sdl2Backend::Impl::uninstallSignals() {
    if (signalsInstalled) {
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGTERM, &oldTerm, nullptr);
        signalsInstalled = false;
    }
    gSignalPipeWrite.store(-1);
    if (signalThread.joinable()) {
        char c = 'q';
        while (write(signalPipe[1], &c, 1) < 0 && errno == EINTR) {
        }
        signalThread.join();
    }
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void Sdl2Backend::Impl::checkSignal() {
    if (gSignalled.exchange(false)) {
        InputEvent ev;
        ev.kind = InputEvent::Kind::Quit;
        queue.push_back(ev);
    }
}

}  // namespace platform
