#pragma once
// Whole-file replacement that never leaves a torn file: the content goes to a
// temporary file in the same folder, every write is checked, the file is
// fsynced, renamed over the target and the folder is fsynced. On any failure
// the temporary file is removed and the old file stays whole.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::files {

struct WriteResult {
    bool ok = false;
    int errnum = 0;        // errno of the failing step, 0 on success
    std::string message;   // "<file>: <what failed>: <strerror>" on failure
    explicit operator bool() const { return ok; }
};

// Replace (or create) `target`, a file system path, with `content`. An
// existing target keeps its permission bits; a new one gets 0666 less umask.
WriteResult writeFileAtomic(const std::filesystem::path& target, std::string_view content);

// Removes the temporary files that replacements of `target` left behind when the
// process was killed midway. writeFileAtomic calls it before every replacement.
void removeStaleTemporaries(const std::filesystem::path& target);

// The whole content of a file system path; throws a RuntimeError (53, 75, 57, ...)
// naming the file.
std::string readWholeFile(const std::filesystem::path& file);

// Test hook: every data write of writeFileAtomic (and of FileCopy) goes
// through this function, so a test can simulate a full disk or an I/O error
// midway. Signature and result as POSIX write(2). Restored on destruction.
using WriteFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;
class ScopedWriteFunction {
public:
    explicit ScopedWriteFunction(WriteFunction f);
    ~ScopedWriteFunction();
    ScopedWriteFunction(const ScopedWriteFunction&) = delete;
    ScopedWriteFunction& operator=(const ScopedWriteFunction&) = delete;

private:
    WriteFunction previous_;
};

// Internal: write(2) or the test replacement.
ssize_t writeThroughHook(int fd, const void* data, std::size_t size);

}  // namespace platform::files
