<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMainWindow</name>
    <message>
        <source>error code %1</source>
        <translation>Fehlercode %1</translation>
    </message>
    <message>
        <source>Displays information about this application.</source>
        <translation>Zeigt Informationen über diese Applikation an.</translation>
    </message>
    <message>
        <source>Retrieve log data. Fills the current tab page with the log data stored on the Zyvent.</source>
        <translation>Log-Daten holen. Füllt die aktuelle Reiterkarte mit den auf dem Zyvent100 gespeicherten Log-Daten.</translation>
    </message>
    <message>
        <source>Exports the log data of the current tab page into a file.</source>
        <translation>Exportiert die Log-Daten der aktuellen Reiterkarte in eine Datei.</translation>
    </message>
    <message>
        <source>Imports log data from a file.</source>
        <translation>Importieren der Log-Daten aus einer Datei.</translation>
    </message>
    <message>
        <source>Deletes all or some data.</source>
        <translation>Löscht Daten komplett oder teilweise.</translation>
    </message>
    <message>
        <source>Select the serial number for which the data should be displayed.</source>
        <translation>Wählt die Seriennummer aus für die Daten angezeigt werden sollen.</translation>
    </message>
    <message>
        <source>Serial number: </source>
        <translation>Seriennummer: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the serial number for which the data should be displayed, if no device is connected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>Wählt die Seriennummer aus für die Daten angezeigt werden sollen, wenn kein Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>Displays the connection status.</source>
        <translation>Zeigt den Verbindungsstatus an.</translation>
    </message>
    <message>
        <source>connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Displays the status of the Zyvent100.</source>
        <translation>Zeigt den Status des Zyvent100 an.</translation>
    </message>
    <message>
        <source>Text files for Excel (*.csv)</source>
        <translation>Textdateien für Microsoft Excel (*.csv)</translation>
    </message>
    <message>
        <source>Any files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This function is only available for the tab pages %1, %2 and %3. </source>
        <translation>Diese Funktion steht nur für die Reiterkarten %1, %2 und %3 zur Verfügung.</translation>
    </message>
    <message>
        <source>This function is only available for the tab pages %1, %2, %3 and %4. </source>
        <translation>Diese Funktion steht nur für die Reiterkarten %1, %2, %3 und %4 zur Verfügung.</translation>
    </message>
    <message>
        <source>This function is only available for the tab pages %1, %2, %3, %4 and %5. </source>
        <translation>Diese Funktion ist nur für die Seiten %1, %2, %3, %4 und %5 verfügbar.</translation>
    </message>
    <message>
        <source>Retrieve data of &apos;%1&apos; from the Zyvent device?</source>
        <translation>Daten %1 vom Zyvent Gerät holen?</translation>
    </message>
    <message>
        <source>There are currently no &apos;%1&apos; records stored on the Zyvent device.</source>
        <translation>Es sind aktuell keine %1 Datensätze auf dem Zyvent Gerät gespeichert.</translation>
    </message>
    <message>
        <source>Communication error while retrieving &apos;%1&apos; records from the Zyvent device.</source>
        <translation>Kommunikationsfehler während der Übertragung der %1 Datensätze vom Zyvent Gerät.</translation>
    </message>
    <message>
        <source>The port %1 of the Zyvent unit is in use by another program: %2.
%3 connects as soon as the port is free.</source>
        <translation>Der Anschluss %1 des Zyvent-Geräts wird von einem anderen Programm belegt: %2.
%3 verbindet sich, sobald der Anschluss frei ist.</translation>
    </message>
    <message>
        <source>File name for exporting &apos;%1&apos;</source>
        <translation>Dateiname &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to write file &apos;%1&apos;.
%2</source>
        <translation>Fehler beim Schreiben der Datei &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Unable to open file &apos;%1&apos;.
%2</source>
        <translation>Fehler beim Öffnen der Datei &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>File name to import</source>
        <translation>Wählen Sie die Datei für den Import aus</translation>
    </message>
    <message>
        <source>Reading CSV file &apos;%1&apos;...</source>
        <translation>Lesen der CSV Datei &quot;%1&quot;...</translation>
    </message>
    <message>
        <source>Unable to read file &apos;%1&apos;.
%2</source>
        <translation>Fehler beim Lesen der Datei &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>Delete all data which do not have a serial number?</source>
        <translation>Alle Daten, die keiner Seriennummer zugeordnet sind, löschen?</translation>
    </message>
    <message>
        <source>Delete all data with serial number %1?</source>
        <translation>Alle Daten mit der Seriennummer %1 löschen?</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Alle Daten löschen?</translation>
    </message>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>An instance of Update-Zyvent or Zyvent-Connect is already running.
It is not possible to run more than one of those applications at the same time.</source>
        <translation>Update-Zyvent oder Zyvent-Connect läuft bereits.
Es kann immer nur eines dieser Programme zur selben Zeit laufen.</translation>
    </message>
    <message>
        <source>Unable to load translations for locale &apos;%1&apos;.</source>
        <translation>Die Übersetzungen für die Sprache &apos;%1&apos; konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; exists alrady. Do you want to overwrite it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Wollen Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>The log database &apos;%1&apos; is damaged (%2).

Zyvent-Connect can keep it aside, renamed to &apos;%3&apos;, and start with a new, empty database, or quit. The damaged file is not changed either way.</source>
        <translation>Die Log-Datenbank &apos;%1&apos; ist beschädigt (%2).

Zyvent-Connect kann sie unter dem Namen &apos;%3&apos; beiseitelegen und mit einer neuen, leeren Datenbank beginnen, oder sich beenden. Die beschädigte Datei wird in keinem Fall verändert.</translation>
    </message>
    <message>
        <source>Keep it aside and start anew</source>
        <translation>Beiseitelegen und neu beginnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The damaged log database &apos;%1&apos; could not be renamed.
%2</source>
        <translation>Die beschädigte Log-Datenbank &apos;%1&apos; konnte nicht umbenannt werden.
%2</translation>
    </message>
</context>
</TS>
