// Files for the tests that read and write them: a folder of the test's own,
// gone with what it holds at the end (read-only or not), and a file's whole
// contents read or written.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace store_support {

struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/norvant-test-XXXXXX";
        path = mkdtemp(name) != nullptr ? name : "";
    }
    ~TempFolder() {
        std::error_code e;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(path, e);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

inline std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace store_support
