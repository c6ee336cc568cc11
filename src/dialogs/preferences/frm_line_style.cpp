#include "dialogs/preferences/frm_line_style.h"

#include "dialogs/preferences/preference_pictures.h"
#include "ui/picture_area.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QSize SampleSize(160, 18);
constexpr int StyleCount = 5;

} // namespace

frmLineStyle::frmLineStyle(int style, QWidget* parent) : PickerDialog(style, dialogs::PaintLineSample, parent)
{
    setObjectName(QStringLiteral("frmLineStyle"));
    setWindowTitle(QStringLiteral("Line styles"));
    auto* column = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Click to select style"), this);
    auto* samples = new QVBoxLayout(frame);
    for (int n = 0; n < StyleCount; ++n) {
        ui::PictureArea* sample = Sample(frame, QStringLiteral("picStyle%1").arg(n), SampleSize, n);
        samples->addWidget(sample);
        picStyles.push_back(sample);
    }
    column->addWidget(frame);
    FinishLayout(column, new QLabel(QStringLiteral("Selected style"), this), SampleSize, "OK", "Cancel");
}
