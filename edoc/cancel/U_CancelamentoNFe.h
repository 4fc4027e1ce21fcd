#pragma once
// What both managers' NF-e cancellations share besides the window: the note's own row, the way back to
// "authorised" when the tax authority keeps the note, and the texts.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/vcl/Graphics.h"

// Q_cancelamento of one note.
std::unique_ptr<db::TQuery> abrirNotaCancelamento(double id_nota_fiscal, bool nativo);
// An error while a note is cancelled: the error box by the company's kind of note, the transaction rolled
// back when this cancellation opened it, the same text raised again.
[[noreturn]] void falhaCancelamento(db::TQuery& parametrosVendas, db::TDatabase& banco, bool abriu,
                                    const std::string& texto);
// A note the tax authority did not cancel goes back from processing to authorised; commits.
void voltarNFeAutorizada(double id_nota_fiscal);
// What a cancellation asked inside its transaction came to.
struct TDesfechoCancelamento {
    bool cancelada = false;
    std::string mensagem;         // logged in green when cancelled, in red otherwise
    std::function<void()> gravar; // records the cancelled note, after the commit
};
// Runs `pedir` (the database cancellation and the request) inside the caller's transaction or one of its
// own. A cancelled note is committed and recorded; otherwise the work is undone and the note goes back to
// authorised. A failure goes to falhaCancelamento.
void cancelarEmTransacao(db::TDatabase& banco, db::TQuery& parametrosVendas, double id_nota_fiscal,
                         const std::function<void(const std::string&, vcl::TColor)>& log,
                         const std::function<TDesfechoCancelamento()>& pedir);
// The message of the server's cancellation reply: what follows its first two fields (status and handle).
std::string mensagemRetornoCancelamento(const std::string& retorno, const std::string& delimitador);

namespace TextosCancelamentoNFe {
inline constexpr const char* kSomenteAutorizadas =
    " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ";
inline constexpr const char* kModoSCAN =
    "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe "
    "NFe selecionada transmitida em Contigência SCAN ";
inline constexpr const char* kAbateFechado = "Atenção! Operação não permitida, Data de Abate está fechada na "
                                             "Apuração do Mapa de Abate SIGSIF. Caso seja "
                                             "necessário reabra a apuração.!";
inline constexpr const char* kGuiaRecolhimento =
    "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
    "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir "
    "com o "
    "cancelamento.";
inline constexpr const char* kConfirmaCancelamento = "Deseja realmente Cancelar esta(s) NFe(s)?";
inline constexpr const char* kSomenteAutorizada =
    "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!";
inline constexpr const char* kMDFeAtivo =
    "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a "
    "um MDFe que está com a situação ";
inline constexpr const char* kConfigurando = "Configurando Cancelamento...";
inline constexpr const char* kCarregando = "Carregando dados Cancelamento...";
inline constexpr const char* kRecebendo = "Recebendo Retorno...";
inline constexpr const char* kErroNFe =
    "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
    "\"Progresso\" !";
inline constexpr const char* kErroImpressa =
    "Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r";
} // namespace TextosCancelamentoNFe
