<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Internal Errors (bibli)</name>
    <message>
        <source>%1Program shutdown: internal error, contact your software representative %2</source>
        <comment>Error code is &quot;ERRINTERN&quot;</comment>
        <translation>%1Arrêt du programme : erreur interne, contactez votre représentant logiciel %2</translation>
    </message>
    <message>
        <source>%1Internal error in the function %2</source>
        <comment>Error code is &quot;ERRINTFCT&quot;</comment>
        <translation>%1Erreur interne dans la fonction %2</translation>
    </message>
    <message>
        <source>Undefined message for code number %1</source>
        <comment>Error code is &quot;NOMESSDEF&quot;</comment>
        <translation>Message non défini pour le code numéro %1</translation>
    </message>
    <message>
        <source>%1CASE overflow in the module %2</source>
        <comment>Error code is &quot;DEBORCASE&quot;</comment>
        <translation>%1Débordement de CASE dans le module %2</translation>
    </message>
    <message>
        <source>%1Cannot convert string %2 into an integer value</source>
        <comment>Error code is &quot;TRFSTRINT&quot;</comment>
        <translation>%1Impossible de convertir la chaîne %2 en valeur entière</translation>
    </message>
</context>
<context>
    <name>Fatal Errors (bibli)</name>
    <message>
        <source>%1Bad command: %2</source>
        <comment>Error code is &quot;CMDERREUR&quot;</comment>
        <translation>%1Commande incorrecte : %2</translation>
    </message>
    <message>
        <source>%1Wrong command line %2</source>
        <comment>Error code is &quot;CMDFATALE&quot;</comment>
        <translation>%1Ligne de commande incorrecte %2</translation>
    </message>
    <message>
        <source>%1Full disk space %2</source>
        <comment>Error code is &quot;IMPECRFIC&quot;</comment>
        <translation>%1Disque plein %2</translation>
    </message>
    <message>
        <source>%1Cannot close the file %2</source>
        <comment>Error code is &quot;IMPFERFIC&quot;</comment>
        <translation>%1Impossible de fermer le fichier %2</translation>
    </message>
    <message>
        <source>%1Cannot open the file %2</source>
        <comment>Error code is &quot;IMPOUVFIC&quot;</comment>
        <translation>%1Impossible d&apos;ouvrir le fichier %2</translation>
    </message>
    <message>
        <source>%1Cannot rewind the file %2</source>
        <comment>Error code is &quot;IMPRESFIC&quot;</comment>
        <translation>%1Impossible de revenir au début du fichier %2</translation>
    </message>
    <message>
        <source>%1Unknown language %2</source>
        <comment>Error code is &quot;LANGINCON&quot;</comment>
        <translation>%1Langage inconnu %2</translation>
    </message>
</context>
<context>
    <name>Errors (bibli)</name>
    <message>
        <source>%1Command %2 isn&apos;t supported yet</source>
        <comment>Error code is &quot;NOTSUPPORTED&quot;</comment>
        <translation>%1La commande %2 n&apos;est pas encore prise en charge</translation>
    </message>
    <message>
        <source>%1Lexical error %2</source>
        <comment>Error code is &quot;ERRPARENT&quot;</comment>
        <translation>%1Erreur lexicale %2</translation>
    </message>
    <message>
        <source>%1Unknown base %2</source>
        <comment>Error code is &quot;BASEINCON&quot;</comment>
        <translation>%1Base inconnue %2</translation>
    </message>
    <message>
        <source>%1Bad format of integer size: %2</source>
        <comment>Error code is &quot;TAILLEERR&quot;</comment>
        <translation>%1Format de taille d&apos;entier incorrect : %2</translation>
    </message>
    <message>
        <source>%1The integer size %2 is not a multiple of 8</source>
        <comment>Error code is &quot;TAILLEDIV&quot;</comment>
        <translation>%1La taille d&apos;entier %2 n&apos;est pas un multiple de 8</translation>
    </message>
    <message>
        <source>%1Uncompleted value list%2</source>
        <comment>Error code is &quot;ELEMLISTE&quot;</comment>
        <translation>%1Liste de valeurs incomplète%2</translation>
    </message>
    <message>
        <source>%1The file %2 cannot be found</source>
        <comment>Error code is &quot;FICINCINC&quot;</comment>
        <translation>%1Le fichier %2 est introuvable</translation>
    </message>
</context>
<context>
    <name>Warnings (bibli)</name>
    <message>
        <source>%1%2 is not a directory </source>
        <comment>Error code is &quot;INCLTYPER&quot;</comment>
        <translation>%1%2 n&apos;est pas un répertoire </translation>
    </message>
    <message>
        <source>%1%2 logical name not defined</source>
        <comment>Error code is &quot;NOLOGIDEF&quot;</comment>
        <translation>%1nom logique %2 non défini</translation>
    </message>
    <message>
        <source>%1Undefined language %2</source>
        <comment>Error code is &quot;LANGANDEF&quot;</comment>
        <translation>%1Langage non défini %2</translation>
    </message>
    <message>
        <source>%1Unknown language: %2</source>
        <comment>Error code is &quot;LANGATINC&quot;</comment>
        <translation>%1Langage inconnu : %2</translation>
    </message>
    <message>
        <source>%1The option CLASS is allowed only with C++ language %2</source>
        <comment>Error code is &quot;OPCLASSIMP&quot;</comment>
        <translation>%1L&apos;option CLASS n&apos;est autorisée qu&apos;avec le langage C++ %2</translation>
    </message>
    <message>
        <source>%1The option %2 is only allowed with the ANALYSE option and C language</source>
        <comment>Error code is &quot;OPTCETANA&quot;</comment>
        <translation>%1L&apos;option %2 n&apos;est autorisée qu&apos;avec l&apos;option ANALYSE et le langage C</translation>
    </message>
    <message>
        <source>%1The options %2 are incompatible.</source>
        <comment>Error code is &quot;OPINCOMPA&quot;</comment>
        <translation>%1Les options %2 sont incompatibles.</translation>
    </message>
</context>
<context>
    <name>Informations (bibli)</name>
    <message>
        <source>%1completed %2</source>
        <comment>Error code is &quot;FINEXECUT&quot;</comment>
        <translation>%1terminé %2</translation>
    </message>
</context>
<context>
    <name>Error Parameter</name>
    <message>
        <source>memory overflow</source>
        <comment>Used as a parameter for &apos;ERRINTFCT&apos; error message</comment>
        <translation>dépassement de mémoire</translation>
    </message>
</context>
<context>
    <name>Fatal Error (cstsyst)</name>
    <message>
        <source>FATAL ERROR on &apos;%1&apos;,
 Please contact your administrative.</source>
        <comment>&apos;%1&apos; is a function name</comment>
        <translation>ERREUR FATALE sur &apos;%1&apos;,
 Veuillez contacter votre administrateur.</translation>
    </message>
</context>
</TS>
