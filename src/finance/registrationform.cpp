/*
 * Drives the shared payment or receipt registration window from a RegistrationDesign. The operator
 * types a document number and presses Enter; the form loads the document, shows its partner, sum
 * and fund state, and opens or closes the entry of a rest or part amount to match. Each new entry
 * or load first calls reset, which empties the scratch table for a loaded document and releases
 * it. Confirming saves the chosen amount with the date and handler through save, then clears the
 * form for the next number. The subclass supplies the document, its partner name, the lines and
 * the history.
 */
#include "registrationform.h"

#include "apperror.h"
#include "clock.h"
#include "dbvalues.h"
#include "document.h"
#include "errenum.h"
#include "msgbox.h"
#include "pointer.h"
#include "textvalues.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <limits>
#include <optional>

namespace finance {

namespace {

QColor designedColour()
{
    return ui::vbColor(ui::SysColor::TitleBarText);
}

QColor readOnlyColour()
{
    return ui::vbColor(ui::SysColor::InactiveBorder);
}

// For values shown from the document: locked, with the read-only colour.
QLineEdit *readOnlyBox(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container)
{
    QLineEdit *box = form.textBox(name, place, container);
    box->setFont(ui::songti(10.5));
    ui::setLocked(box);
    ui::setBackColor(box, readOnlyColour());
    return box;
}

QLineEdit *amountBox(ui::Form &form, const QString &name, const ui::Place &place, QWidget *container)
{
    QLineEdit *box = form.textBox(name, place, container);
    box->setFont(ui::songti(18, true));
    ui::setForeColor(box, Qt::red);
    ui::setBackColor(box, designedColour());
    return box;
}

// The document a number names: a whole number within the range of document numbers. Text
// that is no number, a fraction or a number out of range names none.
std::optional<qint32> documentNumber(const QString &text)
{
    // IsNumeric filters the text first. CCur converts it to a Currency whose raw value counts
    // units of 1/kScale, so a raw value not divisible by kScale holds a fraction: "12.5" names
    // none, "12.00" names 12.
    if (!ui::IsNumeric(text))
        return std::nullopt;
    db::Currency value;
    try {
        value = ui::CCur(text);
    } catch (const db::AppError &) {
        return std::nullopt; // beyond any amount, so beyond any number
    }
    const qint64 raw = value.raw();
    if (raw % db::Currency::kScale != 0)
        return std::nullopt;
    const qint64 whole = raw / db::Currency::kScale;
    // Checked against the qint32 range before narrowing, so 3000000000 names none instead of
    // wrapping.
    if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(whole);
}

} // namespace

RegistrationForm::RegistrationForm(RegistrationDesign design, QWidget *owner)
    : ui::Form(owner), m_design(std::move(design))
{
    const RegistrationDesign &d = m_design;
    setObjectName(d.name);
    setWindowTitle(d.caption);
    setClientSize(7200, 7680);

    QLabel *title = label(QStringLiteral("Label1"), d.caption, {1800, 120, 3600, 495});
    title->setFont(ui::songti(21.75, true));
    title->setAlignment(Qt::AlignCenter);
    ui::setForeColor(title, Qt::red);

    ui::Frame *document = frame(QStringLiteral("Frame1"), d.documentFrame, {240, 780, 6720, 3600});
    label(QStringLiteral("Label2"), d.numberLabel, {240, 450, 1215, 255}, document);
    txtID = textBox(QStringLiteral("txtID"), {1440, 360, 2055, 420}, document);
    txtID->setFont(ui::songti(12, true));
    cmdDet = button(QStringLiteral("cmdDet"), QStringLiteral("产品明细"), {3720, 360, 1575, 420}, document);
    cmdIncRecs = button(QStringLiteral("cmdIncRecs"), d.historyCaption, {3720, 840, 1575, 375}, document);
    cmdIncRecs->setEnabled(false);
    label(QStringLiteral("Label3"), d.partnerLabel, {240, 1440, 1215, 255}, document);
    txtPartner = readOnlyBox(*this, d.partnerBox, {1440, 1380, 5040, 375}, document);
    label(QStringLiteral("Label4"), QStringLiteral("货单金额"), {240, 1920, 1215, 255}, document);
    txtSum = readOnlyBox(*this, QStringLiteral("txtSum"), {1440, 1860, 2055, 375}, document);
    label(QStringLiteral("Label5"), d.stateLabel, {240, 2700, 1215, 255}, document);
    ui::Frame *states = frame(QStringLiteral("Frame3"), QString(), {1440, 2340, 5040, 1080}, document);
    const ui::Place statePlaces[3] = {{120, 180, 1215, 300}, {1440, 180, 1215, 300}, {2760, 180, 1695, 300}};
    // Full through Part are consecutive State values that index optState, stateOptions,
    // stateCaptions and statePlaces together.
    for (int s = Full; s <= Part; ++s)
        optState[s] = optionButton(d.stateOptions[s], d.stateCaptions[s], statePlaces[s], states);
    txtPaid = textBox(d.paidBox, {2760, 570, 2055, 375}, states);
    txtPaid->setFont(ui::songti(10.5));
    // Starts disabled; display enables it only for a part-paid document.
    txtPaid->setEnabled(false);
    ui::setForeColor(txtPaid, Qt::red);
    ui::setBackColor(txtPaid, readOnlyColour());

    ui::Frame *entry = frame(QStringLiteral("Frame2"), QStringLiteral("支付"), {240, 4560, 6720, 2280});
    optRest = optionButton(d.restOption, d.restCaption, {240, 360, 1695, 300}, entry);
    txtRest = amountBox(*this, d.restBox, {240, 720, 3000, 600}, entry);
    optPart = optionButton(d.partOption, d.partCaption, {3480, 360, 1695, 300}, entry);
    txtPart = amountBox(*this, d.partBox, {3480, 720, 3000, 600}, entry);
    label(QStringLiteral("Label6"), d.handlerLabel, {240, 1740, 1215, 255}, entry);
    txtProcesser = textBox(QStringLiteral("txtProcesser"), {1440, 1680, 1800, 375}, entry);
    txtProcesser->setFont(ui::songti(d.handlerPoints, d.handlerBold));
    ui::setBackColor(txtProcesser, designedColour());
    label(QStringLiteral("Label7"), d.dateLabel, {3480, 1740, 1215, 255}, entry);
    dtpPayDate = datePicker(QStringLiteral("dtpPayDate"), {4680, 1680, 1800, 375}, entry);

    cmdYes = button(QStringLiteral("cmdYes"), QStringLiteral("确认(&Y)"), {3120, 7080, 1575, 375});
    cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("返回(&E)"), {5160, 7080, 1575, 375});
    setCancelButton(cmdExit);

    setTabOrder({txtID, optRest, txtRest, optPart, txtPart, cmdExit, cmdYes, txtPartner, txtSum, txtPaid, cmdDet,
                 optState[Full], optState[None], optState[Part], txtProcesser, dtpPayDate, cmdIncRecs});

    selectAllOnFocus(txtID);
    // Any edit of the number drops the shown document, so one number's data never stands under
    // another number.
    onChange(txtID, [this] { reset(); });
    onKeyPress(txtID, [this](int &key) {
        // Enter (13) is swallowed by setting key to 0, and loads the typed number.
        if (key != 13)
            return;
        key = 0;
        numberEntered();
    });
    onClick(optRest, [this] { restClick(); });
    onClick(optPart, [this] { partClick(); });
    onGotFocus(txtRest, [this] { restGotFocus(); });
    onGotFocus(txtPart, [this] { partGotFocus(); });
    selectAllOnFocus(txtProcesser);
    // Enter in the handler box moves focus to the confirm button.
    onKeyPress(txtProcesser, [this](int &key) {
        if (key != 13)
            return;
        key = 0;
        cmdYes->setFocus();
    });
    onClick(cmdDet, [this] { showDetails(); });
    onClick(cmdIncRecs, [this] { showHistory(); });
    onClick(cmdYes, [this] { confirm(); });
    onClick(cmdExit, [this] { Unload(); });
}

void RegistrationForm::formLoad()
{
    ui::BusyPointer busy;
    ControlRatios.ReDim(ControlCount());
    ui::RecordLayout(*this, ControlRatios);
    // Every state option starts disabled; showState enables only the one matching the loaded
    // document.
    for (QRadioButton *option : optState)
        option->setEnabled(false);
    cmdDet->setEnabled(false);
    // Emptied on opening because formUnload leaves the lines in the scratch table.
    emptyScratchTable();
    dtpPayDate->setValue(db::today());
}

void RegistrationForm::formResize()
{
    ui::ApplyLayout(*this, ControlRatios);
}

void RegistrationForm::formUnload()
{
    // The scratch table keeps the lines until the next opening.
    releaseDocument();
}

biz::Document *RegistrationForm::loadedDocument() const
{
    // A held document counts only after its data was fetched; remainder and display dereference
    // the result, so they must run only with a document loaded.
    biz::Document *held = document();
    return held && held->IsGetData() ? held : nullptr;
}

db::Currency RegistrationForm::remainder() const
{
    // A sum of 1,000.00 with 300.00 settled leaves 700.00, the prefill of txtRest.
    return loadedDocument()->SumTotal() - settled();
}

// ---- loading and showing --------------------------------------------------------------

void RegistrationForm::numberEntered()
{
    ui::BusyPointer busy;
    // A document shown before takes its lines out of the scratch table, so that loading the
    // same number again does not list them twice.
    reset();
    // A fresh document is held before the number is checked, so an empty or bad number leaves an
    // unloaded document, which loadedDocument treats as none.
    holdNewDocument();
    const QString text = db::trimBlanks(txtID->text());
    if (text.isEmpty())
        return;
    try {
        const std::optional<qint32> number = documentNumber(text);
        // An unusable number is reported as the same not-found error as a number without a
        // document.
        if (!number)
            throw db::AppError(m_design.notFoundErr, biz::errorMessage(m_design.notFoundErr));
        document()->GetData(*number);
        display();
        cmdDet->setEnabled(true);
    } catch (const db::AppError &e) {
        // What cannot be shown whole is not shown at all.
        reset();
        // Only the not-found error is shown here, clearing the number; any other error goes to the
        // caller after reset.
        if (e.number() != m_design.notFoundErr)
            throw;
        ui::ShowError(e, ui::kNote);
        txtID->clear();
        txtID->setFocus();
    }
}

void RegistrationForm::display()
{
    biz::Document &doc = *loadedDocument();
    txtPartner->setText(partnerName());
    txtSum->setText(doc.SumTotal().toString());
    // The fund state ID picks one of three layouts: fully settled locks the entry, none opens it
    // without history, and any other ID counts as part paid.
    const qint16 state = doc.FundState()->ID();
    if (state == m_design.fullState) {
        showState(Full);
        // A fully settled document takes no more entries, but its history button is enabled.
        for (QWidget *control : {static_cast<QWidget *>(optRest), static_cast<QWidget *>(optPart),
                                 static_cast<QWidget *>(dtpPayDate), static_cast<QWidget *>(cmdYes)})
            control->setEnabled(false);
        for (QLineEdit *box : {txtRest, txtPart, txtProcesser})
            setEntryBoxEnabled(box, false);
        cmdIncRecs->setEnabled(true);
        return;
    }
    if (state == m_design.noneState) {
        showState(None);
        openEntry(false);
        return;
    }
    showState(Part);
    txtPaid->setEnabled(true);
    txtPaid->setFont(ui::songti(10.5, true));
    txtPaid->setText(settled().toString());
    openEntry(true);
}

void RegistrationForm::showState(State state)
{
    QRadioButton *option = optState[state];
    option->setEnabled(true);
    ui::setOptionValue(option, true);
    option->setFont(ui::songti(11, true));
    ui::setForeColor(option, Qt::red);
}

// Selects the rest mode and prefills it with the remainder. history enables the history button,
// set only for a part-paid document. Focus goes to the handler box.
void RegistrationForm::openEntry(bool history)
{
    optRest->setEnabled(true);
    ui::setOptionValue(optRest, true);
    setEntryBoxEnabled(txtRest, true);
    optPart->setEnabled(true);
    setEntryBoxEnabled(txtPart, true);
    setEntryBoxEnabled(txtProcesser, true);
    dtpPayDate->setEnabled(true);
    cmdIncRecs->setEnabled(history);
    txtRest->setText(remainder().toString());
    txtProcesser->setFocus();
}

void RegistrationForm::setEntryBoxEnabled(QLineEdit *box, bool enabled)
{
    box->setEnabled(enabled);
    ui::setBackColor(box, enabled ? designedColour() : readOnlyColour());
}

void RegistrationForm::reset()
{
    cmdDet->setEnabled(false);
    cmdIncRecs->setEnabled(false);
    txtPartner->clear();
    txtSum->clear();
    for (QRadioButton *option : {optRest, optPart}) {
        option->setEnabled(true);
        ui::setOptionValue(option, false);
    }
    for (QLineEdit *box : {txtRest, txtPart, txtProcesser}) {
        setEntryBoxEnabled(box, true);
        box->clear();
    }
    cmdYes->setEnabled(true);
    dtpPayDate->setEnabled(true);
    // showState enables only the option it checks, so disabling the checked one returns all three
    // to disabled.
    for (QRadioButton *option : optState) {
        if (!option->isChecked())
            continue;
        ui::setOptionValue(option, false);
        option->setFont(ui::songti(9));
        option->setEnabled(false);
    }
    txtPaid->clear();
    txtPaid->setFont(ui::songti(10.5));
    txtPaid->setEnabled(false);
    // The scratch table is emptied only while a loaded document is still held, so this must come
    // before releaseDocument drops it.
    if (loadedDocument())
        emptyScratchTable();
    releaseDocument();
}

// ---- the two modes ----------------------------------------------------------------------

void RegistrationForm::restClick()
{
    txtPart->clear();
    // Without a document shown there is nothing to prefill.
    if (loadedDocument())
        txtRest->setText(remainder().toString());
    txtRest->setFocus();
}

void RegistrationForm::partClick()
{
    txtRest->clear();
    txtPart->setFocus();
}

void RegistrationForm::restGotFocus()
{
    // Focusing either amount box selects its mode and clears the other box, so at most one amount
    // holds text at confirmation.
    ui::setOptionValue(optRest, true);
    txtPart->clear();
    txtRest->selectAll();
}

void RegistrationForm::partGotFocus()
{
    ui::setOptionValue(optPart, true);
    txtRest->clear();
    txtPart->selectAll();
}

// ---- confirming -------------------------------------------------------------------------

void RegistrationForm::confirm()
{
    if (db::trimBlanks(txtID->text()).isEmpty() || !loadedDocument())
        return;
    // The part box counts only when optPart is checked; otherwise the rest box, so the rest mode
    // is the default.
    QLineEdit *amount = optPart->isChecked() ? txtPart : txtRest;
    if (db::trimBlanks(amount->text()).isEmpty()) {
        ui::MsgInfo(m_design.missingAmountText);
        amount->setFocus();
        return;
    }
    if (ui::MsgBox(QStringLiteral("确认此操作吗?"), ui::MsgButtons::YesNo, ui::MsgIcon::None, ui::kTitleTip)
        != ui::MsgAnswer::Yes)
        return;

    ui::BusyPointer busy;
    try {
        // CCur can throw for text that is no amount; that error is caught here with the save's
        // errors and reported against the amount box as TypeMismatch.
        save({ui::CCur(amount->text()), dtpPayDate->Value(), db::trimBlanks(txtProcesser->text())});
    } catch (const db::AppError &e) {
        // The document keeps its state and amount: the save changes them only when it commits.
        if (e.number() == m_design.amountRefusedErr && e.description() == m_design.overText) {
            refuseOverAmount();
            return;
        }
        // Each listed error sends focus to its control: the handler box for processerOverErr, the
        // amount box for the other two.
        ui::ReportError(e, {{m_design.processerOverErr, txtProcesser},
                            {m_design.amountRefusedErr, amount},
                            {db::RuntimeErr::TypeMismatch, amount, ui::kFailureNumbered}});
        return;
    }
    // Only after a successful save is the form cleared for the next number.
    txtID->clear();
    reset();
    txtID->setFocus();
}

void RegistrationForm::refuseOverAmount()
{
    ui::MsgInfo(m_design.overText);
    // Focusing txtRest runs restGotFocus, which clears the part box and selects the rest text.
    ui::setOptionValue(optRest, true);
    txtRest->setFocus();
}

} // namespace finance
