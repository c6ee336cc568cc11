/*
 * Reads a printed PDF back through the poppler command-line tools. Each function runs one tool
 * through Run and turns what it prints, or the file it writes, into a Qt value. Run waits at most
 * 60 seconds and gives an empty array when the tool times out, cannot start or exits nonzero, so
 * PdfText then yields an empty string and PdfPageCount 0. Callers check PdfToolsPresent first, as
 * the header's skip macro does.
 */
#include "support/pdf_pages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

namespace {

QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

bool PdfToolsPresent()
{
    for (const char* tool : {"pdftotext", "pdfinfo", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

QString PdfText(const QString& pdfPath)
{
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")}));
}

int PdfPageCount(const QString& pdfPath)
{
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdfPath}));
    // pdfinfo prints a "Pages:" line followed by the count; the digits after it are read, and
    // output without such a line gives 0.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

QImage PdfPageImage(const QString& pdfPath, int dotsPerInch, int page)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // With -singlefile, pdftoppm writes exactly stem.png instead of a page-numbered name. The
    // temporary folder and the image in it are removed when `folder` leaves scope, which is after
    // the QImage has loaded it.
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch),
                                     QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                     QStringLiteral("-singlefile"), pdfPath, stem});
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace testsupport
