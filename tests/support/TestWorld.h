#pragma once

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"

namespace ll {

/// A headless world whose clock is stepped by hand.
class TestWorld {
public:
    /// One physics step a frame.
    static constexpr double kFrame = 0.02;

    explicit TestWorld(WorldOptions options = {}) : world(std::move(options)) {}

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
    }

    void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isMet, double maxSeconds) {
        for (int left = FramesIn(maxSeconds); left > 0 && !isMet(); --left) RunFrames();
        return isMet();
    }

    LogCapture log;
    World world;

private:
    static int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }
};

/// Builds a tree with all its fields set, then activates it.
inline Object& Build(std::string name, TemplateBase::Builder build, const Point& position = {},
                     const Quat& rotation = {}) {
    return Template<>(std::move(name), std::move(build)).Instantiate(position, rotation);
}

/// Empty when there is no such file.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

/// A new directory that is removed with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace ll
