/*
 * Tests the delete, serial-number, about and info dialogs by building them directly and checking
 * their texts, sizes and widgets. Where the result of exec matters, a zero-delay timer is queued
 * before exec and acts on the dialog from inside the dialog's own modal event loop. The helpers
 * find buttons and the serial spin box by object name, so these tests depend on the names used in
 * the forms. Each data-driven slot is paired with a _data function whose columns it fetches. The
 * German test installs a translator only while the dialogs are constructed and compares the texts
 * afterwards.
 */
#include "AboutDialog.h"
#include "DeleteDlg.h"
#include "InfoDialog.h"
#include "SerialNrDlg.h"
#include "SerialNrDlgQuestion.h"

#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>
#include <functional>

// The four small dialogs, run as the program runs them (exec), answered from
// a zero-timer inside their event loop.
class tst_Dialogs : public QObject
{
    Q_OBJECT
private slots:
    void deleteTexts_data();
    void deleteTexts();
    void deleteResult_data();
    void deleteResult();
    void serialNr_data();
    void serialNr();
    void serialNrInformationBox();
    void serialNrQuestion_data();
    void serialNrQuestion();
    void about();
    void info();
    void germanTexts();
};

namespace {
// Runs the dialog modally; answer acts on it from inside its event loop.
template <class TDialog>
int execWith(TDialog& dialog, const std::function<void(TDialog&)>& answer)
{
    // The timer is parented to the dialog, so it is dropped if the dialog goes away first. With
    // zero delay it fires only once exec has started its loop, which means the dialog is already
    // shown. The answer function is captured by value, so the lambda keeps its own copy.
    QTimer::singleShot(0, &dialog, [&dialog, answer] { answer(dialog); });
    // exec returns the code passed to done, accept or reject, and it blocks until answer or
    // something it triggers closes the dialog.
    return dialog.exec();
}

void click(QWidget& dialog, const char* pszButton)
{
    // findChild searches all descendants by object name. QAbstractButton matches both push buttons
    // and command link buttons.
    auto* pButton = dialog.findChild<QAbstractButton*>(QLatin1String(pszButton));
    // QVERIFY2 returns only from this helper. The caller keeps running, but the failure is
    // recorded with the missing button's name.
    QVERIFY2(pButton, pszButton);
    QTest::mouseClick(pButton, Qt::LeftButton);
}

// Keys go where the user's keys would go: to the widget with the focus.
void press(QWidget& dialog, Qt::Key key)
{
    // Falls back to the dialog itself when no child has focus yet, so the key still reaches the
    // dialog's own key handling.
    QWidget* pFocus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(pFocus, key);
}

void typeSerialNr(QWidget& dialog, const QString& strText)
{
    // Selecting all and then typing replaces the shown value. With an empty text no keys are sent,
    // and the spin box keeps what it showed.
    auto* pSpin = dialog.findChild<QSpinBox*>(QStringLiteral("m_pSpinSerialNr"));
    QVERIFY(pSpin);
    pSpin->selectAll();
    QTest::keyClicks(pSpin, strText);
}
}

void tst_Dialogs::deleteTexts_data()
{
    // Columns hold the serial number given to the constructor and the expected text and
    // description of the delete-selection button.
    QTest::addColumn<int>("serialNr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::newRow("unit 1234") << 1234 << "Delete data for the selected serial number."
                               << "All data, which originate from the Zyvent device with serial number 1234 will be deleted.";
    // Both 0 and -1 lead to the texts for data without a serial number. Only a positive number is
    // put into the description.
    QTest::newRow("no serial number (0)") << 0 << "Delete data of the current selection."
                                          << "All data which have no serial number, will be deleted.";
    QTest::newRow("empty chooser (-1)") << -1 << "Delete data of the current selection."
                                        << "All data which have no serial number, will be deleted.";
}

void tst_Dialogs::deleteTexts()
{
    QFETCH(int, serialNr);
    QFETCH(QString, text);
    QFETCH(QString, description);
    // The dialog is never shown. Its texts and size are read right after construction.
    CDeleteDlg dialog(nullptr, serialNr);
    auto* pButton = dialog.findChild<QCommandLinkButton*>(QStringLiteral("m_pBtnDeleteSelected"));
    QVERIFY(pButton);
    QCOMPARE(pButton->text(), text);
    QCOMPARE(pButton->description(), description);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete Log Data"));
    // This is the size straight after construction, before any show could change it.
    QCOMPARE(dialog.size(), QSize(433, 430));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_pLabel"))->text(),
             QStringLiteral("Please select the desired option."));
}

void tst_Dialogs::deleteResult_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    // The result is the value exec returns: 1 for deleting the selection and 100 for deleting
    // everything. Enter, Escape and closing the window all give 0, the same as Cancel.
    QTest::newRow("Cancel") << "m_pBtnCancel" << 0;
    QTest::newRow("delete the selection") << "m_pBtnDeleteSelected" << 1;
    QTest::newRow("delete all") << "m_pBtnDeleteAll" << 100;
    QTest::newRow("Enter") << "enter" << 0;
    QTest::newRow("Escape") << "escape" << 0;
    QTest::newRow("window closed") << "close" << 0;
}

void tst_Dialogs::deleteResult()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    CDeleteDlg dialog(nullptr, 1234);
    // The action is either a button's object name or one of the three keywords handled below.
    const int nResult = execWith<CDeleteDlg>(dialog, [action](CDeleteDlg& shown) {
        if (action == QLatin1String("enter"))
            press(shown, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            press(shown, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            shown.close();
        else
            click(shown, qPrintable(action));
        // A key or click that did nothing must not leave the test waiting.
        if (shown.isVisible())
            shown.done(-1);
    });
    // A row whose action left the dialog open ends with -1, which matches no expected result.
    QCOMPARE(nResult, result);
}

void tst_Dialogs::serialNr_data()
{
    // Columns: the typed text, the action, whether the dialog is still open after the action,
    // exec's result, and serialNr() afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("serialNr");
    // Rows that type 0 or nothing must be refused: the dialog stays open and one notice is
    // reported.
    QTest::newRow("0 assigned: refused") << "0"
                                         << "m_pBtnWithSerialNr" << true << 0 << 0;
    QTest::newRow("nothing typed, assigned: refused") << ""
                                                      << "m_pBtnWithSerialNr" << true << 0 << 0;
    QTest::newRow("4711 assigned") << "4711"
                                   << "m_pBtnWithSerialNr" << false << 1 << 4711;
    QTest::newRow("4711 and Enter") << "4711"
                                    << "enter" << false << 1 << 4711;
    QTest::newRow("1000000, the largest") << "1000000"
                                          << "m_pBtnWithSerialNr" << false << 1 << 1000000;
    // A number was typed, but the no-serial button still leads to serialNr() 0 with result 1.
    QTest::newRow("4711 typed, imported without") << "4711"
                                                  << "m_pBtnNoSerialNr" << false << 1 << 0;
    // After Cancel or Escape, serialNr() still reports the typed 4711 while exec gives 0.
    QTest::newRow("Cancel") << "4711"
                            << "m_pBtnCancel" << false << 0 << 4711;
    QTest::newRow("Escape") << "4711"
                            << "escape" << false << 0 << 4711;
}

void tst_Dialogs::serialNr()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(bool, stillOpen);
    QFETCH(int, result);
    QFETCH(int, serialNr);
    CSerialNrDlg dialog;
    QStringList notices;
    // Replacing the information box with a collector means a refusal opens no modal box that would
    // block this callback.
    dialog.setInfoBox([&notices](const QString& strText) { notices << strText; });
    bool bOpenAfterAction = false;
    const int nResult = execWith<CSerialNrDlg>(dialog, [&](CSerialNrDlg& shown) {
        typeSerialNr(shown, typed);
        if (action == QLatin1String("enter"))
            press(shown, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            press(shown, Qt::Key_Escape);
        else
            click(shown, qPrintable(action));
        // Recorded before the clean-up click, because clicking Cancel closes the dialog.
        bOpenAfterAction = shown.isVisible();
        if (bOpenAfterAction)
            click(shown, "m_pBtnCancel");
    });
    QCOMPARE(bOpenAfterAction, stillOpen);
    // Exactly one notice is expected when the dialog refused the input, and none otherwise.
    QCOMPARE(notices, stillOpen ? QStringList { "Please enter a valid serial number." } : QStringList());
    // Refused rows leave through Cancel, so their result and number are not the ones under test.
    if (!stillOpen) {
        QCOMPARE(nResult, result);
        QCOMPARE(dialog.serialNr(), serialNr);
    }
}

// The real information box, closed from a zero-timer once it is the modal widget.
void tst_Dialogs::serialNrInformationBox()
{
    // The box's title is expected to equal the application name, so the name must be set before
    // the dialog builds the box.
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect"));
    CSerialNrDlg dialog;
    QString strShown;
    QString strTitle;
    const int nResult = execWith<CSerialNrDlg>(dialog, [&](CSerialNrDlg& shown) {
        // This inner timer is queued before the click. The click opens the box in a nested modal
        // loop, and the timer fires inside that loop and finds the box as the active modal widget.
        // Without it, the click would never return.
        QTimer::singleShot(0, [&] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no box is open, the timer does nothing, strShown stays empty and the comparison
            // below fails.
            if (!pBox)
                return;
            strShown = pBox->text();
            strTitle = pBox->windowTitle();
            pBox->button(QMessageBox::Ok)->click();
        });
        click(shown, "m_pBtnWithSerialNr");
        // The refused dialog is still open after the box closes, so it is left through Cancel.
        if (shown.isVisible())
            click(shown, "m_pBtnCancel");
    });
    QCOMPARE(strShown, QStringLiteral("Please enter a valid serial number."));
    QCOMPARE(strTitle, QStringLiteral("Zyvent-Connect"));
    // The result is 0 because the dialog ended through Cancel.
    QCOMPARE(nResult, 0);
}

void tst_Dialogs::serialNrQuestion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    // The answer is -1 when cancelled, 0 without a serial number, and otherwise the typed number.
    QTest::newRow("cancelled") << "4711"
                               << "m_pBtnCancel" << -1;
    QTest::newRow("without serial number") << "4711"
                                           << "m_pBtnNoSerialNr" << 0;
    QTest::newRow("4711") << "4711"
                          << "m_pBtnWithSerialNr" << 4711;
}

// The import's question asks through the dialog, which has no parent.
void tst_Dialogs::serialNrQuestion()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(int, answer);
    bool bAsked = false;
    // Queued before askSerialNr, which runs the dialog modally, so this fires inside that dialog's
    // loop.
    QTimer::singleShot(0, [&] {
        auto* pDialog = qobject_cast<CSerialNrDlg*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        // Records whether the modal dialog has no parent widget, which is what the slot's comment
        // asks of the question.
        bAsked = pDialog->parentWidget() == nullptr;
        typeSerialNr(*pDialog, typed);
        click(*pDialog, qPrintable(button));
    });
    CSerialNrDlgQuestion question;
    QCOMPARE(question.askSerialNr(), answer);
    // bAsked stays false if the active modal widget was not a CSerialNrDlg or if it had a parent.
    QVERIFY(bAsked);
}

void tst_Dialogs::about()
{
    CAboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Zyvent-Connect"));
    QCOMPARE(dialog.size(), QSize(490, 300));
    auto* pVersion = dialog.findChild<QLabel*>(QStringLiteral("labelVersion"));
    QVERIFY(pVersion);
    QTextDocument document;
    document.setHtml(pVersion->text());
    // The label holds rich text. Converting it through a QTextDocument lets the comparison ignore
    // the markup but keep the spacing.
    QCOMPARE(document.toPlainText(), QStringLiteral("Zyvent-Connect    2.25 "));
    auto* pPicture = dialog.findChild<QLabel*>(QStringLiteral("label_4"));
    // This overload returns the pixmap by value; a null pixmap means no picture was set on the
    // label.
    QVERIFY(pPicture && !pPicture->pixmap(Qt::ReturnByValue).isNull());
    // Both labels must open their links themselves rather than leave it to the dialog.
    for (const char* pszLink : { "label", "label_2" })
        QVERIFY(dialog.findChild<QLabel*>(QLatin1String(pszLink))->openExternalLinks());
    const int nResult = execWith<CAboutDialog>(dialog, [](CAboutDialog& shown) {
        shown.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Close)->click();
    });
    // The Close button of a QDialogButtonBox has the reject role, so exec returns Rejected.
    QCOMPARE(nResult, int(QDialog::Rejected));
}

void tst_Dialogs::info()
{
    // The message contains markup and a link, which is why the label is checked for rich text and
    // external links.
    const QString strMessage = QStringLiteral("No sensor.<br>See <a href=\"https://www.orvelle.example\">here</a>.");
    InfoDialog dialog(strMessage);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
    // Equal minimum and maximum sizes fix the dialog at 400 by 200.
    QCOMPARE(dialog.minimumSize(), QSize(400, 200));
    QCOMPARE(dialog.maximumSize(), QSize(400, 200));
    QVERIFY(!dialog.parentWidget());
    // Takes the first QLabel found, which the dialog is expected to use for the message.
    auto* pLabel = dialog.findChild<QLabel*>();
    QVERIFY(pLabel);
    QCOMPARE(pLabel->text(), strMessage);
    QCOMPARE(pLabel->textFormat(), Qt::RichText);
    QVERIFY(pLabel->wordWrap());
    QVERIFY(pLabel->openExternalLinks());
}

// The forms translate in their classes' contexts from the compiled-in file.
void tst_Dialogs::germanTexts()
{
    QTranslator translator;
    // The ":/" prefix loads from the compiled-in resources. load returns false if the file is
    // missing or unreadable.
    QVERIFY(translator.load(QStringLiteral(":/Orvelle-connect_de.qm")));
    QCoreApplication::installTranslator(&translator);
    CDeleteDlg deleteDialog(nullptr, 1234);
    CSerialNrDlg serialDialog;
    CAboutDialog aboutDialog;
    // The translator is removed before comparing. Texts translated during construction stay
    // translated, which shows the forms translate only when built.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(deleteDialog.windowTitle(), QStringLiteral("Log-Daten löschen"));
    // The serial number 1234 is also substituted into the translated description.
    QCOMPARE(deleteDialog.findChild<QCommandLinkButton*>(QStringLiteral("m_pBtnDeleteSelected"))->description(),
             QStringLiteral("Alle Daten, die vom Zyvent Gerät mit der Seriennummer 1234 stammen, werden gelöscht."));
    QCOMPARE(serialDialog.windowTitle(), QStringLiteral("CSV-Datei importieren"));
    QCOMPARE(aboutDialog.windowTitle(), QStringLiteral("Über Zyvent-Connect"));
}

// QTEST_MAIN creates the application object and runs every private slot in declaration order.
QTEST_MAIN(tst_Dialogs)
#include "tst_Dialogs.moc"
