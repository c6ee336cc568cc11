#pragma once
// The one way the program shows a message box, so that a test can read the message and answer it.
#include <QString>

#include <deque>
#include <vector>

namespace ui {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Shows `text` in a modal box over the active window, without an icon, and returns the button
// chosen. Escape or closing the box answers Cancel, No, or Ok when Ok is the only button. An empty
// caption shows the application's name. While a MessageRecorder exists, no box is shown.
MessageAnswer ShowMessage(const QString& text, const QString& caption = {},
                          MessageButtons buttons = MessageButtons::Ok);

struct RecordedMessage {
    QString text;
    QString caption;
    MessageButtons buttons;
};

// Records every message and answers it at once: with the answers queued by AnswerNext in turn,
// then with the box's first button (Ok or Yes). Recorders nest; the newest answers.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void AnswerNext(MessageAnswer answer) { queued_.push_back(answer); }
    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    // The text of the last message, empty when there was none.
    QString LastText() const;

    // Used by ShowMessage.
    MessageAnswer Answer(const RecordedMessage& message);

private:
    std::deque<MessageAnswer> queued_;
    std::vector<RecordedMessage> messages_;
    MessageRecorder* previous_;
};

} // namespace ui
