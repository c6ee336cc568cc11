#include "dialogs/preferences/frm_symbol.h"

#include "dialogs/preferences/preference_pictures.h"
#include "graph/overlays/draw_symbol.h"
#include "ui/picture_area.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize SymbolBoxSize(80, 30);
constexpr int SymbolsPerRow = 3;

ui::PictureArea* SymbolPicture(QWidget* parent, const QString& name)
{
    auto* picture = new ui::PictureArea(parent);
    picture->setObjectName(name);
    picture->setFixedSize(SymbolBoxSize);
    return picture;
}

} // namespace

frmSymbol::frmSymbol(int symbol, QWidget* parent) : QDialog(parent), opened_(symbol), selected_(symbol)
{
    setObjectName(QStringLiteral("frmSymbol"));
    setWindowTitle(QStringLiteral("Symbols"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int n = 1; n <= graph::SymbolCount; ++n) {
        ui::PictureArea* box = SymbolPicture(this, QStringLiteral("picSymbol%1").arg(n));
        grid->addWidget(box, (n - 1) / SymbolsPerRow, (n - 1) % SymbolsPerRow);
        connect(box, &ui::PictureArea::MousePressed, this,
                [this, n](Qt::MouseButton, Qt::KeyboardModifiers, double, double) { Select(n); });
        picSymbols.push_back(box);
        dialogs::PaintSymbolBox(*box, n);
    }
    column->addLayout(grid);
    auto* selectedRow = new QHBoxLayout;
    selectedRow->addWidget(new QLabel(QStringLiteral("Selected symbol"), this));
    picSelected = SymbolPicture(this, QStringLiteral("picSelected"));
    selectedRow->addWidget(picSelected);
    column->addLayout(selectedRow);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    dialogs::PaintSymbolBox(*picSelected, selected_);
    setFixedSize(sizeHint());
}

void frmSymbol::Select(int symbol)
{
    selected_ = symbol;
    dialogs::PaintSymbolBox(*picSelected, symbol);
}
