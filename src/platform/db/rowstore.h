#pragma once

#include <QVariant>
#include <QtGlobal>
#include <vector>

namespace db {

// The fetched rows of a result set, packed: per cell a type byte and a short payload (numbers
// as variable-length integers, text as its UTF-8 bytes), rows one after the other in large
// blocks. A cell is decoded into a QVariant only when asked for.
class RowStore {
public:
    RowStore() = default;
    ~RowStore();
    RowStore(RowStore &&other) noexcept;
    RowStore &operator=(RowStore &&other) noexcept;
    RowStore(const RowStore &) = delete;
    RowStore &operator=(const RowStore &) = delete;

    void beginRow();
    void putNull();
    void putInt(qint64 v);
    void putReal(double v);
    void putText(const char *utf8, qsizetype size);
    void putBlob(const char *data, qsizetype size);
    void putMoney(qint64 raw);
    void putBool(bool v);
    void putDate(qint64 julianDay, int msecsOfDay);
    void putNoDate(); // a date column holding the zero date or no date
    void endRow();

    int rows() const { return int(m_rows.size()); }
    // Dates as local date-times, or with dates in UTC as they stand: the same date and
    // time, read without the time-zone look-up a local one costs.
    QVariant value(int row, int column, Qt::TimeSpec dates = Qt::LocalTime) const;
    void clear();

private:
    struct Block {
        char *data;
        size_t size;
        bool aligned;
    };
    void reserve(size_t bytes);
    void putByte(quint8 b) { *m_at++ = char(b); }
    void putVarint(quint64 v);
    void putBytes(quint8 type, const char *data, qsizetype size);
    void release();

    std::vector<Block> m_blocks;
    std::vector<quint64> m_rows; // block << 40 | offset of each row
    char *m_rowStart = nullptr;
    char *m_at = nullptr;
    char *m_end = nullptr;
};

} // namespace db
