#pragma once

#include "form.h"
#include "layout.h"
#include "masterlist.h"

#include <QMap>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace db {
class AppError;
}

namespace masterdata {

// The places the dialogs of customers, makers, suppliers and employees share.
namespace editlayout {
inline constexpr double kWidth = 7335;
inline constexpr double kHeight = 4335;
inline constexpr ui::Place kBasicFrame{120, 120, 7095, 2295};
inline constexpr ui::Place kNameMark{3285, 420, 135, 255};
inline constexpr ui::Place kSuoMark{6720, 420, 135, 255};
inline constexpr ui::Place kRemarkFrame{120, 2520, 7095, 1095};
inline constexpr ui::Place kYes{4200, 3780, 1335, 375};
inline constexpr ui::Place kExit{5760, 3780, 1335, 375};
// A box's row (1 to 4) and side: its label and its box.
inline constexpr ui::Place leftLabel(int row) { return {120, 420 + 480 * (row - 1), 1095, 255}; }
inline constexpr ui::Place leftBox(int row) { return {1260, 360 + 480 * (row - 1), 1995, 330}; }
inline constexpr ui::Place rightLabel(int row) { return {3450, 420 + 480 * (row - 1), 1500, 255}; }
inline constexpr ui::Place rightBox(int row) { return {4980, 360 + 480 * (row - 1), 1695, 330}; }
} // namespace editlayout

// One box of a dialog's array: its index, the caption of its label and the two places.
struct BoxRow {
    int index;
    QString caption;
    ui::Place label;
    ui::Place box;
    int maxLength = 0;
};

// The edit dialog every kind of master record shares. Its list window makes a new instance
// for every opening: to add (isAdd), or to change a record it hands over with openRecord.
// Confirming copies the boxes into the record's properties in the dialog's order, so that the
// first value a setter rejects is reported at its box; otherwise it saves the record, tells
// the list window, and empties the boxes for the next record. A changed record's dialog
// closes once it is saved, so that the boxes can never be written over that record again.
class MasterEdit : public ui::Form {
    Q_OBJECT
public:
    // The caption, taken when the dialog loads.
    QString FormTile;
    bool isAdd = false;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdExit = nullptr;

    // Changing: loads the record with this ID and writes it into the boxes. A record that
    // fails to load raises, and the dialog is not to be shown.
    virtual void openRecord(qint32 id) = 0;

    // Box n of the dialog's text-box array (the remark box is the last).
    QWidget *box(int index) const { return m_boxes.value(index); }
    QString boxText(int index) const;
    void setBoxText(int index, const QString &text);

protected:
    MasterEdit(MasterList *list, const QString &name, const QString &arrayName, double width, double height);

    // The array's boxes, each with its caption label "Label1(n)" on its left.
    void addBoxes(const QList<BoxRow> &rows, QWidget *container);
    QLineEdit *addBox(const BoxRow &row, QWidget *container);
    // The remark box: multi-line, alone in its frame "备注".
    QPlainTextEdit *addRemarkBox(int index, const QString &frameName, const ui::Place &framePlace);
    // The two "*" marks beside the name and the quick-code box.
    void addRequiredMarks(const ui::Place &nameMark, const ui::Place &suoMark, QWidget *container);
    void addButtons(const ui::Place &yes, const ui::Place &exit);

    // A key typed in box n: by default Enter also moves on, and the quick code (box 1) is
    // typed in upper case.
    virtual void boxKeyPress(int index, int &keyAscii);

    // The steps of confirming that depend on the record's class.
    virtual void newEntity() = 0;
    virtual void assignBoxes() = 0;
    virtual void saveEntity() = 0;
    virtual void addToList() = 0;
    virtual void releaseEntity() = 0;
    // Shows a rejected confirmation by the dialog's error table and moves the focus.
    virtual void reportError(const db::AppError &error) = 0;
    // After a save in add mode.
    virtual void clearBoxes();
    virtual void focusAfterSave();

    void formLoad() override;
    void formResize() override;
    void formUnload() override;

    MasterList *m_list;

private:
    void cmdYes_Click();

    QString m_arrayName;
    QMap<int, QWidget *> m_boxes;
    ui::ControlRatios ControlRatios;
};

// A dialog over one entity class, whose new records join the list window's collection.
template <class E, class List>
class MasterEditOf : public MasterEdit {
public:
    std::shared_ptr<E> entity;

    void openRecord(qint32 id) override
    {
        auto loaded = std::make_shared<E>();
        loaded->GetData(id);
        entity = loaded;
        Load();
        fillBoxes();
    }

protected:
    MasterEditOf(MasterListOf<List> *list, const QString &name, const QString &arrayName, double width, double height)
        : MasterEdit(list, name, arrayName, width, height), m_owner(list)
    {
    }

    // Writes the loaded record into the boxes.
    virtual void fillBoxes() = 0;

    void newEntity() override { entity = std::make_shared<E>(); }
    void saveEntity() override { entity->Save(); }
    void addToList() override { m_owner->collection->Add(entity); }
    void releaseEntity() override { entity.reset(); }

    MasterListOf<List> *m_owner;
};

} // namespace masterdata
