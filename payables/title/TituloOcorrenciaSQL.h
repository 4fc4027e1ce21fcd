#pragma once
// The statements of a title's occurrences, its reload, its settlement cancellations and its attachments,
// with the entry note's attachments and due dates.
namespace TituloOcorrenciaSQL {

// Q_HistoricoOcorrencia (:SEQUENCIAL_TITULO_PAGAR) and its update statements.
extern const char* const Historico;
extern const char* const InsereHistorico;
extern const char* const AtualizaHistorico;
extern const char* const ExcluiHistorico;
// The catalogue for the lookup (:WordSearch), only the occurrences the user may use.
extern const char* const PesquisaOcorrencia;
// The catalogue row of an occurrence with the user's permission (:id).
extern const char* const Ocorrencia;
// PERMITE_EXCLUIR_OCORRENCIA of the user and the permission on an occurrence (:id).
extern const char* const PermissaoExcluir;
// The newest creation among the title's history rows that update it (:chave).
extern const char* const UltimaAtualizacao;
// The title as stored, for the reload (:chave).
extern const char* const Recarga;
// Q_HistoricoCancelamento (:sequencial_titulo), newest first.
extern const char* const HistoricoCancelamento;

// Q_TituloPagarAnexos (:SEQUENCIAL_TITULO_PAGAR) and its update statements; the blob by a statement of its
// own.
extern const char* const Anexos;
extern const char* const InsereAnexo;
extern const char* const AtualizaAnexo;
extern const char* const ExcluiAnexo;
extern const char* const GravaArquivo;
// The stored file of an attachment (:id), of a title's and of a note's.
extern const char* const ArquivoAnexo;
extern const char* const ArquivoAnexoNota;
// Q_NotaEntradaAnexos (:sequencial_nota_entrada) and Q_VencimentosNotaEntrada (:sequencial_nota_entrada).
extern const char* const AnexosNotaEntrada;
extern const char* const VencimentosNotaEntrada;
// The first attachment's size in megabytes, for the blob buffer of the attachment connection (:chave).
extern const char* const TamanhoAnexos;

} // namespace TituloOcorrenciaSQL
