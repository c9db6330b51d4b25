#include "workgroup.h"

#include "apperror.h"
#include "connection.h"
#include "passwordhash.h"
#include "statement.h"

#include <QHash>

namespace db::Workgroup {

namespace {
// Accounts already verified in this run, by stored hash: the key derivation is slow by
// design and the two connections of a run present the same account.
QHash<QString, QString> &verified()
{
    static QHash<QString, QString> v;
    return v;
}
} // namespace

bool verify(const QString &workgroupFile, const QString &user, const QString &password)
{
    Connection file;
    file.Open(workgroupFile, OpenMode::File);
    QString hash;
    {
        Statement stmt(file, QStringLiteral("SELECT password_hash FROM account WHERE name=?1"), {user});
        if (stmt.step())
            hash = stmt.rawValue(0).toString();
    }
    if (hash.isEmpty())
        return false;
    const auto known = verified().constFind(hash);
    if (known != verified().constEnd() && known.value() == password)
        return true;
    if (!PasswordHash::verify(password, hash))
        return false;
    verified().insert(hash, password);
    return true;
}

void setAccount(const QString &workgroupFile, const QString &user, const QString &password)
{
    Connection file;
    file.Open(workgroupFile, OpenMode::Create);
    file.Execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS account(name TEXT PRIMARY KEY COLLATE NOCASE, password_hash TEXT NOT NULL)"));
    file.Execute(QStringLiteral("INSERT OR REPLACE INTO account(name, password_hash) VALUES(?1, ?2)"),
                 {user, PasswordHash::make(password)});
}

} // namespace db::Workgroup
