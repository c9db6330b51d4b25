// The other side of the start-up bench: the plainest Qt Widgets program, in a process of its
// own, that shows one empty window, says so and ends.
#include "shownwindow.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    sayShownWhenExposed(window);
    return 0;
}
