/*
 * Hands the installation's settings file to LogotiposBanco, which reads its configuration there.
 */
#include "slips/output/SlipOutputClasses.h"

#include "frame/U_DataModule_Library.h"
#include "slips/output/U_LogotiposBanco.h"

void RegisterSlipOutput() {
    LogotiposBanco::LerConfiguracao(ConfiguracaoInstalacao::CaminhoArquivo());
}
