/*
 * Tests ExecModal under a ModalRecorder. Without a handler it answers Rejected at once, never
 * shows the dialog, and records its object name, title and class name. A handler may edit the
 * dialog's widgets, and the value it returns becomes both ExecModal's result and the dialog's
 * result().
 */
#include "ui/modal_window.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(ModalWindow, RecorderAnswersAtOnceWithoutShowingTheDialog)
{
    ui::ModalRecorder recorder;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmZenith"));
    dialog.setWindowTitle(QStringLiteral("Zenith"));
    EXPECT_EQ(ui::ExecModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(recorder.Dialogs().size(), 1u);
    EXPECT_EQ(recorder.Dialogs()[0].objectName, QStringLiteral("frmZenith"));
    EXPECT_EQ(recorder.Dialogs()[0].title, QStringLiteral("Zenith"));
    EXPECT_EQ(recorder.Dialogs()[0].className, QStringLiteral("QDialog"));
}

TEST(ModalWindow, HandlerMayFillTheDialogAndAccept)
{
    ui::ModalRecorder recorder;
    QDialog dialog;
    // The line edit is a child of the dialog, which deletes it; the handler uses it while the
    // dialog still lives.
    auto* name = new QLineEdit(&dialog);
    recorder.SetHandler([name](QDialog&) {
        name->setText(QStringLiteral("Greenwich"));
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(ui::ExecModal(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), QStringLiteral("Greenwich"));
}

} // namespace
