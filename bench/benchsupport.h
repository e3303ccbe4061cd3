#pragma once
// What the benchmark programs share: the program entry (Qt on the offscreen
// platform unless told otherwise), the game's window made as the program
// makes it, and the floor that every repaint is measured against.
#include "app/form1.h"
#include "platform/messages.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

// Drops every message box at once, so no benchmark waits for a click.
class SilentMessages : public MessageSink {
  public:
    SilentMessages() : previous_(setmessagesink(this)) {}
    ~SilentMessages() override { setmessagesink(previous_); }
    void show(messagekind, const std::string &, const std::string &) override {}

  private:
    MessageSink *previous_;
};

// The game's window, created and shown as the program does, with silent
// message boxes and a random source seeded with a fixed seed after the
// window's own seeding, so every run plays the same game.
class BenchWindow {
  public:
    explicit BenchWindow(std::uint64_t seed = 1);
    ~BenchWindow();
    BenchWindow(const BenchWindow &) = delete;
    BenchWindow &operator=(const BenchWindow &) = delete;

    SilentMessages messages;
    Pcg32 random;
    std::unique_ptr<TForm1> form;

  private:
    RandomSource *previous_;
};

// The floor: every pixel of the bitmap written once, the least a repaint
// can cost.
void fillfloor(TCanvas &canvas, TColor colour);

// Reports a benchmark's time per iteration in floors (counter "floors"), so
// one run gives the ratio. Times the floor on the same bitmap first. Both
// are the thread's processor time, which other programs on the machine
// disturb less than the clock on the wall.
class FloorRatio {
  public:
    explicit FloorRatio(TCanvas &canvas);
    // Around the benchmark's loop.
    void start();
    void stop(benchmark::State &state);

  private:
    double floorseconds_;
    double started_ = 0;
};
