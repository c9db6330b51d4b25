/*
 * Holds a goods-in record's fields and their checks, and reads its lines from
 * productEnterRecordDet the first time a loaded record is asked for them. Each line read is added
 * to the goods-in scratch table and to the held collection. Save hands the work to the Document
 * base through saveWith, which uses this record's table() column map, its settling() payment rules
 * and its saveLines() line writer. The lines must be set or loaded before a save, or saveLines
 * raises.
 */
#include "productenterrecord.h"

#include "dbtool.h"
#include "errenum.h"
#include "query.h"

namespace biz {

namespace {
using S = TextRule::Store;
// Each rule gives the limit (5, 5 and 20) and the error raised past it; AsIs keeps the text as
// given.
const TextRule kChecker{5, ProductEnterRecordErr::ekCheckerOver, 0, S::AsIs};
const TextRule kQualitier{5, ProductEnterRecordErr::ekQualitierOver, 0, S::AsIs};
const TextRule kInvoiceCode{20, ProductEnterRecordErr::ekInvoiceCodeOver, 0, S::AsIs};
} // namespace

void ProductEnterRecord::setChecker(const QString &value)
{
    m_checker = checkedText(value, kChecker);
}

void ProductEnterRecord::setQualitier(const QString &value)
{
    m_qualitier = checkedText(value, kQualitier);
}

void ProductEnterRecord::setInvoiceCode(const QString &value)
{
    m_invoiceCode = checkedText(value, kInvoiceCode);
}

void ProductEnterRecord::setSupplier(const std::shared_ptr<biz::Supplier> &value)
{
    // A null supplier raises 9005 before the reference is touched, so an earlier supplier stays
    // set.
    if (!value)
        raise(ProductEnterRecordErr::ekSupplierNo);
    m_supplier.set(value);
}

std::shared_ptr<biz::ProductEnterRecordDets> ProductEnterRecord::ProductEnterRecordDets()
{
    // Returns what is held, unchanged, when the record was never loaded (null for a new record
    // with no lines set) or its lines are already built, so the table is read at most once.
    if (!IsGetData() || m_lines)
        return m_lines;
    m_lines = std::make_shared<biz::ProductEnterRecordDets>();
    // Ordering by rowid returns the lines in the order they were inserted.
    const auto rows = db::query(SharedConnection(),
                                QStringLiteral("SELECT productDesID, quantity, price, exp, lot "
                                               "FROM productEnterRecordDet WHERE productEnterRecordID=? ORDER BY rowid"),
                                {ID()});
    // A saved record always has lines, so an empty result raises instead of giving an empty
    // collection.
    if (rows->isEOF())
        raise(AppErr::UnkownErr, UnknownText::ProductEnterRecordNoLines);
    for (; !rows->isEOF(); rows->MoveNext()) {
        auto line = std::make_shared<ProductEnterRecordDet>();
        line->setQuantity(rows->intValue(QStringLiteral("quantity")));
        line->setPrice(rows->currency(QStringLiteral("price")));
        line->setExp(col::optionalDateOf(rows->value(QStringLiteral("exp"))));
        line->setLot(rows->textOrEmpty(QStringLiteral("lot")));
        // The product carries only its ID here; nothing else about it is read.
        auto product = std::make_shared<biz::productDes>();
        product->setID(rows->intValue(QStringLiteral("productDesID")));
        line->setProductDes(product);
        // Each line goes to the scratch table before it joins the collection.
        line->SaveTemp();
        m_lines->Add(line);
    }
    return m_lines;
}

void ProductEnterRecord::setProductEnterRecordDets(const std::shared_ptr<biz::ProductEnterRecordDets> &value)
{
    // Null and empty are both refused with 9004, the same error saveLines raises.
    if (!value || value->Count() == 0)
        raise(ProductEnterRecordErr::ekProductEnterRecordDetNo);
    m_lines = value;
}

qint32 ProductEnterRecord::Save(const std::shared_ptr<PaymentReord> &pPaymentRecord)
{
    return saveWith(pPaymentRecord);
}

db::Currency ProductEnterRecord::SumTotal()
{
    // Goes through ProductEnterRecordDets(), so a loaded record reads its lines on its first
    // SumTotal.
    return sumOf(ProductEnterRecordDets());
}

void ProductEnterRecord::saveLines()
{
    // A record with no lines cannot be saved.
    if (!m_lines || m_lines->Count() == 0)
        raise(ProductEnterRecordErr::ekProductEnterRecordDetNo);
    // Each line is given the record so it can use the record's ID, goods-in date and supplier.
    for (const auto &line : *m_lines)
        line->Save(*this);
}

const Document::Settling &ProductEnterRecord::settling() const
{
    // Built once on first use; the query reads the amount already paid on one record.
    static const Settling s{PayOver, PayPart, PaymentRecordErr::ekPaymentAmountOverArrearage,
                            AmountText::PaymentNotPositive, AmountText::PaymentOver,
                            QStringLiteral("SELECT actualPayment FROM productEnterRecord WHERE productEnterRecordID=?")};
    return s;
}

const Table &ProductEnterRecord::table() const
{
    // Maps each column to its member; actualPayment reads and writes m_settled, and fundStateID,
    // supplierID and operatorID are references stored by key.
    static const Table t({QStringLiteral("productEnterRecord"), {QStringLiteral("productEnterRecordID")},
                          {col::day(QStringLiteral("enterDate"), &ProductEnterRecord::m_enterDate),
                           col::flag(QStringLiteral("check"), &ProductEnterRecord::m_check),
                           col::text(QStringLiteral("checker"), &ProductEnterRecord::m_checker),
                           col::text(QStringLiteral("qualitier"), &ProductEnterRecord::m_qualitier),
                           col::text(QStringLiteral("invoiceCode"), &ProductEnterRecord::m_invoiceCode),
                           col::money(QStringLiteral("actualPayment"), &ProductEnterRecord::m_settled),
                           col::ref(QStringLiteral("fundStateID"), &ProductEnterRecord::m_fundState),
                           col::ref(QStringLiteral("supplierID"), &ProductEnterRecord::m_supplier),
                           col::day(QStringLiteral("systemDate"), &ProductEnterRecord::m_systemDate),
                           col::ref(QStringLiteral("operatorID"), &ProductEnterRecord::m_operator),
                           col::text(QStringLiteral("remark"), &ProductEnterRecord::m_remark)},
                          QStringLiteral("ProductEnterRecord"), ProductEnterRecordErr::ekProductEnterRecordNotFound,
                          SaveText::ProductEnterRecord});
    return t;
}

} // namespace biz
