#include "platform/services/Links.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ll {

namespace {

bool IsWebAddress(const std::string& address) {
    const bool plain = std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return plain && (address.starts_with("http://") || address.starts_with("https://"));
}

}  // namespace

bool Links::Open(const std::string& address) const {
    if (!IsWebAddress(address)) {
        Log::Warning("\"{}\" is not an http or https address, so it was not opened.", address);
        return false;
    }
    // SDL hands the address to the system's opener as one argument; no shell reads it.
    if (!World::Current().Options().headless && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    OnOpened.Raise(address);
    return true;
}

}  // namespace ll
