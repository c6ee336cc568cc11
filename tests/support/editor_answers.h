#pragma once
// Runs a data editor offscreen as a user would meet it: every message recorded and answered, the
// input box answered with queued names and the colour dialog with queued colours, the window
// active so that the focus moves between its boxes.
#include "support/temp_folder.h"
#include "ui/message_box.h"
#include "ui/modal_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>

// Messages print as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace testsupport {

// Answers the input box with the first queued name, or cancels it when none is left.
inline int AnswerInputBox(QInputDialog& input, std::deque<QString>& names)
{
    if (names.empty())
        return int(QDialog::Rejected);
    input.setTextValue(names.front());
    names.pop_front();
    return int(QDialog::Accepted);
}

class EditorTest : public testing::Test {
protected:
    EditorTest()
    {
        modals.SetHandler([this](QDialog& dialog) {
            if (auto* input = qobject_cast<QInputDialog*>(&dialog))
                return AnswerInputBox(*input, names);
            if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
                if (colourChoices.empty())
                    return int(QDialog::Rejected);
                colours->setCurrentColor(colourChoices.front());
                colourChoices.pop_front();
                return int(QDialog::Accepted);
            }
            return otherDialogs ? otherDialogs(dialog) : int(QDialog::Rejected);
        });
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Shows the editor and makes it the active window.
    static void Show(QWidget& editor)
    {
        editor.show();
        QApplication::setActiveWindow(&editor);
        Settle();
    }

    static void Focus(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        Settle();
    }

    // Enters the box, replaces its text by typing, and stays in it.
    static void Type(QLineEdit* box, const QString& text)
    {
        Focus(box);
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
        Settle();
    }

    static void Click(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }

    // Clicks an entry of a list as the user does (the list takes the focus first).
    static void ClickEntry(QListWidget* list, const QString& text)
    {
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->scrollToItem(items.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
        Settle();
    }

    static QStringList Entries(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // The messages shown since the last call, and forgets them.
    QStringList TakeMessages()
    {
        QStringList texts;
        for (std::size_t i = messagesSeen; i < messages.Messages().size(); ++i)
            texts << messages.Messages()[i].text;
        messagesSeen = messages.Messages().size();
        return texts;
    }

    TempFolder folder;
    ui::MessageRecorder messages;
    ui::ModalRecorder modals;
    std::deque<QString> names;          // answers of the input box, in turn; then Cancel
    std::deque<QColor> colourChoices;   // answers of the colour dialog, in turn; then Cancel
    std::function<int(QDialog&)> otherDialogs;
    std::size_t messagesSeen = 0;
};

} // namespace testsupport
