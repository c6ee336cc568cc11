// The input box and the colour dialog answer through the modal seam.
#include "ui/colour_dialog.h"
#include "ui/modal_window.h"
#include "ui/text_prompt.h"

#include <QColorDialog>
#include <QInputDialog>
#include <gtest/gtest.h>

namespace {

TEST(PromptDialogs, InputBoxGivesTheTypedTextOrNothingWhenCancelled)
{
    ui::ModalRecorder recorder;
    QString shownPrompt;
    // The handler treats the dialog as a QInputDialog, records its prompt and types text with
    // spaces at both ends, which AskText must return untrimmed.
    recorder.SetHandler([&](QDialog& dialog) {
        auto& input = static_cast<QInputDialog&>(dialog);
        shownPrompt = input.labelText();
        input.setTextValue(QStringLiteral(" Kitt Peak "));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::AskText(QStringLiteral("Please enter a name for the new site"), QStringLiteral("Sites")),
              QStringLiteral(" Kitt Peak "));
    EXPECT_EQ(shownPrompt, QStringLiteral("Please enter a name for the new site"));
    ASSERT_EQ(recorder.Dialogs().size(), 1u);
    // The input box is recognised by its object name, and its title is the caption.
    EXPECT_EQ(recorder.Dialogs()[0].objectName, QStringLiteral("InputBox"));
    EXPECT_EQ(recorder.Dialogs()[0].title, QStringLiteral("Sites"));

    // Text typed into a dialog that is then cancelled is discarded, and AskText returns an empty
    // string.
    recorder.SetHandler([](QDialog& dialog) {
        static_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("typed, then cancelled"));
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(ui::AskText(QStringLiteral("Name?")).isEmpty());
}

TEST(PromptDialogs, ColourDialogStartsAtTheColourAndGivesTheChoice)
{
    ui::ModalRecorder recorder;
    QColor shown;
    // ChooseColour must open the colour dialog at the colour given, red here, and return the
    // colour current when it is accepted.
    recorder.SetHandler([&](QDialog& dialog) {
        auto& colours = static_cast<QColorDialog&>(dialog);
        shown = colours.currentColor();
        colours.setCurrentColor(QColor(10, 200, 30));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::ChooseColour(QColor(255, 0, 0)), QColor(10, 200, 30));
    EXPECT_EQ(shown, QColor(255, 0, 0));

    // A cancelled colour dialog gives an empty optional, not the starting colour.
    recorder.SetHandler([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(ui::ChooseColour(QColor(255, 0, 0)).has_value());
}

} // namespace
