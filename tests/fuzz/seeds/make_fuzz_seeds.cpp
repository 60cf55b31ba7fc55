// Writes the seed corpus of the fuzz targets from the suite's own byte
// images: link frames (tests/support/WireFrames), the simulator's packing of
// log records (tools/unit-sim), the command records, files exported from a
// log database and the built-in firmware images. Usage:
//   make-fuzz-seeds CORPUS_DIR
// Each seed is corpus/<target>/seed-<name>; files of other names (found by
// scripts/fuzz, kept crash inputs) are left alone.

#include "DeviceScript.h"
#include "FelDelimTextModel.h"
#include "Firmware/FlashImage.h"
#include "Firmware/PartitionTable.h"
#include "HLProtocolRecords.h"
#include "LLProtocolPacket.h"
#include "PC/FanRecords.h"
#include "PC/FanRecords_70.h"
#include "PC/PrimLogEntry.h"
#include "PC/PrimLogEntry_70.h"
#include "PC/SecLogEntry.h"
#include "PC/SecLogEntry_70.h"
#include "SimPeriod.h"
#include "SimRecords100.h"
#include "SimRecords70.h"
#include "SimSample.h"
#include "WireFrames.h"
#include "db/DBBase.h"
#include "db/DBExport.h"
#include "db/DBMessenger.h"
#include "db/MinuteLogDB.h"
#include "db/SecLogDB.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace DeviceScript;

// Root of the corpus, set by main from its argument; seed() creates one subdirectory per target
// below it.
QDir g_corpus;
// Counts the seed files written so far, for the summary line main prints at the end.
int g_nWritten = 0;

// Writes bytes to <corpus>/<target>/seed-<name>. Any failure to open the file, or a short write,
// ends the process with status 1, so a partial corpus is never reported as complete.
void seed(const char* target, const QString& name, const QByteArray& bytes)
{
    const QString strDir = g_corpus.filePath(QLatin1String(target));
    // mkpath also succeeds when the directory already exists; its result is not checked, because a
    // failure shows up when the file is opened.
    QDir().mkpath(strDir);
    QFile file(strDir + QStringLiteral("/seed-") + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    ++g_nWritten;
}

// A one-byte array. Callers keep n within 0-255 by masking or shifting, as the page headers do
// with nRemaining & 0xFF and nRemaining >> 8.
QByteArray byte(int n)
{
    return QByteArray(1, char(n));
}

// ---- records as a unit sends them ----

SSimSample sample(int i)
{
    // The temperatures and CO2 grow with i, so the entries of one log page differ from each other;
    // for example, i = 2 gives supplyTemp 20.5, outdoorTemp -1.25 and co2Ppm 670.
    SSimSample s;
    s.supplyTemp = 18.5 + i;
    s.outdoorTemp = -3.25 + i;
    s.exhaustTemp = 4.5;
    s.extractTemp = 21.5;
    s.supplyTempVirt = 19.0;
    s.outdoorHum = 80;
    s.extractHum = 45;
    s.co2Ppm = 650 + 10 * i;
    s.comfortLevel = 3;
    s.fanRpmExtract = 1800;
    s.fanRpmSupply = 1750;
    s.fanFlow = 60;
    s.swMajor = 1;
    s.swMinor = 7;
    s.airFlow70 = -40;
    s.hTExt70 = 21.25;
    s.hTSup70 = 18.5;
    s.extractCO270 = 30;
    s.supplyCO270 = 20;
    return s;
}

SSimPeriod period(int i)
{
    // Only outdoorTemp (-2 + i) and count (i) change with i; the other fields are the same in
    // every period, and waterRemoved is negative in all of them.
    SSimPeriod p;
    p.supplyTemp = 18;
    p.outdoorTemp = -2 + i;
    p.exhaustTemp = 5;
    p.extractTemp = 21;
    p.outdoorHum = 75;
    p.extractHum = 48;
    p.co2Div16 = 40;
    p.time[SSimPeriod::D_ComLev1] = 10;
    p.time[SSimPeriod::D_ComLev2] = 5;
    p.energyExtracted = 120;
    p.energyRecovered = 90;
    p.airExchanged = 300;
    p.waterRemoved = -12;
    p.count = i;
    return p;
}

QByteArray identity(bool bFamily70)
{
    // Serial number 4711 is the same SNR that exportedFiles writes into the database rows. The two
    // families' identities differ only in m_Family70.
    SHLP_IdentData ident;
    ident.m_SerialNr = 4711;
    ident.m_BoardVersion = 3;
    ident.m_RunningSystem = 3;
    ident.m_BootVersionMajor = 2;
    ident.m_BootVersionMinor = 25;
    ident.m_AppVersionMajor = 1;
    ident.m_AppVersionMinor = 7;
    ident.m_Family70 = bFamily70;
    ident.m_WifiVersionMajor = 1;
    ident.m_WifiVersionMinor = 3;
    return ident.toBytes();
}

QByteArray currentState(bool bFamily70)
{
    // A message id and a zero byte come before the primary entry, which is sample(0) packed the
    // way the chosen family packs it.
    const QByteArray head = byte(MSG_CurrentState) + byte(0);
    return head + (bFamily70 ? CSimRecords70::primEntry(sample(0)) : CSimRecords100::primEntry(sample(0)));
}

// Primary-log pages of seven entries: remaining count, then the entries.
QList<QByteArray> primLogPages(bool bFamily70, int nEntries)
{
    // The do-while loop writes at least one page, so primLogPages(b, 0) still yields a page with
    // remaining count 0. Each page always carries seven entries: 17 entries give pages with
    // remaining counts 17, 10 and 3, and i runs from 0 to 20.
    QList<QByteArray> pages;
    int nRemaining = nEntries;
    int i = 0;
    do {
        QByteArray page = byte(MSG_GetPrimLog) + byte(0) + byte(nRemaining & 0xFF) + byte(nRemaining >> 8);
        for (int e = 0; e < 7; ++e, ++i)
            page += bFamily70 ? CSimRecords70::primEntry(sample(i)) : CSimRecords100::primEntry(sample(i));
        pages << page;
        nRemaining -= 7;
    } while (nRemaining > 0);
    return pages;
}

// Secondary-log pages of five entries: span, start index, remaining count.
QList<QByteArray> secLogPages(bool bFamily70, int nSpan, int nEntries)
{
    QList<QByteArray> pages;
    // Unlike primLogPages, zero entries give no page at all. With 12 entries, the pages carry
    // remaining counts 12, 7 and 2, with five periods each.
    for (int nRemaining = nEntries, i = 0; nRemaining > 0; nRemaining -= 5) {
        QByteArray page = byte(MSG_ReportSecLog) + byte(nSpan) + byte(0) + byte(0) + byte(nRemaining & 0xFF)
            + byte(nRemaining >> 8);
        for (int e = 0; e < 5; ++e, ++i)
            page += bFamily70 ? CSimRecords70::secEntry(period(i)) : CSimRecords100::secEntry(period(i));
        pages << page;
    }
    return pages;
}

QList<QByteArray> counterPages()
{
    // 74 counters in pages of eight: the remaining counts run 74, 66, ... down to 2, which makes
    // ten pages. Each value is 1000 times its index plus 7; for example, the page with remaining
    // count 66 starts with 8007.
    QList<QByteArray> pages;
    for (int nRemaining = 74; nRemaining > 0; nRemaining -= 8) {
        SHLP_PersCounters page;
        page.m_Remaining = uint32_t(nRemaining);
        for (int i = 0; i < 8; ++i)
            page.m_Values[size_t(i)] = uint32_t(1000 * (74 - nRemaining + i) + 7);
        pages << page.toBytes();
    }
    return pages;
}

QByteArray secLogCounts()
{
    // Three entries in each array; in every one of them, the count stays below the capacity.
    SHLP_GetSecLogCnt counts;
    counts.m_Capacity = { 960, 400, 120 };
    counts.m_Count = { 25, 12, 3 };
    counts.m_Oldest = { 900, 0, 0 };
    return counts.toBytes();
}

QByteArray partitionHalf(int nFirst)
{
    // Ten table entries starting at index nFirst; calls with 0 and 10 together give twenty. Each
    // entry starts at 0x400 * (i + 1), so index 0 lies at 0x400 and index 9 at 0x2800. Indexes 0-4
    // get partition types 1-5 and later ones get type 0.
    QByteArray half;
    for (int i = nFirst; i < nFirst + 10; ++i) {
        CPartitionTable::SPartition entry;
        entry.m_Start = uint32_t(0x400 * (i + 1));
        entry.m_Size = 0x400;
        entry.m_PartType = uint8_t(i < 5 ? i + 1 : 0);
        entry.m_MainVer = 2;
        entry.m_SubVer = 25;
        entry.m_CrcFlags = CPartitionTable::CF_CRC16OK | CPartitionTable::CF_CRC16_MIROK;
        uint8_t bytes[CPartitionTable::ENTRY_SIZE];
        entry.toBytes(bytes);
        half += QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    return half;
}

// An answer that arrives after the request's acknowledgement, then the
// pages that follow each acknowledgement of the PC.
QByteArray pagedReplies(const QList<QByteArray>& pages)
{
    // The first page is framed as acknowledgement plus answer, and every later page as an answer
    // alone. pages.value(0) yields an empty answer when the list has no pages.
    QByteArray replies = ackAndAnswer(pages.value(0));
    for (int i = 1; i < pages.size(); ++i)
        replies += answer(pages.at(i));
    return replies;
}

// ---- link_receive ----

QByteArray linkInput(const QByteArray& pattern, quint8 calls, const QByteArray& stream)
{
    // Layout: the pattern's length byte, the pattern itself, the calls byte, then the raw wire
    // stream.
    return byte(pattern.size()) + pattern + byte(calls) + stream;
}

void linkSeeds()
{
    // Family-100 identity and current-state answers, framed once and reused by several seeds.
    const QByteArray ident = WireFrames::answer(identity(false));
    const QByteArray state = WireFrames::answer(currentState(false));
    seed("link_receive", "ack", linkInput({}, 0x00, WireFrames::ack()));
    seed("link_receive", "ack-then-answer", linkInput({}, 0x00, WireFrames::ack() + ident));
    seed("link_receive", "send-ack-answer-bytewise", linkInput(byte(0), 0x02, WireFrames::ack() + ident));
    seed("link_receive", "answer-in-7-byte-reads", linkInput(byte(6), 0x55, state + state));
    seed("link_receive", "debug-between", linkInput({}, 0x00, WireFrames::debugText("Fan A started") + ident));
    seed("link_receive", "debug-number", linkInput(byte(2) + byte(40), 0xE4, WireFrames::debugNumber(-2) + state));
    // The noise contains a partial match of the "kdrw" marker that frames begin with, before the
    // real frame starts.
    seed("link_receive", "noise-before-sync", linkInput(byte(3), 0x00, QByteArray("xxkdrkd") + ident));
    seed("link_receive", "bad-crc-then-good",
         linkInput({}, 0x00, WireFrames::frameWithCrc(1, 0, currentState(false), 0x1234) + state));
    // Header fields in the order FuzzFrames::frame writes them: marker, type 1, flags 0, then
    // length low and high bytes 0x2c 0x01, which make 300. Only 20 data bytes follow before the
    // next good frame.
    seed("link_receive", "oversized-header",
         linkInput({}, 0x00, QByteArray("kdrw\x01\x00\x2c\x01", 8) + QByteArray(20, 'z') + ident));
    seed("link_receive", "ack-in-place-of-answer", linkInput(byte(9) + byte(1), 0xAA, WireFrames::ack() + ident));
    // Only the first 20 bytes of the identity answer, so the stream ends in the middle of a frame.
    seed("link_receive", "cut-short", linkInput({}, 0xFF, ident.left(20)));
}

// ---- debug_message ----

QByteArray debugMessage(quint8 control, const QByteArray& body)
{
    // Control byte, length byte, body. byte() takes the length, so bodies longer than 255 bytes
    // are not used here.
    return byte(control) + byte(body.size()) + body;
}

void debugSeeds()
{
    // The body begins with 0x02 and ends with a zero byte, the same shape FuzzFrames::debugText
    // builds.
    const QByteArray text = QByteArray("\x02", 1) + "Fan A: 1800 rpm" + QByteArray(1, '\0');
    const QByteArray number = QByteArray("\x01\xfe\xff\xff\xff", 5);
    seed("debug_message", "text", byte(0) + debugMessage(0, text));
    seed("debug_message", "number", byte(0) + debugMessage(0, number));
    seed("debug_message", "text-number-answer",
         byte(1) + byte(3) + debugMessage(0, text) + debugMessage(4, number) + debugMessage(0, text));
    // The literal is split after \x9f and \xb0 because a hex escape would otherwise also consume
    // the hex digits 'e' and 'C' that follow.
    seed("debug_message", "utf8-without-zero", byte(0) + debugMessage(0, QByteArray("\x02") + "Au\xc3\x9f"
                                                                                              "en 5 \xc2\xb0"
                                                                                              "C"));
    seed("debug_message", "markup", byte(0) + debugMessage(0, QByteArray("\x02") + "<b>Filter</b> &amp; <img src=\"x\">"));
    // Only two bytes follow the 0x01, where the number seed above has four.
    seed("debug_message", "short-number", byte(0) + debugMessage(0, QByteArray("\x01\x05\x00", 3)));
    // The body's first byte is 0x07, neither 0x01 nor 0x02, and the control byte is 2.
    seed("debug_message", "other-id", byte(0) + debugMessage(2, QByteArray("\x07zz")));
    // A current-state record, not a debug body, sent with control 1.
    seed("debug_message", "not-debug", byte(0) + debugMessage(1, currentState(false)));
}

// ---- device_answers ----

void deviceSeed(const char* name, bool bFamily70, QVector<int> ops, const QByteArray& replies,
                quint8 p0 = 0, quint8 p1 = 0, quint8 p2 = 0, quint8 p3 = 0, const QByteArray& pattern = QByteArray())
{
    // header() packs the family bit and the operation count minus one into bits 2-3 of byte 0; it
    // never sets the debug-display bit. The name gets a -70 or -100 suffix, so every operation has
    // one seed per family.
    const quint8 params[4] = { p0, p1, p2, p3 };
    seed("device_answers", QLatin1String(name) + (bFamily70 ? "-70" : "-100"),
         header(bFamily70, ops, params, pattern) + replies);
}

void deviceSeeds()
{
    for (bool b70 : { false, true }) {
        deviceSeed("ident", b70, { OP_IdentData }, ackAndAnswer(identity(b70)));
        SHLP_GetTimer timer;
        timer.m_Milliseconds = 250;
        timer.m_Seconds = 12;
        timer.m_Minutes = 34;
        timer.m_Hours = 5;
        timer.m_Days = 678;
        deviceSeed("timer", b70, { OP_Timer }, ackAndAnswer(timer.toBytes()));
        deviceSeed("counters", b70, { OP_Counters }, pagedReplies(counterPages()));
        // Differs from "counters" only in its one-byte chunk pattern, a single zero.
        deviceSeed("counters-bytewise", b70, { OP_Counters }, pagedReplies(counterPages()), 0, 0, 0, 0, byte(0));
        auto counter = SHLP_ReadWriteSinglePersCounter::readRequest(5);
        counter.m_Value = 1234;
        // Parameter p0 = 5 matches the counter index given to readRequest.
        deviceSeed("read-counter", b70, { OP_ReadCounter }, ackAndAnswer(counter.toBytes()), 5);
        counter = SHLP_ReadWriteSinglePersCounter::writeRequest(5, 0x030201);
        // The written value's bytes 01, 02 and 03, from low to high, reappear as p1-p3.
        deviceSeed("write-counter", b70, { OP_WriteCounter }, ackAndAnswer(counter.toBytes()), 5, 1, 2, 3);
        // The third parameter, 8, equals the number of data bytes after the message id.
        deviceSeed("memory", b70, { OP_ReportMemory },
                   ackAndAnswer(byte(MSG_ReportMemory) + QByteArray("\x10\x20\x30\x40\x50\x60\x70\x80", 8)), 1, 0, 8);
        SHLP_CheckSecLog check;
        check.m_TimeSpan = 1;
        check.m_Result = 0;
        deviceSeed("check-seclog", b70, { OP_CheckSecLog }, ackAndAnswer(check.toBytes()), 1);
        deviceSeed("seclog-count", b70, { OP_SecLogCount }, ackAndAnswer(secLogCounts()));
        // The twenty table entries are split over two replies: the first is acknowledged and
        // answered, the second follows as an answer alone.
        deviceSeed("partition-table", b70, { OP_PartitionTable },
                   ackAndAnswer(partitionHalf(0)) + answer(partitionHalf(10)));
        deviceSeed("swap", b70, { OP_SwapBootloaders }, ackAndAnswer(byte(10) + byte(0) + byte(0x55) + byte(0xAA)));
        deviceSeed("primlog", b70, { OP_PrimLog }, pagedReplies(primLogPages(b70, 17)));
        deviceSeed("primlog-empty", b70, { OP_PrimLog }, pagedReplies(primLogPages(b70, 0)));
        // Parameters 1 and 12 match the span and entry count passed to secLogPages, which gives
        // three pages.
        deviceSeed("seclog", b70, { OP_SecLog }, pagedReplies(secLogPages(b70, 1, 12)), 1, 12);
        deviceSeed("current-state", b70, { OP_CurrentState }, ackAndAnswer(currentState(b70)));
        // Written by hand because ackAndAnswer sets no control flags. C_DebugFirst makes readReply
        // put a "fuzz" debug text frame before the acknowledgement.
        deviceSeed("current-state-debug-first", b70, { OP_CurrentState },
                   QByteArray(1, char(K_AckAndAnswer | C_DebugFirst)) + byte(currentState(b70).size())
                       + currentState(b70),
                   0, 0, 0, 0, byte(4) + byte(0));
        // The counts reply is followed by the span-0 pages (10 entries, two pages). The first page
        // again comes with an acknowledgement of its own.
        deviceSeed("seclog-report", b70, { OP_SecLogReport },
                   ackAndAnswer(secLogCounts()) + pagedReplies(secLogPages(b70, 0, 10)), 0, 1);
        // A K_AckOnly reply has no length byte, and readReply reads no data for it.
        deviceSeed("start-application", b70, { OP_StartApplication }, ackOnly(), 1);
        deviceSeed("serial-number", b70, { OP_SetSerialNumber }, ackOnly(), 0x67, 0x12);
        // The rest of a refused answer is still on the wire when the next
        // operation begins.
        QList<QByteArray> pages = counterPages();
        // Page 3 becomes a copy of page 5, so the remaining counts run 74, 66, 58, 34, 42, ...
        // instead of falling steadily.
        pages[3] = pages.at(5);
        deviceSeed("counters-out-of-step-then-state", b70, { OP_Counters, OP_CurrentState },
                   pagedReplies(pages) + ackAndAnswer(currentState(b70)));
    }
    // Wifi and vent data are family-100 operations, so they are seeded outside the loop and for
    // that family only.
    SHLP_WifiData wifi;
    wifi.m_Status = 3;
    wifi.m_Signal = -61;
    // Two operations, so header() writes 1 into bits 2-3, and each operation gets its own
    // acknowledgement and answer.
    deviceSeed("wifi", false, { OP_WifiData, OP_WifiDataDebug }, ackAndAnswer(wifi.toBytes()) + ackAndAnswer(wifi.toBytes()));
    SHLP_VentInfo vents;
    for (int i = 0; i < CVents::V_Count; ++i)
        vents.m_Vents[size_t(i)].setField(CVents::SVentInfo::F_Stops, uint32_t(i + 1));
    deviceSeed("vent-info", false, { OP_VentInfo }, ackAndAnswer(vents.toBytes()));
}

// ---- record_decode ----

void recordSeeds()
{
    // Layout: record kind, one parameter byte, then the record's bytes.
    auto record = [](int nKind, const char* name, const QByteArray& bytes, int nParam = 0) {
        seed("record_decode", QLatin1String(name), byte(nKind) + byte(nParam) + bytes);
    };
    SHLP_ReportMemory memory;
    memory.m_StartAddress = 0x2000;
    memory.m_Length = 64;
    SHLP_SetSimulationValues sim;
    sim.m_ComfortLevel = 2;
    sim.m_Values = { 160, 168, 176, 184, 65512, 200, 208, 216 };
    SHLP_SetSimulationValues_70 sim70;
    sim70.m_ComfortLevel = 4;
    SHLP_SetNetworkCredentials credentials;
    credentials.m_NetworkName = QStringLiteral("Home");
    credentials.m_Password = QStringLiteral("secret123");
    credentials.m_UnitName = QStringLiteral("Bad");
    credentials.m_Email1 = QStringLiteral("owner@example.org");
    credentials.m_Ip = { 192, 168, 1, 20 };
    SHLP_WifiData wifi;
    wifi.m_Status = 3;
    wifi.m_Signal = -61;
    record(0, "ident", identity(false));
    record(1, "report-memory", memory.toBytes());
    record(2, "counters", counterPages().first());
    record(3, "timer", SHLP_GetTimer().toBytes());
    record(4, "simulation", sim.toBytes());
    record(5, "simulation-70", sim70.toBytes());
    // Parameter 2 matches the span the page was built with.
    record(6, "seclog-page", secLogPages(false, 2, 5).first(), 2);
    record(7, "erase", SHLP_EraseSecLog().toBytes());
    record(8, "check", SHLP_CheckSecLog().toBytes());
    record(9, "counts", secLogCounts());
    record(10, "wifi", wifi.toBytes());
    record(11, "single-counter", SHLP_ReadWriteSinglePersCounter::writeRequest(7, 99).toBytes());
    record(12, "move-vent", SHLP_MoveVent().toBytes());
    record(13, "credentials", credentials.toBytes());
    record(14, "current-state", currentState(false));
    record(15, "primlog-page", primLogPages(false, 7).first());
    record(17, "current-state-70", currentState(true));
    record(18, "primlog-page-70", primLogPages(true, 3).first());
    record(19, "prim-entry", CSimRecords100::primEntry(sample(1)), 3);
    record(20, "prim-entry-70", CSimRecords70::primEntry(sample(2)), 4);
    for (int nSpan = 0; nSpan < 3; ++nSpan) {
        // qPrintable points into a temporary string that lives only until the end of the
        // statement, which is long enough because record turns the name into a file name before it
        // returns.
        record(21, qPrintable(QStringLiteral("sec-entry-span%1").arg(nSpan)), CSimRecords100::secEntry(period(nSpan)), nSpan);
        record(22, qPrintable(QStringLiteral("sec-entry-70-span%1").arg(nSpan)), CSimRecords70::secEntry(period(nSpan)),
               nSpan);
    }
    // Only the first entry of the table: ENTRY_SIZE bytes.
    record(24, "partition-entry", partitionHalf(0).left(CPartitionTable::ENTRY_SIZE));
}

// ---- CSV ----

class CQuietMessenger : public CDBMessenger
{
public:
    // Writes both warnings and critical messages to stderr as plain lines.
    void warning(const QString& strText) override { std::fprintf(stderr, "%s\n", qPrintable(strText)); }
    void critical(const QString& strText) override { std::fprintf(stderr, "%s\n", qPrintable(strText)); }
};

QByteArray written(CFelDelimTextModel& text)
{
    // Collects the delimited text in memory instead of in a file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    text.writeDelimited(&buffer);
    return buffer.data();
}

// Files as the program exports them: a few minutes and each secondary span.
QList<QPair<QString, QByteArray>> exportedFiles()
{
    QList<QPair<QString, QByteArray>> files;
    // Holds the database files; the directory is deleted when it goes out of scope at the end of
    // this function.
    QTemporaryDir dir;
    CQuietMessenger messenger;
    {
        // The inner block ends before removeConnection, so the databases, the query and the models
        // are already destroyed when the connection is removed.
        CMinuteLogDB minutes(CDBBase::UIThread, nullptr, &messenger, dir.path());
        CSecLogDB secondary(CDBBase::UIThread, nullptr, &messenger, dir.path());
        minutes.createTable();
        secondary.createTable();
        // The results of exec are not checked; a failed insert only leaves a shorter export.
        QSqlQuery query(minutes.database());
        // Four minute rows, 60 seconds apart, with CO2 values 650 to 653.
        for (int i = 0; i < 4; ++i)
            query.exec(QStringLiteral(
                           "INSERT INTO ValueLogs (LogTimestamp, SNR, OM, PRG, RED, HR, SC, CL, RA, AFL, TET, HET, "
                           "TOU, HOU, CO2, TSU, TSC, TEH, PRS, OPH, FIH, RSSI, SWV, ES, NOCO2) VALUES (%1, 4711, "
                           "'aut', 'P1', 'dfr', 0, 1, 3, 25, 60, 21.5, 45, -3.25, 80, %2, 18.5, 19.0, 4.5, 985, "
                           "1234, 56, -61, '1.07', 'OK', 0);")
                           .arg(1457183220 + 60 * i)
                           .arg(650 + i));
        // Spacing between rows of each span: 900 s, one day and 30 days. Span 1's rows, for
        // example, lie at +0, +86400 and +172800 seconds.
        const int spacing[3] = { 900, 86400, 2592000 };
        for (int nSpan = 0; nSpan < 3; ++nSpan)
            for (int i = 0; i < 3; ++i)
                query.exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, RES, TET, DL1, DL2, DL3, DL4, "
                                          "DCO, ES) VALUES (%1, %2, 4711, %3, 20.5, 60, 0, 120, 0, 3660, 'OK');")
                               .arg(1457183220 + qint64(i) * spacing[nSpan])
                               .arg(nSpan)
                               .arg(i));
        QSqlQueryModel model;
        // Selects the rows of serial 4711, the SNR of every inserted row.
        minutes.setupQueryModel(model, 4711, QString());
        CFelDelimTextModel text;
        CDBExport::fillTextModel(model, text);
        files << qMakePair(QStringLiteral("minutes"), written(text));
        for (int nSpan = 0; nSpan < 3; ++nSpan) {
            QSqlQueryModel spanModel;
            secondary.setupTimeSpanModel(spanModel, nSpan, 4711);
            CFelDelimTextModel spanText;
            CDBExport::fillTextModel(spanModel, spanText);
            files << qMakePair(QStringLiteral("seclog-span%1").arg(nSpan), written(spanText));
        }
    }
    CDBBase::removeConnection(CDBBase::UIThread);
    return files;
}

void csvSeeds()
{
    // The exported files are followed by hand-written ones for cases an export does not produce.
    const QList<QPair<QString, QByteArray>> files = exportedFiles() + QList<QPair<QString, QByteArray>> {
        { QStringLiteral("no-serial-column"), "TIM;TEX\n05.03.2016 14:07;20.5\n05.03.2016 14:08;21\n05.03.2016 14:09;21.5\n" },
        { QStringLiteral("german"), "\"zst\n\";\"SNR\n\";\"TAB\n[\xB0"
                                    "C]\";\"BST\n[h]\"\n"
                                    "05.03.2016 14:07;5;20,5;10\n05.03.2016 14:08;5;21.5;11\n05.03.2016 14:09;5;22.5;12\n" },
        { QStringLiteral("durations-and-dashes"), "TIM;SNR;OPH;OM\n05.03.2016 14:07;5;1:05;-\n05.03.2016 14:08;5;-;aut\n"
                                                  "05.03.2016 14:09;5;123:59;\n" },
        { QStringLiteral("quotes-crlf"), "TIM;SNR;OM\r\n05.03.2016 14:07;5;\"a;\"\"b\"\"\r\nc\"\r\n05.03.2016 14:08;5;x\r\n"
                                         "05.03.2016 14:09;5;\"\"\r\n" },
        { QStringLiteral("same-time-twice"), "TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:07;5;2\n05.03.2016 14:08;5;3\n" },
        { QStringLiteral("daylight-saving-gap"), "TIM;SNR\n27.03.2016 01:59;5\n27.03.2016 02:30;5\n27.03.2016 03:01;5\n" },
        { QStringLiteral("utf8-bom"), "\xEF\xBB\xBFTIM;SNR;TEX\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;2\n05.03.2016 14:09;5;3\n" },
    };
    // Every file feeds both targets: csv_import after one zero byte, csv_model after the four
    // settings bytes described below.
    for (const auto& file : files) {
        seed("csv_import", file.first, byte(0) + file.second);
        // Header, ";", '"', ISO 8859-1, the program's limits, whole reads.
        seed("csv_model", file.first, byte(0x01) + byte(0) + byte(0) + byte(0) + file.second);
    }
    const QByteArray small = "a,b;c\n\"d\ne\",f\r\ng";
    seed("csv_model", "comma-short-reads-small-limits", byte(0x01 | 0x02) + byte(0x33) + byte(0x23) + byte(2) + byte(0) + byte(4) + small);
    seed("csv_model", "tab-quote-windows1252-no-header", byte(0x04 | 0x08 | 0x30) + byte(0) + byte(0) + byte(1) + byte(2) + "'x\ty'\t'z''w'\n\x80\x9f\t\n");
    const QString utf16Text = QStringLiteral("TIM;SNR\n05.03.2016 14:07;5\n");
    QByteArray utf16("\xFF\xFE", 2);
    // Appends the string's UTF-16 code units as they lie in memory, two bytes per unit, after the
    // FF FE byte-order mark.
    utf16.append(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    seed("csv_model", "utf16-bom", byte(0x01 | 0x20) + byte(0) + byte(0) + byte(1) + byte(0) + utf16);
    // The quote opened before b is never closed.
    seed("csv_model", "unclosed-quote", byte(0x01) + byte(0) + byte(0) + byte(0) + "a;\"b\nc;d\n");
}

// ---- flash_image ----

// The built-in images cut to their first blocks: the reader's paths with
// files small enough to mutate quickly.
void imageSeeds()
{
    // Each image is read from the resource :/Images/<name>.ini; if any of them fails to load, the
    // process ends with status 1.
    const char* const names[] = { "Bootloader1", "Application", "cc3200_bridge" };
    QTemporaryDir dir;
    for (const char* name : names) {
        CFlashImage image;
        const QString strSource = QStringLiteral(":/Images/%1.ini").arg(QLatin1String(name));
        if (image.load(strSource, CFlashImage::SYS_BOTH) != CFlashImage::LOAD_OK) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(strSource));
            std::exit(1);
        }
        const QString strFile = dir.filePath(QLatin1String(name) + QStringLiteral(".ini"));
        {
            QSettings out(strFile, QSettings::IniFormat);
            out.setValue("Type", image.type());
            out.setValue("MainVer", image.mainVer());
            out.setValue("SubVer", image.subVer());
            out.setValue("StartAdr", image.startAdr());
            out.setValue("Encryption", image.encryption());
            out.beginWriteArray("MemBlocks");
            // At most two blocks, with PlainLen capped at 40 and Data cut to 48 bytes, so the
            // seeds stay small.
            for (int i = 0; i < 2 && i < image.blocks().size(); ++i) {
                const SMemBlock& block = image.blocks().at(i);
                out.setArrayIndex(i);
                out.setValue("MemAdr", block.memAdr);
                out.setValue("PlainLen", qMin<quint32>(block.plainLen, 40));
                out.setValue("Data", block.data.left(48));
                out.setValue("CRC16", block.crc16);
            }
            out.endArray();
        }
        QFile file(strFile);
        file.open(QIODevice::ReadOnly);
        // File names are lower case, for example "bootloader1".
        seed("flash_image", QString::fromLatin1(name).toLower(), file.readAll());
    }
    // A complete general section with no MemBlocks array.
    seed("flash_image", "no-blocks", "[General]\nType=3\nMainVer=1\nSubVer=7\nStartAdr=4096\nEncryption=1\n");
    // MainVer is not a number, and the section stops there.
    seed("flash_image", "bad-number", "[General]\nType=3\nMainVer=x1\n");
}

// ---- command_line ----

QByteArray arguments(const QStringList& list)
{
    // Arguments joined by NUL characters in UTF-8, with no NUL after the last one.
    return list.join(QChar(0)).toUtf8();
}

void commandLineSeeds()
{
    seed("command_line", "monitor", arguments({ "Zyvent-Connect", "-L", "de_DE", "-t", "/s" }));
    seed("command_line", "updater", arguments({ "Update-Zyvent100", "-D", "-Owner", "/ap", "-ec", "51234", "-sn", "COM3" }));
    seed("command_line", "unknown", arguments({ "Update-Zyvent100", "-x", "foo", "-l" }));
    // The value given to -sn looks like an option itself.
    seed("command_line", "value-is-option", arguments({ "Update-Zyvent100", "-sn", "-l", "-l", "en" }));
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen lets QApplication start without a display. The fixed time zone makes the exported
    // local times the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    QApplication app(argc, argv);
    // The usage check comes only after QApplication is created, and it exits with status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    g_corpus = QDir(QString::fromLocal8Bit(argv[1]));
    // The order of these calls only affects the count; each one writes under its own target
    // directories.
    linkSeeds();
    debugSeeds();
    deviceSeeds();
    recordSeeds();
    csvSeeds();
    imageSeeds();
    commandLineSeeds();
    std::printf("%d seeds written to %s\n", g_nWritten, argv[1]);
    return 0;
}
