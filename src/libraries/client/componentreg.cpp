// componentreg [-u] LIBRARY...: registers each library's classes for the user (or, with -u,
// removes them) through its own entry points.

#include "componentclient.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

// Each library is opened, called and closed in turn. A nonzero Result or a load error is reported
// and counted, and the exit code is 0 when all succeed, 1 when any fails, and 2 for no library
// given.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    // Every "-u" is removed wherever it stands, so the rest are all taken as library paths.
    const bool unregister = files.removeAll(QStringLiteral("-u")) > 0;
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: componentreg [-u] LIBRARY...\n");
        return 2;
    }
    int failed = 0;
    for (const QString &file : std::as_const(files)) {
        try {
            // A Library throws Error when the file or one of its entry points is missing, which
            // the catch below reports.
            const component::Library library(file);
            const component::Result result = unregister ? library.unregisterServer() : library.registerServer();
            if (result != component::Results::Ok) {
                std::fprintf(stderr, "%s: failed (0x%08x)\n", qPrintable(file), unsigned(result));
                ++failed;
            }
        } catch (const component::Error &e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), e.what());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
