/*
 * Turns a MessageRequest into a modal QMessageBox, runs it, and maps the way it ended to a
 * MsgResult. A plain Ok request is answered at once; a yes/no request picks its box class by
 * whether the player may dismiss it without choosing a button.
 */
#include "qt/message_prompt.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <memory>

namespace vesk {

namespace {

// A box that only its buttons can answer: Escape and the window's close button do nothing.
// QMessageBox would otherwise take its No button for Escape and close.
class ButtonsOnlyBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Swallowed here, before QMessageBox can look for a button that Escape stands for.
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // No clicked button means the close request came from outside the buttons, so the box
        // stays open.
        if (clickedButton() == nullptr) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon BoxIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

MsgResult ShowMessageBox(QWidget* parent, const MessageRequest& request) {
    const QMessageBox::Icon icon = BoxIcon(request.Icon);
    // There is nothing to choose, so closing the box in any way gives Ok.
    if (request.Buttons == MsgButtons::Ok) {
        QMessageBox box(icon, request.Title, request.Text, QMessageBox::Ok, parent);
        box.exec();
        return MsgResult::Ok;
    }
    const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    std::unique_ptr<QMessageBox> box =
        request.Buttons == MsgButtons::YesNoOnly
            ? std::make_unique<ButtonsOnlyBox>(icon, request.Title, request.Text, buttons, parent)
            : std::make_unique<QMessageBox>(icon, request.Title, request.Text, buttons, parent);
    if (!request.YesText.isEmpty()) box->button(QMessageBox::Yes)->setText(request.YesText);
    if (!request.NoText.isEmpty()) box->button(QMessageBox::No)->setText(request.NoText);
    // Enter answers Yes unless the player moves the focus to No.
    box->setDefaultButton(QMessageBox::Yes);
    // Where No changes nothing, Escape and the close button answer it.
    if (request.Buttons == MsgButtons::YesNo) box->setEscapeButton(QMessageBox::No);
    box->exec();
    // The clicked button is compared, not exec's return value. Escape in a YesNo box counts as a
    // click on No, and any ending without a click on Yes gives No too.
    return box->clickedButton() == box->button(QMessageBox::Yes) ? MsgResult::Yes : MsgResult::No;
}

}  // namespace vesk
