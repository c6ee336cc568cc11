#pragma once
// A date picker (dtpStart, dtpFinish) whose typed text is read by the program's own date reader:
// a date the reader refuses is reported in its message box, with the box's name in front, instead
// of being corrected or dropped without a word by the picker. Enter reads the text and reports
// EnterPressed, so that the owner moves the focus on.
#include "data/date_entry.h"

#include <QDateEdit>

#include <functional>

namespace app {

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    // fieldName: " Start date " or " Finish date ", put in front of the reader's message.
    DateBox(QWidget* parent, const QString& fieldName);

    // How the reader takes dates at the moment of reading (the system's order, the present year).
    void SetRules(std::function<data::DateEntryRules()> rules) { rules_ = std::move(rules); }

    // Reads the text typed since the date was last shown: an accepted date becomes the picker's
    // date; a refused one is reported, the last date shown again, and false returned.
    bool ReadTypedText();

signals:
    void EnterPressed();

protected:
    // Lets any text be typed: the reader judges it when the user is done.
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString fieldName_;
    std::function<data::DateEntryRules()> rules_;
};

} // namespace app
