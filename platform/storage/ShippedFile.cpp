#include "platform/storage/ShippedFile.h"

#include <memory>

#include <SDL_filesystem.h>
#include <SDL_rwops.h>
#include <fmt/core.h>

namespace ll {

std::optional<std::string> ReadShippedFile(std::string_view name) {
    using Owned = std::unique_ptr<char, decltype(&SDL_free)>;
    // A phone has no such directory, and a bare name reaches the app's package.
    const Owned programDirectory(SDL_GetBasePath(), &SDL_free);
    for (const char* folder : {"", "../share/lastlitre/"}) {
        const std::string path = fmt::format("{}{}{}", programDirectory ? programDirectory.get() : "", folder, name);
        std::size_t size = 0;
        const Owned bytes(static_cast<char*>(SDL_LoadFile(path.c_str(), &size)), &SDL_free);
        if (bytes) return std::string(bytes.get(), size);
    }
    return std::nullopt;
}

}  // namespace ll
