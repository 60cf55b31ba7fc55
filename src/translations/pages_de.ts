<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDetailedInfoTab</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source> Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>*Supply air filter full:</source>
        <translation>Zuluftfilter voll:</translation>
    </message>
    <message>
        <source>*Extract air filter full:</source>
        <translation>Abluftfilter voll:</translation>
    </message>
    <message>
        <source>*Minimum Ventilation</source>
        <translation>Mindestlüftung</translation>
    </message>
    <message>
        <source>*(MV)</source>
        <translation>(ML)</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
</context>
<context>
    <name>CDetailedInfoTab70</name>
    <message>
        <source>Fan Speed</source>
        <translation>Ventilatorgeschwindigkeit</translation>
    </message>
    <message>
        <source>(FS)</source>
        <translation>(VG)</translation>
    </message>
    <message>
        <source>CO2 Input</source>
        <translation>CO2 Eintrag</translation>
    </message>
    <message>
        <source>(CO2in)</source>
        <translation>(CO2Ein)</translation>
    </message>
</context>
<context>
    <name>CDetailedInfoTabBase</name>
    <message>
        <source>Detailed information</source>
        <translation>Geräte-Infos</translation>
    </message>
</context>
<context>
    <name>COverviewScene</name>
    <message>
        <source>Outdoor</source>
        <translation>Außenluft</translation>
    </message>
    <message>
        <source>Exhaust</source>
        <translation>Fortluft</translation>
    </message>
    <message>
        <source>2nd room</source>
        <translation>Zweitraum</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Wärmerück-</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>gewinnung</translation>
    </message>
    <message>
        <source>Humidity recovery 1</source>
        <translation>Feuchterück-</translation>
    </message>
    <message>
        <source>Humidity recovery 2</source>
        <translation>gewinnung</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Abluft</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchtigkeit</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Zuluft</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aktuelle-Werte</translation>
    </message>
    <message>
        <source>co2_info_dialog_message</source>
        <translation>Bei Ihrer Gerätevariante ist ein CO₂ Sensor nicht Teil der Ausstattung.&lt;br /&gt;&lt;br /&gt;Informationen zu Nachrüstungen finden Sie unter %1</translation>
    </message>
    <message>
        <source>enthalpy_info_dialog_message</source>
        <translation>Bei Ihrer Gerätevariante ist ein Enthalpie Wärmetauscher nicht Teil der Ausstattung.&lt;br /&gt;&lt;br /&gt;Informationen zu Nachrüstungen finden Sie unter %1</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühl-</translation>
    </message>
    <message>
        <source>power</source>
        <translation>leistung</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Kälte</translation>
    </message>
</context>
<context>
    <name>COverviewScene70</name>
    <message>
        <source>Preferred Room (Bedroom)</source>
        <translation>Vorzugsraum (Schlafzimmer)</translation>
    </message>
    <message>
        <source>Outdoor Air Room (Floor)</source>
        <translation>Außenraum (Flur)</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Abluft</translation>
    </message>
    <message>
        <source>(AQE)</source>
        <translation>(LQA)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchtigkeit</translation>
    </message>
    <message>
        <source>VOC Difference</source>
        <translation>VOC Differenz</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Zuluft</translation>
    </message>
    <message>
        <source>(HSU)</source>
        <translation>(FZU)</translation>
    </message>
    <message>
        <source>(AQS)</source>
        <translation>(LQZ)</translation>
    </message>
</context>
<context>
    <name>COverviewSceneBase</name>
    <message>
        <source>last values at %1</source>
        <translation>letzte Werte um %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aktuelle-Werte</translation>
    </message>
</context>
<context>
    <name>CServiceTab</name>
    <message>
        <source>The &apos;%1&apos; is stored on the Zyvent. Click the button &apos;Retrieve log data&apos; in order to load (or refresh) and display them.</source>
        <translation>Die &apos;%1&apos; sind auf dem Zyvent gespeichert. Klicken Sie auf die Schaltfläche &apos;Log-Daten holen&apos;, um sie zu laden (oder zu aktualisieren) und anzuzeigen.</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>CWLANTab</name>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>WiFi(WLAN) Name: </source>
        <translation>WiFi(WLAN) Name: </translation>
    </message>
    <message>
        <source>WiFi(WLAN) Password: </source>
        <translation>WiFi(WLAN) Passwort: </translation>
    </message>
    <message>
        <source>Activates WiFi transmitter</source>
        <translation>Aktiviert den WiFi-Sender</translation>
    </message>
    <message>
        <source>Zyvent</source>
        <translation>Zyvent</translation>
    </message>
    <message>
        <source>Zyvent Serial Number:</source>
        <translation>Zyvent Seriennummer:</translation>
    </message>
    <message>
        <source>Zyvent Password:</source>
        <translation>Zyvent Passwort:</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>Daten übertragen</translation>
    </message>
    <message>
        <source>Kestrano</source>
        <translation>Kestrano</translation>
    </message>
    <message>
        <source>IP-Address: </source>
        <translation>IP-Adresse: </translation>
    </message>
    <message>
        <source>Delete WLAN-Data</source>
        <translation>WLAN-Daten löschen</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Hilfe:</translation>
    </message>
    <message>
        <source>App:</source>
        <translation>App:</translation>
    </message>
    <message>
        <source>WiFi Setup</source>
        <translation>WiFi-Konfig</translation>
    </message>
    <message>
        <source>Activate WiFi?</source>
        <translation>WiFi aktivieren?</translation>
    </message>
    <message>
        <source>If you activate the WiFi function now you must inform residents that the WiFi data could be used to conclude to their presence or absence.</source>
        <translation>Wenn Sie die WiFi-Funktion durch Ihre Einträge hier aktivieren, sind Sie verpflichtet dafür zu sorgen, dass die jeweiligen Nutzer der Wohneinheit darauf hingewiesen werden, dass sich aus den CO2-Werten und den Feuchtigkeits-Werten die An- oder Abwesenheit von Personen herleiten lässt.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Übertragung erfolgt</translation>
    </message>
    <message>
        <source>The data has been transferred successfully.</source>
        <translation>Daten wurden erfolgreich übertragen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <source>There was an error when deleting the WiFi-data.</source>
        <translation>Es gab Fehler beim Löschen der WiFi-Data.</translation>
    </message>
    <message>
        <source>WiFi-data has been successfully deleted.</source>
        <translation>WiFi-Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Zyvent Credentials too Short</source>
        <translation>Zyvent-Zugangsdaten zu kurz</translation>
    </message>
    <message>
        <source>IP-Adress Error</source>
        <translation>Fehler in der IP-Adresse</translation>
    </message>
    <message>
        <source>WiFi Credentials too Long</source>
        <translation>WiFi-Zugangsdaten zu lang</translation>
    </message>
    <message>
        <source>Zyvent Credentials too Long</source>
        <translation>Zyvent-Zugangsdaten zu lang</translation>
    </message>
    <message>
        <source>Zyvent Passwort Syntax Wrong</source>
        <translation>Falsche Syntax beim Zyvent Passwort</translation>
    </message>
    <message>
        <source>Email too Long</source>
        <translation>E-Mail Adresse zu lang</translation>
    </message>
    <message>
        <source>Email Syntax Error</source>
        <translation>Syntax Fehler E-Mail Adresse</translation>
    </message>
    <message>
        <source>WiFi Credentials Syntax Wrong</source>
        <translation>Falsche Zeichen in den WiFi-Zugangsdaten</translation>
    </message>
    <message>
        <source>The Zyvent password is too short!</source>
        <translation>Das Zyvent Passwort ist zu kurz!</translation>
    </message>
    <message>
        <source>The IP-Adress is out of scope.</source>
        <translation>Die IP-Adresse ist im unerlaubten Bereich.</translation>
    </message>
    <message>
        <source>The name of the WiFi is too long!</source>
        <translation>Der Name des WiFi Netzes ist zu lang!</translation>
    </message>
    <message>
        <source>The password of the WiFi is too long!</source>
        <translation>Das Passwort für WiFi ist zu lang!</translation>
    </message>
    <message>
        <source>The Zyvent password is too long!</source>
        <translation>Das Zyvent Passwort ist zu lang!</translation>
    </message>
    <message>
        <source>Please avoid special characters!</source>
        <translation>Bitte vermeiden Sie Sonderzeichen beim Zyvent Passwort!</translation>
    </message>
    <message>
        <source>The name of the Zyvent is too long!</source>
        <translation>Der Name für das Zyvent ist zu lang!</translation>
    </message>
    <message>
        <source>The first e-mail address for error messages is too long!</source>
        <translation>Die erste E-Mail-Adresse ist zu lang!</translation>
    </message>
    <message>
        <source>The second e-mail address for error messages is too long!</source>
        <translation>Die zweite E-Mail-Adresse ist zu lang!</translation>
    </message>
    <message>
        <source>The first e-mail address for error messages has an invalid syntax!</source>
        <translation>Die 1. E-Mail-Adresse enthält einen Syntax Fehler!</translation>
    </message>
    <message>
        <source>The second e-mail address for error messages has an invalid syntax!</source>
        <translation>Die 2. E-Mail-Adresse enthält einen Syntax Fehler!</translation>
    </message>
    <message>
        <source>The name of the WiFi contains characters the Zyvent cannot use!</source>
        <translation>Der Name des WiFi Netzes enthält Zeichen, die das Zyvent nicht verwenden kann!</translation>
    </message>
    <message>
        <source>WiFi Password too Short</source>
        <translation>WiFi-Passwort zu kurz</translation>
    </message>
    <message>
        <source>The password of the WiFi may only contain letters without accents, digits, blanks and the signs of an English keyboard; the unit's WiFi module refuses any other character!</source>
        <translation>Das Passwort für WiFi darf nur Buchstaben ohne Akzente und Umlaute, Ziffern, Leerzeichen und die Zeichen einer englischen Tastatur enthalten; das WiFi-Modul des Zyvent lehnt jedes andere Zeichen ab!</translation>
    </message>
    <message>
        <source>The password of the WiFi must have at least 8 characters; the unit's WiFi module refuses a shorter one!</source>
        <translation>Das Passwort für WiFi muss mindestens 8 Zeichen lang sein; das WiFi-Modul des Zyvent lehnt ein kürzeres ab!</translation>
    </message>
    <message>
        <source>Sending the request to delete the WiFi data to the unit...</source>
        <translation>Die Anfrage zum Löschen der WiFi-Daten wird an das Zyvent gesendet...</translation>
    </message>
    <message>
        <source>Sending the WiFi data to the unit...</source>
        <translation>Die WiFi-Daten werden an das Zyvent gesendet...</translation>
    </message>
    <message>
        <source>The unit has the data; waiting for its WiFi module (this takes 15 to 30 seconds)...</source>
        <translation>Das Zyvent hat die Daten erhalten; es wird auf sein WiFi-Modul gewartet (das dauert 15 bis 30 Sekunden)...</translation>
    </message>
    <message>
        <source>The data could not be sent to the unit. Check the USB connection and try again.</source>
        <translation>Die Daten konnten nicht an das Zyvent gesendet werden. Bitte prüfen Sie die USB-Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The unit's WiFi module received the data...</source>
        <translation>Das WiFi-Modul des Zyvent hat die Daten empfangen...</translation>
    </message>
    <message>
        <source>The unit's WiFi module is deleting its WiFi data...</source>
        <translation>Das WiFi-Modul des Zyvent löscht seine WiFi-Daten...</translation>
    </message>
    <message>
        <source>The unit's WiFi module is connecting to the WiFi network...</source>
        <translation>Das WiFi-Modul des Zyvent verbindet sich mit dem WiFi-Netz...</translation>
    </message>
    <message>
        <source>The unit's WiFi module is storing the data...</source>
        <translation>Das WiFi-Modul des Zyvent speichert die Daten...</translation>
    </message>
    <message>
        <source>Connected: the unit's WiFi module joined the WiFi network.</source>
        <translation>Verbunden: Das WiFi-Modul des Zyvent ist mit dem WiFi-Netz verbunden.</translation>
    </message>
    <message>
        <source>Stored: the unit keeps the data; without a WiFi name its WiFi stays off.</source>
        <translation>Gespeichert: Das Zyvent hat die Daten übernommen; ohne WiFi-Namen bleibt sein WiFi aus.</translation>
    </message>
    <message>
        <source>Rejected: the unit's WiFi module rejected the password. Check the name and the password of the WiFi and send them again.</source>
        <translation>Abgelehnt: Das WiFi-Modul des Zyvent hat das Passwort abgelehnt. Bitte prüfen Sie Name und Passwort des WiFi und senden Sie beides erneut.</translation>
    </message>
    <message>
        <source>Deleted: the unit's WiFi data is deleted and its WiFi is off.</source>
        <translation>Gelöscht: Die WiFi-Daten des Zyvent sind gelöscht und sein WiFi ist aus.</translation>
    </message>
    <message>
        <source>The unit's WiFi module could not delete its WiFi data.</source>
        <translation>Das WiFi-Modul des Zyvent konnte seine WiFi-Daten nicht löschen.</translation>
    </message>
    <message>
        <source>The unit went away before its WiFi module reported a result.</source>
        <translation>Die Verbindung zum Zyvent endete, bevor sein WiFi-Modul ein Ergebnis meldete.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Delete WiFi data?</source>
        <translation>WiFi-Daten löschen?</translation>
    </message>
    <message>
        <source>The unit forgets the WiFi network and its password and switches its WiFi off.</source>
        <translation>Das Zyvent vergisst das WiFi-Netz und sein Passwort und schaltet sein WiFi aus.</translation>
    </message>
    <message>
        <source>The unit's WiFi module rejected the password. Check the name and the password of the WiFi and send them again.</source>
        <translation>Das WiFi-Modul des Zyvent hat das Passwort abgelehnt. Bitte prüfen Sie Name und Passwort des WiFi und senden Sie beides erneut.</translation>
    </message>
    <message>
        <source>No secret store (keyring) answers on this desktop: the passwords are not remembered and must be entered again after a restart.</source>
        <translation>Auf diesem Desktop antwortet kein Schlüsselbund (Secret Service): Die Passwörter werden nicht gespeichert und müssen nach einem Neustart erneut eingegeben werden.</translation>
    </message>
</context>
</TS>
