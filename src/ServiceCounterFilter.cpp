#include "ServiceCounterFilter.h"

namespace {

// Positions in the delivered list, highest first, so that removing one
// leaves the positions still to be removed where they are.
constexpr int kHiddenPositions[] = { 44, 43, 42, 41, 40, 39, 37, 36, 35, 34, 33, 32, 31,
                                     30, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 };

} // namespace

void CServiceCounterFilter::filter(QStringList& rLstNames, QList<quint32>& rLstValues)
{
    for (int nPos : kHiddenPositions) {
        if (nPos < rLstNames.size()) {
            rLstNames.removeAt(nPos);
            if (nPos < rLstValues.size())
                rLstValues.removeAt(nPos);
        }
    }
    // Counters without a name (45 to 49) are reserved in the unit.
    for (int i = 0; i < rLstNames.size();) {
        if (rLstNames.at(i).isEmpty()) {
            rLstNames.removeAt(i);
            if (i < rLstValues.size())
                rLstValues.removeAt(i);
        } else {
            ++i;
        }
    }
}
