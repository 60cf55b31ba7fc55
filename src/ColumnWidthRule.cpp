#include "ColumnWidthRule.h"

QVector<int> CColumnWidthRule::extraWidths(int nColumns, int nRightEdge, int nViewWidth)
{
    QVector<int> extra(qMax(0, nColumns), 0);
    const int nRoom = nViewWidth - Margin - nRightEdge;
    if (nRoom <= 0)
        return extra;
    // Each column takes its share of what is still to give, so the remainder
    // of the division goes to the columns on the right.
    int nGiven = 0;
    for (int i = 0; i < extra.size(); ++i) {
        const int nLeft = extra.size() - i;
        extra[i] = (nRoom - nGiven) / nLeft;
        nGiven += extra[i];
    }
    return extra;
}
