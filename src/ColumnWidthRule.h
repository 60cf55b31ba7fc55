#ifndef COLUMNWIDTHRULE_H
#define COLUMNWIDTHRULE_H

#include <QVector>

// How a log table fills its view: the columns keep the width of their
// contents, and the room left to the right (the view's width less a margin
// for the row header and the scroll bar) is handed out among the columns from
// left to right in integer steps, so the last column ends at the margin.
class CColumnWidthRule
{
public:
    // Pixels a view keeps free beside its columns.
    static constexpr int Margin = 68;

    // The pixels each of nColumns columns grows by, when the columns end at
    // nRightEdge in a view nViewWidth wide; all zero when nothing is left over.
    static QVector<int> extraWidths(int nColumns, int nRightEdge, int nViewWidth);
};

#endif // COLUMNWIDTHRULE_H
