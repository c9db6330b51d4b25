#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace db {
class AppError;
}

namespace ui {

inline const QString kTitleTip = QStringLiteral("系统提示");
inline const QString kTitleWarn = QStringLiteral("系统警告");

enum class MsgButtons { OkOnly, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Critical, Exclamation, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MsgRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

// Shows a box and waits for the answer. Tests put a scripted double in its place.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgAnswer show(const MsgRequest &request) = 0;
};

// The service in use; nullptr restores the one that shows real boxes.
void setMessageService(MessageService *service);
MessageService &messageService();

MsgAnswer MsgBox(const QString &text, MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
                 const QString &title = kTitleTip);

// The two kinds every window uses: a note under "系统提示", a failure under "系统警告".
inline void MsgInfo(const QString &text) { MsgBox(text, MsgButtons::OkOnly, MsgIcon::Information, kTitleTip); }
inline void MsgError(const QString &text) { MsgBox(text, MsgButtons::OkOnly, MsgIcon::Critical, kTitleWarn); }

// How an error is shown: its icon and title, and its text either alone or as
// "[" number "] " description.
struct BoxStyle {
    MsgIcon icon;
    QString title;
    bool numbered;
};
inline const BoxStyle kNote{MsgIcon::Information, kTitleTip, false};
inline const BoxStyle kNoteNumbered{MsgIcon::Information, kTitleTip, true};
inline const BoxStyle kFailure{MsgIcon::Critical, kTitleWarn, false};
inline const BoxStyle kFailureNumbered{MsgIcon::Critical, kTitleWarn, true};
// The load failure of entry and query windows: the error icon under "系统提示".
inline const BoxStyle kLoadFailure{MsgIcon::Critical, kTitleTip, true};

// Shows an error in an OK box after putting the pointer back to the default.
void ShowError(const db::AppError &error, const BoxStyle &style);

// One row of a window's error table: the error number, where the focus goes (nullptr: it
// stays), how the box looks, and a text of the window's own in place of the description.
struct ErrorRoute {
    int number;
    QWidget *focus = nullptr;
    BoxStyle style = kNote;
    QString text = {};
};

// Shows an error as the first row of the table with its number says and moves the focus
// there; an error without a row is shown as `otherwise` and the focus stays.
void ReportError(const db::AppError &error, std::initializer_list<ErrorRoute> table,
                 const BoxStyle &otherwise = kFailureNumbered);

} // namespace ui
