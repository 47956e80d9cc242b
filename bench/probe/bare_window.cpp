// The least a Qt Widgets program costs to show a window: a main window holding one label. The yardstick
// of the configurator's start-up (see first_paint.cpp).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Zadezorere", &window));
    window.show();
    return QApplication::exec();
}
