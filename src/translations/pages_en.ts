<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CDetailedInfoTab</name>
    <message>
        <source>*Supply air filter full:</source>
        <translation>Supply air filter full:</translation>
    </message>
    <message>
        <source>*Extract air filter full:</source>
        <translation>Extract air filter full:</translation>
    </message>
    <message>
        <source>*Minimum Ventilation</source>
        <translation>Minimum Ventilation</translation>
    </message>
    <message>
        <source>*(MV)</source>
        <translation>(MV)</translation>
    </message>
    <message>
        <source>m³/h</source>
        <translation>m³/h</translation>
    </message>
</context>
<context>
    <name>COverviewScene</name>
    <message>
        <source>Humidity recovery 1</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Humidity recovery 2</source>
        <translation>recovery</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>co2_info_dialog_message</source>
        <translation>Your device model does not include a CO₂ Sensor.&lt;br /&gt;For information on retrofitting, please visit %1</translation>
    </message>
    <message>
        <source>enthalpy_info_dialog_message</source>
        <translation>Your device model does not include a enthalpy heat exchanger.&lt;br /&gt;For information on retrofitting, please visit %1</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactive</translation>
    </message>
</context>
<context>
    <name>CWLANTab</name>
    <message>
        <source>Zyvent Passwort Syntax Wrong</source>
        <translation>Zyvent Password Syntax Wrong</translation>
    </message>
    <message>
        <source>IP-Adress Error</source>
        <translation>IP-Address Error</translation>
    </message>
    <message>
        <source>The IP-Adress is out of scope.</source>
        <translation>The IP-Address is out of scope.</translation>
    </message>
    <message>
        <source>Please avoid special characters!</source>
        <translation>Please avoid special characters in Zyvent password!</translation>
    </message>
</context>
</TS>
