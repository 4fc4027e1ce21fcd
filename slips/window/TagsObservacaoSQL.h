#pragma once
// What the observation tags look up of a receivable (:titulo).
namespace TagsObservacaoSQL {
// NOTA_SAIDA of the outgoing notes related to the title, first related first.
extern const char* const NotaDoTitulo;
// NUMERO_PEDIDO of the sales orders related to the title, first related first.
extern const char* const PedidoDoTitulo;
// CODIGO_CLIENTE and CODIGO_REPRESENTANTE of the title.
extern const char* const ClienteAgenteDoTitulo;
} // namespace TagsObservacaoSQL
