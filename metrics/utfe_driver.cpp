// Front-end reports handed to the keyed diagnostics.
#include "utfe_driver.h"

#include "i18nerrgest.h"
#include "tbsymb.h"

// Indexed by t_level_err, so the entries must keep the order of that enumeration.
const int grav_table[FE_NB_LEVELS] = {ERR_GRAV_INFO, ERR_GRAV_AVERT, ERR_GRAV_ERREUR,
                                      ERR_GRAV_FATALE, ERR_GRAV_FATALE};

void UTFE_errordrv(t_level_err level, fe_t_erreur code, IDENT* file, int line, int column,
                   void* args)
{
    // Besides dropping traces, this keeps the index into grav_table within its bounds.
    if ((int)level >= (int)FE_Trace || (int)level < 0)
        return;
    // The code indexes FE_msgtxt below, so one outside the table is dropped silently.
    if ((int)code < 0 || (int)code >= FE_NB_MSG)
        return;
    QString text = FE_constr_msg(code, args);
    QString key = QLatin1String(FE_msgtxt[code].key);
    QString lineText;
    // One multi-argument substitution: a file name or text holding "%2"
    // stays as it is.
    if (file)
        lineText = QStringLiteral("%1, [%2:%3:%4] %5\n")
                       .arg(key, QString::fromLocal8Bit(name(file)), QString::number(line),
                            QString::number(column), text);
    else
        lineText = QStringLiteral("%1, [--:%2:%3] %4\n")
                       .arg(key, QString::number(line), QString::number(column), text);
    ERRfichier(grav_table[level], ERR_CLE_FRONTAL, lineText, "", 0);
}
