// Start-up must not grow with the history in the log database. Runs the real
// Zyvent-Connect offscreen (unattended, no unit) and times it from process
// start to the first frame of the main window, whose views are loaded before
// it is shown ("[window] ... shown" on standard error): on an empty database
// and on one with two units of two years of minute rows each, up to now.
// Each figure is the median of several starts. Last line:
// startup_history_ratio (goal 1.5 or less).

#include "ChildProcess.h"
#include "db/DBBase.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {
const int Starts = 7;
const int UnitA = 1001;
const int UnitB = 1002;
const int HistoryMinutes = 2 * 365 * 1440;
const int StartLimitMs = 60000;
const char* const Shown = "[window] Zyvent-Connect: shown";

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../src"))
        .absoluteFilePath(QStringLiteral("Zyvent-Connect"));
}

// Two years of a unit's minute rows ending now, as the minute page writes
// them (a home's day swing; the columns a unit fills most of the time).
bool fillHistory(QSqlDatabase db, int nSerialNr)
{
    const qint64 nEnd = QDateTime::currentSecsSinceEpoch() / 60 * 60;
    const QString strStatement = QStringLiteral(
                                     "INSERT INTO ValueLogs (LogTimestamp, SNR, OM, CL, TET, HET, TOU, HOU, CO2, NOCO2, TSU, TEH, AFL, FSS, FSE, OPH, FIH) "
                                     "WITH RECURSIVE m(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM m WHERE i < %1) "
                                     "SELECT %2 - 60 * i, %3, 'cmf', 3, 20.5 + (i % 1440) / 720.0, 40 + i % 17, 5.0 - (i % 1440) / 144.0, "
                                     "70 + i % 11, 400 + (i * 7) % 600, 0, 19.0, 8.5, 60, 1320, 1340, 17520 - i / 60, 1450 - i / 60 FROM m;")
                                     .arg(HistoryMinutes - 1)
                                     .arg(nEnd)
                                     .arg(nSerialNr);
    QSqlQuery query(db);
    if (!db.transaction() || !query.exec(strStatement)) {
        out() << "history: " << query.lastError().text() << '\n';
        return false;
    }
    return db.commit();
}

// Milliseconds from the process start to its first shown frame; -1 when it
// did not show.
double timeStart(const QString& strDataHome, const QString& strTmp)
{
    CChildProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZYVENT_CONNECT_UNATTENDED"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), strDataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), strTmp + QStringLiteral("/config"));
    env.insert(QStringLiteral("TMPDIR"), strTmp);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    QByteArray errors;
    QElapsedTimer timer;
    timer.start();
    if (!process.startChecked(programPath(), { QStringLiteral("-p"), strTmp + QStringLiteral("/no-unit") })) {
        out() << process.startFailure() << '\n';
        return -1;
    }
    double dMs = -1;
    while (timer.elapsed() < StartLimitMs && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(50);
        errors += process.readAllStandardError();
        if (errors.contains(Shown)) {
            dMs = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.end();
    if (dMs < 0)
        out() << "no shown frame; the program said:\n"
              << QString::fromUtf8(errors.right(2000)) << '\n';
    return dMs;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (!QFile::exists(programPath())) {
        out() << "missing " << programPath() << '\n';
        return 1;
    }
    QTemporaryDir tmp;
    const QString strEmpty = tmp.filePath(QStringLiteral("empty"));
    const QString strHistory = tmp.filePath(QStringLiteral("history"));

    // The program's place of the file: <data home>/Orvelle/Zyvent-Connect.
    QElapsedTimer fill;
    fill.start();
    {
        CLogTables tables(QStringLiteral("bench"), nullptr, strHistory + QStringLiteral("/Orvelle/Zyvent-Connect"));
        if (tables.open() != CLogTables::OR_Ok || !fillHistory(tables.minute100()->database(), UnitA)
            || !fillHistory(tables.minute100()->database(), UnitB))
            return 1;
    }
    CDBBase::removeConnection(QStringLiteral("bench"));
    out() << "history: 2 units x " << HistoryMinutes << " minute rows, written in " << fill.elapsed() << " ms\n";

    // A first start each: the empty one creates its file; both warm the caches.
    if (timeStart(strEmpty, tmp.path()) < 0 || timeStart(strHistory, tmp.path()) < 0)
        return 1;
    std::vector<double> empty;
    std::vector<double> history;
    for (int i = 0; i < Starts; ++i) {
        empty.push_back(timeStart(strEmpty, tmp.path()));
        history.push_back(timeStart(strHistory, tmp.path()));
    }
    const double dEmpty = median(empty);
    const double dHistory = median(history);
    out() << "startup_empty_ms=" << dEmpty << '\n';
    out() << "startup_history_ms=" << dHistory << '\n';
    out() << "startup_history_ratio=" << dHistory / dEmpty << '\n';
    return 0;
}
