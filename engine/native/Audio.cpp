/*
 * Tracks playing sounds and queues commands for the host that does the playing. play() records the
 * channel, its callback and a play command; an end arrives through finish(), either from the host
 * or from stop(), and posts the callback to the event loop.
 */
#include "engine/native/Audio.h"

#include "engine/time/EventLoop.h"

#include <algorithm>
#include <utility>

namespace engine {

ChannelId Audio::play(const Sound& sound, Completion onComplete) {
    const ChannelId channel = nextChannel_++;
    playing_.push_back({channel, sound.file});
    completions_.push_back({channel, std::move(onComplete)});
    commands_.push_back({AudioCommandType::play, channel, sound.file});
    return channel;
}

void Audio::stop(ChannelId channel) {
    const bool isPlaying = std::any_of(playing_.begin(), playing_.end(),
                                       [channel](const Playing& p) { return p.channel == channel; });
    if (isPlaying) {
        // Queued behind the channel's play command, so a sound stopped before the host asks yields
        // play, then stop. A later finish() from the host for this channel finds nothing and is
        // ignored.
        commands_.push_back({AudioCommandType::stop, channel, {}});
        finish(channel, false);
    }
}

void Audio::stopAll() {
    // A copy, because each stop() erases from playing_ and would invalidate the iteration.
    const auto all = playing_;
    for (const Playing& p : all) {
        stop(p.channel);
    }
}

void Audio::setMixMode(AudioMixMode mode) {
    if (supportsMixMode_) {
        mixMode_ = mode;
    }
}

std::vector<AudioCommand> Audio::takeCommands() {
    return std::exchange(commands_, {});
}

void Audio::finish(ChannelId channel, bool completed) {
    const auto found = std::find_if(playing_.begin(), playing_.end(),
                                    [channel](const Playing& p) { return p.channel == channel; });
    if (found == playing_.end()) {
        return; // already stopped or finished: one completion per play
    }
    playing_.erase(found);
    const auto entry = std::find_if(completions_.begin(), completions_.end(),
                                    [channel](const Entry& e) { return e.channel == channel; });
    Completion onComplete = std::move(entry->onComplete);
    completions_.erase(entry);
    if (onComplete) {
        loop_.post([onComplete = std::move(onComplete), channel, completed] {
            onComplete(AudioCompletion{channel, completed});
        });
    }
}

} // namespace engine
