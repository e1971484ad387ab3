/*
 * Writes log lines to standard error and copies them to the registered captures. One mutex guards
 * the list of captures and the lines inside each, so threads may log while others read.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace ll {

namespace {

std::mutex logMutex;
std::vector<LogCapture*> captures;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(logMutex);
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    for (LogCapture* capture : captures) capture->lines.emplace_back(level, text);
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(logMutex);
    captures.push_back(this);
}

// Leaves the list before the lines are destroyed; otherwise Write would append to a dead capture.
LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    std::erase(captures, this);
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    const std::scoped_lock lock(logMutex);
    std::vector<std::string> found;
    for (const auto& [lineLevel, text] : lines) {
        if (lineLevel == level) found.push_back(text);
    }
    return found;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(logMutex);
    lines.clear();
}

}  // namespace ll
