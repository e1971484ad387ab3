/*
 * Loads queued clips into the output one by one on a background thread, so that a frame need not
 * wait for them.
 */
#include "platform/audio/detail/ClipWorker.h"

#include "platform/audio/detail/AudioOutput.h"

namespace ll {

ClipWorker::ClipWorker(AudioOutput& target)
    : output(target), thread([this](const std::stop_token& stop) { Work(stop); }) {}

void ClipWorker::Add(const AudioClips& clips) {
    const std::scoped_lock lock(mutex);
    queue.insert(queue.end(), clips.begin(), clips.end());
    wake.notify_one();
}

void ClipWorker::Hurry(const AudioClipPtr& clip) {
    const std::scoped_lock lock(mutex);
    // A clip that already waits moves to the front instead of being queued twice.
    std::erase(queue, clip);
    queue.push_front(clip);
    wake.notify_one();
}

void ClipWorker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
        const AudioClipPtr clip = std::move(queue.front());
        queue.pop_front();
        // Add and Hurry would otherwise block their callers for as long as the clip takes.
        lock.unlock();
        if (clip) output.Load(clip);
        lock.lock();
    }
}

}  // namespace ll
