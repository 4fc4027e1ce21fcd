/*
 * Holds the fixed texts as inline constexpr pointers, so the units that include them share one
 * definition with no source file behind it. Some are whole sentences; others are pieces whose
 * leading or trailing space is the joint with a value put beside them at run time. The
 * cancellation takes two of them: one goes into an exception with an integration id behind it, the
 * other is the outcome text of a cancellation that stands.
 */
#pragma once
// The NFS-e tab's messages and log lines.

namespace TextosNFSeAba {
inline constexpr const char* kMontandoLote = "Montando lote de envio NFSe...";
inline constexpr const char* kAdicionada = " adicionada ao lote.";
inline constexpr const char* kEnviandoLote = "Enviando Lote...aguardando retorno...";
inline constexpr const char* kResolvendo = "Resolvendo...";
inline constexpr const char* kPrimeiraTentativa = "Consultando primeira tentativa...";
inline constexpr const char* kNaoLocalizada = "  NFSe não localizada...";
inline constexpr const char* kSegundaTentativa = "Consultando segunda tentativa......";
inline constexpr const char* kResolvendoNFSe = "Resolvendo NFSe...";
inline constexpr const char* kEnvieNovamente = "  NFSe não localizada, envie-a novamente...";
inline constexpr const char* kNaoEncontradaManager = "NFSe não encontrada no Manager e-Doc! CNPJ ";
inline constexpr const char* kCodigoIntegracao = "Código Integração: ";
inline constexpr const char* kDescartar = "Problemas ao descartar NFse do Manager e-Doc!";
inline constexpr const char* kRpsNaoIdentificado = "RPS ou série não identificados no retorno: ";
// Raised with the answer's integration id behind it, when a consult made for note 812 comes back
// with, say, 813.
inline constexpr const char* kRetornoOutraNota = "O retorno do Manager e-Doc é de outra NFS-e: ";
// Opens a sentence that kEmailSituacaoFim closes; each half carries the space on the side where a
// value goes.
inline constexpr const char* kEmailSituacao = "Para a(s) NFSe(s) ";
inline constexpr const char* kEmailSituacaoFim = " selecionada(s) não é permitido envio de email! Somente é "
                                                 "permitido enviar e-mail de NFSes Autorizadas ou "
                                                 "Canceladas! ";
inline constexpr const char* kSelecioneNFSe = "Atenção! Selecione uma NFS-e para prosseguir! ";
inline constexpr const char* kReenviarEmail = "Deseja reenviar o email da NFS-e?";
inline constexpr const char* kAssunto = "Envio de Nota de Serviço Eletronica - ";
inline constexpr const char* kTexto =
    "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ";
inline constexpr const char* kConfigurandoEmail = "Configurando envio de email...";
inline constexpr const char* kCarregandoParametros = "Carregando parâmetros...";
inline constexpr const char* kSemEmail = "Não existe email cadastrado para destinatário: ";
inline constexpr const char* kEnviandoEmail = "Enviando email...";
inline constexpr const char* kRecuperandoRetorno = "Recuperando retorno...";
// Used only when the server's own record has situation "C"; otherwise the message read from the
// cancel answer takes its place.
inline constexpr const char* kNFSeCancelada = "Cancelamento de NFSe feito com sucesso!";
} // namespace TextosNFSeAba
