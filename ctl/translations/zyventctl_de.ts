<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAlertListing</name>
    <message>
        <source>%1 alert began: %2</source>
        <translation>%1 Warnung begonnen: %2</translation>
    </message>
    <message>
        <source>%1 alert ended: %2</source>
        <translation>%1 Warnung beendet: %2</translation>
    </message>
    <message>
        <source>Alerts: none</source>
        <translation>Warnungen: keine</translation>
    </message>
    <message>
        <source>Alert since %1: %2</source>
        <translation>Warnung seit %1: %2</translation>
    </message>
</context>
<context>
    <name>CCtlApplication</name>
    <message>
        <source>Usage: zyventctl COMMAND [options] [arguments]
Zyvent units without windows: values, minute log, stored logs, CSV files, firmware.

Commands:
</source>
        <translation>Aufruf: zyventctl BEFEHL [Optionen] [Argumente]
Zyvent-Geräte ohne Fenster: Werte, Minutenprotokoll, gespeicherte Protokolle, CSV-Dateien, Firmware.

Befehle:
</translation>
    </message>
    <message>
        <source>
Common options (where a command takes them; &quot;zyventctl COMMAND --help&quot; lists them):
  -p, --port PATH   treat PATH (e.g. a simulated unit&apos;s link) as the unit&apos;s USB port;
                    otherwise the unit is the last serial port with its USB IDs
  --json            machine-readable output
  --db FILE         the log database (default: Log2.sql of Zyvent-Connect)
  --locale NAME     texts in that language (de or en; default: the system&apos;s)
  -h, --help        help
  --version         the program&apos;s name and version

</source>
        <translation>
Gemeinsame Optionen (wo ein Befehl sie nimmt; &quot;zyventctl BEFEHL --help&quot; listet sie):
  -p, --port PFAD   PFAD (z. B. den Link eines simulierten Geräts) als USB-Schnittstelle des Geräts nehmen;
                    sonst ist das Gerät die letzte serielle Schnittstelle mit seinen USB-IDs
  --json            maschinenlesbare Ausgabe
  --db DATEI        die Protokolldatenbank (Vorgabe: Log2.sql von Zyvent-Connect)
  --locale NAME     Texte in dieser Sprache (de oder en; Vorgabe: die des Systems)
  -h, --help        Hilfe
  --version         Name und Version des Programms

</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (zyventctl --help lists the commands)</source>
        <translation>unbekannter Befehl &apos;%1&apos; (zyventctl --help listet die Befehle)</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Treat PATH (e.g. a simulated unit&apos;s link) as the unit&apos;s USB port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine-readable output (JSON).</source>
        <translation>Maschinenlesbare Ausgabe (JSON).</translation>
    </message>
    <message>
        <source>The log database (default: Log2.sql of Zyvent-Connect).</source>
        <translation>Die Protokolldatenbank (Vorgabe: Log2.sql von Zyvent-Connect).</translation>
    </message>
    <message>
        <source>Texts in that language (de or en).</source>
        <translation>Texte in dieser Sprache (de oder en).</translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation>Exit-Codes:</translation>
    </message>
</context>
<context>
    <name>CCtlContext</name>
    <message>
        <source>No Zyvent unit found: no serial port has the unit&apos;s USB IDs (0409:01d9).</source>
        <translation>Kein Zyvent-Gerät gefunden: keine serielle Schnittstelle hat die USB-IDs des Geräts (0409:01d9).</translation>
    </message>
    <message>
        <source>Another program (Zyvent-Connect, Update-Zyvent100 or zyventctl) is talking to the unit.</source>
        <translation>Ein anderes Programm (Zyvent-Connect, Update-Zyvent100 oder zyventctl) spricht mit dem Gerät.</translation>
    </message>
    <message>
        <source>The unit on %1 did not answer.</source>
        <translation>Das Gerät an %1 hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The log database could not be opened.</source>
        <translation>Die Protokolldatenbank konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The log database &apos;%1&apos; is damaged (%2). It was not changed. Keep it aside, for example renamed to &apos;%3&apos;, and start again: a new, empty database is then made at its place.</source>
        <translation>Die Protokolldatenbank &apos;%1&apos; ist beschädigt (%2). Sie wurde nicht verändert. Legen Sie sie beiseite, zum Beispiel umbenannt in &apos;%3&apos;, und starten Sie erneut: dann wird an ihrer Stelle eine neue, leere Datenbank angelegt.</translation>
    </message>
    <message>
        <source>The port %1 could not be opened.</source>
        <translation>Die Schnittstelle %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>CCtlExitCode</name>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>the work failed (update step, database, unit refused)</source>
        <translation>die Arbeit ist fehlgeschlagen (Update-Schritt, Datenbank, Gerät hat abgelehnt)</translation>
    </message>
    <message>
        <source>bad arguments</source>
        <translation>falsche Argumente</translation>
    </message>
    <message>
        <source>no unit found on the serial ports</source>
        <translation>kein Gerät an den seriellen Schnittstellen gefunden</translation>
    </message>
    <message>
        <source>the unit did not answer</source>
        <translation>das Gerät hat nicht geantwortet</translation>
    </message>
    <message>
        <source>another program holds the unit or its port (named where it can be found)</source>
        <translation>ein anderes Programm belegt das Gerät oder seine Schnittstelle (genannt, wo es sich finden lässt)</translation>
    </message>
    <message>
        <source>a file could not be read or its content was refused</source>
        <translation>eine Datei konnte nicht gelesen werden oder ihr Inhalt wurde abgelehnt</translation>
    </message>
    <message>
        <source>the unit&apos;s port was found but would not open</source>
        <translation>die Schnittstelle des Geräts wurde gefunden, ließ sich aber nicht öffnen</translation>
    </message>
</context>
<context>
    <name>CExportCommand</name>
    <message>
        <source>Writes a log table to a CSV file as Zyvent-Connect exports it.</source>
        <translation>Schreibt eine Protokolltabelle in eine CSV-Datei, wie Zyvent-Connect sie exportiert.</translation>
    </message>
    <message>
        <source>minute, quarter, day or month (default: minute).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the rows of this unit (default: all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 or 70 (default: the family of --serial, else 100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows from this day (YYYY-MM-DD) or time (ISO 8601) on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows up to this day (included) or time (excluded).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: name one CSV file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: --table takes minute, quarter, day or month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: --serial takes a serial number (0 for rows without one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: --%1 takes a day (YYYY-MM-DD) or an ISO 8601 time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: --family takes 100 or 70.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) written to %1</source>
        <translation>
            <numerusform>%n Zeile nach %1 geschrieben</numerusform>
            <numerusform>%n Zeilen nach %1 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFetchLogsCommand</name>
    <message>
        <source>Reads the unit&apos;s stored logs into the log database, only what is new unless --full.</source>
        <translation>Liest die gespeicherten Protokolle des Geräts in die Protokolldatenbank, ohne --full nur das Neue.</translation>
    </message>
    <message>
        <source>quarter-hour log</source>
        <translation>Viertelstunden-Protokoll</translation>
    </message>
    <message>
        <source>day log</source>
        <translation>Tagesprotokoll</translation>
    </message>
    <message>
        <source>month log</source>
        <translation>Monatsprotokoll</translation>
    </message>
    <message>
        <source>Which log: quarter, day, month or all (default: all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read every record, not only those newer than the stored ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date the records as if they were read at TIME (ISO 8601, UTC unless a zone is given, or Unix seconds), e.g. for a unit whose log was saved earlier; default: now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the unit holds no records</source>
        <translation>%1: das Gerät hat keine Einträge</translation>
    </message>
    <message>
        <source>%1: the unit did not report its record counts</source>
        <translation>%1: das Gerät hat die Anzahl seiner Einträge nicht gemeldet</translation>
    </message>
    <message>
        <source>%1: the unit reports counts its log cannot hold; nothing read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 records read, %4 rows written</source>
        <translation>%1: %2 von %3 Einträgen gelesen, %4 Zeilen geschrieben</translation>
    </message>
    <message>
        <source> (new records only)</source>
        <translation> (nur neue Einträge)</translation>
    </message>
    <message>
        <source> (all read: %1)</source>
        <translation> (alles gelesen: %1)</translation>
    </message>
    <message>
        <source>fetch-logs: --span takes quarter, day, month or all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fetch-logs: --as-of takes an ISO 8601 time or Unix seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: reading failed after %2 records read, %3 rows written; the next fetch-logs goes on from there</source>
        <translation>%1: Lesen nach %2 gelesenen Einträgen fehlgeschlagen, %3 Zeilen geschrieben; das nächste fetch-logs macht dort weiter</translation>
    </message>
    <message>
        <source>%1: a row could not be written; %2 rows written before it</source>
        <translation>%1: eine Zeile konnte nicht geschrieben werden; %2 Zeilen davor geschrieben</translation>
    </message>
    <message>
        <source>%1: stopped after %2 records read, %3 rows written</source>
        <translation>%1: abgebrochen nach %2 gelesenen Einträgen, %3 Zeilen geschrieben</translation>
    </message>
</context>
<context>
    <name>CImportCommand</name>
    <message>
        <source>zyventctl: the file has no serial numbers; name the unit with --serial N (0: none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a CSV file of Zyvent-Connect into the log database, all rows or none.</source>
        <translation>Liest eine CSV-Datei von Zyvent-Connect in die Protokolldatenbank, alle Zeilen oder keine.</translation>
    </message>
    <message>
        <source>The unit of a file without serial numbers (0: none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import: name one CSV file to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import: --serial takes a serial number (0 for none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import: nothing was imported from %1.</source>
        <translation>import: aus %1 wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 imported. %2</source>
        <translation>%1 importiert. %2</translation>
    </message>
    <message>
        <source>import: nothing was imported from %1: the log database refused the rows.</source>
        <translation>import: aus %1 wurde nichts importiert: die Log-Datenbank hat die Zeilen abgelehnt.</translation>
    </message>
</context>
<context>
    <name>CMqttAlertDiscovery</name>
    <message>
        <source>Filter change due</source>
        <translation>Filterwechsel fällig</translation>
    </message>
    <message>
        <source>Unit fault</source>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Application version</source>
        <translation>Applikationsversion</translation>
    </message>
    <message>
        <source>Boot loader version</source>
        <translation>Bootloader-Version</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>WiFi version</source>
        <translation>WiFi-Version</translation>
    </message>
    <message>
        <source>Filter hours</source>
        <translation>Filterstunden</translation>
    </message>
</context>
<context>
    <name>CMqttLink</name>
    <message>
        <source>the MQTT client could not be created</source>
        <translation>der MQTT-Client konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the CA file %1 could not be used for TLS</source>
        <translation>die CA-Datei %1 ist für TLS nicht verwendbar</translation>
    </message>
    <message>
        <source>connection refused (no broker listens on that port)</source>
        <translation>Verbindung abgelehnt (an diesem Port lauscht kein Broker)</translation>
    </message>
    <message>
        <source>the host cannot be reached</source>
        <translation>der Rechner ist nicht erreichbar</translation>
    </message>
    <message>
        <source>no answer from the host</source>
        <translation>keine Antwort vom Rechner</translation>
    </message>
    <message>
        <source>network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>the host name is not known</source>
        <translation>der Rechnername ist unbekannt</translation>
    </message>
    <message>
        <source>the TLS handshake failed (was the broker&apos;s certificate signed by the CA file, for this host name?)</source>
        <translation>der TLS-Verbindungsaufbau ist gescheitert (hat die CA-Datei das Zertifikat des Brokers signiert, für diesen Rechnernamen?)</translation>
    </message>
    <message>
        <source>the broker closed the connection</source>
        <translation>der Broker hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the broker stopped answering</source>
        <translation>der Broker antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the broker&apos;s answer broke the MQTT protocol</source>
        <translation>die Antwort des Brokers verletzt das MQTT-Protokoll</translation>
    </message>
    <message>
        <source>the broker refused the user name or password</source>
        <translation>der Broker hat Benutzername oder Passwort abgelehnt</translation>
    </message>
    <message>
        <source>the broker refused the protocol version</source>
        <translation>der Broker hat die Protokollversion abgelehnt</translation>
    </message>
    <message>
        <source>the broker refused the client id</source>
        <translation>der Broker hat die Client-ID abgelehnt</translation>
    </message>
    <message>
        <source>the broker is unavailable</source>
        <translation>der Broker ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CMqttOptions</name>
    <message>
        <source>Also publish the values to this MQTT broker (port 1883, 8883 with TLS), with Home Assistant discovery.</source>
        <translation>Die Werte zusätzlich an diesen MQTT-Broker senden (Port 1883, mit TLS 8883), mit Home-Assistant-Discovery.</translation>
    </message>
    <message>
        <source>User name at the MQTT broker.</source>
        <translation>Benutzername beim MQTT-Broker.</translation>
    </message>
    <message>
        <source>File whose first line is the password at the MQTT broker.</source>
        <translation>Datei, deren erste Zeile das Passwort beim MQTT-Broker ist.</translation>
    </message>
    <message>
        <source>Connect with TLS and trust the broker&apos;s certificate if this CA signed it.</source>
        <translation>Mit TLS verbinden und dem Zertifikat des Brokers trauen, wenn diese CA es signiert hat.</translation>
    </message>
    <message>
        <source>First level of the unit&apos;s topics (default: zyvent).</source>
        <translation>Erste Ebene der Topics des Geräts (Vorgabe: zyvent).</translation>
    </message>
    <message>
        <source>watch: --%1 needs --mqtt HOST.</source>
        <translation>watch: --%1 braucht --mqtt HOST.</translation>
    </message>
    <message>
        <source>watch: the CA file %1 cannot be read.</source>
        <translation>watch: die CA-Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>watch: --mqtt takes HOST or HOST:PORT (port 1 to 65535), not &apos;%1&apos;.</source>
        <translation>watch: --mqtt nimmt HOST oder HOST:PORT (Port 1 bis 65535), nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>watch: --mqtt-prefix &apos;%1&apos; is not a topic prefix (no +, # or $ at the start, no / at either end).</source>
        <translation>watch: --mqtt-prefix &apos;%1&apos; ist kein Topic-Präfix (kein +, kein #, kein $ am Anfang, kein / an einem der Enden).</translation>
    </message>
    <message>
        <source>watch: --mqtt-password-file needs --mqtt-user.</source>
        <translation>watch: --mqtt-password-file braucht --mqtt-user.</translation>
    </message>
    <message>
        <source>watch: %1 takes FIRST,MAX in milliseconds, not &apos;%2&apos;.</source>
        <translation>watch: %1 nimmt ERSTE,HÖCHSTE in Millisekunden, nicht &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>CPasswordFile</name>
    <message>
        <source>the password file %1 cannot be read (%2).</source>
        <translation>die Passwortdatei %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>the password file %1 is not a regular file (a device or a pipe is not read).</source>
        <translation>die Passwortdatei %1 ist keine gewöhnliche Datei (ein Gerät oder eine Pipe wird nicht gelesen).</translation>
    </message>
    <message>
        <source>the first line of the password file %1 is longer than the %2 bytes MQTT allows.</source>
        <translation>die erste Zeile der Passwortdatei %1 ist länger als die %2 Bytes, die MQTT erlaubt.</translation>
    </message>
    <message>
        <source>the first line of the password file %1 is empty.</source>
        <translation>die erste Zeile der Passwortdatei %1 ist leer.</translation>
    </message>
</context>
<context>
    <name>CPortsCommand</name>
    <message>
        <source>Lists the serial ports with their USB IDs; the unit&apos;s is marked.</source>
        <translation>Listet die seriellen Schnittstellen mit ihren USB-IDs; die des Geräts ist markiert.</translation>
    </message>
    <message>
        <source>No serial ports.</source>
        <translation>Keine seriellen Schnittstellen.</translation>
    </message>
    <message>
        <source>&lt;- Zyvent unit</source>
        <translation>&lt;- Zyvent-Gerät</translation>
    </message>
</context>
<context>
    <name>CStatusCommand</name>
    <message>
        <source>Identifies the unit and prints its current values.</source>
        <translation>Erkennt das Gerät und gibt seine aktuellen Werte aus.</translation>
    </message>
    <message>
        <source>The unit on %1 did not answer (%2).</source>
        <translation>Das Gerät an %1 hat nicht geantwortet (%2).</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program: %2.</source>
        <translation>Der Anschluss %1 wird von einem anderen Programm belegt: %2.</translation>
    </message>
</context>
<context>
    <name>CUnitConnection</name>
    <message>
        <source>The unit on %1 did not answer after starting its application.</source>
        <translation>Das Gerät an %1 hat nach dem Start seiner Anwendung nicht geantwortet.</translation>
    </message>
    <message>
        <source>The unit on %1 runs its boot loader; its application did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is in use by another program: %2.</source>
        <translation>Der Anschluss %1 wird von einem anderen Programm belegt: %2.</translation>
    </message>
</context>
<context>
    <name>CUpdateCommand</name>
    <message>
        <source>Updates the unit&apos;s firmware with the built-in images, as Update-Zyvent100 does.</source>
        <translation>Aktualisiert die Firmware des Geräts mit den eingebauten Abbildern, wie Update-Zyvent100.</translation>
    </message>
    <message>
        <source>Update the boot loader whatever its version.</source>
        <translation>Den Bootloader aktualisieren, welche Version er auch hat.</translation>
    </message>
    <message>
        <source>Update the application and the WiFi firmware whatever their versions.</source>
        <translation>Anwendung und WLAN-Firmware aktualisieren, welche Versionen sie auch haben.</translation>
    </message>
    <message>
        <source>Serial number (decimal) to write into the unit.</source>
        <translation>Seriennummer (dezimal), die in das Gerät geschrieben wird.</translation>
    </message>
    <message>
        <source>Only tell what would be uploaded and why.</source>
        <translation>Nur sagen, was übertragen würde und warum.</translation>
    </message>
    <message>
        <source>%1, serial number %2, board %3</source>
        <translation>%1, Seriennummer %2, Platine %3</translation>
    </message>
    <message>
        <source>unit: application %1, boot loader %2</source>
        <translation>Gerät: Anwendung %1, Bootloader %2</translation>
    </message>
    <message>
        <source>built in: application %1, boot loader %2</source>
        <translation>eingebaut: Anwendung %1, Bootloader %2</translation>
    </message>
    <message>
        <source>nothing can be uploaded: %1</source>
        <translation>nichts kann übertragen werden: %1</translation>
    </message>
    <message>
        <source>update: --serial-number takes a decimal number above 0.</source>
        <translation>update: --serial-number erwartet eine Dezimalzahl über 0.</translation>
    </message>
    <message>
        <source>zyventctl: %1 takes three pauses in ms such as 0,0,0; the defaults stay.</source>
        <translation>zyventctl: %1 erwartet drei Pausen in ms wie 0,0,0; die Vorgaben bleiben.</translation>
    </message>
    <message>
        <source>The unit has no serial number: give one with --serial-number N.</source>
        <translation>Das Gerät hat keine Seriennummer: geben Sie eine mit --serial-number N an.</translation>
    </message>
    <message>
        <source>The boot loader was replaced. Restart the unit, then run zyventctl update again for the rest.</source>
        <translation>Der Bootloader wurde ersetzt. Starten Sie das Gerät neu und rufen Sie dann zyventctl update für den Rest erneut auf.</translation>
    </message>
    <message>
        <source>The update did not complete: %1</source>
        <translation>Das Update wurde nicht abgeschlossen: %1</translation>
    </message>
    <message>
        <source>boot loader: would not be uploaded (the unit&apos;s %1 is not older than the built-in %2)</source>
        <translation>Bootloader: würde nicht übertragen (der des Geräts, %1, ist nicht älter als der eingebaute, %2)</translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (forced)</source>
        <translation>Bootloader: würde übertragen (erzwungen)</translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (the unit&apos;s version flag asks for every image)</source>
        <translation>Bootloader: würde übertragen (das Versionskennzeichen des Geräts verlangt jedes Abbild)</translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (the unit&apos;s %1 is older than the built-in %2)</source>
        <translation>Bootloader: würde übertragen (der des Geräts, %1, ist älter als der eingebaute, %2)</translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (the unit&apos;s application %1 always gets a new boot loader)</source>
        <translation>Bootloader: würde übertragen (die Anwendung %1 des Geräts bekommt immer einen neuen Bootloader)</translation>
    </message>
    <message>
        <source>application: would not be uploaded (the unit&apos;s %1 is newer than the built-in %2)</source>
        <translation>Anwendung: würde nicht übertragen (die des Geräts, %1, ist neuer als die eingebaute, %2)</translation>
    </message>
    <message>
        <source>application: would be uploaded (forced)</source>
        <translation>Anwendung: würde übertragen (erzwungen)</translation>
    </message>
    <message>
        <source>application: would be uploaded (the unit&apos;s version flag asks for every image)</source>
        <translation>Anwendung: würde übertragen (das Versionskennzeichen des Geräts verlangt jedes Abbild)</translation>
    </message>
    <message>
        <source>application: would be uploaded (the unit&apos;s %1 is older than the built-in %2)</source>
        <translation>Anwendung: würde übertragen (die des Geräts, %1, ist älter als die eingebaute, %2)</translation>
    </message>
    <message>
        <source>application: would be uploaded again (the unit&apos;s %1 equals the built-in one)</source>
        <translation>Anwendung: würde erneut übertragen (die des Geräts, %1, gleicht der eingebauten)</translation>
    </message>
    <message>
        <source>application: would be uploaded after the boot loader, in a second run after a restart</source>
        <translation>Anwendung: würde nach dem Bootloader übertragen, in einem zweiten Lauf nach einem Neustart</translation>
    </message>
    <message>
        <source>WiFi firmware: would not be uploaded (units of this family have no WiFi module)</source>
        <translation>WLAN-Firmware: würde nicht übertragen (Geräte dieser Familie haben kein WLAN-Modul)</translation>
    </message>
    <message>
        <source>WiFi firmware: would not be uploaded (it goes with the application, which is not uploaded)</source>
        <translation>WLAN-Firmware: würde nicht übertragen (sie folgt der Anwendung, die nicht übertragen wird)</translation>
    </message>
    <message>
        <source>WiFi firmware: would be uploaded with the application, in a second run after a restart</source>
        <translation>WLAN-Firmware: würde mit der Anwendung übertragen, in einem zweiten Lauf nach einem Neustart</translation>
    </message>
    <message>
        <source>WiFi firmware: would be uploaded (it goes with the application)</source>
        <translation>WLAN-Firmware: würde übertragen (sie folgt der Anwendung)</translation>
    </message>
    <message>
        <source>serial number %1: would be refused before anything is written (%2)</source>
        <translation>Seriennummer %1: würde abgelehnt, bevor etwas geschrieben wird (%2)</translation>
    </message>
    <message>
        <source>the unit would have to be restarted between the application and the WiFi firmware</source>
        <translation>das Gerät müsste zwischen Anwendung und WLAN-Firmware neu gestartet werden</translation>
    </message>
    <message>
        <source>Nothing would be uploaded.</source>
        <translation>Nichts würde übertragen.</translation>
    </message>
    <message>
        <source>The port %1 is in use by another program: %2.</source>
        <translation>Der Anschluss %1 wird von einem anderen Programm belegt: %2.</translation>
    </message>
</context>
<context>
    <name>CValueListing</name>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>%1, serial number %2, board %3, boot loader %4, application %5</source>
        <translation>%1, Seriennummer %2, Platine %3, Bootloader %4, Applikation %5</translation>
    </message>
</context>
<context>
    <name>CWatchCommand</name>
    <message>
        <source>Polls the unit as Zyvent-Connect does, logs its minute rows and prints a line a poll.</source>
        <translation>Fragt das Gerät ab wie Zyvent-Connect, protokolliert seine Minutenwerte und gibt je Abfrage eine Zeile aus.</translation>
    </message>
    <message>
        <source>Seconds between polls (default: 11, as Zyvent-Connect).</source>
        <translation>Sekunden zwischen den Abfragen (Vorgabe: 11, wie Zyvent-Connect).</translation>
    </message>
    <message>
        <source>watch: --interval takes seconds from 0.1 to 86400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 watching; polls every %2 s</source>
        <translation>%1 beobachte; Abfrage alle %2 s</translation>
    </message>
    <message>
        <source>zyventctl: the unit&apos;s exchange did not end in time; ending anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stopped; %n minute row(s) written</source>
        <translation>
            <numerusform>%1 beendet; %n Minutenzeile geschrieben</numerusform>
            <numerusform>%1 beendet; %n Minutenzeilen geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 publishing to MQTT broker %2 under %3/SERIAL once the unit is identified</source>
        <translation>%1 sende an den MQTT-Broker %2 unter %3/SERIENNUMMER, sobald das Gerät erkannt ist</translation>
    </message>
    <message>
        <source>zyventctl: the attempt to reach the MQTT broker did not end in time; ending anyway.</source>
        <translation>zyventctl: der Versuch, den MQTT-Broker zu erreichen, endete nicht rechtzeitig; beende trotzdem.</translation>
    </message>
    <message>
        <source>Seconds without an answer after which the unit counts as lost (default: 300).</source>
        <translation>Sekunden ohne Antwort, nach denen das Gerät als verloren gilt (Vorgabe: 300).</translation>
    </message>
    <message>
        <source>watch: --lost-after takes seconds from 0.1 to 86400.</source>
        <translation>watch: --lost-after nimmt Sekunden von 0.1 bis 86400.</translation>
    </message>
</context>
<context>
    <name>CWatchPrinter</name>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>waiting for response</source>
        <translation>warte auf Antwort</translation>
    </message>
    <message>
        <source>communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>%1 connection: %2</source>
        <translation>%1 Verbindung: %2</translation>
    </message>
    <message>
        <source>%1 unit gone</source>
        <translation>%1 Gerät entfernt</translation>
    </message>
    <message>
        <source>%1 unit on %2</source>
        <translation>%1 Gerät an %2</translation>
    </message>
    <message>
        <source>%1 MQTT broker %2: connected</source>
        <translation>%1 MQTT-Broker %2: verbunden</translation>
    </message>
    <message>
        <source>zyventctl: MQTT broker %1: connection lost (%2); reconnecting, the minute log goes on.</source>
        <translation>zyventctl: MQTT-Broker %1: Verbindung verloren (%2); neuer Verbindungsversuch, das Minutenprotokoll läuft weiter.</translation>
    </message>
    <message>
        <source>zyventctl: MQTT broker %1: %2; trying again, the minute log goes on.</source>
        <translation>zyventctl: MQTT-Broker %1: %2; neuer Versuch folgt, das Minutenprotokoll läuft weiter.</translation>
    </message>
    <message>
        <source>%1 the port %2 cannot be opened; trying again</source>
        <translation>%1 der Anschluss %2 kann nicht geöffnet werden; neuer Versuch folgt</translation>
    </message>
    <message>
        <source>%1 the port %2 is in use by another program: %3; trying again</source>
        <translation>%1 der Anschluss %2 wird von einem anderen Programm belegt: %3; neuer Versuch folgt</translation>
    </message>
</context>
</TS>
