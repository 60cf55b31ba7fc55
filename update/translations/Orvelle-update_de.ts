<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMainDialogNew</name>
    <message>
        <source>Application starting...</source>
        <translation>Anwendung startet...</translation>
    </message>
    <message>
        <source>Runtime: %1:%2</source>
        <translation>Laufzeit: %1:%2</translation>
    </message>
    <message>
        <source>getCurrentState() failed</source>
        <translation>getCurrentState() fehlgeschlagen</translation>
    </message>
    <message>
        <source>- Communication failed (corrupted sender address) - </source>
        <translation>- Kommunikation fehlgeschlagen (fehlerhafte Absenderadresse) - </translation>
    </message>
    <message>
        <source>The application of the %1 could not be started.</source>
        <translation>Die Anwendung des %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The %1 did not report its partitions after the update.
Please switch off your %1.
Then switch it on again and retry the update.</source>
        <translation>Das %1 hat nach dem Update seine Partitionen nicht gemeldet.
Bitte schalten Sie Ihr %1 aus.
Dann schalten Sie es wieder ein und probieren Sie das Update noch einmal.</translation>
    </message>
    <message>
        <source>-%1</source>
        <translation>-%1</translation>
    </message>
    <message>
        <source>After the update the %1 reports partition %2 as damaged (bad CRC).
Please switch off your %1.
Then switch it on again and retry the update.</source>
        <translation>Nach dem Update meldet das %1 die Partition %2 als beschädigt (CRC fehlerhaft).
Bitte schalten Sie Ihr %1 aus.
Dann schalten Sie es wieder ein und probieren Sie das Update noch einmal.</translation>
    </message>
    <message>
        <source>After the update the %1 reports version %2 in partition %3 instead of %4.
Please switch off your %1.
Then switch it on again and retry the update.</source>
        <translation>Nach dem Update meldet das %1 in Partition %3 die Version %2 statt %4.
Bitte schalten Sie Ihr %1 aus.
Dann schalten Sie es wieder ein und probieren Sie das Update noch einmal.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>An instance of Update-Zyvent100 or Zyvent-Connect is already running.
It is not possible to run more than one of those applications at the same time.</source>
        <translation>Update-Zyvent100 oder Zyvent-Connect läuft bereits.
Es ist nicht möglich, mehrere dieser Anwendungen gleichzeitig auszuführen.</translation>
    </message>
    <message>
        <source>The command line to start this application contains unrecognized parameters:
%1
They are ignored.</source>
        <translation>Die Befehlszeile zum Start dieser Anwendung enthält unbekannte Parameter:
%1
Sie werden ignoriert.</translation>
    </message>
    <message>
        <source>Unable to load translations for locale &apos;%1&apos;.</source>
        <translation>Die Übersetzungen für die Sprache &apos;%1&apos; können nicht geladen werden.</translation>
    </message>
</context>
</TS>
