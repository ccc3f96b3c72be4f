<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts that the labs show, in Greek: the buttons of a message box. -->
<TS version="2.1" language="el">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>Εντάξει</translation></message>
    <message><source>Cancel</source><translation>Άκυρο</translation></message>
    <message><source>Close</source><translation>Κλείσιμο</translation></message>
    <message><source>Yes</source><translation>Ναι</translation></message>
    <message><source>No</source><translation>Όχι</translation></message>
</context>
<context>
    <name>QMessageBox</name>
    <message><source>Show Details...</source><translation>Λεπτομέρειες...</translation></message>
    <message><source>Hide Details...</source><translation>Απόκρυψη λεπτομερειών...</translation></message>
</context>
</TS>
