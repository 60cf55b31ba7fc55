// Update-Zyvent100: options, translations, the single-instance lock, then
// the update dialog until it is closed (or auto-program mode ends it).

#include "MainDialogNew.h"
#include "MessageBoxMessenger.h"
#include "StateGrabber.h"
#include "TransferPausesSetting.h"
#include "UpdaterUsage.h"

#include "BoxLog.h"
#include "CommandLine.h"
#include "SerialPortEnumerator.h"
#include "SingleInstanceLock.h"
#include "TerminationSignals.h"
#include "TranslationInstaller.h"
#include "ZyventVersion.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const char* const kApplicationName = "Orvelle Update";
const char* const kUnattended = "ZYVENT_UPDATE_UNATTENDED";
// The installed translations, relative to the installed program
// (<prefix>/share/zyvent/translations from <prefix>/bin).
const char* const kInstalledTranslations = ZYVENT_INSTALLED_TRANSLATIONS;

// Anything but "SETTLE,START,CHUNK" keeps the unit's pauses.
CFanBase::STransferPauses transferPauses()
{
    bool bInvalid = false;
    const CFanBase::STransferPauses pauses = CTransferPausesSetting::fromEnvironment(&bInvalid);
    if (bInvalid)
        QTextStream(stderr) << CTransferPausesSetting::EnvironmentVariable
                            << ": expected three pauses in ms such as 0,0,0; the defaults stay\n";
    return pauses;
}

QString defaultTestValuesPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Orvelle/Dravik70_TestValues.csv"));
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the application object, which needs a display.
    const CCommandLine early(argc, argv);
    if (early.versionRequested()) {
        QTextStream(stdout) << "Update-Zyvent100 " << ZYVENT_VERSION << '\n';
        return 0;
    }
    if (early.helpRequested()) {
        QTextStream(stdout) << updaterUsage(QStringLiteral("Update-Zyvent100"));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(kApplicationName));
    QApplication::setOrganizationName(QStringLiteral("Orvelle"));
    // Wayland finds the window's icon and name through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("update-zyvent100"));
    // Ctrl+C and kill end the program as closing the window does.
    CTerminationSignals terminationSignals;

    const QString strLocale = QLocale::system().name();
    qDebug() << "strLocale: " << strLocale;
    const QString strLang = strLocale.left(2);

    // The working directory first (where the texts have always been looked
    // for), then beside the program (the build folder), then the installed
    // data folder; the shared texts are also built into the program.
    const QString strProgramDir = QApplication::applicationDirPath();
    CTranslationInstaller translations(
        { QStringLiteral("Orvelle-update_"), QLatin1String(CTranslationInstaller::CommonBaseName) },
        QStringList { QString(), strProgramDir,
                      QDir::cleanPath(strProgramDir + QLatin1Char('/') + QLatin1String(kInstalledTranslations)),
                      QLatin1String(CTranslationInstaller::ResourceDirectory) });
    translations.load(strLang);
    translations.install();

    CMessageBoxMessenger boxes;
    CUpdateMessageLog log;
    CUpdateMessenger& messenger = CBoxLog::requested(kUnattended) ? static_cast<CUpdateMessenger&>(log) : boxes;
    const QString strTitle = QLatin1String(kApplicationName);

    CSingleInstanceLock instanceLock;
    if (!instanceLock.acquire()) {
        messenger.show(CUpdateMessenger::MK_Warning, strTitle,
                       QApplication::translate("main", "An instance of Update-Zyvent100 or Zyvent-Connect is already "
                                                       "running.\nIt is not possible to run more than one of those "
                                                       "applications at the same time."),
                       false);
        return -1;
    }

    CCommandLine commandLine;
    SUpdateOptions options;
    bool bFound = false;
    commandLine.option(QStringLiteral("d"), &options.debug, false);
    commandLine.option(QStringLiteral("m"), &options.installAndTest, false);
    commandLine.option(QStringLiteral("fb"), &options.forceBootloader, false);
    commandLine.option(QStringLiteral("fa"), &options.forceApplication, false);
    commandLine.option(QStringLiteral("fc"), &options.forceC, false);
    commandLine.option(QStringLiteral("owner"), &options.owner, false);
    commandLine.option(QStringLiteral("ap"), &options.autoProgram, false);
    const QString strL = commandLine.option(QStringLiteral("l"), &bFound, true);
    options.serialNumber = commandLine.option(QStringLiteral("ec"), &bFound, true);
    options.ignoredPort = commandLine.option(QStringLiteral("sn"), &bFound, true);
    const QString strPortPath = CSerialPortEnumerator::readPortPathOption(commandLine);
    options.testValuesPath = commandLine.option(QStringLiteral("tv"), &bFound, true);
    if (options.testValuesPath.isEmpty())
        options.testValuesPath = defaultTestValuesPath();

    const QString strUnused = commandLine.unusedArguments();
    if (!strUnused.isEmpty()) {
        messenger.show(CUpdateMessenger::MK_Warning, strTitle,
                       QApplication::translate("main", "The command line to start this application contains "
                                                       "unrecognized parameters:\n%1\nThey are ignored.")
                           .arg(strUnused),
                       false);
    }

    if (!strL.isEmpty()) {
        // English is the texts' own language: it needs no translation file.
        const QLocale chosen(strL);
        const bool bEnglish = chosen.language() == QLocale::English;
        if (translations.load(strL) || bEnglish) {
            // The numbered texts of the window follow the default locale.
            QLocale::setDefault(chosen);
        } else {
            translations.load(strLang);
            messenger.show(CUpdateMessenger::MK_Warning, strTitle,
                           QApplication::translate("main", "Unable to load translations for locale '%1'.").arg(strL),
                           false);
        }
    }

    CMainDialogNew::SSetup setup;
    if (!strPortPath.isEmpty())
        setup.environment.unitPortPaths << strPortPath;
    setup.environment.transferPauses = transferPauses();
    if (&messenger == &log)
        setup.pMessenger = &log;
    CMainDialogNew dialog(options, setup);
    QObject::connect(&dialog, &CMainDialogNew::signalQuit, &app, &QCoreApplication::exit);

    const QString strGrabDir = qEnvironmentVariable(CStateGrabber::EnvironmentVariable);
    if (!strGrabDir.isEmpty())
        new CStateGrabber(&dialog, strGrabDir);

    dialog.show();
    return app.exec();
}
