// Catalogue of the error library: end-of-run summaries, log-file failure,
// second banner line.
#ifndef I18N_MODBAS_MSG_H
#define I18N_MODBAS_MSG_H

// Registers the entries once; later calls do nothing. Call after
// loadTranslators.
void i18nModbasMsgInit();

#endif
