<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CSerialNrDlg</name>
    <message>
        <source>There is no serial number provided in the CSV data. 
You may enter the serial number now or choose to import the data withour a serial number.</source>
        <translation>There is no serial number provided in the CSV data. 
You may enter the serial number now or choose to import the data without a serial number.</translation>
    </message>
</context>
</TS>
