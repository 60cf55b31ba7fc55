<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>
