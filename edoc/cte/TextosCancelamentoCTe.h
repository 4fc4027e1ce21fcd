/*
 * Holds the user-facing messages, e-mail subject and e-mail body for cancelling, exporting and
 * mailing a CT-e as compile-time constants, so one wording serves each place that shows it.
 */
#pragma once
// The texts of the CT-e cancellation, XML export and e-mail that both managers show.

namespace TextosCancelamentoCTe {
inline constexpr const char* kConfirma = "Deseja realmente Cancelar esta(s) CTe(s)?";
// Opens with a space and a lower-case word because it continues a sentence; shown alone it would
// read as a fragment.
inline constexpr const char* kSomenteAutorizadas =
    " pois somente é permitido o cancelamento de CTe Autorizadas! ";
inline constexpr const char* kSelecione = "Atenção! Selecione uma CTe para prosseguir! ";
inline constexpr const char* kModoSCAN =
    "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe "
    "CTe selecionada transmitida em Contigência SCAN ";
inline constexpr const char* kSituacaoAutorizada =
    "Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!";
// Ends in a space so that the MDF-e situation can be appended directly.
inline constexpr const char* kMDFeAtivo =
    "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação ";
inline constexpr const char* kTituloRecebido =
    "Atenção! O CTe possui título a receber já baixado. Estorne a baixa do título antes de cancelar o CTe.";
// The carriage return splits the message into two lines when it is displayed.
inline constexpr const char* kErro = "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem "
                                     "destacada em vermelho no campo \"Progresso\" !";
// Continues a sentence whose start, such as a count, comes before the leading space.
inline constexpr const char* kExportar =
    " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML "
    "de CTes Autorizadas ou Canceladas! ";
inline constexpr const char* kEmail =
    " selecionada(s) não é permitido envio de email! Somente é permitido enviar "
    "e-mail de CTes Autorizadas ou Canceladas! ";
inline constexpr const char* kReenviar = "Deseja reenviar o email da CTe?";
// Left open after the colon, so the text that identifies the CT-e can follow.
inline constexpr const char* kAssunto = "Envio de Conhecimento Transporte Eletrônico CT-e: ";
inline constexpr const char* kCorpo = "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico";
} // namespace TextosCancelamentoCTe
