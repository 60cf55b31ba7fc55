<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About Zyvent-Connect</source>
        <translation>Über Zyvent-Connect</translation>
    </message>
    <message>
        <source>Made by Orvelle for the owners and service staff of Zyvent ventilation units.</source>
        <translation>Von Orvelle entwickelt für Besitzer und Servicepersonal von Zyvent Lüftungsgeräten.</translation>
    </message>
</context>
<context>
    <name>CComboSerialNrFilter</name>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
</context>
<context>
    <name>CDeleteDlg</name>
    <message>
        <source>Delete Log Data</source>
        <translation>Log-Daten löschen</translation>
    </message>
    <message>
        <source>Please select the desired option.</source>
        <translation>Bitte wählen Sie die gewünschte Option.</translation>
    </message>
    <message>
        <source>Delete data of the current selection.</source>
        <translation>Daten der aktuellen Auswahl löschen.</translation>
    </message>
    <message>
        <source>All data which have no serial number, will be deleted.</source>
        <translation>Alle Daten ohne Seriennummer werden gelöscht.</translation>
    </message>
    <message>
        <source>Delete all data.</source>
        <translation>Alle Daten löschen.</translation>
    </message>
    <message>
        <source>Deletes all stored data of Zyvent-Connect.</source>
        <translation>Löscht alle von Zyvent-Connect gespeicherten Daten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete data for the selected serial number.</source>
        <translation>Daten der gewählten Seriennummer löschen.</translation>
    </message>
    <message>
        <source>All data, which originate from the Zyvent device with serial number %1 will be deleted.</source>
        <translation>Alle Daten, die vom Zyvent Gerät mit der Seriennummer %1 stammen, werden gelöscht.</translation>
    </message>
</context>
<context>
    <name>CLogTabBase</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CMinuteLogTab</name>
    <message>
        <source>The &apos;%1&apos; are retrieved by Zyvent-Connect as long as it runs. They are stored and displayed automatically.</source>
        <translation>Die &apos;%1&apos; werden von Zyvent-Connect erfasst, solange es läuft. Sie werden automatisch gespeichert und angezeigt.</translation>
    </message>
    <message>
        <source>Minute values of:</source>
        <translation>Minutenwerte vom:</translation>
    </message>
    <message>
        <source>Minute Values</source>
        <translation>Minutenwerte</translation>
    </message>
</context>
<context>
    <name>CSecLogTab</name>
    <message>
        <source>The &apos;%1&apos; are stored on the Zyvent. Click the button &apos;Retrieve log data&apos; in order to load (or refresh) and display them.</source>
        <translation>Die &apos;%1&apos; sind auf dem Zyvent gespeichert. Klicken Sie auf die Schaltfläche &apos;Log-Daten holen&apos;, um sie zu laden (oder zu aktualisieren) und anzuzeigen.</translation>
    </message>
    <message>
        <source>1/4 Hour Values</source>
        <translation>Viertelstundenwerte</translation>
    </message>
    <message>
        <source>Day Values</source>
        <translation>Tageswerte</translation>
    </message>
    <message>
        <source>Month Values</source>
        <translation>Monatswerte</translation>
    </message>
</context>
<context>
    <name>CSerialNrDlg</name>
    <message>
        <source>Import CSV file</source>
        <translation>CSV-Datei importieren</translation>
    </message>
    <message>
        <source>There is no serial number provided in the CSV data. 
You may enter the serial number now or choose to import the data withour a serial number.</source>
        <translation>Die CSV-Daten enthalten keine Seriennummer. 
Sie können die Seriennummer jetzt eingeben oder die Daten ohne Seriennummer importieren.</translation>
    </message>
    <message>
        <source>Assign the data to a serial number</source>
        <translation>Daten einer Seriennummer zuordnen</translation>
    </message>
    <message>
        <source>Imports the data and assigns them to the serial number you have to enter here.</source>
        <translation>Importiert die Daten und ordnet sie der Seriennummer zu, die Sie hier eingeben.</translation>
    </message>
    <message>
        <source>Import without serial number</source>
        <translation>Ohne Seriennummer importieren</translation>
    </message>
    <message>
        <source>The imported data will not be assigned to a serial number.</source>
        <translation>Die importierten Daten werden keiner Seriennummer zugeordnet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do not import.</source>
        <translation>Nicht importieren.</translation>
    </message>
    <message>
        <source>Please enter a valid serial number.</source>
        <translation>Bitte geben Sie eine gültige Seriennummer ein.</translation>
    </message>
</context>
</TS>
