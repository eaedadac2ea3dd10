// Catalogue of the shared library's messages.
#ifndef I18N_BIBLI_MSG_H
#define I18N_BIBLI_MSG_H

// Registers the entries once; later calls do nothing. Call after
// loadTranslators.
void i18nBibliMsgInit();

// Number of entries of the catalogue.
int i18nBibliMsgCount();

#endif
