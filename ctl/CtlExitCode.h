#ifndef CTLEXITCODE_H
#define CTLEXITCODE_H

// The exit codes of zyventctl, the same for every command, so that scripts
// and service managers can tell the cases apart.
enum ECtlExitCode {
    EX_Ok = 0,
    EX_Failed = 1,     // the work failed (update step, database, unit refused)
    EX_Usage = 2,      // bad arguments
    EX_NoUnit = 3,     // no unit found on the serial ports
    EX_NoAnswer = 4,   // a unit was found but did not answer
    EX_Locked = 5,     // another program holds the unit (our programs' lock) or its serial port (any program)
    EX_BadFile = 6     // a file could not be read, or its content was refused
};

#endif // CTLEXITCODE_H
