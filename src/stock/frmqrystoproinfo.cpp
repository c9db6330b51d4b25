/*
 * Shows one stock lot read-only in eleven text boxes laid out from kBoxes. showStockProductInfo
 * gives the window a StockProduct holding only an ID. formLoad reloads the lot by that ID and
 * fills the boxes, showStockProductInfo shows the window modally, and formUnload releases the lot.
 */
#include "frmqrystoproinfo.h"

#include "manufacturer.h"
#include "modal.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLineEdit>
#include <QPushButton>

namespace stock {

namespace {
// index is the box's number in the control names and its slot in m_boxes, independent of where the
// entry sits in the list.
struct InfoBox {
    int index;
    QString caption;
    ui::Place label;
    ui::Place box;
};
// In the order the boxes stand, left to right and top to bottom.
const QList<InfoBox> kBoxes = {
    {0, QStringLiteral("库存编号"), {240, 420, 855, 255}, {1140, 360, 1800, 330}},
    {8, QStringLiteral("入库时间"), {3060, 420, 855, 255}, {3960, 360, 3735, 330}},
    {1, QStringLiteral("产品名称"), {240, 900, 855, 255}, {1140, 840, 6555, 330}},
    {9, QStringLiteral("供 应 商"), {240, 1380, 855, 255}, {1140, 1320, 6555, 330}},
    {2, QStringLiteral("生 产 商"), {240, 1860, 855, 255}, {1140, 1800, 4020, 330}},
    {10, QStringLiteral("单位"), {5280, 1860, 495, 255}, {5820, 1800, 1875, 330}},
    {3, QStringLiteral("规    格"), {240, 2340, 855, 255}, {1140, 2280, 1800, 330}},
    {4, QStringLiteral("效期"), {3060, 2340, 495, 255}, {3600, 2280, 1560, 330}},
    {7, QStringLiteral("批号"), {5280, 2340, 495, 255}, {5820, 2280, 1875, 330}},
    {5, QStringLiteral("库存单价"), {240, 2820, 855, 255}, {1140, 2760, 1800, 330}},
    {6, QStringLiteral("库 存 量"), {3060, 2820, 855, 255}, {3960, 2760, 1800, 330}},
};
} // namespace

frmQryStoProInfo::frmQryStoProInfo(QWidget *owner)
    : ui::Form(owner)
{
    setObjectName(QStringLiteral("frmQryStoProInfo"));
    setWindowTitle(QStringLiteral("当前库存产品详细情况"));
    setClientSize(8175, 4020);

    ui::Frame *frame1 = frame(QStringLiteral("Frame1"), QString(), {120, 0, 7935, 3315});
    // Sizing by entry count works because indices 0 to 10 each appear exactly once. An index of 11
    // or more would land outside m_boxes.
    m_boxes.resize(kBoxes.size());
    for (const InfoBox &b : kBoxes) {
        label(QStringLiteral("Label1(%1)").arg(b.index), b.caption, b.label, frame1);
        QLineEdit *box = textBox(QStringLiteral("txtStoInfo(%1)").arg(b.index), b.box, frame1);
        box->setFont(ui::songti(10.5));
        ui::setLocked(box);
        m_boxes[b.index] = box;
    }
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {6480, 3480, 1575, 375});
    setCancelButton(cmdExit);
    onClick(cmdExit, [this] { Unload(); });
}

void frmQryStoProInfo::formLoad()
{
    ui::BusyPointer busy;
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Without a lot the boxes stay empty. The layout is still recorded first, so resizing works
    // either way.
    if (!CStoPro)
        return;
    // GetData reloads the lot by its own ID, so the caller need only set the ID beforehand.
    CStoPro->GetData(CStoPro->ID());
    txtStoInfo(0)->setText(QString::number(CStoPro->ID()));
    // Both dates are turned into the start of their day before formatting.
    txtStoInfo(8)->setText(ui::GeneralDate(CStoPro->EnterDate().startOfDay()));
    txtStoInfo(4)->setText(ui::GeneralDate(CStoPro->Exp().startOfDay()));
    txtStoInfo(7)->setText(CStoPro->Lot());
    txtStoInfo(2)->setText(CStoPro->productDes()->manufacturer()->Name());
    txtStoInfo(1)->setText(CStoPro->productDes()->Name());
    txtStoInfo(3)->setText(CStoPro->productDes()->Stands());
    txtStoInfo(5)->setText(CStoPro->Price().toString());
    txtStoInfo(6)->setText(QString::number(CStoPro->StockQuantity()));
    txtStoInfo(9)->setText(CStoPro->Supplier()->Name());
    txtStoInfo(10)->setText(CStoPro->productDes()->Unit());
}

void frmQryStoProInfo::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void frmQryStoProInfo::formUnload()
{
    CStoPro.reset();
}

// The window lives on the stack. CStoPro must be set before Load, because formLoad reads it, and
// the final Unload releases it.
void showStockProductInfo(qint32 stockProductID, QWidget *owner)
{
    auto lot = std::make_shared<biz::StockProduct>();
    lot->setID(stockProductID);
    frmQryStoProInfo window;
    {
        // The busy pointer's scope closes before showModal, so the pointer covers only the reload,
        // not the time the window stays open.
        ui::BusyPointer busy;
        window.CStoPro = std::move(lot);
        window.Load();
    }
    ui::showModal(window, owner);
    window.Unload();
}

} // namespace stock
