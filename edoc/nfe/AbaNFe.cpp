#include "edoc/nfe/AbaNFe.h"

#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/nfe/AbaNFeServidor.h"

AbaNFe::AbaNFe(IContextoAbaEdoc& contexto)
    : AbaEdoc(contexto), vQuantidadeReentrega(contexto.QuantidadeReentrega()) {}

AbaNFeServidor::AbaNFeServidor(IContextoAbaEdoc& contexto, IContextoServidorEdoc& servidor)
    : AbaNFe(contexto), AbaServidorEdoc(servidor) {}

AbaNFeNativo::AbaNFeNativo(IContextoAbaEdoc& contexto, IContextoNativoEdoc& nativo)
    : AbaNFe(contexto), AbaNativoEdoc(nativo), spdNFe(nativo.ComponenteNFe()),
      vArquivoRTM(nativo.ArquivoRTM()) {}
