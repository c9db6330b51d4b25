// Makes a program folder whose database holds the benches' large business (bigdata.sql), for
// the benches to take a copy of instead of making it on every run.
// Usage: bench_bigdata FOLDER [ORDER_LINES]   (1,000,000 order lines unless given)
#include "bigdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_bigdata FOLDER [ORDER_LINES]\n");
        return 2;
    }
    const QString folder = QDir(args[1]).absolutePath();
    // The fill lays out the whole folder anew: it takes only one that holds none of a program
    // folder's data.
    for (const QString &file : {QStringLiteral("data/data.mdb"), QStringLiteral("data/Secured.mdw"), db::settingsFileName()}) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + file) || QFileInfo(folder + QLatin1Char('/') + file).isSymLink()) {
            std::fprintf(stderr, "%s/%s exists; not replaced\n", qPrintable(folder), qPrintable(file));
            return 1;
        }
    }
    const int lines = args.size() > 2 ? args[2].toInt() : 1000000;
    if (lines < 100) {
        std::fprintf(stderr, "ORDER_LINES: a number of at least 100\n");
        return 2;
    }
    fillBigDatabase(folder, lines);
    return 0;
}
