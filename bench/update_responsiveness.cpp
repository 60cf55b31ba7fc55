// Does the update window stay alive while the unit is updated? The real
// update dialog updates a simulated 100-family unit (application, WiFi
// firmware, boot loader and swap) through the whole update sequence, with
// the unit's pauses: 750 ms after each block, the start pause of the WiFi
// firmware shortened from 15 s to 2 s, 20 ms after each WiFi chunk. A timer
// in the GUI thread ticks every 10 ms meanwhile; the largest gap between two
// ticks is how long the window could not repaint or answer.
// Prints the update's duration, the ticks and the gap; last line:
// max_event_gap_ms=<largest gap> (goal: 100 or less).

#include "MainDialogNew.h"
#include "UpdateRig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
    if (!rig.start()) {
        std::fprintf(stderr, "update_responsiveness: the simulator did not start\n");
        return 1;
    }
    rig.setTransferPauses(CFanBase::STransferPauses { 750, 2000, 20 });
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->show();
    if (rig.controller()->state() != CUpdateRules::ST_Ready) {
        std::fprintf(stderr, "update_responsiveness: the unit is not ready for an update (state %d)\n",
                     rig.controller()->state());
        return 1;
    }

    QElapsedTimer clock;
    qint64 nLastTick = -1;
    qint64 nMaxGap = 0;
    int nTicks = 0;
    // What the update was doing when the largest gap ended (its step and status).
    QString strDuring;
    QString strStep;
    QObject::connect(rig.controller(), &CUpdateController::signalStep,
                     [&](const QString& strText, int) { strStep = strText; });
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (nLastTick >= 0 && now - nLastTick > nMaxGap) {
            nMaxGap = now - nLastTick;
            strDuring = strStep + QStringLiteral(" / ") + rig.controller()->statusText().simplified();
        }
        nLastTick = now;
        ++nTicks;
    });
    clock.start();
    ticker.start();
    // As the click does: the sequence runs inside this call, in the GUI thread.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->on_ButtonBurn_clicked();
        QApplication::exit(0);
    });
    app.exec();
    ticker.stop();
    // The gap after the last tick, to the end of the update.
    nMaxGap = qMax(nMaxGap, clock.elapsed() - nLastTick);

    const bool bDone = rig.controller()->state() == CUpdateRules::ST_Completed;
    std::printf("update_state=%d (%s)\n", rig.controller()->state(), bDone ? "completed" : "NOT completed");
    std::printf("update_ms=%lld\n", static_cast<long long>(clock.elapsed()));
    std::printf("ticks=%d (every 10 ms)\n", nTicks);
    std::printf("largest gap ended during: %s\n", qPrintable(strDuring));
    std::printf("max_event_gap_ms=%lld\n", static_cast<long long>(nMaxGap));
    return bDone ? 0 : 1;
}
