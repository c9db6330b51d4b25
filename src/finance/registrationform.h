#pragma once

#include "currency.h"
#include "form.h"
#include "layout.h"

#include <QDate>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace biz {
class Document;
}

namespace finance {

// What tells the payment window from the receipt window: names, captions, states and errors.
struct RegistrationDesign {
    QString name;
    QString caption;
    QString documentFrame;
    QString numberLabel;
    QString partnerBox;
    QString partnerLabel;
    // The shown states, full / none / part: option names, captions and FundStateID values.
    QString stateOptions[3];
    QString stateCaptions[3];
    qint16 fullState;
    qint16 noneState;
    QString paidBox;
    QString stateLabel;
    QString restOption, restCaption, restBox;
    QString partOption, partCaption, partBox;
    QString handlerLabel;
    QString dateLabel;
    double handlerPoints;
    bool handlerBold;
    QString historyCaption;
    int notFoundErr;
    int processerOverErr;
    // Raised by the document's save for an amount of nothing or less, or above what is owed.
    int amountRefusedErr;
    QString overText;
    QString missingAmountText;
};

// The money a confirmation books: the amount typed, the date picked, the handler.
struct MoneyEntry {
    db::Currency amount;
    QDate date;
    QString processer;
};

// The registration of money against a saved document: its number and Enter show the partner,
// the total and the state, and offer the rest or a part; confirming saves the money with the
// document's new state and amount in the document's own transaction. The twins differ by their
// design and by the document they hold.
class RegistrationForm : public ui::Form {
    Q_OBJECT
public:
    QLineEdit *txtID;
    QPushButton *cmdDet;
    QPushButton *cmdIncRecs;
    QLineEdit *txtPartner;
    QLineEdit *txtSum;
    QRadioButton *optState[3]; // full, none, part
    QLineEdit *txtPaid;
    QRadioButton *optRest;
    QLineEdit *txtRest;
    QRadioButton *optPart;
    QLineEdit *txtPart;
    QLineEdit *txtProcesser;
    ui::DatePicker *dtpPayDate;
    QPushButton *cmdYes;
    QPushButton *cmdExit;

protected:
    RegistrationForm(RegistrationDesign design, QWidget *owner);

    // Shows the loaded document held (DisplayRecInfo / DisplayOrderInfo).
    void display();
    // Drops the document shown and its lines in the scratch table (RestRecInfo / RestOrderInfo).
    void reset();

    // The twin's document: the public member, a new empty one, or none.
    virtual biz::Document *document() const = 0;
    virtual void holdNewDocument() = 0;
    virtual void releaseDocument() = 0;
    virtual QString partnerName() = 0;
    // What has been paid or received on the document so far.
    virtual db::Currency settled() const = 0;
    virtual void emptyScratchTable() = 0;
    // Appends the money row in the document's save.
    virtual void save(const MoneyEntry &entry) = 0;
    virtual void showDetails() = 0;
    virtual void showHistory() = 0;

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

private:
    enum State { Full, None, Part };

    biz::Document *loadedDocument() const;
    db::Currency remainder() const;
    void numberEntered();
    void showState(State state);
    void openEntry(bool history);
    void setEntryBoxEnabled(QLineEdit *box, bool enabled);
    void restClick();
    void partClick();
    void restGotFocus();
    void partGotFocus();
    void confirm();
    void refuseOverAmount();

    RegistrationDesign m_design;
    ui::ControlRatios ControlRatios;
};

} // namespace finance
