/*
 * Runs the update dialog against a simulated unit through CUpdateRig. start brings up the
 * simulated unit behind its link, and openDialog then creates the dialog with parsed options and,
 * optionally, replacement image sources. Each check reads the controller's state and flags, the
 * dialog's named child widgets, the message boxes recorded by the messenger and the simulator's
 * counters. parseOptions turns a short option string into SUpdateOptions. dueLetters folds the
 * controller's flags into a string so a whole row can be compared at once. outOfSyncImages builds
 * a catalogue whose second boot loader image is one version ahead.
 */
#include "MainDialogNew.h"
#include "DataDict.h"
#include "Screenshots.h"
#include "UpdateRig.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

// The update dialog on a simulated unit: what it decides for each kind of
// unit and option, what each state looks like, the serial number entry, the
// de-icing option and the current-value report.

namespace {

// Expected status texts are compared exactly, so their spaces, line breaks and trailing newline
// must match the dialog's own.
const QString kConnect = QStringLiteral("Please connect your device");
const QString kReady = QStringLiteral("Your Zyvent device is ready to receive updates! \nClick 'Update Firmware' to continue.");
const QString kReadyTest = QStringLiteral("Your Zyvent device is ready to receive updates! \nClick 'Install and test' to continue.");
const QString kUpToDate = QStringLiteral("Your Zyvent device is up-to-date.");
const QString kSerialNeeded = QStringLiteral("Enter the serial number of your Zyvent device");
const QString kRunning100 = QStringLiteral("Your Zyvent device is running the application.\n"
                                           "To update it, switch it off and wait until all LEDs are off.\n"
                                           "Then switch it on again.");
const QString kRunning70 = QStringLiteral("Your Zyvent device is running the application.\n"
                                          "To update it, press the button until all LEDs are on\nand are off again.\n");
const QString kRefused = QStringLiteral("This Zyvent device can't be updated.");
const QString kTooOld = QStringLiteral("It is not possible to update this device. \nThis software version is too old.");
const QString kOutOfSync = QStringLiteral("Bootloader out of sync: Images of Bootloader 1 and 2 have different versions.");
const QString kTooLow = QStringLiteral("It is not possible to update this device. \nThe serial number is too low.");

// "fb fa m owner ap ec=123 sn=NAME" -> options; sn=LINK names the unit's link in capitals.
SUpdateOptions parseOptions(const QString& text, const QString& link)
{
    SUpdateOptions o;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = word.section(QLatin1Char('='), 0, 0);
        // section(…, 1) returns everything after the first '=', so a value may itself contain '='.
        const QString value = word.section(QLatin1Char('='), 1);
        if (name == "fb")
            o.forceBootloader = true;
        else if (name == "fa")
            o.forceApplication = true;
        else if (name == "m")
            o.installAndTest = true;
        else if (name == "owner")
            o.owner = true;
        else if (name == "ap")
            o.autoProgram = true;
        else if (name == "d")
            o.debug = true;
        else if (name == "ec")
            o.serialNumber = value;
        else if (name == "sn")
            o.ignoredPort = value == "LINK" ? link.toUpper() : value;
    }
    return o;
}

// The flags as letters: B boot loader, A application, W WiFi due; G first
// generation boot loader; R restart after the application; I impossible.
QString dueLetters(const CUpdateController* c)
{
    // Letters are always appended in the same order, B A W G R I, so an expected string such as
    // "BAWR" compares exactly.
    QString s;
    if (c->updateBootloaderDue())
        s += 'B';
    if (c->updateApplicationDue())
        s += 'A';
    if (c->updateWifiDue())
        s += 'W';
    if (c->isBootloaderGen1())
        s += 'G';
    if (c->isRebootAfterApplication())
        s += 'R';
    if (c->isUpdateImpossible())
        s += 'I';
    return s;
}

// The built-in images, with boot loader 2 one version ahead of boot loader 1.
QVector<CFlashImageList::SSource> outOfSyncImages(const QTemporaryDir& dir)
{
    // Returns an empty vector on any read or write failure, which decisions catches with QVERIFY
    // before the dialog opens.
    QFile in(":/Images/Bootloader2.ini");
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = in.readAll();
    // Raises the boot loader 2 image from 2.25 to 2.26, so the two boot loader images no longer
    // carry equal versions.
    text.replace("SubVer=25", "SubVer=26");
    const QString path = dir.filePath("Bootloader2.ini");
    QFile out(path);
    // Comparing the count written with the size catches a short write as well as an error.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return {};
    // Closing flushes the file before the catalogue reads it.
    out.close();
    QVector<CFlashImageList::SSource> sources = CFlashImageList::builtInSources();
    // Index 1 of the built-in sources is boot loader 2, the same order the catalogue test checks.
    sources[1].fileName = path;
    return sources;
}

// findChild by object name returns null when no child has that name.
template <typename T>
T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

class tst_MainDialogNew : public QObject
{
    Q_OBJECT
private slots:
    void decisions_data();
    void decisions();
    void widgetsOfEachState_data();
    void widgetsOfEachState();
    void serialNumberTyped();
    void deIcing_data();
    void deIcing();
    void currentValueReport_data();
    void currentValueReport();
    void unplugAndReplug();
    void restartRuleNotCarriedToTheNextUnit();
    void placedForAutoProgram();
};

void tst_MainDialogNew::decisions_data()
{
    // Each row describes the unit (family, the system column 1 to 3, boot and application
    // versions, serial number, version flag), the options and the expected state, status text, due
    // letters, boot line and message boxes.
    QTest::addColumn<bool>("family70");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("boot");
    QTest::addColumn<QString>("app");
    QTest::addColumn<uint>("serial");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("outOfSync");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("bootText");
    // bootText is the boot version followed by a letter that follows the system column (A for 1, B
    // for 2, C for 3), with X added when the version flag is set.
    QTest::addColumn<QStringList>("boxes"); // "title: text"

    // Built-in images: boot loaders 2.25, application 2.25, "Zyvent plus" application 2.24.
    QTest::newRow("older boot loader and application: all due")
        << false << 1 << "2.10"
        << "2.10" << 60000u << false << "" << false << 1 << kReady << "BAW"
        << "2.10.A" << QStringList();
    // The application is due even at the image's own version, while a boot loader at the image's
    // version is not.
    QTest::newRow("equal application is offered again, equal boot loader is not")
        << false << 2 << "2.25"
        << "2.25" << 60000u << false << "" << false << 1 << kReady << "AW"
        << "2.25.B" << QStringList();
    // Application 2.26 is newer than image 2.25 and the boot loader is equal, so nothing is due
    // and state 2 follows.
    QTest::newRow("newer application, equal boot loader: up to date")
        << false << 1 << "2.25"
        << "2.26" << 60000u << false << "" << false << 2 << kUpToDate << ""
        << "2.25.A" << QStringList();
    QTest::newRow("fb: boot loader whatever its version")
        << false << 1 << "2.25"
        << "2.26" << 60000u << false << "fb" << false << 1 << kReady << "B"
        << "2.25.A" << QStringList();
    QTest::newRow("fa: application and WiFi whatever their versions")
        << false << 1 << "2.25"
        << "2.26" << 60000u << false << "fa" << false << 1 << kReady << "AW"
        << "2.25.A" << QStringList();
    QTest::newRow("version flag: everything, shown as X")
        << false << 1 << "2.25"
        << "2.26" << 60000u << true << "" << false << 1 << kReady << "BAW"
        << "2.25.AX" << QStringList();
    // Application 1.03 makes the boot loader due even though it equals the image's version.
    QTest::newRow("application 1.03: its boot loader is replaced")
        << false << 1 << "2.25"
        << "1.03" << 60000u << false << "" << false << 1 << kReady << "BAW"
        << "2.25.A" << QStringList();
    QTest::newRow("application 2.01: restart between application and WiFi")
        << false << 1 << "2.10"
        << "2.01" << 60000u << false << "" << false << 1 << kReady << "BAWR"
        << "2.10.A" << QStringList();
    QTest::newRow("install-and-test mode: its own ready text")
        << false << 1 << "2.10"
        << "2.10" << 60000u << false << "m" << false << 1 << kReadyTest << "BAW"
        << "2.10.A" << QStringList();
    QTest::newRow("100 family, boot loader 1.x: too old")
        << false << 1 << "1.90"
        << "2.10" << 60000u << false << "" << false << 8 << kRefused << "BAWGI"
        << "1.90.A"
        << QStringList { "Update not possible: " + kTooOld };
    QTest::newRow("100 family, boot loader 0.x: too old")
        << false << 2 << "0.50"
        << "2.10" << 60000u << false << "" << false << 8 << kRefused << "BAWI"
        << "0.50.B"
        << QStringList { "Update not possible: " + kTooOld };
    // 49999 is refused and 50000 in the next row passes, so in the 100 family the limit lies
    // between them.
    QTest::newRow("serial number 49999: too low")
        << false << 1 << "2.10"
        << "2.10" << 49999u << false << "" << false << 8 << kRefused << "BAWI"
        << "2.10.A"
        << QStringList { "Update not possible: " + kTooLow };
    QTest::newRow("serial number 50000 passes")
        << false << 1 << "2.10"
        << "2.10" << 50000u << false << "" << false << 1 << kReady << "BAW"
        << "2.10.A" << QStringList();
    // Serial number 0 counts as none, giving state 5 with the entry enabled.
    QTest::newRow("no serial number: one is asked for")
        << false << 1 << "2.10"
        << "2.10" << 0u << false << "" << false << 5 << kSerialNeeded << "BAW"
        << "2.10.A" << QStringList();
    QTest::newRow("ec number differs from the unit's: told, still offered")
        << false << 1 << "2.10"
        << "2.10" << 60000u << false << "ec=61000" << false << 1 << kReady << "BAW"
        << "2.10.A"
        << QStringList { "Serial number already set: Serial number is already set and cannot be changed." };
    // The serial number limit does not apply to the 70 family.
    QTest::newRow("70 family, serial number 100 is not refused")
        << true << 1 << "2.10"
        << "2.10" << 100u << false << "" << false << 1 << kReady << "BAW"
        << "2.10.A" << QStringList();
    QTest::newRow("70 family, generation-1 boot loader")
        << true << 2 << "1.50"
        << "2.10" << 100u << false << "" << false << 1 << kReady << "BAWG"
        << "1.50.B" << QStringList();
    // The 70 family application image is 2.24, so the unit's 2.25 is newer and nothing is due.
    QTest::newRow("70 family, application newer than its image")
        << true << 1 << "2.25"
        << "2.25" << 100u << false << "" << false << 2 << kUpToDate << ""
        << "2.25.A" << QStringList();
    // With the unit in its application (system 3), the boot loader is never due, and state 7 tells
    // the user how to leave it.
    QTest::newRow("100 family running its application: told how to restart")
        << false << 3 << "2.25"
        << "2.25" << 60000u << false << "" << false << 7 << kRunning100 << "AW"
        << "2.25.C" << QStringList();
    QTest::newRow("70 family running its application: press the button")
        << true << 3 << "2.25"
        << "2.10" << 100u << false << "" << false << 7 << kRunning70 << "AW"
        << "2.25.C" << QStringList();
    // The mismatch is reported at each of the three attempts, and nothing is due.
    QTest::newRow("boot loader images out of sync: nothing is due")
        << false << 1 << "2.10"
        << "2.10" << 60000u << false << "" << true << 2 << kUpToDate << ""
        << "2.10.A"
        << (QStringList() << kOutOfSync << kOutOfSync << kOutOfSync); // at each of the three attempts
    // The option names the unit's own port, so the unit is never opened and the dialog stays in
    // state 0 with an empty boot line.
    QTest::newRow("sn names the unit's port (other letter case): never used")
        << false << 1 << "2.10"
        << "2.10" << 60000u << false << "sn=LINK" << false << 0 << kConnect << ""
        << "" << QStringList();
}

void tst_MainDialogNew::decisions()
{
    QFETCH(bool, family70);
    QFETCH(int, system);
    QFETCH(QString, boot);
    QFETCH(QString, app);
    QFETCH(uint, serial);
    QFETCH(bool, flag);
    QFETCH(QString, options);
    QFETCH(bool, outOfSync);
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(QString, due);
    QFETCH(QString, bootText);
    QFETCH(QStringList, boxes);

    CUpdateRig rig(CUpdateRig::unit(family70, system, boot, app, serial, flag));
    QVERIFY(rig.start());
    QTemporaryDir imageDir;
    // Only out-of-sync rows supply their own image sources.
    const QVector<CFlashImageList::SSource> images = outOfSync ? outOfSyncImages(imageDir) : QVector<CFlashImageList::SSource>();
    QVERIFY(!outOfSync || !images.isEmpty());
    CMainDialogNew* dialog = rig.openDialog(parseOptions(options, rig.linkPath()), images);
    CUpdateController* c = rig.controller();

    QCOMPARE(c->state(), state);
    QCOMPARE(child<QLabel>(dialog, "labelStatus")->text(), status);
    QCOMPARE(dueLetters(c), due);
    QStringList shown;
    for (const CRecordingUpdateMessenger::SBox& box : rig.messenger().boxes)
        shown << box.title + ": " + box.text;
    QCOMPARE(shown, boxes);
    // The update button is enabled only in state 1, and the serial number entry only in state 5.
    QCOMPARE(child<QPushButton>(dialog, "ButtonBurn")->isEnabled(), state == 1);
    QCOMPARE(child<QLineEdit>(dialog, "lineEditSerial")->isEnabled(), state == 5);
    QCOMPARE(child<QLineEdit>(dialog, "lineEditBootloader")->text(), bootText);
    // In state 0 no unit has been identified, so its versions, board and family are not checked.
    if (state != 0) {
        QCOMPARE(child<QLineEdit>(dialog, "lineEditApplication")->text(), app);
        QCOMPARE(child<QLineEdit>(dialog, "lineEditBoard")->text(), QStringLiteral("4"));
        QCOMPARE(c->isFamily70(), family70);
        // familyType is 1 for the 70 family and 0 for the 100 family.
        QCOMPARE(c->device()->familyType(), family70 ? 1 : 0);
    }
    // Nothing is written by looking at a unit.
    QCOMPARE(rig.sim().receivedCount(3), 0);
    QCOMPARE(rig.sim().receivedCount(4), 0);
}

void tst_MainDialogNew::widgetsOfEachState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status"); // empty: the line keeps its text
    QTest::addColumn<bool>("burn");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("progress");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("serialEditable");
    QTest::addColumn<bool>("deIce");
    QTest::addColumn<bool>("warning");

    // Columns: the state set, the expected status line, whether the update and close buttons and
    // progress bar are enabled, the bar's value, whether the serial entry is editable, whether
    // de-icing is enabled and whether a warning is shown.
    QTest::newRow("0 no unit") << 0 << "" << false << true << false << 0 << false << false << false;
    QTest::newRow("1 ready") << 1 << kReady << true << true << false << 0 << false << true << false;
    QTest::newRow("2 up to date") << 2 << kUpToDate << false << true << false << 0 << false << true << false;
    QTest::newRow("3 updating") << 3 << "Updating firmware of your device ..." << false << false << true << 0 << false << false << true;
    QTest::newRow("4 completed")
        << 4 << "Your Zyvent device was successfully updated! \nPlease disconnect the USB cable and switch the device off.  \n"
                "Wait until all LEDs are off, only then switch on again."
        << false << true << true << 100 << false << false << false;
    QTest::newRow("5 serial number needed") << 5 << kSerialNeeded << false << true << false << 0 << true << false << false;
    QTest::newRow("6 serial number written") << 6 << "The serial number was successfully written." << false << true << false << 0 << false << false << false;
    QTest::newRow("7 application runs") << 7 << kRunning100 << false << true << false << 0 << false << true << false;
    QTest::newRow("8 cannot be updated") << 8 << kRefused << false << true << false << 0 << false << false << false;
    QTest::newRow("9 restart") << 9
                               << "Please REBOOT your Zyvent device.\nWait until all LEDs are off before switching on again.\n"
                                  "Do not disconnect the cable. Do not close this application."
                               << false << false << false << 0 << false << false << false;
}

void tst_MainDialogNew::widgetsOfEachState()
{
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(bool, burn);
    QFETCH(bool, close);
    QFETCH(bool, progress);
    QFETCH(int, value);
    QFETCH(bool, serialEditable);
    QFETCH(bool, deIce);
    QFETCH(bool, warning);

    // The unit starts ready (state 1) before each row's state is forced.
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(parseOptions("owner", rig.linkPath()));
    dialog->show();
    // Starting the bar at 40 shows whether a state leaves it alone or resets it: completed must
    // show 100 and every other state 0.
    child<QProgressBar>(dialog, "progressBar")->setValue(40);
    // The state is set directly, not reached through the unit, so every state can be shown with
    // the same unit.
    rig.controller()->setState(state);

    // For state 0 the line keeps kReady from the dialog's opening.
    QCOMPARE(child<QLabel>(dialog, "labelStatus")->text(), status.isEmpty() ? kReady : status);
    QCOMPARE(child<QPushButton>(dialog, "ButtonBurn")->isEnabled(), burn);
    QCOMPARE(child<QPushButton>(dialog, "ButtonClose")->isEnabled(), close);
    QCOMPARE(child<QProgressBar>(dialog, "progressBar")->isEnabled(), progress);
    QCOMPARE(child<QProgressBar>(dialog, "progressBar")->value(), value);
    // Editable means both not read-only and enabled.
    QCOMPARE(!child<QLineEdit>(dialog, "lineEditSerial")->isReadOnly() && child<QLineEdit>(dialog, "lineEditSerial")->isEnabled(),
             serialEditable);
    QCOMPARE(child<QCheckBox>(dialog, "checkBoxDeIce")->isEnabled(), deIce);
    const QString warningText = child<QLabel>(dialog, "labelWarning")->text();
    // The warning label holds text only while updating, and then it contains the do-not-disconnect
    // line.
    QCOMPARE(warningText.contains("Do not disconnect or power off!"), warning);
    QCOMPARE(warningText.isEmpty(), !warning);
    if (state == 0) {
        // The unit's versions go, the board and the available images stay.
        QCOMPARE(child<QLineEdit>(dialog, "lineEditApplication")->text(), QString());
        QCOMPARE(child<QLineEdit>(dialog, "lineEditBootloader")->text(), QString());
        QCOMPARE(child<QLineEdit>(dialog, "lineEditSerial")->text(), QString());
    }
    // The available versions come from the images, not the unit, so they stay the same in every
    // state.
    QCOMPARE(child<QLineEdit>(dialog, "lineEditAvailableApplication")->text(), QStringLiteral("2.25"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEditAvailableBootloader")->text(), QStringLiteral("2.25"));
    QCOMPARE(child<QLabel>(dialog, "labelTitle")->text(), QStringLiteral("Orvelle\nUpdate-Zyvent-2.25 "));
    // The state number goes into the name, so each row saves a separate screenshot.
    saveScreenshot(dialog, QStringLiteral("update-dialog-state-%1").arg(state));
}

// A unit without a serial number: the entry opens, and only a number that is
// not 0 makes the update possible.
void tst_MainDialogNew::serialNumberTyped()
{
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 0));
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(SUpdateOptions());
    dialog->show();
    auto* serial = child<QLineEdit>(dialog, "lineEditSerial");
    auto* burn = child<QPushButton>(dialog, "ButtonBurn");
    // With serial number 0, the dialog starts in state 5.
    QCOMPARE(rig.controller()->state(), 5);
    QVERIFY(!burn->isEnabled());

    // "0" alone is not accepted, so the button stays disabled until the digit is removed.
    QTest::keyClicks(serial, "0");
    QVERIFY(!burn->isEnabled());
    QTest::keyClick(serial, Qt::Key_Backspace);
    QTest::keyClicks(serial, "x61234"); // the validator takes digits only
    QCOMPARE(serial->text(), QStringLiteral("61234"));
    QVERIFY(burn->isEnabled());
    QCOMPARE(child<QLabel>(dialog, "labelStatus")->text(), kReady);
    // The typed text reaches the controller as a number.
    QCOMPARE(rig.controller()->serialEntryValue(), 61234u);
}

void tst_MainDialogNew::deIcing_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("app");
    QTest::addColumn<quint32>("counter39");
    QTest::addColumn<bool>("click"); // the check box goes to this
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<quint32>("counter39After");
    QTest::addColumn<quint32>("counter40After");

    // Counter 40 starts at 7 in every row.
    QTest::newRow("switched on with OK") << 3 << "2.25" << 22u << true << true << "Please note" << true << 1u << 19u;
    QTest::newRow("switched off with OK") << 3 << "2.25" << 5u << false << true << "Please note" << false << 22u << 11u;
    // Cancel restores the box, and both counters keep their starting values.
    QTest::newRow("Cancel: back as it was, nothing written") << 3 << "2.25" << 22u << true << false << "Please note" << false << 22u << 7u;
    // With the boot loader running (system 1), or with application 1.19 below, the box refuses the
    // change and nothing is written.
    QTest::newRow("boot loader runs: restart required") << 1 << "2.25" << 22u << true << true << "Restart required" << false << 22u << 7u;
    QTest::newRow("application 1.19: update required")
        << 3 << "1.19" << 22u << true << true << "Update of the Firmware Required" << false << 22u << 7u;
}

void tst_MainDialogNew::deIcing()
{
    QFETCH(int, system);
    QFETCH(QString, app);
    QFETCH(quint32, counter39);
    QFETCH(bool, click);
    QFETCH(bool, answer);
    QFETCH(QString, boxTitle);
    QFETCH(bool, checkedAfter);
    QFETCH(quint32, counter39After);
    QFETCH(quint32, counter40After);

    CUpdateRig rig(CUpdateRig::unit(false, system, "2.25", app, 60000));
    // Counters are set before start so the unit reports them when the dialog first reads it.
    rig.sim().withState([&](CSimUnitState& st) {
        st.setCounter(39, counter39);
        st.setCounter(40, 7);
    });
    QVERIFY(rig.start());
    // The messenger's answer decides whether the confirmation box is accepted or cancelled.
    rig.messenger().answer = answer;
    CMainDialogNew* dialog = rig.openDialog(parseOptions("owner", rig.linkPath()));
    dialog->show();
    auto* check = child<QCheckBox>(dialog, "checkBoxDeIce");
    QVERIFY(child<QWidget>(dialog, "groupDeIce")->isVisible());
    // The box shows the unit's setting (in its application): on for 1 to 9.
    QCOMPARE(check->isChecked(), system == 3 && app == "2.25" && counter39 >= 1 && counter39 <= 9);
    // click is always the opposite of the starting state, so the single mouse click toggles the
    // box.
    QCOMPARE(check->isChecked(), !click);
    QVERIFY(check->isEnabled());

    QTest::mouseClick(check, Qt::LeftButton);
    // Exactly one box must appear, and its title tells which branch was taken.
    QCOMPARE(rig.messenger().titles(), QStringList { boxTitle });
    QCOMPARE(check->isChecked(), checkedAfter);
    // Counters are read back from the simulator, so they show what was actually written to the
    // unit.
    QCOMPARE(rig.sim().counters().at(39), counter39After);
    QCOMPARE(rig.sim().counters().at(40), counter40After);
}

void tst_MainDialogNew::currentValueReport_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("100 family") << false;
    QTest::newRow("70 family") << true;
}

// Install-and-test mode, unit in its application: every tick appends a report.
void tst_MainDialogNew::currentValueReport()
{
    QFETCH(bool, family70);
    CUpdateRig rig(CUpdateRig::unit(family70, 3, "2.25", "2.25", 60000));
    QVERIFY(rig.start());
    // The "m" option selects install-and-test mode, which shows the report text area.
    CMainDialogNew* dialog = rig.openDialog(parseOptions("m", rig.linkPath()));
    auto* text = child<QTextEdit>(dialog, "textEdit");
    QVERIFY(!text->isHidden());
    // QTRY keeps the event loop running, so the report timer can fire until a runtime line appears
    // or 5 s pass.
    QTRY_VERIFY_WITH_TIMEOUT(text->toPlainText().contains("Runtime: 00:0"), 5000);
    const QString report = text->toPlainText();
    QVERIFY2(!report.contains("failed"), qPrintable(report));
    QVERIFY2(report.contains("°C"), qPrintable(report));
    // The report must contain the error state under its abbreviation from the data dictionary.
    QVERIFY2(report.contains(CDataDict::instance()->text(DDF_ErrorState, CDataDict::TextAbbreviation) + ": "), qPrintable(report));
    QVERIFY(rig.sim().receivedCount(19) >= 1);
}

// The unit leaves and returns behind the same link: no unit (the status line
// stays), then identified again.
void tst_MainDialogNew::unplugAndReplug()
{
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
    QVERIFY(rig.start());
    rig.openDialog(SUpdateOptions());
    QCOMPARE(rig.controller()->state(), 1);
    rig.sim().unplug(400);
    QVERIFY(rig.waitForState(0));
    // In state 0 the status line keeps the ready text rather than returning to the connect prompt.
    QCOMPARE(rig.controller()->statusText(), kReady);
    QVERIFY(rig.waitForState(1));
    // The returning unit is read again in full, including its serial number.
    QCOMPARE(rig.controller()->serialNumber(), 60000u);
}

// A unit with application 2.01 leaves without an update; the next one has
// another application and must not inherit the restart in the middle.
void tst_MainDialogNew::restartRuleNotCarriedToTheNextUnit()
{
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.01", 60000));
    QVERIFY(rig.start());
    rig.openDialog(SUpdateOptions());
    // Application 2.01 adds R to the due letters.
    QCOMPARE(dueLetters(rig.controller()), QStringLiteral("BAWR"));
    rig.sim().unplug();
    QVERIFY(rig.waitForState(0));
    // Changed while unplugged, so the unit that returns reports an application other than 2.01.
    rig.sim().withState([](CSimUnitState& st) { st.identity().appMinor = 10; });
    QVERIFY(rig.sim().plugIn());
    QVERIFY(rig.waitForState(1));
    // R is gone: the restart rule is worked out again for each identified unit.
    QCOMPARE(dueLetters(rig.controller()), QStringLiteral("BAW"));
}

void tst_MainDialogNew::placedForAutoProgram()
{
    CUpdateRig rig(CUpdateRig::unit(false, 3, "2.25", "2.25", 60000)); // nothing to do: no update starts
    QVERIFY(rig.start());
    CMainDialogNew* dialog = rig.openDialog(parseOptions("ap", rig.linkPath()));
    // Auto start is pending even though nothing is due.
    QVERIFY(rig.controller()->isAutoStartPending());
    dialog->show();
    // With auto programming, the window's frame is 50 pixels from the top and at least 50 pixels
    // inside the right edge of the available screen area.
    QCOMPARE(dialog->frameGeometry().top(), 50);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(dialog->frameGeometry().right() <= screen.right() - 50);
}

// Widgets need a full QApplication, unlike the catalogue test.
QTEST_MAIN(tst_MainDialogNew)
#include "tst_MainDialogNew.moc"
