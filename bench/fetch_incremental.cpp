// Fetching the secondary log incrementally against reading it whole. The
// simulated unit's quarter-hour ring holds 2 000 entries; a full read goes
// into a fresh database, then 10 new entries arrive (the unit's clock and
// the PC clock move on by ten quarter hours) and an incremental read brings
// the database to what a full read would give. Both as zyventctl fetch-logs
// does them: identification done, the log counts, pages of 10 records,
// rows stored as they come. Last line:
//   incremental_vs_full_ratio=<incremental time / full time> (goal: 0.05 or less)

#include "PC/Fan.h"
#include "SecLogRetrieval.h"
#include "SerialPortBinding.h"
#include "UnitSimThread.h"
#include "db/DBBase.h"
#include "db/LogTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr qint64 kStart = 1770103900; // 2026-02-03 07:31:40 UTC
constexpr int kEntries = 2000;
constexpr int kNewEntries = 10;
constexpr int kQuarter = 900;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    SSimConfig config;
    config.startUnixSec = kStart;
    config.clockSpeed = 0.0;
    config.ringCapacity[0] = kEntries;
    config.ringCount[0] = kEntries;
    config.ringOldest[0] = 717;
    CUnitSimThread unit(config);
    if (!dir.isValid() || !unit.startUnit()) {
        std::fprintf(stderr, "no simulated unit\n");
        return 1;
    }
    CFan fan(false, std::make_shared<CSerialPortBinding>());
    if (!fan.openPort(unit.devicePath())) {
        std::fprintf(stderr, "port not opened\n");
        return 1;
    }
    const QString strConnection = QStringLiteral("bench");
    CDBBase::addConnection(strConnection, dir.filePath(QStringLiteral("Log2.sql")));
    int nResult = 0;
    {
        CLogTables tables(strConnection);
        if (tables.open() != CLogTables::OR_Ok)
            return 1;
        qint64 nNow = kStart;
        CSecLogRetrieval::SSetup setup;
        setup.strConnection = strConnection;
        setup.nowSecs = [&nNow] { return nNow; };
        CSecLogRetrieval retrieval(&fan, int(config.identity.serialNr), setup);

        QElapsedTimer timer;
        timer.start();
        const CSecLogRetrieval::EResult full = retrieval.run(0, CSecLogRetrieval::RM_Incremental);
        const qint64 nFullNs = timer.nsecsElapsed();
        const int nFullRows = retrieval.report().nRowsWritten;

        unit.simulator().withState([](CSimUnitState& st) { st.clock().advance(qint64(kNewEntries) * kQuarter); });
        nNow += qint64(kNewEntries) * kQuarter;
        timer.restart();
        const CSecLogRetrieval::EResult incremental = retrieval.run(0, CSecLogRetrieval::RM_Incremental);
        const qint64 nIncrementalNs = timer.nsecsElapsed();
        const CSecLogRetrieval::SReport report = retrieval.report();

        if (full != CSecLogRetrieval::RR_Done || incremental != CSecLogRetrieval::RR_Done || !report.bIncremental) {
            std::fprintf(stderr, "retrieval failed (%d, %d, incremental %d: %s)\n", int(full), int(incremental),
                         int(report.bIncremental), qPrintable(report.strFullReason));
            nResult = 1;
        }
        std::printf("full read: %d rows in %.1f ms\n", nFullRows, nFullNs / 1e6);
        std::printf("incremental read: %d records read, %d rows written in %.1f ms\n", report.nRecordsRead,
                    report.nRowsWritten, nIncrementalNs / 1e6);
        std::printf("incremental_vs_full_ratio=%.4f\n", double(nIncrementalNs) / double(nFullNs));
    }
    CDBBase::removeConnection(strConnection);
    return nResult;
}
