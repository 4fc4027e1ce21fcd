#pragma once
// The rules of the correction-letter windows that need no window: the text a letter may carry, the reading
// of the document manager's replies and of the tax authority's consult, and the reply state the windows
// share for the life of the module.
#include <functional>
#include <string>

#include "frame/U_DURNA_Records.h"
#include "platform/vcl/Graphics.h"

// The last consult or send, shared by every correction-letter window.
struct TEstadoCCe {
    std::string situacao;
    std::string mensagem;
    std::string protocolo;
    std::string cStat;
    bool statusEmail = false;
};
TEstadoCCe& EstadoCCe();

using TLogCCe = std::function<void(const std::string& texto, vcl::TColor cor)>;

// "ç"/"Ç" become "c"/"C"; letters (accented ones included), digits, the blank and the punctuation the tax
// authority takes stay; a carriage return becomes two blanks; everything else goes. Not trimmed.
std::string removeCaracteresEnter(const std::string& texto);

// A reply that holds "EXCEPTION" raises the text after its second delimiter (the whole reply when the
// delimiter is empty or absent).
void validaExceptionCCe(const std::string& retorno, const std::string& delimitador);

// Reads a document-manager reply of kind "C" (a consult) or "T" (a send) into the state, logging as it goes.
void validaRetorno(const std::string& retorno, const std::string& tipo, const std::string& delimitador,
                   TEstadoCCe& estado, const TLogCCe& log);

// The consult of a note read from its access key: model 21-22, series 23-25, number 26-34, form of issue
// 35, check digit 44; EPEC when a model 55 has " EPEC " in its reason or form of issue 4.
TRetornoManager formatarRetornoConsulta(const TRetornoManager& consulta, double id_documento);

namespace TextosCCe {
inline constexpr const char* kNenhumRegistro = "Nenhum registro encontrado";
inline constexpr const char* kNenhumRegistroMensagem = "Nenhum registro encontrado.";
inline constexpr const char* kAutorizada = "AUTORIZADA";
inline constexpr const char* kSomenteAutorizada =
    "Somente é possível gerar carta de correção eletrônica para NFe Autorizada!";
inline constexpr const char* kConfigurando = "Configurando transmissão";
inline constexpr const char* kConsultando = "Consultando situação da NFe...";
inline constexpr const char* kProblemasEnvio = "Problemas ao enviar CCe!";
inline constexpr const char* kFalhaEnvio = "Falha no envio, CCe não registrada.";
inline constexpr const char* kSemProtocolo = "A CCe foi autorizada sem número de protocolo.";
inline constexpr const char* kEnviada = "CCe enviada com sucesso!";
inline constexpr const char* kErroTransmissao =
    "Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em vermelho no campo "
    "\"Progresso da Operação\" !";
inline constexpr const char* kCarregandoEmail = "Carregando dados de email do Destinatário...";
inline constexpr const char* kSemEmails = "Não Existe Emails Cadastrados para o Destinatário.";
inline constexpr const char* kEnviandoXml = "Enviando XML para destinatarios...";
inline constexpr const char* kConfigurandoEmail = "Configurando envio de email...";
inline constexpr const char* kCarregandoParametros = "Carregando parâmetros...";
inline constexpr const char* kEnviandoEmail = "Enviando email...";
inline constexpr const char* kAssunto = "Envio de Nota Fiscal Eletrônica";
inline constexpr const char* kTextoEmail = "Segue em anexo o XML da Carta de Correção Eletrônica";
inline constexpr const char* kXmlEnviadoPara = "    > XML enviado para ";
inline constexpr const char* kEmailReenviado =
    "XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!\rEnviada para: ";
inline constexpr const char* kReenviarPergunta = "Deseja reenviar XML da Carta de Correção Eletrônica ?";
inline constexpr const char* kProblemasReenvio = "Problemas ao reenviar e-mail!";
inline constexpr const char* kAtencaoManager =
    "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r";
inline constexpr const char* kEnviadaSucesso = "Carta de Correção enviada com sucesso! ";
inline constexpr const char* kEnviadaSemEmail =
    "Carta de Correção enviada com sucesso! \rATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao "
    "destinatário. Por favor execute o reenvio de e-mail manualmente na tela anterior.";
inline constexpr const char* kImpressoPadrao = "Documento impresso na impressora padrão!";
inline constexpr const char* kJanelaFechada = "A janela de Carta de Correção Eletrônica não está aberta.";
} // namespace TextosCCe
