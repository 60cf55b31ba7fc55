// Zyvent-Connect: application identity, style sheet, translations, the
// single-instance lock, options, the four log tables, the worker thread with
// the connection supervisor, the main window; at the end the worker is given
// 2000 ms to stop.

#include "BoxLog.h"
#include "CommandLine.h"
#include "DesktopAlerts.h"
#include "FanPollingThread.h"
#include "MainObject.h"
#include "MainWindow.h"
#include "MakerAddresses.h"
#include "MonitorGrabber.h"
#include "MonitorStatusLog.h"
#include "MonitorUsage.h"
#include "PromptLog.h"
#include "SerialPortEnumerator.h"
#include "SingleInstanceLock.h"
#include "TerminationSignals.h"
#include "TranslationInstaller.h"
#include "ZyventVersion.h"
#include "db/DBBase.h"
#include "db/LogTables.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDate>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const char* const kApplicationName = "Zyvent-Connect";
const char* const kStyleSheet = ":/StyleSheet/StyleSheet.css";
const char* const kUnattended = "ZYVENT_CONNECT_UNATTENDED";
const char* const kPollPeriod = "ZYVENT_CONNECT_POLL_MS";
const int kShutdownWaitMs = 2000;

// A box of start-up, before the window exists: on the screen, or as a line
// when nobody is there to click.
void startupBox(bool bUnattended, QMessageBox::Icon eIcon, const QString& strText)
{
    const QString strTitle = QLatin1String(kApplicationName);
    if (bUnattended) {
        CBoxLog::write(eIcon == QMessageBox::Critical ? QStringLiteral("critical") : QStringLiteral("warning"),
                       strTitle, strText);
        return;
    }
    QMessageBox box(eIcon, strTitle, strText, QMessageBox::Ok);
    box.exec();
}

// A damaged log database: keep it aside under a dated name and start with a
// new one, or quit. The damaged file itself is never changed. Nobody to ask:
// quit, and the line says why.
bool keepDamagedDatabaseAside(bool bUnattended, const QString& strFile, const QString& strReason)
{
    const QString strAside = CLogTables::asideFileName(strFile, QDate::currentDate());
    const QString strText = QCoreApplication::translate("main", "The log database '%1' is damaged (%2).\n\nZyvent-Connect can keep "
                                                                "it aside, renamed to '%3', and start with a new, empty database, or "
                                                                "quit. The damaged file is not changed either way.")
                                .arg(strFile, strReason, strAside);
    if (bUnattended) {
        CBoxLog::write(QStringLiteral("critical"), QLatin1String(kApplicationName), strText);
        return false;
    }
    QMessageBox box(QMessageBox::Critical, QLatin1String(kApplicationName), strText);
    QPushButton* pKeep = box.addButton(QCoreApplication::translate("main", "Keep it aside and start anew"),
                                       QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("main", "Quit"), QMessageBox::RejectRole);
    box.setDefaultButton(pKeep);
    box.exec();
    if (box.clickedButton() != pKeep)
        return false;
    QString strError;
    if (!CLogTables::keepAside(strFile, strAside, strError)) {
        startupBox(false, QMessageBox::Critical,
                   QCoreApplication::translate("main", "The damaged log database '%1' could not be renamed.\n%2")
                       .arg(strFile, strError));
        return false;
    }
    return true;
}

// The poll period from the environment; the unit's 11 s otherwise.
int pollPeriodMs()
{
    const int nDefault = SMainObjectConfig().nPollPeriodMs;
    const QByteArray value = qgetenv(kPollPeriod);
    if (value.isEmpty())
        return nDefault;
    bool bOk = false;
    const int nMs = value.trimmed().toInt(&bOk);
    if (!bOk || nMs <= 0) {
        QTextStream(stderr) << kPollPeriod << ": expected a period in ms such as 1000; the default stays\n";
        return nDefault;
    }
    return nMs;
}

} // namespace

int main(int argc, char* argv[])
{
    // The debug log is for developers (a day of polls writes megabytes of
    // it): QT_LOGGING_RULES="*.debug=true" shows it; warnings stay on.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    // Answered before the application object, which needs a display.
    const CCommandLine early(argc, argv);
    if (early.versionRequested()) {
        QTextStream(stdout) << kApplicationName << ' ' << ZYVENT_VERSION << '\n';
        return 0;
    }
    if (early.helpRequested()) {
        QTextStream(stdout) << monitorUsage(QLatin1String(kApplicationName));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(kApplicationName));
    QApplication::setOrganizationName(QStringLiteral("Orvelle"));
    QApplication::setOrganizationDomain(QLatin1String(CMakerAddresses::WebDomain));
    // Wayland finds the window's icon and name through the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("zyvent-connect"));
    // Ctrl+C and kill end the program as closing the window does.
    CTerminationSignals terminationSignals;

    CCommandLine commandLine;
    const bool bUnattended = CBoxLog::requested(kUnattended);
    CPromptLog promptLog;

    QFile styleSheet { QLatin1String(kStyleSheet) };
    if (!styleSheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        startupBox(bUnattended, QMessageBox::Critical,
                   QStringLiteral("Unable to open file '%1'\n%2").arg(styleSheet.fileName(), styleSheet.errorString()));
        return -1;
    }
    app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    const QString strLocale = QLocale::system().name();
    qDebug() << "strLocale: " << strLocale;
    CTranslationInstaller translations(
        { QStringLiteral("Orvelle-connect_"), QLatin1String(CTranslationInstaller::CommonBaseName) });
    // A language we do not ship gets the English file, which mends the
    // wording of a few source texts.
    if (!translations.load(strLocale))
        translations.load(QStringLiteral("en"));
    translations.install();

    CSingleInstanceLock instanceLock;
    if (!instanceLock.acquire()) {
        qDebug() << "main: single-instance lock:" << instanceLock.errorString();
        startupBox(bUnattended, QMessageBox::Warning,
                   QCoreApplication::translate("main", "An instance of Update-Zyvent or Zyvent-Connect is already "
                                                       "running.\nIt is not possible to run more than one of those "
                                                       "applications at the same time."));
        return -1;
    }

    bool bFound = false;
    const QString strL = commandLine.option(QStringLiteral("l"), &bFound, true);
    bool bFlagT = false;
    commandLine.option(QStringLiteral("t"), &bFlagT, false);
    const QString strPortPath = CSerialPortEnumerator::readPortPathOption(commandLine);
    if (!strL.isEmpty()) {
        if (translations.load(strL)) {
            // The fixed catalogue texts (tab names, Yes and No) follow the
            // default locale: they speak the chosen language too.
            QLocale::setDefault(QLocale(strL));
        } else {
            translations.load(strLocale);
            startupBox(bUnattended, QMessageBox::Warning,
                       QCoreApplication::translate("main", "Unable to load translations for locale '%1'.").arg(strL));
        }
    }

    // The tables are created or upgraded in order; the database layer has
    // told the user why one failed.
    std::unique_ptr<CLogTables> pTables(new CLogTables(CDBBase::UIThread, bUnattended ? &promptLog : nullptr));
    CLogTables::EOpenResult eResult = pTables->open();
    if (eResult == CLogTables::OR_Damaged) {
        const QString strFile = pTables->databaseFile();
        const QString strReason = pTables->damageReason();
        pTables.reset();
        CDBBase::removeConnection(CDBBase::UIThread);
        if (!keepDamagedDatabaseAside(bUnattended, strFile, strReason))
            return int(eResult);
        pTables.reset(new CLogTables(CDBBase::UIThread, bUnattended ? &promptLog : nullptr));
        eResult = pTables->open();
    }
    if (eResult != CLogTables::OR_Ok)
        return int(eResult);

    SMainObjectConfig config;
    config.nPollPeriodMs = pollPeriodMs();
    config.pDBMessenger = bUnattended ? &promptLog : nullptr;
    auto* pThread = new CFanPollingThread(bFlagT, config);
    pThread->start(QThread::InheritPriority);
    QThread::msleep(5);

    bool bServicePage = false;
    commandLine.option(QStringLiteral("s"), &bServicePage, true);
    CMainObject* pSupervisor = pThread->mainObject();

    SMainWindowSetup setup;
    setup.bServicePage = bServicePage;
    if (!strPortPath.isEmpty())
        setup.unitPortPaths << strPortPath;
    if (bUnattended) {
        setup.pPrompt = &promptLog;
        setup.pPagePrompt = &promptLog;
        setup.pExportDialogs = &promptLog;
        setup.pDBMessenger = &promptLog;
        setup.pSerialNrQuestion = &promptLog;
    }
    auto* pWindow = new CMainWindow(*pSupervisor, *pTables, setup);
    // The window read the units' serial numbers as it was made: the pages
    // load without asking the four tables again.
    pWindow->reloadViews(false);
    if (bUnattended)
        new CMonitorStatusLog(pWindow, pSupervisor);
    // Alerts in the tray, as desktop notifications and above the pages.
    auto* pAlerts = new CDesktopAlerts(pWindow, pSupervisor, QDBusConnection::sessionBus(), setup.pPrompt,
                                       QSystemTrayIcon::isSystemTrayAvailable());
    QObject::connect(pAlerts, &CDesktopAlerts::signalQuit, &app, &QApplication::quit, Qt::QueuedConnection);
    const QString strGrabDir = qEnvironmentVariable(CMonitorGrabber::EnvironmentVariable);
    if (!strGrabDir.isEmpty())
        new CMonitorGrabber(pWindow, pSupervisor, strGrabDir);
    pWindow->placeOnScreen();
    pWindow->show();

    const int nResult = app.exec();
    pWindow->rememberPlacement();

    pThread->requestEnd();
    const bool bEnded = pThread->wait(kShutdownWaitMs);
    delete pWindow;
    if (!bEnded) {
        // The worker is stuck in an exchange with the unit: end without it,
        // as destroying a running thread would abort the program.
        qDebug() << "main: the worker thread did not end within" << kShutdownWaitMs << "ms";
        instanceLock.release();
        std::fflush(nullptr);
        std::_Exit(nResult);
    }
    delete pThread;
    pTables.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    CDBBase::removeConnection(CDBBase::UIThread2);
    return nResult;
}
