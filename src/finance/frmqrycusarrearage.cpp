/*
 * Fits ArrearsForm to customers and sales orders. design supplies the captions, tree node keys and
 * not-found error, and each override answers one question of the base from the customer and order
 * objects. CCuss holds the loaded list and CCus the chosen customer between calls. choosePartner
 * must run before partnerArrearage, and printChoice passes CCus on whether or not a customer was
 * chosen. releasePartners drops both.
 */
#include "frmqrycusarrearage.h"

#include "errenum.h"
#include "frmincome_prodets.h"
#include "frmqrycusarrprintselect.h"
#include "orderdet.h"
#include "orders.h"

namespace finance {

namespace {

const ArrearsDesign &design()
{
    // Built on the first call and returned by reference, so every customer arrears form shares
    // this one design.
    static const ArrearsDesign d{
        QStringLiteral("frmQryCusArrearage"),
        QStringLiteral("客户欠款"),
        QStringLiteral("txtOrdersArrearage"),
        QStringLiteral("全部客户欠款总金额"),
        QStringLiteral("trevCuss"),
        QStringLiteral("Customers"),
        QStringLiteral("客户列表"),
        QStringLiteral("Customer"),
        QStringLiteral("Order"),
        QStringLiteral("Order:"),
        QStringLiteral("销售单编号: "),
        QStringLiteral("没有购货]"),
        biz::OrdersErr::ekOrdersnotfound,
        true,
        2400,
        4320,
    };
    return d;
}

} // namespace

frmQryCusArrearage::frmQryCusArrearage(QWidget *owner)
    : ArrearsForm(design(), owner), trevCuss(trev), txtOrdersArrearage(txtTotal)
{
}

QList<ArrearsForm::Partner> frmQryCusArrearage::loadPartners()
{
    auto customers = std::make_shared<biz::Customers>();
    customers->GetAll();
    // CCuss keeps the customers alive after this returns, so the recordset read by partnersOf
    // stays owned by the form.
    CCuss = customers;
    return partnersOf(*CCuss->Recordset());
}

void frmQryCusArrearage::choosePartner(qint32 id)
{
    CCus = std::make_shared<biz::Customer>();
    // Only the ID is set and nothing is loaded; Arrearage and the print choice receive just this.
    CCus->setID(id);
}

db::Currency frmQryCusArrearage::partnerArrearage(const QDate &start, const QDate &end)
{
    return CCus->Arrearage(*CCus, start, end);
}

QList<ArrearsForm::Document> frmQryCusArrearage::partnerDocuments(qint32 partnerID, const QDate &start,
                                                                  const QDate &end)
{
    biz::Customer customer;
    // A local customer is built from partnerID rather than from CCus, so this works for any
    // customer node the base asks about.
    customer.setID(partnerID);
    biz::Orders orders;
    orders.GetByCustomer(customer, start, end);
    // An empty result returns no documents, and ArrearageByCustomer is then never queried.
    if (orders.Count() == 0)
        return {};
    return documentsOf(orders, orders.ArrearageByCustomer(customer, start, end));
}

std::pair<QDate, db::Currency> frmQryCusArrearage::documentFigures(qint32 id)
{
    biz::Order order;
    // Each call loads the order again by number and returns its order date and remaining
    // arrearage.
    order.GetData(id);
    return {order.OrderDate(), order.Arrearage()};
}

db::Currency frmQryCusArrearage::totalArrearage(const QDate &start, const QDate &end)
{
    return biz::Orders().OrdersArrearage(start, end);
}

void frmQryCusArrearage::emptyScratch()
{
    biz::OrderDets().DeletTempOrderDet();
}

void frmQryCusArrearage::showDetails(qint32 id)
{
    auto order = std::make_shared<biz::Order>();
    order->GetData(id);
    ShowOrderDets(this, order);
}

std::unique_ptr<ArrearsPrintSelect> frmQryCusArrearage::printChoice()
{
    auto choice = std::make_unique<frmQryCusArrPrintSelect>(*this);
    // CCus goes in as it stands, null when no customer was chosen; the print dialog then asks for
    // one.
    choice->CCustomer = CCus;
    return choice;
}

void frmQryCusArrearage::releasePartners()
{
    CCuss.reset();
    CCus.reset();
}

} // namespace finance
