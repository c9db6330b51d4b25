#pragma once

#include <QString>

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

} // namespace ui
