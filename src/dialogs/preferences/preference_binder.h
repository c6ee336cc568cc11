#pragma once
// The controls of the preferences dialog, each tied to one field of the dialog's copy of the
// settings: a control writes straight into the copy, and every control of a tab is filled again
// from the copy when the tab is chosen. Refused typed values keep the focus in their box and say
// why in the dialog's hint line.
#include "data/preferences.h"

#include <QString>

#include <functional>
#include <optional>
#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
namespace ui {
class PictureArea;
}

namespace dialogs {

class UpDown;

using P = data::Preferences;

// An option button's caption, object name and the value it writes.
template <typename Value>
struct Choice {
    const char* caption;
    const char* name;
    Value value;
};

// Takes a typed text into the copy: returns empty when taken, else why it was refused.
using Acceptor = std::function<QString(const QString&)>;

class PreferenceBinder {
public:
    PreferenceBinder(data::Preferences& copy, QLabel* hint);

    data::Preferences& Copy() { return copy_; }

    // The controls made from now on belong to a new tab.
    void BeginTab();
    // Fills every control of the tab from the copy.
    void FillTab(int tab);
    // A filler of the present tab for a control made elsewhere.
    void OnFill(std::function<void()> fill);

    // Ticked is -1, cleared 0; `inverted` the other way round.
    QCheckBox* Check(QWidget* parent, const char* caption, const char* name, std::int16_t P::*field,
                     bool inverted = false);
    // Option buttons placed down column `column` of `grid` from `row`. A value that matches none
    // of them selects the button `fallback` and becomes its value.
    void TextOptions(QGridLayout* grid, int row, int column, std::initializer_list<Choice<const char*>> choices,
                     QString P::*field, int fallback);
    void NumberOptions(QGridLayout* grid, int row, int column, std::initializer_list<Choice<int>> choices,
                       std::int16_t P::*field, int fallback);
    // A box in the key's colour; a double-click (a click when `singleClick`) opens the colour dialog.
    ui::PictureArea* ColourBox(QWidget* parent, const char* name, std::int32_t P::*field, bool singleClick = false);
    // A planet's symbol; a double-click opens the symbol picker.
    ui::PictureArea* SymbolBox(QWidget* parent, const char* name, std::int16_t P::*field);
    // A line in the key's style; a double-click opens the line-style picker.
    ui::PictureArea* LineSample(QWidget* parent, const char* name, std::int16_t P::*field);
    // A weekday's box of the marked days (0 is Monday): the weekend colour when marked; a
    // double-click toggles it.
    ui::PictureArea* DayBox(QWidget* parent, const char* name, data::WeekFlags P::*field, int day);
    // Text cut to `width` when the box is left; nothing is checked.
    QLineEdit* TextBox(QWidget* parent, const char* name, QString P::*field, int width);
    // A text box with up-down arrows: whole numbers from minimum to maximum, or a Single in tenths
    // from 0 to maximum. A typed value must lie in the range; it is cut to whole steps.
    // The text box is named `name`, its arrows `name` + "Arrows"; both stand in the returned widget.
    // `what` names the value in the hint of a refusal.
    QWidget* Spinner(QWidget* parent, const char* name, std::int16_t P::*field, int minimum, int maximum,
                     const QString& what);
    QWidget* TenthsSpinner(QWidget* parent, const char* name, float P::*field, double maximum, const QString& what);

    // A text box whose text, when the box is left, goes through `accept`; a refusal keeps the
    // focus in the box and shows why.
    QLineEdit* CheckedBox(QWidget* parent, const char* name, std::function<QString()> shown, Acceptor accept);
    // A drop-down box of names filled by `names` each time its list opens.
    QComboBox* NameBox(QWidget* parent, const char* name, std::function<QStringList()> names,
                       std::function<QString()> shown, Acceptor accept);

private:
    template <typename Value>
    void Options(QGridLayout* grid, int row, int column, const std::vector<Choice<Value>>& choices, Value P::*field,
                 int fallback);
    QWidget* SpinnerBox(QWidget* parent, const char* name, int minimum, int maximum,
                          std::function<int()> steps, std::function<void(int)> store,
                          std::function<QString(int)> text, std::function<std::optional<int>(const QString&)> parse,
                          const QString& what);
    void ConnectLeave(QLineEdit* box, QWidget* focus, Acceptor accept);
    // The hint line says why a typed value was refused, and `box` keeps the focus; an empty `why`
    // (the value was taken) clears the hint.
    void ShowVerdict(QWidget* box, const QString& why);

    data::Preferences& copy_;
    QLabel* hint_;
    std::vector<std::vector<std::function<void()>>> fillers_;
    // Controls that show a colour key of another box (the marked days show WEEKENDCOLOUR), painted
    // again when that key's colour is chosen.
    std::vector<std::pair<std::int32_t P::*, std::function<void()>>> colourShowers_;
};

} // namespace dialogs
