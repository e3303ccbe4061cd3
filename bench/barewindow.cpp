// The start-up floor: a bare Qt Widgets program with one window the size of
// the game's settings window (557 × 478, borderless like it) showing one
// text label, so its fonts are loaded.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.resize(557, 478);
    QLabel label(QStringLiteral("Quorvex"), &window);
    label.move(8, 8);
    window.show();
    return QApplication::exec();
}
