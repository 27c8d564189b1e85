#include "orvane/store/fileio.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

Error fileError(Error::Kind kind, const std::filesystem::path &path, std::string what, int err) {
    Error e;
    e.kind = kind;
    e.code = err;
    e.message = std::move(what) + " \"" + path.string() + "\": " + std::strerror(err);
    return e;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { close(); }
    int get() const { return fd_; }
    int close() {
        int r = 0;
        if (fd_ >= 0)
            r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

Result<std::optional<JsonBytes>> readWholeFile(const std::filesystem::path &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::optional<JsonBytes>{};
        return fail(fileError(Error::Kind::readFailed, path, "Cannot look at", errno));
    }
    if (!S_ISREG(st.st_mode))
        return fail(fileError(Error::Kind::readFailed, path,
                              "Not a regular file:", S_ISDIR(st.st_mode) ? EISDIR : EINVAL));
    // O_NONBLOCK so that a FIFO swapped in after the check cannot hang the open.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return fail(fileError(Error::Kind::readFailed, path, "Cannot open", errno));
    if (::fstat(fd.get(), &st) != 0)
        return fail(fileError(Error::Kind::readFailed, path, "Cannot look at", errno));
    if (!S_ISREG(st.st_mode))
        return fail(fileError(Error::Kind::readFailed, path, "Not a regular file:", EINVAL));

    JsonBytes bytes;
    try {
        bytes = JsonBytes(static_cast<std::size_t>(st.st_size));
    } catch (const std::bad_alloc &) {
        // A file far larger than any the system writes; no exception leaves the kit.
        return fail(fileError(Error::Kind::readFailed, path, "Cannot hold", ENOMEM));
    }
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(fileError(Error::Kind::readFailed, path, "Cannot read", errno));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.truncate(got);
    return std::optional<JsonBytes>(std::move(bytes));
}

Result<void> writeFileAtomically(const std::filesystem::path &path, std::string_view bytes) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(
            fileError(Error::Kind::writeFailed, folder, "Cannot create the folder", ec.value()));

    std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int raw = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (raw < 0)
        return fail(
            fileError(Error::Kind::writeFailed, path, "Cannot create a temporary file for", errno));
    Fd fd(raw);
    auto abandon = [&](const char *what) {
        int err = errno;
        fd.close();
        ::unlink(tmpl.c_str());
        return fail(fileError(Error::Kind::writeFailed, path, what, err));
    };
    if (!writeAll(fd.get(), bytes))
        return abandon("Cannot write");
    if (::fsync(fd.get()) != 0)
        return abandon("Cannot flush");
    if (fd.close() != 0)
        return abandon("Cannot close");
    if (::rename(tmpl.c_str(), path.c_str()) != 0)
        return abandon("Cannot replace");

    // The rename is durable only once the folder itself reaches the disk.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL)
        return fail(fileError(Error::Kind::writeFailed, folder, "Cannot flush the folder", errno));
    return {};
}

} // namespace orvane
