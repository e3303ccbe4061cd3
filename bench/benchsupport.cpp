/*
 * Sets up a shown game window on a random source of its own, starts missions in it, and puts the
 * earlier source back at the end.
 */
#include "bench/benchsupport.h"

#include "testsupport/missionstart.h"
#include "testsupport/testdriver.h"

BenchWindow::BenchWindow(std::uint64_t seed) : random(seed), previous_(setrandomsource(&random)) {
    Application.Title = "Quorvex";
    form = std::make_unique<TForm1>();
    form->DoCreate();
    random.seed(seed);
    form->ShowCentred();
    testdriver().processevents();
}

BenchWindow::~BenchWindow() {
    // The form is destroyed while its source is still installed.
    form.reset();
    setrandomsource(previous_);
}

void BenchWindow::startmission(int screensize, int level, int actorcount) {
    beginmission(*form, {.screensize = std::to_string(screensize),
                         .level = std::to_string(level),
                         .actors = std::to_string(actorcount)});
    testdriver().processevents();
}
