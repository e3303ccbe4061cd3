#pragma once
// Records the message boxes the game would show, and returns at once.
#include "platform/messages.h"

#include <functional>
#include <string>
#include <vector>

class RecordingMessages : public MessageSink {
  public:
    struct Shown {
        messagekind kind;
        std::string caption;
        std::string text;
    };

    RecordingMessages() : previous_(setmessagesink(this)) {}
    ~RecordingMessages() override { setmessagesink(previous_); }

    void show(messagekind kind, const std::string &caption, const std::string &text) override {
        shown.push_back({kind, caption, text});
        if (onshow) onshow(shown.back());
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shown &s : shown)
            out.push_back(s.text);
        return out;
    }

    std::vector<Shown> shown;
    // Runs while the box would be open, e.g. to look at the picture under it.
    std::function<void(const Shown &)> onshow;

  private:
    MessageSink *previous_;
};

// The real modal boxes in place of the recording sink, while it lives.
class RealMessages {
  public:
    RealMessages() : previous_(setmessagesink(nullptr)) {}
    ~RealMessages() { setmessagesink(previous_); }
    RealMessages(const RealMessages &) = delete;
    RealMessages &operator=(const RealMessages &) = delete;

  private:
    MessageSink *previous_;
};
