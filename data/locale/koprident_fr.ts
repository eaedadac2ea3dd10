<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KOPRIdent</name>
    <message>
        <source>Vormelink</source>
        <translation>Vormelink</translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation>version 1.0</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the Vormelink authors.</source>
        <translation>Copyright (c) 2026 les auteurs de Vormelink.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
</TS>
