/*
 * Measures the update as expected time: chunks at the pace measured so far, and pauses at their
 * known milliseconds. start totals every step; beginStep sets the done counters to the sum of the
 * steps before the one found; chunkDone and pausePassed add to the current step, and stepDone
 * fills it. percent and secondsLeft read these counters at the current pace, so both shift as the
 * pace changes.
 */
#include "UpdateProgress.h"

#include <QtGlobal>
#include <cmath>

namespace {

// How much a new measurement of the pace counts against the ones before.
constexpr double kPaceWeight = 0.1;

} // namespace

qint64 CUpdateProgress::pauseMs(const SStep& step, const CFanBase::STransferPauses& pauses)
{
    // Each block gets one settle pause; a slow step adds blocks + 1 slow starts and one pause per
    // chunk. For example, 2 blocks, 10 chunks, settle 500, slow start 15000 and slow chunk 50 give
    // 1000 + 45000 + 500 = 46500 ms.
    qint64 ms = qint64(step.blocks) * pauses.settleMs;
    if (step.slow)
        ms += qint64(step.blocks + 1) * pauses.slowStartMs + qint64(step.chunks) * pauses.slowChunkMs;
    return ms;
}

qint64 CUpdateProgress::expectedMs(const SStep& step, const CFanBase::STransferPauses& pauses, int nChunkMs)
{
    return qint64(step.chunks) * nChunkMs + pauseMs(step, pauses);
}

void CUpdateProgress::start(const QVector<SStep>& steps, const CFanBase::STransferPauses& pauses, qint64 nowMs)
{
    m_Steps = steps;
    m_Pauses = pauses;
    m_nCurrent = -1;
    m_nTotalChunks = 0;
    m_nTotalPauseMs = 0;
    for (const SStep& step : steps) {
        m_nTotalChunks += step.chunks;
        m_nTotalPauseMs += pauseMs(step, pauses);
    }
    m_nChunksDone = 0;
    m_nPauseDoneMs = 0;
    m_nStepChunksDone = 0;
    m_nStepPauseDoneMs = 0;
    m_dChunkMs = DefaultChunkMs;
    m_nLastEventMs = nowMs;
    m_nLastPercent = 0;
}

bool CUpdateProgress::beginStep(int nPartType, qint64 nowMs)
{
    for (int i = m_nCurrent + 1; i < m_Steps.size(); ++i) {
        if (m_Steps.at(i).partType != nPartType)
            continue;
        // The steps before count as done, whatever their pauses took.
        m_nChunksDone = 0;
        m_nPauseDoneMs = 0;
        for (int j = 0; j < i; ++j) {
            m_nChunksDone += m_Steps.at(j).chunks;
            m_nPauseDoneMs += pauseMs(m_Steps.at(j), m_Pauses);
        }
        m_nCurrent = i;
        m_nStepChunksDone = 0;
        m_nStepPauseDoneMs = 0;
        m_nLastEventMs = nowMs;
        return true;
    }
    return false;
}

void CUpdateProgress::chunkDone(qint64 nowMs)
{
    if (m_nCurrent < 0)
        return;
    // pausePassed also moves m_nLastEventMs, so a pause is not counted as chunk time. A negative
    // span leaves the pace as it was.
    const qint64 nSpent = nowMs - m_nLastEventMs;
    if (nSpent >= 0)
        m_dChunkMs = (1.0 - kPaceWeight) * m_dChunkMs + kPaceWeight * double(nSpent);
    m_nLastEventMs = nowMs;
    // Capped so that extra acknowledgements never count beyond the step's planned chunks.
    if (m_nStepChunksDone < m_Steps.at(m_nCurrent).chunks)
        ++m_nStepChunksDone;
}

void CUpdateProgress::pausePassed(int nMs, qint64 nowMs)
{
    m_nLastEventMs = nowMs;
    if (m_nCurrent < 0 || nMs <= 0)
        return;
    // Capped at the step's planned pause, so a pause that runs long never counts more than it was
    // planned to.
    m_nStepPauseDoneMs = qMin(m_nStepPauseDoneMs + nMs, pauseMs(m_Steps.at(m_nCurrent), m_Pauses));
}

void CUpdateProgress::stepDone(qint64 nowMs)
{
    m_nLastEventMs = nowMs;
    if (m_nCurrent < 0)
        return;
    m_nStepChunksDone = m_Steps.at(m_nCurrent).chunks;
    m_nStepPauseDoneMs = pauseMs(m_Steps.at(m_nCurrent), m_Pauses);
}

QString CUpdateProgress::stepName() const
{
    return m_nCurrent >= 0 ? m_Steps.at(m_nCurrent).name : QString();
}

int CUpdateProgress::percent() const
{
    const double dTotal = double(m_nTotalChunks) * m_dChunkMs + double(m_nTotalPauseMs);
    // With no chunks and no pause planned there is nothing to divide by, so the last shown value
    // stays.
    if (dTotal <= 0.0)
        return m_nLastPercent;
    const double dDone = double(m_nChunksDone + m_nStepChunksDone) * m_dChunkMs
        + double(m_nPauseDoneMs + m_nStepPauseDoneMs);
    const int nPercent = qBound(0, int(100.0 * dDone / dTotal), 100);
    // A rising pace can lower the computed share; keeping the maximum in the mutable
    // m_nLastPercent stops the bar from moving back.
    m_nLastPercent = qMax(m_nLastPercent, nPercent);
    return m_nLastPercent;
}

int CUpdateProgress::secondsLeft() const
{
    const qint64 nChunksLeft = qMax<qint64>(0, m_nTotalChunks - m_nChunksDone - m_nStepChunksDone);
    const qint64 nPauseLeft = qMax<qint64>(0, m_nTotalPauseMs - m_nPauseDoneMs - m_nStepPauseDoneMs);
    const double dMs = double(nChunksLeft) * m_dChunkMs + double(nPauseLeft);
    return int(std::ceil(dMs / 1000.0));
}
