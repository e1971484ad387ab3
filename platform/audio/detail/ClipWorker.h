#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/audio/AudioClip.h"

namespace ll {

class AudioOutput;

/// A thread that makes clips and loads them into an output ahead of their use.
class ClipWorker {
public:
    explicit ClipWorker(AudioOutput& target);

    void Add(const AudioClips& clips);
    /// Puts a clip that is wanted now at the head of the queue.
    void Hurry(const AudioClipPtr& clip);

private:
    void Work(const std::stop_token& stop);

    AudioOutput& output;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<AudioClipPtr> queue;
    std::jthread thread;  ///< last, so that it is joined before the rest goes
};

}  // namespace ll
