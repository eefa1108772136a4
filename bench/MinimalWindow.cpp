// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program with a window: the yardstick the tuner's start-up is
// measured against. It shows an empty window of the tuner's size and runs the event loop.
// With the argument "--label" the window is a label showing one word instead, which adds what
// any window with text pays at start: loading the font database and a font.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && QByteArray(argv[1]) == "--label";
    std::unique_ptr<QWidget> window =
        withLabel ? std::make_unique<QLabel>(QStringLiteral("About")) : std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Minimal window"));
    window->setFixedSize(445, 268);
    window->show();
    return app.exec();
}
