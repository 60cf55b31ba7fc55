/*
 * Tests CDetailedInfoTab and CDetailedInfoTab70 through their child widgets, which are looked up
 * by object name. Helpers read a field's text from whichever line edit, radio button or label
 * carries that name, and list the checked radio buttons of a group box. Value sets are built with
 * CPrimLogBuilder or CPrimLogBuilder70 and passed to setCurrentValues. Most tests first show a
 * different set, so a field or check left over from the previous call would make the comparison
 * fail. The static text conversions for room area and second-room extract are tested directly,
 * without a tab.
 */
#include "CurrentValueRecords.h"
#include "DetailedInfoTab.h"
#include "DetailedInfoTab70.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using F = SPrimLogEntry;
using F70 = SPrimLogEntry_70;

namespace {

// Aborts the whole run with qFatal instead of returning null, so a renamed widget is reported by
// its name rather than crashing on a later dereference.
template <typename T>
T* child(QWidget& tab, const char* pszName)
{
    T* p = tab.findChild<T*>(QLatin1String(pszName));
    if (!p)
        qFatal("no widget %s", pszName);
    return p;
}

// Tries line edit, then radio button, then label, so a line edit wins if two widgets share a name;
// a name matching none of them ends in child's qFatal.
QString text(QWidget& tab, const char* pszName)
{
    if (auto* pEdit = tab.findChild<QLineEdit*>(QLatin1String(pszName)))
        return pEdit->text();
    if (auto* pRadio = tab.findChild<QRadioButton*>(QLatin1String(pszName)))
        return pRadio->text();
    return child<QLabel>(tab, pszName)->text();
}

// The checked radio buttons of a group, by object name.
QStringList checked(QWidget& tab, const char* pszGroup)
{
    QStringList names;
    // findChildren searches recursively, so buttons inside nested widgets of the group count too.
    for (QRadioButton* pRadio : child<QGroupBox>(tab, pszGroup)->findChildren<QRadioButton*>()) {
        if (pRadio->isChecked())
            names << pRadio->objectName();
    }
    // Sorting makes the result independent of child order; a group with nothing checked yields an
    // empty list, which is what the "none" rows expect.
    names.sort();
    return names;
}

// Board version 3.2, software version 2.25, operation hours 18000 and filter hours 3000 are fixed
// so fieldsOfAValueSet can check them; the serial number defaults to 4711, and deicing is off
// unless a test passes true.
void show100(CDetailedInfoTab& tab, const CFanValues& values, int nSerialNr = 4711, bool bDeicing = false)
{
    tab.setCurrentValues(values, nSerialNr, QStringLiteral("3.2"), QStringLiteral("2.25"), 18000, 3000, bDeicing);
}

} // namespace

// The detailed information pages: texts bound from the dictionary by widget
// name, every field of a value set, program and reduction buttons.
class tst_DetailedInfoTab : public QObject
{
    Q_OBJECT

private slots:
    void textsComeFromTheDictionary();
    void roomArea_data();
    void roomArea();
    void secondRoomExtract_data();
    void secondRoomExtract();
    void serialNumber_data();
    void serialNumber();
    void fieldsOfAValueSet();
    void program_data();
    void program();
    void reductionReason_data();
    void reductionReason();
    void deicingHighlight_data();
    void deicingHighlight();
    void family70Program_data();
    void family70Program();
    void family70Rows();
    void filterFullFlags_data();
    void filterFullFlags();
};

void tst_DetailedInfoTab::textsComeFromTheDictionary()
{
    CDetailedInfoTab tab;
    QCOMPARE(tab.title(), QStringLiteral("Detailed information"));
    // An invalid minimum size hint means the tab imposes no minimum size of its own on its
    // container.
    QVERIFY(!tab.minimumSizeHint().isValid());
    QCOMPARE(child<QGroupBox>(tab, "GroupBoxProgram")->title(), QStringLiteral("Program"));
    QCOMPARE(child<QGroupBox>(tab, "GroupBoxReduction")->title(), QStringLiteral("Reduction (mini)"));

    // Pairs of object name and expected text; text() picks the widget type, so labels and radio
    // buttons are checked in one loop.
    const struct
    {
        const char* name;
        const char* text;
    } bound[] = {
        { "LabelOperationMode", "Operation mode:" },
        { "LabelOperationMode_Abbr", "(OM)" },
        { "LabelRoomArea", "Room area (minimal ventilation):" },
        { "LabelRoomArea_Unit", "m²" },
        { "LabelFanSupplyRPM_Unit", "1/min" },
        { "LabelSerialNumber_Abbr", "(SNR)" },
        { "RadioMinAir", "Minimum Ventilation" },
        { "LabelMinAir_Abbr", "(mve)" },
        { "RadioVenCO2", "CO2 Reduction" },
        { "RadioDefrostBypass", "Defrosting" },
        { "LabelSupplyCondensing_Abbr", "(win)" },
        { "RadioMinTOut", "Outside temperature below -22°C" },
        // No dictionary key: the form's own texts, without the placeholder mark.
        { "LabelMinimumVentilation", "Minimum Ventilation" },
        { "LabelMinimumVentilation_Abbr", "(MV)" },
        { "LabelMinimumVentilation_Unit", "m³/h" },
    };
    // fromUtf8 because the expected texts hold ², ³ and ° written as UTF-8 in the source.
    for (const auto& b : bound)
        QCOMPARE(text(tab, b.name), QString::fromUtf8(b.text));

    // Before the first value set: empty fields, no button checked.
    QCOMPARE(text(tab, "EditSerialNumber"), QString());
    QCOMPARE(checked(tab, "GroupBoxProgram"), QStringList());
    QCOMPARE(checked(tab, "GroupBoxReduction"), QStringList());
    // Display widgets are disabled, so neither a value nor a program button can be changed by
    // hand.
    QVERIFY(!child<QLineEdit>(tab, "EditOperationMode")->isEnabled());
    QVERIFY(!child<QRadioButton>(tab, "RadioCool")->isEnabled());
}

void tst_DetailedInfoTab::roomArea_data()
{
    // Values below 10 are shown in parentheses with m³/h as unit, and 10 and above as a plain area
    // in m²; 1 and 2 become 40 and 60, while 5 and 9 are shown as they are.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit");
    QTest::newRow("1 stands for 40 m³/h") << 1 << "(40)"
                                          << "m³/h";
    QTest::newRow("2 stands for 60 m³/h") << 2 << "(60)"
                                          << "m³/h";
    QTest::newRow("5") << 5 << "(5)"
                       << "m³/h";
    QTest::newRow("9") << 9 << "(9)"
                       << "m³/h";
    QTest::newRow("10 is an area") << 10 << "10"
                                   << "m²";
    QTest::newRow("75") << 75 << "75"
                        << "m²";
}

void tst_DetailedInfoTab::roomArea()
{
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QString, unit);
    // roomAreaText returns the unit through this pointer; strUnit starts empty, so every row
    // proves the unit is set.
    QString strUnit;
    QCOMPARE(CDetailedInfoTab::roomAreaText(value, &strUnit), shown);
    QCOMPARE(strUnit, unit);
}

void tst_DetailedInfoTab::secondRoomExtract_data()
{
    // Only 90 is translated, to 100; its neighbours 89 and 91, and 0, pass through unchanged.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("89") << 89 << "89";
    QTest::newRow("90 is the top step, 100") << 90 << "100";
    QTest::newRow("91") << 91 << "91";
    QTest::newRow("0") << 0 << "0";
}

void tst_DetailedInfoTab::secondRoomExtract()
{
    QFETCH(int, value);
    QFETCH(QString, shown);
    QCOMPARE(CDetailedInfoTab::secondRoomExtractText(value), shown);
}

void tst_DetailedInfoTab::serialNumber_data()
{
    QTest::addColumn<int>("serialNr");
    QTest::addColumn<QString>("shown");
    // Negative numbers leave the field empty, while 0 counts as a real serial number and is shown.
    QTest::newRow("unknown, -1") << -1 << "";
    QTest::newRow("-4711") << -4711 << "";
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("4711") << 4711 << "4711";
}

void tst_DetailedInfoTab::serialNumber()
{
    QFETCH(int, serialNr);
    QFETCH(QString, shown);
    CDetailedInfoTab tab;
    // A valid number is shown first, so an empty expected text proves the field is cleared rather
    // than never filled.
    show100(tab, CFanValues(), 1234);
    show100(tab, CFanValues(), serialNr);
    QCOMPARE(text(tab, "EditSerialNumber"), shown);

    // The 70 tab must follow the same rule for the same numbers.
    CDetailedInfoTab70 tab70;
    tab70.setCurrentValues(CFanValues70(), serialNr, QString(), QString(), 0, 0, false);
    QCOMPARE(text(tab70, "EditSerialNumber"), shown);
}

void tst_DetailedInfoTab::fieldsOfAValueSet()
{
    CDetailedInfoTab tab;
    // Room-area code 6 is the flow code 1, 2nd-room step 3 is 90 m³/h.
    show100(tab, CPrimLogBuilder().set(F::F_ComfortLevel, 2).set(F::F_RoomArea, 6).set(F::F_SecondRoomFlowStep, 3).set(F::F_Deicing, 1).set(F::F_FanSpeedA, 1640).set(F::F_FanSpeedB, 1710).set(F::F_DIPSwitch2, 2).values());
    QCOMPARE(text(tab, "EditOperationMode"), QStringLiteral("Comfort"));
    // Comfort level is shown one higher than stored: 2 becomes 3.
    QCOMPARE(text(tab, "EditComfortLevel"), QStringLiteral("3"));
    QCOMPARE(text(tab, "EditRoomArea"), QStringLiteral("(40)"));
    QCOMPARE(text(tab, "LabelRoomArea_Unit"), QStringLiteral("m³/h"));
    QCOMPARE(text(tab, "EditMax2ndRoomExtract"), QStringLiteral("100"));
    QVERIFY(child<QCheckBox>(tab, "CheckBoxDeicing")->isChecked());
    QCOMPARE(text(tab, "EditBoardVersion"), QStringLiteral("3.2"));
    QCOMPARE(text(tab, "EditSoftwareVersion"), QStringLiteral("2.25"));
    // Fan speed A fills the extract field and fan speed B the supply field.
    QCOMPARE(text(tab, "EditFanExtractRPM"), QStringLiteral("1640"));
    QCOMPARE(text(tab, "EditFanSupplyRPM"), QStringLiteral("1710"));
    QCOMPARE(text(tab, "EditOperationHours"), QStringLiteral("18000"));
    QCOMPARE(text(tab, "EditFilterHours"), QStringLiteral("3000"));
    QCOMPARE(text(tab, "EditMinimumVentilation"), QStringLiteral("50"));

    // The next set rewrites every field: room-area code 0 is 20 m².
    show100(tab, CPrimLogBuilder().set(F::F_RoomArea, 0).set(F::F_SecondRoomFlowStep, 1).values());
    QCOMPARE(text(tab, "EditRoomArea"), QStringLiteral("20"));
    QCOMPARE(text(tab, "LabelRoomArea_Unit"), QStringLiteral("m²"));
    // Second-room step 1 is shown as 30.
    QCOMPARE(text(tab, "EditMax2ndRoomExtract"), QStringLiteral("30"));
    QVERIFY(!child<QCheckBox>(tab, "CheckBoxDeicing")->isChecked());
    QCOMPARE(text(tab, "EditMinimumVentilation"), QStringLiteral("Off"));
}

void tst_DetailedInfoTab::program_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("radio");
    // Codes 0 to 4 each check one program button; 5 and 7 check none in this group.
    QTest::newRow("0 minimum ventilation") << 0 << "RadioMinAir";
    QTest::newRow("1 relative dehumidification") << 1 << "RadioRelDry";
    QTest::newRow("2 absolute dehumidification") << 2 << "RadioAbsDry";
    QTest::newRow("3 cooling") << 3 << "RadioCool";
    QTest::newRow("4 CO2") << 4 << "RadioVenCO2";
    QTest::newRow("5 none") << 5 << "";
    QTest::newRow("7 none") << 7 << "";
}

void tst_DetailedInfoTab::program()
{
    QFETCH(int, code);
    QFETCH(QString, radio);
    const QStringList expected = radio.isEmpty() ? QStringList() : QStringList { radio };
    CDetailedInfoTab tab;
    // From every other program (and from none), so a left-over check would show.
    for (int before : { 0, 1, 2, 3, 4, 6 }) {
        show100(tab, CPrimLogBuilder().set(F::F_Reason, before).values());
        show100(tab, CPrimLogBuilder().set(F::F_Reason, code).values());
        QCOMPARE(checked(tab, "GroupBoxProgram"), expected);
    }
}

void tst_DetailedInfoTab::reductionReason_data()
{
    QTest::addColumn<int>("programCode");
    QTest::addColumn<int>("defrostCode");
    QTest::addColumn<QString>("radio");
    // For programs 5, 6 and 7 the button comes from the program code, otherwise from the defrost
    // code; defrost 1 and 2 both check the defrosting button, and 3 checks none. The program code
    // takes precedence: program 7 with defrost 1 checks only the humidity input.
    QTest::newRow("program 6: outside below -22") << 6 << 0 << "RadioMinTOut";
    QTest::newRow("program 7: humidity input") << 7 << 1 << "RadioHumInput";
    QTest::newRow("program 5: water insertion") << 5 << 2 << "RadioSupplyCondensing";
    QTest::newRow("defrost bypass") << 0 << 1 << "RadioDefrostBypass";
    QTest::newRow("defrost supply checks defrosting") << 0 << 2 << "RadioDefrostBypass";
    QTest::newRow("none") << 0 << 0 << "";
    QTest::newRow("defrost code 3: none") << 1 << 3 << "";
}

void tst_DetailedInfoTab::reductionReason()
{
    QFETCH(int, programCode);
    QFETCH(int, defrostCode);
    QFETCH(QString, radio);
    const QStringList expected = radio.isEmpty() ? QStringList() : QStringList { radio };
    CDetailedInfoTab tab;
    // The starting states cover each reduction button and the empty state, each followed by the
    // row's values.
    const int before[][2] = { { 6, 0 }, { 7, 0 }, { 5, 0 }, { 0, 1 }, { 0, 0 } };
    for (const auto& b : before) {
        show100(tab, CPrimLogBuilder().set(F::F_Reason, b[0]).set(F::F_Defrost, b[1]).values());
        show100(tab, CPrimLogBuilder().set(F::F_Reason, programCode).set(F::F_Defrost, defrostCode).values());
        QCOMPARE(checked(tab, "GroupBoxReduction"), expected);
    }
}

void tst_DetailedInfoTab::deicingHighlight_data()
{
    QTest::addColumn<bool>("deicing");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<bool>("highlighted");
    // With deicing configured, the outside-temperature row is relabelled and the reduction group's
    // title is highlighted by a style sheet; otherwise the style sheet stays empty.
    QTest::newRow("configured") << true << "Deicing outer wall"
                                << "(dow)" << true;
    QTest::newRow("not configured") << false << "Outside temperature below -22°C"
                                    << "(otb)" << false;
}

void tst_DetailedInfoTab::deicingHighlight()
{
    QFETCH(bool, deicing);
    QFETCH(QString, row);
    QFETCH(QString, abbreviation);
    QFETCH(bool, highlighted);
    CDetailedInfoTab tab;
    // The opposite deicing flag comes first, so both the relabelling and the highlight must follow
    // the second call.
    show100(tab, CFanValues(), 1, !deicing);
    show100(tab, CPrimLogBuilder().set(F::F_Reason, 6).values(), 1, deicing);
    QCOMPARE(text(tab, "RadioMinTOut"), row);
    QCOMPARE(text(tab, "LabelMinTOut_Abbr"), abbreviation);
    QVERIFY(child<QRadioButton>(tab, "RadioMinTOut")->isChecked());
    const QString strStyle = child<QGroupBox>(tab, "GroupBoxReduction")->styleSheet();
    QCOMPARE(strStyle.contains(QStringLiteral("QGroupBox::title")), highlighted);
    QCOMPARE(strStyle.isEmpty(), !highlighted);
}

void tst_DetailedInfoTab::family70Program_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("inputs");
    // In the 70 family, codes 5 to 7 go to the reduction group, with 7 checking both inputs; there
    // RadioMinTOut carries the CO2 input, as family70Rows shows.
    QTest::newRow("0 minimum ventilation") << 0 << QStringList { "RadioMinAir" } << QStringList();
    QTest::newRow("4 CO2 reduction") << 4 << QStringList { "RadioVenCO2" } << QStringList();
    QTest::newRow("5 humidity input") << 5 << QStringList() << QStringList { "RadioHumInput" };
    QTest::newRow("6 CO2 input") << 6 << QStringList() << QStringList { "RadioMinTOut" };
    QTest::newRow("7 CO2 and humidity input: both") << 7 << QStringList()
                                                    << QStringList { "RadioHumInput", "RadioMinTOut" };
    QTest::newRow("8 none") << 8 << QStringList() << QStringList();
}

void tst_DetailedInfoTab::family70Program()
{
    QFETCH(int, code);
    QFETCH(QStringList, program);
    QFETCH(QStringList, inputs);
    CDetailedInfoTab70 tab;
    // Each starting code, in and out of both groups, precedes the row's code, so stale checks in
    // either group would show.
    for (int before : { 0, 2, 5, 6, 7, 9 }) {
        tab.setCurrentValues(CPrimLogBuilder70().set(F70::F_Reason, before).values(), 1, QString(), QString(), 0, 0,
                             false);
        tab.setCurrentValues(CPrimLogBuilder70().set(F70::F_Reason, code).values(), 1, QString(), QString(), 0, 0,
                             false);
        QCOMPARE(checked(tab, "GroupBoxProgram"), program);
        QCOMPARE(checked(tab, "GroupBoxReduction"), inputs);
    }
}

void tst_DetailedInfoTab::family70Rows()
{
    CDetailedInfoTab70 tab;
    // Shown and exposed first, because isVisible is false for every child of a hidden window,
    // which would let the hidden-row checks pass on their own.
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Rows with no counterpart in the 70 family are hidden; the extract RPM row stays and is
    // relabelled as the single fan speed.
    for (const char* name : { "LabelFanSupplyRPM", "EditFanSupplyRPM", "CheckBoxDeicing", "EditMax2ndRoomExtract",
                              "LabelMinimumVentilation_Unit", "EditFilterHours", "RadioDefrostBypass",
                              "LabelSupplyCondensing_Abbr" })
        QVERIFY2(!child<QWidget>(tab, name)->isVisible(), name);
    QVERIFY(child<QWidget>(tab, "EditFanExtractRPM")->isVisible());
    QCOMPARE(text(tab, "LabelFanExtractRPM"), QStringLiteral("Fan Speed:"));
    QCOMPARE(text(tab, "LabelFanExtractRPM_Abbr"), QStringLiteral("(FS)"));
    QCOMPARE(text(tab, "RadioMinTOut"), QStringLiteral("CO2 Input"));
    QCOMPARE(text(tab, "LabelMinTOut_Abbr"), QStringLiteral("(CO2in)"));

    // Room area as a plain number; the unit label keeps the dictionary's unit.
    tab.setCurrentValues(CPrimLogBuilder70().set(F70::F_RoomArea, 2).set(F70::F_FanRPM70, 1250).set(F70::F_ComfortLevel, 3).values(),
                         7001, QStringLiteral("1.4"), QStringLiteral("1.12"), 9120, 55, true);
    // Room area 2 is shown as 35 with the unit left at m², comfort level 3 shows as 4, and the
    // filter hours argument 55 does not appear because its row is hidden.
    QCOMPARE(text(tab, "EditRoomArea"), QStringLiteral("35"));
    QCOMPARE(text(tab, "LabelRoomArea_Unit"), QStringLiteral("m²"));
    QCOMPARE(text(tab, "EditFanExtractRPM"), QStringLiteral("1250"));
    QCOMPARE(text(tab, "EditComfortLevel"), QStringLiteral("4"));
    QCOMPARE(text(tab, "EditOperationHours"), QStringLiteral("9120"));
    QCOMPARE(text(tab, "EditFilterHours"), QString());
    QCOMPARE(text(tab, "EditOperationMode"), QStringLiteral("Auto"));
}

// The filter-full flags the 100 family sends with every poll: one box each,
// labelled by the form (the dictionary has no description for them) and
// rewritten by every value set; the plus family has no such flags.
void tst_DetailedInfoTab::filterFullFlags_data()
{
    QTest::addColumn<bool>("supplyFull");
    QTest::addColumn<bool>("extractFull");
    QTest::newRow("neither") << false << false;
    QTest::newRow("supply only") << true << false;
    QTest::newRow("extract only") << false << true;
    QTest::newRow("both") << true << true;
}

void tst_DetailedInfoTab::filterFullFlags()
{
    QFETCH(bool, supplyFull);
    QFETCH(bool, extractFull);
    CDetailedInfoTab tab;
    QCOMPARE(text(tab, "LabelFilterSupplyFull"), QStringLiteral("Supply air filter full:"));
    QCOMPARE(text(tab, "LabelFilterSupplyFull_Abbr"), QStringLiteral("(FSF)"));
    QCOMPARE(text(tab, "LabelFilterExtractFull"), QStringLiteral("Extract air filter full:"));
    QCOMPARE(text(tab, "LabelFilterExtractFull_Abbr"), QStringLiteral("(FEF)"));

    // The opposite set first: each box must follow the flag of its own filter.
    show100(tab, CPrimLogBuilder().set(F::F_FilterSupplyFull, !supplyFull).set(F::F_FilterExtractFull, !extractFull).values());
    show100(tab, CPrimLogBuilder().set(F::F_FilterSupplyFull, supplyFull).set(F::F_FilterExtractFull, extractFull).values());
    QCOMPARE(child<QCheckBox>(tab, "CheckBoxFilterSupplyFull")->isChecked(), supplyFull);
    QCOMPARE(child<QCheckBox>(tab, "CheckBoxFilterExtractFull")->isChecked(), extractFull);
    // The boxes only display the flags; like the other fields, they are disabled.
    QVERIFY(!child<QCheckBox>(tab, "CheckBoxFilterSupplyFull")->isEnabled());

    CDetailedInfoTab70 tab70;
    // Exposed for the same reason as in family70Rows, so the hidden-widget checks mean something.
    tab70.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab70));
    for (const char* name : { "LabelFilterSupplyFull", "CheckBoxFilterSupplyFull", "LabelFilterExtractFull_Abbr",
                              "CheckBoxFilterExtractFull" })
        QVERIFY2(!child<QWidget>(tab70, name)->isVisible(), name);
}

// QTEST_MAIN provides the application object needed to create and show the tab widgets.
QTEST_MAIN(tst_DetailedInfoTab)
#include "tst_DetailedInfoTab.moc"
