/*
 * Tests ShowMessage through its two seams. While a MessageRecorder lives, each message's text,
 * caption and buttons are captured, and the answer is the queued one or else the first button.
 * With no recorder, a real QMessageBox is built and run through the modal seam, which a
 * ModalRecorder answers. Nested recorders hand each message only to the innermost one alive.
 */
#include "ui/message_box.h"

#include "ui/modal_window.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

TEST(MessageBox, RecorderCapturesTheMessageAndAnswersAsTold)
{
    ui::MessageRecorder recorder;
    // One queued answer is used by the next message only.
    recorder.AnswerNext(ui::MessageAnswer::No);
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("File exists - overwrite it ?"), QStringLiteral("Export"),
                              ui::MessageButtons::YesNo),
              ui::MessageAnswer::No);
    // Without buttons given, the box has only Ok, as the second record shows.
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("Site not found")), ui::MessageAnswer::Ok);
    // The queue is empty by now, so YesNo answers with its first button, Yes.
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("Delete ?"), {}, ui::MessageButtons::YesNo),
              ui::MessageAnswer::Yes)
        << "without a queued answer the first button";

    ASSERT_EQ(recorder.Messages().size(), 3u);
    EXPECT_EQ(recorder.Messages()[0].text, QStringLiteral("File exists - overwrite it ?"));
    EXPECT_EQ(recorder.Messages()[0].caption, QStringLiteral("Export"));
    EXPECT_EQ(recorder.Messages()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(recorder.Messages()[1].buttons, ui::MessageButtons::Ok);
    EXPECT_EQ(recorder.LastText(), QStringLiteral("Delete ?"));
}

TEST(MessageBox, NestedRecordersEachSeeTheirOwnMessages)
{
    ui::MessageRecorder outer;
    {
        // While the inner recorder lives it takes the message, and the outer one, which sees only
        // its own message after the block, never receives it.
        ui::MessageRecorder inner;
        ui::ShowMessage(QStringLiteral("inner"));
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    ui::ShowMessage(QStringLiteral("outer"));
    ASSERT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(outer.LastText(), QStringLiteral("outer"));
}

TEST(MessageBox, ARealBoxGoesThroughTheModalSeam)
{
    // Without a message recorder the box is built and opened modally, which a modal recorder
    // answers; closing it means Cancel.
    ui::ModalRecorder modal;
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("Printer not found"), QStringLiteral("Noctigram"),
                              ui::MessageButtons::OkCancel),
              ui::MessageAnswer::Cancel);
    // The recorded dialog is a QMessageBox, with the caption as its window title.
    ASSERT_EQ(modal.Dialogs().size(), 1u);
    EXPECT_EQ(modal.Dialogs()[0].className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(modal.Dialogs()[0].title, QStringLiteral("Noctigram"));

    // The handler's int result is read as a QMessageBox button and mapped back to
    // MessageAnswer::Yes.
    modal.SetHandler([](QDialog&) { return static_cast<int>(QMessageBox::Yes); });
    EXPECT_EQ(ui::ShowMessage(QStringLiteral("Save ?"), {}, ui::MessageButtons::YesNo), ui::MessageAnswer::Yes);
}

} // namespace
