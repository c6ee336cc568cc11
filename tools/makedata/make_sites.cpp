#include "make_sites.h"

#include "data/ansi_text.h"
#include "data/safe_file_write.h"
#include "data/site_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

namespace {

constexpr int NameWidth = 18;

QString SiteProblem(const QStringList& fields, const QSet<QString>& namesSoFar, data::Site& site)
{
    if (fields.size() != 4)
        return QStringLiteral("expected 4 comma-separated fields, found %1").arg(fields.size());
    const QString name = fields[0].trimmed();
    if (name.isEmpty() || name.size() > NameWidth || data::FromAnsi(data::ToAnsi(name)) != name)
        return QStringLiteral("the name must be 1 to %1 Windows-1252 characters").arg(NameWidth);
    if (namesSoFar.contains(name))
        return QStringLiteral("a second site named \"%1\"").arg(name);

    const auto check = data::CheckSiteEntry({name, fields[1], fields[2], fields[3], false});
    if (!check.accepted())
        return check.message.trimmed();
    if (check.site.hoursFromUt != fields[3].trimmed().toFloat())
        return QStringLiteral("the hours from UT must be a multiple of 0.5");
    site = check.site;
    return {};
}

} // namespace

SitesSource ReadSitesSource(const QString& text)
{
    SitesSource source;
    QSet<QString> names;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        data::Site site;
        const QString problem = SiteProblem(line.split(u','), names, site);
        if (!problem.isEmpty()) {
            source.errors.append(QStringLiteral("line %1: %2").arg(i + 1).arg(problem));
            continue;
        }
        names.insert(site.name);
        source.sites.push_back(site);
    }
    return source;
}

int MakeSites(const QString& sourcePath, const QString& targetPath)
{
    QFile sourceFile(sourcePath);
    if (!sourceFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(sourceFile.errorString()));
        return 1;
    }
    const SitesSource source = ReadSitesSource(QString::fromUtf8(sourceFile.readAll()));
    for (const QString& error : source.errors)
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(error));
    if (!source.errors.isEmpty())
        return 1;

    QByteArray contents;
    for (const data::Site& site : source.sites)
        contents.append(data::EncodeSite(site));
    const QFileInfo target(targetPath);
    const QString staging = target.dir().filePath(target.completeBaseName() + QStringLiteral(".TMP"));
    const auto written = data::ReplaceFileContents(targetPath, staging, contents);
    if (!written.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(targetPath), qPrintable(written.error));
        return 1;
    }
    return 0;
}
