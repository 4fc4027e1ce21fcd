#pragma once
// The statements of the in-process manager's MDF-e tab: the lists, the selection and its checks, the
// manifest's setters, the events' readings and the coupling to load lists, trips and their documents.
namespace MDFeSQL {

// The manifest list key of DURNA.CLAUSULA_IN that the caller of gerenciarMDFe fills.
inline constexpr int kChaveCaller = 16;

// Q_MDFe: the closed manifests of the caller's key, ticked, by number.
extern const char* const MDFe;
// Q_MDFeSelecionado: the manifests of the selection table (key 1).
extern const char* const MDFeSelecionado;
// Q_MDFeRomaneioViagem: the closed manifests of a load list or a trip, unticked
// (:sequencial_romaneio, :id_cte_viagem).
extern const char* const MDFeRomaneioViagem;
// Q_VerificaFatVia_MDFe: whether a load list or a trip has manifests (same parameters).
extern const char* const VerificaFatViaMDFe;
// The chosen manifests not in typing (:operacao "E") or not in processing ("R").
extern const char* const SituacaoSelecionadaMDFe;
// A note of the manifest's load list or among its documents whose NF-e is neither authorised, in
// contingency, cancelled nor a form-2 note in typing (:sequencial_romaneio, :id_mdfe).
extern const char* const NotaPendenteMDFe;
// The same for the notes of the load list alone, by note number (:sequencial_romaneio).
extern const char* const NotaPendenteRomaneioMDFe;
// Q_MDFeEmail: the "FA" addresses of the manifest's recipients and issuer with the company's mail settings
// (:codigo_empresa, :id_mdfe).
extern const char* const MDFeEmail;
// Q_CancelamentoMDFe and Q_EncerramentoMDFe (:id_mdfe).
extern const char* const CancelamentoMDFe;
extern const char* const EncerramentoMDFe;
// The manifests of a company (:empresa), for the host's entry.
extern const char* const MDFeEmpresa;

// The server manager's driver inclusion: the employees of the driver function (for the lookup dialog),
// the chosen one's entity, document and name (:codigo), and the new driver row (:id_mdfe, :id_entidade,
// :nome, :cpf, :sequencia of its event) written inside the caller's transaction.
extern const char* const PesquisaCondutores;
extern const char* const Q_DadosCondutorMDFe;
extern const char* const InsereCondutorMDFe;
// The sequence of a manifest's next driver-inclusion event: the one after the last such event (:id_mdfe).
extern const char* const SequenciaCondutorMDFe;
// An accepted cancellation through the server, inside the caller's transaction (:protocolo,
// :justificativa, :id_mdfe).
extern const char* const CancelamentoServidor;

// Setters: each an anonymous block on the main database that commits.
extern const char* const Processamento;
extern const char* const Autorizada;
extern const char* const Encerrada;
extern const char* const Digitacao;
extern const char* const Denegada;
extern const char* const Cancelada;
extern const char* const Autorizacao;
extern const char* const FormaEmissao;
extern const char* const GravarXml;
extern const char* const DesligaReplicacao;

} // namespace MDFeSQL
