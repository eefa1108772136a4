// The smallest Qt Widgets program with a window: the yardstick the tuner's start-up is
// measured against. It shows an empty window of the tuner's size and runs the event loop.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(445, 268);
    window.show();
    return app.exec();
}
