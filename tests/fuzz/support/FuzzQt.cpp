#include "FuzzQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int g_argc = 1;
char g_name[] = "zyvent-fuzz";
char* g_argv[] = { g_name, nullptr };

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    static const bool bVerbose = qEnvironmentVariableIntValue("ZYVENT_FUZZ_VERBOSE") != 0;
    if (bVerbose || type == QtFatalMsg)
        std::fprintf(stderr, "%s:%d: %s\n", context.file ? context.file : "?", context.line, qPrintable(text));
    if (type == QtFatalMsg)
        std::abort();
}

// Same conditions on every machine: the import's local times are those of
// the tests (Central European, with its daylight-saving gaps), and nothing
// depends on a display.
void prepareEnvironment()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler(quietHandler);
}

} // namespace

namespace FuzzQt {

void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    prepareEnvironment();
    // Lives until the process ends: inputs run one after the other in it.
    new QCoreApplication(g_argc, g_argv);
}

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    prepareEnvironment();
    new QApplication(g_argc, g_argv);
}

} // namespace FuzzQt
