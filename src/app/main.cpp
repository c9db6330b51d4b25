// Until the main window exists: opens the database through DBTool and reports the outcome.
#include "apperror.h"
#include "dbtool.h"
#include "programfolder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        auto &tool = biz::SharedDBTool();
        tool = std::make_unique<biz::DBTool>();
        tool->setConnectionString(db::ProgramFolder::file(QStringLiteral("data/data.mdb")));
        tool->OpenConnection();
        std::printf("%s\n", qPrintable(QStringLiteral("数据库已打开: %1").arg(db::ProgramFolder::file(QStringLiteral("data/data.mdb")))));
        tool->CloseDBConnection();
    } catch (const db::AppError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
