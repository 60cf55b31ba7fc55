/*
 * Implements the 100 family's requests on CFanBase's exchange routine: each operation passes its
 * request bytes, its debug texts and either an answer reader or a record to decode, and exchange
 * sends, receives and sets lastError. Multi-packet logs are read through LogPages. The preparation
 * lambdas clear the output vector only once the port is known to be bound, so a call without a
 * port leaves the caller's entries untouched.
 */
#include "PC/Fan.h"

#include "PC/CurrentValues.h"
#include "PC/LogPages.h"

#include <QDebug>

CFan::CFan(bool bFlag, QObject* parent)
    : CFanBase(parent)
    , m_bFlag(bFlag)
{
}

CFan::CFan(bool bFlag, std::shared_ptr<CPortBinding> binding, QObject* parent)
    : CFanBase(std::move(binding), parent)
    , m_bFlag(bFlag)
{
}

QString CFan::familyName() const
{
    return QStringLiteral("Zyvent100");
}

int CFan::familyType() const
{
    return 0;
}

bool CFan::getPrimLog(QVector<SPrimLogEntry>& entries)
{
    return exchange(
        command(MSG_GetPrimLog),
        { "CFan::getPrimLog: Error sending request for primary log",
          { "CFan::getPrimLog: Error getting the primary log",
            "CFan::getPrimLog: Received wrong packet",
            "CFan::getPrimLog: Packet size mismatch" } },
        [&entries](CAnswerReceiver& answer) {
            return LogPages::readPrimLog<SHLP_GetPrimLog>(answer, entries);
        },
        [&entries] {
            entries.clear();
            qDebug() << "\n======================";
        });
}

bool CFan::getSecLog(QVector<SSecLogEntry>& entries, CLogging::EMaxTimeSpan span,
                     UINT16 nCount, UINT16 nStartIndex)
{
    return exchange(
        SHLP_ReportSecLog::request(span, nStartIndex, nCount).toBytes(),
        { "CFan::getSecLog: Error sending request for secondary log",
          { "CFan::getSecLog: Error getting the secondary log",
            "CFan::getSecLog: Received wrong packet",
            "CFan::getSecLog: Packet size mismatch" } },
        [&entries, span, nCount](CAnswerReceiver& answer) {
            // span and nCount go along so that LogPages can judge the received pages against this
            // request.
            return LogPages::readSecLog(answer, entries, span, nCount,
                                        "CFan::getSecLog: time span mismatche!");
        },
        [&entries] {
            entries.clear();
            qDebug() << "\n======================";
            qDebug().nospace() << "sizeof(SSecLogEntry): " << SSecLogEntry::Size;
        });
}

bool CFan::getCurrentState(SPrimLogEntry& entry)
{
    SHLP_CurrentState state;
    // request decodes the single answer into state; on any failure the function returns before
    // entry is assigned, so entry keeps its old contents.
    if (!request(command(MSG_CurrentState), { "CFan::getCurrentState: Error sending request for current state", { "CFan::getCurrentState: Error getting the current state", "CFan::getCurrentState: Received wrong packet", "CFan::getCurrentState:: Packet size mismatch" } },
                 state))
        return false;
    entry = state.m_Entry;
    return true;
}

bool CFan::getVentInfo(CVents::SVentInfo* pInfo)
{
    // A null pInfo is refused before any I/O, with E_BadRequest as the last error.
    if (!pInfo)
        return setLastError(E_BadRequest);
    SHLP_VentInfo info;
    if (!request(command(MSG_VentInfo), { "CFan::getVentInfo: Error sending request for getting the vent info", { "CFan::getVentInfo: Error getting the vent info", "CFan::getVentInfo: Received wrong packet", "CFan::getVentInfo: Packet size mismatch" } },
                 info))
        return false;
    // Copies CVents::V_Count entries, so pInfo must point at at least that many.
    for (int i = 0; i < CVents::V_Count; ++i)
        pInfo[i] = info.m_Vents[size_t(i)];
    return true;
}

bool CFan::setSimulationValues(const SHLP_SetSimulationValues& values)
{
    // An empty AnswerReader means no answer is expected: success is the acknowledged record. The
    // answer texts are empty because nothing is received.
    return exchange(values.toBytes(), { "CFan::setSimulationValues: Error sending request for simulation values", {} },
                    AnswerReader(), [] {
                        qDebug().nospace() << "sizeof(SHLP_SetSimulationValues)" << SHLP_SetSimulationValues::Size;
                    });
}

bool CFan::moveVent(const SHLP_MoveVent& move)
{
    return exchange(move.toBytes(), { "CFan::moveVent: Error sending request for moving the vent", {} },
                    AnswerReader());
}

bool CFan::readCurrentValues(SCurrentValues& values)
{
    SPrimLogEntry entry;
    // values is touched only after the read succeeds, so a failure keeps its previous family and
    // contents.
    if (!getCurrentState(entry))
        return false;
    values.family = FAM_100;
    // Only values100 is replaced; values70 keeps whatever it held before.
    values.values100 = CFanValues(entry);
    return true;
}
