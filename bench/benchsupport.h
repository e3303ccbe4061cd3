#pragma once
// What the benchmarks share: the game's window made as the program makes it,
// with message boxes that are recorded but never shown, and missions started
// as the player starts them.
#include "app/form1.h"
#include "platform/messages.h"
#include "platform/random.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Keeps every message box's text instead of showing it, so no benchmark
// waits for a click.
class RecordedMessages : public MessageSink {
  public:
    RecordedMessages() : previous_(setmessagesink(this)) {}
    ~RecordedMessages() override { setmessagesink(previous_); }
    void show(messagekind, const std::string &, const std::string &text) override {
        texts.push_back(text);
    }
    std::vector<std::string> texts;

  private:
    MessageSink *previous_;
};

// The game's window, created and shown as the program does, with a random
// source seeded with a fixed seed after the window's own seeding, so every
// run plays the same game.
class BenchWindow {
  public:
    explicit BenchWindow(std::uint64_t seed = 1);
    ~BenchWindow();
    BenchWindow(const BenchWindow &) = delete;
    BenchWindow &operator=(const BenchWindow &) = delete;

    // Types the settings into their fields and clicks Begin Mission.
    void startmission(int screensize, int level, int actorcount);

    RecordedMessages messages;
    Pcg32 random;
    std::unique_ptr<TForm1> form;

  private:
    RandomSource *previous_;
};
