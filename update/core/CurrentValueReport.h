#ifndef CURRENTVALUEREPORT_H
#define CURRENTVALUEREPORT_H

// The current-value report of install-and-test mode: every ten seconds the
// unit's state as text, for the tester watching a freshly updated unit run.
// Field names and units come from the field dictionary.

#include <QString>
#include <QtGlobal>

class CFanValues;
class CFanValues70;
struct SCurrentValues;

class CCurrentValueReport
{
public:
    // "Runtime: 01:05" for 65 seconds.
    static QString runtimeText(qint64 nSeconds);
    static QString failedText(qint64 nSeconds);
    // One report; a unit whose fans stand still with both humidities at
    // exactly 50 % is still starting its application.
    static QString text(qint64 nSeconds, const CFanValues& values);
    static QString text(qint64 nSeconds, const CFanValues70& values);
    // The report of the values' family.
    static QString text(qint64 nSeconds, const SCurrentValues& values);
};

#endif // CURRENTVALUEREPORT_H
