/*
 * Turns each typed line into a call on the simulator. execute() splits the line, looks the first
 * word up in a table filled by the constructor, and calls the matching cmd function with the
 * remaining words. Each command checks its arguments with the helpers below, then changes the unit
 * through simulator methods or through withState(), which hands a CSimUnitState to a lambda. A
 * command returns a null QString when its arguments do not fit, and execute() turns that into the
 * usage line, so a handler must never return null on success. cmdQuit only sets a flag that the
 * caller reads through quitRequested().
 */
#include "SimConsole.h"

#include "UnitSimulator.h"

#include <QTextStream>

namespace {

// Parses with base 0, so "0x1F" is hex and a leading zero makes the number octal ("010" is 8). out
// is written only when the value lies in lo..hi inclusive; otherwise it keeps its old value.
bool parseInt(const QString& text, int lo, int hi, int* out)
{
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    if (!ok || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Accepts exactly "on"/"1" or "off"/"0", case-sensitive; anything else fails and leaves out
// unchanged.
bool parseOnOff(const QString& text, bool* out)
{
    if (text == QLatin1String("on") || text == QLatin1String("1")) {
        *out = true;
        return true;
    }
    if (text == QLatin1String("off") || text == QLatin1String("0")) {
        *out = false;
        return true;
    }
    return false;
}

// "M.m" into major and minor.
bool parseVersion(const QString& text, int* major, int* minor)
{
    // Decimal only: a two-digit minor such as "08" is not octal.
    const QStringList parts = text.split(QLatin1Char('.'));
    bool ok1 = false;
    bool ok2 = false;
    if (parts.size() != 2)
        return false;
    *major = parts[0].toInt(&ok1, 10);
    *minor = parts[1].toInt(&ok2, 10);
    // Both parts must be 0..255: "3.5" gives major 3 and minor 5, while "3", "3.5.1" or "3.x"
    // fail. Minor is kept as a number, so "3.8" and "3.08" set the same minor 8.
    return ok1 && ok2 && *major >= 0 && *major < 256 && *minor >= 0 && *minor < 256;
}

// Display names for spans 0, 1 and 2, indexed by span; parseSpan matches against them and status,
// ring and check print them.
const char* const kSpanNames[3] = { "15min", "1day", "30days" };

// Accepts a span by name or as a number 0..2 (through parseInt, so "0x1" also works), so "1day"
// and "1" both give 1.
bool parseSpan(const QString& text, int* span)
{
    for (int i = 0; i < 3; ++i)
        if (text == QLatin1String(kSpanNames[i])) {
            *span = i;
            return true;
        }
    return parseInt(text, 0, 2, span);
}

} // namespace

// Registration order is the order help lists the commands in. Names must be lowercase, because
// execute() lowercases the typed word before the lookup.
CSimConsole::CSimConsole(CUnitSimulator& simulator)
    : m_Sim(simulator)
{
    add("help", &CSimConsole::cmdHelp, "help", "list the commands");
    add("status", &CSimConsole::cmdStatus, "status", "identity, link, faults, live values");
    add("family", &CSimConsole::cmdFamily, "family 100|70", "switch the device family (logs rebuilt)");
    add("serial", &CSimConsole::cmdSerial, "serial N", "set the serial number");
    add("board", &CSimConsole::cmdBoard, "board N", "set the board version");
    add("system", &CSimConsole::cmdSystem, "system 1|2|3", "running firmware part (1, 2 boot loaders, 3 application)");
    add("version", &CSimConsole::cmdVersion, "version app|boot|wifi M.m", "set a firmware version");
    add("comfort", &CSimConsole::cmdComfort, "comfort 1-5", "set the comfort level");
    add("error", &CSimConsole::cmdError, "error N", "set the error state code (0 = OK)");
    add("internal", &CSimConsole::cmdInternal, "internal FILE LINE CODE", "set an internal error (0 0 0 clears)");
    add("filter", &CSimConsole::cmdFilter, "filter supply|extract on|off", "set a filter-full flag");
    add("outdoor", &CSimConsole::cmdOutdoor, "outdoor OFFSET", "shift the outdoor temperature by OFFSET °C");
    add("flap", &CSimConsole::cmdFlap, "flap 0-3 CODE", "set a flap position code (25 closed, 31 open)");
    add("sim", &CSimConsole::cmdSim, "sim off", "drop simulation values received with message 16");
    add("ring", &CSimConsole::cmdRing, "ring SPAN CAPACITY COUNT OLDEST",
        "refill a secondary log (SPAN 0|15min, 1|1day, 2|30days)");
    add("check", &CSimConsole::cmdCheck, "check SPAN RESULT", "result that message 23 reports for a log");
    add("counter", &CSimConsole::cmdCounter, "counter ID VALUE", "set a persistent counter");
    add("wifi", &CSimConsole::cmdWifi, "wifi fail on|off", "make the next WiFi transfers fail");
    add("fault", &CSimConsole::cmdFault, "fault NAME RATE | fault off | fault late MS",
        "set a fault probability 0..1 (" + SSimFaults::names().join(QLatin1Char(' ')) + ")");
    add("debug", &CSimConsole::cmdDebug, "debug TEXT | debug # NUMBER", "send a debug message now");
    add("unplug", &CSimConsole::cmdUnplug, "unplug [MS]", "pull the cable; replug after MS if given");
    add("replug", &CSimConsole::cmdReplug, "replug", "plug in again (new terminal, same link)");
    add("restart", &CSimConsole::cmdRestart, "restart", "power cycle: silent, then the application runs");
    add("clock", &CSimConsole::cmdClock, "clock +SECONDS | clock speed X", "move or speed up the unit's clock");
    add("log", &CSimConsole::cmdLog, "log [N]", "the last N commands received (default 10)");
    add("quit", &CSimConsole::cmdQuit, "quit", "end the simulator");
}

void CSimConsole::add(const QString& name, Command fn, const QString& usage, const QString& help)
{
    // QHash keeps no order, so the name is also appended to m_Order for help.
    m_Commands.insert(name, SCommand { fn, usage, help });
    m_Order << name;
}

QString CSimConsole::execute(const QString& line)
{
    // simplified() collapses runs of whitespace, so "  ring   1day 10 5 0 " splits into five
    // words; a blank line yields an empty reply.
    QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    // Only the command name is lowercased and arguments keep their case, so "FAMILY 70" works but
    // "filter SUPPLY on" gives the usage line.
    const QString name = words.takeFirst().toLower();
    const auto it = m_Commands.constFind(name);
    if (it == m_Commands.constEnd())
        return QStringLiteral("unknown command '%1' (try help)").arg(name);
    const QString result = (this->*(it->fn))(words);
    // A null result means rejected arguments and becomes "usage: " plus the registered usage text;
    // any non-null result is printed as returned.
    return result.isNull() ? QStringLiteral("usage: ") + it->usage : result;
}

QString CSimConsole::cmdHelp(const QStringList&)
{
    QString text;
    QTextStream out(&text);
    for (const QString& name : m_Order)
        out << QStringLiteral("  %1  %2\n").arg(m_Commands[name].usage, -34).arg(m_Commands[name].help);
    // trimmed() drops the first line's indent and the last newline, and prepend() puts that indent
    // back.
    return text.trimmed().prepend(QStringLiteral("  "));
}

QString CSimConsole::cmdStatus(const QStringList&)
{
    QString text;
    QTextStream out(&text);
    // The fault settings are copied before the state lambda runs; the device, link and restart
    // parts are read from the simulator after it.
    const SSimFaults faults = m_Sim.faults();
    m_Sim.withState([&](CSimUnitState& st) {
        const SSimIdentity& id = st.identity();
        const SSimSample s = st.currentSample();
        // Minor versions are padded to two digits, so app 3 with minor 8 prints as "3.08".
        out << "family " << (id.family70 ? "70 (Zyvent plus)" : "100 (Zyvent100)")
            << ", serial " << id.serialNr << ", board " << id.boardVersion
            << ", running system " << id.runningSystem
            << ", app " << id.appMajor << '.' << QString::number(id.appMinor).rightJustified(2, '0')
            << ", boot " << id.bootMajor << '.' << QString::number(id.bootMinor).rightJustified(2, '0')
            << ", wifi " << id.wifiMajor << '.' << QString::number(id.wifiMinor).rightJustified(2, '0') << '\n';
        out << "outdoor " << s.outdoorTemp << " C, extract " << s.extractTemp << " C, supply " << s.supplyTemp
            << " C, CO2 " << s.co2Ppm << " ppm, comfort " << s.comfortLevel << ", flow " << s.fanFlow
            << " m3/h, error " << s.errorState << (st.settings().simActive ? ", simulation values active" : "")
            << '\n';
        for (int span = 0; span < CSimUnitState::SpanCount; ++span)
            out << "log " << kSpanNames[span] << ": capacity " << st.ring(span).capacity() << ", count "
                << st.ring(span).count() << ", oldest " << st.ring(span).oldest() << '\n';
        out << "wifi status " << st.wifi().peekStatus() << (st.wifi().configured() ? ", network " + st.wifi().ssid() : QString()) << '\n';
    });
    out << "device " << (m_Sim.isPlugged() ? m_Sim.devicePath() : QStringLiteral("(unplugged)"));
    if (!m_Sim.linkPath().isEmpty())
        out << ", link " << m_Sim.linkPath();
    out << (m_Sim.restarting() ? ", restarting" : "") << "\nfaults:";
    for (int f = 0; f < SSimFaults::FaultCount; ++f)
        out << ' ' << SSimFaults::name(SSimFaults::EFault(f)) << '=' << faults.rate[f];
    out << " late=" << faults.lateAnswerMs << "ms";
    return text;
}

QString CSimConsole::cmdFamily(const QStringList& args)
{
    // Only the exact words "100" and "70" are accepted.
    if (args.size() != 1 || (args[0] != QLatin1String("100") && args[0] != QLatin1String("70")))
        return QString();
    m_Sim.setFamily70(args[0] == QLatin1String("70"));
    return QStringLiteral("family ") + args[0];
}

QString CSimConsole::cmdSerial(const QStringList& args)
{
    bool ok = false;
    // toUInt here is decimal only, unlike counter values, which take base 0; with the wrong word
    // count ok stays false and the usage line is returned.
    const quint32 serial = args.size() == 1 ? args[0].toUInt(&ok) : 0;
    if (!ok)
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.identity().serialNr = serial; });
    return QStringLiteral("serial %1").arg(serial);
}

QString CSimConsole::cmdBoard(const QStringList& args)
{
    int v = 0;
    if (args.size() != 1 || !parseInt(args[0], 0, 255, &v))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.identity().boardVersion = v; });
    return QStringLiteral("board %1").arg(v);
}

QString CSimConsole::cmdSystem(const QStringList& args)
{
    int v = 0;
    if (args.size() != 1 || !parseInt(args[0], 1, 3, &v))
        return QString();
    // The running part changes through the simulator rather than withState(); it decides which
    // messages the dispatcher accepts.
    m_Sim.setRunningSystem(v);
    return QStringLiteral("running system %1").arg(v);
}

QString CSimConsole::cmdVersion(const QStringList& args)
{
    int major = 0;
    int minor = 0;
    // The version text is checked before the part name, and the reply echoes the text as typed.
    if (args.size() != 2 || !parseVersion(args[1], &major, &minor))
        return QString();
    const QString which = args[0];
    if (which != QLatin1String("app") && which != QLatin1String("boot") && which != QLatin1String("wifi"))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) {
        SSimIdentity& id = st.identity();
        if (which == QLatin1String("app")) {
            id.appMajor = major;
            id.appMinor = minor;
            // An application version is also copied into the settings software version, as the
            // dispatcher does after message 5, so the two stay equal.
            st.settings().swMajor = major;
            st.settings().swMinor = minor;
        } else if (which == QLatin1String("boot")) {
            id.bootMajor = major;
            id.bootMinor = minor;
        } else {
            id.wifiMajor = major;
            id.wifiMinor = minor;
        }
    });
    return which + QStringLiteral(" version ") + args[1];
}

QString CSimConsole::cmdComfort(const QStringList& args)
{
    int v = 0;
    if (args.size() != 1 || !parseInt(args[0], 1, 5, &v))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.settings().comfortLevel = v; });
    return QStringLiteral("comfort level %1").arg(v);
}

QString CSimConsole::cmdError(const QStringList& args)
{
    int v = 0;
    if (args.size() != 1 || !parseInt(args[0], 0, 31, &v))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.settings().errorState = v; });
    return QStringLiteral("error state %1").arg(v);
}

QString CSimConsole::cmdInternal(const QStringList& args)
{
    int file = 0;
    int line = 0;
    int code = 0;
    if (args.size() != 3 || !parseInt(args[0], 0, 63, &file) || !parseInt(args[1], 0, 65535, &line)
        || !parseInt(args[2], -32768, 32767, &code))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) {
        st.settings().errorFileNr = file;
        st.settings().errorLineNr = line;
        st.settings().errorCode = code;
    });
    return QStringLiteral("internal error file %1 line %2 code %3").arg(file).arg(line).arg(code);
}

QString CSimConsole::cmdFilter(const QStringList& args)
{
    bool on = false;
    if (args.size() != 2 || !parseOnOff(args[1], &on)
        || (args[0] != QLatin1String("supply") && args[0] != QLatin1String("extract")))
        return QString();
    const bool supply = args[0] == QLatin1String("supply");
    m_Sim.withState([&](CSimUnitState& st) {
        (supply ? st.settings().filterSupplyFull : st.settings().filterExtractFull) = on;
    });
    return QStringLiteral("%1 filter full: %2").arg(args[0], args[1]);
}

QString CSimConsole::cmdOutdoor(const QStringList& args)
{
    bool ok = false;
    const double offset = args.size() == 1 ? args[0].toDouble(&ok) : 0.0;
    if (!ok || offset < -40 || offset > 40)
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.settings().outdoorOffset = offset; });
    return QStringLiteral("outdoor offset %1 C").arg(offset);
}

QString CSimConsole::cmdFlap(const QStringList& args)
{
    int flap = 0;
    int code = 0;
    // Flap index 0..3 and position code 0..31; the dispatcher's message 28 maps codes outside
    // 1..31 to 0, but this command stores the code as given.
    if (args.size() != 2 || !parseInt(args[0], 0, 3, &flap) || !parseInt(args[1], 0, 31, &code))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.settings().flapPos[flap] = code; });
    return QStringLiteral("flap %1 at code %2").arg(flap).arg(code);
}

QString CSimConsole::cmdSim(const QStringList& args)
{
    // Only "sim off" is accepted; simulation values are switched on only by message 16.
    if (args.size() != 1 || args[0] != QLatin1String("off"))
        return QString();
    m_Sim.withState([](CSimUnitState& st) { st.settings().simActive = false; });
    return QStringLiteral("simulation values off");
}

QString CSimConsole::cmdRing(const QStringList& args)
{
    int span = 0;
    int capacity = 0;
    int count = 0;
    int oldest = 0;
    // The checks run left to right, so capacity is known before count and oldest are bounded by
    // it: "ring 1day 400 120 0" passes, while count 500 or oldest 400 fails. With capacity 0, qMax
    // keeps the oldest bound at 0 instead of -1.
    if (args.size() != 4 || !parseSpan(args[0], &span) || !parseInt(args[1], 0, 65535, &capacity)
        || !parseInt(args[2], 0, capacity, &count) || !parseInt(args[3], 0, qMax(0, capacity - 1), &oldest))
        return QString();
    m_Sim.configureRing(span, capacity, count, oldest);
    return QStringLiteral("log %1: capacity %2, count %3, oldest %4").arg(kSpanNames[span]).arg(capacity).arg(count).arg(oldest);
}

QString CSimConsole::cmdCheck(const QStringList& args)
{
    int span = 0;
    int result = 0;
    if (args.size() != 2 || !parseSpan(args[0], &span) || !parseInt(args[1], 0, 255, &result))
        return QString();
    // The stored result is what message 23 reports for that span until it is set again.
    m_Sim.withState([&](CSimUnitState& st) { st.setCheckResult(span, result); });
    return QStringLiteral("check result of log %1: %2").arg(kSpanNames[span]).arg(result);
}

QString CSimConsole::cmdCounter(const QStringList& args)
{
    int id = 0;
    bool ok = false;
    // The value is parsed as unsigned with base 0, so "0xFFFFFFFF" fits; when there are not
    // exactly two words, ok stays false and the check returns before args[0] is read.
    const quint32 value = args.size() == 2 ? args[1].toUInt(&ok, 0) : 0;
    if (!ok || !parseInt(args[0], 0, CSimUnitState::CounterCount - 1, &id))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.setCounter(id, value); });
    return QStringLiteral("counter %1 = %2").arg(id).arg(value);
}

QString CSimConsole::cmdWifi(const QStringList& args)
{
    bool on = false;
    if (args.size() != 2 || args[0] != QLatin1String("fail") || !parseOnOff(args[1], &on))
        return QString();
    m_Sim.withState([&](CSimUnitState& st) { st.wifi().setForceFailure(on); });
    return QStringLiteral("wifi transfers fail: %1").arg(args[1]);
}

QString CSimConsole::cmdFault(const QStringList& args)
{
    // "fault off" replaces every rate with those of a default-constructed SSimFaults but carries
    // over the late-answer delay.
    if (args.size() == 1 && args[0] == QLatin1String("off")) {
        SSimFaults none;
        none.lateAnswerMs = m_Sim.faults().lateAnswerMs;
        m_Sim.setFaults(none);
        return QStringLiteral("all faults off");
    }
    if (args.size() != 2)
        return QString();
    int lateMs = 0;
    // "late MS" changes only the delay, 0..600000 ms, and keeps the current rates.
    if (args[0] == QLatin1String("late")) {
        if (!parseInt(args[1], 0, 600000, &lateMs))
            return QString();
        SSimFaults f = m_Sim.faults();
        f.lateAnswerMs = lateMs;
        m_Sim.setFaults(f);
        return QStringLiteral("late answers come after %1 ms").arg(f.lateAnswerMs);
    }
    // fromName() returns a negative value for an unknown name; the rate must lie in 0..1
    // inclusive.
    const int fault = SSimFaults::fromName(args[0]);
    bool ok = false;
    const double rate = args[1].toDouble(&ok);
    if (fault < 0 || !ok || rate < 0.0 || rate > 1.0)
        return QString();
    m_Sim.setFault(SSimFaults::EFault(fault), rate);
    return QStringLiteral("fault %1 at %2").arg(args[0]).arg(rate);
}

QString CSimConsole::cmdDebug(const QStringList& args)
{
    if (args.isEmpty())
        return QString();
    // "#" must be followed by exactly one number; any other first word starts a text message.
    if (args[0] == QLatin1String("#")) {
        int n = 0;
        if (args.size() != 2 || !parseInt(args[1], INT_MIN, INT_MAX, &n))
            return QString();
        m_Sim.sendDebugNumber(n);
        return QStringLiteral("debug number %1 sent").arg(n);
    }
    // Words are rejoined with single spaces, because execute() has already collapsed the spacing,
    // and a newline is appended.
    m_Sim.sendDebugText(args.join(QLatin1Char(' ')) + QLatin1Char('\n'));
    return QStringLiteral("debug text sent");
}

QString CSimConsole::cmdUnplug(const QStringList& args)
{
    // -1 means no automatic replug; a given delay must be 0..3600000 ms.
    int after = -1;
    if (args.size() > 1 || (args.size() == 1 && !parseInt(args[0], 0, 3600000, &after)))
        return QString();
    m_Sim.unplug(after);
    return after >= 0 ? QStringLiteral("unplugged, replug in %1 ms").arg(after) : QStringLiteral("unplugged");
}

QString CSimConsole::cmdReplug(const QStringList&)
{
    // plugIn() returning false is reported as a missing pseudo-terminal; on success the new device
    // path is shown.
    if (!m_Sim.plugIn())
        return QStringLiteral("replug failed: no pseudo-terminal");
    return QStringLiteral("plugged in: %1").arg(m_Sim.devicePath());
}

QString CSimConsole::cmdRestart(const QStringList&)
{
    m_Sim.restart();
    return QStringLiteral("restarting");
}

QString CSimConsole::cmdClock(const QStringList& args)
{
    if (args.size() == 2 && args[0] == QLatin1String("speed")) {
        bool ok = false;
        const double speed = args[1].toDouble(&ok);
        // Speed 0 stops the clock, and anything above 100000 is rejected.
        if (!ok || speed < 0.0 || speed > 100000.0)
            return QString();
        m_Sim.withState([&](CSimUnitState& st) { st.clock().setSpeed(speed); });
        return QStringLiteral("clock speed %1").arg(speed);
    }
    bool ok = false;
    // Any other form, including two words whose first is not "speed", ends up here and fails.
    // Negative seconds are rejected, so this command only moves the clock forward.
    const qint64 seconds = args.size() == 1 ? args[0].toLongLong(&ok) : 0;
    if (!ok || seconds < 0)
        return QString();
    m_Sim.withState([&](CSimUnitState& st) {
        st.clock().advance(seconds);
        // st.advance() runs in the same withState call right after the jump; the dispatcher makes
        // the same call before handling each accepted message.
        st.advance();
    });
    return QStringLiteral("clock moved %1 s ahead").arg(seconds);
}

QString CSimConsole::cmdLog(const QStringList& args)
{
    int n = 10;
    if (args.size() > 1 || (args.size() == 1 && !parseInt(args[0], 1, 1000, &n)))
        return QString();
    const QList<SSimReceivedCommand> all = m_Sim.receivedCommands();
    QStringList lines;
    // Starts at size minus n, or at 0 when fewer exist, so "log 3" on 10 records shows entries
    // 7..9. The message number is the record's first byte.
    for (int i = qMax(0, all.size() - n); i < all.size(); ++i)
        lines << QStringLiteral("%1 ms: message %2, %3 bytes").arg(all[i].atMs).arg(quint8(all[i].record.at(0))).arg(all[i].record.size());
    return lines.isEmpty() ? QStringLiteral("no commands received") : lines.join(QLatin1Char('\n'));
}

QString CSimConsole::cmdQuit(const QStringList&)
{
    // Only sets the flag; the caller must check quitRequested() to stop.
    m_bQuit = true;
    return QStringLiteral("bye");
}
