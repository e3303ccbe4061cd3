// Level generation as a mission start runs it, its stage messages recorded
// and not shown, against one clear of the fixed world storage.
#include "bench/benchrows.h"
#include "bench/benchsupport.h"
#include "bench/pairtiming.h"
#include "bench/table.h"
#include "world/world.h"

namespace {

// Level 99 with 999 actors in the default view, shown: each stage repaints
// the view before its message, as in the game.
void crowdedgeneration(benchmark::State &state) {
    BenchWindow window;
    window.startmission(61, 99, 999);
    TForm1 &form = *window.form;
    PairTiming pair;
    for (auto _ : state) {
        window.messages.texts.clear();
        window.random.seed(1);
        pair.turn([] { resetworld(); }, [&] { form.generatelevel(); });
    }
    pair.report(state);
    if (actorcount != 999) state.SkipWithError("the level does not hold every actor");
}

} // namespace

void addgenerationrows() {
    addrows("crowdedgeneration", crowdedgeneration,
            {{"ratio",
              "level generation, level 99 with 999 actors, stage messages recorded, not shown",
              "one clear of the fixed world storage (`resetworld`)", 20}});
}
