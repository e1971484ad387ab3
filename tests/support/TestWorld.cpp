/*
 * Reads and writes whole files in binary mode, so that line ends stay as they are, and ties a
 * temporary directory to the life of an object.
 */
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace ll {

std::string ReadFile(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

TemporaryDirectory::TemporaryDirectory() : path(std::filesystem::temp_directory_path() / "lastlitre-test-XXXXXX") {
    // mkdtemp writes the final name over the six X's, in the string itself.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace ll
