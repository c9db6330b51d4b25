/*
 * Shows a partner's arrears over a date range: a total box filled by a refresh, and a tree whose
 * root lists the partners on its first click and whose partner nodes list their documents with
 * arrears. What differs between kinds of partner comes from the ArrearsDesign (captions, keys,
 * tags, error number) and from member calls such as totalArrearage, loadPartners, partnerDocuments
 * and documentFigures. DateChanged gates the refresh. PartnerNode and DocNode remember the
 * highlighted nodes, and PartnerText and DocText hold their bare texts so the figures a click
 * appends can be taken off again.
 */
#include "arrearsform.h"

#include "apperror.h"
#include "arrearsprintselect.h"
#include "clock.h"
#include "controls.h"
#include "modal.h"
#include "msgbox.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace finance {

namespace {

const QString kSelectedImage = QStringLiteral("NodeSelect");

// The ID a node's key carries: the key less its prefix and its closing "ID".
qint32 idOfKey(const QString &key, int prefixLength = 0)
{
    // Example: "42ID" gives 42, and with a prefix of length 3, "abc42ID" also gives 42.
    return key.chopped(2).mid(prefixLength).toInt();
}

} // namespace

ArrearsForm::ArrearsForm(const ArrearsDesign &design, QWidget *owner)
    : ui::Form(owner), m_design(design)
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    setClientSize(8775, 8055);
    setStartPosition(ui::StartPosition::CenterOwner);

    QFrame *range = pictureBox(QStringLiteral("Picture1"), {240, 120, 8295, 495});
    label(QStringLiteral("Label1(0)"), QStringLiteral("从"), {0, 120, 615, 255}, range);
    dtpStartDate = datePicker(QStringLiteral("dtpStartDate"), {360, 0, 2175, 375}, range);
    label(QStringLiteral("Label1(1)"), QStringLiteral("到"), {4080, 120, 615, 255}, range);
    dtpEndDate = datePicker(QStringLiteral("dtpEndDate"), {4440, 0, 2175, 375}, range);
    cmdRefsh = button(QStringLiteral("cmdRefsh"), QStringLiteral("刷新(&R)"), {6720, 0, 1455, 375}, range);
    trev = treeView(design.tree, {240, 720, 8295, 5415});
    QFrame *total = pictureBox(QStringLiteral("Picture2"), {360, 6240, 8175, 495});
    label(QStringLiteral("Label1(2)"), design.totalCaption, {0, 120, 2055, 255}, total);
    txtTotal = textBox(design.totalBox, {2040, 0, 6015, 375}, total);
    txtTotal->setFont(ui::songti(15.75, true));
    ui::setForeColor(txtTotal, ui::vbColor(0x000000FF));
    ui::setBackColor(txtTotal, ui::vbColor(ui::SysColor::ButtonFace));
    // It shows a figure the refresh computes; typing into it would only mislead.
    ui::setLocked(txtTotal);
    prob = progressBar(QStringLiteral("prob"), {360, 6840, 8175, 255});
    cmdDets = button(QStringLiteral("cmdDets"), QStringLiteral("产品明细(&D)"), {design.detailsLeft, 7440, 1575, 375});
    cmdYes = button(QStringLiteral("cmdYes"), QStringLiteral("打印...(&P)"), {design.printLeft, 7440, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {6960, 7440, 1575, 375});
    setCancelButton(cmdExit);

    // Enter in either picker is swallowed (keyAscii set to 0) and runs the refresh.
    for (ui::DatePicker *picker : {dtpStartDate, dtpEndDate}) {
        onChange(picker, [this] { touchDates(); });
        onKeyPress(picker, [this](int &keyAscii) {
            if (keyAscii == 13) {
                keyAscii = 0;
                cmdRefsh_Click();
            }
        });
    }
    // A click on the end picker counts as a date change too.
    onClick(dtpEndDate, [this] { touchDates(); });
    onClick(cmdRefsh, [this] { cmdRefsh_Click(); });
    on(trev, &ui::TreeView::NodeClick, [this](const ui::TreeNode &node) { trev_NodeClick(node); });
    onClick(cmdDets, [this] { cmdDets_Click(); });
    onClick(cmdYes, [this] { cmdYes_Click(); });
    onClick(cmdExit, [this] { Unload(); });
}

QList<ArrearsForm::Partner> ArrearsForm::partnersOf(const db::Recordset &list)
{
    QList<Partner> partners;
    // Column 0 is the partner's ID and column 1 its name.
    for (int row = 0; row < list.RecordCount(); ++row)
        partners.append({list.valueAt(row, 0).toInt(), list.valueAt(row, 1).toString()});
    return partners;
}

void ArrearsForm::formLoad()
{
    ui::BusyPointer busy;
    // The control positions are recorded here so formResize can scale the controls from these
    // ratios.
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    prob->setVisible(false);
    img.Add(m_design.rootKey, QStringLiteral("icon/Customers.ico"));
    img.Add(kSelectedImage, QStringLiteral("icon/NodeSelect.ico"));
    trev->setImageList(&img);
    trev->setSorted(true);
    trev->setRootIsDecorated(true);
    trev->Clear();
    RootNode = trev->Add({}, m_design.rootKey, m_design.rootText, m_design.rootKey);
    RootNode.setTag(m_design.rootKey);
    PartnerNode = {};
    DocNode = {};
    // When details follow a document, the button waits for a document click; otherwise it is
    // enabled from the start.
    cmdDets->setEnabled(!m_design.detailsFollowDocument);

    // The range opens on the current year; the box does not show it until a refresh.
    const QDate today = db::today();
    // m_settingDates stops touchDates from reacting to these changes made in code; DateChanged is
    // then set directly so the first refresh computes a total.
    m_settingDates = true;
    dtpStartDate->setValue(QDate(today.year(), 1, 1));
    dtpEndDate->setValue(today);
    m_settingDates = false;
    DateChanged = true;
    txtTotal->clear();
}

void ArrearsForm::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void ArrearsForm::formUnload()
{
    // Clearing TreeLoaded lets the next opening load the partner list again.
    TreeLoaded = false;
    releasePartners();
    RootNode = {};
    PartnerNode = {};
    DocNode = {};
}

void ArrearsForm::touchDates()
{
    // Changes made by formLoad are ignored, while a user's change marks the total as out of date
    // and clears it.
    if (m_settingDates)
        return;
    DateChanged = true;
    txtTotal->clear();
}

void ArrearsForm::cmdRefsh_Click()
{
    // Without a date change since the last successful refresh, the shown total still holds, so
    // nothing runs. DateChanged is cleared only on success, so a failed refresh can be retried.
    if (!DateChanged)
        return;
    try {
        ui::BusyPointer busy;
        const db::Currency total = totalArrearage(dtpStartDate->Value(), dtpEndDate->Value());
        txtTotal->setText(QStringLiteral("￥") + total.toString());
        DateChanged = false;
    } catch (const db::AppError &e) {
        // A range with nothing to total clears the box and is reported as a note; any other error
        // is reported as a numbered failure.
        if (e.number() == m_design.emptyRangeErr)
            txtTotal->clear();
        ui::ReportError(e, {{m_design.emptyRangeErr, nullptr, ui::kNote}}, ui::kFailureNumbered);
    }
}

void ArrearsForm::trev_NodeClick(const ui::TreeNode &node)
{
    ui::BusyPointer busy;
    // Runs first on every click, but acts only on the root and only until the list has loaded.
    loadPartnerTree(node);
    if (node == RootNode)
        return;
    if (node.Tag() == m_design.partnerTag)
        partnerClick(node);
    else if (node.Tag() == m_design.documentTag)
        documentClick(node);
}

// Once per opening, at the first click on the root. A list left half loaded by a failure is
// cleared before the next click loads it again.
void ArrearsForm::loadPartnerTree(const ui::TreeNode &clicked)
{
    if (TreeLoaded || clicked != RootNode)
        return;
    trev->RemoveChildren(RootNode);
    try {
        const QList<Partner> partners = loadPartners();
        prob->setMaximum(int(partners.size()));
        prob->setVisible(true);
        for (int i = 0; i < partners.size(); ++i) {
            prob->setValue(i + 1);
            // The key is the ID followed by "ID", the form that idOfKey reads back.
            trev->Add(RootNode, QString::number(partners[i].id) + QStringLiteral("ID"), partners[i].name)
                .setTag(m_design.partnerTag);
        }
    } catch (...) {
        // TreeLoaded stays false, so the next root click tries again, and the error goes on to the
        // caller.
        hideProgress();
        throw;
    }
    prob->setVisible(false);
    TreeLoaded = true;
    RootNode.setExpanded(true);
}

void ArrearsForm::partnerClick(ui::TreeNode clicked)
{
    // The previous partner's text is restored before the clicked one's text is read, so a second
    // click on the same partner reads its bare name, not the name with the figures appended.
    if (PartnerNode) {
        PartnerNode.setBold(false);
        PartnerNode.setText(PartnerText);
    }
    if (DocNode)
        DocNode.setBold(false);
    clicked.setBold(true);
    clicked.setSelectedImage(kSelectedImage);
    PartnerNode = clicked;
    choosePartner(idOfKey(clicked.Key()));
    PartnerText = clicked.Text();

    // The range is read once, so the caption and the arrears figure use the same dates.
    const QDate start = dtpStartDate->Value();
    const QDate end = dtpEndDate->Value();
    // A failed document load also returns 0, so it shows the no-documents caption.
    if (loadDocuments(clicked) == 0) {
        clicked.setText(PartnerText + QStringLiteral("   [从") + ui::ShortDate(start) + QStringLiteral(" 到")
                        + ui::ShortDate(end) + m_design.noDocumentsEnd);
        if (m_design.detailsFollowDocument)
            cmdDets->setEnabled(false);
        return;
    }
    clicked.setText(PartnerText + QStringLiteral("     [欠款:￥") + partnerArrearage(start, end).toString()
                    + QStringLiteral("]"));
}

// Lists the partner's documents of the range whose arrears is not zero and returns how many
// documents the range holds, settled ones included. A document already in the tree is passed
// over; any other failure is shown and counts as no documents.
int ArrearsForm::loadDocuments(ui::TreeNode partner)
{
    trev->RemoveChildren(partner);
    try {
        const QList<Document> documents =
            partnerDocuments(idOfKey(partner.Key()), dtpStartDate->Value(), dtpEndDate->Value());
        if (documents.isEmpty())
            return 0;
        prob->setMaximum(int(documents.size()));
        prob->setVisible(true);
        for (int i = 0; i < documents.size(); ++i) {
            const Document &d = documents[i];
            // Example: three documents with one settled add two nodes and return 3, so the partner
            // still gets an arrears caption.
            if (!d.arrearage.isZero()) {
                const QString key = m_design.documentKeyPrefix + QString::number(d.id) + QStringLiteral("ID");
                if (!trev->Node(key))
                    trev->Add(partner, key, m_design.documentTextPrefix + QString::number(d.id))
                        .setTag(m_design.documentTag);
            }
            prob->setValue(i + 1);
        }
        partner.setExpanded(true);
        prob->setVisible(false);
        return int(documents.size());
    } catch (const db::AppError &e) {
        hideProgress();
        ui::ShowError(e, ui::kFailureNumbered);
        return 0;
    }
}

void ArrearsForm::documentClick(ui::TreeNode clicked)
{
    if (DocNode) {
        DocNode.setBold(false);
        // The previous document's figures come off before the clicked document's text is read, as
        // for partners.
        DocNode.setText(DocText);
    }
    if (PartnerNode)
        PartnerNode.setBold(false);
    // The partner above the document is shown bold along with it.
    clicked.Parent().setBold(true);
    clicked.setBold(true);
    clicked.setSelectedImage(kSelectedImage);
    DocNode = clicked;
    // The document's key carries the design's prefix, so its length is passed to idOfKey.
    const auto [date, arrearage] = documentFigures(idOfKey(clicked.Key(), int(m_design.documentKeyPrefix.size())));
    DocText = clicked.Text();
    clicked.setText(DocText + QStringLiteral("    [") + ui::ShortDate(date) + QStringLiteral("]    [欠款:￥")
                    + arrearage.toString() + QStringLiteral("]"));
    if (m_design.detailsFollowDocument)
        cmdDets->setEnabled(true);
}

void ArrearsForm::hideProgress()
{
    prob->setVisible(false);
    // The value is reset too, so the next load starts its bar from zero.
    prob->setValue(0);
}

void ArrearsForm::cmdDets_Click()
{
    ui::BusyPointer busy;
    // The scratch lines are emptied on every click, so when no document is selected nothing is
    // left over from an earlier one.
    emptyScratch();
    const ui::TreeNode selected = trev->SelectedItem();
    if (selected && selected.Tag() == m_design.documentTag)
        showDetails(idOfKey(selected.Key(), int(m_design.documentKeyPrefix.size())));
}

void ArrearsForm::cmdYes_Click()
{
    ui::BusyPointer busy;
    // The print window is owned here and goes away when this method returns, after the modal
    // window closes.
    std::unique_ptr<ArrearsPrintSelect> choice = printChoice();
    choice->Load();
    choice->framPrint->setTitle(QStringLiteral("从") + ui::ShortDate(dtpStartDate->Value()) + QStringLiteral("至")
                                + ui::ShortDate(dtpEndDate->Value()));
    ui::showModal(*choice, this);
}

} // namespace finance
