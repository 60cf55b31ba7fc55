<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAlertListing</name>
    <message>
        <source>%1 alert began: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 alert ended: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert since %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCtlApplication</name>
    <message>
        <source>Usage: zyventctl COMMAND [options] [arguments]
Zyvent units without windows: values, minute log, stored logs, CSV files, firmware.

Commands:
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (zyventctl --help lists the commands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treat PATH (e.g. a simulated unit&apos;s link) as the unit&apos;s USB port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine-readable output (JSON).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log database (default: Log2.sql of Zyvent-Connect).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts in that language (de or en).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCtlContext</name>
    <message>
        <source>No Zyvent unit found: no serial port has the unit&apos;s USB IDs (0409:01d9).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program (Zyvent-Connect, Update-Zyvent100 or zyventctl) is talking to the unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit on %1 did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log database could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log database &apos;%1&apos; is damaged (%2). It was not changed. Keep it aside, for example renamed to &apos;%3&apos;, and start again: a new, empty database is then made at its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCtlExitCode</name>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the work failed (update step, database, unit refused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no unit found on the serial ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds the unit or its port (named where it can be found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file could not be read or its content was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit&apos;s port was found but would not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExportCommand</name>
    <message>
        <source>Writes a log table to a CSV file as Zyvent-Connect exports it.</source>
        <translation type="unfinished"></translation>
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
            <numerusform>%n row written to %1</numerusform>
            <numerusform>%n rows written to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFetchLogsCommand</name>
    <message>
        <source>Reads the unit&apos;s stored logs into the log database, only what is new unless --full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quarter-hour log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month log</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the unit did not report its record counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the unit reports counts its log cannot hold; nothing read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 records read, %4 rows written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (new records only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (all read: %1)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a row could not be written; %2 rows written before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: stopped after %2 records read, %3 rows written</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import: nothing was imported from %1: the log database refused the rows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMqttAlertDiscovery</name>
    <message>
        <source>Filter change due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fault</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot loader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMqttLink</name>
    <message>
        <source>the MQTT client could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CA file %1 could not be used for TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection refused (no broker listens on that port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer from the host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the host name is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the TLS handshake failed (was the broker&apos;s certificate signed by the CA file, for this host name?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker&apos;s answer broke the MQTT protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker refused the user name or password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker refused the protocol version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker refused the client id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the broker is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMqttOptions</name>
    <message>
        <source>Also publish the values to this MQTT broker (port 1883, 8883 with TLS), with Home Assistant discovery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name at the MQTT broker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File whose first line is the password at the MQTT broker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with TLS and trust the broker&apos;s certificate if this CA signed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First level of the unit&apos;s topics (default: zyvent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: --%1 needs --mqtt HOST.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: the CA file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: --mqtt takes HOST or HOST:PORT (port 1 to 65535), not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: --mqtt-prefix &apos;%1&apos; is not a topic prefix (no +, # or $ at the start, no / at either end).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: --mqtt-password-file needs --mqtt-user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: %1 takes FIRST,MAX in milliseconds, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordFile</name>
    <message>
        <source>the password file %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the password file %1 is not a regular file (a device or a pipe is not read).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first line of the password file %1 is longer than the %2 bytes MQTT allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first line of the password file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPortsCommand</name>
    <message>
        <source>Lists the serial ports with their USB IDs; the unit&apos;s is marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No serial ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- Zyvent unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStatusCommand</name>
    <message>
        <source>Identifies the unit and prints its current values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit on %1 did not answer (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is in use by another program: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUnitConnection</name>
    <message>
        <source>The unit on %1 did not answer after starting its application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit on %1 runs its boot loader; its application did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is in use by another program: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateCommand</name>
    <message>
        <source>Updates the unit&apos;s firmware with the built-in images, as Update-Zyvent100 does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the boot loader whatever its version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the application and the WiFi firmware whatever their versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number (decimal) to write into the unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only tell what would be uploaded and why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, serial number %2, board %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unit: application %1, boot loader %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built in: application %1, boot loader %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing can be uploaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update: --serial-number takes a decimal number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zyventctl: %1 takes three pauses in ms such as 0,0,0; the defaults stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit has no serial number: give one with --serial-number N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boot loader was replaced. Restart the unit, then run zyventctl update again for the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update did not complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boot loader: would not be uploaded (the unit&apos;s %1 is not older than the built-in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (forced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (the unit&apos;s version flag asks for every image)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (the unit&apos;s %1 is older than the built-in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>boot loader: would be uploaded (the unit&apos;s application %1 always gets a new boot loader)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application: would not be uploaded (the unit&apos;s %1 is newer than the built-in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application: would be uploaded (forced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application: would be uploaded (the unit&apos;s version flag asks for every image)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application: would be uploaded (the unit&apos;s %1 is older than the built-in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application: would be uploaded again (the unit&apos;s %1 equals the built-in one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application: would be uploaded after the boot loader, in a second run after a restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi firmware: would not be uploaded (units of this family have no WiFi module)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi firmware: would not be uploaded (it goes with the application, which is not uploaded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi firmware: would be uploaded with the application, in a second run after a restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi firmware: would be uploaded (it goes with the application)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>serial number %1: would be refused before anything is written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unit would have to be restarted between the application and the WiFi firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing would be uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port %1 is in use by another program: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CValueListing</name>
    <message>
        <source>not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, serial number %2, board %3, boot loader %4, application %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWatchCommand</name>
    <message>
        <source>Polls the unit as Zyvent-Connect does, logs its minute rows and prints a line a poll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds between polls (default: 11, as Zyvent-Connect).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: --interval takes seconds from 0.1 to 86400.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 watching; polls every %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zyventctl: the unit&apos;s exchange did not end in time; ending anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 stopped; %n minute row(s) written</source>
        <translation>
            <numerusform>%1 stopped; %n minute row written</numerusform>
            <numerusform>%1 stopped; %n minute rows written</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 publishing to MQTT broker %2 under %3/SERIAL once the unit is identified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zyventctl: the attempt to reach the MQTT broker did not end in time; ending anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds without an answer after which the unit counts as lost (default: 300).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watch: --lost-after takes seconds from 0.1 to 86400.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWatchPrinter</name>
    <message>
        <source>not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 connection: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unit gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unit on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MQTT broker %2: connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zyventctl: MQTT broker %1: connection lost (%2); reconnecting, the minute log goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zyventctl: MQTT broker %1: %2; trying again, the minute log goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the port %2 cannot be opened; trying again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the port %2 is in use by another program: %3; trying again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
