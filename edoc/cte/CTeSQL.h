#pragma once
// The statements of the in-process manager's CT-e and trip tabs: the lists, the selection, the send and
// cancellation checks, the undo of an invoicing, the recipients' e-mail addresses.
#include <string>

namespace CTeSQL {

// The keys of DURNA.CLAUSULA_IN the callers of gerenciarCTe (the CT-e) and gerenciarViagem (the trips) fill.
inline constexpr int kChaveCTe = 15;
inline constexpr int kChaveViagem = 14;

// Q_Cte: the closed CT-e the caller hands over (key 15), with their kind, protocols and flags.
extern const char* const Cte;
// Q_Viagem: the closed CT-e of the trips the caller hands over (key 14), through their trip order or
// their trip, issued by the trip's issuer.
extern const char* const Viagem;
// Q_ViagemCteNfe: the CT-e of the trip orders whose outgoing notes belong to a load list
// (:sequencial_romaneio).
extern const char* const ViagemCteNfe;
// Q_CTeSelecionado: the CT-e of the selection table (key 1), with every party, the category flags, the XML
// and whether its freight letter was issued, the party that takes the e-mail, the issuer's name and city,
// the outgoing note and the freight letter.
extern const char* const CTeSelecionado;
// Q_VerificaFat_NFe_CTe: the trips of the CT-e carrying a load list's notes (:sequencial_romaneio).
extern const char* const VerificaFatNFeCTe;
// Q_buscaNotaporCte: the NF-e of the outgoing note a CT-e's trip order carries (:id_cte).
extern const char* const BuscaNotaPorCte;
// The selected CT-e an operation cannot take (:operacao, E send or R resolve), and those not closed.
extern const char* const SituacaoSelecionadaCTe;
// Q_CancelamentoCTe: what the cancellation of one CT-e reads (:id_cte).
extern const char* const Q_cancelamentoCTe;
// Q_email: the invoice e-mail addresses of an entity with the company's mail settings (:id_entidade,
// :codigo_empresa).
extern const char* const Email;
// The billing ("FA") addresses of an entity, each once.
extern const char* const EmailFaturamento;
// Undo the invoicing of one CT-e, by the load-list procedure or the trip one (:p_id_viagem, :p_id_cte).
extern const char* const DesfaturarCTeRomaneio;
extern const char* const DesfaturarCTe;
// The form of issue of a CT-e, with the contingency date and reason for FS-DA (:forma_emissao,
// :justificativa, :id_cte).
extern const char* const FormaEmissaoCTe;

// The company's trips, and its CT-e outside any trip, as the trip window hands them over (:empresa).
extern const char* const ViagensEmpresa;
extern const char* const CTeAvulsosEmpresa;

// Q_CartaFrete and Q_CartaFreteImpressa: the freight letters of the CT-e under key :chave (6 never issued, 5
// issued) that are also selected (key 1), with every value the letter prints; a subcontracted carrier of the
// company's own fleet (a company of the group) gets none.
extern const char* const CartaFrete;
// The drivers, carried notes and cargo of a letter's CT-e (:id_cte).
extern const char* const MotoristasCartaFrete;
extern const char* const NotasCartaFrete;
extern const char* const CargaCartaFrete;
// The carrier's letters print without the issuer's header (:emitente).
extern const char* const CabecalhoCartaFrete;
// The database user may issue a letter again for real.
extern const char* const SegundaViaCartaFrete;
// One row of a letter's issue log (:id, :id_cte_carta_frete, :usuario, :data).
extern const char* const EmissaoCartaFrete;
// Q_CTE_Viagem_Abastecimento: the fuelling orders of the trips of the CT-e under key 5.
extern const char* const ViagemAbastecimento;
// The incoming notes of a CT-e's freight letters (:id_cte).
extern const char* const GerarNotaEntradaCartaFrete;

} // namespace CTeSQL
