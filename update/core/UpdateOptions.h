#ifndef UPDATEOPTIONS_H
#define UPDATEOPTIONS_H

#include <QString>

// How Update-Zyvent100 was started: the command-line options that change
// what the update offers and how it runs.
struct SUpdateOptions
{
    bool installAndTest = false;   // m: "Install and test", start the application afterwards
    bool forceBootloader = false;  // fb: boot loader whatever its version
    bool forceApplication = false; // fa: application and WiFi whatever their versions
    bool forceC = false;           // fc: accepted and kept; nothing depends on it
    bool owner = false;            // owner: the de-icing option is offered
    bool autoProgram = false;      // ap: start by itself, end with exit code 100
    bool debug = false;            // d: the unit's debug messages and the test panel
    QString serialNumber;          // ec: decimal serial number to write; empty: none
    QString ignoredPort;           // sn: a port never used
    QString testValuesPath;        // file of the test panels

    bool hasSerialNumber() const { return !serialNumber.isEmpty(); }
};

#endif // UPDATEOPTIONS_H
