// Build step: makes the data template from the shipped files, and lays out the program
// folder's data from it where none is there.
#include "apperror.h"
#include "databasebuilder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 2 && args[0] == QLatin1String("--template")) {
            db::DatabaseBuilder::build(args[1]);
            return 0;
        }
        if (args.size() == 3 && args[0] == QLatin1String("--install")) {
            for (const QString &file : db::DatabaseBuilder::installMissing(args[1], args[2]))
                std::printf("made %s\n", qPrintable(file));
            return 0;
        }
    } catch (const db::AppError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: tavrino_makedb --template TEMPLATE_FOLDER\n"
                         "       tavrino_makedb --install TEMPLATE_FOLDER PROGRAM_FOLDER\n");
    return 2;
}
