<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAB</name>
    <message>
        <source>Arg value too small,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arg value too large,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arg length too small,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arg length too large,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many arguments invalid argument,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List forbidden invalid argument,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid character following option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An option can&apos;t be used twice,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandatory argument for this option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No argument for this option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List forbidden invalid option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument missing,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiguous option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown value of option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiguous value of option,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal combination of command elements,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command analysis: No memory left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error, bad option name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
