/*
 * Serves typed reads and writes from one shared OpenStore, which tries the file first and falls
 * back to a map in memory. The Store functions only convert between plain types and StoredValue.
 */
#include "platform/storage/Store.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/detail/StoreFile.h"

namespace ll {

namespace {

/// The file, and over it whatever could not be written to the file.
class OpenStore {
public:
    OpenStore() {
        const std::string& directory = World::Current().Options().dataDirectory;
        // If opening throws, `file` stays empty and every value lives in memory.
        if (!directory.empty()) Guarded([&] { file.emplace(directory); });
    }

    StoredValue Read(std::string_view key) {
        // A held value is newer than the file's, because its write failed.
        if (const auto held = inMemory.find(key); held != inMemory.end()) return held->second;
        StoredValue value;
        if (file) Guarded([&] { value = file->Read(key); });
        return value;
    }

    void Write(std::string_view key, StoredValue value) {
        if (file && Guarded([&] { file->Write(key, value); })) {
            // Once the file has the new value, an older held one must go, or Read would go on
            // returning it.
            inMemory.erase(std::string(key));
        } else {
            // A failed deletion is held too, as an empty value that hides what the file still has.
            inMemory[std::string(key)] = std::move(value);
        }
    }

private:
    bool Guarded(const std::function<void()>& access) {
        try {
            access();
            return true;
        } catch (const StoreError& error) {
            // The flag is set by the first failure, so later ones stay quiet.
            if (!std::exchange(warned, true)) {
                Log::Warning("Saved values cannot be kept ({}). They will last until the game is closed.",
                             error.what());
            }
            return false;
        }
    }

    std::optional<StoreFile> file;
    std::map<std::string, StoredValue, std::less<>> inMemory;
    bool warned = false;
};

template <class T>
T ReadAs(std::string_view key, T fallback) {
    const StoredValue value = Service<OpenStore>().Read(key);
    // The type must match exactly: a key saved with SetInt gives GetFloat its fallback.
    return std::holds_alternative<T>(value) ? std::get<T>(value) : fallback;
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    return ReadAs(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) {
    const float value = ReadAs(key, fallback);
    // A stored infinity or NaN also gives way to the fallback.
    return std::isfinite(value) ? value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return ReadAs(key, std::string(fallback));
}

void Store::SetInt(std::string_view key, int value) {
    Service<OpenStore>().Write(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Service<OpenStore>().Write(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Service<OpenStore>().Write(key, std::string(value));
}

bool Store::HasKey(std::string_view key) {
    return !std::holds_alternative<std::monostate>(Service<OpenStore>().Read(key));
}

void Store::DeleteKey(std::string_view key) {
    // The empty value stands for deletion, and HasKey reports it as absent.
    Service<OpenStore>().Write(key, {});
}

}  // namespace ll
