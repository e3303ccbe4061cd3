#pragma once
// Modal message boxes. Every box goes through one replaceable sink: the
// program opens a real modal box, a test records what would have been shown.
#include <string>

enum class messagekind { message, error };

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Returns once the player has dismissed the box.
    virtual void show(messagekind kind, const std::string &caption, const std::string &text) = 0;
};

// A modal box with an OK button, captioned with the application's title.
void ShowMessage(const std::string &text);

// The error box that ends an event handler whose exception nobody caught.
void ShowErrorBox(const std::string &text);

// From now on every real box closes by itself after `milliseconds`, unless
// the player closes it first (Return); 0, as at start: each waits for the
// player. For a replay that goes on by itself.
void setboxpause(int milliseconds);
int boxpause();

// Installs a sink and returns the one it replaces; nullptr puts the real
// modal boxes back.
MessageSink *setmessagesink(MessageSink *sink);
