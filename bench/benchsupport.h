#pragma once
// What the benchmarks share: the game's window made as the program makes it,
// with message boxes that are recorded but never shown, and missions started
// as the player starts them.
#include "app/form1.h"
#include "platform/random.h"
#include "testsupport/recordingmessages.h"

#include <cstdint>
#include <memory>

// The game's window, created and shown as the program does, with a random
// source seeded with a fixed seed after the window's own seeding, so every
// run plays the same game.
class BenchWindow {
  public:
    explicit BenchWindow(std::uint64_t seed = 1);
    ~BenchWindow();
    BenchWindow(const BenchWindow &) = delete;
    BenchWindow &operator=(const BenchWindow &) = delete;

    // Begins a mission with these settings (the walls as designed), as the
    // player does.
    void startmission(int screensize, int level, int actorcount);

    // Every message box is kept, never shown, so no benchmark waits for a
    // click.
    RecordingMessages messages;
    Pcg32 random;
    std::unique_ptr<TForm1> form;

  private:
    RandomSource *previous_;
};
