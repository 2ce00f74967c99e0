#pragma once
// The modal message box, replaceable so tests can answer it (a real box blocks offscreen).
#include <QString>
#include <functional>

#include "toolkit.h"

class QWidget;

namespace vesk {

struct MessageRequest {
    QString Text;
    QString Title;
    MsgButtons Buttons = MsgButtons::Ok;
    MsgIcon Icon = MsgIcon::None;
    QString YesText, NoText;  // the Yes and No buttons' captions; empty: Qt's own
};

using MessagePrompt = std::function<MsgResult(QWidget* parent, const MessageRequest& request)>;

// Shows a QMessageBox and waits for the answer.
MsgResult ShowMessageBox(QWidget* parent, const MessageRequest& request);

}  // namespace vesk
