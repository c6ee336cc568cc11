#pragma once
// The up-down arrows beside a text box: a whole number that the arrows step within a range.
#include <QWidget>

class QToolButton;

namespace dialogs {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, QWidget* parent = nullptr);

    int Value() const { return value_; }
    // Sets the value, kept within the range, without announcing it.
    void SetValue(int value);
    // One step up (+1) or down (-1), as the arrows do; announces the change.
    void Step(int steps);

    QToolButton* cmdUp = nullptr;
    QToolButton* cmdDown = nullptr;

signals:
    void Stepped(int value);

private:
    int minimum_;
    int maximum_;
    int value_;
};

} // namespace dialogs
