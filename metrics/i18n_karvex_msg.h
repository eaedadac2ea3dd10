// Message catalogue of the metrics tool.
#ifndef I18N_KARVEX_MSG_H
#define I18N_KARVEX_MSG_H

// Registers the tool's entries once; later calls do nothing. Call after
// loadTranslators and before the library's catalogues.
void i18nSqueletMsgInit();

#endif
