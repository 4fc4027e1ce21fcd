#pragma once
// The statements of the e-document manager window both managers share.
#include <string>

namespace eDocBaseSQL {

// Q_NFe: the note the caller hands over (:id_nota_fiscal, :codigo_pais); the in-process manager adds the
// NFC-e flag.
std::string NFe(bool nativo);
// Q_NotasDestinadas: an imported entry note (:id_nota_fiscal).
extern const char* const NotasDestinadas;
// Q_XMLMDeExportados: the row of a received document (:chave) that the distribution service stored; its
// XML is null while the service has not handed it over.
extern const char* const XMLMDeExportados;
// Q_NFeSelecionada: the notes of the selection table (key 1).
extern const char* const NFeSelecionada;
// Q_Observacoes: the observation text of a note (:id_nota_fiscal) or a CT-e (:id_cte) and its kind, "ne"
// entry note, "ns" exit note or "ct" CT-e.
extern const char* const Observacoes;
// Q_ParametrosVendas: the company's sales parameters (:codigo_empresa).
extern const char* const ParametrosVendas;
// Q_Romaneio: the notes of the load lists of the selection table (key 14).
std::string Romaneio(bool nativo);
// Q_OrdemCompra: the notes of a cattle purchase order's settlement (:id_ordem_compra_gado).
std::string OrdemCompra(bool nativo);
// The company's NF-e sent under EPEC and still in processing (:codigo_empresa).
extern const char* const PendentesEPEC;
// The selected notes that the operation cannot take (:operacao, E send or R resolve).
extern const char* const SituacaoSelecionada;
// Days from today to a certificate's expiry (:data).
extern const char* const DiasCertificado;
// One audit row in DURNA.LOG_DURNA, committed on its own (:FORM, :ACTION, :OBS).
extern const char* const LogRetorno;

} // namespace eDocBaseSQL
