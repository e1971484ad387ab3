#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace ll {

/// Empty for an absent key.
using StoredValue = std::variant<std::monostate, int, float, std::string>;

struct StoreError : std::runtime_error {
    StoreError(const std::string& reason, bool isDamage) : runtime_error(reason), damaged(isDamage) {}

    /// The file's content is at fault, rather than the disk or a lock.
    bool damaged;
};

/// store.db. Every operation throws a StoreError when it fails.
class StoreFile {
public:
    /// A damaged file is set aside under a new name, with a warning, and an empty one takes its place.
    explicit StoreFile(const std::string& directory);

    StoredValue Read(std::string_view key);
    /// An empty value deletes the key.
    void Write(std::string_view key, const StoredValue& value);

private:
    void Open();
    void CheckContent();
    void PrepareForWriting();
    void SetAside(const std::string& reason);

    std::string path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace ll
