#ifndef TESTCASERULES_H
#define TESTCASERULES_H

// How a row of the test file becomes the panel's inputs, and how the unit's
// current state becomes the row's result cells, for each family. Columns are
// named by their header text (see CTestFile); an input whose column is
// missing keeps its value, a result whose column is missing is not written.

#include "SimulationInputs.h"

#include "PC/PrimLogEntry.h"
#include "PC/PrimLogEntry_70.h"

#include <QPair>
#include <QStringList>
#include <QVector>

class CTestFile;

class CTestCaseRules
{
public:
    // (column, text) of one result cell.
    using SResult = QPair<QString, QString>;

    // The columns a family's test file must have, in the order they are checked.
    static const QStringList& requiredColumns100();
    static const QStringList& requiredColumns70();

    // Copies the row's cells into the inputs: texts as they stand, "Hum Red"
    // as a check (any integer but 0), box cells as the first item that begins
    // with the cell's text (no match: the box keeps its item).
    static void apply100(const CTestFile& file, int nRow, SSimInputs100& inputs);
    static void apply70(const CTestFile& file, int nRow, SSimInputs70& inputs);

    // The row's "Wait time" in whole seconds (a negative or unreadable time
    // is 0); -1 when the file has no such column.
    static int waitSeconds(const CTestFile& file, int nRow);

    // The unit's reaction, read from its current state.
    static QVector<SResult> results100(const SPrimLogEntry& state);
    static QVector<SResult> results70(const SPrimLogEntry_70& state);

    // Writes the results into the row where their columns exist; the number written.
    static int writeResults(CTestFile& file, int nRow, const QVector<SResult>& results);
};

#endif // TESTCASERULES_H
