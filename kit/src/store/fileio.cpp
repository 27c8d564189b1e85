#include "orvane/store/fileio.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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
    void release() { fd_ = -1; }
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

namespace {

std::filesystem::path folderOf(const std::filesystem::path &path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The temporary file of a write of `name`: "." + name + "." + six characters that mkstemp
// chose from letters and digits.
constexpr std::size_t randomPart = 6;

bool isTemporaryNameOf(std::string_view candidate, std::string_view name) {
    if (candidate.size() != name.size() + 2 + randomPart || candidate[0] != '.' ||
        candidate.substr(1, name.size()) != name || candidate[name.size() + 1] != '.')
        return false;
    for (char c : candidate.substr(name.size() + 2))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates the temporary file of a write of `path` and takes its lock; `name` receives its path.
// A cleanup in another process may lock and remove a fresh file before its writer gets the
// lock; the writer then finds the name held or gone and starts over with a new one. On a file
// system without flock the file goes unlocked, as every file there does.
Result<int> createLockedTemporaryFile(const std::filesystem::path &path, std::string &name) {
    const auto folder = folderOf(path);
    for (int attempt = 0; attempt < 4; ++attempt) {
        name = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
        Fd fd(::mkostemp(name.data(), O_CLOEXEC));
        if (fd.get() < 0)
            return fail(fileError(Error::Kind::writeFailed, path,
                                  "Cannot create a temporary file for", errno));
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                continue; // a cleanup holds it, and removes it
        } else {
            struct stat mine {};
            struct stat named {};
            if (::fstat(fd.get(), &mine) != 0 || ::lstat(name.c_str(), &named) != 0 ||
                !sameFile(mine, named))
                continue; // a cleanup removed it before the lock was ours
        }
        const int raw = fd.get();
        fd.release();
        return raw;
    }
    return fail(
        fileError(Error::Kind::writeFailed, path, "Cannot lock a temporary file for", EBUSY));
}

} // namespace

Result<void> writeFileAtomically(const std::filesystem::path &path, std::string_view bytes) {
    return writeFileAtomically(path, [bytes](const ByteSink &sink) -> Result<void> {
        if (!sink(bytes)) {
            Error e;
            e.kind = Error::Kind::writeFailed;
            return fail(std::move(e));
        }
        return {};
    });
}

Result<void> writeFileAtomically(const std::filesystem::path &path, const ByteProducer &produce) {
    const auto folder = folderOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return fail(
            fileError(Error::Kind::writeFailed, folder, "Cannot create the folder", ec.value()));

    std::string tmpl;
    auto created = createLockedTemporaryFile(path, tmpl);
    if (!created)
        return fail(std::move(created).error());
    Fd fd(*created);
    // The lock lives as long as any descriptor of the file is open: this one keeps it over the
    // close below and the rename, so the file never stands unlocked under its temporary name.
    Fd lockHolder(::dup(fd.get()));
    if (lockHolder.get() < 0) {
        const int err = errno;
        fd.close();
        ::unlink(tmpl.c_str());
        return fail(fileError(Error::Kind::writeFailed, path, "Cannot hold the lock of", err));
    }
    auto abandon = [&](const char *what, int err) {
        fd.close();
        ::unlink(tmpl.c_str());
        return fail(fileError(Error::Kind::writeFailed, path, what, err));
    };
    int writeError = 0;
    const ByteSink sink = [&](std::string_view piece) {
        if (writeError == 0 && !writeAll(fd.get(), piece))
            writeError = errno ? errno : EIO;
        return writeError == 0;
    };
    auto produced = produce(sink);
    if (writeError != 0)
        return abandon("Cannot write", writeError);
    if (!produced) {
        fd.close();
        ::unlink(tmpl.c_str());
        return fail(std::move(produced).error());
    }
    if (::fsync(fd.get()) != 0)
        return abandon("Cannot flush", errno);
    if (fd.close() != 0)
        return abandon("Cannot close", errno);
    if (::rename(tmpl.c_str(), path.c_str()) != 0)
        return abandon("Cannot replace", errno);
    lockHolder.close();

    // The rename is durable only once the folder itself reaches the disk.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL)
        return fail(fileError(Error::Kind::writeFailed, folder, "Cannot flush the folder", errno));
    return {};
}

Result<std::size_t> removeStaleTemporaryFiles(const std::filesystem::path &path) {
    const auto folder = folderOf(path);
    const std::string name = path.filename().string();
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::size_t{0};
        return fail(fileError(Error::Kind::readFailed, folder, "Cannot open the folder", errno));
    }
    DIR *listing = ::fdopendir(::dup(dir.get()));
    if (!listing)
        return fail(fileError(Error::Kind::readFailed, folder, "Cannot list the folder", errno));
    std::vector<std::string> stale;
    while (const dirent *entry = ::readdir(listing))
        if (isTemporaryNameOf(entry->d_name, name))
            stale.emplace_back(entry->d_name);
    ::closedir(listing);

    std::size_t removed = 0;
    for (const std::string &n : stale) {
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW: a link of that name is looked at, not what it points to.
        if (::fstatat(dir.get(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A writer holds its temporary file locked until the file has its final name: one that
        // is locked is being written right now, by another process.
        Fd file(::openat(dir.get(), n.c_str(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || !sameFile(st, opened))
            continue;
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            continue;
        // Still the file that was locked, not one put under the name since.
        if (::fstatat(dir.get(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(st, opened))
            continue;
        if (::unlinkat(dir.get(), n.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

} // namespace orvane
