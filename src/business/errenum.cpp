#include "errenum.h"

#include <QHash>

namespace biz {

namespace {
const QHash<int, QString> &messages()
{
    static const QHash<int, QString> table = {
        {AppErr::RemarkOver, QStringLiteral("备注不能多于25个字")},
        {AppErr::DBisOpen, QStringLiteral("数据修复和压缩失败！请关闭已打开的数据库,再进行数据修复。")},
        {AppErr::ConnectionSQLIsErr, QStringLiteral("ADODB.Connection的连接字符串没指定")},
        {DBToolErr::ekDBFileNotFound, QStringLiteral("指定数据库不存在！系统无法启动")},
        {DBToolErr::ekDBLoginFailed, QStringLiteral("指定的数据库用户不存在或口令错误！系统无法启动！")},
        {DBToolErr::ekDBConnectFailed, QStringLiteral("数据环连接失败！系统无法启动！")},
        {kMaxIDClassNameEmpty, QStringLiteral("请先给出类名")},
        {kMaxIDNoRow, QStringLiteral("找不到与给定的类名匹配的记录")},
    };
    return table;
}
} // namespace

QString errorMessage(int number)
{
    return messages().value(number);
}

void raise(int number)
{
    throw db::AppError(number, errorMessage(number));
}

void raise(int number, const QString &description)
{
    throw db::AppError(number, description);
}

} // namespace biz
