#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace orvane::testing {

// A fresh folder below the system's temporary folder, removed with all it holds at the end of
// the test. Real files on disk, as the stores meet them.
class TempFolder {
public:
    TempFolder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "orvane-kit-test.XXXXXX").string();
        if (::mkdtemp(tmpl.data()))
            path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace orvane::testing
