// What a program costs while it only keeps an eye on a unit. Runs the real
// Zyvent-Connect (offscreen, unattended) and then the real `zyventctl watch`
// on a simulated unit at the unit's 11 s poll, each for 60 s after it
// connected, and reads the CPU time the kernel charged to the process over
// that wall time (percent of one core). Then Zyvent-Connect again at a
// 100 ms poll: after a warm-up of 300 polls, the growth of its resident
// memory over the next 1000 polls.
//
// Optional arguments: the seconds of each idle run and the measured polls
// of the memory run (for a quick look; the goals hold for the defaults).
// Last lines: monitor_idle_cpu_percent (goal 0.3 or less),
// watch_idle_cpu_percent (goal 0.3 or less) and
// monitor_rss_growth_kb_per_1000_polls (goal 50 or less).

#include "CtlRig.h"
#include "TestPrograms.h"
#include "UnitSimThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <unistd.h>

namespace {

const int kConnectWaitMs = 60000;
const int kWarmupPolls = 300;
const quint8 kCurrentValuesMessage = 19;
const char* const kMonitorOk = "[status] Zyvent-Connect: connection: ok";

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString monitorPath()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../src"))
        .absoluteFilePath(QStringLiteral("Zyvent-Connect"));
}

// User plus system time the kernel charged to the process, in seconds; -1
// when it cannot be read. Fields 14 and 15 of /proc/PID/stat, after the
// command name in parentheses (which may hold blanks).
double cpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    const int nEnd = stat.lastIndexOf(')');
    if (nEnd < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(nEnd + 2).split(' ');
    // fields[0] is field 3 (state): utime is field 14, stime field 15.
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Resident memory in kB (VmRSS); -1 when it cannot be read.
qint64 residentKb(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Processes events and reads the program's output for at most the given
// milliseconds: how the monitor (standard error) and watch (standard output)
// are kept going.
using FWait = std::function<void(int nMs)>;

FWait readingErrors(CTestPrograms& programs, QProcess* p)
{
    return [&programs, p](int nMs) { programs.waitForErrors(p, QStringLiteral("\x01never"), 0, nMs); };
}

// Keeps the event loop going (the program's output is read meanwhile).
void pause(const FWait& wait, QProcess* p, int nMs)
{
    QDeadlineTimer deadline(nMs);
    while (!deadline.hasExpired() && p->state() == QProcess::Running)
        wait(int(qMin<qint64>(deadline.remainingTime(), 500)));
}

// CPU percent of one core over nSeconds of wall time; -1 on failure.
double idleCpuPercent(const FWait& wait, QProcess* p, int nSeconds)
{
    const double start = cpuSeconds(p->processId());
    QElapsedTimer wall;
    wall.start();
    pause(wait, p, nSeconds * 1000);
    const double end = cpuSeconds(p->processId());
    const double elapsed = double(wall.elapsed()) / 1000.0;
    if (start < 0 || end < 0 || p->state() != QProcess::Running)
        return -1;
    return 100.0 * (end - start) / elapsed;
}

SSimConfig frozenUnit(const QString& strLink)
{
    SSimConfig config = CCtlRig::frozenUnit();
    config.linkPath = strLink;
    return config;
}

QProcessEnvironment monitorEnvironment(const QTemporaryDir& dir, int nPollMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZYVENT_CONNECT_UNATTENDED"), QStringLiteral("1"));
    if (nPollMs > 0)
        env.insert(QStringLiteral("ZYVENT_CONNECT_POLL_MS"), QString::number(nPollMs));
    else
        env.remove(QStringLiteral("ZYVENT_CONNECT_POLL_MS"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return env;
}

// The real monitor on the unit behind strLink, its files in dir; null (and
// said why) when it did not connect.
QProcess* startMonitor(CTestPrograms& programs, const QTemporaryDir& dir, const QString& strLink, int nPollMs)
{
    QProcess* p = programs.start(monitorPath(), { QStringLiteral("-p"), strLink },
                                 monitorEnvironment(dir, nPollMs), dir.path());
    if (programs.waitForErrors(p, QLatin1String(kMonitorOk), 0, kConnectWaitMs))
        return p;
    out() << "monitor: no connection\n"
          << programs.errors(p).right(2000) << '\n';
    return nullptr;
}

// The monitor at the unit's own poll: CPU percent, -1 on failure.
double monitorIdle(int nSeconds)
{
    QTemporaryDir dir;
    const QString strLink = dir.filePath(QStringLiteral("unit"));
    CUnitSimThread unit(frozenUnit(strLink));
    if (!dir.isValid() || !unit.startUnit())
        return -1;
    CTestPrograms programs;
    QProcess* p = startMonitor(programs, dir, strLink, 0);
    if (!p)
        return -1;
    // The first poll follows the identification at once; the start-up's
    // work (pages, database) is over after it.
    const FWait wait = readingErrors(programs, p);
    pause(wait, p, 3000);
    const double percent = idleCpuPercent(wait, p, nSeconds);
    const int nPolls = unit.simulator().receivedCount(kCurrentValuesMessage);
    out() << "monitor: " << nSeconds << " s at the 11 s poll, " << nPolls << " polls in all, CPU "
          << QString::number(percent, 'f', 3) << " % of a core\n";
    out().flush();
    return percent;
}

double watchIdle(int nSeconds)
{
    CCtlRig rig;
    if (!rig.startUnit())
        return -1;
    QProcess* p = rig.start({ QStringLiteral("watch"), QStringLiteral("-p"), rig.linkPath() });
    if (!rig.waitForOutput(p, QStringLiteral("connection: ok"), kConnectWaitMs)) {
        out() << "watch: no connection\n"
              << rig.errors(p).right(2000) << '\n';
        return -1;
    }
    const FWait wait = [&rig, p](int nMs) { rig.waitForOutput(p, QStringLiteral("\x01never"), nMs); };
    pause(wait, p, 3000);
    const double percent = idleCpuPercent(wait, p, nSeconds);
    out() << "watch: " << nSeconds << " s at the 11 s poll, " << rig.sim().receivedCount(kCurrentValuesMessage)
          << " polls in all, CPU " << QString::number(percent, 'f', 3) << " % of a core\n";
    out().flush();
    return percent;
}

// Waits until the unit has answered nPolls current-value requests in all;
// false when the program ended or it took too long.
bool waitForPolls(CTestPrograms& programs, QProcess* p, CUnitSimThread& unit, int nPolls)
{
    QDeadlineTimer deadline(qint64(nPolls) * 1000 + 60000);
    while (unit.simulator().receivedCount(kCurrentValuesMessage) < nPolls) {
        if (deadline.hasExpired() || p->state() != QProcess::Running)
            return false;
        pause(readingErrors(programs, p), p, 200);
    }
    return true;
}

// Growth of the monitor's resident memory per 1000 polls at a 100 ms poll.
double monitorGrowth(int nPolls)
{
    QTemporaryDir dir;
    const QString strLink = dir.filePath(QStringLiteral("unit"));
    CUnitSimThread unit(frozenUnit(strLink));
    if (!dir.isValid() || !unit.startUnit())
        return -1;
    CTestPrograms programs;
    QProcess* p = startMonitor(programs, dir, strLink, 100);
    if (!p)
        return -1;
    if (!waitForPolls(programs, p, unit, kWarmupPolls)) {
        out() << "monitor (100 ms): no warm-up\n"
              << programs.errors(p).right(2000) << '\n';
        return -1;
    }
    const int nFirst = unit.simulator().receivedCount(kCurrentValuesMessage);
    const qint64 nStartKb = residentKb(p->processId());
    QElapsedTimer wall;
    wall.start();
    if (!waitForPolls(programs, p, unit, nFirst + nPolls)) {
        out() << "monitor (100 ms): stopped polling\n";
        return -1;
    }
    const int nMeasured = unit.simulator().receivedCount(kCurrentValuesMessage) - nFirst;
    const qint64 nEndKb = residentKb(p->processId());
    if (nStartKb < 0 || nEndKb < 0)
        return -1;
    const double growth = double(nEndKb - nStartKb) * 1000.0 / double(nMeasured);
    out() << "monitor (100 ms poll): RSS " << nStartKb << " kB after " << nFirst << " polls, " << nEndKb
          << " kB after " << nMeasured << " more polls in " << wall.elapsed() / 1000 << " s\n";
    out().flush();
    return growth;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int nSeconds = args.size() > 1 ? qMax(5, args.at(1).toInt()) : 60;
    const int nPolls = args.size() > 2 ? qMax(100, args.at(2).toInt()) : 1000;
    if (!QFile::exists(monitorPath()) || !QFile::exists(CCtlRig::programPath())) {
        out() << "build Zyvent-Connect and zyventctl first\n";
        return 1;
    }

    const double monitor = monitorIdle(nSeconds);
    const double watch = watchIdle(nSeconds);
    const double growth = monitorGrowth(nPolls);

    out() << "monitor_idle_cpu_percent=" << QString::number(monitor, 'f', 3) << '\n';
    out() << "watch_idle_cpu_percent=" << QString::number(watch, 'f', 3) << '\n';
    out() << "monitor_rss_growth_kb_per_1000_polls=" << QString::number(growth, 'f', 1) << '\n';
    return monitor < 0 || watch < 0 || growth == -1 ? 1 : 0;
}
