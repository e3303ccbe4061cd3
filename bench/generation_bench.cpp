// Level generation as a mission start runs it, its stage messages recorded
// and not shown, against one clear of the fixed world storage.
#include "bench/benchrows.h"
#include "bench/benchsupport.h"
#include "bench/pairtiming.h"
#include "bench/table.h"
#include "world/world.h"

namespace {

// Level 99 with 999 actors. `mission`: as a mission start runs it, the view
// laid out (61 cells) and shown, so each stage repaints it before its
// message. Otherwise the generator alone: the view keeps its designed size
// of 33 × 33 pixels, so the stages' repaints cost next to nothing.
void generation(Repetition &repetition, bool mission) {
    BenchWindow window;
    TForm1 &form = *window.form;
    if (mission) {
        window.startmission(61, 99, 999);
    } else {
        form.settinglevelactors.SetText("999");
        levelsize = 99;
    }
    PairTiming pair;
    while (repetition.next()) {
        window.messages.shown.clear();
        window.random.seed(1);
        pair.turn([] { resetworld(); }, [&] { form.generatelevel(); });
    }
    pair.report(repetition);
    if (actorcount != 999) repetition.fail("the level does not hold every actor");
}

void generator(Repetition &repetition) {
    generation(repetition, false);
}
void missiongeneration(Repetition &repetition) {
    generation(repetition, true);
}

} // namespace

void addgenerationrows() {
    const std::string floor = "one clear of the fixed world storage (`resetworld`)";
    addrows(
        "generator", generator,
        {{"ratio", "level generation, level 99 with 999 actors, stage messages recorded, not shown",
          floor, 20}});
    addrows("missiongeneration", missiongeneration,
            {{"ratio", "the same with the view laid out (61) and shown: six stage repaints", floor,
              0}});
}
