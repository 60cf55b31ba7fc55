// Every binary record of both families decoded from arbitrary bytes and
// lengths, and what the programs make of a decoded record: current values,
// report lines, secondary-log rows stored in an in-memory log database, the
// ring choice of the debug report.
// Input: byte 0 the record kind (modulo the count), byte 1 a parameter
// (time span, list position), the rest the record's bytes.
//
// A record decodes exactly when it is given at least its size, and every
// record but the network credentials keeps each of its bytes: encoding what
// was decoded gives the bytes back.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzQt.h"
#include "QuietDBMessenger.h"

#include "DataDict.h"
#include "Firmware/PartitionTable.h"
#include "HLProtocolRecords.h"
#include "PC/FanRecords.h"
#include "PC/FanRecords_70.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "PC/PrimLogReport.h"
#include "PC/PrimLogReport_70.h"
#include "PC/SecLogEntry.h"
#include "PC/SecLogEntry_70.h"
#include "PC/SecLogReport.h"
#include "PC/SecLogReport_70.h"
#include "PC/SecLogSelection.h"
#include "PC/Vents.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdint>

namespace {

CQuietDBMessenger g_messenger;

// The secondary-log tables in memory on the worker's connection, as the
// supervisor stores what the unit sent; made once, emptied before each use.
void prepareStore()
{
    static bool bReady = false;
    if (!bReady) {
        bReady = true;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CDBBase::WorkerThread);
        db.setDatabaseName(QStringLiteral(":memory:"));
        FUZZ_CHECK(db.open(), "an in-memory database opens");
        CSecLogDB store(CDBBase::WorkerThread, nullptr, &g_messenger);
        CSecLogDB70 store70(CDBBase::WorkerThread, nullptr, &g_messenger);
        FUZZ_CHECK(store.createTable() && store70.createTable(), "the secondary-log tables are created");
    }
    QSqlQuery query(QSqlDatabase::database(CDBBase::WorkerThread));
    query.exec(QStringLiteral("DELETE FROM SecLogs;"));
    query.exec(QStringLiteral("DELETE FROM SecLogs70;"));
}

enum class ERoundTrip {
    Exact,
    Stable
};

// Decodes, checks the length rule and the round trip; true when decoded.
template <class TRecord>
bool decodeChecked(TRecord& record, const QByteArray& bytes, ERoundTrip roundTrip = ERoundTrip::Exact)
{
    const bool bDecoded = record.decode(bytes);
    FUZZ_CHECK(bDecoded == (bytes.size() >= TRecord::Size), "a record decodes from its size and more");
    if (!bDecoded)
        return false;
    const QByteArray encoded = record.toBytes();
    FUZZ_CHECK(encoded.size() == TRecord::Size, "a record encodes to its size");
    if (roundTrip == ERoundTrip::Exact) {
        FUZZ_CHECK(encoded == bytes.left(TRecord::Size), "a record keeps its bytes");
    } else {
        TRecord again;
        FUZZ_CHECK(again.decode(encoded) && again.toBytes() == encoded, "a re-encoded record stays the same");
    }
    return true;
}

template <class TRecord>
void roundTrip(const QByteArray& bytes, ERoundTrip kind = ERoundTrip::Exact)
{
    TRecord record;
    decodeChecked(record, bytes, kind);
}

void touch(const CFanValues& values)
{
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField)
        values.value(nField);
    values.operationModeField();
    values.programField();
    values.reductionReasonField();
    CFanValues::errorField(values.errorStateCode());
    values.operationModeText();
    values.minVentilationText();
    values.heatRecoveryPercent();
    values.heatRecoveryWatt();
    values.coolingPower();
}

void touch(const CFanValues70& values)
{
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField)
        values.value(nField);
    values.programField();
    values.errorField();
    values.operationModeText();
}

const QDateTime kTime = QDateTime::fromSecsSinceEpoch(1457183220, Qt::UTC);

void primEntry(const QByteArray& bytes, int nParam)
{
    SPrimLogEntry entry;
    if (!decodeChecked(entry, bytes))
        return;
    touch(CFanValues(entry));
    CPrimLogReport::line(nParam, entry);
}

void primEntry70(const QByteArray& bytes, int nParam)
{
    SPrimLogEntry_70 entry;
    if (!decodeChecked(entry, bytes))
        return;
    touch(CFanValues70(entry));
    CPrimLogReport_70::line(nParam, entry);
}

void secEntry(const QByteArray& bytes, int nParam)
{
    SSecLogEntry entry;
    if (!decodeChecked(entry, bytes))
        return;
    const int nSpan = nParam % 4; // 3: a span the unit does not have
    CSecLogReport::line(nParam, entry, nSpan);
    prepareStore();
    CSecLogDB store(CDBBase::WorkerThread, nullptr, &g_messenger);
    QVector<SSecLogEntry> entries { entry };
    QDateTime time = kTime;
    FUZZ_CHECK(store.saveSecLogValues(CLogging::EMaxTimeSpan(nSpan % 3), entries, 4711, time),
               "any secondary-log entry can be stored");
}

void secEntry70(const QByteArray& bytes, int nParam)
{
    SSecLogEntry_70 entry;
    if (!decodeChecked(entry, bytes))
        return;
    const int nSpan = nParam % 4;
    CSecLogReport_70::line(nParam, entry, nSpan);
    prepareStore();
    CSecLogDB70 store(CDBBase::WorkerThread, nullptr, &g_messenger);
    QVector<SSecLogEntry_70> entries { entry };
    QDateTime time = kTime;
    FUZZ_CHECK(store.saveSecLogValues(CLogging_70::EMaxTimeSpan(nSpan % 3), entries, 4711, time),
               "any secondary-log entry can be stored");
}

void secLogPage(const QByteArray& bytes, int nParam)
{
    SHLP_ReportSecLog page;
    if (!decodeChecked(page, bytes))
        return;
    QVector<SSecLogEntry> entries;
    QVector<SSecLogEntry_70> entries70;
    for (int i = -1; i <= SHLP_ReportSecLog::EntryCount; ++i) {
        entries << page.entry<SSecLogEntry>(i);
        entries70 << page.entry<SSecLogEntry_70>(i);
    }
    CSecLogReport::report(entries, nParam % 4, QStringLiteral("15 min"));
    CSecLogReport_70::report(entries70, nParam % 4, QStringLiteral("15 min"));
}

// The counts come from the unit (message 24): the ring choice must stay
// inside a ring of that capacity whatever they say.
void secLogSelection(const QByteArray& bytes)
{
    SHLP_GetSecLogCnt counts;
    if (!decodeChecked(counts, bytes))
        return;
    for (int t = 0; t < SHLP_GetSecLogCnt::SpanCount; ++t) {
        const CSecLogSelection ring(counts.m_Capacity[size_t(t)], counts.m_Count[size_t(t)],
                                    counts.m_Oldest[size_t(t)]);
        ring.endIndex();
        for (int s = CSecLogSelection::SEL_All; s <= CSecLogSelection::SEL_100Oldest; ++s)
            ring.request(CSecLogSelection::ESelection(s));
    }
}

void currentState(const QByteArray& bytes)
{
    SHLP_CurrentState state;
    if (decodeChecked(state, bytes))
        touch(CFanValues(state.m_Entry));
}

void currentState70(const QByteArray& bytes)
{
    SHLP_CurrentState_70 state;
    if (decodeChecked(state, bytes))
        touch(CFanValues70(state.m_Entry));
}

void primLogPage(const QByteArray& bytes)
{
    SHLP_GetPrimLog page;
    if (decodeChecked(page, bytes))
        CPrimLogReport::report(QVector<SPrimLogEntry>(page.m_Entries.begin(), page.m_Entries.end()));
}

void primLogPage70(const QByteArray& bytes)
{
    SHLP_GetPrimLog_70 page;
    if (decodeChecked(page, bytes))
        CPrimLogReport_70::report(QVector<SPrimLogEntry_70>(page.m_Entries.begin(), page.m_Entries.end()));
}

void ventInfo(const QByteArray& bytes)
{
    SHLP_VentInfo info;
    if (!decodeChecked(info, bytes))
        return;
    for (const CVents::SVentInfo& vent : info.m_Vents)
        for (int f = 0; f < CVents::SVentInfo::F_End; ++f)
            vent.field(CVents::SVentInfo::EField(f));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureCoreApplication();
    CFuzzInput in(data, size);
    const int nKind = in.byte();
    const int nParam = in.byte();
    const QByteArray bytes = in.rest();

    switch (nKind % 25) {
    case 0: roundTrip<SHLP_IdentData>(bytes); break;
    case 1: roundTrip<SHLP_ReportMemory>(bytes); break;
    case 2: roundTrip<SHLP_PersCounters>(bytes); break;
    case 3: roundTrip<SHLP_GetTimer>(bytes); break;
    case 4: roundTrip<SHLP_SetSimulationValues>(bytes); break;
    case 5: roundTrip<SHLP_SetSimulationValues_70>(bytes); break;
    case 6: secLogPage(bytes, nParam); break;
    case 7: roundTrip<SHLP_EraseSecLog>(bytes); break;
    case 8: roundTrip<SHLP_CheckSecLog>(bytes); break;
    case 9: secLogSelection(bytes); break;
    case 10: roundTrip<SHLP_WifiData>(bytes); break;
    case 11: roundTrip<SHLP_ReadWriteSinglePersCounter>(bytes); break;
    case 12: roundTrip<SHLP_MoveVent>(bytes); break;
    // Texts end at their first zero byte and lose what follows.
    case 13: roundTrip<SHLP_SetNetworkCredentials>(bytes, ERoundTrip::Stable); break;
    case 14: currentState(bytes); break;
    case 15: primLogPage(bytes); break;
    case 16: ventInfo(bytes); break;
    case 17: currentState70(bytes); break;
    case 18: primLogPage70(bytes); break;
    case 19: primEntry(bytes, nParam); break;
    case 20: primEntry70(bytes, nParam); break;
    case 21: secEntry(bytes, nParam); break;
    case 22: secEntry70(bytes, nParam); break;
    case 23: roundTrip<CVents::SVentInfo>(bytes); break;
    case 24: {
        // A partition-table entry has no length check of its own: the
        // reader hands it twelve bytes of a checked packet.
        if (bytes.size() >= CPartitionTable::ENTRY_SIZE) {
            const auto entry = CPartitionTable::SPartition::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()));
            uint8_t out[CPartitionTable::ENTRY_SIZE] = {};
            entry.toBytes(out);
            FUZZ_CHECK(QByteArray(reinterpret_cast<const char*>(out), sizeof out) == bytes.left(sizeof out),
                       "a partition entry keeps its bytes");
        }
        break;
    }
    }
    return 0;
}
