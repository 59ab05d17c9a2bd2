/*
 * Runs espeak-ng to write a scratch WAV file, waits for it, reads the file back and returns its
 * samples. The call blocks until the child ends, and each failure leaves as an exception.
 */
#include "mkdata/speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace mkdata {

Pcm speak(const std::string& text, const std::string& tmpDir) {
    // Process id and counter together make the name unique; the counter is atomic so that calls on
    // several threads get different files.
    static std::atomic<unsigned> counter{0};
    std::string out = tmpDir + "/speech-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".wav";
    // The "--" keeps a text that begins with "-" from being read as an option.
    std::vector<std::string> args = {"espeak-ng", "-v", "en", "-s", "150", "-w", out, "--", text};
    std::vector<char*> argv;
    // These pointers reach into args, which must stay unchanged until the spawn; the closing null
    // ends the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int e = posix_spawnp(&pid, "espeak-ng", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // posix_spawnp returns the error number itself, so errno is not used here.
    if (e != 0) throw std::runtime_error(std::string("cannot run espeak-ng: ") + std::strerror(e));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait; it is then tried again.
        if (errno != EINTR) throw std::runtime_error(std::string("waiting for espeak-ng: ") + std::strerror(errno));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed on \"" + text + "\"");

    std::ifstream in(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::error_code ec;
    // Removed before parsing, so output that is refused leaves no file behind.
    std::filesystem::remove(out, ec);
    Pcm p;
    WavInfo info = parseWav(bytes, "espeak-ng output for \"" + text + "\"", &p);
    if (info.format != 1 || info.bits != 16 || info.channels != 1)
        throw std::runtime_error("espeak-ng gave an unexpected sound format");
    if (p.samples.empty()) throw std::runtime_error("espeak-ng said nothing for \"" + text + "\"");
    return p;
}

}  // namespace mkdata
