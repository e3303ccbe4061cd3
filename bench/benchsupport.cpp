#include "bench/benchsupport.h"

#include <QApplication>

BenchWindow::BenchWindow(std::uint64_t seed) : random(seed), previous_(setrandomsource(&random)) {
    Application.Title = "Quorvex";
    form = std::make_unique<TForm1>();
    form->DoCreate();
    random.seed(seed);
    form->ShowCentred();
    QApplication::processEvents();
}

BenchWindow::~BenchWindow() {
    form.reset();
    setrandomsource(previous_);
}

void BenchWindow::startmission(int screensize, int level, int actorcount) {
    form->settinggamescreensize.SetText(std::to_string(screensize));
    form->settinglevelsize.SetText(std::to_string(level));
    form->settinglevelactors.SetText(std::to_string(actorcount));
    form->Panel1Click(&form->Panel1);
    QApplication::processEvents();
}
