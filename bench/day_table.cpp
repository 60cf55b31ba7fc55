// One day of minute rows on the minute page: a year of minute rows of two
// units (every column the program writes filled), then the time from choosing
// a day in the page's day chooser until its view holds all 1440 rows (fetched
// and laid out: the row header counts them and the scroll range covers them),
// offscreen; against a forward-only QSqlQuery that runs the page's own
// statement and reads every value of the same rows. The two are timed in
// turns, alternating between two days so that every choice is a new one, and
// the best of each counts. Times are the thread's CPU time, so that other
// processes on the machine do not decide the ratio; wall-clock figures and
// the first paint (which costs the same for any day, as only the rows in view
// are painted) are printed beside them.
// Last line: day_table_vs_query_ratio (goal 3 or less).

#include "ComboDayFilter.h"
#include "MinuteLogTab.h"
#include "SelectedUnit.h"
#include "db/MinuteLogDB.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <time.h>

namespace {
const int UnitA = 1001;
const int UnitB = 1002;
const int Repeats = 15;
const QDate FirstDay(2016, 1, 1);
const int Days = 365;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double threadCpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// CPU and wall-clock milliseconds of one run; the best of several.
struct STimes
{
    double dCpu = 1e12;
    double dWall = 1e12;

    template <class F>
    void measure(F run)
    {
        QElapsedTimer wall;
        const double dStart = threadCpuMs();
        wall.start();
        run();
        dCpu = std::min(dCpu, threadCpuMs() - dStart);
        dWall = std::min(dWall, wall.nsecsElapsed() / 1e6);
    }
};

// The columns a 100-family unit's minute row carries, with plausible values.
bool fillYear(QSqlDatabase db, int nSerialNr)
{
    static const char* const Statement = "INSERT INTO ValueLogs (LogTimestamp, SNR, OM, PRG, RED, HR, SC, CL, RA, A2, FSS, FSE, AFL, TET, HET, TOU, "
                                         "HOU, CO2, TSU, TSC, TEH, PRS, OPH, FIH, DEI, RSSI, SWV, ES, EFN, ELN, ECO, VPE, VBY, VBA, VPS, TPE, TBY, "
                                         "TBA, TPS, FSF, FEF, DIP, DIP2, FSC, FEC, CSU, CFA, NOCO2) VALUES (?, ?, 'aut', 'cmf', 'no', 1, 0, ?, 40, "
                                         "60, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, -61, '2.25', 'ok', 0, 0, 0, 3, 0, 4, 5, 3, 0, 4, 5, 0, "
                                         "0, 17, 2, 3, 4, ?, 2, 0);";
    QSqlQuery query(db);
    if (!db.transaction() || !query.prepare(QLatin1String(Statement)))
        return false;
    const qint64 nStart = FirstDay.startOfDay().toSecsSinceEpoch();
    for (int nMinute = 0; nMinute < Days * 1440; ++nMinute) {
        int i = 0;
        query.bindValue(i++, nStart + 60 * qint64(nMinute));
        query.bindValue(i++, nSerialNr);
        query.bindValue(i++, 1 + nMinute / 180 % 4);         // CL
        query.bindValue(i++, 1200 + nMinute % 300);          // FSS
        query.bindValue(i++, 1180 + nMinute % 310);          // FSE
        query.bindValue(i++, 60 + nMinute / 180 % 4 * 15);   // AFL
        query.bindValue(i++, 21.0 + (nMinute % 40) * 0.125); // TET
        query.bindValue(i++, 40 + nMinute % 20);             // HET
        query.bindValue(i++, 5.0 - (nMinute % 80) * 0.125);  // TOU
        query.bindValue(i++, 70 + nMinute % 25);             // HOU
        query.bindValue(i++, 480 + nMinute % 600);           // CO2
        query.bindValue(i++, 18.5 + (nMinute % 30) * 0.125); // TSU
        query.bindValue(i++, 18.0 + (nMinute % 30) * 0.125); // TSC
        query.bindValue(i++, 9.5 - (nMinute % 50) * 0.125);  // TEH
        query.bindValue(i++, 960 + nMinute % 40);            // PRS
        query.bindValue(i++, 5000 + nMinute / 60);           // OPH
        query.bindValue(i++, 1200 + nMinute / 60 % 2000);    // FIH
        query.bindValue(i++, 100000 + nMinute * 6);          // CSU
        if (!query.exec())
            return false;
    }
    return db.commit();
}

struct SUnitA : CSelectedUnit
{
    int currentSerialNr(bool* pb70) const override
    {
        if (pb70)
            *pb70 = false;
        return UnitA;
    }
};
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    bool bOk = true;
    {
        CMinuteLogDB table(CDBBase::UIThread, nullptr, nullptr, dir.path());
        QElapsedTimer fillTimer;
        fillTimer.start();
        if (!table.createTable() || !fillYear(table.database(), UnitA) || !fillYear(table.database(), UnitB))
            return 1;
        out() << "two units, a year of minute rows each: " << 2 * Days * 1440 << " rows in "
              << fillTimer.elapsed() / 1000.0 << " s\n";

        SUnitA unit;
        CMinuteLogTab page(&table, &unit);
        page.resize(1600, 800);
        page.show();
        page.reload();
        QCoreApplication::processEvents();
        QTableView* pView = page.tableView();
        const QDate days[2] = { FirstDay.addDays(180), FirstDay.addDays(181) };

        // The page's own statements of the two days.
        QString statements[2];
        for (int i = 0; i < 2; ++i) {
            page.dayFilter()->selectDay(days[i]);
            statements[i] = page.model()->query().lastQuery();
        }
        QCoreApplication::processEvents();

        STimes pageTimes, paintTimes, queryTimes;
        int nRead = 0;
        for (int nRun = 0; nRun <= Repeats; ++nRun) {
            pageTimes.measure([&] { page.dayFilter()->selectDay(days[nRun % 2]); });
            bOk = bOk && pView->verticalHeader()->count() == 1440 && !page.model()->canFetchMore()
                && pView->verticalScrollBar()->value() == pView->verticalScrollBar()->maximum()
                && pView->verticalScrollBar()->maximum() > 1000;
            paintTimes.measure([&] { QCoreApplication::processEvents(); });
            queryTimes.measure([&] {
                QSqlQuery query(table.database());
                query.setForwardOnly(true);
                query.exec(statements[nRun % 2]);
                const int nColumns = query.record().count();
                qint64 nValues = 0;
                nRead = 0;
                while (query.next()) {
                    for (int i = 0; i < nColumns; ++i)
                        nValues += query.value(i).isValid();
                    ++nRead;
                }
                bOk = bOk && nValues == qint64(nRead) * nColumns;
            });
        }
        STimes dayListTimes, modelTimes;
        for (int nRun = 0; nRun <= Repeats; ++nRun) {
            dayListTimes.measure([&] { QList<QDate> list; table.daysWithData(list, UnitA); });
            modelTimes.measure([&] {
                QSqlQueryModel model;
                table.setupDayModel(model, days[nRun % 2], UnitA);
                while (model.canFetchMore())
                    model.fetchMore();
            });
        }

        out() << "day chosen until the view holds every row: " << pageTimes.dCpu << " ms CPU, " << pageTimes.dWall
              << " ms wall (" << pView->verticalHeader()->count() << " rows, " << page.model()->columnCount()
              << " columns)\n";
        out() << "  within it: the day list " << dayListTimes.dCpu << " ms, the query model alone " << modelTimes.dCpu
              << " ms CPU\n";
        out() << "  after it, the first paint of the page (1600 x 800): " << paintTimes.dCpu << " ms CPU\n";
        out() << "forward-only query of the same rows, every value read: " << queryTimes.dCpu << " ms CPU, "
              << queryTimes.dWall << " ms wall (" << nRead << " rows)\n";
        if (!bOk)
            out() << "the view did not hold every row\n";
        out() << "day_table_vs_query_ratio=" << pageTimes.dCpu / queryTimes.dCpu << "\n";
        out().flush();
    }
    CDBBase::removeConnection(CDBBase::UIThread);
    return bOk ? 0 : 1;
}
