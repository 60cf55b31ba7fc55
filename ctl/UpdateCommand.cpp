/*
 * Reads the update options, finds the unit's port, takes the single-instance lock and hands the
 * work to CUpdateController, which identifies the unit and decides which images are due. run()
 * then either reports those decisions with --dry-run, as text lines or one JSON object, or
 * performs the update and turns the controller's final state into an exit code. The controller's
 * step and progress signals are drawn as one line per step, with a live percentage on a terminal.
 * decisions() and decisionLines() only read the controller; run() calls them after start() has
 * found an answering unit.
 */
#include "UpdateCommand.h"

#include "CtlContext.h"
#include "CtlExitCode.h"
#include "PC/FanBase.h"
#include "PortBinding.h"
#include "SingleInstanceLock.h"
#include "TransferPausesSetting.h"
#include "UpdateController.h"
#include "UpdateMessenger.h"

#include <QCommandLineParser>

namespace {

// The option names, used both to declare and to read each option so the two stay in step.
const char* const kForceBootloader = "force-bootloader";
const char* const kForceApplication = "force-application";
const char* const kSerialNumber = "serial-number";
const char* const kDryRun = "dry-run";

// An image version formatted by the same rule as the unit's versions, so both sides of a
// comparison read alike.
QString versionText(const SImageVersion& version)
{
    return CUpdateRules::versionText(version.main, version.sub);
}

} // namespace

QString CUpdateCommand::summary() const
{
    return tr("Updates the unit's firmware with the built-in images, as Update-Zyvent100 does.");
}

void CUpdateCommand::addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QLatin1String(kForceBootloader),
                                        tr("Update the boot loader whatever its version.")));
    parser.addOption(QCommandLineOption(QLatin1String(kForceApplication),
                                        tr("Update the application and the WiFi firmware whatever their versions.")));
    parser.addOption(QCommandLineOption(QLatin1String(kSerialNumber),
                                        tr("Serial number (decimal) to write into the unit."), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QLatin1String(kDryRun),
                                        tr("Only tell what would be uploaded and why.")));
}

QJsonObject CUpdateCommand::decisions(const CUpdateController& c)
{
    // The serial number is converted to double, the number type JSON values hold.
    return QJsonObject {
        { QStringLiteral("family"), c.familyName() },
        { QStringLiteral("serialNumber"), double(c.serialNumber()) },
        { QStringLiteral("runningSystem"), c.runningSystem() },
        { QStringLiteral("boardVersion"), c.boardVersionText() },
        { QStringLiteral("applicationVersion"), c.applicationVersionText() },
        { QStringLiteral("bootloaderVersion"), c.bootloaderVersionText() },
        { QStringLiteral("imageApplicationVersion"), versionText(c.availableApplication()) },
        { QStringLiteral("imageBootloaderVersion"), versionText(c.availableBootloader()) },
        { QStringLiteral("forceBootloader"), c.options().forceBootloader },
        { QStringLiteral("forceApplication"), c.options().forceApplication },
        { QStringLiteral("updateBootloader"), c.updateBootloaderDue() },
        { QStringLiteral("updateApplication"), c.updateApplicationDue() },
        { QStringLiteral("updateWifi"), c.updateWifiDue() },
        { QStringLiteral("bootloaderGen1"), c.isBootloaderGen1() },
        { QStringLiteral("updateImpossible"), c.isUpdateImpossible() },
        { QStringLiteral("rebootAfterApplication"), c.isRebootAfterApplication() },
        { QStringLiteral("state"), c.state() },
        { QStringLiteral("status"), c.statusText() },
    };
}

// Each line says what would happen and the rule that decides it, as the
// update itself would decide (CUpdateRules::plan).
QStringList CUpdateCommand::decisionLines(const CUpdateController& c)
{
    QStringList lines;
    // Three identity lines come first in every case, even when nothing can be uploaded.
    lines << tr("%1, serial number %2, board %3").arg(c.familyName()).arg(c.serialNumber()).arg(c.boardVersionText());
    lines << tr("unit: application %1, boot loader %2").arg(c.applicationVersionText(), c.bootloaderVersionText());
    lines << tr("built in: application %1, boot loader %2")
                 .arg(versionText(c.availableApplication()), versionText(c.availableBootloader()));
    // When nothing can be uploaded, only the reason follows; the lines for each image would say
    // nothing useful.
    if (c.isUpdateImpossible()) {
        lines << tr("nothing can be uploaded: %1").arg(c.statusText().simplified());
        return lines;
    }
    const SImageVersion unitBoot = c.unitBootloaderVersion();
    const SImageVersion unitApp = c.unitApplicationVersion();
    const SImageVersion imageBoot = c.availableBootloader();
    const SImageVersion imageApp = c.availableApplication();

    QString strBoot;
    // The branches keep a priority: not due, then forced, then the unit's version flag, then a
    // newer image. A boot loader that is due for none of these falls to the last branch, for
    // example one whose version equals the built-in image.
    if (!c.updateBootloaderDue())
        strBoot = tr("boot loader: would not be uploaded (the unit's %1 is not older than the built-in %2)")
                      .arg(versionText(unitBoot), versionText(imageBoot));
    else if (c.options().forceBootloader)
        strBoot = tr("boot loader: would be uploaded (forced)");
    else if (c.hasVersionFlag())
        strBoot = tr("boot loader: would be uploaded (the unit's version flag asks for every image)");
    else if (imageBoot.number() > unitBoot.number())
        strBoot = tr("boot loader: would be uploaded (the unit's %1 is older than the built-in %2)")
                      .arg(versionText(unitBoot), versionText(imageBoot));
    else
        strBoot = tr("boot loader: would be uploaded (the unit's application %1 always gets a new boot loader)")
                      .arg(versionText(unitApp));
    lines << strBoot;

    QString strApp;
    // The same priority for the application; the last branch covers a due application whose image
    // number is not greater than the unit's.
    if (!c.updateApplicationDue())
        strApp = tr("application: would not be uploaded (the unit's %1 is newer than the built-in %2)")
                     .arg(versionText(unitApp), versionText(imageApp));
    else if (c.options().forceApplication)
        strApp = tr("application: would be uploaded (forced)");
    else if (c.hasVersionFlag())
        strApp = tr("application: would be uploaded (the unit's version flag asks for every image)");
    else if (imageApp.number() > unitApp.number())
        strApp = tr("application: would be uploaded (the unit's %1 is older than the built-in %2)")
                     .arg(versionText(unitApp), versionText(imageApp));
    else
        strApp = tr("application: would be uploaded again (the unit's %1 equals the built-in one)")
                     .arg(versionText(unitApp));
    // With a first-generation boot loader this replaces the reason above: the application waits
    // for a second run after the boot loader upload and a restart.
    if (c.updateApplicationDue() && c.isBootloaderGen1())
        strApp = tr("application: would be uploaded after the boot loader, in a second run after a restart");
    lines << strApp;

    // The WiFi firmware has no version of its own in the decision: it goes
    // with the application.
    if (!CFanFamily::info(c.family()).hasWifi)
        lines << tr("WiFi firmware: would not be uploaded (units of this family have no WiFi module)");
    else if (!c.updateWifiDue())
        lines << tr("WiFi firmware: would not be uploaded (it goes with the application, which is not uploaded)");
    else if (c.isBootloaderGen1())
        lines << tr("WiFi firmware: would be uploaded with the application, in a second run after a restart");
    else
        lines << tr("WiFi firmware: would be uploaded (it goes with the application)");

    // toUInt gives 0 when no number was given; run() stores only numbers above 0, and
    // hasSerialNumber guards the check.
    const quint32 nTyped = c.options().serialNumber.toUInt();
    // The refusal is only predicted here; during the update a number too low for the family is
    // refused before anything is written.
    if (c.options().hasSerialNumber() && CUpdateRules::serialNumberTooLow(nTyped, c.family()))
        lines << tr("serial number %1: would be refused before anything is written (%2)")
                     .arg(nTyped)
                     .arg(CUpdateRules::text(TC_RefusedSerialTooLow, c.familyName()).simplified());
    if (c.isRebootAfterApplication() && c.updateWifiDue())
        lines << tr("the unit would have to be restarted between the application and the WiFi firmware");
    // serialEntryValue 0 means the controller has no number to write; run() treats any other value
    // in this state as ready.
    if (c.state() == CUpdateRules::ST_SerialNeeded && c.serialEntryValue() == 0)
        lines << tr("The unit has no serial number: give one with --serial-number N.");
    else if (c.state() == CUpdateRules::ST_ApplicationRuns)
        lines << c.statusText().simplified();
    else if (c.state() == CUpdateRules::ST_UpToDate)
        lines << tr("Nothing would be uploaded.");
    return lines;
}

// Options are checked before any port is touched, and the lock is taken before the controller
// exists. The exit codes: EX_Usage, EX_NoUnit, EX_Locked, EX_PortNotOpened, EX_NoAnswer, EX_Failed
// or EX_Ok.
int CUpdateCommand::run(const QCommandLineParser& parser, CCtlContext& context)
{
    CCtlOutput& out = context.out();
    SUpdateOptions options;
    options.forceBootloader = parser.isSet(QLatin1String(kForceBootloader));
    options.forceApplication = parser.isSet(QLatin1String(kForceApplication));
    if (parser.isSet(QLatin1String(kSerialNumber))) {
        bool bOk = false;
        const quint32 nSerial = parser.value(QLatin1String(kSerialNumber)).toUInt(&bOk);
        // Anything but a plain decimal number fails, such as "-5" or "12a", and so does 0. Both
        // give EX_Usage.
        if (!bOk || nSerial == 0)
            return out.fail(EX_Usage, tr("update: --serial-number takes a decimal number above 0."));
        // Stored back as decimal text, so "007" becomes "7".
        options.serialNumber = QString::number(nSerial);
    }
    const bool bDryRun = parser.isSet(QLatin1String(kDryRun));

    // strPort is used here for the no-unit check and for the failure texts below; the controller
    // gets the port through the environment.
    const QString strPort = context.findUnitPort();
    if (strPort.isEmpty())
        return out.fail(EX_NoUnit, CCtlContext::noUnitText());
    // The lock object is local, so it is held for the whole of run(); a unit already in use gives
    // EX_Locked.
    CSingleInstanceLock lock;
    if (!lock.acquire())
        return out.fail(EX_Locked, CCtlContext::unitBusyText());

    // Nothing may cut an exchange with the unit's boot loader short.
    CCtlContext::startDone();
    CUpdateController::SEnvironment environment;
    environment.portSource = context.portSource;
    // A port path given on the command line is passed on as the unit's path; without one the list
    // stays empty.
    if (!context.portPath.isEmpty())
        environment.unitPortPaths << context.portPath;
    bool bInvalidPauses = false;
    // Invalid pauses only cause a message; the returned defaults are used and the update goes on.
    environment.transferPauses = CTransferPausesSetting::fromEnvironment(&bInvalidPauses);
    if (bInvalidPauses)
        out.message(tr("zyventctl: %1 takes three pauses in ms such as 0,0,0; the defaults stay.")
                        .arg(QLatin1String(CTransferPausesSetting::EnvironmentVariable)));
    CUpdateMessageLog messenger;
    CUpdateController controller(options, environment, &messenger);
    // One line a step; on a terminal that line carries the live percentage
    // of the whole update.
    QString strStep;
    // nPercent holds the latest value from signalProgress. nDrawn is the percentage last drawn, -1
    // so a new step is drawn even at 0 %.
    int nPercent = 0;
    int nDrawn = -1;
    QObject::connect(&controller, &CUpdateController::signalProgress, [&](int nValue) { nPercent = nValue; });
    QObject::connect(&controller, &CUpdateController::signalStep, [&](const QString& strText, int) {
        // In JSON mode nothing is written while the update runs, so the output stays one JSON
        // object.
        if (out.json() || strText.isEmpty())
            return;
        // A new step ends the previous progress line. Off a terminal each step is printed once as
        // a plain line, with no percentages.
        if (strText != strStep) {
            out.progressDone();
            strStep = strText;
            nDrawn = -1;
            if (!out.isTerminal())
                out.line(strText);
        }
        // The time left changes more often than the percentage: no redraw for it.
        if (out.isTerminal() && nPercent != nDrawn) {
            // Redrawn only when the percentage differs from the one last drawn.
            out.progress(strText, nPercent);
            nDrawn = nPercent;
        }
    });
    // The state is read as soon as start() returns, and the identification and the decisions are
    // taken from it.
    controller.start();

    if (controller.state() == CUpdateRules::ST_NoUnit) {
        // The device object keeps why: its port would not open, or the unit did not answer.
        const CFanBase* pDevice = controller.device();
        // E_NoPort with a holder gives EX_Locked, without one EX_PortNotOpened; no device object
        // or any other error gives EX_NoAnswer.
        if (pDevice && pDevice->lastError() == CFanBase::E_NoPort) {
            const QString strHolder = pDevice->portBinding()->portHolder();
            if (!strHolder.isEmpty())
                return out.fail(EX_Locked, tr("The port %1 is in use by another program: %2.").arg(strPort, strHolder));
            return out.fail(EX_PortNotOpened, CCtlContext::portNotOpenedText(strPort));
        }
        return out.fail(EX_NoAnswer, CCtlContext::noAnswerText(strPort));
    }
    // A dry run stops after the decisions with EX_Ok, even when the state would refuse the update.
    if (bDryRun) {
        if (out.json())
            out.json(decisions(controller));
        else
            for (const QString& strLine : decisionLines(controller))
                out.line(strLine);
        return EX_Ok;
    }

    const int nState = controller.state();
    // A unit that needs a serial number counts as ready once a number reached the controller.
    const bool bReady = nState == CUpdateRules::ST_Ready
        || (nState == CUpdateRules::ST_SerialNeeded && controller.serialEntryValue() != 0);
    // Up to date is a success: the controller's status is printed and nothing is uploaded.
    if (nState == CUpdateRules::ST_UpToDate) {
        out.line(controller.statusText().simplified());
        return EX_Ok;
    }
    // Every other state fails; ST_SerialNeeded gets the option hint instead of the controller's
    // text.
    if (!bReady) {
        if (nState == CUpdateRules::ST_SerialNeeded)
            return out.fail(EX_Failed, tr("The unit has no serial number: give one with --serial-number N."));
        return out.fail(EX_Failed, controller.statusText().simplified());
    }
    // Read before runUpdate, so the check after it uses the decision made for this run.
    const bool bGen1 = controller.isBootloaderGen1() && controller.updateBootloaderDue();
    controller.runUpdate();
    out.progressDone();
    // With a first-generation boot loader, a run ending in ST_Ready without failure text wrote
    // only the boot loader. The rest needs a restart and a second run, and this is reported as
    // success.
    if (bGen1 && controller.state() == CUpdateRules::ST_Ready && controller.failureText().isEmpty()) {
        out.line(tr("The boot loader was replaced. Restart the unit, then run zyventctl update again for the rest."));
        return EX_Ok;
    }
    if (controller.state() != CUpdateRules::ST_Completed) {
        // The controller's failure text is preferred; its status explains the end only when that
        // text is empty.
        const QString strWhy = controller.failureText().isEmpty() ? controller.statusText() : controller.failureText();
        return out.fail(EX_Failed, tr("The update did not complete: %1").arg(strWhy.simplified()));
    }
    // On success, JSON output gives the decisions again, read after the update.
    if (out.json())
        out.json(decisions(controller));
    else
        out.line(controller.statusText().simplified());
    return EX_Ok;
}
