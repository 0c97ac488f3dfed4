#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventLoop;

using ChannelId = int;

struct Sound {
    std::string file; // in the resource folder
};

struct AudioCompletion {
    ChannelId channel = 0;
    bool completed = false; // true: played to its end; false: stopped (or could not play)
};

enum class AudioMixMode { standard, mediaPlayback };

enum class AudioCommandType { play, stop };

struct AudioCommand {
    AudioCommandType type = AudioCommandType::play;
    ChannelId channel = 0;
    std::string file; // play
};

// Sound playing. The app loads and plays; the host plays the files and reports each end. A sound
// that is stopped, or whose file the host cannot play, completes with completed false.
class Audio {
  public:
    using Completion = std::function<void(const AudioCompletion&)>;

    explicit Audio(EventLoop& loop) : loop_(loop) {}
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    Sound loadSound(std::string file) const { return Sound{std::move(file)}; }
    ChannelId play(const Sound& sound, Completion onComplete = {});
    void stop(ChannelId channel);
    void stopAll();

    // Where the platform lets the app choose (the host says so); otherwise nothing happens.
    bool supportsMixMode() const { return supportsMixMode_; }
    void setSupportsMixMode(bool value) { supportsMixMode_ = value; } // host side
    void setMixMode(AudioMixMode mode);
    AudioMixMode mixMode() const { return mixMode_; }

    struct Playing {
        ChannelId channel;
        std::string file;
    };
    const std::vector<Playing>& playing() const { return playing_; }
    // Host side: what to start and stop since the last call, in order.
    std::vector<AudioCommand> takeCommands();
    // Host side: a sound came to its end (completed) or could not play (not completed).
    void finish(ChannelId channel, bool completed);

  private:
    struct Entry {
        ChannelId channel;
        Completion onComplete;
    };

    EventLoop& loop_;
    std::vector<Playing> playing_;
    std::vector<Entry> completions_;
    std::vector<AudioCommand> commands_;
    ChannelId nextChannel_ = 1;
    bool supportsMixMode_ = false;
    AudioMixMode mixMode_ = AudioMixMode::standard;
};

} // namespace engine
