#include "edoc/nfe/AbaNFe.h"

#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/nfe/AbaNFeServidor.h"

AbaNFe::AbaNFe(IContextoAbaEdoc& contexto, TTX2NFe& tx2)
    : AbaEdoc(contexto), vQuantidadeReentrega(contexto.QuantidadeReentrega()), TX2(&tx2) {}

AbaNFeServidor::AbaNFeServidor(IContextoAbaEdoc& contexto, IContextoServidorEdoc& servidor, TTX2NFe& tx2)
    : AbaNFe(contexto, tx2), AbaServidorEdoc(servidor),
      CheckUtilizaImpressaoEdoc(servidor.CaixaUtilizaImpressaoEdoc()),
      mensagemCancelamento(servidor.MensagemCancelamento()) {}

AbaNFeNativo::AbaNFeNativo(IContextoAbaEdoc& contexto, IContextoNativoEdoc& nativo, TTX2NFe& tx2)
    : AbaNFe(contexto, tx2), AbaNativoEdoc(nativo), spdNFe(nativo.ComponenteNFe()),
      spdNFCe(nativo.ComponenteNFCe()), FIs_NFCe(nativo.EmiteNFCe()), vArquivoRTM(nativo.ArquivoRTM()),
      FNomeImpressora(nativo.NomeImpressora()), vSequencialRomaneio(contexto.SequencialRomaneio()),
      vNumeroTentativas(contexto.NumeroTentativas()), vIntervaloConsulta(contexto.IntervaloConsulta()) {}
