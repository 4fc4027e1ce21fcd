#pragma once
// The statements of the managers' printing: print settings, the user's preferences, the documents of the
// ticked notes and the small lookups of the load-list and MDF-e tabs.
#include <string>

namespace ImpressaoEdocSQL {
// IMPRIME_DOCUMENTO_PDF and NFE_TARJA_CANCELADA of the company (:codigo_empresa), 0 when null.
extern const char* const ParametrosImpressao;
// The database user's entity (ID_ENTIDADE); null without an employee row.
extern const char* const EntidadeUsuario;
// The preference row of an entity (:id_entidade), and the update object's statements.
extern const char* const UsuarioPreferencias;
extern const char* const ModificaPreferencias;
extern const char* const InserePreferencias;
// CODIGO_EMPRESA and MODELO_CODIGO_DOCUMENTO (58 when empty) of an MDF-e (:id_mdfe).
extern const char* const ModeloDocumentoMDFe;
// QUANTIDADE: orders of a load list (:sequencial_romaneio) whose representative has commission type 3.
extern const char* const Q_VerificaMarchant;
// The outgoing notes under :chave.
extern const char* const ContaClausula;
// The duplicate layouts' data, by name: the standard one, "método C", marchant and without titles.
extern const char* const Q_Impressao_Duplicata;
extern const char* const Q_Impressao_Duplicata_MetodoC;
extern const char* const Q_Duplicata_Marchant;
extern const char* const Q_DuplicataSemTitulo;
// SEQUENCIAL_ROMANEIO of the company's (:empresa) load lists that hold outgoing notes.
extern const char* const RomaneiosEmpresa;
// QUANTIDADE: distinct load lists of the outgoing notes under key 1.
extern const char* const RomaneiosSelecionados;
// The distinct load lists of the outgoing notes under key 1, in order: SEQUENCIAL_ROMANEIO.
extern const char* const NumerosRomaneiosSelecionados;
} // namespace ImpressaoEdocSQL
