/*
 * Holds the fixed Portuguese wording for work on manifests, as pointers to literals that including
 * sources share through inline constexpr. Some entries are whole messages; others are the opening
 * and closing of one sentence, with a list of manifests meant to stand between them. Such
 * fragments carry their own blanks at the joins, so trimming one runs words together. A "\r"
 * inside a text starts a new line. The last entry is a list of field names, not a message.
 */
#pragma once
// The messages of the managers' MDF-e tab.
namespace TextosMDFe {
// Differs from kSelecioneUmaMDFe only in the article, "um" against "uma", so a change of wording
// has to be made in both.
inline constexpr const char* kSelecioneMDFe = "Atenção! Selecione um MDFe para prosseguir! ";
inline constexpr const char* kSelecioneUmaMDFe = "Atenção! Selecione uma MDFe para prosseguir! ";
inline constexpr const char* kEnvioSituacao =
    "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
    "Processamento.";
inline constexpr const char* kResolveSituacao =
    "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em "
    "Digitação.";
// Ends in "Documento " with a blank, ready for the document's identification to follow directly.
inline constexpr const char* kNotaPendente = "Atenção! Não foi possível transmitir MDFe: Documento ";
// Has no leading blank, unlike kEmailSituacao, so whatever is placed before it must bring its own
// separator.
inline constexpr const char* kNotaPendenteSituacao =
    "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.";
// Opening half of a sentence: with "12, 15" and kEmailSituacao it reads "Para a(s) mdfe(s) 12, 15
// selecionada(s) não é permitido envio de email! ...".
inline constexpr const char* kEmailInicio = "Para a(s) mdfe(s) ";
inline constexpr const char* kEmailSituacao = " selecionada(s) não é permitido envio de email! Somente é "
                                              "permitido enviar e-mail de MDFes Autorizadas! ";
inline constexpr const char* kEmailAssunto = "Envio de Manifesto Eletrônico de Documentos Fiscais";
inline constexpr const char* kEmailMensagem =
    "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais";
inline constexpr const char* kReenviarEmail = "Deseja reenviar o email da MDFe?";
inline constexpr const char* kExportarInicio = "O(s) MDFe(s) ";
inline constexpr const char* kExportarSituacao =
    " selecionado(s) não podem ser exportados! Somente é permitido "
    "exportar XML de MDFes Autorizados ou Cancelados! ";
inline constexpr const char* kNenhumSelecionado = "Nenhum Documento Selecionado para ser Impresso!";
// Goes before the list of documents and kPreviewSituacao after it; kPreviewOutros is a sentence of
// its own and has no blank in front.
inline constexpr const char* kPreviewInicio = "Os Documentos ";
inline constexpr const char* kPreviewSituacao =
    " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
inline constexpr const char* kPreviewOutros = "OS outros Documentos Selecionados foram impressos!";
inline constexpr const char* kArquivoNaoGravado = "Não foi possível gravar o arquivo ";
inline constexpr const char* kConfirmaCancelamento = "Deseja realmente Cancelar esta(s) MDFe(s)?";
inline constexpr const char* kCancelamentoInicio = "Não é permitido o cancelamento da(s) MDFe(s) ";
inline constexpr const char* kCancelamentoSituacao =
    " pois somente é permitido o cancelamento de MDFe Autorizadas! ";
inline constexpr const char* kCancelarAutorizada =
    "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!";
inline constexpr const char* kConfirmaEncerramento = "Deseja realmente Encerrar esta(s) MDFe(s)?";
inline constexpr const char* kEncerrarAutorizada =
    "Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!";
// Gives no cause itself but sends the user to the red message in "Progresso", so it helps only
// where that message has been written.
inline constexpr const char* kErroEncerramento =
    "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo "
    "\"Progresso\" !";
// The server manager's own texts.
inline constexpr const char* kNumeracaoAutomatica =
    "Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no "
    "ManagerEdoc.";
inline constexpr const char* kResolvido = "MDFe Resolvido, faça as correções e transmita novamente";
inline constexpr const char* kDescarte = "Problemas ao descartar MDFe do Manager e-Doc!";
// A second closing for kEmailInicio: this one also admits cancelled manifests, while
// kEmailSituacao names authorised ones alone. The text has to agree with the check that leads to
// it.
inline constexpr const char* kEmailSituacaoServidor =
    " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas "
    "ou Canceladas! ";
inline constexpr const char* kModoContingencia =
    "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.";
inline constexpr const char* kModoNormal = "Modo de Emissão alterado com sucesso para Normal";
inline constexpr const char* kCondutorAutorizada =
    "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!";
inline constexpr const char* kCondutorNaoLocalizado = "não localizado...";
inline constexpr const char* kErroCondutor =
    "Ocorreu um erro durante a Inserção do Condutor da MDFe.\rVerifique a mensagem destacada em vermelho no "
    "campo \"Progresso\" !";
// The adjacent literals are joined into one string, so the comma ending each of the first two
// keeps names apart; without the first comma the list would hold "emaildtCancelamento".
inline constexpr const char* kCamposConsulta = "nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                                               "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
                                               "dtencerramento,nprotenc";
} // namespace TextosMDFe
