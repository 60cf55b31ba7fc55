/*
 * Builds the help text for -h and --help: a fixed template with the program name put in for %1 and
 * the serial port enumerator's own usage lines for %2.
 */
#include "MonitorUsage.h"

#include "SerialPortEnumerator.h"

QString monitorUsage(const QString& strProgram)
{
    // Both placeholders are filled by one arg call with two strings, so a "%" sequence inside the
    // program name or the port usage text is not expanded again. The %2 line sits between -t and
    // -h, so whatever portPathUsage returns appears inside the options list, and the newline after
    // %2 starts the -h line afresh. The exit code -1 is listed as 255 because the process status
    // keeps only the low eight bits.
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "Finds a Zyvent unit on the USB serial ports, shows its live values, logs one row a minute\n"
               "and shows, exports and imports the stored logs.\n"
               "\n"
               "Options (written with a leading \"-\" or \"/\", letters in any case):\n"
               "  -l LOCALE   translations for LOCALE (e.g. de_DE) instead of the system's\n"
               "  -s [WORD]   the service page with the unit's counters (a following word is ignored)\n"
               "  -t          accepted; nothing depends on it\n"
               "%2\n"
               "  -h, --help  this text\n"
               "Other arguments are ignored.\n"
               "\n"
               "Exit codes: -1 (255) Zyvent-Connect or Update-Zyvent100 runs already; 1 to 4 a log table\n"
               "could not be created (1 minute values, 2 secondary logs, 3 and 4 the same of the 70\n"
               "family); otherwise 0 when the window is closed.\n"
               "\n"
               "Environment:\n"
               "  ZYVENT_CONNECT_UNATTENDED=1  message boxes are written to standard error instead of\n"
               "                               waiting for a click (questions get their default answer,\n"
               "                               file dialogs are cancelled), and so is what the window shows\n"
               "                               (connection, unit status, overview values)\n"
               "  ZYVENT_CONNECT_POLL_MS=MS    the unit is polled every MS ms (default 11000)\n"
               "  ZYVENT_CONNECT_GRAB_DIR=DIR  pictures of every page (monitor-<family>-<page>.png) in DIR\n"
               "                               once the unit has reported, its logs retrieved; then the\n"
               "                               program ends (with ZYVENT_CONNECT_UNATTENDED=1)\n"
               "  QT_LOGGING_RULES=\"*.debug=true\"  the debug lines too (off by default; warnings always)\n"
               "The log database \"Log2.sql\" lives in the per-user data folder\n"
               "($XDG_DATA_HOME/Orvelle/Zyvent-Connect, by default ~/.local/share/...).\n")
        .arg(strProgram, CSerialPortEnumerator::portPathUsage());
}
