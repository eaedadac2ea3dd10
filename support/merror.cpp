/*
 * Adds a remembered file name and line number to the keyed diagnostics. Callers set the position
 * with ecr_fic_courant and ecr_ligne_courante, and the severity functions hand both to ERRfichier,
 * which builds the location prefix. The position is static state shared by all callers, so it must
 * be updated before a message that should carry a new location.
 */
#include "merror.h"

#include "cstsyst.h"

#include <cstring>

static char fic_courant[ERR_FIC_COURANT_TAILLE] = "";
static int ligne_courante = 0;

void err_info(const char* key, const QString& arg)
{
    ERRfichier(ERR_GRAV_INFO, key, arg, fic_courant, ligne_courante);
}

void err_avert(const char* key, const QString& arg)
{
    ERRfichier(ERR_GRAV_AVERT, key, arg, fic_courant, ligne_courante);
}

void err_erreur(const char* key, const QString& arg)
{
    ERRfichier(ERR_GRAV_ERREUR, key, arg, fic_courant, ligne_courante);
}

void err_fatale(const char* key, const QString& arg)
{
    ERRfichier(ERR_GRAV_FATALE, key, arg, fic_courant, ligne_courante);
    // ERRfichier is not declared noreturn, so this call is what lets the function keep its own
    // noreturn promise.
    CSTexit(ERR_EXIT_FATALE);  // not reached
}

void err_interne(const char* key, const QString& arg)
{
    ERRfichier(ERR_GRAV_INTERNE, key, arg, fic_courant, ligne_courante);
    CSTexit(ERR_EXIT_INTERNE);  // not reached
}

void err_init(const char* logPath)
{
    ERRinit(logPath, 1);
}

void err_fin()
{
    ERRexit(1);
}

int err_nb_erreur()
{
    return ERRgeterr();
}

void ecr_fic_courant(const char* name)
{
    size_t n = name ? strlen(name) : 0;
    if (n >= sizeof fic_courant) {
        n = sizeof fic_courant - 1;
        // Do not keep the head of a UTF-8 sequence whose tail was cut.
        size_t k = n;
        // name[k] starts as the first byte that was dropped. If a two-byte character occupies
        // bytes 998 and 999, byte 999 is a continuation byte, k steps back to the lead byte 998,
        // and the name is cut to 998 bytes.
        while (k > 0 && (static_cast<unsigned char>(name[k]) & 0xC0) == 0x80)
            --k;
        if (k < n && k > 0 && (static_cast<unsigned char>(name[k]) & 0xC0) == 0xC0)
            n = k;
    }
    if (n > 0)
        memcpy(fic_courant, name, n);
    fic_courant[n] = '\0';
}

void lec_fic_courant(char* dst)
{
    if (dst != nullptr)
        memcpy(dst, fic_courant, strlen(fic_courant) + 1);
}

void ecr_ligne_courante(int line)
{
    ligne_courante = line;
}

int lec_ligne_courante()
{
    return ligne_courante;
}

void write_err(const char* text)
{
    ERRligne(text);
}

void err_init_lang(int lang, const char* name)
{
    (void)lang;
    (void)name;
}
