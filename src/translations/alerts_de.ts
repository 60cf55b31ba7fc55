<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAlertTray</name>
    <message>
        <source>Show Zyvent-Connect</source>
        <translation>Zyvent-Connect zeigen</translation>
    </message>
    <message>
        <source>Keep monitoring when the window is closed</source>
        <translation>Nach dem Schließen des Fensters weiter überwachen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CDesktopAlerts</name>
    <message>
        <source>Keep monitoring the unit in the system tray when the window is closed?

The minute values are logged on and alerts still show. The tray icon&apos;s menu changes this choice and quits.</source>
        <translation>Das Gerät nach dem Schließen des Fensters im Systembereich der Kontrollleiste weiter überwachen?

Die Minuten-Werte werden weiter aufgezeichnet und Warnungen weiter angezeigt. Das Menü des Symbols ändert diese Wahl und beendet das Programm.</translation>
    </message>
</context>
<context>
    <name>CDesktopNotifier</name>
    <message>
        <source>Unit %1, since %2</source>
        <translation>Gerät %1, seit %2</translation>
    </message>
    <message>
        <source>Show overview</source>
        <translation>Übersicht zeigen</translation>
    </message>
</context>
<context>
    <name>CMonitorAlerts</name>
    <message>
        <source>connection ok</source>
        <translation>Verbindung ok</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>%1 (since %2)</source>
        <translation>%1 (seit %2)</translation>
    </message>
</context>
</TS>
