<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Error Parameter</name>
    <message>
        <source>memory overflow</source>
        <comment>Used as a parameter for &apos;ERRINTFCT&apos; error message</comment>
        <translation>dépassement de mémoire</translation>
    </message>
    <message>
        <source>name can&apos;t be %s</source>
        <comment>Used as a parameter for &apos;ASYNTAXER&apos; error message</comment>
        <translation type="unfinished"></translation>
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
    <message>
        <source>%1Error in the assembler table %2</source>
        <comment>Error code is &quot;ASMTABERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Self-referencing structure %2</source>
        <comment>Error code is &quot;AUTOSTRUC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Bad aggregate %2</source>
        <comment>Error code is &quot;BADAGGREGATE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1BEGIN missing %2</source>
        <comment>Error code is &quot;BEGINABSE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1BEGIN found more than once %2</source>
        <comment>Error code is &quot;BEGOCCURE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent lower bound %2</source>
        <comment>Error code is &quot;BORINFINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent upper bound %2</source>
        <comment>Error code is &quot;BORSUPINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown field %2</source>
        <comment>Error code is &quot;CHAMPINCO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid character %2</source>
        <comment>Error code is &quot;CHARINVAL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing connection %2</source>
        <comment>Error code is &quot;CONNEXABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown constant %2</source>
        <comment>Error code is &quot;CONSTINCO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing declaration %2</source>
        <comment>Error code is &quot;DECLARABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Multiple definition of %2</source>
        <comment>Error code is &quot;DEFMULTIP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Delta, minimum and maximum are inconsistent %2</source>
        <comment>Error code is &quot;DELMINMAX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Division by zero %2</source>
        <comment>Error code is &quot;DIVBYZERO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Duplicate environment name %2</source>
        <comment>Error code is &quot;DUPENVNAM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Duplicate constant %2</source>
        <comment>Error code is &quot;DUPLCONST&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Duplicate field name %2</source>
        <comment>Error code is &quot;DUPNOMCHP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Duplicate structure name %2</source>
        <comment>Error code is &quot;DUPSTRNAM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing &apos;=&apos; %2</source>
        <comment>Error code is &quot;EGALABSEN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1END found more than once %2</source>
        <comment>Error code is &quot;ENDOCCURE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Error in the header %2</source>
        <comment>Error code is &quot;ENTETEERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing enumeration type %2</source>
        <comment>Error code is &quot;ENUTYPABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Environment not allowed in an option %2</source>
        <comment>Error code is &quot;ENVDANSOP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Error in the environment parameters %2</source>
        <comment>Error code is &quot;ENVPARERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Environment given as a parameter %2</source>
        <comment>Error code is &quot;ENVPARAME&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown environment %2</source>
        <comment>Error code is &quot;ENV_INCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Lexical error: %2</source>
        <comment>Error code is &quot;ERRLEXCAL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Type error (80186) %2</source>
        <comment>Error code is &quot;ERRTYP186&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Incompatible format %2</source>
        <comment>Error code is &quot;FMTINCOMP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Forward reference to the constant %2</source>
        <comment>Error code is &quot;FORWCONST&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1A FOR loop cannot assign the constant %2</source>
        <comment>Error code is &quot;FOR_CONST&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid increment %2</source>
        <comment>Error code is &quot;INCREMENT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing initial value %2</source>
        <comment>Error code is &quot;INITABSEN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid aggregate initialisation %2</source>
        <comment>Error code is &quot;INITAGREG&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Initialisation not allowed in assembler %2</source>
        <comment>Error code is &quot;INITINASM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The interval must be greater than one %2</source>
        <comment>Error code is &quot;INTSUPEUN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The interval must not be equal to one %2</source>
        <comment>Error code is &quot;INTEGALUN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid keyword %2</source>
        <comment>Error code is &quot;INVMOTCLE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Line too long %2</source>
        <comment>Error code is &quot;LINETOLON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid initialisation list %2</source>
        <comment>Error code is &quot;LISTEINIT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid value list %2</source>
        <comment>Error code is &quot;LISTEVAIN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing keyword %2</source>
        <comment>Error code is &quot;MOTCLEABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Repeated keyword %2</source>
        <comment>Error code is &quot;MOTCLEREP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong number of dynamic initialisations %2</source>
        <comment>Error code is &quot;NBINITDYN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Different number of parameters %2</source>
        <comment>Error code is &quot;NBPARADIF&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Number of initial values does not match %2</source>
        <comment>Error code is &quot;NBVAINOVE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong number of values in the list %1</source>
        <comment>Error code is &quot;NBVALLIST&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing base name %2</source>
        <comment>Error code is &quot;NOMBASABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown parameter name %2</source>
        <comment>Error code is &quot;NOMPARINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown variable name %2</source>
        <comment>Error code is &quot;NOMVARINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Ada construct not supported: %2</source>
        <comment>Error code is &quot;NOTADASUPPOR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Operation not allowed on a database segment %2</source>
        <comment>Error code is &quot;OPSGBDIMP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Overflow %2</source>
        <comment>Error code is &quot;OVERFLOW&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Environment parameter error %2</source>
        <comment>Error code is &quot;PARAMENVI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Array index not allowed in an environment %2</source>
        <comment>Error code is &quot;ARRINDENV&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid pointer initialisation %2</source>
        <comment>Error code is &quot;POINTINIT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Too many bounds %2</source>
        <comment>Error code is &quot;PLUSBOUND&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty program %2</source>
        <comment>Error code is &quot;PROGXVIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The program is empty %2</source>
        <comment>Error code is &quot;PROG_VIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown 80186 register %2</source>
        <comment>Error code is &quot;REGINC186&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the segment %2</source>
        <comment>Error code is &quot;SEGSTXERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown segment parameter %2</source>
        <comment>Error code is &quot;SGTPARINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Stimulus out of its domain %2</source>
        <comment>Error code is &quot;STIMDOMAT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Recursive structure %2</source>
        <comment>Error code is &quot;STRRECURS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the module %2</source>
        <comment>Error code is &quot;STXERRMOD&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the type %2</source>
        <comment>Error code is &quot;STXERRTYP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the expected value %2</source>
        <comment>Error code is &quot;STXVALEXP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the range %2</source>
        <comment>Error code is &quot;STX_ERRRA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Expression ignored %2</source>
        <comment>Error code is &quot;IGNEXPRES&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error %2</source>
        <comment>Error code is &quot;SYNTAXERO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown table %2</source>
        <comment>Error code is &quot;TABLEINCO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1TO expected %2</source>
        <comment>Error code is &quot;TOATTENDU&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Too many ELSE parts %2</source>
        <comment>Error code is &quot;TROPSINON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong bound type %2</source>
        <comment>Error code is &quot;TYPEBORNE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong type in FROM %2</source>
        <comment>Error code is &quot;TYPEIFROM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown type %2</source>
        <comment>Error code is &quot;TYPEINCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Type mismatch %2</source>
        <comment>Error code is &quot;TYPESMISM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong loop type %2</source>
        <comment>Error code is &quot;TYPBOUCLE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong use of %2</source>
        <comment>Error code is &quot;UTILISERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong use of the parameter %2</source>
        <comment>Error code is &quot;UTIPARAME&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1A value is required %2</source>
        <comment>Error code is &quot;VALABSIMP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong loop value %2</source>
        <comment>Error code is &quot;VALBOUCER&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid random value %2</source>
        <comment>Error code is &quot;VALHASARD&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown value %2</source>
        <comment>Error code is &quot;VALUEINCO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing maximum value %2</source>
        <comment>Error code is &quot;VAMAXABSE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing minimum and maximum values %2</source>
        <comment>Error code is &quot;VAMIMAABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing minimum value %2</source>
        <comment>Error code is &quot;VAMINABSE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The minimum value is greater than the maximum value %2</source>
        <comment>Error code is &quot;VA_MINMAX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Minimum, maximum and delta are inconsistent %2</source>
        <comment>Error code is &quot;MINMAXDEL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Initial value not allowed in assembler %2</source>
        <comment>Error code is &quot;VAINNOASM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid initial value %2</source>
        <comment>Error code is &quot;VAINIT_IN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown linked variable %2</source>
        <comment>Error code is &quot;VARLIEINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong number of linked variables %2</source>
        <comment>Error code is &quot;VARLIENNB&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Variable name missing in the message %2</source>
        <comment>Error code is &quot;VARNAMMSG&quot;</comment>
        <translation type="unfinished"></translation>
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
    <message>
        <source>%1No meta-information found %2</source>
        <comment>Error code is &quot;AUCUNMETA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown target %2</source>
        <comment>Error code is &quot;CIBLINCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Fatal error %2</source>
        <comment>Error code is &quot;ERRFATALE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Execution aborted %2</source>
        <comment>Error code is &quot;EXE_ABORT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The RIX file %2 is empty</source>
        <comment>Error code is &quot;FICRIXVID&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown type of the left operand %2</source>
        <comment>Error code is &quot;LETYINCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Not implemented: %2</source>
        <comment>Error code is &quot;NONIMPLEM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing qualifier %2</source>
        <comment>Error code is &quot;QUALABSEN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown range type %2</source>
        <comment>Error code is &quot;RATYINCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1RIX files cannot be compared %2</source>
        <comment>Error code is &quot;RIXCOMPAR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown value type %2</source>
        <comment>Error code is &quot;VATYINCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown sign %2</source>
        <comment>Error code is &quot;SIGNEINCO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the RIX file %2</source>
        <comment>Error code is &quot;STXERRRIX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the TDX file %2</source>
        <comment>Error code is &quot;STXERRTDX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1A suffix is required %2</source>
        <comment>Error code is &quot;SUFFROOBL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent TDX file %2</source>
        <comment>Error code is &quot;TDXINCOHE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Informations (bibli)</name>
    <message>
        <source>%1completed %2</source>
        <comment>Error code is &quot;FINEXECUT&quot;</comment>
        <translation>%1terminé %2</translation>
    </message>
    <message>
        <source>%1Start of the version check %2</source>
        <comment>Error code is &quot;DEBINCVER&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Erroneous expression %2</source>
        <comment>Error code is &quot;EXPERRONE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1End of the version check %2</source>
        <comment>Error code is &quot;FININCVER&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Erroneous line %2</source>
        <comment>Error code is &quot;LIGNERRON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Not a system unit %2</source>
        <comment>Error code is &quot;NOTSSYSTEM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Operation renamed %2</source>
        <comment>Error code is &quot;OPERENAME&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty operation %2</source>
        <comment>Error code is &quot;OPERXVIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Position of the error %2</source>
        <comment>Error code is &quot;POSIT_ERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Slice required %2</source>
        <comment>Error code is &quot;SLICEREQ&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>%1Error while analysing the expression %2</source>
        <comment>Error code is &quot;ANAEXPERR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Buffer overflow %2</source>
        <comment>Error code is &quot;DEBORUBAN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Error handling not initialised %2</source>
        <comment>Error code is &quot;ERRNONINI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Cannot extract a number from %2</source>
        <comment>Error code is &quot;EXTNUMIMP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent TDX list %2</source>
        <comment>Error code is &quot;INCLISTDX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistency between the TDX and RIX files %2</source>
        <comment>Error code is &quot;INCTDXRIX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Lexical analyser not initialised %2</source>
        <comment>Error code is &quot;LEXNOTINI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Message too long %2</source>
        <comment>Error code is &quot;MESTROLON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing exclamation mark %2</source>
        <comment>Error code is &quot;PTEXCLABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Section not initialised %2</source>
        <comment>Error code is &quot;RUBNOTINI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown register type %2</source>
        <comment>Error code is &quot;TYPREGINC&quot;</comment>
        <translation type="unfinished"></translation>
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
    <message>
        <source>%1The file %2 has not been analysed</source>
        <comment>Error code is &quot;FILNOTANA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Bit field ignored %2</source>
        <comment>Error code is &quot;BITIGNORE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty structure block %2</source>
        <comment>Error code is &quot;BLSTRVIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty environment block %2</source>
        <comment>Error code is &quot;BLENVVIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing block %2</source>
        <comment>Error code is &quot;BLOC_ABST&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Field in a union %2</source>
        <comment>Error code is &quot;CHAMUNION&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Connection not possible %2</source>
        <comment>Error code is &quot;CONNEXIMP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Constant without initial value %2</source>
        <comment>Error code is &quot;CONSTINIT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Type conversion %2</source>
        <comment>Error code is &quot;CONVERTYP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Constant too long %2</source>
        <comment>Error code is &quot;CSTTOLONG&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Exception given twice %2</source>
        <comment>Error code is &quot;DBL_EXCEP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty element %2</source>
        <comment>Error code is &quot;ELMT_VIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong ROOT option %2</source>
        <comment>Error code is &quot;ERRROOOPT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong array size %2</source>
        <comment>Error code is &quot;ERTAILTAB&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown family %2</source>
        <comment>Error code is &quot;FAMI_INEX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The file %2 is already present</source>
        <comment>Error code is &quot;FICDEJAPR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong header format %2</source>
        <comment>Error code is &quot;FORMENTET&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Format redefined %2</source>
        <comment>Error code is &quot;FORMREDEF&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown identifier %2</source>
        <comment>Error code is &quot;IDENTINCO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown included file %2</source>
        <comment>Error code is &quot;INCLINCON&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent line in the RIX file %2</source>
        <comment>Error code is &quot;INCLIGRIX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent line in the TDX file %2</source>
        <comment>Error code is &quot;INCLIGTDX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Segment included twice %2</source>
        <comment>Error code is &quot;INCSEGDBL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid include %2</source>
        <comment>Error code is &quot;INCL_INVA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Included file is not empty %2</source>
        <comment>Error code is &quot;INC_NVIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent loop index %2</source>
        <comment>Error code is &quot;INDBOUINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Different array indexes %2</source>
        <comment>Error code is &quot;INDTABDIF&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Initial value omitted %2</source>
        <comment>Error code is &quot;INVAOMISE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Language switched to %2</source>
        <comment>Error code is &quot;LANSWITCH&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent constant line %2</source>
        <comment>Error code is &quot;LIGCSTINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Line not processed %2</source>
        <comment>Error code is &quot;LIGNTRAIT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent parameter list %2</source>
        <comment>Error code is &quot;LISPARINC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Invalid list %2</source>
        <comment>Error code is &quot;LISTEINVA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Misplaced %2</source>
        <comment>Error code is &quot;MAL_PLACE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Value out of its minimum and maximum %2</source>
        <comment>Error code is &quot;MINMAXVAL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Version number mismatch %2</source>
        <comment>Error code is &quot;MISMNUVER&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Keyword not analysed %2</source>
        <comment>Error code is &quot;MOTCLEANA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Obsolete keyword %2</source>
        <comment>Error code is &quot;MOTCLEOBS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Keyword given twice %2</source>
        <comment>Error code is &quot;MOTDOUBLE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Stub already in use %2</source>
        <comment>Error code is &quot;MUETSERVI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Undefined stub %2</source>
        <comment>Error code is &quot;MUETUNDEF&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong number of stub calls %2</source>
        <comment>Error code is &quot;NBAPPMUET&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Wrong number of stub values %2</source>
        <comment>Error code is &quot;NBVALMUET&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty family name %2</source>
        <comment>Error code is &quot;NOMFAMVID&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Operation name given twice %2</source>
        <comment>Error code is &quot;NOMOPEDBL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Test name given twice %2</source>
        <comment>Error code is &quot;NOMTSTDBL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Variable name given twice %2</source>
        <comment>Error code is &quot;NOMVARDBL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Not allowed %2</source>
        <comment>Error code is &quot;NONAUTORI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1No system unit %2</source>
        <comment>Error code is &quot;NOSSYSTEM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Missing version number %2</source>
        <comment>Error code is &quot;NUMVERABS&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Version number given twice %2</source>
        <comment>Error code is &quot;NUVER_DBL&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Comparison of structures in an array %2</source>
        <comment>Error code is &quot;CMPSTRINCTAB&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Comparison of structures in a structure %2</source>
        <comment>Error code is &quot;CMPSTRINCSTU&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Landscape and portrait formats mixed %2</source>
        <comment>Error code is &quot;LANDPORT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown operation %2</source>
        <comment>Error code is &quot;OPER_INEX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty operation %2</source>
        <comment>Error code is &quot;OPER_VIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Operation not possible on a database segment %2</source>
        <comment>Error code is &quot;OPSGBDINP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Option not analysed %2</source>
        <comment>Error code is &quot;OPTIONANA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1The option %2 is only allowed with C and C++ languages</source>
        <comment>Error code is &quot;OPTCETCPP&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Inconsistent parameter declaration %2</source>
        <comment>Error code is &quot;PARINCDEC&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Pointer not initialised %2</source>
        <comment>Error code is &quot;POINOINIT&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax warning in the segment %2</source>
        <comment>Error code is &quot;SEGSTXWAR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Named structure %2</source>
        <comment>Error code is &quot;STRUCTNOM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Syntax error in the meta-information %2</source>
        <comment>Error code is &quot;STXMETAIN&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Test in error %2</source>
        <comment>Error code is &quot;TEST_ERRO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Unknown test %2</source>
        <comment>Error code is &quot;TEST_INEX&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Empty test %2</source>
        <comment>Error code is &quot;TEST_VIDE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Too many END IF %2</source>
        <comment>Error code is &quot;TROPFINSI&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Native type %2</source>
        <comment>Error code is &quot;TYPENATIF&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Incompatible type %2</source>
        <comment>Error code is &quot;TYPEINCOM&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Initial value of a variable %2</source>
        <comment>Error code is &quot;VALINITVA&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Value omitted for the stub %2</source>
        <comment>Error code is &quot;VALOMIMUE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Value omitted for the parameter %2</source>
        <comment>Error code is &quot;VALOMIPAR&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Return value of the stub %2</source>
        <comment>Error code is &quot;VALRETMUE&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Variable not tested %2</source>
        <comment>Error code is &quot;VARNOTEST&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Signal %2</source>
        <comment>Error code is &quot;SIGNALPRO&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1Obsolete option %2</source>
        <comment>Error code is &quot;OPTOBSOLET&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
