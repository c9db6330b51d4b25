// Build step: lays out the program folder's data beside the executables.
#include "apperror.h"
#include "databasebuilder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrino_makedb PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        db::DatabaseBuilder::build(QString::fromLocal8Bit(argv[1]));
    } catch (const db::AppError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
