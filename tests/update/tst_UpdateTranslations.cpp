/*
 * Runs lupdate over the updater's sources into a temporary .ts file, reads that file and the
 * shipped German .ts with readTs into hashes keyed "context|source", and fails with every
 * collected key whose German text is empty or absent.
 */
#include "ChildProcess.h"

#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Every text of the updater that goes through the translator has a finished
// German translation: the texts are collected from the sources by lupdate,
// so a new tr() without German fails here.

namespace {

// (context, source) -> translation of a .ts file; unfinished entries count as empty.
QHash<QString, QString> readTs(const QString& path, QString* error)
{
    // A translation is filed under the last <name> and <source> read before it; a key met twice
    // keeps its last translation.
    QHash<QString, QString> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute, such as unfinished or obsolete, makes the entry count as
            // untranslated.
            const bool bUnfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            entries.insert(context + QLatin1Char('|') + source, bUnfinished ? QString() : text);
        }
    }
    // After malformed XML the entries read so far still come back, with the error set.
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

} // namespace

class tst_UpdateTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyTextHasGerman();
};

void tst_UpdateTranslations::everyTextHasGerman()
{
    const QString sources = QFINDTESTDATA("../../update");
    const QString shipped = QFINDTESTDATA("../../update/translations/Orvelle-update_de.ts");
    // QFINDTESTDATA gives an empty string for a path it cannot find.
    QVERIFY(!sources.isEmpty() && !shipped.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString collected = dir.filePath("collected_de.ts");
    const QString lupdate = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lupdate";
    CChildProcess process;
    QVERIFY2(process.startChecked(lupdate, { "-silent", "-locations", "none", sources, "-ts", collected }),
             qPrintable(process.startFailure()));
    QVERIFY2(process.waitForFinished(60000) && process.exitCode() == 0, qPrintable(process.readAllStandardError()));

    QString error;
    const QHash<QString, QString> texts = readTs(collected, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QHash<QString, QString> german = readTs(shipped, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A known text must be collected, so an empty collection cannot pass with nothing to check.
    QVERIFY(texts.contains("main|Unable to load translations for locale '%1'."));
    QStringList missing;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // value() gives an empty string for an absent key, so missing and unfinished German both
        // land in the list.
        if (german.value(it.key()).isEmpty())
            missing << it.key();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

QTEST_GUILESS_MAIN(tst_UpdateTranslations)
#include "tst_UpdateTranslations.moc"
