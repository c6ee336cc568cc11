#include "dialogs/preferences/picker_dialog.h"

#include "ui/picture_area.h"

#include <QBoxLayout>
#include <QPushButton>

PickerDialog::PickerDialog(int value, std::function<void(ui::PictureArea&, int)> paint, QWidget* parent)
    : QDialog(parent), paint_(std::move(paint)), opened_(value), selected_(value)
{
}

ui::PictureArea* PickerDialog::Sample(QWidget* parent, const QString& name, QSize size, int value)
{
    auto* sample = new ui::PictureArea(parent);
    sample->setObjectName(name);
    sample->setFixedSize(size);
    if (value >= 0)
        connect(sample, &ui::PictureArea::MousePressed, this,
                [this, value](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { Select(value); });
    paint_(*sample, value);
    return sample;
}

void PickerDialog::FinishLayout(QBoxLayout* column, QWidget* selectedCaption, QSize sampleSize, const char* okCaption,
                                const char* cancelCaption)
{
    auto* selectedRow = new QHBoxLayout;
    selectedRow->addWidget(selectedCaption);
    picSelected = Sample(this, QStringLiteral("picSelected"), sampleSize, -1);
    paint_(*picSelected, selected_);
    selectedRow->addWidget(picSelected);
    column->addLayout(selectedRow);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QString::fromLatin1(okCaption), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QString::fromLatin1(cancelCaption), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PickerDialog::Select(int value)
{
    selected_ = value;
    paint_(*picSelected, value);
}
