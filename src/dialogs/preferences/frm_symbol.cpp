#include "dialogs/preferences/frm_symbol.h"

#include "dialogs/preferences/preference_pictures.h"
#include "graph/overlays/draw_symbol.h"
#include "ui/picture_area.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QSize SymbolBoxSize(80, 30);
constexpr int SymbolsPerRow = 3;

} // namespace

frmSymbol::frmSymbol(int symbol, QWidget* parent) : PickerDialog(symbol, dialogs::PaintSymbolBox, parent)
{
    setObjectName(QStringLiteral("frmSymbol"));
    setWindowTitle(QStringLiteral("Symbols"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int n = 1; n <= graph::SymbolCount; ++n) {
        ui::PictureArea* box = Sample(this, QStringLiteral("picSymbol%1").arg(n), SymbolBoxSize, n);
        grid->addWidget(box, (n - 1) / SymbolsPerRow, (n - 1) % SymbolsPerRow);
        picSymbols.push_back(box);
    }
    column->addLayout(grid);
    FinishLayout(column, new QLabel(QStringLiteral("Selected symbol"), this), SymbolBoxSize, "&OK", "&Cancel");
    setFixedSize(sizeHint());
}
