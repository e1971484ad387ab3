#pragma once

#include <string>
#include <string_view>

/// The persistent key-value store, store.db in the data directory. A write is durable when it returns. When the file
/// cannot be used the game goes on with values held in memory, after one warning.
namespace ll::Store {

/// A key that is absent, or holds another type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

}  // namespace ll::Store
