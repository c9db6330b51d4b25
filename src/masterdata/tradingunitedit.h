/*
 * Builds the shared dialog of customers, makers and suppliers as one template over the entity
 * class, its collection and its error numbers. kLicensed is decided at compile time and chooses
 * whether box 7 holds the production licence, and with it whether the remark is box 8 or box 7.
 * The constructor lays out the boxes it is given, then the remark box, the buttons and the tab
 * order. fillBoxes and assignBoxes move each property between the record and its box. reportError
 * maps each error number back to the box it concerns.
 */
#pragma once

#include "apperror.h"
#include "errenum.h"
#include "licensedunit.h"
#include "masteredit.h"
#include "msgbox.h"

#include <QPushButton>
#include <type_traits>

namespace masterdata {


// The boxes of the makers' and the suppliers' dialogs, which share one layout.
inline const QList<BoxRow> &licensedUnitBoxes()
{
    using namespace editlayout;
    // Built once on first use and shared by both kinds. Rows run 480 twips apart: row 3's left box
    // is at {1260, 360 + 960 = 1320, 1995, 330}. Index 7 takes the right of row 4, so the remark
    // box becomes index 8.
    static const QList<BoxRow> boxes = {
        {0, QStringLiteral("单位名称"), leftLabel(1), leftBox(1)},
        {1, QStringLiteral("单位快捷码"), rightLabel(1), rightBox(1)},
        {2, QStringLiteral("地    址"), leftLabel(2), leftBox(2)},
        {3, QStringLiteral("联 系 人"), rightLabel(2), rightBox(2)},
        {4, QStringLiteral("联系电话"), leftLabel(3), leftBox(3)},
        {5, QStringLiteral("法人代表"), rightLabel(3), rightBox(3)},
        {6, QStringLiteral("工商执照号"), leftLabel(4), leftBox(4)},
        {7, QStringLiteral("生产许可证执照号"), rightLabel(4), rightBox(4)},
    };
    return boxes;
}

// The dialog of a customer, maker or supplier: the same texts under the same rules, each
// kind with its own error numbers (Err); makers and suppliers add the production licence
// in box 7, before the remark.
template <class E, class List, class Err>
class TradingUnitEdit : public MasterEditOf<E, List> {
protected:
    // A class not derived from LicensedUnit gets no licence box, and its remark moves to index 7.
    static constexpr bool kLicensed = std::is_base_of_v<biz::LicensedUnit, E>;
    static constexpr int kRemark = kLicensed ? 8 : 7;

    TradingUnitEdit(MasterListOf<List> *list, const QString &name, const QString &arrayName,
                    const QString &frameCaption, const QList<BoxRow> &boxes)
        : MasterEditOf<E, List>(list, name, arrayName, editlayout::kWidth, editlayout::kHeight)
    {
        ui::Frame *basic = this->frame(QStringLiteral("Frame1"), frameCaption, editlayout::kBasicFrame);
        this->addBoxes(boxes, basic);
        this->addRequiredMarks(editlayout::kNameMark, editlayout::kSuoMark, basic);
        this->addRemarkBox(kRemark, QStringLiteral("Frame2"), editlayout::kRemarkFrame);
        this->addButtons(editlayout::kYes, editlayout::kExit);
        // The tab order runs through every box from 0 to the remark, then cmdYes and cmdExit; the
        // rows given must include every index below kRemark, since box(i) is looked up for each.
        QList<QWidget *> order;
        for (int i = 0; i <= kRemark; ++i)
            order << this->box(i);
        this->setTabOrder(order << this->cmdYes << this->cmdExit);
    }

    void fillBoxes() override
    {
        E &e = *this->entity;
        this->setBoxText(0, e.Name());
        this->setBoxText(1, e.Suo());
        this->setBoxText(2, e.Address());
        this->setBoxText(5, e.JuridicalPerson());
        this->setBoxText(3, e.Linkman());
        this->setBoxText(4, e.Tel());
        this->setBoxText(6, e.PermitCode());
        // This line is compiled only where kLicensed holds, so E needs ProduceLicenseCode only
        // then.
        if constexpr (kLicensed)
            this->setBoxText(7, e.ProduceLicenseCode());
        this->setBoxText(kRemark, e.Remark());
    }

    // The order decides which of several bad values is reported.
    void assignBoxes() override
    {
        // The setters run in this order and the first rejection stops the rest: with an empty name
        // and an overlong telephone number, setName runs before setTel, so the name's error is
        // reported at box 0.
        E &e = *this->entity;
        e.setAddress(this->boxText(2));
        e.setJuridicalPerson(this->boxText(5));
        e.setLinkman(this->boxText(3));
        e.setName(this->boxText(0));
        e.setPermitCode(this->boxText(6));
        if constexpr (kLicensed)
            e.setProduceLicenseCode(this->boxText(7));
        e.setRemark(this->boxText(kRemark));
        e.setSuo(this->boxText(1));
        e.setTel(this->boxText(4));
    }

    void reportError(const db::AppError &error) override
    {
        // Err must provide ekProduceLicenseCodeOver only for licensed classes, because the
        // discarded if constexpr branch is not instantiated for the others.
        if constexpr (kLicensed) {
            if (error.number() == Err::ekProduceLicenseCodeOver) {
                ui::ReportError(error, {{Err::ekProduceLicenseCodeOver, this->box(7)}});
                return;
            }
        }
        // Each error number is paired with the box that gets the focus; a save failure has no box
        // and is shown with kFailure.
        ui::ReportError(error, {
                                   {biz::AppErr::SaveErr, nullptr, ui::kFailure},
                                   {biz::AppErr::RemarkOver, this->box(kRemark)},
                                   {Err::ekSuoEmpty, this->box(1)},
                                   {Err::ekSuoOver, this->box(1)},
                                   {Err::ekNameEmpty, this->box(0)},
                                   {Err::ekNameOver, this->box(0)},
                                   {Err::ekAddressOver, this->box(2)},
                                   {Err::ekJuridicalPersonOver, this->box(5)},
                                   {Err::ekLinkmanOver, this->box(3)},
                                   {Err::ekTelOver, this->box(4)},
                                   {Err::ekPermitCodeOver, this->box(6)},
                               });
    }
};

} // namespace masterdata
