/*
 * Drives CGraphicsCurvePicker through its two tables and arrow buttons, found by object name, the
 * way a user would. init builds a fresh picker before each test function and each data row, and
 * cleanup deletes it. A row's field number is read from the Qt::UserRole data of its first cell,
 * so the helpers compare field lists rather than texts. The tests check which fields each family
 * offers and in what order, measured against CCurvePickerRules. They also check the add and remove
 * signals, which rows stay enabled once two units are picked, and where a removed field goes back
 * to.
 */
#include "CurvePickerRules.h"
#include "DataDict.h"
#include "GraphicsCurvePicker.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {
int fieldOfRow(const QTableWidget* pTable, int nRow)
{
    // Column 0 carries the field number under Qt::UserRole. The item must exist, so nRow must be
    // below rowCount.
    return pTable->item(nRow, 0)->data(Qt::UserRole).toInt();
}

QList<int> fieldsOf(const QTableWidget* pTable)
{
    QList<int> fields;
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow)
        fields << fieldOfRow(pTable, nRow);
    return fields;
}

QString unitOf(int nField)
{
    // The unit text comes from the data dictionary's singleton and is used to group rows by unit.
    return CDataDict::instance()->text(nField, CDataDict::TextUnit);
}
}

// The curve picker as the user drives it: offered fields, their order, the
// buttons, and the fields that a third unit would need.
class tst_GraphicsCurvePicker : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no picks carry over between tests.
    void init();
    void cleanup();
    void offersTheFamilysCurveFieldsByUnit_data();
    void offersTheFamilysCurveFieldsByUnit();
    void rowsShowDescriptionUnitAndTooltip();
    void buttonsStartDisabled();
    void addMovesTheCurrentFieldAndSignals();
    void secondUnitDisablesEveryThirdRemovingItEnables();
    void twoFieldsOfOneUnitKeepEverythingEnabled();
    void removedFieldReturnsToItsSortedPlace();
    void selectedOrderIsTheOrderOfAdding();
    void nothingHappensWithoutACurrentRow();

private:
    void pick(int nField);
    void unpick(int nField);
    int availRow(int nField) const;

    // Owned by the test, since it has no parent. The four pointers below are its children and die
    // with it.
    CGraphicsCurvePicker* m_pPicker = nullptr;
    QTableWidget* m_pAvail = nullptr;
    QTableWidget* m_pPicked = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
};

void tst_GraphicsCurvePicker::init()
{
    // Created without a parent, so cleanup must delete it.
    m_pPicker = new CGraphicsCurvePicker;
    m_pPicker->resize(700, 260);
    m_pAvail = m_pPicker->findChild<QTableWidget*>("m_pTableAvail");
    m_pPicked = m_pPicker->findChild<QTableWidget*>("m_pTablePicked");
    m_pAdd = m_pPicker->findChild<QPushButton*>("m_pPushAdd");
    m_pRemove = m_pPicker->findChild<QPushButton*>("m_pPushRemove");
    // If any of the four object names changes, every test fails here.
    QVERIFY(m_pAvail && m_pPicked && m_pAdd && m_pRemove);
}

void tst_GraphicsCurvePicker::cleanup()
{
    delete m_pPicker;
}

int tst_GraphicsCurvePicker::availRow(int nField) const
{
    // Linear search over the available table. It returns -1 when the field is not offered, for
    // example after it has been added.
    for (int nRow = 0; nRow < m_pAvail->rowCount(); ++nRow) {
        if (fieldOfRow(m_pAvail, nRow) == nField)
            return nRow;
    }
    return -1;
}

// As the user does it: click the field's row, then "->".
void tst_GraphicsCurvePicker::pick(int nField)
{
    const int nRow = availRow(nField);
    QVERIFY(nRow >= 0);
    // Making the row current is what enables the add button; the next check relies on that.
    m_pAvail->setCurrentCell(nRow, 0);
    QVERIFY(m_pAdd->isEnabled());
    QTest::mouseClick(m_pAdd, Qt::LeftButton);
}

void tst_GraphicsCurvePicker::unpick(int nField)
{
    // A field's row in the picked table equals its index in selectedFields(), because both follow
    // the order of adding.
    const int nRow = m_pPicker->selectedFields().indexOf(nField);
    QVERIFY(nRow >= 0);
    m_pPicked->setCurrentCell(nRow, 0);
    QVERIFY(m_pRemove->isEnabled());
    QTest::mouseClick(m_pRemove, Qt::LeftButton);
}

void tst_GraphicsCurvePicker::offersTheFamilysCurveFieldsByUnit_data()
{
    // false selects the 100 family and true the 70 family. The expected lists are in ascending
    // field order.
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QList<int>>("fields");
    QTest::newRow("100 family") << false
                                << QList<int> { 34, 35, 36, 37, 39, 41, 42, 43, 47, 49, 50,
                                                51, 52, 53, 61, 84, 85, 86, 87, 88, 89 };
    QTest::newRow("70 family") << true << QList<int> { 33, 36, 37, 38, 39, 42, 44, 45, 87, 88, 89 };
}

void tst_GraphicsCurvePicker::offersTheFamilysCurveFieldsByUnit()
{
    QFETCH(bool, family70);
    QFETCH(QList<int>, fields);
    m_pPicker->fillAvailable(family70);
    QList<int> offered = fieldsOf(m_pAvail);
    QList<int> sorted = offered;
    // Sorting a copy tests which fields are offered, independent of the order in which they are
    // shown.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, fields);
    // Rows in the order of unit, then description; all °C rows together.
    QList<int> expected = fields;
    // stable_sort with the picker's own comparator gives the exact row order expected, with ties
    // kept in ascending field order.
    std::stable_sort(expected.begin(), expected.end(), CCurvePickerRules::lessThan);
    QCOMPARE(offered, expected);
    QStringList units;
    // Each unit must appear in one run. Starting a new run with a unit already seen fails and
    // names that unit.
    for (int nField : offered) {
        if (units.isEmpty() || units.last() != unitOf(nField)) {
            QVERIFY2(!units.contains(unitOf(nField)), qPrintable(unitOf(nField)));
            units << unitOf(nField);
        }
    }
    // Hidden column 2 holds the sort key, and the header's sort indicator is on that column.
    QVERIFY(m_pAvail->isColumnHidden(2));
    QCOMPARE(m_pAvail->horizontalHeader()->sortIndicatorSection(), 2);
    QCOMPARE(m_pAvail->horizontalHeader()->objectName(), QStringLiteral("horzHeader"));
    // Filling the available table picks nothing.
    QVERIFY(m_pPicker->selectedFields().isEmpty());
}

void tst_GraphicsCurvePicker::rowsShowDescriptionUnitAndTooltip()
{
    m_pPicker->fillAvailable(false);
    const int nRow = availRow(DDF_ExtractTemp);
    const CDataDict* pDict = CDataDict::instance();
    QCOMPARE(m_pAvail->item(nRow, 0)->text(), pDict->text(DDF_ExtractTemp, CDataDict::TextDescription));
    QCOMPARE(m_pAvail->item(nRow, 0)->toolTip(),
             pDict->text(DDF_ExtractTemp, CDataDict::TextDescription) + " ("
                 + pDict->text(DDF_ExtractTemp, CDataDict::TextAbbreviation) + ")");
    QCOMPARE(m_pAvail->item(nRow, 1)->text(), QStringLiteral("°C"));
    // The sort key is the unit followed by the description, for example "°C" plus the extract
    // temperature's description.
    QCOMPARE(m_pAvail->item(nRow, 2)->text(), "°C" + pDict->text(DDF_ExtractTemp, CDataDict::TextDescription));
    // The picked table has only description and unit columns, with no sort key.
    QCOMPARE(m_pPicked->columnCount(), 2);
}

void tst_GraphicsCurvePicker::buttonsStartDisabled()
{
    // Before any fill there is no current row, so neither arrow is usable.
    QVERIFY(!m_pAdd->isEnabled());
    QVERIFY(!m_pRemove->isEnabled());
}

void tst_GraphicsCurvePicker::addMovesTheCurrentFieldAndSignals()
{
    m_pPicker->fillAvailable(false);
    // The spy records each curveAdded emission. Its first argument is the field number.
    QSignalSpy added(m_pPicker, &CGraphicsCurvePicker::curveAdded);
    const int nRows = m_pAvail->rowCount();
    pick(DDF_ExtractTemp);
    QCOMPARE(added.size(), 1);
    // added.first() is the argument list of the first emission, and first() in it is the field.
    QCOMPARE(added.first().first().toInt(), int(DDF_ExtractTemp));
    // The field leaves the available table: one row fewer, and availRow gives -1.
    QCOMPARE(m_pAvail->rowCount(), nRows - 1);
    QCOMPARE(availRow(DDF_ExtractTemp), -1);
    QCOMPARE(m_pPicker->selectedFields(), QList<int> { DDF_ExtractTemp });
    // The moved field is current in the selected list, ready for "<-".
    QCOMPARE(m_pPicked->currentRow(), 0);
    QVERIFY(m_pRemove->isEnabled());
}

void tst_GraphicsCurvePicker::secondUnitDisablesEveryThirdRemovingItEnables()
{
    // After one °C field and one ppm field are picked, only rows of those two units may stay
    // enabled.
    m_pPicker->fillAvailable(false);
    QSignalSpy removed(m_pPicker, &CGraphicsCurvePicker::curveRemoved);
    pick(DDF_ExtractTemp);
    pick(DDF_CO2);
    for (int nRow = 0; nRow < m_pAvail->rowCount(); ++nRow) {
        const QString strUnit = m_pAvail->item(nRow, 1)->text();
        const bool bEnabled = m_pAvail->item(nRow, 0)->flags() & Qt::ItemIsEnabled;
        // A row is enabled exactly when its unit is one of the two already picked.
        QCOMPARE(bEnabled, strUnit == "°C" || strUnit == "ppm");
        // Only the first cell carries the state.
        QVERIFY(m_pAvail->item(nRow, 1)->flags() & Qt::ItemIsEnabled);
    }
    // A disabled current row cannot be added.
    const int nHumidity = availRow(DDF_ExtractHum);
    // The current cell is in column 1, yet the row still counts as disabled, because its state is
    // taken from column 0.
    m_pAvail->setCurrentCell(nHumidity, 1);
    QVERIFY(!m_pAdd->isEnabled());
    // Clicking a disabled button has no effect, so the selection keeps its two fields.
    QTest::mouseClick(m_pAdd, Qt::LeftButton);
    QCOMPARE(m_pPicker->selectedFields(), (QList<int> { DDF_ExtractTemp, DDF_CO2 }));

    // Removing the only ppm field leaves one unit picked, so every row becomes enabled again.
    unpick(DDF_CO2);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toInt(), int(DDF_CO2));
    for (int nRow = 0; nRow < m_pAvail->rowCount(); ++nRow)
        QVERIFY(m_pAvail->item(nRow, 0)->flags() & Qt::ItemIsEnabled);
}

void tst_GraphicsCurvePicker::twoFieldsOfOneUnitKeepEverythingEnabled()
{
    m_pPicker->fillAvailable(false);
    pick(DDF_ExtractTemp);
    // Two fields of one unit use only one unit, so no third unit is in reach and nothing is
    // disabled.
    pick(DDF_OutdoorTemp);
    for (int nRow = 0; nRow < m_pAvail->rowCount(); ++nRow)
        QVERIFY(m_pAvail->item(nRow, 0)->flags() & Qt::ItemIsEnabled);
}

void tst_GraphicsCurvePicker::removedFieldReturnsToItsSortedPlace()
{
    m_pPicker->fillAvailable(false);
    // Snapshot of the full sorted order before anything is picked.
    const QList<int> before = fieldsOf(m_pAvail);
    pick(DDF_ExtractTemp);
    pick(DDF_Pressure);
    unpick(DDF_ExtractTemp);
    QList<int> expected = before;
    // Pressure is still picked, so the expected list lacks only that field. ExtractTemp must be
    // back at its original position.
    expected.removeOne(DDF_Pressure);
    QCOMPARE(fieldsOf(m_pAvail), expected);
    // It is current where it landed.
    QCOMPARE(m_pAvail->currentRow(), availRow(DDF_ExtractTemp));
    QVERIFY(m_pAdd->isEnabled());
}

void tst_GraphicsCurvePicker::selectedOrderIsTheOrderOfAdding()
{
    m_pPicker->fillAvailable(false);
    // The adding order differs from the available table's order, so the check tells the two apart.
    for (int nField : { DDF_OutdoorTemp, DDF_ExtractTemp, DDF_ExhaustTemp, DDF_SupplyTempVirt })
        pick(nField);
    QCOMPARE(m_pPicker->selectedFields(),
             (QList<int> { DDF_OutdoorTemp, DDF_ExtractTemp, DDF_ExhaustTemp, DDF_SupplyTempVirt }));
    unpick(DDF_ExtractTemp);
    // Removing from the middle keeps the order of the remaining fields.
    QCOMPARE(m_pPicker->selectedFields(), (QList<int> { DDF_OutdoorTemp, DDF_ExhaustTemp, DDF_SupplyTempVirt }));
}

void tst_GraphicsCurvePicker::nothingHappensWithoutACurrentRow()
{
    m_pPicker->fillAvailable(false);
    QSignalSpy added(m_pPicker, &CGraphicsCurvePicker::curveAdded);
    QSignalSpy removed(m_pPicker, &CGraphicsCurvePicker::curveRemoved);
    // Clearing the current item disables the add button.
    m_pAvail->setCurrentItem(nullptr);
    QVERIFY(!m_pAdd->isEnabled());
    // Calling the slots by name bypasses the disabled buttons. With no current row they must emit
    // nothing.
    QMetaObject::invokeMethod(m_pPicker, "onAdd");
    QMetaObject::invokeMethod(m_pPicker, "onRemove");
    QVERIFY(added.isEmpty());
    QVERIFY(removed.isEmpty());
}

// QTEST_MAIN creates the application the widgets need and runs the slots.
QTEST_MAIN(tst_GraphicsCurvePicker)
#include "tst_GraphicsCurvePicker.moc"
