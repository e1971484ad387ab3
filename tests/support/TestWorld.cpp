#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ll {

TemporaryDirectory::TemporaryDirectory() : path(std::filesystem::temp_directory_path() / "lastlitre-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace ll
