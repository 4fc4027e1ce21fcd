#pragma once
// The texts of the CT-e tag queries. Each answers one column per TX2 field, named as the field, with the
// value already as text, and a key last. The layout follows the CT-e's modal version: "3.00", "4.00",
// anything else the layout "2.00".
//
// The queries of a lot take `ctes`, the condition on the CT-e's id ("IN (:nota_1, ...)", or "= :id_cte"
// for one), and lead with the id their rows belong to: the CT-e's, or the complement's for its components.
#include <string>

namespace tagscte {

// The 268 header fields; parameters hashCSRT, REFORMA_TRIBUTARIA_ATIVA.
std::string Cabecalho(const std::string& ctes);
// The header fields a build may read again for one CT-e, in the header's order: what the send records on
// the CT-e just before building it (the form of issue and its contingency) and the hash, hashCSRT_476;
// parameters id_cte, hashCSRT.
std::string CabecalhoEnvio();
// Whether the header field `nome` is one of CabecalhoEnvio's (case ignored).
bool CampoDoEnvio(const std::string& nome);
// ID_CTE, TRIBUTARIA_ATIVA: the tax-reform switch on the CT-e's emission date.
std::string ReformaTributaria(const std::string& ctes);
// ID_CTE, CSRT_RESP_TECNICO, CHAVE_ACESSO: what the technical responsible's hash is formed from.
std::string CSRT(const std::string& ctes);
std::string DocumentosNFe(const std::string& ctes);
std::string DocumentosOutros(const std::string& ctes);
std::string Componentes(const std::string& ctes);
std::string Carga(const std::string& ctes);
std::string Seguro(const std::string& ctes);
// The previous documents with a key, in their order, as each block takes them: ID_CTE; EMITENTE, 1 when
// the row's emitter may head the previous documents (an entity, and a service other than 3 and 4); the
// emitter's CNPJ_284, IE_286, UF_287, xNome_288; the previous key chCTe_1410; the multimodal reference
// ChCTeMultimodal_1415 (service 4); the order as key.
std::string DocumentosAnteriores(const std::string& ctes);
std::string Complemento(const std::string& ctes);
// The components of the complements of `ctes`, by complement.
std::string ComplementoComponentes(const std::string& ctes);
std::string ValePedagio(const std::string& ctes);
std::string Veiculos(const std::string& ctes);
std::string Motoristas(const std::string& ctes);
// The parties of the CT-e (sender, recipient, the other payer) with their invoice e-mail, if any, and the
// CT-e's id.
std::string EmailDestinatarios(const std::string& ctes);

} // namespace tagscte
