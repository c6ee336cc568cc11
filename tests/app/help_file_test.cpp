// The help file that a fresh installation ships: it opens through the help seam, and every picture
// and every link inside it is there.
#include "app/help_file.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Shipped = QStringLiteral(NOCTIGRAM_SHIPPED_FOLDER);

QString HelpText()
{
    QFile file(app::HelpFilePath(Shipped));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

TEST(ShippedHelpFile, OpensInTheViewer)
{
    ui::HelpViewerRecorder viewer;
    ui::MessageRecorder messages;
    app::OpenHelp(Shipped);
    EXPECT_TRUE(messages.Messages().empty()) << messages.LastText().toStdString();
    ASSERT_EQ(viewer.OpenedPaths().size(), 1u);
    EXPECT_EQ(QFileInfo(viewer.OpenedPaths().front()).fileName(), QStringLiteral("Noctihelp.html"));
}

TEST(ShippedHelpFile, EveryPictureAndLinkIsThere)
{
    const QString text = HelpText();
    ASSERT_FALSE(text.isEmpty());
    const QStringList pictures = Captures(text, QStringLiteral("<img src=\"([^\"]+)\""));
    EXPECT_GE(pictures.size(), 3);
    for (const QString& picture : pictures) {
        // Flat beside the help file: the per-user copy of the program folder takes plain files only.
        EXPECT_FALSE(picture.contains(QLatin1Char('/'))) << picture.toStdString();
        const QFileInfo file(QDir(Shipped).filePath(picture));
        EXPECT_TRUE(file.isFile()) << picture.toStdString();
        EXPECT_LT(file.size(), 150 * 1024) << picture.toStdString();
    }
    const QStringList anchors = Captures(text, QStringLiteral("id=\"([^\"]+)\""));
    for (const QString& link : Captures(text, QStringLiteral("href=\"#([^\"]+)\"")))
        EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
}

} // namespace
