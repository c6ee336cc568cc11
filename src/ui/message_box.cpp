/*
 * Shows a message box or, while a MessageRecorder is active, hands the message to the newest
 * recorder instead. The helpers turn MessageButtons into the box's standard buttons and turn the
 * button returned back into an answer. Any other result counts as the escape answer for that set
 * of buttons. Recorders stack through one shared pointer, and each restores its predecessor when
 * destroyed.
 */
#include "ui/message_box.h"

#include "ui/modal_window.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {

MessageRecorder* activeRecorder = nullptr;

QMessageBox::StandardButtons StandardButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    // Ok, and any value outside the enum, gives a lone Ok button.
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// What a closed or escaped box means for its buttons.
MessageAnswer EscapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::Ok: break;
    }
    return MessageAnswer::Ok;
}

MessageAnswer FirstAnswer(MessageButtons buttons)
{
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

MessageAnswer AnswerOf(int standardButton, MessageButtons buttons)
{
    switch (standardButton) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    // Any other code gives the escape answer. For example, Rejected (0), a ModalRecorder's
    // default, gives Cancel for OkCancel, No for YesNo and Ok for Ok.
    default: return EscapeAnswer(buttons);
    }
}

} // namespace

MessageAnswer ShowMessage(const QString& text, const QString& caption, MessageButtons buttons)
{
    if (activeRecorder)
        return activeRecorder->Answer({text, caption, buttons});
    // An empty caption takes the application's display name.
    const QString title = caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
    QMessageBox box(QMessageBox::NoIcon, title, text, StandardButtonsOf(buttons),
                    QApplication::activeWindow());
    return AnswerOf(ExecModal(box), buttons);
}

MessageRecorder::MessageRecorder() : previous_(activeRecorder)
{
    activeRecorder = this;
}

MessageRecorder::~MessageRecorder()
{
    activeRecorder = previous_;
}

QString MessageRecorder::LastText() const
{
    return messages_.empty() ? QString() : messages_.back().text;
}

MessageAnswer MessageRecorder::Answer(const RecordedMessage& message)
{
    // The message is recorded before answering, so Messages holds every message even once the
    // queue runs out.
    messages_.push_back(message);
    if (queued_.empty())
        return FirstAnswer(message.buttons);
    // Queued answers are used in order whatever the box's buttons are, so a queued Yes also
    // answers an OkCancel box.
    const MessageAnswer answer = queued_.front();
    queued_.pop_front();
    return answer;
}

} // namespace ui
