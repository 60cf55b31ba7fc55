<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDebugDravik70</name>
    <message>
        <source>TExtract:</source>
        <translation>TAbluft:</translation>
    </message>
    <message>
        <source>TSupply:</source>
        <translation>TZuluft:</translation>
    </message>
    <message>
        <source>CO2 Ext:</source>
        <translation>CO2 Abluft:</translation>
    </message>
    <message>
        <source>CO2 Sup:</source>
        <translation>CO2 Zuluft:</translation>
    </message>
    <message>
        <source>Rel.Hum.Ext:</source>
        <translation>Rel.F. Abluft:</translation>
    </message>
    <message>
        <source>Rel.Hum.Sup:</source>
        <translation>Rel.F. Zuluft:</translation>
    </message>
    <message>
        <source>Abs.Hum.Ext:</source>
        <translation>Abs.F. Abluft:</translation>
    </message>
    <message>
        <source>Abs.Hum.Sup:</source>
        <translation>Abs.F. Zuluft:</translation>
    </message>
    <message>
        <source>Aver.Hum.Ext:</source>
        <translation>Mittl.F. Abluft:</translation>
    </message>
    <message>
        <source>Aver.Temp.Sup:</source>
        <translation>Mittl.T. Zuluft:</translation>
    </message>
    <message>
        <source>Set Values 70</source>
        <translation>Werte setzen 70</translation>
    </message>
    <message>
        <source>DIP Switch:</source>
        <translation>DIP-Schalter:</translation>
    </message>
    <message>
        <source>Com.Level:</source>
        <translation>Komfortstufe:</translation>
    </message>
</context>
<context>
    <name>CDebugWidget</name>
    <message>
        <source>Get Ident</source>
        <translation>Identität lesen</translation>
    </message>
    <message>
        <source>Report Time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Get Counters</source>
        <translation>Zähler lesen</translation>
    </message>
    <message>
        <source>Get Part Table</source>
        <translation>Partitionstabelle</translation>
    </message>
    <message>
        <source>Dump Address:</source>
        <translation>Dump-Adresse:</translation>
    </message>
    <message>
        <source>Dump Memory</source>
        <translation>Speicher ausgeben</translation>
    </message>
    <message>
        <source>Calc.Ave.Sensor Values</source>
        <translation>Sensormittelwerte berechnen</translation>
    </message>
    <message>
        <source>Report Prim Log</source>
        <translation>Primärlog ausgeben</translation>
    </message>
    <message>
        <source>Erase Log Data</source>
        <translation>Logdaten löschen</translation>
    </message>
    <message>
        <source>Secondary Log:</source>
        <translation>Sekundärlog:</translation>
    </message>
    <message>
        <source>Get Sec Log Cnt</source>
        <translation>Einträge zählen</translation>
    </message>
    <message>
        <source>Check Sec Log</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Erase Sec Log</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Report Sec Log</source>
        <translation>Ausgeben</translation>
    </message>
    <message>
        <source>Report All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>10 Youngest</source>
        <translation>10 jüngste</translation>
    </message>
    <message>
        <source>100 Youngest</source>
        <translation>100 jüngste</translation>
    </message>
    <message>
        <source>10 Oldest</source>
        <translation>10 älteste</translation>
    </message>
    <message>
        <source>100 Oldest</source>
        <translation>100 älteste</translation>
    </message>
    <message>
        <source>Update Application</source>
        <translation>Anwendung aktualisieren</translation>
    </message>
    <message>
        <source>Update CC3200</source>
        <translation>CC3200 aktualisieren</translation>
    </message>
    <message>
        <source>Update Bootloader</source>
        <translation>Bootloader aktualisieren</translation>
    </message>
    <message>
        <source>Swap Boot</source>
        <translation>Bootloader tauschen</translation>
    </message>
    <message>
        <source>Get Wifi Data Debug</source>
        <translation>WLAN-Debugdaten</translation>
    </message>
    <message>
        <source>Test case:</source>
        <translation>Testfall:</translation>
    </message>
    <message>
        <source>(Re)load Test File</source>
        <translation>Testdatei (neu) laden</translation>
    </message>
    <message>
        <source>Automatic Test Mode</source>
        <translation>Automatischer Testmodus</translation>
    </message>
    <message>
        <source>Confirm Erasing Log</source>
        <translation>Löschen des Logs bestätigen</translation>
    </message>
    <message>
        <source>The secondary log &quot;%1&quot; will be deleted</source>
        <translation>Das Sekundärlog „%1“ wird gelöscht</translation>
    </message>
</context>
<context>
    <name>CDebugZyvent100</name>
    <message>
        <source>TOutdoor:</source>
        <translation>TAußen:</translation>
    </message>
    <message>
        <source>TExtract:</source>
        <translation>TAbluft:</translation>
    </message>
    <message>
        <source>TExhaust:</source>
        <translation>TFortluft:</translation>
    </message>
    <message>
        <source>TSupply:</source>
        <translation>TZuluft:</translation>
    </message>
    <message>
        <source>Rel.Hum.Out:</source>
        <translation>Rel.F. Außen:</translation>
    </message>
    <message>
        <source>Rel.Hum.Ext:</source>
        <translation>Rel.F. Abluft:</translation>
    </message>
    <message>
        <source>CO2:</source>
        <translation>CO2:</translation>
    </message>
    <message>
        <source>Abs.Hum.Out:</source>
        <translation>Abs.F. Außen:</translation>
    </message>
    <message>
        <source>Abs.Hum.Ext:</source>
        <translation>Abs.F. Abluft:</translation>
    </message>
    <message>
        <source>Aver.HExt:</source>
        <translation>Mittl.F. Abluft:</translation>
    </message>
    <message>
        <source>Aver.TOut:</source>
        <translation>Mittl.T. Außen:</translation>
    </message>
    <message>
        <source>Set Values 100</source>
        <translation>Werte setzen 100</translation>
    </message>
    <message>
        <source>DIP Switch:</source>
        <translation>DIP-Schalter:</translation>
    </message>
    <message>
        <source>Power Line</source>
        <translation>Powerline</translation>
    </message>
    <message>
        <source>First Room Off</source>
        <translation>Erster Raum aus</translation>
    </message>
    <message>
        <source>Operation Mode:</source>
        <translation>Betriebsart:</translation>
    </message>
    <message>
        <source>Hum.Reduction</source>
        <translation>Feuchtereduzierung</translation>
    </message>
    <message>
        <source>Com.Level:</source>
        <translation>Komfortstufe:</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>Klappen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Tick+</source>
        <translation>Schritt+</translation>
    </message>
    <message>
        <source>Tick-</source>
        <translation>Schritt-</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Move Extract</source>
        <translation>Abluft fahren</translation>
    </message>
    <message>
        <source>Move 2nd</source>
        <translation>Zweitraum fahren</translation>
    </message>
    <message>
        <source>Move Supply</source>
        <translation>Zuluft fahren</translation>
    </message>
    <message>
        <source>Move Bypass</source>
        <translation>Bypass fahren</translation>
    </message>
    <message>
        <source>Get Vent Info</source>
        <translation>Klappenstatistik</translation>
    </message>
</context>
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
    <message>
        <source>Boot loader</source>
        <translation>Bootloader</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>WiFi firmware</source>
        <translation>WLAN-Firmware</translation>
    </message>
    <message>
        <source>WiFi bridge firmware</source>
        <translation>WLAN-Bridge-Firmware</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>noch etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>The %1 writes the received block into its memory ...</source>
        <translation>Das %1 schreibt den empfangenen Block in seinen Speicher ...</translation>
    </message>
    <message>
        <source>The WiFi module of the %1 is starting: the transfer goes on in %2 s.</source>
        <translation>Das WLAN-Modul des %1 startet: die Übertragung geht in %2 s weiter.</translation>
    </message>
    <message>
        <source>The %1 did not confirm the swap of its boot loaders: which one it starts next is not known.
Please disconnect the USB cable and switch off your %1.
Wait until all LEDs are off, then switch it on again and reconnect the cable.
The update can be retried once the %1 has been found again.</source>
        <translation>Das %1 hat den Tausch seiner Bootloader nicht bestätigt: welchen es als nächsten startet, ist unbekannt.
Bitte ziehen Sie das USB-Kabel ab und schalten Sie Ihr %1 aus.
Warten Sie, bis alle LEDs aus sind, schalten Sie es dann wieder ein und stecken Sie das Kabel wieder an.
Das Update kann wiederholt werden, sobald das %1 wieder gefunden wurde.</translation>
    </message>
    <message>
        <source>The device needs to restart in order to continue the update process.
Please press and hold the button until all LEDs are on and 
off again.
Do not remove the USB cable.
Do not close this Update-%1 application.
The update continues by itself as soon as the %1 is on again.</source>
        <translation>Das Gerät muss neu starten, damit das Update weitergehen kann.
Bitte halten Sie die Taste gedrückt, bis alle LEDs an und 
wieder aus sind.
Ziehen Sie das USB-Kabel nicht ab.
Schließen Sie diese Anwendung Update-%1 nicht.
Das Update geht von selbst weiter, sobald das %1 wieder an ist.</translation>
    </message>
</context>
<context>
    <name>CTestFile</name>
    <message>
        <source>Unable to open file &apos;%1&apos;</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to read CSV file &apos;%1&apos;</source>
        <translation>Die CSV-Datei &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write CSV file &apos;%1&apos;</source>
        <translation>Die CSV-Datei &apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Missing column in test file (&apos;%1&apos;).</source>
        <translation>In der Testdatei fehlt die Spalte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Der Ordner &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Sie dürfen diese Datei nicht lesen.</translation>
    </message>
    <message>
        <source>You may not change this file.</source>
        <translation>Sie dürfen diese Datei nicht ändern.</translation>
    </message>
    <message>
        <source>The file could not be written (is the folder writable and the disk not full?).</source>
        <translation>Die Datei konnte nicht geschrieben werden (ist der Ordner beschreibbar und der Datenträger nicht voll?).</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CTestSession</name>
    <message>
        <source>Test case &apos;%1&apos;: no results recorded. The unit did not report its current state; it reports it only while its application runs, not while its boot loader runs.</source>
        <translation>Testfall &apos;%1&apos;: keine Ergebnisse eingetragen. Das Gerät hat seinen aktuellen Zustand nicht gemeldet; es meldet ihn nur, während seine Anwendung läuft, nicht während sein Bootloader läuft.</translation>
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
