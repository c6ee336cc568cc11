#include "dialogs/import_export/frm_import_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

frmImportProgress::frmImportProgress(Listing listing, QWidget* parent) : QDialog(parent), listing_(std::move(listing))
{
    setObjectName(QStringLiteral("frmImportProgress"));
    setWindowTitle(QStringLiteral("Reading file"));
    setModal(true);
    barRead = new QProgressBar(this);
    barRead->setObjectName(QStringLiteral("barRead"));
    barRead->setRange(0, 100);
    barRead->setMinimumWidth(320);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Listing the records of the file"), this));
    layout->addWidget(barRead);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
}

int frmImportProgress::RunNow()
{
    if (!started_) {
        started_ = true;
        running_ = true;
        listing_([this](qint64 done, qint64 total) { return Report(done, total); });
        running_ = false;
    }
    if (cancelled_)
        QDialog::reject();
    else
        accept();
    return result();
}

bool frmImportProgress::Report(qint64 done, qint64 total)
{
    barRead->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 0);
    // User input too, so that Cancel can be pressed; the window is modal, so nothing else reacts.
    QCoreApplication::processEvents();
    return !cancelled_;
}

void frmImportProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!started_)
        QTimer::singleShot(0, this, &frmImportProgress::RunNow);
}

void frmImportProgress::reject()
{
    // Escape or the close button while the file is read cancel the listing; it then closes.
    if (running_)
        cancelled_ = true;
    else
        QDialog::reject();
}
