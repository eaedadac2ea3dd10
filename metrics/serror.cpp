/*
 * Forwards the metrics tool's diagnostics to the shared err_ functions, each wrapper passing its
 * key and argument on unchanged. The located entry records a position first, then picks the err_
 * function from a severity number.
 */
#include "serror.h"

#include "cstsyst.h"
#include "merror.h"

void met_err_info(const char* key, const QString& arg)
{
    err_info(key, arg);
}

void met_err_avert(const char* key, const QString& arg)
{
    err_avert(key, arg);
}

void met_err_erreur(const char* key, const QString& arg)
{
    err_erreur(key, arg);
}

void met_err_fatale(const char* key, const QString& arg)
{
    err_fatale(key, arg);
}

void met_err_interne(const char* key, const QString& arg)
{
    err_interne(key, arg);
}

void met_err_fin()
{
    err_fin();
}

void gerer_erreurs_analyseur(int severity, const char* key, const QString& arg, const char* file,
                             int line)
{
    // Must precede the dispatch: the err_ calls get no file or line.
    ecr_fic_courant(file);
    ecr_ligne_courante(line);
    switch (severity) {
    case 0:
        // No break is needed, as CSTexit ends the process.
        CSTexit(9);
    case 1:
        err_fatale(key, arg);
    case 2:
        err_erreur(key, arg);
        break;
    case 3:
        err_avert(key, arg);
        break;
    case 4:
        err_info(key, arg);
        break;
    default:
        break;
    }
}
