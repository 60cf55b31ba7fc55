/*
 * Carries out the 70 family's unit operations with CFanBase's request and exchange helpers. Each
 * method builds a command or record, passes the send and receive failure texts, and then either
 * lets request fill one fixed answer record or reads paged log answers through LogPages.
 * getCurrentState feeds readCurrentValues, which converts the entry into a CFanValues70 inside the
 * shared SCurrentValues. Each log read also passes a second callback that clears the output vector
 * and writes debug lines.
 */
#include "PC/Fan_70_PC.h"

#include "PC/CurrentValues.h"
#include "PC/LogNames_70.h"
#include "PC/LogPages.h"

#include <QDebug>

CFan_70_PC::CFan_70_PC(QObject* parent)
    : CFanBase(parent)
{
}

CFan_70_PC::CFan_70_PC(std::shared_ptr<CPortBinding> binding, QObject* parent)
    : CFanBase(std::move(binding), parent)
{
}

const char* CFan_70_PC::reasonName(int nCode) const
{
    return CLogNames_70::reasonName(nCode);
}

QString CFan_70_PC::familyName() const
{
    return QStringLiteral("Zyvent plus");
}

int CFan_70_PC::familyType() const
{
    return 1;
}

bool CFan_70_PC::getPrimLog(QVector<SPrimLogEntry_70>& entries)
{
    return exchange(
        command(MSG_GetPrimLog),
        { "CFan_70_PC::getPrimLog: Error sending request for primary log",
          { "CFan_70_PC::getPrimLog: Error getting the primary log",
            "CFan_70_PC::getPrimLog: Received wrong packet",
            "CFan_70_PC::getPrimLog: Packet size mismatch" } },
        [&entries](CAnswerReceiver& answer) {
            // Pages of SHLP_GetPrimLog_70 are appended as they arrive. A failed or out-of-sequence
            // page ends the read with false and keeps the earlier entries.
            return LogPages::readPrimLog<SHLP_GetPrimLog_70>(answer, entries);
        },
        [&entries] {
            // entries is cleared here because the page readers only append.
            entries.clear();
            qDebug() << "\n======================";
        });
}

bool CFan_70_PC::getSecLog(QVector<SSecLogEntry_70>& entries, CLogging_70::EMaxTimeSpan span,
                           UINT16 nCount, UINT16 nStartIndex)
{
    // The request names span, start index and count. The reader refuses pages of another span and
    // a first page announcing more than nCount entries.
    return exchange(
        SHLP_ReportSecLog::request(span, nStartIndex, nCount).toBytes(),
        { "CFan_70_PC::getSecLog: Error sending request for secondary log",
          { "CFan_70_PC::getSecLog: Error getting the secondary log",
            "CFan_70_PC::getSecLog: Received wrong packet",
            "CFan_70_PC::getSecLog: Packet size mismatch" } },
        [&entries, span, nCount](CAnswerReceiver& answer) {
            return LogPages::readSecLog(answer, entries, span, nCount,
                                        "CFan_70_PC::getSecLog: time span mismatche!");
        },
        [&entries] {
            entries.clear();
            qDebug() << "\n======================";
            qDebug().nospace() << "sizeof(SSecLogEntry_70): " << SSecLogEntry_70::Size;
        });
}

bool CFan_70_PC::getCurrentState(SPrimLogEntry_70& entry)
{
    SHLP_CurrentState_70 state;
    if (!request(command(MSG_CurrentState),
                 { "CFan_70_PC::getCurrentState: Error sending request for current state",
                   { "CFan_70_PC::getCurrentState: Error getting the current state",
                     "CFan_70_PC::getCurrentState: Received wrong packet",
                     "CFan_70_PC::getCurrentState: Packet size mismatch" } },
                 state))
        return false;
    // On failure entry is left as it was.
    entry = state.m_Entry;
    return true;
}

bool CFan_70_PC::setSimulationValues(const SHLP_SetSimulationValues_70& values)
{
    return exchange(values.toBytes(),
                    { "CFan_70::setSimulationValues: Error sending request for simulation values", {} },
                    AnswerReader(), [] {
                        qDebug().nospace() << "sizeof(SHLP_SetSimulationValues_70)"
                                           << SHLP_SetSimulationValues_70::Size;
                    });
}

bool CFan_70_PC::readCurrentValues(SCurrentValues& values)
{
    SPrimLogEntry_70 entry;
    if (!getCurrentState(entry))
        return false;
    // values is changed only after a successful read; family tells its readers that values70 holds
    // the data.
    values.family = FAM_70;
    values.values70 = CFanValues70(entry);
    return true;
}
