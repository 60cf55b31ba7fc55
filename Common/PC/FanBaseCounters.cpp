// CFanBase: the unit's persistent counters (messages 13 and 27).

#include "PC/FanBase.h"

#include "PC/PagedAnswer.h"

#include <QDateTime>
#include <QDebug>

// Clears m_Counters before the request goes out, then appends the values of every answer page in
// order. A page that fails to arrive or does not follow the one before ends the read with false.
// exchange then turns the receiver's last result into the error. Values already appended stay in
// m_Counters.
bool CFanBase::getCounters()
{
    return exchange(
        command(MSG_PersCounters),
        { "CFan::getCounters: Error sending request for persistant counters",
          { "CFan::getCounters: Error getting the persistant counters",
            "CFan::getCounters: Received wrong packet",
            "CFan::getCounters: Packet size mismatch" } },
        [this](CAnswerReceiver& answer) {
            // The sequence follows the pages by the m_Remaining count that each page carries.
            CPageSequence sequence(SHLP_PersCounters::ValueCount);
            for (;;) {
                SHLP_PersCounters page;
                if (!answer.receiveRecord(page) || !answer.inSequence(sequence, page.m_Remaining))
                    return false;
                const SPageStep step = sequence.take(page.m_Remaining);
                // Only step.nTake of the page's values are appended, not the whole m_Values array.
                for (int i = 0; i < step.nTake; ++i)
                    m_Counters.append(page.m_Values[size_t(i)]);
                // The loop ends only when take reports no further page, or when a receive or
                // sequence check fails.
                if (!step.bMore)
                    return true;
            }
        },
        [this] {
            qDebug().noquote() << "CFan::getCounters at " + QDateTime::currentDateTime().toString();
            // The preparation runs before sending, so a repeated call does not append onto the
            // counters of an earlier read.
            m_Counters.clear();
        });
}

QString CFanBase::counterName(int nId) const
{
    // The valid ids are those that getCounters has read. Before any read, every id is out of range
    // and the name is empty.
    if (nId < 0 || nId >= m_Counters.size())
        return QString();
    return CPersCounter_ReadOnly::name(nId);
}

int CFanBase::counterValue(int nId) const
{
    // -1 marks an id outside the counters read. With 10 counters read, ids 0 to 9 give values and
    // id 10 gives -1.
    if (nId < 0 || nId >= m_Counters.size())
        return -1;
    return int(m_Counters[nId]);
}

bool CFanBase::readWriteCounterValue(CPersCounter_ReadOnly::ECntID id, UINT32* pValue, bool bWrite)
{
    // A write without a value is refused before anything is sent.
    if (bWrite && !pValue)
        return setLastError(E_BadRequest);
    const SHLP_ReadWriteSinglePersCounter request = bWrite
        ? SHLP_ReadWriteSinglePersCounter::writeRequest(id, *pValue)
        : SHLP_ReadWriteSinglePersCounter::readRequest(id);
    SHLP_ReadWriteSinglePersCounter reply;
    if (!this->request(request.toBytes(),
                       { "CFan::counterValue: Error sending request for single pers counter",
                         { "CFan::counterValue: Error getting the result package",
                           "CFan::counterValue: Received wrong packet",
                           "CFan::counterValue:: Packet size mismatch" } },
                       reply, [] {
                           qDebug().nospace() << "sizeof(SHLP_ReadWriteSinglePersCounter)"
                                              << SHLP_ReadWriteSinglePersCounter::Size;
                       }))
        return false;
    // The unit marks a refused read or write through m_Action, not through a failed exchange.
    if (reply.m_Action == SHLP_ReadWriteSinglePersCounter::EError) {
        qDebug() << "CFan::counterValue:: received packet has m_Action set to 'EError'";
        return setLastError(E_UnitError);
    }
    if (!bWrite) {
        // On a read, pValue may be null, and the value the unit returns is then dropped.
        if (pValue)
            *pValue = reply.m_Value;
        return true;
    }
    // A write counts only when the unit echoes the written value. Writing 5 with a reply of 5
    // gives true. A reply of 4 gives E_UnitError.
    if (reply.m_Value == *pValue)
        return true;
    qDebug() << "CFan::counterValue (writing) received packet has wrong value";
    return setLastError(E_UnitError);
}
