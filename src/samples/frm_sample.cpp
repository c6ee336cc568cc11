/*
 * A dialog that shows one example picture with its explanation. Each menu action carries a fixed
 * SampleState and passes it to Choose, which stores it, sets the window title and the explanation
 * label from it, and repaints. PaintSample sends the List kind to the list drawing and every other
 * kind to the timetable drawing. It also runs whenever the picture area reports a resize, because
 * both drawings fit their scale to the current pixel size. Any key other than a lone modifier
 * closes the dialog.
 */
#include "samples/frm_sample.h"

#include "samples/sample_list.h"
#include "samples/sample_timetable.h"
#include "ui/centre_on_screen.h"
#include "ui/picture_area.h"
#include "ui/windows_colour.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using samples::SampleKind;
using samples::SampleState;

// The picture's minimum size in pixels; the drawings scale themselves to whatever size the picture
// ends up with.
constexpr QSize SampleSize(1140, 420);

// Builds a SampleState from positional switches in the struct's field order, so the call sites in
// BuildMenus read as kind, sky, mask, symbols, symbol colours. Left out, mask and symbols are off
// and symbol colours are on.
SampleState Sample(SampleKind kind, bool sky, bool mask = false, bool symbols = false, bool symbolColours = true)
{
    return {kind, sky, mask, symbols, symbolColours};
}

} // namespace

// The opening state comes from the same function that "Nearest C&urrent Type" uses, so that menu
// item returns the dialog to the state it opened with.
frmSample::frmSample(const QString& graphType, const data::Preferences& preferences, QWidget* parent)
    : QDialog(parent), graphType_(graphType), preferences_(preferences),
      state_(samples::SampleStateFor(graphType, preferences))
{
    setObjectName(QStringLiteral("frmSample"));
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("mnuSample"));
    lblExplanation = new QLabel(this);
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    picSample = new ui::PictureArea(this);
    picSample->setObjectName(QStringLiteral("picSample"));
    picSample->setMinimumSize(SampleSize);
    // The picture's background takes the BACKCOLOUR preference before anything is drawn on it.
    picSample->DrawingSurface().SetBackColour(ui::ColourFromWindowsRgb(preferences_.BACKCOLOUR));
    // Only the Escape key's: placed where it cannot be seen.
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(-100, -100, 10, 10);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A resize changes the pixels-per-unit scale, so the sample must be drawn again, not just
    // stretched.
    connect(picSample, &ui::PictureArea::Resized, this, [this] { PaintSample(); });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(lblExplanation);
    layout->addWidget(picSample, 1);
    // BuildMenus and Choose run after every widget exists, because Choose writes the title and the
    // label and paints the picture. Centring runs last so that it uses the laid-out size.
    BuildMenus();
    Choose(state_);
    ui::CentreOnScreen(*this);
}

void frmSample::BuildMenus()
{
    // The state is captured by value, so each action keeps its own switches and chooses the same
    // sample every time it is triggered.
    const auto item = [this](QMenu* menu, const char* caption, const SampleState& state) {
        menu->addAction(QLatin1String(caption), this, [this, state] { Choose(state); });
    };
    menuBar->addAction(QStringLiteral("&Close"), this, &QDialog::reject);
    menuBar->addAction(QStringLiteral("Nearest C&urrent Type"), this,
                       [this] { Choose(samples::SampleStateFor(graphType_, preferences_)); });
    QMenu* object = menuBar->addMenu(QStringLiteral("&Fixed, Moving or Planet"));
    item(object, "&Sky and object colours on", Sample(SampleKind::Object, true));
    item(object, "Sky and object colours &off", Sample(SampleKind::Object, false));
    item(object, "Object colours and &mask on", Sample(SampleKind::Object, true, true));
    QMenu* moon = menuBar->addMenu(QStringLiteral("&Moon"));
    item(moon, "&Sky colours on", Sample(SampleKind::Moon, true));
    item(moon, "Sky colours &off", Sample(SampleKind::Moon, false));
    QMenu* planets = menuBar->addMenu(QStringLiteral("All &Planets"));
    item(planets, "&Sky colours on", Sample(SampleKind::AllPlanets, true));
    item(planets, "Sky colours &off", Sample(SampleKind::AllPlanets, false));
    // Planet symbols drawn in black: sky colours off, symbols on, symbol colours off.
    item(planets, "S&ymbols", Sample(SampleKind::AllPlanets, false, false, true, false));
    QMenu* list = menuBar->addMenu(QStringLiteral("&Object List"));
    item(list, "&Sky and object colours on", Sample(SampleKind::List, true));
    item(list, "Sky colours &off", Sample(SampleKind::List, false));
}

QStringList frmSample::Explanation() const
{
    // Splitting on newlines undoes the join in Choose, so this returns the lines SampleExplanation
    // gave, provided none of them contains a newline.
    return lblExplanation->text().split(QLatin1Char('\n'));
}

void frmSample::Choose(const SampleState& state)
{
    state_ = state;
    setWindowTitle(samples::SampleCaption(state_));
    lblExplanation->setText(samples::SampleExplanation(state_).join(QLatin1Char('\n')));
    PaintSample();
}

void frmSample::PaintSample()
{
    ui::Surface& surface = picSample->DrawingSurface();
    // Only the List kind uses the single-night list; Object, Moon and AllPlanets all use the
    // timetable.
    if (state_.kind == SampleKind::List)
        samples::DrawListSample(surface, state_, preferences_);
    else
        samples::DrawTimetableSample(surface, state_, preferences_);
    picSample->update();
}

// A modifier alone is not a key pressed: Alt must still lead to the menu.
void frmSample::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        QDialog::keyPressEvent(event);
        return;
    default:
        // Accepting the event keeps it from reaching the parent. reject then closes the dialog
        // with the Rejected result, so Escape and every other ordinary key close it.
        event->accept();
        reject();
    }
}
