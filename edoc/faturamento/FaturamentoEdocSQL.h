#pragma once
// The statements of what follows an invoicing on both managers: the Supplier Pay steps of the selected
// notes and the e-mail to the carriers of their load lists.
namespace FaturamentoEdocSQL {
// ID_NOTA_FISCAL and DOCUMENTO ("<species> <number>") of the selected notes (key 1) of Supplier Pay
// customers; :filtrarAutorizada 1 keeps the authorised ones (FS-DA ones by the credit type's flag).
extern const char* const Q_SupplierPayClientes;
extern const char* const Q_SupplierPayPreAutorizacao;
extern const char* const Q_SupplierPayFaturamento;
extern const char* const Q_SupplierPayBoletos;
extern const char* const Q_SupplierPayCancelamento;
// The note (:id_nota_fiscal) when its invoicing at Supplier Pay is still to be cancelled.
extern const char* const Q_SupplierNotaCancelamento;
// ID_NOTA_FISCAL, DOCUMENTO, SEQUENCIAL_PEDIDO, TIPO_INTEGRACAO_API and VALOR_TOTAL of the authorised
// notes under key 1 whose order is charged by card through the checkout (species type "CT", integration 1).
extern const char* const Q_VendasCartao;
// The card transactions of operation "F" of the order (:sequencial_pedido), newest first, with the
// status's text (DESCRICAO_STATUS).
extern const char* const Q_HistoricoTransacaoCartao;
// Every outgoing note of the load lists that hold a note under key 15, when the note's carrier e-mails;
// load list descending, then carrier and note.
extern const char* const Q_Transportadora;
extern const char* const AutoTexto;
// DESTINO per address of the carrier's entity, with the company's REMETENTE and RAZAO_SOCIAL.
extern const char* const Q_DadosEmailTransp;
extern const char* const Q_InserirNotificacao;
extern const char* const InserirAnexoNotificacao;
// QUANTIDADE: items of the load list's orders (:sequencial_romaneio) bound to lots of a product whose
// material has an EFD item type.
extern const char* const RomaneioItemLote;
} // namespace FaturamentoEdocSQL
