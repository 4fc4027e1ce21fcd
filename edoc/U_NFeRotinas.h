#pragma once
// Small NF-e routines of the manager windows that the TX2 builder relies on: note lookups, the
// technical-note validity, the situation and emission-form writers and the e-mail lines of a TX2.
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "platform/db/DB.h"
#include "platform/rtl/DateUtils.h"

// TIPO_DOCUMENTO of the note (0 incoming, 1 outgoing).
double tipoDocumentoNFe(double id_nota_fiscal);
// The note's model code; "55" when it has none or the note does not exist.
std::string modeloDocumentoNFe(double id_nota_fiscal);
// The note's company; 0 when the note does not exist.
double empresaDaNotaFiscal(double id_nota_fiscal);
// The intermediary CNPJ and the profile id of the note's sales-order category; the in-process window
// hands back a result variable, the server window answers the text.
std::string cnpjIntermediadorNotaFiscal(double id_nota_fiscal);
void cnpjIntermediadorNotaFiscal(std::string& Result, double id_nota_fiscal);
std::string identificacaoPerfilNotaFiscal(double id_nota_fiscal);
void identificacaoPerfilNotaFiscal(std::string& Result, double id_nota_fiscal);
// The date from which a technical note applies (DURNA_PDV.DATAVIGENCIANOTATECNICA).
rtl::TDateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                       const std::string& ambiente, double versao, double empresa);

// Situation writers; each commits on its own.
void setarSituacaoNFeProcessamento(double id_nota);
void setarSituacaoNFeDigitacao(double id_nota);
// Puts every note of the lot (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SITUACAO) in processing, each only when it
// still is in the situation the lot read; a note another send took meanwhile raises kEmEnvio and the notes
// claimed before it go back to their situation.
void reservarNFeParaEnvio(db::TDataSet& notas);
// Records the form of issue and the contingency reason (DURNA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO).
void setarFormaEmissaoNFe(double id_nota, int forma, const std::string& motivoContingencia);

// The selection holds both entry (TIPO_DOCUMENTO 0) and return (1) notes; the selection ends on its first
// row.
bool SelectionMixesEntryAndReturn(db::TDataSet& query);

// The "FA" addresses of the note's recipient and carrier, joined by ",", and the note's number.
void buscarEmailsNFe(int32_t id_nota, std::string& destinatarios, std::string& numero,
                     std::string& transportadora);
// The e-mail lines of the note's TX2; nothing without an address.
void adicionarEmailNFe(TNFe& nota);
// The same for an NFS-e: addresses joined by ";", its own subject and text, no PDF line.
void adicionarEmailNFSe(TNFe& nota);

namespace TextosNFe {
inline constexpr const char* kErroProcessamento = "Problemas ao setar a NFe em processamento";
inline constexpr const char* kEmEnvio = "A NFe %s já está sendo enviada.";
inline constexpr const char* kErroDigitacao = "Problemas ao setar a NFe em digitação";
inline constexpr const char* kErroFormaEmissao = "Problemas ao setar a forma de Emissão para Contingência! ";
} // namespace TextosNFe
