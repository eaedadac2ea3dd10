<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Error</name>
    <message>
        <source>Unknown item type : %1
</source>
        <comment>%1 is the item type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error : can&apos;t find Halstead metric </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the file %1 for writing
</source>
        <comment>%1 is the file name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Error (squelet)</name>
    <message>
        <source>%1User error: %2</source>
        <comment>Error code is &quot;ERRUTILIS&quot;</comment>
        <translation>%1Erreur utilisateur : %2</translation>
    </message>
    <message>
        <source>%1generic unit not allowed: %2</source>
        <comment>Error code is &quot;NOGENUNIT&quot;</comment>
        <translation>%1unité générique non autorisée : %2</translation>
    </message>
    <message>
        <source>%1operator not found %2</source>
        <comment>Error code is &quot;OPNOTFUND&quot;</comment>
        <translation>%1opérateur introuvable %2</translation>
    </message>
</context>
<context>
    <name>Error Parameter</name>
    <message>
        <source>unit not found</source>
        <comment>Used as a parameter for &apos;ASYNTAXER&apos; error message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>main unit not found</source>
        <comment>Used as a parameter for &apos;ASYNTAXER&apos; error message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start on generic unit</source>
        <comment>Used as a parameter for &apos;NOTSUPPORTED&apos; error message</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class parameter : must be set manually</source>
        <comment>Used as a parameter for &apos;USAGE_CMD&apos; error message</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fatal Error (squelet)</name>
    <message>
        <source>%1Bad command %2</source>
        <comment>Error code is &quot;CMDERREUR&quot;</comment>
        <translation>%1Commande incorrecte %2</translation>
    </message>
    <message>
        <source>%1Acces error to file: %2</source>
        <comment>Error code is &quot;ERRERRNO&quot;</comment>
        <translation>%1Erreur d&apos;accès au fichier : %2</translation>
    </message>
    <message>
        <source>%1Unable to rename the file &apos;generated_file&apos; in &apos;generated_file&apos;_bck: %2</source>
        <comment>Error code is &quot;IMPFICREN&quot;</comment>
        <translation>%1Impossible de renommer le fichier &apos;generated_file&apos; en &apos;generated_file&apos;_bck : %2</translation>
    </message>
    <message>
        <source>%1Full disk space %2</source>
        <comment>Error code is &quot;IMPECRFIC&quot;</comment>
        <translation>%1Disque plein %2</translation>
    </message>
    <message>
        <source>%1Unable to close the file %2</source>
        <comment>Error code is &quot;IMPFERFIC&quot;</comment>
        <translation>%1Impossible de fermer le fichier %2</translation>
    </message>
    <message>
        <source>%1Unable to read the file %2</source>
        <comment>Error code is &quot;IMPLECFIC&quot;</comment>
        <translation>%1Impossible de lire le fichier %2</translation>
    </message>
    <message>
        <source>%1Unable to open the file %2</source>
        <comment>Error code is &quot;IMPOUVFIC&quot;</comment>
        <translation>%1Impossible d&apos;ouvrir le fichier %2</translation>
    </message>
    <message>
        <source>%1Unable to rewind the file %2</source>
        <comment>Error code is &quot;IMError (squelet)SFIC&quot;</comment>
        <translation>%1Impossible de revenir au début du fichier %2</translation>
    </message>
    <message>
        <source>%1Unknown language %2</source>
        <comment>Error code is &quot;LANGINCON&quot;</comment>
        <translation>%1Langage inconnu %2</translation>
    </message>
    <message>
        <source>%1unknown unit %2 </source>
        <comment>Error code is &quot;UNINOTFUN&quot;</comment>
        <translation>%1unité inconnue %2 </translation>
    </message>
    <message>
        <source>%1specification not found in link file for %2 </source>
        <comment>Error code is &quot;SPENOTFUN&quot;</comment>
        <translation>%1spécification introuvable dans le fichier de liens pour %2 </translation>
    </message>
</context>
<context>
    <name>Informations (squelet)</name>
    <message>
        <source>%1The file &apos;generated_file&apos; has been renamed in &apos;generated_file&apos;_bck: %2</source>
        <comment>Error code is &quot;FICRENAME&quot;</comment>
        <translation>%1Le fichier &apos;generated_file&apos; a été renommé en &apos;generated_file&apos;_bck : %2</translation>
    </message>
    <message>
        <source>%1completed %2</source>
        <comment>Error code is &quot;FINEXECUT&quot;</comment>
        <translation>%1terminé %2</translation>
    </message>
    <message>
        <source>%1tests plan %2 was not generated</source>
        <comment>Error code is &quot;NOGENERAT&quot;</comment>
        <translation>%1le plan de tests %2 n&apos;a pas été généré</translation>
    </message>
</context>
<context>
    <name>Internal Error (squelet)</name>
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
        <source>Unhandled switch value : %1</source>
        <comment>Error code is &quot;DEBORCASE&quot;</comment>
        <translation>Valeur de sélection non traitée : %1</translation>
    </message>
</context>
<context>
    <name>Metrics</name>
    <message>
        <source>Error while processing halstead and line metrics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>Warning : unknown metric name [%1]
</source>
        <comment>%1 is the metric name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Warnings (squelet)</name>
    <message>
        <source>%1The file %2 can&apos;t be founded</source>
        <comment>Error code is &quot;FICINCINC&quot;</comment>
        <translation>%1Le fichier %2 est introuvable</translation>
    </message>
    <message>
        <source>%1Undefined language %2</source>
        <comment>Error code is &quot;LANGANDEF&quot;</comment>
        <translation>%1Langage non défini %2</translation>
    </message>
    <message>
        <source>%1Unknown laguage: %2</source>
        <comment>Error code is &quot;LANGATINC&quot;</comment>
        <translation>%1Langage inconnu : %2</translation>
    </message>
    <message>
        <source>%1The option CLASS is allowed only with C++ language %2</source>
        <comment>Error code is &quot;OPCLASSIMP&quot;</comment>
        <translation>%1L&apos;option CLASS n&apos;est autorisée qu&apos;avec le langage C++ %2</translation>
    </message>
    <message>
        <source>%1The option %2 is allowed only with the ANALYSE option and C language</source>
        <comment>Error code is &quot;OPTCETANA&quot;</comment>
        <translation>%1L&apos;option %2 n&apos;est autorisée qu&apos;avec l&apos;option ANALYSE et le langage C</translation>
    </message>
    <message>
        <source>%1The option %2 is only allowed with C and C++ languages</source>
        <comment>Error code is &quot;OPTCMDIMP&quot;</comment>
        <translation>%1L&apos;option %2 n&apos;est autorisée qu&apos;avec les langages C et C++</translation>
    </message>
    <message>
        <source>%1The options %2 are incompatible.</source>
        <comment>Error code is &quot;OPINCOMPA&quot;</comment>
        <translation>%1Les options %2 sont incompatibles.</translation>
    </message>
    <message>
        <source>%1no with clause found for integrated file</source>
        <comment>Error code is &quot;WITHMISNG&quot;</comment>
        <translation>%1aucune clause with trouvée pour le fichier intégré</translation>
    </message>
    <message>
        <source>%1incomplete init ou expected value for variable: %2</source>
        <comment>Error code is &quot;EVINITVAL&quot;</comment>
        <translation>%1valeur initiale ou attendue incomplète pour la variable : %2</translation>
    </message>
    <message>
        <source>%1syntax error %2</source>
        <comment>Error code is &quot;ASYNTAXER&quot;</comment>
        <translation>%1erreur de syntaxe %2</translation>
    </message>
</context>
</TS>
