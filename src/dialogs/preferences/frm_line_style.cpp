#include "dialogs/preferences/frm_line_style.h"

#include "dialogs/preferences/preference_pictures.h"
#include "ui/picture_area.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize SampleSize(160, 18);
constexpr int StyleCount = 5;

ui::PictureArea* Sample(QWidget* parent, const QString& name)
{
    auto* picture = new ui::PictureArea(parent);
    picture->setObjectName(name);
    picture->setFixedSize(SampleSize);
    return picture;
}

} // namespace

frmLineStyle::frmLineStyle(int style, QWidget* parent) : QDialog(parent), opened_(style), selected_(style)
{
    setObjectName(QStringLiteral("frmLineStyle"));
    setWindowTitle(QStringLiteral("Line styles"));
    auto* column = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Click to select style"), this);
    auto* samples = new QVBoxLayout(frame);
    for (int n = 0; n < StyleCount; ++n) {
        ui::PictureArea* sample = Sample(frame, QStringLiteral("picStyle%1").arg(n));
        samples->addWidget(sample);
        connect(sample, &ui::PictureArea::MousePressed, this,
                [this, n](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { Select(n); });
        picStyles.push_back(sample);
        dialogs::PaintLineSample(*sample, n);
    }
    column->addWidget(frame);
    column->addWidget(new QLabel(QStringLiteral("Selected style"), this));
    picSelected = Sample(this, QStringLiteral("picSelected"));
    column->addWidget(picSelected);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PaintLineSample(*picSelected, selected_);
}

void frmLineStyle::Select(int style)
{
    selected_ = style;
    dialogs::PaintLineSample(*picSelected, style);
}
