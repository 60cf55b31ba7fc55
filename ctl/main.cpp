// zyventctl: the Zyvent suite without windows. Application identity as the
// monitor's (so that settings and the database path agree), translations,
// SIGINT/SIGTERM as a normal end, then the command.

#include "CtlApplication.h"
#include "CtlContext.h"
#include "CtlOutput.h"

#include "TerminationSignals.h"
#include "TranslationInstaller.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The debug log is for developers: QT_LOGGING_RULES="*.debug=true" shows it.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));

    // The dictionary and the catalogue take their language from the default
    // locale when they are first used, so it is set before anything else.
    const QString strLocale = CCtlApplication::localeArgument(QCoreApplication::arguments());
    if (!strLocale.isEmpty())
        QLocale::setDefault(QLocale(strLocale));
    CTranslationInstaller translations({ QStringLiteral("zyventctl_"),
                                         QLatin1String(CTranslationInstaller::CommonBaseName) });
    translations.load(QLocale().name());
    translations.install();

    CCtlOutput out(false);
    CCtlContext context(out);
    CTerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &CTerminationSignals::signalReceived, [&context](int) {
        context.requestStop();
    });
    // Each command says when its start is over (CCtlContext::startDone).
    CTerminationSignals::setEndAtOnce(true);
    CCtlApplication application;
    return application.run(QCoreApplication::arguments(), context);
}
