#ifndef UPDATEPROGRESS_H
#define UPDATEPROGRESS_H

// The whole update as one measure: its steps (one image each) with the time
// each is expected to take, the data chunks at the pace measured so far plus
// the pauses the unit is given, which are known in advance (the WiFi
// firmware alone waits 15 s at each of its starts). Tells which step runs,
// the share done and the time left. Plain bookkeeping, no I/O: the caller
// reports chunks and pause time as they pass, with its clock.

#include "PC/FanBase.h"

#include <QString>
#include <QVector>

class CUpdateProgress
{
public:
    // Pace assumed for one acknowledged data record before any was measured.
    static constexpr int DefaultChunkMs = 20;

    struct SStep
    {
        int partType = 0;  // CPartitionTable::EPartType of the image
        QString name;      // shown to the user: "WiFi firmware"
        int blocks = 0;    // memory blocks: one settle pause (and slow start) each
        int chunks = 0;    // data records of all blocks
        bool slow = false; // slow mode: pauses after command 4, start records and chunks
    };

    // Forgets the last update. nowMs: the caller's clock.
    void start(const QVector<SStep>& steps, const CFanBase::STransferPauses& pauses, qint64 nowMs);
    bool isActive() const { return !m_Steps.isEmpty(); }

    // The next step with this partition type begins (the steps run in their order).
    // False when no such step is planned.
    bool beginStep(int nPartType, qint64 nowMs);
    // One data record acknowledged.
    void chunkDone(qint64 nowMs);
    // nMs of a pause have passed (called as it passes, in parts).
    void pausePassed(int nMs, qint64 nowMs);
    // The current step has ended well: whatever its chunks and pauses were
    // counted as, it is whole, so a finished update shows 100.
    void stepDone(qint64 nowMs);

    int stepCount() const { return m_Steps.size(); }
    int currentStep() const { return m_nCurrent; } // 0-based; -1 before the first
    QString stepName() const;
    // 0 to 100 over all steps; never goes back.
    int percent() const;
    // Expected seconds to the end of the last step, rounded up.
    int secondsLeft() const;

    // Expected milliseconds of a step, at nChunkMs a record.
    static qint64 expectedMs(const SStep& step, const CFanBase::STransferPauses& pauses, int nChunkMs);
    static qint64 pauseMs(const SStep& step, const CFanBase::STransferPauses& pauses);

private:
    QVector<SStep> m_Steps;
    CFanBase::STransferPauses m_Pauses;
    int m_nCurrent = -1;
    qint64 m_nTotalChunks = 0;
    qint64 m_nTotalPauseMs = 0;
    qint64 m_nChunksDone = 0;
    qint64 m_nPauseDoneMs = 0;
    qint64 m_nStepChunksDone = 0; // of the current step
    qint64 m_nStepPauseDoneMs = 0;
    double m_dChunkMs = DefaultChunkMs;
    qint64 m_nLastEventMs = 0; // end of the last chunk or pause
    mutable int m_nLastPercent = 0;
};

#endif // UPDATEPROGRESS_H
