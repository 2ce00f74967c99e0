#include "qt/message_prompt.h"

#include <QMessageBox>

namespace vesk {

MsgResult ShowMessageBox(QWidget* parent, const MessageRequest& request) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (request.Icon == MsgIcon::Question) icon = QMessageBox::Question;
    if (request.Icon == MsgIcon::Exclamation) icon = QMessageBox::Warning;
    const bool yesNo = request.Buttons == MsgButtons::YesNo;
    QMessageBox box(icon, request.Title, request.Text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (yesNo) {
        box.setDefaultButton(QMessageBox::Yes);
        // The title bar's close button answers No, as Escape does.
        box.setEscapeButton(QMessageBox::No);
    }
    const int answer = box.exec();
    if (!yesNo) return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

}  // namespace vesk
