/*
 * Formats messages and sends them through a single Write, which also feeds the captures alive at
 * that moment. A capture registers itself when constructed and leaves when destroyed, so its scope
 * decides which lines it holds.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace ll {

enum class LogLevel { Info, Warning, Error };

/// One line each on standard error, from any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Keeps a copy of every line logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // Write reaches a capture through its registered address, which a copy would lack.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns copies in logging order, matching the level exactly: asking for warnings leaves
    // errors out.
    std::vector<std::string> Lines(LogLevel level) const;
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
    void Clear();

private:
    // Write appends to the private lines directly, already holding the mutex that Lines and Clear
    // take.
    friend void Log::Write(LogLevel level, std::string_view text);

    std::vector<std::pair<LogLevel, std::string>> lines;
};

}  // namespace ll
