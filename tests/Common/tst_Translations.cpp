/*
 * Checks the shared translations. CTranslationInstaller loads the common catalogue, named by
 * CommonBaseName, for a locale name. install() makes it active for QCoreApplication::translate,
 * and destroying the installer removes it again. initTestCase loads a German catalogue into
 * m_german once. everyCodeTextHasGerman then looks up in it every user text of the data dictionary
 * rows and of the two tables below. everyTsEntryIsTranslated reads the German .ts source and
 * requires every entry of the shared contexts to be finished. The other test functions create
 * their own installer, so each installation ends with its scope.
 */
#include "DataDict.h"
#include "DataDictData.h"
#include "TranslationInstaller.h"

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The user texts of the device object and the value records, copied from their
// tables. Their classes translate them in these contexts.
const char* const DeviceTexts[] = {
    "Please connect your application via the USB cable.",
    "Checking for new devices...",
    "Unable to open COM port for %1.\nPlease switch your %2 off and then on again.",
    "%1 did not respond - ",
    "%1 did not respond! ",
    "%1 detected!",
    " The %1 did not (correctly) respond - ",
    "- The %1 responded with the wrong packet - ",
    "Unable to set startup mode for application.",
    "%1 did not (correctly) respond - ",
    "%1 did respond with the wrong packet - ",
    "Error sending data to %1.",
    "The update process failed. Please switch off your %1.\nThen switch it on again and retry the update.",
    "Number of Flash write cycles",
    "Total operating hours",
    "Filter operating hours",
    "Number of boot cycles",
    "Sensor supply temperature value",
    "Sensor outdoor temperature value",
    "Sensor outdoor humidity value",
    "Sensor exhaust temperature value",
    "Sensor extract temperature value",
    "Sensor extract humidity value",
    "Sensor CO2 value",
    "Comfort level",
    "An illegal instruction have been detected",
    "A Stack overflow have been detected",
    "The Watchdog has expired",
    "The SW version of the application prior to the current application",
    "The current SW version of the application",
    "The secondary log with 15 min  per log has been erased",
    "The secondary log with  1 day  per log has been erased",
    "The secondary log with 30 days per log has been erased",
    "Min. switch off temperature (de-icing)",
    "Min. exhaust temperature (de-icing)",
    "Fan supply characteristics based on pressure (FSC)",
    "Fan extract characteristics based on pressure (FEC)",
    "Fan communication FCA",
    "Fan communication FCF",
};

// Looked up under the CFanValues context in everyCodeTextHasGerman.
const char* const ValueTexts[] = {
    "Humidity reduction",
    "Humidity reduction (1st room)",
};

// The contexts whose .ts entries everyTsEntryIsTranslated checks; translations in any other
// context of the file are skipped.
const QStringList SharedContexts = { "CDataDict", "CFanBase", "CFanValues" };

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void embeddedFiles();
    void defaultSearch_data();
    void defaultSearch();
    void germanInstalled();
    void englishReplacement();
    void removedOnDestruction();
    void everyCodeTextHasGerman();
    void everyTsEntryIsTranslated();

private:
    // German catalogue loaded once and never installed. Tests query it directly, and
    // QTranslator::translate returns an empty string for a text it lacks.
    QTranslator m_german;
};

void tst_Translations::initTestCase()
{
    // If this load fails, Qt Test skips the remaining functions, so everyCodeTextHasGerman never
    // runs with an empty m_german.
    QVERIFY(CTranslationInstaller::loadCommon(m_german, QStringLiteral("de_DE")));
}

void tst_Translations::embeddedFiles()
{
    // Both compiled catalogues must be present in the resource system under the root prefix.
    QVERIFY(QFile::exists(QStringLiteral(":/common_de.qm")));
    QVERIFY(QFile::exists(QStringLiteral(":/common_en.qm")));
}

// load takes a full locale name and, as the rows expect, also finds the file for the language part
// alone: de_CH and en_US find the de and en files. A language without a file, or an empty name,
// gives false.
void tst_Translations::defaultSearch_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("found");
    QTest::newRow("de_DE shortens to de") << "de_DE" << true;
    QTest::newRow("de_CH shortens to de") << "de_CH" << true;
    QTest::newRow("de") << "de" << true;
    QTest::newRow("en_US shortens to en") << "en_US" << true;
    QTest::newRow("fr_FR is missing") << "fr_FR" << false;
    QTest::newRow("empty name") << "" << false;
}

void tst_Translations::defaultSearch()
{
    QFETCH(QString, locale);
    QFETCH(bool, found);
    // Only the common base name is given, so the result tells just whether that one catalogue
    // exists for the locale.
    CTranslationInstaller translations({ QLatin1String(CTranslationInstaller::CommonBaseName) });
    QCOMPARE(translations.load(locale), found);
}

void tst_Translations::germanInstalled()
{
    CTranslationInstaller translations({ QLatin1String(CTranslationInstaller::CommonBaseName) });
    QVERIFY(translations.load(QStringLiteral("de_DE")));
    // install follows a successful load. The German texts then apply to
    // QCoreApplication::translate until the installer is destroyed at the end of this function.
    translations.install();
    const CDataDict dict(ECatalogueLanguage::German);
    QCOMPARE(dict.text(DDF_Pressure, CDataDict::TextDescription), QStringLiteral("Luftdruck"));
    QCOMPARE(dict.text(DDF_CO2Inp, CDataDict::TextDescription), QStringLiteral("CO2 Eintrag"));
    QCOMPARE(dict.text(DDF_FanRPM70, CDataDict::TextUnit), QStringLiteral("U/min"));
    QCOMPARE(dict.text(DDF_MinAir, CDataDict::TextDescription), QString::fromUtf8("Mindestlüftung"));
    QCOMPARE(QCoreApplication::translate("CFanBase", "Checking for new devices..."),
             QString::fromUtf8("Suche nach neuen Geräten..."));
    // The translation keeps the placeholder, so arg() still applies after translate.
    QCOMPARE(QCoreApplication::translate("CFanBase", "%1 detected!").arg(QStringLiteral("Zyvent100")),
             QStringLiteral("Zyvent100 erkannt!"));
    QCOMPARE(QCoreApplication::translate("CFanValues", "Humidity reduction"), QStringLiteral("Entfeuchtung"));
}

void tst_Translations::englishReplacement()
{
    CTranslationInstaller translations({ QLatin1String(CTranslationInstaller::CommonBaseName) });
    QVERIFY(translations.load(QStringLiteral("en_GB")));
    translations.install();
    const CDataDict dict(ECatalogueLanguage::English);
    // The same abbreviation is expected without its leading blank from TextAbbreviation, and with
    // it from TextAbbreviationRaw.
    QCOMPARE(dict.text(DDF_SupCO2UnCor70, CDataDict::TextAbbreviation), QStringLiteral("QSU"));
    QCOMPARE(dict.text(DDF_SupCO2UnCor70, CDataDict::TextAbbreviationRaw), QStringLiteral(" QSU"));
    QCOMPARE(dict.text(DDF_Pressure, CDataDict::TextDescription), QStringLiteral("Air pressure"));
}

void tst_Translations::removedOnDestruction()
{
    {
        // The inner block bounds the installer's lifetime, so the check after it runs with the
        // translator gone.
        CTranslationInstaller translations({ QLatin1String(CTranslationInstaller::CommonBaseName) });
        QVERIFY(translations.load(QStringLiteral("de")));
        translations.install();
        QCOMPARE(QCoreApplication::translate("CDataDict", "Air pressure"), QStringLiteral("Luftdruck"));
    }
    // With no installed translator holding the text, QCoreApplication::translate returns the
    // source text unchanged.
    QCOMPARE(QCoreApplication::translate("CDataDict", "Air pressure"), QStringLiteral("Air pressure"));
}

void tst_Translations::everyCodeTextHasGerman()
{
    QStringList missing;
    // Null and empty texts are skipped, since a row may leave a column unset. Any other text
    // without German in m_german is collected with its context.
    auto check = [&](const char* context, const char* text) {
        if (text != nullptr && *text != '\0' && m_german.translate(context, text).isEmpty())
            missing << QStringLiteral("%1: \"%2\"").arg(QLatin1String(context), QString::fromUtf8(text));
    };
    // All three text columns of every dictionary row are translated in the CDataDict context.
    for (const DataDictData::SRow& row : DataDictData::rows) {
        check("CDataDict", row.abbreviation);
        check("CDataDict", row.description);
        check("CDataDict", row.unit);
    }
    for (const char* text : DeviceTexts)
        check("CFanBase", text);
    for (const char* text : ValueTexts)
        check("CFanValues", text);
    // Collecting first and failing once shows every missing text in one message, not just the
    // first.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void tst_Translations::everyTsEntryIsTranslated()
{
    // The .ts source also carries texts of classes built elsewhere; each entry of
    // the shared contexts must be a finished, non-empty German text.
    const QString path = QFINDTESTDATA("../../Common/translations/common_de.ts");
    // QFINDTESTDATA resolves the relative path against the test's source or build directory. A
    // file that cannot be opened fails with the path in the message.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QXmlStreamReader xml(&file);
    QString context, source;
    QStringList untranslated;
    int nChecked = 0;
    // The loop relies on the .ts order: a context's name comes before its messages, and a
    // message's source comes before its translation. When a translation element arrives, context
    // and source still hold the last ones seen.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && SharedContexts.contains(context)) {
            // Any type attribute, such as unfinished, counts as not done. It must be read before
            // readElementText, which moves the reader past the start element and its attributes.
            const bool bUnfinished = !xml.attributes().value(QLatin1String("type")).isEmpty();
            if (bUnfinished || xml.readElementText().isEmpty())
                untranslated << context + QLatin1String(": ") + source;
            // Counting checked entries keeps the test from passing when nothing matched, for
            // example after a change of context names.
            ++nChecked;
        }
    }
    // A malformed file ends the loop early; this turns that into a failure instead of a partial
    // check.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(nChecked > 0);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_Translations.moc"
