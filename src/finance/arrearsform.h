#pragma once

#include "currency.h"
#include "form.h"
#include "imagelist.h"
#include "layout.h"
#include "recordset.h"
#include "treeview.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace finance {

class ArrearsPrintSelect;

// What tells the customer and the supplier arrears windows apart, besides the business
// classes they call.
struct ArrearsDesign {
    QString name;
    QString caption;
    QString totalBox;           // its name
    QString totalCaption;       // Label1(2)
    QString tree;
    QString rootKey;            // also the root's Tag and the key of its picture
    QString rootText;
    QString partnerTag;
    QString documentTag;
    QString documentKeyPrefix;  // "Order:"
    QString documentTextPrefix; // "销售单编号: "
    QString noDocumentsEnd;     // "没有购货]"
    int emptyRangeErr;          // the total's error for a range without documents
    bool detailsFollowDocument; // cmdDets only for a clicked document
    int detailsLeft;
    int printLeft;
};

// The arrears of one kind of partner over a date range: the total of the range, and a tree
// that lists the partners on the first click of its root, a partner's open documents of the
// range on the partner's click, and a document's date and arrears on its click. Partners and
// documents are read only when asked for.
class ArrearsForm : public ui::Form {
    Q_OBJECT
public:
    ui::DatePicker *dtpStartDate;
    ui::DatePicker *dtpEndDate;
    QPushButton *cmdRefsh;
    ui::TreeView *trev;
    QLineEdit *txtTotal;
    QProgressBar *prob;
    QPushButton *cmdDets;
    QPushButton *cmdYes;
    QPushButton *cmdExit;

    void cmdRefsh_Click();
    void trev_NodeClick(const ui::TreeNode &node);
    void cmdDets_Click();
    void cmdYes_Click();

protected:
    ArrearsForm(const ArrearsDesign &design, QWidget *owner);

    struct Partner {
        qint32 id;
        QString name;
    };
    struct Document {
        qint32 id;
        db::Currency arrearage;
    };

    // All partners in list order; the list becomes the window's partner list.
    virtual QList<Partner> loadPartners() = 0;
    // The partner clicked last becomes the window's chosen partner, holding only its ID.
    virtual void choosePartner(qint32 id) = 0;
    // The chosen partner's documents of the range less what came in or was paid on them.
    virtual db::Currency partnerArrearage(const QDate &start, const QDate &end) = 0;
    // The partner's documents of the range in list order, each with its own arrears.
    virtual QList<Document> partnerDocuments(qint32 partnerID, const QDate &start, const QDate &end) = 0;
    // A document's date and its arrears.
    virtual std::pair<QDate, db::Currency> documentFigures(qint32 id) = 0;
    // What is owed on all documents of the range.
    virtual db::Currency totalArrearage(const QDate &start, const QDate &end) = 0;
    // Empties the scratch table of the document lines.
    virtual void emptyScratch() = 0;
    // Opens the lines viewer on the document.
    virtual void showDetails(qint32 id) = 0;
    // A print-choice window handed the chosen partner, or none.
    virtual std::unique_ptr<ArrearsPrintSelect> printChoice() = 0;
    // Lets the partner list and the chosen partner go.
    virtual void releasePartners() = 0;

    // The partners of a master-data list's result set: its ID and name come first.
    static QList<Partner> partnersOf(const db::Recordset &list);
    // The documents of a partner list in its order, with what the one query of their arrears
    // found for each; one it did not find is asked for its own.
    template <class Docs>
    static QList<Document> documentsOf(const Docs &documents, const QHash<qint32, db::Currency> &owed)
    {
        QList<Document> listed;
        for (const auto &d : documents)
            listed.append({d->ID(), owed.contains(d->ID()) ? owed.value(d->ID()) : d->Arrearage()});
        return listed;
    }

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    void touchDates();
    void loadPartnerTree(const ui::TreeNode &clicked);
    void partnerClick(ui::TreeNode node);
    int loadDocuments(ui::TreeNode partner);
    void documentClick(ui::TreeNode node);
    void hideProgress();

    const ArrearsDesign &m_design;
    ui::ImageList img;
    // The box does not show the range on the pickers.
    bool DateChanged = false;
    bool TreeLoaded = false;
    bool m_settingDates = false;
    ui::TreeNode RootNode;
    ui::TreeNode PartnerNode;
    ui::TreeNode DocNode;
    QString PartnerText;
    QString DocText;
    ui::ControlRatios ControlRatios;
};

} // namespace finance
