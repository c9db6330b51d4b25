/*
 * Decides whether the folder that holds a database file lies on a network file system.
 * fileSystemType goes either to the test hook or to probe. probe first matches the statfs magic
 * number against the kernel table. Only for FUSE does it look the mount up in /proc/self/mountinfo
 * by device number, to get its "fuse.<subtype>" name. isNetwork checks a name against
 * networkTypes, and require joins the two and throws NetworkFolder with the type in its message.
 */
#include "localdisk.h"

#include "apperror.h"

#include <QFile>
#include <QFileInfo>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace db::LocalDisk {

namespace {

std::function<QString(const QString &)> &typeForTesting()
{
    // Empty until a test sets it; while it is empty, fileSystemType examines the real disk.
    static std::function<QString(const QString &)> fn;
    return fn;
}

// Network file systems of the kernel, by the magic number statfs reports.
struct KernelType {
    quint32 magic;
    const char *name;
};
// A match returns the name beside it, so for kernel mounts probe yields only these names. Each of
// them also appears in networkTypes, so each one counts as a network type.
constexpr KernelType kNetworkKernelTypes[] = {
    {NFS_SUPER_MAGIC, "nfs"},   {SMB_SUPER_MAGIC, "smbfs"},   {CIFS_SUPER_MAGIC, "cifs"}, {SMB2_SUPER_MAGIC, "smb3"},
    {V9FS_MAGIC, "9p"},         {CEPH_SUPER_MAGIC, "ceph"},   {AFS_SUPER_MAGIC, "afs"},   {AFS_FS_MAGIC, "afs"},
    {CODA_SUPER_MAGIC, "coda"}, {NCP_SUPER_MAGIC, "ncpfs"},   {0x0BD00BD0, "lustre"},     {0x47504653, "gpfs"},
};

// The same kernel file systems as the mount table names them, and the FUSE file systems
// whose files lie on another machine (as "fuse." followed by the subtype).
const QStringList &networkTypes()
{
    static const QStringList types = {
        QStringLiteral("nfs"),   QStringLiteral("nfs4"),   QStringLiteral("smbfs"),  QStringLiteral("cifs"),
        QStringLiteral("smb3"),  QStringLiteral("9p"),     QStringLiteral("ceph"),   QStringLiteral("afs"),
        QStringLiteral("coda"),  QStringLiteral("ncpfs"),  QStringLiteral("lustre"), QStringLiteral("gpfs"),
        QStringLiteral("fuse.sshfs"),      QStringLiteral("fuse.rclone"),    QStringLiteral("fuse.s3fs"),
        QStringLiteral("fuse.gcsfuse"),    QStringLiteral("fuse.glusterfs"), QStringLiteral("fuse.ceph-fuse"),
        QStringLiteral("fuse.curlftpfs"),  QStringLiteral("fuse.smbnetfs"),  QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.juicefs"),
    };
    return types;
}

QString probe(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct statfs fs {};
    // A folder that statfs cannot examine gets an empty type, which isNetwork treats as local.
    if (::statfs(path.constData(), &fs) != 0)
        return {};
    const auto magic = static_cast<quint32>(fs.f_type);
    for (const KernelType &k : kNetworkKernelTypes)
        if (k.magic == magic)
            return QString::fromLatin1(k.name);
    // Any magic number that is neither in the table nor FUSE ends here with an empty type.
    if (magic != FUSE_SUPER_MAGIC)
        return {};
    // statfs tells only that it is FUSE; the mount table names the program behind it.
    struct stat st {};
    // Plain "fuse" is returned whenever the subtype cannot be found. It is not in networkTypes, so
    // such a folder passes require.
    if (::stat(path.constData(), &st) != 0)
        return QStringLiteral("fuse");
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return QStringLiteral("fuse");
    // The folder's st_dev is the device number of the mount that holds it, and it is matched
    // against the third field of each mountinfo line.
    const QString type = mountType(table.readAll(), major(st.st_dev), minor(st.st_dev));
    return type.isEmpty() ? QStringLiteral("fuse") : type;
}

} // namespace

QString mountType(const QByteArray &mountinfo, unsigned major, unsigned minor)
{
    const QByteArray device = QByteArray::number(major) + ':' + QByteArray::number(minor);
    for (const QByteArray &line : mountinfo.split('\n')) {
        // id parent major:minor root mount-point options [optional fields...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        // Lines too short to carry a device field are skipped, including the empty piece after the
        // final newline.
        if (fields.size() < 3 || fields[2] != device)
            continue;
        // The search for the "-" separator starts at field 6, because that is where the optional
        // fields may begin. For "36 25 0:45 / /mnt/share rw,relatime shared:1 - fuse.sshfs src rw"
        // the device "0:45" matches, the dash is field 7 and the type "fuse.sshfs" is field 8.
        const qsizetype dash = fields.indexOf(QByteArray("-"), 6);
        if (dash > 0 && dash + 1 < fields.size())
            return QString::fromUtf8(fields[dash + 1]);
    }
    return {};
}

QString fileSystemType(const QString &folder)
{
    if (typeForTesting())
        return typeForTesting()(folder);
    return probe(folder);
}

bool isNetwork(const QString &type)
{
    return networkTypes().contains(type);
}

void require(const QString &file)
{
    // absolutePath is the folder that holds the file; a relative file name is resolved against the
    // current directory.
    const QString type = fileSystemType(QFileInfo(file).absolutePath());
    if (!isNetwork(type))
        return;
    throw AppError(NetworkFolder, QStringLiteral("数据文件位于网络共享文件夹（%1），不能在此打开。请把程序文件夹放在本机的本地磁盘上。")
                                      .arg(type));
}

void setFileSystemTypeForTesting(std::function<QString(const QString &)> type)
{
    typeForTesting() = std::move(type);
}

} // namespace db::LocalDisk
