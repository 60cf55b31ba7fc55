/*
 * Builds a temporary folder holding tmp, home and the link path "unit", runs a simulated unit
 * behind that link on its own thread, and starts zyventctl as a child whose environment points
 * into the folder. run waits for the program's end while processing events and collects its exit
 * code and output. start hands the running process to the caller, and the destructor ends every
 * program before it drops the simulator. tableRows reads a SQLite file through a connection named
 * for that call alone.
 */
#include "CtlRig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {
// Gives each tableRows call its own connection name, since QSqlDatabase keeps connections by name.
int s_nConnection = 0;
}

CCtlRig::CCtlRig()
{
    // Created here so that environment() can point TMPDIR and HOME at folders that already exist.
    QDir(m_Dir.path()).mkpath(QStringLiteral("tmp"));
    QDir(m_Dir.path()).mkpath(QStringLiteral("home"));
    m_strLink = m_Dir.filePath(QStringLiteral("unit"));
}

CCtlRig::~CCtlRig()
{
    // Programs are ended explicitly before the simulator is reset, so this order does not depend
    // on member order.
    m_Programs.endAll();
    m_pUnit.reset();
}

QString CCtlRig::programPath()
{
    // The program is looked up in a ctl folder beside the test executable's folder.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../ctl")).absoluteFilePath(QStringLiteral("zyventctl"));
}

SSimConfig CCtlRig::frozenUnit(bool bFamily70)
{
    SSimConfig config;
    // A clock speed of 0 stands the simulated clock still.
    config.clockSpeed = 0.0;
    config.restartDelayMs = 200;
    config.identity.family70 = bFamily70;
    config.identity.serialNr = bFamily70 ? 70123 : 60123;
    return config;
}

bool CCtlRig::startUnit(SSimConfig config)
{
    // Replaces any link path the caller gave, so the program always finds the unit at linkPath().
    config.linkPath = m_strLink;
    m_pUnit = std::make_unique<CUnitSimThread>(config);
    // Short-circuits: the unit is not started when the temporary folder could not be made.
    return m_Dir.isValid() && m_pUnit->startUnit();
}

QProcessEnvironment CCtlRig::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), m_Dir.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("HOME"), m_Dir.filePath(QStringLiteral("home")));
    // Removed so that the program's data location follows the temporary HOME and not the user's
    // own setting.
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("ZYVENT_UPDATE_PAUSES"), QStringLiteral("0,0,0"));
    return env;
}

CChildProcess* CCtlRig::start(const QStringList& arguments)
{
    CChildProcess* p = m_Programs.start(programPath(), arguments, environment(), m_Dir.path());
    // The start result is not checked here; a program that failed to start simply shows up as not
    // running.
    p->waitForStarted(10000);
    return p;
}

CCtlRig::SRun CCtlRig::run(const QStringList& arguments, int nTimeoutMs)
{
    CChildProcess* p = start(arguments);
    SRun result;
    QDeadlineTimer deadline(nTimeoutMs);
    // Events keep flowing meanwhile (the simulator needs none, but the
    // test's own objects may).
    while (p->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Short waits mean events run at least every 20 ms until the program ends or the deadline
        // passes.
        p->waitForFinished(20);
        QCoreApplication::processEvents();
    }
    result.bFinished = p->state() == QProcess::NotRunning;
    // -1 for both a timeout and a crash, so a test comparing the result with 0 fails in either
    // case.
    result.nExitCode = result.bFinished && p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    result.strOut = QString::fromUtf8(p->readAllStandardOutput());
    result.strErr = QString::fromUtf8(p->readAllStandardError());
    return result;
}

QStringList CCtlRig::tableRows(const QString& strFile, const QString& strTable, const QString& strWhere)
{
    const QString strConnection = QStringLiteral("CtlRig%1").arg(++s_nConnection);
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
        db.setDatabaseName(strFile);
        if (db.open()) {
            QSqlQuery query(db);
            QString strStatement = QStringLiteral("SELECT * FROM %1").arg(strTable);
            if (!strWhere.isEmpty())
                strStatement += QStringLiteral(" WHERE ") + strWhere;
            // Orders by the first three columns; in SQLite a table with fewer columns makes the
            // query fail, and no rows come back.
            strStatement += QStringLiteral(" ORDER BY 1, 2, 3");
            if (query.exec(strStatement)) {
                while (query.next()) {
                    QStringList fields;
                    for (int i = 0; i < query.record().count(); ++i)
                        fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
                    rows << fields.join(QLatin1Char('|'));
                }
            }
            db.close();
        }
    }
    // The inner scope has ended, so db and query are destroyed before the connection is removed.
    QSqlDatabase::removeDatabase(strConnection);
    return rows;
}
