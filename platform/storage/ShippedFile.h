#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ll {

/// Reads a file that came with the program: from beside it, or else from where an installation puts it. The working
/// directory plays no part. Nothing when there is no such file.
std::optional<std::string> ReadShippedFile(std::string_view name);

}  // namespace ll
