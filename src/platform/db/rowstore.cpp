/*
 * Packs result-set cells into a byte stream and decodes single cells on demand. A row is written
 * by calling beginRow, then one put call per column in column order, then endRow. Each put first
 * calls reserve, which grows the block chain and keeps the row being written contiguous. endRow
 * records the row's block and offset in one 64-bit entry, and value finds a cell by walking past
 * the cells before it. Blocks come from malloc until they reach 2 MiB and from aligned anonymous
 * mappings after that, and release frees each block by the matching route.
 */
#include "rowstore.h"

#include "currency.h"

#include <QDateTime>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace db {

namespace {

// Each cell starts with one of these type bytes: Int, Money and Date carry varints, Real carries
// eight raw bytes, Text and Blob carry a varint length and then the bytes, and the rest carry
// nothing.
enum Cell : quint8 { Null, Int, Real, Text, Blob, Money, False, True, Date, NoDate };

constexpr size_t kFirstBlock = 4096;
// Blocks grow to this size; from there on each may be backed by one huge page.
constexpr size_t kLargeBlock = size_t(2) << 20;
// A row's entry in m_rows keeps its offset inside its block in the low 40 bits and the block index
// above them.
constexpr int kOffsetBits = 40;

// Zigzag keeps small negative numbers short as varints: 0→0, -1→1, 1→2, -2→3.
quint64 zigzag(qint64 v) { return (quint64(v) << 1) ^ quint64(v >> 63); }
qint64 unzigzag(quint64 v) { return qint64(v >> 1) ^ -qint64(v & 1); }

// Reads seven bits per byte, lowest group first, while the high bit is set, so 0xAC 0x02 reads as
// 44 + 2·128 = 300.
quint64 readVarint(const char *&p)
{
    quint64 v = 0;
    int shift = 0;
    quint8 b;
    do {
        b = quint8(*p++);
        v |= quint64(b & 0x7f) << shift;
        shift += 7;
    } while (b & 0x80);
    return v;
}

void skipCell(const char *&p)
{
    switch (Cell(quint8(*p++))) {
    case Int: case Money: readVarint(p); break;
    case Date: readVarint(p); readVarint(p); break;
    case Real: p += sizeof(double); break;
    case Text: case Blob: p += readVarint(p); break;
    default: break;
    }
}

} // namespace

RowStore::~RowStore()
{
    release();
}

RowStore::RowStore(RowStore &&other) noexcept
{
    *this = std::move(other);
}

RowStore &RowStore::operator=(RowStore &&other) noexcept
{
    // The guard stops release from freeing the very blocks being taken; afterwards other holds
    // nothing, so its destructor frees nothing.
    if (this == &other)
        return *this;
    release();
    m_blocks = std::move(other.m_blocks);
    m_rows = std::move(other.m_rows);
    m_rowStart = other.m_rowStart;
    m_at = other.m_at;
    m_end = other.m_end;
    other.m_blocks.clear();
    other.m_rows.clear();
    other.m_rowStart = other.m_at = other.m_end = nullptr;
    return *this;
}

namespace {
// A large block of its own mapping, aligned so that the kernel can back it with huge pages:
// far fewer page faults while a big result set is fetched.
char *mapLarge(size_t size)
{
    // Maps 2 MiB more than asked so an aligned start always fits inside, then unmaps the unused
    // head and tail.
    const size_t span = size + kLargeBlock;
    void *p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    char *base = static_cast<char *>(p);
    char *aligned = reinterpret_cast<char *>((reinterpret_cast<quintptr>(base) + kLargeBlock - 1) & ~quintptr(kLargeBlock - 1));
    if (aligned > base)
        munmap(base, size_t(aligned - base));
    if (base + span > aligned + size)
        munmap(aligned + size, size_t(base + span - (aligned + size)));
    madvise(aligned, size, MADV_HUGEPAGE);
    return aligned;
}
} // namespace

void RowStore::release()
{
    for (const Block &b : m_blocks) {
        if (b.aligned)
            munmap(b.data, b.size);
        else
            std::free(b.data);
    }
    m_blocks.clear();
    m_rowStart = m_at = m_end = nullptr;
}

void RowStore::clear()
{
    release();
    m_rows.clear();
    m_rows.shrink_to_fit();
}

// Makes room for bytes more in the current block, moving the row begun so far to a new
// block when they do not fit.
void RowStore::reserve(size_t bytes)
{
    if (m_at && size_t(m_end - m_at) >= bytes)
        return;
    // partial is the row begun so far; it is copied into the new block so each row's cells stay in
    // one block for endRow and value.
    const size_t partial = m_rowStart ? size_t(m_at - m_rowStart) : 0;
    // Sizes double from 4096 up to 2 MiB and then stay there, unless the pending row plus the
    // request needs more: a 5 MB text doubles 2 MiB to 8 MiB.
    size_t size = m_blocks.empty() ? kFirstBlock : std::min(m_blocks.back().size * 2, kLargeBlock);
    while (size < partial + bytes)
        size *= 2;
    // Any block of 2 MiB or more is mapped and marked aligned, and release reads that flag to
    // choose munmap over free.
    Block b{nullptr, size, size >= kLargeBlock};
    b.data = b.aligned ? mapLarge(size) : static_cast<char *>(std::malloc(size));
    if (!b.data)
        throw std::bad_alloc();
    if (partial)
        std::memcpy(b.data, m_rowStart, partial);
    m_blocks.push_back(b);
    m_rowStart = b.data;
    m_at = b.data + partial;
    m_end = b.data + size;
}

void RowStore::putVarint(quint64 v)
{
    while (v >= 0x80) {
        putByte(quint8(v) | 0x80);
        v >>= 7;
    }
    putByte(quint8(v));
}

void RowStore::beginRow()
{
    // The reserve makes sure a block exists, so m_at is a valid start for the row.
    reserve(64);
    m_rowStart = m_at;
}

void RowStore::endRow()
{
    const size_t block = m_blocks.size() - 1;
    m_rows.push_back((quint64(block) << kOffsetBits) | quint64(m_rowStart - m_blocks[block].data));
    m_rowStart = nullptr;
}

void RowStore::putNull()
{
    reserve(1);
    putByte(Null);
}

void RowStore::putInt(qint64 v)
{
    // 11 bytes is the type byte plus a 64-bit varint of at most ten bytes; putDate reserves 21 for
    // two such varints.
    reserve(11);
    putByte(Int);
    putVarint(zigzag(v));
}

void RowStore::putReal(double v)
{
    reserve(1 + sizeof v);
    putByte(Real);
    std::memcpy(m_at, &v, sizeof v);
    m_at += sizeof v;
}

void RowStore::putBytes(quint8 type, const char *data, qsizetype size)
{
    reserve(11 + size_t(size));
    putByte(type);
    putVarint(quint64(size));
    if (size > 0)
        std::memcpy(m_at, data, size_t(size));
    m_at += size;
}

void RowStore::putText(const char *utf8, qsizetype size) { putBytes(Text, utf8, size); }
void RowStore::putBlob(const char *data, qsizetype size) { putBytes(Blob, data, size); }

void RowStore::putMoney(qint64 raw)
{
    reserve(11);
    putByte(Money);
    putVarint(zigzag(raw));
}

void RowStore::putBool(bool v)
{
    reserve(1);
    putByte(v ? True : False);
}

void RowStore::putDate(qint64 julianDay, int msecsOfDay)
{
    reserve(21);
    putByte(Date);
    putVarint(zigzag(julianDay));
    putVarint(quint64(msecsOfDay));
}

void RowStore::putNoDate()
{
    reserve(1);
    putByte(NoDate);
}

QVariant RowStore::value(int row, int column, Qt::TimeSpec dates) const
{
    const quint64 at = m_rows[size_t(row)];
    // Splits the packed entry back into a block and an offset, then skips the earlier cells, so
    // reading column n walks n cells.
    const char *p = m_blocks[size_t(at >> kOffsetBits)].data + (at & ((quint64(1) << kOffsetBits) - 1));
    for (int c = 0; c < column; ++c)
        skipCell(p);
    switch (Cell(quint8(*p++))) {
    case Null: return QVariant();
    case Int: return QVariant(qlonglong(unzigzag(readVarint(p))));
    case Real: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return QVariant(v);
    }
    case Text: {
        const qsizetype n = qsizetype(readVarint(p));
        return QVariant(QString::fromUtf8(p, n));
    }
    case Blob: {
        const qsizetype n = qsizetype(readVarint(p));
        return QVariant(QByteArray(p, n));
    }
    case Money: return QVariant::fromValue(Currency::fromRaw(unzigzag(readVarint(p))));
    case False: return QVariant(false);
    case True: return QVariant(true);
    case Date: {
        const qint64 day = unzigzag(readVarint(p));
        const int ms = int(readVarint(p));
        // dates sets only the time spec; the stored day and milliseconds are the same either way.
        return QVariant(QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(ms), dates));
    }
    case NoDate: return QVariant(QDateTime());
    }
    return QVariant();
}

} // namespace db
