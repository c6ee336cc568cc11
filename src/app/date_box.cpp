#include "app/date_box.h"

#include "data/graph_dates.h"
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace app {

DateBox::DateBox(QWidget* parent, const QString& fieldName) : QDateEdit(parent), fieldName_(fieldName)
{
    setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    setCalendarPopup(true);
}

bool DateBox::ReadTypedText()
{
    const QString typed = lineEdit()->text();
    const QString shown = textFromDateTime(dateTime());
    if (typed == shown)
        return true;
    data::DateEntryRules rules = rules_ ? rules_() : data::DateEntryRules{};
    rules.julianStyle = false;
    const data::DateEntryResult date = data::ParseDateEntry(typed, rules);
    if (!date.accepted()) {
        // The last date goes back first, so that leaving the box for the message reads nothing new.
        lineEdit()->setText(shown);
        ui::ShowMessage(fieldName_ + date.message);
        setFocus();
        selectAll();
        return false;
    }
    const QDate read = data::DateOfJulian(date.julian);
    setDate(read);
    // setDate leaves a text alone when the date was already this one.
    lineEdit()->setText(textFromDateTime(dateTime()));
    return true;
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    // The picker's check may correct the text (31 February becomes the 28th): it only judges a copy.
    QString judged = input;
    int judgedPos = pos;
    const QValidator::State state = QDateEdit::validate(judged, judgedPos);
    return state == QValidator::Acceptable && judged == input ? state : QValidator::Intermediate;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (ReadTypedText())
            emit EnterPressed();
        event->accept();
        return;
    }
    // Typed characters go into the text as typed: the picker's own typing moves between its parts
    // and corrects a day that its month lacks, so that what the user typed is never what is read.
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        const QSignalBlocker pickerDoesNotInterpret(lineEdit());
        QCoreApplication::sendEvent(lineEdit(), event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    ReadTypedText();
    QDateEdit::focusOutEvent(event);
}

} // namespace app
