#include "dialogs/preferences/preference_binder.h"

#include "data/run_limits.h"
#include "dialogs/preferences/frm_line_style.h"
#include "dialogs/preferences/frm_symbol.h"
#include "dialogs/preferences/preference_pictures.h"
#include "dialogs/preferences/up_down.h"
#include "ui/colour_dialog.h"
#include "ui/modal_window.h"
#include "ui/named_control.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace dialogs {

namespace {

constexpr QSize ColourBoxSize(40, 18);
constexpr QSize SymbolBoxSize(60, 24);
constexpr QSize LineSampleSize(90, 18);
constexpr QSize DayBoxSize(18, 18);

using ui::Named;

ui::PictureArea* Picture(QWidget* parent, const char* name, QSize size)
{
    auto* picture = Named(new ui::PictureArea(parent), name);
    picture->setFixedSize(size);
    return picture;
}

QString Cut(const QString& text, int width)
{
    return text.trimmed().left(width);
}

} // namespace

PreferenceBinder::PreferenceBinder(data::Preferences& copy, QLabel* hint) : copy_(copy), hint_(hint) {}

void PreferenceBinder::BeginTab()
{
    fillers_.emplace_back();
}

void PreferenceBinder::OnFill(std::function<void()> fill)
{
    fillers_.back().push_back(std::move(fill));
}

void PreferenceBinder::FillTab(int tab)
{
    if (tab < 0 || tab >= int(fillers_.size()))
        return;
    for (const auto& fill : fillers_[tab])
        fill();
}

void PreferenceBinder::ShowVerdict(QWidget* box, const QString& why)
{
    hint_->setText(why);
    if (why.isEmpty())
        return;
    // The box keeps the focus once the focus change that left it is over.
    QTimer::singleShot(0, box, [box] {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
    });
}

QCheckBox* PreferenceBinder::Check(QWidget* parent, const char* caption, const char* name, std::int16_t P::*field,
                                   bool inverted)
{
    auto* box = Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
    QObject::connect(box, &QCheckBox::toggled, box,
                     [this, field, inverted](bool ticked) { copy_.*field = data::FlagOf(ticked != inverted); });
    OnFill([this, box, field, inverted] { box->setChecked(data::IsOn(copy_.*field) != inverted); });
    return box;
}

template <typename Value>
void PreferenceBinder::Options(QGridLayout* grid, int row, int column, const std::vector<Choice<Value>>& choices,
                               Value P::*field, int fallback)
{
    QWidget* parent = grid->parentWidget();
    auto* group = new QButtonGroup(parent);
    std::vector<std::pair<QRadioButton*, Value>> buttons;
    for (const Choice<Value>& choice : choices) {
        auto* button = Named(new QRadioButton(QString::fromLatin1(choice.caption), parent), choice.name);
        group->addButton(button);
        grid->addWidget(button, row++, column);
        buttons.emplace_back(button, choice.value);
        QObject::connect(button, &QRadioButton::toggled, button, [this, field, value = choice.value](bool on) {
            if (on)
                copy_.*field = value;
        });
    }
    OnFill([this, buttons, field, fallback] {
        for (const auto& [button, value] : buttons)
            if (copy_.*field == value) {
                button->setChecked(true);
                return;
            }
        buttons[fallback].first->setChecked(true);
        copy_.*field = buttons[fallback].second;
    });
}

void PreferenceBinder::TextOptions(QGridLayout* grid, int row, int column,
                                   std::initializer_list<Choice<const char*>> choices, QString P::*field, int fallback)
{
    std::vector<Choice<QString>> texts;
    for (const auto& choice : choices)
        texts.push_back({choice.caption, choice.name, QString::fromLatin1(choice.value)});
    Options(grid, row, column, texts, field, fallback);
}

void PreferenceBinder::NumberOptions(QGridLayout* grid, int row, int column, std::initializer_list<Choice<int>> choices,
                                     std::int16_t P::*field, int fallback)
{
    std::vector<Choice<std::int16_t>> numbers;
    for (const auto& choice : choices)
        numbers.push_back({choice.caption, choice.name, std::int16_t(choice.value)});
    Options(grid, row, column, numbers, field, fallback);
}

ui::PictureArea* PreferenceBinder::ColourBox(QWidget* parent, const char* name, std::int32_t P::*field,
                                             bool singleClick)
{
    ui::PictureArea* box = Picture(parent, name, ColourBoxSize);
    const auto paint = [this, box, field] { PaintColourBox(*box, ui::ColourFromWindowsRgb(copy_.*field)); };
    const auto choose = [this, box, field, paint] {
        // A cancelled dialog keeps the old colour.
        if (const std::optional<QColor> chosen = ui::ChooseColour(ui::ColourFromWindowsRgb(copy_.*field), box->window())) {
            copy_.*field = ui::WindowsRgbFromColour(*chosen);
            paint();
            for (const auto& [key, repaint] : colourShowers_)
                if (key == field)
                    repaint();
        }
    };
    if (singleClick)
        QObject::connect(box, &ui::PictureArea::MousePressed, box,
                         [choose](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
                             if (button == Qt::LeftButton)
                                 choose();
                         });
    else
        QObject::connect(box, &ui::PictureArea::DoubleClicked, box, [choose](Qt::MouseButton, double, double) {
            choose();
        });
    OnFill(paint);
    return box;
}

ui::PictureArea* PreferenceBinder::SymbolBox(QWidget* parent, const char* name, std::int16_t P::*field)
{
    ui::PictureArea* box = Picture(parent, name, SymbolBoxSize);
    const auto paint = [this, box, field] { PaintSymbolBox(*box, copy_.*field); };
    QObject::connect(box, &ui::PictureArea::DoubleClicked, box, [this, box, field, paint](Qt::MouseButton, double, double) {
        frmSymbol picker(copy_.*field, box->window());
        ui::ExecModal(picker);
        copy_.*field = std::int16_t(picker.Chosen());
        paint();
    });
    OnFill(paint);
    return box;
}

ui::PictureArea* PreferenceBinder::LineSample(QWidget* parent, const char* name, std::int16_t P::*field)
{
    ui::PictureArea* box = Picture(parent, name, LineSampleSize);
    const auto paint = [this, box, field] { PaintLineSample(*box, copy_.*field); };
    QObject::connect(box, &ui::PictureArea::DoubleClicked, box, [this, box, field, paint](Qt::MouseButton, double, double) {
        frmLineStyle picker(copy_.*field, box->window());
        ui::ExecModal(picker);
        copy_.*field = std::int16_t(picker.Chosen());
        paint();
    });
    OnFill(paint);
    return box;
}

ui::PictureArea* PreferenceBinder::DayBox(QWidget* parent, const char* name, data::WeekFlags P::*field, int day)
{
    ui::PictureArea* box = Picture(parent, name, DayBoxSize);
    const auto paint = [this, box, field, day] {
        const bool marked = data::IsOn((copy_.*field)[day]);
        PaintColourBox(*box, marked ? ui::ColourFromWindowsRgb(copy_.WEEKENDCOLOUR)
                                    : box->palette().color(QPalette::Window));
    };
    QObject::connect(box, &ui::PictureArea::DoubleClicked, box, [this, field, day, paint](Qt::MouseButton, double, double) {
        std::int16_t& flag = (copy_.*field)[day];
        flag = data::FlagOf(!data::IsOn(flag));
        paint();
    });
    OnFill(paint);
    colourShowers_.emplace_back(&P::WEEKENDCOLOUR, paint);
    return box;
}

void PreferenceBinder::ConnectLeave(QLineEdit* box, QWidget* focus, Acceptor accept)
{
    QObject::connect(box, &QLineEdit::editingFinished, box,
                     [this, box, focus, accept] { ShowVerdict(focus, accept(box->text())); });
}

QLineEdit* PreferenceBinder::TextBox(QWidget* parent, const char* name, QString P::*field, int width)
{
    auto* box = Named(new QLineEdit(parent), name);
    ConnectLeave(box, box, [this, field, width](const QString& text) {
        copy_.*field = Cut(text, width);
        return QString();
    });
    OnFill([this, box, field] { box->setText(copy_.*field); });
    return box;
}

QLineEdit* PreferenceBinder::CheckedBox(QWidget* parent, const char* name, std::function<QString()> shown,
                                        Acceptor accept)
{
    auto* box = Named(new QLineEdit(parent), name);
    ConnectLeave(box, box, std::move(accept));
    OnFill([box, shown] { box->setText(shown()); });
    return box;
}

namespace {

// A drop-down box that fills its list from the data files each time the list opens.
class NameComboBox : public QComboBox {
public:
    NameComboBox(QWidget* parent, std::function<QStringList()> names) : QComboBox(parent), names_(std::move(names))
    {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
    }

    void showPopup() override
    {
        const QString text = currentText();
        const QSignalBlocker quiet(this);
        clear();
        addItems(names_());
        const int index = findText(text.trimmed());
        if (index >= 0)
            setCurrentIndex(index);
        else
            setEditText(text);
        QComboBox::showPopup();
    }

private:
    std::function<QStringList()> names_;
};

} // namespace

QComboBox* PreferenceBinder::NameBox(QWidget* parent, const char* name, std::function<QStringList()> names,
                                     std::function<QString()> shown, Acceptor accept)
{
    auto* box = Named(new NameComboBox(parent, std::move(names)), name);
    ConnectLeave(box->lineEdit(), box, accept);
    QObject::connect(box, &QComboBox::activated, box,
                     [this, box, accept](int) { ShowVerdict(box, accept(box->currentText())); });
    OnFill([box, shown] { box->setEditText(shown()); });
    return box;
}

QWidget* PreferenceBinder::SpinnerBox(QWidget* parent, const char* name, int minimum, int maximum,
                                      std::function<int()> steps, std::function<void(int)> store,
                                      std::function<QString(int)> text,
                                      std::function<std::optional<int>(const QString&)> parse, const QString& what)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    auto* box = Named(new QLineEdit(holder), name);
    box->setMaximumWidth(50);
    auto* arrows = new UpDown(minimum, maximum, holder);
    arrows->setObjectName(QLatin1String(name) + QStringLiteral("Arrows"));
    row->addWidget(box);
    row->addWidget(arrows);
    row->addStretch();
    const auto show = [box, arrows, steps, text] {
        arrows->SetValue(steps());
        box->setText(text(arrows->Value()));
    };
    QObject::connect(arrows, &UpDown::Stepped, box, [box, store, text](int value) {
        store(value);
        box->setText(text(value));
    });
    ConnectLeave(box, box, [box, arrows, store, text, parse, what](const QString& typed) {
        const std::optional<int> value = parse(typed);
        if (!value)
            return what;
        arrows->SetValue(*value);
        store(*value);
        box->setText(text(*value));
        return QString();
    });
    OnFill(show);
    return holder;
}

QWidget* PreferenceBinder::Spinner(QWidget* parent, const char* name, std::int16_t P::*field, int minimum, int maximum,
                                   const QString& what)
{
    return SpinnerBox(
        parent, name, minimum, maximum, [this, field] { return int(copy_.*field); },
        [this, field](int value) { copy_.*field = std::int16_t(value); }, [](int value) { return QString::number(value); },
        [minimum, maximum](const QString& typed) { return data::SpinnerEntry(typed, minimum, maximum); }, what);
}

QWidget* PreferenceBinder::TenthsSpinner(QWidget* parent, const char* name, float P::*field, double maximum,
                                         const QString& what)
{
    const int tenths = int(std::lround(maximum * 10));
    return SpinnerBox(
        parent, name, 0, tenths, [this, field] { return int(std::lround(copy_.*field * 10)); },
        [this, field](int value) { copy_.*field = float(value) / 10.0f; },
        [](int value) { return QString::number(value / 10.0, 'f', 1); },
        [maximum](const QString& typed) { return data::SpinnerEntry(typed, 0, maximum, 10); }, what);
}

} // namespace dialogs
