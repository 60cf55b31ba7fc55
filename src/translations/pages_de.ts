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
        <source>There was an error when transferring the data.</source>
        <translation>Es gab Fehler bei der Datenübertragung.</translation>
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
        <source>The password of the WiFi contains characters the Zyvent cannot use!</source>
        <translation>Das Passwort für WiFi enthält Zeichen, die das Zyvent nicht verwenden kann!</translation>
    </message>
</context>
</TS>
