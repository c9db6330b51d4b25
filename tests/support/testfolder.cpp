#include "testfolder.h"

#include "connection.h"
#include "databasebuilder.h"
#include "dbtool.h"
#include "dereport.h"
#include "programfolder.h"

void resetSharedConnection()
{
    if (biz::SharedConnectionSlot())
        biz::SharedConnectionSlot()->Close();
    biz::SharedConnectionSlot().reset();
    biz::SharedDBTool().reset();
    biz::deReport().ShutDown();
}

TestFolder::TestFolder()
{
    resetSharedConnection();
    db::DatabaseBuilder::build(m_dir.path());
    db::ProgramFolder::setForTesting(m_dir.path());
}

TestFolder::~TestFolder()
{
    resetSharedConnection();
}

void TestFolder::connect()
{
    biz::SharedDBTool() = std::make_unique<biz::DBTool>();
    biz::SharedDBTool()->setConnectionString(file(QStringLiteral("data/data.mdb")));
    biz::SharedDBTool()->OpenConnection();
}
