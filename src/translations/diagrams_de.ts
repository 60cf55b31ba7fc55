<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CGraphicsCurvePicker</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Available values</source>
        <translation>Verfügbare Werte</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>U</source>
        <translation>E</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Selected values</source>
        <translation>Ausgewählte Werte</translation>
    </message>
    <message>
        <source>C</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>CGraphicsTab</name>
    <message>
        <source>Pictures cannot be written in the format &apos;%1&apos;.</source>
        <translation>Bilder im Format &apos;%1&apos; können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Den Ordner &apos;%1&apos; gibt es nicht.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Mouse wheel:   Adjust time span              Mouse click, hold and move:   Scroll diagram</source>
        <translation>Mausrad:   Zeitspanne ändern              Maustaste drücken, halten und bewegen:   Diagramm verschieben</translation>
    </message>
    <message>
        <source>Scale the diagram so that all values are displayed. </source>
        <translation>Das Diagramm so skalieren, dass alle Werte angezeigt werden. </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Save diagram...</source>
        <translation>Diagramm speichern...</translation>
    </message>
    <message>
        <source>Values to display</source>
        <translation>Anzuzeigende Werte</translation>
    </message>
    <message>
        <source>Minute values</source>
        <translation>Minutenwerte</translation>
    </message>
    <message>
        <source>1/4 Hour values</source>
        <translation>Viertelstundenwerte</translation>
    </message>
    <message>
        <source>Day values</source>
        <translation>Tageswerte</translation>
    </message>
    <message>
        <source>Month values</source>
        <translation>Monatswerte</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>File name for Diagram</source>
        <translation>Dateiname für das Diagramm</translation>
    </message>
    <message>
        <source>PNG files (*.png)</source>
        <translation>PNG-Dateien (*.png)</translation>
    </message>
    <message>
        <source>JPEG files (*.jpg)</source>
        <translation>JPEG-Dateien (*.jpg)</translation>
    </message>
    <message>
        <source>Any files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Unable to export diagram into file &apos;%1&apos;.</source>
        <translation>Das Diagramm konnte nicht in der Datei &apos;%1&apos; gespeichert werden.</translation>
    </message>
</context>
</TS>
