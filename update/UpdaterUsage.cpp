/*
 * Builds the help text for -h and --help from one fixed template, filling in the program name, the
 * serial-port path rules of the port enumerator and the installed-translations folder.
 */
#include "UpdaterUsage.h"

#include "SerialPortEnumerator.h"

// Apart from strProgram, every call returns the same text, and it ends in a newline.
QString updaterUsage(const QString& strProgram)
{
    // The three-argument arg fills %1, %2 and %3 in a single pass, so a program name or port text
    // that itself contains "%2" is copied as it stands rather than replaced again. Nothing here
    // reads the option values or the environment: the listed defaults, pauses and exit codes are
    // fixed text and must be kept in step with the code that uses them by hand.
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "Finds a Zyvent unit on the USB serial ports and updates its firmware through its boot loader.\n"
               "\n"
               "Options (written with a leading \"-\" or \"/\", letters in any case):\n"
               "  -d          debug mode: the unit's debug messages and the test panel\n"
               "  -m          install-and-test mode: \"Install and test\", then start the application\n"
               "              and report its values every 10 s\n"
               "  -fb         update the boot loader whatever its version\n"
               "  -fa         update the application and the WiFi firmware whatever their versions\n"
               "  -fc         accepted; nothing depends on it\n"
               "  -owner      owner mode: the de-icing option\n"
               "  -ap         auto-program: the update starts by itself; exit code 100 once it succeeded\n"
               "  -l LOCALE   translations for LOCALE (e.g. de_DE) instead of the system's\n"
               "  -ec NUMBER  serial number (decimal) to write into the unit\n"
               "  -sn PORT    a serial port never to use\n"
               "  -tv FILE    test-values file of the test panels\n"
               "              (default: Orvelle/Dravik70_TestValues.csv in the documents folder)\n"
               "%2\n"
               "  -h, --help  this text\n"
               "\n"
               "Exit codes: -1 (255) Update-Zyvent100 or Zyvent-Connect runs already; 100 auto-program\n"
               "succeeded; otherwise 0 when the window is closed.\n"
               "\n"
               "Environment:\n"
               "  ZYVENT_UPDATE_UNATTENDED=1   message boxes are written to standard error instead of\n"
               "                               waiting for a click; questions get their default (Cancel)\n"
               "  ZYVENT_UPDATE_PAUSES=SETTLE,START,CHUNK\n"
               "                               pauses in ms the boot loader is given after each block,\n"
               "                               after a slow start and after a slow chunk\n"
               "                               (default 750,15000,100; a simulated unit needs none)\n"
               "Translations \"Orvelle-update_\" and \"common_\" + language (.qm) are looked up in the\n"
               "working directory, then beside the program, then in %3 from the program's\n"
               "folder (the installed translations).\n")
        .arg(strProgram, CSerialPortEnumerator::portPathUsage(), QLatin1String(ZYVENT_INSTALLED_TRANSLATIONS));
}
